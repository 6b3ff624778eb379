// The bid/ask chart's tab strip: one tab per chart type of the settings'
// active list, the chart's type selected, and the rotation button.
#pragma once

#include "tools/PaneTabCtrl.h"

class CBidAskModeData;

class CBidAskChartTabCtrl : public CPaneTabCtrl {
public:
    CBidAskChartTabCtrl() = default;
    ~CBidAskChartTabCtrl() override = default;

    // The settings of the chart that holds the strip; NULL without them.
    CBidAskModeData* GetModeData() const;
    void FillTabs();
    void SelectCurrentTab();
};
