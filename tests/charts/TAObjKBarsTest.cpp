/*
 * Draws candles, price bars and close lines with CTAObj on a 200 by 120 pixel canvas, then reads
 * back single pixels and colour counts. SetUp makes a fresh canvas for each test. DrawBar is given
 * its rectangle directly, while DrawBars and DrawCloseLine work on the bars that SetBars loaded
 * before them.
 */
#include "charts/TAObj.h"

#include "tests/charts/ChartDrawFixture.h"

#include <gtest/gtest.h>

using chartdraw::DOWN;
using chartdraw::PAPER;
using chartdraw::PLAIN;
using chartdraw::UP;

namespace {

class TAObjKBarsTest : public chartdraw::CChartDrawTest {
protected:
    void SetUp() override
    {
        CChartDrawTest::SetUp();
        MakeDC(200, 120);
    }
};

COLORREF HalfTone(COLORREF a, COLORREF b)
{
    return RGB((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2,
        (GetBValue(a) + GetBValue(b)) / 2);
}

} // namespace

TEST_F(TAObjKBarsTest, WicksWidenFromElevenPixelBodies)
{
    struct Case {
        int nWidth, nWick;
    } const cases[] = {{10, 1}, {11, 2}, {22, 4}};
    for (const Case& c : cases) {
        // Wiping the canvas keeps the wick of the previous case out of the counts.
        m_dc.FillSolidRect(0, 0, 200, 120, PAPER);
        m_chart.DrawBar(&m_dc, CRect(20, 50, 20 + c.nWidth, 70), 10, 100, 1, UP, FALSE);
        EXPECT_EQ(CountInRow(30, 0, 200, UP), c.nWick) << c.nWidth;
        EXPECT_EQ(CountInRow(100, 0, 200, UP), c.nWick) << "the low is included";
        EXPECT_EQ(CountInRow(101, 0, 200, UP), 0);
    }
}

TEST_F(TAObjKBarsTest, UpCandlesAreHollowOnlyWhenTallEnough)
{
    // The body grows by one row, so 50 to 51 covers rows 50 and 51 and leaves no room for a hollow
    // inside.
    m_chart.DrawBar(&m_dc, CRect(20, 50, 29, 51), 50, 51, 1, UP, TRUE);
    EXPECT_EQ(CountInColumn(24, 40, 60, UP), 2) << "a body 2 pixels high is solid";

    m_chart.DrawBar(&m_dc, CRect(60, 50, 69, 60), 50, 60, 1, DOWN, TRUE);
    EXPECT_EQ(m_dc.GetPixel(61, 55), HalfTone(PAPER, DOWN));
    EXPECT_EQ(m_dc.GetPixel(60, 55), DOWN);
    EXPECT_EQ(m_dc.GetPixel(61, 60), DOWN) << "the body grows by one pixel";

    // With the last argument FALSE the same body is filled solid.
    m_chart.DrawBar(&m_dc, CRect(100, 50, 109, 60), 50, 60, 1, DOWN, FALSE);
    EXPECT_EQ(m_dc.GetPixel(102, 55), DOWN);
}

TEST_F(TAObjKBarsTest, UnchangedBarsTakeTheDownColourAndGapsAreSkipped)
{
    // Slots of 20 pixels in a 200-pixel plot.
    SetBars({Bar(20240102, 1, 50, 50, 80, 20), Bar(20240103, 1, 60, 40, 80, 20), Bar(20240104, 1, 60, 0, 80, 20)},
        10);
    const CRect rcPlot(0, 0, 200, 100);
    m_chart.DrawBars(&m_dc, nullptr, &m_settings, rcPlot, 1, 0, 9, 100.0, 0.0, 9, FALSE);
    EXPECT_EQ(m_dc.GetPixel(10, 50), DOWN);
    // The second bar is centred at 30 and its body starts 4 pixels further left, so x 26 is its
    // edge.
    EXPECT_EQ(m_dc.GetPixel(26, 50), UP);
    EXPECT_EQ(CountInColumn(50, 0, 100, UP) + CountInColumn(50, 0, 100, DOWN), 0) << "a zero open is no bar";
    // The skipped third bar leaves the second as the last one drawn; the rectangle runs from its
    // body to the plot's right edge.
    CRect rcLast;
    m_chart.GetLastBarRect(&rcLast);
    EXPECT_EQ(rcLast, CRect(30 - 4, 0, 200, 100));
}

TEST_F(TAObjKBarsTest, TheCloseLineBridgesMissingPricesAtItsPenWidth)
{
    SetBars({Bar(20240102, 1, 20, 20, 20, 20), Bar(20240103, 1, 0, 50, 50, 50), Bar(20240104, 1, 60, 60, 60, 60)},
        10);
    const CRect rcPlot(0, 0, 200, 100);
    m_chart.DrawCloseLine(&m_dc, nullptr, &m_settings, rcPlot, 0, 9, 100.0, 0.0, 9, 1, FALSE);
    // From (10, 80) to (50, 40): through (30, 60), not towards a missing 0.
    EXPECT_EQ(m_dc.GetPixel(30, 60), PLAIN);
    EXPECT_EQ(CountInColumn(30, 0, 100, PLAIN), 1);

    m_dc.FillSolidRect(0, 0, 200, 120, PAPER);
    // Equal closes give a level line, so the pixel count in a column is the pen width.
    SetBars(chartdraw::FlatBars({50, 50, 50}), 10);
    m_chart.DrawCloseLine(&m_dc, nullptr, &m_settings, rcPlot, 0, 9, 100.0, 0.0, 9, 2, FALSE);
    EXPECT_EQ(CountInColumn(30, 0, 100, PLAIN), 2);
}

TEST_F(TAObjKBarsTest, BarStyleTicksTheCloseOnTheRight)
{
    // The close of 60 lies at y 40 and the open of 40 at y 60.
    SetBars({Bar(20240102, 1, 60, 40, 80, 20)}, 10);
    m_chart.DrawBars(&m_dc, nullptr, &m_settings, CRect(0, 0, 200, 100), 2, 0, 9, 100.0, 0.0, 9, FALSE);
    EXPECT_EQ(CountInRow(40, 0, 200, PLAIN), 1 + 4) << "the wick and the close tick to the body's right";
    EXPECT_EQ(CountInRow(60, 0, 200, PLAIN), 1) << "no open tick";
}
