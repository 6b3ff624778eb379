// Kind 17 of the tick pane's sub-windows: the calendar page. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKCALENDARWND 17

class CTickCalendarWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickCalendarWnd)
public:
    void DrawContent(CDC* pDC) override;
};
