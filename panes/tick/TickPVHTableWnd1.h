// Kind 21 of the tick pane's sub-windows: the price-volume table sorted by
// volume, the heaviest price first.
#pragma once

#include "panes/tick/TickPVHTableWnd.h"

#define TICK_KIND_TICKPVHTABLEWND1 21

class CTickPVHTableWnd1 : public CTickPVHTableWnd {
    DECLARE_DYNCREATE(CTickPVHTableWnd1)
public:
    CTickPVHTableWnd1();

    void DrawTable(CDC* pDC, CRect rcPaint) override;
};
