// The four tabs under the sector dynamics chart: the active sector's members
// by volume share and by share change, then the group's sector indices by
// the same two measures.
#pragma once

#include "tools/PaneTabCtrl.h"

#define SECTOR_DYNAMIC_TAB_ID 8526
#define SECTOR_DYNAMIC_TABS 4

class CSectorDynamicTabCtrl : public CPaneTabCtrl {
public:
    CSectorDynamicTabCtrl() = default;
    ~CSectorDynamicTabCtrl() override = default;

    // Selects the settings' "Dynamic" tab quietly and stops the rotation;
    // without settings the selection and the rotation stay.
    void FillTabs();
};
