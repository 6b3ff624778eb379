/*
 * Checks the chart window's static layout helpers against tables of worked cases, without creating
 * a window. The helpers build on one another: a pixel width gives a bar capacity, the capacity
 * gives the free slots kept after the newest bar, the two give the scroll range, and the range
 * decides which records are loaded. The remaining tests divide the window's height into stacked
 * areas and read the date out of a news notice.
 */
#include "charts/TAChartWnd.h"

#include <gtest/gtest.h>

#include <string>

TEST(TAChartWndTest, CapacityAndReserve)
{
    // A partial bar is not counted, so 1282 / 6 gives 213, and a width too small for one step
    // still gives one bar.
    struct Case {
        int nWidth, nStep, nVisible;
    } capacity[] = {{5, 8, 1}, {2, 8, 1}, {0, 8, 1}, {802, 8, 100}, {803, 8, 100}, {1282, 6, 213}};
    for (const Case& c : capacity)
        EXPECT_EQ(CTAChartWnd::CalcVisibleBars(c.nWidth, c.nStep), c.nVisible) << c.nWidth << "/" << c.nStep;
    // Frequency 1 asks for ten free slots and frequencies 2 and 8 for three, but one visible slot
    // is left for a bar: three visible slots reserve 2, one reserves 0.
    struct Reserve {
        int nFreq, nVisible, nReserve;
    } reserves[] = {{1, 50, 10}, {1, 3, 2}, {1, 1, 0}, {8, 50, 3}, {2, 200, 3}, {8, 3, 2}, {8, 0, 0}, {8, -4, 0}};
    for (const Reserve& r : reserves)
        EXPECT_EQ(CTAChartWnd::CalcReserveBars(r.nFreq, r.nVisible), r.nReserve) << r.nFreq << "/" << r.nVisible;
}

TEST(TAChartWndTest, BarWindowFitsTheData)
{
    // Ten bars in a chart of a hundred: the window shrinks to the data and
    // its reserve.
    int nVisible = 100;
    // nVisible goes in as the capacity and comes out as the slots in use, so it is set back to 100
    // before each call.
    int nTotal = 0;
    CTAChartWnd::ApplySlotRule(10, 3, &nVisible, &nTotal);
    EXPECT_EQ(nVisible, 13);
    EXPECT_EQ(nTotal, 13);
    nVisible = 100;
    CTAChartWnd::ApplySlotRule(3000, 3, &nVisible, &nTotal);
    EXPECT_EQ(nVisible, 100);
    EXPECT_EQ(nTotal, 3003);
    nVisible = 100;
    // Without bars or reserve the total is still 1, so the range is not empty.
    CTAChartWnd::ApplySlotRule(0, 0, &nVisible, &nTotal);
    EXPECT_EQ(nTotal, 1);

    // nCount is the number of real bars in the window: 2903 to 2999 makes 97, the last three slots
    // being reserve. nHistory is the look-back less one, but at least one, cut to the bars that
    // exist before nFirst: 19 for a look-back of 20, and 5 when nFirst is 5.
    struct Range {
        int nVisible, nFirst, nLast, nLookBack, nBars;
        int nCount, nHistory;
    } ranges[] = {
        {13, 0, 12, 20, 10, 10, 0},
        {100, 2903, 3002, 20, 3000, 97, 19},
        {100, 2903, 3002, 1, 3000, 97, 1},
        {100, 5, 104, 20, 3000, 100, 5},
    };
    for (const Range& r : ranges) {
        int nCount = 0;
        int nHistory = 0;
        CTAChartWnd::CalcLoadRange(r.nVisible, r.nFirst, r.nLast, r.nLookBack, r.nBars, &nCount, &nHistory);
        EXPECT_EQ(nCount, r.nCount) << r.nFirst;
        EXPECT_EQ(nHistory, r.nHistory) << r.nFirst;
    }

    // 300 bars and 3 reserved slots end at slot 302. The last index 400 is cut back by 98, which
    // is returned, and a hundred slots ending at 302 start at 203.
    int nFirst = 50;
    int nLast = 400;
    EXPECT_EQ(CTAChartWnd::AdjustBarWindow(100, 300, 3, &nFirst, &nLast), 98);
    EXPECT_EQ(nLast, 302);
    EXPECT_EQ(nFirst, 203);
    nFirst = 0;
    nLast = 5;
    // A window of no bars collapses onto its last index instead of starting after it.
    EXPECT_EQ(CTAChartWnd::AdjustBarWindow(0, 10, 3, &nFirst, &nLast), 0);
    EXPECT_EQ(nFirst, 5);
}

TEST(TAChartWndTest, AreasSplitEvenlyUnlessStoredHeightsFill)
{
    // Each sub-area costs a gap of two pixels and the main area weighs double: 304 less 4 is 300,
    // split 150, 75, 75. Spare pixels go to the first shown area: 100 less 6 is 94, split 32, 31,
    // 31. Stored heights are kept only when they fill the window with the gaps, as 200 + 48 + 48 +
    // 4 = 300.
    struct Case {
        const char* pszWhat;
        int nHeight;
        BOOL bMain;
        int nSubs;
        int arStored[7];
        BOOL bEven;
        int arTop[4];
        int arHeight[4];
    } cases[] = {
        {"main and two", 304, TRUE, 2, {}, TRUE, {0, 152, 229}, {150, 75, 75}},
        {"hidden main and three", 100, FALSE, 3, {}, TRUE, {0, 0, 34, 67}, {0, 32, 31, 31}},
        {"stored that fill", 300, TRUE, 2, {200, 48, 48}, FALSE, {0, 202, 252}, {200, 48, 48}},
        {"stored that no longer fill", 310, TRUE, 2, {200, 48, 48}, TRUE, {0, 156, 234}, {154, 76, 76}},
        {"weights of a new area set", 304, TRUE, 2, {10, 5, 5}, TRUE, {0, 152, 229}, {150, 75, 75}},
        {"too small for the gaps", 4, FALSE, 3, {}, TRUE, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        CRect areas[CTAChartWnd::AREA_COUNT];
        int heights[CTAChartWnd::AREA_COUNT];
        BOOL bEven = FALSE;
        // A hidden main area keeps index 0 with height 0, so the count is one more than the
        // sub-areas either way.
        const int nCount = CTAChartWnd::SplitAreas(CRect(0, 0, 400, c.nHeight), c.bMain, c.nSubs, c.arStored, 12,
                                                   areas, heights, &bEven);
        EXPECT_EQ(nCount, c.nSubs + 1) << c.pszWhat;
        EXPECT_EQ(bEven, c.bEven) << c.pszWhat;
        for (int i = 0; i < nCount; ++i) {
            EXPECT_EQ(areas[i].top, c.arTop[i]) << c.pszWhat << " area " << i;
            EXPECT_EQ(areas[i].Height(), c.arHeight[i]) << c.pszWhat << " area " << i;
        }
    }
}

TEST(TAChartWndTest, NegativeRemainderStopsAtTheMinimumHeight)
{
    // Index 0 is the hidden main area and gives nothing. The ten missing pixels come from the
    // areas above the minimum: 2 from 14 and 8 from 20.
    int heights[4] = {0, 14, 12, 20};
    int nRemainder = -10;
    CTAChartWnd::DistributeRemainder(4, 12, heights, FALSE, &nRemainder);
    EXPECT_EQ(heights[1], 12);
    EXPECT_EQ(heights[2], 12);
    EXPECT_EQ(heights[3], 12);
    EXPECT_EQ(nRemainder, 0);
    // Just one pixel lies above the minimum, so the other four stay in nRemainder for the caller.
    int few[3] = {0, 13, 12};
    nRemainder = -5;
    CTAChartWnd::DistributeRemainder(3, 12, few, FALSE, &nRemainder);
    EXPECT_EQ(few[1], 12);
    EXPECT_EQ(nRemainder, -4);
}

// A news notice's date is the number after its first five characters,
// whatever they are; a text under six characters has none.
TEST(TAChartWndTest, NoticeDateFollowsTheFirstFiveCharacters)
{
    // Reading stops at the first character that is no digit, and the number is not held to eight
    // digits: 202401019 comes back whole.
    const struct {
        const char* pszText;
        int nDate;
    } cases[] = {
        {"ABCDE20240618", 20240618}, {"12345202401019", 202401019}, {"ABCDE", 0}, {"", 0}, {"xx\x01xx20231231 news", 20231231},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTAChartWnd::NoticeDateOf(c.pszText), c.nDate) << c.pszText;
    EXPECT_EQ(CTAChartWnd::NoticeDateOf(nullptr), 0);
}
