// Kind 24 of the tick pane's sub-windows: the capital page, shown by the
// tick pane's HTML view as page 13.
#pragma once

#include "panes/tick/TickHtmlSinkBaseWnd.h"

#define TICK_KIND_CAPITALWND 24
#define TICK_PAGE_CAPITALWND 13

class CCapitalWnd : public CTickHtmlSinkBaseWnd {
    DECLARE_DYNCREATE(CCapitalWnd)
public:
    CCapitalWnd() : CTickHtmlSinkBaseWnd(TICK_PAGE_CAPITALWND) {}
};
