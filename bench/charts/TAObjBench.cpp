// The chart object over the simulated market as a K-line window drives it:
// a warm load of a daily window with its passes, a tick that changes the last
// bar, a new bar at the right end of a tick chart, and the key's fetch.
#include "charts/TAObj.h"
#include "charts/settings/KChartModeData.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/simmarket/SimCalendar.h"
#include "panes/tick/TADataSeries.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace {

// Some 5,000 days of history lie before it.
const LONG kToday = 20290322;
const int kSlots = 1000;
const int kLookBack = 120;

// K-line settings at one frequency.
class CBenchModeData : public CKChartModeData {
public:
    explicit CBenchModeData(int nFreq) : m_nFreq(nFreq) {}
    int GetFreq() override { return m_nFreq; }

private:
    int m_nFreq;
};

// The overlays 3001 to 3003 and 3009, no sub-charts.
void ShowOverlays(CBenchModeData& settings, int nFreq)
{
    MainChartParam* pMain = settings.GetMainChartParam(nFreq);
    for (int i = 0; i < MainChartParam::MA_COUNT; ++i)
        pMain->SetMAShown(i, i < 3);
    pMain->SetBBandOn(TRUE);
    for (int nSlot = 0; nSlot < CKChartModeData::SUB_CHART_COUNT; ++nSlot)
        settings.GetSubChartParam(nFreq, nSlot)->SetShown(FALSE);
}

struct CMarket {
    CMarket()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        bOk = ZNSimConnect(7, SimUtcMillis(kToday, 10 * 3600000LL)) && key.Setup("2330.TW", 0, NULL, "ZUL", 1, FALSE) &&
            key.LoadSnapshot();
    }
    ~CMarket() { ZNFini(); }

    // Moves the clock until the key has another trade.
    void NextTrade()
    {
        const int n = key.GetTickCurrentIndex(MU_TICKLIST_TRADES);
        while (key.GetTickCurrentIndex(MU_TICKLIST_TRADES) == n) {
            ZNSimAdvance(500);
            key.LoadSnapshot();
        }
    }

    CStockKey key;
    bool bOk = false;
};

bool Load(CTAObj& chart, CStockKey& key)
{
    if (!chart.InitBarData(NULL, &key, 1, FALSE, FALSE) || !chart.BuildIndicators(&key))
        return false;
    const int nShown = std::min(kSlots, chart.GetBarCount());
    const int nLookBack = std::min(kLookBack, chart.GetBarCount() - nShown);
    if (!chart.LoadBarData(&key, kSlots, nShown, nLookBack, 0, TRUE))
        return false;
    chart.ResetIndicatorValues();
    return chart.CalcMainChartTA(&key, nLookBack, nLookBack + nShown - 1) &&
        chart.CalcSubChartTA(&key, nLookBack, nLookBack + nShown - 1);
}

// A loaded chart of the overlays at a frequency over the market.
struct CChartBench {
    explicit CChartBench(int nFreq) : settings(nFreq)
    {
        ShowOverlays(settings, nFreq);
        chart.SetModeData(&settings);
        bOk = market.bOk && Load(chart, market.key);
    }
    ~CChartBench() { chart.SetModeData(NULL); }

    // The tick passes after the instant update, or the full ones when the
    // last bar was replaced.
    void OnQuote()
    {
        const int nEnd = kLookBack + kSlots - 1;
        const int nNew = chart.InstantDataUpdate(&market.key, FALSE);
        chart.UpdateDataByInstant(&market.key, nNew, kSlots, kSlots, kLookBack);
        if (chart.IsBarsRebuilt()) {
            chart.SetBarsRebuilt(FALSE);
            chart.ResetIndicatorValues();
            chart.CalcMainChartTA(&market.key, kLookBack, nEnd);
        } else {
            benchmark::DoNotOptimize(chart.CalcMainChartTAInstant(&market.key, kLookBack, nEnd, nNew));
        }
        benchmark::DoNotOptimize(chart.CalcSubChartTAInstant(&market.key, kLookBack, nEnd, nNew));
    }

    CMarket market;
    CBenchModeData settings;
    CTAObj chart;
    bool bOk = false;
};

void BM_WarmDailyLoadWithFullPasses(benchmark::State& state)
{
    CChartBench bench(FREQ_DAY);
    if (!bench.bOk || bench.chart.GetHistCount() < 5000) {
        state.SkipWithError("no daily window");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(Load(bench.chart, bench.market.key));
    state.counters["bars"] = bench.chart.GetMainDataSet()->GetCapacity();
}

void BM_DailyFullPasses(benchmark::State& state)
{
    CChartBench bench(FREQ_DAY);
    if (!bench.bOk) {
        state.SkipWithError("no daily window");
        return;
    }
    for (auto _ : state) {
        bench.chart.ResetIndicatorValues();
        benchmark::DoNotOptimize(bench.chart.CalcMainChartTA(&bench.market.key, kLookBack, kLookBack + kSlots - 1));
        benchmark::DoNotOptimize(bench.chart.CalcSubChartTA(&bench.market.key, kLookBack, kLookBack + kSlots - 1));
    }
}

// A tick that changes the last daily bar: today's bar, the window and both
// tick passes.
void BM_DailyTickThroughInstantUpdate(benchmark::State& state)
{
    CChartBench bench(FREQ_DAY);
    if (!bench.bOk) {
        state.SkipWithError("no daily window");
        return;
    }
    for (auto _ : state)
        bench.OnQuote();
}

// A new trade on a tick chart whose window is at its right end; the clock's
// step to it is not timed.
void BM_TickChartNewBar(benchmark::State& state)
{
    CChartBench bench(FREQ_TICK);
    if (!bench.bOk) {
        state.SkipWithError("no tick window");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        bench.market.NextTrade();
        state.ResumeTiming();
        bench.OnQuote();
    }
}

void BM_KeyNewestThousandDays(benchmark::State& state)
{
    CMarket market;
    int n = 0;
    ::operator delete(market.key.GetNewKData(FREQ_DAY, -1, 0, 0, 1000, TRUE, TRUE, n));
    if (!market.bOk || n != 1000) {
        state.SkipWithError("no daily history");
        return;
    }
    for (auto _ : state) {
        MUHistData* pBars = market.key.GetNewKData(FREQ_DAY, -1, 0, 0, 1000, TRUE, TRUE, n);
        benchmark::DoNotOptimize(pBars[n - 1].lClose);
        ::operator delete(pBars);
    }
    state.counters["bars"] = n;
}

// The floor: one copy of a whole window's records.
void BM_FloorCopyWindowRecords(benchmark::State& state)
{
    std::vector<MUHistData> from(kSlots + kLookBack);
    std::vector<MUHistData> to(kSlots + kLookBack);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), to.size() * sizeof(MUHistData));
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_WarmDailyLoadWithFullPasses)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DailyFullPasses)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DailyTickThroughInstantUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickChartNewBar)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_KeyNewestThousandDays)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorCopyWindowRecords)->Unit(benchmark::kMicrosecond);
