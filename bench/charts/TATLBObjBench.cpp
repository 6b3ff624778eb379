// The three-line-break lines over 3,000 daily bars of a random walk, beside
// one pass over the same closes that keeps their running maximum; and 1,000
// look-ups of a line by date over 3,000 lines, beside as many plain scans of
// their end dates.
#include "charts/TATLBObj.h"
#include "charts/settings/KChartModeData.h"
#include "outside/muUtil/FrequencyUtility.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

namespace {

constexpr int kBars = 3000;

// The fixed seed gives both benchmarks that call this the same closes. Each close moves by at most
// 30 and is held at 100 or above.
std::vector<MUHistData> RandomWalk()
{
    std::mt19937 random(81);
    std::uniform_int_distribution<int> step(-30, 30);
    std::vector<MUHistData> bars(kBars);
    int nClose = 10000;
    for (int i = 0; i < kBars; ++i) {
        MUHistData& bar = bars[static_cast<size_t>(i)];
        // Plain rising numbers and not calendar days: bar 31 gets 20100132. The look-up benchmarks
        // take their dates from RisingDays instead.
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
    // The bars are set once and stay alive through the loop, so each iteration rebuilds the lines
    // from the same input.
    chart.SetLineBars(bars.data(), kBars);
    for (auto _ : state)
        benchmark::DoNotOptimize(chart.BuildLines());
    state.counters["lines"] = chart.GetLineCount();
}
BENCHMARK(BM_BuildLines)->Unit(benchmark::kMicrosecond);

void BM_RunningMaxFloor(benchmark::State& state)
{
    const std::vector<MUHistData> bars = RandomWalk();
    // Sized before the loop, so the floor times the pass alone and no allocation.
    std::vector<int> maxima(bars.size());
    for (auto _ : state) {
        int nMax = 0;
        for (size_t i = 0; i < bars.size(); ++i)
            maxima[i] = nMax = std::max(nMax, bars[i].lClose);
        // Exposing the buffer and then clobbering memory forces the stores to happen; otherwise
        // the compiler could drop the whole pass.
        benchmark::DoNotOptimize(maxima.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RunningMaxFloor)->Unit(benchmark::kMicrosecond);

// Rising closes on consecutive calendar days: every bar after the first ends a line.
std::vector<MUHistData> RisingDays(int nCount)
{
    using namespace std::chrono;
    std::vector<MUHistData> bars(static_cast<size_t>(nCount));
    sys_days day = year{2012} / January / 2;
    for (int i = 0; i < nCount; ++i, day += days{1}) {
        // Stepping by sys_days handles month ends and leap years: 20120131 is followed by
        // 20120201. With 3,001 bars the dates run from 20120102 to 20200320.
        const year_month_day ymd{day};
        MUHistData& bar = bars[static_cast<size_t>(i)];
        bar.lDate = bar.lTradeDate = static_cast<int>(ymd.year()) * 10000
            + static_cast<int>(static_cast<unsigned>(ymd.month())) * 100
            + static_cast<int>(static_cast<unsigned>(ymd.day()));
        bar.lOpen = bar.lHigh = bar.lLow = bar.lClose = 1000 + i;
        bar.dVolume = 1000.0;
    }
    return bars;
}

std::vector<int> LookupDates(const std::vector<MUHistData>& bars)
{
    std::mt19937 random(7);
    // Starts at 1 because the first bar ends no line, so each date drawn is the end date of one.
    // Dates may repeat, and the fixed seed gives the look-up and its floor the same 1,000.
    std::uniform_int_distribution<size_t> pick(1, bars.size() - 1);
    std::vector<int> dates(1000);
    for (int& nDate : dates)
        nDate = bars[pick(random)].lDate;
    return dates;
}

void BM_FindLineIndex(benchmark::State& state)
{
    CKChartModeData settings;
    settings.SetTLBLineCountAll(3);
    CTATLBObj chart;
    chart.SetModeData(&settings);
    // One bar more than kBars, since the first only starts the series: 3,001 bars make 3,000
    // lines.
    const std::vector<MUHistData> bars = RisingDays(kBars + 1);
    chart.SetLineBars(bars.data(), static_cast<int>(bars.size()));
    // Built once before the loop, so only the look-ups are timed.
    chart.BuildLines();
    const std::vector<int> dates = LookupDates(bars);
    // One iteration is 1,000 look-ups, so the reported time divided by 1,000 is the cost of one.
    for (auto _ : state)
        for (const int nDate : dates)
            benchmark::DoNotOptimize(
                chart.FindLineIndex(FREQ_DAY, nDate, 0, bars.data(), chart.GetLineCount(), 0));
    state.counters["lines"] = chart.GetLineCount();
}
BENCHMARK(BM_FindLineIndex)->Unit(benchmark::kMicrosecond);

void BM_LinearDateScanFloor(benchmark::State& state)
{
    const std::vector<MUHistData> bars = RisingDays(kBars + 1);
    std::vector<int> arEnds;
    // Skips the first bar as LookupDates does, so every scan finds its date. Bar 1 lands at
    // position 0, and a scan passes about 1,500 entries on average.
    for (size_t i = 1; i < bars.size(); ++i)
        arEnds.push_back(bars[i].lDate);
    const std::vector<int> dates = LookupDates(bars);
    for (auto _ : state)
        for (const int nDate : dates)
            benchmark::DoNotOptimize(std::find(arEnds.begin(), arEnds.end(), nDate) - arEnds.begin());
}
BENCHMARK(BM_LinearDateScanFloor)->Unit(benchmark::kMicrosecond);

} // namespace
