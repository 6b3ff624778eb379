/*
 * Builds a property sheet from up to five pages and puts a restore button beside the tabs. The
 * sheet only points at the settings object, which SetTradePriceSetting hands in. OnInitDialog
 * creates the extra buttons once the sheet's window exists and makes room for the restore button.
 * Restoring asks first, resets the settings object and then has the initialized pages load it
 * again.
 */
#include "trade/settings/TradeSafeSettingDlg.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "platform/mfc/PropertySheetCodes.h"

namespace {
const UINT kSelectFirst = 1115;
const UINT kSelectLast = 1116;
const UINT kRestoreDefaults = 5052;
const UINT kRestoreCaption = 64622;
const UINT kConfirmFormat = 36044;
const int kButtonMargin = 10;
const int kSafetyClearBit = 0x400;
const int kShareUserInfo = 18;
const char* const kSelectCaptions[] = {"(&S)", "(&T)"};
} // namespace

IMPLEMENT_DYNAMIC(CTradeSafeSettingDlg, CPropertySheet)

BEGIN_MESSAGE_MAP(CTradeSafeSettingDlg, CPropertySheet)
    ON_COMMAND_RANGE(kSelectFirst, kSelectLast, OnSelectPage)
    ON_COMMAND(kRestoreDefaults, OnRestoreDefaults)
END_MESSAGE_MAP()

CTradeSafeSettingDlg::CTradeSafeSettingDlg(LPCTSTR lpszCaption, CWnd* pParent, int nPageFlags, UINT iSelectPage)
    : CPropertySheet(lpszCaption, pParent, iSelectPage)
{
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    const int nFlags = nPageFlags == 0 ? 0x1F : nPageFlags;
    // Pages are added in this order, not in bit order, and iSelectPage counts only those added:
    // flags 0x12 give m_stockOrderTab index 0 and m_tfxTab index 1.
    const std::pair<int, CPropertyPage*> pages[] = {
        {0x01, &m_stockTab}, {0x10, &m_stockOrderTab}, {0x02, &m_tfxTab}, {0x04, &m_hkTab}, {0x08, &m_shareTab}};
    for (const auto& [nFlag, pPage] : pages) {
        if ((nFlags & nFlag) != 0)
            AddPage(pPage);
    }
}

BOOL CTradeSafeSettingDlg::OnInitDialog()
{
    const BOOL bResult = CPropertySheet::OnInitDialog();
    // These buttons have no size and serve only for their mnemonics: Alt+S activates the first
    // page in the sheet and Alt+T the second.
    for (UINT i = 0; i <= kSelectLast - kSelectFirst; ++i)
        m_selectButtons[i].Create(kSelectCaptions[i], WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 0, 0), this,
            kSelectFirst + i);
    m_strRestore = LoadResString(kRestoreCaption);
    PlaceRestoreButton();
    return bResult;
}

void CTradeSafeSettingDlg::PlaceRestoreButton()
{
    CTabCtrl* pTab = GetTabControl();
    if (pTab == NULL || pTab->GetSafeHwnd() == NULL)
        return;
    CFont* pFont = GetFont();
    CSize text;
    {
        // The text is measured in the sheet's own font, which the button gets too. The old font
        // goes back into the device context before the block ends and releases it.
        CClientDC dc(this);
        CFont* pOld = pFont != NULL ? dc.SelectObject(pFont) : NULL;
        text = dc.GetTextExtent(m_strRestore);
        if (pOld != NULL)
            dc.SelectObject(pOld);
    }
    CRect rcTab;
    pTab->GetWindowRect(&rcTab);
    ScreenToClient(&rcTab);
    const CSize button(text.cx + kButtonMargin, text.cy + kButtonMargin);
    const CRect rcButton(rcTab.right - button.cx, rcTab.top, rcTab.right, rcTab.top + button.cy);
    m_btnRestore.Create(m_strRestore, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, rcButton, this, kRestoreDefaults);
    m_btnRestore.SetStyle(MUUI_ICONBUTTON_TEXT, FALSE);
    if (pFont != NULL)
        m_btnRestore.SetFont(pFont);

    CRect rcItem;
    if (pTab->GetItemCount() == 0 || !pTab->GetItemRect(0, &rcItem))
        return;
    // Tabs lower than the button grow by the difference. A button height of 26 and a tab height of
    // 20 give d = 6: the tabs and the tab control get 6 higher, the first page, OK and Cancel move
    // down by 6, and the sheet grows by 6. With d below 1 the layout stays as it is.
    const int d = button.cy - rcItem.Height();
    if (d < 1)
        return;
    pTab->SetItemSize(CSize(rcItem.Width(), rcItem.Height() + d));
    pTab->SetWindowPos(NULL, 0, 0, rcTab.Width(), rcTab.Height() + d, SWP_NOMOVE | SWP_NOZORDER);
    auto moveDown = [this, d](CWnd* pWnd) {
        if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL)
            return;
        CRect rc;
        pWnd->GetWindowRect(&rc);
        ScreenToClient(&rc);
        pWnd->SetWindowPos(NULL, rc.left, rc.top + d, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    };
    moveDown(GetPage(0));
    moveDown(GetDlgItem(IDOK));
    moveDown(GetDlgItem(IDCANCEL));
    CRect rcSheet;
    GetWindowRect(&rcSheet);
    SetWindowPos(NULL, 0, 0, rcSheet.Width(), rcSheet.Height() + d, SWP_NOMOVE | SWP_NOZORDER);
    CenterWindow();
}

void CTradeSafeSettingDlg::OnSelectPage(UINT nID) { SetActivePage(static_cast<int>(nID - kSelectFirst)); }

void CTradeSafeSettingDlg::OnRestoreDefaults()
{
    CString strQuestion;
    strQuestion.Format(LoadResString(kConfirmFormat), static_cast<LPCTSTR>(m_strRestore));
    if (ShowMessageStr(this, strQuestion, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return;
    if (m_pSetting != NULL)
        ResetSafeSetting();
    CTradeSafeTab* pages[] = {&m_stockTab, &m_tfxTab, &m_hkTab, &m_shareTab, &m_stockOrderTab};
    // Initialized pages still show the old values and have to load again, or applying them would
    // write those values back over the reset.
    for (CTradeSafeTab* pPage : pages) {
        if (pPage->IsPageInitialized())
            pPage->LoadSetting();
    }
}

// The Hong Kong switches and settlement currency stay as they are.
void CTradeSafeSettingDlg::ResetSafeSetting()
{
    CTradeSafeSetting* pSafe = m_pSetting->GetSafeSetting();
    pSafe->SetSTOCKSetting(0);
    pSafe->SetTFXSetting(0);
    pSafe->SetSTOCKVOL(0);
    pSafe->SetTFXVOL(0);
    pSafe->SetSTOCKMoney(0);
    pSafe->SetSTOCKDetailSet(0);
    pSafe->SetTFXDetailSet(0);
    pSafe->SetSTOCKOrder(0);
    pSafe->SetSTOCKQuota1(0);
    pSafe->SetSTOCKQuota2(0);
    const CStringArray none;
    pSafe->SetArNoProd(none);
    pSafe->SetArUseProd(none);
    // Only bit 0x400 is taken from each clear type, so 0x403 becomes 0x003. The Hong Kong clear
    // type loses the bit too.
    m_pSetting->SetSTOCKClearType(m_pSetting->GetSTOCKClearType() & ~kSafetyClearBit);
    m_pSetting->SetFUTOPTClearType(m_pSetting->GetFUTOPTClearType() & ~kSafetyClearBit);
    m_pSetting->SetOPTIONClearType(m_pSetting->GetOPTIONClearType() & ~kSafetyClearBit);
    m_pSetting->SetHKClearType(m_pSetting->GetHKClearType() & ~kSafetyClearBit);
    // User-information item 18 is not held in the settings object, so it needs a call of its own.
    MUSSetUserInfo(kShareUserInfo, "0", "");
}
