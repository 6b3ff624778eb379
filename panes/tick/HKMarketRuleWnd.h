// Kind 43 of the tick pane's sub-windows: the market-rule board. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_HKMARKETRULEWND 43

class CHKMarketRuleWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CHKMarketRuleWnd)
public:
    void DrawContent(CDC* pDC) override;
};
