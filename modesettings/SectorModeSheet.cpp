/*
 * Runs the one-page sector sheet on its own settings copy, m_data, and exchanges that copy with
 * the default pane's settings. Restoring copies the defaults in and reloads the pages, while
 * saving as default applies the page, copies m_data out and saves the default pane item.
 */
#include "modesettings/SectorModeSheet.h"

#include "base/AppPaths.h"
#include "panes/PaneItem.h"
#include "panes/PaneSettingsDispatch.h"

IMPLEMENT_DYNAMIC(CSectorModeSheet, CModePropertySheet)

namespace {

const char* const kInstance = "FA7BF1CA-48C2-4475-9638-0D18DA89F87A";

// Initialising this constant registers the sheet for its settings type.
const BOOL s_bModeSheet = CPaneSettingsDispatch::RegisterModeSheet<CSectorModeSheet, CSectorModeData>();

} // namespace

CSectorModeSheet::CSectorModeSheet(CWnd* pParent) : CModePropertySheet(kInstance, pParent, CSectorModeData::MODE)
{
    AddPage(&m_page);
}

BOOL CSectorModeSheet::EditSettings(CWnd* pParent, CSectorModeData& copy)
{
    CSectorModeSheet sheet(pParent);
    return EditCopy(sheet, copy);
}

CSectorModeData* CSectorModeSheet::GetDefaultSettings()
{
    CPaneItem* pItem = GetDefaultPaneItem();
    // NULL when there is no default pane or its settings for this mode are of another type; both
    // callers then leave the settings unchanged.
    return pItem != NULL ? dynamic_cast<CSectorModeData*>(pItem->GetModeData(CSectorModeData::MODE)) : NULL;
}

void CSectorModeSheet::OnRestoreDefaults()
{
    if (!ConfirmDefaultsQuestion(MODESHEET_RESTORE_DEFAULTS))
        return;
    CSectorModeData* pDefaults = GetDefaultSettings();
    if (pDefaults == NULL)
        return;
    m_data = *pDefaults;
    // The copied defaults are validated before the pages reload, so the controls show the
    // validated values.
    m_data.Validate();
    ReloadShownPages();
}

BOOL CSectorModeSheet::OnSaveAsDefault()
{
    // The page is applied first so that m_data holds what the controls show; a cycle time of 0,
    // for example, makes the page refuse and nothing is saved.
    if (!ApplyAllPages() || !ConfirmSaveAsDefault())
        return FALSE;
    CSectorModeData* pDefaults = GetDefaultSettings();
    if (pDefaults == NULL)
        return FALSE;
    *pDefaults = m_data;
    pDefaults->SetInitFlag(1);
    return GetAppPaths()->SaveDefaultPaneItem();
}
