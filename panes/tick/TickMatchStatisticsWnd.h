// Kind 37 of the tick pane's sub-windows: the match statistics. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKMATCHSTATISTICSWND 37

class CTickMatchStatisticsWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickMatchStatisticsWnd)
public:
    void DrawContent(CDC* pDC) override;
};
