// Kind 10 of the tick pane's sub-windows: the institutional investors page. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKINSTWND 10

class CTickInstWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickInstWnd)
public:
    void DrawContent(CDC* pDC) override;
};
