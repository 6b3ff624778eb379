// Kind 27 of the tick pane's sub-windows: the quick-watch page. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_F10QUICKWATCHWND 27

class CF10QuickWatchWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CF10QuickWatchWnd)
public:
    void DrawContent(CDC* pDC) override;
};
