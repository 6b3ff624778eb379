// The range and momentum calculations over whole series of 10k, 100k and 1M
// bars in ns a bar, beside TA-Lib's function for the same line and a floor: a
// flat loop over double arrays that reads a bar's four prices and writes
// three lines. Then the period's cost (a window of 200 against one of 9) and
// one tick (the records prepared and the last bar computed) on 1,700 bars.
#include "charts/indicators/families/DirectionalCalc.h"
#include "charts/indicators/families/MomentumCalc.h"
#include "charts/indicators/families/OscillatorCalc.h"
#include "charts/indicators/families/SmoothedCalc.h"
#include "charts/indicators/families/TrueRangeCalc.h"
#include "charts/indicators/families/WindowRatioCalc.h"

#include "CalcBench.h"

#include <ta_func.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

constexpr int CHART_BARS = 1700;

// Random bars with flat copies of their prices, plus the output buffer that the floor and the
// TA-Lib runs write into.
struct Walk {
    explicit Walk(int nBars)
    {
        std::mt19937 rng(9);
        std::uniform_int_distribution<int> step(-120, 120);
        std::uniform_int_distribution<int> wick(1, 80);
        LONG c = 60000;
        bars.SetSize(nBars);
        for (int i = 0; i < nBars; ++i) {
            // A bar opens at the previous close, so the walk has no gaps between one close and the
            // next open.
            const LONG o = c;
            c = std::max<LONG>(500, c + step(rng));
            // A wick is at least 1, so high minus low is never zero. An open of 60000, a step of
            // -100 and wicks of 10 and 20 give a close of 59900, a high of 60010 and a low of
            // 59880.
            const LONG h = std::max(o, c) + wick(rng);
            const LONG l = std::max<LONG>(1, std::min(o, c) - wick(rng));
            bars.SetAt(i, new CTABar(20000101 + i, 0, o, h, l, c, 1000.0));
            open.push_back(o);
            high.push_back(h);
            low.push_back(l);
            close.push_back(c);
        }
        values.Prepare(&bars, 0, nBars);
        // The buffer holds three lines of nBars values end to end; line k starts at k * nBars.
        out.resize(static_cast<size_t>(3 * nBars));
    }
    CTABarSeries bars;
    CTAValueSeries values;
    std::vector<double> open, high, low, close, out;
};

// The floor and the TA-Lib runs of one size share this object's output buffer, so nothing may rely
// on what an earlier benchmark left there.
Walk& WalkOf(int nBars)
{
    return CachedSeries<Walk>(nBars);
}

using WholeCalc = BOOL (*)(CTABarSeries*, CTAValueSeries*, const CArray<int, int>&);

// Adapts a calculation over a range to the WholeCalc signature by passing 0 and the series' size.
// The calculation is a template argument because a plain function pointer has no room to carry it.
template <BOOL (*CALC)(CTABarSeries*, CTAValueSeries*, const CArray<int, int>&, int, int)>
BOOL Whole(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam)
{
    return CALC(pBars, pValues, arParam, 0, pBars->GetSize());
}

// The call goes through a function pointer, but only once per pass, so its cost is spread over all
// the bars.
void RunCalc(benchmark::State& state, WholeCalc calc, std::initializer_list<int> list)
{
    const int nBars = static_cast<int>(state.range(0));
    Walk& walk = WalkOf(nBars);
    CArray<int, int> params;
    for (int p : list)
        params.Add(p);
    for (auto _ : state)
        benchmark::DoNotOptimize(calc(&walk.bars, &walk.values, params));
    PerBar(state, nBars);
}

// The floor: each bar's four prices read and three lines written.
void BM_Floor(benchmark::State& state)
{
    const int nBars = static_cast<int>(state.range(0));
    Walk& walk = WalkOf(nBars);
    double* pOut = walk.out.data();
    const size_t n = static_cast<size_t>(nBars);
    for (auto _ : state) {
        for (size_t i = 0; i < n; ++i) {
            const double r = walk.high[i] - walk.low[i];
            pOut[i] = r;
            pOut[n + i] = walk.close[i] - walk.open[i];
            // The test mirrors the guard against an empty range that such a ratio needs, although
            // this walk has no bar with one.
            pOut[2 * n + i] = r != 0.0 ? (walk.close[i] - walk.low[i]) / r : 0.0;
        }
        // Together these two calls keep the compiler from dropping the stores: the first exposes
        // the pointer, the second makes the memory behind it count as read.
        benchmark::DoNotOptimize(pOut);
        benchmark::ClobberMemory();
    }
    PerBar(state, nBars);
}

template <class Call>
void RunTALib(benchmark::State& state, Call call)
{
    const int nBars = static_cast<int>(state.range(0));
    Walk& walk = WalkOf(nBars);
    int nBegin = 0, nCount = 0;
    // TA-Lib takes an inclusive last index, hence nBars - 1. Its output is packed from the start
    // of the buffer, and nBegin receives the input bar that the first value belongs to.
    for (auto _ : state)
        benchmark::DoNotOptimize(call(walk, nBars - 1, &nBegin, &nCount, walk.out.data()));
    PerBar(state, nBars);
}

// Three periods are passed here while TA_WILLR computes the 14-bar line alone, so the two times
// per bar do not cover the same number of lines.
void BM_WR(benchmark::State& state) { RunCalc(state, Whole<CalcWR>, {14, 28, 42}); }
void BM_MTM(benchmark::State& state) { RunCalc(state, Whole<CalcMTM>, {10, 0, 0}); }
void BM_ROC(benchmark::State& state) { RunCalc(state, Whole<CalcROC>, {12, 12, 0}); }
void BM_TRIX(benchmark::State& state) { RunCalc(state, Whole<CalcTRIX>, {9, 15, 0}); }
// CalcDMI already takes the bars, values and parameters alone, so it needs no Whole wrapper.
void BM_DMI(benchmark::State& state) { RunCalc(state, CalcDMI, {14, 0, 0}); }
void BM_CCI(benchmark::State& state) { RunCalc(state, Whole<CalcCCI>, {14, 28, 42}); }
void BM_ATR(benchmark::State& state) { RunCalc(state, Whole<CalcATR>, {14, 0, 0}); }
void BM_VHF(benchmark::State& state) { RunCalc(state, Whole<CalcVHF>, {42, 0, 0}); }

void BM_TALibWILLR(benchmark::State& state)
{
    RunTALib(state, [](Walk& w, int e, int* b, int* c, double* o) {
        return TA_WILLR(0, e, w.high.data(), w.low.data(), w.close.data(), 14, b, c, o);
    });
}
void BM_TALibADX(benchmark::State& state)
{
    // TA_ADX returns the ADX line alone; the directional lines have TA-Lib functions of their own.
    RunTALib(state, [](Walk& w, int e, int* b, int* c, double* o) {
        return TA_ADX(0, e, w.high.data(), w.low.data(), w.close.data(), 14, b, c, o);
    });
}
void BM_TALibTRIX(benchmark::State& state)
{
    RunTALib(state, [](Walk& w, int e, int* b, int* c, double* o) { return TA_TRIX(0, e, w.close.data(), 9, b, c, o); });
}
void BM_TALibATR(benchmark::State& state)
{
    RunTALib(state, [](Walk& w, int e, int* b, int* c, double* o) {
        return TA_ATR(0, e, w.high.data(), w.low.data(), w.close.data(), 14, b, c, o);
    });
}
void BM_TALibCCI(benchmark::State& state)
{
    RunTALib(state, [](Walk& w, int e, int* b, int* c, double* o) {
        return TA_CCI(0, e, w.high.data(), w.low.data(), w.close.data(), 14, b, c, o);
    });
}

// A window's cost with its length: range(1) is the period.
void BM_WRPeriod(benchmark::State& state)
{
    // All three periods get the same length, so no shorter window dilutes the effect being
    // measured.
    const int p = static_cast<int>(state.range(1));
    RunCalc(state, Whole<CalcWR>, {p, p, p});
}
void BM_VHFPeriod(benchmark::State& state)
{
    RunCalc(state, Whole<CalcVHF>, {static_cast<int>(state.range(1)), 0, 0});
}
void BM_CCIPeriod(benchmark::State& state)
{
    const int p = static_cast<int>(state.range(1));
    RunCalc(state, Whole<CalcCCI>, {p, p, p});
}

// One tick on a chart's bars: the last record prepared again and computed
// from the one before it.
template <BOOL (*CALC)(CTABarSeries*, CTAValueSeries*, const CArray<int, int>&, int, int)>
void RunTick(benchmark::State& state, std::initializer_list<int> list)
{
    // The tick runs build their own walk instead of taking the cached one, so their repeated
    // updates leave the shared series alone.
    Walk walk(CHART_BARS);
    CArray<int, int> params;
    for (int p : list)
        params.Add(p);
    // This full pass is needed before the loop: the timed call starts at the last bar and has to
    // find the earlier bars computed.
    CALC(&walk.bars, &walk.values, params, 0, CHART_BARS);
    for (auto _ : state) {
        // Prepare comes first on each tick, as it would when a new price arrives, and its cost is
        // part of the measured time.
        walk.values.Prepare(&walk.bars, CHART_BARS - 1, CHART_BARS);
        benchmark::DoNotOptimize(CALC(&walk.bars, &walk.values, params, CHART_BARS - 1, CHART_BARS));
    }
}
void BM_TickWR(benchmark::State& state) { RunTick<CalcWR>(state, {14, 28, 42}); }
void BM_TickCCI(benchmark::State& state) { RunTick<CalcCCI>(state, {14, 28, 42}); }
void BM_TickMTM(benchmark::State& state) { RunTick<CalcMTM>(state, {10, 0, 0}); }
void BM_TickATR(benchmark::State& state) { RunTick<CalcATR>(state, {14, 0, 0}); }
void BM_TickVHF(benchmark::State& state) { RunTick<CalcVHF>(state, {42, 0, 0}); }
void BM_TickTRIX(benchmark::State& state) { RunTick<CalcTRIX>(state, {9, 15, 0}); }
// DMI in the stretch form: the whole series from bar 0, else the tick update.
BOOL DMIStretch(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd)
{
    // RunTick's first call covers 0 to 1700 and takes the full pass; its timed calls start at 1699
    // and take the tick update. The 0 passed on is the extra argument that only the tick form has.
    return nFirst == 0 ? CalcDMI(pBars, pValues, arParam) : CalcDMIInstant(pBars, pValues, arParam, 0, nFirst, nEnd);
}
void BM_TickDMI(benchmark::State& state) { RunTick<DMIStretch>(state, {14, 0, 0}); }

} // namespace

// Microseconds suit whole passes; the tick benchmarks below do not use this macro and keep the
// default nanoseconds.
#define SIZES ->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_Floor) SIZES;
BENCHMARK(BM_WR) SIZES;
BENCHMARK(BM_TALibWILLR) SIZES;
BENCHMARK(BM_DMI) SIZES;
BENCHMARK(BM_TALibADX) SIZES;
BENCHMARK(BM_TRIX) SIZES;
BENCHMARK(BM_TALibTRIX) SIZES;
BENCHMARK(BM_ATR) SIZES;
BENCHMARK(BM_TALibATR) SIZES;
BENCHMARK(BM_CCI) SIZES;
BENCHMARK(BM_TALibCCI) SIZES;
BENCHMARK(BM_MTM) SIZES;
BENCHMARK(BM_ROC) SIZES;
BENCHMARK(BM_VHF) SIZES;
// The first argument is the bar count and the second the window, so the bars stay fixed while the
// period changes.
BENCHMARK(BM_WRPeriod)->Args({100000, 9})->Args({100000, 200});
BENCHMARK(BM_VHFPeriod)->Args({100000, 9})->Args({100000, 200});
BENCHMARK(BM_CCIPeriod)->Args({100000, 14})->Args({100000, 42});
BENCHMARK(BM_TickWR);
BENCHMARK(BM_TickCCI);
BENCHMARK(BM_TickMTM);
BENCHMARK(BM_TickATR);
BENCHMARK(BM_TickVHF);
BENCHMARK(BM_TickTRIX);
BENCHMARK(BM_TickDMI);
