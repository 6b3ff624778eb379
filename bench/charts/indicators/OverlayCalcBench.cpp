// The overlay calculations over whole series of 10k, 100k and 1M bars, each
// beside its anchor: TA-Lib's function of the same definition, else the
// best plain loop over a flat array of doubles. The value series is prepared
// once, outside the timing.
#include "charts/indicators/families/OverlayCalc.h"

#include "bench/HeapAtStart.h"

#include "SeriesCache.h"

#include <benchmark/benchmark.h>
#include <ta_func.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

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

void PerBar(benchmark::State& state)
{
    state.counters["per_bar"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

struct Series {
    explicit Series(int nBars) : closes(Walk(nBars)), flat(closes.begin(), closes.end())
    {
        FillBars(bars, closes);
        values.Prepare(&bars, 0, nBars);
    }
    std::vector<LONG> closes;
    std::vector<double> flat;
    CTABarSeries bars;
    CTAValueSeries values;
};

Series& SeriesOf(int nBars)
{
    return CachedSeries<Series>(nBars);
}

using Calc = decltype(&CalcMA);

void RunCalc(benchmark::State& state, Calc calc, std::initializer_list<int> list)
{
    const int nBars = static_cast<int>(state.range(0));
    Series& s = SeriesOf(nBars);
    CArray<int, int> params;
    for (int p : list)
        params.Add(p);
    for (auto _ : state)
        benchmark::DoNotOptimize(calc(&s.bars, &s.values, params, nBars, 0, nBars));
    PerBar(state);
}

void BM_CalcSMA(benchmark::State& state) { RunCalc(state, CalcMA, {PERIOD, 0, 0}); }
void BM_CalcEMA(benchmark::State& state) { RunCalc(state, CalcMA, {PERIOD, 1, 0}); }
void BM_CalcWMA(benchmark::State& state) { RunCalc(state, CalcMA, {PERIOD, 2, 0}); }
void BM_CalcMAChannel(benchmark::State& state) { RunCalc(state, CalcMAChannel, {PERIOD, 3, 3, 1}); }
void BM_CalcBBand(benchmark::State& state) { RunCalc(state, CalcBBand, {PERIOD, 200, 200, 1}); }

// The average of a line computed outside, as the oscillators smooth theirs.
void BM_CalcLineSMA(benchmark::State& state)
{
    const int nBars = static_cast<int>(state.range(0));
    Series& s = SeriesOf(nBars);
    CArray<double, double> in;
    in.SetSize(nBars);
    for (int i = 0; i < nBars; ++i)
        in[i] = s.flat[static_cast<size_t>(i)];
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcLineSMA(in, 0, &s.values, 0, PERIOD, 0, nBars));
    PerBar(state);
}

void BM_CalcHighest(benchmark::State& state)
{
    const int nBars = static_cast<int>(state.range(0));
    Series& s = SeriesOf(nBars);
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcHighest(&s.bars, 0, nBars, 1));
    PerBar(state);
}

template <class Body>
void RunFloor(benchmark::State& state, Body body)
{
    const std::vector<double>& in = SeriesOf(static_cast<int>(state.range(0))).flat;
    std::vector<double> out(in.size());
    for (auto _ : state) {
        body(in, out);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    PerBar(state);
}

void FloorSMA(const std::vector<double>& in, std::vector<double>& out)
{
    double sum = 0;
    for (size_t i = 0; i < in.size(); ++i) {
        sum += in[i];
        if (i >= PERIOD)
            sum -= in[i - PERIOD];
        out[i] = i + 1 >= PERIOD ? sum / PERIOD : TA_EMPTY_VALUE;
    }
}

void BM_FloorSMA(benchmark::State& state) { RunFloor(state, FloorSMA); }


// TA-Lib's functions of the same definitions are the anchors of the averages
// and bands whose best plain loop is not a window sum: each call takes the
// prices and their count, and up to three outputs.
using TALibCall = TA_RetCode (*)(const double*, int, int*, int*, double*, double*, double*);

TA_RetCode TALibSMA(const double* in, int n, int* pB, int* pN, double* a, double*, double*)
{
    return TA_SMA(0, n - 1, in, PERIOD, pB, pN, a);
}

TA_RetCode TALibEMA(const double* in, int n, int* pB, int* pN, double* a, double*, double*)
{
    return TA_EMA(0, n - 1, in, PERIOD, pB, pN, a);
}

TA_RetCode TALibWMA(const double* in, int n, int* pB, int* pN, double* a, double*, double*)
{
    return TA_WMA(0, n - 1, in, PERIOD, pB, pN, a);
}

TA_RetCode TALibBBANDS(const double* in, int n, int* pB, int* pN, double* a, double* b, double* c)
{
    return TA_BBANDS(0, n - 1, in, PERIOD, 2.0, 2.0, TA_MAType_SMA, pB, pN, a, b, c);
}

void RunTALib(benchmark::State& state, TALibCall call)
{
    const std::vector<double>& in = SeriesOf(static_cast<int>(state.range(0))).flat;
    const int n = static_cast<int>(in.size());
    std::vector<double> a(in.size()), b(in.size()), c(in.size());
    int nBegin = 0, nCount = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(call(in.data(), n, &nBegin, &nCount, a.data(), b.data(), c.data()));
        benchmark::ClobberMemory();
    }
    PerBar(state);
}

void BM_TALibSMA(benchmark::State& state) { RunTALib(state, TALibSMA); }
void BM_TALibEMA(benchmark::State& state) { RunTALib(state, TALibEMA); }
void BM_TALibWMA(benchmark::State& state) { RunTALib(state, TALibWMA); }
void BM_TALibBBANDS(benchmark::State& state) { RunTALib(state, TALibBBANDS); }

// Ours against TA-Lib's in turns: each round times one of each, the first of
// the two taking turns, so that the machine's load and the cache the other
// left fall on both alike, where two benchmarks run seconds apart, each over
// its own warm data, met different loads. Both run once before, so that no
// first touch of an output is timed. The ratio is the median round's, in one
// run of a fixed number of rounds, beside each side's median time a bar;
// over dBound the benchmark fails.
void RunOverTALib(benchmark::State& state, Calc calc, std::initializer_list<int> list, TALibCall call,
                  double dBound)
{
    using Clock = std::chrono::steady_clock;
    const int nBars = static_cast<int>(state.range(0));
    Series& s = SeriesOf(nBars);
    CArray<int, int> params;
    for (int p : list)
        params.Add(p);
    std::vector<double> a(s.flat.size()), b(s.flat.size()), c(s.flat.size());
    int nBegin = 0, nCount = 0;
    const auto ours = [&] { benchmark::DoNotOptimize(calc(&s.bars, &s.values, params, nBars, 0, nBars)); };
    const auto theirs = [&] {
        benchmark::DoNotOptimize(call(s.flat.data(), nBars, &nBegin, &nCount, a.data(), b.data(), c.data()));
        benchmark::ClobberMemory();
    };
    const auto seconds = [](auto run) {
        const Clock::time_point start = Clock::now();
        run();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    ours();
    theirs();
    std::vector<double> ratios, oursSeconds, theirsSeconds;
    for (auto _ : state) {
        double dOurs = 0, dTheirs = 0;
        if (ratios.size() % 2 == 0) {
            dOurs = seconds(ours);
            dTheirs = seconds(theirs);
        } else {
            dTheirs = seconds(theirs);
            dOurs = seconds(ours);
        }
        ratios.push_back(dOurs / dTheirs);
        oursSeconds.push_back(dOurs);
        theirsSeconds.push_back(dTheirs);
        state.SetIterationTime(dOurs);
    }
    const auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    const double dRatio = median(ratios);
    state.counters["ratio"] = dRatio;
    state.counters["ours_ns"] = median(oursSeconds) * 1e9 / nBars;
    state.counters["talib_ns"] = median(theirsSeconds) * 1e9 / nBars;
    PerBar(state);
    if (dRatio > dBound)
        state.SkipWithError(("at " + std::to_string(dRatio) + " of TA-Lib's time, over " + std::to_string(dBound))
                                .c_str());
}

// The simple and weighted averages are held within TA-Lib's time, the
// exponential one and the bands within 1.2 of it.
void BM_SMAOverTALib(benchmark::State& state) { RunOverTALib(state, CalcMA, {PERIOD, 0, 0}, TALibSMA, 1.0); }
void BM_EMAOverTALib(benchmark::State& state) { RunOverTALib(state, CalcMA, {PERIOD, 1, 0}, TALibEMA, 1.2); }
void BM_WMAOverTALib(benchmark::State& state) { RunOverTALib(state, CalcMA, {PERIOD, 2, 0}, TALibWMA, 1.0); }
void BM_BBandOverTALib(benchmark::State& state)
{
    RunOverTALib(state, CalcBBand, {PERIOD, 200, 200, 1}, TALibBBANDS, 1.2);
}

// The bands write three lines: the floor writes them as three flat arrays.
template <class Bands>
void RunBandFloor(benchmark::State& state, Bands bands)
{
    const std::vector<double>& in = SeriesOf(static_cast<int>(state.range(0))).flat;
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
            mid[i] = m;
            bands(in, i, m, up[i], down[i]);
        }
        benchmark::DoNotOptimize(up.data());
        benchmark::ClobberMemory();
    }
    PerBar(state);
}

// The line average keeps its input and running sum beside the average, so its
// floor writes the same three lines.
void BM_FloorLineSMA(benchmark::State& state)
{
    RunBandFloor(state, [](const std::vector<double>& in, size_t i, double m, double& input, double& sum) {
        input = in[i];
        sum = m * PERIOD;
    });
}

void BM_FloorMAChannel(benchmark::State& state)
{
    RunBandFloor(state, [](const std::vector<double>&, size_t, double m, double& up, double& down) {
        up = (3.0 + 100.0) * m / 100.0;
        down = (100.0 - 3.0) * m / 100.0;
    });
}

void BM_FloorHighest(benchmark::State& state)
{
    const std::vector<double>& in = SeriesOf(static_cast<int>(state.range(0))).flat;
    for (auto _ : state) {
        double highest = 0;
        for (double d : in)
            highest = std::max(highest, d + 5);
        benchmark::DoNotOptimize(highest);
    }
    PerBar(state);
}

void BM_PrepareValues(benchmark::State& state)
{
    const int nBars = static_cast<int>(state.range(0));
    Series& s = SeriesOf(nBars);
    CTAValueSeries values;
    for (auto _ : state) {
        state.PauseTiming();
        values.RemoveAll();
        state.ResumeTiming();
        benchmark::DoNotOptimize(values.Prepare(&s.bars, 0, nBars));
    }
    PerBar(state);
}

// A whole average from nothing, as a chart opening a symbol computes it: a
// new value series, prepared and computed, beside BM_TALibSMA.
void BM_SMAFromNothing(benchmark::State& state)
{
    const int nBars = static_cast<int>(state.range(0));
    Series& s = SeriesOf(nBars);
    CArray<int, int> params;
    for (int p : {PERIOD, 0, 0})
        params.Add(p);
    for (auto _ : state) {
        CTAValueSeries values;
        values.Prepare(&s.bars, 0, nBars);
        benchmark::DoNotOptimize(CalcMA(&s.bars, &values, params, nBars, 0, nBars));
    }
    PerBar(state);
}

// Its floor: TA-Lib's average into a buffer made for it, which the average
// is the first to write.
void BM_TALibSMAFromNothing(benchmark::State& state)
{
    const std::vector<double>& in = SeriesOf(static_cast<int>(state.range(0))).flat;
    const int n = static_cast<int>(in.size());
    int nBegin = 0, nCount = 0;
    for (auto _ : state) {
        const std::unique_ptr<double[]> out = std::make_unique_for_overwrite<double[]>(in.size());
        benchmark::DoNotOptimize(TA_SMA(0, n - 1, in.data(), PERIOD, &nBegin, &nCount, out.get()));
        benchmark::ClobberMemory();
    }
    PerBar(state);
}

// The floor of the preparation: the same bytes a bar (a used mark, a line
// count, four empty lines, the bar's date and time) written to flat arrays.
void BM_FloorPrepareValues(benchmark::State& state)
{
    const size_t nBars = static_cast<size_t>(state.range(0));
    std::vector<unsigned char> used(nBars);
    std::vector<UINT> count(nBars);
    std::vector<double> lines(4 * nBars);
    std::vector<int> dateTime(2 * nBars);
    const std::vector<LONG>& closes = SeriesOf(static_cast<int>(nBars)).closes;
    for (auto _ : state) {
        std::fill(used.begin(), used.end(), 1);
        std::fill(count.begin(), count.end(), 4u);
        std::fill(lines.begin(), lines.end(), TA_EMPTY_VALUE);
        for (size_t i = 0; i < nBars; ++i) {
            dateTime[i] = 20000101 + static_cast<int>(i);
            dateTime[nBars + i] = static_cast<int>(closes[i] & 1);
        }
        benchmark::DoNotOptimize(dateTime.data());
        benchmark::ClobberMemory();
    }
    PerBar(state);
}

// One tick on a chart window: the last bar's close moves, and four overlays
// prepare their last record and compute it again.
void BM_TickFourOverlays(benchmark::State& state)
{
    CTABarSeries bars;
    FillBars(bars, Walk(CHART_BARS));
    struct Overlay {
        Calc calc;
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
    const CTABarRef pLast = bars.GetAt(CHART_BARS - 1);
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

void Sizes(benchmark::internal::Benchmark* bench)
{
    bench->Arg(10000)->Arg(100000)->Arg(1000000);
}

} // namespace

BENCHMARK(BM_CalcSMA)->Apply(Sizes);
BENCHMARK(BM_FloorSMA)->Apply(Sizes);
BENCHMARK(BM_TALibSMA)->Apply(Sizes);
BENCHMARK(BM_SMAFromNothing)->Apply(Sizes);
BENCHMARK(BM_TALibSMAFromNothing)->Apply(Sizes);
BENCHMARK(BM_CalcEMA)->Apply(Sizes);
BENCHMARK(BM_TALibEMA)->Apply(Sizes);
BENCHMARK(BM_CalcWMA)->Apply(Sizes);
BENCHMARK(BM_TALibWMA)->Apply(Sizes);
BENCHMARK(BM_CalcMAChannel)->Apply(Sizes);
BENCHMARK(BM_FloorMAChannel)->Apply(Sizes);
BENCHMARK(BM_CalcBBand)->Apply(Sizes);
BENCHMARK(BM_TALibBBANDS)->Apply(Sizes);
BENCHMARK(BM_CalcLineSMA)->Apply(Sizes);
BENCHMARK(BM_FloorLineSMA)->Apply(Sizes);
BENCHMARK(BM_CalcHighest)->Apply(Sizes);
BENCHMARK(BM_FloorHighest)->Apply(Sizes);
BENCHMARK(BM_PrepareValues)->Apply(Sizes);
BENCHMARK(BM_FloorPrepareValues)->Apply(Sizes);
BENCHMARK(BM_TickFourOverlays);
// Each size in a fixed number of rounds, a hundred million bars a size.
static const bool g_bRoundsRegistered = [] {
    const std::pair<const char*, void (*)(benchmark::State&)> arRun[] = {{"BM_SMAOverTALib", BM_SMAOverTALib},
                                                                          {"BM_EMAOverTALib", BM_EMAOverTALib},
                                                                          {"BM_WMAOverTALib", BM_WMAOverTALib},
                                                                          {"BM_BBandOverTALib", BM_BBandOverTALib}};
    for (const auto& [pName, run] : arRun)
        for (int nBars : {10000, 100000, 1000000})
            benchmark::RegisterBenchmark(pName, run)->Arg(nBars)->Iterations(100000000 / nBars)->UseManualTime();
    return true;
}();
