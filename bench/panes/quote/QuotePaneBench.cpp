// A quote pane's share of a notification: a tick for a symbol it does not
// list, sent to the pane, and a trade for its first row, sent through the hub
// so that the row's changed cells are drawn, and the same with nothing drawn;
// against the floor of a send to a window that only answers.
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "tests/panes/quote/TradeRecord.h"

#include "bench/AnswerWindow.h"
#include "bench/panes/quote/BenchQuotePane.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

struct CPaneFixture : CBenchPaneHost {
    CPaneFixture()
    {
        if (!Start(600, 800, [](CStockMgr&, CQuoteModeData&) {}))
            return;
        m_hFloor = CreateAnswerWindow("ZulQuotePaneBenchFloor");
        m_bReady = m_hFloor != NULL;
    }
    // Kept to the end of the process: the window system is gone before
    // static destructors would run. NULL, with the run marked, when it did not start.
    static CPaneFixture* Get(benchmark::State& state)
    {
        static CPaneFixture* pFixture = new CPaneFixture;
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("the pane did not start");
        return nullptr;
    }

    BOOL m_bReady = FALSE;
    HWND m_hFloor = NULL;
};

void BM_SendFloor(benchmark::State& state)
{
    CPaneFixture* pFixture = CPaneFixture::Get(state);
    if (pFixture == nullptr)
        return;
    ZNSymbolNotify record = zultest::TradeRecord("TSE.TW", 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(SendMessage(pFixture->m_hFloor, WM_ZUL_QUOTEDATA, ZNS_SymbolTick,
            reinterpret_cast<LPARAM>(&record)));
}
BENCHMARK(BM_SendFloor);

void BM_TickForAnUnlistedSymbol(benchmark::State& state)
{
    CPaneFixture* pFixture = CPaneFixture::Get(state);
    if (pFixture == nullptr)
        return;
    ZNSymbolNotify record = zultest::TradeRecord("TSE.TW", 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(pFixture->m_pPane->SendMessage(WM_ZUL_QUOTEDATA, ZNS_SymbolTick,
            reinterpret_cast<LPARAM>(&record)));
}
BENCHMARK(BM_TickForAnUnlistedSymbol);

// Each trade moves the price, so the row's price and change cells are drawn.
void BM_TradeForAVisibleRowThroughHub(benchmark::State& state)
{
    CPaneFixture* pFixture = CPaneFixture::Get(state);
    if (pFixture == nullptr)
        return;
    int nPrice = 600000;
    for (auto _ : state) {
        ZNSymbolNotify record = zultest::TradeRecord("2330.TW", ++nPrice);
        pFixture->m_hub.SendMessage(WM_ZUL_QUOTEDATA, ZNS_SymbolTick, reinterpret_cast<LPARAM>(&record));
    }
}
BENCHMARK(BM_TradeForAVisibleRowThroughHub);

// The same trades with the tiles hidden: the pane works out and marks the
// row's changed cells, and draws none.
void BM_TradeForAVisibleRowWithoutDrawing(benchmark::State& state)
{
    CPaneFixture* pFixture = CPaneFixture::Get(state);
    if (pFixture == nullptr)
        return;
    auto showTiles = [pFixture](int nShow) {
        for (int nGrid = 0; CQuoteGridWnd* pGrid = pFixture->m_pPane->GetGrid(nGrid); ++nGrid)
            pGrid->ShowWindow(nShow);
    };
    showTiles(SW_HIDE);
    int nPrice = 700000;
    for (auto _ : state) {
        ZNSymbolNotify record = zultest::TradeRecord("2330.TW", ++nPrice);
        pFixture->m_hub.SendMessage(WM_ZUL_QUOTEDATA, ZNS_SymbolTick, reinterpret_cast<LPARAM>(&record));
    }
    showTiles(SW_SHOWNA);
}
BENCHMARK(BM_TradeForAVisibleRowWithoutDrawing);

} // namespace
