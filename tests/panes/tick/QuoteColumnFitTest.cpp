#include "panes/tick/QuoteColumnFit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>

namespace {

CRect Wide(int nWidth)
{
    return CRect(0, 0, nWidth, 20);
}

} // namespace

TEST(QuoteColumnFit, FourColumnsOverflowGrowOrEqualise)
{
    const struct {
        int nWidth;
        std::array<int, 4> expected;
        int nGap;
    } cases[] = {
        {210, {40, 60, 40, 60}, 5},  // below S + 3 gap: the columns overflow
        {215, {40, 60, 40, 60}, 5},  // at S + 3 gap still nothing
        {250, {57, 60, 57, 60}, 5},  // between: the narrow ones share 115
        {255, {60, 60, 60, 60}, 5},  // at 3 gap + 4 M: all as wide as the widest
        {300, {60, 60, 60, 60}, 20}, // above: the rest goes to the gaps
    };
    for (const auto& c : cases) {
        std::array<int, 4> widths = {40, 60, 40, 60};
        int nGap = 5;
        EXPECT_EQ(FitFourColumns(widths.data(), Wide(c.nWidth), &nGap), 0);
        EXPECT_EQ(widths, c.expected) << c.nWidth;
        EXPECT_EQ(nGap, c.nGap) << c.nWidth;
    }
}

// For boards that draw a wide figure smaller, an overflowing row narrows
// to the width, captions first and the widest first; a row that fits is
// fitted as before.
TEST(QuoteColumnFit, FourColumnsNarrowToTheirFigures)
{
    const struct {
        int nWidth;
        unsigned nCaptions;
        std::array<int, 4> expected;
        int nGap;
    } cases[] = {
        {210, 0, {40, 57, 40, 58}, 5},
        {210, kCaptionColumns, {37, 60, 38, 60}, 5},
        // Captions gone, the values share what is left.
        {125, kCaptionColumns, {0, 55, 0, 55}, 5},
        {10, kCaptionColumns, {0, 0, 0, 0}, 5},
        {215, kCaptionColumns, {40, 60, 40, 60}, 5},
        {250, kCaptionColumns, {57, 60, 57, 60}, 5},
        {300, kCaptionColumns, {60, 60, 60, 60}, 20},
    };
    for (const auto& c : cases) {
        std::array<int, 4> widths = {40, 60, 40, 60};
        int nGap = 5;
        EXPECT_EQ(FitFourColumnsToFigures(widths.data(), Wide(c.nWidth), &nGap, c.nCaptions), 0);
        EXPECT_EQ(widths, c.expected) << c.nWidth << " " << c.nCaptions;
        EXPECT_EQ(nGap, c.nGap) << c.nWidth;
    }
}

TEST(QuoteColumnFit, BarsShrinkToFitOrVanish)
{
    // Columns 60 + 50 + 40 + 40 + 50 + 60 = 300, three gaps of 5 and the two fixed 15s.
    std::array<int, 6> widths = {60, 50, 40, 40, 50, 60};
    int nGap = 5;
    FitBarColumns(widths.data(), Wide(360), &nGap);
    EXPECT_EQ(widths, (std::array<int, 6> {60, 50, 40, 40, 50, 60}));
    EXPECT_EQ(nGap, (360 - 300 - 30) / 3);

    widths = {60, 50, 40, 40, 50, 60};
    nGap = 5;
    FitBarColumns(widths.data(), Wide(320), &nGap);
    // W 320 ≤ S + 45 until S is 274: the bars give up 13 pixels each.
    EXPECT_EQ(widths[1], 37);
    EXPECT_EQ(widths[4], 37);
    EXPECT_EQ(nGap, (320 - 274 - 30) / 3);

    widths = {60, 50, 40, 40, 50, 60};
    nGap = 5;
    FitBarColumns(widths.data(), Wide(150), &nGap);
    EXPECT_EQ(widths[1], 0);
    EXPECT_EQ(widths[4], 0);
    EXPECT_EQ(nGap, 5);
}

TEST(QuoteColumnFit, DistributingKeepsWideColumnsAndSharesTheRest)
{
    std::mt19937 random(116);
    for (int round = 0; round < 200; ++round) {
        const int nCount = 1 + static_cast<int>(random() % 7);
        std::vector<int> widths(static_cast<size_t>(nCount));
        for (int& w : widths)
            w = static_cast<int>(random() % 120);
        const std::vector<int> old = widths;
        const int nSum = std::accumulate(old.begin(), old.end(), 0);
        const int nTotal = nSum + 1 + static_cast<int>(random() % 200);
        ASSERT_TRUE(DistributeColumnWidths(nTotal, widths.data(), nCount));
        const int nNew = std::accumulate(widths.begin(), widths.end(), 0);
        EXPECT_LE(nNew, nTotal);
        EXPECT_GT(nNew, nTotal - nCount);
        for (int i = 0; i < nCount; ++i) {
            EXPECT_GE(widths[i], old[i]);
            if (old[i] > nTotal / nCount) {
                EXPECT_EQ(widths[i], old[i]);
            }
            for (int j = 0; j < nCount; ++j) {
                if (old[i] == old[j]) {
                    EXPECT_EQ(widths[i], widths[j]);
                }
            }
        }
    }
    int nWidth = 5;
    EXPECT_FALSE(DistributeColumnWidths(100, &nWidth, 0));
    EXPECT_EQ(nWidth, 5);
}

TEST(QuoteColumnFit, HitMapAnswersTheFirstCellOrNone)
{
    const std::vector<std::pair<CRect, int>> areas = {{CRect(0, 0, 10, 10), 48}, {CRect(5, 5, 20, 20), 49}};
    EXPECT_EQ(HitTestFieldAreas(areas, CPoint(7, 7)), std::make_pair(true, 48));
    EXPECT_EQ(HitTestFieldAreas(areas, CPoint(15, 15)), std::make_pair(true, 49));
    EXPECT_EQ(HitTestFieldAreas(areas, CPoint(30, 30)), std::make_pair(false, 1));
    EXPECT_EQ(HitTestFieldAreas({}, CPoint(0, 0)), std::make_pair(false, 1));
}
