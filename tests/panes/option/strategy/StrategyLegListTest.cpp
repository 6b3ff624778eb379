// The analysis panel's leg list: the leg colours of the process, each leg's
// calculator item filled from its order and the market, legs found by their
// order whatever the hint, and market-priced legs following their quote.
#include "panes/option/strategy/StrategyLegList.h"
#include "tests/panes/option/strategy/StrategyLegFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace {

// The palette is the process's: the colours a test takes it gives back.
TEST(StrategyLegPalette, ThirtyLegsTakeThirtyColoursThenTheLeastUsedComeAgain)
{
    // Thirty-two picks are two more than the palette's thirty colours, so entries 30 and 31 show
    // what happens once every colour is in use: the first two come round again in the same order.
    std::vector<COLORREF> colours;
    for (int i = 0; i < 32; ++i)
        colours.push_back(PickLegColour());
    EXPECT_EQ(colours[0], RGB(1, 241, 1));
    EXPECT_EQ(colours[29], RGB(57, 125, 243));
    EXPECT_EQ(std::set<COLORREF>(colours.begin(), colours.begin() + 30).size(), 30u);
    EXPECT_EQ(colours[30], colours[0]);
    EXPECT_EQ(colours[31], colours[1]);
    // All 32 picks are given back one for one, the two repeated colours twice. A use left standing
    // on the first colour would make the next pick skip it.
    for (COLORREF crColour : colours)
        ReturnLegColour(crColour);
    const COLORREF crAgain = PickLegColour();
    EXPECT_EQ(crAgain, colours[0]) << "every colour given back: the first is unused again";
    ReturnLegColour(crAgain);
}

// Each test gets its own connection. When Connect fails the body is skipped, but TearDown still
// runs, and Disconnect then finds no held symbol to drop.
class StrategyLegListTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_legs.Connect()); }
    void TearDown() override { m_legs.Disconnect(); }

    // Owns the orders the list points at. Each test's list is a local, so it is gone before
    // TearDown deletes them.
    zultest::CStrategyLegs m_legs;
};

TEST_F(StrategyLegListTest, EachLegsItemComesFromItsOrderItsContractAndItsQuote)
{
    CStrategyLegList list;
    EXPECT_FALSE(list.AddLeg(nullptr));
    // An empty list answers with the neutral start of a minimum, so any real leg's days are
    // smaller.
    EXPECT_EQ(list.GetMinRemainDays(), INT_MAX);
    CSymbolInfoFutOpt* pCall = zultest::CStrategyLegs::Option(0, TRUE);
    CSymbolInfoFutOpt* pPut = zultest::CStrategyLegs::Option(-1, FALSE);
    CSymbolInfoFutOpt* pFar = zultest::CStrategyLegs::Option(0, TRUE, 1);
    CSymbolInfoFutOpt* pFutures = zultest::CStrategyLegs::Futures();
    // Option gives null for a strike beyond either end of the month, and Leg would dereference it.
    ASSERT_TRUE(pCall && pPut && pFar && pFutures);
    COrder* pBuy = m_legs.Leg(pCall, 'B', 2, 123.5);
    COrder* pSell = m_legs.Leg(pPut, 'S', 1, 0, STRATEGY_PRICE_MARKET);
    COrder* pFarBuy = m_legs.Leg(pFar, 'B', 1, 200);
    COrder* pHedge = m_legs.Leg(pFutures, 'S', 3, 22000);
    for (COrder* pOrder : {pBuy, pSell, pFarBuy, pHedge})
        ASSERT_TRUE(list.AddLeg(pOrder));
    ASSERT_EQ(list.GetItemCount(), 4);
    const COptionCalcEng::Item* pItems = list.GetItems();

    CStockKey* pCallKey = StockMgr()->GetPoolStockKey(pCall->GetSymbolID());
    EXPECT_EQ(pItems[0].nKind, 2);
    EXPECT_EQ(pItems[0].nBuy, 1);
    EXPECT_EQ(pItems[0].dPrice, 123.5);
    EXPECT_EQ(pItems[0].nQty, 2);
    EXPECT_NE(pItems[0].nCall, 0);
    // The contract keeps its strike as text; the item holds it as a whole number.
    EXPECT_EQ(pItems[0].nStrike, static_cast<int>(CStockMgr2::Str2Dbl(pCall->m_strStrike)));
    EXPECT_EQ(pItems[0].nDays, CStockMgr2::RemainDay(pCallKey));
    EXPECT_GT(pItems[0].nDays, 0);
    EXPECT_EQ(pItems[0].nMultiplier, 50);
    EXPECT_EQ(pItems[0].dDPS, 0.0);
    // A market-priced leg takes its symbol's price.
    EXPECT_EQ(pItems[1].nBuy, 0);
    EXPECT_EQ(pItems[1].nCall, 0);
    EXPECT_GT(pItems[1].dPrice, 0);
    EXPECT_EQ(pItems[1].dPrice, StockMgr()->GetPriceNow(pPut->GetSymbolID(), nullptr));
    EXPECT_GT(pItems[2].nDays, pItems[0].nDays);
    EXPECT_EQ(pItems[3].nKind, 1);
    EXPECT_EQ(pItems[3].nStrike, 0);
    EXPECT_EQ(pItems[3].nMultiplier, 50);
    EXPECT_EQ(pItems[3].dPrice, 22000);
    // Leg 1 shares the month of leg 0 and leg 2 expires later, so only the near option and the
    // futures can be the minimum.
    EXPECT_EQ(list.GetMinRemainDays(), std::min(pItems[0].nDays, pItems[3].nDays));
    EXPECT_EQ(list.GetDays(), list.GetMinRemainDays());
    list.SetDays(3);
    EXPECT_EQ(list.GetDays(), 3);

    // A leg is found by its order, the hint checked first; a hint that is no
    // index, or an order that is no leg, changes nothing.
    pBuy->SetPrice(130);
    // Hint 3 is a real index but belongs to the hedge, so the leg is found by searching. Hint 4,
    // one past the last of four legs, is refused below although the order is a leg.
    EXPECT_TRUE(list.UpdateLegPrice(pBuy, 3));
    EXPECT_EQ(list.GetItems()[0].dPrice, 130);
    EXPECT_FALSE(list.UpdateLegPrice(pBuy, 4));
    EXPECT_FALSE(list.RemoveLeg(pBuy, -1));
    COrder stranger;
    EXPECT_FALSE(list.RefreshLeg(&stranger, 0));
    EXPECT_FALSE(list.RemoveLeg(&stranger, 0));
    pFarBuy->SetQuantity(5);
    EXPECT_TRUE(list.RefreshLeg(pFarBuy, 0));
    EXPECT_EQ(list.GetItems()[2].nQty, 5);
    // A removed leg gives back the palette's colour, whatever it was painted in.
    const COLORREF crSell = list.GetLeg(1)->m_curve.m_crColor;
    list.GetLeg(1)->m_curve.m_crColor = RGB(4, 5, 6);
    EXPECT_TRUE(list.RemoveLeg(pSell, 0));
    // Of the colours the four legs took only this one is free, and it comes out ahead of those
    // further on that were not yet used.
    const COLORREF crNext = PickLegColour();
    EXPECT_EQ(crNext, crSell);
    ReturnLegColour(crNext);
    ASSERT_EQ(list.GetItemCount(), 3);
    // The items close up behind the removed leg: the quantity 5 set on the far call moves from
    // index 2 to 1, in step with GetLeg.
    EXPECT_EQ(list.GetItems()[1].nQty, 5);
    EXPECT_EQ(list.GetItems()[2].nKind, 1);
    EXPECT_EQ(list.GetLeg(1)->m_pOrder, pFarBuy);
    // Hint 0 is wrong for the hedge, which sits last, and right for the other two once their turn
    // comes.
    for (COrder* pOrder : {pHedge, pBuy, pFarBuy})
        EXPECT_TRUE(list.RemoveLeg(pOrder, 0));
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(list.GetItems(), nullptr);
    EXPECT_EQ(list.GetLegCount(), 0);
}

TEST_F(StrategyLegListTest, AQuoteRepricesEveryMarketLegOfItsSymbolAndNoLimitLeg)
{
    CStrategyLegList list;
    CSymbolInfoFutOpt* pCall = zultest::CStrategyLegs::Option(1, TRUE);
    ASSERT_NE(pCall, nullptr);
    COrder* pFirst = m_legs.Leg(pCall, 'B', 1, 0, STRATEGY_PRICE_MARKET);
    COrder* pSecond = m_legs.Leg(pCall, 'S', 1, 0, STRATEGY_PRICE_MARKET);
    COrder* pLimit = m_legs.Leg(pCall, 'B', 1, 77);
    for (COrder* pOrder : {pFirst, pSecond, pLimit})
        list.AddLeg(pOrder);
    // A marker price in every item, so that a leg the quote reprices can be told from one it
    // leaves alone.
    for (int i = 0; i < 3; ++i)
        list.GetItems()[i].dPrice = 1;
    list.UpdateMarketPrices(pCall->GetSymbolID());
    const double dPrice = StockMgr()->GetPriceNow(pCall->GetSymbolID(), nullptr);
    EXPECT_GT(dPrice, 0);
    EXPECT_EQ(list.GetItems()[0].dPrice, dPrice);
    EXPECT_EQ(list.GetItems()[1].dPrice, dPrice);
    EXPECT_EQ(list.GetItems()[2].dPrice, 1);
    // Cleared curves drop their points and the statistics.
    list.m_curve.AddPoint(0, 100, 1);
    // Each result is given something to lose, so the zeros checked below come from the clearing.
    list.m_stats[3] = 5;
    list.m_breakEvens.Add(1);
    list.ClearCurves();
    EXPECT_EQ(list.m_curve.GetPointCount(), 0);
    EXPECT_EQ(list.m_stats[3], 0);
    EXPECT_EQ(list.m_breakEvens.GetSize(), 0);
}

} // namespace
