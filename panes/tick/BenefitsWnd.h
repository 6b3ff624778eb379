// Kind 23 of the tick pane's sub-windows: the dividend policy page, shown by the
// tick pane's HTML view as page 12.
#pragma once

#include "panes/tick/TickHtmlSinkBaseWnd.h"

#define TICK_KIND_BENEFITSWND 23
#define TICK_PAGE_BENEFITSWND 12

class CBenefitsWnd : public CTickHtmlSinkBaseWnd {
    DECLARE_DYNCREATE(CBenefitsWnd)
public:
    CBenefitsWnd() : CTickHtmlSinkBaseWnd(TICK_PAGE_BENEFITSWND) {}
};
