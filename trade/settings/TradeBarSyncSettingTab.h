// CTradeBarSyncSettingTab: whether a symbol typed into the symbol box goes
// into the order pane. A click writes the sheet's object at once.
#pragma once

#include "trade/settings/TradeSettingTabBase.h"

class CTradeBarSyncSettingTab : public CTradeSettingTabBase {
    DECLARE_DYNCREATE(CTradeBarSyncSettingTab)
public:
    CTradeBarSyncSettingTab();
    void LoadSetting() override;

protected:
    BOOL OnApply() override;
    afx_msg void OnPriceToOrder();
    DECLARE_MESSAGE_MAP()
};
