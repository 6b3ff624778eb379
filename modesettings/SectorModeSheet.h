// The sector pane's settings sheet: one page over a copy of the pane's
// settings, with the pane's groups and subgroups to choose from. The opener
// copies its settings in before the run and applies the copy on OK.
#pragma once

#include "modesettings/ModePropertySheet.h"
#include "modesettings/SectorModePage.h"
#include "panes/sector/SectorModeData.h"

class CSectorGroupTables;

class CSectorModeSheet : public CModePropertySheet {
    DECLARE_DYNAMIC(CSectorModeSheet)
public:
    CSectorModeSheet(CWnd* pParent, const CSectorGroupTables* pGroups);

    // COPY takes the edited settings only when the sheet ends with OK.
    static BOOL EditSettings(CWnd* pParent, const CSectorGroupTables* pGroups, CSectorModeData& copy);

    CSectorModeData* GetSectorModeData() { return &m_data; }
    CModeData* GetModeData() override { return &m_data; }

private:
    CSectorModeData m_data;
    CSectorModePage m_page;
};
