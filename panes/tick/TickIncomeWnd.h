// Kind 14 of the tick pane's sub-windows: the revenue page, shown by the
// tick pane's HTML view as page 41.
#pragma once

#include "panes/tick/TickHtmlSinkBaseWnd.h"

#define TICK_KIND_TICKINCOMEWND 14
#define TICK_PAGE_TICKINCOMEWND 41

class CTickIncomeWnd : public CTickHtmlSinkBaseWnd {
    DECLARE_DYNCREATE(CTickIncomeWnd)
public:
    CTickIncomeWnd() : CTickHtmlSinkBaseWnd(TICK_PAGE_TICKINCOMEWND) {}
};
