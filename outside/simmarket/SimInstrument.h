// One instrument of the simulated market: what it is, how it trades, and what
// drives its prices.
#pragma once

#include "outside/simmarket/SimTypes.h"
#include "outside/simmarket/SimVolSurface.h"
#include "platform/core/String.h"

#include <vector>

// A price band: ticks of m_nTick below m_nUpper (0: no upper bound).
struct CSimTickBand {
    LONGLONG m_nUpper = 0;
    LONGLONG m_nTick = 1;
};

// Local minutes after midnight, [m_nStart, m_nEnd).
struct CSimSession {
    int m_nStart = 0;
    int m_nEnd = 0;
};

// A scenario's state character at a local minute after midnight: a state
// without an end minute stands all day; one with an end needs the minute
// (-1: unknown, no state).
int SimStateAt(int state, int until, int minuteOfDay);

class CSimInstrument {
public:
    CString m_strCode;
    CString m_strName;
    int m_nKind = SIM_KIND_STOCK;
    CString m_strExchange;
    int m_nDecimals = 2;
    std::vector<CSimTickBand> m_ticks;
    // Daily limit in percent of the reference (0: none).
    int m_nLimitPercent = 0;
    LONG m_nLotSize = 1;
    std::vector<CSimSession> m_sessions;
    LONGLONG m_nBase = 0;
    double m_dVolatility = 0.2;
    // Mean trades a minute and mean daily volume.
    double m_dActivity = 1;
    LONGLONG m_nDailyVolume = 1000;
    // Index weight of a member (shares outstanding, millions).
    double m_dShares = 0;
    // Earnings a share over the last year, in price units; 0: none given.
    LONGLONG m_nEarnings = 0;
    std::vector<CString> m_tags;
    // An ETF: the index it follows (-1: none).
    int m_nTracks = -1;

    // Index and breadth: members (instrument indexes), their weights and the
    // tag that makes them members.
    std::vector<int> m_members;
    std::vector<double> m_weights;
    CString m_strMemberTag;
    // A ranking of its members ("bid", "ask" or "industry"; empty: none) and
    // a share's industry code.
    CString m_strRank;
    CString m_strIndustry;
    // A share's industry and the sub-industry within it, broadest first.
    std::vector<CString> m_classes;
    // The sub type the quote server gives a money-market symbol.
    int m_nSubType = 0;
    // A share's board within its exchange ("emerging"; empty: the main one).
    CString m_strBoard;

    // Futures and options: the index they follow, contract month (yyyymm),
    // last trading day, multiplier and annual basis.
    int m_nUnderlying = -1;
    CString m_strProduct;
    LONG m_nMonth = 0;
    LONG m_nListed = 0;
    LONG m_nExpiry = 0;
    LONG m_nMultiplier = 1;
    double m_dBasis = 0;
    // Options only; the strike in index points, and the product's surface
    // (m_dVolatility is the surface's at the strike on the market's day).
    LONGLONG m_nStrike = 0;
    BOOL m_bCall = TRUE;
    CSimVolSurface m_surface;

    // A scenario of its own, so that a normal day shows every quote mark: the
    // price held at a limit (1 up, -1 down, 0 free) from a local minute on,
    // and a trading state character (0: none) until a local minute (0: all day).
    int m_nPinLimit = 0;
    int m_nPinFrom = 0;
    int m_nState = 0;
    int m_nStateUntil = 0;

    // Driven by members or an underlying rather than a path of its own.
    BOOL IsDerived() const;

    LONGLONG TickAt(LONGLONG price) const;
    BOOL IsOnGrid(LONGLONG price) const;
    // To the grid: down, up, or nearest.
    LONGLONG FloorToGrid(LONGLONG price) const;
    LONGLONG CeilToGrid(LONGLONG price) const;
    LONGLONG RoundToGrid(double price) const;
    // The one tick of every grid point from the low's down to the high, else 0;
    // on it RoundToTick rounds as RoundToGrid does, without finding the band.
    LONGLONG TickBetween(LONGLONG low, LONGLONG high) const;
    static LONGLONG RoundToTick(double price, LONGLONG tick);
    // COUNT ticks up (negative: down) from a price on the grid.
    LONGLONG StepTicks(LONGLONG price, int count) const;

    // The day's limits for a reference price; 0 and LLONG_MAX without limits.
    LONGLONG LimitUp(LONGLONG ref) const;
    LONGLONG LimitDown(LONGLONG ref) const;

    // Local minute after midnight within a session.
    BOOL InSession(int minuteOfDay) const;
    int SessionMinutes() const;
    // A book level holds 1 to this many units.
    LONGLONG BookDepth() const;
    // Shares a unit of volume stands for: Taiwan counts board lots, other
    // markets count shares (or contracts).
    LONG SharesPerVolumeUnit() const;
    // The local minute of the n-th session minute.
    int MinuteAt(int index) const;
};
