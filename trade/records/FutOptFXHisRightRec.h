// CFutOptFXHisRightRec: one day of a futures account's equity history:
// the date, the currency and the day's eleven amounts, in whole units.
#pragma once

#include "trade/records/StockTradeRec.h"

#include <memory>

enum {
    FXHIS_COL_DATE = 0,
    FXHIS_COL_CURRENCY = 1,
    FXHIS_COL_FIRST_AMOUNT = 2,
    FXHIS_COL_COUNT = 13,
};

class CFutOptFXHisRightRec : public CStockTradeRec {
    DECLARE_DYNAMIC(CFutOptFXHisRightRec)
public:
    // The row shows the record, which the view deletes. The record's
    // quantity holds the date as yyyymmdd; its time is dropped.
    explicit CFutOptFXHisRightRec(std::unique_ptr<COrder> pOrder);
};
