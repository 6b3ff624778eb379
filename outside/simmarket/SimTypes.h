// Records of the simulated market. Prices are integers in the instrument's
// units (price x 10^decimals), volumes integers in its trading unit (lots for
// Taiwan stocks, shares for Hong Kong, contracts for futures and options).
// Times are milliseconds since 1970-01-01 00:00 UTC.
#pragma once

#include "platform/core/Types.h"

#include <string>

enum SIM_KIND {
    SIM_KIND_STOCK = 1,
    SIM_KIND_ETF,
    SIM_KIND_INDEX,
    SIM_KIND_BREADTH,
    SIM_KIND_FUTURE,
    SIM_KIND_OPTION,
    SIM_KIND_FX,
    // Money-market deals and term rates: a rate in place of a price.
    SIM_KIND_MONEY,
};

enum SIM_EVENT {
    SIM_EVENT_TICK = 1,
    SIM_EVENT_BOOK,
    SIM_EVENT_NEWS,
    SIM_EVENT_BREADTH,
    // Every 5 seconds of a statistics symbol's sessions: its statistics stand
    // as of then (CSimMarketStats).
    SIM_EVENT_STATS,
};

const int SIM_BOOK_LEVELS = 5;

// A bar; m_nDate is yyyymmdd, m_nTime the local minute after midnight at which
// a minute bar starts (0 for a daily bar).
struct CSimBar {
    LONG m_nDate = 0;
    LONG m_nTime = 0;
    LONGLONG m_nOpen = 0;
    LONGLONG m_nHigh = 0;
    LONGLONG m_nLow = 0;
    LONGLONG m_nClose = 0;
    LONGLONG m_nVolume = 0;
    // The previous trading day's close (the reference for limits and change).
    LONGLONG m_nRef = 0;

    bool operator==(const CSimBar&) const = default;
};

struct CSimTick {
    LONGLONG m_nTime = 0;
    LONGLONG m_nPrice = 0;
    LONGLONG m_nVolume = 0;

    bool operator==(const CSimTick&) const = default;
};

struct CSimBookLevel {
    LONGLONG m_nPrice = 0;
    LONGLONG m_nVolume = 0;

    bool operator==(const CSimBookLevel&) const = default;
};

// Counts of an index's members against their reference prices.
struct CSimBreadth {
    LONG m_nUp = 0;
    LONG m_nDown = 0;
    LONG m_nUnchanged = 0;
    LONG m_nLimitUp = 0;
    LONG m_nLimitDown = 0;

    bool operator==(const CSimBreadth&) const = default;
};

struct CSimNews {
    LONGLONG m_nTime = 0;
    int m_nSymbol = -1;
    std::string m_strHeadline;

    bool operator==(const CSimNews&) const = default;
};

// One event of the stream. A tick carries the day's running volume; a book
// change its five levels a side (price 0 where a level is empty).
struct CSimEvent {
    LONGLONG m_nTime = 0;
    int m_nKind = 0;
    int m_nSymbol = -1;
    LONGLONG m_nPrice = 0;
    LONGLONG m_nVolume = 0;
    LONGLONG m_nTotalVolume = 0;
    CSimBookLevel m_bid[SIM_BOOK_LEVELS];
    CSimBookLevel m_ask[SIM_BOOK_LEVELS];
    CSimBreadth m_breadth;
    std::string m_strText;

    bool operator==(const CSimEvent&) const = default;
};
