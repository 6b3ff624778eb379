// What the server answers of a symbol's history, from the simulated market:
// the trading days since the market's anchor, the one-minute bars of the last
// ZN_HIST_MINUTE_DAYS trading days and the ticks of the last ZN_HIST_TICK_DAYS,
// all before the market's current day. It holds the market but not the
// server's lock, so the feed runs on while days are made.
#pragma once

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/simmarket/SimMarket.h"

#include <functional>
#include <memory>
#include <vector>

class CZNHistory {
public:
    // nToday: the market's current local date.
    CZNHistory(std::shared_ptr<CSimMarket> pMarket, int nSymbol, LONG nToday);

    static BOOL IsKind(int nKind);

    BOOL GetInfo(int nKind, int* pnCount, int* pnFirstDate, int* pnLastDate) const;
    // As ZNGetHistory.
    BOOL Get(int nKind, int nDate, int nTime, int nSerial, int nCount, BOOL bBackward, BOOL bInclusive,
        std::vector<ZNHistBar>& bars) const;
    // A day whose minutes and deals the history holds.
    BOOL HoldsDay(LONG nDate) const;
    // Hands the kind's bars to the visitor one day at a time, oldest first,
    // while it answers TRUE; FALSE when it stopped the walk.
    BOOL VisitDays(int nKind, const std::function<BOOL(const std::vector<ZNHistBar>&)>& visit) const;

private:
    // The days that hold bars of the kind, oldest first.
    std::vector<LONG> Days(int nKind) const;
    void DayBars(int nKind, LONG nDate, std::vector<ZNHistBar>& bars) const;
    void PrepareDays(int nKind, std::vector<LONG>::const_iterator first, std::vector<LONG>::const_iterator last) const;

    std::shared_ptr<CSimMarket> m_pMarket;
    int m_nSymbol;
    LONG m_nToday;
};
