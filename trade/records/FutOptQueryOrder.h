// CFutOptQueryOrder: one futures or options order of the order query view:
// check box, action buttons, account, time, number, side, contract,
// quantities and prices, position effect, condition, source, last time, the
// service's message, linked when the order failed, and a second button
// strip. A combination gets a child row for its second leg.
#pragma once

#include "trade/records/StockTradeRec.h"

#include <memory>

class CRowCmdLinkArray;

class CFutOptQueryOrder : public CStockTradeRec {
    DECLARE_DYNAMIC(CFutOptQueryOrder)
public:
    // The leg row of a combination.
    CFutOptQueryOrder();
    // The row shows pOrder, which the view deletes; the button strips take
    // pButtons and pButtons2. The check may be changed only when bCheckable.
    CFutOptQueryOrder(BOOL bChecked, CRowCmdLinkArray* pButtons, COrder* pOrder, BOOL bCheckable,
        std::unique_ptr<CRowCmdLinkArray> pButtons2);

    // A child row for the second leg of a combination; FALSE for any other.
    BOOL AddLegRow();
    // A combination takes its second leg's side colour.
    COLORREF GetSideColor() override;

    static CString GetSideText(int nSide);
    static CString GetConditionText(int nCondition);
};
