// The order most trade tests send: a board lot of 2330.TW bought on an
// account, at the market's price (it fills in session) or at price 1 (it works).
#pragma once

#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"

inline COrder BoardLotBuyOf2330(const char* pszAccount, bool bMarket = true)
{
    COrder order;
    order.SetProductKind(0);
    order.SetMarket(COrderUtil::Transform(0));
    order.SetAccount(pszAccount);
    order.SetSide('B');
    order.SetSymbol("2330.TW");
    order.SetQuantity(1000);
    order.SetPriceType(bMarket ? 4 : 0);
    order.SetPrice(bMarket ? 0 : 1);
    order.SetTimeInForce('R');
    return order;
}
