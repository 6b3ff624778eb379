// The UDRA service's realised gain and loss over the brokerage test
// service's book, made as a trade view's tab makes it (no shipped layout
// names it): the seeded round trip of 2317 with the summary's cost, gain
// and rate, a later start sent as it is, another account showing nothing,
// and the rows an answer's text makes.
#include "trade/othereditions/ViewUDRARealizedGainLoss.h"

#include "tests/trade/editions/OrderDeskFixture.h"
#include "tests/trade/queryviews/QueryListDriving.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

class ViewUDRARealizedGainLossTest : public COrderDeskTest { };

}

TEST(UDRAGainLossEntries, ARowWithoutACalendarDateIsLeftOutAndNoCostMeansNoRate)
{
    const CString strAnswer = "<Result><Data>"
                              "<Row TDate=\"20260230\" StockID=\"2330.TW\" Cost=\"10\" GainLoss=\"1\" />"
                              "<Row TDate=\"0\" StockID=\"2330.TW\" Cost=\"10\" GainLoss=\"1\" />"
                              "<Row TDate=\"20240229\" StockID=\"2330.TW\" OT=\"2\" BS=\"B\" Qty=\"x\" Cost=\"200\" GainLoss=\"-50\" />"
                              "<Row TDate=\"20261223\" StockID=\"2317.TW\" BS=\"Z\" Cost=\"0\" GainLoss=\"7\" />"
                              "</Data></Result>";
    std::vector<UDRAGainLossEntry> entries;
    ASSERT_TRUE(CViewUDRARealizedGainLoss::ReadEntries(strAnswer, entries));
    ASSERT_EQ(entries.size(), 2u) << "30 February and 0 are left out; 29 February of a leap year is not";
    EXPECT_EQ(entries[0].nTradeDate, 20240229);
    EXPECT_EQ(entries[0].nTradeType, 1);
    EXPECT_EQ(entries[0].cSide, 'B');
    EXPECT_EQ(entries[0].nQty, 0) << "a number that does not read";
    EXPECT_DOUBLE_EQ(entries[0].dRate, -25);
    EXPECT_EQ(entries[1].cSide, 'S') << "any other side is a sale";
    EXPECT_DOUBLE_EQ(entries[1].dRate, 0) << "no cost, no rate";
    EXPECT_FALSE(CViewUDRARealizedGainLoss::ReadEntries("not xml", entries));
}

TEST_F(ViewUDRARealizedGainLossTest, TheRoundTripListsWithItsSummaryAndOnlyUnderTheAskedAccount)
{
    CMainFrame* pFrame = OpenTradeFrame("ZulUDRAGainLossTest");
    ASSERT_NE(pFrame, nullptr);
    auto* pView = CreateView<CViewUDRARealizedGainLoss>();
    CMutReportCtrl* pReport = pView->GetReport();
    // The book's days are the test market's, past the desktop's today that
    // bounds the pickers: the bounds are lifted for the queries.
    for (UINT nID : { VIEWTITLE_START_DATE_ID, VIEWTITLE_END_DATE_ID })
        ::SendMessage(::GetDlgItem(pView->GetSafeHwnd(), nID), DTM_SETRANGE, 0, 0);
    auto waitForAnswer = [&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (pView->GetPendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
            PumpUntilIdle();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        PumpUntilIdle();
    };
    QueryHistorySpan(pView, 20261201, 20261228);
    waitForAnswer();
    ASSERT_EQ(pReport->GetRecords()->GetCount(), 1) << "the sale of 2317";
    EXPECT_NE(RecordCaption(pReport, 0, UDRAGL_SYMBOL).Find("2317"), -1);
    ASSERT_EQ(pView->GetTotals().size(), 3u);
    EXPECT_DOUBLE_EQ(pView->GetTotals()[1], CaptionNumber(RecordCaption(pReport, 0, UDRAGL_GAINLOSS)));
    EXPECT_EQ(pView->GetSummaryList().GetItemCount(), 1);
    pView->UpdateWindow();
    SaveWindowPng(pView->GetSafeHwnd(), "trade/udra-gainloss");

    QueryHistorySpan(pView, 20261228, 20261201);
    waitForAnswer();
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 0) << "a later start is sent as it is and answers nothing";
    QueryHistorySpan(pView, 20261201, 20261228);
    waitForAnswer();
    ASSERT_EQ(pReport->GetRecords()->GetCount(), 1);
    SelectHistoryAccount(pView, -1);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 0) << "no account: no rows";
    SelectHistoryAccount(pView, 0);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 1) << "the held answer again, without a query";

    // The test service sets no months back for the view: 36 months back
    // from today (the desktop's), as a picker's drop-down sets them.
    pView->InitDateRange();
    SYSTEMTIME range[2] {};
    const LRESULT nFlags = ::SendMessage(::GetDlgItem(pView->GetSafeHwnd(), VIEWTITLE_START_DATE_ID), DTM_GETRANGE, 0,
        reinterpret_cast<LPARAM>(range));
    EXPECT_NE(nFlags & GDTR_MIN, 0);
    EXPECT_EQ(range[0].wYear, COleDateTime::GetCurrentTime().GetYear() - 3);

    pView->DestroyWindow();
}
