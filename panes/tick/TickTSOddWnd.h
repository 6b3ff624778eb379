// Kind 46 of the tick pane's sub-windows: the odd-lot time and sales. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKTSODDWND 46

class CTickTSOddWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickTSOddWnd)
public:
    void DrawContent(CDC* pDC) override;
};
