#include "frame/FrameMgr.h"
#include "app/MucMgr.h"
#include "app/muApp.h"
#include "frame/MainFrame.h"
#include "frame/MonitorList.h"
#include "outside/MUSProxy/MUSSession.h"
#include "platform/kernel/Error.h"
#include "platform/mfc.h"
#include "platform/test/desktop/ChannelPeer.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/MessageSpy.h"
#include "platform/user/backend/HeadlessBackend.h"
#include "platform/user/ModalResponder.h"
#include "platform/user/WindowSystem.h"

#include <gtest/gtest.h>

#include <csignal>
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

// The application object with its frame manager, as start-up makes them.
class FrameMgrAppTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_backend = dynamic_cast<CHeadlessBackend*>(ZulBackend());
        ASSERT_NE(m_backend, nullptr);
        m_saved = m_backend->Monitors();
        m_app = std::make_unique<CmuApp>();
        m_app->LoadLanguageResources(1);
        m_app->LoadVersionInfo(NULL);
        m_app->SetAppRegistryKey("");
        CmuApp::InstallWindowCalls();
        UseMonitors(1);
    }
    void TearDown() override
    {
        EndProgram();
        ZulSetModalResponder(nullptr);
        m_app.reset();
        m_backend->SetMonitors(m_saved);
        CHeadlessDesktop::TearDown();
    }
    void UseMonitors(int nCount)
    {
        std::vector<CBackendMonitor> monitors;
        for (int i = 0; i < nCount; ++i)
            monitors.push_back({{i * 1920, 0, i * 1920 + 1920, 1080}, {i * 1920, 0, i * 1920 + 1920, 1040}, i == 0});
        m_backend->SetMonitors(monitors);
        GetMonitorList()->Enumerate();
    }
    CFrameMgr* StartManager(int nExtraWindows)
    {
        EXPECT_TRUE(m_app->InitFrameMgr(nExtraWindows));
        return GetFrameMgr();
    }
    // Until the manager has gone, the quit it posts taken back for the next case.
    void EndProgram()
    {
        if (CFrameMgr* pMgr = GetFrameMgr()) {
            CScopedModalResponder noQuestions([](const CModalRequest&, INT_PTR* result) {
                *result = IDYES;
                return true;
            });
            pMgr->ExitUnattended();
        }
        WaitUntil([] { return GetFrameMgr() == NULL; });
        MSG msg;
        while (::PeekMessage(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }
    template <class Done>
    void WaitUntil(Done done)
    {
        for (int i = 0; i < 500 && !done(); ++i) {
            PumpUntilIdle();
            if (!done())
                ::Sleep(5);
        }
    }
    std::vector<int> Numbers() const
    {
        std::vector<int> numbers;
        for (int i = 0; i < GetFrameMgr()->GetMainFrameCount(); ++i)
            numbers.push_back(GetFrameMgr()->GetMainFrameAt(i)->GetIndex());
        return numbers;
    }
    int LastOpened() { return static_cast<int>(m_app->GetProfileInt("Settings", "LastMonitorOpened", -1)); }

    CHeadlessBackend* m_backend = nullptr;
    std::vector<CBackendMonitor> m_saved;
    std::unique_ptr<CmuApp> m_app;
};

TEST_F(FrameMgrAppTest, StartUpOpensAWindowPerMonitorAndExtraOnesUpToTheLastCount)
{
    struct Case {
        int monitors;
        int extra;
        int lastOpened;
        int opened;
    };
    const Case cases[] = {
        {2, 1, 0, 3},
        {2, 1, 3, 3},
        {2, 1, 2, 2},
        {2, 0, 5, 2},
        {1, 2, 0, 3},
        {1, 0, 0, 1},
        {0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        UseMonitors(c.monitors);
        CFrameMgr* pMgr = StartManager(c.extra);
        ASSERT_NE(pMgr, nullptr);
        pMgr->SetLastOpenedCap(c.lastOpened);
        EXPECT_TRUE(pMgr->CreateMainWindows(0, NULL));
        EXPECT_EQ(pMgr->GetMainFrameCount(), c.opened)
            << c.monitors << " monitors, " << c.extra << " extra, last " << c.lastOpened;
        EndProgram();
    }
}

TEST_F(FrameMgrAppTest, RequestsOpenOneWindowEachUpToTwiceTheLimitAndReuseFreedNumbers)
{
    UseMonitors(2);
    CFrameMgr* pMgr = StartManager(1);
    ASSERT_TRUE(pMgr->CreateMainWindows(0, NULL));
    for (int nMode : {1, 1, 2})
        ASSERT_TRUE(pMgr->CreateMainWindows(nMode, pMgr->GetMainFrameAt(0)));
    EXPECT_EQ(Numbers(), (std::vector<int> {1, 2, 3, 4, 5, 6}));

    std::vector<CString> boxes;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        boxes.push_back(request.text);
        *result = IDOK;
        return true;
    });
    EXPECT_FALSE(pMgr->CreateMainWindows(1, NULL));
    ASSERT_EQ(boxes.size(), 1u);
    CString strTitle;
    strTitle.LoadString(0xE000);
    CString strExpected;
    strExpected.Format(LoadResString(35006), 2, (LPCTSTR)strTitle);
    EXPECT_EQ(boxes[0], strExpected);
    EXPECT_EQ(pMgr->GetMainFrameCount(), 6);

    pMgr->GetMainFrameAt(3)->SendMessage(WM_CLOSE);
    pMgr->GetMainFrameAt(1)->SendMessage(WM_CLOSE);
    EXPECT_EQ(Numbers(), (std::vector<int> {1, 3, 5, 6}));
    ASSERT_TRUE(pMgr->CreateMainWindows(1, NULL));
    EXPECT_EQ(Numbers(), (std::vector<int> {1, 3, 5, 6, 2}));
}

TEST_F(FrameMgrAppTest, ExitAsksUnlessToldNotToAndRemembersHowManyWindowsWereOpen)
{
    struct Case {
        const char* name;
        int monitors;
        int windows;
        BOOL noConfirm;
        const char* setupFile;
        INT_PTR answer;
        size_t questions;
        BOOL closed;
        int lastOpened;
    };
    const Case cases[] = {
        {"No keeps the window", 1, 1, FALSE, "", IDNO, 1, FALSE, -1},
        {"Yes with a window per monitor opens the full limit next time", 1, 1, FALSE, "", IDYES, 1, TRUE, 0},
        {"two windows on one monitor", 1, 2, FALSE, "", IDYES, 1, TRUE, 2},
        {"told not to ask", 2, 1, TRUE, "", IDNO, 0, TRUE, 1},
        {"a setup file to run at exit", 1, 1, FALSE, "setup.deb", IDNO, 0, TRUE, 0},
    };
    for (const Case& c : cases) {
        UseMonitors(c.monitors);
        CFrameMgr* pMgr = StartManager(0);
        for (int i = 0; i < c.windows; ++i)
            ASSERT_TRUE(pMgr->CreateMainWindows(1, NULL));
        pMgr->SetNoExitConfirm(c.noConfirm);
        m_app->SetPendingUpdateImage(c.setupFile);
        m_app->WriteProfileInt("Settings", "LastMonitorOpened", -1);
        std::vector<CString> questions;
        {
            CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
                questions.push_back(request.text);
                *result = c.answer;
                return true;
            });
            pMgr->SendMessage(WM_COMMAND, ID_ZUL_EXIT);
            WaitUntil([] { return GetFrameMgr() == NULL; });
        }
        EXPECT_EQ(questions.size(), c.questions) << c.name;
        if (!questions.empty()) {
            EXPECT_EQ(questions[0], LoadResString(37181)) << c.name;
        }
        EXPECT_EQ(GetFrameMgr() == NULL, c.closed == TRUE) << c.name;
        EXPECT_EQ(LastOpened(), c.lastOpened) << c.name;
        m_app->SetPendingUpdateImage("");
        EndProgram();
    }
}

TEST_F(FrameMgrAppTest, NoWindowOpensOnceAllAreClosing)
{
    CFrameMgr* pMgr = StartManager(0);
    ASSERT_TRUE(pMgr->CreateMainWindows(1, NULL));
    ASSERT_TRUE(pMgr->CreateMainWindows(1, NULL));
    pMgr->CloseAll();
    EXPECT_EQ(pMgr->GetMainFrameCount(), 1) << "the first closes last";
    EXPECT_FALSE(pMgr->CreateMainWindows(1, NULL));
    EXPECT_EQ(pMgr->SendMessage(WM_ZUL_NEWMAINFRAME), 0);
    WaitUntil([] { return GetFrameMgr() == NULL; });
    EXPECT_EQ(GetFrameMgr(), nullptr);
}

// The desktop's log-out closes every main window through its own close, so
// each saves what it saves, and asks nothing.
TEST_F(FrameMgrAppTest, SigtermClosesEveryMainWindowThroughItsOwnCloseWithoutAsking)
{
    CFrameMgr* pMgr = StartManager(0);
    ASSERT_TRUE(pMgr->CreateMainWindows(1, NULL));
    ASSERT_TRUE(pMgr->CreateMainWindows(1, NULL));
    CMessageSpy first(pMgr->GetMainFrameAt(0)->GetSafeHwnd());
    CMessageSpy second(pMgr->GetMainFrameAt(1)->GetSafeHwnd());
    int nQuestions = 0;
    CScopedModalResponder responder([&](const CModalRequest&, INT_PTR* result) {
        ++nQuestions;
        *result = IDNO;
        return true;
    });
    ASSERT_EQ(std::raise(SIGTERM), 0);
    WaitUntil([] { return GetFrameMgr() == NULL; });
    EXPECT_EQ(GetFrameMgr(), nullptr);
    EXPECT_EQ(first.Count(WM_CLOSE), 1);
    EXPECT_EQ(second.Count(WM_CLOSE), 1);
    EXPECT_EQ(nQuestions, 0);
    EXPECT_EQ(LastOpened(), 2);
}

// The dialog's loop runs inside RunModal when the manager is asked to close:
// the dialog is cancelled first and the manager goes once RunModal is done.
TEST_F(FrameMgrAppTest, SigtermDuringAModalDialogCancelsItBeforeTheManagerGoes)
{
    CFrameMgr* pMgr = StartManager(0);
    ASSERT_TRUE(pMgr->CreateMainWindows(1, NULL));
    CDialog dlg(231, pMgr);
    bool bRaised = false;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
        if (request.kind == ZUL_MODAL_DIALOG && !bRaised) {
            bRaised = true;
            std::raise(SIGTERM);
        }
        ::Sleep(1);
        return false;
    });
    EXPECT_EQ(pMgr->RunModal(&dlg), IDCANCEL);
    EXPECT_TRUE(bRaised);
    WaitUntil([] { return GetFrameMgr() == NULL; });
    EXPECT_EQ(GetFrameMgr(), nullptr);
}

} // namespace
