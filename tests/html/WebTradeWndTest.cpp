/*
 * Checks which page the web trade window shows for a brokerage service, an order, an account
 * change and a lost connection. The fixture writes a configuration with two services whose
 * addresses point at the local server, then starts the proxy and selects the first service. Tests
 * create the window afterwards, because the selected service decides its first page. Wait must
 * follow each step that loads a page before Location or Body is read.
 */
#include "html/WebTradeWnd.h"

#include "brokersim/BrokerSim.h"
#include "html/AppSettings.h"
#include "outside/MULog/MULog.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/TempFolder.h"
#include "servers/ServerModules.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "trade/RUVServiceInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A web trade window over a brokerage service whose trade pages the test
// service answers (SIM1), or a service without them (SIM2).
class WebTradeWndTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ASSERT_TRUE(MULogInit(m_logs.Path().c_str(), 0, MULOG_LEVEL_TRACE, FALSE, FALSE, 0));
        ASSERT_TRUE(m_server.Start());
        // The writable root is the first test's home for the whole run.
        const std::string home = ZulWritableRoot();
        std::filesystem::create_directories(home + "/Config");
        // The server has to be running by now, as its port becomes part of both addresses. SIM1
        // gets web.htm as TradeBar and home.htm as Logout, while SIM2 has no ExtraConfig entry at
        // all.
        const std::string base = "http://127.0.0.1:" + std::to_string(m_server.GetPort()) + "/html/trade/";
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before the calls below.
        std::ofstream(home + "/Config/TradeService.ini")
            << "[TradeService]\nCount=2\n[TS0]\nID=SIM1\nName=One\nExtraConfig=TradeBar:" << base
            << "web.htm;Logout:" << base << "home.htm\n[TS1]\nID=SIM2\nName=Two\n";
        ASSERT_TRUE(ZKPInit(NULL, "ZKProxy2", 1));
        ResetTSServiceInfo();
        // Index 0 is SIM1. In this fixture connection state 2 stands for connected and 0 for down.
        ASSERT_TRUE(DealMgr()->SetActService(0));
        ASSERT_TRUE(SetServerConnState(2));
    }
    void TearDown() override
    {
        // The handles are checked because a test may end before Create has made the windows. The
        // child goes before its parent.
        if (m_wnd.GetSafeHwnd() != NULL)
            m_wnd.DestroyWindow();
        if (m_parent.GetSafeHwnd() != NULL)
            m_parent.DestroyWindow();
        SetServerConnState(0);
        ResetTSServiceInfo();
        ZKPFini();
        // The file is removed so that a later test in the same run does not find these two
        // services.
        std::filesystem::remove(ZulWritableRoot() + "/Config/TradeService.ini");
        MULogFini();
        m_server.Stop();
        CLanguagePackDesktop::TearDown();
    }
    void Create()
    {
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 500, 300, NULL, NULL));
        ASSERT_TRUE(m_wnd.Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 300), &m_parent, 1));
        Wait();
    }
    void Wait()
    {
        CMUHtmlCtrl* pHtml = m_wnd.GetPageWnd().GetHtmlCtrl();
        ASSERT_NE(pHtml, nullptr);
        pHtml->WaitForDocComplete(5000);
    }
    CString Location() { return m_wnd.GetPageWnd().GetHtmlCtrl()->GetLocationURL(); }
    CString Body()
    {
        CString strBody;
        m_wnd.GetPageWnd().GetHtmlCtrl()->GetHtmlBody(strBody);
        return strBody;
    }

    zultest::CTempFolder m_logs;
    CBrokerSim m_server;
    CWnd m_parent;
    CWebTradeWnd m_wnd;
};

} // namespace

TEST(WebTradeWnd, AnOrderAddsItsCodeSideAndPrice)
{
    // The .TW ending is dropped, while TXF, which has none, stays whole. Prices get two decimals,
    // so 12.345 becomes 12.35 and 100 becomes 100.00. A side of 'x' comes out as S.
    const struct {
        const char* pszSymbol;
        char cSide;
        double dPrice;
        const char* pszParams;
    } cases[] = {
        {"2330.TW", 'S', 12.345, "&f=2330&g=S&h=0&i=12.35"},
        {"2317.TW", 'B', 100, "&f=2317&g=B&h=0&i=100.00"},
        {"TXF", 'x', 0.5, "&f=TXF&g=S&h=0&i=0.50"},
    };
    for (const auto& c : cases) {
        COrder order;
        order.SetSymbol(c.pszSymbol);
        order.SetSide(c.cSide);
        order.SetPrice(c.dPrice);
        CString strUrl;
        CWebTradeWnd::AppendOrderParams(strUrl, order);
        EXPECT_EQ(strUrl, c.pszParams) << c.pszSymbol;
    }
}

TEST_F(WebTradeWndTest, TheTradePagesComeFromTheServicesAddresses)
{
    Create();
    // A new window starts on the service's Logout address, not on its trade page.
    EXPECT_NE(Location().Find("/html/trade/home.htm"), -1);

    // A login name cannot add parameters of its own.
    GetAppSettings()->GetSetName("u&f=9");
    COrder order;
    order.SetSymbol("2330.TW");
    order.SetSide('S');
    order.SetPrice(12.345);
    m_wnd.ShowOrder(&order);
    Wait();
    const CString strUrl = Location();
    EXPECT_NE(strUrl.Find("/html/trade/web.htm?a=u"), -1);
    EXPECT_EQ(strUrl.Find("&f=9"), -1);
    for (const char* pszPart : {"&b=", "&c=", "&d=", "&e=", "&f=2330&g=S&h=0&i=12.35"})
        EXPECT_NE(strUrl.Find(pszPart), -1) << pszPart;
    EXPECT_NE(Body().Find("2330"), -1);
    // The log is closed before its files are read, so that the text is complete.
    MULogFini();
    const std::string log = m_logs.AllText();
    const size_t nLine = log.find("WebTrade: ");
    ASSERT_NE(nLine, std::string::npos);
    // Takes the first WebTrade line up to its line end. If no line end follows, the length is
    // larger than the rest and substr stops at the end of the text. The logged address must have
    // no '?', which keeps the login name and the order out of the log.
    const std::string line = log.substr(nLine, log.find('\n', nLine) - nLine);
    EXPECT_NE(line.find("/html/trade/web.htm"), std::string::npos);
    EXPECT_EQ(line.find('?'), std::string::npos);

    // An account change shows the trade page, unless it names a sender or the server is down.
    m_wnd.ShowHome();
    Wait();
    // With the server up, only the message with a sender (wParam 1) is sent. With it down, the one
    // without a sender is sent too. The home page has to stay in both rounds.
    for (int nState : {2, 0}) {
        SetServerConnState(nState);
        m_wnd.SendMessage(WEBTRADE_WM_ACCOUNT_CHANGED, 1, 0);
        if (nState == 0)
            m_wnd.SendMessage(WEBTRADE_WM_ACCOUNT_CHANGED, 0, 0);
        Wait();
        EXPECT_NE(Location().Find("/html/trade/home.htm"), -1) << nState;
    }
    // The connection is still down here, so even a direct order leaves the home page in place.
    m_wnd.ShowOrder(&order);
    EXPECT_NE(Location().Find("/html/trade/home.htm"), -1);
    SetServerConnState(2);
    // Connected again and without a sender, the same message now loads the trade page.
    m_wnd.SendMessage(WEBTRADE_WM_ACCOUNT_CHANGED, 0, 0);
    Wait();
    EXPECT_NE(Location().Find("/html/trade/web.htm?a="), -1);
}

TEST_F(WebTradeWndTest, AServiceWithoutTradePagesKeepsItsText)
{
    // Index 1 is SIM2. It is selected before Create because the window chooses its first content
    // while it is being created.
    ASSERT_TRUE(DealMgr()->SetActService(1));
    Create();
    CString strText;
    strText.LoadString(47431);
    EXPECT_FALSE(strText.IsEmpty());
    EXPECT_EQ(Body(), strText);
    CString strUrl;
    EXPECT_FALSE(CWebTradeWnd::GetTradeBaseUrl(strUrl));
    // There is no base address to go to, so neither the direct call nor the account change
    // replaces the text.
    m_wnd.ShowTradePage();
    m_wnd.SendMessage(WEBTRADE_WM_ACCOUNT_CHANGED, 0, 0);
    EXPECT_EQ(Body(), strText);
}
