// The tabs of the sector index information windows: three measures for the
// first window, two for its second variant.
#pragma once

#include "tools/PaneTabCtrl.h"

class CSectorIdxTabCtrl : public CPaneTabCtrl {
public:
    CSectorIdxTabCtrl() = default;
    ~CSectorIdxTabCtrl() override = default;

    // Tab 0 selected quietly, no rotation button; the window then selects
    // the tab it remembers.
    void FillTabs(BOOL bThreeTabs);
};
