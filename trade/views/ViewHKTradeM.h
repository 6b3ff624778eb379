// The Hong Kong order basket: the base basket with the bar at the Hong Kong
// trade kind, whose price button turns every row to the market and goes
// when the service sets no Hong Kong price.
#pragma once

#include "trade/views/ViewTradeM.h"

class CViewHKTradeM : public CViewTradeM {
    DECLARE_DYNCREATE(CViewHKTradeM)
public:
    CViewHKTradeM();

    // Without the Hong Kong price setting the price button goes and the
    // send, delete and keep-orders controls close up over it.
    void OnInitialUpdate() override;
    // The bar's Hong Kong page then offers its markets.
    void SetTradeType(int nTradeType) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void SetupMarketOption();
};
