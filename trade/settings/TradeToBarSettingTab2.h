// CTradeToBarSettingTab2: which trade bar a stock's quote goes to.
#pragma once

#include "trade/settings/TradeSettingTabBase.h"

class CTradeToBarSettingTab2 : public CTradeSettingTabBase {
    DECLARE_DYNCREATE(CTradeToBarSettingTab2)
public:
    CTradeToBarSettingTab2();
    void LoadSetting() override;

protected:
    BOOL OnApply() override;
    afx_msg void OnChoice(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    int m_nChoice = 0;
};
