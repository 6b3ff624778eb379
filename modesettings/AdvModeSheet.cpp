/*
 * Moves settings between m_data, which the page edits, and the default pane item. Restoring copies
 * the default into m_data and reloads the pages; saving applies the pages to m_data first, then
 * copies it into the default and has that stored.
 */
#include "modesettings/AdvModeSheet.h"

#include "base/AppPaths.h"
#include "panes/PaneItem.h"
#include "panes/PaneSettingsDispatch.h"

IMPLEMENT_DYNAMIC(CAdvModeSheet, CModePropertySheet)

namespace {

const char* const kInstance = "ACEA367F-CC39-4df6-B2A6-B5912269885E";

// The initialiser registers the sheet during static initialisation, before any pane can ask for it
// by its mode.
const BOOL s_bModeSheet = CPaneSettingsDispatch::RegisterModeSheet<CAdvModeSheet, CAdvModeData, &CAdvModeSheet::GetAdvModeData>();

} // namespace

CAdvModeSheet::CAdvModeSheet(CWnd* pParent) : CModePropertySheet(kInstance, pParent, CAdvModeData::MODE)
{
    AddPage(&m_page);
}

CAdvModeData* CAdvModeSheet::GetDefaultSettings()
{
    CPaneItem* pItem = GetDefaultPaneItem();
    return pItem != NULL ? dynamic_cast<CAdvModeData*>(pItem->GetModeData(CAdvModeData::MODE)) : NULL;
}

void CAdvModeSheet::OnRestoreDefaults()
{
    if (!ConfirmDefaultsQuestion(MODESHEET_RESTORE_DEFAULTS))
        return;
    CAdvModeData* pDefaults = GetDefaultSettings();
    if (pDefaults == NULL)
        return;
    m_data.CopyFrom(pDefaults);
    m_data.Validate();
    ReloadShownPages();
}

BOOL CAdvModeSheet::OnSaveAsDefault()
{
    // Applying comes first, so m_data holds the page's edits before the question; a page that
    // refuses ends the save.
    if (!ApplyAllPages() || !ConfirmSaveAsDefault())
        return FALSE;
    CAdvModeData* pDefaults = GetDefaultSettings();
    if (pDefaults == NULL)
        return FALSE;
    pDefaults->CopyFrom(&m_data);
    pDefaults->SetInitFlag(1);
    return GetAppPaths()->SaveDefaultPaneItem();
}
