/*
 * Tests the bid/ask chart from its numbers to its pixels: the three series computed from
 * cumulative minute rows, the scale and its top band, hour labels, tabs and rotation, partial
 * repaints, drawing tool points and printing. OpenChart puts the rows into the simulated list,
 * opens a pane and returns its chart already calculated and painted. After that a test changes the
 * pane's settings or appends a row, and calls Recalc or Deliver before it looks again.
 */
#include "panes/level2/BidAskChart.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "charts/ToolPoint.h"
#include "outside/muStock/StockKey.h"
#include "tests/panes/WindowPixels.h"
#include "tests/panes/level2/BidAskPaneDesktop.h"
#include "tests/quotedata/CellPixels.h"
#include "tools/ExamineRow.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Opens panes on top of the simulated list and reads the chart's colours back from its window.
class BidAskChartTest : public CBidAskPaneDesktop {
protected:
    // A chart-only pane of one-minute records.
    CBidAskChart* OpenChart(const std::vector<CStatRow>& rows, int nType, int cx = 640, int cy = 360, int nTable = 0)
    {
        // The rows are in the list before the pane exists, and the settings are made before
        // Create, so the first update already works with both.
        PutList(33, rows);
        m_nType = nType;
        m_pPane = new CTestBidAskPane;
        m_pPane->m_data.SetFontSize(14);
        m_pPane->m_data.Validate();
        m_pPane->m_data.SetShowChart(1);
        m_pPane->m_data.SetShowTable(nTable);
        m_pPane->m_data.SetChartFreq(101);
        m_pPane->m_data.SetChartType(nType);
        if (!m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, cx, cy), m_pFrame, 0x7F00))
            return NULL;
        m_pPane->InitialUpdate();
        Deliver();
        CBidAskChart* pChart = m_pPane->GetSplitWnd()->GetChart();
        // The chart can be missing, so callers check the result. UpdateWindow paints at once,
        // which lets them read areas and pixels without running a message loop.
        if (pChart != NULL) {
            pChart->Recalc();
            pChart->Invalidate();
            pChart->UpdateWindow();
        }
        return pChart;
    }
    // Looks the colour up in the pane's own colour set, so the count does not depend on fixed RGB
    // values.
    int CountColor(CWnd* pChart, int nIndex)
    {
        return zultest::CountWindowColor(pChart->GetSafeHwnd(), GetColorSetOf(m_pPane)->GetColor(nIndex));
    }
    int m_nType = 0;
};

// Two minutes: bid, bid count, ask, ask count, deal, deal count.
const std::vector<CStatRow> kTwoMinutes = {
    {9 * 3600, 1000, 10, 600, 4, 400, 5},
    {9 * 3600 + 60, 1900, 13, 1000, 6, 700, 7},
};

} // namespace

TEST_F(BidAskChartTest, EachChartTypeTakesItsSeriesFromTheRows)
{
    // The rows are running totals. Types 1 to 3 use the growth within a minute: for the second bid
    // (1900 - 1000) / (13 - 10) = 300 as quantity per order, 900 / 100 = 9 as quantity and 3 / 100
    // = 0.03 as count. Types 4 to 6 take the same three from the totals: 1900 / 13, 19 and 0.13.
    struct Case {
        int nType;
        // Types 7 and 8 are bid less deal and ask less deal in hundreds, by minute and in total:
        // (900 - 300) / 100 = 6 against (1900 - 700) / 100 = 12. Types 9 and 10 are bid less ask
        // in series 2: (900 - 400) / 100 = 5 against (1900 - 1000) / 100 = 9.
        double v0[2], v1[2], v2[2];
        // Types 7 and 8 hide series 2; types 9 and 10 show nothing else.
        int shown[3];
    } cases[] = {
        {1, {100, 300}, {150, 200}, {80, 150}, {1, 1, 1}},
        {2, {10, 9}, {6, 4}, {4, 3}, {1, 1, 1}},
        {3, {0.10, 0.03}, {0.04, 0.02}, {0.05, 0.02}, {1, 1, 1}},
        {4, {100, 1900.0 / 13}, {150, 1000.0 / 6}, {80, 100}, {1, 1, 1}},
        {5, {10, 19}, {6, 10}, {4, 7}, {1, 1, 1}},
        {6, {0.10, 0.13}, {0.04, 0.06}, {0.05, 0.07}, {1, 1, 1}},
        {7, {6, 6}, {2, 1}, {0, 0}, {1, 1, 0}},
        {8, {6, 12}, {2, 3}, {0, 0}, {1, 1, 0}},
        {9, {0, 0}, {0, 0}, {4, 5}, {0, 0, 1}},
        {10, {0, 0}, {0, 0}, {4, 9}, {0, 0, 1}},
    };
    CBidAskChart* pChart = OpenChart(kTwoMinutes, 5);
    ASSERT_NE(pChart, nullptr);
    ASSERT_EQ(m_pPane->GetStatCount(), 2);
    for (const Case& c : cases) {
        m_pPane->m_data.SetChartType(c.nType);
        pChart->Recalc();
        for (int r = 0; r < 2; ++r) {
            EXPECT_NEAR(pChart->GetSeries(0)[r], c.v0[r], 1e-9) << c.nType << " row " << r;
            EXPECT_NEAR(pChart->GetSeries(1)[r], c.v1[r], 1e-9) << c.nType << " row " << r;
            EXPECT_NEAR(pChart->GetSeries(2)[r], c.v2[r], 1e-9) << c.nType << " row " << r;
        }
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(pChart->IsSeriesShown(k), c.shown[k]) << c.nType << " series " << k;
    }
    m_pPane->m_data.SetChartType(11);
    pChart->Recalc();
    EXPECT_EQ(pChart->GetSeries(0)[1], 0) << "a type outside 1 to 10 computes nothing";
}

TEST_F(BidAskChartTest, TheScaleGoesToWholeStepsOfReadableSize)
{
    CBidAskChart* pChart = OpenChart(kTwoMinutes, 5);
    ASSERT_NE(pChart, nullptr);
    struct Case {
        // The resulting range is three equal whole steps in these cases: 90 = 3 * 30, 9 = 3 * 3,
        // 150 = 3 * 50, 510 = 3 * 170. An empty range opens to 0..3, so the height of the scale is
        // not zero.
        double dMin, dMax;
        double dLow, dHigh;
    } cases[] = {{12.34, 88.8, 10, 100}, {0, 7.2, 0, 9}, {0, 120, 0, 150}, {0, 450, 0, 510}, {0, 3, 0, 3}, {0, 0, 0, 3}};
    for (const Case& c : cases) {
        pChart->SetScale(c.dMin, c.dMax, 0, 0);
        pChart->NormalizeScale();
        EXPECT_EQ(pChart->GetMinimum(), c.dLow) << c.dMin << ".." << c.dMax;
        EXPECT_EQ(pChart->GetMaximum(), c.dHigh) << c.dMin << ".." << c.dMax;
    }
    // Equal bounds put every value on an edge instead of dividing by zero.
    const CRect rc(0, 0, 100, 50);
    EXPECT_EQ(pChart->ValueToY(500, 5, 5, rc), 49);
    EXPECT_EQ(pChart->ValueToY(600, 5, 5, rc), 0);
}

TEST_F(BidAskChartTest, AnOpeningAboveTheLaterIntervalsGoesIntoTheTopBand)
{
    // In type 2 the first minute's bid is 900000 / 100 = 9000, while a later minute adds 3000 /
    // 100 = 30. On one scale the later minutes would lie flat on the bottom.
    std::vector<CStatRow> rows = {{9 * 3600, 900000, 10, 800000, 10, 700000, 10}};
    for (int i = 1; i < 30; ++i)
        rows.push_back({9 * 3600 + 60 * i, 900000 + 3000 * i, 10 + i, 800000 + 2000 * i, 10 + i, 700000 + 1000 * i,
            10 + i});
    CBidAskChart* pChart = OpenChart(rows, 2);
    ASSERT_NE(pChart, nullptr);
    EXPECT_TRUE(pChart->IsBandMode());
    EXPECT_GT(pChart->GetBandMaximum(), pChart->GetMaximum());
    EXPECT_FALSE(pChart->GetBandArea().IsRectEmpty());
    // The two areas meet without a gap: the band ends where the main area starts.
    EXPECT_EQ(pChart->GetBandArea().bottom, pChart->GetMainArea().top);
    SaveWindowPng(pChart->GetSafeHwnd(), "panes/bidask-chart");
    // The cumulative quantities fit their scale: no band.
    m_pPane->m_data.SetChartType(5);
    // As totals the bids run only from 9000 to 9870. Recalc settles the mode; the band's rectangle
    // is looked at after the repaint that follows.
    pChart->Recalc();
    EXPECT_FALSE(pChart->IsBandMode());
    pChart->Invalidate();
    pChart->UpdateWindow();
    EXPECT_TRUE(pChart->GetBandArea().IsRectEmpty());
    // Counted one colour at a time, so a single missing line is noticed.
    EXPECT_GT(CountColor(pChart, 28), 0);
    EXPECT_GT(CountColor(pChart, 29), 0);
    EXPECT_GT(CountColor(pChart, 78), 0);
}

TEST_F(BidAskChartTest, AFlatSeriesStillDrawsItsLine)
{
    std::vector<CStatRow> rows;
    for (int i = 0; i < 10; ++i)
        rows.push_back({9 * 3600 + 60 * i, 0, 0, 0, 0, 0, 0});
    CBidAskChart* pChart = OpenChart(rows, 5);
    ASSERT_NE(pChart, nullptr);
    EXPECT_EQ(pChart->GetMinimum(), 0);
    EXPECT_EQ(pChart->GetMaximum(), 3);
    // Three zero series lie on the same pixels and a later line can cover an earlier one, so only
    // the sum of the colours is certain to be above zero.
    EXPECT_GT(CountColor(pChart, 28) + CountColor(pChart, 29) + CountColor(pChart, 78), 0);
}

// The hour labels under the chart at every width and font size keep their
// texts at least a digit apart and inside the window: a text wider than the
// box it was given no longer runs into the next ("12:0013:00").
TEST_F(BidAskChartTest, TheHourLabelsLeaveOutThoseThatWouldTouch)
{
    CBidAskChart* pChart = OpenChart(Minutes(30), 1, 900);
    ASSERT_NE(pChart, nullptr);
    CClientDC dc(pChart);
    const CRect rcMain = pChart->GetMainArea();
    CRect rcClient;
    pChart->GetClientRect(&rcClient);
    int nWhole = 0;
    for (int nSize = 8; nSize <= 20; ++nSize) {
        SCOPED_TRACE(nSize);
        m_pPane->m_data.SetFontSize(nSize);
        // The label font has to be in the device context before a text is measured, and it changes
        // with nSize. The old font goes back at the end of the round.
        CFont* pOld = dc.SelectObject(pChart->GetModeData()->GetSmallerFont(1));
        const int nDigit = dc.GetTextExtent("0").cx;
        // Narrows the chart to 80 pixels and widens it by 3 at a time within the same window, so
        // no pane has to be opened for a new width.
        for (int cx = 80; rcMain.left + cx <= rcMain.right; cx += 3) {
            const CRect rcChart(rcMain.left, rcMain.top, rcMain.left + cx, rcMain.bottom);
            const std::vector<CBidAskChart::HourLabel> labels = pChart->PlaceHourLabels(&dc, rcChart);
            // Even the narrowest chart keeps a label; leaving out all of them would pass the
            // distance checks below without testing anything.
            ASSERT_FALSE(labels.empty()) << cx;
            int nPrevRight = 0;
            for (size_t i = 0; i < labels.size(); ++i) {
                const CBidAskChart::HourLabel& label = labels[i];
                const int w = dc.GetTextExtent(label.strText).cx;
                // The text is centred in its box, so a wider text sticks out on both sides: 30
                // pixels in a box of 20 start 5 pixels before the box. The checks therefore use
                // the text's edges, not those of the box.
                const int nLeft = label.rc.left + (label.rc.Width() - w) / 2;
                EXPECT_GE(nLeft, rcClient.left) << cx << " " << label.strText.GetString();
                EXPECT_LE(nLeft + w, rcClient.right) << cx << " " << label.strText.GetString();
                if (i > 0) {
                    EXPECT_GE(nLeft - nPrevRight, nDigit)
                        << cx << ": " << labels[i - 1].strText.GetString() << " " << label.strText.GetString();
                }
                nPrevRight = nLeft + w;
            }
            // Counts the layouts that keep five labels up to 13:00. Without this count, a
            // placement that dropped labels needlessly would still pass.
            nWhole += labels.size() == 5 && labels.back().strText == "13:00" ? 1 : 0;
        }
        dc.SelectObject(pOld);
    }
    EXPECT_GT(nWhole, 100);
}

TEST_F(BidAskChartTest, TabsStepAndWrapAndTheTimerRotatesOnlyWhileSet)
{
    CBidAskChart* pChart = OpenChart(kTwoMinutes, 1);
    ASSERT_NE(pChart, nullptr);
    CBidAskChartTabCtrl& tabs = pChart->GetTabStrip();
    EXPECT_EQ(tabs.GetTabCount(), 10);
    EXPECT_TRUE(tabs.IsWindowVisible());
    SaveWindowPng(pChart->GetSafeHwnd(), "panes/bidask-chart-tabs");
    pChart->PrevChart();
    EXPECT_EQ(m_pPane->m_data.GetChartType(), 10) << "back from the first wraps to the last";
    // Tabs count from 0 and types from 1, so type 10 is tab 9 and tab 3 is type 4.
    EXPECT_EQ(tabs.GetCurSel(), 9);
    pChart->NextChart();
    EXPECT_EQ(m_pPane->m_data.GetChartType(), 1);
    // A click on a tab takes its type.
    tabs.SetCurSel(3, TRUE);
    EXPECT_EQ(m_pPane->m_data.GetChartType(), 4);

    m_pPane->m_data.SetRotate(1);
    m_pPane->m_data.SetCycleTime(2);
    // The settings alone start nothing; ApplyRotate reads them and starts or stops the rotation.
    pChart->ApplyRotate();
    EXPECT_TRUE(pChart->IsRotating());
    // The timer message is sent by hand, so the test does not wait out the cycle time.
    pChart->SendMessage(WM_TIMER, BIDASK_ROTATE_TIMER, 0);
    EXPECT_EQ(m_pPane->m_data.GetChartType(), 5);
    m_pPane->m_data.SetRotate(0);
    pChart->ApplyRotate();
    EXPECT_FALSE(pChart->IsRotating());
    // A timer message can still arrive after the rotation was stopped, and then it must not change
    // the type.
    pChart->SendMessage(WM_TIMER, BIDASK_ROTATE_TIMER, 0);
    EXPECT_EQ(m_pPane->m_data.GetChartType(), 5) << "no step once rotation is off";
}

TEST_F(BidAskChartTest, ANewMinuteRepaintsOnlyItsStripOnTheSameScale)
{
    // The totals stay the same from minute to minute, so the appended row leaves the scale alone
    // and a strip is enough.
    std::vector<CStatRow> rows;
    for (int i = 0; i < 20; ++i)
        rows.push_back({9 * 3600 + 60 * i, 100000, 100, 100000, 100, 100000, 100});
    CBidAskChart* pChart = OpenChart(rows, 5);
    ASSERT_NE(pChart, nullptr);
    EXPECT_FALSE(pChart->IsRedrawAll());
    rows.push_back({9 * 3600 + 60 * 20, 100000, 100, 100000, 100, 100000, 100});
    PutList(33, rows, FALSE);
    ZNSimSync();
    // The pane takes the record; the split window asks the chart for its strip.
    Deliver();
    // Starts as a small rectangle that is not empty, so the checks below show what the call itself
    // wrote.
    CRect rcDirty(1, 1, 2, 2);
    pChart->UpdateForNewData(5, &rcDirty);
    EXPECT_FALSE(rcDirty.IsRectEmpty());
    const int nWidth = m_pPane->m_data.GetLineWidth();
    // The new line piece runs from row 19 to row 20. The strip is wider by one line width on both
    // sides to take in the thickness of the pen.
    EXPECT_EQ(rcDirty.left, pChart->RowToX(19, pChart->GetMainArea()) - nWidth);
    EXPECT_EQ(rcDirty.right, pChart->RowToX(20, pChart->GetMainArea()) + nWidth);
    pChart->UpdateForNewData(6, &rcDirty);
    CRect client;
    pChart->GetClientRect(&client);
    EXPECT_EQ(rcDirty, client) << "a whole new list repaints everything";
    EXPECT_TRUE(pChart->IsRedrawAll());
}

TEST_F(BidAskChartTest, AToolPointIsARowAndAValueAndFollowsTheNewestRow)
{
    std::vector<CStatRow> rows;
    for (int i = 0; i < 30; ++i)
        rows.push_back({9 * 3600 + 60 * i, 100000 + 5000 * i, 100 + i, 90000 + 3000 * i, 100 + i, 50000 + 2000 * i,
            100 + i});
    CBidAskChart* pChart = OpenChart(rows, 5);
    ASSERT_NE(pChart, nullptr);
    // A sub chart is found by its number, "1" for index 0, or by its name; an unknown one gives
    // -1.
    EXPECT_EQ(pChart->FindSubChart("1", FALSE), 0);
    EXPECT_EQ(pChart->FindSubChart("FIRST", FALSE), 1);
    EXPECT_EQ(pChart->FindSubChart("2", FALSE), -1);
    CString strName;
    EXPECT_TRUE(pChart->GetSubChartName(1, &strName));
    EXPECT_EQ(strName, "FIRST");
    const CRect rcMain = pChart->GetMainArea();
    const int x10 = pChart->RowToX(10, rcMain);
    const CPoint pt(x10, rcMain.top + rcMain.Height() / 2);
    CToolPoint tp;
    ASSERT_TRUE(pChart->PixelToToolPoint(0, &pt, &tp));
    EXPECT_EQ(tp.nPos, 10);
    // The time of a point is the row's index here, not a clock time.
    EXPECT_EQ(tp.nTime, 10);
    EXPECT_EQ(tp.nDate, pChart->GetStockKey()->GetField(MU_FIELD_DATE));
    // The price fields carry the three series, cut to whole numbers: row 10 has 150000 / 100 =
    // 1500, 120000 / 100 = 1200 and 70000 / 100 = 700. The close repeats the low.
    EXPECT_EQ(tp.nOpen, static_cast<int>(std::trunc(pChart->GetSeries(0)[10])));
    EXPECT_EQ(tp.nHigh, static_cast<int>(std::trunc(pChart->GetSeries(1)[10])));
    EXPECT_EQ(tp.nLow, static_cast<int>(std::trunc(pChart->GetSeries(2)[10])));
    EXPECT_EQ(tp.nClose, tp.nLow);
    EXPECT_TRUE(pChart->IsToolPointCurrent(&tp));
    POINT back = {0, 0};
    ASSERT_TRUE(pChart->ToolPointToPixel(0, &tp, &back));
    EXPECT_EQ(back.x, x10);
    // Going from pixel to value and back may round, so y may be off by one; x must match exactly.
    EXPECT_LE(std::abs(back.y - pt.y), 1);
    // Midway between two rows is the earlier row; before the first row the first.
    const CPoint mid((x10 + pChart->RowToX(11, rcMain)) / 2, pt.y);
    // An exact middle exists only when the gap between the rows is an even number of pixels.
    if ((pChart->RowToX(11, rcMain) - x10) % 2 == 0) {
        ASSERT_TRUE(pChart->PixelToToolPoint(0, &mid, &tp));
        EXPECT_EQ(tp.nPos, 10);
    }
    const CPoint before(rcMain.left - 5, pt.y);
    ASSERT_TRUE(pChart->PixelToToolPoint(0, &before, &tp));
    EXPECT_EQ(tp.nPos, 0);
    const CPoint after(rcMain.right + 50, pt.y);
    ASSERT_TRUE(pChart->PixelToToolPoint(0, &after, &tp));
    EXPECT_EQ(tp.nPos, 29);
    // Clamped without its row kept, a point goes to the newest row.
    CToolPoint old = tp;
    // The row is set to 3 so that a result at row 29 can only come from the clamping.
    old.nPos = 3;
    POINT clamped = {0, 0};
    ASSERT_TRUE(pChart->ToolPointToPoint(0, &clamped, &old, TRUE, FALSE));
    EXPECT_EQ(clamped.x, pChart->RowToX(29, rcMain));
    // The newest point follows a new row.
    CToolPoint last;
    ASSERT_TRUE(pChart->GetLastToolPoint(&last));
    EXPECT_EQ(last.nPos, 29);
    rows.push_back({9 * 3600 + 60 * 30, 300000, 200, 200000, 200, 150000, 200});
    PutList(33, rows, FALSE);
    Deliver();
    ASSERT_TRUE(pChart->GetLastToolPoint(&last));
    EXPECT_EQ(last.nPos, 30);
    // Row 30 is the newest and leaves an anchor; row 10 takes it away again.
    pChart->SetInspectorPoint(0, 101, last.nDate, 30, last.dValue);
    EXPECT_TRUE(pChart->HasToolAnchor());
    pChart->SetInspectorPoint(0, 101, last.nDate, 10, last.dValue);
    EXPECT_FALSE(pChart->HasToolAnchor());
    // The data tool's rows of type 9: time, name, title, series 2 and the cursor value.
    m_pPane->m_data.SetChartType(9);
    pChart->Recalc();
    std::vector<CInspectItem> items(16);
    EXPECT_EQ(pChart->GetInspectorRows(0, &last, items.data()), 5);
    // Row 30 lies 30 minutes after 09:00.
    EXPECT_EQ(items[0].strValue, "09:30:00");
}

TEST_F(BidAskChartTest, PrintingThePanePrintsItsChartAndItsTable)
{
    std::vector<CStatRow> rows;
    for (int i = 0; i < 40; ++i)
        rows.push_back({9 * 3600 + 60 * i, 100000 + 5000 * i, 100 + i, 90000 + 3000 * i, 100 + i, 50000 + 2000 * i,
            100 + i});
    // This pane is taller and has its table switched on, because both parts are looked for in the
    // print.
    ASSERT_NE(OpenChart(rows, 5, 640, 520, 1), nullptr);
    CRect client;
    m_pPane->GetClientRect(&client);
    zultest::CCellCanvas canvas(client.Width(), client.Height());
    // Printing goes to a canvas of its own, so the colours counted cannot come from the earlier
    // painting of the window.
    m_pPane->Print(canvas.DC(), 1);
    CColorSet* pColors = GetColorSetOf(m_pPane);
    EXPECT_GT(canvas.Count(pColors->GetColor(28)), 0) << "the chart's first series";
    EXPECT_GT(canvas.Count(pColors->GetColor(58)), 0) << "the table's rows";
}
