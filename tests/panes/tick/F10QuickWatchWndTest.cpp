// The tick pane's company-profile window over the simulated market: the
// embedded F10 view asks the HTML server for the pane's symbol, follows its
// font and reloads only for another symbol.
#include "panes/tick/F10QuickWatchWnd.h"

#include "base/AppPaths.h"
#include "base/TextUtil.h"
#include "tests/app/TestApp.h"
#include "base/SysParam.h"
#include "base/TextUtil.h"
#include "brokersim/BrokerSim.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "platform/kernel/AppPaths.h"
#include "tests/frame/ShippedConfig.h"
#include "tests/panes/tick/TickQuoteBoardDesktop.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class F10QuickWatchWndTest : public CTickQuoteBoardDesktop {
protected:
    // The order matters. The paths and the shipped settings are in place before the base fixture
    // builds the pane, the server is started before its port is read, and the hub knows the
    // server's address before a test opens a profile.
    void SetUp() override
    {
        ZulResetAppPaths();
        GetAppPaths()->Init(NULL);
        zultest::InstallShippedConfig();
        CTickQuoteBoardDesktop::SetUp();
        ASSERT_TRUE(m_host.Start());
        m_hub.SetHtmlHost(("127.0.0.1:" + std::to_string(m_host.GetPort()) + "/html").c_str());
        zultest::InstallAppWindowCalls();
        m_app->SetRegistryKey("ZulF10QuickWatchTest");
        GetSysParam()->SetUseLastPage(FALSE);
        ASSERT_TRUE(m_pFrame->ActivateChild(0, FALSE, FALSE));
        m_hLoginSink = zultest::CreatePlainWindow();
        ASSERT_TRUE(MUSLogin(m_hLoginSink, "f10watch", "secret", "127.0.0.1", "mussvr", "", ""));
    }
    // Logs out while the window that was given to MUSLogin still exists. The server stops last, so
    // it can still answer while the base fixture takes the desktop down.
    void TearDown() override
    {
        if (MUSIsLogin())
            MUSLogout(m_hLoginSink);
        ::DestroyWindow(m_hLoginSink);
        CTickQuoteBoardDesktop::TearDown();
        m_host.Stop();
    }
    // Waits up to five seconds for the page and then works off the queued messages, so a test
    // looks at a settled window. The result may be null, which each test checks first.
    CF10QuickWatchWnd* OpenProfile(const char* pszSymbol)
    {
        CF10QuickWatchWnd* pWatch = Open<CF10QuickWatchWnd>(pszSymbol, 420, 300);
        if (pWatch != nullptr)
            pWatch->GetView().GetOwnHtmlCtrl()->WaitForDocComplete(5000);
        PumpUntilIdle();
        return pWatch;
    }

    CBrokerSim m_host;
    std::unique_ptr<CWinApp> m_app = zultest::MakeApp();
    HWND m_hLoginSink = nullptr;
};

} // namespace

TEST_F(F10QuickWatchWndTest, TheProfileOfThePanesSymbolFillsTheWindow)
{
    CF10QuickWatchWnd* pWatch = OpenProfile("2330.TW");
    ASSERT_NE(pWatch, nullptr);
    CTickF10ProfileView& view = pWatch->GetView();
    EXPECT_EQ(view.GetDlgCtrlID(), F10QUICKWATCH_CHILD_ID);
    EXPECT_TRUE(view.IsEmbedded());
    EXPECT_EQ(view.GetSymbol(), "2330.TW");
    CRect rcView;
    CRect rcHtml;
    view.GetClientRect(&rcView);
    view.GetOwnHtmlCtrl()->GetWindowRect(&rcHtml);
    EXPECT_EQ(rcView.Size(), CSize(420, 300));
    // Equal sizes mean that the page takes up the whole view; the quote strip that would cost it
    // height is hidden.
    EXPECT_EQ(rcHtml.Size(), rcView.Size()) << "no strip in a tick pane";
    EXPECT_FALSE(view.GetQuoteWnd()->IsWindowVisible());

    // The request has to have reached the server before its path can be read.
    ASSERT_TRUE(m_host.WaitForRequests(1, 5000));
    const std::string strPath = m_host.GetLastRequest().strPath;
    // A match at position 0 is a test of the beginning. What follows t= is left open; the next
    // check just demands that no bar character remains in the path.
    EXPECT_EQ(strPath.rfind("/html/symbol/profile.htm?@symbolid=2330.TW&t=", 0), 0u) << strPath;
    EXPECT_EQ(strPath.find('|'), std::string::npos) << strPath;
    CString strBody;
    view.GetOwnHtmlCtrl()->GetHtmlBody(strBody);
    // Text from the page's body shows that the answer was loaded, not merely asked for.
    EXPECT_NE(strBody.Find("近20日"), -1);

    // The same symbol again loads nothing; the pane's font reaches the view.
    const size_t nRequests = m_host.GetRequestCount();
    pWatch->OnSymbolChange();
    // Gives a reload started by mistake the time to reach the server before the requests are
    // counted again.
    PumpUntilIdle();
    EXPECT_EQ(m_host.GetRequestCount(), nRequests);
    m_pPane->m_data.SetFontSize(20);
    pWatch->OnChangeFontSize();
    EXPECT_EQ(view.GetFontSetting().GetFontSize(), 20);

    // The pane's stepping keys and a click in the page are the pane's.
    for (UINT nKey : {static_cast<UINT>(VK_BACK), static_cast<UINT>(VK_SPACE), static_cast<UINT>(VK_UP)})
        EXPECT_TRUE(view.HandleKey(nKey)) << nKey;
    // The counterpart to the loop: a key that is not the pane's is refused, so the view does not
    // claim every key.
    EXPECT_FALSE(view.HandleKey(VK_DOWN));
    EXPECT_EQ(view.SendMessage(WM_MUHTML_USER_ACTION), 1);

    pWatch->OnWindowStatus(FALSE);
    // An inactive window's page must not take the keyboard focus.
    EXPECT_TRUE(view.GetOwnHtmlCtrl()->GetNoFocus());
    m_pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    SaveWindowPng(pWatch->GetSafeHwnd(), "panes/tick-f10-profile");
}

TEST_F(F10QuickWatchWndTest, TheIndexSymbolFillsTheAddressWithMinusOnes)
{
    // The index symbol comes from the string resources, as does the text expected in the page.
    CF10QuickWatchWnd* pWatch = OpenProfile(LoadResString(60085));
    ASSERT_NE(pWatch, nullptr);
    CTickF10ProfileView& view = pWatch->GetView();
    EXPECT_NE(view.GetAddress().Find("&t=-1&st=-1"), -1) << view.GetAddress().GetString();
    CString strBody;
    view.GetOwnHtmlCtrl()->GetHtmlBody(strBody);
    EXPECT_NE(strBody.Find(LoadResString(42068)), -1) << strBody.GetString();
    // The body has text although the server was never asked, so for the index the page is filled
    // without a request.
    EXPECT_EQ(m_host.GetRequestCount(), 0u);
}
