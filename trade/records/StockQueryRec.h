// CStockQueryRec: one securities order of the order query view: check box,
// action buttons, time, number, order kind, symbol, volume, price,
// cancelled and filled volumes, and the service's message, linked when the
// order failed.
#pragma once

#include "trade/records/StockTradeRec.h"

class CRowCmdLinkArray;

class CStockQueryRec : public CStockTradeRec {
    DECLARE_DYNAMIC(CStockQueryRec)
public:
    // The row shows pOrder, which the view deletes; no cells for a NULL
    // order. The check may be changed only when bCheckable.
    CStockQueryRec(BOOL bChecked, CRowCmdLinkArray* pButtons, COrder* pOrder, BOOL bCheckable);

    // What the volumes are counted in: shares for Hong Kong and odd lots.
    static int GetQueryVolUnit(const COrder& order);
};
