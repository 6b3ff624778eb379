// The session time map: times to columns and back over one or two
// sessions, the searches of the trades by column and time, and the value
// mappings to rows.
#include "panes/tick/module/TickTimeMap.h"

#include "tests/panes/tick/module/ModuleChartDesktop.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Takes both opens first and then both closes, in seconds of the day. Zeros in the second pair
// mean a single session.
CTickTimeMap Map(int nOpen1, int nOpen2, int nClose1, int nClose2)
{
    CTickTimeMap map;
    map.Set(nOpen1, nOpen2, nClose1, nClose2);
    return map;
}

// 09:30 to 12:00 and 13:00 to 16:00, that is 9000 and 10800 seconds of trading. Over the 220 steps
// of a rectangle 221 wide the sessions meet at 220 * 9000 / 19800 = 100.
const CTickTimeMap kHK = Map(34200, 46800, 43200, 57600);

TEST(TickTimeMapTest, TimesMapToColumns)
{
    // The last column is the width less one. For 09:00 to 13:30 on 271 columns, 11:15 is 8100 of
    // 16200 seconds, hence 135 of 270. In the midnight case the sessions run from 22:00 to 24:00
    // and from 00:00 to 05:00, so noon lies outside both and maps to the left edge, 3.
    const struct {
        const char* pszCase;
        CTickTimeMap map;
        CRect rc;
        int nTime;
        int x;
    } cases[] = {
        {"never set", CTickTimeMap(), CRect(5, 0, 276, 9), 40500, 5},
        {"one session, 11:15", Map(32400, 0, 48600, 0), CRect(0, 0, 271, 9), 40500, 135},
        {"one session, after its close", Map(32400, 0, 48600, 0), CRect(0, 0, 271, 9), 50000, 270},
        {"lunch maps to the seam", kHK, CRect(0, 0, 221, 9), 45000, 100},
        {"13:00 is the seam too", kHK, CRect(0, 0, 221, 9), 46800, 100},
        {"after the close, the right end", kHK, CRect(0, 0, 221, 9), 58200, 220},
        {"before the open, the left edge", kHK, CRect(0, 0, 221, 9), 32400, 0},
        {"through midnight, in the daytime gap", Map(79200, 0, 86400, 18000), CRect(3, 0, 223, 9), 43200, 3},
        // A day or a rectangle without extent maps like a map never set.
        {"sessions of no length", Map(36000, 0, 36000, 0), CRect(7, 0, 300, 9), 40000, 7},
        {"a rectangle of no width", kHK, CRect(7, 0, 8, 9), 50000, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.map.TimeToX(c.rc, c.nTime), c.x) << c.pszCase;
}

TEST(TickTimeMapTest, ColumnsMapBackToTimes)
{
    const CRect rc(0, 0, 221, 9);
    // The first close and the second open share column 100, so the way back has to choose one of
    // them.
    EXPECT_EQ(kHK.XToTime(100, rc), 43200) << "the seam reads as the first session's close";
    EXPECT_GT(kHK.XToTime(150, rc), 46800);
    // Columns outside the rectangle are held to the first open and the last close.
    EXPECT_EQ(kHK.XToTime(-4, rc), 34200);
    EXPECT_EQ(kHK.XToTime(500, rc), 57600);
    // A session without length has one time to give, its open, whatever the column.
    EXPECT_EQ(Map(36000, 0, 36000, 0).XToTime(50, rc), 36000);
    // Every minute of both sessions comes back within one column.
    const CRect wide(0, 0, 401, 9);
    // 19800 seconds on 400 steps make 49.5 seconds a column. Rounding on the way there and back
    // may therefore shift a time by one column, but no more.
    for (int t = 34200; t <= 57600; t += 60) {
        // Lunch belongs to no session. The close at 43200 and the open at 46800 are still tested.
        if (t > 43200 && t < 46800)
            continue;
        const int x = kHK.TimeToX(wide, t);
        EXPECT_LE(std::abs(kHK.TimeToX(wide, kHK.XToTime(x, wide)) - x), 1) << t;
    }
}

TEST(TickTimeMapTest, ValuesMapToRows)
{
    const CRect rc(0, 10, 50, 111); // rows 10 to 110
    const CRect flat(0, 10, 50, 10);
    // Top and bottom are the values at the first and last row. Values beyond them stay at the
    // nearer edge, and an empty range of values or rows gives the first row instead of a division
    // by zero.
    const struct {
        const char* pszCase;
        int nValue;
        CRect rc;
        int nTop;
        int nBottom;
        int y;
    } cases[] = {
        {"top equals bottom", 500, rc, 400, 400, 10},
        {"the middle", 450, rc, 500, 400, 60},
        {"above the top", 900, rc, 500, 400, 10},
        {"below the bottom", 100, rc, 500, 400, 110},
        {"no height", 450, flat, 500, 400, 10},
    };
    // With TRUE there is one panel: the second rectangle is empty and the reference is 0.
    for (const auto& c : cases)
        EXPECT_EQ(CTickTimeMap::PriceToY(c.nValue, c.rc, CRect(), 0, c.nTop, c.nBottom, TRUE), c.y) << c.pszCase;
    // Two panels meet at the reference: above it the upper one, below it the lower.
    const CRect upper(0, 0, 50, 41);
    // Row 40 belongs to both panels and carries the reference. The upper panel covers 1000 to 1100
    // in 40 steps, the lower one 1000 down to 700 in 60 steps of 5, so 850 lies 30 rows below the
    // reference at row 70.
    const CRect lower(0, 40, 50, 101);
    EXPECT_EQ(CTickTimeMap::PriceToY(1000, upper, lower, 1000, 1100, 700, FALSE), 40);
    EXPECT_EQ(CTickTimeMap::PriceToY(1100, upper, lower, 1000, 1100, 700, FALSE), 0);
    EXPECT_EQ(CTickTimeMap::PriceToY(700, upper, lower, 1000, 1100, 700, FALSE), 100);
    EXPECT_NEAR(CTickTimeMap::YToPrice(70, upper, lower, 1000, 1100, 700, FALSE), 850, 1e-9);
    EXPECT_NEAR(CTickTimeMap::PriceToYExact(850, upper, lower, 1000, 1100, 700, FALSE), 70, 1e-9);
    // Without height there is no row to measure, so the value at the top comes back.
    EXPECT_EQ(CTickTimeMap::YToPrice(5, flat, CRect(), 0, 500, 400, TRUE), 500);

    // Volumes grow from the bottom row. With no largest volume to divide by, the bar has no height
    // and ends at row 110.
    EXPECT_EQ(CTickTimeMap::VolumeToY(300, rc, TRUE, 0), 110) << "no largest volume";
    EXPECT_EQ(CTickTimeMap::VolumeToY(300, rc, TRUE, 300), 10);
    // Half of the largest volume is half of the 100 steps: 110 - 50 = 60.
    EXPECT_EQ(CTickTimeMap::VolumeToY(150, rc, TRUE, 300), 60);
    EXPECT_NEAR(CTickTimeMap::YToVolume(60, rc, TRUE, 300), 150, 1e-9);
    EXPECT_EQ(CTickTimeMap::YToVolume(60, flat, TRUE, 300), 0);
    EXPECT_EQ(CTickTimeMap::YToVolume(60, rc, TRUE, 0), 0);
}

// One second a column over 09:00 to 10:00.
class TickSearchTest : public testing::Test {
protected:
    // 3600 seconds on 3600 steps, so a trade's column is its time less 32400.
    const CTickTimeMap m_map = Map(32400, 0, 36000, 0);
    const CRect m_rc {0, 0, 3601, 50};
    CTableKey m_key {NULL};
};

TEST_F(TickSearchTest, TheNearestTradeToAColumn)
{
    // Row 2 has no time: it is no trade.
    for (int t : {32410, 32420, 0, 32430, 32430, 32450})
        m_key.Add(t, 100);
    // The trades lie at the columns 10, 20, 30, 30 and 50 with the indexes 0, 1, 3, 4 and 5, as
    // the row without a time still counts in the index. At 25 the tie goes to the later time but
    // to the first of its two trades, row 3, while 30 and 35 give the last one, row 4. Column 3000
    // is right of the last trade and finds none.
    const struct {
        int x;
        BOOL bFound;
        int nIndex;
    } cases[] = {
        {12, TRUE, 0},
        {15, TRUE, 1}, // as near to both: the later
        {25, TRUE, 3},
        {35, TRUE, 4}, // the later of the two trades at 30
        {40, TRUE, 5},
        {30, TRUE, 4},
        {3, TRUE, 0},
        {3000, FALSE, -1},
    };
    for (const auto& c : cases) {
        // 7 is no row of the table, so a failing search must have written the -1 itself.
        int nIndex = 7;
        EXPECT_EQ(m_map.XToTickIndex(&m_key, m_rc, c.x, &nIndex), c.bFound) << c.x;
        EXPECT_EQ(nIndex, c.nIndex) << c.x;
    }
}

TEST_F(TickSearchTest, TheTradeAtATimeAndAtAColumn)
{
    for (int t : {32410, 32420, 32430, 32450})
        m_key.Add(t, 100);
    int nIndex = -1;
    // 32445 belongs to column 45, not to 3000. The time decides, and the last trade not after it
    // is the one at 32430.
    EXPECT_TRUE(m_map.TickIndexAtTime(&m_key, m_rc, 3000, 32445, &nIndex));
    EXPECT_EQ(nIndex, 2) << "the last trade before";
    EXPECT_TRUE(m_map.TickIndexAtTime(&m_key, m_rc, 20, 32420, &nIndex));
    EXPECT_EQ(nIndex, 1);
    // This search takes the first trade at or right of the column, so 25 leads to the trade at 30.
    EXPECT_TRUE(m_map.TickIndexAtX(&m_key, m_rc, 25, &nIndex));
    EXPECT_EQ(nIndex, 2);
    EXPECT_TRUE(m_map.TickIndexAtX(&m_key, m_rc, 3000, &nIndex));
    EXPECT_EQ(nIndex, 3) << "right of the last trade: the last";
    // A failing call resets the index, which still holds 3 from the search before.
    EXPECT_FALSE(CTickTimeMap().TickIndexAtX(nullptr, m_rc, 3, &nIndex));
    EXPECT_EQ(nIndex, -1);
}

// A long day, narrowed in coarse steps: every answer as a plain scan gives it.
TEST_F(TickSearchTest, NarrowedSearchesAgreeWithAScan)
{
    // Odd rows come one second early, so the gaps alternate between 5 and 7 seconds. No two trades
    // share a column, and the scan has one clear answer.
    for (int i = 0; i < 600; ++i)
        m_key.Add(32401 + i * 6 - i % 2, 100 + i % 3);
    auto col = [&](int i) { return m_map.TimeToX(m_rc, m_key.m_rows[static_cast<size_t>(i)].nTime); };
    const int n = static_cast<int>(m_key.m_rows.size());
    // Stops short of the last trade's column, because the nearest-trade search finds nothing to
    // the right of it.
    for (int x = 0; x < col(n - 1); x += 7) {
        int nBest = 0;
        // Comparing with <= lets the later trade win a tie, the same rule as in the search.
        for (int i = 0; i < n; ++i)
            if (std::abs(col(i) - x) <= std::abs(col(nBest) - x))
                nBest = i;
        int nFirstRight = 0;
        // Ends without a bounds check, since x is less than the column of the last trade.
        while (col(nFirstRight) < x)
            ++nFirstRight;
        int nIndex = -1;
        ASSERT_TRUE(m_map.XToTickIndex(&m_key, m_rc, x, &nIndex)) << x;
        EXPECT_EQ(nIndex, nBest) << x;
        ASSERT_TRUE(m_map.TickIndexAtX(&m_key, m_rc, x, &nIndex)) << x;
        EXPECT_EQ(nIndex, nFirstRight) << x;
    }
}

} // namespace
