// The data-series indicators' full calculation, one id of each shape, at
// 10k, 100k and 1M records, beside the floor: a loop copying every bar's
// four values into four flat lines.
#include "charts/TAObj.h"
#include "charts/indicators/TAIndicator.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Dated records of four values, every 97th without data.
CTABarSeries& Records(int n)
{
    static std::unique_ptr<CTABarSeries> s_pBars;
    static int s_nSize = 0;
    if (!s_pBars || s_nSize != n) {
        s_pBars = std::make_unique<CTABarSeries>();
        s_pBars->SetSize(n);
        CArray<double, double> extras;
        extras.SetSize(4);
        for (int i = 0; i < n; ++i) {
            for (int k = 0; k < 4; ++k)
                extras[k] = 1.0 + (i * (k + 3)) % 17;
            s_pBars->SetAt(i, new CTABar(i % 97 == 5 ? 0 : 20000101 + i, extras));
        }
        s_nSize = n;
    }
    return *s_pBars;
}

void BM_DataSeriesCalc(benchmark::State& state)
{
    const UINT nID = static_cast<UINT>(state.range(0));
    const int n = static_cast<int>(state.range(1));
    CTABarSeries& bars = Records(n);
    CTAObj chart;
    std::vector<MUHistData> main(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        main[static_cast<size_t>(i)].lDate = 20000101 + i;
    chart.CreateDataSet(nullptr, 0, "", main.data(), n, 0, 0, n, 0);
    std::shared_ptr<CTAIndicator> p = chart.CreateIndicator(nID, 2, 10, 0, 0, "");
    p->SetBarCount(n);
    p->PrepareValues(&bars, 0, n);
    for (auto _ : state)
        benchmark::DoNotOptimize(p->Calc(nullptr, &bars, n, n - 1, 0));
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_CopyExtrasIntoFourLines(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    CTABarSeries& bars = Records(n);
    std::vector<double> lines(4 * static_cast<size_t>(n));
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            const CTABarRef pBar = bars.GetAt(i);
            for (UINT k = 0; k < 4; ++k)
                lines[static_cast<size_t>(k) * n + i] = pBar->GetExtra(k);
        }
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void Shapes(benchmark::internal::Benchmark* b)
{
    // One bar at a time, value and change, year to date, window sums, the
    // share's mean, the free calculations, the cross-ratio and share averages.
    for (int nID : {10, 1, 31, 5, 24, 105, 14, 17, 106, 107})
        for (int n : {10000, 100000, 1000000})
            b->Args({nID, n});
}

} // namespace

BENCHMARK(BM_DataSeriesCalc)->Apply(Shapes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyExtrasIntoFourLines)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
