// Kind 11 of the tick pane's sub-windows: the margin trading page. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKMARGINWND 11

class CTickMarginWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickMarginWnd)
public:
    void DrawContent(CDC* pDC) override;
};
