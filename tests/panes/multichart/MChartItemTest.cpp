// One mini chart: its time, price and volume mappings, its price range and
// volume buckets, its title layout and its line hit tests.
#include "panes/multichart/MChartItem.h"
#include "tests/panes/multichart/MiniChartKey.h"

#include <gtest/gtest.h>

namespace {

// Gives the item a 200 by 200 frame and no key. The inner rectangles are still to be worked out,
// so a caller runs the layout's CalcFrom before asking for the chart.
void SetFrame(CMChartItem& item)
{
    item.Reset(nullptr, FALSE);
    item.SetHorzExtent(0, 200);
    item.SetVertExtent(0, 200);
}

} // namespace

TEST(MChartItemTest, OneTradePeriodClampsTimesToItsEnds)
{
    CMChartItem item;
    item.SetTradePeriods(20261231, Hm(9, 0), Hm(13, 30), 20261231, 0, 0);
    // From 9:00 to 13:30 is 270 minutes and the rectangle has pixels 0 to 270, so a minute is
    // exactly one pixel and 9:01 falls on 1. The second period's zeros leave it unused.
    const CRect rc(0, 0, 271, 50);
    EXPECT_EQ(item.TimeToX(rc, Hm(8, 0)), 0);
    EXPECT_EQ(item.TimeToX(rc, Hm(14, 0)), 270);
    EXPECT_EQ(item.TimeToX(rc, Hm(9, 1)), 1);
    EXPECT_EQ(item.XToTime(0, rc), Hm(9, 0));
    EXPECT_EQ(item.XToTime(270, rc), Hm(13, 30));
}

TEST(MChartItemTest, TwoTradePeriodsMeetAtTheSeam)
{
    CMChartItem item;
    item.SetTradePeriods(20261231, Hm(9, 30), Hm(12, 0), 20261231, Hm(13, 0), Hm(16, 0));
    // The periods last 150 and 180 minutes, 330 together, which is again one pixel a minute. The
    // lunch break takes no width, so 12:00 and 13:00 share pixel 150.
    const CRect rc(0, 0, 331, 50);
    const int nSeam = item.TimeToX(rc, Hm(12, 0));
    EXPECT_EQ(nSeam, 150);
    EXPECT_EQ(item.TimeToX(rc, Hm(12, 30)), nSeam);
    // A time after the second period's end also maps to the seam, not to the right edge at 330;
    // only a time before the first period goes to 0.
    EXPECT_EQ(item.TimeToX(rc, Hm(16, 30)), nSeam);
    EXPECT_EQ(item.TimeToX(rc, Hm(9, 0)), 0);
    EXPECT_EQ(item.TimeToX(rc, Hm(13, 0)), nSeam);
    EXPECT_EQ(item.XToTime(0, rc), Hm(9, 30));
    EXPECT_EQ(item.XToTime(330, rc), Hm(16, 0));
}

TEST(MChartItemTest, AnUnsetTradePeriodMapsEveryTimeToTheLeft)
{
    CMChartItem item;
    item.Reset(nullptr, FALSE);
    // With no period set there is no span to divide by, and the result is the rectangle's own left
    // edge, 5, not 0.
    EXPECT_EQ(item.TimeToX(CRect(5, 0, 100, 10), Hm(10, 0)), 5);
}

TEST(MChartItemTest, AFlatRangeNeverDivides)
{
    CMChartItem item;
    SetFrame(item);
    // The chart rectangle comes out of this call, so it has to run before GetChartRect.
    item.GetLayout().CalcFrom(CSize(0, 10), 12, FALSE);
    const CRect rc = item.GetChartRect();
    ASSERT_FALSE(rc.IsRectEmpty());
    EXPECT_EQ(item.PriceToY(100, 100, 100), rc.top);
    double dPrice = -1;
    // With high equal to low no price can be worked out: the call returns FALSE and leaves the
    // output as it was, still -1.
    EXPECT_FALSE(item.YToPrice(rc.top + 5, 100, 100, &dPrice));
    EXPECT_EQ(dPrice, -1);
    EXPECT_EQ(item.PriceToY(200, 200, 100), rc.top);
    // A rectangle's bottom is exclusive, so the low price sits on the last row inside it, bottom -
    // 1.
    EXPECT_EQ(item.PriceToY(100, 200, 100), rc.bottom - 1);
    ASSERT_TRUE(item.YToPrice(rc.top, 200, 100, &dPrice));
    EXPECT_DOUBLE_EQ(dPrice, 200);
}

TEST(MChartItemTest, VolumeScaleAndLineWidths)
{
    struct {
        int nMax;
        // The scales fit a fifth of headroom over the largest volume: 100 gives 120, 5 gives 6,
        // and 3 gives 3.6, shown as 4. No volume at all gives the same scale as 5, so it is never
        // zero.
        int nScale;
    } const scales[] = {{0, 6}, {3, 4}, {5, 6}, {100, 120}};
    for (const auto& c : scales) {
        CMiniChartKey key;
        if (c.nMax > 0)
            key.ticks = {{Hm(9, 0), 100, c.nMax}};
        CMChartItem item;
        // The three steps feed each other: ticks into buckets, buckets into the maximum, the
        // maximum into the scale.
        item.BuildVolumeBuckets(&key);
        item.CalcMaxVolume();
        int nChanged = 0;
        item.CalcVolumeScale(&nChanged);
        EXPECT_EQ(item.GetVolumeScale(), c.nScale) << c.nMax;
        EXPECT_EQ(nChanged, 1);
    }
    struct {
        int n;
        int nLine;
        // The mark's line is one thinner than the chart's but at least 1, so 5 goes with 4 and 1
        // with 1. Widths 0 and 9 fall back to 2, and their mark to 1.
        int nMark;
    } const widths[] = {{1, 1, 1}, {5, 5, 4}, {9, 2, 1}, {0, 2, 1}};
    for (const auto& w : widths) {
        CMChartItem item;
        item.SetLineWidth(w.n);
        EXPECT_EQ(item.GetLineWidth(), w.nLine) << w.n;
        EXPECT_EQ(item.GetMarkLineWidth(), w.nMark) << w.n;
    }
}

TEST(MChartItemTest, TicksOfOneMinuteShareABucket)
{
    CMiniChartKey key;
    // Times are in seconds. 9:00:05 and 9:00:50 fall into the 9:00 bucket with 3 + 4 = 7, the tick
    // without volume at 9:01 opens no bucket, and 9:02:01 is filed under 9:02.
    key.ticks = {{Hm(9, 0) + 5, 100, 3}, {Hm(9, 0) + 50, 101, 4}, {Hm(9, 1), 101, 0}, {Hm(9, 2) + 1, 102, 2}};
    CMChartItem item;
    ASSERT_TRUE(item.BuildVolumeBuckets(&key));
    ASSERT_EQ(item.GetBucketCount(), 2);
    EXPECT_EQ(item.GetBucketTime(0), Hm(9, 0));
    EXPECT_EQ(item.GetBucketVolume(0), 7);
    EXPECT_EQ(item.GetBucketTime(1), Hm(9, 2));
    CMiniChartKey empty;
    // A key without ticks returns FALSE and also drops the buckets built from the previous key.
    EXPECT_FALSE(item.BuildVolumeBuckets(&empty));
    EXPECT_EQ(item.GetBucketCount(), 0);
}

TEST(MChartItemTest, RangePercentAgainstTheReference)
{
    CMiniChartKey key;
    key.fields[CMChartItem::REF_FIELD] = 1000;
    key.ticks = {{Hm(9, 0), 1012, 1}, {Hm(9, 1), 996, 1}};
    CMChartItem item;
    ASSERT_TRUE(item.CalcPriceRange(&key, nullptr));
    double dHigh = 0;
    double dLow = 0;
    ASSERT_TRUE(item.CalcRangePercent(&key, &dHigh, &dLow));
    // Percentages are in hundredths: (1012 - 1000) / 1000 is 1.2 percent, given as 120, and 996
    // gives -40.
    EXPECT_EQ(dHigh, 120);
    EXPECT_EQ(dLow, -40);

    CMiniChartKey flat;
    flat.fields[CMChartItem::REF_FIELD] = 1000;
    flat.ticks = {{Hm(9, 0), 1000, 1}};
    ASSERT_TRUE(item.CalcPriceRange(&flat, nullptr));
    ASSERT_TRUE(item.CalcRangePercent(&flat, &dHigh, &dLow));
    // A price that never left the reference would give 0; the high is reported as 1 instead, so
    // the range is not empty.
    EXPECT_EQ(dHigh, 1);

    CMiniChartKey before;
    before.fields[CMChartItem::REF_FIELD] = 1000;
    CMChartItem fresh;
    EXPECT_FALSE(fresh.CalcPriceRange(&before, nullptr));
    // An item whose range was never worked out refuses the percentages, even though the key has a
    // reference.
    EXPECT_FALSE(CMChartItem().CalcRangePercent(&before, &dHigh, &dLow));
}

TEST(MChartItemTest, AnewTickWidensTheRangeItFound)
{
    CMiniChartKey key;
    key.fields[CMChartItem::REF_FIELD] = 1000;
    key.ticks = {{Hm(9, 0), 1010, 1}};
    CMChartItem item;
    item.CalcPriceRange(&key, nullptr);
    key.ticks.push_back({Hm(9, 1), 1005, 1});
    // Starts at 1 so that the call has to write the 0 itself. The 1005 tick changes nothing
    // although 1010 was the only trade, so the first range already reached down that far.
    int nChanged = 1;
    ASSERT_TRUE(item.UpdatePriceRange(&key, &nChanged));
    EXPECT_EQ(nChanged, 0);
    EXPECT_EQ(item.GetHigh(), 1010);
    key.ticks.push_back({Hm(9, 2), 990, 1});
    ASSERT_TRUE(item.UpdatePriceRange(&key, &nChanged));
    EXPECT_EQ(nChanged, 1);
    EXPECT_EQ(item.GetLow(), 990);
}

TEST(MChartItemTest, TitleModeByTheRoomTheFieldsNeed)
{
    // All three fields need 40 + 30 + 50 plus 32 pixels of spacing, 152 in total; one pixel less
    // gives mode 1. That mode needs the first two fields plus 8, 78 in total, and at 77 mode 2
    // takes over.
    EXPECT_EQ(CMChartItem::TitleModeFor(40 + 30 + 50 + 32, 40, 30, 50), 0);
    EXPECT_EQ(CMChartItem::TitleModeFor(40 + 30 + 50 + 31, 40, 30, 50), 1);
    EXPECT_EQ(CMChartItem::TitleModeFor(40 + 30 + 8, 40, 30, 50), 1);
    EXPECT_EQ(CMChartItem::TitleModeFor(40 + 30 + 7, 40, 30, 50), 2);
}

TEST(MChartItemTest, APriceAtBothLimitsTakesTheUpperLimitColours)
{
    CMiniChartKey key;
    key.fields = {{48, 1100}, {10, 1100}, {11, 1100}, {6, 1000}};
    const CMChartItem::CFieldLook look = CMChartItem::LookOfField(&key, 48);
    EXPECT_EQ(look.nColor, 347);
    EXPECT_EQ(look.nBack, 31);
    // With field 10 raised, the price equals only field 11 and takes the other limit's colour.
    // Once field 11 moves away too, the price is compared with field 6, and 1100 is above 1000.
    key.fields[10] = 1200;
    EXPECT_EQ(CMChartItem::LookOfField(&key, 48).nColor, 348);
    key.fields[11] = 900;
    EXPECT_EQ(CMChartItem::LookOfField(&key, 48).nColor, 28);
    key.fields[48] = 0;
    EXPECT_EQ(CMChartItem::LookOfField(&key, 48).strText, "--");
}

TEST(MChartItemTest, SegmentAgainstRectangle)
{
    const CRect rc(10, 10, 13, 13);
    EXPECT_TRUE(CMChartItem::SegmentHitsRect(CPoint(0, 0), CPoint(20, 20), rc));
    EXPECT_FALSE(CMChartItem::SegmentHitsRect(CPoint(0, 20), CPoint(5, 25), rc));
    EXPECT_FALSE(CMChartItem::SegmentHitsRect(CPoint(0, 0), CPoint(20, 0), rc));
    // A vertical segment has no slope to divide by, and both its ends lie outside the rectangle,
    // so testing the end points alone would miss it.
    EXPECT_TRUE(CMChartItem::SegmentHitsRect(CPoint(11, 0), CPoint(11, 30), rc));
}

TEST(MChartItemTest, AFrameTooLowKeepsEveryInnerPartEmpty)
{
    CMChartLayout layout;
    layout.SetHorzExtent(0, 100);
    layout.SetVertExtent(0, 30);
    // CalcFrom still returns TRUE for a frame of 30, so a caller learns that nothing fits from the
    // empty rectangles, not from the result.
    ASSERT_TRUE(layout.CalcFrom(CSize(30, 10), 12, TRUE));
    EXPECT_TRUE(layout.GetChart().IsRectEmpty());
    EXPECT_TRUE(layout.GetTitle().IsRectEmpty());
    layout.SetVertExtent(0, 100);
    ASSERT_TRUE(layout.CalcFrom(CSize(30, 10), 12, TRUE));
    EXPECT_FALSE(layout.GetChart().IsRectEmpty());
    EXPECT_EQ(layout.GetVolume().bottom, layout.GetChart().bottom);
    // The volume bars share the chart's bottom edge and take its lower half, rounded down: a chart
    // 61 high gives 30.
    EXPECT_EQ(layout.GetVolume().Height(), layout.GetChart().Height() / 2);
}
