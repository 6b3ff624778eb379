// Kind 23 of the tick pane's sub-windows: the dividend policy page. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_BENEFITSWND 23

class CBenefitsWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CBenefitsWnd)
public:
    void DrawContent(CDC* pDC) override;
};
