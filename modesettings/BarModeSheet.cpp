/*
 * Joins the index bar's page to the settings it edits. The page works on m_data; restoring fills
 * m_data from the default pane item and saving writes it there.
 */
#include "modesettings/BarModeSheet.h"

#include "base/AppPaths.h"
#include "panes/PaneItem.h"
#include "panes/PaneSettingsDispatch.h"

IMPLEMENT_DYNAMIC(CBarModeSheet, CModePropertySheet)

namespace {

const char* const kInstance = "262B7523-E397-4573-9811-B45578A90449";

const BOOL s_bModeSheet = CPaneSettingsDispatch::RegisterModeSheet<CBarModeSheet, CBarModeData, &CBarModeSheet::GetBarModeData>();

} // namespace

CBarModeSheet::CBarModeSheet(CWnd* pParent) : CModePropertySheet(kInstance, pParent, CBarModeData::MODE)
{
    AddPage(&m_page);
}

BOOL CBarModeSheet::OnInitDialog()
{
    CModePropertySheet::OnInitDialog();
    return TRUE;
}

CBarModeData* CBarModeSheet::GetDefaultSettings()
{
    CPaneItem* pItem = GetDefaultPaneItem();
    return pItem != NULL ? dynamic_cast<CBarModeData*>(pItem->GetModeData(CBarModeData::MODE)) : NULL;
}

void CBarModeSheet::OnRestoreDefaults()
{
    CBarModeData* pDefaults = GetDefaultSettings();
    // The default is looked up before the question, so nobody is asked to confirm a restore that
    // cannot be done.
    if (pDefaults == NULL || !ConfirmDefaultsQuestion(MODESHEET_RESTORE_DEFAULTS))
        return;
    m_data.CopySettings(*pDefaults);
    m_data.Validate();
    // A page not yet initialised has no controls to fill; it reads m_data in its own OnInitDialog.
    if (m_page.IsInitialized())
        m_page.LoadData();
}

BOOL CBarModeSheet::OnSaveAsDefault()
{
    CBarModeData* pDefaults = GetDefaultSettings();
    // The order matters: the page's edits reach m_data before the question and before the copy
    // below.
    if (pDefaults == NULL || !ApplyAllPages() || !ConfirmSaveAsDefault())
        return FALSE;
    pDefaults->CopySettings(m_data);
    pDefaults->SetInitFlag(1);
    return GetAppPaths()->SaveDefaultPaneItem();
}
