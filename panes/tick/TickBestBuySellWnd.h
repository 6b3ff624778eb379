// Kind 30 of the tick pane's sub-windows: the best bid/ask ladder. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKBESTBUYSELLWND 30

class CTickBestBuySellWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickBestBuySellWnd)
public:
    void DrawContent(CDC* pDC) override;
};
