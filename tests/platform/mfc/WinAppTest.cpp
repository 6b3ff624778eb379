#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CMainWnd : public CWnd {
public:
    int m_idleUpdates = 0;
    BOOL PreTranslateMessage(MSG* pMsg) override { return pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F5; }

protected:
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM, LPARAM)
    {
        ++m_idleUpdates;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMainWnd, CWnd)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

class CCountingFrame : public CFrameWnd {
public:
    int m_idleUpdates = 0;
    WPARAM m_lastDisableIfNoHandler = 2;

protected:
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
    {
        ++m_idleUpdates;
        m_lastDisableIfNoHandler = wParam;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCountingFrame, CFrameWnd)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

class CChildWnd : public CWnd {
public:
    BOOL PreTranslateMessage(MSG* pMsg) override { return pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F6; }
};

class CTestApp : public CWinApp {
public:
    explicit CTestApp(bool withWindow) : CWinApp("ZulTestApp"), m_withWindow(withWindow) {}
    BOOL InitInstance() override
    {
        if (m_withWindow) {
            if (!m_main.CreateEx(0, nullptr, "main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr))
                return FALSE;
            m_pMainWnd = &m_main;
        }
        return TRUE;
    }
    BOOL OnIdle(LONG lCount) override
    {
        m_counts.push_back(lCount);
        BOOL more = CWinApp::OnIdle(lCount);
        if (!more && m_counts.size() == 2)
            m_main.PostMessage(WM_USER);
        else if (!more)
            m_main.DestroyWindow();
        return more;
    }
    int ExitInstance() override
    {
        CWinApp::ExitInstance();
        return 3;
    }
    bool m_withWindow;
    CMainWnd m_main;
    std::vector<LONG> m_counts;
};

class WinAppTest : public CHeadlessDesktop {};

TEST_F(WinAppTest, RunIdlesWithACountThatRestartsAfterEachMessageAndEndsWithTheMainWindow)
{
    CTestApp app(true);
    EXPECT_EQ(AfxGetApp(), &app);
    EXPECT_EQ(AfxWinMain(nullptr, nullptr, const_cast<LPTSTR>(""), SW_SHOW), 3);
    EXPECT_EQ(app.m_counts, (std::vector<LONG>{0, 1, 0, 1}));
    EXPECT_EQ(app.m_main.m_idleUpdates, 2);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

// The terminal's main window is a hidden manager of the windows a user works
// in: their bars are brought up to date all the same, without disabling what
// no handler updates, and a frame that does not show is left alone.
TEST_F(WinAppTest, IdleUpdatesEveryShownFrameOfTheThreadBesideAHiddenMainWindow)
{
    CTestApp app(false);
    CMainWnd manager;
    ASSERT_TRUE(manager.CreateEx(0, nullptr, "manager", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr));
    app.m_pMainWnd = &manager;
    auto* pShown = new CCountingFrame;
    auto* pHidden = new CCountingFrame;
    ASSERT_TRUE(pShown->Create(nullptr, "shown", WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    ASSERT_TRUE(pHidden->Create(nullptr, "hidden", WS_OVERLAPPEDWINDOW));
    app.CWinApp::OnIdle(0);
    app.CWinApp::OnIdle(0);
    EXPECT_EQ(pShown->m_idleUpdates, 2);
    EXPECT_EQ(pShown->m_lastDisableIfNoHandler, WPARAM(FALSE)) << "a frame keeps what no handler updates";
    EXPECT_EQ(pHidden->m_idleUpdates, 0);
    EXPECT_EQ(manager.m_idleUpdates, 0);
    pShown->DestroyWindow();
    pHidden->DestroyWindow();
    app.m_pMainWnd = nullptr;
    manager.DestroyWindow();
}

TEST_F(WinAppTest, RunWithoutAMainWindowEndsAtOnce)
{
    CTestApp app(false);
    EXPECT_EQ(AfxWinMain(nullptr, nullptr, const_cast<LPTSTR>(""), SW_SHOW), 3);
}

TEST_F(WinAppTest, PreTranslateWalksFromTheTargetUpToTheMainWindow)
{
    CTestApp app(true);
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(AfxGetMainWnd(), &app.m_main);
    CChildWnd child;
    ASSERT_TRUE(child.Create(nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 10, 10), &app.m_main, 1));
    MSG msg = {child.m_hWnd, WM_KEYDOWN, VK_F6, 0, 0, {0, 0}};
    EXPECT_TRUE(app.PreTranslateMessage(&msg));
    msg.wParam = VK_F5;
    EXPECT_TRUE(app.PreTranslateMessage(&msg));
    msg.wParam = VK_F7;
    EXPECT_FALSE(app.PreTranslateMessage(&msg));
    child.DestroyWindow();
    app.m_pMainWnd = nullptr;
    app.m_main.DestroyWindow();
}

TEST_F(WinAppTest, ProfileFunctionsUseTheRegistryAfterSetRegistryKey)
{
    CWinApp app("ZulProfileApp");
    app.SetRegistryKey("Zul Test Company");
    EXPECT_STREQ(app.m_pszRegistryKey, "Zul Test Company");
    EXPECT_STREQ(app.m_pszProfileName, "ZulProfileApp");
    EXPECT_TRUE(app.WriteProfileString("Settings", "Name", "委託"));
    EXPECT_TRUE(app.WriteProfileInt("Settings", "Count", -4));
    BYTE bytes[] = {1, 0, 255};
    EXPECT_TRUE(app.WriteProfileBinary("Settings", "Blob", bytes, sizeof(bytes)));
    EXPECT_STREQ(app.GetProfileString("Settings", "Name"), "委託");
    EXPECT_EQ(static_cast<int>(app.GetProfileInt("Settings", "Count", 0)), -4);
    EXPECT_EQ(app.GetProfileInt("Settings", "Missing", 9), 9u);
    LPBYTE data = nullptr;
    UINT size = 0;
    ASSERT_TRUE(app.GetProfileBinary("Settings", "Blob", &data, &size));
    EXPECT_EQ(std::vector<BYTE>(data, data + size), std::vector<BYTE>(bytes, bytes + 3));
    delete[] data;
    HKEY key = app.GetSectionKey("Settings");
    EXPECT_NE(key, nullptr);
    ::RegCloseKey(key);
}

TEST_F(WinAppTest, ParseCommandLineFillsTheShellCommand)
{
    struct Case {
        const char* line;
        int command;
        const char* file;
        const char* printer;
        BOOL embedded;
    } cases[] = {
        {"", CCommandLineInfo::FileNew, "", "", FALSE},
        {"quotes.csv", CCommandLineInfo::FileOpen, "quotes.csv", "", FALSE},
        {"\"my file.txt\"", CCommandLineInfo::FileOpen, "my file.txt", "", FALSE},
        {"/p a.txt", CCommandLineInfo::FilePrint, "a.txt", "", FALSE},
        {"-pt a.txt prn drv port", CCommandLineInfo::FilePrintTo, "a.txt", "prn", FALSE},
        {"/Embedding", CCommandLineInfo::FileNew, "", "", TRUE},
        {"/unregserver", CCommandLineInfo::AppUnregister, "", "", FALSE},
    };
    CWinApp app("ZulParseApp");
    for (const Case& c : cases) {
        CCommandLineInfo info;
        app.m_lpCmdLine = const_cast<LPTSTR>(c.line);
        app.ParseCommandLine(info);
        EXPECT_EQ(info.m_nShellCommand, c.command) << c.line;
        EXPECT_STREQ(info.m_strFileName, c.file) << c.line;
        EXPECT_STREQ(info.m_strPrinterName, c.printer) << c.line;
        EXPECT_EQ(info.m_bRunEmbedded, c.embedded) << c.line;
        EXPECT_EQ(info.m_bShowSplash, !c.embedded) << c.line;
    }
}

} // namespace
