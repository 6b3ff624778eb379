// Kind 28 of the tick pane's sub-windows: the order list. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKDERIVEDORDERSWND 28

class CTickDerivedOrdersWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickDerivedOrdersWnd)
public:
    void DrawContent(CDC* pDC) override;
};
