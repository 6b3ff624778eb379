/*
 * Tests how a chart object moves, drags, places and finds the anchors of drawing tools. Most tests
 * use ten daily bars on a fixed value scale, so positions and prices can be worked out by hand;
 * the last one loads and scrolls a longer history through a stock key. The search for a bar by
 * time is compared with a second, deliberately simple implementation written here from calendar
 * arithmetic, over pseudo-random data. Where pixels matter, the expected values come from the
 * chart's own coordinate functions, so these tests check the anchor rules and not the scaling.
 */
#include "tests/charts/ChartDrawFixture.h"

#include <chrono>
#include <random>
#include <utility>
#include <vector>

using namespace chartdraw;

namespace {

// The chart rectangle shared by the tests; the plot area is derived from it with CalcPlotRect.
const CRect CHART(0, 0, 400, 200);

class TAObjAnchorsTest : public CChartDrawTest {
protected:
    // Ten daily bars shown in ten slots, closes 100 to 145, values 50 to 150.
    void TenBars()
    {
        SetBars(FlatBars({100, 105, 110, 115, 120, 125, 130, 135, 140, 145}), 10);
        m_chart.SetValueHigh(0, 150);
        m_chart.SetValueLow(0, 50);
    }
    // Sets the position and the value only; the other fields keep the defaults of CToolPoint.
    static CToolPoint At(int nPos, double dValue)
    {
        CToolPoint point;
        point.nPos = nPos;
        point.dValue = dValue;
        return point;
    }
};

// An independent reading of "the same bar": calendar days, Sunday weeks,
// months, and minutes for every other frequency.
int Days(int nDate)
{
    using namespace std::chrono;
    const year_month_day ymd{year{nDate / 10000}, month{static_cast<unsigned>(nDate / 100 % 100)},
        day{static_cast<unsigned>(nDate % 100)}};
    // Counts days from 1970-01-01, so 19700102 gives 1 and dates can be compared across months and
    // years.
    return sys_days(ymd).time_since_epoch().count();
}

bool SameBar(int nFreq, std::pair<int, int> a, std::pair<int, int> b)
{
    switch (nFreq) {
    case FREQ_DAY:
    case FREQ_ADJ_DAY:
        return Days(a.first) == Days(b.first);
    case FREQ_WEEK:
    // Sunday 20240616 is day 19890 and (19890 + 4) / 7 = 2842; Saturday 20240622 still gives 2842,
    // and the Sunday after it 2843.
    case FREQ_ADJ_WEEK: {
        // 1970-01-01 was a Thursday: Sunday-based weeks start 4 days later.
        auto week = [](int nDate) { return (Days(nDate) + 4) / 7; };
        return week(a.first) == week(b.first);
    }
    // The longer periods compare year and month too, so two dates in one quarter but in different
    // months are not the same bar.
    case FREQ_MONTH:
    case FREQ_ADJ_MONTH:
    case FREQ_QUARTER:
    case FREQ_HALFYEAR:
    case FREQ_YEAR:
        return a.first / 100 == b.first / 100;
    // Times are HHMMSS and the seconds are dropped: 93015 and 93059 both become 9 * 60 + 30 = 570
    // minutes into the day.
    default:
        return Days(a.first) * 1440 + a.second / 10000 * 60 + a.second / 100 % 100
            == Days(b.first) * 1440 + b.second / 10000 * 60 + b.second / 100 % 100;
    }
}

// Tells which entry wins when several fall in one bar: the last for weeks and longer periods, the
// first for days, minutes and ticks.
bool TakesLast(int nFreq)
{
    return nFreq == FREQ_WEEK || nFreq == FREQ_ADJ_WEEK || nFreq == FREQ_MONTH || nFreq == FREQ_ADJ_MONTH
        || nFreq == FREQ_QUARTER || nFreq == FREQ_HALFYEAR || nFreq == FREQ_YEAR;
}

} // namespace

TEST_F(TAObjAnchorsTest, MovingByKeysStopsAtTheEndsAndReportsTheEdges)
{
    TenBars();
    // nState is 2 for a move that was made, 1 when the anchor was already at the last bar and 0
    // when it was already at bar 0. The 500 pixels exceed the chart's height of 200, so those
    // moves must run off an edge; nNextChart is set only if there is a second chart to go to.
    const struct {
        const char* pszCase;
        CToolPoint in;
        int nCharts;
        int nBars;
        int nPixels;
        BOOL bChanged;
        int nPos;
        CAnchorMoveFlags flags;
    } cases[] = {
        {"at the last bar", At(9, 145), 1, 1, 0, TRUE, 9, {1, 1, 0, 0, 0}},
        {"at bar 0", At(0, 100), 1, -1, 0, TRUE, 0, {0, 0, 0, 0, 0}},
        {"two bars on", At(3, 115), 1, 2, 0, TRUE, 5, {0, 2, 0, 0, 0}},
        {"onto the last bar", At(7, 135), 1, 5, 0, TRUE, 9, {1, 2, 0, 0, 0}},
        {"down into the next chart", At(4, 120), 2, 0, 500, TRUE, 4, {0, 2, 1, 1, 0}},
        {"down with no chart below", At(4, 120), 1, 0, 500, TRUE, 4, {0, 2, 0, 1, 0}},
        {"up off the top", At(4, 120), 2, 0, -500, TRUE, 4, {0, 2, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        CToolPoint out;
        CAnchorMoveFlags flags;
        // MoveAnchor answers TRUE even when the anchor cannot go further; a stopped move is told
        // by nState.
        EXPECT_EQ(m_chart.MoveAnchor(nullptr, 0, c.nCharts, CHART, &c.in, &out, c.nBars, c.nPixels, &flags, FALSE),
            c.bChanged || flags.nState != 2)
            << c.pszCase;
        EXPECT_EQ(out.nPos, c.nPos) << c.pszCase;
        EXPECT_EQ(flags.bAtLast, c.flags.bAtLast) << c.pszCase;
        EXPECT_EQ(flags.nState, c.flags.nState) << c.pszCase;
        EXPECT_EQ(flags.nNextChart, c.flags.nNextChart) << c.pszCase;
        EXPECT_EQ(flags.bHitBottom, c.flags.bHitBottom) << c.pszCase;
        EXPECT_EQ(flags.bHitTop, c.flags.bHitTop) << c.pszCase;
        // Only a sideways move takes the value from the new bar. The closes rise by 5 from 100, so
        // position 5 must give 125.
        if (c.nBars != 0 && flags.nState == 2) {
            EXPECT_EQ(out.dValue, 100 + 5 * c.nPos) << c.pszCase << ": the value follows the close";
        }
    }
}

// A drag past the last bar less the reserved bars stops there and pulls the
// drag point back onto that bar; one before bar 0 stops at bar 0.
TEST_F(TAObjAnchorsTest, DraggingStopsAtTheBarLimitLessTheReservedBars)
{
    TenBars();
    // With the last bar at 9 and three reserved, 6 is the furthest a drag may go: from bar 2, four
    // bars reach it, and six are cut back to it.
    m_chart.SetReservedBars(3);
    const CRect rcPlot = CTAObj::CalcPlotRect(CHART, 0);
    // Gives the pixel of a bar in the ten slots. It also takes positions before bar 0, which the
    // last case needs for bar -2.
    auto xOf = [&](int nBar) { return CTAObj::IndexToX(rcPlot, nBar, 0, 9); };
    const struct {
        const char* pszCase;
        int nFrom;
        int nBars;
        BOOL bMoved;
        int nPos;
        int nEndBar;
    } cases[] = {
        {"within the limit", 2, 3, TRUE, 5, 5},
        {"onto the limit", 2, 4, TRUE, 6, 6},
        {"past the limit", 2, 6, FALSE, 6, 6},
        {"before bar 0", 3, -5, FALSE, 0, 0},
    };
    for (const auto& c : cases) {
        CToolDragPoint in;
        // A value other than 0, so the check below shows that the result does not carry the
        // input's flag over.
        in.nFlag = 7;
        in.nPos = c.nFrom;
        in.dValue = 120;
        CToolDragPoint out;
        const POINT ptStart = {xOf(c.nFrom), 100};
        POINT ptEnd = {xOf(c.nFrom + c.nBars), 100};
        CAnchorMoveFlags flags;
        // ptEnd is passed by address because the drag may correct it; FALSE means that the
        // requested bar was out of reach and the anchor was put on the nearest allowed one.
        EXPECT_EQ(m_chart.DragAnchor(0, 10, CHART, 0, &in, &out, ptStart, &ptEnd, &flags, FALSE), c.bMoved)
            << c.pszCase;
        EXPECT_EQ(out.nPos, c.nPos) << c.pszCase;
        EXPECT_EQ(out.nFlag, 0) << c.pszCase;
        // Start and end have the same y, so a sideways drag must leave the value alone.
        EXPECT_DOUBLE_EQ(out.dValue, 120) << c.pszCase;
        EXPECT_EQ(ptEnd.x, xOf(c.nEndBar)) << c.pszCase;
    }
}

// On a log scale the dragged value is the one under the cursor, not the
// old value moved by the linear step.
TEST_F(TAObjAnchorsTest, ALogScaleDragKeepsTheValueUnderTheCursor)
{
    TenBars();
    const CRect rcPlot = CTAObj::CalcPlotRect(CHART, 0);
    CToolDragPoint in;
    in.nPos = 4;
    in.dValue = 120;
    // The drag starts at the pixel where 120 is drawn on the log scale, so the cursor and the
    // anchor begin together.
    const int y = CTAObj::ValueToY(120, rcPlot, 150, 50, TRUE);
    const POINT ptStart = {CTAObj::IndexToX(rcPlot, 4, 0, 9), y};
    POINT ptEnd = {ptStart.x, y - 40};
    CToolDragPoint out;
    CAnchorMoveFlags flags;
    ASSERT_TRUE(m_chart.DragAnchor(0, 10, CHART, 0, &in, &out, ptStart, &ptEnd, &flags, TRUE));
    EXPECT_DOUBLE_EQ(out.dValue, CTAObj::YToValue(rcPlot, y - 40, 150, 50, TRUE));
    // The value a linear step of the same 40 pixels would give. It has to differ clearly from the
    // result, or the check above could not tell the two rules apart.
    const double dLinear = 120 + CTAObj::YToValue(rcPlot, y - 40, 150, 50, FALSE) - CTAObj::YToValue(rcPlot, y, 150, 50, FALSE);
    EXPECT_GT(std::abs(out.dValue - dLinear), 0.5);
}

TEST_F(TAObjAnchorsTest, AnAnchorOffTheBarsIsDrawnOnlyWhenClamped)
{
    TenBars();
    // Starts at -1, -1 so that the 0, 0 after the first call is known to have been written by it.
    POINT pt = {-1, -1};
    // Far left of bar 0 and above the scale's high of 150, so both coordinates need clamping.
    const CToolPoint offBars = At(-50, 500);
    const int nNoSuppress = 0;
    const int nSuppress = 1;
    EXPECT_FALSE(m_chart.AnchorToPointClamped(0, CHART, 0, &pt, &offBars, FALSE, &nNoSuppress, FALSE));
    EXPECT_EQ(CPoint(pt), CPoint(0, 0));
    EXPECT_FALSE(m_chart.AnchorToPointClamped(0, CHART, 0, &pt, &offBars, TRUE, &nSuppress, FALSE));
    EXPECT_EQ(CPoint(pt), CPoint(0, 0));
    // The clamped point is bar 0 at the top of the plot, but the answer is still FALSE: the point
    // can be drawn although the anchor itself is not on a bar.
    EXPECT_FALSE(m_chart.AnchorToPointClamped(0, CHART, 0, &pt, &offBars, TRUE, &nNoSuppress, FALSE));
    const CRect rcPlot = CTAObj::CalcPlotRect(CHART, 0);
    EXPECT_EQ(CPoint(pt), CPoint(CTAObj::IndexToX(rcPlot, 0, 0, 9), rcPlot.top));
    const CToolPoint shown = At(3, 100);
    // An anchor on a shown bar needs no clamping; the null suppress pointer is accepted here and
    // the point equals that of AnchorToPoint.
    EXPECT_TRUE(m_chart.AnchorToPointClamped(0, CHART, 0, &pt, &shown, FALSE, nullptr, FALSE));
    POINT plain = {};
    ASSERT_TRUE(m_chart.AnchorToPoint(0, CHART, 0, &plain, &shown, FALSE));
    EXPECT_EQ(CPoint(pt), CPoint(plain));

    // Starts TRUE so that the first call has to clear it; position -1 names no bar.
    BOOL bDone = TRUE;
    const CToolPoint none = At(-1, 100);
    EXPECT_FALSE(m_chart.AnchorIndexToPoint(0, CHART, 0, 0, 9, &none, &pt, &bDone, FALSE));
    EXPECT_FALSE(bDone);
    ASSERT_TRUE(m_chart.AnchorIndexToPoint(0, CHART, 0, 0, 9, &shown, &pt, &bDone, FALSE));
    EXPECT_TRUE(bDone);
    EXPECT_EQ(CPoint(pt), CPoint(plain));
}

// Date -10 keeps the anchor's own position: its prices come from that bar
// only while the position names a bar shown.
TEST_F(TAObjAnchorsTest, LocatingByPositionChecksThePositionFirst)
{
    TenBars();
    CToolPoint anchor = At(6, 0);
    BOOL bVisible = FALSE;
    // The position is kept and the rest is filled from its bar: the seventh close is 130.
    ASSERT_TRUE(m_chart.LocateAnchor(nullptr, 0, -10, 0, 131, &anchor, &bVisible));
    EXPECT_EQ(anchor.nPos, 6);
    EXPECT_EQ(anchor.nClose, 130);
    EXPECT_EQ(anchor.nDate, 20240108);
    EXPECT_TRUE(bVisible);
    CToolPoint beyond = At(40, 0);
    // A marker no price would equal. It must survive, because position 40 lies outside the ten
    // bars; the call still answers TRUE and reports the anchor as not visible.
    beyond.nClose = -7;
    ASSERT_TRUE(m_chart.LocateAnchor(nullptr, 0, -10, 0, 131, &beyond, &bVisible));
    EXPECT_EQ(beyond.nPos, 40);
    EXPECT_EQ(beyond.nClose, -7);
    EXPECT_FALSE(bVisible);
}

TEST_F(TAObjAnchorsTest, BarsByTimeMatchAnIndependentReading)
{
    // The fixed seed gives the same data in each run, so a failure can be repeated.
    std::mt19937 random(118);
    // Each frequency stands for one way of matching: by day, week and month, and twice by the
    // minute.
    const int groups[] = {FREQ_DAY, FREQ_WEEK, FREQ_MONTH, FREQ_MIN5, FREQ_TICK};
    for (const int nFreq : groups) {
        // Sorted pairs over two years, some days twice, a few without a date.
        std::vector<std::pair<int, int>> pairs;
        const int nStart = Days(20230101);
        for (int i = 0; i < 300; ++i) {
            using namespace std::chrono;
            const year_month_day ymd{sys_days{days{nStart + static_cast<int>(random() % 730)}}};
            const int nDate = static_cast<int>(ymd.year()) * 10000 + static_cast<int>(static_cast<unsigned>(ymd.month())) * 100
                + static_cast<int>(static_cast<unsigned>(ymd.day()));
            const int nTime = static_cast<int>(90000 + random() % 4 * 10000 + random() % 60 * 100 + random() % 60);
            // About one entry in forty gets date 0, which must never match; sorting brings these
            // to the front.
            pairs.emplace_back(random() % 40 == 0 ? 0 : nDate, nTime);
        }
        std::sort(pairs.begin(), pairs.end());
        const int nCount = static_cast<int>(pairs.size());
        for (int k = 0; k < 200; ++k) {
            const std::pair<int, int> target = pairs[random() % pairs.size()];
            // The range may start among the undated entries and may end beyond the data, which the
            // reference loop cuts to nCount - 1.
            const int nFrom = static_cast<int>(random() % 100);
            const int nTo = nFrom + static_cast<int>(random() % 300);
            int nExpected = -1;
            for (int i = nFrom; i <= std::min(nTo, nCount - 1); ++i) {
                if (pairs[i].first < 1 || !SameBar(nFreq, pairs[i], target))
                    continue;
                nExpected = i;
                // Where the first match wins the loop stops there; otherwise it runs on, so the
                // last match remains.
                if (!TakesLast(nFreq))
                    break;
            }
            // A target without a date has to give -1, whatever the reference loop arrived at.
            ASSERT_EQ(CTAObj::FindBarByTime(pairs.data(), nFrom, nTo, target.first, target.second, nFreq, nCount),
                target.first < 1 ? -1 : nExpected)
                << nFreq << " " << target.first << " " << target.second;
        }
    }
    // With a count of 0 the null array must not be read, although the range asks for indexes up to
    // 10.
    EXPECT_EQ(CTAObj::FindBarByTime(nullptr, 0, 10, 20240617, 0, FREQ_DAY, 0), -1);
    // Sunday to Saturday is one week.
    const std::pair<int, int> week[] = {{20240616, 0}, {20240622, 0}, {20240623, 0}};
    // 20240619 is not in the list, but its week holds entries 0 and 1, and the later one wins.
    EXPECT_EQ(CTAObj::FindBarByTime(week, 0, 2, 20240619, 0, FREQ_WEEK, 3), 1);
    EXPECT_EQ(CTAObj::FindBarByTime(week, 0, 2, 20240623, 0, FREQ_WEEK, 3), 2);
}

// After a scroll the first shown bar's absolute index finds an anchor's bar
// by its index, the shown bars by date.
TEST_F(TAObjAnchorsTest, AnchorsFromIndexesAfterAScroll)
{
    ConnectKey();
    ASSERT_TRUE(m_chart.InitBarData(nullptr, &m_key, 1, FALSE, FALSE));
    // Loads the newest 20 bars with 5 look-back bars before them; the next call moves that window
    // 8 bars back into the history.
    ASSERT_TRUE(m_chart.LoadBarData(&m_key, 20, 20, 5, 0, TRUE));
    ASSERT_TRUE(m_chart.LoadBarData(&m_key, 20, 20, 5, -8, FALSE));
    // The data set is held here because pBars is a bare pointer obtained from it.
    const std::shared_ptr<CTADataSeries> pMain = m_chart.GetMainDataSet();
    const MUHistData* pBars = pMain->GetBars();
    const int nBars = m_chart.GetBarCount();
    // The first shown bar is 8 + 20 from the end of the history.
    const int nFirst = nBars - 28;
    // The record is the index less nFirst plus the 5 look-back bars: nFirst + 3 gives 8. Records 0
    // to 24 are loaded, so nFirst - 6 and nFirst + 20 fall just outside.
    const struct {
        int nIndex;
        BOOL bLoaded;
        int nRecord;
    } cases[] = {
        {nFirst - 5, TRUE, 0},
        {nFirst - 6, FALSE, 0},
        {nFirst + 3, TRUE, 8},
        {nFirst + 19, TRUE, 24},
        {nFirst + 20, FALSE, 0},
    };
    for (const auto& c : cases) {
        CToolPoint anchor = At(c.nIndex, 0);
        ASSERT_EQ(m_chart.AnchorFromIndex(&m_key, nFirst, &anchor), c.bLoaded) << c.nIndex;
        if (c.bLoaded) {
            EXPECT_EQ(anchor.nDate, pBars[c.nRecord].lDate) << c.nIndex;
        }
    }
    CToolPoint anchor;
    // Records 0 to 4 are look-back, so record 8 is the fourth shown bar, while record 2 is loaded
    // but not shown. AnchorFromIndex accepts such a bar and HasBarAt does not.
    anchor.nDate = pBars[8].lDate;
    EXPECT_TRUE(m_chart.HasBarAt(&m_key, &anchor));
    anchor.nDate = pBars[2].lDate;
    EXPECT_FALSE(m_chart.HasBarAt(&m_key, &anchor)) << "a look-back bar is not shown";
}
