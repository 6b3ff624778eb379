#include "charts/indicators/families/OverlayCalc.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr int FULL_BARS = 100000;
constexpr int CHART_BARS = 1700;
constexpr int PERIOD = 20;

std::vector<LONG> Walk(int nBars)
{
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> step(-25, 25);
    std::vector<LONG> closes;
    LONG c = 60000;
    for (int i = 0; i < nBars; ++i) {
        c = std::max<LONG>(100, c + step(rng));
        closes.push_back(c);
    }
    return closes;
}

void FillBars(CTABarSeries& bars, const std::vector<LONG>& closes)
{
    bars.SetSize(static_cast<int>(closes.size()));
    for (size_t i = 0; i < closes.size(); ++i) {
        LONG c = closes[i];
        bars.SetAt(static_cast<int>(i), new CTABar(20000101 + static_cast<LONG>(i), 0, c, c + 5, c - 5, c, 100.0));
    }
}

void PerBar(benchmark::State& state, int nBars)
{
    state.counters["per_bar"] = benchmark::Counter(static_cast<double>(nBars),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

struct FullSeries {
    std::vector<LONG> closes = Walk(FULL_BARS);
    std::vector<double> flat;
    CTABarSeries bars;
    CTAValueSeries values;
    FullSeries()
    {
        FillBars(bars, closes);
        values.Prepare(&bars, 0, FULL_BARS);
        flat.assign(closes.begin(), closes.end());
    }
};

FullSeries& Full()
{
    static FullSeries series;
    return series;
}

void RunCalc(benchmark::State& state, decltype(&CalcMA) calc, std::initializer_list<int> list)
{
    FullSeries& s = Full();
    CArray<int, int> params;
    for (int p : list)
        params.Add(p);
    for (auto _ : state)
        benchmark::DoNotOptimize(calc(&s.bars, &s.values, params, FULL_BARS, 0, FULL_BARS));
    PerBar(state, FULL_BARS);
}

void BM_CalcSMA(benchmark::State& state) { RunCalc(state, CalcMA, {PERIOD, 0, 0}); }
void BM_CalcEMA(benchmark::State& state) { RunCalc(state, CalcMA, {PERIOD, 1, 0}); }
void BM_CalcWMA(benchmark::State& state) { RunCalc(state, CalcMA, {PERIOD, 2, 0}); }
void BM_CalcBBand(benchmark::State& state) { RunCalc(state, CalcBBand, {PERIOD, 200, 200, 1}); }

// The floor: the same averages as plain loops over a flat array of doubles.
void BM_FloorSMA(benchmark::State& state)
{
    const std::vector<double>& in = Full().flat;
    std::vector<double> out(in.size());
    for (auto _ : state) {
        double sum = 0;
        for (size_t i = 0; i < in.size(); ++i) {
            sum += in[i];
            if (i >= PERIOD)
                sum -= in[i - PERIOD];
            out[i] = i + 1 >= PERIOD ? sum / PERIOD : TA_EMPTY_VALUE;
        }
        benchmark::DoNotOptimize(out.data());
    }
    PerBar(state, FULL_BARS);
}

void BM_FloorEMA(benchmark::State& state)
{
    const std::vector<double>& in = Full().flat;
    std::vector<double> out(in.size());
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < PERIOD; ++i) {
            sum += in[i];
            out[i] = TA_EMPTY_VALUE;
        }
        out[PERIOD - 1] = sum / PERIOD;
        for (size_t i = PERIOD; i < in.size(); ++i)
            out[i] = (out[i - 1] * (PERIOD - 1) + 2 * in[i]) / (PERIOD + 1);
        benchmark::DoNotOptimize(out.data());
    }
    PerBar(state, FULL_BARS);
}

void BM_FloorWMA(benchmark::State& state)
{
    const std::vector<double>& in = Full().flat;
    std::vector<double> out(in.size());
    const double weights = PERIOD * (PERIOD + 1) / 2;
    for (auto _ : state) {
        for (size_t i = 0; i < in.size(); ++i) {
            if (i + 1 < PERIOD) {
                out[i] = TA_EMPTY_VALUE;
                continue;
            }
            double sum = 0;
            for (int w = 0; w < PERIOD; ++w)
                sum += in[i + 1 - PERIOD + w] * (w + 1);
            out[i] = sum / weights;
        }
        benchmark::DoNotOptimize(out.data());
    }
    PerBar(state, FULL_BARS);
}

void BM_FloorBBand(benchmark::State& state)
{
    const std::vector<double>& in = Full().flat;
    std::vector<double> up(in.size()), mid(in.size()), down(in.size());
    for (auto _ : state) {
        double sum = 0;
        for (size_t i = 0; i < in.size(); ++i) {
            sum += in[i];
            if (i >= PERIOD)
                sum -= in[i - PERIOD];
            if (i + 1 < PERIOD) {
                up[i] = mid[i] = down[i] = TA_EMPTY_VALUE;
                continue;
            }
            const double m = sum / PERIOD;
            double sq = 0;
            for (size_t b = i + 1 - PERIOD; b <= i; ++b)
                sq += (in[b] - m) * (in[b] - m);
            const double d = std::sqrt(sq / PERIOD);
            up[i] = m + 2 * d;
            mid[i] = m;
            down[i] = m - 2 * d;
        }
        benchmark::DoNotOptimize(up.data());
    }
    PerBar(state, FULL_BARS);
}

void BM_PrepareValues(benchmark::State& state)
{
    FullSeries& s = Full();
    CTAValueSeries values;
    for (auto _ : state) {
        state.PauseTiming();
        values.RemoveAll();
        state.ResumeTiming();
        benchmark::DoNotOptimize(values.Prepare(&s.bars, 0, FULL_BARS));
    }
    PerBar(state, FULL_BARS);
}

// One tick on a chart window: the last bar's close moves, and four overlays
// prepare their last record and compute it again.
void BM_TickFourOverlays(benchmark::State& state)
{
    CTABarSeries bars;
    FillBars(bars, Walk(CHART_BARS));
    struct Overlay {
        decltype(&CalcMA) calc;
        CArray<int, int> params;
        CTAValueSeries values;
    };
    Overlay overlays[4] = {{CalcMA, {}, {}}, {CalcMA, {}, {}}, {CalcMAChannel, {}, {}}, {CalcBBand, {}, {}}};
    const std::initializer_list<int> params[4] = {{5, 0, 0}, {22, 1, 0}, {10, 3, 3, 1}, {20, 200, 200, 1}};
    for (int k = 0; k < 4; ++k) {
        for (int p : params[k])
            overlays[k].params.Add(p);
        overlays[k].values.Prepare(&bars, 0, CHART_BARS);
        overlays[k].calc(&bars, &overlays[k].values, overlays[k].params, CHART_BARS, 0, CHART_BARS);
    }
    CTABar* pLast = bars.GetAt(CHART_BARS - 1);
    LONG lClose = pLast->GetClose();
    int nTick = 0;
    for (auto _ : state) {
        pLast->SetClose(lClose + (++nTick & 7));
        for (Overlay& overlay : overlays) {
            overlay.values.Prepare(&bars, CHART_BARS - 1, CHART_BARS);
            benchmark::DoNotOptimize(
                overlay.calc(&bars, &overlay.values, overlay.params, CHART_BARS, CHART_BARS - 1, CHART_BARS));
        }
    }
}

} // namespace

BENCHMARK(BM_CalcSMA);
BENCHMARK(BM_FloorSMA);
BENCHMARK(BM_CalcEMA);
BENCHMARK(BM_FloorEMA);
BENCHMARK(BM_CalcWMA);
BENCHMARK(BM_FloorWMA);
BENCHMARK(BM_CalcBBand);
BENCHMARK(BM_FloorBBand);
BENCHMARK(BM_PrepareValues);
BENCHMARK(BM_TickFourOverlays);
