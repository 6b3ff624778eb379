// The quick report pane's settings sheet: it edits a copy of the pane's
// settings on its layout page, which chooses the page the pane shows; OK
// hands the edited copy back.
#pragma once

#include "modesettings/ModePropertySheet.h"
#include "modesettings/QuickReportLayoutPage.h"
#include "panes/reports/QuickReportModeData.h"

class CQuickReportSettingsSheet : public CModePropertySheet {
    DECLARE_DYNAMIC(CQuickReportSettingsSheet)
public:
    explicit CQuickReportSettingsSheet(CWnd* pParent);

    // COPY takes the edited settings only when the sheet ends with OK.
    static BOOL EditSettings(CWnd* pParent, CQuickReportModeData& copy);

    CModeData* GetModeData() override { return &m_data; }
    CQuickReportModeData* GetQuickReportModeData() { return &m_data; }

private:
    CQuickReportModeData m_data;
    CQuickReportLayoutPage m_layout;
};
