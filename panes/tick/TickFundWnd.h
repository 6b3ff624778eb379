// Kind 20 of the tick pane's sub-windows: the fund page, shown by the
// tick pane's HTML view as page 10.
#pragma once

#include "panes/tick/TickHtmlSinkBaseWnd.h"

#define TICK_KIND_TICKFUNDWND 20
#define TICK_PAGE_TICKFUNDWND 10

class CTickFundWnd : public CTickHtmlSinkBaseWnd {
    DECLARE_DYNCREATE(CTickFundWnd)
public:
    CTickFundWnd() : CTickHtmlSinkBaseWnd(TICK_PAGE_TICKFUNDWND) {}
};
