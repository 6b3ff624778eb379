// Kind 15 of the tick pane's sub-windows: the major holders page. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKMAJORWND 15

class CTickMajorWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickMajorWnd)
public:
    void DrawContent(CDC* pDC) override;
};
