// The custom home view: the address the layout and the service choose, the
// header block's form, and the brokerage test service's home page knowing
// the logged-in user by the headers the view sends with it.
#include "trade/views/ViewCustomHome.h"

#include "brokersim/BrokerSimHomePage.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "platform/kit.h"
#include "platform/mfc/HtmlView.h"
#include "tests/trade/editions/OrderDeskFixture.h"
#include "trade/RUVUidList.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

// The decoded form of the Home entry in ServiceValues, where %3A stands for a colon and %2F for a
// slash.
const char kHomeAddress[] = "http://broker.example/ts/home.htm";

class ViewCustomHomeTest : public COrderDeskTest {
protected:
    // The entries of ExtraConfig are parted by semicolons, and a colon parts each key from its
    // value. The address has colons of its own, which is why it is percent-encoded. The seed is
    // the one the simulated home page decodes with, so codes made from it can be checked there.
    std::string ServiceValues() const override
    {
        return std::string("ExtraConfig=Home:http%3A%2F%2Fbroker.example%2Fts%2Fhome.htm;HomeSeed:")
            + CBrokerSimHomePage::kSeed + "\n";
    }
    void TearDown() override
    {
        // The list is reached through a global function and outlives the test, so it is emptied
        // here to keep an identity from reaching the next test.
        GetRUVUidList()->RemoveAll();
        COrderDeskTest::TearDown();
    }
    // The service's identity, using the UID whose entry it holds.
    static void AddIdentity()
    {
        // The identity is filed under the ID of the service in use. Adding the account's entry is
        // not enough: SetUID must also name it as the one in use, or the service's address is not
        // taken.
        RUVUidInfo* pIdentity = GetRUVUidList()->AddIfMissing(DealMgr()->GetActServiceTSID());
        pIdentity->AddAssoc(kAccount, "");
        pIdentity->SetUID(kAccount);
    }
    // The address a view loaded with the layout's entry takes.
    static CString Chosen(const char* pszViewUrl, int nServiceType)
    {
        pugi::xml_document doc;
        pugi::xml_node section = doc.append_child("View-0");
        section.append_attribute("ViewUrl") = pszViewUrl;
        section.append_attribute("ServiceType") = nServiceType;
        // TRUE makes the exchange a load, reading from the section named View-0.
        CXTPPropExchangeXMLNode layout(TRUE, doc, "View-0");
        // In compact mode the values are read from attributes of the section, which is how they
        // were written above.
        layout.SetCompactMode(TRUE);
        // The view never gets a window here: the address is settled by loading the layout alone.
        CViewCustomHome view;
        view.ExchangeLayout(&layout);
        return view.GetPageAddress();
    }
};

}

TEST_F(ViewCustomHomeTest, TheLayoutAndTheServiceChooseTheAddress)
{
    // Service type 0 goes by the layout's address. Type 1 prefers the service's home address, even
    // over one in the layout, but needs an identity for it. Without one it falls back on the
    // layout's address, and about:blank is what remains when that is empty too.
    struct {
        const char* pszViewUrl;
        int nServiceType;
        bool bIdentity;
        const char* pszAddress;
    } cases[] = {
        { "", 0, true, "about:blank" },
        { "http://a.example/x.htm", 0, true, "http://a.example/x.htm" },
        { "", 1, true, kHomeAddress },
        { "http://a.example/x.htm", 1, true, kHomeAddress },
        { "http://a.example/x.htm", 1, false, "http://a.example/x.htm" },
        { "", 1, false, "about:blank" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pszViewUrl << " " << c.nServiceType << " " << c.bIdentity);
        // Each case starts from an empty list, or the identity of an earlier case would still
        // count in those that expect none.
        GetRUVUidList()->RemoveAll();
        if (c.bIdentity)
            AddIdentity();
        EXPECT_EQ(Chosen(c.pszViewUrl, c.nServiceType), c.pszAddress);
    }
    // An identity whose UID in use has no entry supplies nothing.
    GetRUVUidList()->RemoveAll();
    AddIdentity();
    // The account's entry is still in the list, but the UID in use now points at one that does not
    // exist, so the type 1 view ends at about:blank.
    GetRUVUidList()->Find(DealMgr()->GetActServiceTSID())->SetUID("other");
    EXPECT_EQ(Chosen("", 1), "about:blank");

    pugi::xml_document doc;
    pugi::xml_node section = doc.append_child("View-0");
    section.append_attribute("ViewUrl") = "http://a.example/first.htm";
    // One view for both passes, unlike Chosen, which makes a new one for each load. The first
    // address is kept when the second load brings another.
    CViewCustomHome view;
    for (const char* pszUrl : { "http://a.example/first.htm", "http://a.example/second.htm" }) {
        section.attribute("ViewUrl") = pszUrl;
        CXTPPropExchangeXMLNode layout(TRUE, doc, "View-0");
        layout.SetCompactMode(TRUE);
        view.ExchangeLayout(&layout);
    }
    EXPECT_EQ(view.GetPageAddress(), "http://a.example/first.htm") << "a second load keeps the address";
}

TEST_F(ViewCustomHomeTest, TheHeaderBlockNamesUserTimeAndCode)
{
    // All three header lines end with a line break, the last one included, so the block can be
    // handed over as it is.
    EXPECT_EQ(CViewCustomHome::FormatHeaders("u", "t", "c"), "MUC-USER: u\r\nMUC-TIME: t\r\nMUC-CODE: c\r\n");
    const CString strCode = CViewCustomHome::MakeCode(kAccount, "20261228100000", CBrokerSimHomePage::kSeed);
    ASSERT_FALSE(strCode.IsEmpty());
    // URL decoding may turn a bare plus sign into a blank, which would spoil the code on its way
    // to the server.
    EXPECT_EQ(strCode.Find('+'), -1) << "URL-encoded";
    // CheckedUser returns the user when the code matches both the name and the time, and an empty
    // text otherwise. The checks below change one of the inputs at a time.
    EXPECT_EQ(CBrokerSimHomePage::CheckedUser(kAccount, "20261228100000", strCode.GetString()), kAccount);
    EXPECT_EQ(CBrokerSimHomePage::CheckedUser(kAccount, "20261228100001", strCode.GetString()), "") << "another time";
    EXPECT_EQ(CBrokerSimHomePage::CheckedUser("9801235", "20261228100000", strCode.GetString()), "") << "another user";
    // CheckedUser is given no seed and uses its own, so a code made with another seed cannot match
    // even though user and time are right.
    const CString strOther = CViewCustomHome::MakeCode(kAccount, "20261228100000", "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(CBrokerSimHomePage::CheckedUser(kAccount, "20261228100000", strOther.GetString()), "") << "another seed";
}

TEST_F(ViewCustomHomeTest, TheBrokersHomePageKnowsTheLoggedInUser)
{
    // Fixes the server time, so that the MUC-TIME header checked further down has a known value.
    MUSSetUserInfo(LIF_SERVERTIME, "20261228100000", NULL);
    pugi::xml_document doc;
    pugi::xml_node section = doc.append_child("View-0");
    // The address leads to the simulator's own page, so the request the view sends can be read
    // back from the simulator.
    const std::string strHome = m_session.Sim().GetBaseUrl() + "home.htm";
    section.append_attribute("ViewUrl") = strHome.c_str();
    CXTPPropExchangeXMLNode layout(TRUE, doc, "View-0");
    layout.SetCompactMode(TRUE);
    auto* pView = new CViewCustomHome;
    // The layout is loaded before the window is created, so the address is known by the time the
    // first page is opened.
    pView->ExchangeLayout(&layout);
    ASSERT_TRUE(pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1200, 500), &m_host, 0xE900));
    CWebBrowser* pBrowser = pView->GetBrowser();
    ASSERT_NE(pBrowser, nullptr);
    EXPECT_EQ(pBrowser->GetDlgCtrlID(), VIEWCUSTOMHOME_BROWSER_ID);
    pView->SetTradeType(0);
    // No frame or document template creates this view, so the test sends the message that would
    // otherwise come from there.
    pView->SendMessage(WM_INITIALUPDATE);
    const CString strTitle = CString("首頁 ") + kAccount;
    // The page arrives while messages are being handled, so the loop keeps pumping them until the
    // title changes. After ten seconds it gives up, and the check below fails instead of the test
    // hanging.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (pBrowser->GetLocationName() != strTitle && std::chrono::steady_clock::now() < deadline) {
        PumpUntilIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(pBrowser->GetLocationName(), strTitle) << "the page names the user it decoded";
    // The headers are checked where they arrive, which shows they were really sent and not merely
    // built.
    const CBrokerSimRequest request = m_session.Sim().GetLastRequest();
    EXPECT_EQ(request.strPage, "home.htm");
    EXPECT_EQ(request.Header("MUC-USER"), kAccount);
    EXPECT_EQ(request.Header("MUC-TIME"), "20261228100000");
    // The page is drawn by the browser view inside the host.
    HWND hPage = ::GetWindow(pBrowser->GetSafeHwnd(), GW_CHILD);
    ASSERT_NE(hPage, nullptr);
    // FromHandlePermanent finds only objects already attached to a window and makes no temporary
    // wrapper. A window without such an object, or one of another class, ends as null and is
    // caught by the next check.
    auto* pPage = dynamic_cast<CHtmlView*>(CWnd::FromHandlePermanent(hPage));
    ASSERT_NE(pPage, nullptr);
    EXPECT_NE(pPage->GetBodyText().Find(kAccount), -1) << pPage->GetSource().GetString();

    CRect rcBefore;
    pBrowser->GetWindowRect(&rcBefore);
    // Width 0 with height 300. The browser must keep its old rectangle here, and it takes the full
    // 600 x 300 once the view has a width again.
    pView->SetWindowPos(nullptr, 0, 0, 0, 300, SWP_NOZORDER | SWP_NOMOVE);
    CRect rcAfter;
    pBrowser->GetWindowRect(&rcAfter);
    EXPECT_EQ(rcAfter, rcBefore) << "a size without width leaves the browser";
    pView->SetWindowPos(nullptr, 0, 0, 600, 300, SWP_NOZORDER | SWP_NOMOVE);
    pBrowser->GetWindowRect(&rcAfter);
    EXPECT_EQ(rcAfter.Size(), CSize(600, 300));
    PumpUntilIdle();
    ::InvalidateRect(hPage, nullptr, TRUE);
    ::UpdateWindow(hPage);
    SaveWindowPng(hPage, "trade/custom-home");
    pView->DestroyWindow();
}
