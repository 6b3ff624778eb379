// Kind 9 of the tick pane's sub-windows: the news list of the symbol. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKNEWSWND 9

class CTickNewsWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickNewsWnd)
public:
    void DrawContent(CDC* pDC) override;
};
