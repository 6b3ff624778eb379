// AR, BR, BIAS, OSC, the acceleration, DPO, the price ratio, the average's
// change, the mass index, PSY, the A/D oscillator, the high-to-true-range
// ratio and the two Williams accumulations over whole series of 10k, 100k
// and 1M bars in ns a bar. Each beside its floor, a loop over flat double
// arrays of the same shape (window sums, lags, one bar, a running sum)
// writing the same lines, and TA-Lib's function where it has one; then one
// tick (the last record prepared and computed) on a chart's 1,700 bars.
#include "charts/indicators/families/MomentumCalc.h"
#include "charts/indicators/families/OscillatorCalc.h"
#include "charts/indicators/families/SmoothedCalc.h"
#include "charts/indicators/families/TrueRangeCalc.h"
#include "charts/indicators/families/WindowRatioCalc.h"

#include "CalcBench.h"

#include <ta_func.h>

#include <algorithm>

namespace {

// Times chart calculations in up to four ways, so that each can be read against something cheaper.
// RunCalc repeats one over a whole series, RunTick repeats it for the last bar only, Floor runs a
// hand-written loop over the same price walk, and RunTALib calls the library's function on that
// walk. The calculations share one function type, Stretch, and small adapters bend those with
// other signatures to it. A macro makes the series and tick benchmarks of a calculation from one
// parameter list, while the floors hold the same periods as literals.
constexpr int CHART_BARS = 1700;
// The floors write this where a line has no value yet, or where the divisor of a ratio is zero.
const double E = TA_EMPTY_VALUE;

using Stretch = BOOL (*)(CTABarSeries*, CTAValueSeries*, const CArray<int, int>&, int, int);
using Lines = std::vector<double>;

// Turns a calculation that also wants the bar count into a Stretch. The calculation is a template
// argument, so WithBars<CalcOSC> is itself a plain function that RunCalc and RunTick can take.
template <BOOL (*CALC)(CTABarSeries*, CTAValueSeries*, const CArray<int, int>&, int, int, int)>
BOOL WithBars(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd)
{
    return CALC(pBars, pValues, arParam, pBars->GetSize(), nFirst, nEnd);
}

// The bar range is dropped, since CalcWAD takes none. The tick benchmark therefore makes the very
// same call as the series benchmark, only on fewer bars.
BOOL WAD(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int, int)
{
    return CalcWAD(pBars, pValues, arParam);
}

// The whole series from bar 0, else the tick's stretch.
BOOL YearWAD(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd)
{
    // RunTick reaches both branches: its first call starts at 0 and fills the line, the timed ones
    // start at 1699 and take the instant form.
    return nFirst == 0 ? CalcYearWAD(pBars, pValues, arParam, 0)
                       : CalcYearWADInstant(pBars, pValues, arParam, pBars->GetSize(), nFirst, nEnd);
}

// The range is half open, 0 to n. Series and parameters are fetched before the loop, so only the
// calculation is timed, and each pass writes over the values of the pass before.
void RunCalc(benchmark::State& state, Stretch calc, std::initializer_list<int> list)
{
    const int n = static_cast<int>(state.range(0));
    CBenchSeries& s = CachedSeries<CBenchSeries>(n);
    const CArray<int, int>& params = ParamsOf(list);
    for (auto _ : state)
        benchmark::DoNotOptimize(calc(&s.bars, &s.values, params, 0, n));
    PerBar(state, n);
}

// Uses a series of its own and computes all of it once before timing, so that the bars before the
// last one already hold values when the tick is computed. The result is time per tick, not per
// bar, hence no PerBar here.
void RunTick(benchmark::State& state, Stretch calc, std::initializer_list<int> list)
{
    CBenchSeries s(CHART_BARS);
    const CArray<int, int>& params = ParamsOf(list);
    calc(&s.bars, &s.values, params, 0, CHART_BARS);
    for (auto _ : state) {
        // Prepare belongs to the timed work, as a tick has to prepare its record before computing
        // it. The range 1699 to 1700 covers just the last bar.
        s.values.Prepare(&s.bars, CHART_BARS - 1, CHART_BARS);
        benchmark::DoNotOptimize(calc(&s.bars, &s.values, params, CHART_BARS - 1, CHART_BARS));
    }
}

// LINES is the number of output lines the body fills. The body gets open, high, low and close in
// that order and leaves unnamed those it doesn't read.
template <size_t LINES, class Body>
void Floor(benchmark::State& state, Body body)
{
    RunFloor<CBenchSeries, LINES>(state, [&](const CBenchSeries& s, std::array<Lines, LINES>& out) {
        body(s.walk.open, s.walk.high, s.walk.low, s.walk.close, out);
    });
}

// A window of p bars' sum of a term: adds bar i, drops bar i - p.
struct WindowSum {
    // Add must be called with i rising by one, and the term must give the same value for a bar
    // when it leaves as when it entered. With p = 3 and terms 1, 2, 3, 4 the sums are 1, 3, 6 and
    // 9, the last being 6 + 4 - 1. Until bar p - 1 the sum is partial, and the caller decides
    // whether to show it.
    explicit WindowSum(size_t p) : n(p) {}
    template <class Term>
    double Add(size_t i, Term term)
    {
        sum += term(i);
        // The test also keeps i - n from wrapping round, as both are unsigned.
        if (i >= n)
            sum -= term(i - n);
        return sum;
    }
    size_t n;
    double sum = 0;
};

// Sums high minus open and open minus low over 26 bars and writes their ratio in percent: sums of
// 30 and 20 give 150. Bar 25 is the first with a full window.
void BM_FloorAR(benchmark::State& state)
{
    Floor<3>(state, [](const Lines& o, const Lines& h, const Lines& l, const Lines&, std::array<Lines, 3>& out) {
        WindowSum up(26), down(26);
        for (size_t i = 0; i < o.size(); ++i) {
            const double u = up.Add(i, [&](size_t k) { return h[k] - o[k]; });
            const double d = down.Add(i, [&](size_t k) { return o[k] - l[k]; });
            out[0][i] = i >= 25 && d != 0 ? u / d * 100 : E;
            out[1][i] = 0.0;
            out[2][i] = 0.0;
        }
    });
}

// Starts at bar 1 because the terms need the previous close, so the first full window is bars 1 to
// 26 and the first value comes at bar 26, one later than in BM_FloorAR.
void BM_FloorBR(benchmark::State& state)
{
    Floor<3>(state, [](const Lines&, const Lines& h, const Lines& l, const Lines& c, std::array<Lines, 3>& out) {
        WindowSum up(26), down(26);
        for (size_t i = 1; i < c.size(); ++i) {
            // At i = 26 the window drops bar 0, which was never added. The zero for k == 0 makes
            // that harmless and also avoids reading c[-1].
            const double u = up.Add(i, [&](size_t k) { return k == 0 ? 0.0 : std::max(h[k] - c[k - 1], 0.0); });
            const double d = down.Add(i, [&](size_t k) { return k == 0 ? 0.0 : std::max(c[k - 1] - l[k], 0.0); });
            out[0][i] = i >= 26 && d != 0 ? u / d * 100 : E;
            out[1][i] = 0.0;
            out[2][i] = 0.0;
        }
    });
}

// Distance of the close from its average in percent, for three periods in one pass: a close of 105
// over an average of 100 gives 5. Values begin at bars 4, 9 and 19.
void BM_FloorBIAS(benchmark::State& state)
{
    Floor<3>(state, [](const Lines&, const Lines&, const Lines&, const Lines& c, std::array<Lines, 3>& out) {
        // These divisors must agree, entry by entry, with the window lengths on the next line.
        const size_t arPeriod[3] = {5, 10, 20};
        WindowSum arSum[3] = {WindowSum(5), WindowSum(10), WindowSum(20)};
        for (size_t i = 0; i < c.size(); ++i) {
            for (size_t k = 0; k < 3; ++k) {
                const double avg = arSum[k].Add(i, [&](size_t j) { return c[j]; }) / static_cast<double>(arPeriod[k]);
                out[k][i] = i + 1 >= arPeriod[k] ? (c[i] - avg) / avg * 100 : E;
            }
        }
    });
}

// Difference of the 5-bar and 10-bar averages, shown from bar 9, when the slower window is full.
// The other two lines take the raw sums, partial ones included.
void BM_FloorOSC(benchmark::State& state)
{
    Floor<3>(state, [](const Lines&, const Lines&, const Lines&, const Lines& c, std::array<Lines, 3>& out) {
        WindowSum fast(5), slow(10);
        for (size_t i = 0; i < c.size(); ++i) {
            const double f = fast.Add(i, [&](size_t j) { return c[j]; });
            const double s = slow.Add(i, [&](size_t j) { return c[j]; });
            out[0][i] = i >= 9 ? f / 5 - s / 10 : E;
            out[1][i] = f;
            out[2][i] = s;
        }
    });
}

// Lags: the close against the close p bars back.
void BM_FloorAcceleration(benchmark::State& state)
{
    Floor<1>(state, [](const Lines&, const Lines&, const Lines&, const Lines& c, std::array<Lines, 1>& out) {
        // Starting at 20 keeps i - 20 from going below zero. The value is the latest 10-bar change
        // less the one before it: closes of 100, 104 and 110 ten bars apart give 6 - 4 = 2.
        for (size_t i = 20; i < c.size(); ++i)
            out[0][i] = (c[i] - c[i - 10]) - (c[i - 10] - c[i - 20]);
    });
}

void BM_FloorPriceRatio(benchmark::State& state)
{
    Floor<1>(state, [](const Lines&, const Lines&, const Lines&, const Lines& c, std::array<Lines, 1>& out) {
        // A close of zero ten bars back writes 1.0 instead of dividing.
        for (size_t i = 10; i < c.size(); ++i)
            out[0][i] = c[i - 10] != 0 ? c[i] / c[i - 10] * 100 : 1.0;
    });
}

// An average and its value some bars back.
void BM_FloorDPO(benchmark::State& state)
{
    Floor<3>(state, [](const Lines&, const Lines&, const Lines&, const Lines& c, std::array<Lines, 3>& out) {
        WindowSum sum(10);
        for (size_t i = 0; i < c.size(); ++i) {
            out[1][i] = sum.Add(i, [&](size_t j) { return c[j]; });
            out[2][i] = out[1][i] / 10;
            // The average is read six bars back, and the first full 10-bar average stands at bar
            // 9, so 9 + 6 = 15 is the first bar with a value. The lagged read is why the average
            // is stored as a line.
            out[0][i] = i >= 15 ? c[i] - out[2][i - 6] : E;
        }
    });
}

void BM_FloorMAChange(benchmark::State& state)
{
    Floor<3>(state, [](const Lines&, const Lines&, const Lines&, const Lines& c, std::array<Lines, 3>& out) {
        WindowSum sum(10);
        for (size_t i = 0; i < c.size(); ++i) {
            out[1][i] = sum.Add(i, [&](size_t j) { return c[j]; });
            out[2][i] = out[1][i] / 10;
            // Bar 19 is the first whose average ten bars back, at bar 9, comes from a full window.
            out[0][i] = i >= 19 ? out[2][i] - out[2][i - 10] : E;
        }
    });
}

// Two averages of the range and a window sum of their ratio.
void BM_FloorMassIndex(benchmark::State& state)
{
    Floor<4>(state, [](const Lines&, const Lines& h, const Lines& l, const Lines&, std::array<Lines, 4>& out) {
        // The smoothing factor 2 / (9 + 1) of a 9-bar exponential average, matching the 9 passed
        // to CalcMassIndex.
        const double a = 2.0 / 10;
        // Both averages are seeded with bar 0's range, so the first pass of the loop leaves them
        // unchanged. The series must have at least one bar.
        double E1 = h[0] - l[0], E2 = E1;
        WindowSum sum(25);
        for (size_t i = 0; i < h.size(); ++i) {
            E1 += (h[i] - l[i] - E1) * a;
            E2 += (E1 - E2) * a;
            out[1][i] = E1;
            out[2][i] = E2;
            // The ratio has to be stored before the sum is taken, because the window's term reads
            // it back from this line, both on entry and 25 bars later. With a constant range above
            // zero each ratio is 1 and the full window sums to 25.
            out[3][i] = E1 / E2;
            out[0][i] = sum.Add(i, [&](size_t j) { return out[3][j]; });
        }
    });
}

void BM_FloorPSY(benchmark::State& state)
{
    Floor<2>(state, [](const Lines&, const Lines&, const Lines&, const Lines& c, std::array<Lines, 2>& out) {
        WindowSum shorter(12), longer(24);
        // Bar 0 has no previous close and counts as not rising, as does an unchanged close. Six
        // rising bars of the last 12 give 50.
        auto rising = [&](size_t j) { return j > 0 && c[j] > c[j - 1] ? 1.0 : 0.0; };
        for (size_t i = 0; i < c.size(); ++i) {
            out[0][i] = shorter.Add(i, rising) / 12 * 100;
            out[1][i] = longer.Add(i, rising) / 24 * 100;
        }
    });
}

// One bar alone.
void BM_FloorADOsc(benchmark::State& state)
{
    Floor<3>(state, [](const Lines& o, const Lines& h, const Lines& l, const Lines& c, std::array<Lines, 3>& out) {
        for (size_t i = 1; i < c.size(); ++i) {
            // A bar without range gets the middle value 50 and so avoids a division by zero. For
            // open 10, high 12, low 8 and close 11 the result is (2 + 3) / 8 * 100 = 62.5.
            out[0][i] = h[i] == l[i] ? 50.0 : ((h[i] - o[i]) + (c[i] - l[i])) / ((h[i] - l[i]) * 2) * 100;
            out[1][i] = 0.0;
            out[2][i] = 0.0;
        }
    });
}

void BM_FloorHighToTrueRange(benchmark::State& state)
{
    Floor<1>(state, [](const Lines&, const Lines& h, const Lines& l, const Lines& c, std::array<Lines, 1>& out) {
        for (size_t i = 1; i < c.size(); ++i) {
            // The true range stretches the bar to the previous close. With that close at 100, high
            // 106 and low 98 it is max(6, 8, 2) = 8, and the line gets 6 / 8 * 100 = 75.
            const double tr = std::max({h[i] - c[i - 1], h[i] - l[i], c[i - 1] - l[i]});
            out[0][i] = tr != 0 ? (h[i] - c[i - 1]) / tr * 100 : 0.0;
        }
    });
}

// A running sum from bar 0.
double Accumulation(const Lines& h, const Lines& l, const Lines& c, size_t i)
{
    // Needs i of at least 1. A rise from 100 to 103 with a low of 98 adds 103 - 98 = 5, a fall
    // from 100 to 97 with a high of 101 adds 97 - 101 = -4, and an unchanged close adds nothing.
    if (c[i] > c[i - 1])
        return c[i] - std::min(l[i], c[i - 1]);
    return c[i] < c[i - 1] ? c[i] - std::max(h[i], c[i - 1]) : 0.0;
}

void BM_FloorWAD(benchmark::State& state)
{
    Floor<3>(state, [](const Lines&, const Lines& h, const Lines& l, const Lines& c, std::array<Lines, 3>& out) {
        double S = 0;
        for (size_t i = 1; i < c.size(); ++i)
            out[1][i] = S += Accumulation(h, l, c, i);
        // The anchor shifts the whole line in a second pass.
        const double D = -out[1][c.size() / 2];
        // Two passes are needed because the sum at the middle bar is known only after the first
        // has gone by it. If it was 12, D is -12 and the shifted line crosses zero exactly there.
        for (size_t i = 1; i < c.size(); ++i) {
            out[0][i] = out[1][i] += D;
            out[2][i] = 0.0;
        }
    });
}

void BM_FloorYearWAD(benchmark::State& state)
{
    Floor<1>(state, [](const Lines&, const Lines& h, const Lines& l, const Lines& c, std::array<Lines, 1>& out) {
        double S = 0;
        for (size_t i = 1; i < c.size(); ++i)
            out[0][i] = S += Accumulation(h, l, c, i);
    });
}

// TA-Lib takes an inclusive end index, hence n - 1. It packs its results from out[0] and reports
// through nBegin which bar the first belongs to. ClobberMemory makes the compiler treat the
// written array as used.
template <class Call>
void RunTALib(benchmark::State& state, Call call)
{
    const int n = static_cast<int>(state.range(0));
    const CPriceWalk& w = CachedSeries<CBenchSeries>(n).walk;
    std::vector<double> out(static_cast<size_t>(n));
    int nBegin = 0, nCount = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(call(w, n - 1, &nBegin, &nCount, out.data()));
        benchmark::ClobberMemory();
    }
    PerBar(state, n);
}

// With simple averages of 5 and 10 this is the same difference as in BM_FloorOSC.
void BM_TALibAPO(benchmark::State& state)
{
    RunTALib(state, [](const CPriceWalk& w, int e, int* b, int* c, double* o) {
        return TA_APO(0, e, w.close.data(), 5, 10, TA_MAType_SMA, b, c, o);
    });
}
void BM_TALibROCR100(benchmark::State& state)
{
    RunTALib(state, [](const CPriceWalk& w, int e, int* b, int* c, double* o) {
        return TA_ROCR100(0, e, w.close.data(), 10, b, c, o);
    });
}
// The nearest function rather than the same one: (close - open) / (high - low). BM_FloorADOsc's
// formula equals 50 + 50 times this, so the bar giving 62.5 there gives 0.25 here.
void BM_TALibBOP(benchmark::State& state)
{
    RunTALib(state, [](const CPriceWalk& w, int e, int* b, int* c, double* o) {
        return TA_BOP(0, e, w.open.data(), w.high.data(), w.low.data(), w.close.data(), b, c, o);
    });
}

// Only defines the two functions. A new NAME also needs its BENCHMARK lines below, or neither will
// run.
#define CALC_AND_TICK(NAME, CALL, ...)                                                                      \
    void BM_##NAME(benchmark::State& state) { RunCalc(state, CALL, {__VA_ARGS__}); }                       \
    void BM_Tick##NAME(benchmark::State& state) { RunTick(state, CALL, {__VA_ARGS__}); }

// The numbers go to the calculation as its parameter list. Periods changed here have to be changed
// in the matching floor and TA-Lib call too, or the timings no longer compare like with like.
CALC_AND_TICK(AR, CalcAR, 26, 0, 0)
CALC_AND_TICK(BR, CalcBR, 26, 0, 0)
CALC_AND_TICK(BIAS, CalcBIAS, 5, 10, 20)
CALC_AND_TICK(OSC, WithBars<CalcOSC>, 5, 10, 0)
CALC_AND_TICK(Acceleration, CalcAcceleration, 10, 0, 0)
CALC_AND_TICK(DPO, CalcDPO, 10, 0, 0)
CALC_AND_TICK(PriceRatio, CalcPriceRatio, 10, 0, 0)
CALC_AND_TICK(MAChange, CalcMAChange, 10, 10, 0)
CALC_AND_TICK(MassIndex, CalcMassIndex, 9, 25, 0)
CALC_AND_TICK(PSY, CalcPSY, 12, 24, 0)
CALC_AND_TICK(ADOsc, CalcADOsc, 2, 2, 2)
CALC_AND_TICK(HighToTrueRange, CalcHighToTrueRange, 2, 2, 2)
CALC_AND_TICK(WAD, WAD, 420, 0, 0)
CALC_AND_TICK(YearWAD, YearWAD, 2, 2, 2)

} // namespace

// Pasted straight after BENCHMARK(...), it chains three sizes, which the functions read back as
// state.range(0).
#define SIZES ->Arg(10000)->Arg(100000)->Arg(1000000)
BENCHMARK(BM_AR) SIZES;
BENCHMARK(BM_FloorAR) SIZES;
BENCHMARK(BM_BR) SIZES;
BENCHMARK(BM_FloorBR) SIZES;
BENCHMARK(BM_BIAS) SIZES;
BENCHMARK(BM_FloorBIAS) SIZES;
BENCHMARK(BM_OSC) SIZES;
BENCHMARK(BM_FloorOSC) SIZES;
BENCHMARK(BM_TALibAPO) SIZES;
BENCHMARK(BM_Acceleration) SIZES;
BENCHMARK(BM_FloorAcceleration) SIZES;
BENCHMARK(BM_DPO) SIZES;
BENCHMARK(BM_FloorDPO) SIZES;
BENCHMARK(BM_PriceRatio) SIZES;
BENCHMARK(BM_FloorPriceRatio) SIZES;
BENCHMARK(BM_TALibROCR100) SIZES;
BENCHMARK(BM_MAChange) SIZES;
BENCHMARK(BM_FloorMAChange) SIZES;
BENCHMARK(BM_MassIndex) SIZES;
BENCHMARK(BM_FloorMassIndex) SIZES;
BENCHMARK(BM_PSY) SIZES;
BENCHMARK(BM_FloorPSY) SIZES;
BENCHMARK(BM_ADOsc) SIZES;
BENCHMARK(BM_FloorADOsc) SIZES;
BENCHMARK(BM_TALibBOP) SIZES;
BENCHMARK(BM_HighToTrueRange) SIZES;
BENCHMARK(BM_FloorHighToTrueRange) SIZES;
BENCHMARK(BM_WAD) SIZES;
BENCHMARK(BM_FloorWAD) SIZES;
BENCHMARK(BM_YearWAD) SIZES;
BENCHMARK(BM_FloorYearWAD) SIZES;
// The tick benchmarks take no size, as RunTick fixes the series at CHART_BARS.
BENCHMARK(BM_TickAR);
BENCHMARK(BM_TickBR);
BENCHMARK(BM_TickBIAS);
BENCHMARK(BM_TickOSC);
BENCHMARK(BM_TickAcceleration);
BENCHMARK(BM_TickDPO);
BENCHMARK(BM_TickPriceRatio);
BENCHMARK(BM_TickMAChange);
BENCHMARK(BM_TickMassIndex);
BENCHMARK(BM_TickPSY);
BENCHMARK(BM_TickADOsc);
BENCHMARK(BM_TickHighToTrueRange);
BENCHMARK(BM_TickWAD);
BENCHMARK(BM_TickYearWAD);
