// Kind 16 of the tick pane's sub-windows: the financial report page, shown by the
// tick pane's HTML view as page 7.
#pragma once

#include "panes/tick/TickHtmlSinkBaseWnd.h"

#define TICK_KIND_TICKREPORTWND 16
#define TICK_PAGE_TICKREPORTWND 7

class CTickReportWnd : public CTickHtmlSinkBaseWnd {
    DECLARE_DYNCREATE(CTickReportWnd)
public:
    CTickReportWnd() : CTickHtmlSinkBaseWnd(TICK_PAGE_TICKREPORTWND) {}
};
