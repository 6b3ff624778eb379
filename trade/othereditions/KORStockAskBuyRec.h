// CKORStockAskBuyRec: a row of the KOR service's 申購: one subscription's
// action (申購 while it may be applied for, else 取消 while the
// application may be withdrawn, else nothing), status, symbol, name,
// price, application period, its other dates and its two lots. The row
// keeps the subscription's order, which the view deletes.
#pragma once

#include "trade/records/StockTradeRec.h"

enum {
    KORAB_ACTION = 0, KORAB_STATUS, KORAB_SYMBOL, KORAB_NAME, KORAB_PRICE, KORAB_PERIOD, KORAB_DATE5, KORAB_DATE2,
    KORAB_DATE3, KORAB_DATE6, KORAB_QTY, KORAB_QTY2, KORAB_COLUMNS
};

#define KORAB_CANCEL_ID 6906
#define KORAB_APPLY_ID 6909
#define KORAB_APPLY_TEXT 61126
#define KORAB_CANCEL_TEXT 61139

class CKORStockAskBuyRec : public CStockTradeRec {
    DECLARE_DYNCREATE(CKORStockAskBuyRec)
public:
    CKORStockAskBuyRec() = default;
    explicit CKORStockAskBuyRec(COrder* pOrder);

    // The action a subscription offers: apply before cancel; 0 for none.
    static UINT ActionOf(const COrder& order);
    // Date i (0 to 6) of the subscription as a time; 0 for none.
    static time_t DateOf(const COrder& order, int nIndex);
};
