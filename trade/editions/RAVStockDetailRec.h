// CRAVStockDetailRec: one entry of a securities order's history as a row of
// the order detail dialog: what it did, the symbol, the condition, the
// order's quantity, the price, what it cancelled and filled, the quantity
// left open, its time, the order number and the outcome. Items 3 and 5 to
// 7 are number cells the dialog reads and rewrites; the row's detail kind is the
// record's row word (non-zero for an entry of the order's history, 0 for a
// row that only carries a message, whose open quantity shows "--") unless a
// flag is given. The time shows its milliseconds. The row has no order.
#pragma once

#include "trade/records/StockTradeRec.h"

struct ZKP_QUERYORDERDETAIL_RECORD;

// Items of the row, as the dialog's stock columns name them.
enum {
    RAVSD_ENTRY = 0, RAVSD_SYMBOL, RAVSD_COND, RAVSD_QTY, RAVSD_PRICE, RAVSD_CANCEL, RAVSD_MATCHED, RAVSD_OPEN,
    RAVSD_TIME, RAVSD_ORDERNO, RAVSD_RESULT, RAVSD_ITEMS
};

class CRAVStockDetailRec : public CStockTradeRec {
    DECLARE_DYNAMIC(CRAVStockDetailRec)
public:
    CRAVStockDetailRec(const ZKP_QUERYORDERDETAIL_RECORD* pRecord, int nFlag);

    // The text of an entry kind (the service's action code); empty for one
    // no table names.
    static CString EntryText(int nKind);
    static CString ConditionText(int nCondition);
    // The side ('B', 'S', 'N') of a record's side code.
    static int SideOf(int nCode);
    // A price of 0 shows the kind of its price (market, limit up, ...).
    static CString PriceText(int nTradeType, int nPriceType, double dPrice);
};
