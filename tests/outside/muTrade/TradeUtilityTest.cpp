#include "outside/muTrade/TradeBar.h"
#include "outside/muTrade/TradeUtility.h"

#include <gtest/gtest.h>

TEST(TradeUtilityTest, OrderTradeTypesGiveTheBarsKinds)
{
    const struct {
        int nTradeType;
        int nKind;
    } cases[] = {
        { -1, 0 }, { 0, 0 }, { 1, 7 }, { 2, 0 }, { 3, 0 }, { 5, 1 }, { 6, 3 }, { 8, 4 }, { 9, 5 }, { 10, 2 },
        { 11, 7 }, { 12, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTradeUtility::TransTTToTradeType(c.nTradeType), c.nKind) << c.nTradeType;
}

TEST(TradeUtilityTest, BarChangesToKnownKindsOnly)
{
    CTradeBar bar;
    EXPECT_TRUE(bar.ChangeTrade(3, "KOR"));
    EXPECT_EQ(bar.GetTradeType(), 3);
    EXPECT_EQ(bar.GetTSID(), "KOR");
    EXPECT_TRUE(bar.ChangeTrade(7));
    EXPECT_EQ(bar.GetTSID(), "KOR");
    EXPECT_FALSE(bar.ChangeTrade(8, "OTHER"));
    EXPECT_FALSE(bar.ChangeTrade(-1, "OTHER"));
    EXPECT_EQ(bar.GetTradeType(), 7);
    for (int nTradeType = -1; nTradeType <= 12; ++nTradeType)
        EXPECT_TRUE(bar.ChangeTrade(CTradeUtility::TransTTToTradeType(nTradeType))) << nTradeType;
    EXPECT_EQ(bar.GetTSID(), "KOR");
}
