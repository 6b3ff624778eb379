// CTradeAftDefSettingTab: the defaults an order starts with (side and
// quantities per product kind), the after-order switch with its detail
// dialog, and the settlement choice.
#pragma once

#include "trade/settings/TradeSettingTabBase.h"

class CTradeAftDefSettingTab : public CTradeSettingTabBase {
    DECLARE_DYNCREATE(CTradeAftDefSettingTab)
public:
    CTradeAftDefSettingTab();
    void LoadSetting() override;

    // The clear types the page holds until it is applied.
    int GetStockClearType() const { return m_nStockClear; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    afx_msg void OnSide(UINT nID);
    afx_msg void OnAfterOrder(UINT nID);
    afx_msg void OnSettlement(UINT nID);
    afx_msg void OnAfterDialog();
    DECLARE_MESSAGE_MAP()

private:
    void ShowQuantity(int nEditID, int nValue, int nMax);
    // The edit's value, 0 when empty; FALSE (the focus on it and its message
    // shown) when it is no number or out of range.
    BOOL ReadQuantity(int nEditID, int nMax, UINT nMessageID, int& nValue);

    int m_nStockClear = 0x382;
    int m_nFutOptClear = 0x302;
    int m_nOptionClear = 0x302;
    int m_nHKClear = 0x302;
    int m_nSettlement = 1;
};
