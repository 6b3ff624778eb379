// The odd-lot tick chart of 2330.TW at 600 x 360 after one odd-lot match (the
// notice of series 58 and 60 handled, the title drawn and the newest part of
// the line, the volume bar and the difference strip repainted), on the
// simulated market three hours into its session. The floor is the board-lot
// tick chart's answer to one new deal (series 1 and 50) in the same run.
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/ZNProxy/ZNSim.h"
#include "panes/tick/OddTickChart.h"

#include "bench/PumpPending.h"
#include "bench/panes/tick/TickBenchProgram.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <initializer_list>

namespace {

const int kWidth = 600;
const int kHeight = 360;

CTickBenchProgram& Program()
{
    static CTickBenchProgram* s_pProgram = [] {
        auto* pProgram = new CTickBenchProgram;
        if (pProgram->m_bReady) {
            ZNSimAdvance(3LL * 3600 * 1000);
            PumpPending();
        }
        return pProgram;
    }();
    return *s_pProgram;
}

// A chart whose newest entry of one series (and of the odd lots' bars with their matches) can be held
// back, to come as new.
template <class TChart, int nSeries>
class CHeldBackChart : public TChart {
public:
    int GetTickCurrentIndex(CStockKey* pKey, int nTickKind) override
    {
        const int n = TChart::GetTickCurrentIndex(pKey, nTickKind);
        const BOOL bHeldKind = nTickKind == nSeries
            || (nSeries == MU_TICKLIST_ODDMATCH && nTickKind == MU_TICKLIST_ODDPRICE);
        return m_bHeld && bHeldKind && n > 0 ? n - 1 : n;
    }
    BOOL m_bHeld = FALSE;
};

ZNSymbolNotify ListsRecord(std::initializer_list<int> lists)
{
    ZNSymbolNotify record;
    memset(&record, 0, sizeof(record));
    strncpy(record.m_szCode, "2330.TW", sizeof(record.m_szCode) - 1);
    for (int nList : lists)
        record.m_lists.m_nLists[record.m_lists.m_nCount++] = nList;
    return record;
}

// The newest entry held back and painted without, then given with its notice and repainted.
template <class TChart>
void RunNewEntry(benchmark::State& state, int nKind, std::initializer_list<int> lists, int nSeries)
{
    TChart* pChart = Program().m_bReady ? Program().OpenSubWindow<TChart>("2330.TW", kWidth, kHeight) : nullptr;
    if (pChart == nullptr) {
        state.SkipWithError("the main window, the market or the chart did not start");
        return;
    }
    ::RedrawWindow(pChart->GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ZNSymbolNotify record = ListsRecord(lists);
    long long nBoxWidth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        pChart->m_bHeld = TRUE;
        pChart->OnZNDataNotify(nKind, &record, TRUE);
        ::RedrawWindow(pChart->GetSafeHwnd(), nullptr, nullptr, RDW_UPDATENOW);
        pChart->m_bHeld = FALSE;
        state.ResumeTiming();
        pChart->OnZNDataNotify(nKind, &record, TRUE);
        CRect rcBox;
        ::GetUpdateRect(pChart->GetSafeHwnd(), &rcBox, FALSE);
        nBoxWidth += rcBox.Width();
        ::RedrawWindow(pChart->GetSafeHwnd(), nullptr, nullptr, RDW_UPDATENOW);
    }
    CStockKey* pKey = pChart->GetStockKey();
    state.counters["entries"] = pKey != nullptr ? pKey->GetTickCurrentIndex(nSeries) : 0;
    state.counters["box_px"] = state.iterations() > 0 ? static_cast<double>(nBoxWidth) / state.iterations() : 0;
}

using COddBenchChart = CHeldBackChart<COddTickChart, MU_TICKLIST_ODDMATCH>;
using CBoardBenchChart = CHeldBackChart<CTickChartWnd, MU_TICKLIST_TRADES>;

void BM_OddMatchRepaint(benchmark::State& state)
{
    RunNewEntry<COddBenchChart>(state, 4, {MU_TICKLIST_ODDMATCH, MU_TICKLIST_ODDPRICE}, MU_TICKLIST_ODDMATCH);
}
BENCHMARK(BM_OddMatchRepaint)->Unit(benchmark::kMicrosecond);

void BM_BoardDealRepaintFloor(benchmark::State& state)
{
    RunNewEntry<CBoardBenchChart>(state, 5, {MU_TICKLIST_TRADES, MU_TICKLIST_MINUTES}, MU_TICKLIST_TRADES);
}
BENCHMARK(BM_BoardDealRepaintFloor)->Unit(benchmark::kMicrosecond);

} // namespace
