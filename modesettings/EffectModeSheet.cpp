/*
 * Registers the sheet at program start and runs its two default actions on the working copy
 * m_data. Restoring copies the stored defaults into m_data and refreshes the page from it. Saving
 * applies the page into m_data first, then overwrites the default pane item and saves it.
 */
#include "modesettings/EffectModeSheet.h"

#include "base/AppPaths.h"
#include "panes/PaneItem.h"
#include "panes/PaneSettingsDispatch.h"

IMPLEMENT_DYNAMIC(CEffectModeSheet, CModePropertySheet)

namespace {

const char* const kInstance = "D472D564-07FC-4925-A1E0-922FA4167627";

const BOOL s_bModeSheet = CPaneSettingsDispatch::RegisterModeSheet<CEffectModeSheet, CEffectModeData, &CEffectModeSheet::GetEffectModeData>();

} // namespace

CEffectModeSheet::CEffectModeSheet(CWnd* pParent) : CModePropertySheet(kInstance, pParent, CEffectModeData::MODE)
{
    AddPage(&m_page);
}

CEffectModeData* CEffectModeSheet::GetDefaultSettings()
{
    CPaneItem* pItem = GetDefaultPaneItem();
    return pItem != NULL ? dynamic_cast<CEffectModeData*>(pItem->GetModeData(CEffectModeData::MODE)) : NULL;
}

void CEffectModeSheet::OnRestoreDefaults()
{
    if (!ConfirmDefaultsQuestion(MODESHEET_RESTORE_DEFAULTS))
        return;
    CEffectModeData* pDefaults = GetDefaultSettings();
    if (pDefaults == NULL)
        return;
    m_data = *pDefaults;
    m_data.Validate();
    // A page that has not been opened has no controls to fill. FetchData goes first because it
    // renews the page's own copy of the settings.
    if (m_page.IsInitialized()) {
        m_page.FetchData();
        m_page.LoadData();
    }
}

BOOL CEffectModeSheet::OnSaveAsDefault()
{
    if (!ApplyAllPages() || !ConfirmSaveAsDefault())
        return FALSE;
    CEffectModeData* pDefaults = GetDefaultSettings();
    if (pDefaults == NULL)
        return FALSE;
    *pDefaults = m_data;
    pDefaults->SetInitFlag(1);
    return GetAppPaths()->SaveDefaultPaneItem();
}
