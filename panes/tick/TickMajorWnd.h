// Kind 15 of the tick pane's sub-windows: the major holders page, shown by the
// tick pane's HTML view as page 5.
#pragma once

#include "panes/tick/TickHtmlSinkBaseWnd.h"

#define TICK_KIND_TICKMAJORWND 15
#define TICK_PAGE_TICKMAJORWND 5

class CTickMajorWnd : public CTickHtmlSinkBaseWnd {
    DECLARE_DYNCREATE(CTickMajorWnd)
public:
    CTickMajorWnd() : CTickHtmlSinkBaseWnd(TICK_PAGE_TICKMAJORWND) {}
};
