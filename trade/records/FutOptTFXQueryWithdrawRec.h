// CFutOptTFXQueryWithdrawRec: one past withdrawal of a futures account:
// date, application time, kind, amount, currency, the bank's code and
// account, the status message and where it was applied from. Its rows
// never take a side's colour.
#pragma once

#include "trade/records/StockTradeRec.h"

#include <memory>

enum {
    FXWD_COL_DATE = 0,
    FXWD_COL_TIME = 1,
    FXWD_COL_KIND = 2,
    FXWD_COL_AMOUNT = 3,
    FXWD_COL_CURRENCY = 4,
    FXWD_COL_BANK = 5,
    FXWD_COL_BANKNAME = 6,
    FXWD_COL_MESSAGE = 7,
    FXWD_COL_SOURCE = 8,
    FXWD_COL_COUNT = 9,
};

class CFutOptTFXQueryWithdrawRec : public CStockTradeRec {
    DECLARE_DYNAMIC(CFutOptTFXQueryWithdrawRec)
public:
    // The row shows the record, which the view deletes.
    explicit CFutOptTFXQueryWithdrawRec(std::unique_ptr<COrder> pOrder);

    COLORREF GetSideColor() override;
    // The word of a kind code: 1 and 2 have one; any other shows nothing.
    static CString GetKindText(int nKind);
};
