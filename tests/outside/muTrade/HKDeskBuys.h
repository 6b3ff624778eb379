// Buys of 0700.HK sent to the Hong Kong desk through the trade manager, one
// per limit: one below the market rests, one above it fills at once.
#pragma once

#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"

#include <gtest/gtest.h>

#include <initializer_list>

// FALSE, with the desk's reply as a failure, at the first buy refused.
inline bool SendHKBuys(const char* pszAccount, int nShares, std::initializer_list<double> limits)
{
    for (double dLimit : limits) {
        COrder order;
        order.m_nDeal = 4;
        order.SetAccount(pszAccount);
        order.SetTradeType(1);
        order.SetSide('B');
        order.SetSymbol("0700.HK");
        order.SetQuantity(nShares);
        order.SetPrice(dLimit);
        int nOut = 0;
        if (!DealMgr()->SendOrder(&order, MUT_AUTH_NEW, &nOut, NULL)) {
            ADD_FAILURE() << order.GetReplyText().GetString();
            return false;
        }
    }
    return true;
}
