// The calculations that slide a window sum from bar to bar, each held against
// its direct formula over a million bars whose prices and volumes fall from
// large to small, with gaps: the rounding of what left a window must not
// stay in its sum.
#include "charts/indicators/families/OverlayCalc.h"
#include "charts/indicators/families/SmoothedCalc.h"
#include "charts/indicators/families/VolumeBarsCalc.h"
#include "charts/indicators/families/VolumeOscillatorCalc.h"

#include "../BarFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

const double E = TA_EMPTY_VALUE;
constexpr int BARS = 1000000;
constexpr int N = 20;

// Closes near 10,000 and volumes near a million with fractions for the first
// half, near 10 for the second, an undated bar now and then.
struct Series {
    Series()
    {
        std::mt19937 rng(97);
        std::uniform_int_distribution<int> step(-40, 40), wick(0, 3), small(8, 12);
        std::uniform_real_distribution<double> lots(0.5, 1.5);
        bars.SetSize(BARS);
        LONG c = 10000;
        for (int i = 0; i < BARS; ++i) {
            const bool bLarge = i < BARS / 2;
            c = bLarge ? std::max<LONG>(9000, c + step(rng)) : small(rng);
            const LONG h = c + wick(rng), l = std::max<LONG>(1, c - wick(rng));
            const double v = (bLarge ? 1e6 : 10.0) * lots(rng);
            const bool bUsable = i % 49999 != 4000;
            bars.SetAt(i, new CTABar(bUsable ? 20000101 + i : 0, 0, c, h, l, c, v));
            close.push_back(c);
            typical.push_back(static_cast<double>(h + l + c) / 3.0);
            volume.push_back(v);
            usable.push_back(bUsable);
        }
    }

    // The average of the n values ending at each bar of a run of usable bars.
    std::vector<double> RunAverage(const std::vector<double>& x, int n) const
    {
        std::vector<double> out(x.size(), E);
        int nRun = 0;
        for (size_t i = 0; i < x.size(); ++i) {
            nRun = usable[i] ? nRun + 1 : 0;
            if (nRun >= n)
                out[i] = Sum(x, i + 1 - n, i + 1) / n;
        }
        return out;
    }
    static double Sum(const std::vector<double>& x, size_t nFrom, size_t nTo)
    {
        double dSum = 0.0;
        for (size_t b = nFrom; b < nTo; ++b)
            dSum += x[b];
        return dSum;
    }

    CTABarSeries bars;
    std::vector<double> close, typical, volume;
    std::vector<bool> usable;
};

const Series& TheSeries()
{
    static const Series series;
    return series;
}

std::vector<double> Weighted(const Series& s, const std::vector<double>& x, int n)
{
    std::vector<double> out = s.RunAverage(x, n);
    for (size_t i = 0; i < x.size(); ++i) {
        if (out[i] == E)
            continue;
        double dSum = 0.0;
        for (int w = 1; w <= n; ++w)
            dSum += w * x[i + static_cast<size_t>(w) - n];
        out[i] = dSum / (n * (n + 1) / 2.0);
    }
    return out;
}

// The average of the window's closes plus dFactor times their two-pass deviation.
std::vector<double> Band(const Series& s, double dFactor)
{
    std::vector<double> out = s.RunAverage(s.close, N);
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] == E)
            continue;
        double dSquares = 0.0;
        for (size_t b = i + 1 - N; b <= i; ++b)
            dSquares += (s.close[b] - out[i]) * (s.close[b] - out[i]);
        out[i] += dFactor * std::sqrt(dSquares / N);
    }
    return out;
}

// The volumes' average over the last n usable bars, across gaps.
std::vector<double> VolumeAverage(const Series& s, int n)
{
    std::vector<double> out(s.volume.size(), E), window;
    for (size_t i = 0; i < s.volume.size(); ++i) {
        if (!s.usable[i])
            continue;
        window.push_back(s.volume[i]);
        if (window.size() >= static_cast<size_t>(n))
            out[i] = Series::Sum(window, window.size() - n, window.size()) / n;
    }
    return out;
}

// Line nLine summed over the m bars ending at each usable bar from nFirst on;
// an undated bar adds 0.
std::vector<double> LineSum(const Series& s, const CTAValueSeries& values, UINT nLine, int m, int nFirst)
{
    std::vector<double> terms(s.usable.size(), 0.0), out(s.usable.size(), E);
    for (size_t i = 0; i < terms.size(); ++i)
        if (s.usable[i])
            terms[i] = ValueAt(values, static_cast<int>(i), nLine);
    for (size_t i = static_cast<size_t>(nFirst); i < terms.size(); ++i)
        if (s.usable[i])
            out[i] = Series::Sum(terms, i + 1 - m, i + 1);
    return out;
}

// Line nLine summed over the last n usable bars after the first one, across gaps.
std::vector<double> UsableLineSum(const Series& s, const CTAValueSeries& values, UINT nLine, int n)
{
    std::vector<double> out(s.usable.size(), E), window;
    bool bFirst = true;
    for (size_t i = 0; i < s.usable.size(); ++i) {
        if (!s.usable[i])
            continue;
        if (std::exchange(bFirst, false))
            continue;
        window.push_back(ValueAt(values, static_cast<int>(i), nLine));
        if (window.size() >= static_cast<size_t>(n))
            out[i] = Series::Sum(window, window.size() - n, window.size());
    }
    return out;
}

using Calc = std::function<BOOL(CTABarSeries*, CTAValueSeries*, const CArray<int, int>&)>;

// A calculation over the whole series, by its parameters.
template <class F>
Calc Whole(F calc)
{
    return [calc](CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& params) {
        return calc(pBars, pValues, params, BARS, 0, BARS);
    };
}
template <class F>
Calc Stretch(F calc)
{
    return [calc](CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& params) {
        return calc(pBars, pValues, params, 0, BARS);
    };
}

} // namespace

TEST(RunningSumsTest, EverySlidingSumStaysOnItsDirectFormula)
{
    const Series& s = TheSeries();
    CTABarSeries& bars = const_cast<CTABarSeries&>(s.bars);
    struct Row {
        const char* name;
        Calc calc;
        std::vector<int> params;
        UINT nLine;
        std::function<std::vector<double>(const CTAValueSeries&)> direct;
    };
    const std::vector<Row> rows = {
        {"average of the close", Whole(CalcMA), {N, 0, 0}, 0, [&](auto&) { return s.RunAverage(s.close, N); }},
        {"average of the typical price", Whole(CalcMA), {N, 0, 3}, 0,
         [&](auto&) { return s.RunAverage(s.typical, N); }},
        {"average of the volume", Whole(CalcMA), {N, 0, 7}, 0, [&](auto&) { return s.RunAverage(s.volume, N); }},
        {"weighted average of the typical price", Whole(CalcMA), {N, 2, 3}, 0,
         [&](auto&) { return Weighted(s, s.typical, N); }},
        {"channel's average", Whole(CalcMAChannel), {N, 3, 3, 1}, 1, [&](auto&) { return s.RunAverage(s.close, N); }},
        {"upper Bollinger band", Whole(CalcBBand), {N, 200, 200, 1}, 0, [&](auto&) { return Band(s, 2.0); }},
        {"lower Bollinger band", Whole(CalcBBand), {N, 200, 200, 1}, 2, [&](auto&) { return Band(s, -2.0); }},
        {"outer lower band of two", Whole(CalcBBand), {N, 100, 150, 2}, 4, [&](auto&) { return Band(s, -3.0); }},
        {"volume's average", Whole(CalcVolumeMA), {N, 0, 0}, 0, [&](auto&) { return VolumeAverage(s, N); }},
        {"mass index", Stretch(CalcMassIndex), {9, 25}, 0,
         [&](const CTAValueSeries& values) { return LineSum(s, values, 3, 25, 9 + 25 - 1); }},
        {"money flow's rising flows", Stretch(CalcMFI), {N}, 2,
         [&](const CTAValueSeries& values) { return UsableLineSum(s, values, 4, N); }},
        {"money flow's falling flows", Stretch(CalcMFI), {N}, 3,
         [&](const CTAValueSeries& values) { return UsableLineSum(s, values, 5, N); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CTAValueSeries values;
        PrepareAll(bars, values);
        CArray<int, int> params;
        for (int p : row.params)
            params.Add(p);
        ASSERT_TRUE(row.calc(&bars, &values, params));
        ExpectWithin(Line(values, row.nLine), row.direct(values), row.name);
    }
}

// The line average of outside values: inputs that fall from large to small,
// with fractions, and an empty one now and then that starts the window afresh.
TEST(RunningSumsTest, TheLineAverageStaysOnItsDirectFormula)
{
    const Series& s = TheSeries();
    CTABarSeries& bars = const_cast<CTABarSeries&>(s.bars);
    CArray<double, double> in;
    in.SetSize(BARS);
    std::vector<double> x(BARS);
    for (int i = 0; i < BARS; ++i)
        in[i] = x[static_cast<size_t>(i)] = s.usable[static_cast<size_t>(i)] ? s.volume[static_cast<size_t>(i)] / 7 : E;
    CTAValueSeries values;
    PrepareAll(bars, values);
    ASSERT_TRUE(CalcLineSMA(in, 0, &values, 0, N, 0, BARS));
    ExpectWithin(Line(values, 0), s.RunAverage(x, N), "line average");
}
