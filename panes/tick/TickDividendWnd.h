// Kind 36 of the tick pane's sub-windows: the ex-dividend page, shown by the
// tick pane's HTML view as page 40.
#pragma once

#include "panes/tick/TickHtmlSinkBaseWnd.h"

#define TICK_KIND_TICKDIVIDENDWND 36
#define TICK_PAGE_TICKDIVIDENDWND 40

class CTickDividendWnd : public CTickHtmlSinkBaseWnd {
    DECLARE_DYNCREATE(CTickDividendWnd)
public:
    CTickDividendWnd() : CTickHtmlSinkBaseWnd(TICK_PAGE_TICKDIVIDENDWND) {}
};
