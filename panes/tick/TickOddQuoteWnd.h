// Kind 31 of the tick pane's sub-windows: the odd-lot quote board. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKODDQUOTEWND 31

class CTickOddQuoteWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickOddQuoteWnd)
public:
    void DrawContent(CDC* pDC) override;
};
