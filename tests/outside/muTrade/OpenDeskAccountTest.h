// The logged-in test account with the desk's market open at 10:00 of a
// trade day, and board-lot buys sent through the real connector.
#pragma once

#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/core/PtrArray.h"
#include "tests/outside/muTrade/BrokerSimAccountTest.h"

#include <gtest/gtest.h>

class COpenDeskAccountTest : public CBrokerSimAccountTest {
protected:
    static constexpr const char* kFutAccount = "F9801234";

    void SetUp() override
    {
        CBrokerSimAccountTest::SetUp();
        LONGLONG nOpen = 0;
        ASSERT_TRUE(SimParseLocalMinute("202612281000", &nOpen));
        m_session.Sim().Market().SetClock(nOpen, 0);
    }

    // The order number of a board-lot buy at a limit (working) or the
    // market's price (filled).
    CString Buy(const char* pszSymbol, double dLimit)
    {
        COrder order;
        order.SetProductKind(0);
        order.SetMarket(COrderUtil::Transform(0));
        order.SetAccount(kAccount);
        order.SetSide('B');
        order.SetSymbol(pszSymbol);
        order.SetQuantity(1000);
        order.SetPriceType(dLimit > 0 ? 0 : 4);
        order.SetPrice(dLimit);
        order.SetTimeInForce('R');
        return Sent(order);
    }

    // The order number of a market sell of two contracts on the futures
    // account, opening, which fills at once.
    CString SellFutures(const char* pszSymbol)
    {
        COrder order;
        order.SetProductKind(5);
        order.SetMarket(COrderUtil::Transform(5));
        order.SetAccount(kFutAccount);
        order.SetOrderKind(5);
        order.SetSide('S');
        order.SetSymbol(pszSymbol);
        order.SetQuantity(2);
        order.SetPriceType(4);
        order.SetTimeInForce('R');
        return Sent(order);
    }

private:
    static CString Sent(COrder& order)
    {
        CPtrArray orders;
        orders.Add(&order);
        int nCount = 0;
        EXPECT_TRUE(DealMgr()->SendOrder(orders, MUT_AUTH_NEW, &nCount, NULL)) << order.GetReplyText().GetString();
        return order.GetOrderNo();
    }
};
