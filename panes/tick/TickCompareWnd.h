// Kind 19 of the tick pane's sub-windows: the comparison list. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKCOMPAREWND 19

class CTickCompareWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickCompareWnd)
public:
    void DrawContent(CDC* pDC) override;
};
