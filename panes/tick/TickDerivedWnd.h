// Kind 18 of the tick pane's sub-windows: the related derivatives list. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKDERIVEDWND 18

class CTickDerivedWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickDerivedWnd)
public:
    void DrawContent(CDC* pDC) override;
};
