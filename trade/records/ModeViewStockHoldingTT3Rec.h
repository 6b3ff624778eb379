// CModeViewStockHoldingTT3Rec: a holding in the mini holdings dialog of
// kind 2, its first kind: the symbol, then for each of the three quantity
// groups its first quantity (a link to the order entry) and its second, in
// whole board lots.
#pragma once

#include "trade/records/ModeViewHoldingRec.h"

enum {
    MODEHOLD3_COL_SYMBOL = 0,
    MODEHOLD3_COL_COUNT = 7,
};

class CModeViewStockHoldingTT3Rec : public CModeViewHoldingRec {
    DECLARE_DYNAMIC(CModeViewStockHoldingTT3Rec)
public:
    explicit CModeViewStockHoldingTT3Rec(const std::shared_ptr<COrder>& spOrder);
};
