// A started main window's idle command update, as the application's idle
// step sends it: the window, then every window below it (its page
// workspaces, the status bar, the dock bars and every tool bar, the two user
// bars included). The floor is a bare kit MDI frame with a status bar given
// the same two sends.
#include "app/AppRegConfig.h"
#include "frame/MUToolBar.h"
#include "frame/MainFrame.h"
#include "platform/user/Messages.h"

#include "bench/PumpPending.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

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

void BM_MainWindowIdleUpdate(benchmark::State& state)
{
    PrepareProgram();
    GiveUserBarsButtons();
    auto* pFrame = new CMainFrame;
    if (!pFrame->CreateMain(0, NULL)) {
        state.SkipWithError("the main window was not created");
        return;
    }
    PumpPending();
    for (auto _ : state)
        SendIdleUpdate(pFrame);
    state.counters["workspaces"] = pFrame->GetChildFrameCount();
    state.counters["toolbars"] = CountToolBars(pFrame);
    state.counters["commandbars"] = pFrame->GetCommandBars() != nullptr ? pFrame->GetCommandBars()->GetCount() : 0;
    pFrame->DestroyWindow();
    PumpPending();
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

} // namespace
