// Kind 32 of the tick pane's sub-windows: the value analysis page, shown by the
// tick pane's HTML view as page 19.
#pragma once

#include "panes/tick/TickHtmlSinkBaseWnd.h"

#define TICK_KIND_VALUEANYSISWND 32
#define TICK_PAGE_VALUEANYSISWND 19

class CValueAnysisWnd : public CTickHtmlSinkBaseWnd {
    DECLARE_DYNCREATE(CValueAnysisWnd)
public:
    CValueAnysisWnd() : CTickHtmlSinkBaseWnd(TICK_PAGE_VALUEANYSISWND) {}
};
