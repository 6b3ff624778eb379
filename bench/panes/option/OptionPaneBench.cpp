// The option pane over the simulated market's index options, 1280 x 800 (17
// rows, 9 columns a side): a trade of a shown series through the hub, drawn
// cell by cell, against the floor of drawing the same number of cells; the
// whole pane painted, against its two tables' own paints; and a reload of the chain (3 months of 17 strikes,
// calls and puts), alone and with the computed cells it leaves to the first
// draw, beside the floor of the extended attributes it reads; the reload
// with the first paint against the floor of creating its series' keys; a
// header click's sort of the chain's rows against a sort of as many numbers.
#include "base/KeyPoolName.h"
#include "base/ColorSet.h"
#include "outside/ZNProxy/ZNExtendedAttr.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "panes/option/calc/CalcFieldService.h"
#include "tests/panes/option/TestOptionPane.h"
#include "tests/panes/quote/TradeRecord.h"

#include "bench/SimMarketHub.h"
#include "bench/panes/option/OptionPaneOpen.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

namespace {

struct COptionFixture {
    COptionFixture()
    {
        char folder[] = "/tmp/zul-optionbench-XXXXXX";
        if (!StartSimMarketHubAtNewHome(folder, m_hubParent, m_hub))
            return;
        if (!OpenBenchOptionPane(m_parent, m_pPane, 1280, 800))
            return;
        const CHAINGROUP* pGroup = m_pPane->GetCurGroup();
        if (pGroup == NULL || m_pPane->GetVisibleRows() < 17)
            return;
        for (const std::vector<SERIESREC*>* pList : {&pGroup->calls, &pGroup->puts}) {
            for (const SERIESREC* pSeries : *pList) {
                if (!pSeries->IsPlaceholder())
                    m_symbols.push_back(pSeries->szSymbol);
            }
        }
        const SERIESREC* pTicked = pGroup->calls[static_cast<size_t>(pGroup->nTopRow)];
        m_strTicked = pTicked->szSymbol;
        CStockKey* pKey = m_pPane->GetSeriesPool()->GetPoolStockKey(m_strTicked);
        m_nPrice = pKey != NULL ? pKey->GetField(MU_FIELD_LAST) : 0;
        m_bReady = m_nPrice > 10 && !m_symbols.empty();
    }
    // Kept to the end of the process: the window system is gone before
    // static destructors would run.
    static COptionFixture* Get(benchmark::State& state)
    {
        static COptionFixture* pFixture = new COptionFixture;
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("the chain did not load 17 rows");
        return nullptr;
    }

    // Two prices in turn, so every trade changes the row.
    void Trade()
    {
        m_bUp = !m_bUp;
        ZNSymbolNotify record = zultest::TradeRecord(m_strTicked, m_nPrice + (m_bUp ? 5 : -5));
        m_hub.SendMessage(WM_ZUL_QUOTEDATA, ZNS_SymbolTick, reinterpret_cast<LPARAM>(&record));
    }
    int ChangedCells() const
    {
        int nChanged = 0;
        for (int nCol = 0; nCol < m_pPane->GetColumnCount(); ++nCol)
            nChanged += m_pPane->GetFieldService(TRUE)->GetFieldChanged(m_pPane->GetRowKey(0), m_pPane->GetColumnField(nCol)) == 1;
        return nChanged;
    }

    BOOL m_bReady = FALSE;
    CWnd m_hubParent;
    CStockMgr m_hub;
    CWnd m_parent;
    zultest::CTestOptionPane* m_pPane = nullptr;
    std::vector<CString> m_symbols;
    CString m_strTicked;
    int m_nPrice = 0;
    BOOL m_bUp = FALSE;
};

void BM_SeriesTickThroughHub(benchmark::State& state)
{
    COptionFixture* pFixture = COptionFixture::Get(state);
    if (pFixture == nullptr)
        return;
    for (auto _ : state)
        pFixture->Trade();
    state.counters["cells"] = pFixture->ChangedCells();
}
BENCHMARK(BM_SeriesTickThroughHub)->Unit(benchmark::kMicrosecond);

// The cells a trade leaves changed, each drawn at once.
void BM_FloorRedrawChangedCells(benchmark::State& state)
{
    COptionFixture* pFixture = COptionFixture::Get(state);
    if (pFixture == nullptr)
        return;
    pFixture->Trade();
    std::vector<int> columns;
    CCalcFieldService* pService = pFixture->m_pPane->GetFieldService(TRUE);
    for (int nCol = 0; nCol < pFixture->m_pPane->GetColumnCount(); ++nCol) {
        if (pService->GetFieldChanged(pFixture->m_pPane->GetRowKey(0), pFixture->m_pPane->GetColumnField(nCol)) == 1)
            columns.push_back(nCol);
    }
    COptionQuoteTableWnd* pTable = pFixture->m_pPane->GetTable(TRUE);
    for (auto _ : state) {
        for (int nCol : columns)
            pTable->RedrawCell(0, nCol);
    }
    state.counters["cells"] = static_cast<double>(columns.size());
}
BENCHMARK(BM_FloorRedrawChangedCells)->Unit(benchmark::kMicrosecond);

void BM_PaintPane(benchmark::State& state)
{
    COptionFixture* pFixture = COptionFixture::Get(state);
    if (pFixture == nullptr)
        return;
    for (auto _ : state)
        pFixture->m_pPane->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}
BENCHMARK(BM_PaintPane)->Unit(benchmark::kMillisecond);

// The two tables' own paints, which the pane's holds.
void BM_FloorPaintTables(benchmark::State& state)
{
    COptionFixture* pFixture = COptionFixture::Get(state);
    if (pFixture == nullptr)
        return;
    for (auto _ : state) {
        for (BOOL bCall : {TRUE, FALSE})
            pFixture->m_pPane->GetTable(bCall)->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}
BENCHMARK(BM_FloorPaintTables)->Unit(benchmark::kMillisecond);

void BM_ReloadChain(benchmark::State& state)
{
    COptionFixture* pFixture = COptionFixture::Get(state);
    if (pFixture == nullptr)
        return;
    for (auto _ : state)
        pFixture->m_pPane->ReloadChain(TRUE, TRUE, TRUE, TRUE, TRUE);
    state.counters["months"] = pFixture->m_pPane->GetMonthCount();
}
BENCHMARK(BM_ReloadChain)->Unit(benchmark::kMillisecond);

// The reload with the computed cells of the rows shown, which the first draw
// after it forms.
void BM_ReloadChainWithCells(benchmark::State& state)
{
    COptionFixture* pFixture = COptionFixture::Get(state);
    if (pFixture == nullptr)
        return;
    for (auto _ : state) {
        pFixture->m_pPane->ReloadChain(TRUE, TRUE, TRUE, TRUE, TRUE);
        benchmark::DoNotOptimize(pFixture->m_pPane->GetFieldService(TRUE));
        benchmark::DoNotOptimize(pFixture->m_pPane->GetFieldService(FALSE));
    }
}
BENCHMARK(BM_ReloadChainWithCells)->Unit(benchmark::kMillisecond);

// 102 look-ups of the series' attributes: the shown month's series three times.
void BM_FloorExtendedAttrs(benchmark::State& state)
{
    COptionFixture* pFixture = COptionFixture::Get(state);
    if (pFixture == nullptr)
        return;
    const size_t nCalls = 102;
    for (auto _ : state) {
        for (size_t i = 0; i < nCalls; ++i) {
            char* pEntries = NULL;
            int nCount = 0;
            ZNGetExtendedAttr(pFixture->m_symbols[i % pFixture->m_symbols.size()], &pEntries, &nCount);
            if (pEntries != NULL)
                ZNFreeBuffer(pEntries);
        }
    }
    state.counters["calls"] = static_cast<double>(nCalls);
}
BENCHMARK(BM_FloorExtendedAttrs)->Unit(benchmark::kMillisecond);

// The reload as the user meets it: the chain and the pane drawn once.
void BM_ReloadChainAndPaint(benchmark::State& state)
{
    COptionFixture* pFixture = COptionFixture::Get(state);
    if (pFixture == nullptr)
        return;
    for (auto _ : state) {
        pFixture->m_pPane->ReloadChain(TRUE, TRUE, TRUE, TRUE, TRUE);
        pFixture->m_pPane->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    state.counters["series"] = static_cast<double>(pFixture->m_symbols.size());
}
BENCHMARK(BM_ReloadChainAndPaint)->Unit(benchmark::kMillisecond);

// The keys of the same series put into a pool and let go.
void BM_FloorCreateSeriesKeys(benchmark::State& state)
{
    COptionFixture* pFixture = COptionFixture::Get(state);
    if (pFixture == nullptr)
        return;
    for (auto _ : state) {
        CStockkeyPoolMgr pool(0);
        pool.Init(ZUL_KEYPOOL_NAME);
        for (const CString& strSymbol : pFixture->m_symbols)
            pool.AddPoolStockKey(strSymbol, FALSE, TRUE, TRUE);
        pool.ClearPoolStockKey();
    }
    state.counters["series"] = static_cast<double>(pFixture->m_symbols.size());
}
BENCHMARK(BM_FloorCreateSeriesKeys)->Unit(benchmark::kMillisecond);

// One header click on the put side's last price: descending, ascending,
// natural order in turn.
void BM_SortClick(benchmark::State& state)
{
    COptionFixture* pFixture = COptionFixture::Get(state);
    if (pFixture == nullptr)
        return;
    for (auto _ : state)
        pFixture->m_pPane->ToggleSortColumn(FALSE, 2);
    while (pFixture->m_pPane->GetSortOrder() != 0)
        pFixture->m_pPane->ToggleSortColumn(FALSE, 2);
    state.counters["rows"] = static_cast<double>(pFixture->m_pPane->GetCurGroup()->calls.size());
}
BENCHMARK(BM_SortClick)->Unit(benchmark::kMicrosecond);

void BM_FloorStableSortDoubles(benchmark::State& state)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> price(1.0, 500.0);
    std::vector<double> values(static_cast<size_t>(state.range(0)));
    for (double& d : values)
        d = price(random);
    for (auto _ : state) {
        std::vector<double> sorted = values;
        std::stable_sort(sorted.begin(), sorted.end(), std::greater<double>());
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_FloorStableSortDoubles)->Arg(17)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
