// Kind 29 of the tick pane's sub-windows: the holdings page. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKHOLDINGSTOCKWND 29

class CTickHoldingStockWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickHoldingStockWnd)
public:
    void DrawContent(CDC* pDC) override;
};
