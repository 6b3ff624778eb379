// Kind 21 of the tick pane's sub-windows: the price-volume table, second form. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKPVHTABLEWND1 21

class CTickPVHTableWnd1 : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickPVHTableWnd1)
public:
    void DrawContent(CDC* pDC) override;
};
