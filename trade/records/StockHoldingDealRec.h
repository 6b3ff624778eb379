// CStockHoldingDealRec: an order line made from a holding or a day's deal:
// check box, button, order kind, symbol, the live price the view writes in,
// the volume held or dealt, and the volume and price to send, the line's
// background by its order type.
#pragma once

#include "trade/records/StockTradeRec.h"

// Where the view writes the live price.
#define HOLDINGDEAL_COL_PRICE 4

class CStockHoldingDealRec : public CStockTradeRec {
    DECLARE_DYNAMIC(CStockHoldingDealRec)
public:
    CStockHoldingDealRec();
    // The line shows pOrder, which the view deletes; the button strip takes
    // pButtons. No cells for a NULL order.
    CStockHoldingDealRec(BOOL bChecked, CRowCmdLinkArray* pButtons, COrder* pOrder);

    void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics) override;

    // The colour index of a line's background by its order type.
    static int GetOrderTypeColorIndex(const COrder* pOrder);
    // What the line's volumes are counted in: shares for Hong Kong and odd
    // lots.
    static int GetLineVolUnit(const COrder& order);
};
