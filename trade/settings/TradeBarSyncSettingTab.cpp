/*
 * Shows one check box, read from the settings object on load and left unchecked when there is
 * none.
 */
#include "trade/settings/TradeBarSyncSettingTab.h"

namespace {
const int kPriceToOrder = 1181;
} // namespace

IMPLEMENT_DYNCREATE(CTradeBarSyncSettingTab, CTradeSettingTabBase)

BEGIN_MESSAGE_MAP(CTradeBarSyncSettingTab, CTradeSettingTabBase)
    ON_BN_CLICKED(kPriceToOrder, OnPriceToOrder)
END_MESSAGE_MAP()

CTradeBarSyncSettingTab::CTradeBarSyncSettingTab() : CTradeSettingTabBase(25164) {}

void CTradeBarSyncSettingTab::LoadSetting()
{
    const CTradePriceSetting* pSetting = GetTradePriceSetting();
    SetCheck(kPriceToOrder, pSetting != NULL && pSetting->GetPriceToOrder());
}

void CTradeBarSyncSettingTab::OnPriceToOrder()
{
    if (CTradePriceSetting* pSetting = GetTradePriceSetting())
        pSetting->SetPriceToOrder(Checked(kPriceToOrder));
}

// The click handler has already stored the value, so applying only reports whether there is a
// settings object.
BOOL CTradeBarSyncSettingTab::OnApply() { return GetTradePriceSetting() != NULL; }
