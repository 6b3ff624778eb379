// The volume calculations on small series where each value can be worked
// out by hand, and on the holes and zero divisors that break careless code.
#include "charts/indicators/families/CumulativeVolumeCalc.h"
#include "charts/indicators/families/VolumeBarsCalc.h"
#include "charts/indicators/families/VolumeOscillatorCalc.h"
#include "charts/indicators/families/VolumeRatioCalc.h"

#include "../BarFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Expected wherever a calculation leaves a bar without a value: before its window is full, before
// the start bar, or on a hole. A 0 in its place fails the test.
const double E = TA_EMPTY_VALUE;

struct BarValues {
    LONG o, h, l, c;
    double v;
};

// Replaces whatever the series held, so one test can fill it several times. Dates are plain
// integers counted up from 20240101, so row 31 gets 20240132. What counts is that none is 0, the
// date the tests give a bar to make it a hole.
void FillBars(CTABarSeries& bars, const std::vector<BarValues>& rows)
{
    bars.RemoveAll();
    bars.SetSize(static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const BarValues& b = rows[i];
        bars.SetAt(static_cast<int>(i), new CTABar(20240101 + static_cast<LONG>(i), 0, b.o, b.h, b.l, b.c, b.v));
    }
}

// Bars of the given closes and volumes, high and low 2 around the close.
void FillClosesVolumes(CTABarSeries& bars, const std::vector<LONG>& closes, const std::vector<double>& volumes)
{
    // closes sets the number of bars, and volumes must hold at least as many entries, since
    // volumes[i] is read unchecked.
    std::vector<BarValues> rows;
    for (size_t i = 0; i < closes.size(); ++i)
        rows.push_back({closes[i], closes[i] + 2, closes[i] - 2, closes[i], volumes[i]});
    FillBars(bars, rows);
}

// GoogleTest builds a new fixture for each test, but within a test everything carries over: params
// keeps its last period until Params is called again.
class VolumeCalcTest : public ::testing::Test {
protected:
    CTABarSeries bars;
    CTAValueSeries values;
    CArray<int, int> params;
};

} // namespace

TEST_F(VolumeCalcTest, OnBalanceVolumeAnchorsAtTheLastMultipleBeforeTheVisibleEnd)
{
    // The anchor is bar 0 here. A higher close adds its volume, an equal one nothing, and a lower
    // one subtracts: 0, 7, 7, 7 - 4 = 3.
    FillClosesVolumes(bars, {10, 11, 11, 9}, {5, 7, 3, 4});
    bars.SetLastVisible(3);
    PrepareAll(bars, values);
    Params(params, {300});
    ASSERT_TRUE(CalcOBV(&bars, &values, params));
    EXPECT_EQ(Line(values, 0), (std::vector<double>{0, 7, 7, 3}));
    EXPECT_EQ(ValueAt(values, 1, 1), 0.0);

    std::vector<LONG> closes;
    std::vector<double> volumes;
    for (int i = 0; i < 1000; ++i) {
        // 7919 leaves 2 when divided by 13, so closes go 100, 102, 104 and wrap within 100 to 112.
        // No two neighbours are equal, so each bar after the first moves the sum.
        closes.push_back(100 + (i * 7919) % 13);
        volumes.push_back(10 + i % 5);
    }
    FillClosesVolumes(bars, closes, volumes);
    bars.SetLastVisible(999);
    PrepareAll(bars, values);
    ASSERT_TRUE(CalcOBV(&bars, &values, params));
    // 900 is the last multiple of 300 before bar 999, so the sum is 0 there and not at bar 0.
    EXPECT_EQ(ValueAt(values, 900, 0), 0.0);
    const double D = ValueAt(values, 1, 1);
    EXPECT_NE(D, 0.0);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(ValueAt(values, i, 1), D) << i;
    EXPECT_EQ(ValueAt(values, 0, 0), D);

    // A tick from bar 0 has no bar before it: the whole series is computed.
    EXPECT_FALSE(CalcOBVInstant(&bars, &values, params, 0, 0, 1000));
    EXPECT_TRUE(CalcOBVInstant(&bars, &values, params, 0, 999, 1000));
    EXPECT_EQ(ValueAt(values, 999, 1), D);
}

// Seeds, steps and skip rules of the year-start sums, from start bar 1.
TEST_F(VolumeCalcTest, RunningSumsSeedAtTheStartBarAndStep)
{
    // Bar 1 closes at its high, bar 2 at its low, bar 3 is flat.
    FillBars(bars, {{10, 12, 8, 10, 100}, {10, 14, 8, 14, 300}, {14, 15, 9, 9, 200}, {9, 9, 9, 9, 50}});
    PrepareAll(bars, values);
    // A bar adds its volume times the place of its close in the range, 1 at the high and -1 at the
    // low: 300, then 300 - 200 = 100. Bar 3 has no range to divide by and adds nothing.
    ASSERT_TRUE(CalcAD(&bars, &values, params, 1, 1, 4));
    EXPECT_EQ(Line(values, 0), (std::vector<double>{E, 300, 100, 100}));

    FillBars(bars, {{10, 14, 8, 12, 600}, {10, 14, 8, 12, 600}});
    PrepareAll(bars, values);
    // Each bar contributes a third of its 600, so bar 0 seeds with its own 200 rather than 0.
    ASSERT_TRUE(CalcIntradayFlow(&bars, &values, params, 0));
    EXPECT_EQ(Line(values, 0), (std::vector<double>{200, 400}));

    FillClosesVolumes(bars, {40, 50, 55, 44}, {10, 100, 50, 60});
    PrepareAll(bars, values);
    // The seed is close times volume, 50 * 100. Later bars add the change in close times volume: 5
    // * 50 gives 5250, then -11 * 60 gives 4590.
    ASSERT_TRUE(CalcForceSum(&bars, &values, params, 1));
    EXPECT_EQ(Line(values, 0), (std::vector<double>{E, 5000, 5250, 4590}));

    FillClosesVolumes(bars, {100, 110, 121, 100}, {50, 40, 60, 70});
    PrepareAll(bars, values);
    // NVI starts at 1 and moves when volume falls: 50 to 40 on bar 1 applies the 10 percent rise,
    // while the larger volumes on bars 2 and 3 leave it alone.
    ASSERT_TRUE(CalcNVI(&bars, &values, params, 0));
    const std::vector<double> nvi = Line(values, 0);
    EXPECT_EQ(nvi[0], 1.0);
    EXPECT_NEAR(nvi[1], 1.1, 1e-12);
    EXPECT_EQ(nvi[2], nvi[1]);
    EXPECT_EQ(nvi[3], nvi[2]);
    // NVI wrote 1.0 to bar 0, which must be gone for the E expected there. PVI moves when volume
    // grows, 40 to 60 on bar 2, so 121 / 110 lifts 1 to 1.1.
    PrepareAll(bars, values);
    ASSERT_TRUE(CalcPVI(&bars, &values, params, 1, 1, 4));
    EXPECT_EQ(ValueAt(values, 0, 0), E);
    EXPECT_EQ(ValueAt(values, 1, 0), 1.0);
    EXPECT_NEAR(ValueAt(values, 2, 0), 1.1, 1e-12);
    PrepareAll(bars, values);
    // PVT seeds at 0, not 1, and adds the relative change in close times volume.
    ASSERT_TRUE(CalcPVT(&bars, &values, params, 1, 1, 4));
    EXPECT_EQ(ValueAt(values, 1, 0), 0.0);
    EXPECT_NEAR(ValueAt(values, 2, 0), 0.1 * 60, 1e-12);

    FillBars(bars, {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}});
    // The sum takes the first extra value less the second: 7 - 2 = 5. Bar 1 is given no second
    // one, which counts as 0.
    bars.GetAt(0)->SetExtra(7.0, 0);
    bars.GetAt(0)->SetExtra(2.0, 1);
    bars.GetAt(1)->SetExtra(1.0, 0);
    PrepareAll(bars, values);
    ASSERT_TRUE(CalcCumDataNet(&bars, &values, params, 0, 2));
    EXPECT_EQ(Line(values, 0), (std::vector<double>{5, 6}));
}

// After an undated bar the sum goes on from the last value written, and a
// stretch that holds the start bar seeds there again.
TEST_F(VolumeCalcTest, RunningSumsGoOnOverAHoleAndReseedInAStretch)
{
    FillBars(bars, {{10, 14, 8, 14, 10}, {10, 14, 8, 14, 20}, {10, 14, 8, 14, 40}, {10, 14, 8, 14, 80}});
    // Date 0 makes bar 1 a hole, so its 20 never enters the sum. The others close at the high and
    // add their full volume: 10, 50, 130.
    bars.GetAt(1)->SetDate(0);
    PrepareAll(bars, values);
    ASSERT_TRUE(CalcAD(&bars, &values, params, 0, 0, 4));
    EXPECT_EQ(Line(values, 0), (std::vector<double>{10, E, 50, 130}));
    // A stretch from the start bar at 2: 40, then 120.
    ASSERT_TRUE(CalcAD(&bars, &values, params, 2, 2, 4));
    EXPECT_EQ(ValueAt(values, 2, 0), 40.0);
    EXPECT_EQ(ValueAt(values, 3, 0), 120.0);
    // The stretch after the start bar continues.
    ASSERT_TRUE(CalcAD(&bars, &values, params, 0, 3, 4));
    // 120 is the 40 stored on bar 2 plus 80; summing anew from bar 0 would give 130. So values
    // must not be prepared again between these calls.
    EXPECT_EQ(ValueAt(values, 3, 0), 120.0);
}

TEST_F(VolumeCalcTest, VolumeRatioOverItsWindow)
{
    FillClosesVolumes(bars, {10, 11, 11, 10, 12}, {1, 2, 3, 4, 5});
    PrepareAll(bars, values);
    Params(params, {3});
    // Rising volume plus half the unchanged volume, over falling volume plus the same half, times
    // 100. Bar 3 looks at bars 1 to 3: (2 + 1.5) / (4 + 1.5). Bar 0 has no earlier close, so the
    // first full window ends at bar 3.
    ASSERT_TRUE(CalcVR(&bars, &values, params, 0, 5));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ValueAt(values, i, 0), E) << i;
    EXPECT_NEAR(ValueAt(values, 3, 0), 3.5 * 100 / 5.5, 1e-12);
    EXPECT_NEAR(ValueAt(values, 4, 0), 6.5 * 100 / 5.5, 1e-12);
    // The tick of the last bar from the record before it.
    ASSERT_TRUE(CalcVR(&bars, &values, params, 4, 5));
    EXPECT_NEAR(ValueAt(values, 4, 0), 6.5 * 100 / 5.5, 1e-12);

    // With rising closes alone the divisor is 0, and the result is fixed at 1000.
    FillClosesVolumes(bars, {10, 11, 12, 13}, {1, 1, 1, 1});
    PrepareAll(bars, values);
    ASSERT_TRUE(CalcVR(&bars, &values, params, 0, 4));
    EXPECT_EQ(ValueAt(values, 3, 0), 1000.0);
}

// The window holds the last usable bars: a hole adds nothing and takes
// nothing out.
TEST_F(VolumeCalcTest, WindowsSkipAHole)
{
    FillClosesVolumes(bars, {10, 10, 10, 10, 10, 10}, {1, 2, 100, 3, 4, 5});
    bars.GetAt(2)->SetDate(0);
    PrepareAll(bars, values);
    Params(params, {1, 2, 3});
    ASSERT_TRUE(CalcVolumeMA(&bars, &values, params, 0, 0, 6));
    // Period 2 on bar 3 averages 2 and 3, the volumes on either side of the hole.
    EXPECT_EQ(Line(values, 1), (std::vector<double>{E, 1.5, E, 2.5, 3.5, 4.5}));
    EXPECT_EQ(Line(values, 2), (std::vector<double>{E, E, E, 2.0, 3.0, 4.0}));
    EXPECT_EQ(Line(values, 0), (std::vector<double>{1, 2, E, 3, 4, 5}));
}

TEST_F(VolumeCalcTest, VolumeAveragesAndAZeroPeriod)
{
    std::vector<LONG> closes(12, 100);
    std::vector<double> volumes;
    for (int i = 1; i <= 12; ++i)
        volumes.push_back(i);
    FillClosesVolumes(bars, closes, volumes);
    PrepareAll(bars, values);
    Params(params, {1, 5, 10});
    ASSERT_TRUE(CalcVolumeMA(&bars, &values, params, 0, 0, 12));
    EXPECT_EQ(ValueAt(values, 3, 1), E);
    EXPECT_EQ(ValueAt(values, 4, 1), 3.0);
    EXPECT_EQ(ValueAt(values, 4, 4), 15.0);
    EXPECT_EQ(ValueAt(values, 8, 2), E);
    EXPECT_EQ(ValueAt(values, 9, 2), 5.5);
    // A period of 0 does not fail this call: its average and sum are 0 on every bar, not E.
    Params(params, {1, 0, 10});
    PrepareAll(bars, values);
    ASSERT_TRUE(CalcVolumeMA(&bars, &values, params, 0, 0, 12));
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(ValueAt(values, i, 1), 0.0);
        EXPECT_EQ(ValueAt(values, i, 4), 0.0);
    }
}

TEST_F(VolumeCalcTest, MoneyFlowIndexAndEaseOfMovement)
{
    // Typical prices rise, fall, stay.
    FillClosesVolumes(bars, {10, 12, 11, 11}, {100, 100, 100, 100});
    PrepareAll(bars, values);
    Params(params, {1});
    // With period 1 each bar stands alone. The unchanged price on bar 3 gives 0 like a fall, so it
    // counts with the falling money.
    ASSERT_TRUE(CalcMFI(&bars, &values, params, 0, 4));
    EXPECT_EQ(Line(values, 0), (std::vector<double>{E, 100, 0, 0}));

    // Without volume both money sums are 0, and the index takes the middle value 50.
    FillClosesVolumes(bars, {10, 10, 10}, {0, 0, 0});
    PrepareAll(bars, values);
    ASSERT_TRUE(CalcMFI(&bars, &values, params, 0, 3));
    EXPECT_EQ(ValueAt(values, 2, 0), 50.0);

    FillBars(bars, {{10, 12, 8, 10, 100}, {10, 14, 10, 12, 0}, {10, 16, 12, 14, 200}});
    PrepareAll(bars, values);
    Params(params, {2});
    // Midpoints rise by 2 over a range of 4. Zero volume on bar 1 yields 0, not E, and still
    // counts in the average of two: (0 + 0.04) / 2 = 0.02.
    ASSERT_TRUE(CalcEMV(&bars, &values, params, 0, 3));
    EXPECT_EQ(ValueAt(values, 0, 0), E);
    EXPECT_EQ(ValueAt(values, 1, 0), 0.0);
    EXPECT_EQ(ValueAt(values, 2, 0), 2.0 * 4 / 200);
    EXPECT_EQ(ValueAt(values, 1, 1), E);
    EXPECT_EQ(ValueAt(values, 2, 1), 0.02);
}

TEST_F(VolumeCalcTest, PerBarRatios)
{
    FillBars(bars, {{10, 14, 8, 12, 600}, {10, 10, 10, 10, 600}});
    PrepareAll(bars, values);
    ASSERT_TRUE(CalcMoneyFlowVolume(&bars, &values, params, 0, 2));
    EXPECT_EQ(Line(values, 0), (std::vector<double>{200, 0}));

    FillClosesVolumes(bars, {40, 50, 0}, {900, 1000, 5});
    PrepareAll(bars, values);
    Params(params, {2});
    // Bar 1 is its own 1000 / 50. A close of 0 cannot be a divisor, so bar 2 stays empty.
    ASSERT_TRUE(CalcVolumeToPrice(&bars, &values, params, 0, 3));
    EXPECT_EQ(Line(values, 0), (std::vector<double>{E, 20, E}));

    FillClosesVolumes(bars, {10, 10, 10, 10}, {100, 200, 150, 0});
    PrepareAll(bars, values);
    // The base is the volume two bars back: 150 against 100 is 50 percent up. When that base is 0,
    // as in the next series, the result is 0.
    ASSERT_TRUE(CalcVROC(&bars, &values, params, 0, 4));
    EXPECT_EQ(ValueAt(values, 1, 0), E);
    EXPECT_EQ(ValueAt(values, 2, 0), 50.0);
    EXPECT_EQ(ValueAt(values, 3, 0), -100.0);
    FillClosesVolumes(bars, {10, 10, 10}, {0, 200, 150});
    PrepareAll(bars, values);
    ASSERT_TRUE(CalcVROC(&bars, &values, params, 0, 3));
    EXPECT_EQ(ValueAt(values, 2, 0), 0.0);

    FillClosesVolumes(bars, {10, 10, 10, 10}, {10, 20, 30, 60});
    PrepareAll(bars, values);
    Params(params, {3});
    ASSERT_TRUE(CalcVolumeDeviation(&bars, &values, params, 0, 4));
    EXPECT_EQ(ValueAt(values, 1, 0), E);
    EXPECT_EQ(ValueAt(values, 2, 0), 50.0);
    EXPECT_NEAR(ValueAt(values, 3, 0), (60 - 110.0 / 3) / (110.0 / 3) * 100, 1e-12);
    EXPECT_EQ(ValueAt(values, 3, 1), 110.0);
    Params(params, {0});
    // Unlike CalcVolumeMA, this call fails on a period of 0.
    EXPECT_FALSE(CalcVolumeDeviation(&bars, &values, params, 0, 4));

    CTABarSeries none;
    EXPECT_FALSE(CalcVROC(&none, &values, params, 0, 1));
    EXPECT_FALSE(CalcVR(&none, &values, params, 0, 1));
    EXPECT_FALSE(CalcOBV(&none, &values, params));
}
