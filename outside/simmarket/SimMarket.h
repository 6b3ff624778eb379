// The deterministic simulated market. Everything it gives is a function of the
// universe, the seed and the date it was opened for: the same inputs give the
// same bars, ticks and news in any process.
//
// Stocks, ETFs, FX and the index without members walk a daily path of their
// own; their minute bars are bound to the daily bar and their ticks to the
// minute bars. Indices are computed from their members' minute closes, futures
// from the index plus basis, options by Black's formula on the month's forward
// at the product's volatility surface, all of a month's options trading at the
// same moments; their minute and daily bars are folded from their ticks.
#pragma once

#include "outside/simmarket/SimDay.h"
#include "outside/simmarket/SimOption.h"
#include "outside/simmarket/SimPaths.h"
#include "outside/simmarket/SimUniverse.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

// An option's market at one moment, in the contract's units.
struct CSimOptionQuote {
    // Black's model on the month's forward (index points), at the rate and
    // the surface's volatility at the strike.
    CSimOptionInput m_input;
    double m_dFair = 0;
    // Where it trades: the fair value on the grid, at least the minimum tick.
    LONGLONG m_nPrice = 0;
    // 0: no bid.
    LONGLONG m_nBid = 0;
    LONGLONG m_nAsk = 0;
};

class CSimMarket {
public:
    // Lists the futures and option contracts that trade on DATE (yyyymmdd).
    CSimMarket(const CSimUniverse& universe, ULONGLONG seed, LONG date);
    CSimMarket(const CSimMarket&) = delete;
    CSimMarket& operator=(const CSimMarket&) = delete;

    ULONGLONG GetSeed() const { return m_nSeed; }
    LONG GetDate() const { return m_nDate; }
    LONG GetAnchor() const { return m_nAnchor; }
    const CSimUniverse& GetUniverse() const { return m_universe; }

    int GetCount() const { return static_cast<int>(m_instruments.size()); }
    const CSimInstrument& GetInstrument(int symbol) const { return m_instruments[symbol]; }
    // -1 when the code is not listed; a continuous name ("FITX*1.TF") finds
    // the contract of its month.
    int Find(LPCTSTR code) const;
    // What a contract or fund is priced from: a future's and an ETF's index, an
    // option's future of the same month (else the nearest one); -1 for none.
    int UnderlyingOf(int symbol) const;
    // A stock's industry: the one its listing names, else the name of the
    // first industry index whose members it is among; empty for none.
    CString IndustryOf(int symbol) const;

    // FALSE when the instrument does not trade that day (a holiday, before the
    // anchor, outside a contract's life, a breadth key).
    BOOL GetDailyBar(int symbol, LONG date, CSimBar& bar);
    // Whether GetDailyBar has a bar for that day, without making it.
    BOOL HasDailyBar(int symbol, LONG date) const;
    // The trading days of [from, to], oldest first.
    BOOL GetDailyBars(int symbol, LONG from, LONG to, std::vector<CSimBar>& bars);
    // Makes an index's daily bars of [from, to] side by side, for the
    // GetDailyBar calls that follow; nothing for an instrument whose bars are
    // cheap one by one. Returns when they are made.
    void PrepareDailyBars(int symbol, LONG from, LONG to);
    // The whole day; nullptr when the instrument has no such day.
    std::shared_ptr<const CSimDay> GetDay(int symbol, LONG date);

    // An option's quote at utcMillis of a day it trades; FALSE for anything else.
    BOOL GetOptionQuote(int symbol, LONGLONG utcMillis, CSimOptionQuote& quote);

    // The day's headlines in time order.
    void GetNews(LONG date, std::vector<CSimNews>& news);

    // Black's price of a European option (r = 0).
    static double BlackPrice(double forward, double strike, double years, double volatility, BOOL call);

private:
    struct CMinutePlan {
        std::vector<CSimBar> m_bars;
        std::vector<int> m_counts;
        // Room the planning reuses from one plan to the next.
        std::vector<double> m_shape, m_weights, m_spreads;
        std::vector<LONGLONG> m_volumes, m_closes;
    };

    int AddInstrument(const CSimInstrument& instrument);
    void ListContracts();

    BOOL TradesOn(const CSimInstrument& instrument, LONG date) const;
    // With bClosesOnly the bars get their times, closes and volumes alone (the
    // rest equal to the close): the same closes and volumes, without drawing
    // the opens, highs and lows an index does not weigh.
    void PlanMinutes(const CSimInstrument& instrument, const CSimBar& daily, CMinutePlan& plan, BOOL bClosesOnly = FALSE) const;
    void TicksFromMinutes(const CSimInstrument& instrument, const CMinutePlan& plan, std::vector<CSimTick>& ticks) const;

    // The index's close on a trading day from its members' daily closes.
    double IndexCloseFromMembers(const CSimInstrument& index, LONG date, CSimPaths& paths) const;
    double IndexRef(int symbol, LONG date, CSimPaths& paths) const;
    double IndexRef(int symbol, LONG date) { return IndexRef(symbol, date, m_paths); }
    double Forward(const CSimInstrument& contract, double indexValue, LONGLONG utcMillis) const;
    LONGLONG ContractRef(const CSimInstrument& contract, LONG date);
    // A contract's price with the index at indexValue, its reference for the day at indexRef.
    LONGLONG ContractPrice(const CSimInstrument& contract, double indexValue, double indexRef, LONGLONG utcMillis) const;
    CSimOptionInput OptionInput(const CSimInstrument& contract, double indexValue, double indexRef, LONGLONG utcMillis) const;
    CSimOptionQuote OptionQuote(const CSimInstrument& contract, double indexValue, double indexRef, LONGLONG utcMillis) const;

    std::shared_ptr<const CSimDay> BuildDay(int symbol, LONG date);
    void BuildPrimary(int symbol, LONG date, CSimDay& day);
    CSimBar HeldDailyBar(int symbol, LONG date);
    void BuildIndex(int symbol, LONG date, CSimDay& day, CSimPaths& paths) const;
    // An index of members' day: it reads nothing the market keeps but the
    // listing, so that days of it may be made on several threads at once.
    std::shared_ptr<const CSimDay> BuildIndexDay(int symbol, LONG date, CSimPaths& paths) const;
    void BuildContract(int symbol, LONG date, CSimDay& day);
    std::shared_ptr<const CSimDay> DayLocked(int symbol, LONG date);

    const CSimUniverse& m_universe;
    const ULONGLONG m_nSeed;
    const LONG m_nDate;
    const LONG m_nAnchor;
    std::vector<CSimInstrument> m_instruments;
    std::unordered_map<std::string, int> m_byCode;

    std::recursive_mutex m_lock;
    CSimPaths m_paths;
    std::map<std::pair<int, LONG>, std::shared_ptr<const CSimDay>> m_dayCache;
    std::map<std::pair<int, LONG>, CSimBar> m_foldedDaily;
};
