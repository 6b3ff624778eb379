// The quote pane's web page over the brokerage test service: the signed
// address of each page kind, the logout page without parameters, and the
// notices it ignores.
#include "trade/workspace/MiniWebDlg.h"

#include "html/AppSettings.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "outside/muTrade/DealMgr.h"
#include "servers/ServerModules.h"
#include "tests/trade/editions/HoldingViewFixture.h"
#include "tests/trade/workspace/QuickReportPaneFixture.h"
#include "trade/RUVServiceInfo.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Fixture for the web page dialog. It gives the service its page addresses and holds one pane at a
// time; a test that opens another must destroy the last one first.
class MiniWebDlgTest : public CHoldingViewTest {
protected:
    // Supplies the page entries that Page() later reads back through the service information, so
    // the tests compare addresses with the configuration instead of repeating them.
    std::string ServiceValues() const override
    {
        return "ExtraConfig=Logout:$SIM/html/trade/home.htm;QueryOrder:$SIM/html/trade/query.htm;"
               "MatchOrder:$SIM/html/trade/match.htm\n";
    }
    void TearDown() override
    {
        if (m_pPane != nullptr)
            m_pPane->DestroyWindow();
        // Undoes the login-server state that a test may have set, so it doesn't carry over into
        // the next one.
        SetServerConnState(0);
        CHoldingViewTest::TearDown();
    }
    CMiniWebDlg* OpenPane(int nLayout)
    {
        m_pPane = new CTestQuickReportPane;
        m_pPane->m_data.SetLayout(nLayout);
        EXPECT_TRUE(m_pPane->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &m_host, 1));
        m_pPane->InitialUpdate();
        return m_pPane->FindView<CMiniWebDlg>();
    }
    // Reads one configured address of the active service by its entry number. A missing entry
    // fails the expectation and returns an empty string.
    static CString Page(int nEntry)
    {
        CString strPage;
        RUVServiceInfo* pInfo = GetTSServiceInfo(DealMgr()->GetActServiceTSID());
        EXPECT_TRUE(pInfo != nullptr && pInfo->GetExtraConfigEntry(nEntry, strPage)) << nEntry;
        return strPage;
    }
    // The parameter names of an address's query, in order.
    static std::vector<std::string> Names(const CString& strAddress)
    {
        std::vector<std::string> names;
        const std::string address = strAddress.GetString();
        // Each pass takes the text between a separator and the next equals sign. For
        // "p?a=guest&item=1" the '?' at 1 and '=' at 3 give "a", then the '&' at 9 and '=' at 14
        // give "item". An address without '?' gives an empty list.
        for (size_t i = address.find('?'); i != std::string::npos; i = address.find('&', i + 1))
            names.push_back(address.substr(i + 1, address.find('=', i) - i - 1));
        return names;
    }

    CTestQuickReportPane* m_pPane = nullptr;
};

TEST_F(MiniWebDlgTest, EachPageKindIsSignedInAndALogoutShowsTheLogoutPageAsItIs)
{
    LogIn();
    // Logged in to the login server too, as the account-data notice asks.
    SetServerConnState(2);
    GetAppSettings()->GetSetName("guest");
    for (const auto& [nLayout, nKind, pszItem, pszTitle] :
        {std::tuple {6, MINIWEB_KIND_QUERY, "&item=1", "委託查詢"}, std::tuple {7, MINIWEB_KIND_MATCH, "&item=2", "成交回報"}}) {
        // The second round would otherwise overwrite m_pPane and leave the first pane open beyond
        // TearDown's reach.
        if (m_pPane != nullptr)
            m_pPane->DestroyWindow();
        CMiniWebDlg* pDlg = OpenPane(nLayout);
        ASSERT_NE(pDlg, nullptr);
        EXPECT_EQ(pDlg->GetPageKind(), nKind);
        pDlg->ShowServicePage(DealMgr()->GetActServiceTSID(), TRUE);
        const CString strShown = pDlg->GetShownAddress();
        // A result of 0 means that the address begins with the configured page, followed by the
        // user name as its first parameter.
        EXPECT_EQ(strShown.Find(Page(nKind) + "?a=guest&b="), 0) << strShown.GetString();
        EXPECT_EQ(Names(strShown), (std::vector<std::string> {"a", "b", "c", "d", "e", "item"}));
        // "&item=1" is seven characters long, so this also checks that item comes last, after the
        // signed parameters.
        EXPECT_EQ(strShown.Right(7), pszItem);
        // The test service's page opens only for a good signature.
        CMUHtmlCtrl* pHtml = pDlg->GetHtmlWnd().GetHtmlCtrl();
        ASSERT_NE(pHtml, nullptr);
        ASSERT_TRUE(pHtml->WaitForDocComplete(10000));
        CString strBody;
        ASSERT_TRUE(pHtml->GetHtmlBody(strBody));
        EXPECT_NE(strBody.Find(pszTitle), -1) << strBody.GetString();
    }
    PumpUntilIdle();
    SaveWindowPng(m_pPane->GetSafeHwnd(), "trade/mini-web");

    // This is the pane of the last round, logged in and showing the match page, so a switch to the
    // logout page can be seen.
    CMiniWebDlg* pDlg = m_pPane->FindView<CMiniWebDlg>();
    std::vector<char> block(64, 0);
    // The block is all zeros, so it names no service and the notice is refused with 0, as is one
    // with code 3.
    EXPECT_EQ(pDlg->SendMessage(MINIWEB_WM_CONN_NOTICE, 8, reinterpret_cast<LPARAM>(block.data())), 0)
        << "a notice without a service";
    EXPECT_EQ(pDlg->SendMessage(MINIWEB_WM_CONN_NOTICE, 3, reinterpret_cast<LPARAM>(block.data())), 0);
    const CString strTSID = DealMgr()->GetActServiceTSID();
    // The service's id goes at the start of the block, and the zeros behind it end the string. Now
    // code 8 is accepted and the page changes.
    std::memcpy(block.data(), strTSID.GetString(), strTSID.GetLength());
    EXPECT_EQ(pDlg->SendMessage(MINIWEB_WM_CONN_NOTICE, 8, reinterpret_cast<LPARAM>(block.data())), 1);
    EXPECT_EQ(pDlg->GetShownAddress(), Page(5)) << "logged out: the logout page without parameters";

    pDlg->ShowServicePage("NOSUCH", TRUE);
    EXPECT_EQ(pDlg->GetShownAddress(), Page(5)) << "a service without information shows its text, no page";
}

// A host window that records what its page forwards.
class CForwardProbe : public CWnd {
public:
    std::vector<std::pair<UINT, WPARAM>> m_messages;

protected:
    // Records the listed messages in the order they arrive and still passes them on to CWnd, so
    // the host behaves like an ordinary window.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND || message == PARENTKEY_WM_REFRESH || message == WM_KEYDOWN || message == WM_CHAR
            || message == WM_RBUTTONUP || message == WM_LBUTTONDOWN)
            m_messages.emplace_back(message, wParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST(ParentKeyForwarder, KeysAndClicksReachTheHostPaneAndItsOwnKeysStopThere)
{
    CForwardProbe host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
    CWnd page;
    ASSERT_TRUE(page.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD, CRect(0, 0, 10, 10), &host, 1));
    const CParentKeyForwarder forwarder(&page);
    // Each case names the message given to the forwarder, its result, and the single message the
    // host should get; 0 means none. F5 and F10 reach the host as commands instead of keys. F10
    // comes as WM_SYSKEYDOWN because Windows treats it as a system key.
    struct {
        UINT message;
        WPARAM wParam;
        int nResult;
        UINT forwarded;
        WPARAM forwardedParam;
    } cases[] = {
        {WM_KEYDOWN, VK_F5, -1, PARENTKEY_WM_REFRESH, 0},
        {WM_KEYDOWN, 'A', FALSE, WM_KEYDOWN, 'A'},
        {WM_CHAR, 'a', FALSE, WM_CHAR, 'a'},
        {WM_SYSKEYDOWN, VK_F10, TRUE, WM_COMMAND, PARENTKEY_CMD_ZOOM},
        {WM_LBUTTONDOWN, 0, -1, WM_LBUTTONDOWN, 0},
        {WM_RBUTTONUP, 0, TRUE, WM_RBUTTONUP, 0},
        {WM_MOUSEMOVE, 0, -1, 0, 0},
    };
    for (const auto& c : cases) {
        host.m_messages.clear();
        MSG msg {page.GetSafeHwnd(), c.message, c.wParam, 0, 0, {0, 0}};
        // No messages are pumped between this call and the check, so the forwarder has to deliver
        // to the host before it returns.
        EXPECT_EQ(forwarder.Forward(&msg), c.nResult) << c.message << "/" << c.wParam;
        if (c.forwarded == 0)
            EXPECT_TRUE(host.m_messages.empty()) << c.message;
        else
            EXPECT_EQ(host.m_messages, (std::vector<std::pair<UINT, WPARAM>> {{c.forwarded, c.forwardedParam}}))
                << c.message << "/" << c.wParam;
    }
    page.DestroyWindow();
    host.DestroyWindow();
}

}
