// CRAVStockHoldingBuyRec: one ready-made order of the holding order views:
// a check box, the row's send button, the order's kind, symbol and current
// price, the held lots and the lots and price to send, which the user edits.
#pragma once

#include "trade/records/StockTradeRec.h"

// The row's cells.
enum {
    RAVORDER_COL_CHECK = 0,
    RAVORDER_COL_COMMAND = 1,
    RAVORDER_COL_TRADETYPE = 2,
    RAVORDER_COL_KIND = 3,
    RAVORDER_COL_SYMBOL = 4,
    RAVORDER_COL_PRICE_NOW = 5,
    RAVORDER_COL_HELD = 6,
    RAVORDER_COL_VOLUME = 7,
    RAVORDER_COL_PRICE = 8,
    RAVORDER_COL_TIF = 9,
    RAVORDER_COL_COUNT = 10,
};

// The command of a row's send button: a new order.
#define RAVORDER_CMD_SEND 6904

class CRAVStockHoldingBuyRec : public CStockTradeRec {
    DECLARE_DYNAMIC(CRAVStockHoldingBuyRec)
public:
    // The row shows pOrder, which the view deletes; it owns pLinks. An order
    // without a symbol has its send button and trade type cells empty.
    CRAVStockHoldingBuyRec(BOOL bChecked, CRowCmdLinkArray* pLinks, COrder* pOrder);

    // The volume cell's lots: whole lots for board-lot trade types, shares
    // for the odd-lot and emerging ones.
    static int VolumeDivisor(const COrder& order);

protected:
    // Without a symbol the two cells from nEmptyFrom on stay empty; the held
    // quantity shows lpszHeldSuffix after it.
    CRAVStockHoldingBuyRec(BOOL bChecked, CRowCmdLinkArray* pLinks, COrder* pOrder, int nEmptyFrom, LPCTSTR lpszHeldSuffix);
};
