#include "frame/MainFrame.h"
#include "frame/FrameMgr.h"
#include "frame/HostApp.h"
#include "frame/KWPlugin.h"
#include "frame/PluginRegistry.h"
#include "frame/PluginTradeService.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "platform/kernel/Module.h"
#include "platform/test/TempFolder.h"
#include "quotedata/StockMgr.h"
#include "tests/frame/StartedFrameMgr.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

TEST(PluginTradeServiceTest, NumberTextsAndComparisons)
{
    CPluginTradeService service;
    struct Format {
        double value;
        const char* text;
    };
    for (const Format& f : {Format {2.5, "2.5"}, Format {3.0, "3"}, Format {0.12345, "0.1235"}, Format {-40.25, "-40.25"}})
        EXPECT_STREQ(service.FormatNumber(f.value), f.text) << f.value;
    struct Number {
        const char* text;
        BOOL number;
    };
    for (const Number& n : {Number {"12", TRUE}, Number {"-1.5", TRUE}, Number {"x9y", TRUE}, Number {"--1", FALSE},
             Number {"1.2.3", FALSE}, Number {"-.", FALSE}, Number {"", FALSE}})
        EXPECT_EQ(service.IsNumberText(n.text), n.number) << n.text;
    EXPECT_TRUE(service.IsEqual(1.00005, 1.0));
    EXPECT_FALSE(service.IsEqual(1.0002, 1.0));
    EXPECT_TRUE(service.IsGreaterOrEqual(0.99995, 1.0));
    EXPECT_FALSE(service.IsGreaterOrEqual(0.999, 1.0));
    EXPECT_TRUE(service.IsLessOrEqual(1.00005, 1.0));
    EXPECT_FALSE(service.IsLessOrEqual(1.001, 1.0));
}

class MainFramePluginsTest : public CStartedFrameMgr {
public:
    void SetUp() override
    {
        CStartedFrameMgr::SetUp();
        ASSERT_TRUE(m_pMgr->CreateMainWindows(0, NULL));
        m_pFrame = m_pMgr->GetMainFrameAt(0);
        ASSERT_NE(m_pFrame, nullptr);
    }

    static HWND PluginWindow() { return ::FindWindow("muKestrelTradeWnd", NULL); }
    int Running() const { return static_cast<int>(m_pMgr->GetPluginRegistry()->GetRunningPlugins().size()); }

    CMainFrame* m_pFrame = nullptr;
};

// The library loads once; a later start shows it again only when ready. The
// window's title shows that the trade service's slots are where the library
// expects them.
TEST_F(MainFramePluginsTest, ThePluginLoadsOnceAndShowsAgainWhenReady)
{
    ASSERT_TRUE(m_pFrame->LaunchPlugin("??KESTRELTRADE", TRUE));
    CPluginEntry* pEntry = m_pMgr->GetPluginRegistry()->Find("muKestrelTrade.dll");
    ASSERT_NE(pEntry, nullptr);
    HMODULE hModule = pEntry->m_hModule;
    HWND hWnd = PluginWindow();
    ASSERT_NE(hWnd, nullptr);
    EXPECT_TRUE(::IsWindowVisible(hWnd));
    char szTitle[64] = {};
    ::GetWindowText(hWnd, szTitle, sizeof(szTitle));
    EXPECT_STREQ(szTitle, "Kestrel 2.5");

    ::ShowWindow(hWnd, SW_HIDE);
    ::EnableWindow(hWnd, FALSE);
    EXPECT_TRUE(m_pFrame->LaunchPlugin("?KESTRELTRADE", TRUE));
    EXPECT_FALSE(::IsWindowVisible(hWnd));
    ::EnableWindow(hWnd, TRUE);
    EXPECT_TRUE(m_pFrame->LaunchPlugin("?KESTRELTRADE", TRUE));
    EXPECT_TRUE(::IsWindowVisible(hWnd));
    EXPECT_EQ(m_pMgr->GetPluginRegistry()->GetCount(), 1);
    EXPECT_EQ(m_pMgr->GetPluginRegistry()->Find("muKestrelTrade.dll")->m_hModule, hModule);

    // Keys typed into its window are the plug-in's; others are not.
    MSG own = {hWnd, WM_KEYDOWN, 'A', 0, 0, {}};
    MSG other = {m_pFrame->GetSafeHwnd(), WM_KEYDOWN, 'A', 0, 0, {}};
    EXPECT_TRUE(m_pMgr->PluginsPreTranslateMessage(&own));
    EXPECT_FALSE(m_pMgr->PluginsPreTranslateMessage(&other));
}

// Closing its window asks to be finished; the library stays and the next
// start makes a new plug-in from it.
TEST_F(MainFramePluginsTest, AFinishedPluginStartsAgainFromItsLoadedLibrary)
{
    ASSERT_TRUE(m_pFrame->LaunchPlugin("?KESTRELTRADE", TRUE));
    ::PostMessage(PluginWindow(), WM_CLOSE, 0, 0);
    PumpUntilIdle();
    EXPECT_EQ(Running(), 0);
    EXPECT_EQ(PluginWindow(), nullptr);
    CPluginEntry* pEntry = m_pMgr->GetPluginRegistry()->Find("muKestrelTrade.dll");
    ASSERT_NE(pEntry, nullptr);
    EXPECT_NE(pEntry->m_hModule, nullptr);

    ASSERT_TRUE(m_pFrame->LaunchPlugin("?KESTRELTRADE", TRUE));
    EXPECT_EQ(Running(), 1);
    ASSERT_NE(PluginWindow(), nullptr);
    EXPECT_TRUE(::IsWindowVisible(PluginWindow()));
}

// The main window that started it closes while another stays: the plug-in
// is reset and hides.
TEST_F(MainFramePluginsTest, TheStartingWindowsCloseResetsThePlugin)
{
    ASSERT_TRUE(m_pMgr->CreateMainWindows(1, NULL));
    ASSERT_EQ(m_pMgr->GetMainFrameCount(), 2);
    CMainFrame* pSecond = m_pMgr->GetMainFrameAt(1);
    ASSERT_TRUE(pSecond->LaunchPlugin("?KESTRELTRADE", TRUE));
    ASSERT_TRUE(::IsWindowVisible(PluginWindow()));
    pSecond->DestroyWindow();
    PumpUntilIdle();
    EXPECT_FALSE(::IsWindowVisible(PluginWindow()));
    EXPECT_EQ(Running(), 1);
}

// Only the program folder's Plugin folder is searched: a library in the
// Plugin folder of the current folder never loads, nor an id not known.
TEST_F(MainFramePluginsTest, OnlyTheProgramsOwnPluginFolderIsSearched)
{
    zultest::CTempFolder here;
    std::filesystem::create_directories(here.Path() + "/Plugin");
    std::filesystem::copy_file(ZulProgramFolder() + "/Plugin/libmuKestrelTrade.so", here.Path() + "/Plugin/libmuStray.so");
    char szWas[4096] = {};
    ASSERT_NE(getcwd(szWas, sizeof(szWas)), nullptr);
    ASSERT_EQ(chdir(here.Path().c_str()), 0);
    EXPECT_TRUE(m_pFrame->LoadPlugin("muStray.dll", TRUE));
    EXPECT_EQ(chdir(szWas), 0);
    // A query that names no plug-in is left to the address's command.
    EXPECT_FALSE(m_pFrame->LaunchPlugin("?OTHERTRADE", TRUE));
    EXPECT_FALSE(m_pFrame->LaunchPlugin("", TRUE));
    EXPECT_EQ(m_pMgr->GetPluginRegistry()->GetCount(), 0);
    EXPECT_EQ(PluginWindow(), nullptr);
}

// Service 20 is made once; its one property is the alert history window's.
TEST_F(MainFramePluginsTest, TheSettingServiceKeepsTheAlertHistoryChoice)
{
    CHostApp* pApp = m_pMgr->GetHostApp();
    ASSERT_NE(pApp, nullptr);
    auto* pService = static_cast<IHostSettingService*>(pApp->GetService(20));
    ASSERT_NE(pService, nullptr);
    EXPECT_EQ(pApp->GetService(20), pService);
    EXPECT_EQ(pApp->GetService(19), nullptr);
    EXPECT_TRUE(pService->SetProperty("m_bShowAlertHistDlg", 5));
    EXPECT_STREQ(pService->GetProperty("m_bShowAlertHistDlg"), "TRUE");
    EXPECT_TRUE(pService->SetProperty("m_bShowAlertHistDlg", 0));
    EXPECT_STREQ(pService->GetProperty("m_bShowAlertHistDlg"), "FALSE");
    EXPECT_STREQ(pService->GetProperty("m_bshowalerthistdlg"), "");
    EXPECT_FALSE(pService->SetProperty("m_bshowalerthistdlg", 1));
    EXPECT_STREQ(pService->GetProperty("m_bShowAlertHistDlg"), "FALSE");
    EXPECT_FALSE(pService->GetAppValue("APPID").IsEmpty());
    EXPECT_STREQ(pService->GetAppValue(""), "");
    EXPECT_STREQ(pService->GetAppValue("NoSuchKey"), "");
}

class CLoginListener : public IKWAppListener {
public:
    void OnLoginStateChanged(BOOL bLoggedOut) override { m_told.push_back(bLoggedOut); }
    std::vector<BOOL> m_told;
};

// The window's login notices reach the plug-ins' listeners: a logout as TRUE,
// a login as FALSE, the other states not at all.
TEST_F(MainFramePluginsTest, TheListenersAreToldOfLoginsAndLogouts)
{
    CHostApp* pApp = m_pMgr->GetHostApp();
    ASSERT_NE(pApp, nullptr);
    CLoginListener first;
    CLoginListener second;
    EXPECT_FALSE(pApp->AddListener(nullptr));
    EXPECT_TRUE(pApp->AddListener(&first));
    EXPECT_FALSE(pApp->AddListener(&first));
    EXPECT_TRUE(pApp->AddListener(&second));
    for (const char* pszText : {"2 ", "1 ", "3 ", "0 "}) {
        BYTE record[MUS_NOTIFY_RECORD_SIZE] = {};
        const int nConnStateCommand = 18;
        memcpy(record + MUS_NOTIFY_CMD_CODE_OFFSET, &nConnStateCommand, sizeof nConnStateCommand);
        strcpy(reinterpret_cast<char*>(record) + MUS_NOTIFY_CMD_TEXT_OFFSET, pszText);
        m_pFrame->SendMessage(WM_ZUL_LOGINNOTIFY, MUS_NOTIFY_COMMAND, reinterpret_cast<LPARAM>(record));
    }
    EXPECT_EQ(first.m_told, (std::vector<BOOL> {FALSE, TRUE}));
    EXPECT_EQ(second.m_told, first.m_told);
    EXPECT_TRUE(pApp->RemoveListener(&first));
    EXPECT_FALSE(pApp->RemoveListener(nullptr));
    pApp->NotifyLoginState(0);
    EXPECT_EQ(first.m_told.size(), 2u);
    EXPECT_EQ(second.m_told.size(), 3u);
    EXPECT_TRUE(pApp->RemoveListener(&second));
    EXPECT_EQ(pApp->GetLoginState(), m_pFrame->IsLoggedIn() ? 0 : 1);
}

} // namespace
