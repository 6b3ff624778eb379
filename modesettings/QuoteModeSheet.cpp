/*
 * Holds one copy of the quote settings, lets two pages edit it, and exchanges it with the default
 * pane item. The pages keep no pointer to the copy: they ask the static GetModeData, which goes
 * from page to sheet each time.
 */
#include "modesettings/QuoteModeSheet.h"

#include "base/AppPaths.h"
#include "panes/PaneItem.h"
#include "panes/PaneSettingsDispatch.h"

IMPLEMENT_DYNAMIC(CQuoteModeSheet, CModePropertySheet)

namespace {

const char* const kInstance = "29F9FFB3-CEEA-47b3-8B4F-E1BC7A5F57EE";

constexpr int kMode = CQuoteModeData::MODE;

const BOOL s_bModeSheet = CPaneSettingsDispatch::RegisterModeSheet<CQuoteModeSheet, CQuoteModeData, &CQuoteModeSheet::GetQuoteModeData>();

} // namespace

CQuoteModeSheet::CQuoteModeSheet(CWnd* pParent) : CModePropertySheet(kInstance, pParent, kMode)
{
    AddPage(&m_pageDisplay);
    AddPage(&m_pageGroupAlert);
}

CQuoteModeData* CQuoteModeSheet::GetModeData(const CModePropertyPage* pPage)
{
    // A page in another kind of sheet fails the cast and gets NULL, which the pages treat as
    // having no settings.
    auto* pSheet = pPage != NULL ? dynamic_cast<CQuoteModeSheet*>(pPage->GetSheet()) : NULL;
    return pSheet != NULL ? &pSheet->m_ModeData : NULL;
}

CQuoteModeData* CQuoteModeSheet::GetDefaultSettings()
{
    CPaneItem* pItem = GetDefaultPaneItem();
    return pItem != NULL ? dynamic_cast<CQuoteModeData*>(pItem->GetModeData(kMode)) : NULL;
}

void CQuoteModeSheet::OnRestoreDefaults()
{
    CQuoteModeData* pDefaults = GetDefaultSettings();
    if (pDefaults == NULL || !ConfirmDefaultsQuestion(MODESHEET_RESTORE_DEFAULTS))
        return;
    m_ModeData.CopyFrom(pDefaults);
    // Column widths are left out in both directions: they are cleared here after a restore and in
    // the defaults after a save.
    m_ModeData.m_arrColumnWidth.clear();
    m_ModeData.Validate();
    ReloadShownPages();
}

BOOL CQuoteModeSheet::OnSaveAsDefault()
{
    CQuoteModeData* pDefaults = GetDefaultSettings();
    // The pages are applied before the copy below, since otherwise values that wait in their
    // controls would be missing from the defaults.
    if (pDefaults == NULL || !ApplyAllPages() || !ConfirmSaveAsDefault())
        return FALSE;
    pDefaults->CopyFrom(&m_ModeData);
    pDefaults->m_arrColumnWidth.clear();
    pDefaults->m_nFirstCol = 0;
    pDefaults->SetInitFlag(1);
    return GetAppPaths()->SaveDefaultPaneItem();
}
