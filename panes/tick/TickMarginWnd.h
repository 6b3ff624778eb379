// Kind 11 of the tick pane's sub-windows: the margin trading page, shown by the
// tick pane's HTML view as page 4.
#pragma once

#include "panes/tick/TickHtmlSinkBaseWnd.h"

#define TICK_KIND_TICKMARGINWND 11
#define TICK_PAGE_TICKMARGINWND 4

class CTickMarginWnd : public CTickHtmlSinkBaseWnd {
    DECLARE_DYNCREATE(CTickMarginWnd)
public:
    CTickMarginWnd() : CTickHtmlSinkBaseWnd(TICK_PAGE_TICKMARGINWND) {}
};
