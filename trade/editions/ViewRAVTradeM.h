// The edition's baskets (order buckets) as the trade layout names them: the
// securities basket, the emerging-market one and the futures and options
// one. Each collects the orders its trade bar hands over, lets the user
// correct and check them and sends the checked rows; the futures basket
// takes futures accounts.
#pragma once

#include "trade/views/ViewTradeM.h"

class CViewRAVTradeM : public CViewTradeM {
    DECLARE_DYNCREATE(CViewRAVTradeM)
public:
    CViewRAVTradeM();
};

class CViewRAVTradeMEmerge : public CViewTradeM {
    DECLARE_DYNCREATE(CViewRAVTradeMEmerge)
public:
    CViewRAVTradeMEmerge();
};

class CViewRAVTradeMFutOpt : public CViewTradeM {
    DECLARE_DYNCREATE(CViewRAVTradeMFutOpt)
public:
    CViewRAVTradeMFutOpt();

    // Futures and options accounts (types 0 and 2).
    BOOL AcceptAccount(const TSAccountRecord* pAccount) override;
};
