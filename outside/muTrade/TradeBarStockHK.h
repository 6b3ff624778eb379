// CTradeBarStockHK: the Hong Kong order page of a trade bar; its page does
// not take orders yet, and its market options follow the service's
// markets.
#pragma once

#include "outside/muTrade/TradeBarStock.h"

#define MUT_HKPAGE_TEMPLATE 4611

class CTradeBarStockHK : public CTradeBarStock {
public:
    CTradeBarStockHK() : CTradeBarStock(MUT_HKPAGE_TEMPLATE) {}

    int GetDealType() const override { return 4; }
    // The markets of the bar's service; FALSE without a service.
    BOOL SetupMarketOption() { return !GetTSID().IsEmpty(); }
};
