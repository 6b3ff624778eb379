// Kind 39 of the tick pane's sub-windows: the tick field table. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKHTCTABLEWND 39

class CTickHTCTableWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickHTCTableWnd)
public:
    void DrawContent(CDC* pDC) override;
};
