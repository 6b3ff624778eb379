// A live tick of the main symbol of a performance pane (2330.TW against six
// symbols, three years daily) from the quote hub to the pane's header and
// legend repainted, beside the hub's fan-out of the same tick to a window
// that does nothing with it.
#include "outside/ZNProxy/ZNProxyConstants.h"

#include "bench/panes/EffectBenchPage.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

ZNSymbolNotify MainTick()
{
    ZNSymbolNotify record;
    memset(&record, 0, sizeof(record));
    strncpy(record.m_szCode, kEffectMain, sizeof(record.m_szCode) - 1);
    record.m_lists.m_nCount = 1;
    record.m_lists.m_nLists[0] = 1;
    return record;
}

void BM_LiveTickToHeaderAndLegend(benchmark::State& state)
{
    CEffectBenchPage* pPage = CEffectBenchPage::Get(state);
    if (pPage == nullptr)
        return;
    ZNSymbolNotify record = MainTick();
    HWND hHub = pPage->m_hub.GetSafeHwnd();
    for (auto _ : state) {
        SendMessage(hHub, WM_ZUL_QUOTEDATA, ZNS_SymbolTick, reinterpret_cast<LPARAM>(&record));
        pPage->m_pPane->RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    pPage->CountChart(state);
}
BENCHMARK(BM_LiveTickToHeaderAndLegend)->Unit(benchmark::kMicrosecond);

void BM_LiveTickFloorHubToIdleWindow(benchmark::State& state)
{
    CEffectBenchPage* pPage = CEffectBenchPage::Get(state);
    if (pPage == nullptr)
        return;
    CWnd idle;
    if (!idle.CreateEx(0, AfxRegisterWndClass(0), "idle", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr))
        return state.SkipWithError("the window was not created");
    HWND hPane = pPage->m_pPane->GetSafeHwnd();
    pPage->m_hub.RemoveNotifyWnd(hPane);
    pPage->m_hub.AddNotifyWnd(idle.GetSafeHwnd());
    ZNSymbolNotify record = MainTick();
    HWND hHub = pPage->m_hub.GetSafeHwnd();
    for (auto _ : state)
        SendMessage(hHub, WM_ZUL_QUOTEDATA, ZNS_SymbolTick, reinterpret_cast<LPARAM>(&record));
    pPage->m_hub.RemoveNotifyWnd(idle.GetSafeHwnd());
    pPage->m_hub.AddNotifyWnd(hPane);
    idle.DestroyWindow();
}
BENCHMARK(BM_LiveTickFloorHubToIdleWindow)->Unit(benchmark::kMicrosecond);

} // namespace
