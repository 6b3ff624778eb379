// Kind 8 of the tick pane's sub-windows: the mini K-line chart. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKKWND 8

class CTickKWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickKWnd)
public:
    void DrawContent(CDC* pDC) override;
};
