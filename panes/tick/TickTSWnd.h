// Kind 3 of the tick pane's sub-windows: the time and sales. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKTSWND 3

class CTickTSWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickTSWnd)
public:
    void DrawContent(CDC* pDC) override;
};
