#include "trade/settings/TradeToBarSettingTab2.h"

namespace {
const int kRadioFirst = 1161;
const int kRadioLast = 1163;
} // namespace

IMPLEMENT_DYNCREATE(CTradeToBarSettingTab2, CTradeSettingTabBase)

BEGIN_MESSAGE_MAP(CTradeToBarSettingTab2, CTradeSettingTabBase)
    ON_COMMAND_RANGE(kRadioFirst, kRadioLast, OnChoice)
END_MESSAGE_MAP()

CTradeToBarSettingTab2::CTradeToBarSettingTab2() : CTradeSettingTabBase(25169) {}

void CTradeToBarSettingTab2::LoadSetting()
{
    const CTradePriceSetting* pSetting = GetTradePriceSetting();
    if (pSetting == NULL)
        return;
    m_nChoice = pSetting->GetStockBarType();
    BOOL bChecked = FALSE;
    for (int nID = kRadioFirst; nID <= kRadioLast; ++nID) {
        CWnd* pRadio = GetDlgItem(nID);
        const BOOL bCheck = m_nChoice == nID - kRadioFirst && pRadio != NULL && pRadio->IsWindowEnabled();
        SetCheck(nID, bCheck);
        bChecked = bChecked || bCheck;
    }
    if (!bChecked)
        SetCheck(kRadioFirst, TRUE);
}

void CTradeToBarSettingTab2::OnChoice(UINT nID) { m_nChoice = static_cast<int>(nID) - kRadioFirst; }

BOOL CTradeToBarSettingTab2::OnApply()
{
    CTradePriceSetting* pSetting = GetTradePriceSetting();
    if (pSetting == NULL)
        return FALSE;
    pSetting->SetStockBarType(m_nChoice);
    return TRUE;
}
