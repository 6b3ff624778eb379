#include "trade/settings/TradeSettingDlg.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "platform/mfc/PropertySheetCodes.h"

namespace {
const UINT kSelectFirst = 1115;
const UINT kSelectLast = 1120;
const UINT kRestoreDefaults = 5052;
const UINT kRestoreCaption = 64622;
const UINT kConfirmFormat = 36044;
const int kSafetyClearBit = 0x400;
const char* const kSelectCaptions[] = {"(&Q)", "(&T)", "(&S)", "(&S)", "(&C)", "(&D)"};
} // namespace

IMPLEMENT_DYNAMIC(CTradeSettingDlg, CPropertySheet)

BEGIN_MESSAGE_MAP(CTradeSettingDlg, CPropertySheet)
    ON_COMMAND_RANGE(kSelectFirst, kSelectLast, OnSelectPage)
    ON_COMMAND(kRestoreDefaults, OnRestoreDefaults)
END_MESSAGE_MAP()

CTradeSettingDlg::CTradeSettingDlg(LPCTSTR lpszCaption, CWnd* pParent, int nPageFlags, UINT iSelectPage)
    : CPropertySheet(lpszCaption, pParent, iSelectPage)
{
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    const int nFlags = nPageFlags == 0 ? 0x1F : nPageFlags;
    for (int i = 0; i < kPageCount; ++i) {
        if ((nFlags & (1 << i)) == 0)
            continue;
        AddPage(PageAt(i));
        m_pagePresent[i] = 1;
    }
}

CTradeSettingTabBase* CTradeSettingDlg::PageAt(int nIndex)
{
    CTradeSettingTabBase* pages[kPageCount] = {
        &m_settingTab, &m_barTab, &m_toBarTab, &m_afterTab, &m_barSyncTab, &m_aftDefTab, &m_toBarTab2};
    return pages[nIndex];
}

BOOL CTradeSettingDlg::IsPagePresent(int nIndex) const
{
    return nIndex >= 0 && nIndex < kPageCount && m_pagePresent[nIndex] != 0;
}

BOOL CTradeSettingDlg::OnInitDialog()
{
    const BOOL bResult = CPropertySheet::OnInitDialog();
    for (UINT i = 0; i <= kSelectLast - kSelectFirst; ++i)
        m_selectButtons[i].Create(kSelectCaptions[i], WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 0, 0), this,
            kSelectFirst + i);
    return bResult;
}

void CTradeSettingDlg::OnSelectPage(UINT nID)
{
    const int nIndex = static_cast<int>(nID - kSelectFirst);
    if (!IsPagePresent(nIndex))
        return;
    int nPosition = -1;
    for (int i = 0; i <= nIndex; ++i)
        nPosition += m_pagePresent[i];
    SetActivePage(nPosition);
}

void CTradeSettingDlg::OnRestoreDefaults()
{
    CString strQuestion;
    strQuestion.Format(LoadResString(kConfirmFormat), static_cast<LPCTSTR>(LoadResString(kRestoreCaption)));
    if (ShowMessageStr(this, strQuestion, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return;
    if (m_pSetting != NULL)
        ResetTradeSetting();
    for (int i = 0; i < kPageCount; ++i) {
        if (PageAt(i)->IsPageInitialized())
            PageAt(i)->LoadSetting();
    }
}

void CTradeSettingDlg::ResetTradeSetting()
{
    const CTradeSafeSetting safe = *m_pSetting->GetSafeSetting();
    const int nStock = m_pSetting->GetSTOCKClearType();
    const int nFutOpt = m_pSetting->GetFUTOPTClearType();
    const int nOption = m_pSetting->GetOPTIONClearType();
    const int nHK = m_pSetting->GetHKClearType();
    m_pSetting->Init();
    auto keep = [](int nOld, int nNew) { return (nOld & kSafetyClearBit) != 0 ? nNew | kSafetyClearBit : nNew; };
    m_pSetting->SetSTOCKClearType(keep(nStock, m_pSetting->GetSTOCKClearType()));
    m_pSetting->SetFUTOPTClearType(keep(nFutOpt, m_pSetting->GetFUTOPTClearType()));
    m_pSetting->SetOPTIONClearType(keep(nOption, m_pSetting->GetOPTIONClearType()));
    m_pSetting->SetHKClearType(keep(nHK, m_pSetting->GetHKClearType()));
    *m_pSetting->GetSafeSetting() = safe;
}
