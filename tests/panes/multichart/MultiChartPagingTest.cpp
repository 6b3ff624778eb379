// The multi-chart window's arithmetic: paging through the list, the grid's
// cell size and the shared percentage scale.
#include "panes/multichart/MultiChartBase.h"

#include <gtest/gtest.h>

TEST(MultiChartPagingTest, PageDownThroughTwentySymbolsInNineCells)
{
    // Twenty symbols make 19 the last index, so the last full page starts at 19 - 9 + 1 = 11. That
    // is why a page down from 9 gives 11 and not 18, and a page up from 2 stops at 0.
    const int nMax = 19;
    const int nPage = 9;
    struct {
        UINT nCode;
        int nPos;
        BOOL bCycle;
        BOOL bNoWrap;
        // At the last page start a further page down stays at 11. With bCycle it goes round to 0,
        // unless bNoWrap is set as well, which keeps it at 11.
        int nExpected;
    } const cases[] = {
        {SB_PAGEDOWN, 0, FALSE, FALSE, 9},
        {SB_PAGEDOWN, 9, FALSE, FALSE, 11},
        {SB_PAGEDOWN, 11, FALSE, FALSE, 11},
        {SB_PAGEDOWN, 11, TRUE, FALSE, 0},
        {SB_PAGEDOWN, 11, TRUE, TRUE, 11},
        {SB_PAGEUP, 11, FALSE, FALSE, 2},
        {SB_PAGEUP, 2, FALSE, FALSE, 0},
        {SB_LINEDOWN, 11, FALSE, FALSE, 11},
        {SB_LINEUP, 0, FALSE, FALSE, 0},
        {SB_THUMBTRACK, 0, FALSE, FALSE, 7},
    };
    // The tracked position is 7 in all cases, yet only SB_THUMBTRACK gives it back; the other
    // codes work from nPos.
    for (const auto& c : cases)
        EXPECT_EQ(CMultiChartBase::ScrollTarget(c.nCode, c.nPos, 7, nPage, nMax, c.bCycle, c.bNoWrap, FALSE, 3, 3),
            c.nExpected)
            << c.nCode << " at " << c.nPos;
}

TEST(MultiChartPagingTest, OneRowOfFivePagesSideways)
{
    // Twelve symbols: Right moves one symbol while position + 5 stays within the list.
    EXPECT_EQ(CMultiChartBase::ScrollTarget(SB_LINEDOWN, 0, 0, 5, 11, FALSE, FALSE, TRUE, 5, 1), 1);
    // From 6 the step is taken because 6 + 5 = 11 is still an index of the list; from 7 it would
    // need 12, so the position stays.
    EXPECT_EQ(CMultiChartBase::ScrollTarget(SB_LINEDOWN, 6, 0, 5, 11, FALSE, FALSE, TRUE, 5, 1), 7);
    EXPECT_EQ(CMultiChartBase::ScrollTarget(SB_LINEDOWN, 7, 0, 5, 11, FALSE, FALSE, TRUE, 5, 1), 7);
    // A full page from 5 would be 10, past the last page start of 11 - 5 + 1 = 7.
    EXPECT_EQ(CMultiChartBase::ScrollTarget(SB_PAGEDOWN, 5, 0, 5, 11, FALSE, FALSE, TRUE, 5, 1), 7);
}

TEST(MultiChartPagingTest, ASymbolShowsOnThePageThatHoldsIt)
{
    EXPECT_EQ(CMultiChartBase::PageStartOf(14, 9, 20), 9);
    // Index 19 falls in the page from 18, which holds just two symbols, so the start is pulled
    // back to 20 - 9 = 11.
    EXPECT_EQ(CMultiChartBase::PageStartOf(19, 9, 20), 11);
    EXPECT_EQ(CMultiChartBase::PageStartOf(3, 9, 20), 0);
    EXPECT_EQ(CMultiChartBase::PageStartOf(-1, 9, 20), 0);
    // Six symbols do not fill nine cells; the start stays at 0 instead of going to 6 - 9 = -3.
    EXPECT_EQ(CMultiChartBase::PageStartOf(5, 9, 6), 0);
}

TEST(MultiChartPagingTest, CellSizeOfAThreeByThreeGrid)
{
    // Client 400 x 300 grown by one pixel and cut by a 10-pixel "0.".
    const CRect rc(9, -1, 401, 301);
    EXPECT_EQ(CMultiChartBase::CellSizeOf(rc, 3, 3, 40, FALSE), CSize(116, 100));
    EXPECT_EQ(CMultiChartBase::CellSizeOf(rc, 3, 3, 40, TRUE), CSize(111, 100));
    // Five cells of 30 x 20 do not fit into 50 x 30, so the grid overflows a tiny client area.
    EXPECT_EQ(CMultiChartBase::CellSizeOf(CRect(0, 0, 50, 30), 5, 5, 40, TRUE), CSize(30, 20));
    EXPECT_EQ(CMultiChartBase::CellSizeOf(rc, 0, 3, 40, FALSE), CSize(0, 0));
}

TEST(MultiChartPagingTest, LevelsOfTheSharedScale)
{
    // Levels are hundredths of a percent, rounded outwards to a whole percent: 120 becomes 200,
    // while 300 is whole already and stays.
    struct {
        double dMax;
        double dMin;
        BOOL bLevels;
        int top;
        int middle;
        int bottom;
    } const cases[] = {
        {120, -120, TRUE, 200, 0, -200},
        {50, -50, TRUE, 100, 0, -100},
        {1, -1, TRUE, 100, 0, -100},
        {300, -300, TRUE, 300, 0, -300},
        {0, 0, FALSE, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // Starting from 7 shows that the levels are written as zeros even when the call returns
        // FALSE.
        int levels[3] = {7, 7, 7};
        EXPECT_EQ(CMultiChartBase::LevelsOf(c.dMax, c.dMin, levels), c.bLevels) << c.dMax;
        EXPECT_EQ(levels[0], c.top) << c.dMax;
        EXPECT_EQ(levels[1], c.middle) << c.dMax;
        EXPECT_EQ(levels[2], c.bottom) << c.dMax;
    }
    EXPECT_EQ(CMultiChartBase::LevelText(200), "2%");
    EXPECT_EQ(CMultiChartBase::LevelText(250), "2.50%");
    EXPECT_EQ(CMultiChartBase::LevelText(-300), "-3%");
}
