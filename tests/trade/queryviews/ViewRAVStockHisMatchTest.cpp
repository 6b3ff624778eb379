// The trade workspace's 歷史成交記錄 over the brokerage test service's book:
// the day's fill found again over a span holding it after the day has
// changed, the book's past fills sorted by side, the account filter over
// the kept answer, and the reading of the answer's text.
#include "trade/queryviews/edition/ViewRAVStockHisMatch.h"

#include "outside/muTrade/Order.h"
#include "outside/simmarket/SimCalendar.h"
#include "tests/trade/editions/OrderDeskFixture.h"
#include "tests/trade/queryviews/QueryListDriving.h"
#include "trade/queryviews/edition/RAVStockHisMatchRec.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Cells are read through the view's row orders and not through report records, with the same
// CellText that the last test calls on parsed rows.
class ViewRAVStockHisMatchTest : public COrderDeskTest {
protected:
    // A row that GetRowOrder refuses gives "?", so a missing row shows up as a failed comparison
    // and not as the text of a default order.
    static CString Caption(CViewRAVStockHisMatch* pView, int nRow, int nItem)
    {
        COrder order;
        return pView->GetRowOrder(nRow, order) ? CRAVStockHisMatchRec::CellText(order, nItem, nRow) : CString("?");
    }
    // Polls up to 1000 times with a 10 ms sleep, so it gives up after roughly ten seconds.
    // Messages are pumped on each pass so that the window can go on working while it waits. The
    // result is false if the answer is still empty at the end.
    bool WaitForAnswer(CViewRAVStockHisMatch* pView)
    {
        for (int i = 0; i < 1000 && pView->GetAnswer().IsEmpty(); ++i) {
            PumpUntilIdle();
            Sleep(10);
        }
        return !pView->GetAnswer().IsEmpty();
    }
};

}

TEST_F(ViewRAVStockHisMatchTest, TheDaysFillIsFoundAgainAfterTheDayChanges)
{
    // The fill has to be made before the clock moves on, so that it belongs to 28 December and is
    // a past fill when the query runs.
    SendBuy();
    // The next weekday, in session.
    LONGLONG nNext = 0;
    // The text is year, month, day, hour and minute without separators: 202612291000 is 29
    // December 2026, 10:00.
    ASSERT_TRUE(SimParseLocalMinute("202612291000", &nNext));
    m_session.Sim().Market().SetClock(nNext, 0);
    auto* pView = CreateView<CViewRAVStockHisMatch>();
    CMutReportCtrl* pReport = pView->GetReport();
    // The span takes in both the day of the fill and the new day. One row is expected, dated the
    // 28th.
    QueryHistorySpan(pView, 20261228, 20261229);
    ASSERT_TRUE(WaitForRows(pReport, 1));
    EXPECT_NE(Caption(pView, 0, RAVHM_SYMBOL).Find("2330"), -1);
    EXPECT_EQ(Caption(pView, 0, RAVHM_QTY), "1,000");
    // Sixteen characters reach up to the minute, so the seconds are left unchecked. The full text
    // has 23: ten for the date, a space, and twelve for a time such as 10:00:00.000.
    EXPECT_EQ(Caption(pView, 0, RAVHM_TIME).Left(16), "2026/12/28 10:00");
    EXPECT_EQ(Caption(pView, 0, RAVHM_TIME).GetLength(), 23) << "to the millisecond";
    COrder fill;
    ASSERT_TRUE(pView->GetRowOrder(0, fill));
    CString strAmount;
    // One lot is 1000 shares, so the expected amount is the price times 1000, rounded to a whole
    // number before it is formatted.
    strAmount.Format("%.0f", fill.m_dMatchPrice * 1000);
    EXPECT_EQ(Caption(pView, 0, RAVHM_AMOUNT), COrderUtil::ConvertNumber(strAmount, -1));

    // The order matters: -1 empties the list first, so the row seen at 0 must have been brought
    // back from the kept answer.
    for (int nIndex : { -1, 0 }) {
        SelectHistoryAccount(pView, nIndex);
        EXPECT_EQ(pReport->GetRecords()->GetCount(), nIndex < 0 ? 0 : 1) << "account " << nIndex;
    }
    pView->DestroyWindow();
}

TEST_F(ViewRAVStockHisMatchTest, ThePastFillsSortBySideThenOrderType)
{
    auto* pView = CreateView<CViewRAVStockHisMatch>();
    QueryHistorySpan(pView, 20261201, 20261228);
    // Waits for the answer and not for a row count, since the number of past fills depends on the
    // book.
    ASSERT_TRUE(WaitForAnswer(pView));
    const int nRows = pView->GetVirtualRowCount();
    ASSERT_GE(nRows, 2) << "the book's past buys and the sale of 2317";
    for (BOOL bIncreasing : { TRUE, FALSE }) {
        SortQueryList(pView, RAVHM_KIND, bIncreasing);
        // Pairs compare by side first and by order type only when the sides are equal, so ('B', 1)
        // stands before ('S', 0). The decreasing pass checks the same keys through reverse
        // iterators.
        std::vector<std::pair<char, int>> keys;
        for (int nRow = 0; nRow < nRows; ++nRow) {
            COrder order;
            ASSERT_TRUE(pView->GetRowOrder(nRow, order));
            keys.emplace_back(order.GetSide(), order.GetOrderType());
        }
        EXPECT_TRUE(bIncreasing ? std::is_sorted(keys.begin(), keys.end())
                                : std::is_sorted(keys.rbegin(), keys.rend()));
        // Without both sides in the list, the sort check would say nothing about the side being
        // the leading key.
        EXPECT_NE(keys.front().first, keys.back().first) << "bought and sold";
    }
    PumpUntilIdle();
    SaveWindowPng(pView->GetSafeHwnd(), "trade/his-match");
    // The last pass left the list in decreasing order, and the first row is still "1": the number
    // follows the place in the list, not the fill.
    EXPECT_EQ(pView->GetCellText(0, RAVHM_ROW), "1");
    EXPECT_TRUE(pView->GetExportOption(RAVHM_SYMBOL));
    EXPECT_FALSE(pView->GetExportOption(RAVHM_QTY));
    pView->DestroyWindow();
}

TEST(ViewRAVStockHisMatchRows, TheAnswerIsReadByNameAndBadRowsAreLeftOut)
{
    std::vector<CViewRAVStockHisMatch::HisMatchItem> rows;
    EXPECT_FALSE(CViewRAVStockHisMatch::ParseAnswerRows("", rows));
    EXPECT_FALSE(CViewRAVStockHisMatch::ParseAnswerRows("<Data><Row", rows));
    // Four rows go in and two come out. The empty symbol and the date with month 13 drop their
    // rows, while unreadable numbers or an unknown side only fall back to 0 and 'N'. The first
    // row's attributes are out of the usual order to show that they are found by name.
    ASSERT_TRUE(CViewRAVStockHisMatch::ParseAnswerRows(
        "<Data>"
        "<Row Qmatched='2000' MatchTime='093015123' BS='S' StockID='2317.TW' TDate='20261228' OT='1' Price='101.5' />"
        "<Row StockID='' TDate='20261228' />"
        "<Row StockID='2330.TW' TDate='20261340' />"
        "<Row StockID='2330.TW' TDate='20261228' Qmatched='lots' Price='x' BS='Q' />"
        "</Data>",
        rows));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].strSymbol, "2317.TW");
    EXPECT_EQ(rows[0].nQuantity, 2000);
    EXPECT_EQ(rows[0].cSide, 'S');
    EXPECT_DOUBLE_EQ(rows[0].dPrice, 101.5);
    EXPECT_EQ(rows[1].nQuantity, 0) << "a number that does not read";
    EXPECT_EQ(rows[1].dPrice, 0);
    EXPECT_EQ(rows[1].cSide, 'N');

    COrder order;
    CViewRAVStockHisMatch::ItemToOrder(rows[0], order);
    EXPECT_EQ(CRAVStockHisMatchRec::CellText(order, RAVHM_TIME, 0), "2026/12/28 09:30:15.123");
    EXPECT_EQ(CRAVStockHisMatchRec::CellText(order, RAVHM_PRICE, 0), "101.50");
    // The same order object is used again, so ItemToOrder has to overwrite what the first row
    // left; otherwise 101.50 would still show where "--" is expected.
    CViewRAVStockHisMatch::ItemToOrder(rows[1], order);
    EXPECT_EQ(CRAVStockHisMatchRec::CellText(order, RAVHM_QTY, 0), "--");
    EXPECT_EQ(CRAVStockHisMatchRec::CellText(order, RAVHM_PRICE, 0), "--");
    EXPECT_EQ(CRAVStockHisMatchRec::CellText(order, RAVHM_AMOUNT, 0), "--");
}
