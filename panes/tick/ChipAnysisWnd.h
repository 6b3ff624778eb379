// Kind 35 of the tick pane's sub-windows: the chip analysis page, shown by the
// tick pane's HTML view as page 21.
#pragma once

#include "panes/tick/TickHtmlSinkBaseWnd.h"

#define TICK_KIND_CHIPANYSISWND 35
#define TICK_PAGE_CHIPANYSISWND 21

class CChipAnysisWnd : public CTickHtmlSinkBaseWnd {
    DECLARE_DYNCREATE(CChipAnysisWnd)
public:
    CChipAnysisWnd() : CTickHtmlSinkBaseWnd(TICK_PAGE_CHIPANYSISWND) {}
};
