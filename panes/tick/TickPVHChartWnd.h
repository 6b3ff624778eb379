// Kind 5 of the tick pane's sub-windows: the price-volume histogram. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKPVHCHARTWND 5

class CTickPVHChartWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickPVHChartWnd)
public:
    void DrawContent(CDC* pDC) override;
};
