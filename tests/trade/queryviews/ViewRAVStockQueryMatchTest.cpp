// The trade workspace's 成交回報 over the brokerage test service's desk: a
// filled order's fill listed with its quantity, price and amount, the
// trade-type filter, the grouped list's columns, the groups' sums, and the
// reported fills merged in without a new query.
#include "trade/queryviews/edition/ViewRAVStockQueryMatch.h"

#include "outside/MUSProxy/MUSObj.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muUtil/StrUtil.h"
#include "tests/trade/editions/OrderDeskFixture.h"
#include "tests/trade/queryviews/QueryListDriving.h"
#include "trade/TradeMessages.h"
#include "trade/editions/HoldingQuery.h"
#include "trade/queryviews/edition/RAVStockQueryMatchRec.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// The list is virtual, so cells are read through the view's orders. Fill and Price write and read
// the raw records that the grouping works on.
class ViewRAVStockQueryMatchTest : public COrderDeskTest {
protected:
    // The text row nRow's cell of column nItem is drawn with.
    static CString Caption(CViewRAVStockQueryMatch* pView, int nRow, int nItem)
    {
        COrder order;
        return pView->GetRowOrder(nRow, order) ? CRAVStockQueryMatchRec::CellText(order, nItem, nRow) : CString("?");
    }
    // Builds a fill record for the grouping test, with the amount worked out as quantity times
    // price, so 2 at 100 carries 200. The record starts zeroed, and fields not written stay 0. The
    // doubles go in with memcpy because a place in a byte buffer need not be aligned for a double.
    static ZKP_QUERYMATCH_RECORD Fill(const char* pszOrderNo, const char* pszFillId, int nQty, double dPrice)
    {
        ZKP_QUERYMATCH_RECORD record {};
        ZKPPutText(record.data, ZKP_QM_ORDERNO_OFFSET, ZKP_QM_ID_SIZE, pszOrderNo);
        ZKPPutText(record.data, ZKP_QM_OMID_OFFSET, ZKP_QM_ID_SIZE, pszFillId);
        ZKPPutText(record.data, ZKP_QM_SYMBOL_OFFSET, ZKP_QM_SYMBOL_SIZE, "2330.TW");
        ZKPPutInt(record.data, ZKP_QM_QTY_OFFSET, nQty);
        const double dAmount = nQty * dPrice;
        memcpy(record.data + ZKP_QM_PRICE_OFFSET, &dPrice, sizeof dPrice);
        memcpy(record.data + ZKP_QM_AMOUNT_OFFSET, &dAmount, sizeof dAmount);
        return record;
    }
    static double Price(const ZKP_QUERYMATCH_RECORD& record)
    {
        double dPrice = 0;
        memcpy(&dPrice, record.data + ZKP_QM_PRICE_OFFSET, sizeof dPrice);
        return dPrice;
    }
};

}

TEST_F(ViewRAVStockQueryMatchTest, AFillIsListedWithItsQuantityPriceAndAmount)
{
    SendBuy();
    // Unlike the history pages, no query is sent here: the row arrives after the view is created,
    // so the buy has to be made before it.
    auto* pView = CreateView<CViewRAVStockQueryMatch>();
    CMutReportCtrl* pReport = pView->GetReport();
    ASSERT_TRUE(WaitForRows(pReport, 1));
    EXPECT_TRUE(pReport->IsVirtualMode());
    EXPECT_NE(Caption(pView, 0, RAVQM_SYMBOL).Find("2330"), -1);
    COrder fill;
    ASSERT_TRUE(pView->GetRowOrder(0, fill));
    EXPECT_FALSE(pView->GetRowOrder(1, fill)) << "past the rows";
    // Read again because the refused call above was given the same object, and the checks below
    // need row 0's values in it.
    ASSERT_TRUE(pView->GetRowOrder(0, fill));
    EXPECT_EQ(fill.m_nMatchQty, 1000) << "shares";
    EXPECT_GT(fill.m_dMatchPrice, 0);
    CString strPrice;
    strPrice.Format("%.2f", fill.m_dMatchPrice);
    EXPECT_EQ(Caption(pView, 0, RAVQM_PRICE), strPrice) << "two decimals when the fill has no count";
    CString strAmount;
    // The match quantity counts shares, so one lot's amount is the price times 1000, rounded to a
    // whole number.
    strAmount.Format("%.0f", fill.m_dMatchPrice * 1000);
    EXPECT_EQ(Caption(pView, 0, RAVQM_AMOUNT), COrderUtil::ConvertNumber(strAmount, -1)) << "the buy's total";
    EXPECT_EQ(Caption(pView, 0, RAVQM_TIME).Left(19), "2026/12/28 10:00:00");
    EXPECT_EQ(Caption(pView, 0, RAVQM_ROW), "1");
    PumpUntilIdle();
    SaveWindowPng(pView->GetSafeHwnd(), "trade/query-match");

    SelectByData(pView, pView->GetTradeTypeCombo(), 2, RAVQUERYMATCH_TRADETYPE_ID);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 0) << "no after-hours fill";
    // Item data 4 lets the fill through again, so the empty list before it came from the filter
    // and not from a lost answer.
    SelectByData(pView, pView->GetTradeTypeCombo(), 4, RAVQUERYMATCH_TRADETYPE_ID);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 1);

    // Item data 0 groups the fills and 1 goes back to the single list. Both use the same columns:
    // grouping hides the order number and the time and gives the price column another caption, and
    // all of this must be undone on the way back.
    SelectByData(pView, pView->GetGroupingCombo(), 0, RAVQUERYMATCH_GROUPING_ID);
    EXPECT_TRUE(pView->IsGrouped());
    EXPECT_FALSE(pReport->GetColumns()->Find(RAVQM_ORDERNO)->IsVisible());
    EXPECT_FALSE(pReport->GetColumns()->Find(RAVQM_TIME)->IsVisible());
    EXPECT_EQ(pReport->GetColumns()->Find(RAVQM_PRICE)->GetCaption(), CStrUtil::LoadResourceString(61111));
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 1);
    // Forces a full paint in grouped mode, so that the picture shows the changed columns.
    pView->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpUntilIdle();
    SaveWindowPng(pView->GetSafeHwnd(), "trade/query-match-grouped");
    SelectByData(pView, pView->GetGroupingCombo(), 1, RAVQUERYMATCH_GROUPING_ID);
    EXPECT_TRUE(pReport->GetColumns()->Find(RAVQM_ORDERNO)->IsVisible());
    EXPECT_EQ(pReport->GetColumns()->Find(RAVQM_PRICE)->GetCaption(), CStrUtil::LoadResourceString(61033));
    pView->DestroyWindow();
}

TEST_F(ViewRAVStockQueryMatchTest, GroupsSumTheirFillsOnceAndStandHighestKeyFirst)
{
    // Merge returns true only when the record opens a new group. A further fill of a known order,
    // or a newer version of a known fill, returns false and only changes that group's sums.
    CViewRAVStockQueryMatch::CGroups groups;
    EXPECT_TRUE(groups.Merge(Fill("A0001", "M1", 2, 100)));
    EXPECT_FALSE(groups.Merge(Fill("A0001", "M2", 2, 110))) << "a new fill of a known order";
    // M2 comes again with 3 in place of 2, and the group must swap the old part for the new one:
    // 200 + 220 becomes 200 + 330, with a quantity of 5 and not 7.
    EXPECT_FALSE(groups.Merge(Fill("A0001", "M2", 3, 110))) << "a newer version of a known fill";
    EXPECT_TRUE(groups.Merge(Fill("B0002", "M3", 1, 50)));
    // A group without quantity would mean dividing by zero for its average price; 0 is expected
    // for it.
    EXPECT_TRUE(groups.Merge(Fill("A0000", "M4", 0, 0)));
    // The groups were opened in the order A0001, B0002, A0000 and come out as B0002, A0001, A0000,
    // so the order follows the key and not the arrival.
    const std::vector<ZKP_QUERYMATCH_RECORD> shown = groups.InKeyOrder();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(ZKPGetText(shown[0].data, ZKP_QM_ORDERNO_OFFSET, ZKP_QM_ID_SIZE), "B0002");
    EXPECT_EQ(ZKPGetText(shown[1].data, ZKP_QM_ORDERNO_OFFSET, ZKP_QM_ID_SIZE), "A0001");
    EXPECT_EQ(ZKPGetInt(shown[1].data, ZKP_QM_QTY_OFFSET), 5) << "2 + 3, the second fill counted once";
    // The average is weighted by quantity: 530 / 5 = 106. A plain mean of 100 and 110 would give
    // 105.
    EXPECT_DOUBLE_EQ(Price(shown[1]), (200.0 + 330.0) / 5);
    EXPECT_DOUBLE_EQ(Price(shown[2]), 0) << "a group of no quantity is not divided";
}

namespace {

// The trade server's report of an order's first fill, as its watcher posts it.
std::vector<BYTE> FillNotice(const CBrokerSimOrderDesk::Order& order, const char* pszAccount)
{
    // The record starts zeroed, and only the fields for the service, the account, the order and
    // its one fill are written. The caller owns the returned bytes and has to keep them alive
    // while the view reads them.
    std::vector<BYTE> notice(ZK_NOTIFY_RECORD_SIZE, 0);
    BYTE* p = notice.data();
    ZKPPutText(p, ZK_NOTIFY_TSID_OFFSET, ZK_NOTIFY_TSID_SIZE, DealMgr()->GetActServiceTSID());
    ZKPPutText(p, ZK_NOTIFY_ACCOUNT_OFFSET, ZK_NOTIFY_ACCOUNT_SIZE, pszAccount);
    ZKPPutText(p, ZK_NOTIFY_MATCH_ID1_OFFSET, ZK_NOTIFY_MATCH_ID_SIZE, order.strOID.c_str());
    ZKPPutText(p, ZK_NOTIFY_MATCH_ORDERNO_OFFSET, ZK_NOTIFY_MATCH_ORDERNO_SIZE, order.strOrderNo.c_str());
    ZKPPutInt(p, ZK_NOTIFY_MATCH_FILLS_OFFSET, 1);
    ZKPPutInt(p, ZK_NOTIFY_MATCH_SELECTOR1_OFFSET, 1);
    ZKPPutInt(p, ZK_NOTIFY_MATCH_SELECTOR2_OFFSET, 1);
    return notice;
}

}

TEST_F(ViewRAVStockQueryMatchTest, AReportedFillIsMergedWithoutANewQueryAndItsNewerVersionAddsNoRow)
{
    // The view is created and answered before any order is sent. Its own query therefore brings no
    // fills, and the rows seen later must come from the reports handed to OnMatchNotify.
    auto* pView = CreateView<CViewRAVStockQueryMatch>();
    CMutReportCtrl* pReport = pView->GetReport();
    // The steady clock is not affected by changes to the system time, so the wait ends after ten
    // seconds at the latest, apart from the pass in progress.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!pView->HasAnswer() && std::chrono::steady_clock::now() < deadline) {
        PumpUntilIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(pView->HasAnswer()) << "the first query answered, with no fills";
    ASSERT_EQ(pReport->GetRecords()->GetCount(), 0);

    SendBuy();
    // back() is the order just sent, so it has to be read before another one goes in.
    const auto first = FillNotice(m_session.Sim().GetDeskOrders(kAccount).back(), kAccount);
    // The row count is checked right after the call, with no messages pumped in between, so the
    // merge has to be finished when OnMatchNotify returns.
    ASSERT_TRUE(pView->OnMatchNotify(first.data()));
    ASSERT_EQ(pReport->GetRecords()->GetCount(), 1) << "shown at once, with no query to wait for";
    EXPECT_EQ(Caption(pView, 0, RAVQM_QTY), "1張");
    ASSERT_TRUE(pView->OnMatchNotify(first.data()));
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 1) << "a fill already listed adds no row";

    SendBuy();
    const CBrokerSimOrderDesk::Order second = m_session.Sim().GetDeskOrders(kAccount).back();
    // The temporary notice lives until the end of the whole statement, which is long enough for
    // the call to read it.
    ASSERT_TRUE(pView->OnMatchNotify(FillNotice(second, kAccount).data()));
    ASSERT_EQ(pReport->GetRecords()->GetCount(), 2);
    const CString strSecond(second.strOrderNo.c_str());
    EXPECT_EQ(Caption(pView, 0, RAVQM_ORDERNO), strSecond) << "the newest fill first";

    // The two orders differ in number, so watching where the second one stands is enough to tell
    // the directions apart: row 1 when increasing, row 0 when decreasing.
    SortQueryList(pView, RAVQM_ORDERNO, TRUE);
    EXPECT_EQ(Caption(pView, 1, RAVQM_ORDERNO), strSecond) << "the higher number last";
    SortQueryList(pView, RAVQM_ORDERNO, FALSE);
    EXPECT_EQ(Caption(pView, 0, RAVQM_ORDERNO), strSecond);
    // The row number is not a sort key. The list stays sorted by order number but takes the new
    // direction, so the second order moves from row 0 to row 1.
    SortQueryList(pView, RAVQM_ROW, TRUE);
    EXPECT_EQ(Caption(pView, 1, RAVQM_ORDERNO), strSecond) << "a column that does not sort keeps the sort column";
    // With no sort column, SortRows goes back to the merged order, newest first, and the second
    // order returns to row 0.
    pView->GetReport()->GetColumns()->GetSortOrder()->Clear();
    pView->SortRows();
    EXPECT_EQ(Caption(pView, 0, RAVQM_ORDERNO), strSecond) << "unsorted: as merged";
    // Increasing order puts the second order at row 1. A report that left the list as merged would
    // show it at row 0, so the check after the notice tells the two apart.
    SortQueryList(pView, RAVQM_ORDERNO, TRUE);
    ASSERT_TRUE(pView->OnMatchNotify(first.data()));
    EXPECT_EQ(Caption(pView, 1, RAVQM_ORDERNO), strSecond) << "a report sorts again";

    SelectByData(pView, pView->GetGroupingCombo(), 0, RAVQUERYMATCH_GROUPING_ID);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 2) << "two orders, two groups";
    // In grouped mode too, a fill reported again must not open a further group.
    ASSERT_TRUE(pView->OnMatchNotify(first.data()));
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 2);

    // Outside a trade document view a group switch leaves the trade type.
    CComboBox& types = pView->GetTradeTypeCombo();
    // The type is moved to 2 first, so that a group switch which reset the combo would be seen.
    // The message is still answered with 1.
    SelectByData(pView, types, 2, RAVQUERYMATCH_TRADETYPE_ID);
    EXPECT_EQ(pView->SendMessage(WM_ZUL_GROUPCHANGED, 0, 0), 1);
    EXPECT_EQ(types.GetItemData(types.GetCurSel()), 2u);
    // A null notice is refused with false and not read.
    EXPECT_FALSE(pView->OnMatchNotify(nullptr));
    pView->DestroyWindow();
}

TEST_F(ViewRAVStockQueryMatchTest, TheRequestsTradeDateIsADayNotATime)
{
    // The login server keeps the date as its midnight's time value.
    MUS_TSINFO info {};
    // The structure starts zeroed and at most one character less than the field is copied, so the
    // id keeps its terminating zero.
    strncpy(info.szID, DealMgr()->GetActServiceTSID(), sizeof info.szID - 1);
    ASSERT_TRUE(MUSAddTS(&info));
    MUS_TDATE date {};
    // Midnight local time as seconds since 1970, which fits 32 bits for this date.
    // GetActiveTradeDate has to turn it into the day number 2026 * 10000 + 12 * 100 + 28 =
    // 20261228, not hand back the seconds.
    date.nTDate = static_cast<int32_t>(CTime(2026, 12, 28, 0, 0, 0).GetTime());
    // The date is stored under the active service's id, the one just added, and under 0, the same
    // number GetActiveTradeDate is asked with.
    ASSERT_TRUE(MUSSetTDate(DealMgr()->GetActServiceTSID(), 0, &date));
    EXPECT_EQ(GetActiveTradeDate(0), 20261228);
}
