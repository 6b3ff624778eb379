// Kind 22 of the tick pane's sub-windows: the basic information page, shown by the
// tick pane's HTML view as page 11.
#pragma once

#include "panes/tick/TickHtmlSinkBaseWnd.h"

#define TICK_KIND_TICKBASICINFOWND 22
#define TICK_PAGE_TICKBASICINFOWND 11

class CTickBasicInfoWnd : public CTickHtmlSinkBaseWnd {
    DECLARE_DYNCREATE(CTickBasicInfoWnd)
public:
    CTickBasicInfoWnd() : CTickHtmlSinkBaseWnd(TICK_PAGE_TICKBASICINFOWND) {}
};
