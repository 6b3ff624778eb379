/*
 * Covers what the indicator base class does without any formula of its own: line counts and
 * maximum parameter from the id and parameters, the test for a usable value, the life of the
 * records, the first bar of a year and the conversion between values and pixels. Small subclasses
 * open up protected state where a test needs it. Records exist only between PrepareValues and
 * ClearValues, and the year lookup also needs a chart that has a main data block.
 */
#include "charts/indicators/TAIndicator.h"

#include "charts/TAObj.h"
#include "panes/tick/TADataSeries.h"

#include "BarFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// An empty list is allowed and gives an indicator without parameters.
CTAIndicatorInfo Info(UINT nID, std::initializer_list<int> params)
{
    CArray<int, int> arParam;
    Params(arParam, params);
    return CTAIndicatorInfo(nID, 1, CString(), arParam);
}

// Reaches the line count, which the base keeps to itself.
class CProbe : public CTAIndicator {
public:
    using CTAIndicator::CTAIndicator;
    int LineCount() const { return m_nLineCount; }
};

TEST(TAIndicatorTest, LineCountFollowsTheIdAndTheBandCount)
{
    // The channel and the bands have two lines for each band and one for the average: 2 * 4 + 1 =
    // 9 and 2 * 1 + 1 = 3. For the other ids here the count comes from the id. A band count of -2
    // would give -3, which is held at 0.
    EXPECT_EQ(CProbe(Info(3008, {10, 3, 3, 4}), nullptr).LineCount(), 9);
    EXPECT_EQ(CProbe(Info(3009, {20, 200, 200, 1}), nullptr).LineCount(), 3);
    EXPECT_EQ(CProbe(Info(3012, {8, 22, 44}), nullptr).LineCount(), 5);
    EXPECT_EQ(CProbe(Info(7, {0, 0, 0}), nullptr).LineCount(), 3);
    // A bad band count gives no lines rather than a negative size.
    EXPECT_EQ(CProbe(Info(3008, {10, 3, 3, -2}), nullptr).LineCount(), 0);
}

TEST(TAIndicatorTest, MaxParamAndValueTest)
{
    // The result is the largest parameter but never below 0, so an empty list and an all-negative
    // one both give 0.
    EXPECT_EQ(CTAIndicator(Info(1016, {14, 3, 3}), nullptr).GetMaxParam(), 14);
    EXPECT_EQ(CTAIndicator(Info(1016, {}), nullptr).GetMaxParam(), 0);
    EXPECT_EQ(CTAIndicator(Info(1016, {-5, -1}), nullptr).GetMaxParam(), 0);

    CTAIndicator indicator(Info(7, {0, 0, 0}), nullptr);
    // The lowest 32-bit integer counts as no value while the integer above it is accepted. The
    // double next to TA_EMPTY_VALUE on the side of zero is accepted as well, so there is no
    // tolerance around that mark.
    EXPECT_FALSE(indicator.IsValidValue(-2147483648.0, 0));
    EXPECT_TRUE(indicator.IsValidValue(-2147483647.0, 0));
    EXPECT_TRUE(indicator.IsValidValue(0.0, 0));
    EXPECT_TRUE(indicator.IsValidValue(std::nextafter(TA_EMPTY_VALUE, 0.0), 0));
}

TEST(TAIndicatorTest, BaseComputesNothingAndRecordsFollowTheBars)
{
    CTABarSeries bars;
    FillCloses(bars, {10, 11, 12, 13, 14, 15});
    CTAIndicator indicator(Info(7, {0, 0, 0}), nullptr);
    EXPECT_FALSE(indicator.Calc(nullptr, &bars, 6, 5, 0));
    EXPECT_FALSE(indicator.CalcInstant(nullptr, &bars, 6, 5, 7, 0));

    EXPECT_EQ(indicator.GetRecord(0), nullptr);
    ASSERT_TRUE(indicator.PrepareValues(&bars, 0, 6));
    EXPECT_EQ(indicator.GetRecordCount(), 6);
    EXPECT_EQ(indicator.GetRecord(-1), nullptr);
    EXPECT_EQ(indicator.GetRecord(6), nullptr);
    ASSERT_NE(indicator.GetRecord(5), nullptr);
    EXPECT_EQ(indicator.GetRecord(5)->GetDate(), 20240106);
    // Id 7 has three lines, 0 to 2; reading a fourth gives the empty value rather than a fault.
    EXPECT_EQ(indicator.GetRecord(5)->GetValue(3), TA_EMPTY_VALUE);

    // A range the six bars cannot fill is refused, and so is a missing series.
    EXPECT_FALSE(indicator.PrepareValues(&bars, 0, 7));
    EXPECT_FALSE(indicator.PrepareValues(&bars, 4, 3));
    EXPECT_FALSE(indicator.PrepareValues(nullptr, 0, 1));
    indicator.ClearValues();
    EXPECT_EQ(indicator.GetRecordCount(), 0);
    EXPECT_EQ(indicator.GetRecord(0), nullptr);
}

TEST(TAIndicatorTest, FirstBarOfYearStartsFromTheMainBlock)
{
    CTABarSeries bars;
    bars.SetSize(4);
    const LONG dates[] = {20231228, 20231229, 20240102, 20240103};
    for (int i = 0; i < 4; ++i)
        bars.SetAt(i, new CTABar(dates[i], 0, 10, 10, 10, 10, 1.0));

    CTAObj chart;
    CTAIndicator indicator(Info(12, {0, 0, 0}), &chart);
    // Without a main block there is nothing to start from, and the answer is 0. With the block
    // created above bar 3, the year is 2024, which begins at bar 2. Bar 1 lies in 2023, which
    // begins at bar 0, and 4 is past the last bar, so it gives 0 as well.
    EXPECT_EQ(indicator.GetFirstBarOfYear(&bars), 0);
    ASSERT_TRUE(chart.CreateDataSet(nullptr, 0, "", nullptr, 0, 0, 0, 0, 3));
    const std::shared_ptr<CTADataSeries> block = chart.GetMainDataSet();
    EXPECT_EQ(indicator.GetFirstBarOfYear(&bars), 2);
    block->SetCounts(0, 0, 1);
    EXPECT_EQ(indicator.GetFirstBarOfYear(&bars), 0);
    block->SetCounts(0, 0, 4);
    EXPECT_EQ(indicator.GetFirstBarOfYear(&bars), 0);
}

// The stored scale, set through a sub-chart scale of a line from 0 to 100.
class CScaled : public CTAIndicator {
public:
    using CTAIndicator::CTAIndicator;
    // Writes the range fields directly, so the conversions can be tested without bars, values or a
    // call to PrepareScale.
    void SetScale(double dMax, double dMin)
    {
        m_dMax = dMax;
        m_dMin = dMin;
    }
};

TEST(TAIndicatorTest, ValueAndPixelOnTheStoredScale)
{
    const CRect rc(0, 0, 50, 100);
    CScaled linear(Info(7, {0, 0, 0}), nullptr);
    linear.SetScale(50.0, -50.0);
    // The range of 100 spans 100 pixels from the top: (50 - 25) / 100 * 100 = 25, and back, 50 -
    // 75 = -25. A maximum only one double above the stored one gives 0.0 instead of a value.
    EXPECT_EQ(linear.ValueToY(rc, 25.0), 25);
    EXPECT_DOUBLE_EQ(linear.YToValue(rc, 75, 50.0, -50.0), -25.0);
    EXPECT_EQ(linear.YToValue(rc, 75, std::nextafter(50.0, 100.0), -50.0), 0.0);

    CScaled log(Info(24, {10, 0, 0}), nullptr);
    log.SetScale(4.0, 0.25);
    // In powers of two the range runs from 2 down to -2, so 2.0 lies a quarter of the way down and
    // 0.5 three quarters. The middle is 1, with a tolerance for the rounding of logarithms.
    EXPECT_EQ(log.ValueToY(rc, 2.0), 25);
    EXPECT_EQ(log.ValueToY(rc, 0.5), 75);
    EXPECT_NEAR(log.YToValue(rc, 50, 4.0, 0.25), 1.0, 1e-12);
}

} // namespace
