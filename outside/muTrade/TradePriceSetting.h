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
    // What a basket clears after its send, for securities and for futures
    // and options: bit 0x1 or 0x400 clears.
    int GetSTOCKClearType() const { return m_nStockClearType; }
    void SetSTOCKClearType(int nType) { m_nStockClearType = nType; }
    int GetFUTOPTClearType() const { return m_nFutOptClearType; }
    void SetFUTOPTClearType(int nType) { m_nFutOptClearType = nType; }
    // 1 puts an order pane's trade bar in its compact mode.
    int GetTradeBarPaneType() const { return m_nTradeBarPaneType; }

private:
    BOOL m_bPriceToOrder = FALSE;
    int m_nStockBarType = 0;
    int m_nBTWhere = 0;
    int m_nStockClearType = 0;
    int m_nFutOptClearType = 0;
    int m_nTradeBarPaneType = 0;
};
