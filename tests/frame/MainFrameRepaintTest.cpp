/*
 * Runs a whole main window, with one brokerage service configured, on a headless desktop and
 * checks what is left visible after it changes place or opens. The fixture writes the service's
 * configuration and registers the service first; each test then calls Open itself, so it can
 * arrange the monitors beforehand. One test moves the window through a chain of layouts and
 * compares pixels after each, the other lists the visible top-level windows. Messages are pumped
 * until idle before anything is checked, since layout and painting may still be queued.
 */
#include "frame/MainFrame.h"
#include "frame/MainStatusBar.h"

#include "tests/app/TestApp.h"
#include "base/SysParam.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/desktop/StalePixels.h"
#include "platform/user/InputRouter.h"
#include "platform/user/WindowSystem.h"
#include "platform/user/backend/HeadlessBackend.h"
#include "servers/MgrZK2.h"
#include "servers/ServerModules.h"
#include "trade/TradeSvcMuc2.h"
#include "trade/workspace/TradePane.h"
#include "trade/workspace/TradePaneManager.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// A main window with the order pane of one brokerage service.
class MainFrameRepaintTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        zultest::InstallAppWindowCalls();
        m_app->SetRegistryKey("ZulMainFrameRepaintTest");
        GetSysParam()->SetUseLastPage(FALSE);
        const std::string strConfig = std::string(getenv("ZUL_HOME")) + "/Config";
        std::filesystem::create_directories(strConfig);
        ZulResetAppPaths();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the service is added below.
        std::ofstream(strConfig + "/TradeService.ini")
            << "[TradeService]\nCount=1\n[TS0]\nID=SIM1\nName=Broker one\nServer=127.0.0.1\nPath=/brokersim\n";
        ASSERT_TRUE(ZKPInit(NULL, "ZKProxy2", 1));
        GetMgrZK()->AddService(new CTradeSvcMuc2("SIM1", "Broker one"));
    }
    void TearDown() override
    {
        // The frame deletes itself with its window, so the saved handle is tested and not the
        // object. The handle also stays null when CreateMain failed, and nothing is destroyed
        // then.
        if (m_pFrame != nullptr && ::IsWindow(m_hWnd))
            m_pFrame->DestroyWindow();
        PumpUntilIdle();
        MUSSetConnState(0);
        // The services end only after the window is gone and its messages are drained, and before
        // the proxy started in SetUp is closed.
        GetMgrZK()->TermPre();
        ZKPFini();
        CLanguagePackDesktop::TearDown();
    }
    void Open()
    {
        m_pFrame = new CMainFrame;
        ASSERT_TRUE(m_pFrame->CreateMain(0, NULL));
        m_hWnd = m_pFrame->GetSafeHwnd();
        PumpUntilIdle();
    }
    // Made with the fixture object, so it exists before SetUp uses it and outlives TearDown.
    std::unique_ptr<CWinApp> m_app = zultest::MakeApp();
    CMainFrame* m_pFrame = nullptr;
    HWND m_hWnd = nullptr;
};

// The order pane and the status bar show what they draw now after each of
// the changes of place a window manager and the user make: no pixel of an
// earlier layout is left where no window paints any more.
TEST_F(MainFrameRepaintTest, TheOrderPaneAndTheStatusBarKeepNoPixelsOfAnEarlierLayout)
{
    auto* pBackend = dynamic_cast<CHeadlessBackend*>(ZulBackend());
    ASSERT_NE(pBackend, nullptr);
    const auto saved = pBackend->Monitors();
    pBackend->SetMonitors({{{0, 0, 1280, 900}, {0, 0, 1280, 900}, true}});
    Open();
    auto* pPane = DYNAMIC_DOWNCAST(CTradePane, m_pFrame->GetTradePaneManager()->FindPaneByID(TRADEPANE_FIRST_ID));
    ASSERT_NE(pPane, nullptr);
    // The order matters: each step starts from the layout the one before left. The last two go
    // from 900 by 600 to 1100 by 700, as RECT holds edges and not sizes.
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"maximized", [&] { m_pFrame->ShowWindow(SW_SHOWMAXIMIZED); }},
        {"placed-by-the-window-manager", [&] { CInputRouter::Place(m_hWnd, RECT{0, 0, 1280, 900}); }},
        {"restored-from-minimized",
            [&] {
                m_pFrame->ShowWindow(SW_MINIMIZE);
                // Lets the minimizing be handled in full, so that the restore is a change of its
                // own.
                PumpUntilIdle();
                m_pFrame->ShowWindow(SW_RESTORE);
            }},
        {"made-smaller", [&] { CInputRouter::Place(m_hWnd, RECT{10, 10, 910, 610}); }},
        {"made-larger", [&] { CInputRouter::Place(m_hWnd, RECT{10, 10, 1110, 710}); }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        step();
        PumpUntilIdle();
        // The child's handle is asked for again after each step, so a pane window made anew would
        // still be the one checked.
        ASSERT_NE(pPane->GetChildHwnd(), nullptr);
        EXPECT_EQ(zultest::StalePixels(pPane->GetChildHwnd(), "repaint/order-pane-" + name), "");
        EXPECT_EQ(zultest::StalePixels(m_pFrame->GetStatusBar()->GetSafeHwnd(), "repaint/status-bar-" + name), "");
    }
    pBackend->SetMonitors(saved);
}

// The floating bars a main window makes hidden (the symbol bar 7000 and the
// trade workspace's group bar) stay hidden: nothing but the window shows.
TEST_F(MainFrameRepaintTest, NoEmptyFloatingBarShowsBesideTheWindow)
{
    Open();
    m_pFrame->ShowWindow(SW_SHOW);
    m_pFrame->GetTradePaneManager()->SetActivePane(TRADEPANE_FIRST_ID);
    PumpUntilIdle();
    // Shows that the bar was made, so the count below can't pass merely because it is missing.
    ASSERT_NE(m_pFrame->GetCommandBars()->GetToolBar(1013), nullptr);
    std::vector<std::string> shown;
    ::EnumWindows(
        [](HWND hWnd, LPARAM lParam) {
            char szTitle[64] = {};
            ::GetWindowText(hWnd, szTitle, sizeof szTitle);
            if (::IsWindowVisible(hWnd))
                reinterpret_cast<std::vector<std::string>*>(lParam)->push_back(szTitle);
            // TRUE keeps the enumeration going to the last window.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&shown));
    ASSERT_EQ(shown.size(), 1u) << shown.back();
}

} // namespace
