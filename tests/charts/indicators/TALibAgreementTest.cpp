// Our calculations against TA-Lib's on one seeded 5,000-bar walk: where the
// definitions are the same, a plain transcription of each meets the
// tolerances here; the bar each comparison starts at is where a seed or a
// warm-up no longer shows.
#include "charts/indicators/families/MACDCalc.h"
#include "charts/indicators/families/OverlayCalc.h"
#include "charts/indicators/families/RSIStochasticCalc.h"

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

// The seed close(p - 1)/400 has decayed below the tolerance by 30 periods.
TEST_F(TALibAgreementTest, RSIAgreesOnceTheSeedDecays)
{
    const int n = walk.Size();
    Params(params, {6, 12, 0});
    PrepareAll(bars, values);
    ASSERT_TRUE(CalcRSI(&bars, &values, params));
    for (const auto& [nLine, nPeriod] : {std::pair<UINT, int>{0, 6}, {1, 12}}) {
        ExpectAgrees(values, nLine, RunTALib(n, [&](int* b, int* c, double* o, double*, double*) {
            return TA_RSI(0, n - 1, walk.close.data(), nPeriod, b, c, o);
        })[0], 30 * nPeriod, 1e-9, "RSI " + std::to_string(nPeriod));
    }
}

// K and D are averages of weight 1/3, TA-Lib's exponential average of 5.
TEST_F(TALibAgreementTest, StochasticsAgree)
{
    const int n = walk.Size();
    const double* pHigh = walk.high.data();
    const double* pLow = walk.low.data();
    const double* pClose = walk.close.data();
    Run(CalcKD, {9, 0, 0});
    const auto slow = RunTALib(n, [&](int* b, int* c, double* k, double* d, double*) {
        return TA_STOCH(0, n - 1, pHigh, pLow, pClose, 9, 5, TA_MAType_EMA, 5, TA_MAType_EMA, b, c, k, d);
    });
    ExpectAgrees(values, 0, slow[0], 100, 1e-9, "K");
    ExpectAgrees(values, 1, slow[1], 100, 1e-9, "D");

    Run(CalcRSVK, {9, 0, 0});
    const auto fast = RunTALib(n, [&](int* b, int* c, double* k, double* d, double*) {
        return TA_STOCHF(0, n - 1, pHigh, pLow, pClose, 9, 1, TA_MAType_SMA, b, c, k, d);
    });
    ExpectAgrees(values, 0, fast[0], 8, 1e-9, "RSV");
}

TEST_F(TALibAgreementTest, MACDOfTheWeightedPriceAgrees)
{
    const int n = walk.Size();
    std::vector<double> weighted(static_cast<size_t>(n));
    for (size_t i = 0; i < weighted.size(); ++i)
        weighted[i] = (walk.high[i] + walk.low[i] + 2 * walk.close[i]) / 4;
    Run(CalcMACD, {12, 26, 9});
    const auto want = RunTALib(n, [&](int* b, int* c, double* dif, double* signal, double* osc) {
        return TA_MACD(0, n - 1, weighted.data(), 12, 26, 9, b, c, dif, signal, osc);
    });
    ExpectAgrees(values, 0, want[0], 500, 1e-9, "DIF");
    ExpectAgrees(values, 1, want[1], 500, 1e-9, "signal");
    ExpectAgrees(values, 2, want[2], 500, 1e-9, "oscillator");
}
