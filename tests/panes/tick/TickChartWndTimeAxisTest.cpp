/*
 * Checks how the tick chart converts between times, pixels and ticks, in both of its layouts. On
 * the time axis the sessions are laid end to end over the plot width, and TimeToX and XToTime are
 * each other's inverse. In tick by tick mode a tick sits in a slot of fixed width, counted from
 * the first shown tick. Sessions, ticks, slot times and point width are set directly on the chart
 * and stay in force until replaced, so the order of the calls within a test matters.
 */
#include "tests/panes/tick/TickChartDesktop.h"

#include <cmath>

namespace {

// Seconds since midnight, so T(9, 30) is 34200.
int T(int h, int m, int s = 0)
{
    return h * 3600 + m * 60 + s;
}

class TickChartTimeAxisTest : public CTickChartDesktop {};

TEST_F(TickChartTimeAxisTest, TimesMapAcrossTheSessionsAndBack)
{
    CTestTickChart* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    pChart->SetTicks({{T(9, 30), 100, 1, 1}});
    struct Case {
        std::vector<std::pair<UINT, UINT>> sessions;
        int nTime;
        BOOL bWrap;
        int x;
    };
    // With bWrap a time past the close goes back to the left edge, and without it to the last
    // pixel. At 11:15, 135 of 270 minutes have passed, so x = 100 + 160 = 260. In the two-session
    // case the break collapses to one point, 100 + 48000 / 330 = 245 in whole numbers.
    const Case cases[] = {
        // One session on a plot from 100 to 421: 320 pixels of usable width.
        {{{T(9, 0), T(13, 30)}}, T(9, 0), FALSE, 100},
        {{{T(9, 0), T(13, 30)}}, T(11, 15), FALSE, 260},
        {{{T(9, 0), T(13, 30)}}, T(13, 30), FALSE, 420},
        {{{T(9, 0), T(13, 30)}}, T(15, 0), FALSE, 420},
        {{{T(9, 0), T(13, 30)}}, T(15, 0), TRUE, 100},
        // Two sessions of 150 and 180 minutes: a break after the first trade sits at 13:00.
        {{{T(9, 30), T(12, 0)}, {T(13, 0), T(16, 0)}}, T(12, 30), FALSE, 100 + 320 * 150 / 330},
        {{{T(9, 30), T(12, 0)}, {T(13, 0), T(16, 0)}}, T(16, 5), FALSE, 420},
        {{{T(9, 30), T(12, 0)}, {T(13, 0), T(16, 0)}}, T(9, 0), FALSE, 100},
        {{}, T(10, 0), FALSE, 100},
    };
    for (const Case& c : cases) {
        pChart->SetSessions(c.sessions);
        EXPECT_EQ(pChart->TimeToX(100, 0, 421, 100, c.nTime, c.bWrap), c.x) << c.nTime << " in " << c.sessions.size();
    }
    // The last case above left the chart without sessions, and then there is no time to give, so
    // the result is 0.
    EXPECT_EQ(pChart->XToTime(260, 100, 0, 421, 100), 0u);
    pChart->SetSessions({{T(9, 0), T(13, 30)}});
    EXPECT_EQ(pChart->XToTime(260, 100, 0, 421, 100), static_cast<UINT>(T(11, 15)));
    // Pixels outside the plot are held at the nearest end of the session.
    EXPECT_EQ(pChart->XToTime(50, 100, 0, 421, 100), static_cast<UINT>(T(9, 0)));
    EXPECT_EQ(pChart->XToTime(500, 100, 0, 421, 100), static_cast<UINT>(T(13, 30)));
}

TEST_F(TickChartTimeAxisTest, ANightSessionHeldAsTwoRunsOnThroughMidnight)
{
    CTestTickChart* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    // The first part lasts 9 hours. 23:59:59 is therefore second 32399 of the session and 0:00:01
    // is second 32401, two pixels further on, with no gap at midnight.
    pChart->SetSessions({{T(15, 0), 86400}, {0, T(5, 0)}});
    // 14 hours on 50,400 pixels: a second each.
    const int x1 = pChart->TimeToX(0, 0, 50401, 10, T(23, 59, 59), FALSE);
    const int x2 = pChart->TimeToX(0, 0, 50401, 10, T(0, 0, 1), FALSE);
    EXPECT_EQ(x2 - x1, 2);
    EXPECT_EQ(pChart->GetSessionIndex(T(1, 0)), 1);
    // A time after the last session's end, here 6:00 after a 5:00 close, still counts as the last
    // session. Before the first session or in a break the index is -1.
    EXPECT_EQ(pChart->GetSessionIndex(T(6, 0)), 1);
    pChart->SetSessions({{T(9, 0), T(12, 0)}, {T(13, 0), T(14, 0)}});
    EXPECT_EQ(pChart->GetSessionIndex(T(8, 0)), -1);
    EXPECT_EQ(pChart->GetSessionIndex(T(12, 30)), -1);
    EXPECT_EQ(pChart->GetSessionIndex(T(15, 0)), 1);
}

TEST_F(TickChartTimeAxisTest, EveryPixelMapsBackToItself)
{
    CTestTickChart* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    pChart->SetTicks({{T(9, 0, 1), 100, 1, 1}});
    pChart->SetSessions({{T(8, 45), T(12, 0)}, {T(13, 0), T(13, 45)}});
    // 240 trading minutes on 700 pixels make about 20.6 seconds a pixel, so whole seconds cannot
    // always return the exact pixel and one pixel of difference is allowed.
    for (int x = 10; x < 710; ++x) {
        const UINT t = pChart->XToTime(x, 10, 0, 711, 10);
        EXPECT_LE(std::abs(pChart->TimeToX(10, 0, 711, 10, static_cast<int>(t), FALSE) - x), 1) << x;
    }
}

TEST_F(TickChartTimeAxisTest, TickByTickSlots)
{
    CTestTickChart* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    // Before scrolling sets it, the first shown tick counts as index -1.
    pChart->SetPointWidth(3);
    // Slots start one pixel inside the left edge. Index 0 is one slot after index -1, which gives
    // 10 + 1 + 3 = 14.
    EXPECT_EQ(pChart->TickIndexToX(10, 0, 200, 100, 0), 10 + 1 + 3);
    // No slot times have been set yet, so there is no slot to find.
    EXPECT_EQ(pChart->XToSlot(10, 0, 200, 100, 50), -1);
    EXPECT_EQ(pChart->XToSlotNearest(10, 0, 200, 100, 50), -1);
    EXPECT_EQ(pChart->XToTickIndex(10, 0, 200, 100, 50, 10), -1);
    pChart->SetFirstShown(5);
    pChart->SetPointWidth(4);
    pChart->SetSlotTimes({100, 110, 110, 130, 140});
    EXPECT_EQ(pChart->TickIndexToX(10, 0, 200, 100, 7), 10 + 1 + 8);
    // Tick 2 comes before the first shown tick, 5, and is held at the first slot.
    EXPECT_EQ(pChart->TickIndexToX(10, 0, 200, 100, 2), 11);
    // The first slot whose time is not before 111 is slot 3, at 130. No slot reaches 999, and the
    // result is then the first slot's x.
    EXPECT_EQ(pChart->TimeToSlotX(10, 0, 200, 100, 111), 11 + 12);
    EXPECT_EQ(pChart->TimeToSlotX(10, 0, 200, 100, 999), 11);
    // Halfway between slots 1 (x 15) and 2 (x 19): the right-hand one.
    EXPECT_EQ(pChart->XToSlotNearest(10, 0, 200, 100, 17), 2);
    EXPECT_EQ(pChart->XToSlotNearest(10, 0, 200, 100, 16), 1);
    // XToSlot takes the next slot to the right: 16 is past slot 1 at 15, so it gives slot 2, where
    // the nearest would be 1.
    EXPECT_EQ(pChart->XToSlot(10, 0, 200, 100, 16), 2);
    EXPECT_EQ(pChart->XToSlot(10, 0, 200, 100, 5), 0);
    EXPECT_EQ(pChart->XToSlot(10, 0, 200, 100, 190), 4);
    // Slot 2 plus the first shown tick 5 is tick 7. With a count of 6 that is held at the last
    // tick, 5, and with a count of 0 there is none.
    EXPECT_EQ(pChart->XToTickIndex(10, 0, 200, 100, 16, 100), 7);
    EXPECT_EQ(pChart->XToTickIndex(10, 0, 200, 100, 16, 6), 5);
    EXPECT_EQ(pChart->XToTickIndexNearest(10, 0, 200, 100, 16, 0), -1);
}

TEST_F(TickChartTimeAxisTest, TheTicksBehindEachSlot)
{
    CTestTickChart* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = m_pChartPane->GetStockKey();
    // Tick 4 has no time; ticks 1 and 2 share a second.
    pChart->SetTicks({{100, 10, 1, 1}, {110, 11, 1, 2}, {110, 12, 1, 3}, {120, 13, 1, 4}, {0, 14, 1, 5},
        {130, 15, 1, 6}, {140, 16, 1, 7}});
    const int nCount = 7;
    // Pairs of a time and the expected tick. An equal time counts, so 110 gives tick 2, and the
    // timeless tick 4 goes with the one before it, so 125 gives 4. When no tick is early enough,
    // as for 50, the last index comes back.
    const int before[][2] = {{115, 2}, {125, 4}, {200, 6}, {50, 6}, {110, 2}};
    for (const auto& c : before)
        EXPECT_EQ(pChart->FindLastTickBefore(pKey, 0, nCount - 1, c[0]), c[1]) << c[0];
    int nFirst = 0;
    int nLast = 0;
    EXPECT_FALSE(pChart->GetSlotTickRange(pKey, nCount, &nFirst, &nLast));
    pChart->SetFirstShown(0);
    pChart->SetPointWidth(4);
    pChart->SetSlotTimes({100, 110, 110, 120, 130});
    ASSERT_TRUE(pChart->GetSlotTickRange(pKey, nCount, &nFirst, &nLast));
    // The slots end at 130, which is tick 5. Tick 6 at 140 is not shown and stays out of the
    // range.
    EXPECT_EQ(nFirst, 0);
    EXPECT_EQ(nLast, 5);
    const struct {
        int nSlot;
        int nFirst;
        int nLast;
        // nEnd also takes in a timeless tick that follows: slot 3 holds tick 3 alone but ends at
        // 4. Slot 2 covers ticks 1 and 2, which share its second.
        int nEnd;
    } slots[] = {{0, 0, 0, 0}, {2, 1, 2, 2}, {3, 3, 3, 4}, {4, 5, 5, 5}};
    for (const auto& c : slots) {
        int nEnd = 0;
        int nIndex = 0;
        ASSERT_TRUE(pChart->FindTicksAtX(pKey, 10, 0, 200, 100, 11 + 4 * c.nSlot, nCount, &nFirst, &nLast, &nEnd,
            &nIndex));
        EXPECT_EQ(nFirst, c.nFirst) << c.nSlot;
        EXPECT_EQ(nLast, c.nLast) << c.nSlot;
        EXPECT_EQ(nEnd, c.nEnd) << c.nSlot;
        EXPECT_EQ(nIndex, c.nSlot) << c.nSlot;
    }
}

} // namespace
