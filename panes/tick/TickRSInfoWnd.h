// Kind 6 of the tick pane's sub-windows: the information items of the symbol. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKRSINFOWND 6

class CTickRSInfoWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickRSInfoWnd)
public:
    void DrawContent(CDC* pDC) override;
};
