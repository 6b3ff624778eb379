// Kind 14 of the tick pane's sub-windows: the revenue page. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKINCOMEWND 14

class CTickIncomeWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickIncomeWnd)
public:
    void DrawContent(CDC* pDC) override;
};
