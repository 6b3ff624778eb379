/*
 * Edits the match report pane's settings on a working copy held by the sheet, which both pages
 * reach through their parent window. Each page fills its controls from that copy in LoadData and
 * writes them back in SaveData. EditSettings runs the sheet modally and passes the copy back on
 * OK. Restoring defaults changes just the working copy, while saving as default first collects the
 * pages' input and then writes to the default pane item.
 */
#include "modesettings/MatchReportModeSheet.h"

#include "base/AppPaths.h"
#include "panes/PaneItem.h"
#include "panes/PaneSettingsDispatch.h"

#include "base/TextUtil.h"
#include "base/FontSizeCombo.h"
#include "base/FontFaceCombos.h"
#include "quotedata/StockMgr.h"

namespace {

const UINT kDisplayPageMnemonic = 1115;
const UINT kAccountPageMnemonic = 1116;
const int kListBox = 1161;
const int kMarqueeBox = 1162;
const int kSpeedBox = 1242;
const int kSizeBox = 1243;
const int kTextFaceBox = 1244;
const int kDigitFaceBox = 1245;
const int kTitleBox = 1181;
const int kType1Box = 1182;
const int kType2Box = 1183;
const UINT kSpeedText = 44002;
const UINT kVerifyReply = 0x482;

// Shared by both pages. The result is NULL when the page's parent is not this sheet, so callers
// test it before use.
template <class TPage>
CMatchReportModeData* SheetData(const TPage* pPage)
{
    auto* pSheet = dynamic_cast<CMatchReportModeSheet*>(pPage->GetSheet());
    return pSheet != NULL ? pSheet->GetMatchReportModeData() : NULL;
}

// The initializer runs during static initialization, which registers the sheet and its data type
// without an explicit call.
const BOOL s_bModeSheet = CPaneSettingsDispatch::RegisterModeSheet<CMatchReportModeSheet, CMatchReportModeData>();

} // namespace

CMatchReportDisplayPage::CMatchReportDisplayPage() : CModePropertyPage(MATCHREPORT_DISPLAY_PAGE) {}

CMatchReportModeData* CMatchReportDisplayPage::GetMatchReportModeData() const
{
    return SheetData(this);
}

BOOL CMatchReportDisplayPage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    // The combos must be attached before LoadData, which returns early while the speed combo has
    // no window.
    m_comboSpeed.SubclassDlgItem(kSpeedBox, this);
    m_comboSize.SubclassDlgItem(kSizeBox, this);
    m_comboText.SubclassDlgItem(kTextFaceBox, this);
    m_comboDigit.SubclassDlgItem(kDigitFaceBox, this);
    LoadData();
    return TRUE;
}

void CMatchReportDisplayPage::LoadData()
{
    CMatchReportModeData* pData = GetMatchReportModeData();
    if (pData == NULL || m_comboSpeed.GetSafeHwnd() == NULL)
        return;
    // Another show type leaves both choices and the speed combo's enabled state as they are.
    if (pData->GetShowType() == 0 || pData->GetShowType() == 1) {
        SetCheck(kListBox, pData->GetShowType() == 0);
        SetCheck(kMarqueeBox, pData->GetShowType() == 1);
        EnableItem(kSpeedBox, pData->GetShowType() == 1);
    }
    FillFaceCombos(&m_comboText, &m_comboDigit);
    SelectFaceCombos(&m_comboText, &m_comboDigit, pData->GetTextFontFace(), pData->GetDigitFontFace());
    FillFontSizeCombo(&m_comboSize);
    SelectFontSizeCombo(&m_comboSize, pData->GetFontSize());
    // LoadData runs again after defaults are restored, so the old entries are removed before the
    // three speeds are added.
    m_comboSpeed.ResetContent();
    for (UINT i = 0; i < 3; ++i)
        m_comboSpeed.AddString(LoadResString(kSpeedText + i));
    // Speeds 1 and 2 select entries 0 and 1; any other value selects entry 2. SaveData maps back
    // the same way, so speed 2 shows entry 1 and is stored as 2 again.
    m_comboSpeed.SetCurSel(pData->GetSpeed() == 1 ? 0 : pData->GetSpeed() == 2 ? 1 : 2);
    SetCheck(kTitleBox, pData->GetShowTitle());
    CUIntArray types;
    pData->GetDisType(&types);
    // The data lists just the chosen kinds, so both boxes are cleared first and then checked for
    // each kind found.
    SetCheck(kType1Box, FALSE);
    SetCheck(kType2Box, FALSE);
    for (INT_PTR i = 0; i < types.GetSize(); ++i) {
        if (types[i] == 1)
            SetCheck(kType1Box, TRUE);
        else if (types[i] == 2)
            SetCheck(kType2Box, TRUE);
    }
}

BOOL CMatchReportDisplayPage::SaveData()
{
    CMatchReportModeData* pData = GetMatchReportModeData();
    if (pData == NULL || m_comboSpeed.GetSafeHwnd() == NULL)
        return TRUE;
    // Marquee is stored only when it is checked and the list choice is not; every other
    // combination stores 0.
    pData->SetShowType(!IsChecked(kListBox) && IsChecked(kMarqueeBox) ? 1 : 0);
    const int nSel = m_comboSpeed.GetCurSel();
    // No selection is stored as speed 3, the same as the last entry.
    pData->SetSpeed(nSel == 0 ? 1 : nSel == 1 ? 2 : 3);
    pData->SetFontSize(GetFontSizeComboSel(&m_comboSize));
    pData->SetTextFontFace(GetFaceComboSel(&m_comboText, CString()));
    pData->SetDigitFontFace(GetFaceComboSel(&m_comboDigit, CString()));
    pData->SetShowTitle(IsChecked(kTitleBox));
    CUIntArray types;
    if (IsChecked(kType1Box))
        types.Add(1);
    if (IsChecked(kType2Box))
        types.Add(2);
    // With neither box checked, an empty array is stored.
    pData->SetDisType(&types);
    return TRUE;
}

BOOL CMatchReportDisplayPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    // The two choices are set by hand as a pair, and the speed combo is usable only with the
    // marquee. The command still goes on to the base class afterwards.
    if (nID == kListBox || nID == kMarqueeBox) {
        SetCheck(kListBox, nID == kListBox);
        SetCheck(kMarqueeBox, nID == kMarqueeBox);
        EnableItem(kSpeedBox, nID == kMarqueeBox);
    }
    return CModePropertyPage::OnCommand(wParam, lParam);
}

BEGIN_MESSAGE_MAP(CMatchReportAccountPage, CModePropertyPage)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_BN_CLICKED(MATCHREPORT_ADD_BUTTON, OnAdd)
    ON_BN_CLICKED(MATCHREPORT_REMOVE_BUTTON, OnRemove)
    ON_NOTIFY(LVN_ITEMCHANGED, MATCHREPORT_ACCOUNT_LIST, OnListChanged)
    ON_NOTIFY(NM_CLICK, MATCHREPORT_ACCOUNT_LIST, OnListChanged)
    ON_MESSAGE(kVerifyReply, OnVerifyReply)
END_MESSAGE_MAP()

CMatchReportAccountPage::CMatchReportAccountPage() : CModePropertyPage(MATCHREPORT_ACCOUNT_PAGE) {}

CMatchReportModeData* CMatchReportAccountPage::GetMatchReportModeData() const
{
    return SheetData(this);
}

// The window handle is registered with the stock manager for as long as the page window exists;
// OnDestroy takes it out again. Returning -1 makes window creation fail.
int CMatchReportAccountPage::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CModePropertyPage::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (g_pStockMgr != NULL)
        g_pStockMgr->AddNotifyWnd(GetSafeHwnd());
    return 0;
}

void CMatchReportAccountPage::OnDestroy()
{
    // The editor is cancelled and the handle unregistered while the window still exists; the base
    // call comes last and clears the page's initialized flag.
    m_accounts.Cancel();
    if (g_pStockMgr != NULL)
        g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
    CModePropertyPage::OnDestroy();
}

BOOL CMatchReportAccountPage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    LoadData();
    // FALSE tells the dialog manager not to set the default focus itself.
    return FALSE;
}

void CMatchReportAccountPage::LoadData()
{
    CMatchReportModeData* pData = GetMatchReportModeData();
    if (pData == NULL || GetSafeHwnd() == NULL)
        return;
    CStringArray accounts;
    pData->GetAccounts(&accounts);
    // Init receives the stored accounts as a list, and SaveData later asks the editor for its
    // current list, so between the two the editor holds the page's state.
    m_accounts.Init(this, accounts);
}

BOOL CMatchReportAccountPage::SaveData()
{
    CMatchReportModeData* pData = GetMatchReportModeData();
    if (pData == NULL || GetSafeHwnd() == NULL)
        return TRUE;
    CStringArray accounts;
    m_accounts.GetAccounts(accounts);
    pData->SetListedAccounts(accounts);
    return TRUE;
}

BOOL CMatchReportAccountPage::PreTranslateMessage(MSG* pMsg)
{
    // The account editor sees each message first, and a message it takes does not reach the normal
    // dialog handling.
    return m_accounts.PreTranslateMessage(pMsg) || CModePropertyPage::PreTranslateMessage(pMsg);
}

void CMatchReportAccountPage::OnAdd()
{
    m_accounts.Add();
}

void CMatchReportAccountPage::OnRemove()
{
    m_accounts.Remove();
}

// Serves both item changes and plain clicks, so the remove button is updated in either case.
void CMatchReportAccountPage::OnListChanged(NMHDR*, LRESULT* pResult)
{
    m_accounts.UpdateRemoveButton();
    *pResult = 0;
}

// Replies arrive as a window message, separately from the OnAdd call, and are handed to the editor
// unchanged.
LRESULT CMatchReportAccountPage::OnVerifyReply(WPARAM wParam, LPARAM lParam)
{
    return m_accounts.OnReply(wParam, lParam);
}

IMPLEMENT_DYNAMIC(CMatchReportModeSheet, CModePropertySheet)

CMatchReportModeSheet::CMatchReportModeSheet(CWnd* pParent)
    : CModePropertySheet("019A0778-1123-44b5-9F83-D36B924ABEBE", pParent, CMatchReportModeData::MODE)
{
    // The order fixes the page indexes: display is 0 and account is 1, which OnPageMnemonic relies
    // on.
    AddPage(&m_display);
    AddPage(&m_account);
}

BEGIN_MESSAGE_MAP(CMatchReportModeSheet, CModePropertySheet)
    ON_COMMAND_RANGE(kDisplayPageMnemonic, kAccountPageMnemonic, OnPageMnemonic)
END_MESSAGE_MAP()

BOOL CMatchReportModeSheet::OnInitDialog()
{
    CModePropertySheet::OnInitDialog();
    // The empty rectangle leaves nothing to see; the buttons exist for the mnemonics in their
    // captions, which send commands 1115 and 1116.
    m_btnDisplayPage.Create("(&G)", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(), this, kDisplayPageMnemonic);
    m_btnAccountPage.Create("(&I)", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(), this, kAccountPageMnemonic);
    return TRUE;
}

void CMatchReportModeSheet::OnPageMnemonic(UINT nID)
{
    // The command number less 1115 is the page index, so 1116 opens page 1, the account page.
    SetActivePage(static_cast<int>(nID - kDisplayPageMnemonic));
}

// Looks up this mode's data in the default pane item. NULL means there is no such item or its data
// has another type, and both callers then stop.
CMatchReportModeData* CMatchReportModeSheet::GetDefaultSettings()
{
    CPaneItem* pItem = GetDefaultPaneItem();
    return pItem != NULL ? dynamic_cast<CMatchReportModeData*>(pItem->GetModeData(CMatchReportModeData::MODE)) : NULL;
}

void CMatchReportModeSheet::OnRestoreDefaults()
{
    if (!ConfirmDefaultsQuestion(MODESHEET_RESTORE_DEFAULTS))
        return;
    CMatchReportModeData* pDefaults = GetDefaultSettings();
    if (pDefaults == NULL)
        return;
    // The defaults go into the working copy only, so Cancel still discards them. Pages not yet
    // shown need no reload, as they read this copy when they are first created.
    m_data.CopyFrom(pDefaults);
    m_data.Validate();
    ReloadShownPages();
}

BOOL CMatchReportModeSheet::OnSaveAsDefault()
{
    // The pages are applied before the question, so the working copy holds what the controls show;
    // refused input ends the save before anything is asked.
    if (!ApplyAllPages() || !ConfirmSaveAsDefault())
        return FALSE;
    CMatchReportModeData* pDefaults = GetDefaultSettings();
    if (pDefaults == NULL)
        return FALSE;
    pDefaults->CopyFrom(&m_data);
    pDefaults->SetInitFlag(1);
    return GetAppPaths()->SaveDefaultPaneItem();
}

BOOL CMatchReportModeSheet::PreTranslateMessage(MSG* pMsg)
{
    // The editor is offered the message only while its page is active, ahead of the sheet's own
    // key handling.
    if (GetActivePage() == &m_account && m_account.GetAccountEditor().PreTranslateMessage(pMsg))
        return TRUE;
    return CModePropertySheet::PreTranslateMessage(pMsg);
}

BOOL CMatchReportModeSheet::EditSettings(CWnd* pParent, CMatchReportModeData& copy)
{
    CMatchReportModeSheet sheet(pParent);
    return EditCopy(sheet, copy);
}
