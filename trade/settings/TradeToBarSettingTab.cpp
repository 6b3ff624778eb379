#include "trade/settings/TradeToBarSettingTab.h"

namespace {
const int kRadioFirst = 1161;
const int kRadioLast = 1163;
} // namespace

IMPLEMENT_DYNCREATE(CTradeToBarSettingTab, CTradeSettingTabBase)

BEGIN_MESSAGE_MAP(CTradeToBarSettingTab, CTradeSettingTabBase)
    ON_COMMAND_RANGE(kRadioFirst, kRadioLast, OnChoice)
END_MESSAGE_MAP()

CTradeToBarSettingTab::CTradeToBarSettingTab() : CTradeSettingTabBase(25167) {}

void CTradeToBarSettingTab::LoadSetting()
{
    const CTradePriceSetting* pSetting = GetTradePriceSetting();
    if (pSetting == NULL)
        return;
    for (int nID = kRadioFirst + 1; nID <= kRadioLast; ++nID) {
        ShowItem(nID, TRUE);
        EnableItem(nID, TRUE);
    }
    m_nChoice = pSetting->GetBTWhere();
    BOOL bChecked = FALSE;
    for (int nID = kRadioFirst; nID <= kRadioLast; ++nID) {
        CWnd* pRadio = GetDlgItem(nID);
        const BOOL bCheck = m_nChoice == nID - kRadioFirst && pRadio != NULL && pRadio->IsWindowEnabled();
        SetCheck(nID, bCheck);
        bChecked = bChecked || bCheck;
    }
    if (!bChecked) {
        CWnd* pFirst = GetDlgItem(kRadioFirst);
        SetCheck(pFirst != NULL && pFirst->IsWindowEnabled() ? kRadioFirst : kRadioFirst + 1, TRUE);
    }
}

void CTradeToBarSettingTab::OnChoice(UINT nID) { m_nChoice = static_cast<int>(nID) - kRadioFirst; }

BOOL CTradeToBarSettingTab::OnApply()
{
    CTradePriceSetting* pSetting = GetTradePriceSetting();
    if (pSetting == NULL)
        return FALSE;
    pSetting->SetBTWhere(m_nChoice);
    return TRUE;
}
