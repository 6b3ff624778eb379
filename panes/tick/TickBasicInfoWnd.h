// Kind 22 of the tick pane's sub-windows: the basic information page. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKBASICINFOWND 22

class CTickBasicInfoWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickBasicInfoWnd)
public:
    void DrawContent(CDC* pDC) override;
};
