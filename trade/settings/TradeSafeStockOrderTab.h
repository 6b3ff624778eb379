// CTradeSafeStockOrderTab: eight stock order checks and the two quotas; a
// clicked check shows what it does.
#pragma once

#include "trade/settings/TradeSafeTab.h"

class CTradeSafeStockOrderTab : public CTradeSafeTab {
    DECLARE_DYNCREATE(CTradeSafeStockOrderTab)
public:
    CTradeSafeStockOrderTab();
    void LoadSetting() override;

protected:
    BOOL OnApply() override;
    afx_msg void OnSwitch(UINT nID);
    DECLARE_MESSAGE_MAP()
};
