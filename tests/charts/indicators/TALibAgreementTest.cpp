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

#include <array>
#include <cmath>
#include <numeric>
#include <random>
#include <string>
#include <vector>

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

namespace {

// Prices near 10,000 that fall to near 10 (a gap there), a flat stretch of 9,
// then near 10 again: a window that once held large prices must not carry
// their rounding, and a flat window's deviation is 0.
std::vector<LONG> LargeThenSmallCloses()
{
    std::mt19937 rng(41);
    std::uniform_int_distribution<int> step(-40, 40);
    std::uniform_int_distribution<int> small(8, 12);
    std::vector<LONG> closes;
    LONG c = 10000;
    for (int i = 0; i < 2000; ++i)
        closes.push_back(c = std::max<LONG>(9000, c + step(rng)));
    for (int i = 0; i < 1000; ++i)
        closes.push_back(small(rng));
    closes.insert(closes.end(), 100, 9);
    for (int i = 0; i < 200; ++i)
        closes.push_back(small(rng));
    return closes;
}

// The two-pass deviation of the n closes ending at each bar of a run of
// usable bars, empty before the run holds n; 0 below the variance floor.
std::vector<double> DirectDeviation(const std::vector<LONG>& closes, const std::vector<bool>& usable, int n)
{
    std::vector<double> out(closes.size(), TA_EMPTY_VALUE);
    int nRun = 0;
    for (size_t i = 0; i < closes.size(); ++i) {
        nRun = usable[i] ? nRun + 1 : 0;
        if (nRun < n)
            continue;
        double dSum = 0.0;
        for (size_t b = i + 1 - n; b <= i; ++b)
            dSum += closes[b];
        const double M = dSum / n;
        double dSquares = 0.0;
        for (size_t b = i + 1 - n; b <= i; ++b)
            dSquares += (closes[b] - M) * (closes[b] - M);
        const double dVariance = dSquares / n;
        out[i] = dVariance < 1e-8 * M * M ? 0.0 : std::sqrt(dVariance);
    }
    return out;
}

} // namespace

TEST(TALibBollingerPrecisionTest, LargeThenSmallFlatAndAGapHoldTheDirectFormula)
{
    const std::vector<LONG> closes = LargeThenSmallCloses();
    const int nGap = 2500;
    const int nBars = static_cast<int>(closes.size());
    CTABarSeries bars;
    FillCloses(bars, closes);
    bars.GetAt(nGap)->SetDate(0);
    std::vector<bool> usable(closes.size(), true);
    usable[nGap] = false;
    const int n = 20;
    const std::vector<double> D = DirectDeviation(closes, usable, n);
    std::vector<double> M(closes.size(), TA_EMPTY_VALUE);
    for (size_t i = 0; i < closes.size(); ++i)
        if (D[i] != TA_EMPTY_VALUE)
            M[i] = std::accumulate(closes.begin() + static_cast<long>(i + 1 - n), closes.begin() + static_cast<long>(i + 1),
                                   0.0) / n;
    const auto band = [&](double dFactor) {
        std::vector<double> out(M);
        for (size_t i = 0; i < out.size(); ++i)
            if (out[i] != TA_EMPTY_VALUE)
                out[i] += dFactor * D[i];
        return out;
    };
    // TA-Lib's bands of each run of usable bars on its own, placed at their bars.
    const auto talib = [&](double dUp, double dDown) {
        std::array<std::vector<double>, 3> placed;
        for (std::vector<double>& line : placed)
            line.assign(closes.size(), TA_EMPTY_VALUE);
        for (const auto& [nFrom, nTo] : {std::pair<int, int>{0, nGap}, {nGap + 1, nBars}}) {
            const std::vector<double> run(closes.begin() + nFrom, closes.begin() + nTo);
            const auto got = RunTALib(nTo - nFrom, [&](int* b, int* c, double* up, double* mid, double* lo) {
                return TA_BBANDS(0, nTo - nFrom - 1, run.data(), n, dUp, dDown, TA_MAType_SMA, b, c, up, mid, lo);
            });
            for (size_t k = 0; k < placed.size(); ++k)
                std::copy(got[k].begin(), got[k].end(), placed[k].begin() + nFrom);
        }
        return placed;
    };
    struct Case {
        const char* name;
        std::vector<int> params;
        std::vector<std::vector<double>> direct;
        // Lines of the upper band, the average and the lower band, TA-Lib's widths.
        std::array<UINT, 3> talibLines;
        double dUp, dDown;
    };
    const std::vector<Case> cases = {
        {"one a side", {n, 200, 150, 1}, {band(2.0), M, band(-1.5)}, {0, 1, 2}, 2.0, 1.5},
        {"two a side", {n, 100, 150, 2}, {band(2.0), band(1.0), M, band(-1.5), band(-3.0)}, {0, 2, 4}, 2.0, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTAValueSeries values;
        PrepareAll(bars, values);
        CArray<int, int> params;
        for (int p : c.params)
            params.Add(p);
        ASSERT_TRUE(CalcBBand(&bars, &values, params, nBars, 0, nBars));
        const auto reference = talib(c.dUp, c.dDown);
        for (UINT line = 0; line < c.direct.size(); ++line)
            ExpectWithin(Line(values, line), c.direct[line], "direct, line " + std::to_string(line));
        for (size_t k = 0; k < reference.size(); ++k)
            ExpectWithin(Line(values, c.talibLines[k]), reference[k], "TA-Lib, line " + std::to_string(c.talibLines[k]));
        // The flat stretch's windows lie on the average, exactly.
        for (int i = 3000 + n - 1; i < 3100; ++i)
            for (UINT line = 0; line <= 2 * static_cast<UINT>(c.params[3]); ++line)
                ASSERT_EQ(ValueAt(values, i, line), 9.0) << "bar " << i << " line " << line;
    }
}
