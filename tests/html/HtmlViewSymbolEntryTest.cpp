#include "brokersim/BrokerSim.h"
#include "html/F10ProfileView.h"
#include "html/HtmlViewWnd.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "pages/views/muView.h"
#include "tests/html/MarketFrameDesktop.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The simulated market's main window whose HTML server is the brokerage test service.
class HtmlViewSymbolEntryTest : public CMarketFrameDesktop {
protected:
    void SetUp() override
    {
        CMarketFrameDesktop::SetUp();
        ASSERT_TRUE(m_host.Start());
        m_hub.SetHtmlHost(Host().c_str());
        GetSysParam()->SetInvalidIDType(1);
    }
    void TearDown() override
    {
        CMarketFrameDesktop::TearDown();
        m_host.Stop();
    }
    std::string Host() const { return "127.0.0.1:" + std::to_string(m_host.GetPort()) + "/html"; }
    CChildViewWnd* Front() const
    {
        CmuView* pView = m_pFrame->GetActivePageView();
        return pView != nullptr ? pView->GetContentWnd() : nullptr;
    }
    static void WaitFor(CMUHtmlCtrl* pCtrl)
    {
        ASSERT_NE(pCtrl, nullptr);
        pCtrl->WaitForDocComplete(5000);
    }

    CBrokerSim m_host;
};

} // namespace

// The symbol typed while a web page is in front is shown by that page, not by
// another page opened for it.
TEST_F(HtmlViewSymbolEntryTest, TheWebPageInFrontShowsTheTypedSymbol)
{
    ASSERT_NE(m_pFrame->OpenPage(("http://" + Host() + "/symbol/info.htm?s=2330.TW").c_str(), 2), nullptr);
    auto* pView = dynamic_cast<CHtmlViewWnd*>(Front());
    ASSERT_NE(pView, nullptr);
    WaitFor(pView->GetHtmlCtrl());
    ASSERT_EQ(pView->GetTitle(), "2330.TW 台積電");

    ASSERT_TRUE(m_pFrame->HandleEntry("2317", 5014));
    ASSERT_EQ(Front(), pView);
    WaitFor(pView->GetHtmlCtrl());
    EXPECT_NE(pView->GetAddress().Find("s=2317.TW"), -1) << pView->GetAddress().GetString();
    EXPECT_EQ(pView->GetTitle(), "2317.TW 基本資料 鴻海");
}

TEST_F(HtmlViewSymbolEntryTest, TheCompanyProfileInFrontShowsTheTypedSymbol)
{
    const std::string url = "http-F10://" + Host() + "/symbol/profile.htm?@symbolid=2330.TW&@funcid=1";
    ASSERT_NE(m_pFrame->OpenPage(url.c_str(), 2), nullptr);
    auto* pView = dynamic_cast<CF10ProfileView*>(Front());
    ASSERT_NE(pView, nullptr);
    WaitFor(pView->GetOwnHtmlCtrl());

    ASSERT_TRUE(m_pFrame->HandleEntry("2317", 5014));
    ASSERT_EQ(Front(), pView);
    WaitFor(pView->GetOwnHtmlCtrl());
    EXPECT_EQ(pView->GetSymbol(), "2317.TW");
    EXPECT_NE(m_host.GetLastRequest().strPath.find("@symbolid=2317.TW"), std::string::npos)
        << m_host.GetLastRequest().strPath;
}
