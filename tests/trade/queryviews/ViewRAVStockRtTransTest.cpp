// The trade workspace's 即時成交明細 over the brokerage test service's book:
// reached from the shipped 帳務 tabs, the day's fill with its amounts and
// the summed totals, the account filter over the held answer.
#include "trade/queryviews/edition/ViewRAVStockRtTrans.h"

#include "outside/muTrade/OrderUtil.h"
#include "outside/muUtil/StrUtil.h"
#include "tests/trade/editions/OrderDeskFixture.h"
#include "tests/trade/queryviews/QueryListDriving.h"
#include "trade/queryviews/edition/RAVStockRtTransRec.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

// Position handed to ShowAccountsPage to pick the page, so it has to follow the order of the
// shipped tabs.
const int kRtTransPlace = 11;

class ViewRAVStockRtTransTest : public COrderDeskTest {
protected:
    static CString Caption(CXTPReportControl* pReport, int nRow, int nItem) { return RecordCaption(pReport, nRow, nItem); }
    // Commas go first because atof stops at the first one: "1,000" would read as 1. Text that is
    // no number, such as "--", reads as 0.
    static double Figure(const CString& strText)
    {
        CString strPlain = strText;
        strPlain.Remove(',');
        return std::atof(strPlain);
    }
};

}

TEST_F(ViewRAVStockRtTransTest, TheDaysFillIsListedWithItsAmountsAndTheirTotals)
{
    // Sent before the page opens, so the page's own first query has a fill to bring back.
    SendBuy();
    CMutView* pTradeView = OpenShippedTradeView("ZulRtTransTabTest");
    ASSERT_NE(pTradeView, nullptr);
    auto* pView = ShowAccountsPage<CViewRAVStockRtTrans>(pTradeView, kRtTransPlace);
    ASSERT_NE(pView, nullptr) << "即時成交明細 from the shipped layout";
    CMutReportCtrl* pReport = pView->GetReport();
    ASSERT_TRUE(WaitForRows(pReport, 1)) << "asked for as the list shows: the day's buy only";
    EXPECT_NE(Caption(pReport, 0, RAVRT_SYMBOL).Find("2330"), -1);
    EXPECT_EQ(Caption(pReport, 0, RAVRT_QTY), "1,000");
    const double dPrice = Figure(Caption(pReport, 0, RAVRT_PRICE));
    // Each expected figure below derives from this price, and a caption that is no number reads as
    // 0, so the test stops here.
    ASSERT_GT(dPrice, 0);
    const double dValue = std::round(dPrice * 1000);
    EXPECT_NEAR(Figure(Caption(pReport, 0, RAVRT_AMOUNT)), dValue, 0.5);
    // The fee is cut to a whole number and is at least 20. A price of 601 gives a value of
    // 601,000, a fee of 856 and a net of -601,856, while a value of 14,000 would give 19 and so
    // takes the 20.
    const double dFee = std::max(20.0, std::floor(dValue * 0.001425));
    EXPECT_NEAR(Figure(Caption(pReport, 0, RAVRT_FEE)), dFee, 0.5);
    EXPECT_EQ(Caption(pReport, 0, RAVRT_TAX), "0") << "no tax on a buy";
    EXPECT_NEAR(Figure(Caption(pReport, 0, RAVRT_NET)), -(dValue + dFee), 0.5) << "a buy pays";
    // With a single row the totals equal that row's figures; index 0 is the amount and 3 the net.
    EXPECT_NEAR(pView->GetTotals()[0], dValue, 0.5);
    EXPECT_NEAR(pView->GetTotals()[3], -(dValue + dFee), 0.5);
    CXTListCtrl& summary = pView->GetSummaryList();
    ASSERT_EQ(summary.GetItemCount(), 1);
    EXPECT_EQ(summary.GetItemText(0, 0), CStrUtil::LoadResourceString(61019));
    EXPECT_EQ(summary.GetItemText(0, 3), Caption(pReport, 0, RAVRT_FEE));
    EXPECT_TRUE(pView->GetExportOption(RAVRT_KIND));
    EXPECT_FALSE(pView->GetExportOption(RAVRT_NET));
    ASSERT_NE(pView->GetExportButton(), nullptr);
    pView->UpdateWindow();
    SaveWindowPng(pTradeView->GetSafeHwnd(), "trade/rt-trans");

    // The filter has to empty the totals along with the rows.
    SelectHistoryAccount(pView, -1);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 0) << "not the account asked for";
    EXPECT_DOUBLE_EQ(pView->GetTotals()[0], 0);
    SelectHistoryAccount(pView, 0);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 1) << "the held answer again, without a query";
    pTradeView->DestroyWindow();
}
