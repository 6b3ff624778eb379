/*
 * Edits a private copy of the quick report settings on one layout page and exchanges that copy
 * with the settings kept by the default pane item. Restoring copies the defaults in and then
 * reloads the pages; saving applies the pages first, so the copy holds their edits before it goes
 * out.
 */
#include "modesettings/QuickReportModeSheet.h"

#include "base/AppPaths.h"
#include "panes/PaneItem.h"
#include "panes/PaneSettingsDispatch.h"

IMPLEMENT_DYNAMIC(CQuickReportModeSheet, CModePropertySheet)

namespace {

const CString kInstance = "659AAB91-AB0B-497d-B938-2A5B0BB3CEC3";

// Initialising this constant runs the registration during static initialisation, before the
// program can open a sheet.
const BOOL s_bModeSheet = CPaneSettingsDispatch::RegisterModeSheet<CQuickReportModeSheet, CQuickReportModeData>();

} // namespace

CQuickReportModeSheet::CQuickReportModeSheet(CWnd* pParent)
    : CModePropertySheet(kInstance, pParent, CQuickReportModeData::MODE)
{
    AddPage(&m_layout);
}

BOOL CQuickReportModeSheet::EditSettings(CWnd* pParent, CQuickReportModeData& copy)
{
    CQuickReportModeSheet sheet(pParent);
    return EditCopy(sheet, copy);
}

CQuickReportModeData* CQuickReportModeSheet::GetDefaultSettings()
{
    CPaneItem* pItem = GetDefaultPaneItem();
    // The cast gives NULL when the default item holds mode data of another class, and both callers
    // then stop before copying.
    return pItem != NULL ? dynamic_cast<CQuickReportModeData*>(pItem->GetModeData(CQuickReportModeData::MODE)) : NULL;
}

void CQuickReportModeSheet::OnRestoreDefaults()
{
    if (!ConfirmDefaultsQuestion(MODESHEET_RESTORE_DEFAULTS))
        return;
    CQuickReportModeData* pDefaults = GetDefaultSettings();
    if (pDefaults == NULL)
        return;
    m_data.CopyFrom(pDefaults);
    m_data.Validate();
    ReloadShownPages();
}

BOOL CQuickReportModeSheet::OnSaveAsDefault()
{
    // The pages are applied before the question is asked, so a page that refuses ends the save
    // without a prompt.
    if (!ApplyAllPages() || !ConfirmSaveAsDefault())
        return FALSE;
    CQuickReportModeData* pDefaults = GetDefaultSettings();
    if (pDefaults == NULL)
        return FALSE;
    pDefaults->CopyFrom(&m_data);
    pDefaults->SetInitFlag(1);
    return GetAppPaths()->SaveDefaultPaneItem();
}
