// Kind 20 of the tick pane's sub-windows: the fund page. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKFUNDWND 20

class CTickFundWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickFundWnd)
public:
    void DrawContent(CDC* pDC) override;
};
