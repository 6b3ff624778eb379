// CTradeSafeTFXTab: the futures and options volume limit and checks.
#pragma once

#include "trade/settings/TradeSafeTab.h"

class CTradeSafeTFXTab : public CTradeSafeTab {
    DECLARE_DYNCREATE(CTradeSafeTFXTab)
public:
    CTradeSafeTFXTab();
    void LoadSetting() override;

protected:
    BOOL OnApply() override;
    afx_msg void OnSwitch(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    UINT m_nSetting = 0;
    int m_nDetail = 0;
};
