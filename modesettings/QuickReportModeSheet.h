// The quick report pane's settings sheet: it edits a copy of the pane's
// settings on its layout page, which chooses the page the pane shows; OK
// hands the edited copy back, and the defaults are restored and saved from
// the tab row.
#pragma once

#include "modesettings/ModePropertySheet.h"
#include "modesettings/QuickReportLayoutPage.h"
#include "panes/reports/QuickReportModeData.h"

class CQuickReportModeSheet : public CModePropertySheet {
    DECLARE_DYNAMIC(CQuickReportModeSheet)
public:
    explicit CQuickReportModeSheet(CWnd* pParent);

    // COPY takes the edited settings only when the sheet ends with OK.
    static BOOL EditSettings(CWnd* pParent, CQuickReportModeData& copy);

    CModeData* GetModeData() override { return &m_data; }
    CQuickReportModeData* GetQuickReportModeData() { return &m_data; }
    // Only a default of the quick report's own class is taken or kept.
    void OnRestoreDefaults() override;
    BOOL OnSaveAsDefault() override;

private:
    static CQuickReportModeData* GetDefaultSettings();

    CQuickReportModeData m_data;
    CQuickReportLayoutPage m_layout;
};
