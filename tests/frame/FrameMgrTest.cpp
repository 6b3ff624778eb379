#include "frame/FrameMgr.h"
#include "app/muApp.h"
#include "frame/MainFrame.h"
#include "outside/MUSProxy/MUSSession.h"
#include "platform/kernel/Error.h"
#include "platform/mfc.h"
#include "platform/test/desktop/ChannelPeer.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/backend/HeadlessBackend.h"
#include "platform/user/ModalResponder.h"
#include "platform/user/WindowSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class FrameMgrTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
        AfxSetResourceHandle(m_hPack);
        m_backend = dynamic_cast<CHeadlessBackend*>(ZulBackend());
        ASSERT_NE(m_backend, nullptr);
        m_pMgr = new CFrameMgr;
        ASSERT_TRUE(m_pMgr->Init(0));
        m_hWndMgr = m_pMgr->GetSafeHwnd();
    }
    void TearDown() override
    {
        // The manager deletes itself with its window.
        if (::IsWindow(m_hWndMgr))
            m_pMgr->DestroyWindow();
        AfxSetResourceHandle(NULL);
        ::FreeLibrary(m_hPack);
        CHeadlessDesktop::TearDown();
    }

    HMODULE m_hPack = nullptr;
    CHeadlessBackend* m_backend = nullptr;
    CFrameMgr* m_pMgr = nullptr;
    HWND m_hWndMgr = nullptr;
};

TEST_F(FrameMgrTest, TrayIconShowsTheProgramIconWithTheTitleUntilTheManagerCloses)
{
    ASSERT_TRUE(m_pMgr->CreateTrayIcon());
    // A second call keeps the one icon.
    ASSERT_TRUE(m_pMgr->CreateTrayIcon());

    std::vector<CBackendTrayIcon> icons = m_backend->TrayIcons();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_NE(icons[0].icon, nullptr);
    CString strTitle;
    ASSERT_TRUE(strTitle.LoadString(0xE000));
    EXPECT_EQ(icons[0].tip, std::string(strTitle.GetString()));
    EXPECT_EQ(m_pMgr->GetTrayIcon().GetTrayIconID(), 6688u);

    m_pMgr->CloseAll();
    PumpUntilIdle();
    EXPECT_FALSE(::IsWindow(m_hWndMgr));
    EXPECT_TRUE(m_backend->TrayIcons().empty());
}

// Another instance may ask for one more main window, but never hand over a
// launch text: its lParam is an address, which another process cannot give.
TEST_F(FrameMgrTest, AnotherInstanceReachesOnlyTheMessagesThatCarryNoAddress)
{
    struct Case {
        const char* name;
        zultest::CPeerMessage message;
        DWORD error;
    };
    const Case cases[] = {
        {"launch text sent", {false, m_hWndMgr, WM_ZUL_LAUNCHCMD, 0, 0x4141414141ull}, ERROR_ACCESS_DENIED},
        {"launch text posted", {true, m_hWndMgr, WM_ZUL_LAUNCHCMD, 0, 0x4141414140ull}, ERROR_ACCESS_DENIED},
        {"window text", {false, m_hWndMgr, WM_SETTEXT, 0, 0x4141414140ull}, ERROR_ACCESS_DENIED},
        {"one more main window", {true, m_hWndMgr, WM_ZUL_NEWMAINFRAME, 0, 0}, ERROR_SUCCESS},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zultest::SendAsPeer(c.message, nullptr), c.error) << c.name;
    for (int i = 0; i < 500 && m_pMgr->GetMainFrameCount() == 0; ++i) {
        ::Sleep(10);
        PumpUntilIdle();
    }
    EXPECT_FALSE(m_pMgr->HasLaunchToken());
    ASSERT_EQ(m_pMgr->GetMainFrameCount(), 1);

    // Within the process the text is the sender's own and is taken.
    CString strToken = "a,b";
    EXPECT_EQ(m_pMgr->SendMessage(WM_ZUL_LAUNCHCMD, 0, reinterpret_cast<LPARAM>(&strToken)), 1);
    EXPECT_TRUE(m_pMgr->HasLaunchToken());

    m_pMgr->GetMainFrameAt(0)->DestroyWindow();
    PumpUntilIdle();
}

// Logging in (1) and connecting (4) animate the tray icon with the frames of
// GIF 1000; any other state shows the fixed program icon again.
TEST_F(FrameMgrTest, TheTrayIconIsAnimatedWhileLoggingInOrConnecting)
{
    ASSERT_TRUE(m_pMgr->CreateTrayIcon());
    auto shown = [&] { return m_backend->TrayIcons().at(0).icon; };
    HICON hProgram = shown();
    m_pMgr->ShowConnState(1, "");
    EXPECT_TRUE(m_pMgr->IsTrayIconAnimating());
    HICON hFirst = shown();
    EXPECT_NE(hFirst, hProgram);
    AdvanceTime(150);
    EXPECT_NE(shown(), hFirst) << "the frames move on";
    m_pMgr->ShowConnState(4, "");
    EXPECT_TRUE(m_pMgr->IsTrayIconAnimating());
    m_pMgr->ShowConnState(2, "");
    EXPECT_FALSE(m_pMgr->IsTrayIconAnimating());
    HICON hFixed = shown();
    AdvanceTime(1000);
    EXPECT_EQ(shown(), hFixed);
    EXPECT_EQ(m_pMgr->GetTrayIcon().GetIcon(), hFixed);
}

// The prompt of a login refused as too old shows the login server's text,
// or the program's own when the server gave none.
TEST_F(FrameMgrTest, AForcedUpgradeAsksWithTheLoginServersTextOrTheProgramsOwn)
{
    CmuApp::InstallWindowCalls();
    std::vector<CString> boxes;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        boxes.push_back(request.text);
        *result = IDNO;
        return true;
    });
    for (const char* pszText : {"version 9 needed", ""}) {
        {
            CMUSSession& session = CMUSSession::Get();
            std::lock_guard<std::mutex> guard(session.m_lock);
            session.m_strLastError = pszText;
        }
        m_pMgr->ShowForceUpgrade();
    }
    CString strOwn;
    ASSERT_TRUE(strOwn.LoadString(37068));
    EXPECT_EQ(boxes, (std::vector<CString> {"version 9 needed", strOwn}));
}

} // namespace
