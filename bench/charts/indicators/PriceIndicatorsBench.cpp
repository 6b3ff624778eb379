// RSI, the stochastics and MACD over whole series of 10k, 100k and 1M bars,
// each beside its floor, a plain loop over flat double arrays writing the
// same lines, and beside TA-Lib's function on the same prices; then one tick
// on a chart's 1,700 bars. The value series is prepared once, outside the
// timing.
#include "charts/indicators/families/MACDCalc.h"
#include "charts/indicators/families/RSIStochasticCalc.h"

#include <ta_func.h>

#include "CalcBench.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int CHART_BARS = 1700;

using Calc = decltype(&CalcKD);

// One price walk in the forms the contestants need: flat arrays for the floors and TA-Lib, bars
// and prepared values for the chart's calculations. All of them therefore work on the same prices.
struct Series {
    explicit Series(int nBars) : walk(nBars)
    {
        // The bars must be filled before Prepare, which is handed them to work from.
        walk.Fill(bars);
        values.Prepare(&bars, 0, nBars);
        // The weighted price counts the close twice: high 110, low 100 and close 104 give (110 +
        // 100 + 208) / 4 = 104.5. The MACD floor works out the same price itself, while TA_MACD
        // has to be given it as an array.
        weighted.resize(walk.close.size());
        for (size_t i = 0; i < weighted.size(); ++i)
            weighted[i] = (walk.high[i] + walk.low[i] + 2 * walk.close[i]) / 4;
    }
    CPriceWalk walk;
    std::vector<double> weighted;
    CTABarSeries bars;
    CTAValueSeries values;
};

// The library may call a benchmark function several times while it settles the iteration count;
// the cache builds the series on the first call only. The reference stays valid because the cache
// never erases an entry.
Series& SeriesOf(int nBars)
{
    return CachedSeries<Series>(nBars);
}

void BM_CalcRSI(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Series& s = SeriesOf(n);
    const CArray<int, int>& params = ParamsOf({6, 12, 0});
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcRSI(&s.bars, &s.values, params));
    PerBar(state, n);
}

template <Calc CALC>
void RunCalc(benchmark::State& state, std::initializer_list<int> list)
{
    const int n = static_cast<int>(state.range(0));
    Series& s = SeriesOf(n);
    const CArray<int, int>& params = ParamsOf(list);
    // The last three arguments are the bar count, the first bar and the end, which is exclusive,
    // so 0 to n covers the whole series.
    for (auto _ : state)
        benchmark::DoNotOptimize(CALC(&s.bars, &s.values, params, n, 0, n));
    PerBar(state, n);
}

void BM_CalcKD(benchmark::State& state) { RunCalc<CalcKD>(state, {9, 0, 0}); }
void BM_CalcKD200(benchmark::State& state) { RunCalc<CalcKD>(state, {200, 0, 0}); }
void BM_CalcRSVK(benchmark::State& state) { RunCalc<CalcRSVK>(state, {9, 0, 0}); }
void BM_CalcMACD(benchmark::State& state) { RunCalc<CalcMACD>(state, {12, 26, 9}); }

// The floors: the same recursions over flat arrays, the same lines written.
void BM_FloorRSI(benchmark::State& state)
{
    RunFloor<Series, 7>(state, [](const Series& s, std::array<std::vector<double>, 7>& out) {
        const std::vector<double>& c = s.walk.close;
        // Gains and losses start equal, so the ratio starts from 50. The seeds read closes 5 and
        // 11, so the series needs at least 12 bars.
        double U0 = c[5] / 400, D0 = U0, U1 = c[11] / 400, D1 = U1;
        for (size_t d = 1; d < c.size(); ++d) {
            const double x = c[d] - c[d - 1];
            const double up = std::max(x, 0.0), down = std::max(-x, 0.0);
            // Each average moves a sixth or a twelfth of the way to the new value. With a seed of
            // 150 and a rise of 30, U0 becomes 130 and D0 125, so the first line reads 130 / 255 *
            // 100, about 50.98.
            U0 += (up - U0) / 6;
            D0 += (down - D0) / 6;
            U1 += (up - U1) / 12;
            D1 += (down - D1) / 12;
            out[0][d] = U0 / (U0 + D0) * 100;
            out[1][d] = U1 / (U1 + D1) * 100;
            // BM_CalcRSI passes 0 as its third period; the floor still stores a value for that
            // line, so that it writes seven per bar.
            out[2][d] = TA_EMPTY_VALUE;
            out[3][d] = U0;
            out[4][d] = U1;
            out[5][d] = D0;
            out[6][d] = D1;
        }
    });
}

// The window's extremes by the textbook queue of candidates.
template <int N>
void FloorKD(const Series& s, std::array<std::vector<double>, 4>& out)
{
    const std::vector<double>& h = s.walk.high;
    const std::vector<double>& l = s.walk.low;
    const std::vector<double>& c = s.walk.close;
    // The queues hold bar indices, oldest in front. From front to back the highs in hi fall and
    // the lows in lo rise, so the front is the window's extreme.
    std::deque<size_t> hi, lo;
    double K = 50, D = 50;
    for (size_t i = 0; i < c.size(); ++i) {
        // An older bar that is no higher than the new one can never be the maximum again, so it
        // goes, ties included. Each index is pushed and popped at most once, which keeps the cost
        // per bar independent of N on average.
        while (!hi.empty() && h[hi.back()] <= h[i])
            hi.pop_back();
        hi.push_back(i);
        while (!lo.empty() && l[lo.back()] >= l[i])
            lo.pop_back();
        lo.push_back(i);
        // The window moves one bar at a time, so at most one index expires per step. With N = 9,
        // bar 0 leaves at bar 9. The bar just pushed cannot expire, so the queue is never empty
        // when its front is read.
        if (hi.front() + N <= i)
            hi.pop_front();
        if (lo.front() + N <= i)
            lo.pop_front();
        const double H = h[hi.front()], L = l[lo.front()];
        // The neutral 50 stands in until N bars exist (bars 0 to 7 for N = 9) and when the window
        // is flat, where the division would be by zero.
        const double RSV = i + 1 < N || H == L ? 50 : (c[i] - L) / (H - L) * 100;
        // K must be updated before D, which smooths the new K. From 50 and 50, an RSV of 80 gives
        // K = 60 and then D = 160 / 3, about 53.3.
        K = (2 * K + RSV) / 3;
        D = (2 * D + K) / 3;
        out[0][i] = K;
        out[1][i] = D;
        out[2][i] = TA_EMPTY_VALUE;
        out[3][i] = TA_EMPTY_VALUE;
    }
}

void BM_FloorKD(benchmark::State& state) { RunFloor<Series, 4>(state, FloorKD<9>); }
void BM_FloorKD200(benchmark::State& state) { RunFloor<Series, 4>(state, FloorKD<200>); }

void BM_FloorMACD(benchmark::State& state)
{
    RunFloor<Series, 6>(state, [](const Series& s, std::array<std::vector<double>, 6>& out) {
        const std::vector<double>& h = s.walk.high;
        const std::vector<double>& l = s.walk.low;
        const std::vector<double>& c = s.walk.close;
        // Both averages start at the first weighted price, so their difference and the signal
        // start from 0 and the loop can begin at bar 1.
        double fast = s.weighted[0], slow = fast, signal = 0;
        for (size_t i = 1; i < c.size(); ++i) {
            const double P = (h[i] + l[i] + 2 * c[i]) / 4;
            // The weights are 2 / (period + 1) for the periods 12, 26 and 9.
            fast += (P - fast) * (2.0 / 13);
            slow += (P - slow) * (2.0 / 27);
            const double dif = fast - slow;
            signal += (dif - signal) * (2.0 / 10);
            out[0][i] = dif;
            out[1][i] = signal;
            out[2][i] = dif - signal;
            out[3][i] = fast;
            out[4][i] = slow;
            out[5][i] = signal;
        }
    });
}

template <class Call>
void RunTALib(benchmark::State& state, Call call)
{
    const int n = static_cast<int>(state.range(0));
    Series& s = SeriesOf(n);
    // The three buffers are allocated outside the timing; a call with fewer output lines leaves
    // the rest unused.
    std::vector<double> a(static_cast<size_t>(n)), b(static_cast<size_t>(n)), c(static_cast<size_t>(n));
    int nBegin = 0, nCount = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(call(s, n, &nBegin, &nCount, a.data(), b.data(), c.data()));
        // This makes the compiler treat the buffers as read, so the writes count as needed work.
        benchmark::ClobberMemory();
    }
    PerBar(state, n);
}

void BM_TALibRSI(benchmark::State& state)
{
    RunTALib(state, [](const Series& s, int n, int* pB, int* pN, double* a, double*, double*) {
        // Only the 6-bar line is computed here, whereas BM_CalcRSI is given the periods 6 and 12.
        return TA_RSI(0, n - 1, s.walk.close.data(), 6, pB, pN, a);
    });
}

void BM_TALibSTOCH(benchmark::State& state)
{
    RunTALib(state, [](const Series& s, int n, int* pB, int* pN, double* a, double* b, double*) {
        // An EMA of period 5 has the weight 2 / (5 + 1) = 1/3, the same as the floor's (2 * K +
        // RSV) / 3.
        return TA_STOCH(0, n - 1, s.walk.high.data(), s.walk.low.data(), s.walk.close.data(), 9, 5, TA_MAType_EMA,
                        5, TA_MAType_EMA, pB, pN, a, b);
    });
}

void BM_TALibMACD(benchmark::State& state)
{
    RunTALib(state, [](const Series& s, int n, int* pB, int* pN, double* a, double* b, double* c) {
        return TA_MACD(0, n - 1, s.weighted.data(), 12, 26, 9, pB, pN, a, b, c);
    });
}

// One tick on a chart's bars: the last record prepared and computed again.
template <Calc CALC>
void RunTick(benchmark::State& state, std::initializer_list<int> list)
{
    Series& s = SeriesOf(CHART_BARS);
    const CArray<int, int>& params = ParamsOf(list);
    // The untimed full pass gives the last bar computed predecessors to continue from.
    CALC(&s.bars, &s.values, params, CHART_BARS, 0, CHART_BARS);
    for (auto _ : state) {
        // Only the last record is renewed, and it has to be renewed before the calculation that
        // uses it.
        s.values.Prepare(&s.bars, CHART_BARS - 1, CHART_BARS);
        benchmark::DoNotOptimize(CALC(&s.bars, &s.values, params, CHART_BARS, CHART_BARS - 1, CHART_BARS));
    }
}

void BM_TickRSI(benchmark::State& state) { RunTick<CalcRSIInstant>(state, {6, 12, 0}); }
void BM_TickKD(benchmark::State& state) { RunTick<CalcKD>(state, {9, 0, 0}); }
void BM_TickMACD(benchmark::State& state) { RunTick<CalcMACD>(state, {12, 26, 9}); }

} // namespace

// The macro begins with an arrow because it continues the registration call that BENCHMARK expands
// to.
#define SIZES ->Arg(10000)->Arg(100000)->Arg(1000000)
BENCHMARK(BM_CalcRSI) SIZES;
BENCHMARK(BM_FloorRSI) SIZES;
BENCHMARK(BM_TALibRSI) SIZES;
BENCHMARK(BM_CalcKD) SIZES;
BENCHMARK(BM_CalcRSVK) SIZES;
BENCHMARK(BM_FloorKD) SIZES;
BENCHMARK(BM_TALibSTOCH) SIZES;
// The 200-bar window runs at 100000 bars only; its partner for comparison is the 9-bar run at that
// size.
BENCHMARK(BM_CalcKD200)->Arg(100000);
BENCHMARK(BM_FloorKD200)->Arg(100000);
BENCHMARK(BM_CalcMACD) SIZES;
BENCHMARK(BM_FloorMACD) SIZES;
BENCHMARK(BM_TALibMACD) SIZES;
BENCHMARK(BM_TickRSI);
BENCHMARK(BM_TickKD);
BENCHMARK(BM_TickMACD);
