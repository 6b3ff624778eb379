// Kind 33 of the tick pane's sub-windows: the profit estimate page, shown by the
// tick pane's HTML view as page 20.
#pragma once

#include "panes/tick/TickHtmlSinkBaseWnd.h"

#define TICK_KIND_PROFITESTIMATEWND 33
#define TICK_PAGE_PROFITESTIMATEWND 20

class CProfitEstimateWnd : public CTickHtmlSinkBaseWnd {
    DECLARE_DYNCREATE(CProfitEstimateWnd)
public:
    CProfitEstimateWnd() : CTickHtmlSinkBaseWnd(TICK_PAGE_PROFITESTIMATEWND) {}
};
