// The time-and-sales pane's rebuild over the market's all-symbol list with
// the product filter on: the list's holder, its indexes and the view (the
// table, as no trade service offers alerts here); beside its floor, the
// holder joining the list's symbols.
#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimCalendar.h"
#include "panes/tick/RUVModeData.h"
#include "panes/tick/RUVPaneWnd.h"
#include "quotedata/StockListHolder.h"
#include "quotedata/StockMgr.h"

#include "bench/FixtureSlot.h"
#include "bench/MarketProgram.h"
#include "bench/PumpPending.h"
#include "bench/ScratchHome.h"
#include "bench/panes/tick/BenchTSPane.h"

#include <benchmark/benchmark.h>


namespace {

CScratchHome& Home()
{
    static CScratchHome s_home("zul-ts-rebuild-bench");
    return s_home;
}

struct CRebuildFixture {
    CRebuildFixture()
    {
        if (!Home().IsReady() || !m_program.StartApp(SimUtcMillis(20240614, 10 * 3600000LL))
            || !m_program.OpenMainWindow())
            return;
        ZNSimAdvance(60000);
        PumpPending();
        m_pPane = new CBenchTSPane;
        RUVModeData* pData = m_pPane->GetTSModeData();
        pData->SetUIType(1).SetFilterProd(1);
        pData->SetListID(CListID(4, ""));
        if (!m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 600), m_program.m_pFrame, 1))
            return;
        m_pPane->InitialUpdate();
        PumpPending();
        m_bReady = m_pPane->GetListHolder() != nullptr;
    }

    void Close() { m_program.Close(); }

    // Made on first use, closed by main once every benchmark ran.
    static CRebuildFixture* Get(benchmark::State& state) { return ReadyFixture<CRebuildFixture>(state, "the pane holds no list"); }

    bool m_bReady = false;
    CMarketProgram m_program;
    CBenchTSPane* m_pPane = nullptr;
};

void BM_RebuildOverAllSymbols(benchmark::State& state)
{
    CRebuildFixture* pFixture = CRebuildFixture::Get(state);
    if (pFixture == nullptr)
        return;
    for (auto _ : state)
        pFixture->m_pPane->Rebuild();
    state.counters["symbols"] = pFixture->m_pPane->GetListHolder()->GetCount();
}
BENCHMARK(BM_RebuildOverAllSymbols)->Unit(benchmark::kMillisecond);

void BM_JoinSymbolsFloor(benchmark::State& state)
{
    CRebuildFixture* pFixture = CRebuildFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CStockListHolder* pHolder = pFixture->m_pPane->GetListHolder();
    CString strSymbols;
    for (auto _ : state)
        benchmark::DoNotOptimize(pHolder->JoinSymbols(&strSymbols, NULL));
    state.counters["symbols"] = pHolder->GetCount();
}
BENCHMARK(BM_JoinSymbolsFloor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksThenClose<CRebuildFixture>(argc, argv);
}
