// Kind 10 of the tick pane's sub-windows: the institutional investors page, shown by the
// tick pane's HTML view as page 3.
#pragma once

#include "panes/tick/TickHtmlSinkBaseWnd.h"

#define TICK_KIND_TICKINSTWND 10
#define TICK_PAGE_TICKINSTWND 3

class CTickInstWnd : public CTickHtmlSinkBaseWnd {
    DECLARE_DYNCREATE(CTickInstWnd)
public:
    CTickInstWnd() : CTickHtmlSinkBaseWnd(TICK_PAGE_TICKINSTWND) {}
};
