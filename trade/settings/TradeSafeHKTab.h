// CTradeSafeHKTab: the Hong Kong switch and its settlement currency.
#pragma once

#include "trade/settings/TradeSafeTab.h"

class CTradeSafeHKTab : public CTradeSafeTab {
    DECLARE_DYNCREATE(CTradeSafeHKTab)
public:
    CTradeSafeHKTab();
    void LoadSetting() override;

protected:
    BOOL OnApply() override;
    afx_msg void OnSwitch();
    DECLARE_MESSAGE_MAP()

private:
    void RefreshRadios();

    UINT m_nSetting = 0;
    int m_nCurrency = 0;
};
