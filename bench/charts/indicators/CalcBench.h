// What the indicator calculation benchmarks share: a seeded walk as bars, a
// value series and flat arrays, the per-bar counter, and the floor's loop
// over flat arrays writing a calculation's lines.
#pragma once

#include "charts/indicators/TAValueSeries.h"
#include "tests/charts/indicators/PriceWalk.h"

#include "SeriesCache.h"

#include <benchmark/benchmark.h>

#include <array>
#include <initializer_list>
#include <vector>

struct CBenchSeries {
    explicit CBenchSeries(int nBars) : walk(nBars)
    {
        walk.Fill(bars);
        values.Prepare(&bars, 0, nBars);
    }
    CPriceWalk walk;
    CTABarSeries bars;
    CTAValueSeries values;
};

inline void PerBar(benchmark::State& state, int nBars)
{
    state.counters["per_bar"] = benchmark::Counter(
        static_cast<double>(nBars), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

inline CArray<int, int>& ParamsOf(std::initializer_list<int> list)
{
    static CArray<int, int> params;
    params.RemoveAll();
    for (int p : list)
        params.Add(p);
    return params;
}

// LINES output arrays of range(0) doubles; body(series, out) writes them.
template <class Series, size_t LINES, class Body>
void RunFloor(benchmark::State& state, Body body)
{
    const int n = static_cast<int>(state.range(0));
    const Series& s = CachedSeries<Series>(n);
    std::array<std::vector<double>, LINES> out;
    for (std::vector<double>& line : out)
        line.resize(static_cast<size_t>(n));
    for (auto _ : state) {
        body(s, out);
        benchmark::DoNotOptimize(out[0].data());
        benchmark::ClobberMemory();
    }
    PerBar(state, n);
}
