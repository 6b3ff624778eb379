// The three-line-break lines over 3,000 daily bars of a random walk, beside
// one pass over the same closes that keeps their running maximum.
#include "charts/TATLBObj.h"
#include "charts/settings/KChartModeData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

constexpr int kBars = 3000;

std::vector<MUHistData> RandomWalk()
{
    std::mt19937 random(81);
    std::uniform_int_distribution<int> step(-30, 30);
    std::vector<MUHistData> bars(kBars);
    int nClose = 10000;
    for (int i = 0; i < kBars; ++i) {
        MUHistData& bar = bars[static_cast<size_t>(i)];
        bar.lDate = bar.lTradeDate = 20100101 + i;
        nClose = std::max(100, nClose + step(random));
        bar.lOpen = bar.lHigh = bar.lLow = bar.lClose = nClose;
        bar.dVolume = 1000.0;
    }
    return bars;
}

void BM_BuildLines(benchmark::State& state)
{
    CKChartModeData settings;
    settings.SetTLBLineCountAll(3);
    CTATLBObj chart;
    chart.SetModeData(&settings);
    const std::vector<MUHistData> bars = RandomWalk();
    chart.SetLineBars(bars.data(), kBars);
    for (auto _ : state)
        benchmark::DoNotOptimize(chart.BuildLines());
    state.counters["lines"] = chart.GetLineCount();
}
BENCHMARK(BM_BuildLines)->Unit(benchmark::kMicrosecond);

void BM_RunningMaxFloor(benchmark::State& state)
{
    const std::vector<MUHistData> bars = RandomWalk();
    std::vector<int> maxima(bars.size());
    for (auto _ : state) {
        int nMax = 0;
        for (size_t i = 0; i < bars.size(); ++i)
            maxima[i] = nMax = std::max(nMax, bars[i].lClose);
        benchmark::DoNotOptimize(maxima.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RunningMaxFloor)->Unit(benchmark::kMicrosecond);

} // namespace
