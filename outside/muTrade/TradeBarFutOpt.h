// CTradeBarFutOpt: the futures and options order page of a trade bar: a
// futures account, the contract, side, position effect, limit or market,
// time in force, a price stepped by the contract's ticks, contracts, and
// the contract's live bid, ask and last. Like the securities page its button
// sends the order in bar mode 0 and adds it to the basket in mode 1.
#pragma once

#include "outside/muTrade/TradeBarStock.h"

#define MUT_FUTOPTPAGE_TEMPLATE 4612
#define MUT_FUTOPTPAGE_OFFSET 1015
#define MUT_FUTOPTPAGE_TIMEINFORCE 1016

class CTradeBarFutOpt : public CTradeBarStock {
public:
    CTradeBarFutOpt() : CTradeBarStock(MUT_FUTOPTPAGE_TEMPLATE) {}

    int GetDealType() const override { return 1; }
    BOOL LoadOrder(const COrder& order) override;
    // A futures contract is a futures order, an option an options order; a
    // market order is IOC unless FOK is chosen.
    BOOL BuildOrder(COrder& order) override;

protected:
    int GetAccountKind() const override;
    void FillChoices() override;
    int GetLotUnit(int) const override { return 1; }
    UINT GetSymbolTypeRefusal(int nType) const override;
    CString GetSymbolSuffix() const override;
};
