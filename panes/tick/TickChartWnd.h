// Kind 1 of the tick pane's sub-windows: the intraday tick chart. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKCHARTWND 1

class CTickChartWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickChartWnd)
public:
    void DrawContent(CDC* pDC) override;
};
