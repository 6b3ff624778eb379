#include "servers/ServerModules.h"
#include "trade/MenuCAHandler.h"
#include "trade/MenuPurchaseHandler.h"
#include "trade/MenuServiceHandler.h"
#include "trade/MenuWOJFormFiller.h"

#include "base/BrowserUtil.h"
#include "brokersim/BrokerSim.h"
#include "brokersim/BrokerSimServicePages.h"
#include "html/AppSettings.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muUtil/UrlEncoder.h"
#include "platform/core/Time.h"
#include "servers/MgrZK2.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "tests/trade/TradeServiceList.h"
#include "trade/BrokerPageWnd.h"
#include "trade/CertCodeGen.h"
#include "trade/RUVUidList.h"
#include "trade/TradeSvcMuc2.h"
#include "trade/WebFormFiller.h"
#include "trade/workspace/TradePane.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

// The page the handlers' address shows, as the test brokerage answers it.
std::string PageOf(const std::string& url)
{
    CBrokerSimRequest request;
    request.strPath = url.substr(url.find("/html/"));
    std::string page;
    EXPECT_TRUE(CBrokerSimServicePages::Answer(request, page)) << url;
    return page;
}

TEST(MenuServiceHandler, TheAddressCarriesTheAccountsAndTheirBrokersAndASessionCode)
{
    struct Case {
        std::vector<CString> accounts;
        const char* pszParams;
        const char* pszInput;
    } const cases[] = {
        {{"A1-123", "A1-456"}, "&account=123&account=456&brokerNo=A1&brokerNo=A1", "F123456789123456A1A1931W"},
        {{"B2-9-8"}, "&account=9-8&brokerNo=B2", "F1234567899-8B2931W"},
        {{"777"}, "", "F123456789931W"},
        {{"777", "A1-", "-5", "A2-6"}, "&account=5&account=6&brokerNo=A1&brokerNo=A2", "F12345678956A1A2931W"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszInput);
        CMenuServiceHandler::CServiceRequest request {"F123456789", "王 一", c.accounts, "931", "W"};
        const CString strInput = CMenuServiceHandler::CodeInput(request);
        EXPECT_EQ(strInput, c.pszInput);
        const CString strCode = CMenuServiceHandler::SessionCode(strInput);
        EXPECT_EQ(std::string(strCode), CBrokerSimServicePages::SessionCode(c.pszInput)) << "another library's digest";
        EXPECT_EQ(strCode.GetLength(), 88);
        EXPECT_EQ(CMenuServiceHandler::BuildAddress("https://b.example/list.jsp", request),
            CString("https://b.example/list.jsp?idno=F123456789&name=%E7%8E%8B%20%E4%B8%80") + c.pszParams
                + "&loginTime=931&SessionCode=" + CUrlEncoder::Encode(strCode));
    }
    CMenuServiceHandler::CServiceRequest nameless {"F1", "", {"777"}, "00", "W"};
    EXPECT_EQ(CMenuServiceHandler::BuildAddress("https://b.example/list.jsp", nameless).Find("name="), -1);
}

TEST(MenuServiceHandler, TheLoginTimesTwoNumbersJoinWithoutPadding)
{
    const struct {
        const char* pszTime;
        const char* pszText;
    } cases[] = {{"9-5", "95"}, {"12-3", "123"}, {"1-23", "123"}, {"20270315-93005", "2027031593005"}, {"7", "70"},
        {"", "00"}, {"x-1", "00"}};
    for (const auto& c : cases)
        EXPECT_EQ(CMenuServiceHandler::LoginTimeText(c.pszTime), c.pszText) << c.pszTime;
}

TEST(CertCodeGen, TheTimeAndDateCodesFollowTheirFormulas)
{
    const CTime now(2027, 3, 15, 10, 41, 7);
    const struct {
        const char* pszID;
        long long nValue;
    } times[] = {{"A1234", 1 * 3 + 2 * 15 + 3 * 41 + 4 * 7}, {"X9090", 9 * 3 + 0 * 15 + 9 * 41 + 0 * 7}, {"123", 0}};
    for (const auto& c : times)
        EXPECT_EQ(CCertCodeByTime().MakeCode(c.pszID, now), CString(c.pszID) + std::to_string(c.nValue).c_str());
    EXPECT_EQ(CCertCodeByDate(7, 1000000).MakeCode("A123", now), std::to_string((20270315 + 123) / 7 % 1000000).c_str());
    EXPECT_EQ(CCertCodeByDate(1, 100).MakeCode("A", now), "15");
    EXPECT_EQ(CCertCodeByDate(0, 100).MakeCode("A123", now), "");
}

TEST(MenuCAHandler, OnlyTheAddressesPlacesAreFilledAndNoOtherPercentIsAFormat)
{
    const std::vector<CString> values = {"A1", "20270315", "104107", "ab"};
    const struct {
        const char* pszAddress;
        const char* pszFilled;
    } cases[] = {
        {"https://c/?i=%s&d=%s&t=%s&c=%s", "https://c/?i=A1&d=20270315&t=104107&c=ab"},
        {"https://c/?a=%n&b=%x&c=%d%%s", "https://c/?a=%n&b=%x&c=%d%A1"},
        {"https://c/%s%s%s%s%s", "https://c/A120270315104107ab%s"},
        {"https://c/%", "https://c/%"},
        {"https://c/%20?x=%s", "https://c/%20?x=A1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CMenuCAHandler::FillPlaces(c.pszAddress, values), c.pszFilled) << c.pszAddress;
}

// The test service logged in as F123456789, its accounts A1-123 and A1-456,
// with the values its pages share in its list entry; the browser records
// what it is asked to open.
class MenuHandlersTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ASSERT_TRUE(ListTradeServices(1,
            std::string("[TS0]\nID=SIM1\nName=Broker one\nExtraConfig=ServiceWord:") + CBrokerSimServicePages::kServiceWord
                + ";CertDivisor:" + std::to_string(CBrokerSimServicePages::kCertDivisor)
                + ";CertModulus:" + std::to_string(CBrokerSimServicePages::kCertModulus) + "\nCAFile=" + CaFile() + "\n"));
        GetMgrZK()->AddService(new CTradeSvcMuc2("SIM1", "Broker one"));
        GetMgrZK()->GetSetTradeUID(0, "F123456789");
        RUVUidInfo* pIdentity = GetRUVUidList()->AddIfMissing("SIM1");
        pIdentity->SetUID("F123456789");
        for (const char* pszAccount : {"A1-123", "A1-456"}) {
            ZKP_ACCOUNT_INFO account {};
            ZKPPutText(account.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE, pszAccount);
            ZKPPutText(account.data, ZKP_ACC_NAME_OFFSET, ZKP_ACC_NAME_SIZE, "A1-王一");
            ZKPPutText(account.data, ZKP_ACC_UID_OFFSET, ZKP_ACC_UID_SIZE, "F123456789");
            ASSERT_TRUE(pIdentity->AddAccount(account));
        }
        GetAppSettings()->GetSetServerTime("20270315-93005");
        SetBrowserLauncher([this](const std::vector<std::string>& argv) {
            m_launched.push_back(argv.back());
            return TRUE;
        });
    }
    void TearDown() override
    {
        SetBrowserLauncher(nullptr);
        GetRUVUidList()->RemoveAll();
        GetMgrZK()->TermPre();
        ZKPFini();
        CLanguagePackDesktop::TearDown();
    }
    static std::string CaFile() { return std::string(getenv("ZUL_HOME")) + "/broker-ca.pem"; }
    // The page window the handler opened, once its page says pszText.
    CBrokerPageView* WaitForPage(const char* pszText)
    {
        auto* pWnd = dynamic_cast<CBrokerPageWnd*>(CWnd::FromHandlePermanent(::GetActiveWindow()));
        if (pWnd == nullptr)
            return nullptr;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (pWnd->GetView()->GetBodyText().Find(pszText) < 0 && std::chrono::steady_clock::now() < deadline) {
            PumpUntilIdle();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return pWnd->GetView();
    }
    std::vector<std::string> m_launched;
};

TEST_F(MenuHandlersTest, TheServicePageOpensSignedAndItsCheckHolds)
{
    CMenuServiceHandler handler;
    ASSERT_TRUE(handler.Execute("http://127.0.0.1:47380/html/brisel/list.htm", "SIM1", nullptr));
    ASSERT_EQ(m_launched.size(), 1u);
    const std::string& url = m_launched[0];
    EXPECT_EQ(url.rfind("http://127.0.0.1:47380/html/brisel/list.htm?idno=F123456789&name=%E7%8E%8B%E4%B8%80"
                        "&account=123&account=456&brokerNo=A1&brokerNo=A1&loginTime=2027031593005&SessionCode=",
                  0),
        0u)
        << url;
    EXPECT_NE(PageOf(url).find("SessionCode 驗證成功"), std::string::npos);
    std::string forged = url;
    forged.replace(forged.find("loginTime=") + 10, 1, "3");
    EXPECT_NE(PageOf(forged).find("驗證失敗"), std::string::npos) << "a changed parameter fails the check";

    EXPECT_FALSE(handler.Execute("http://127.0.0.1:47380/html/brisel/list.htm", "SIM2", nullptr)) << "no identity";
    EXPECT_FALSE(handler.Execute("file:///etc/passwd", "SIM1", nullptr));
    EXPECT_EQ(m_launched.size(), 1u);
}

// The date code's page checks what the handler sent; other footers and
// services open the item's address as it stands.
TEST_F(MenuHandlersTest, ACertificateItemSignsOnlyTheFootersThatTakeACode)
{
    const char kApply[] = "http://127.0.0.1:47380/html/cert/apply.htm?id=%s&date=%s&time=%s&code=%s";
    CMenuCAHandler handler;
    CTradeMenuHandler entry;
    entry.nFooter = MENUCA_FOOTER_BYDATE;
    ASSERT_TRUE(handler.Execute(kApply, "SIM1", &entry));
    ASSERT_EQ(m_launched.size(), 1u);
    EXPECT_EQ(m_launched[0].rfind("http://127.0.0.1:47380/html/cert/apply.htm?id=F123456789&date=", 0), 0u);
    EXPECT_NE(PageOf(m_launched[0]).find("檢查碼驗證成功"), std::string::npos) << m_launched[0];

    const CTime now(2027, 3, 15, 10, 41, 7);
    CString strOut;
    entry.nFooter = MENUCA_FOOTER_BYTIME;
    ASSERT_TRUE(handler.BuildCertAddress("SIM1", "https://c/?i=%s&d=%s&t=%s&c=%s", &entry, now, strOut));
    EXPECT_EQ(strOut.Left(40), "https://c/?i=F123456789&d=20270315&t=104");
    for (int nFooter : {7002, 7011}) {
        entry.nFooter = nFooter;
        EXPECT_FALSE(handler.BuildCertAddress("SIM1", kApply, &entry, now, strOut)) << nFooter;
    }
    entry.nFooter = MENUCA_FOOTER_BYDATE2;
    EXPECT_FALSE(handler.BuildCertAddress("SIM9", kApply, &entry, now, strOut)) << "a service not listed";
    EXPECT_FALSE(handler.BuildCertAddress("SIM1", kApply, nullptr, now, strOut));

    m_launched.clear();
    entry.nFooter = 7002;
    ASSERT_TRUE(handler.Execute("https://c/?i=%s", "SIM1", &entry));
    EXPECT_EQ(m_launched, std::vector<std::string> {"https://c/?i=%s"});
}

TEST(WebFormFiller, OnlyAnHttpsPageOfTheAddresssOwnHostIsFilled)
{
    const CWebFormFiller filler("https://b.example/login.htm", "u", "p");
    const struct {
        const char* pszUrl;
        BOOL bOwn;
    } cases[] = {{"https://B.example/enter.htm?x=1", TRUE}, {"https://b.example", TRUE}, {"http://b.example/", FALSE},
        {"https://b.example:8443/", FALSE}, {"https://b.example.evil/", FALSE}, {"https://u@b.example/", FALSE},
        {"https://c.example/#b.example", FALSE}, {"file:///b.example/", FALSE}};
    for (const auto& c : cases)
        EXPECT_EQ(filler.IsOwnSite(c.pszUrl), c.bOwn) << c.pszUrl;
    EXPECT_FALSE(CWebFormFiller("http://b.example/login.htm", "u", "p").IsOwnSite("http://b.example/"));
}

// The purchase page takes the sealed post with the identity's lines; the
// web order login is filled and its form posted without the page's script;
// neither goes to an address that is not https.
TEST_F(MenuHandlersTest, ThePurchasePostAndTheFilledLoginReachTheBrokeragesCheckedPages)
{
    CBrokerSim sim;
    ASSERT_TRUE(sim.Start(CBrokerSim::TlsTrusted));
    ASSERT_TRUE(sim.WriteCaPem(CaFile()));
    const std::string strBase = "https://127.0.0.1:" + std::to_string(sim.GetPort());
    // The quote login's name is not the trade ID the brokerage knows.
    GetAppSettings()->GetSetName("quoteuser");
    GetAppSettings()->GetSetPassword("pw1234");

    CMenuPurchaseHandler purchase;
    EXPECT_FALSE(purchase.Execute(("http://127.0.0.1:" + std::to_string(sim.GetPort()) + "/html/purchase/apply.htm").c_str(), "SIM1", nullptr));
    EXPECT_FALSE(purchase.Execute((strBase + "/html/purchase/apply.htm").c_str(), "SIM2", nullptr)) << "no identity";
    ASSERT_TRUE(purchase.Execute((strBase + "/html/purchase/apply.htm").c_str(), "SIM1", nullptr));
    CBrokerPageView* pPage = WaitForPage("驗證");
    ASSERT_NE(pPage, nullptr);
    EXPECT_GE(pPage->GetBodyText().Find("申購驗證成功"), 0) << pPage->GetSource().GetString();
    EXPECT_EQ(sim.GetLastRequest().Header("X-YQ-EncMethod"), "M1");
    pPage->GetParentFrame()->DestroyWindow();

    CMenuWOJFormFiller login;
    EXPECT_FALSE(login.Execute(("http://127.0.0.1:" + std::to_string(sim.GetPort()) + "/html/woj/login.htm").c_str(), "SIM1", nullptr));
    EXPECT_FALSE(login.Execute((strBase + "/html/woj/login.htm").c_str(), "SIM2", nullptr)) << "no identity";
    ASSERT_TRUE(login.Execute((strBase + "/html/woj/login.htm").c_str(), "SIM1", nullptr));
    pPage = WaitForPage("驗證");
    ASSERT_NE(pPage, nullptr);
    EXPECT_GE(pPage->GetBodyText().Find("登入驗證成功"), 0) << pPage->GetSource().GetString();
    EXPECT_EQ(sim.GetLastRequest().Field("_idno"), "F123456789");
    EXPECT_TRUE(sim.GetLastRequest().PasswordIs("pw1234") || sim.GetLastRequest().Field("_passwd") == "pw1234");
    pPage->GetParentFrame()->DestroyWindow();
    sim.Stop();
}

// A form with only the user's input is filled but not sent; the first form
// with both is sent to its action.
TEST_F(MenuHandlersTest, AFormWithOnlyTheUserIsFilledButNotSubmitted)
{
    auto* pWnd = CBrokerPageWnd::Open("SIM1");
    ASSERT_NE(pWnd, nullptr);
    CBrokerPageView* pView = pWnd->GetView();
    CWebFormFiller filler("https://b.example/login.htm", "F1", "pw");
    pView->LoadHtml("<form><input name=\"_idno\"></form>", "https://b.example/login.htm");
    ASSERT_TRUE(filler.OnDocumentComplete(pView, "https://b.example/login.htm"));
    EXPECT_GE(pView->GetSource().Find("value=\"F1\""), 0) << pView->GetSource().GetString();
    EXPECT_EQ(pView->GetLocationURL(), "https://b.example/login.htm");

    pView->LoadHtml("<form action=\"a.htm\"><input name=\"_passwd\"></form>"
                    "<form action=\"/enter.htm\"><input name=\"_idno\"><input name=\"_passwd\"></form>",
        "https://b.example/w/login.htm");
    EXPECT_FALSE(filler.OnDocumentComplete(pView, "https://evil.example/w/login.htm"));
    EXPECT_LT(pView->GetSource().Find("pw"), 0) << "another host's page is not filled";
    ASSERT_TRUE(filler.OnDocumentComplete(pView, "https://b.example/w/login.htm"));
    EXPECT_EQ(pView->GetLocationURL(), "https://b.example/enter.htm?_idno=F1&_passwd=pw");
    pWnd->DestroyWindow();
}

} // namespace
