// Kind 38 of the tick pane's sub-windows: the five-level bid/ask totals table. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKHTSTABLEWND 38

class CTickHTSTableWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickHTSTableWnd)
public:
    void DrawContent(CDC* pDC) override;
};
