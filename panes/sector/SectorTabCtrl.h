// The sector pane's strip of measure tabs: change ratio, volume share and
// share change, or the first alone for a group without subgroups.
#pragma once

#include "tools/PaneTabCtrl.h"

class CSectorModeData;

#define SECTOR_TAB_TEXT_BASE 40311

class CSectorTabCtrl : public CPaneTabCtrl {
public:
    CSectorTabCtrl() = default;
    ~CSectorTabCtrl() override = default;

    void FillTabs(BOOL bNational);
    // The settings' Type as the selected tab, without telling the pane.
    void SelectTypeTab();
    CSectorModeData* GetSectorModeData();
};
