#include "charts/indicators/families/MACDCalc.h"

#include "../BarFixture.h"
#include "../PriceWalk.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const double E = TA_EMPTY_VALUE;

} // namespace

TEST(MACDCalcTest, ShownFromTheSlowerPeriodStateFromTheFirstBar)
{
    const CPriceWalk walk(80);
    CTABarSeries bars;
    CTAValueSeries values;
    CArray<int, int> params;
    walk.Fill(bars);
    PrepareAll(bars, values);
    Params(params, {12, 26, 9});
    ASSERT_TRUE(CalcMACD(&bars, &values, params, 80, 0, 80));
    const double P0 = (walk.high[0] + walk.low[0] + 2 * walk.close[0]) / 4;
    EXPECT_EQ(ValueAt(values, 0, 3), P0);
    EXPECT_EQ(ValueAt(values, 0, 4), P0);
    EXPECT_EQ(ValueAt(values, 0, 5), 0.0);
    for (int i = 0; i < 80; ++i) {
        // Bars 0 to 25 are hidden on the shown lines, as many as the slower period of 26, while
        // the state below is filled from bar 0.
        for (UINT k = 0; k < 3; ++k)
            EXPECT_EQ(ValueAt(values, i, k) == E, i < 26) << "bar " << i << " line " << k;
        for (UINT k = 3; k < 6; ++k)
            EXPECT_NE(ValueAt(values, i, k), E) << "bar " << i << " line " << k;
    }
    EXPECT_DOUBLE_EQ(ValueAt(values, 40, 2), ValueAt(values, 40, 0) - ValueAt(values, 40, 1));
}

TEST(MACDCalcTest, AConstantPriceHasNoDifference)
{
    CTABarSeries bars;
    CTAValueSeries values;
    CArray<int, int> params;
    FillCloses(bars, std::vector<LONG>(60, 4321));
    PrepareAll(bars, values);
    Params(params, {5, 8, 3});
    ASSERT_TRUE(CalcMACD(&bars, &values, params, 60, 0, 60));
    // This is 17283 / 4 = 4320.75, which a double holds exactly. Price minus average is then
    // exactly 0 on each bar, so the checks can ask for equality.
    const double P = (4323 + 4318 + 2 * 4321) / 4.0;
    for (int i = 8; i < 60; ++i) {
        EXPECT_EQ(ValueAt(values, i, 0), 0.0) << i;
        EXPECT_EQ(ValueAt(values, i, 1), 0.0) << i;
        EXPECT_EQ(ValueAt(values, i, 2), 0.0) << i;
        EXPECT_EQ(ValueAt(values, i, 3), P) << i;
        EXPECT_EQ(ValueAt(values, i, 4), P) << i;
    }
}

// An undated bar keeps its prepared record; the averages of the next bar
// run on from the last dated one, not from the empty values.
TEST(MACDCalcTest, AnUndatedBarIsSteppedOver)
{
    const CPriceWalk walk(60);
    CTABarSeries bars;
    CTAValueSeries values;
    CArray<int, int> params;
    walk.Fill(bars);
    bars.GetAt(30)->SetDate(0);
    PrepareAll(bars, values);
    Params(params, {12, 26, 9});
    ASSERT_TRUE(CalcMACD(&bars, &values, params, 60, 0, 60));
    for (UINT k = 0; k < 4; ++k)
        EXPECT_EQ(ValueAt(values, 30, k), E) << k;
    const double P = (walk.high[31] + walk.low[31] + 2 * walk.close[31]) / 4;
    // Bar 29 is the last dated bar before the gap. The fast average moves by 2 / (12 + 1) of the
    // distance to the new price.
    const double dFast = ValueAt(values, 29, 3);
    EXPECT_DOUBLE_EQ(ValueAt(values, 31, 3), dFast + (P - dFast) * 2 / 13);

    // Bar 0 undated: the first dated bar starts the averages.
    walk.Fill(bars);
    bars.GetAt(0)->SetDate(0);
    PrepareAll(bars, values);
    ASSERT_TRUE(CalcMACD(&bars, &values, params, 60, 0, 60));
    EXPECT_EQ(ValueAt(values, 1, 3), (walk.high[1] + walk.low[1] + 2 * walk.close[1]) / 4);
    EXPECT_EQ(ValueAt(values, 1, 5), 0.0);

    // A 0 in any one of the three periods is refused, and so is an empty series.
    for (const auto& periods : {std::vector<int>{0, 26, 9}, {12, 0, 9}, {12, 26, 0}}) {
        Params(params, {periods[0], periods[1], periods[2]});
        EXPECT_FALSE(CalcMACD(&bars, &values, params, 60, 0, 60));
    }
    CTABarSeries none;
    Params(params, {12, 26, 9});
    EXPECT_FALSE(CalcMACD(&none, &values, params, 0, 0, 0));
}
