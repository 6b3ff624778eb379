// Data-series sub-charts over the simulated market: a 3,000-bar daily chart
// of 2330.TW adding one (its data set fetched, aligned, copied into the bars
// and computed), and the tick pass of three intraday ones.
#include "charts/TAObj.h"
#include "charts/indicators/TAIndicator.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/simmarket/SimCalendar.h"
#include "panes/tick/TADataSeries.h"

#include <benchmark/benchmark.h>

#include <new>
#include <vector>

namespace {

const int kBars = 3000;

struct CDailyChart {
    CDailyChart()
    {
        m_bReady = ZNSimConnect(7, SimUtcMillis(20290322, 10 * 3600000LL)) &&
                   m_key.Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE) && m_key.LoadSnapshot();
        MUHistData* pBars = NULL;
        const int n = m_bReady ? m_key.GetNewHistData(8, -1, 0, kBars, 0, &pBars, TRUE, TRUE) : 0;
        m_bReady = m_bReady && n == kBars &&
                   m_chart.CreateDataSet(nullptr, 0, "", pBars, n, 0, 200, 200, n - 200);
        ::operator delete(pBars);
        m_chart.SetBarCount(kBars);
    }
    ~CDailyChart() { ZNFini(); }

    // One sub-chart of id nID: its set, its bars, its calculation.
    BOOL Add(int nID)
    {
        m_chart.AddSubChartIndicator(m_chart.CreateIndicator(static_cast<UINT>(nID), 1, 2, 0, 0, ""));
        if (!m_chart.AddTADataSet(&m_key, nID, ""))
            return FALSE;
        const std::shared_ptr<CTADataSeries> pMain = m_chart.GetMainDataSet();
        return m_chart.SetIndicatorBars(pMain->GetBars(), pMain->GetCapacity()) &&
               m_chart.CalcSubChartTA(&m_key, kBars - 200, kBars - 1);
    }

    BOOL m_bReady = FALSE;
    CStockKey m_key;
    CTAObj m_chart;
};

// Ids 5 (a running sum from the anchor) and 14 (a day at a time).
void BM_AddDataSeriesSubChartOf3000Bars(benchmark::State& state)
{
    CDailyChart daily;
    const int nID = static_cast<int>(state.range(0));
    if (!daily.m_bReady || !daily.Add(nID)) {
        state.SkipWithError("no chart");
        return;
    }
    for (auto _ : state) {
        daily.m_chart.ClearIndicators();
        benchmark::DoNotOptimize(daily.Add(nID));
    }
}

// A tick of today through the sub-charts of ids 15, 21 and 16.
void BM_TickThreeDataSeriesSubCharts(benchmark::State& state)
{
    CDailyChart daily;
    if (!daily.m_bReady || !daily.Add(15) || !daily.Add(21) || !daily.Add(16)) {
        state.SkipWithError("no chart");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(daily.m_chart.UpdateDataSets(&daily.m_key));
        benchmark::DoNotOptimize(daily.m_chart.CalcSubChartTAInstant(&daily.m_key, kBars - 200, kBars - 1, 0));
    }
}

} // namespace

BENCHMARK(BM_AddDataSeriesSubChartOf3000Bars)->Arg(5)->Arg(14)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickThreeDataSeriesSubCharts)->Unit(benchmark::kMicrosecond);
