// The market's technical data series: chips, book sizes, trade splits,
// contract and option figures and the information lists' figures, numbered
// as the quote library numbers them. A record is a function of the seed, the
// symbol (or named entry), the date and the series: the running ones (balances,
// holdings, open interest, the lists' figures) are summed from the anchor (or
// a contract's listing) and kept, so any order of requests gives the same
// records. Volatilities are fractions of 1; shares are fractions or percent
// as the quote library has them.
#pragma once

#include "outside/simmarket/SimMarket.h"

#include <array>
#include <map>
#include <mutex>
#include <string>
#include <vector>

struct CSimSeriesRecord {
    LONG m_nDate = 0;
    // A minute record's first local minute after midnight; 0 for a day.
    LONG m_nTime = 0;
    double m_dValue[4] = {};

    bool operator==(const CSimSeriesRecord&) const = default;
};

class CSimDataSeries {
public:
    explicit CSimDataSeries(CSimMarket& market);
    CSimDataSeries(const CSimDataSeries&) = delete;
    CSimDataSeries& operator=(const CSimDataSeries&) = delete;

    // Values a record of the series holds (1 to 4); 0 for a series the market lacks.
    static int ValueCount(int nSeries);
    // Today's record appears once the day's trading is over.
    static BOOL IsAfterClose(int nSeries);
    // The series reads a named entry (a symbol or an information code)
    // rather than the symbol asked for.
    static BOOL IsNamed(int nSeries);
    // The information list a named series reads; 0 for the others.
    static int InfoListOf(int nSeries);
    // Whether value nValue adds up over a longer period (a flow), rather than
    // taking the period's last value (a balance, a ratio, a price).
    static BOOL IsFlow(int nSeries, int nValue);
    // Series kept a minute of today from the trades.
    static BOOL HasMinutes(int nSeries);

    // The end of DATE's last session, from which the after-close series have the day.
    static LONGLONG CloseOf(const CSimInstrument& instrument, LONG date);

    // Whether the symbol carries the series.
    BOOL Covers(int nSeries, int symbol) const;

    // The whole trading days in [from, to], oldest first; FALSE for a series
    // the symbol does not carry or an unknown name.
    BOOL GetDays(int nSeries, int symbol, const char* pszName, LONG from, LONG to, std::vector<CSimSeriesRecord>& out);
    // DATE's record made from its trades up to utcMillis; FALSE before its
    // first trade, and for the after-close series.
    BOOL GetDaySoFar(int nSeries, int symbol, const char* pszName, LONG date, LONGLONG utcMillis,
        CSimSeriesRecord& out);
    // DATE's one-minute records up to utcMillis, for the series kept by the minute.
    BOOL GetMinutes(int nSeries, int symbol, LONG date, LONGLONG utcMillis, std::vector<CSimSeriesRecord>& out);

private:
    // What a day's (or a stretch's) trading gave, from its daily bar or its ticks.
    struct CTrading {
        LONG m_nDate = 0;
        // The local minute of its last trade.
        LONG m_nMinute = 0;
        double m_dVolume = 0;
        double m_dTrades = 0;
        double m_dInner = 0;
        double m_dOuter = 0;
        double m_dInnerTrades = 0;
        double m_dOuterTrades = 0;
        double m_dLargeBuy = 0;
        double m_dLargeSell = 0;
        // In points.
        double m_dOpen = 0;
        double m_dClose = 0;
        double m_dValue = 0;
    };
    // The after-close series of a symbol's day, made in one pass from the anchor.
    static const int kChipSeries = 17;
    struct CChipDay {
        std::array<CSimSeriesRecord, kChipSeries> m_records;
    };
    struct CChipState {
        double m_dMargin = 0, m_dShort = 0, m_dLending = 0;
        double m_dHolding[3] = {};
        LONG m_nThrough = 0;
    };
    // Whole days of an intraday series kept as made: [m_nFrom, m_nTo].
    struct CKept {
        std::vector<CSimSeriesRecord> m_days;
        LONG m_nFrom = 0;
        LONG m_nTo = 0;
    };
    struct CRunning {
        std::vector<CSimSeriesRecord> m_days;
        double m_dLevel = 0;
        LONG m_nThrough = 0;
    };

    static int ChipSlot(int nSeries);
    ULONGLONG Seed(const CString& code, LONG date, int nPurpose) const;
    double Points(const CSimInstrument& instrument, LONGLONG price) const;
    double MeanTradeSize(const CSimInstrument& instrument) const;
    CTrading FromBar(const CSimInstrument& instrument, const CSimBar& bar) const;
    // The day's trades up to utcTo, one entry a traded minute, sides by the tick rule.
    void MinutesOf(const CSimInstrument& instrument, const CSimDay& day, LONGLONG utcTo,
        std::vector<CTrading>& minutes) const;
    static CTrading Fold(const std::vector<CTrading>& minutes);

    // The chip days of a symbol through TO.
    const std::vector<CChipDay>& Chips(int symbol, LONG to);
    CChipDay ChipsOf(int symbol, const CSimBar& bar, CChipState& state) const;
    // Open interest of a contract through TO, from its listing.
    const CRunning& OpenInterest(int symbol, LONG to);
    // The interest after a day's (or the day so far's) volume traded from dLevel.
    double OpenInterestAfter(const CSimInstrument& contract, LONG date, double dLevel, double dVolume) const;
    // An information entry's figure through TO.
    const CRunning& InfoFigure(const CSimInstrument& calendar, const CSimInfoEntry& entry, LONG to);
    const CSimInfoEntry* FindEntry(int nList, const char* pszCode) const;

    // Whole days of an intraday series in [from, to] appended to out.
    void MakeDays(int nSeries, int symbol, LONG from, LONG to, std::vector<CSimSeriesRecord>& out);
    // An intraday series from a day's (or minute's) trading.
    BOOL Intraday(int nSeries, int symbol, const CTrading& trading, LONGLONG utcMillis, CSimSeriesRecord& out);
    BOOL OptionRecord(int nSeries, int symbol, const CTrading& trading, LONGLONG utcMillis, CSimSeriesRecord& out);
    // The implied volatility of a contract's close on DATE; 0 without one.
    double ImpliedOn(int symbol, LONG date);
    // The last price at or before utcMillis of DATE, in points; 0 without a trade.
    double PriceAt(int symbol, LONG date, LONGLONG utcMillis);


    CSimMarket& m_market;
    std::recursive_mutex m_lock;
    std::map<int, std::vector<CChipDay>> m_chips;
    std::map<int, CChipState> m_chipState;
    std::map<int, CRunning> m_openInterest;
    std::map<std::string, CRunning> m_infoFigures;
    std::map<std::pair<int, int>, CKept> m_kept;
    // The mean daily volume of every stock, for the share of the market.
    double m_dMarketVolume = 0;
};
