// The edition's baskets (order buckets) as the trade layout names them: the
// securities basket and the emerging-market one here, the futures one on
// top of them. Each collects the orders its trade bar hands over, lets the
// user correct and check them and sends the checked rows; a clock label
// beside the buttons shows the minute.
#pragma once

#include "trade/editions/ColorLabel.h"
#include "trade/views/ViewTradeM.h"

class CViewRAVTradeM : public CViewTradeM {
    DECLARE_DYNCREATE(CViewRAVTradeM)
public:
    CViewRAVTradeM();

    void OnInitialUpdate() override;
    // "[%Y-%m-%d %H:%M]" of the present minute.
    void UpdateClock();
    CColorLabel* GetClockLabel() { return &m_wndClock; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    CColorLabel m_wndClock;
};

class CViewRAVTradeMEmerge : public CViewRAVTradeM {
    DECLARE_DYNCREATE(CViewRAVTradeMEmerge)
public:
    CViewRAVTradeMEmerge();
};
