// Kind 12 of the tick pane's sub-windows: the bid/ask volume chart. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKBACHARTWND 12

class CTickBAChartWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickBAChartWnd)
public:
    void DrawContent(CDC* pDC) override;
};
