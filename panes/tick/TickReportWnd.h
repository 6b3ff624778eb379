// Kind 16 of the tick pane's sub-windows: the financial report page. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKREPORTWND 16

class CTickReportWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickReportWnd)
public:
    void DrawContent(CDC* pDC) override;
};
