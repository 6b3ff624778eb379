/*
 * Checks how an order's trade type becomes a trade bar kind, and which price is suggested for an
 * order from a quote. The kinds tie the first two tests together: what TransTTToTradeType returns
 * must be a kind ChangeTrade accepts. The price tests need no market, since a stub key answers the
 * few quote fields they set.
 */
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/TradeBar.h"
#include "outside/muTrade/TradeUtility.h"

#include <gtest/gtest.h>

#include <map>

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
    // The range also covers types the table above leaves out, such as 4 and 7, so whatever they
    // map to must still be a kind the bar knows.
    for (int nTradeType = -1; nTradeType <= 12; ++nTradeType)
        EXPECT_TRUE(bar.ChangeTrade(CTradeUtility::TransTTToTradeType(nTradeType))) << nTradeType;
    EXPECT_EQ(bar.GetTSID(), "KOR");
}

namespace {
// A key of scale 1 answering only the fields given; the rest hold no value.
class CGivenQuote : public CStockKey {
public:
    CGivenQuote(int nLast, int nRef, int nBid, int nBidVol, int nAsk, int nAskVol, int nTotal)
        : m_fields { { MU_FIELD_LAST, nLast }, { MU_FIELD_REF, nRef }, { MU_FIELD_BID1, nBid },
            { MU_FIELD_BIDVOL1, nBidVol }, { MU_FIELD_ASK1, nAsk }, { MU_FIELD_ASKVOL1, nAskVol },
            { MU_FIELD_TOTALVOL, nTotal } }
    {
    }
    int GetField(int nFieldID) const override
    {
        const auto it = m_fields.find(nFieldID);
        // A field given as 0 is found and returned as 0, so a zero quote stays distinct from one
        // that holds no value.
        return it != m_fields.end() ? it->second : MU_NOVALUE;
    }

private:
    std::map<int, int> m_fields;
};
}

TEST(TradeUtilityTest, TradeTypeFitPriceIsTheLastElseTheReferenceButNotAfterHours)
{
    // The expected prices below equal the raw field numbers only while the scale is 1.
    ASSERT_EQ(CGivenQuote(0, 0, 0, 0, 0, 0, 0).GetScale(), 1);
    const struct {
        int nLast;
        int nRef;
        int nTradeType;
        double dPrice;
    } cases[] = {
        { 605, 600, 0, 605 }, { MU_NOVALUE, 600, 0, 600 }, { 0, 600, 11, 600 }, { MU_NOVALUE, MU_NOVALUE, 0, 0 },
        { 605, 600, 2, 605 }, { MU_NOVALUE, 600, 2, 0 },
    };
    for (const auto& c : cases) {
        CGivenQuote key(c.nLast, c.nRef, 590, 1, 610, 1, 1);
        EXPECT_EQ(COrderUtil::GetFitPrice3(&key, c.nTradeType), c.dPrice) << c.nLast << " " << c.nTradeType;
    }
    EXPECT_EQ(COrderUtil::GetFitPrice3(nullptr, 0), 0);
}

TEST(TradeUtilityTest, SpreadFitPriceTakesZeroAndNegativeQuotesWithVolume)
{
    // With last -7, bid 0 and ask -4, a buy takes the ask while it has volume (-4) and a sale the
    // bid (0). Without ask volume the buy falls back to the last, -7; with neither bid volume nor
    // total volume the sale gets 0.
    const struct {
        int nDeal;
        int nBS;
        int nBidVol;
        int nAskVol;
        int nTotal;
        double dPrice;
    } cases[] = {
        { 6, 'B', 3, 2, 9, -4 }, { 6, 'S', 3, 2, 9, 0 }, { 3, 'B', 3, 0, 9, -7 }, { 6, 'S', 0, 2, 0, 0 },
        { 6, 'N', 3, 2, 9, -7 },
        // A single-leg kind keeps the positive-price rule.
        { 1, 'B', 3, 2, 9, 0 },
    };
    for (const auto& c : cases) {
        CGivenQuote key(-7, 5, 0, c.nBidVol, -4, c.nAskVol, c.nTotal);
        EXPECT_EQ(COrderUtil::GetFitPriceFutureM2(&key, c.nBS, c.nDeal), c.dPrice)
            << c.nDeal << " " << static_cast<char>(c.nBS) << " " << c.nBidVol << c.nAskVol << c.nTotal;
    }
}
