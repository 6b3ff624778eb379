/*
 * Owns the settings copy that both pages edit in place, which they reach through the static
 * GetModeData. Restoring defaults copies the default pane's settings into it and reloads the
 * pages; saving as default applies the pages first and copies the other way.
 */
#include "modesettings/RUVModeSheet.h"

#include "base/AppPaths.h"
#include "panes/PaneItem.h"
#include "panes/PaneSettingsDispatch.h"

IMPLEMENT_DYNAMIC(RUVModeSheet, CModePropertySheet)

namespace {

const char* const kInstance = "D1BFAC37-51B6-4d57-A79A-69FC5EF07F99";

// Initialising this constant registers the sheet for its settings type during static
// initialisation, before any sheet is opened.
const BOOL s_bModeSheet = CPaneSettingsDispatch::RegisterModeSheet<RUVModeSheet, RUVModeData, &RUVModeSheet::GetRUVModeData>();

} // namespace

RUVModeSheet::RUVModeSheet(CWnd* pParent) : CModePropertySheet(kInstance, pParent, RUVModeData::MODE)
{
    AddPage(&m_pageDisplay);
    AddPage(&m_pageField);
}

RUVModeData* RUVModeSheet::GetModeData(const CModePropertyPage* pPage)
{
    // The cast yields NULL when the page sits in another kind of sheet, so callers must check the
    // result.
    auto* pSheet = pPage != NULL ? dynamic_cast<RUVModeSheet*>(pPage->GetSheet()) : NULL;
    return pSheet != NULL ? &pSheet->m_ModeData : NULL;
}

BOOL RUVModeSheet::OnInitDialog()
{
    CModePropertySheet::OnInitDialog();
    CreatePageMnemonics({"(&G)", "(&Q)"});
    return TRUE;
}

RUVModeData* RUVModeSheet::GetDefaultSettings()
{
    CPaneItem* pItem = GetDefaultPaneItem();
    return pItem != NULL ? dynamic_cast<RUVModeData*>(pItem->GetModeData(RUVModeData::MODE)) : NULL;
}

void RUVModeSheet::OnRestoreDefaults()
{
    RUVModeData* pDefaults = GetDefaultSettings();
    // The defaults are looked up first, so the question is not asked when there is nothing to
    // restore.
    if (pDefaults == NULL || !ConfirmDefaultsQuestion(MODESHEET_RESTORE_DEFAULTS))
        return;
    m_ModeData = *pDefaults;
    m_ModeData.Validate();
    ReloadShownPages();
}

BOOL RUVModeSheet::OnSaveAsDefault()
{
    RUVModeData* pDefaults = GetDefaultSettings();
    // Applying the pages brings their pending edits into m_ModeData before it is copied; a page
    // that refuses its input stops the save.
    if (pDefaults == NULL || !ApplyAllPages() || !ConfirmSaveAsDefault())
        return FALSE;
    *pDefaults = m_ModeData;
    pDefaults->SetInitFlag(1);
    return GetAppPaths()->SaveDefaultPaneItem();
}
