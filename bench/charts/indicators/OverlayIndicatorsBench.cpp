// The overlays as the chart drives them: created by id, one tick's update
// through PrepareValues and CalcInstant on a chart window.
#include "charts/TAObj.h"
#include "charts/indicators/TAIndicator.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

constexpr int CHART_BARS = 1700;

void BM_TickFourOverlayIndicators(benchmark::State& state)
{
    CTABarSeries bars;
    bars.SetSize(CHART_BARS);
    // The fixed seed makes the walk, and so the work measured, the same on each run with the same
    // library.
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> step(-25, 25);
    LONG c = 60000;
    for (int i = 0; i < CHART_BARS; ++i) {
        c += step(rng);
        bars.SetAt(i, new CTABar(20000101 + i, 0, c, c + 5, c - 5, c, 100.0));
    }
    CTAObj chart;
    std::shared_ptr<CTAIndicator> overlays[4] = {
        chart.CreateIndicator(3001, 1, 5, 0, 0, ""),
        chart.CreateIndicator(3002, 1, 22, 1, 0, ""),
        chart.CreateIndicator4(3008, 1, 10, 3, 3, 1, ""),
        chart.CreateIndicator4(3009, 1, 20, 200, 200, 1, ""),
    };
    // One untimed pass over all 1700 bars comes first, so the timed ticks start from overlays that
    // already hold values for the earlier bars.
    for (std::shared_ptr<CTAIndicator>& overlay : overlays) {
        overlay->SetBarCount(CHART_BARS);
        overlay->PrepareValues(&bars, 0, CHART_BARS);
        overlay->Calc(nullptr, &bars, CHART_BARS, CHART_BARS - 1, 0);
    }
    const CTABarRef pLast = bars.GetAt(CHART_BARS - 1);
    const LONG lClose = pLast->GetClose();
    int nTick = 0;
    for (auto _ : state) {
        // The mask keeps the close within 0 to 7 of its starting value: the first tick adds 1, the
        // seventh 7, the eighth 0. Each tick changes the price, yet it never drifts.
        pLast->SetClose(lClose + (++nTick & 7));
        for (std::shared_ptr<CTAIndicator>& overlay : overlays) {
            overlay->SetBarCount(CHART_BARS);
            // CalcInstant runs only when PrepareValues returns true.
            if (overlay->PrepareValues(&bars, CHART_BARS - 1, CHART_BARS))
                benchmark::DoNotOptimize(overlay->CalcInstant(nullptr, &bars, CHART_BARS, CHART_BARS - 1, 0, 0));
        }
    }
}

} // namespace

BENCHMARK(BM_TickFourOverlayIndicators);
