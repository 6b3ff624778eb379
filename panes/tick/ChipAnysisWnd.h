// Kind 35 of the tick pane's sub-windows: the chip analysis page. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_CHIPANYSISWND 35

class CChipAnysisWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CChipAnysisWnd)
public:
    void DrawContent(CDC* pDC) override;
};
