// Our calculations against TA-Lib's on one seeded 5,000-bar walk: where the
// definitions are the same, a plain transcription of each meets the
// tolerances here; the bar each comparison starts at is where a seed or a
// warm-up no longer shows.
#include "charts/indicators/families/OverlayCalc.h"

#include "BarFixture.h"
#include "PriceWalk.h"
#include "TALibReference.h"

#include <gtest/gtest.h>

namespace {

constexpr int WALK_BARS = 5000;

class TALibAgreementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        walk.Fill(bars);
        PrepareAll(bars, values);
    }

    // Our calc over the whole walk, the values prepared afresh.
    template <class Calc>
    void Run(Calc calc, std::initializer_list<int> list)
    {
        PrepareAll(bars, values);
        Params(params, list);
        ASSERT_TRUE(calc(&bars, &values, params, walk.Size(), 0, walk.Size()));
    }

    const CPriceWalk walk{WALK_BARS};
    CTABarSeries bars;
    CTAValueSeries values;
    CArray<int, int> params;
};

} // namespace

TEST_F(TALibAgreementTest, OverlayAveragesAgree)
{
    const int n = walk.Size();
    const double* pClose = walk.close.data();
    for (int nPeriod : {5, 20, 60}) {
        const std::string period = std::to_string(nPeriod);
        Run(CalcMA, {nPeriod, 0, 0});
        ExpectAgrees(values, 0, RunTALib(n, [&](int* b, int* c, double* o, double*, double*) {
            return TA_SMA(0, n - 1, pClose, nPeriod, b, c, o);
        })[0], nPeriod - 1, 1e-9, "SMA " + period);
        Run(CalcMA, {nPeriod, 1, 0});
        ExpectAgrees(values, 0, RunTALib(n, [&](int* b, int* c, double* o, double*, double*) {
            return TA_EMA(0, n - 1, pClose, nPeriod, b, c, o);
        })[0], nPeriod - 1, 1e-9, "EMA " + period);
        Run(CalcMA, {nPeriod, 2, 0});
        ExpectAgrees(values, 0, RunTALib(n, [&](int* b, int* c, double* o, double*, double*) {
            return TA_WMA(0, n - 1, pClose, nPeriod, b, c, o);
        })[0], nPeriod - 1, 1e-9, "WMA " + period);
    }
}

// TA-Lib takes the variance as the mean square less the squared mean, which
// loses digits at prices of 60,000; ours sums the squared deviations.
TEST_F(TALibAgreementTest, BollingerBandsAgree)
{
    const int n = walk.Size();
    Run(CalcBBand, {20, 200, 150, 1});
    const auto want = RunTALib(n, [&](int* b, int* c, double* up, double* mid, double* lo) {
        return TA_BBANDS(0, n - 1, walk.close.data(), 20, 2.0, 1.5, TA_MAType_SMA, b, c, up, mid, lo);
    });
    ExpectAgrees(values, 0, want[0], 19, 1e-6, "upper band");
    ExpectAgrees(values, 1, want[1], 19, 1e-9, "average");
    ExpectAgrees(values, 2, want[2], 19, 1e-6, "lower band");
}
