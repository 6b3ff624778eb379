// The bytes a chart of 1M bars holds: its bar series and four overlays'
// value series, as the allocator counts them (mallinfo2), each beside the
// floor of flat columns: 32 B a bar for the bars (date, time, four prices,
// the volume), and for a value series 8 B a drawn line and 4 B a line count
// a record, plus the record's date and time.
#include "charts/TAObj.h"
#include "charts/indicators/TAIndicator.h"

#include "bench/HeapAtStart.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int BARS = 1000000;
constexpr double MB = 1024.0 * 1024.0;
constexpr double BAR_FLOOR = 32.0;
constexpr double DATE_TIME = 8.0;

double HeapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

std::vector<MUHistData> Walk()
{
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> step(-25, 25);
    std::vector<MUHistData> bars(BARS);
    int c = 60000;
    for (int i = 0; i < BARS; ++i) {
        c = std::max(100, c + step(rng));
        bars[i] = {};
        bars[i].lDate = 19000101 + i;
        bars[i].lOpen = c;
        bars[i].lHigh = c + 5;
        bars[i].lLow = c - 5;
        bars[i].lClose = c;
        bars[i].dVolume = 100.0;
    }
    return bars;
}

void BM_ChartOfFourOverlaysBytes(benchmark::State& state)
{
    const std::vector<MUHistData> source = Walk();
    for (auto _ : state) {
        const double dStart = HeapBytes();
        auto pChart = std::make_unique<CTAObj>();
        CTABarSeries* pBars = pChart->GetBarSeries();
        pChart->CopyBarsToSeries(pBars, source);
        const double dBars = HeapBytes() - dStart;
        std::shared_ptr<CTAIndicator> overlays[4] = {
            pChart->CreateIndicator(3001, 1, 5, 0, 0, ""),
            pChart->CreateIndicator(3002, 1, 22, 1, 0, ""),
            pChart->CreateIndicator4(3008, 1, 10, 3, 3, 1, ""),
            pChart->CreateIndicator4(3009, 1, 20, 200, 200, 1, ""),
        };
        double dFloor = BAR_FLOOR * BARS;
        for (int k = 0; k < 4; ++k) {
            const double dBefore = HeapBytes();
            overlays[k]->SetBarCount(BARS);
            overlays[k]->PrepareValues(pBars, 0, BARS);
            overlays[k]->Calc(nullptr, pBars, BARS, BARS - 1, 0);
            const double dLineFloor = 8.0 * overlays[k]->GetLineCount() + 4.0 + DATE_TIME;
            const std::string strK = std::to_string(k);
            state.counters["overlay" + strK + "_B_per_bar"] = (HeapBytes() - dBefore) / BARS;
            state.counters["overlay" + strK + "_floor_B_per_bar"] = dLineFloor;
            dFloor += dLineFloor * BARS;
        }
        state.counters["bars_B_per_bar"] = dBars / BARS;
        state.counters["bars_floor_B_per_bar"] = BAR_FLOOR;
        state.counters["chart_MB"] = (HeapBytes() - dStart) / MB;
        state.counters["chart_floor_MB"] = dFloor / MB;
        state.PauseTiming();
        for (std::shared_ptr<CTAIndicator>& overlay : overlays)
            overlay.reset();
        pChart.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_ChartOfFourOverlaysBytes)->Unit(benchmark::kMillisecond)->Iterations(3);
