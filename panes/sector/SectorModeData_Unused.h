// A second settings class of the sector pane's fields, kept so that pages
// naming it still load; the mode table never creates it.
#pragma once

#include "panes/sector/SectorModeData.h"

class CSectorModeData_Unused : public CSectorModeData {
    DECLARE_DYNCREATE(CSectorModeData_Unused)
public:
    CSectorModeData_Unused() = default;

    void CopyFrom(const CModeData* pSrc) override;
};
