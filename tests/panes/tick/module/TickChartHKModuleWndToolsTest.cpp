// The module tick chart as a drawing-tool host: its sub-charts, the span of
// its trades, and the conversions and key moves of tool points.
#include "panes/tick/module/TickChartHKModuleWnd.h"

#include "charts/ToolPoint.h"
#include "charts/tools/ToolArea.h"
#include "tests/panes/tick/module/ModuleChartDesktop.h"

namespace {

// Drives one chart window through the calls a drawing tool makes on its host and checks the values
// that come back. Each test opens the table day, and some swap its rows through Reload before
// measuring. Expected coordinates come mostly from the chart's own layout and time map, so they
// follow the window's size. A tool point carries a row index in nTime and nPos, a trading date,
// and a value that is a price on sub-chart 0 but a client y on sub-chart 1. Tests make such points
// with PointAt, then convert, clamp or move them and compare rows, pixels and flags.
struct CAreas {
    CRect plot, price, priceLabels, volume, volumeLabels, spare, timeAxis;
};

class TickChartHKModuleWndToolsTest : public CModuleChartDesktop {
protected:
    // Cuts the current client rectangle with the chart's own layout, so a copy kept by a test
    // holds only while the window keeps its size.
    static CAreas AreasOf(CTickChartHKModuleWnd* pChart)
    {
        CRect rc;
        pChart->GetClientRect(&rc);
        CAreas a;
        pChart->GetLayout().CalcAreas(
            NULL, rc, &a.plot, &a.price, &a.priceLabels, &a.volume, &a.volumeLabels, &a.spare, &a.timeAxis);
        return a;
    }
    // The table's rows replaced, and the chart recomputed and painted over them.
    void Reload(CTestModuleChart* pChart, std::vector<CTableRow> rows)
    {
        m_table->m_rows = std::move(rows);
        // The new rows must be in the table before this call, since the chart recomputes from them
        // here.
        pChart->OnSymbolChange();
        pChart->Invalidate(FALSE);
        // Paints at once instead of waiting for the message loop, so the caller can measure
        // straight after Reload.
        pChart->UpdateWindow();
    }
    // Asks the table for its trading date rather than the clock, so points made here match the day
    // the chart is showing.
    int Today() { return CTickChartHKModuleWnd::GetTradingDate(m_table.get()); }
    // Drops both the result and bExact. A row outside the table therefore gives a clamped point
    // without any sign of it, so callers should pass rows that exist.
    CToolPoint PointAt(CTestModuleChart* pChart, int nSubChart, int nRow, double dValue)
    {
        CToolPoint p;
        BOOL bExact = FALSE;
        pChart->MakeToolPoint(nSubChart, 0, Today(), nRow, dValue, &p, &bExact);
        return p;
    }
    // The x depends on the rectangle as well as the time, so pass the same panel that the compared
    // value was computed for. nTime is in seconds since midnight.
    int XOf(CTickChartHKModuleWnd* pChart, CRect rc, int nTime) { return pChart->GetTimeMap().TimeToX(rc, nTime); }
};

TEST_F(TickChartHKModuleWndToolsTest, SubChartsAreNamedAndFoundAsToolRecordsKeepThem)
{
    CTestModuleChart* pChart = OpenTableDay();
    ASSERT_NE(pChart, nullptr);
    EXPECT_EQ(pChart->GetWndType(), 0x1001);
    EXPECT_EQ(pChart->GetSubChartCount(), 2);
    // An index outside 0 and 1 fails but still yields the name "1", so the result has to be
    // checked and not the string.
    struct {
        int nIndex;
        const char* pszName;
        BOOL bResult;
    } const names[] = {{0, "1", TRUE}, {1, "2", TRUE}, {2, "1", FALSE}, {-1, "1", FALSE}};
    for (const auto& c : names) {
        // Seeded with a value that is no sub-chart name, which shows that the string is written
        // even when the call fails.
        CString str = "x";
        EXPECT_EQ(pChart->GetSubChartName(c.nIndex, &str), c.bResult) << c.nIndex;
        EXPECT_STREQ(str, c.pszName) << c.nIndex;
    }
    // Names count from one and indexes from zero, so "2" is index 1.
    EXPECT_EQ(pChart->FindSubChart("2", TRUE), 1);
    EXPECT_EQ(pChart->FindSubChart("1", TRUE), 0);
    EXPECT_EQ(pChart->FindSubChart("3", TRUE), 0) << "an unknown name lands on the price panel";
    EXPECT_EQ(pChart->FindSubChart(NULL, TRUE), 0);

    const CAreas a = AreasOf(pChart);
    for (int nSubChart : {0, 1}) {
        CRect rc;
        ASSERT_TRUE(pChart->GetChartRect(&rc, nSubChart));
        EXPECT_EQ(rc, a.plot) << "one plot for every sub-chart";
    }
}

TEST_F(TickChartHKModuleWndToolsTest, HitTestsFindThePanelOrTheNearestOne)
{
    CTestModuleChart* pChart = OpenTableDay();
    ASSERT_NE(pChart, nullptr);
    const CAreas a = AreasOf(pChart);
    ASSERT_FALSE(a.price.IsRectEmpty());
    // The panels share an edge and a rectangle's bottom is exclusive, so the row at a.volume.top
    // belongs to the volume panel. The second case below relies on this.
    ASSERT_EQ(a.price.bottom, a.volume.top);
    const int xIn = a.plot.CenterPoint().x;
    // Two pixels left of the plot is outside both panels: an exact test gives -1 there, while
    // bNearest picks the panel by height.
    const int xBeside = a.plot.left - 2;
    struct {
        POINT pt;
        BOOL bNearest;
        int nHit;
    } const cases[] = {
        {{xIn, a.price.top + 5}, FALSE, 0},
        {{xIn, a.volume.top}, FALSE, 1},
        {{xIn, a.volume.bottom - 1}, FALSE, 1},
        {{xBeside, a.price.top + 5}, FALSE, -1},
        {{xBeside, a.price.top + 5}, TRUE, 0},
        {{xBeside, a.volume.top + 2}, TRUE, 1},
        {{xIn, a.plot.top - 3}, TRUE, 0},
        // The volume panel reaches the plot's bottom.
        {{xIn, a.plot.bottom + 3}, TRUE, 1},
    };
    for (const auto& c : cases) {
        CToolArea area;
        EXPECT_EQ(pChart->HitTestSubChart(&c.pt, &area, c.bNearest), c.nHit) << c.pt.x << "," << c.pt.y;
        // The area is filled in on a miss too, so m_bValid does not tell a hit from a miss; only
        // the returned index does.
        EXPECT_TRUE(area.m_bValid);
    }
    CToolArea area;
    const POINT pt = {xIn, a.volume.top + 1};
    ASSERT_EQ(pChart->HitTestSubChart(&pt, &area, FALSE), 1);
    // The area holds the rectangle of the panel that was hit, unlike GetChartRect, which gives the
    // whole plot for either index.
    EXPECT_EQ(area.m_rcArea, a.volume);
    EXPECT_EQ(pChart->HitTestSubChart(&pt, NULL, FALSE), 1) << "no area asked for";
}

TEST_F(TickChartHKModuleWndToolsTest, TheDataSpanEndsAtTimedTradesAndTheVolumeSpanOnWholeMinutes)
{
    CTestModuleChart* pChart = OpenTableDay();
    ASSERT_NE(pChart, nullptr);
    const int t0 = 9 * 3600 + 30 * 60 + 45;
    const int t1 = 10 * 3600 + 15 * 60 + 20;
    // Both 0 and MU_NOVALUE stand for a missing time. These two rows sit at the end so that a span
    // taken simply from the last row would come out wrong.
    Reload(pChart, {{t0, 405000, 100}, {36000, 405400, 100}, {t1, 405200, 100}, {0, 405600, 100},
                       {MU_NOVALUE, 405600, 100}});
    const CAreas a = AreasOf(pChart);
    // No row index can be -9, so a value left untouched by the call shows up.
    int nFirst = -9;
    int nLast = -9;
    CRect rc = pChart->GetSubChartDataRect(a.price, 0, &nFirst, &nLast);
    EXPECT_EQ(nFirst, 0);
    EXPECT_EQ(nLast, 2) << "the rows without a time are left out";
    EXPECT_EQ(rc.left, XOf(pChart, a.price, t0));
    EXPECT_EQ(rc.right, XOf(pChart, a.price, t1));
    EXPECT_EQ(rc.top, a.price.top);
    rc = pChart->GetSubChartDataRect(a.volume, 1, &nFirst, &nLast);
    // Whole minutes are cut down, not rounded: 34245 seconds becomes 34200 on the left, and 36920
    // becomes 36900 on the right.
    EXPECT_EQ(rc.left, XOf(pChart, a.volume, 9 * 3600 + 30 * 60)) << "09:30:45 starts the span at 09:30:00";
    EXPECT_EQ(rc.right, XOf(pChart, a.volume, 10 * 3600 + 15 * 60));
    nFirst = nLast = -9;
    // An index without data gives back the rectangle passed in, unchanged.
    EXPECT_EQ(pChart->GetSubChartDataRect(a.price, 2, &nFirst, &nLast), a.price);
    EXPECT_EQ(nFirst, -9) << "sub-chart 2 leaves the rows alone";

    // A click right of the span takes its last timed trade.
    CToolPoint tool;
    const POINT ptRight = {a.price.right - 2, a.price.top + 10};
    EXPECT_TRUE(pChart->PointToToolPoint(0, &ptRight, &tool));
    // This is the row index of the 10:15:20 trade, not its time in seconds.
    EXPECT_EQ(tool.nTime, 2);
    EXPECT_EQ(tool.nPos, 2);
    EXPECT_EQ(tool.nDate, Today());
}

TEST_F(TickChartHKModuleWndToolsTest, ScreenPointsBecomeToolPointsAndPricesRows)
{
    CTestModuleChart* pChart = OpenTableDay();
    ASSERT_NE(pChart, nullptr);
    const CAreas a = AreasOf(pChart);
    const int x = a.plot.CenterPoint().x;
    CToolPoint tool;
    // Below the volume panel: the row drawn on, and no point.
    POINT pt = {x, a.volume.bottom + 6};
    EXPECT_FALSE(pChart->PointToToolPoint(1, &pt, &tool));
    // The bottom edge is exclusive, so the last row of the panel is bottom - 1. The value is
    // clamped to it even though the call returns FALSE.
    EXPECT_EQ(tool.dValue, a.volume.bottom - 1);
    EXPECT_EQ(tool.nOpen, a.volume.bottom + 6) << "the price fields keep the row as clicked";
    pt = {x, a.volume.top + 4};
    EXPECT_TRUE(pChart->PointToToolPoint(1, &pt, &tool));
    // On the volume panel the value is the client y itself, not a traded volume.
    EXPECT_EQ(tool.dValue, a.volume.top + 4);
    pt = {x, a.price.top + 20};
    ASSERT_TRUE(pChart->PointToToolPoint(0, &pt, &tool));
    POINT back = {0, 0};
    ASSERT_TRUE(pChart->ToolPointToPoint(0, &tool, &back));
    // The price is worked out from a pixel and mapped back to one, so rounding may shift it by a
    // row.
    EXPECT_NEAR(back.y, pt.y, 1);
    EXPECT_FALSE(pChart->PointToToolPoint(2, &pt, &tool));

    // A price a hair below the scale's low counts as the low itself.
    const int nLow = pChart->GetPriceMin();
    POINT y1 = {0, 0};
    POINT y2 = {0, 0};
    // The 0.00005 falls within the tolerance at the low, whereas the 1.5 tried below does not:
    // that call fails, yet still sets y to the panel's bottom.
    EXPECT_TRUE(pChart->PriceToChartY(nLow - 0.00005, &y1, TRUE, a.plot, a.price));
    EXPECT_TRUE(pChart->PriceToChartY(nLow, &y2, TRUE, a.plot, a.price));
    EXPECT_EQ(y1.y, y2.y);
    EXPECT_FALSE(pChart->PriceToChartY(nLow - 1.5, &y1, TRUE, a.plot, a.price));
    EXPECT_EQ(y1.y, a.price.bottom);
    // y1.y still holds a.price.bottom from the call before, so the zero checked next is written by
    // this call.
    EXPECT_FALSE(pChart->PriceToChartY(pChart->GetPriceMax() + 1, &y1, FALSE, a.plot, a.price));
    EXPECT_EQ(y1.y, 0) << "without bCalc only the answer";
}

TEST_F(TickChartHKModuleWndToolsTest, StoredPointsArePlacedOnTodaysRows)
{
    CTestModuleChart* pChart = OpenTableDay();
    ASSERT_NE(pChart, nullptr);
    const int n = static_cast<int>(m_table->m_rows.size());
    // A row past either end is pulled to the nearest one and the call returns FALSE: n + 7 becomes
    // n - 1, and -3 becomes 0. The point is usable in both cases.
    struct {
        int nSubChart;
        int nIndex;
        BOOL bResult;
        int nRow;
    } const cases[] = {
        {0, 5, TRUE, 5}, {0, n + 7, FALSE, n - 1}, {0, -3, FALSE, 0}, {1, n - 1, TRUE, n - 1}, {1, n, FALSE, n - 1}};
    for (const auto& c : cases) {
        CToolPoint p;
        BOOL bExact = FALSE;
        EXPECT_EQ(pChart->MakeToolPoint(c.nSubChart, 0, Today(), c.nIndex, 40.5, &p, &bExact), c.bResult)
            << c.nIndex;
        EXPECT_EQ(p.nTime, c.nRow);
        EXPECT_EQ(p.nPos, c.nRow);
        EXPECT_TRUE(bExact);
        EXPECT_EQ(p.dValue, 40.5) << "stored unchanged";
    }
    CToolPoint p;
    // A marker to show that a point of another day gets a new date but keeps the row it had.
    p.nTime = 77;
    BOOL bExact = FALSE;
    EXPECT_FALSE(pChart->MakeToolPoint(0, 0, Today() - 1, 5, 405000, &p, &bExact));
    EXPECT_EQ(p.nDate, Today()) << "another day's point takes today's date";
    EXPECT_EQ(p.nTime, 77);
    EXPECT_TRUE(bExact);
    EXPECT_FALSE(pChart->MakeToolPoint(2, 0, Today(), 5, 12.0, &p, &bExact));

    // Every row of the day comes back as it went in, on its trade's column.
    const CAreas a = AreasOf(pChart);
    for (int i = 0; i < n; ++i) {
        const CToolPoint made = PointAt(pChart, 0, i, m_table->m_rows[i].nPrice);
        CToolPoint again;
        ASSERT_TRUE(pChart->MakeToolPoint(0, 0, made.nDate, made.nTime, made.dValue, &again, &bExact));
        // Making a point from an already made one must change nothing, or stored tools would drift
        // each time they were placed again.
        ASSERT_EQ(again, made) << i;
        POINT pt = {0, 0};
        ASSERT_TRUE(pChart->ToolPointToPoint(0, &made, &pt)) << i;
        // The column follows the trade's time and not its row number, so trades of the same second
        // share one x.
        ASSERT_EQ(pt.x, XOf(pChart, a.price, m_table->m_rows[i].nTime)) << i;
    }
    Reload(pChart, {});
    EXPECT_FALSE(pChart->MakeToolPoint(0, 0, Today(), 3, 1.0, &p, &bExact));
    // With an empty table there is no row to clamp to, so the index becomes -1; code that uses it
    // as a subscript must check first.
    EXPECT_EQ(p.nTime, -1) << "no rows at all";
}

TEST_F(TickChartHKModuleWndToolsTest, PointsOutsideTheRowsAreClampedToTheSpan)
{
    CTestModuleChart* pChart = OpenTableDay();
    ASSERT_NE(pChart, nullptr);
    const CAreas a = AreasOf(pChart);
    const int n = static_cast<int>(m_table->m_rows.size());
    int nFirst = 0;
    int nLast = 0;
    const CRect rcData = pChart->GetSubChartDataRect(a.price, 0, &nFirst, &nLast);
    CToolPoint tool = PointAt(pChart, 0, 3, 405000);
    // The starting x lies on the far side from the expected edge, so a point that was not moved
    // cannot pass. Without bClamp the x stays as given, here 17.
    struct {
        int nRow;
        int xIn;
        BOOL bClamp;
        BOOL bResult;
        int xOut;
    } const cases[] = {
        {n + 4, a.plot.left + 1, TRUE, TRUE, rcData.right},
        {-2, a.plot.right + 5, TRUE, FALSE, rcData.left},
        {n + 4, 17, FALSE, FALSE, 17},
    };
    for (const auto& c : cases) {
        // Only the row changes; the date and price stay those of a valid point on row 3.
        tool.nTime = tool.nPos = c.nRow;
        POINT pt = {c.xIn, 0};
        // Reset for each case, so the TRUE checked below comes from this call, even where the call
        // itself returns FALSE.
        BOOL bInside = FALSE;
        EXPECT_EQ(pChart->ToolPointToPointClamped(0, &pt, &tool, c.bClamp, &bInside), c.bResult) << c.nRow;
        EXPECT_EQ(pt.x, c.xOut) << c.nRow;
        EXPECT_TRUE(bInside);
    }
    POINT pt = {0, 0};
    tool.nTime = 3;
    BOOL bInside = FALSE;
    EXPECT_FALSE(pChart->ToolPointToPointClamped(2, &pt, &tool, TRUE, &bInside));
    EXPECT_FALSE(pChart->ToolPointToPoint(2, &tool, &pt)) << "sub-chart 2 has no rows";
}

TEST_F(TickChartHKModuleWndToolsTest, ArrowKeysMoveAPointByRowsMinutesTicksAndRows)
{
    CTestModuleChart* pChart = OpenTableDay();
    ASSERT_NE(pChart, nullptr);
    const int nBase = 10 * 3600;
    Reload(pChart, {{nBase, 405000, 100}, {0, 405200, 100}, {0, 405400, 100}, {nBase + 10, 405600, 100},
                       {nBase + 30, 405800, 100}, {nBase + 75, 406000, 100}, {nBase + 200, 406200, 100}});
    const CAreas a = AreasOf(pChart);
    int nNew = -1;
    bool bNext = true;
    bool bPrev = true;
    CToolPoint to;
    // Right over the rows without a time.
    CToolPoint from = PointAt(pChart, 0, 0, 405000);
    EXPECT_TRUE(pChart->MoveToolPoint(0, &from, &to, 1, 0, &nNew, &bNext, &bPrev));
    // One step from row 0 lands on row 3, because rows 1 and 2 have time 0 and are passed over.
    EXPECT_EQ(to.nTime, 3);
    EXPECT_EQ(to.dValue, 405600);
    from = PointAt(pChart, 0, 6, 406200);
    EXPECT_FALSE(pChart->MoveToolPoint(0, &from, &to, 1, 0, &nNew, &bNext, &bPrev)) << "the last row holds";
    // The volume panel steps a minute: 10:00:10 to 10:01:15.
    from = PointAt(pChart, 1, 3, a.volume.top + 5);
    EXPECT_TRUE(pChart->MoveToolPoint(1, &from, &to, 1, 0, &nNew, &bNext, &bPrev));
    // Row 4 at 10:00:30 is skipped because it shares its minute with the starting row; row 5 is
    // the first in a later one.
    EXPECT_EQ(to.nTime, 5);
    EXPECT_EQ(to.dValue, a.volume.top + 5);

    // One step is one pixel here, and negative steps go up. From top + 3, five up would reach top
    // - 2, so the value stops at top + 1 and bPrev hands the point to panel 0. From bottom - 3,
    // five down would reach bottom + 2, so it stops at bottom - 1 with no flag, as no panel
    // follows.
    struct {
        int nSubChart;
        double dValue;
        int nValueSteps;
        int nNew;
        bool bNext;
        bool bPrev;
        double dTo;
    } const vertical[] = {
        {1, a.volume.top + 3.0, -5, 0, false, true, a.volume.top + 1.0},
        {1, a.volume.bottom - 3.0, 5, 1, false, false, a.volume.bottom - 1.0},
        {1, a.volume.top + 10.0, 2, 1, false, false, a.volume.top + 12.0},
    };
    for (const auto& c : vertical) {
        from = PointAt(pChart, c.nSubChart, 2, c.dValue);
        pChart->MoveToolPoint(c.nSubChart, &from, &to, 0, c.nValueSteps, &nNew, &bNext, &bPrev);
        EXPECT_EQ(nNew, c.nNew) << c.dValue;
        EXPECT_EQ(bNext, c.bNext) << c.dValue;
        EXPECT_EQ(bPrev, c.bPrev) << c.dValue;
        EXPECT_EQ(to.dValue, c.dTo) << c.dValue;
    }

    // Down past the scale's low hands the point to the volume panel; up
    // past its high only clamps.
    const int nLow = pChart->GetPriceMin();
    const int nHigh = pChart->GetPriceMax();
    from = PointAt(pChart, 0, 2, nLow);
    // A positive step moves down the screen, which means a lower price.
    pChart->MoveToolPoint(0, &from, &to, 0, 1, &nNew, &bNext, &bPrev);
    EXPECT_EQ(nNew, 1);
    EXPECT_TRUE(bNext);
    EXPECT_FALSE(bPrev);
    from = PointAt(pChart, 0, 2, nHigh);
    pChart->MoveToolPoint(0, &from, &to, 0, -1, &nNew, &bNext, &bPrev);
    EXPECT_EQ(nNew, 0);
    EXPECT_FALSE(bNext);
    EXPECT_FALSE(bPrev);
    // The clamped price may fall one unit short of the high, so the check leaves room for it.
    EXPECT_GE(to.dValue, nHigh - 1);
}

TEST_F(TickChartHKModuleWndToolsTest, PriceStepsMoveByTheTickAndAtLeastAPixel)
{
    CTestModuleChart* pChart = OpenTableDay();
    ASSERT_NE(pChart, nullptr);
    const CAreas a = AreasOf(pChart);
    int nNew = -1;
    bool bNext = true;
    bool bPrev = true;
    // 0700.HK steps by 0.200 here: the fraction is dropped before mapping.
    ASSERT_EQ(m_table->FindSpread(405000), 200);
    const double dDown = pChart->StepToolPrice(405000.5, 1, a.price, &nNew, &bNext, &bPrev);
    EXPECT_LT(dDown, 405000.5);
    // One tick below 405000 is 404800. The margin of a tick is there because a step widens when a
    // tick is smaller than a pixel.
    EXPECT_NEAR(dDown, 404800, 200);
    EXPECT_EQ(nNew, 0);
    EXPECT_FALSE(bNext);
    const double dUp = pChart->StepToolPrice(405000, -3, a.price, &nNew, &bNext, &bPrev);
    // Three ticks up give 405000 + 3 * 200 = 405600.
    EXPECT_NEAR(dUp, 405600, 200);
    // With no steps the price comes back untouched, including the fraction that a real step drops.
    EXPECT_EQ(pChart->StepToolPrice(405000.5, 0, a.price, &nNew, &bNext, &bPrev), 405000.5);
    // The pixel reached is always a new one.
    POINT y0 = {0, 0};
    POINT y1 = {0, 0};
    pChart->PriceToChartY(405000, &y0, TRUE, a.plot, a.price);
    pChart->PriceToChartY(pChart->StepToolPrice(405000, 1, a.price, &nNew, &bNext, &bPrev), &y1, TRUE, a.plot,
        a.price);
    // Screen y grows downwards, so a lower price must have a larger y. Equal values would mean
    // that a key press moved nothing on screen.
    EXPECT_GT(y1.y, y0.y);
}

TEST_F(TickChartHKModuleWndToolsTest, APointOnTodaysNewestRowAnchorsTheTool)
{
    CTestModuleChart* pChart = OpenTableDay();
    ASSERT_NE(pChart, nullptr);
    const int n = static_cast<int>(m_table->m_rows.size());
    EXPECT_TRUE(pChart->IsLastTickPoint(0, Today(), n - 1));
    EXPECT_FALSE(pChart->IsLastTickPoint(0, Today(), n - 2));
    EXPECT_FALSE(pChart->IsLastTickPoint(1, Today() - 1, n - 1));
    EXPECT_TRUE(pChart->IsLastTickPoint(2, Today(), 3)) << "any row of today on sub-chart 2";
    EXPECT_FALSE(pChart->IsLastTickPoint(3, Today(), n - 1));

    // The flag is the point's before the move, even when it moves off the row.
    CToolPoint from = PointAt(pChart, 0, n - 1, 405000);
    CToolPoint to;
    int nNew = 0;
    bool bNext = false;
    bool bPrev = false;
    // The move starts on the newest row and goes two rows back, yet the anchor is set, since the
    // starting row decides.
    EXPECT_TRUE(pChart->MoveToolPoint(0, &from, &to, -2, 0, &nNew, &bNext, &bPrev));
    EXPECT_TRUE(pChart->HasToolAnchor());
    from = to;
    // This goes forward again but starts off the newest row, so it clears the anchor. A tool moved
    // onto that row is anchored only by a later call.
    pChart->MoveToolPoint(0, &from, &to, 2, 0, &nNew, &bNext, &bPrev);
    EXPECT_FALSE(pChart->HasToolAnchor());
    pChart->UpdateToolAnchor(0, 0, Today(), n - 1, 0);
    EXPECT_TRUE(pChart->HasToolAnchor());
    // TRUE walks back and FALSE walks forward; going forward from 2 stays at 2 instead of wrapping
    // round to 0.
    EXPECT_EQ(CTickChartHKModuleWnd::GetNextSubChart(2, TRUE), 1);
    EXPECT_EQ(CTickChartHKModuleWnd::GetNextSubChart(2, FALSE), 2);
    EXPECT_EQ(CTickChartHKModuleWnd::GetNextSubChart(0, FALSE), 1);
}

} // namespace
