// Kind 45 of the tick pane's sub-windows: the odd-lot tick chart. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_ODDTICKCHART 45

class COddTickChart : public CTickChildWnd {
    DECLARE_DYNCREATE(COddTickChart)
public:
    void DrawContent(CDC* pDC) override;
};
