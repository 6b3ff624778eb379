// Kind 4 of the tick pane's sub-windows: the price-volume table. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKPVHTABLEWND 4

class CTickPVHTableWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickPVHTableWnd)
public:
    void DrawContent(CDC* pDC) override;
};
