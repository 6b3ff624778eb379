// The trade workspace's 即時交割試算 over the brokerage test service's book:
// reached from the shipped 帳務 tabs, the day's fill asked for by the quote
// server's date whatever the hidden pickers hold, its settlement with the
// totals row, the filters over the held answer and the export's columns.
#include "trade/queryviews/edition/RAVViewStockQueryTrans.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/StrUtil.h"
#include "tests/trade/editions/OrderDeskFixture.h"
#include "tests/trade/queryviews/QueryListDriving.h"
#include "trade/queryviews/edition/RAVStockBookRec.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Passed to ShowAccountsPage to pick the page, so it goes with the order of the shipped 帳務 tabs
// and has to follow when that order changes.
const int kTrialPlace = 3;

// Both helpers read the report's own records, because this list holds real record objects, the
// totals row among them.
class RAVViewStockQueryTransTest : public COrderDeskTest {
protected:
    // Gives null when the row has no record. The colour checks below dereference the result
    // directly, which holds only after two rows have been asserted.
    static CXTPReportRecordItem* Item(CXTPReportControl* pReport, int nRow, int nItem)
    {
        CXTPReportRecord* pRecord = pReport->GetRecords()->GetAt(nRow);
        return pRecord != nullptr ? pRecord->GetItem(nItem) : nullptr;
    }
    static CString Caption(CXTPReportControl* pReport, int nRow, int nItem) { return RecordCaption(pReport, nRow, nItem); }
};

}

TEST_F(RAVViewStockQueryTransTest, TheDaysFillSettlesWithATotalsRowAndTheFiltersNarrowIt)
{
    // The buy goes in before the view opens, so the day's book already holds the deal when the
    // trial is asked for.
    SendBuy();
    CMutView* pTradeView = OpenShippedTradeView("ZulQueryTransTabTest");
    ASSERT_NE(pTradeView, nullptr);
    auto* pView = ShowAccountsPage<CRAVViewStockQueryTrans>(pTradeView, kTrialPlace);
    ASSERT_NE(pView, nullptr) << "即時交割試算 from the shipped layout";
    EXPECT_FALSE(pView->IsStatement()) << "layout id 5257: the day's trial";
    ASSERT_NE(pView->GetDlgItem(VIEWTITLE_START_DATE_ID), nullptr);
    EXPECT_FALSE(pView->GetDlgItem(VIEWTITLE_START_DATE_ID)->IsWindowVisible());
    EXPECT_EQ(pView->GetCategoryCombo().GetCount(), 3) << "no emerging market on this trade bar";

    // The quote server's day is the brokerage's; pickers left on another
    // day change nothing.
    ASSERT_TRUE(ZNSetServerTime(20261228, 100000));
    // The pickers are set to 1 December while the server stands at 28 December. If the view took
    // its date from them, both RequestDate checks below would give 20261201.
    QueryHistorySpan(pView, 20261201, 20261201);
    EXPECT_EQ(pView->RequestDate(TRUE), ZNGetServerDate());
    EXPECT_EQ(pView->RequestDate(FALSE), ZNGetServerDate());
    CMutReportCtrl* pReport = pView->GetReport();
    ASSERT_TRUE(WaitForRows(pReport, 2)) << "the day's buy and the totals row";
    // One deal gives two records: index 0 is the deal and index 1 the sum. The cast reaches
    // IsTotalRow, which the plain report record does not offer.
    auto* pTotals = dynamic_cast<CRAVStockBookRec*>(pReport->GetRecords()->GetAt(1));
    ASSERT_NE(pTotals, nullptr);
    EXPECT_TRUE(pTotals->IsTotalRow());
    EXPECT_NE(Caption(pReport, 0, RAVSB_SYMBOL).Find("2330"), -1);
    EXPECT_EQ(Caption(pReport, 0, RAVSB_CATEGORY), CStrUtil::LoadResourceString(61237)) << "上市";
    EXPECT_EQ(Caption(pReport, 0, RAVSB_SIDE), COrderUtil::FormatBSString('B'));
    EXPECT_EQ(Caption(pReport, 1, RAVSB_SYMBOL), CStrUtil::LoadResourceString(61116));
    EXPECT_EQ(Caption(pReport, 1, RAVSB_QTY), "1,000");
    EXPECT_EQ(Caption(pReport, 1, RAVSB_NET), Caption(pReport, 0, RAVSB_NET)) << "one deal: its own total";
    EXPECT_EQ(Caption(pReport, 1, RAVSB_PRICE), "") << "a price is not summed";
    // Only the sign matters here. A thousands separator would stop atof early, but "-1,234" still
    // reads as -1 and stays below zero.
    EXPECT_LT(std::atof(CString(Caption(pReport, 0, RAVSB_NET)).Trim().GetString()), 0) << "a buy pays";
    EXPECT_EQ(Item(pReport, 0, RAVSB_NET)->GetTextColor(), GetColor(0)) << "a payment in colour 0";
    EXPECT_EQ(Item(pReport, 1, RAVSB_NET)->GetTextColor(), GetColor(0));
    EXPECT_EQ(Caption(pReport, 0, RAVSB_ROW), "1");
    std::vector<int> columns;
    pView->GetExportColumns(columns);
    // The absent row number and the size of one less than RAVSB_COLUMNS go together: the first
    // names the column left out, the second shows that no other is missing.
    EXPECT_EQ(std::count(columns.begin(), columns.end(), static_cast<int>(RAVSB_ROW)), 0) << "never the row number";
    EXPECT_EQ(columns.size(), static_cast<size_t>(RAVSB_COLUMNS - 1));
    pView->UpdateWindow();
    SaveWindowPng(pTradeView->GetSafeHwnd(), "trade/query-trans");

    // Each filter is set to a value that hides the deal and then put back, so the next zero count
    // can come only from the filter under test. Item data 2 asks for sales and 99 for both sides.
    SelectByData(pView, pView->GetSideCombo(), 2, RAVQUERYTRANS_SIDE_ID);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 0) << "no sale: no totals row either";
    SelectByData(pView, pView->GetSideCombo(), 99, RAVQUERYTRANS_SIDE_ID);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 2);
    SelectByData(pView, pView->GetKindCombo(), 1, RAVQUERYTRANS_KIND_ID);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 0) << "a cash buy is not financed";
    SelectByData(pView, pView->GetKindCombo(), 0, RAVQUERYTRANS_KIND_ID);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 2);
    SelectByData(pView, pView->GetCategoryCombo(), 2, RAVQUERYTRANS_CATEGORY_ID);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 0) << "not over the counter";
    // The category goes back to 0 before the account changes; left at 2 it would keep the list
    // empty, and the account check would prove nothing.
    SelectByData(pView, pView->GetCategoryCombo(), 0, RAVQUERYTRANS_CATEGORY_ID);
    SelectHistoryAccount(pView, -1);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 0) << "not the account asked for";
    SelectHistoryAccount(pView, 0);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 2) << "the held answer again, without a query";
    pTradeView->DestroyWindow();
}
