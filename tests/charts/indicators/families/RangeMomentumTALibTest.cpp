// The range and momentum lines against TA-Lib on one seeded 5,000-bar walk,
// where both define the same quantity; each comparison starts where a seed
// or a warm-up no longer shows.
#include "charts/indicators/families/DirectionalCalc.h"
#include "charts/indicators/families/MomentumCalc.h"
#include "charts/indicators/families/OscillatorCalc.h"
#include "charts/indicators/families/SmoothedCalc.h"
#include "charts/indicators/families/TrueRangeCalc.h"
#include "charts/indicators/families/WindowRatioCalc.h"

#include "../BarFixture.h"
#include "../PriceWalk.h"
#include "../TALibReference.h"

#include <gtest/gtest.h>

namespace {

// Each test runs one calculation into the shared value rows, then compares a line of it with the
// TA-Lib function of the same formula. The rows hold one calculation at a time, so every
// comparison must come before the next one is computed.
class RangeMomentumTALibTest : public ::testing::Test {
protected:
    RangeMomentumTALibTest() { walk.Fill(bars); }

    // calc(bars, values, params) over the whole walk, the values prepared afresh.
    template <class Calc>
    void Compute(std::initializer_list<int> list, Calc calc)
    {
        // ASSERT_TRUE leaves only this function, which therefore has to return void; the calling
        // test goes on to its comparisons even when the calculation reports failure.
        PrepareAll(bars, values);
        Params(params, list);
        ASSERT_TRUE(calc(&bars, &values, params));
    }
    // Wraps calls that write a single output; the two further output buffers are ignored and only
    // the first result is returned.
    template <class Call>
    std::vector<double> TALib(Call call)
    {
        return RunTALib(n, [&](int* b, int* c, double* o, double*, double*) { return call(b, c, o); })[0];
    }

    // Members initialize in this order: n and the price pointers read walk, so it has to stay
    // above them. The pointers aim into its vectors and hold only while those are not resized.
    const CPriceWalk walk{5000};
    const int n = walk.Size();
    const double* pOpen = walk.open.data();
    const double* pHigh = walk.high.data();
    const double* pLow = walk.low.data();
    const double* pClose = walk.close.data();
    CTABarSeries bars;
    CTAValueSeries values;
    CArray<int, int> params;
};

// The whole-series form of a stretch calculation.
template <BOOL (*CALC)(CTABarSeries*, CTAValueSeries*, const CArray<int, int>&, int, int)>
BOOL Whole(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam)
{
    return CALC(pBars, pValues, arParam, 0, pBars->GetSize());
}

} // namespace

TEST_F(RangeMomentumTALibTest, WilliamsRAgrees)
{
    Compute({14, 28, 42}, Whole<CalcWR>);
    for (UINT k = 0; k < 3; ++k) {
        // Line k has period 14 * (k + 1), that is 14, 28 and 42; the first full window of 14 ends
        // at bar 13, hence p - 1.
        const int p = 14 * static_cast<int>(k + 1);
        ExpectAgrees(values, k, TALib([&](int* b, int* c, double* o) {
            return TA_WILLR(0, n - 1, pHigh, pLow, pClose, p, b, c, o);
        }), p - 1, 1e-9, "WR " + std::to_string(p));
    }
}

TEST_F(RangeMomentumTALibTest, MomentumRateOfChangeAndPriceRatioAgree)
{
    Compute({10, 0, 0}, Whole<CalcMTM>);
    const std::vector<double> mom = TALib([&](int* b, int* c, double* o) { return TA_MOM(0, n - 1, pClose, 10, b, c, o); });
    ExpectAgrees(values, 0, mom, 10, 0.0, "MTM");
    // Momentum begins at bar 10, so the first average of ten real values covers bars 10 to 19.
    ExpectAgrees(values, 1, TALib([&](int* b, int* c, double* o) { return TA_SMA(10, n - 1, mom.data(), 10, b, c, o); }),
                 19, 0.0, "MTM average");

    Compute({12, 12, 0}, Whole<CalcROC>);
    // TA_ROCP gives a fraction, not a percentage: a close going from 100 to 110 yields 0.1.
    const std::vector<double> rocp = TALib([&](int* b, int* c, double* o) { return TA_ROCP(0, n - 1, pClose, 12, b, c, o); });
    ExpectAgrees(values, 0, rocp, 12, 1e-12, "ROC");
    // The two averages may start from different seeds. Each bar keeps 11/13 of a seed's weight, so
    // after 300 bars, from 12 to 312, about 1e-22 of it is left.
    ExpectAgrees(values, 2, TALib([&](int* b, int* c, double* o) { return TA_EMA(12, n - 1, rocp.data(), 12, b, c, o); }),
                 312, 1e-12, "ROC average");

    Compute({10, 0, 0}, Whole<CalcPriceRatio>);
    // TA_ROCR100 scales the ratio to 100: 110 after 100 gives 110.
    ExpectAgrees(values, 0, TALib([&](int* b, int* c, double* o) { return TA_ROCR100(0, n - 1, pClose, 10, b, c, o); }),
                 10, 0.0, "price ratio");
}

TEST_F(RangeMomentumTALibTest, TRIXAgreesOnceTheSeedsDecay)
{
    Compute({9, 15, 0}, Whole<CalcTRIX>);
    for (const auto& [nLine, p] : {std::pair<UINT, int>{0, 9}, {1, 15}}) {
        // C++17 lambdas cannot capture a structured binding, so p is copied by an init-capture.
        // The comparisons start at bars 360 and 600.
        ExpectAgrees(values, nLine, TALib([&, p = p](int* b, int* c, double* o) {
            return TA_TRIX(0, n - 1, pClose, p, b, c, o);
        }), 40 * p, 1e-9, "TRIX " + std::to_string(p));
    }
}

// The smoothing state is kept in floats: agreement to 1e-4 once the seed
// from the first close has decayed.
TEST_F(RangeMomentumTALibTest, DirectionalMovementAgrees)
{
    // CalcDMI takes no bar range, so it is passed without Whole.
    Compute({14, 0, 0}, CalcDMI);
    ExpectAgrees(values, 0, TALib([&](int* b, int* c, double* o) {
        return TA_PLUS_DI(0, n - 1, pHigh, pLow, pClose, 14, b, c, o);
    }), 500, 1e-4, "+DI");
    ExpectAgrees(values, 1, TALib([&](int* b, int* c, double* o) {
        return TA_MINUS_DI(0, n - 1, pHigh, pLow, pClose, 14, b, c, o);
    }), 500, 1e-4, "-DI");
    // ADX smooths a quantity built from the already smoothed lines, so its seed fades later and
    // the comparison starts at 800 instead of 500.
    ExpectAgrees(values, 2, TALib([&](int* b, int* c, double* o) {
        return TA_ADX(0, n - 1, pHigh, pLow, pClose, 14, b, c, o);
    }), 800, 1e-4, "ADX");
}

TEST_F(RangeMomentumTALibTest, ADOscillatorIsTheBalanceOfPower)
{
    Compute({1, 0, 0}, Whole<CalcADOsc>);
    std::vector<double> bop = TALib([&](int* b, int* c, double* o) {
        return TA_BOP(0, n - 1, pOpen, pHigh, pLow, pClose, b, c, o);
    });
    // Maps the balance of power from -1..1 onto 0..100: open 100, high 110, low 100, close 105
    // gives 0.5, which becomes 75.
    for (double& v : bop)
        v = 50.0 + 50.0 * v;
    ExpectAgrees(values, 0, bop, 0, 1e-12, "A/D oscillator");
}

TEST_F(RangeMomentumTALibTest, TrueRangeAndItsAverageAgree)
{
    const std::vector<double> range = TALib([&](int* b, int* c, double* o) {
        return TA_TRANGE(0, n - 1, pHigh, pLow, pClose, b, c, o);
    });
    CArray<int, int> lag;
    lag.Add(1);
    PrepareAll(bars, values);
    ASSERT_TRUE(CalcTrueRange(&bars, &values, lag, 0, n));
    // Bar 0 has no previous close, so the true range is compared from bar 1.
    ExpectAgrees(values, 0, range, 1, 0.0, "true range");
    Compute({14, 0, 0}, Whole<CalcATR>);
    // The reference is a plain mean of the ranges, not TA_ATR, whose Wilder smoothing gives other
    // values. Bars 1 to 14 form the first window without bar 0.
    ExpectAgrees(values, 0, TALib([&](int* b, int* c, double* o) { return TA_SMA(1, n - 1, range.data(), 14, b, c, o); }),
                 14, 0.0, "ATR");
}
