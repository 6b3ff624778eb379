#include "frame/MainFrame.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/TextUtil.h"
#include "base/ModalGuard.h"
#include "base/QuoteFieldColors.h"
#include "frame/FrameMgr.h"
#include "frame/FrameService.h"
#include "frame/HostApp.h"
#include "frame/KWPlugin.h"
#include "frame/PluginRegistry.h"
#include "frame/PluginTradeService.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "platform/core/PathMap.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kernel/Module.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/MessageSpy.h"
#include "platform/test/desktop/PlainWindow.h"
#include "quotedata/StockMgr.h"
#include "servers/ServerModules.h"
#include "tests/frame/StartedFrameMgr.h"
#include "tests/plugins/KestrelReadings.h"
#include "tests/quotedata/StockMgrOverMarket.h"
#include "trade/quicktrade/TradeHtmlMsgDlg.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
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
    for (const Number& n : {Number {"12", TRUE}, Number {"-1.5", TRUE}, Number {"x9y", TRUE}, Number {"1-2.3", TRUE},
             Number {"1a", TRUE}, Number {"--1", FALSE}, Number {"1..2", FALSE}, Number {"abc", FALSE},
             Number {"1.2.3", FALSE}, Number {"-.", FALSE}, Number {"", FALSE}})
        EXPECT_EQ(service.IsNumberText(n.text), n.number) << n.text;
    EXPECT_TRUE(service.IsEqual(1.00005, 1.0));
    EXPECT_FALSE(service.IsEqual(1.0002, 1.0));
    EXPECT_TRUE(service.IsGreaterOrEqual(0.99995, 1.0));
    EXPECT_TRUE(service.IsGreaterOrEqual(1.00005, 1.0001));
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

// The frame service reached through the pointer the host hands out, as a
// plug-in reaches it: each slot answers from the first window's colour set.
TEST_F(MainFramePluginsTest, TheHostsFrameServiceAnswersFromTheWindowsColourSet)
{
    IKWFrameService* pService = m_pMgr->GetHostApp()->GetFrameService();
    ASSERT_NE(pService, nullptr);
    EXPECT_EQ(pService, m_pFrame->GetFrameService());
    CColorSet* pSet = m_pFrame->GetColorSet();
    ASSERT_NE(pSet, nullptr);
    struct Style {
        int nIndex;
        int nStyle;
        COLORREF color;
    };
    for (const Style& c : {Style {0, 0, pSet->GetStyleColor(0, 0)}, Style {618, 5, pSet->GetStyleColor(618, 5)},
             Style {619, 0, 0}, Style {0, 6, 0}, Style {12, -1, pSet->GetColor(12)}})
        EXPECT_EQ(pService->GetStyleColor(c.nIndex, c.nStyle), c.color) << c.nIndex << "," << c.nStyle;
    EXPECT_EQ(pService->GetColorStyle(), pSet->GetStyle());
    EXPECT_EQ(pService->GetColor(20), pSet->GetColor(20));
    EXPECT_EQ(pService->GetColorAlpha(0), 255);
    EXPECT_EQ(pService->GetColorAlpha2(7, 0), 255);
    EXPECT_EQ(pService->GetSymbolColor(""), 0u);
    EXPECT_EQ(pService->GetSymbolColor("2330.TW"), GetSymbolColor2("2330.TW", pSet));
    EXPECT_EQ(pService->GetSymbolColorInStyle("", -1), 0u);
    EXPECT_EQ(pService->GetSymbolColorInStyle("2330.TW", 1), GetSymbolListColorOfStyle("2330.TW", pSet, 1));

    // Without a window there is no colour set to answer from.
    CFrameService loose(nullptr);
    EXPECT_EQ(loose.GetColorAlpha(0), 0);
    EXPECT_EQ(loose.GetStyleColor(12, -1), 0u);
    EXPECT_EQ(loose.GetSymbolColor("2330.TW"), 0u);
}

// The plug-in asks the host for the frame service as it starts, reads the
// colours through it, and hears of the user's next colour set once.
TEST_F(MainFramePluginsTest, ThePluginReadsTheFrameServiceAndHearsOfANewColourSetOnce)
{
    ASSERT_TRUE(m_pFrame->LaunchPlugin("?KESTRELTRADE", TRUE));
    CPluginEntry* pEntry = m_pMgr->GetPluginRegistry()->Find("muKestrelTrade.dll");
    ASSERT_NE(pEntry, nullptr);
    auto pfnReadings = reinterpret_cast<KestrelReadingsFn>(::GetProcAddress(pEntry->m_hModule, "KestrelReadings"));
    ASSERT_NE(pfnReadings, nullptr);
    KestrelReadings read = {};
    ASSERT_TRUE(pfnReadings(&read));
    CColorSet* pSet = m_pFrame->GetColorSet();
    EXPECT_TRUE(read.bService);
    EXPECT_EQ(read.nStyle, pSet->GetStyle());
    EXPECT_EQ(read.crColor0, pSet->GetColor(0));
    EXPECT_EQ(read.crSymbol, GetSymbolColor2("2330.TW", pSet));
    EXPECT_EQ(read.crStyle12, pSet->GetColor(12));
    EXPECT_EQ(read.nAlpha, 255);
    EXPECT_EQ(read.nChanges, 0);

    // The window takes commands only over the login connection.
    SetServerConnState(2);
    m_pFrame->SendMessage(WM_COMMAND, pSet->GetStyle() == 1 ? 6401 : 6402);
    SetServerConnState(0);
    PumpUntilIdle();
    ASSERT_TRUE(pfnReadings(&read));
    EXPECT_EQ(read.nChanges, 1);
}

// The started program over the simulated market, whose symbols the quote hub
// then knows, with the shipped configuration beside the program.
class MainFramePluginsOverMarketTest : public MainFramePluginsTest {
public:
    void SetUp() override
    {
        MainFramePluginsTest::SetUp();
        CString strName = GetProgramBaseName() + ".XML";
        strName.MakeUpper();
        m_strConfig = ZulNativePath(GetAppPaths()->GetRootFolder()) + "/" + strName.GetString();
        std::filesystem::copy_file(ZulFindInstallFile("ZULKOR.XML"), m_strConfig,
            std::filesystem::copy_options::overwrite_existing);
        m_pStockMgr = zultest::StartStockMgrOverMarket();
        ASSERT_NE(m_pStockMgr, nullptr);
    }
    void TearDown() override
    {
        g_pStockMgr = NULL;
        m_pStockMgr.reset();
        MainFramePluginsTest::TearDown();
        ZNFini();
        std::filesystem::remove(m_strConfig);
    }

    std::unique_ptr<CStockMgr> m_pStockMgr;
    std::string m_strConfig;
};

// The host's symbol menu ends with "add to list" and makes the symbol the
// window's command text; tracked, the window's own commands go to it and
// every other answer to the window given.
TEST_F(MainFramePluginsOverMarketTest, TheSymbolMenuSendsTheWindowsOwnCommandsToTheWindow)
{
    CHostApp* pApp = m_pMgr->GetHostApp();
    EXPECT_EQ(pApp->BuildSymbolMenu(""), nullptr);
    std::unique_ptr<CMenu> pMenu(pApp->BuildSymbolMenu("2330.TW"));
    ASSERT_NE(pMenu, nullptr);
    const int nLast = pMenu->GetMenuItemCount() - 1;
    ASSERT_GE(nLast, 0);
    EXPECT_EQ(pMenu->GetMenuItemID(nLast), 6118u);
    CString strText;
    pMenu->GetMenuString(nLast, strText, MF_BYPOSITION);
    EXPECT_EQ(strText, LoadResString(40031));
    EXPECT_EQ(m_pFrame->GetSymbolCommandText(), "2330.TW");

    HWND hOther = zultest::CreatePlainWindow();
    ASSERT_NE(hOther, nullptr);
    CMessageSpy frameSpy(m_pFrame->GetSafeHwnd());
    CMessageSpy otherSpy(hOther);
    std::vector<INT_PTR> answers = {8070, 6118, 0};
    size_t nAsked = 0;
    {
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
            if (request.kind != ZUL_MODAL_MENU || nAsked >= answers.size())
                return false;
            if (nAsked == 0)
                SaveWindowPng(request.hwnd, "frame/plugin-symbol-menu");
            *result = answers[nAsked++];
            return true;
        });
        CRect rc;
        m_pFrame->GetWindowRect(&rc);
        for (size_t i = 0; i < answers.size(); ++i)
            pApp->TrackSymbolMenu(pMenu.get(), 0, rc.left + 40, rc.top + 60, CWnd::FromHandle(hOther));
    }
    EXPECT_EQ(nAsked, answers.size());
    auto commands = [](const CMessageSpy& spy) {
        std::vector<WPARAM> ids;
        for (const CSpiedMessage& msg : spy.Messages())
            if (msg.message == WM_COMMAND)
                ids.push_back(msg.wParam);
        return ids;
    };
    // The window's own start may post commands of its own meanwhile.
    const std::vector<WPARAM> toFrame = commands(frameSpy);
    EXPECT_EQ(std::count(toFrame.begin(), toFrame.end(), 8070u), 1);
    EXPECT_EQ(std::count(toFrame.begin(), toFrame.end(), 6118u), 0);
    EXPECT_EQ(std::count(toFrame.begin(), toFrame.end(), 0u), 0);
    EXPECT_EQ(commands(otherSpy), (std::vector<WPARAM> {6118, 0}));
    ::DestroyWindow(hOther);
}

// The application's values by key; the slots that open dialogs do nothing
// while another dialog is open, and say so.
TEST_F(MainFramePluginsTest, TheHostsValuesAndItsModalSlots)
{
    CHostApp* pApp = m_pMgr->GetHostApp();
    for (const char* pszKey : {"APPVERSION", "DDESERVERNAME", "UserPath", "UserDataPath", "APPID", "InstallFolder",
             "APPLANG", "DefaultUserFolder"})
        EXPECT_EQ(pApp->GetAppValue(pszKey), GetAppContext()->GetAppValue(pszKey)) << pszKey;
    EXPECT_FALSE(pApp->GetAppValue("APPID").IsEmpty());
    EXPECT_EQ(pApp->GetAppValue(""), "");
    EXPECT_EQ(pApp->GetAppValue("OTHER"), "");
    EXPECT_EQ(pApp->GetUserValue("ZNKEY"), GetAppContext()->GetUserValue("ZNKEY"));
    EXPECT_EQ(pApp->GetService(17), nullptr);

    // A host without a main window answers its failure values.
    CHostApp loose;
    EXPECT_EQ(loose.GetLoginState(), 2);
    EXPECT_EQ(loose.GetFrameService(), nullptr);
    EXPECT_EQ(loose.BuildSymbolMenu("2330.TW"), nullptr);
    EXPECT_FALSE(loose.OpenLink("2330.TW", 0));

    std::vector<CString> boxes;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        if (request.kind != ZUL_MODAL_MESSAGEBOX)
            return false;
        boxes.push_back(request.text);
        *result = IDOK;
        return true;
    });
    EXPECT_TRUE(pApp->CanShowModal());
    EXPECT_FALSE(pApp->OpenLink("2330.TW", 5));
    {
        CModalGuard open;
        EXPECT_FALSE(pApp->CanShowModal());
        EXPECT_FALSE(pApp->OpenLink("2330.TW", 0));
        CString strSymbol = "2330";
        CString strName;
        EXPECT_FALSE(pApp->SearchSymbol(m_pFrame->GetSafeHwnd(), strSymbol, strName, 0));
        EXPECT_EQ(strSymbol, "2330");
    }
    ASSERT_FALSE(boxes.empty());
    for (const CString& strBox : boxes)
        EXPECT_EQ(strBox, LoadResString(35077));
    boxes.clear();
    EXPECT_TRUE(pApp->OpenLink("2330.TW", 0));
    EXPECT_TRUE(boxes.empty());
}

// Typed text resolves to the symbol and its title; the message dialog shows
// the HTML text over the plain one and answers OK.
TEST_F(MainFramePluginsOverMarketTest, TheTradeServiceResolvesSymbolsAndShowsItsMessageDialog)
{
    IKWTradeService* pTrade = m_pMgr->GetHostApp()->GetTradeService();
    ASSERT_NE(pTrade, nullptr);
    CString strSymbol;
    CString strTitle;
    ASSERT_TRUE(pTrade->ResolveSymbol(m_pFrame, "2330", &strSymbol, &strTitle));
    EXPECT_EQ(strSymbol, "2330.TW");
    EXPECT_FALSE(strTitle.IsEmpty());
    EXPECT_EQ(pTrade->GetTradeMainUID(), "");

    struct Shown {
        BOOL bHtml;
        BOOL bText;
        BOOL bCancel;
    };
    std::vector<Shown> shown;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        if (request.kind != ZUL_MODAL_DIALOG)
            return false;
        HWND hHtml = ::GetDlgItem(request.hwnd, TRADEHTMLMSG_HTML);
        shown.push_back({hHtml != NULL && ::IsWindowVisible(hHtml),
            ::IsWindowVisible(::GetDlgItem(request.hwnd, TRADEHTMLMSG_TEXT)),
            ::IsWindowVisible(::GetDlgItem(request.hwnd, IDCANCEL))});
        *result = shown.size() == 1 ? IDOK : IDCANCEL;
        return true;
    });
    EXPECT_TRUE(pTrade->ShowMessage("<b>Kestrel</b>", "Kestrel", m_pFrame->GetSafeHwnd()));
    EXPECT_FALSE(pTrade->ShowMessage("", "Kestrel", m_pFrame->GetSafeHwnd()));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[0].bHtml);
    EXPECT_FALSE(shown[0].bText);
    EXPECT_FALSE(shown[1].bHtml);
    EXPECT_TRUE(shown[1].bText);
    EXPECT_TRUE(shown[0].bCancel);
}

} // namespace
