#include "html/HtmlViewWnd.h"

#include "base/BrowserUtil.h"
#include "base/AppContext.h"
#include "base/Sha256.h"
#include "tests/app/TestApp.h"
#include "base/ModalGuard.h"
#include "base/SysParam.h"
#include "brokersim/BrokerSim.h"
#include "frame/MainFrame.h"
#include "html/HtmlMenuState.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "pages/views/muView.h"
#include "panes/PaneWnd.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/ModalResponder.h"
#include "quotedata/StockMgr.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

TEST(HtmlViewWnd, TheListSuffixGoesOnlyUpToItsListPart)
{
    struct {
        const char* in;
        const char* out;
    } const cases[] = {
        {"http://h/p.htm?s=2330|TSE&c=1", "http://h/p.htm?s=2330&c=1"},
        {"http://h/p.htm?s=2330|TSE", "http://h/p.htm?s=2330|TSE"},
        {"http://h/p.htm?s=2330", "http://h/p.htm?s=2330"},
        {"|x&c", "&c"},
    };
    for (const auto& c : cases) {
        CString strUrl = c.in;
        CHtmlViewWnd::StripListSuffix(strUrl);
        EXPECT_EQ(strUrl, c.out) << c.in;
    }
}

namespace {

CBrokerSimReply Page(const std::string& body)
{
    CBrokerSimReply reply;
    reply.strBody = body;
    reply.strContentType = "text/html; charset=utf-8";
    reply.gzip = CBrokerSimReply::GzipNone;
    return reply;
}

// A logged-in main window whose pages' HTML host is the test's responder.
class HtmlViewWndTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ASSERT_TRUE(MULogInit(m_logs.Path().c_str(), 0, MULOG_LEVEL_SUMMARY | MULOG_LEVEL_ERROR, FALSE, FALSE, 0));
        ASSERT_TRUE(m_host.Start());
        ASSERT_TRUE(m_other.Start());
        m_host.SetReply("a.htm", Page("<html><head><title>Page A</title></head><body>page a</body></html>"));
        m_other.SetReply("b.htm", Page("<html><body>elsewhere</body></html>"));
        g_pStockMgr = &m_hub;
        m_hub.SetHtmlHost(("127.0.0.1:" + std::to_string(m_host.GetPort()) + "/html").c_str());
        zultest::InstallAppWindowCalls();
        m_app->SetRegistryKey("ZulHtmlViewWndTest");
        GetSysParam()->SetUseLastPage(FALSE);
        m_pFrame = new CMainFrame;
        ASSERT_TRUE(m_pFrame->CreateMain(0, NULL));
        m_hWndFrame = m_pFrame->GetSafeHwnd();
        m_pFrame->ShowWindow(SW_SHOW);
        PumpUntilIdle();
        ASSERT_TRUE(m_pFrame->ActivateChild(0, FALSE, FALSE));
        m_hLoginSink = zultest::CreatePlainWindow();
        ASSERT_TRUE(MUSLogin(m_hLoginSink, "viewuser", "secret", "127.0.0.1", "mussvr", "", ""));
        ZulClearInternetCookies();
    }
    void TearDown() override
    {
        if (MUSIsLogin())
            MUSLogout(m_hLoginSink);
        ::DestroyWindow(m_hLoginSink);
        if (::IsWindow(m_hWndFrame))
            ::DestroyWindow(m_hWndFrame);
        PumpUntilIdle();
        g_pStockMgr = NULL;
        MULogFini();
        m_host.Stop();
        m_other.Stop();
        CLanguagePackDesktop::TearDown();
    }
    std::string HostUrl(const std::string& page) const
    {
        return "http://127.0.0.1:" + std::to_string(m_host.GetPort()) + "/html/" + page;
    }
    std::string OtherUrl(const std::string& page) const
    {
        // Cookies are kept by host name, whatever the port: another site has another name.
        return "http://localhost:" + std::to_string(m_other.GetPort()) + "/html/" + page;
    }
    CHtmlViewWnd* Open(const std::string& url)
    {
        if (m_pFrame->OpenPage(url.c_str(), 2) == nullptr)
            return nullptr;
        CmuView* pView = m_pFrame->GetActivePageView();
        auto* pHtml = pView != nullptr ? dynamic_cast<CHtmlViewWnd*>(pView->GetContentWnd()) : nullptr;
        if (pHtml != nullptr && pHtml->GetHtmlCtrl() != nullptr)
            pHtml->GetHtmlCtrl()->WaitForDocComplete(5000);
        return pHtml;
    }

    zultest::CTempFolder m_logs;
    CBrokerSim m_host;
    CBrokerSim m_other;
    CStockMgr m_hub;
    std::unique_ptr<CWinApp> m_app = zultest::MakeApp();
    CMainFrame* m_pFrame = nullptr;
    HWND m_hWndFrame = nullptr;
    HWND m_hLoginSink = nullptr;
};

} // namespace

TEST_F(HtmlViewWndTest, OnlyTheHtmlServerGetsTheUserHeadersAndCookies)
{
    CHtmlViewWnd* pView = Open(HostUrl("a.htm|TSE&c=1"));
    ASSERT_NE(pView, nullptr);
    ASSERT_TRUE(m_host.WaitForRequests(1, 5000));
    CBrokerSimRequest request = m_host.GetLastRequest();
    // The list part stays out of what is sent.
    EXPECT_EQ(request.strPath, "/html/a.htm&c=1");
    EXPECT_EQ(request.Header("ZULUser2"), "viewuser");
    EXPECT_EQ(request.Header("HELPTREE"), "1");
    EXPECT_FALSE(request.Header("ZN-COOKIE").empty());
    EXPECT_NE(request.Header("Cookie").find("ZULUser=viewuser"), std::string::npos);
    EXPECT_NE(request.Header("Cookie").find("ZN_COOKIE="), std::string::npos);
    const std::string strKey = request.Header("ZN-COOKIE");

    pView->NavigateUrl(OtherUrl("b.htm").c_str(), FALSE, TRUE);
    pView->GetHtmlCtrl()->WaitForDocComplete(5000);
    ASSERT_TRUE(m_other.WaitForRequests(1, 5000));
    CBrokerSimRequest foreign = m_other.GetLastRequest();
    for (const char* name : {"ZULUser", "ZULUser2", "ZN-COOKIE", "ZNInitString", "Cookie", "HELPTREE"})
        EXPECT_FALSE(foreign.HasHeader(name)) << name;
    EXPECT_EQ(pView->GetNavigateCount(), 1);

    // The help marker stays out of what is sent, and in the view's address.
    m_host.ClearRequests();
    pView->NavigateUrl(HostUrl("a.htm;KWHELP").c_str(), FALSE, TRUE);
    pView->GetHtmlCtrl()->WaitForDocComplete(5000);
    ASSERT_TRUE(m_host.WaitForRequests(1, 5000));
    EXPECT_EQ(m_host.GetLastRequest().strPath, "/html/a.htm");
    EXPECT_EQ(pView->GetAddress(), HostUrl("a.htm;KWHELP").c_str());

    MULogFini();
    std::string log = m_logs.AllText();
    EXPECT_NE(log.find("CHtmlViewWnd::GetUserKey() : ZULUser : ***"), std::string::npos);
    EXPECT_EQ(log.find(strKey), std::string::npos);
    EXPECT_EQ(log.find("ZULUser : viewuser"), std::string::npos);
}

TEST_F(HtmlViewWndTest, TheDocumentFollowsThePageItShows)
{
    CHtmlViewWnd* pView = Open(HostUrl("a.htm"));
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->GetPageUrl(), HostUrl("a.htm").c_str());
    EXPECT_EQ(pView->GetTitle(), "Page A");
    CString strBody;
    pView->GetHtmlCtrl()->GetHtmlBody(strBody);
    EXPECT_EQ(strBody, "page a");
    // A new top-level PDF empties what the page told, but the document keeps
    // the page's address.
    EXPECT_FALSE(pView->SetDocumentAddress(HostUrl("report.PDF").c_str(), FALSE, TRUE));
    EXPECT_EQ(pView->GetPageUrl(), "");
    EXPECT_EQ(pView->GetTitle(), "");
    EXPECT_EQ(pView->GetAddress(), HostUrl("a.htm").c_str());
}

TEST_F(HtmlViewWndTest, HttpTwoPagesAreFetchedOverHttpAndKeepTheirScheme)
{
    std::string strUrl = "http2://127.0.0.1:" + std::to_string(m_host.GetPort()) + "/html/a.htm";
    CHtmlViewWnd* pView = Open(strUrl);
    ASSERT_NE(pView, nullptr);
    ASSERT_TRUE(m_host.WaitForRequests(1, 5000));
    EXPECT_EQ(m_host.GetLastRequest().strPath, "/html/a.htm");
    EXPECT_EQ(pView->GetAddress(), strUrl.c_str());
}

TEST_F(HtmlViewWndTest, StyleSheetAndDataItemsFollowThePageCalls)
{
    CHtmlViewWnd* pView = Open(HostUrl("a.htm"));
    ASSERT_NE(pView, nullptr);
    CString strCss = "kept";
    pView->GetSystemValue("CSSTYPE", "", "", strCss);
    EXPECT_EQ(strCss, "kept");
    pView->SetOption("0", "2");
    pView->SetOption("1", "1");
    pView->GetSystemValue("CSSTYPE", "", "", strCss);
    EXPECT_EQ(strCss, "kept");
    pView->SetOption("0", "1");
    pView->GetSystemValue("CSSTYPE", "", "", strCss);
    EXPECT_NE(strCss.Find("font-size"), -1);
    EXPECT_EQ(strCss.Find("[FONTSIZE"), -1);

    pView->AddHtmlData("QUOTE", "2330", "name,price");
    pView->AddHtmlData("QUOTE", "2330", "name,price");
    EXPECT_TRUE(pView->IsHtmlDataRegistered("QUOTE", "2330", "name,price"));
    pView->RemoveHtmlData("OTHER", "2330", "name,price");
    EXPECT_TRUE(pView->IsHtmlDataRegistered("QUOTE", "2330", "name,price"));
    EXPECT_EQ(pView->SendMessage(WM_ZUL_QUOTEDATA, 7, 0), 1);
    pView->SendMessage(WM_MU_REFRESH, 0, 0);
    EXPECT_FALSE(pView->IsHtmlDataRegistered("QUOTE", "2330", "name,price"));
}

TEST_F(HtmlViewWndTest, TheSymbolInformationPageComesFromTheHtmlServer)
{
    CHtmlViewWnd* pView = Open(HostUrl("symbol/info.htm?s=2330.TW"));
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->GetTitle(), "2330.TW 台積電");
    CString strBody;
    pView->GetHtmlCtrl()->GetHtmlBody(strBody);
    EXPECT_NE(strBody.Find("近20日"), -1);
    SaveWindowPng(pView->GetHtmlCtrl()->GetSafeHwnd(), "html/symbol-info");
}

TEST_F(HtmlViewWndTest, AnAnswerThatIsNoPageGoesToTheDesktopsBrowser)
{
    std::vector<std::vector<std::string>> launched;
    SetBrowserLauncher([&launched](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return TRUE;
    });
    CBrokerSimReply pdf = Page("%PDF-1.4");
    pdf.strContentType = "application/pdf";
    m_host.SetReply("report.pdf", pdf);
    CHtmlViewWnd* pView = Open(HostUrl("a.htm"));
    ASSERT_NE(pView, nullptr);
    pView->NavigateUrl(HostUrl("report.pdf").c_str(), FALSE, TRUE);
    pView->GetHtmlCtrl()->WaitForDocComplete(5000);
    SetBrowserLauncher(nullptr);
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", HostUrl("report.pdf")}));
    CString strBody;
    pView->GetHtmlCtrl()->GetHtmlBody(strBody);
    EXPECT_EQ(strBody, "page a");
}

TEST_F(HtmlViewWndTest, TheHelpMenuIsAskedForOncePerKey)
{
    CHtmlViewWnd* pView = Open(HostUrl("a.htm"));
    ASSERT_NE(pView, nullptr);
    CHtmlMenuState* pMenu = pView->GetHelpMenu();
    ASSERT_NE(pMenu, nullptr);
    pView->OnGetHtmlMenuData("menu", "2330");
    EXPECT_EQ(pMenu->GetRequestA(), "menu");
    EXPECT_EQ(pMenu->GetRequestB(), "2330");
    EXPECT_FALSE(pView->IsHelpMenuShown());
    pView->SetHelpMenuParams("SYM$2330");
    // The same key again only shows the menu it has.
    pView->OnGetHtmlMenuData("menu", "2330");
    EXPECT_TRUE(pView->IsHelpMenuShown());
    EXPECT_EQ(pMenu->GetParams(), "SYM$2330");
    // "-1" asks for nothing and forgets the second text.
    pView->OnGetHtmlMenuData("menu", "-1");
    EXPECT_EQ(pMenu->GetRequestB(), "-1");
    EXPECT_EQ(pMenu->GetRequestA(), "menu");
    // Another key starts afresh.
    pView->OnGetHtmlMenuData("other", "2317");
    EXPECT_EQ(pMenu->GetParams(), "");
    EXPECT_EQ(pMenu->GetRequestA(), "other");
}

TEST_F(HtmlViewWndTest, ThePagePrintsAtThePrintersScale)
{
    m_host.SetReply("block.htm", Page("<html><body style='margin:0'><table cellspacing='0' cellpadding='0'>"
                                      "<tr><td bgcolor='#00ff00' width='100'>&nbsp;<br>&nbsp;</td></tr></table>"
                                      "</body></html>"));
    CHtmlViewWnd* pView = Open(HostUrl("block.htm"));
    ASSERT_NE(pView, nullptr);
    CClientDC screen(pView);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 400, 300));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 400, 300, RGB(255, 0, 0));
    dc.SetMapMode(MM_ISOTROPIC);
    dc.SetWindowExt(100, 100);
    dc.SetViewportExt(200, 200);
    pView->Print(&dc, 1, 0, nullptr);
    dc.SetMapMode(MM_TEXT);
    // Twice the page's size: the cell of 100 pixels reaches past x 100.
    EXPECT_EQ(dc.GetPixel(180, 20), RGB(0, 255, 0));
    EXPECT_EQ(dc.GetPixel(220, 20), RGB(255, 255, 255));
    dc.SelectObject(pOld);
}

TEST_F(HtmlViewWndTest, PageCallsReachTheMainWindow)
{
    CHtmlViewWnd* pView = Open(HostUrl("a.htm"));
    ASSERT_NE(pView, nullptr);
    const struct {
        std::function<void()> call;
        int nKind;
        const char* pszParam;
    } links[] = {
        {[&] { pView->PostLink("p1", '1'); }, 0, "p1"},
        {[&] { pView->PostLink("p2", 'x'); }, 51, "p2"},
        {[&] { pView->PostNotice("n", ""); }, 52, "n"},
        {[&] { pView->OpenLink("o"); }, 0, "o"},
    };
    for (const auto& link : links) {
        link.call();
        EXPECT_EQ(m_pFrame->GetLinkKind(), link.nKind) << link.pszParam;
        CString strParam = link.nKind >= 50 ? m_pFrame->GetSymbolCommandText() : m_pFrame->GetLinkParam();
        EXPECT_EQ(strParam, link.pszParam);
    }

    pView->SetSharedValues("a", "b", "c");
    pView->SetNamedSharedValue("k", "v");
    CString strValue;
    for (int n = 0; n < 3; ++n) {
        pView->GetSharedValue(n, strValue);
        EXPECT_EQ(strValue, CString(static_cast<char>('a' + n)));
    }
    pView->GetSharedValue(3, strValue);
    EXPECT_EQ(strValue, "");
    pView->GetNamedSharedValue("k", strValue);
    EXPECT_EQ(strValue, "v");
    // Another child frame has values of its own.
    CString strKey;
    m_pFrame->GetChildValue('n', "k", strKey);
    EXPECT_EQ(strKey, "v");
    m_pFrame->SetActiveChildID(m_pFrame->GetActiveChildID() + 1);
    m_pFrame->GetChildValue('n', "k", strKey);
    EXPECT_EQ(strKey, "");
    m_pFrame->SetActiveChildID(m_pFrame->GetActiveChildID() - 1);

    BOOL bActive = FALSE;
    pView->IsActiveView(&bActive);
    EXPECT_TRUE(bActive);
    CString strSize;
    pView->GetViewSize(strSize);
    CRect rc;
    pView->GetHtmlCtrl()->GetClientRect(&rc);
    CString strExpected;
    strExpected.Format("%dX%d", rc.Width(), rc.Height());
    EXPECT_EQ(strSize, strExpected);

    CString strLists = "kept";
    pView->GetSymbolLists("", strLists);
    EXPECT_EQ(strLists, "kept");
    CString strTitle = "x";
    pView->GetSymbolTitle("2330", strTitle);
    EXPECT_EQ(strTitle, "x");
    pView->GetSymbolTitle("9999.TW", strTitle);
    EXPECT_EQ(strTitle, "9999");
}

TEST_F(HtmlViewWndTest, CredentialsAreToldOnlyToTheHtmlServersPages)
{
    CHtmlViewWnd* pView = Open(HostUrl("a.htm"));
    ASSERT_NE(pView, nullptr);
    auto value = [&](const char* pszName, const char* pszParam = "") {
        CString strValue = "old";
        pView->GetSystemValue(pszName, pszParam, "", strValue);
        return strValue;
    };
    EXPECT_EQ(value("USERIDFULL"), "viewuser");
    EXPECT_NE(value("ZNKEY"), "");
    const CString strVersion = value("APPVERSION");
    EXPECT_EQ(strVersion, GetAppContext()->GetFullVersion());
    EXPECT_EQ(value("SYMBOLAUTH", "9999.XX"), "0");
    EXPECT_EQ(value("NoSuchName"), "");
    EXPECT_EQ(value("RMENUEXCHAUTH"), "old");

    pView->NavigateUrl(OtherUrl("b.htm").c_str(), FALSE, TRUE);
    pView->GetHtmlCtrl()->WaitForDocComplete(5000);
    for (const char* pszName : {"ZNKEY", "HTMLKEY", "ZNINITSTRING", "FULLMENUKEY", "USERIDFULL"})
        EXPECT_EQ(value(pszName), "") << pszName;
    EXPECT_EQ(value("APPVERSION"), strVersion);
}

TEST_F(HtmlViewWndTest, RegistryValuesAreLookedUpUnderTwoRootsOnly)
{
    CHtmlViewWnd* pView = Open(HostUrl("a.htm"));
    ASSERT_NE(pView, nullptr);
    HKEY hKey = NULL;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\ZulPageCall", 0, NULL, 0, KEY_ALL_ACCESS, NULL, &hKey, NULL),
        ERROR_SUCCESS);
    const char szShort[] = "1";
    RegSetValueEx(hKey, "v", 0, REG_SZ, reinterpret_cast<const BYTE*>(szShort), sizeof szShort);
    std::string big(70000, 'x');
    RegSetValueEx(hKey, "big", 0, REG_SZ, reinterpret_cast<const BYTE*>(big.c_str()),
        static_cast<DWORD>(big.size() + 1));
    RegCloseKey(hKey);
    const struct {
        const char* pszPath;
        BOOL bExists;
    } cases[] = {
        {"HKEY_CURRENT_USER\\Software\\ZulPageCall\\v", TRUE},
        {"HKEY_CURRENT_USER\\Software\\ZulPageCall\\w", FALSE},
        {"HKEY_CURRENT_USER\\Software\\ZulPageCall\\big", FALSE},
        {"HKEY_USERS\\Software\\ZulPageCall\\v", FALSE},
        {"HKEY_CLASSES_ROOT\\Software\\ZulPageCall\\v", FALSE},
        {"\\a\\b", FALSE},
        {"a\\\\b", FALSE},
        {"HKEY_CURRENT_USER\\v", FALSE},
    };
    for (const auto& c : cases) {
        BOOL bExists = !c.bExists;
        pView->RegistryValueExists(c.pszPath, &bExists);
        EXPECT_EQ(bExists, c.bExists) << c.pszPath;
    }
    RegDeleteKey(HKEY_CURRENT_USER, "Software\\ZulPageCall");
}

TEST_F(HtmlViewWndTest, APageLogsWhatItShowsAtTheErrorLevel)
{
    CHtmlViewWnd* pView = Open(HostUrl("a.htm"));
    ASSERT_NE(pView, nullptr);
    pView->SetPageContext("TSE", "2330.TW", "m1");
    pView->OnWriteLog("hello");
    MULogFini();
    const std::string log = m_logs.AllText();
    size_t nAt = 0;
    for (const std::string& line : std::vector<std::string> {"FullID : viewuser", "Url : " + HostUrl("a.htm"), "Title : Page A", "Area : TSE",
             "SymbolID : 2330.TW", "Mode : m1", "Log : hello"}) {
        nAt = log.find("CHtmlViewWnd::OnWriteLog() : " + line, nAt);
        EXPECT_NE(nAt, std::string::npos) << line;
    }
}

TEST_F(HtmlViewWndTest, PageCallLinksWorkOnlyOnTheHtmlServersPages)
{
    CHtmlViewWnd* pView = Open(HostUrl("symbol/info.htm?s=2330.TW"));
    ASSERT_NE(pView, nullptr);
    CMUHtmlCtrl* pHtml = pView->GetHtmlCtrl();
    const CString strSource = pHtml->GetSource();
    for (const char* pszLink : {"zulext:AddToGroup?2330.TW", "zulext:InputSymbol?2330.TW", "zulext:ShowSymbolMenu?2330.TW"})
        EXPECT_NE(strSource.Find(pszLink), -1) << pszLink;
    SaveWindowPng(pHtml->GetSafeHwnd(), "html/info-page-links");

    pHtml->OnLinkClicked("zulext:SetSharedValues?x%20y&%E4%B8%AD", "");
    CString strValue;
    m_pFrame->GetChildValue('s', "0", strValue);
    EXPECT_EQ(strValue, "x y");
    m_pFrame->GetChildValue('s', "1", strValue);
    EXPECT_EQ(strValue, "中");
    // Only operations without a result are offered.
    pHtml->OnLinkClicked("zulext:RegistryValueExists?HKEY_CURRENT_USER%5Ca%5Cb", "");
    EXPECT_EQ(pHtml->GetLocationURL(), HostUrl("symbol/info.htm?s=2330.TW").c_str());

    pView->NavigateUrl(OtherUrl("b.htm").c_str(), FALSE, TRUE);
    pHtml->WaitForDocComplete(5000);
    pHtml->OnLinkClicked("zulext:SetSharedValues?other", "");
    m_pFrame->GetChildValue('s', "0", strValue);
    EXPECT_EQ(strValue, "x y");
    EXPECT_EQ(pHtml->GetLocationURL(), OtherUrl("b.htm").c_str());
}

TEST_F(HtmlViewWndTest, ThePageAddsAndSearchesSymbolsUnderTheModalGuard)
{
    const CString strHost = m_hub.GetHtmlHost();
    ASSERT_TRUE(m_hub.Init());
    m_hub.SetHtmlHost(strHost);
    ASSERT_TRUE(m_hub.GetSymbolListMgr()->AddSymbolList("A", 1, "甲", "2317.TW", FALSE));
    CHtmlViewWnd* pView = Open(HostUrl("symbol/info.htm?s=2330.TW"));
    ASSERT_NE(pView, nullptr);
    int nDialogs = 0;
    int nGuards = 0;
    {
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
            if (request.kind == ZUL_MODAL_DIALOG) {
                ++nDialogs;
                nGuards = CModalGuard::GetModalCount();
            }
            *result = IDCANCEL;
            return true;
        });
        pView->GetHtmlCtrl()->OnLinkClicked("zulext:AddToGroup?2330.TW", "");
        CString strFound = "old";
        pView->QuerySymbol(0, "", "", strFound);
        EXPECT_EQ(strFound, "");
        // With another modal dialog open the page's calls wait their turn.
        CModalGuard other;
        pView->AddToGroup("2330.TW", "");
        strFound = "old";
        pView->QuerySymbol(0, "", "", strFound);
        EXPECT_EQ(strFound, "old");
    }
    EXPECT_EQ(nDialogs, 2);
    EXPECT_EQ(nGuards, 1);
}

// A page's download runs only when its link names the file's SHA-256 and the
// file matches it; otherwise nothing runs, and a box says why.
TEST_F(HtmlViewWndTest, ADownloadRunsOnlyWhenItsLinkNamesTheSha256OfTheFile)
{
    zultest::CTempFolder served;
    m_host.Files().SetFolder(served.Path());
    // Its own name: the download lands in the shared temporary folder.
    const std::string name = "tool-" + std::to_string(getpid()) + ".bin";
    const std::string bytes(3000, 'z');
    std::ofstream(served.File(name), std::ios::binary) << bytes;
    const std::string url = "http://127.0.0.1:" + std::to_string(m_host.GetPort()) + "/files/" + name;
    const std::string digest = Sha256Hex(bytes.data(), bytes.size()).GetString();
    CString strNoDigest;
    strNoDigest.LoadString(36079);
    CString strNotMatched;
    strNotMatched.LoadString(36080);
    CString strAskRun;
    strAskRun.LoadString(36078);
    // The address as the view reads the link: its own fragment cut, then decoded.
    auto shown = [](std::string link) {
        link = link.substr(0, link.find('#'));
        const size_t nMark = link.find("%23");
        return nMark == std::string::npos ? link : link.replace(nMark, 3, "#");
    };
    const struct {
        const char* pszWhat;
        std::string link;
        bool bDialog;
        CString strBox;
    } cases[] = {
        {"no digest", url, false, strNoDigest},
        {"the link's own fragment", url + "#sha256=" + digest, false, strNoDigest},
        {"a digest a digit short", url + "%23sha256=" + digest.substr(1), false, strNoDigest},
        {"a digest not in hex", url + "%23sha256=" + std::string(64, 'g'), false, strNoDigest},
        {"another file's digest", url + "%23sha256=" + std::string(Sha256Hex("other", 5).GetString()), true,
            strNotMatched},
        {"the file's digest", url + "%23sha256=" + digest, true, strAskRun},
    };
    CHtmlViewWnd* pView = Open(HostUrl("a.htm"));
    ASSERT_NE(pView, nullptr);
    for (const auto& c : cases) {
        int nDialogs = 0;
        std::vector<CString> boxes;
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
            if (request.kind == ZUL_MODAL_MESSAGEBOX) {
                boxes.push_back(request.text);
                *result = IDNO;
                return true;
            }
            if (request.kind == ZUL_MODAL_DIALOG)
                ++nDialogs;
            return false;
        });
        pView->GetHtmlCtrl()->OnLinkClicked(("zulext:DownloadAndRun?" + c.link).c_str(), "");
        // A download that ends before its dialog's loop is first idle asks
        // nothing: the box tells that it ran; no dialog may open where none should.
        if (!c.bDialog) {
            EXPECT_EQ(nDialogs, 0) << c.pszWhat;
        }
        CString strExpected;
        strExpected.Format(c.strBox, name.c_str(), shown(c.link).c_str());
        ASSERT_EQ(boxes.size(), 1u) << c.pszWhat;
        EXPECT_EQ(boxes[0], strExpected) << c.pszWhat;
    }
    char szTemp[MAX_PATH + 1] = {};
    ::GetTempPath(MAX_PATH, szTemp);
    ::DeleteFile((CString(szTemp) + "/" + name.c_str()).GetString());
}

TEST_F(HtmlViewWndTest, DownloadsAreRefusedForUnsafeNamesAndOtherHosts)
{
    const struct {
        const char* pszUrl;
        const char* pszName;
    } names[] = {
        {"http://h/files/setup.bin", "setup.bin"},
        {"http://h/files/a?b=1", "a"},
        {"http://h/files/a#sha256=00", "a"},
        {"http://h/files/..", ""},
        {"http://h/files/", ""},
        {"http://h/files/a\\b", ""},
        {"http://h/files/c:d", ""},
        {"http://h/x?u=/evil", "x"},
    };
    for (const auto& c : names)
        EXPECT_EQ(CHtmlViewWnd::DownloadFileName(c.pszUrl), c.pszName) << c.pszUrl;

    CHtmlViewWnd* pView = Open(HostUrl("a.htm"));
    ASSERT_NE(pView, nullptr);
    int nDialogs = 0;
    CScopedModalResponder responder([&](const CModalRequest&, INT_PTR* result) {
        ++nDialogs;
        *result = IDCANCEL;
        return true;
    });
    BOOL bDone = TRUE;
    pView->DownloadAndRun("", OtherUrl("setup.bin").c_str(), "", &bDone);
    EXPECT_FALSE(bDone);
    EXPECT_FALSE(pView->DownloadAndRun(HostUrl("..").c_str()));
    EXPECT_EQ(nDialogs, 0);
}
