// CModeViewStockHoldingTT1Rec: a holding in the mini holdings dialog of
// kind 11, intraday odd shares: the symbol and the two odd-share
// quantities in shares, the first a link to the order entry.
#pragma once

#include "trade/records/ModeViewHoldingRec.h"

class CModeViewStockHoldingTT1Rec : public CModeViewHoldingRec {
    DECLARE_DYNAMIC(CModeViewStockHoldingTT1Rec)
public:
    explicit CModeViewStockHoldingTT1Rec(const std::shared_ptr<COrder>& spOrder);
};
