// CRAVStockTradeRec: a row of the edition's baskets: a futures or options
// order (market kinds 1, 2, 3 and 6) in the futures layout, any other in the
// stock layout, an emerging stock (5) included.
#pragma once

#include "trade/records/StockTradeRec.h"

class CRAVStockTradeRec : public CStockTradeRec {
    DECLARE_DYNAMIC(CRAVStockTradeRec)
public:
    // The row shows pOrder, which the view deletes; it owns both button lists.
    CRAVStockTradeRec(BOOL bSelected, CRowCmdLinkArray* pButtons, COrder* pOrder, CRowCmdLinkArray* pButtons2);
};
