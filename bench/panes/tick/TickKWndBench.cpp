// The mini K-line after a trade of its own symbol (kind 5: the chart object
// takes the tick into the last bar, the window recomputes its scales and
// repaints the newest column and the title lines) for 2330.TW in a
// 600 x 360 window at days. The floor is the K-line chart's own tick update,
// BM_DoUpdateTick of bench/charts/KChartPaneBench.cpp, run beside it.
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "panes/tick/TickKWnd.h"

#include "bench/panes/tick/TickBenchProgram.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

CTickBenchProgram& Program()
{
    static CTickBenchProgram* s_pProgram = new CTickBenchProgram;
    return *s_pProgram;
}

void BM_TickKWndTickUpdate(benchmark::State& state)
{
    CTickKWnd* pChart = Program().m_bReady ? Program().OpenSubWindow<CTickKWnd>("2330.TW", 600, 360) : nullptr;
    if (pChart == nullptr) {
        state.SkipWithError("the main window, the market or the window did not start");
        return;
    }
    ZNSymbolNotify record;
    memset(&record, 0, sizeof(record));
    strncpy(record.m_szCode, "2330.TW", sizeof(record.m_szCode) - 1);
    for (auto _ : state) {
        pChart->OnZNDataNotify(ZNS_SymbolTick, &record, FALSE);
        ::RedrawWindow(pChart->GetSafeHwnd(), nullptr, nullptr, RDW_UPDATENOW);
    }
    state.counters["slots"] = pChart->GetMini().GetVisible();
}
BENCHMARK(BM_TickKWndTickUpdate)->Unit(benchmark::kMicrosecond);

} // namespace
