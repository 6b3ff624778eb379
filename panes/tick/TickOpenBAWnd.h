// Kind 13 of the tick pane's sub-windows: the opening bid/ask. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKOPENBAWND 13

class CTickOpenBAWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickOpenBAWnd)
public:
    void DrawContent(CDC* pDC) override;
};
