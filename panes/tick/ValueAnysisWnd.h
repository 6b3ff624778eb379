// Kind 32 of the tick pane's sub-windows: the value analysis page. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_VALUEANYSISWND 32

class CValueAnysisWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CValueAnysisWnd)
public:
    void DrawContent(CDC* pDC) override;
};
