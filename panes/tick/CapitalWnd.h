// Kind 24 of the tick pane's sub-windows: the capital page. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_CAPITALWND 24

class CCapitalWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CCapitalWnd)
public:
    void DrawContent(CDC* pDC) override;
};
