// CFutOptFXPanApplyWithdrawRec: one application to withdraw from a futures
// account to the bank: its command, account, bank account, the dates and
// times it was made and last changed, the amount, market and currency.
#pragma once

#include "trade/records/StockTradeRec.h"

#include <memory>

class CRowCmdLinkArray;

enum {
    FXAPPLY_COL_COMMAND = 0,
    FXAPPLY_COL_AMOUNT = 7,
    FXAPPLY_COL_COUNT = 10,
};

// The command of an application that may still be withdrawn.
#define FXAPPLY_CMD_CANCEL 6906

class CFutOptFXPanApplyWithdrawRec : public CStockTradeRec {
    DECLARE_DYNAMIC(CFutOptFXPanApplyWithdrawRec)
public:
    // The row shows the record, which the view deletes; the command cell
    // takes pButtons (NULL: none).
    CFutOptFXPanApplyWithdrawRec(CRowCmdLinkArray* pButtons, std::unique_ptr<COrder> pOrder);

    // The command of an application: the cancel button while the record
    // allows an action, else none.
    static CRowCmdLinkArray* MakeButtons(const COrder& order);
};
