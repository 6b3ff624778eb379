// The trade workspace's 歷史委託記錄 over the brokerage test service's desk:
// the day's orders asked for by date, their states and quantities, the
// export's texts, the account and trade-type filters over the held answer,
// and a span that holds none.
#include "trade/queryviews/edition/ViewRAVStockHisOrder.h"

#include "outside/muTrade/Order.h"
#include "outside/muUI/MUIconButton.h"
#include "outside/muUtil/StrUtil.h"
#include "tests/trade/editions/OrderDeskFixture.h"
#include "tests/trade/queryviews/QueryListDriving.h"
#include "trade/queryviews/StockTradeTypes.h"
#include "trade/queryviews/edition/RAVStockHisOrderRec.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <gtest/gtest.h>

namespace {

// The list is virtual, so the cell texts come from the view's orders and not from report records.
class ViewRAVStockHisOrderTest : public COrderDeskTest {
protected:
    // Returns "?" for a row the view does not hold, which none of the expected texts match.
    static CString Caption(CViewRAVStockHisOrder* pView, int nRow, int nItem)
    {
        COrder order;
        return pView->GetRowOrder(nRow, order) ? CRAVStockHisOrderRec::CellText(order, nItem, nRow) : CString("?");
    }
};

}

TEST_F(ViewRAVStockHisOrderTest, TheDaysOrdersAreListedWithTheirStatesOverTheHeldAnswer)
{
    // Two buys give the two states under test: the first is filled, and the one sent with false
    // stays resting on the desk.
    SendBuy();
    SendBuy(false);
    auto* pView = CreateView<CViewRAVStockHisOrder>();
    CMutReportCtrl* pReport = pView->GetReport();
    // The orders are already on the desk, so an empty list here shows that creating the view does
    // not fill it; the rows come after QueryHistorySpan.
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 0) << "asked for by the user only";
    QueryHistorySpan(pView, 20261228, 20261228);
    ASSERT_TRUE(WaitForRows(pReport, 2));
    EXPECT_TRUE(pReport->IsVirtualMode());
    EXPECT_EQ(pView->GetRequestedAccount(), kAccount);

    // The order of the two rows is not taken for granted. The loop tells them apart by the matched
    // quantity, "--" meaning nothing matched, and stores each row's index in the variable the
    // conditional picks.
    int nFilled = -1;
    int nResting = -1;
    for (int nRow = 0; nRow < 2; ++nRow) {
        EXPECT_NE(Caption(pView, nRow, RAVHO_SYMBOL).Find("2330"), -1);
        EXPECT_EQ(Caption(pView, nRow, RAVHO_TIME).Left(11), "2026/12/28 ");
        EXPECT_EQ(Caption(pView, nRow, RAVHO_QTY), "1") << "a board lot";
        EXPECT_FALSE(Caption(pView, nRow, RAVHO_ORDERNO).IsEmpty());
        (Caption(pView, nRow, RAVHO_MATCHQTY) == "--" ? nResting : nFilled) = nRow;
    }
    // Both indexes must have been set before they serve as row numbers. Two rows of the same state
    // would leave one of them at -1.
    ASSERT_GE(nFilled, 0);
    ASSERT_GE(nResting, 0);
    EXPECT_EQ(Caption(pView, nFilled, RAVHO_MATCHQTY), "1");
    EXPECT_EQ(Caption(pView, nFilled, RAVHO_STATE), CStrUtil::LoadResourceString(37291)) << "全部成交";
    EXPECT_EQ(Caption(pView, nResting, RAVHO_STATE), CStrUtil::LoadResourceString(41416)) << "未成交";
    // The same cell has two texts: "--" on screen, which the loop above relied on, and "0" in the
    // export.
    EXPECT_EQ(pView->GetCellText(nResting, RAVHO_MATCHQTY), "0") << "the export writes a number";
    EXPECT_EQ(pView->GetCellText(nResting, RAVHO_PRICE), "1") << "no quote side here: the fewest decimals that write it";
    EXPECT_EQ(Caption(pView, nFilled, RAVHO_PRICE), CStrUtil::LoadResourceString(37229)) << "市價";
    EXPECT_EQ(pView->IsLinkCell(RAVHO_REPLY, nFilled), 0) << "an accepted order's reply is plain";
    EXPECT_TRUE(pView->GetExportOption(RAVHO_SYMBOL));
    EXPECT_FALSE(pView->GetExportOption(RAVHO_QTY));
    ASSERT_NE(pView->GetExportButton(), nullptr);
    EXPECT_TRUE(pView->GetExportButton()->IsWindowVisible());
    PumpUntilIdle();
    SaveWindowPng(pView->GetSafeHwnd(), "trade/his-order");

    SelectByData(pView, pView->GetTradeTypeCombo(), 2, STOCK_TRADETYPE_COMBO_ID);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 0) << "no after-hours order";
    // Back to all trade types before the account filter is tried, so that the next empty list is
    // due to the account alone.
    SelectByData(pView, pView->GetTradeTypeCombo(), STOCK_ALL_TRADETYPES, STOCK_TRADETYPE_COMBO_ID);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 2);

    SelectHistoryAccount(pView, -1);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 0) << "not the account asked for";
    SelectHistoryAccount(pView, 0);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 2) << "the held answer again, without a query";

    // Boxes recorded so far are dropped, so that the wait below ends on a box from this query and
    // the count of one covers this query only.
    CBrokerSimTradeSession::Boxes().clear();
    QueryHistorySpan(pView, 20261229, 20261229);
    // The list is empty both before the answer and after it, so rows cannot show that the query is
    // done. The message box does, waited for over at most 1000 passes of 10 ms.
    for (int i = 0; i < 1000 && CBrokerSimTradeSession::Boxes().empty(); ++i) {
        PumpUntilIdle();
        Sleep(10);
    }
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 0);
    ASSERT_EQ(CBrokerSimTradeSession::Boxes().size(), 1u) << "no orders in the span";
    EXPECT_EQ(CBrokerSimTradeSession::Boxes()[0], CStrUtil::LoadResourceString(35087).GetString());
    // HasAnswer and the row count are separate: an answer with no orders still counts as one.
    EXPECT_TRUE(pView->HasAnswer()) << "an answer without orders";
    pView->DestroyWindow();
}
