// CTradeToBarSettingTab: where an order handed to the trade panes goes.
#pragma once

#include "trade/settings/TradeSettingTabBase.h"

class CTradeToBarSettingTab : public CTradeSettingTabBase {
    DECLARE_DYNCREATE(CTradeToBarSettingTab)
public:
    CTradeToBarSettingTab();
    void LoadSetting() override;

protected:
    BOOL OnApply() override;
    afx_msg void OnChoice(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    int m_nChoice = 0;
};
