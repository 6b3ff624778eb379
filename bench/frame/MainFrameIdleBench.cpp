// A started main window's idle command update, as the application's idle
// step sends it: the window, then every window below it (its page
// workspaces, the status bar, the dock bars and every tool bar, the two user
// bars included). The floor is a bare kit MDI frame with a status bar given
// the same two sends. Beside it, a quote notification (kind 3, the record's
// type first) through the window to every command bar, against the same
// message sent to a window that does nothing with it.
#include "base/AppRegConfig.h"
#include "frame/MUToolBar.h"
#include "frame/MainFrame.h"
#include "platform/user/Messages.h"
#include "quotedata/StockMgr.h"

#include "bench/PumpPending.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const WPARAM kQuoteKind = 3;

// A scratch program folder and the language pack, once per run.
void PrepareProgram()
{
    static bool s_bDone = false;
    if (s_bDone)
        return;
    s_bDone = true;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static char s_szHome[] = "/tmp/zul-mainframe-bench-XXXXXX";
    if (mkdtemp(s_szHome) != nullptr) {
        setenv("ZUL_HOME", s_szHome, 1);
        std::atexit([] { std::filesystem::remove_all(s_szHome); });
    }
    AfxSetResourceHandle(::LoadLibrary("muVersion"));
}

void SendIdleUpdate(CWnd* pWnd)
{
    pWnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    pWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
}

// Both user bars get buttons, so that the window builds them too.
void GiveUserBarsButtons()
{
    CAppRegConfig config;
    if (!config.Init(0, 0))
        return;
    config.SaveString("Setting\\CustomBar0", "Data", "6001,6002,0,6203");
    config.SaveString("Setting\\CustomBar1", "Data", "6430,0,6431");
}

int CountToolBars(CMainFrame* pFrame)
{
    int nBars = 0;
    for (int nSlot = 0; nSlot < 14; ++nSlot)
        if (pFrame->GetToolBarAt(nSlot) != nullptr)
            ++nBars;
    return nBars;
}

// NULL, the benchmark skipped, when the window is not made.
CMainFrame* StartMainWindow(benchmark::State& state)
{
    PrepareProgram();
    auto* pFrame = new CMainFrame;
    if (!pFrame->CreateMain(0, NULL)) {
        state.SkipWithError("the main window was not created");
        return nullptr;
    }
    PumpPending();
    return pFrame;
}

void EndMainWindow(benchmark::State& state, CMainFrame* pFrame)
{
    state.counters["commandbars"] = pFrame->GetCommandBars() != nullptr ? pFrame->GetCommandBars()->GetCount() : 0;
    pFrame->DestroyWindow();
    PumpPending();
}

void BM_MainWindowIdleUpdate(benchmark::State& state)
{
    GiveUserBarsButtons();
    CMainFrame* pFrame = StartMainWindow(state);
    if (pFrame == nullptr)
        return;
    for (auto _ : state)
        SendIdleUpdate(pFrame);
    state.counters["workspaces"] = pFrame->GetChildFrameCount();
    state.counters["toolbars"] = CountToolBars(pFrame);
    EndMainWindow(state, pFrame);
}
BENCHMARK(BM_MainWindowIdleUpdate)->Unit(benchmark::kMicrosecond);

void BM_MainWindowIdleUpdateFloorBareFrame(benchmark::State& state)
{
    PrepareProgram();
    auto* pFrame = new CXTPMDIFrameWnd;
    CXTPStatusBar bar;
    static const UINT kIndicators[] = {ID_SEPARATOR};
    if (!pFrame->Create(NULL, "bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1920, 1080))
        || !pFrame->InitCommandBars() || !bar.Create(pFrame, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR)
        || !bar.SetIndicators(kIndicators, 1)) {
        state.SkipWithError("the frame was not created");
        return;
    }
    PumpPending();
    for (auto _ : state)
        SendIdleUpdate(pFrame);
    pFrame->DestroyWindow();
    PumpPending();
}
BENCHMARK(BM_MainWindowIdleUpdateFloorBareFrame)->Unit(benchmark::kMicrosecond);

short s_record[64] = {1};

void BM_QuoteNotifyThroughTheMainWindow(benchmark::State& state)
{
    CMainFrame* pFrame = StartMainWindow(state);
    if (pFrame == nullptr)
        return;
    for (auto _ : state)
        pFrame->SendMessage(WM_ZUL_QUOTEDATA, kQuoteKind, reinterpret_cast<LPARAM>(s_record));
    EndMainWindow(state, pFrame);
}
BENCHMARK(BM_QuoteNotifyThroughTheMainWindow)->Unit(benchmark::kNanosecond);

void BM_QuoteNotifyFloorIdleWindow(benchmark::State& state)
{
    PrepareProgram();
    CWnd wnd;
    if (!wnd.CreateEx(0, AfxRegisterWndClass(0), "idle", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr)) {
        state.SkipWithError("the window was not created");
        return;
    }
    for (auto _ : state)
        wnd.SendMessage(WM_ZUL_QUOTEDATA, kQuoteKind, reinterpret_cast<LPARAM>(s_record));
    wnd.DestroyWindow();
}
BENCHMARK(BM_QuoteNotifyFloorIdleWindow)->Unit(benchmark::kNanosecond);

} // namespace
