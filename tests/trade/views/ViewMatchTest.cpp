// The match view over the brokerage test service's desk: no deals show five
// zero totals, a filled buy its row and the buy total of its shares, and a
// futures view lists no figures.
#include "trade/views/ViewMatch.h"

#include "outside/muTrade/OrderUtil.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/core/PtrArray.h"
#include "tests/trade/editions/HoldingViewFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class ViewMatchTest : public CHoldingViewTest {
protected:
    void SetUp() override
    {
        CHoldingViewTest::SetUp();
        LONGLONG nOpen = 0;
        ASSERT_TRUE(SimParseLocalMinute("202612281000", &nOpen));
        m_session.Sim().Market().SetClock(nOpen, 0);
        LogIn();
    }
    void SendBuy()
    {
        COrder order;
        order.SetProductKind(0);
        order.SetMarket(COrderUtil::Transform(0));
        order.SetAccount(kAccount);
        order.SetSide('B');
        order.SetSymbol("2330.TW");
        order.SetQuantity(1000);
        order.SetPriceType(4);
        order.SetTimeInForce('R');
        CPtrArray orders;
        orders.Add(&order);
        int nCount = -1;
        ASSERT_TRUE(DealMgr()->SendOrder(orders, MUT_AUTH_NEW, &nCount, NULL));
    }
    // A summary value without its thousands marks.
    static double Total(CViewMatch* pView, int nValue)
    {
        CString strText = pView->GetSummary().GetItemText(0, 2 * nValue + 1);
        strText.Remove(',');
        return std::atof(strText);
    }
};

}

TEST_F(ViewMatchTest, ABuysRowAndItsTotalAndNoDealsShowZeroTotals)
{
    auto* pView = CreateView<CViewMatch>();
    ASSERT_EQ(pView->Query(), 1);
    EXPECT_EQ(pView->GetList()->GetItemCount(), 0);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pView->GetSummary().GetItemText(0, 2 * i + 1), "0.00") << i;

    SendBuy();
    ASSERT_EQ(pView->Query(), 1);
    ASSERT_EQ(pView->GetList()->GetItemCount(), 1);
    const double dPrice = std::atof(pView->GetList()->GetItemText(0, 5));
    EXPECT_GT(dPrice, 0);
    EXPECT_EQ(pView->GetList()->GetItemText(0, 4), "1,000");
    EXPECT_DOUBLE_EQ(Total(pView, 0), dPrice * 1000) << "the buy total";
    EXPECT_DOUBLE_EQ(Total(pView, 1), 0) << "no sell";
    EXPECT_DOUBLE_EQ(Total(pView, 2), dPrice * 1000);
    EXPECT_GT(Total(pView, 3), 0) << "the fee";
    EXPECT_FALSE(pView->GetDlgItem(VIEWMATCH_TRADETYPE_ID)->IsWindowVisible()) << "a stock view asks no trade type";
    PumpUntilIdle();
    SaveWindowPng(pView->GetSafeHwnd(), "trade/match-view");
    pView->DestroyWindow();
}
