/*
 * Exercises a bar series, the bars it owns and the readers of packed table rows on small hand-made
 * data. A series is an array of slots: SetSize makes empty ones, SetAt hands a heap bar over to
 * the series, and GetAt answers null where no bar stands. The later tests reach sizes where
 * growing and shifting cross from one block of slots to another.
 */
#include "charts/indicators/TABarSeries.h"
#include "charts/indicators/TATableRows.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

TEST(TABarSeriesTest, GetAtAnswersNullOutsideAndForEmptySlots)
{
    CTABarSeries bars;
    EXPECT_EQ(bars.GetAt(0), nullptr);
    bars.SetSize(3);
    // Index 1 is the one filled slot of three, so the nulls below have three causes: an index
    // before the start, an empty slot, and an index equal to the size.
    bars.SetAt(1, new CTABar(20240102, 0, 1, 2, 3, 4, 5.0));
    EXPECT_EQ(bars.GetAt(-1), nullptr);
    EXPECT_EQ(bars.GetAt(0), nullptr);
    EXPECT_EQ(bars.GetAt(3), nullptr);
    ASSERT_NE(bars.GetAt(1), nullptr);
    EXPECT_EQ(bars.GetAt(1)->GetClose(), 4);
    EXPECT_EQ(bars.GetLastVisible(), 0);

    // Replacing a bar frees the old one (the sanitizer run would report a leak).
    bars.SetAt(1, new CTABar(20240103, 0, 0, 0, 0, 9, 0.0));
    EXPECT_EQ(bars.GetAt(1)->GetClose(), 9);
    bars.RemoveAll();
    EXPECT_EQ(bars.GetSize(), 0);
}

TEST(TABarSeriesTest, SetExtraPadsWithZerosAndBarsCopyAsValues)
{
    CArray<double, double> extra;
    extra.Add(1.5);
    extra.Add(2.5);
    CTABar bar(20240101, extra);
    // Index 6 lies past the two extras, so the list grows to seven and entries 2 to 5 become 0.
    bar.SetExtra(7.0, 6);
    const std::vector<double> want = {1.5, 2.5, 0.0, 0.0, 0.0, 0.0, 7.0};
    ASSERT_EQ(bar.GetExtraCount(), want.size());
    for (UINT i = 0; i < want.size(); ++i)
        EXPECT_EQ(bar.GetExtra(i), want[i]) << i;
    bar.SetExtra(3.0, 1);
    EXPECT_EQ(bar.GetExtra(1), 3.0);

    CTABar copy(bar);
    copy.SetExtra(-1.0, 0);
    EXPECT_EQ(bar.GetExtra(0), 1.5);
    CTABar other(20240105, 1, 2, 3, 4, 5, 6.0);
    other = copy;
    EXPECT_EQ(other.GetDate(), 20240101);
    EXPECT_EQ(other.GetExtra(0), -1.0);
    EXPECT_EQ(other.GetExtraCount(), 7u);
}

namespace {

// A table of nRows rows, each nStride slots: date, then 1.0*row+0.1, +0.2, ...
std::vector<unsigned char> MakeTable(int nRows, int nStride)
{
    std::vector<unsigned char> table(static_cast<size_t>(nRows * nStride * 8), 0);
    for (int r = 0; r < nRows; ++r) {
        LONG date = 20240101 + r;
        std::memcpy(&table[static_cast<size_t>(r * nStride * 8)], &date, sizeof(date));
        for (int s = 1; s < nStride; ++s) {
            // Must stay the same arithmetic as the expected value in the width test, since the
            // doubles are compared exactly.
            double v = r + 0.1 * s;
            std::memcpy(&table[static_cast<size_t>((r * nStride + s) * 8)], &v, sizeof(v));
        }
    }
    return table;
}

} // namespace

TEST(TABarSeriesTest, TableRowsByWidth)
{
    struct Case {
        int nWidth, nStride, nValues;
    };
    // Widths 2 to 5 hold a date and width - 1 values; 0 and 7 step by six slots and yield the date
    // alone. For width 3, row 1 starts at byte 1 * 3 * 8 = 24 and gives 20240102, 1.1, 1.2, then 0
    // for the last two values.
    const Case cases[] = {{2, 2, 1}, {3, 3, 2}, {4, 4, 3}, {5, 5, 4}, {0, 6, 0}, {7, 6, 0}};
    for (const Case& c : cases) {
        std::vector<unsigned char> table = MakeTable(3, c.nStride);
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(GetTableDate(table.data(), r, 3, c.nWidth), 20240101 + r) << c.nWidth;
            for (int v = 0; v < 4; ++v) {
                double want = v < c.nValues ? r + 0.1 * (v + 1) : 0.0;
                EXPECT_EQ(GetTableValue(table.data(), r, 3, c.nWidth, v), want) << c.nWidth << " " << r << " " << v;
            }
        }
        EXPECT_EQ(GetTableDate(table.data(), 3, 3, c.nWidth), 0);
        EXPECT_EQ(GetTableDate(table.data(), -1, 3, c.nWidth), 0);
        EXPECT_EQ(GetTableValue(table.data(), 0, 3, c.nWidth, -1), 0.0);
        EXPECT_EQ(GetTableValue(table.data(), 0, 3, c.nWidth, 4), 0.0);
    }
    EXPECT_EQ(GetTableDate(nullptr, 0, 3, 2), 0);
}

TEST(TABarSeriesTest, HandedOutBarsReadTheirSlotsWhileTheSeriesGrows)
{
    CTABarSeries bars;
    bars.SetSize(3);
    bars.SetAt(0, new CTABar(20240101, 0, 0, 0, 0, 7, 0.0));
    const CTABarRef pFirst = bars.GetAt(0);
    // Far past one block of slots, with empty slots left between bars.
    bars.SetSize(5000);
    for (int i = 10; i < 5000; i += 3)
        bars.SetAt(i, new CTABar(20240101 + i, 0, 0, 0, 0, i, 0.0));
    EXPECT_EQ(pFirst->GetClose(), 7);
    // The write shows through the series, so a handed-out bar is a view of its slot and not a
    // snapshot.
    pFirst->SetOpen(3);
    EXPECT_EQ(bars.GetAt(0)->GetOpen(), 3);
    for (int i = 1; i < 5000; ++i) {
        const CTABarRef pBar = bars.GetAt(i);
        if (i >= 10 && (i - 10) % 3 == 0) {
            ASSERT_NE(pBar, nullptr) << i;
            EXPECT_EQ(pBar->GetClose(), i);
        } else {
            EXPECT_EQ(pBar, nullptr) << i;
        }
    }

    // Handing a slot its own bar keeps it; NULL empties the slot.
    bars.SetAt(0, pFirst);
    EXPECT_EQ(bars.GetAt(0)->GetClose(), 7);
    bars.SetAt(10, NULL);
    EXPECT_EQ(bars.GetAt(10), nullptr);

    // A shrunk series has no bars past its end, and slots grown again are empty.
    bars.SetSize(2);
    bars.SetSize(20);
    // Slot 13 held a bar before the shrink, as 13 - 10 is a multiple of 3, so null shows it was
    // dropped and not just hidden.
    EXPECT_EQ(bars.GetAt(13), nullptr);
    EXPECT_EQ(bars.GetAt(0)->GetClose(), 7);
}

// Past the doubling blocks a long series grows in blocks of one size: a shift
// moves bars across blocks of both kinds and every boundary between them.
TEST(TABarSeriesTest, ShiftMovesBarsAcrossEveryBlock)
{
    constexpr int BARS = 100000;
    constexpr int BY = 40000;
    CTABarSeries bars;
    bars.SetSize(BARS);
    for (int i = 0; i < BARS; ++i) {
        if (i % 5 != 0)
            bars.SetAt(i, new CTABar(20240101, 0, 0, 0, 0, i, 0.0));
    }
    bars.ShiftLeft(BY);
    int nWrong = 0;
    for (int i = 0; i < BARS; ++i) {
        // The last 40000 slots keep what they had. Slot 1 now holds 40001 and slot 59999 holds
        // 99999, while slot 60001 still holds 60001. A multiple of 5 marks a gap, which must have
        // moved too.
        const int nHeld = i < BARS - BY ? i + BY : i;
        const CTABarRef pBar = bars.GetAt(i);
        if (nHeld % 5 == 0 ? pBar != NULL : pBar == NULL || pBar->GetClose() != nHeld)
            ++nWrong;
    }
    EXPECT_EQ(nWrong, 0);
}
