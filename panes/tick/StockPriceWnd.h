// Kind 25 of the tick pane's sub-windows: the price performance page, shown by the
// tick pane's HTML view as page 14.
#pragma once

#include "panes/tick/TickHtmlSinkBaseWnd.h"

#define TICK_KIND_STOCKPRICEWND 25
#define TICK_PAGE_STOCKPRICEWND 14

class CStockPriceWnd : public CTickHtmlSinkBaseWnd {
    DECLARE_DYNCREATE(CStockPriceWnd)
public:
    CStockPriceWnd() : CTickHtmlSinkBaseWnd(TICK_PAGE_STOCKPRICEWND) {}
};
