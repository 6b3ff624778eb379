/*
 * Checks the overlay indicators by value, by name and colour, and by the pixels they draw. The
 * value tests run the chart's full and tick passes over bars made here and compare the records
 * exactly. The drawing tests keep the same closes twice: the indicator is calculated from a bar
 * series, while Draw gets the chart's data set through its parameter block. An indicator has to be
 * calculated before it is drawn or asked for its range.
 */
#include "charts/TAObj.h"
#include "charts/indicators/TAIndicator.h"
#include "charts/indicators/TAMapping.h"
#include "panes/tick/TADataSeries.h"
#include "tests/charts/ChartFixtures.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include "../BarFixture.h"
#include "ChartPasses.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace {

// One indicator to build: the four numbers go to the factory in this order, and unused ones are 0.
struct OverlayCase {
    UINT nID;
    int p[4];
};

const OverlayCase OVERLAYS[] = {
    {3001, {5, 0, 0, 0}},  {3002, {5, 1, 3, 0}},        {3003, {7, 2, 4, 0}},
    {3004, {1, 1, 5, 0}},  {3008, {10, 3, 3, 2}},       {3009, {20, 200, 200, 1}},
};

std::shared_ptr<CTAIndicator> Make(CTAObj& chart, const OverlayCase& c)
{
    return chart.CreateIndicator4(c.nID, 1, c.p[0], c.p[1], c.p[2], c.p[3], "");
}

// Puts a new bar in the slot instead of changing the old one. Open and close are the same and the
// range is 5 either way, so a close of 5000 gives 5005 and 4995. A date of 0 makes the slot empty.
void SetBar(CTABarSeries& bars, int i, LONG lDate, LONG lClose)
{
    bars.SetAt(i, new CTABar(lDate, 0, lClose, lClose + 5, lClose - 5, lClose, 100.0));
}

// Compares with ASSERT_EQ and no tolerance: a tick has to come to the same double as the full
// pass, not merely to a close one. The number of values in each record has to agree too.
void ExpectSameRecords(CTAIndicator& tick, CTAIndicator& full, const char* pszStep)
{
    ASSERT_EQ(tick.GetRecordCount(), full.GetRecordCount()) << pszStep;
    for (int i = 0; i < full.GetRecordCount(); ++i) {
        const CTAValueRecordRef a = tick.GetRecord(i);
        const CTAValueRecordRef b = full.GetRecord(i);
        ASSERT_TRUE(a && b);
        ASSERT_EQ(a->GetValueCount(), b->GetValueCount()) << pszStep << " bar " << i;
        for (UINT nLine = 0; nLine < b->GetValueCount(); ++nLine)
            ASSERT_EQ(a->GetValue(nLine), b->GetValue(nLine))
                << pszStep << " id " << full.GetID() << " bar " << i << " line " << nLine;
    }
}

// Ticks move the last bar, then a new bar opens; each update must leave
// exactly what a whole recalculation over the same bars gives.
TEST(OverlayIndicatorsTest, TickUpdatesEqualAFullRecalculation)
{
    // The fixed seed repeats the same walk on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_int_distribution<LONG> move(-40, 40);
    CTABarSeries bars;
    bars.SetSize(60);
    LONG lClose = 5000;
    for (int i = 0; i < 60; ++i) {
        lClose += move(random);
        // One empty slot, after which every window starts again.
        SetBar(bars, i, i == 31 ? 0 : 20240101 + i, lClose);
    }
    CTAObj chart;
    for (const OverlayCase& c : OVERLAYS) {
        std::shared_ptr<CTAIndicator> tick = Make(chart, c);
        ASSERT_TRUE(tick);
        ASSERT_TRUE(CalcFull(*tick, bars));
        // Each indicator gets its own copies of the bars, because the steps below replace and add
        // bars and the next case has to start from the same 60.
        CTABarSeries work;
        work.SetSize(bars.GetSize());
        for (int i = 0; i < bars.GetSize(); ++i)
            work.SetAt(i, new CTABar(*bars.GetAt(i)));
        // Steps 3, 7 and 11 open a new bar and the others move the last one, so the series ends
        // with 63 bars. A move passes nChanged 0 and prepares only the last record; a new bar
        // passes 1 and prepares the one before it as well.
        for (int nStep = 0; nStep < 12; ++nStep) {
            int nChanged = 0;
            const int n = work.GetSize();
            if (nStep % 4 == 3) {
                work.SetSize(n + 1);
                // n was read before the series grew, so it is the index of the new slot and n - 1
                // is the bar that was last until now.
                SetBar(work, n, 20240301 + nStep, work.GetAt(n - 1)->GetClose() + move(random));
                nChanged = 1;
            } else {
                SetBar(work, n - 1, work.GetAt(n - 1)->GetDate(), work.GetAt(n - 1)->GetClose() + move(random));
            }
            ASSERT_TRUE(CalcTick(*tick, work, nChanged));
            // Made anew at each step, so that nothing carried along by the ticks can reach the
            // result they are compared with.
            std::shared_ptr<CTAIndicator> full = Make(chart, c);
            ASSERT_TRUE(CalcFull(*full, work));
            ExpectSameRecords(*tick, *full, nStep % 4 == 3 ? "new bar" : "tick");
        }
    }
}

TEST(OverlayIndicatorsTest, NamesColoursAndValidValues)
{
    CTestColorSet colors;
    CTAObj chart;
    chart.SetColorSet(&colors);
    std::shared_ptr<CTAIndicator> ema = chart.CreateIndicator(3001, 1, 5, 1, 0, "");
    std::shared_ptr<CTAIndicator> sma = chart.CreateIndicator(3006, 1, 5, 0, 0, "");
    // The same period of 5 gives a maximum parameter of 10 for id 3001 and 5 for id 3006.
    EXPECT_EQ(ema->GetMaxParam(), 10);
    EXPECT_EQ(sma->GetMaxParam(), 5);
    // Colour i holds the value i, so a colour read back is the number of the slot it came from.
    for (int i = 0; i < 300; ++i)
        colors.Set(i, static_cast<COLORREF>(i));
    EXPECT_EQ(ema->GetLineColor(0), 216u);
    EXPECT_EQ(sma->GetLineColor(0), 221u);
    // The average accepts 0 as a value and the channel below does not, though it accepts 0.5. This
    // is the rule that decides what a line's range may include.
    EXPECT_TRUE(sma->IsValidValue(0.0, 0));
    EXPECT_FALSE(sma->IsValidValue(-1.0, 0));
    EXPECT_FALSE(sma->IsValidValue(TA_EMPTY_VALUE, 0));

    std::shared_ptr<CTAIndicator> channel = chart.CreateIndicator4(3008, 1, 10, 3, 6, 2, "");
    const COLORREF expected[] = {229, 230, 228, 229, 231};
    for (int nLine = 0; nLine < 5; ++nLine)
        EXPECT_EQ(channel->GetLineColor(nLine), expected[nLine]) << nLine;
    EXPECT_FALSE(channel->IsValidValue(0.0, 0));
    EXPECT_TRUE(channel->IsValidValue(0.5, 0));
    EXPECT_EQ(channel->GetLineCount(), 5);

    std::shared_ptr<CTAIndicator> one = chart.CreateIndicator4(3008, 1, 10, 3, 3, 1, "");
    EXPECT_TRUE(one->GetLineName(0, 1, 0, FALSE).Right(3) == "_3%");
    EXPECT_TRUE(one->GetLineName(1, 1, 0, FALSE).Right(2) == "10");
    EXPECT_TRUE(one->GetLineName(2, 1, 0, FALSE).Right(3) == "_3%");
    // The widths are given in hundredths: 200 is named 2.00 and 150 is named 1.50.
    std::shared_ptr<CTAIndicator> bands = chart.CreateIndicator4(3009, 1, 20, 200, 150, 1, "");
    EXPECT_TRUE(bands->GetLineName(0, 1, 0, FALSE).Right(4) == "2.00");
    EXPECT_TRUE(bands->GetLineName(2, 1, 0, FALSE).Right(4) == "1.50");
    EXPECT_EQ(bands->GetLineColor(1), 239u);
    EXPECT_EQ(bands->GetLineColor(0), 240u);
    EXPECT_EQ(bands->GetLineColor(2), 241u);
}

// The high and low of a line leave out what the indicator does not draw: an
// average keeps 0, a band drops it; both drop negatives and the empty value.
// Three hundred bars span two blocks of records.
TEST(OverlayIndicatorsTest, LineRangesSkipWhatIsNotDrawn)
{
    // dMin is the lowest value expected over all bars; it is where the two indicators differ.
    struct Case {
        OverlayCase indicator;
        double dMin;
    } cases[] = {
        {{3006, {1, 0, 0, 0}}, 0.0},
        {{3008, {1, 3, 3, 2}}, 5.0},
    };
    CTestColorSet colors;
    CTAObj chart;
    chart.SetColorSet(&colors);
    CTABarSeries bars;
    FillCloses(bars, std::vector<LONG>(300, 100));
    for (const Case& c : cases) {
        std::shared_ptr<CTAIndicator> indicator = Make(chart, c.indicator);
        ASSERT_TRUE(CalcFull(*indicator, bars)) << c.indicator.nID;
        // The computed values are overwritten, so the range depends only on which values the
        // indicator accepts and not on its formula.
        for (int i = 0; i < 300; ++i)
            indicator->GetRecord(i)->SetValue(5.0, 0);
        const std::pair<int, double> values[] = {{0, 10.0}, {1, -5.0}, {2, TA_EMPTY_VALUE}, {3, 0.0}, {299, 20.0}};
        for (const auto& [i, v] : values)
            indicator->GetRecord(i)->SetValue(v, 0);
        // Each call starts from the unset values, so no result carries over from the one before.
        auto range = [&](int nFirst, int nLast) {
            double dMax = TA_RANGE_UNSET_MAX;
            double dMin = TA_RANGE_UNSET_MIN;
            indicator->GetLineRange(nFirst, nLast, 0, &dMax, &dMin);
            return std::make_pair(dMax, dMin);
        };
        // -5 and the empty value drop out for both. The 0 on bar 3 is the minimum for id 3006,
        // while id 3008 passes over it to 5. The 20 on bar 299 is found only if the search goes on
        // into the second block.
        EXPECT_EQ(range(0, 299), std::make_pair(20.0, c.dMin)) << c.indicator.nID;
        // Bars 4 to 298 leave out all five special values, which shows that both ends of the range
        // are kept.
        EXPECT_EQ(range(4, 298), std::make_pair(5.0, 5.0)) << c.indicator.nID;
        EXPECT_EQ(range(0, 500).first, 20.0) << "past the bars";
    }
}

class OverlayDrawTest : public CHeadlessDesktop {
protected:
    static constexpr COLORREF LINE = RGB(255, 0, 0);
    static constexpr COLORREF PAPER = RGB(255, 255, 255);
    static constexpr int BARS = 40;

    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        MUHistData records[BARS] = {};
        m_bars.SetSize(BARS);
        for (int i = 0; i < BARS; ++i) {
            // The closes climb from 15000 to 17700 in steps of 300 and start again every ten bars.
            // Any average of them lies between these two, which the scales in the tests rely on.
            const LONG lClose = 15000 + (i % 10) * 300;
            SetBar(m_bars, i, 20240101 + i, lClose);
            // Bar takes the close twice and then the high and the low, an order other than that of
            // the CTABar constructor in SetBar.
            records[i] = Bar(20240101 + i, 100.0, lClose, lClose, lClose + 5, lClose - 5);
        }
        ASSERT_TRUE(m_chart.CreateDataSet(nullptr, 0, "", records, BARS, 0, 0, 0, BARS));
        m_block = m_chart.GetMainDataSet();
        m_colors.Set(0, PAPER);
        m_colors.Set(216, LINE);
        m_chart.SetColorSet(&m_colors);
        ASSERT_TRUE(m_dc.CreateCompatibleDC(nullptr));
        ASSERT_TRUE(m_bitmap.CreateBitmap(WIDTH, HEIGHT, 1, 32, nullptr));
        m_pOld = m_dc.SelectObject(&m_bitmap);
        m_dc.FillSolidRect(0, 0, WIDTH, HEIGHT, PAPER);
    }
    void TearDown() override
    {
        // The old bitmap goes back in before the DC is deleted, as GDI does not delete a bitmap
        // that is still selected. m_pOld may be one of MFC's temporary wrappers, so it has to be
        // used before the temporary maps are cleared.
        m_dc.SelectObject(m_pOld);
        m_dc.DeleteDC();
        CGdiObject::DeleteTempMap();
        CDC::DeleteTempMap();
        CHeadlessDesktop::TearDown();
    }
    TA_DRAW_PARAM Param(double dMax, double dMin)
    {
        TA_DRAW_PARAM param{};
        param.pDC = &m_dc;
        param.pBarData = m_block.get();
        param.pOwnData = m_block.get();
        param.rcPlot = m_rcPlot;
        param.rcArea = m_rcPlot;
        param.rcScale = CRect(m_rcPlot.right, m_rcPlot.top, WIDTH, m_rcPlot.bottom);
        // The clip covers the whole bitmap, not just the plot, so it does not hide a line that
        // leaves the plot.
        param.rcClip = CRect(0, 0, WIDTH, HEIGHT);
        param.nFirst = 0;
        param.nLast = BARS - 1;
        param.dPriceMax = dMax;
        param.dPriceMin = dMin;
        param.nBarWidth = 3;
        param.pOwner = &m_chart;
        param.nPenWidth = 1;
        return param;
    }
    // Rows of the line's pixels: first and last, or -1 without any.
    void LineRows(int& nTop, int& nBottom, int& nCount)
    {
        nTop = nBottom = -1;
        nCount = 0;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                // Only the exact line colour counts. Rows are read from the top down, so the first
                // hit is the top row and the last one the bottom row.
                if (m_dc.GetPixel(x, y) != LINE)
                    continue;
                if (nTop < 0)
                    nTop = y;
                nBottom = y;
                ++nCount;
            }
        }
    }
    std::shared_ptr<CTAIndicator> Computed(int nPeriod)
    {
        std::shared_ptr<CTAIndicator> ma = m_chart.CreateIndicator(3001, 1, nPeriod, 0, 0, "");
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. The null
        // test comes first, so a failed creation is reported without being dereferenced here.
        EXPECT_TRUE(ma && CalcFull(*ma, m_bars));
        return ma;
    }

    static constexpr int WIDTH = 220;
    static constexpr int HEIGHT = 160;
    const CRect m_rcPlot{10, 20, 190, 140};
    // Declared before the chart, which keeps a pointer to it, so that it is destroyed after the
    // chart.
    CTestColorSet m_colors;
    CTAObj m_chart;
    CTABarSeries m_bars;
    std::shared_ptr<CTADataSeries> m_block;
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pOld = nullptr;
};

TEST_F(OverlayDrawTest, LineLiesWhereTheScaleMapsItsValues)
{
    std::shared_ptr<CTAIndicator> ma = Computed(5);
    const double dMax = 20000.0, dMin = 10000.0;
    ma->Draw(Param(dMax, dMin));
    int nTop, nBottom, nCount;
    LineRows(nTop, nBottom, nCount);
    ASSERT_GT(nCount, 0);
    double dHigh = -1e9, dLow = 1e9;
    // Bars 0 to 3 have no whole window of five and hold the empty value, which would spoil the
    // high and low.
    for (int i = 4; i < BARS; ++i) {
        dHigh = std::max(dHigh, ma->GetRecord(i)->GetValue(0));
        dLow = std::min(dLow, ma->GetRecord(i)->GetValue(0));
    }
    CRect rcLine = m_rcPlot;
    // Rows count downwards, so the highest value gives the smallest y. One pixel either way is
    // allowed for rounding.
    EXPECT_GE(nTop, CTAMapping::ValueToYLinear(dHigh, rcLine, dMax, dMin) - 1);
    EXPECT_LE(nBottom, CTAMapping::ValueToYLinear(dLow, rcLine, dMax, dMin) + 1);
    // The line starts at the first bar with a whole window.
    const int x = CTAMapping::BarToX(m_rcPlot, 4, 0, BARS - 1);
    const int y = CTAMapping::ValueToYLinear(ma->GetRecord(4)->GetValue(0), m_rcPlot, dMax, dMin);
    EXPECT_EQ(m_dc.GetPixel(x, y), LINE);
    // 40 bars over 180 pixels are about 4.5 pixels each, so this column lies between bars 3 and 4.
    // A line drawn from the empty bar 3 would have to cross it.
    for (int yy = 0; yy < HEIGHT; ++yy)
        EXPECT_NE(m_dc.GetPixel(x - 3, yy), LINE) << yy;
}

TEST_F(OverlayDrawTest, ValuesOffTheScaleStayOnItsEdges)
{
    std::shared_ptr<CTAIndicator> ma = Computed(5);
    // Every average is above this scale's top: the line runs along the top edge.
    ma->Draw(Param(12000.0, 10000.0));
    int nTop, nBottom, nCount;
    LineRows(nTop, nBottom, nCount);
    ASSERT_GT(nCount, 0);
    // The averages are at least 15000 and the scale ends at 12000. The line is held at the edge,
    // not dropped, and with a pen of width 1 it fills just the top row of the plot.
    EXPECT_EQ(nTop, m_rcPlot.top);
    EXPECT_EQ(nBottom, m_rcPlot.top);
}

TEST_F(OverlayDrawTest, EmptyValuesAndLogScale)
{
    // A period longer than the bars leaves every value empty: nothing is drawn.
    Computed(100)->Draw(Param(20000.0, 10000.0));
    int nTop, nBottom, nCount;
    LineRows(nTop, nBottom, nCount);
    EXPECT_EQ(nCount, 0);

    // On a logarithmic price scale the line maps logarithms linearly.
    m_chart.SetLogScale(TRUE);
    std::shared_ptr<CTAIndicator> ma = Computed(5);
    ma->Draw(Param(20000.0, 10000.0));
    const int x = CTAMapping::BarToX(m_rcPlot, 4, 0, BARS - 1);
    // 15000 lies halfway up a linear scale from 10000 to 20000 but ln 1.5 / ln 2, about 58%, up
    // the logarithmic one. Over 120 rows that is some ten pixels, so a line drawn on the linear
    // scale would miss this point.
    const int y = CTAMapping::ValueToYLinear(std::log(ma->GetRecord(4)->GetValue(0)), m_rcPlot, std::log(20000.0),
                                             std::log(10000.0));
    EXPECT_EQ(m_dc.GetPixel(x, y), LINE);
}

} // namespace
