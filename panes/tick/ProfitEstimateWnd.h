// Kind 33 of the tick pane's sub-windows: the profit estimate page. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_PROFITESTIMATEWND 33

class CProfitEstimateWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CProfitEstimateWnd)
public:
    void DrawContent(CDC* pDC) override;
};
