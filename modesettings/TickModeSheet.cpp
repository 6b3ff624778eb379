/*
 * Runs a modal sheet over its own CTickModeData. EditSettings copies the caller's settings in
 * before DoModal and back out after IDOK, so a cancelled run leaves the caller's copy as it was.
 * The default handlers move settings between that data and the default pane item's, found by
 * GetDefaultSettings.
 */
#include "modesettings/TickModeSheet.h"

#include "base/AppPaths.h"
#include "panes/PaneItem.h"
#include "panes/PaneSettingsDispatch.h"

IMPLEMENT_DYNAMIC(CTickModeSheet, CModePropertySheet)

namespace {

const char* const kInstance = "11547113-A908-4e8f-AF01-2F454F5898B0";
constexpr int kMode = CTickModeData::MODE;
constexpr UINT kFirstMnemonic = 1115;
// The id less kFirstMnemonic is the page index: 1117 gives 2, the rotation page, though it stands
// second here.
const struct {
    const char* pszText;
    UINT nID;
} kMnemonics[] = {{"(&D)", 1115}, {"(&T)", 1117}, {"(&P)", 1116}};

const BOOL s_bModeSheet = CPaneSettingsDispatch::RegisterModeSheet<CTickModeSheet, CTickModeData>();

} // namespace

BEGIN_MESSAGE_MAP(CTickModeSheet, CModePropertySheet)
    ON_COMMAND_RANGE(kFirstMnemonic, kFirstMnemonic + 2, OnPageMnemonic)
END_MESSAGE_MAP()

CTickModeSheet::CTickModeSheet(CWnd* pParent) : CModePropertySheet(kInstance, pParent, kMode)
{
    // The order of these calls sets the page indexes that OnPageMnemonic relies on.
    AddPage(&m_pageLayout);
    AddPage(&m_pageChart);
    AddPage(&m_pageRotate);
}

BOOL CTickModeSheet::EditSettings(CWnd* pParent, CTickModeData& copy)
{
    CTickModeSheet sheet(pParent);
    *sheet.GetTickModeData() = copy;
    if (sheet.DoModal() != IDOK)
        return FALSE;
    copy = *sheet.GetTickModeData();
    return TRUE;
}

BOOL CTickModeSheet::OnInitDialog()
{
    CModePropertySheet::OnInitDialog();
    // The buttons have no size, so they show nothing and serve their Alt keys.
    for (size_t n = 0; n < m_btnMnemonic.size(); ++n)
        m_btnMnemonic[n].Create(kMnemonics[n].pszText, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this,
            kMnemonics[n].nID);
    return TRUE;
}

void CTickModeSheet::OnPageMnemonic(UINT nID)
{
    SetActivePage(static_cast<int>(nID - kFirstMnemonic));
}

CTickModeData* CTickModeSheet::GetDefaultSettings()
{
    CPaneItem* pItem = GetDefaultPaneItem();
    return pItem != NULL ? dynamic_cast<CTickModeData*>(pItem->GetModeData(kMode)) : NULL;
}

void CTickModeSheet::OnRestoreDefaults()
{
    CTickModeData* pDefaults = GetDefaultSettings();
    if (pDefaults == NULL || !ConfirmDefaultsQuestion(MODESHEET_RESTORE_DEFAULTS))
        return;
    // Validate follows the copy and precedes the reload, so the pages show checked values.
    m_ModeData.CopySettings(*pDefaults);
    m_ModeData.Validate();
    ReloadShownPages();
}

BOOL CTickModeSheet::OnSaveAsDefault()
{
    CTickModeData* pDefaults = GetDefaultSettings();
    // The pages are applied first, so m_ModeData holds the edits before the question is asked; a
    // page that refuses ends the save.
    if (pDefaults == NULL || !ApplyAllPages() || !ConfirmSaveAsDefault())
        return FALSE;
    pDefaults->CopySettings(m_ModeData);
    pDefaults->SetInitFlag(1);
    return GetAppPaths()->SaveDefaultPaneItem();
}
