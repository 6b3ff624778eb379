#include "charts/indicators/families/RSIStochasticCalc.h"

#include "../BarFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

const double E = TA_EMPTY_VALUE;

// Bars whose high, low and close are all the same price.
void FillFlat(CTABarSeries& bars, int n, LONG lPrice)
{
    bars.RemoveAll();
    bars.SetSize(n);
    for (int i = 0; i < n; ++i)
        bars.SetAt(i, new CTABar(20240101 + i, 0, lPrice, lPrice, lPrice, lPrice, 1.0));
}

} // namespace

TEST(RSIStochasticCalcTest, RSIFromItsSeedAndAfterAGap)
{
    CTABarSeries bars;
    CTAValueSeries values;
    CArray<int, int> params;
    Params(params, {6, 12, 0});

    // Shorter than the longer period: nothing written.
    FillCloses(bars, std::vector<LONG>(10, 1000));
    PrepareAll(bars, values);
    ASSERT_TRUE(CalcRSI(&bars, &values, params));
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(values.GetAt(i)->GetValueCount(), 4u);
        EXPECT_EQ(ValueAt(values, i, 0), E);
    }

    // Closes that only rise: U grows and D decays from close(p - 1)/400.
    std::vector<LONG> rising;
    for (int i = 0; i < 40; ++i)
        rising.push_back(1000 + 10 * i);
    FillCloses(bars, rising);
    PrepareAll(bars, values);
    ASSERT_TRUE(CalcRSI(&bars, &values, params));
    EXPECT_EQ(ValueAt(values, 0, 3), 1050 / 400.0);
    EXPECT_EQ(ValueAt(values, 0, 5), 1050 / 400.0);
    EXPECT_EQ(ValueAt(values, 0, 4), 1110 / 400.0);
    for (int d = 1; d < 40; ++d) {
        EXPECT_GT(ValueAt(values, d, 3), ValueAt(values, d - 1, 3)) << d;
        EXPECT_LT(ValueAt(values, d, 5), ValueAt(values, d - 1, 5)) << d;
        if (d < 6) {
            EXPECT_EQ(ValueAt(values, d, 0), E) << d;
        } else {
            EXPECT_GT(ValueAt(values, d, 0), 50.0) << d;
            EXPECT_LT(ValueAt(values, d, 0), 100.0) << d;
        }
    }

    // A constant close: both averages decay alike, the index is 50.
    FillCloses(bars, std::vector<LONG>(40, 1000));
    PrepareAll(bars, values);
    ASSERT_TRUE(CalcRSI(&bars, &values, params));
    for (int d = 12; d < 40; ++d) {
        EXPECT_DOUBLE_EQ(ValueAt(values, d, 0), 50.0) << d;
        EXPECT_DOUBLE_EQ(ValueAt(values, d, 1), 50.0) << d;
    }

    // An undated bar keeps its record; the averages start again from 0.
    FillCloses(bars, rising);
    bars.GetAt(20)->SetDate(0);
    PrepareAll(bars, values);
    ASSERT_TRUE(CalcRSI(&bars, &values, params));
    for (UINT k = 0; k < 4; ++k)
        EXPECT_EQ(ValueAt(values, 20, k), E) << k;
    EXPECT_DOUBLE_EQ(ValueAt(values, 21, 3), 10.0 / 6);
    EXPECT_DOUBLE_EQ(ValueAt(values, 21, 4), 10.0 / 12);
    EXPECT_EQ(ValueAt(values, 21, 5), 0.0);
    EXPECT_DOUBLE_EQ(ValueAt(values, 21, 0), 100.0);

    // Failures: no bars, a period of 0, a missing bar that a change reads.
    CTABarSeries none;
    EXPECT_FALSE(CalcRSI(&none, &values, params));
    Params(params, {0, 12, 0});
    EXPECT_FALSE(CalcRSI(&bars, &values, params));
    Params(params, {6, 12, 0});
    bars.SetAt(30, nullptr);
    PrepareAll(bars, values);
    EXPECT_FALSE(CalcRSI(&bars, &values, params));
    EXPECT_FALSE(CalcRSIInstant(&bars, &values, params, 40, 0, 40));
}

TEST(RSIStochasticCalcTest, StochasticWarmUpFlatWindowsAndJ)
{
    CTABarSeries bars;
    CTAValueSeries values;
    CArray<int, int> params;
    std::vector<LONG> closes;
    for (int i = 0; i < 30; ++i)
        closes.push_back(1000 + (i * 37) % 23);
    FillCloses(bars, closes);

    Params(params, {9, 0, 0});
    PrepareAll(bars, values);
    ASSERT_TRUE(CalcKD(&bars, &values, params, 30, 0, 30));
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(ValueAt(values, i, 0), E) << i;
        EXPECT_EQ(ValueAt(values, i, 1), E) << i;
    }
    EXPECT_EQ(ValueAt(values, 7, 0), 50.0);
    EXPECT_EQ(ValueAt(values, 7, 1), 50.0);
    double dLow = 1e9, dHigh = 0;
    for (int b = 0; b <= 8; ++b) {
        dLow = std::min<double>(dLow, closes[b] - 3);
        dHigh = std::max<double>(dHigh, closes[b] + 2);
    }
    const double RSV = (closes[8] - dLow) / (dHigh - dLow) * 100.0;
    EXPECT_DOUBLE_EQ(ValueAt(values, 8, 0), (100.0 + RSV) / 3);
    EXPECT_DOUBLE_EQ(ValueAt(values, 8, 1), (100.0 + ValueAt(values, 8, 0)) / 3);

    // The raw value and K: the raw value of bar 8 as above.
    PrepareAll(bars, values);
    ASSERT_TRUE(CalcRSVK(&bars, &values, params, 30, 0, 30));
    EXPECT_EQ(ValueAt(values, 6, 0), E);
    EXPECT_EQ(ValueAt(values, 7, 0), 50.0);
    EXPECT_DOUBLE_EQ(ValueAt(values, 8, 0), RSV);
    EXPECT_DOUBLE_EQ(ValueAt(values, 8, 1), (100.0 + RSV) / 3);

    // J by its form; any other form leaves it empty.
    for (const int nForm : {1, 2, 3}) {
        Params(params, {9, nForm, 0});
        PrepareAll(bars, values);
        ASSERT_TRUE(CalcKDJ(&bars, &values, params, 30, 0, 30));
        for (int i = 7; i < 30; ++i) {
            const double K = ValueAt(values, i, 0), D = ValueAt(values, i, 1);
            const double J = nForm == 1 ? 3 * K - 2 * D : (nForm == 2 ? 3 * D - 2 * K : E);
            EXPECT_EQ(ValueAt(values, i, 2), J) << nForm << " bar " << i;
        }
    }

    // A window whose highest high is its lowest low gives 50.
    FillFlat(bars, 20, 777);
    Params(params, {9, 0, 0});
    PrepareAll(bars, values);
    ASSERT_TRUE(CalcRSVK(&bars, &values, params, 20, 0, 20));
    for (int i = 7; i < 20; ++i) {
        EXPECT_EQ(ValueAt(values, i, 0), 50.0) << i;
        EXPECT_EQ(ValueAt(values, i, 1), 50.0) << i;
    }

    // Only an empty series or a period below 1 fails.
    Params(params, {0, 0, 0});
    EXPECT_FALSE(CalcKD(&bars, &values, params, 20, 0, 20));
    CTABarSeries none;
    Params(params, {9, 0, 0});
    EXPECT_FALSE(CalcKD(&none, &values, params, 0, 0, 0));
}

// The window's extremes move with it: a long period gives what a plain
// search of each window gives.
TEST(RSIStochasticCalcTest, LongWindowsMatchAPlainSearch)
{
    CTABarSeries bars;
    CTAValueSeries values;
    CArray<int, int> params;
    std::vector<LONG> closes;
    for (int i = 0; i < 700; ++i)
        closes.push_back(5000 + (i * 7919) % 613 - (i % 50) * 3);
    FillCloses(bars, closes);
    bars.GetAt(300)->SetDate(0);
    for (const int n : {1, 2, 9, 200}) {
        Params(params, {n, 0, 0});
        PrepareAll(bars, values);
        ASSERT_TRUE(CalcRSVK(&bars, &values, params, 700, 0, 700));
        for (int i = std::max(n - 1, 0); i < 700; ++i) {
            if (i == 300)
                continue;
            const double H = CalcHighest(&bars, i - n + 1, i + 1, 1);
            const double L = CalcLowest(&bars, i - n + 1, i + 1, 2);
            const double want = H == L ? 50.0 : (closes[static_cast<size_t>(i)] - L) / (H - L) * 100.0;
            ASSERT_EQ(ValueAt(values, i, 0), want) << n << " bar " << i;
        }
    }
}
