// The volume and trend-overlay lines against TA-Lib on one seeded 5,000-bar
// walk, where both define the same quantity; each comparison starts where a
// seed or a warm-up no longer shows.
#include "charts/indicators/families/CumulativeVolumeCalc.h"
#include "charts/indicators/families/TrendOverlayCalc.h"
#include "charts/indicators/families/VolumeBarsCalc.h"
#include "charts/indicators/families/VolumeOscillatorCalc.h"
#include "charts/indicators/families/VolumeRatioCalc.h"

#include "../BarFixture.h"
#include "../PriceWalk.h"
#include "../TALibReference.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class TrendVolumeTALibTest : public ::testing::Test {
protected:
    // The bars are filled from the same walk whose arrays go to TA-Lib, so both sides calculate on
    // one set of prices and volumes.
    TrendVolumeTALibTest() { walk.Fill(bars); }

    template <class Calc>
    void Compute(std::initializer_list<int> list, Calc calc)
    {
        PrepareAll(bars, values);
        Params(params, list);
        ASSERT_TRUE(calc(&bars, &values, params));
    }
    template <class Call>
    std::vector<double> TALib(Call call)
    {
        // RunTALib hands the call room for three outputs; the functions used here fill one, so the
        // first is taken.
        return RunTALib(n, [&](int* b, int* c, double* o, double*, double*) { return call(b, c, o); })[0];
    }
    // Agreement of line nLine with want from bar nFrom on, relative to the
    // largest value so far: a running sum that passes near 0 carries the
    // rounding of its larger past.
    void ExpectRelative(UINT nLine, const std::vector<double>& want, int nFrom, double dTolerance, const char* what)
    {
        int nOff = 0;
        // Starting at 1 keeps the tolerance from shrinking to nothing while the reference values
        // are still near 0.
        double dScale = 1.0;
        for (int i = nFrom; i < n; ++i) {
            const double got = ValueAt(values, i, nLine);
            const double ref = want[static_cast<size_t>(i)];
            dScale = std::max(dScale, std::fabs(ref));
            // The negated comparison also counts a NaN as off, which a plain greater-than would
            // let pass. The first three differences are printed, but the count goes on.
            if (!(std::fabs(got - ref) <= dTolerance * dScale) && ++nOff <= 3)
                ADD_FAILURE() << what << " bar " << i << ": ours " << got << ", TA-Lib " << ref;
        }
        EXPECT_EQ(nOff, 0) << what;
    }

    // The walk must stay declared before the size and the pointers, because members are
    // initialised in the order of declaration and these read from it.
    const CPriceWalk walk{5000};
    const int n = walk.Size();
    const double* pHigh = walk.high.data();
    const double* pLow = walk.low.data();
    const double* pClose = walk.close.data();
    const double* pVolume = walk.volume.data();
    CTABarSeries bars;
    CTAValueSeries values;
    CArray<int, int> params;
};

// Gives a calculation that takes a range of bars the three-argument form Compute calls, with the
// range set to the whole series.
template <BOOL (*CALC)(CTABarSeries*, CTAValueSeries*, const CArray<int, int>&, int, int)>
BOOL Whole(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam)
{
    return CALC(pBars, pValues, arParam, 0, pBars->GetSize());
}

// The same for calculations that take one more start index ahead of the range; both starts are 0.
template <BOOL (*CALC)(CTABarSeries*, CTAValueSeries*, const CArray<int, int>&, int, int, int)>
BOOL WholeOverBars(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam)
{
    return CALC(pBars, pValues, arParam, 0, 0, pBars->GetSize());
}

} // namespace

// TA-Lib starts at the first volume, ours at 0: the steps agree.
TEST_F(TrendVolumeTALibTest, OnBalanceVolumeStepsAgree)
{
    // The anchor depends on the last visible bar, so it is set before the calculation runs.
    bars.SetLastVisible(n - 1);
    Compute({300}, CalcOBV);
    const std::vector<double> obv = TALib([&](int* b, int* c, double* o) {
        return TA_OBV(0, n - 1, pClose, pVolume, b, c, o);
    });
    int nOff = 0;
    for (int i = 1; i < n; ++i) {
        // Taking the difference from one bar to the next cancels the constant offset between the
        // two starting values. The steps are compared without a tolerance.
        const bool bOff = ValueAt(values, i, 0) - ValueAt(values, i - 1, 0) != obv[i] - obv[i - 1];
        if (bOff && ++nOff <= 3)
            ADD_FAILURE() << "bar " << i << ": ours " << ValueAt(values, i, 0) << " after "
                          << ValueAt(values, i - 1, 0) << ", TA-Lib " << obv[i] << " after " << obv[i - 1];
    }
    EXPECT_EQ(nOff, 0);
}

TEST_F(TrendVolumeTALibTest, AccumulationAndMoneyFlowVolumeAgree)
{
    // A start inside the series shows that the sum begins at the given bar and not at bar 0.
    const int s = 137;
    PrepareAll(bars, values);
    ASSERT_TRUE(CalcAD(&bars, &values, params, s, s, n));
    std::vector<double> ad(static_cast<size_t>(n), TA_EMPTY_VALUE);
    int nBegin = 0, nCount = 0;
    // TA-Lib gets the arrays from bar s on, so its sum begins at 0 there too. Its end index counts
    // from the moved start, hence n - 1 - s, and the output is written from s on to line up with
    // the bars.
    ASSERT_EQ(TA_AD(0, n - 1 - s, pHigh + s, pLow + s, pClose + s, pVolume + s, &nBegin, &nCount, ad.data() + s),
              TA_SUCCESS);
    ExpectRelative(0, ad, s, 1e-12, "A/D");
    // The bars before the start must be left empty.
    for (int i = 0; i < s; ++i)
        ASSERT_EQ(ValueAt(values, i, 0), TA_EMPTY_VALUE) << i;

    Compute({}, Whole<CalcMoneyFlowVolume>);
    std::vector<double> flow(static_cast<size_t>(n));
    // A range of one bar makes TA-Lib's sum start and end on that bar, which leaves that bar's
    // money-flow volume alone.
    for (int i = 0; i < n; ++i)
        ASSERT_EQ(TA_AD(i, i, pHigh, pLow, pClose, pVolume, &nBegin, &nCount, &flow[static_cast<size_t>(i)]),
                  TA_SUCCESS);
    ExpectRelative(0, flow, 0, 1e-12, "money-flow volume");
}

// TA-Lib counts an equal typical price as neither flow: only the windows
// without one are held against it.
TEST_F(TrendVolumeTALibTest, MoneyFlowIndexAgreesWhereNoTypicalPriceRepeats)
{
    Compute({6}, Whole<CalcMFI>);
    const std::vector<double> mfi = TALib([&](int* b, int* c, double* o) {
        return TA_MFI(0, n - 1, pHigh, pLow, pClose, pVolume, 6, b, c, o);
    });
    // The division by 3 is left out, as the sums are needed just to see whether two bars are
    // equal.
    auto tp = [&](int i) { return walk.high[i] + walk.low[i] + walk.close[i]; };
    int nCompared = 0;
    for (int i = 6; i < n; ++i) {
        bool bRepeat = false;
        // A window of 6 flows touches 7 bars, since each flow compares a bar with the one before
        // it: for bar 6 these are bars 0 to 6.
        for (int j = i - 5; j <= i; ++j)
            bRepeat = bRepeat || tp(j) == tp(j - 1);
        if (bRepeat)
            continue;
        ++nCompared;
        ASSERT_NEAR(ValueAt(values, i, 0), mfi[static_cast<size_t>(i)], 1e-9) << i;
    }
    // Without this count the test would also pass if nearly all windows were skipped; 4994 bars
    // are candidates.
    EXPECT_GT(nCompared, 4000);
}

TEST_F(TrendVolumeTALibTest, VolumeChangeAndAveragesAgree)
{
    Compute({12}, Whole<CalcVROC>);
    ExpectAgrees(values, 0, TALib([&](int* b, int* c, double* o) { return TA_ROC(0, n - 1, pVolume, 12, b, c, o); }),
                 12, 1e-9, "VROC");

    Compute({1, 5, 10}, WholeOverBars<CalcVolumeMA>);
    for (const auto& [nLine, p] : {std::pair<UINT, int>{1, 5}, {2, 10}}) {
        // The period is copied into a capture of its own because a lambda cannot capture a
        // structured binding directly before C++20.
        ExpectAgrees(values, nLine, TALib([&, p = p](int* b, int* c, double* o) {
            return TA_SMA(0, n - 1, pVolume, p, b, c, o);
        }), p - 1, 0.0, "volume average " + std::to_string(p));
    }

    Compute({10}, Whole<CalcVolumeDeviation>);
    const std::vector<double> sma = TALib([&](int* b, int* c, double* o) {
        return TA_SMA(0, n - 1, pVolume, 10, b, c, o);
    });
    for (int i = 9; i < n; ++i)
        ASSERT_EQ(ValueAt(values, i, 1) / 10.0, sma[static_cast<size_t>(i)]) << i;
}

// Each line an exponential average of period 2n - 1 of the median, moved
// forward by its shift.
TEST_F(TrendVolumeTALibTest, AlligatorAgreesOnceItsSeedDecays)
{
    // The parameters are 0, yet the lines follow the periods and shifts listed below, so these do
    // not come from the parameters.
    Compute({0, 0, 0}, WholeOverBars<CalcAlligator>);
    const std::vector<double> median = TALib([&](int* b, int* c, double* o) {
        return TA_MEDPRICE(0, n - 1, pHigh, pLow, b, c, o);
    });
    const int PERIOD[3] = {13, 8, 5};
    const int SHIFT[3] = {8, 5, 3};
    for (UINT k = 0; k < 3; ++k) {
        const std::vector<double> ema = TALib([&](int* b, int* c, double* o) {
            // An exponential average of period p weighs the new value by 2 / (p + 1). For n = 13
            // the period is 25 and the weight 2 / 26 = 1 / 13, the step the Alligator takes.
            return TA_EMA(0, n - 1, median.data(), 2 * PERIOD[k] - 1, b, c, o);
        });
        std::vector<double> shifted(static_cast<size_t>(n), TA_EMPTY_VALUE);
        for (int i = SHIFT[k]; i < n; ++i)
            shifted[static_cast<size_t>(i)] = ema[static_cast<size_t>(i - SHIFT[k])];
        ExpectAgrees(values, k, shifted, 40 * PERIOD[k], 1e-9, "Alligator line " + std::to_string(k));
    }
}

TEST_F(TrendVolumeTALibTest, IchimokuLinesAreMidPrices)
{
    Compute({9, 26, 52}, WholeOverBars<CalcIKH>);
    // Each of these lines is the middle between the highest high and the lowest low of its window,
    // so it must match without a tolerance from bar 8 and bar 25 on.
    for (const auto& [nLine, p] : {std::pair<UINT, int>{0, 9}, {1, 26}}) {
        ExpectAgrees(values, nLine, TALib([&, p = p](int* b, int* c, double* o) {
            return TA_MIDPRICE(0, n - 1, pHigh, pLow, p, b, c, o);
        }), p - 1, 0.0, "Ichimoku line " + std::to_string(nLine));
    }
    const std::vector<double> mid = TALib([&](int* b, int* c, double* o) {
        return TA_MIDPRICE(0, n - 1, pHigh, pLow, 52, b, c, o);
    });
    std::vector<double> spanB(static_cast<size_t>(n), TA_EMPTY_VALUE);
    // The value shown at a bar is the 52-bar middle of 25 bars earlier, so the first one, from bar
    // 51, appears at bar 76.
    for (int i = 25; i < n; ++i)
        spanB[static_cast<size_t>(i)] = mid[static_cast<size_t>(i - 25)];
    ExpectAgrees(values, 4, spanB, 51 + 25, 0.0, "Ichimoku leading span B");
}
