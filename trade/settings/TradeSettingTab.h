// CTradeSettingTab: the RTBS type of each product kind.
#pragma once

#include "trade/settings/TradeSettingTabBase.h"

class CTradeSettingTab : public CTradeSettingTabBase {
    DECLARE_DYNCREATE(CTradeSettingTab)
public:
    CTradeSettingTab();
    void LoadSetting() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnApply() override;
    afx_msg void OnProductChange();
    afx_msg void OnTypeRadio(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    void ShowRadios();

    CComboBox m_cmbProduct;
};
