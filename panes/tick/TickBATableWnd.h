// Kind 7 of the tick pane's sub-windows: the bid/ask detail table. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKBATABLEWND 7

class CTickBATableWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickBATableWnd)
public:
    void DrawContent(CDC* pDC) override;
};
