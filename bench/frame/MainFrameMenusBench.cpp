// A started main window's menus rebuilt from the shipped configuration (the
// main menus, the compact workspaces' sets, their binding to the bars),
// beside the floor of appending as many items to fresh menus alone; and full
// screen entered and left, beside one layout pass of the window.
#include "base/AppPaths.h"
#include "frame/MainFrame.h"
#include "pages/ZULXML.h"
#include "platform/kernel/AppPaths.h"

#include "bench/PumpPending.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

const UINT kFullScreenCommand = 6207;

// Every benchmark here gets to this, directly or through StartMainWindow, but only the first call
// does the work. It must come before any window is made, as it sets the display platform, the home
// folder and the resources.
void PrepareProgram()
{
    static bool s_bDone = false;
    if (s_bDone)
        return;
    s_bDone = true;
    // The last argument 0 keeps a platform already chosen in the environment, while ZUL_HOME below
    // is always replaced.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Static because mkdtemp writes the final name into this array and the exit handler, which
    // captures nothing, reads it when the process ends.
    static char s_szHome[] = "/tmp/zul-mainframe-menus-bench-XXXXXX";
    if (mkdtemp(s_szHome) != nullptr) {
        setenv("ZUL_HOME", s_szHome, 1);
        std::atexit([] { std::filesystem::remove_all(s_szHome); });
    }
    AfxSetResourceHandle(::LoadLibrary("muVersion"));
    // The shipped configuration under the name the program looks for.
    CString strName = GetProgramBaseName() + ".xml";
    // This turns the extension into upper case too, which matters where file names are
    // case-sensitive.
    strName.MakeUpper();
    std::error_code error;
    // The error_code form reports a failed copy without throwing. The copy must precede Load,
    // which is to read the configuration.
    std::filesystem::copy_file(ZulFindInstallFile("ZULKOR.XML"), ZulWritableRoot() + "/" + strName.GetString(), error);
    GetZULXML()->Load();
}

CMainFrame* StartMainWindow(benchmark::State& state)
{
    PrepareProgram();
    auto* pFrame = new CMainFrame;
    if (!pFrame->CreateMain(0, NULL)) {
        state.SkipWithError("the main window was not created");
        return nullptr;
    }
    pFrame->ShowWindow(SW_SHOWNORMAL);
    PumpPending();
    return pFrame;
}

void EndMainWindow(CMainFrame* pFrame)
{
    pFrame->DestroyWindow();
    // Handles what the destruction left in the queue, so it does not run inside the next
    // benchmark.
    PumpPending();
}

// Counts entries at all depths. An entry that opens a submenu counts once itself and then its
// contents: three entries, one of them opening four more, give 7. A plain entry has no submenu, so
// the null check ends the recursion.
int CountItems(CMenu* pMenu)
{
    if (pMenu == nullptr || pMenu->GetSafeHmenu() == NULL)
        return 0;
    int nItems = 0;
    const int nCount = static_cast<int>(pMenu->GetMenuItemCount());
    for (int i = 0; i < nCount; ++i) {
        ++nItems;
        nItems += CountItems(pMenu->GetSubMenu(i));
    }
    return nItems;
}

int CountBuiltItems(CMainFrame* pFrame)
{
    int nItems = 0;
    for (int i = 0; i < 9; ++i)
        nItems += CountItems(pFrame->GetMainMenu(i));
    for (int nSet = 0; nSet < CZULXML::kModeMenuSets; ++nSet)
        for (int i = 0; i < CZULXML::kModeSetMenus; ++i)
            nItems += CountItems(&pFrame->GetModeMenus(nSet)[i]);
    return nItems;
}

// Set by the rebuild, so the floor appends as many items.
int s_nMenuItems = 0;

void BM_RebuildMenus(benchmark::State& state)
{
    CMainFrame* pFrame = StartMainWindow(state);
    if (pFrame == nullptr)
        return;
    for (auto _ : state)
        pFrame->RebuildMenus();
    // Counted after the loop, so walking the menus is not timed, and before the window that owns
    // them is destroyed.
    s_nMenuItems = CountBuiltItems(pFrame);
    state.counters["items"] = s_nMenuItems;
    EndMainWindow(pFrame);
}
BENCHMARK(BM_RebuildMenus)->Unit(benchmark::kMillisecond);

void BM_RebuildMenusFloorAppendItems(benchmark::State& state)
{
    PrepareProgram();
    // The rebuild is registered first and normally leaves its count here; 100 serves when it was
    // filtered out or failed.
    const int nItems = s_nMenuItems > 0 ? s_nMenuItems : 100;
    for (auto _ : state) {
        std::vector<CMenu> menus(9);
        for (int i = 0; i < nItems; ++i) {
            // Items are dealt out in turn over the nine menus, so item 9 goes to the first again.
            // A menu is created when its first item arrives.
            CMenu& menu = menus[static_cast<size_t>(i) % menus.size()];
            if (menu.GetSafeHmenu() == NULL)
                menu.CreatePopupMenu();
            menu.AppendMenu(MF_STRING, static_cast<UINT_PTR>(2001 + i), "國內股票報價");
        }
        // Inside the loop, so destroying the menus counts towards the floor.
        for (CMenu& menu : menus)
            menu.DestroyMenu();
    }
    state.counters["items"] = nItems;
}
BENCHMARK(BM_RebuildMenusFloorAppendItems)->Unit(benchmark::kMillisecond);

void BM_FullScreenOnAndOff(benchmark::State& state)
{
    CMainFrame* pFrame = StartMainWindow(state);
    if (pFrame == nullptr)
        return;
    for (auto _ : state) {
        // The same command is a toggle: the first call enters full screen and the second leaves
        // it, so each pass starts from the state the last one started from. An odd number of calls
        // would break that.
        pFrame->OnCmdMsg(kFullScreenCommand, CN_COMMAND, nullptr, nullptr);
        pFrame->OnCmdMsg(kFullScreenCommand, CN_COMMAND, nullptr, nullptr);
    }
    EndMainWindow(pFrame);
}
BENCHMARK(BM_FullScreenOnAndOff)->Unit(benchmark::kMillisecond);

void BM_FullScreenFloorRecalcLayout(benchmark::State& state)
{
    CMainFrame* pFrame = StartMainWindow(state);
    if (pFrame == nullptr)
        return;
    for (auto _ : state)
        pFrame->RecalcLayout();
    EndMainWindow(pFrame);
}
BENCHMARK(BM_FullScreenFloorRecalcLayout)->Unit(benchmark::kMillisecond);

} // namespace
