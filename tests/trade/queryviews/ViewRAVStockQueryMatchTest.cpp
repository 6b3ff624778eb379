// The trade workspace's 成交回報 over the brokerage test service's desk: a
// filled order's fill listed with its quantity, price and amount, the
// trade-type filter, the grouped list's columns, the groups' sums, and the
// reported fills merged in without a new query.
#include "trade/queryviews/edition/ViewRAVStockQueryMatch.h"

#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muUtil/StrUtil.h"
#include "tests/trade/editions/OrderDeskFixture.h"
#include "trade/TradeMessages.h"
#include "trade/queryviews/edition/RAVStockQueryMatchRec.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace {

class ViewRAVStockQueryMatchTest : public COrderDeskTest {
protected:
    static CString Caption(CXTPReportControl* pReport, int nRow, int nItem)
    {
        return pReport->GetRecords()->GetAt(nRow)->GetItem(nItem)->GetCaption(pReport->GetColumns()->Find(nItem));
    }
    static void Select(CViewRAVStockQueryMatch* pView, CComboBox& combo, int nData, int nID)
    {
        for (int i = 0; i < combo.GetCount(); ++i)
            if (static_cast<int>(combo.GetItemData(i)) == nData)
                combo.SetCurSel(i);
        pView->SendMessage(WM_COMMAND, MAKEWPARAM(nID, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo.m_hWnd));
    }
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
    auto* pView = CreateView<CViewRAVStockQueryMatch>();
    CMutReportCtrl* pReport = pView->GetReport();
    ASSERT_TRUE(WaitForRows(pReport, 1));
    EXPECT_NE(Caption(pReport, 0, RAVQM_SYMBOL).Find("2330"), -1);
    auto* pQty = dynamic_cast<CXTPReportRecordItemNumber*>(pReport->GetRecords()->GetAt(0)->GetItem(RAVQM_QTY));
    auto* pPrice = dynamic_cast<CXTPReportRecordItemNumber*>(pReport->GetRecords()->GetAt(0)->GetItem(RAVQM_PRICE));
    auto* pAmount = dynamic_cast<CXTPReportRecordItemNumber*>(pReport->GetRecords()->GetAt(0)->GetItem(RAVQM_AMOUNT));
    ASSERT_TRUE(pQty && pPrice && pAmount);
    EXPECT_EQ(pQty->GetValue(), 1000) << "shares";
    EXPECT_GT(pPrice->GetValue(), 0);
    CString strPrice;
    strPrice.Format("%.2f", pPrice->GetValue());
    EXPECT_EQ(Caption(pReport, 0, RAVQM_PRICE), strPrice) << "two decimals when the fill has no count";
    EXPECT_DOUBLE_EQ(pAmount->GetValue(), pPrice->GetValue() * 1000) << "the buy's total";
    EXPECT_EQ(Caption(pReport, 0, RAVQM_TIME).Left(19), "2026/12/28 10:00:00");
    PumpUntilIdle();
    SaveWindowPng(pView->GetSafeHwnd(), "trade/query-match");

    Select(pView, pView->GetTradeTypeCombo(), 2, RAVQUERYMATCH_TRADETYPE_ID);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 0) << "no after-hours fill";
    Select(pView, pView->GetTradeTypeCombo(), 4, RAVQUERYMATCH_TRADETYPE_ID);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 1);

    Select(pView, pView->GetGroupingCombo(), 0, RAVQUERYMATCH_GROUPING_ID);
    EXPECT_TRUE(pView->IsGrouped());
    EXPECT_FALSE(pReport->GetColumns()->Find(RAVQM_ORDERNO)->IsVisible());
    EXPECT_FALSE(pReport->GetColumns()->Find(RAVQM_TIME)->IsVisible());
    EXPECT_EQ(pReport->GetColumns()->Find(RAVQM_PRICE)->GetCaption(), CStrUtil::LoadResourceString(61111));
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 1);
    Select(pView, pView->GetGroupingCombo(), 1, RAVQUERYMATCH_GROUPING_ID);
    EXPECT_TRUE(pReport->GetColumns()->Find(RAVQM_ORDERNO)->IsVisible());
    EXPECT_EQ(pReport->GetColumns()->Find(RAVQM_PRICE)->GetCaption(), CStrUtil::LoadResourceString(61033));
    pView->DestroyWindow();
}

TEST_F(ViewRAVStockQueryMatchTest, GroupsSumTheirFillsOnceAndStandHighestKeyFirst)
{
    CViewRAVStockQueryMatch::CGroups groups;
    EXPECT_TRUE(groups.Merge(Fill("A0001", "M1", 2, 100)));
    EXPECT_FALSE(groups.Merge(Fill("A0001", "M2", 2, 110))) << "a new fill of a known order";
    EXPECT_FALSE(groups.Merge(Fill("A0001", "M2", 3, 110))) << "a newer version of a known fill";
    EXPECT_TRUE(groups.Merge(Fill("B0002", "M3", 1, 50)));
    EXPECT_TRUE(groups.Merge(Fill("A0000", "M4", 0, 0)));
    const std::vector<ZKP_QUERYMATCH_RECORD> shown = groups.InKeyOrder();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(ZKPGetText(shown[0].data, ZKP_QM_ORDERNO_OFFSET, ZKP_QM_ID_SIZE), "B0002");
    EXPECT_EQ(ZKPGetText(shown[1].data, ZKP_QM_ORDERNO_OFFSET, ZKP_QM_ID_SIZE), "A0001");
    EXPECT_EQ(ZKPGetInt(shown[1].data, ZKP_QM_QTY_OFFSET), 5) << "2 + 3, the second fill counted once";
    EXPECT_DOUBLE_EQ(Price(shown[1]), (200.0 + 330.0) / 5);
    EXPECT_DOUBLE_EQ(Price(shown[2]), 0) << "a group of no quantity is not divided";
}

namespace {

// The trade server's report of an order's first fill, as its watcher posts it.
std::vector<BYTE> FillNotice(const CBrokerSimOrderDesk::Order& order, const char* pszAccount)
{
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
    auto* pView = CreateView<CViewRAVStockQueryMatch>();
    CMutReportCtrl* pReport = pView->GetReport();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!pView->HasAnswer() && std::chrono::steady_clock::now() < deadline) {
        PumpUntilIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(pView->HasAnswer()) << "the first query answered, with no fills";
    ASSERT_EQ(pReport->GetRecords()->GetCount(), 0);

    SendBuy();
    const auto first = FillNotice(m_session.Sim().GetDeskOrders(kAccount).back(), kAccount);
    ASSERT_TRUE(pView->OnMatchNotify(first.data()));
    ASSERT_EQ(pReport->GetRecords()->GetCount(), 1) << "shown at once, with no query to wait for";
    EXPECT_EQ(Caption(pReport, 0, RAVQM_QTY), "1張");
    ASSERT_TRUE(pView->OnMatchNotify(first.data()));
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 1) << "a fill already listed adds no row";

    SendBuy();
    const CBrokerSimOrderDesk::Order second = m_session.Sim().GetDeskOrders(kAccount).back();
    ASSERT_TRUE(pView->OnMatchNotify(FillNotice(second, kAccount).data()));
    ASSERT_EQ(pReport->GetRecords()->GetCount(), 2);
    EXPECT_EQ(Caption(pReport, 0, RAVQM_ORDERNO), CString(second.strOrderNo.c_str())) << "the newest fill first";

    Select(pView, pView->GetGroupingCombo(), 0, RAVQUERYMATCH_GROUPING_ID);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 2) << "two orders, two groups";
    ASSERT_TRUE(pView->OnMatchNotify(first.data()));
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 2);

    // The emerging-stock group lists its own trade type; the securities group all.
    pView->SendMessage(WM_ZUL_GROUPCHANGED, 0, 0);
    CComboBox& types = pView->GetTradeTypeCombo();
    EXPECT_EQ(types.GetItemData(types.GetCurSel()), 4u);
    EXPECT_FALSE(pView->OnMatchNotify(nullptr));
    pView->DestroyWindow();
}
