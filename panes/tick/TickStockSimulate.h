// Kind 42 of the tick pane's sub-windows: the simulated time and sales. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKSTOCKSIMULATE 42

class CTickStockSimulate : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickStockSimulate)
public:
    void DrawContent(CDC* pDC) override;
};
