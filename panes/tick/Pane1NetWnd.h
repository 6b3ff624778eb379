// Kind 41 of the tick pane's sub-windows: the web information page, shown by the
// tick pane's HTML view as page 55.
#pragma once

#include "panes/tick/TickHtmlSinkBaseWnd.h"

#define TICK_KIND_PANE1NETWND 41
#define TICK_PAGE_PANE1NETWND 55

class CPane1NetWnd : public CTickHtmlSinkBaseWnd {
    DECLARE_DYNCREATE(CPane1NetWnd)
public:
    CPane1NetWnd() : CTickHtmlSinkBaseWnd(TICK_PAGE_PANE1NETWND) {}
};
