// CRAVStockQueryMatchRec: one fill, or one order's fills taken together, as
// a row of the 成交回報 list: the account, the order number, the trade type,
// the order's kind and side, the symbol, the quantity, the price, the
// amount, the fill's time and its source. The row owns its order.
#pragma once

#include "trade/records/StockTradeRec.h"

// Items of the row.
enum {
    RAVQM_ROW = 0, RAVQM_ACCOUNT, RAVQM_ORDERNO, RAVQM_TRADETYPE, RAVQM_KIND, RAVQM_SYMBOL, RAVQM_QTY, RAVQM_PRICE,
    RAVQM_AMOUNT, RAVQM_TIME, RAVQM_SOURCE, RAVQM_ITEMS
};

class CRAVStockQueryMatchRec : public CStockTradeRec {
    DECLARE_DYNAMIC(CRAVStockQueryMatchRec)
public:
    // nRow is the row's place in the list, from 0.
    CRAVStockQueryMatchRec(COrder* pOrder, int nRow);
    ~CRAVStockQueryMatchRec() override;

    // The quantity in the order's shown units, with their text.
    static CString QuantityText(const COrder& order);
    // A price of 0 shows the order's price type.
    static CString PriceText(const COrder& order);
    static CString TimeText(const COrder& order);
};
