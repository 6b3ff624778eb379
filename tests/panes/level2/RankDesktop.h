// A ranking window in a tick pane on a mainland share over the simulated
// market, its rank codes' rows in.
#pragma once

#include "tests/panes/tick/TickQuoteBoardDesktop.h"

class CRankDesktop : public CTickQuoteBoardDesktop {
protected:
    template <class TRank>
    TRank* OpenRank(int cx = 900, int cy = 420)
    {
        TRank* pRank = Open<TRank>("600519.SH", cx, cy);
        if (pRank != nullptr) {
            pRank->OnWindowStatus(TRUE);
            Settle();
        }
        return pRank;
    }
    // The rank codes' rows arrive as the market moves.
    void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            ZNSimAdvance(6000);
            Deliver();
        }
    }
};
