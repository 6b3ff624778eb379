// A tick pane's share of the quote road: another symbol's trade through a
// pane that shows three sub-windows, the pane's own trade without painting,
// the minute records over the day's trades and a layout-4 pane made and
// initialised; against the floor of a send to a window that only answers.
#include "base/AppPaths.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"
#include "tests/panes/quote/TradeRecord.h"

#include "bench/AnswerWindow.h"
#include "bench/SimMarketHub.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// A pane with its own settings; where the program lacks the quote board's
// class, a plain sub-window holds its place.
class CBenchTickPane : public CTickPaneWnd {
public:
    CTickModeData* GetModeData(int nMode) override { return nMode == 1 ? &m_data : NULL; }
    CRuntimeClass* GetChildClass(int nIndex) override
    {
        CRuntimeClass* pClass = CTickPaneWnd::GetChildClass(nIndex);
        return pClass == NULL && nIndex == 2 ? RUNTIME_CLASS(CTickChildWnd) : pClass;
    }
    CTickModeData m_data;
};

struct CTickFixture {
    CTickFixture()
    {
        char folder[] = "/tmp/zul-tickpanebench-XXXXXX";
        if (!StartSimMarketHubAtNewHome(folder, m_hubParent, m_hub))
            return;
        m_parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, NULL, NULL);
        m_pPane = Make();
        m_hFloor = CreateAnswerWindow("ZulTickPaneBenchFloor");
        m_bReady = m_pPane != nullptr && m_hFloor != NULL && m_pPane->GetStockKey() != nullptr;
    }

    CBenchTickPane* Make()
    {
        auto* pPane = new CBenchTickPane;
        pPane->m_data.SetFontSize(12);
        pPane->m_data.CheckSymbol("2330.TW", TRUE, FALSE);
        if (!pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 440), &m_parent, 1))
            return nullptr;
        pPane->InitialUpdate();
        return pPane;
    }

    // Kept to the end of the process: the window system is gone before
    // static destructors would run.
    static CTickFixture* Get(benchmark::State& state)
    {
        static CTickFixture* pFixture = new CTickFixture;
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("the pane did not start");
        return nullptr;
    }

    BOOL m_bReady = FALSE;
    CWnd m_hubParent;
    CStockMgr m_hub;
    CWnd m_parent;
    CBenchTickPane* m_pPane = nullptr;
    HWND m_hFloor = NULL;
};

void BM_SendFloor(benchmark::State& state)
{
    CTickFixture* pFixture = CTickFixture::Get(state);
    if (pFixture == nullptr)
        return;
    ZNSymbolNotify record = zultest::TradeRecord("2317.TW", 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(SendMessage(pFixture->m_hFloor, WM_ZUL_QUOTEDATA, ZNS_SymbolTick,
            reinterpret_cast<LPARAM>(&record)));
}
BENCHMARK(BM_SendFloor);

void BM_TradeOfAnotherSymbol(benchmark::State& state)
{
    CTickFixture* pFixture = CTickFixture::Get(state);
    if (pFixture == nullptr)
        return;
    ZNSymbolNotify record = zultest::TradeRecord("2317.TW", 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(pFixture->m_pPane->SendMessage(WM_ZUL_QUOTEDATA, ZNS_SymbolTick,
            reinterpret_cast<LPARAM>(&record)));
}
BENCHMARK(BM_TradeOfAnotherSymbol);

// The invalidated areas are dropped, so nothing is painted. Dropping them is
// timed too: pausing the clock around it would cost more than it does.
void BM_OwnTradeWithoutPainting(benchmark::State& state)
{
    CTickFixture* pFixture = CTickFixture::Get(state);
    if (pFixture == nullptr)
        return;
    int nPrice = pFixture->m_pPane->GetStockKey()->GetField(MU_FIELD_LAST);
    for (auto _ : state) {
        ZNSymbolNotify record = zultest::TradeRecord("2330.TW", ++nPrice);
        pFixture->m_pPane->SendMessage(WM_ZUL_QUOTEDATA, ZNS_SymbolTick, reinterpret_cast<LPARAM>(&record));
        pFixture->m_pPane->ValidateRect(NULL);
    }
}
BENCHMARK(BM_OwnTradeWithoutPainting);

void BM_MinuteRecordsOfTheDay(benchmark::State& state)
{
    CTickFixture* pFixture = CTickFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CTickChildWnd* pChild = pFixture->m_pPane->GetChild(0);
    const int nTicks = pFixture->m_pPane->GetStockKey()->GetTickCurrentIndex(1);
    for (auto _ : state) {
        state.PauseTiming();
        pChild->ClearMinuteRecs();
        pChild->ResetMinuteWindow();
        state.ResumeTiming();
        benchmark::DoNotOptimize(pChild->UpdateMinuteStats(0, nTicks));
    }
    state.counters["ticks"] = nTicks;
}
BENCHMARK(BM_MinuteRecordsOfTheDay);

void BM_LayoutFourPaneMadeAndInitialised(benchmark::State& state)
{
    CTickFixture* pFixture = CTickFixture::Get(state);
    if (pFixture == nullptr)
        return;
    for (auto _ : state) {
        CBenchTickPane* pPane = pFixture->Make();
        state.PauseTiming();
        if (pPane != nullptr)
            pPane->DestroyWindow();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LayoutFourPaneMadeAndInitialised);

} // namespace
