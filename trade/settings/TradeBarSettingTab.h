// CTradeBarSettingTab: the trade bar's price type and real-time price of
// each product kind.
#pragma once

#include "trade/settings/TradeSettingTabBase.h"

class CTradeBarSettingTab : public CTradeSettingTabBase {
    DECLARE_DYNCREATE(CTradeBarSettingTab)
public:
    CTradeBarSettingTab();
    void LoadSetting() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnApply() override;
    afx_msg void OnProductChange();
    afx_msg void OnPriceRadio(UINT nID);
    afx_msg void OnRealTime();
    DECLARE_MESSAGE_MAP()

private:
    void ShowRadios();
    void ShowRealTime();

    CComboBox m_cmbProduct;
};
