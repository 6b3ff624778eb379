// CTradeSafeStockTab: the stock limits (volume, amount), the price and
// order checks, and the two product lists.
#pragma once

#include "trade/settings/TradeSafeTab.h"

class CTradeSafeStockTab : public CTradeSafeTab {
    DECLARE_DYNCREATE(CTradeSafeStockTab)
public:
    CTradeSafeStockTab();
    void LoadSetting() override;

    const CStringArray& GetNoProd() const { return m_arNoProd; }
    const CStringArray& GetUseProd() const { return m_arUseProd; }

protected:
    BOOL OnApply() override;
    afx_msg void OnSwitch(UINT nID);
    afx_msg void OnEditLists();
    DECLARE_MESSAGE_MAP()

private:
    void UpdateEnabling();
    void ShowProductNames(int nEditID, const CStringArray& symbols);

    UINT m_nSetting = 0;
    int m_nDetail = 0;
    CStringArray m_arNoProd;
    CStringArray m_arUseProd;
};
