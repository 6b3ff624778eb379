// The volume, tower, three-line-break and trend-overlay calculations over
// whole series of 10k, 100k and 1M bars in ns a bar, beside TA-Lib's
// function for the same line and a floor: a flat loop over double arrays
// that reads a bar's prices and volume and writes four lines. Then the
// three-line break's walk back to its last lines with a line every bar and
// one every 1,000 bars, and one tick (the records prepared and the last bar
// computed) on 1,700 bars; Ichimoku computes its whole series on a tick.
#include "charts/indicators/families/CumulativeVolumeCalc.h"
#include "charts/indicators/families/TowerCalc.h"
#include "charts/indicators/families/TrendOverlayCalc.h"
#include "charts/indicators/families/VolumeBarsCalc.h"
#include "charts/indicators/families/VolumeOscillatorCalc.h"
#include "charts/indicators/families/VolumeRatioCalc.h"

#include "CalcBench.h"

#include <ta_func.h>

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace {

constexpr int CHART_BARS = 1700;

using StretchCalc = std::function<BOOL(CTABarSeries*, CTAValueSeries*, const CArray<int, int>&, int, int)>;

// Gives a five-argument calculation the form that StretchCalc holds, with the function fixed at
// compile time.
template <BOOL (*CALC)(CTABarSeries*, CTAValueSeries*, const CArray<int, int>&, int, int)>
BOOL Five(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd)
{
    return CALC(pBars, pValues, arParam, nFirst, nEnd);
}
// The same for calculations with an extra int ahead of the range; it is passed as 0 throughout
// these benchmarks.
template <BOOL (*CALC)(CTABarSeries*, CTAValueSeries*, const CArray<int, int>&, int, int, int)>
BOOL Six(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd)
{
    return CALC(pBars, pValues, arParam, 0, nFirst, nEnd);
}
BOOL OBV(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd)
{
    // The start bar selects the form: 0 means a pass over the whole series, anything else the tick
    // update. A caller that passes 0 therefore gets the full pass whatever its nEnd is.
    return nFirst == 0 ? CalcOBV(pBars, pValues, arParam) : CalcOBVInstant(pBars, pValues, arParam, 0, nFirst, nEnd);
}
BOOL ThreeLineBreak(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst,
                    int nEnd)
{
    // As with OBV, only the tick form receives the range; the full form works from the series
    // alone.
    return nFirst == 0 ? CalcThreeLineBreak(pBars, pValues, arParam)
                       : CalcThreeLineBreakInstant(pBars, pValues, arParam, 0, nFirst, nEnd);
}
BOOL ForceSum(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd)
{
    // Here both forms take the extra 0, unlike the full forms of OBV and the three-line break.
    return nFirst == 0 ? CalcForceSum(pBars, pValues, arParam, 0)
                       : CalcForceSumInstant(pBars, pValues, arParam, 0, nFirst, nEnd);
}

// All the calculations go through one StretchCalc, so wrappers and plain functions share this
// loop. The indirect call happens once per pass, not once per bar. An empty list leaves the
// parameters empty.
void RunCalc(benchmark::State& state, StretchCalc calc, std::initializer_list<int> list)
{
    const int nBars = static_cast<int>(state.range(0));
    CBenchSeries& s = CachedSeries<CBenchSeries>(nBars);
    // The last visible bar is an index, so the last one is nBars - 1. It is set before the timing
    // starts.
    s.bars.SetLastVisible(nBars - 1);
    CArray<int, int> params;
    for (int p : list)
        params.Add(p);
    for (auto _ : state)
        benchmark::DoNotOptimize(calc(&s.bars, &s.values, params, 0, nBars));
    PerBar(state, nBars);
}

// The floor: each bar's high, low, close and volume read and four lines written.
void BM_Floor(benchmark::State& state)
{
    RunFloor<CBenchSeries, 4>(state, [](const CBenchSeries& s, std::array<std::vector<double>, 4>& out) {
        const CPriceWalk& w = s.walk;
        const size_t n = w.close.size();
        // The total starts again at 0 on each pass. Because each bar's sum needs the one before,
        // this line has the same bar-to-bar dependency as a cumulative volume line.
        double sum = 0.0;
        for (size_t i = 0; i < n; ++i) {
            const double r = w.high[i] - w.low[i];
            sum += w.volume[i];
            out[0][i] = sum;
            // A bar whose high equals its low gets 0 instead of a division by zero.
            out[1][i] = r != 0.0 ? (w.close[i] - w.low[i]) / r : 0.0;
            out[2][i] = w.close[i] * w.volume[i];
            out[3][i] = r;
        }
    });
}

void BM_OBV(benchmark::State& state) { RunCalc(state, OBV, {300}); }
void BM_AD(benchmark::State& state) { RunCalc(state, Six<CalcAD>, {}); }
void BM_ForceSum(benchmark::State& state) { RunCalc(state, ForceSum, {}); }
void BM_PVT(benchmark::State& state) { RunCalc(state, Six<CalcPVT>, {}); }
void BM_VR(benchmark::State& state) { RunCalc(state, Five<CalcVR>, {26}); }
void BM_EMV(benchmark::State& state) { RunCalc(state, Five<CalcEMV>, {14}); }
void BM_MFI(benchmark::State& state) { RunCalc(state, Five<CalcMFI>, {6}); }
void BM_MoneyFlowVolume(benchmark::State& state) { RunCalc(state, Five<CalcMoneyFlowVolume>, {}); }
void BM_VROC(benchmark::State& state) { RunCalc(state, Five<CalcVROC>, {12}); }
void BM_VolumeDeviation(benchmark::State& state) { RunCalc(state, Five<CalcVolumeDeviation>, {10}); }
void BM_VolumeMA(benchmark::State& state) { RunCalc(state, Six<CalcVolumeMA>, {1, 5, 10}); }
void BM_Alligator(benchmark::State& state) { RunCalc(state, Six<CalcAlligator>, {21, 13, 8}); }
void BM_SAR(benchmark::State& state) { RunCalc(state, Six<CalcSAR>, {2, 2, 2}); }
void BM_CDP(benchmark::State& state) { RunCalc(state, Six<CalcCDP>, {}); }
// The middle period, 22, is the one BM_TALibMIDPRICE uses.
void BM_IKH(benchmark::State& state) { RunCalc(state, Six<CalcIKH>, {8, 22, 44}); }
void BM_Tower(benchmark::State& state) { RunCalc(state, Five<CalcTower>, {3}); }
void BM_ThreeLineBreak(benchmark::State& state) { RunCalc(state, ThreeLineBreak, {3}); }

template <class Call>
void RunTALib(benchmark::State& state, Call call)
{
    const int nBars = static_cast<int>(state.range(0));
    CBenchSeries& s = CachedSeries<CBenchSeries>(nBars);
    // One output line is enough, as each TA-Lib function called here returns a single one.
    std::vector<double> out(static_cast<size_t>(nBars));
    int nBegin = 0, nCount = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(call(s.walk, nBars - 1, &nBegin, &nCount, out.data()));
    PerBar(state, nBars);
}
void BM_TALibOBV(benchmark::State& state)
{
    RunTALib(state, [](const CPriceWalk& w, int e, int* b, int* c, double* o) {
        return TA_OBV(0, e, w.close.data(), w.volume.data(), b, c, o);
    });
}
void BM_TALibAD(benchmark::State& state)
{
    RunTALib(state, [](const CPriceWalk& w, int e, int* b, int* c, double* o) {
        return TA_AD(0, e, w.high.data(), w.low.data(), w.close.data(), w.volume.data(), b, c, o);
    });
}
void BM_TALibMFI(benchmark::State& state)
{
    RunTALib(state, [](const CPriceWalk& w, int e, int* b, int* c, double* o) {
        // The period 6 matches the one given to BM_MFI.
        return TA_MFI(0, e, w.high.data(), w.low.data(), w.close.data(), w.volume.data(), 6, b, c, o);
    });
}
void BM_TALibSAR(benchmark::State& state)
{
    RunTALib(state, [](const CPriceWalk& w, int e, int* b, int* c, double* o) {
        return TA_SAR(0, e, w.high.data(), w.low.data(), 0.02, 0.2, b, c, o);
    });
}
void BM_TALibEMA(benchmark::State& state)
{
    RunTALib(state, [](const CPriceWalk& w, int e, int* b, int* c, double* o) {
        // An EMA of period 25 has the weight 2 / 26 = 1/13, that of a 13-bar Wilder smoothing; 13
        // is also one of the periods passed to BM_Alligator.
        return TA_EMA(0, e, w.close.data(), 25, b, c, o);
    });
}
void BM_TALibMIDPRICE(benchmark::State& state)
{
    RunTALib(state, [](const CPriceWalk& w, int e, int* b, int* c, double* o) {
        // This is the middle of the highest high and the lowest low over 22 bars, so it stands
        // beside one window of the Ichimoku run, not all three.
        return TA_MIDPRICE(0, e, w.high.data(), w.low.data(), 22, b, c, o);
    });
}
void BM_TALibROC(benchmark::State& state)
{
    RunTALib(state, [](const CPriceWalk& w, int e, int* b, int* c, double* o) {
        // The input is the volume and not the close, with the period 12 that BM_VROC uses.
        return TA_ROC(0, e, w.volume.data(), 12, b, c, o);
    });
}
void BM_TALibSMA(benchmark::State& state)
{
    RunTALib(state, [](const CPriceWalk& w, int e, int* b, int* c, double* o) {
        // This average also runs over volume; its 10 bars match the parameter of
        // BM_VolumeDeviation and the longest of BM_VolumeMA.
        return TA_SMA(0, e, w.volume.data(), 10, b, c, o);
    });
}

// Closes that make a new line every bar (range(1) 1) or one in range(1) bars.
struct LineSeries {
    // The spacing of the lines is a second parameter, which the cache cannot tell apart because it
    // keys on the bar count alone. The series is therefore built directly by its benchmark.
    explicit LineSeries(int nBars, int nEvery)
    {
        bars.SetSize(nBars);
        for (int i = 0; i < nBars; ++i) {
            // With nEvery 1 the closes rise by one per bar: 1000, 1001, 1002. With 1000 they
            // alternate between 1000 and 1001, except that bar 999 closes at 100999 and bar 1999
            // at 101999, each spike higher than the last.
            const LONG c = nEvery == 1 ? 1000 + i : (i % nEvery == nEvery - 1 ? 100000 + i : 1000 + i % 2);
            bars.SetAt(i, new CTABar(20000101 + i, 0, c, c + 1, c - 1, c, 100.0));
        }
        // Prepare must wait until the loop has set all the bars.
        values.Prepare(&bars, 0, nBars);
    }
    CTABarSeries bars;
    CTAValueSeries values;
};
void BM_ThreeLineBreakLines(benchmark::State& state)
{
    const int nBars = static_cast<int>(state.range(0));
    // Building the bars happens before the loop and is not timed.
    LineSeries s(nBars, static_cast<int>(state.range(1)));
    CArray<int, int> params;
    params.Add(3);
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcThreeLineBreak(&s.bars, &s.values, params));
    PerBar(state, nBars);
}

// One tick on a chart's bars: the last record prepared again and computed
// from the one before it.
void RunTick(benchmark::State& state, StretchCalc calc, std::initializer_list<int> list, bool bWhole = false)
{
    // A series of its own keeps the ticks' updates out of the cached ones that the whole-series
    // runs share.
    CBenchSeries s(CHART_BARS);
    s.bars.SetLastVisible(CHART_BARS - 1);
    CArray<int, int> params;
    for (int p : list)
        params.Add(p);
    // The full pass leaves values on the earlier bars, which a calculation starting at the last
    // bar depends on.
    calc(&s.bars, &s.values, params, 0, CHART_BARS);
    // Normally only bar 1699 is computed again. With bWhole the start is 0, so the calculation
    // covers the whole series on each tick, though the loop still prepares just the last record.
    const int nFirst = bWhole ? 0 : CHART_BARS - 1;
    for (auto _ : state) {
        // The close is not changed between ticks, so the loop measures the same preparation and
        // calculation repeated on equal input.
        s.values.Prepare(&s.bars, CHART_BARS - 1, CHART_BARS);
        benchmark::DoNotOptimize(calc(&s.bars, &s.values, params, nFirst, CHART_BARS));
    }
}
void BM_TickOBV(benchmark::State& state) { RunTick(state, OBV, {300}); }
void BM_TickAD(benchmark::State& state) { RunTick(state, Six<CalcAD>, {}); }
void BM_TickVR(benchmark::State& state) { RunTick(state, Five<CalcVR>, {26}); }
void BM_TickEMV(benchmark::State& state) { RunTick(state, Five<CalcEMV>, {14}); }
void BM_TickMFI(benchmark::State& state) { RunTick(state, Five<CalcMFI>, {6}); }
void BM_TickVolumeMA(benchmark::State& state) { RunTick(state, Six<CalcVolumeMA>, {1, 5, 10}); }
void BM_TickVolumeDeviation(benchmark::State& state) { RunTick(state, Five<CalcVolumeDeviation>, {10}); }
void BM_TickAlligator(benchmark::State& state) { RunTick(state, Six<CalcAlligator>, {21, 13, 8}); }
void BM_TickSAR(benchmark::State& state) { RunTick(state, Six<CalcSAR>, {2, 2, 2}); }
void BM_TickCDP(benchmark::State& state) { RunTick(state, Six<CalcCDP>, {}); }
void BM_TickTower(benchmark::State& state) { RunTick(state, Five<CalcTower>, {3}); }
void BM_TickThreeLineBreak(benchmark::State& state) { RunTick(state, ThreeLineBreak, {3}); }
// This is the one tick run that sets bWhole, so its time grows with the number of bars, and it
// should not be compared with the single-bar updates above.
void BM_TickIKHWhole(benchmark::State& state) { RunTick(state, Six<CalcIKH>, {8, 22, 44}, true); }

} // namespace

// The three sizes show whether the time per bar holds steady as the series grows.
#define SIZES ->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_Floor) SIZES;
BENCHMARK(BM_OBV) SIZES;
BENCHMARK(BM_TALibOBV) SIZES;
BENCHMARK(BM_AD) SIZES;
BENCHMARK(BM_TALibAD) SIZES;
BENCHMARK(BM_ForceSum) SIZES;
BENCHMARK(BM_PVT) SIZES;
BENCHMARK(BM_MoneyFlowVolume) SIZES;
BENCHMARK(BM_VR) SIZES;
BENCHMARK(BM_EMV) SIZES;
BENCHMARK(BM_MFI) SIZES;
BENCHMARK(BM_TALibMFI) SIZES;
BENCHMARK(BM_VROC) SIZES;
BENCHMARK(BM_TALibROC) SIZES;
BENCHMARK(BM_VolumeMA) SIZES;
BENCHMARK(BM_VolumeDeviation) SIZES;
BENCHMARK(BM_TALibSMA) SIZES;
BENCHMARK(BM_Alligator) SIZES;
BENCHMARK(BM_TALibEMA) SIZES;
BENCHMARK(BM_SAR) SIZES;
BENCHMARK(BM_TALibSAR) SIZES;
BENCHMARK(BM_CDP) SIZES;
BENCHMARK(BM_IKH) SIZES;
BENCHMARK(BM_TALibMIDPRICE) SIZES;
BENCHMARK(BM_Tower) SIZES;
BENCHMARK(BM_ThreeLineBreak) SIZES;
// The second argument is the spacing of the lines. Both runs have the same number of bars, so a
// difference in time comes from the price pattern. The unit is set here because SIZES is not used.
BENCHMARK(BM_ThreeLineBreakLines)->Args({100000, 1})->Args({100000, 1000})->Unit(benchmark::kMicrosecond);
// The tick runs take no arguments, since RunTick fixes the length at CHART_BARS and never reads
// state.range.
BENCHMARK(BM_TickOBV);
BENCHMARK(BM_TickAD);
BENCHMARK(BM_TickVR);
BENCHMARK(BM_TickEMV);
BENCHMARK(BM_TickMFI);
BENCHMARK(BM_TickVolumeMA);
BENCHMARK(BM_TickVolumeDeviation);
BENCHMARK(BM_TickAlligator);
BENCHMARK(BM_TickSAR);
BENCHMARK(BM_TickCDP);
BENCHMARK(BM_TickTower);
BENCHMARK(BM_TickThreeLineBreak);
BENCHMARK(BM_TickIKHWhole);
