// CStockHRLTradeRec: an order line of the HRL multi-order view: check box,
// buttons, account, order type, side, market, symbol, the live price, the
// volume and price to send, currency and the market-price switch; a futures
// or options order gets the futures entry line.
#pragma once

#include "trade/records/StockTradeRec.h"

class CStockHRLTradeRec : public CStockTradeRec {
    DECLARE_DYNAMIC(CStockHRLTradeRec)
public:
    CStockHRLTradeRec();
    // The line shows pOrder, which the view deletes; the button strip takes
    // pButtons. No cells for a NULL order.
    CStockHRLTradeRec(BOOL bChecked, CRowCmdLinkArray* pButtons, COrder* pOrder);
};
