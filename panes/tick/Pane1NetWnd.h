// Kind 41 of the tick pane's sub-windows: the web information page. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_PANE1NETWND 41

class CPane1NetWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CPane1NetWnd)
public:
    void DrawContent(CDC* pDC) override;
};
