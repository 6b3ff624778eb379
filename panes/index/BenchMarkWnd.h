// Kind 26 of the tick pane's sub-windows: the benchmark comparison chart. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_BENCHMARKWND 26

class CBenchMarkWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CBenchMarkWnd)
public:
    void DrawContent(CDC* pDC) override;
    // The pane's chart settings changed: drawn again with them.
    void OnChangeChartSetting();
};
