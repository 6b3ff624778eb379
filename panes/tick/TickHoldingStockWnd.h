// Kind 29 of the tick pane's sub-windows: the holdings page, shown by the
// tick pane's HTML view as page 39.
#pragma once

#include "panes/tick/TickHtmlSinkBaseWnd.h"

#define TICK_KIND_TICKHOLDINGSTOCKWND 29
#define TICK_PAGE_TICKHOLDINGSTOCKWND 39

class CTickHoldingStockWnd : public CTickHtmlSinkBaseWnd {
    DECLARE_DYNCREATE(CTickHoldingStockWnd)
public:
    CTickHoldingStockWnd() : CTickHtmlSinkBaseWnd(TICK_PAGE_TICKHOLDINGSTOCKWND) {}
};
