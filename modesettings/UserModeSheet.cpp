/*
 * Edits the user pane's link and scroll switch through one page over the sheet's m_data. The link
 * is read from its edit box in SaveData, while the scroll switch goes into the data at each click.
 * Restoring copies the default item's settings into m_data and reloads the page; saving as default
 * applies the page first and copies the other way.
 */
#include "modesettings/UserModeSheet.h"

#include "base/AppPaths.h"
#include "panes/PaneItem.h"
#include "panes/PaneSettingsDispatch.h"

IMPLEMENT_DYNAMIC(CUserModeSheet, CModePropertySheet)

namespace {

const char* const kInstance = "72FF4F47-5057-44bd-A237-E13515492216";

// Registration runs as this file's statics are initialised, before any sheet is opened through the
// dispatch.
const BOOL s_bModeSheet = CPaneSettingsDispatch::RegisterModeSheet<CUserModeSheet, CUserPaneModeData, &CUserModeSheet::GetUserModeData>();
const int kLinkEdit = 1121;
const int kScrollCheck = 1181;

} // namespace

CUserLinkPage::CUserLinkPage() : CModePropertyPage(USER_LINK_PAGE) {}

CUserPaneModeData* CUserLinkPage::GetUserModeData() const
{
    auto* pSheet = dynamic_cast<CUserModeSheet*>(GetSheet());
    return pSheet != NULL ? pSheet->GetUserModeData() : NULL;
}

BOOL CUserLinkPage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    LoadData();
    return TRUE;
}

void CUserLinkPage::LoadData()
{
    CUserPaneModeData* pData = GetUserModeData();
    if (pData == NULL)
        return;
    m_strLink = pData->GetLinkAddr();
    SetDlgItemText(kLinkEdit, m_strLink);
    SetCheck(kScrollCheck, pData->GetShowScroll());
}

BOOL CUserLinkPage::SaveData()
{
    CUserPaneModeData* pData = GetUserModeData();
    // A property page gets its window when it is first shown. Without one there is no text to
    // read, so the data keeps its link and the page reports success.
    if (pData == NULL || GetSafeHwnd() == NULL)
        return TRUE;
    GetDlgItemText(kLinkEdit, m_strLink);
    pData->SetLinkAddr(m_strLink);
    return TRUE;
}

// The scroll bars are taken as they are clicked.
BOOL CUserLinkPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Writes to the sheet's copy at once; SaveData therefore handles the link alone.
    if (LOWORD(wParam) == kScrollCheck && HIWORD(wParam) == BN_CLICKED)
        if (CUserPaneModeData* pData = GetUserModeData())
            pData->SetShowScroll(IsChecked(kScrollCheck));
    return CModePropertyPage::OnCommand(wParam, lParam);
}

CUserModeSheet::CUserModeSheet(CWnd* pParent) : CModePropertySheet(kInstance, pParent, CUserPaneModeData::MODE)
{
    AddPage(&m_page);
}

CUserPaneModeData* CUserModeSheet::GetDefaultSettings()
{
    CPaneItem* pItem = GetDefaultPaneItem();
    // A missing item and data of another type both end as NULL, which the two callers test.
    return pItem != NULL ? dynamic_cast<CUserPaneModeData*>(pItem->GetModeData(CUserPaneModeData::MODE)) : NULL;
}

void CUserModeSheet::OnRestoreDefaults()
{
    if (!ConfirmDefaultsQuestion(MODESHEET_RESTORE_DEFAULTS))
        return;
    CUserPaneModeData* pDefaults = GetDefaultSettings();
    if (pDefaults == NULL)
        return;
    m_data.CopyFrom(pDefaults);
    // Checks the copied values before the page shows them.
    m_data.Validate();
    ReloadShownPages();
}

BOOL CUserModeSheet::OnSaveAsDefault()
{
    // Applying first brings the typed link into m_data, which is what gets copied below.
    if (!ApplyAllPages() || !ConfirmSaveAsDefault())
        return FALSE;
    CUserPaneModeData* pDefaults = GetDefaultSettings();
    if (pDefaults == NULL)
        return FALSE;
    pDefaults->CopyFrom(&m_data);
    pDefaults->SetInitFlag(1);
    return GetAppPaths()->SaveDefaultPaneItem();
}
