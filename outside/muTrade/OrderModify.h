// COrderModify: the trade manager's change-order dialog of a futures or
// options order: its new price. A spread's or combination's price is the
// difference of its legs' and may be zero or below; a single contract's
// must be above 0. OK writes the price into the order, ready to be sent as
// a change.
#pragma once

#include "outside/muTrade/OrderModifyStock.h"

class COrderModify : public COrderModifyStock {
public:
    COrderModify(COrder* pOrder, CWnd* pParent);

    // Runs the dialog on an order with the trade manager's credit type; its
    // end code, IDOK when the order carries the new price.
    static INT_PTR RunOn(COrder& order, CWnd* pParent);
    // FALSE, leaving the order as it was, for a price it cannot take.
    static BOOL ApplyPrice(const CString& strValue, COrder& order);

protected:
    BOOL Apply(const CString& strValue) override;
};
