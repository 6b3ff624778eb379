// CTradePriceSetting: the user's trade settings that the main window reads:
// whether a symbol typed into the symbol box goes into the order pane, and
// which trade bar (0, 1 or 2) a stock's quote goes to, and where an order
// handed to the trade panes goes (1: the frame manager's order window).
#pragma once

#include "platform/core/Types.h"

class CTradePriceSetting {
public:
    BOOL GetPriceToOrder() const { return m_bPriceToOrder; }
    void SetPriceToOrder(BOOL bOn) { m_bPriceToOrder = bOn; }
    int GetStockBarType() const { return m_nStockBarType; }
    void SetStockBarType(int nType) { m_nStockBarType = nType; }
    int GetBTWhere() const { return m_nBTWhere; }
    void SetBTWhere(int nWhere) { m_nBTWhere = nWhere; }

private:
    BOOL m_bPriceToOrder = FALSE;
    int m_nStockBarType = 0;
    int m_nBTWhere = 0;
};
