#include "trade/settings/TradeSafeTab.h"

#include "base/AppContext.h"
#include "trade/settings/TradeSafeSettingDlg.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CTradeSafeTab, CPropertyPage)

BEGIN_MESSAGE_MAP(CTradeSafeTab, CPropertyPage)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CTradeSafeTab::CTradeSafeTab(UINT nIDTemplate) : CPropertyPage(nIDTemplate) {}

BOOL CTradeSafeTab::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_bInitialized = TRUE;
    LoadSetting();
    return TRUE;
}

void CTradeSafeTab::OnDestroy()
{
    m_bInitialized = FALSE;
    CPropertyPage::OnDestroy();
}

CTradePriceSetting* CTradeSafeTab::GetTradePriceSetting() const
{
    CTradeSafeSettingDlg* pSheet = DYNAMIC_DOWNCAST(CTradeSafeSettingDlg, GetParent());
    return pSheet != NULL ? pSheet->GetTradePriceSetting() : NULL;
}

CTradeSafeSetting* CTradeSafeTab::GetSafeSetting() const
{
    CTradePriceSetting* pSetting = GetTradePriceSetting();
    return pSetting != NULL ? pSetting->GetSafeSetting() : NULL;
}

void CTradeSafeTab::EnableItem(int nID, BOOL bEnable)
{
    if (CWnd* pItem = GetDlgItem(nID))
        pItem->EnableWindow(bEnable);
}

void CTradeSafeTab::ShowItem(int nID, BOOL bShow)
{
    if (CWnd* pItem = GetDlgItem(nID))
        pItem->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

int CTradeSafeTab::ReadInt(int nID) const
{
    CString strText;
    GetDlgItemText(nID, strText);
    strText.Trim();
    char* pszEnd = NULL;
    const long nValue = std::strtol(strText, &pszEnd, 10);
    return pszEnd != static_cast<LPCTSTR>(strText) && *pszEnd == '\0' ? static_cast<int>(nValue) : 0;
}

void CTradeSafeTab::ShowError(UINT nMessageID) { ShowMessageID(this, nMessageID, MB_OK | MB_ICONEXCLAMATION); }
