// Kind 40 of the tick pane's sub-windows: the pre-market simulated match. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKPREMARKETSIMWND 40

class CTickPreMarketSimWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickPreMarketSimWnd)
public:
    void DrawContent(CDC* pDC) override;
};
