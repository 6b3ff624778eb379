/*
 * Tests how a pixel column or a time is turned into the index of a tick. The fixture loads a short
 * list with two awkward entries, a tick without a time and two ticks in one second, and its
 * helpers pass the fixed plot rectangle to the chart's lookups. TimeToX supplies the x for a time,
 * so the tests state times and expect indices. Other tests replace the list through SetTicks to
 * cover two sessions and whole minutes.
 */
#include "tests/panes/tick/TickChartDesktop.h"

namespace {

int T(int h, int m, int s = 0)
{
    return h * 3600 + m * 60 + s;
}

// A plot of 1,621 pixels over 09:00 to 13:30: ten seconds a pixel.
const CRect kPlot(0, 0, 1621, 200);

class TickChartLookupTest : public CTickChartDesktop {
protected:
    void SetUp() override
    {
        CTickChartDesktop::SetUp();
        m_pChart = OpenChart();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use m_pChart
        // without checking it.
        ASSERT_NE(m_pChart, nullptr);
        m_pKey = m_pChartPane->GetStockKey();
        // Tick 1 has lost its time; ticks 2 and 3 share one second.
        m_pChart->SetTicks({{T(9, 0, 5), 100, 1, 1}, {MU_NOVALUE, 100, 1, 2}, {T(9, 1), 101, 1, 3},
            {T(9, 1), 102, 1, 4}, {T(9, 2, 30), 103, 1, 5}, {T(10, 0), 104, 1, 6}, {T(13, 0), 105, 1, 7}});
    }
    int X(int nTime) { return m_pChart->TimeToX(kPlot.left, kPlot.top, kPlot.right, kPlot.bottom, nTime, FALSE); }
    BOOL AtX(int x, BOOL bNearest, int* pIndex)
    {
        if (bNearest)
            return m_pChart->FindNearestTickAtX(m_pKey, kPlot.left, kPlot.top, kPlot.right, kPlot.bottom, x, pIndex);
        return m_pChart->FindTickAtX(m_pKey, kPlot.left, kPlot.top, kPlot.right, kPlot.bottom, x, pIndex);
    }
    // The x and the time handed over belong together, as they would for a cursor standing on that
    // time.
    BOOL AtTime(int nTime, int* pIndex)
    {
        return m_pChart->FindTickAtTime(m_pKey, kPlot.left, kPlot.top, kPlot.right, kPlot.bottom, X(nTime), nTime,
            pIndex);
    }

    CTestTickChart* m_pChart = nullptr;
    CStockKey* m_pKey = nullptr;
};

TEST_F(TickChartLookupTest, TicksAtAnX)
{
    int nIndex = 0;
    ASSERT_TRUE(AtX(X(T(9, 1)), FALSE, &nIndex));
    EXPECT_EQ(nIndex, 2);
    ASSERT_TRUE(AtX(X(T(9, 0, 30)), FALSE, &nIndex));
    // Both answers are the first tick at or right of the column: of the two ticks at 09:01 the
    // earlier one, index 2, is taken.
    EXPECT_EQ(nIndex, 2) << "the tick without a time is never the answer";
    // Right of the last tick: the last tick, or nothing nearest.
    ASSERT_TRUE(AtX(X(T(13, 20)), FALSE, &nIndex));
    EXPECT_EQ(nIndex, 6);
    EXPECT_FALSE(AtX(X(T(13, 20)), TRUE, &nIndex));
    EXPECT_EQ(nIndex, -1);
    // Halfway between two ticks the nearest is the right-hand one.
    int t = T(10, 0);
    // Moves the tick one pixel at a time until the middle is a whole pixel. At ten seconds a
    // pixel, 15 + 360 is odd, so the time becomes 10:00:10 and the middle 188.
    while ((X(T(9, 2, 30)) + X(t)) % 2 != 0)
        t += 10;
    m_pChart->m_ticks[5].nTime = t;
    const int xMiddle = (X(T(9, 2, 30)) + X(t)) / 2;
    ASSERT_TRUE(AtX(xMiddle, TRUE, &nIndex));
    EXPECT_EQ(nIndex, 5);
    ASSERT_TRUE(AtX(xMiddle - 1, TRUE, &nIndex));
    EXPECT_EQ(nIndex, 4);
}

TEST_F(TickChartLookupTest, TheLastTickAtOrBeforeATime)
{
    const struct {
        int nTime;
        BOOL bFound;
        int nIndex;
    } cases[] = {
        {T(9, 1), TRUE, 2},
        {T(9, 1, 30), TRUE, 3},
        {T(9, 0, 30), TRUE, 0},
        {T(11, 0), TRUE, 5},
        {T(13, 10), TRUE, 6},
        {T(8, 30), FALSE, -1},
    };
    for (const auto& c : cases) {
        int nIndex = 0;
        EXPECT_EQ(AtTime(c.nTime, &nIndex), c.bFound) << c.nTime;
        EXPECT_EQ(nIndex, c.nIndex) << c.nTime;
    }
}

TEST_F(TickChartLookupTest, ATimeIsLookedUpInsideItsSession)
{
    m_pChart->SetSessions({{T(9, 0), T(10, 30)}, {T(12, 0), T(13, 30)}});
    std::vector<CTestTick> ticks;
    for (int i = 0; i < 60; ++i)
        ticks.push_back({T(9, 0) + 60 * i, 100 + i, 1, i + 1});
    for (int i = 0; i < 60; ++i)
        ticks.push_back({T(12, 0) + 60 * i, 200 + i, 1, i + 61});
    m_pChart->SetTicks(ticks);
    int nIndex = 0;
    ASSERT_TRUE(AtTime(T(9, 30, 20), &nIndex));
    EXPECT_EQ(nIndex, 30);
    ASSERT_TRUE(AtTime(T(12, 45), &nIndex));
    // The second session's ticks start at index 60, so 45 minutes into it is 60 + 45.
    EXPECT_EQ(nIndex, 105);
    int lo = 0;
    int hi = 119;
    ASSERT_TRUE(m_pChart->LimitRangeToSession(m_pKey, &lo, &hi, 0));
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 59);
    // There are two sessions, numbered 0 and 1, so 2 is refused.
    EXPECT_FALSE(m_pChart->LimitRangeToSession(m_pKey, &lo, &hi, 2));
    m_pChart->SetTickByTick(TRUE);
    EXPECT_FALSE(m_pChart->LimitRangeToSession(m_pKey, &lo, &hi, 0));
}

TEST_F(TickChartLookupTest, AMinutesFirstTick)
{
    m_pChart->SetTicks({{T(9, 0), 100, 1, 1}, {T(9, 1), 101, 1, 2}, {T(9, 2), 102, 1, 3}});
    // The time goes in and out: it is cut to its minute, and the index is that of the tick found
    // there.
    int nTime = T(9, 1, 37);
    int nIndex = 0;
    ASSERT_TRUE(m_pChart->FindMinuteTick(m_pKey, &nTime, &nIndex));
    EXPECT_EQ(nTime, T(9, 1));
    EXPECT_EQ(nIndex, 1);
    nTime = T(9, 5, 1);
    EXPECT_FALSE(m_pChart->FindMinuteTick(m_pKey, &nTime, &nIndex));
    EXPECT_EQ(nIndex, -1);
}

} // namespace
