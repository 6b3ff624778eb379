#include "html/HtmlViewWnd.h"

#include "app/BrowserUtil.h"
#include "app/muApp.h"
#include "app/util/SysParam.h"
#include "frame/MainFrame.h"
#include "html/HtmlMenuState.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "pages/views/muView.h"
#include "panes/PaneWnd.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/PlainWindow.h"
#include "quotedata/StockMgr.h"
#include "tests/brokersim/BrokerSim.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <string>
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
        CmuApp::InstallWindowCalls();
        m_app.SetRegistryKey("ZulHtmlViewWndTest");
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
    CmuApp m_app;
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
