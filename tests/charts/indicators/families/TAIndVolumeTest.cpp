#include "charts/indicators/families/TAIndVolume.h"

#include "charts/TAObj.h"
#include "charts/indicators/TAValueRecord.h"
#include "outside/muStock/StockAttr.h"

#include "../BarFixture.h"
#include "ChartPasses.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Bars whose volumes are 1, 2, ..., n.
void FillVolumes(CTABarSeries& bars, int n)
{
    bars.RemoveAll();
    bars.SetSize(n);
    for (int i = 0; i < n; ++i)
        bars.SetAt(i, new CTABar(20240101 + i, 90000, 100, 102, 98, 100 + i % 3, i + 1.0));
}

std::shared_ptr<CTAIndicator> MakeVolume(CTAObj& chart, int p0, int p1)
{
    return chart.CreateIndicator(2001, 1, p0, p1, 2, "");
}

double Value(CTAIndicator& indicator, int nBar, UINT nLine)
{
    return indicator.GetRecord(nBar)->GetValue(nLine);
}

} // namespace

TEST(TAIndVolumeTest, TheVolumeAndTwoAveragesOverRunningSums)
{
    CTAObj chart;
    const std::shared_ptr<CTAIndicator> pVolume = MakeVolume(chart, 5, 10);
    ASSERT_TRUE(pVolume);
    EXPECT_EQ(pVolume->GetParam(0), 1);
    EXPECT_EQ(pVolume->GetParam(1), 5);
    EXPECT_EQ(pVolume->GetParam(2), 10);
    EXPECT_EQ(pVolume->GetMaxParam(), 10);
    CTABarSeries bars;
    FillVolumes(bars, 12);
    ASSERT_TRUE(CalcFull(*pVolume, bars));
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(Value(*pVolume, i, 0), i + 1.0) << i;
        // An average over 5 bars has its first value at bar 4, one over 10 bars at bar 9; earlier
        // bars hold the empty value, not a partial average.
        if (i < 4) {
            EXPECT_EQ(Value(*pVolume, i, 1), TA_EMPTY_VALUE) << i;
        }
        if (i < 9) {
            EXPECT_EQ(Value(*pVolume, i, 2), TA_EMPTY_VALUE) << i;
        }
    }
    EXPECT_EQ(Value(*pVolume, 4, 1), 3.0);
    EXPECT_EQ(Value(*pVolume, 4, 4), 15.0);
    EXPECT_EQ(Value(*pVolume, 11, 1), 10.0);
    EXPECT_EQ(Value(*pVolume, 9, 2), 5.5);

    // A tick on the last bar continues the sums of the bar before.
    bars.GetAt(11)->SetVolume(22.0);
    pVolume->SetBarCount(12);
    ASSERT_TRUE(pVolume->PrepareValues(&bars, 10, 12));
    ASSERT_TRUE(pVolume->CalcInstant(nullptr, &bars, 12, 11, 1, 0));
    // With the last volume raised from 12 to 22 the five-bar sum is 8 + 9 + 10 + 11 + 22 = 60, and
    // the ten-bar sum is 63 + 22 = 85.
    EXPECT_EQ(Value(*pVolume, 11, 1), 12.0);
    EXPECT_EQ(Value(*pVolume, 11, 2), 8.5);
    // Bar 10 lies before the tick and keeps its average, 65 / 10.
    EXPECT_EQ(Value(*pVolume, 10, 2), 6.5);
}

TEST(TAIndVolumeTest, APeriodOfZeroLeavesItsLineOut)
{
    CTAObj chart;
    const std::shared_ptr<CTAIndicator> pVolume = MakeVolume(chart, 0, 3);
    CTABarSeries bars;
    FillVolumes(bars, 6);
    ASSERT_TRUE(CalcFull(*pVolume, bars));
    for (int i = 0; i < 6; ++i) {
        // A period of 0 gives 0 rather than the empty value, in the average and in its sum.
        EXPECT_EQ(Value(*pVolume, i, 1), 0.0) << i;
        EXPECT_EQ(Value(*pVolume, i, 4), 0.0) << i;
    }
    EXPECT_EQ(Value(*pVolume, 5, 2), 5.0);
    EXPECT_TRUE(pVolume->GetLineName(1, 1, 0, FALSE).IsEmpty());
    EXPECT_FALSE(pVolume->GetLineName(2, 1, 0, FALSE).IsEmpty());
    EXPECT_TRUE(pVolume->IsValidValue(0.0, 0));
    EXPECT_FALSE(pVolume->IsValidValue(-1.0, 0));
    EXPECT_FALSE(pVolume->IsValidValue(TA_EMPTY_VALUE, 1));
    EXPECT_EQ(pVolume->GetPlotStyle(), 8);
    EXPECT_TRUE(pVolume->GetDataName().IsEmpty());
    // The data window leaves the line of period 0 out.
    CStockAttr attr;
    TA_TITLE_ITEM items[3];
    TA_TITLE_ITEM* pCursor = items;
    EXPECT_EQ(pVolume->GetDataItems(&attr, 5, 2, 8, &pCursor, FALSE), 2);
    EXPECT_EQ(pCursor, items + 2);
    EXPECT_EQ(items[1].crColor, pVolume->GetLineColor(2));
    CTABarSeries none;
    EXPECT_FALSE(pVolume->Calc(nullptr, &none, 0, 0, 0));
}
