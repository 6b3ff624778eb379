// CTradeBarStockHK: the Hong Kong order page of a trade bar: a Hong Kong
// account, a .HK symbol (a bare code takes the suffix), side, limit or
// market (the two price types the Hong Kong desk takes), a price stepped on
// the Hong Kong spread table, shares in whole board lots and the symbol's
// live bid, ask and last. Like the securities page its button sends the
// order in bar mode 0 and adds it to the basket in mode 1; its market
// options follow the service's markets.
#pragma once

#include "outside/muTrade/TradeBarStock.h"

#define MUT_HKPAGE_TEMPLATE 4611

class CTradeBarStockHK : public CTradeBarStock {
public:
    CTradeBarStockHK() : CTradeBarStock(MUT_HKPAGE_TEMPLATE) {}

    int GetDealType() const override { return 4; }
    // The markets of the bar's service; FALSE without a service.
    BOOL SetupMarketOption() { return !GetTSID().IsEmpty(); }
    // An order of the Hong Kong market; FALSE, with the reason shown, for
    // shares that are no whole number of the symbol's board lots.
    BOOL BuildOrder(COrder& order) override;

protected:
    int GetAccountKind() const override;
    void FillChoices() override;
    int GetLotUnit(int) const override { return 1; }
    UINT GetSymbolTypeRefusal(int nType) const override;
    CString GetSymbolSuffix() const override;
    CString SteppedPrice(CStockKey* pKey, double dPrice, int nSteps) const override;
    // Shares that are no whole board lot of the new symbol become one lot.
    void OnSymbolTaken(const CString& strSymbol) override;
};
