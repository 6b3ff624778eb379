// The sector pane's settings sheet: one page over a copy of the pane's
// settings, with the groups and sub-groups of the quote library's sector
// table to choose from. The opener copies its settings in before the run
// and applies the copy on OK; the defaults are restored and saved from the
// tab row.
#pragma once

#include "modesettings/ModePropertySheet.h"
#include "modesettings/SectorSettingsPage.h"
#include "panes/sector/SectorModeData.h"

class CSectorModeSheet : public CModePropertySheet {
    DECLARE_DYNAMIC(CSectorModeSheet)
public:
    explicit CSectorModeSheet(CWnd* pParent);

    // COPY takes the edited settings only when the sheet ends with OK.
    static BOOL EditSettings(CWnd* pParent, CSectorModeData& copy);

    CSectorModeData* GetSectorModeData() { return &m_data; }
    CModeData* GetModeData() override { return &m_data; }
    void OnRestoreDefaults() override;
    BOOL OnSaveAsDefault() override;

private:
    static CSectorModeData* GetDefaultSettings();

    CSectorModeData m_data;
    CSectorSettingsPage m_page;
};
