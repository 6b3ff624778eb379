#include "base/AppPaths.h"
#include "frame/MainFrame.h"

#include "outside/MUSProxy/MUSProxy.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "quotedata/StockMgr.h"
#include "servers/CommLogEntry.h"
#include "servers/CommLogStore.h"
#include "base/ModuleMgr.h"
#include "frame/FrameMgr.h"
#include "frame/MiniHotKeyFile.h"
#include "outside/miniKWApp/miniKWApp.h"
#include "outside/muTrade/DealMgr.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/ModalResponder.h"
#include "tests/app/TestApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

int CommLogCount(int nChannel)
{
    CPtrArray entries;
    LoadCommLog(nChannel, entries);
    for (INT_PTR i = 0; i < entries.GetSize(); ++i)
        delete static_cast<CCommLogEntry*>(entries[i]);
    return static_cast<int>(entries.GetSize());
}

// The frame manager the application started, with one main window.
class MainFrameMessageStateTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_app = zultest::MakeLoadedApp();
        zultest::SetAppRegistryKey("");
        zultest::InstallAppWindowCalls();
        ASSERT_TRUE(zultest::InitAppFrameMgr(0));
        ASSERT_TRUE(GetFrameMgr()->CreateMainWindows(1, NULL));
        m_pFrame = GetFrameMgr()->GetMainFrameAt(0);
    }
    void TearDown() override
    {
        if (CFrameMgr* pMgr = GetFrameMgr()) {
            CScopedModalResponder noQuestions([](const CModalRequest&, INT_PTR* result) {
                *result = IDYES;
                return true;
            });
            pMgr->ExitUnattended();
        }
        for (int i = 0; i < 500 && GetFrameMgr() != NULL; ++i) {
            PumpUntilIdle();
            ::Sleep(5);
        }
        MSG msg;
        while (::PeekMessage(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        GetModuleMgr()->CloseSplash();
        m_app.reset();
        CHeadlessDesktop::TearDown();
    }
    std::unique_ptr<CWinApp> m_app;
    CMainFrame* m_pFrame = nullptr;
};

// The quote connection's states reach the log once each, however often
// they are shown; the login pane's states do not.
TEST_F(MainFrameMessageStateTest, AConnectionStateIsLoggedOnceUntilAnotherComes)
{
    int nBefore = CommLogCount(0);
    struct {
        int nState;
        int nAdded;
    } const cases[] = {{3, 1}, {3, 0}, {5, 1}, {2, 0}, {5, 0}, {3, 1}};
    for (const auto& c : cases) {
        m_pFrame->UpdateConnectionStatus(c.nState, "");
        EXPECT_EQ(CommLogCount(0) - nBefore, c.nAdded) << c.nState;
        nBefore = CommLogCount(0);
    }
}

// The message servers' notice goes to the message log: the lost servers'
// string, or the state the status bar works out; other notices do nothing.
TEST_F(MainFrameMessageStateTest, MessageServerNoticesGoToTheMessageLog)
{
    int nBefore = CommLogCount(1);
    m_pFrame->SendMessage(WM_ZUL_MESSAGEDATA, ZKM_NOTIFY_CHANNELS, 205);
    EXPECT_EQ(CommLogCount(1), nBefore + 1);
    m_pFrame->SendMessage(WM_ZUL_MESSAGEDATA, ZKM_NOTIFY_CHANNELS, 0);
    EXPECT_EQ(CommLogCount(1), nBefore + 2);
    m_pFrame->SendMessage(WM_ZUL_MESSAGEDATA, ZKM_NOTIFY_RESET, 0);
    EXPECT_EQ(CommLogCount(1), nBefore + 2);
}

// Every main window's title tells the message state the servers' last notice
// left, the one the status bar and the tray show.
TEST_F(MainFrameMessageStateTest, TheTitleTellsTheMessageStateOfTheLastNotice)
{
    ASSERT_TRUE(GetFrameMgr()->CreateMainWindows(1, m_pFrame));
    CMainFrame* pSecond = GetFrameMgr()->GetMainFrameAt(1);
    ASSERT_NE(pSecond, nullptr);
    for (const auto& [nState, pszShown] : {std::pair {1, "[訊息 : 已連線]"}, std::pair {2, "[訊息 : 連線中]"},
             std::pair {0, "[訊息 : 未連線]"}}) {
        DealMgr()->SetMsgstate(nState);
        for (CMainFrame* pFrame : {m_pFrame, pSecond}) {
            pFrame->OnUpdateFrameTitle(TRUE);
            CString strTitle;
            pFrame->GetWindowText(strTitle);
            EXPECT_GE(strTitle.Find(pszShown), 0) << strTitle.GetString();
        }
    }
}

}// The window's mode commands switch the frame manager to mini mode and to
// the hidden mode; the mini-mode window outlives the main window it follows.
TEST_F(MainFrameMessageStateTest, TheModeCommandsSwitchTheDisplayMode)
{
    CFrameMgr* pMgr = GetFrameMgr();
    m_pFrame->ShowWindow(SW_SHOW);
    // Offline, the window's filter takes the commands.
    MUSSetConnState(1);
    for (const auto& [nCommand, nMode] : {std::pair {6266, 1}, std::pair {6267, 2}}) {
        m_pFrame->SendMessage(WM_COMMAND, static_cast<WPARAM>(nCommand));
        EXPECT_EQ(pMgr->GetDisplayMode(), nMode) << nCommand;
        EXPECT_FALSE(m_pFrame->IsWindowVisible()) << nCommand;
    }
    pMgr->SetDisplayMode(0);
    EXPECT_TRUE(m_pFrame->IsWindowVisible());

    // Closing the window the mini-mode window follows, it follows the next.
    ASSERT_TRUE(pMgr->CreateMainWindows(1, m_pFrame));
    CMainFrame* pNext = pMgr->GetMainFrameAt(1);
    ASSERT_NE(pNext, nullptr);
    m_pFrame->SendMessage(WM_COMMAND, 6266);
    ASSERT_NE(pMgr->GetMiniWindow(), nullptr);
    EXPECT_EQ(pMgr->GetMiniWindow()->GetMainFrameHwnd(), m_pFrame->GetSafeHwnd());
    m_pFrame->DestroyWindow();
    m_pFrame = pNext;
    EXPECT_EQ(pMgr->GetMiniWindow()->GetMainFrameHwnd(), pNext->GetSafeHwnd());
    pMgr->SetDisplayMode(0);
    MUSSetConnState(0);
}

// A change of the system parameters makes the frame manager read its hot keys
// from the user's file again.
TEST_F(MainFrameMessageStateTest, ChangedSystemParametersReloadTheMiniModeHotKeys)
{
    CFrameMgr* pMgr = GetFrameMgr();
    const CString strFile = GetMiniHotKeyFile(GetAppPaths()->GetUserSubFolder(FALSE));
    ASSERT_TRUE(SetHotkey(1, 0x79, strFile, true));
    ASSERT_NE(pMgr->GetMiniHotKey(1), 0x79);
    m_pFrame->ApplySystemParams();
    EXPECT_EQ(pMgr->GetMiniHotKey(1), 0x79);
}
