// CTradeBarFutOpt: the futures and options order page of a trade bar; its
// page does not take orders yet.
#pragma once

#include "outside/muTrade/TradeBarCtxBase.h"

#define MUT_FUTOPTPAGE_TEMPLATE 4612

class CTradeBarFutOpt : public CTradeBarCtxBase {
public:
    CTradeBarFutOpt() : CTradeBarCtxBase(MUT_FUTOPTPAGE_TEMPLATE) {}

    int GetDealType() const override { return 1; }
};
