// Kind 44 of the tick pane's sub-windows: the tick chart of a past day. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_HISTTICKCHARTWND 44

class CHistTickChartWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CHistTickChartWnd)
public:
    void DrawContent(CDC* pDC) override;
};
