/*
 * Holds the settings that the two bid/ask pages share. The pages reach m_ModeData through the
 * static GetModeData, so what one stores the other sees. Restoring and saving defaults copy
 * between m_ModeData and the default pane item.
 */
#include "modesettings/BidAskModeSheet.h"

#include "base/AppPaths.h"
#include "panes/PaneItem.h"
#include "panes/PaneSettingsDispatch.h"

IMPLEMENT_DYNAMIC(CBidAskModeSheet, CModePropertySheet)

namespace {

const char* const kInstance = "C7ACBC65-0FE9-4031-889D-62EA06D65AC0";

const BOOL s_bModeSheet = CPaneSettingsDispatch::RegisterModeSheet<CBidAskModeSheet, CBidAskModeData, &CBidAskModeSheet::GetBidAskModeData>();

} // namespace

CBidAskModeSheet::CBidAskModeSheet(CWnd* pParent) : CModePropertySheet(kInstance, pParent, CBidAskModeData::MODE)
{
    AddPage(&m_pageDisplay);
    AddPage(&m_pageChart);
}

// Gives NULL for a page that is NULL or not in a sheet of this class, so callers must test the
// result.
CBidAskModeData* CBidAskModeSheet::GetModeData(const CModePropertyPage* pPage)
{
    auto* pSheet = pPage != NULL ? dynamic_cast<CBidAskModeSheet*>(pPage->GetSheet()) : NULL;
    return pSheet != NULL ? &pSheet->m_ModeData : NULL;
}

BOOL CBidAskModeSheet::OnInitDialog()
{
    CModePropertySheet::OnInitDialog();
    // Two strings, for the two pages added in the constructor.
    CreatePageMnemonics({"(&J)", "(&T)"});
    return TRUE;
}

CBidAskModeData* CBidAskModeSheet::GetDefaultSettings()
{
    CPaneItem* pItem = GetDefaultPaneItem();
    return pItem != NULL ? dynamic_cast<CBidAskModeData*>(pItem->GetModeData(CBidAskModeData::MODE)) : NULL;
}

void CBidAskModeSheet::OnRestoreDefaults()
{
    CBidAskModeData* pDefaults = GetDefaultSettings();
    if (pDefaults == NULL || !ConfirmDefaultsQuestion(MODESHEET_RESTORE_DEFAULTS))
        return;
    m_ModeData.CopyMembers(*pDefaults);
    // The copied values are validated before the pages load them.
    m_ModeData.Validate();
    ReloadShownPages();
}

BOOL CBidAskModeSheet::OnSaveAsDefault()
{
    CBidAskModeData* pDefaults = GetDefaultSettings();
    // Evaluated left to right: without a default nothing is applied, and the question comes only
    // after both pages have accepted their input.
    if (pDefaults == NULL || !ApplyAllPages() || !ConfirmSaveAsDefault())
        return FALSE;
    pDefaults->CopyMembers(m_ModeData);
    pDefaults->SetInitFlag(1);
    return GetAppPaths()->SaveDefaultPaneItem();
}
