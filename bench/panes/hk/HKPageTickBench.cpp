// The Hong Kong page's 500 ms tick over its ten windows, live on 0700.HK half
// an hour into the Hong Kong session (the time and sales repainted, the
// ratio board's placeholder check, the upper tabs' tick, and what that
// leaves to paint), against the floor of repainting a stock's tick pane of
// the same size.
#include "frame/MainFrame.h"
#include "panes/PaneFrame.h"
#include "panes/tick/HKModuleViewWnd.h"
#include "panes/tick/HKPageWnd.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"

#include "bench/PumpPending.h"
#include "bench/panes/tick/TickBenchProgram.h"

#include <benchmark/benchmark.h>

namespace {

const int kWidth = 1280;
const int kHeight = 800;

CTickBenchProgram& Program()
{
    static CTickBenchProgram* s_pProgram = new CTickBenchProgram;
    return *s_pProgram;
}

// The quote board's stock pane with settings of its own.
class CStockTickPane : public CTickPaneWnd {
public:
    CTickModeData* GetModeData(int nMode) override { return nMode == 1 ? &m_data : NULL; }
    CTickModeData m_data;
};

CHKPageWnd* PageOrSkip(benchmark::State& state)
{
    static CHKModuleViewWnd* s_pView = nullptr;
    if (s_pView == nullptr && Program().m_bReady) {
        // Hidden windows skip their paints.
        Program().m_pFrame->ShowWindow(SW_SHOW);
        auto* pView = new CHKModuleViewWnd;
        if (pView->Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), Program().m_pFrame, 0x7F10)) {
            pView->InitialUpdate();
            pView->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>("0700.HK"), 0);
            Program().m_hub.AddNotifyWnd(pView->GetPage()->GetSafeHwnd());
            PumpPending();
            s_pView = pView;
        }
    }
    CHKPageWnd* pPage = s_pView != nullptr ? s_pView->GetPage() : nullptr;
    if (pPage == nullptr || pPage->GetStockKey() == nullptr || !s_pView->IsHKSymbol())
        state.SkipWithError("the main window, the market or the page did not start");
    return pPage;
}

void BM_HKPageTick(benchmark::State& state)
{
    CHKPageWnd* pPage = PageOrSkip(state);
    if (pPage == nullptr)
        return;
    for (auto _ : state) {
        pPage->SendMessage(WM_TIMER, HK_PAGE_TICK_TIMER, 0);
        ::RedrawWindow(pPage->GetSafeHwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    CRect rc;
    pPage->GetClientRect(&rc);
    state.counters["cx"] = rc.Width();
    state.counters["cy"] = rc.Height();
}
BENCHMARK(BM_HKPageTick)->Unit(benchmark::kMicrosecond);

// The floor: a stock's tick pane of the page's size, repainted whole.
void BM_StockTickPaneRepaintFloor(benchmark::State& state)
{
    CHKPageWnd* pPage = PageOrSkip(state);
    if (pPage == nullptr)
        return;
    CRect rc;
    pPage->GetClientRect(&rc);
    static CStockTickPane* s_pPane = nullptr;
    if (s_pPane == nullptr) {
        s_pPane = new CStockTickPane;
        s_pPane->m_data.SetFontSize(pPage->GetModeData(1)->GetFontSize());
        s_pPane->m_data.CheckSymbol("2330.TW", TRUE, FALSE);
        if (!s_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, rc, Program().m_pFrame, 0x7F11))
            s_pPane = nullptr;
        else
            s_pPane->InitialUpdate();
        PumpPending();
    }
    if (s_pPane == nullptr) {
        state.SkipWithError("the tick pane did not open");
        return;
    }
    for (auto _ : state)
        ::RedrawWindow(s_pPane->GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}
BENCHMARK(BM_StockTickPaneRepaintFloor)->Unit(benchmark::kMicrosecond);

} // namespace
