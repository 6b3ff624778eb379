/*
 * Checks how the tick chart turns prices, volumes and times into pixel rows and columns and back,
 * and how it picks the scale maximum, the axis labels and the first tick shown. The plain TEST
 * cases call static functions of CTickChartWnd with fixed rectangles and need no window. The
 * fixture cases mostly open a chart in a pane, change the pane's m_data, feed ticks through
 * SetTicks and then run the Calc functions. Their order matters: the volume maximum is taken from
 * the ticks first, and the labels are then built from that maximum.
 */
#include "tests/panes/tick/TickChartDesktop.h"

#include "charts/tools/ToolArea.h"
#include "outside/muStock/StockKey.h"
#include "quotedata/QuoteFieldFormat.h"

namespace {

// A linear scale spreads the range over rc alone. Price 150 in 100 to 200 lies half way, so it
// takes row 110 - 50 = 60. Prices outside the range are held at the edge rows: 250 gives 10 and 50
// gives 110. An empty range, 150 to 150, must not divide by zero and gives the top row.
TEST(TickChartValueMap, PricesMapLinearlyOrSplitAtTheReference)
{
    const CRect rc(0, 10, 100, 111); // rows 10 to 110
    const CRect lower(0, 111, 100, 212);
    struct Case {
        int nPrice;
        int nRef;
        int nMax;
        int nMin;
        BOOL bLinear;
        int y;
    };
    const Case cases[] = {
        {150, 0, 200, 100, TRUE, 60}, {250, 0, 200, 100, TRUE, 10}, {50, 0, 200, 100, TRUE, 110},
        {150, 0, 150, 150, TRUE, 10},
        // Split at 150: rises over the upper rectangle, falls over the lower one.
        {175, 150, 200, 100, FALSE, 60}, {125, 150, 200, 100, FALSE, 161},
        // A half whose end is the reference holds every price at the reference.
        {300, 200, 200, 100, FALSE, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CTickChartWnd::PriceToY(c.nPrice, rc, lower, c.nRef, c.nMax, c.nMin, c.bLinear), c.y) << c.nPrice;
    // The inverse must return the price that produced the row: 60 came from 150 on the linear
    // scale. On the split scale row 161 is 50 rows into the lower rectangle, half of the way from
    // 150 down to 100, which is 125.
    EXPECT_DOUBLE_EQ(CTickChartWnd::YToPrice(60, rc, lower, 0, 200, 100, TRUE), 150);
    EXPECT_DOUBLE_EQ(CTickChartWnd::YToPrice(161, rc, lower, 150, 200, 100, FALSE), 125);
}

TEST(TickChartValueMap, VolumesOnLinearAndLogScales)
{
    const CRect rc(0, 0, 10, 101); // rows 0 to 100
    // The log scale has no place for volume 0, so it shares the bottom row with volume 1, whose
    // logarithm is 0. With a maximum of 100, volume 10 is half of the two decades and lands on row
    // 50.
    EXPECT_EQ(CTickChartWnd::VolumeToY(0, rc, FALSE, 1000), 100);
    EXPECT_EQ(CTickChartWnd::VolumeToY(1, rc, FALSE, 1000), 100);
    EXPECT_EQ(CTickChartWnd::VolumeToY(1000, rc, FALSE, 1000), 0);
    EXPECT_EQ(CTickChartWnd::VolumeToY(10, rc, FALSE, 100), 50);
    // On the linear scale 250 of 1000 is a quarter of the height, row 100 - 25 = 75. A maximum of
    // 0 leaves nothing to divide by and puts every volume tried here on the bottom row.
    EXPECT_EQ(CTickChartWnd::VolumeToY(250, rc, TRUE, 1000), 75);
    EXPECT_EQ(CTickChartWnd::VolumeToY(5, rc, TRUE, 0), 100);
    EXPECT_NEAR(CTickChartWnd::YToVolume(50, rc, FALSE, 100), 10, 1e-9);
    EXPECT_NEAR(CTickChartWnd::YToVolume(50, rc, TRUE, 100), 50, 1e-9);
    // The same log call is repeated after a linear one with the same row and maximum, so a result
    // kept from the linear call would show up here as 50.
    EXPECT_NEAR(CTickChartWnd::YToVolume(50, rc, FALSE, 100), 10, 1e-9);
    // The bottom row reads back as volume 0, not as the 1 that the power of ten would give. A
    // rectangle one row high has no span to scale over and gives 0 as well.
    EXPECT_EQ(CTickChartWnd::YToVolume(100, rc, FALSE, 100), 0);
    EXPECT_EQ(CTickChartWnd::YToVolume(5, CRect(0, 0, 10, 1), FALSE, 100), 0);
}

TEST(TickChartValueMap, RoundVolumeSteps)
{
    // The steps have one leading digit and lie near a third of the maximum: 9876 / 3 is 3292 and
    // gives 3000, while 50 / 3 is about 17 and gives 20. Maxima as small as 0 and 3 still get a
    // step of 2, so the step never becomes 0 here.
    const int cases[][2] = {{9876, 3000}, {900, 300}, {0, 2}, {3, 2}, {50, 20}};
    for (const auto& c : cases) {
        // The maximum goes in by pointer, so each case works on a local copy and the failure
        // message still prints the value from the table.
        int nMax = c[0];
        int nStep = 0;
        CTickChartWnd::CalcVolumeStep(&nMax, &nStep);
        EXPECT_EQ(nStep, c[1]) << c[0];
    }
}

TEST(TickChartValueMap, SubChartNamesAndIndicatorPairs)
{
    // The result is a zero-based index, so the name "2" is found at 1. The match is exact: a
    // trailing space makes it fail, and NULL gives -1 like an unknown name.
    EXPECT_EQ(CTickChartWnd::FindSubChart("2"), 1);
    EXPECT_EQ(CTickChartWnd::FindSubChart("2 "), -1);
    EXPECT_EQ(CTickChartWnd::FindSubChart(NULL), -1);
    // Each row holds the indicator, the expected result and the expected partner. Numbers 2 and 50
    // pair with the one before them, 36 pairs with itself, and 1 and 37 have no partner and leave
    // 0.
    const int pairs[][3] = {{2, TRUE, 1}, {50, TRUE, 49}, {36, TRUE, 36}, {1, FALSE, 0}, {37, FALSE, 0}};
    for (const auto& p : pairs) {
        int nPair = 0;
        EXPECT_EQ(CTickChartWnd::GetPairedIndicator(p[0], &nPair), p[1]) << p[0];
        EXPECT_EQ(nPair, p[2]) << p[0];
    }
}

class TickChartScalesTest : public CTickChartDesktop {};

TEST_F(TickChartScalesTest, SmallLayoutRules)
{
    // Zero and negative numbers count as having no digits, so a caller cannot take the result as
    // the width of a printed "0".
    EXPECT_EQ(CTickChartWnd::CountDigits(0), 0);
    EXPECT_EQ(CTickChartWnd::CountDigits(-5), 0);
    EXPECT_EQ(CTickChartWnd::CountDigits(12345), 5);
    int nRows = 0;
    EXPECT_TRUE(CTickChartWnd::CalcFitRows(CRect(0, 0, 10, 100), 10, &nRows));
    // A row of text height 10 takes 11 pixels, and 6 pixels are kept back first: 94 / 11 gives 8
    // whole rows.
    EXPECT_EQ(nRows, (100 - 5 - 1) / 11);
    // A rectangle lower than one row of text fits nothing, which is reported as failure and not as
    // success with 0 rows.
    EXPECT_FALSE(CTickChartWnd::CalcFitRowsCentered(CRect(0, 0, 10, 8), 10, &nRows));
    EXPECT_EQ(CTickChartWnd::GetThirdLine(CRect(0, 0, 10, 90)), 60);
    CTickChartWnd chart;
    // The step grows just past each limit: 100 still gives 1 and 101 gives 2. From 201 it goes
    // straight to 4, with no step of 3.
    const int steps[][2] = {{100, 1}, {101, 2}, {200, 2}, {201, 4}};
    for (const auto& s : steps) {
        chart.SetXStep(s[0]);
        EXPECT_EQ(chart.GetXStep(), s[1]) << s[0];
    }
}

// The chart here is a bare object without window, pane or settings, so each accessor has to cope
// with a NULL key and with absent settings.
TEST_F(TickChartScalesTest, WithoutAKeyOrSettingsAccessorsGiveTheMark)
{
    CTickChartWnd chart;
    // The text starts as "x" so that finding "--" proves the failing call wrote it. The count of
    // ticks is 0 without a key, whereas the field values are MU_NOVALUE.
    CString strText = "x";
    EXPECT_EQ(chart.GetTickCurrentIndex(NULL, 1), 0);
    EXPECT_EQ(chart.GetTickField(NULL, 1, 0, 47), MU_NOVALUE);
    EXPECT_EQ(chart.GetTickFieldString(NULL, 1, 0, 47, &strText, 0), MU_NOVALUE);
    EXPECT_EQ(strText, "--");
    EXPECT_EQ(chart.GetQuoteField(NULL, 6), MU_NOVALUE);
    EXPECT_EQ(chart.GetQuoteFieldString(NULL, 6, &strText, 0), MU_NOVALUE);
    EXPECT_FALSE(chart.HasAvgTickData());
    EXPECT_FALSE(chart.IsTickStepMode());
    // Only the price sub-chart until volume or an indicator is shown.
    EXPECT_EQ(chart.GetSubChartCount(), 1);
    chart.SetVolumeMode(2);
    EXPECT_EQ(chart.GetSubChartCount(), 2);
    // Position 3 is past the two sub-charts shown, so the call fails but still writes the name
    // "1". Position 2 is the volume panel, whose name is "3": positions and names are different
    // numbers.
    EXPECT_FALSE(chart.GetSubChartName(3, &strText));
    EXPECT_EQ(strText, "1");
    EXPECT_TRUE(chart.GetSubChartName(2, &strText));
    EXPECT_EQ(strText, "3");
    EXPECT_FALSE(chart.UpdateIndicatorSeries(5));
}


TEST_F(TickChartScalesTest, AccessorsReadTheKeyAndLeaveMissingTicksAsDashes)
{
    CTestTickChart* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = m_pChartPane->GetStockKey();
    const int nCount = pChart->GetTickCurrentIndex(pKey, 1);
    ASSERT_GT(nCount, 0);
    EXPECT_EQ(pChart->GetTickField(pKey, 1, 0, 48), pKey->GetTickField(1, 0, 48));
    CString strText;
    // Valid tick indexes run from 0 to nCount - 1, so nCount is the first one without a tick.
    EXPECT_EQ(pChart->GetTickFieldString(pKey, 1, nCount, 48, &strText, 0), MU_NOVALUE);
    EXPECT_EQ(strText, "--");
    // Chart kind 2 is never tick by tick; kind 1 follows the chart's own flag.
    m_pChartPane->m_data.SetChart(2);
    pChart->SetTickByTick(TRUE);
    EXPECT_FALSE(pChart->IsTickStepMode());
    m_pChartPane->m_data.SetChart(1);
    EXPECT_TRUE(pChart->IsTickStepMode());
    // Kind 3 goes tick by tick even with the chart's own flag off.
    m_pChartPane->m_data.SetChart(3);
    pChart->SetTickByTick(FALSE);
    EXPECT_TRUE(pChart->IsTickStepMode());
}

TEST_F(TickChartScalesTest, ScaleTypeAndBasePrice)
{
    CTestTickChart* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = m_pChartPane->GetStockKey();
    int nType = 0;
    int nParam = 0;
    ASSERT_TRUE(pChart->GetPriceScaleType(pKey, &nType, &nParam));
    EXPECT_EQ(nType, 2);
    // The scale type is read from the pane's settings at each call, so the change takes effect
    // without a recalculation.
    m_pChartPane->m_data.SetYScale(4);
    ASSERT_TRUE(pChart->GetPriceScaleType(pKey, &nType, &nParam));
    EXPECT_EQ(nType, 4);
    BOOL bValid = FALSE;
    EXPECT_EQ(pChart->GetBasePrice(pKey, &bValid), pKey->GetField(MU_FIELD_REF));
    EXPECT_TRUE(bValid);
    // Sessions come from the key, the day's close extended.
    ASSERT_TRUE(pChart->UpdateChartMode());
    ASSERT_EQ(pChart->GetSessionCount(), 1);
    // The mapping uses the sessions that UpdateChartMode has just read. Opening time 9:00 falls on
    // the left column 0, and the last column, 100 of a width of 101, reads back as 13:37.
    EXPECT_EQ(pChart->TimeToX(0, 0, 101, 10, 9 * 3600, FALSE), 0);
    EXPECT_EQ(pChart->XToTime(100, 0, 0, 101, 10), static_cast<UINT>(13 * 3600 + 37 * 60));
}

TEST_F(TickChartScalesTest, TheVolumeMaximumOnlyRisesInTheTimeBasedChart)
{
    CTestTickChart* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    // A test tick lists its time in seconds, price, volume and running total, so the volumes here
    // are 5 and 9.
    pChart->SetTicks({{100, 10, 5, 5}, {200, 10, 9, 14}});
    int nChanged = 0;
    ASSERT_TRUE(pChart->CalcMaxVolume(&nChanged));
    EXPECT_TRUE(nChanged);
    EXPECT_EQ(pChart->GetMaxVolume(), 9);
    // Dropping the larger tick leaves the time-based maximum at 9 and reports no change. Once the
    // chart goes tick by tick the same ticks give 5, because the maximum may fall there.
    pChart->SetTicks({{100, 10, 5, 5}});
    ASSERT_TRUE(pChart->CalcMaxVolume(&nChanged));
    EXPECT_FALSE(nChanged);
    EXPECT_EQ(pChart->GetMaxVolume(), 9);
    pChart->SetTickByTick(TRUE);
    ASSERT_TRUE(pChart->CalcMaxVolume(&nChanged));
    EXPECT_TRUE(nChanged);
    EXPECT_EQ(pChart->GetMaxVolume(), 5);
}

// After an update only the newest minutes are scanned; a reset, as for
// another symbol, scans the whole day again, or the morning's large minutes
// would stand above the axis.
TEST_F(TickChartScalesTest, AResetVolumeMaximumIsTakenOverTheWholeDay)
{
    CTestTickChart* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    std::vector<CTestTick> ticks;
    for (int i = 0; i < 120; ++i)
        ticks.push_back(CTestTick {9 * 3600 + 60 * i, 100, i == 3 ? 9000 : 30, 0});
    pChart->SetTicks(ticks);
    ASSERT_TRUE(pChart->CalcMaxVolume(NULL));
    ASSERT_EQ(pChart->GetMaxVolume(), 9000);
    // Asking for the update rectangle brings the chart into the state after an update, which the
    // reset then has to undo.
    CRect rcUpdate;
    ASSERT_TRUE(pChart->CalcUpdateRect(&rcUpdate));
    ASSERT_TRUE(pChart->ResetChartState(FALSE));
    ASSERT_TRUE(pChart->CalcMaxVolume(NULL));
    EXPECT_EQ(pChart->GetMaxVolume(), 9000);
}

TEST_F(TickChartScalesTest, TheTickByTickChartScrollsOnlyWhenTheNewestTickReachesTheEdge)
{
    CTestTickChart* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = m_pChartPane->GetStockKey();
    CRect plot;
    ASSERT_TRUE(pChart->GetPlotRect(NULL, &plot));
    pChart->SetPointWidth(2);
    // P is how many ticks of 2 pixels fit the whole plot, Q how many fit 80 % of it. The formulas
    // keep the integer rounding, so they must be changed together with the chart's. A plot 201
    // wide gives P = 100 and Q = 79.
    const int P = (plot.Width() - 1) / 2;
    const int Q = ((plot.Width() * 80 - 80) / 100 - 1) / 2;
    const int nTicks = 3 * P;
    // All ticks are alike, so the scroll position can depend on nothing but their number.
    std::vector<CTestTick> ticks(static_cast<size_t>(nTicks), CTestTick {36000, 10, 1, 1});
    pChart->SetTicks(ticks);
    int nChanged = 0;
    pChart->CalcScrollFirst(pKey, 0, &nChanged);
    EXPECT_TRUE(nChanged);
    EXPECT_EQ(pChart->GetFirstShown(), nTicks - Q - 1);
    // With P = 100 and Q = 79 the first tick shown is 220 of 300, so 80 are visible. Adding 19
    // makes 99, which still fits and must not scroll. One more makes 100, and the view jumps to
    // 320 - 79 = 241, leaving free room on the right.
    ticks.resize(ticks.size() + static_cast<size_t>(P - Q - 2), ticks[0]);
    pChart->SetTicks(ticks);
    pChart->CalcScrollFirst(pKey, 0, &nChanged);
    EXPECT_FALSE(nChanged);
    ticks.push_back(ticks[0]);
    pChart->SetTicks(ticks);
    pChart->CalcScrollFirst(pKey, 0, &nChanged);
    EXPECT_TRUE(nChanged);
    EXPECT_EQ(pChart->GetFirstShown(), static_cast<int>(ticks.size()) - Q);
    // A window without any size has no plot to place ticks in, which is marked by -1 and not by
    // index 0.
    pChart->MoveWindow(0, 0, 0, 0);
    pChart->CalcScrollFirst(pKey, 0, &nChanged);
    EXPECT_EQ(pChart->GetFirstShown(), -1);
}

TEST_F(TickChartScalesTest, AnAlertPriceAtTheMaximumIsDrawnAndAboveItNot)
{
    CTestTickChart* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    CClientDC dc(pChart);
    const CRect rc(10, 10, 200, 111);
    // An empty price range gives no row to draw at, so even a price equal to both its ends is
    // refused.
    pChart->SetPriceRange(0, 0);
    EXPECT_EQ(pChart->DrawAlertPriceLine(&dc, rc, 0, RGB(255, 0, 128), TRUE, ""), MU_NOVALUE);
    pChart->SetPriceRange(2000, 1000);
    // The return value is the row of the line. Both ends of the range count as inside: 2000 gives
    // the top row 10 and 1000 the bottom row 110, while 2001 gives MU_NOVALUE.
    EXPECT_EQ(pChart->DrawAlertPriceLine(&dc, rc, 2000, RGB(255, 0, 128), FALSE, "2000"), 10);
    EXPECT_EQ(pChart->DrawAlertPriceLine(&dc, rc, 2001, RGB(255, 0, 128), TRUE, ""), MU_NOVALUE);
    EXPECT_EQ(pChart->DrawAlertPriceLine(&dc, rc, 1000, RGB(255, 0, 128), TRUE, ""), 110);
}

TEST(TickChartValueMap, PowersOfTenAbove)
{
    const struct {
        int nValue;
        BOOL bPercent;
        int nPower;
        int nExp;
    } cases[] = {{5, FALSE, 10, 1}, {11, FALSE, 100, 2}, {9876, FALSE, 10000, 4}, {10000, FALSE, 10000, 4},
        {10000, TRUE, 100000, 5}, {9876, TRUE, 10000, 4}, {5, TRUE, 100, 2}};
    for (const auto& c : cases) {
        int nValue = c.nValue;
        EXPECT_EQ(CTickChartWnd::RoundUpToPowerOfTen(&nValue, c.bPercent), c.nExp) << c.nValue;
        EXPECT_EQ(nValue, c.nPower) << c.nValue;
    }
}

TEST_F(TickChartScalesTest, VolumeLabelsByScaleAndAxis)
{
    CTestTickChart* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    // Without the indicator strip, which takes its share of the panel.
    m_pChartPane->m_data.SetShowInd(0);
    pChart->ApplyIndicator();
    pChart->SetTicks({{9 * 3600, 100, 120, 120}, {9 * 3600 + 60, 100, 9876, 9996}});
    pChart->SetVolumeMode(1);
    ASSERT_TRUE(pChart->CalcMaxVolume(NULL));
    ASSERT_EQ(pChart->GetMaxVolume(), 9876);
    // Reads the four labels afresh at each call, so the same lambda serves after every
    // recalculation.
    auto labels = [pChart] {
        std::vector<int> values;
        for (int i = 0; i < 4; ++i)
            values.push_back(pChart->GetVolumeLabel(i));
        return values;
    };
    // Volume scale 1 is linear and 0 logarithmic; label kind 1 shows volumes and 2 percentages of
    // the maximum 9876. Slots without a label hold 0. Percentages are cut to whole volumes, so 10
    // % is 987.
    const struct {
        int nScale;
        int nYLabel;
        std::vector<int> labels;
    } cases[] = {
        {1, 1, {0, 3000, 6000, 9000}},
        {0, 1, {1, 10, 100, 1000}},
        {1, 2, {0, 9876, 0, 0}},
        // The panel holds 10 % of the range between the ends, not 40 %.
        {0, 2, {0, 987, 9876, 0}},
    };
    for (const auto& c : cases) {
        m_pChartPane->m_data.SetVolumeScale(c.nScale);
        m_pChartPane->m_data.SetYLabel(c.nYLabel);
        ASSERT_TRUE(pChart->CalcVolumeLabels(NULL));
        EXPECT_EQ(labels(), c.labels) << c.nScale << " " << c.nYLabel;
    }
    // The column fits the widest text; the labels keep the values shown.
    m_pChartPane->m_data.SetVolumeScale(1);
    m_pChartPane->m_data.SetYLabel(1);
    ASSERT_TRUE(pChart->CalcVolumeLabels(NULL));
    pChart->CalcVolumeLabelWidth(NULL);
    CClientDC dc(pChart);
    CFont* pFont = nullptr;
    ASSERT_TRUE(pChart->GetChartFont(&pFont, FALSE));
    // The expected width is measured with the chart's own font, and the old font goes back before
    // the device context is released.
    CFont* pOld = dc.SelectObject(pFont);
    EXPECT_EQ(pChart->GetVolumeLabelWidth(), static_cast<int>(dc.GetTextExtent(CString("9000")).cx));
    dc.SelectObject(pOld);
    EXPECT_EQ(labels(), (std::vector<int>{0, 3000, 6000, 9000}));
    // Without a volume panel there are none.
    pChart->SetVolumeMode(0);
    EXPECT_FALSE(pChart->CalcVolumeLabels(NULL));
    EXPECT_EQ(labels(), (std::vector<int>{0, 0, 0, 0}));
}

// A label stands at the volume its text shows, in the volumes' own units,
// whatever unit the symbol's texts are written in: an index's hundreds of
// millions, a Hong Kong share's or a stock's lots.
TEST_F(TickChartScalesTest, VolumeLabelsStayAtTheVolumesTheirTextsShow)
{
    for (const char* pszSymbol : {"2330.TW", "TSE.TW", "0700.HK", "0050.TW"}) {
        SCOPED_TRACE(pszSymbol);
        // Each symbol gets a pane of its own; the one from the previous round is destroyed first.
        if (m_pPane != nullptr)
            m_pPane->DestroyWindow();
        CTestTickChart* pChart = OpenChart(CRect(0, 0, 600, 400), pszSymbol);
        ASSERT_NE(pChart, nullptr);
        m_pChartPane->m_data.SetShowInd(0);
        pChart->ApplyIndicator();
        m_pChartPane->m_data.SetVolumeScale(1);
        m_pChartPane->m_data.SetYLabel(1);
        for (const int nMax : {9876, 987654}) {
            pChart->SetTicks({{9 * 3600, 100, 120, 120}, {9 * 3600 + 60, 100, nMax, nMax + 120}});
            pChart->SetVolumeMode(1);
            ASSERT_TRUE(pChart->CalcMaxVolume(NULL));
            ASSERT_TRUE(pChart->CalcVolumeLabels(NULL));
            // The labels are copied before the width is calculated, because that step may move
            // them to the volumes their rounded texts show.
            std::vector<int> labels;
            for (int i = 0; i < 4; ++i)
                labels.push_back(pChart->GetVolumeLabel(i));
            pChart->CalcVolumeLabelWidth(NULL);
            for (int i = 1; i < 4; ++i) {
                CString strText;
                double dShown = 0;
                FormatKeyFieldValue(pChart->GetStockKey(), &strText, labels[static_cast<size_t>(i)], MU_FIELD_TICKVOL,
                    &dShown, FALSE);
                // The small addition keeps the cast from dropping a unit when the shown value
                // comes out a hair below a whole number.
                EXPECT_EQ(pChart->GetVolumeLabel(i), static_cast<int>(dShown + 0.0001)) << nMax << " " << i;
                // Rounding to the text must not make two labels fall together. The loop starts at
                // 1 since label 0 serves as the lower neighbour.
                EXPECT_GT(pChart->GetVolumeLabel(i), pChart->GetVolumeLabel(i - 1)) << nMax << " " << i;
            }
            EXPECT_GE(pChart->GetVolumeLabel(3), nMax / 2) << nMax;
        }
    }
}

TEST_F(TickChartScalesTest, LogarithmicPercentLabelsAreFourOfTheRangesPercentages)
{
    // The chart is 1200 high so that the panel has room for the 40 % label, which the smaller
    // chart leaves out.
    CTestTickChart* pChart = OpenChart(CRect(0, 0, 600, 1200));
    ASSERT_NE(pChart, nullptr);
    pChart->SetTicks({{9 * 3600, 100, 120, 120}, {9 * 3600 + 60, 100, 9876, 9996}});
    pChart->SetVolumeMode(1);
    ASSERT_TRUE(pChart->CalcMaxVolume(NULL));
    m_pChartPane->m_data.SetVolumeScale(0);
    m_pChartPane->m_data.SetYLabel(2);
    ASSERT_TRUE(pChart->CalcVolumeLabels(NULL));
    // 0, 10, 40 and 100 % of the range: the bottom row, two above and the top.
    const std::vector<int> expected {0, 987, 3950, 9876};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pChart->GetVolumeLabel(i), expected[static_cast<size_t>(i)]) << i;
    CRect rc;
    ASSERT_TRUE(pChart->GetVolumeChartRect(NULL, &rc));
    EXPECT_EQ(CTickChartWnd::VolumeToY(0, rc, FALSE, 9876), rc.bottom - 1);
    EXPECT_EQ(CTickChartWnd::VolumeToY(9876, rc, FALSE, 9876), rc.top);
}

TEST_F(TickChartScalesTest, SubChartAreasAndDealPoints)
{
    CTestTickChart* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    // Without the indicator strip, which takes its share of the panel.
    m_pChartPane->m_data.SetShowInd(0);
    pChart->ApplyIndicator();
    pChart->SetVolumeMode(1);
    CToolArea area;
    CRect rc;
    ASSERT_TRUE(pChart->GetSubChartScale(1, &area));
    ASSERT_TRUE(pChart->GetVolumeChartRect(NULL, &rc));
    EXPECT_TRUE(area.m_bValid);
    EXPECT_EQ(area.m_rcArea, rc);
    // A failing call must also clear m_bValid, since area still holds the valid result of the call
    // before.
    EXPECT_FALSE(pChart->GetSubChartScale(3, &area));
    EXPECT_FALSE(area.m_bValid);
    EXPECT_FALSE(pChart->GetSubChartScale(2, &area)) << "no indicator is shown";
    ASSERT_TRUE(pChart->GetChartRect(&rc, 0));

    // A deal's price: a real with its decimals, rounded half away from zero.
    EXPECT_EQ(CTickChartWnd::GetDealPrice(600.5, 2), 60050);
    EXPECT_EQ(CTickChartWnd::GetDealPrice(-10.5, 0), -11);
    const CRect rcArea(0, 0, 610, 300);
    const CRect rcPrice(10, 0, 610, 301);
    pChart->SetPriceRange(200, 100);
    POINT pt = {};
    // Price 150 is the middle of 100 to 200 and falls on row 150 of rows 0 to 300. A price above
    // the range or a time before the session gives no point.
    ASSERT_TRUE(pChart->GetDealPoint(rcArea, rcPrice, 150, 9 * 3600 + 1800, &pt));
    EXPECT_EQ(pt.y, 150);
    EXPECT_EQ(pt.x, pChart->TimeToX(10, 0, 610, 300, 9 * 3600 + 1800, FALSE));
    EXPECT_FALSE(pChart->GetDealPoint(rcArea, rcPrice, 201, 9 * 3600 + 1800, &pt));
    EXPECT_FALSE(pChart->GetDealPoint(rcArea, rcPrice, 150, 8 * 3600, &pt));
}

} // namespace

namespace {

// A live minute above the day's largest raises the axis's labels with the
// bars, in a volume panel of its own and under the prices alike.
TEST_F(TickChartScalesTest, TheVolumeAxisGrowsWithALiveMinuteAboveTheDaysLargest)
{
    CTestTickChart* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    m_pChartPane->m_data.SetShowInd(0);
    pChart->ApplyIndicator();
    m_pChartPane->m_data.SetVolumeScale(1);
    m_pChartPane->m_data.SetYLabel(1);
    for (int nMode : {1, 2}) {
        // The time-based maximum does not fall by itself, so without this reset the second mode
        // would start from the first one's 9876 and miss the label 900.
        pChart->ResetChartState(TRUE);
        pChart->SetVolumeMode(nMode);
        std::vector<CTestTick> ticks = {{9 * 3600, 100, 120, 120}, {9 * 3600 + 60, 100, 900, 1020}};
        pChart->SetTicks(ticks);
        ASSERT_TRUE(pChart->RecalcScales(NULL, pChart->GetStockKey(), TRUE));
        ASSERT_EQ(pChart->GetVolumeLabel(3), 900) << nMode;
        ticks.push_back({9 * 3600 + 120, 100, 9876, 10896});
        pChart->SetTicks(ticks);
        CRect rcSecs;
        CRect rcPrice;
        CRect rcVol;
        BOOL bChanged = FALSE;
        // The notification alone has to raise both maximum and labels; no Calc function is called
        // here. The step goes from 300 to 3000, so the third one moves from 900 to 9000.
        pChart->OnTradeTimeNotify(pChart->GetStockKey(), &rcSecs, &rcPrice, &rcVol, &bChanged);
        EXPECT_EQ(pChart->GetMaxVolume(), 9876) << nMode;
        EXPECT_EQ(pChart->GetVolumeLabel(3), 9000) << nMode;
    }
}

} // namespace
