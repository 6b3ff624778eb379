#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"

#include <gtest/gtest.h>

TEST(OrderTest, ProductKindsMapToMarketsCodesAndLots)
{
    struct {
        int nKind;
        int nMarket;
        char cCode;
        int nUnit;
    } cases[] = {
        { 0, MUT_MARKET_STOCK, 'S', 1000 },
        { 9, MUT_MARKET_STOCK, 'S', 1000 },
        { 5, MUT_MARKET_FUTOPT, 'F', 1 },
        { 6, MUT_MARKET_FUTOPT, 'F', 1 },
        { 10, MUT_MARKET_FUTOPT, 'F', 1 },
        { 199, MUT_MARKET_FOREIGN, 'H', 100 },
        { 3, 0, '\0', 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nKind);
        int nMarket = COrderUtil::Transform(c.nKind);
        EXPECT_EQ(nMarket, c.nMarket);
        EXPECT_EQ(COrderUtil::Convert(nMarket), c.cCode);
        COrder order;
        order.SetMarket(nMarket);
        EXPECT_EQ(order.GetVolUnit(), c.nUnit);
    }
    COrder odd;
    odd.SetMarket(MUT_MARKET_STOCK);
    odd.SetVolUnit(1);
    EXPECT_EQ(odd.GetVolUnit(), 1);
}

TEST(OrderTest, OptionAndFuturesIdsMerge)
{
    struct {
        int nMarket;
        const char* pszOpt;
        const char* pszFut;
        const char* pszSeparator;
        int nCode;
        const char* pszOut;
    } cases[] = {
        { MUT_MARKET_FUTOPT, "TXO", "202701", NULL, MUT_MERGE_OK, "TXO/202701" },
        { MUT_MARKET_FUTOPT, "TXO", "202701", "-", MUT_MERGE_OK, "TXO-202701" },
        { MUT_MARKET_FUTOPT, "", "TXFA7", NULL, MUT_MERGE_OK, "TXFA7" },
        { MUT_MARKET_FUTOPT, "", "", NULL, MUT_MERGE_FAILED, "" },
        { MUT_MARKET_STOCK, "TXO", "202701", NULL, MUT_MERGE_FAILED, "" },
    };
    for (const auto& c : cases) {
        CString out = "stale";
        EXPECT_EQ(COrder::MergeOptFutID(c.nMarket, c.pszOpt, c.pszFut, out, c.pszSeparator), c.nCode);
        EXPECT_EQ(out, c.pszOut);
    }
}
