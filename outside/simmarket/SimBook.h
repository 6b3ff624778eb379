// CSimBook: one instrument's five-level book through a trading day. Each
// trade moves it: the trade took the offer or hit the bid, and the levels'
// sizes are drawn afresh. The same seed and the same ticks give the same
// books, so the feed that shows them and the brokerage that fills against
// them see one market.
#pragma once

#include "outside/simmarket/SimRandom.h"
#include "outside/simmarket/SimTypes.h"

struct CSimDay;
class CSimInstrument;
class CSimMarket;

class CSimBook {
public:
    // The book of SYMBOL before the day's first trade.
    CSimBook(const CSimMarket& market, int symbol, LONG date);

    // The book right after the day's trade number TICK; the trades are
    // taken in their order.
    void Trade(const CSimInstrument& instrument, const CSimDay& day, size_t tick, CSimEvent& event);

    // The book of SYMBOL as the last trade at or before UTCMILLIS left it;
    // FALSE before the day's first trade or for a day it does not trade.
    static BOOL At(CSimMarket& market, int symbol, LONGLONG utcMillis, CSimEvent& event);

private:
    CSimRandom m_random;
    LONGLONG m_nLast = 0;
};
