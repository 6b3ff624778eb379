// Kind 36 of the tick pane's sub-windows: the ex-dividend page. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKDIVIDENDWND 36

class CTickDividendWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickDividendWnd)
public:
    void DrawContent(CDC* pDC) override;
};
