/*
 * Checks that COXColumnBuilder draws the same point-and-figure columns as a small reference
 * written here from the rule. A test sends its input through BuildClose or BuildHighLow, where the
 * builder fills a vector of COXColumn, and sends the same input through RefClose or RefHighLow.
 * ExpectSame then compares direction, low box and high box column by column. Dates, sequence
 * numbers and record counts are not modelled by the reference, so tests check those against
 * literal values.
 */
#include "charts/compare/OXColumnBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// The point-and-figure rule as a chartist applies it, box by box in price
// units: a column grows while prices reach further boxes, and turns once the
// price comes back by the reversal count of whole boxes.
struct RefColumn {
    // Both ends are box prices and belong to the column, so a column of a single box has nLow
    // equal to nHigh.
    bool bRising;
    int nLow;
    int nHigh;
};

struct RefBar {
    int nHigh;
    int nLow;
    int nClose;
};

// Rounds down to a multiple of box, toward minus infinity: 75 with box 10 gives 70. Box must not
// be zero.
int FloorBox(int v, int box)
{
    return static_cast<int>(std::floor(static_cast<double>(v) / box)) * box;
}

// Rounds up to a multiple of box: 75 with box 10 gives 80, while 70 stays 70.
int CeilBox(int v, int box)
{
    return static_cast<int>(std::ceil(static_cast<double>(v) / box)) * box;
}

// A rise counts only boxes fully reached (lo) and a fall only boxes fully reached from above (up),
// so a price inside a box never credits that box to either direction.
std::vector<RefColumn> RefClose(const std::vector<int>& prices, int box, int rev)
{
    std::vector<RefColumn> cols;
    if (prices.empty())
        return cols;
    const int nFirst = CeilBox(prices[0], box);
    for (size_t i = 1; i < prices.size(); ++i) {
        const int lo = FloorBox(prices[i], box);
        const int up = CeilBox(prices[i], box);
        // Until a first column exists each price is compared with the first one, and any whole box
        // starts it without the reversal count. With box 10, 100 then 101 gives up = 110 and the
        // rising column 100..100; 100 then 99 gives up = 100 and nothing.
        if (cols.empty()) {
            if (up < nFirst)
                cols.push_back({false, up, nFirst});
            else if (up > nFirst)
                cols.push_back({true, nFirst, lo});
            continue;
        }
        // The reference dies when push_back reallocates. The new column is built from c before
        // that happens, and c is not used afterwards.
        RefColumn& c = cols.back();
        if (c.bRising) {
            if (lo >= c.nHigh)
                c.nHigh = lo;
            else if (c.nHigh - up >= rev * box)
                cols.push_back({false, up, c.nHigh - box});
        } else {
            // A turn starts one box away from the old extreme. Mirrored for a rise: a high of 100
            // and a price of 70 with box 10 and reversal 3 give the falling column 70..90.
            if (up <= c.nLow)
                c.nLow = up;
            else if (lo - c.nLow >= rev * box)
                cols.push_back({true, c.nLow + box, lo});
        }
    }
    return cols;
}

std::vector<RefColumn> RefHighLow(const std::vector<RefBar>& bars, int box, int rev)
{
    std::vector<RefColumn> cols;
    int nTop = 0;
    int nBottom = 0;
    for (size_t i = 0; i < bars.size(); ++i) {
        // The range is rounded inward, so a bar inside one box gives hi below lo: high 108 and low
        // 101 with box 10 give hi = 100 and lo = 110.
        const int lo = CeilBox(bars[i].nLow, box);
        const int hi = FloorBox(bars[i].nHigh, box);
        if (cols.empty()) {
            // Bar 0 replaces the zeros set above; otherwise nBottom would stay at 0 for positive
            // prices.
            nTop = i == 0 ? hi : std::max(nTop, hi);
            nBottom = i == 0 ? lo : std::min(nBottom, lo);
            // The first column waits for rev boxes of accumulated range. A close at or above the
            // middle makes it rising, ties included.
            if (nTop - nBottom >= rev * box)
                cols.push_back({bars[i].nClose >= (nTop + nBottom) / 2, nBottom, nTop});
            continue;
        }
        RefColumn& c = cols.back();
        // Extension is tested before reversal, so a bar that does both adds to the column and its
        // opposite end is ignored.
        if (c.bRising) {
            if (hi >= c.nHigh)
                c.nHigh = hi;
            else if (c.nHigh - lo >= rev * box)
                cols.push_back({false, lo, c.nHigh - box});
        } else {
            if (lo <= c.nLow)
                c.nLow = lo;
            else if (hi - c.nLow >= rev * box)
                cols.push_back({true, c.nLow + box, hi});
        }
    }
    return cols;
}

// All ticks share one date, and the last argument is the tick's index, which lets tests check
// nFirstRecord against positions in the price list.
std::vector<COXColumn> BuildClose(const std::vector<int>& prices, int box, int rev)
{
    std::vector<COXColumn> columns;
    COXColumnBuilder builder(columns, box, rev);
    for (size_t i = 0; i < prices.size(); ++i)
        builder.FeedTick(20240102, 90000 + static_cast<int>(i), prices[i], 1.0, static_cast<int>(i));
    return columns;
}

// Each bar gets its own date number by adding i, which need not be a calendar day: i = 30 gives
// 20240132.
std::vector<COXColumn> BuildHighLow(const std::vector<RefBar>& bars, int box, int rev)
{
    std::vector<COXColumn> columns;
    COXColumnBuilder builder(columns, box, rev);
    for (size_t i = 0; i < bars.size(); ++i)
        builder.FeedBar(20240102 + static_cast<int>(i), 0, bars[i].nHigh, bars[i].nLow, bars[i].nClose, 1.0,
            static_cast<int>(i));
    return columns;
}

void ExpectSame(const std::vector<COXColumn>& built, const std::vector<RefColumn>& ref, const char* pszCase)
{
    // A size mismatch returns from this helper before the loop could index past the shorter
    // vector; the calling test continues.
    ASSERT_EQ(built.size(), ref.size()) << pszCase;
    for (size_t i = 0; i < ref.size(); ++i) {
        EXPECT_EQ(built[i].nRising != 0, ref[i].bRising) << pszCase << " column " << i;
        EXPECT_EQ(built[i].nLowBox, ref[i].nLow) << pszCase << " column " << i;
        EXPECT_EQ(built[i].nHighBox, ref[i].nHigh) << pszCase << " column " << i;
    }
}

struct CloseCase {
    const char* pszName;
    int nBox;
    int nReversal;
    std::vector<int> prices;
};

struct HighLowCase {
    const char* pszName;
    int nBox;
    int nReversal;
    std::vector<RefBar> bars;
};

} // namespace

TEST(OXColumnBuilderTest, CloseMethodFollowsThePointAndFigureRule)
{
    const std::vector<CloseCase> cases = {
        // Topped at 100, 75 comes back only two boxes; 70 turns the column.
        {"turn at 70", 10, 3, {50, 60, 70, 80, 90, 100, 75, 70}},
        {"any first move", 10, 3, {100, 101}},
        {"first move down", 10, 3, {100, 99, 91, 85}},
        {"flat", 10, 3, {100, 100, 100}},
        {"reversal one", 5, 1, {100, 106, 111, 104, 98, 112, 90}},
        {"exactly three boxes", 10, 3, {100, 120, 150, 120}},
    };
    for (const CloseCase& c : cases)
        ExpectSame(BuildClose(c.prices, c.nBox, c.nReversal), RefClose(c.prices, c.nBox, c.nReversal), c.pszName);
    // 75 rounds up to 80, two boxes below 100, and still belongs to column 0. 70 is record 7 and
    // opens column 1, so column 0 keeps records 0 to 6.
    const std::vector<COXColumn> turn = BuildClose(cases[0].prices, 10, 3);
    ASSERT_EQ(turn.size(), 2u);
    EXPECT_EQ(turn[1].nLowBox, 70);
    EXPECT_EQ(turn[1].nHighBox, 90);
    EXPECT_EQ(turn[1].nFirstRecord, 7);
    EXPECT_EQ(turn[0].nLast, 75);
    EXPECT_EQ(turn[0].nRecordCount, 7);
}

TEST(OXColumnBuilderTest, HighLowMethodFollowsThePointAndFigureRule)
{
    const std::vector<HighLowCase> cases = {
        // Waits until the range covers three boxes.
        {"first waits", 10, 3, {{105, 95, 100}, {112, 98, 110}, {131, 99, 130}}},
        // A bar that tops and would reverse only extends.
        {"extends before reversing", 10, 3, {{100, 60, 100}, {110, 60, 65}}},
        {"never moves enough", 10, 3, {{105, 95, 100}, {110, 91, 100}, {108, 93, 99}}},
        {"falls then turns", 10, 2, {{130, 100, 100}, {101, 80, 81}, {110, 95, 109}, {125, 100, 120}}},
    };
    for (const HighLowCase& c : cases)
        ExpectSame(BuildHighLow(c.bars, c.nBox, c.nReversal), RefHighLow(c.bars, c.nBox, c.nReversal), c.pszName);
    // The second bar reaches 110 and also falls to 60, five boxes below the top, yet there is one
    // column. nLast is expected at 110 although the bar closes at 65.
    const std::vector<COXColumn> extended = BuildHighLow(cases[1].bars, 10, 3);
    ASSERT_EQ(extended.size(), 1u);
    EXPECT_EQ(extended[0].nHighBox, 110);
    EXPECT_EQ(extended[0].nLast, 110);
    EXPECT_TRUE(BuildHighLow(cases[2].bars, 10, 3).empty());
}

TEST(OXColumnBuilderTest, RandomWalksMatchTheRuleForBothMethods)
{
    // The fixed seed makes every run of the test use the same walks. Each draw is a statement of
    // its own, which fixes the order in which the numbers are taken.
    std::mt19937 rng(165);
    for (int nRun = 0; nRun < 40; ++nRun) {
        const int nBox = 1 + static_cast<int>(rng() % 50);
        const int nReversal = 1 + static_cast<int>(rng() % 4);
        std::vector<int> prices;
        std::vector<RefBar> bars;
        int p = 100000;
        for (int i = 0; i < 400; ++i) {
            // Each step moves by -100 to 100. The high and low are then drawn up to 59 away, so
            // low <= close <= high holds for each bar.
            p = std::max(1000, p + static_cast<int>(rng() % 201) - 100);
            prices.push_back(p);
            const int nHigh = p + static_cast<int>(rng() % 60);
            const int nLow = std::max(1, p - static_cast<int>(rng() % 60));
            bars.push_back({nHigh, nLow, p});
        }
        const std::string strCase = "run " + std::to_string(nRun);
        ExpectSame(BuildClose(prices, nBox, nReversal), RefClose(prices, nBox, nReversal), strCase.c_str());
        ExpectSame(BuildHighLow(bars, nBox, nReversal), RefHighLow(bars, nBox, nReversal), strCase.c_str());
    }
}

TEST(OXColumnBuilderTest, ABoxOrReversalOfZeroCountsAsOne)
{
    // With box and reversal 1 the reference gives three columns: rising 10..12, falling 11..11 and
    // rising 12..13.
    const std::vector<int> prices = {10, 12, 11, 13};
    ExpectSame(BuildClose(prices, 0, 0), RefClose(prices, 1, 1), "zero");
    ExpectSame(BuildClose(prices, -5, -1), RefClose(prices, 1, 1), "negative");
}

TEST(OXColumnBuilderTest, ColumnsOfOneDateAreNumberedAndANewDateStartsAgain)
{
    std::vector<COXColumn> columns;
    COXColumnBuilder builder(columns, 10, 1);
    // Every price after the first starts a column, so the fourth record opens column 2 and is the
    // first on the new date.
    const int days[] = {20240102, 20240102, 20240102, 20240103, 20240103};
    const int prices[] = {100, 120, 100, 120, 100};
    for (int i = 0; i < 5; ++i)
        builder.FeedTick(days[i], 90000 + i, prices[i], 1.0, i);
    ASSERT_EQ(columns.size(), 4u);
    EXPECT_EQ(columns[0].nSequence, 0);
    EXPECT_EQ(columns[1].nSequence, 1);
    EXPECT_EQ(columns[2].nDate, 20240103);
    EXPECT_EQ(columns[2].nSequence, 0);
    EXPECT_EQ(columns[3].nSequence, 1);
    EXPECT_EQ(builder.GetMaxTop(), 120);
    EXPECT_EQ(builder.GetMinBottom(), 100);
}

TEST(OXColumnBuilderTest, PricesOfAnyDecimalsBecomeFourDecimals)
{
    EXPECT_EQ(COXColumnBuilder::Normalize(1234, 2), 123400);
    EXPECT_EQ(COXColumnBuilder::Normalize(1234, 4), 1234);
    // Surplus decimals are cut off, not rounded: 123456 / 100 gives 1234.
    EXPECT_EQ(COXColumnBuilder::Normalize(123456, 6), 1234);
    EXPECT_EQ(COXColumnBuilder::Normalize(7, 0), 70000);
    // A missing quote value, and one too large for four decimals.
    EXPECT_EQ(COXColumnBuilder::Normalize(static_cast<int>(0x80000000), 2), 0);
    // 2000000000 times 10000 does not fit in an int, so the result is held at the maximum.
    EXPECT_EQ(COXColumnBuilder::Normalize(2000000000, 0), COXColumnBuilder::MAX_PRICE);
}
