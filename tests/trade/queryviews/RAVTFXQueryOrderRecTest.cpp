#include "trade/queryviews/edition/RAVTFXQueryOrderRec.h"

#include "outside/muTrade/Order.h"

#include <gtest/gtest.h>

namespace {

// 未成交口數 is what still works: nothing of an order the service refused,
// as the securities view shows it, and nothing once it is filled or cancelled.
TEST(RAVTFXQueryOrderRec, TheOutstandingLotsOfARefusedOrderAreNone)
{
    const struct {
        int nQty;
        int nCancelled;
        int nMatched;
        int nState;
        const char* pszOpen;
    } cases[] = {
        {1, 0, 0, 90, "--"},
        {3, 0, 1, 10, "2"},
        {3, 1, 0, 10, "2"},
        {2, 0, 2, 40, "--"},
        {2, 2, 0, 30, "--"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nState);
        COrder order;
        order.SetQuantity(c.nQty);
        order.m_nCancelQty = c.nCancelled;
        order.m_nMatchQty = c.nMatched;
        order.m_nQty2 = c.nQty - c.nCancelled;
        order.m_nStatusCode = c.nState;
        EXPECT_EQ(CRAVTFXQueryOrderRec::CellText(order, TFXQO_OPEN, 0, 0), c.pszOpen);
    }
}

} // namespace
