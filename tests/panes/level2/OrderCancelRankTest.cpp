/*
 * Checks the two windows that rank withdrawn orders against the order books of the same simulated
 * market. Expected volumes and prices are not written down: a test asks the window which share
 * leads a list, reads that share's book through Side, works out the figure and compares it with
 * the cell's text. The grouping and price-cutting helpers are checked first without a window,
 * since the later tests use them to build their expected strings.
 */
#include "panes/level2/SingleOrderCancelRank.h"

#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "panes/tick/TickModeData.h"
#include "tests/panes/level2/RankDesktop.h"

#include <gtest/gtest.h>

namespace {

class OrderCancelRankTest : public CRankDesktop {
protected:
    // One side of the share's book from the market: its five levels' volumes
    // and prices, the best first.
    std::vector<std::pair<int, int>> Side(const CString& strSymbol, char cSide, int* pnDecimals)
    {
        // A pool of its own keeps this reading of the book apart from the keys the ranking window
        // uses.
        CStockkeyPoolMgr pool;
        pool.Init("RankCheck");
        std::vector<std::pair<int, int>> levels;
        // An unknown symbol gives an empty list and leaves *pnDecimals as it was, so callers set
        // it to 0 first and assert on the number of levels.
        if (!pool.AddPoolStockKey(strSymbol, TRUE, TRUE, TRUE))
            return levels;
        CStockKey* pKey = pool.GetPoolStockKey(strSymbol);
        pKey->UpdateTick(3, 0, 0);
        // The records asked for by UpdateTick have to be handed to the pool before the rows below
        // can be read.
        DeliverRecords([&](int nKind, BYTE* pRecord) { pool.DoZNSDataNotify(nKind, pRecord); });
        for (int i = 0; i < pKey->GetTickCurrentIndex(3) && levels.size() < 5; ++i)
            if (pKey->GetTickField(3, i, 71) == cSide)
                levels.emplace_back(pKey->GetTickField(3, i, 51), pKey->GetTickField(3, i, 48));
        *pnDecimals = pKey->GetDecimalPt();
        return levels;
    }
    // Returns the text alone; font, colour and alignment are outputs that GetCellText wants and no
    // test here looks at.
    CString Cell(CAccOrderCancelRank* pRank, int nList, int r, int nKind)
    {
        int nFont = 0;
        int nColor = 0;
        UINT nAlign = 0;
        return pRank->GetCellText(nList, r, nKind, &nFont, &nColor, &nAlign);
    }
};

} // namespace

// A minus sign is not counted as a digit, so -123 gets no comma, and the digits after the point
// are not grouped.
TEST(OrderCancelRankTexts, GroupingAndTheCutPrice)
{
    struct Case {
        const char* pszIn;
        const char* pszOut;
    } groups[] = {{"1234567", "1,234,567"}, {"1234567.891", "1,234,567.891"}, {"-123", "-123"}, {"-1234", "-1,234"}};
    for (const Case& c : groups)
        EXPECT_STREQ(CRankBase::GroupThousands(c.pszIn), c.pszOut) << c.pszIn;
    // The value is divided by ten to the power of nDecimals and cut to two places, not rounded:
    // 123499 with 4 is 12.3499 and gives 12.34. Negative values are cut towards zero, and missing
    // places are filled, so 5 with 0 gives 5.00.
    struct Price {
        long nValue;
        int nDecimals;
        const char* pszText;
    } prices[] = {{123499, 4, "12.34"}, {-1234599, 4, "-123.45"}, {1234567, 2, "12,345.67"}, {5, 0, "5.00"},
        {1999, 3, "1.99"}};
    for (const Price& p : prices) {
        CString str;
        CSingleOrderCancelRank::FormatScaledValue(p.nValue, 10, p.nDecimals, 2, str);
        EXPECT_STREQ(str, p.pszText) << p.nValue;
    }
}

TEST_F(OrderCancelRankTest, TheListsAreTheMarketsWithdrawnOrdersAndTheSelectorSwitchesExchange)
{
    auto* pRank = OpenRank<CAccOrderCancelRank>();
    ASSERT_NE(pRank, nullptr);
    EXPECT_STREQ(pRank->GetCode(0), "04AB.SH");
    EXPECT_STREQ(pRank->GetCode(1), "04AA.SH");
    for (int nList = 0; nList < 2; ++nList) {
        ASSERT_GT(pRank->GetListRowCount(nList), 1) << nList;
        const CString strLeader = pRank->GetRowSymbol(nList, 0);
        int nDecimals = 0;
        const auto levels = Side(strLeader, nList == 0 ? '0' : '1', &nDecimals);
        // The sum below needs the four levels behind the best one, so a shorter book could not
        // give the expected figure.
        ASSERT_EQ(levels.size(), 5u) << strLeader;
        long nBehind = 0;
        // Starts at 1 to leave out the best level. Volumes of 900, 1000, 2000, 3000 and 4050 would
        // add up to 10050, and 10050 / 100 is cut to 100.
        for (size_t i = 1; i < levels.size(); ++i)
            nBehind += levels[i].first;
        CString strExpected;
        strExpected.Format("%ld", nBehind / 100);
        EXPECT_STREQ(Cell(pRank, nList, 0, RANKCOL_VALUE), CRankBase::GroupThousands(strExpected)) << strLeader;
        EXPECT_NE(Cell(pRank, nList, 0, RANKCOL_SYMBOL), strLeader) << "the symbol table names the share";
    }
    // Rows past the list keep their rank number and show "--".
    const int nPast = pRank->GetListRowCount(0);
    EXPECT_STREQ(Cell(pRank, 0, nPast, RANKCOL_SYMBOL), "--");
    EXPECT_STREQ(Cell(pRank, 0, nPast, RANKCOL_VALUE), "--");
    CString strNumber;
    strNumber.Format("%d", nPast + 1);
    EXPECT_STREQ(Cell(pRank, 0, nPast, RANKCOL_NUMBER), strNumber);
    EXPECT_EQ(pRank->GetLayout(), 0);
    pRank->Invalidate();
    pRank->UpdateWindow();
    SaveWindowPng(pRank->GetSafeHwnd(), "level2/order-cancel-rank");

    // A share's name answers the mouse, the rank number does not.
    const CRect rcBody = pRank->GetBody(1);
    // The point is in the second row of list 1, one row height down; two pixels left of the body
    // there is no symbol, which gives -1.
    EXPECT_EQ(pRank->HitTestSymbol(CPoint(rcBody.left + 2, rcBody.top + pRank->GetRowHeight() + 2)), 11);
    EXPECT_EQ(pRank->HitTestSymbol(CPoint(rcBody.left - 2, rcBody.top + 2)), -1);

    // Sends the selector the command of its second button, without a mouse. The new lists arrive
    // through messages, so they are pumped and settled before anything is read.
    pRank->GetExchSelector().SendMessage(WM_COMMAND, EXCHSEL_SECOND_ID, 0);
    PumpUntilIdle();
    Settle();
    EXPECT_STREQ(pRank->GetCode(0), "04BB.SH");
    CString strID;
    // Looks at the key behind the list as well, since GetCode alone would not show that the key
    // has changed with it.
    pRank->GetListKey(1)->GetID(strID, 0);
    EXPECT_STREQ(strID, "04BA.SH");
    EXPECT_EQ(pRank->GetRowSymbol(0, 0).Right(3), ".SZ");
}

TEST_F(OrderCancelRankTest, TheSingleListsShowTheLargestOrderWithItsTimeAndCutPrice)
{
    auto* pRank = OpenRank<CSingleOrderCancelRank>();
    ASSERT_NE(pRank, nullptr);
    EXPECT_STREQ(pRank->GetCode(0), "03AB.SH");
    const CString strLeader = pRank->GetRowSymbol(0, 0);
    int nDecimals = 0;
    const auto levels = Side(strLeader, '0', &nDecimals);
    ASSERT_FALSE(levels.empty()) << strLeader;
    // Compares volumes alone. Among equal volumes max_element returns the first, which is the
    // level with the better price, as Side lists the best first.
    const auto largest = *std::max_element(levels.begin(), levels.end(),
        [](const auto& a, const auto& b) { return a.first < b.first; });
    CString strVolume;
    strVolume.Format("%d", largest.first / 100);
    EXPECT_STREQ(Cell(pRank, 0, 0, RANKCOL_VALUE), CRankBase::GroupThousands(strVolume));
    CString strPrice;
    CSingleOrderCancelRank::FormatScaledValue(largest.second, 10, nDecimals, 2, strPrice);
    EXPECT_STREQ(Cell(pRank, 0, 0, RANKCOL_PRICE), strPrice);
    EXPECT_EQ(Cell(pRank, 0, 0, RANKCOL_TIME).Left(3), "10:") << "the book's time in the ten o'clock hour";
    // The row just past the list has no order, so its price shows the placeholder too.
    EXPECT_STREQ(Cell(pRank, 0, pRank->GetListRowCount(0), RANKCOL_PRICE), "--");
    pRank->Invalidate();
    pRank->UpdateWindow();
    SaveWindowPng(pRank->GetSafeHwnd(), "level2/single-order-cancel-rank");
}
