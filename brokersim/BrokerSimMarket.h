// CBrokerSimMarket: the simulated market as the test service sees it, from
// the terminal's universe and seed, on the wall clock or a virtual one. The
// book prices its holdings from it and the desk fills orders against its
// trades.
#pragma once

#include "outside/simmarket/SimClock.h"
#include "platform/core/Types.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CSimMarket;
class CSimUniverse;

class CBrokerSimMarket {
public:
    // What the service tells of one listed symbol; prices as numbers.
    struct Symbol {
        std::string strName; // Big5
        std::string strProduct; // a contract's product ("FITX"), else empty
        std::string strExchange; // "TWSE", "TPEx", "TAIFEX", "HKEX", ...
        int nKind = 0; // SIM_KIND
        int nDecimals = 2;
        long nLotSize = 1;
        long nMultiplier = 1;
        double dRefPrice = 0; // the previous trading day's close
        // What the brokerage values a holding at: the day's last trade so
        // far, the close once the session is over, and the reference before
        // the first trade. While the market replays a day gone by, that
        // day's close, the last price it traded live: no figure moves
        // without a trade.
        double dPriceNow = 0;
        bool bEmerging = false; // a share of the emerging board (興櫃)
    };

    CBrokerSimMarket();
    ~CBrokerSimMarket();
    CBrokerSimMarket(const CBrokerSimMarket&) = delete;
    CBrokerSimMarket& operator=(const CBrokerSimMarket&) = delete;

    // A virtual clock from START (UTC milliseconds) running SPEED times the
    // wall clock.
    void SetClock(LONGLONG nStartUtcMillis, double dSpeed);
    // "yyyymmddhhmm,SPEED" (Taipei time; SPEED 0 stands still); false for
    // any other text.
    static bool ParseClock(const std::string& text, LONGLONG* pStartUtcMillis, double* pSpeed);
    // The clock the terminal's market runs on by the [SimMarket] section of
    // its mu.ini; false, with the clock unchanged, when a value does not
    // parse or the universe cannot be read. DAYPATH, the terminal's state file
    // of the day, resumes the day where its market had got to.
    bool ReadClockSetting(const std::string& iniPath, const std::string& dayPath = std::string());
    LONGLONG Now() const;
    // The clock goes on from REACHED, at its speed, when that is later on
    // the clock's own day: the market's time never runs back.
    void ResumeAt(LONGLONG nReached);
    // Whether the market replays a day gone by: started by the terminal's
    // setting outside a session, it runs from an earlier open.
    bool Replays() const;
    // The brokerage's own time, which the day rule goes by: the market's
    // clock, or the wall clock while the market replays.
    LONGLONG DeskNow() const;
    // The brokerage's trading day (yyyymmdd) at DeskNow: that day when it
    // trades, else the last one before it.
    LONG TradingDay() const;
    // Whether the brokerage takes an order of SYMBOL now: in the symbol's
    // session of a trading day, the market not replaying; false for a symbol
    // the market does not list.
    bool TakesOrders(const std::string& symbol);
    // The end of the symbol's last session of DATE (UTC milliseconds); 0 for
    // a symbol the market does not list.
    LONGLONG SessionEnd(const std::string& symbol, LONG date);
    // The clock's Taipei time in strftime's FORMAT.
    std::string LocalTime(const char* format) const;
    // The Taipei time of AT (UTC milliseconds) in strftime's FORMAT.
    static std::string LocalTimeOf(LONGLONG nAt, const char* format);

    // False for a symbol the market does not list today.
    bool Find(const std::string& symbol, Symbol* pSymbol);
    // The last trade at or before NOW of today's session; false outside the
    // symbol's session or before its first trade.
    bool LastTrade(const std::string& symbol, LONGLONG nNow, double* pPrice);
    // One price of the book and what stands at it, in shares for
    // securities, in contracts for futures and options.
    struct Level {
        double dPrice = 0;
        long long nVolume = 0;
    };
    // The offers (ASKS) or the bids of the symbol's book as its last trade
    // at or before NOW left them, best first; false outside its session or
    // before its first trade.
    bool Book(const std::string& symbol, LONGLONG nNow, bool bAsks, std::vector<Level>* pLevels);
    // The price limits of the symbol's trading day at NOW (the next one when
    // the market is shut), as the market bounds its own trades; false for a
    // symbol without limits.
    bool DayLimits(const std::string& symbol, LONGLONG nNow, double* pDown, double* pUp);
    // Whether PRICE lies on the symbol's tick grid at NOW, or is one of the
    // day's limits, as an exchange takes a limit order; true for a symbol
    // the market does not list, which no grid is known of.
    bool IsOnTickGrid(const std::string& symbol, LONGLONG nNow, double dPrice);
    // Whether a trade of (FROM, TO] in session reached LIMIT: at or below it
    // for a buy, at or above it for a sell; *PPRICE and *PAT, when given, the
    // first such trade's price and time.
    bool TradedThrough(const std::string& symbol, LONGLONG nFrom, LONGLONG nTo, bool bBuy, double dLimit,
        double* pPrice = nullptr, LONGLONG* pAt = nullptr);
    // The nearest month's contract of a futures product; empty when none.
    std::string NearFuture(const std::string& product);
    // The month after the nearest one's; empty when none is listed.
    std::string NextFuture(const std::string& product);
    // The nearest month's call of an options product nearest the money.
    std::string NearCall(const std::string& product);

private:
    CSimMarket* Market(LONG date);

    mutable std::mutex m_mutex;
    CSimClock m_clock;
    double m_dSpeed = 1;
    std::unique_ptr<CSimUniverse> m_pUniverse;
    std::unique_ptr<CSimMarket> m_pMarket;
    LONG m_nMarketDate = 0;
    bool m_bReplays = false;
    // The day the market replays (yyyymmdd), however far its clock runs.
    LONG m_nReplayDay = 0;
};
