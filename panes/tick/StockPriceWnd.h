// Kind 25 of the tick pane's sub-windows: the price performance page. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_STOCKPRICEWND 25

class CStockPriceWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CStockPriceWnd)
public:
    void DrawContent(CDC* pDC) override;
};
