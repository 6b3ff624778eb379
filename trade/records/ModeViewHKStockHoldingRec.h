// CModeViewHKStockHoldingRec: a Hong Kong holding in the mini Hong Kong
// holdings dialog: the symbol and three quantities, each a link to the
// order entry.
#pragma once

#include "trade/records/ModeViewHoldingRec.h"

class CModeViewHKStockHoldingRec : public CModeViewHoldingRec {
    DECLARE_DYNAMIC(CModeViewHKStockHoldingRec)
public:
    explicit CModeViewHKStockHoldingRec(const std::shared_ptr<COrder>& spOrder);

    // What the dialog shows of an imported holding besides its first count:
    // the shares bought filled in the second, and in the third what may be
    // sold: the previous and bought filled, less sold ordered and cancelled.
    static void DeriveQuantities(COrder& order);
};
