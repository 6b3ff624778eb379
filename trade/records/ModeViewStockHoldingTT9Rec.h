// CModeViewStockHoldingTT9Rec: a holding in the mini holdings dialog of
// kind 9: the symbol, then board lots and odd shares added together in
// shares, the first sum a link to the order entry.
#pragma once

#include "trade/records/ModeViewHoldingRec.h"

class CModeViewStockHoldingTT9Rec : public CModeViewHoldingRec {
    DECLARE_DYNAMIC(CModeViewStockHoldingTT9Rec)
public:
    explicit CModeViewStockHoldingTT9Rec(const std::shared_ptr<COrder>& spOrder);
};
