// The credit tables of the query server: for an account logged in to it,
// from the brokerage's credit page of the account.
#include "brokersim/BrokerSim.h"
#include "brokersim/BrokerSimAccess.h"
#include "brokersim/BrokerSimCrypto.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/MUSProxy/MUSQueryAccount.h"
#include "outside/VEXProxy/VEXBrokerPage.h"
#include "outside/VEXProxy/VEXCreditSource.h"
#include "outside/VEXProxy/VEXProxy.h"
#include "outside/ZKProxy2/ZKObj.h"
#include "outside/simmarket/SimMsgRecords.h"
#include "platform/core/Clock.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/test/desktop/PostedMessages.h"
#include "platform/user/Window.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <pugixml.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace {

const char kAccount[] = "0012345";

// The MESSAGEs posted to HWND, once at least one came (none after ten seconds).
std::vector<MSG> WaitPosted(HWND hWnd, UINT message)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::vector<MSG> posts;
    while (posts.empty() && std::chrono::steady_clock::now() < giveUp) {
        posts = zultest::TakePosted(hWnd, message);
        if (posts.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return posts;
}

// The texts of a message pair, once it holds nCount records (what it has
// after ten seconds otherwise).
std::vector<std::string> WaitRecords(const char* pszMsgID, const char* pszMsgKey, long nCount)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (CSimMsgRecords::Get().GetCount(pszMsgID, pszMsgKey) < nCount && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::vector<BYTE> data;
    long nLength = 0;
    const long nGiven = CSimMsgRecords::Get().Read(pszMsgID, pszMsgKey, 1, 100, &data, &nLength);
    std::vector<std::string> texts;
    for (long i = 0; i < nGiven; ++i) {
        const char* pszText = reinterpret_cast<const char*>(data.data() + i * nLength);
        texts.emplace_back(pszText, strnlen(pszText, static_cast<size_t>(nLength)));
    }
    return texts;
}

class CreditTablesTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_home = std::make_unique<zultest::CTempFolder>();
        setenv("ZUL_HOME", m_home->Path().c_str(), 1);
        ZulResetAppPaths();
        m_hWnd = zultest::CreatePlainWindow();
        ASSERT_NE(m_hWnd, nullptr);
        ASSERT_TRUE(MUSInit(NULL, "zulKOR", "MUSProxy"));
        ASSERT_TRUE(MUSPInit(m_hWnd, 1, "MUSProxy"));
        ASSERT_NE(MUSLogin(m_hWnd, "user1", "login-pw", "127.0.0.1", "mussvr", "", ""), 0);
        PumpUntilIdle();
        MUS_TSINFO info {};
        strcpy(info.szID, "KOR");
        ASSERT_TRUE(MUSAddTS(&info));
        MUS_ACCOUNTINFO account {};
        account.nType = MUS_ACC_STOCK;
        strcpy(account.szTradeID, kAccount);
        ASSERT_TRUE(MUSAddTSAccount("KOR", &account));
        ASSERT_TRUE(MUSSetTSStatus("KOR", 1));
        ASSERT_TRUE(VEXInit(NULL, "", "zulKOR", "VEXProxy"));
        ASSERT_TRUE(VEXProxyInit(m_hWnd, 1, "zulKOR", "VEXProxy"));
        ASSERT_TRUE(m_broker.Start());
        VEXSimSetServiceAddress(m_broker.GetBaseUrl().c_str());
        zultest::TakePosted(m_hWnd, VEX_WM_NOTIFY);
    }

    void TearDown() override
    {
        VEXSimSetServiceAddress(NULL);
        m_broker.Stop();
        VEXProxyFini();
        VEXFini();
        MUSLogout(NULL);
        MUSPFini();
        MUSFiniData();
        MUSFini();
        DestroyWindow(m_hWnd);
        CHeadlessDesktop::TearDown();
        m_home.reset();
    }

    void LogIn(const char* pszAccount = kAccount)
    {
        VEXParamVerify param {};
        strncpy(param.szAccount, pszAccount, sizeof param.szAccount - 1);
        strncpy(param.szPassword, "secret1", sizeof param.szPassword - 1);
        unsigned long hQuery = 0;
        ASSERT_TRUE(VEXVerify(&param, &hQuery));
        zultest::TakePosted(m_hWnd, VEX_WM_NOTIFY);
        VEXRelease(hQuery);
    }

    // The answer of a query for the codes, its handle in *phQuery.
    IVEXTDF* Query(const char* pszAccount, const char* pszCodes, unsigned long* phQuery)
    {
        VEXParamQueryTDF param {};
        strncpy(param.szAccount, pszAccount, sizeof param.szAccount - 1);
        strncpy(param.szCodes, pszCodes, sizeof param.szCodes - 1);
        EXPECT_TRUE(VEXQueryTDF(&param, phQuery));
        std::vector<MSG> posts = WaitPosted(m_hWnd, VEX_WM_NOTIFY);
        EXPECT_EQ(posts.size(), 1u);
        EXPECT_TRUE(posts.size() == 1 && posts[0].wParam == 0 && static_cast<unsigned long>(posts[0].lParam) == *phQuery);
        IVEXTDF* pTDF = NULL;
        EXPECT_TRUE(VEXGetInterfaceQueryTDF(*phQuery, &pTDF));
        return pTDF;
    }

    // The brokerage's answer of the page for the account.
    std::string AskBroker(const char* pszPage, const char* pszAccount)
    {
        httplib::Client client("127.0.0.1", m_broker.GetPort());
        httplib::Result answer = client.Post(std::string("/ts/") + pszPage, std::string("u0=") + pszAccount,
            "application/x-www-form-urlencoded");
        return answer ? answer->body : std::string();
    }

    // The attributes of the day's row of the brokerage's equity history of the account.
    std::map<std::string, double> EquityRow(const char* pszAccount)
    {
        std::map<std::string, double> figures;
        pugi::xml_document doc;
        if (!doc.load_string(AskBroker("efHisEquity.aspx", pszAccount).c_str()))
            return figures;
        for (const pugi::xml_attribute attribute : doc.child("Result").child("Data").child("Row").attributes())
            figures[attribute.name()] = attribute.as_double();
        return figures;
    }

    CBrokerSim m_broker;
    std::unique_ptr<zultest::CTempFolder> m_home;
    HWND m_hWnd = NULL;
};

} // namespace

TEST_F(CreditTablesTest, ALoggedInAccountGetsItsPositionsAndSummary)
{
    unsigned long hQuery = 0;
    IVEXTDF* pTDF = Query(kAccount, "F031,F040,F023", &hQuery);
    ASSERT_NE(pTDF, nullptr);
    EXPECT_EQ(pTDF->GetState(), VEX_STATE_NOT_LISTED) << "no tables before the account logs in";
    VEXRelease(hQuery);

    LogIn();
    pTDF = Query(kAccount, "F031,F040,F023", &hQuery);
    ASSERT_NE(pTDF, nullptr);
    EXPECT_EQ(pTDF->GetState(), VEX_TDF_STATE_COMPLETE);
    EXPECT_EQ(pTDF->GetBlockCount(), 2) << "no block for a table the server does not give";
    IVEXTDFBlock* pBlock = NULL;
    EXPECT_FALSE(pTDF->GetBlock("F040", &pBlock));
    ASSERT_TRUE(pTDF->GetBlock("F023", &pBlock));
    ASSERT_EQ(pBlock->GetRecordSize(), sizeof(TDFRecord_F023));
    ASSERT_EQ(pBlock->GetRecordCount(), 2);
    EXPECT_GT(pBlock->GetReportDate(), 20000101);
    std::vector<TDFRecord_F023> records(2);
    EXPECT_FALSE(pBlock->CopyRecords(records.data(), 1)) << "a buffer of another size";
    ASSERT_TRUE(pBlock->CopyRecords(records.data(), static_cast<int>(sizeof(TDFRecord_F023) * 2)));
    // The starting book: 2454.TW financed, 2882.TW sold short.
    EXPECT_STREQ(records[0].szSymbol, "2454.TW");
    EXPECT_EQ(records[0].nKind, 5);
    EXPECT_EQ(records[0].nQuantity, 1000);
    ASSERT_GT(records[0].dPrice, 0);
    EXPECT_NEAR(records[0].nAmount1, records[0].dPrice * 1000 * 0.6, 1);
    EXPECT_NEAR(records[0].dRatio, 100 / 0.6, 0.1);
    EXPECT_STREQ(records[1].szSymbol, "2882.TW");
    EXPECT_EQ(records[1].nKind, 6);
    EXPECT_EQ(records[1].nQuantity, 2000);
    // The short sale's proceeds the brokerage holds, less its lending fee.
    const double dSold = records[1].dPrice * 2000;
    EXPECT_NEAR(records[1].nAmount2, dSold - std::floor(dSold * 0.0008), 1);

    ASSERT_TRUE(pTDF->GetBlock("F031", &pBlock));
    ASSERT_EQ(pBlock->GetHeaderSize(), sizeof(TDFHeader_F031));
    TDFHeader_F031 summary {};
    ASSERT_TRUE(pBlock->CopyHeader(&summary, sizeof summary));
    EXPECT_EQ(summary.nStatus, 0);
    EXPECT_EQ(summary.dLoan, records[0].nAmount1);
    EXPECT_EQ(summary.dCollateral, records[1].nAmount1);
    EXPECT_EQ(summary.dFinancingLeft, summary.dFinancingLimit - summary.dLoan);
    EXPECT_GT(summary.dRatio, 130);
    EXPECT_TRUE(VEXRelease(hQuery));
    EXPECT_FALSE(VEXGetInterfaceQueryTDF(hQuery, &pTDF));
}

// The futures account's four starting positions, their offsets (none yet)
// and the finance figures the brokerage's own statements give.
TEST_F(CreditTablesTest, TheOpenInterestTablesComeFromTheFuturesPositions)
{
    LogIn();
    unsigned long hQuery = 0;
    IVEXTDF* pTDF = Query(kAccount, "Q011,Q030,Q020", &hQuery);
    ASSERT_NE(pTDF, nullptr);
    ASSERT_EQ(pTDF->GetState(), VEX_TDF_STATE_COMPLETE);
    IVEXTDFBlock* pBlock = NULL;
    ASSERT_TRUE(pTDF->GetBlock("Q030", &pBlock));
    ASSERT_EQ(pBlock->GetRecordSize(), sizeof(TDFRecord_Q030));
    ASSERT_EQ(pBlock->GetRecordCount(), 4);
    std::vector<TDFRecord_Q030> positions(4);
    ASSERT_TRUE(pBlock->CopyRecords(positions.data(), static_cast<int>(sizeof(TDFRecord_Q030) * 4)));
    double dFloating = 0;
    double dMargin = 0;
    int nBought = 0;
    for (const TDFRecord_Q030& position : positions) {
        EXPECT_EQ(position.legs[1].szSymbol[0], '\0') << "single positions";
        EXPECT_GT(position.legs[0].dInitialMargin, 0);
        dFloating += position.legs[0].nProfit;
        dMargin += position.legs[0].dInitialMargin;
        nBought += position.legs[0].cSide == 'B' ? position.legs[0].nVolume : 0;
    }
    EXPECT_EQ(nBought, 6) << "FITX 2, TXO 3 and the FITX spread 1 bought";
    ASSERT_TRUE(pTDF->GetBlock("Q020", &pBlock));
    EXPECT_EQ(pBlock->GetRecordCount(), 0);
    ASSERT_TRUE(pTDF->GetBlock("Q011", &pBlock));
    TDFHeader_Q011 header {};
    ASSERT_TRUE(pBlock->CopyHeader(&header, sizeof header));
    std::map<std::string, double> equity = EquityRow(kAccount);
    ASSERT_EQ(equity.count("F5"), 1u) << "the brokerage's equity";
    EXPECT_DOUBLE_EQ(equity["F5"], equity["F1"] + dFloating) << "the balance and the floating profit";
    EXPECT_DOUBLE_EQ(header.adFigures[0], equity["F5"]);
    EXPECT_DOUBLE_EQ(header.adFigures[1], dFloating);
    EXPECT_DOUBLE_EQ(header.adFigures[2], dMargin);
    EXPECT_DOUBLE_EQ(equity["F2"], dMargin);
    EXPECT_DOUBLE_EQ(header.adFigures[3], equity["F3"]);
    EXPECT_DOUBLE_EQ(header.adFigures[6], equity["F6"]);
    EXPECT_DOUBLE_EQ(header.adFigures[6], header.adFigures[0] - dMargin);
    // The equity statement, as the trade side's account equity shows it.
    const std::string statement = AskBroker("efEquity.aspx", kAccount);
    for (const double dFigure : { equity["F1"], header.adFigures[0], header.adFigures[6] }) {
        std::string text = std::to_string(static_cast<long long>(std::fabs(dFigure)));
        for (int nAt = static_cast<int>(text.size()) - 3; nAt > 0; nAt -= 3)
            text.insert(static_cast<size_t>(nAt), ",");
        EXPECT_NE(statement.find((dFigure < 0 ? "-" : "") + text), std::string::npos) << text;
    }
    VEXRelease(hQuery);
}

// A person logs in to the query server by his securities account; the
// futures tables of his futures account are his too, another person's not.
TEST_F(CreditTablesTest, ASecuritiesLoginGetsItsHoldersFuturesTables)
{
    for (const auto& [pszUID, pszStock, pszFutOpt] : { std::tuple { "u1", "0012346", "F0012346" },
             std::tuple { "u2", "0099999", "F0099999" } }) {
        for (const auto& [nType, pszID] : { std::pair { MUS_ACC_STOCK, pszStock }, std::pair { MUS_ACC_FUTOPT, pszFutOpt } }) {
            MUS_ACCOUNTINFO account {};
            account.nType = nType;
            strcpy(account.szTradeID, pszID);
            strcpy(account.szUID, pszUID);
            ASSERT_TRUE(MUSAddTSAccount("KOR", &account));
        }
    }
    LogIn("0012346");
    const struct {
        const char* pszAccount;
        long nState;
    } cases[] = { { "F0012346", VEX_TDF_STATE_COMPLETE }, { "F0099999", VEX_STATE_NOT_LISTED },
        { "0099999", VEX_STATE_NOT_LISTED } };
    for (const auto& c : cases) {
        unsigned long hQuery = 0;
        IVEXTDF* pTDF = Query(c.pszAccount, "Q011", &hQuery);
        ASSERT_NE(pTDF, nullptr);
        EXPECT_EQ(pTDF->GetState(), c.nState) << c.pszAccount;
        VEXRelease(hQuery);
    }
    CString strAccount;
    ASSERT_TRUE(MUSFindAccountOfType("0012346", MUS_ACC_FUTOPT, strAccount));
    EXPECT_EQ(strAccount, "F0012346");
    EXPECT_FALSE(MUSFindAccountOfType(kAccount, MUS_ACC_FUTOPT, strAccount)) << "announced without its person";
}

TEST_F(CreditTablesTest, TheTransactionPageComesFromTheBrokeragesDeals)
{
    LogIn();
    unsigned long hQuery = 0;
    IVEXTDF* pTDF = Query(kAccount, "Q040", &hQuery);
    ASSERT_NE(pTDF, nullptr);
    ASSERT_EQ(pTDF->GetState(), VEX_TDF_STATE_COMPLETE);
    IVEXTDFBlock* pBlock = NULL;
    ASSERT_TRUE(pTDF->GetBlock("Q040", &pBlock));
    const int nSize = pBlock->GetRecordSize() * pBlock->GetRecordCount();
    ASSERT_GT(nSize, 0);
    std::vector<char> bytes(static_cast<size_t>(nSize));
    ASSERT_TRUE(pBlock->CopyRecords(bytes.data(), nSize));
    EXPECT_EQ(bytes.back(), '\0') << "the records end in zeros";
    const std::string body(bytes.data());
    EXPECT_EQ(body.rfind("<body><table", 0), 0u);
    EXPECT_NE(body.find("<td>2330.TW</td><td>台積電</td>"), std::string::npos) << "the book's deals, named in UTF-8";
    VEXRelease(hQuery);
}

TEST_F(CreditTablesTest, TheHoldingsComeFromTheBrokeragesPositions)
{
    LogIn();
    unsigned long hQuery = 0;
    IVEXTDF* pTDF = Query(kAccount, "F031,F040,F011", &hQuery);
    ASSERT_NE(pTDF, nullptr);
    ASSERT_EQ(pTDF->GetState(), VEX_TDF_STATE_COMPLETE);
    IVEXTDFBlock* pBlock = NULL;
    EXPECT_TRUE(pTDF->GetBlock("F031", &pBlock)) << "the credit summary beside them";
    ASSERT_TRUE(pTDF->GetBlock("F011", &pBlock));
    ASSERT_EQ(pBlock->GetRecordSize(), sizeof(TDFRecord_F011));
    const int nCount = pBlock->GetRecordCount();
    ASSERT_GT(nCount, 0);
    std::vector<TDFRecord_F011> holdings(static_cast<size_t>(nCount));
    ASSERT_TRUE(pBlock->CopyRecords(holdings.data(), static_cast<int>(sizeof(TDFRecord_F011)) * nCount));
    BOOL bFound = FALSE;
    for (const TDFRecord_F011& holding : holdings) {
        if (std::string(holding.szSymbol) != "2330.TW")
            continue;
        bFound = TRUE;
        EXPECT_GT(holding.anQuantities[0], 0) << "cash shares held from before";
        EXPECT_EQ(holding.anQuantities[3], holding.anQuantities[0] + holding.anQuantities[1] - holding.anQuantities[2]);
    }
    EXPECT_TRUE(bFound);
    VEXRelease(hQuery);
}

// The brokerage a person runs acts only for accounts a request proves: the
// query server proves the trade login's account by the token it makes with
// the salt of the key file it shares with the connector, and another
// client's proof of the account lets it in no more.
TEST_F(CreditTablesTest, ABindingBrokerageAnswersTheTablesOnlyToTheQueryServersOwnToken)
{
    const char kSalt[] = "dummy-salt-14c";
    CBrokerSim binding;
    binding.SetAccountSecrets("00000000-1111-2222-3333-444444444444", kSalt);
    binding.SetAccountBinding(true);
    ASSERT_TRUE(binding.Start());
    VEXSimSetServiceAddress(binding.GetBaseUrl().c_str());
    LogIn();
    const char* const codes[] = { "F031,F023", "F031,F011", "Q040", "Q011,Q030,Q020" };

    // The process clock, which the desktop fixes and the service reads.
    const std::string stamp = CBrokerSimAccess::StampAt(static_cast<time_t>(CProcessClock::WallMicros() / 1000000));
    httplib::Client client("127.0.0.1", binding.GetPort());
    httplib::Result proven = client.Post("/ts/eQueryAll.aspx",
        httplib::Params { { "u0", kAccount }, { "t0", stamp },
            { "t1", CBrokerSimCrypto::Sha1Base64(kAccount + stamp + kSalt).substr(0, 16) } });
    ASSERT_TRUE(proven);
    ASSERT_EQ(proven->body.find("E401"), std::string::npos) << proven->body;
    unsigned long hQuery = 0;
    IVEXTDF* pTDF = Query(kAccount, codes[0], &hQuery);
    ASSERT_NE(pTDF, nullptr);
    EXPECT_EQ(pTDF->GetState(), VEX_STATE_SERVER_ERROR) << "no key file, no token: another's proof is not its own";
    VEXRelease(hQuery);

    const std::string keys = ZulWritableRoot() + "/Config/tsKOR.keys";
    std::filesystem::create_directories(ZulWritableRoot() + "/Config");
    std::ofstream(keys) << "PasswordKey=00000000-1111-2222-3333-444444444444\nCheckSalt=" << kSalt << "\n";
    chmod(keys.c_str(), 0644);
    pTDF = Query(kAccount, codes[0], &hQuery);
    ASSERT_NE(pTDF, nullptr);
    EXPECT_EQ(pTDF->GetState(), VEX_STATE_SERVER_ERROR) << "a key file others may read is not taken";
    VEXRelease(hQuery);

    chmod(keys.c_str(), 0600);
    for (const char* pszCodes : codes) {
        pTDF = Query(kAccount, pszCodes, &hQuery);
        ASSERT_NE(pTDF, nullptr) << pszCodes;
        EXPECT_EQ(pTDF->GetState(), VEX_TDF_STATE_COMPLETE) << pszCodes;
        VEXRelease(hQuery);
    }
    // The match report opens the brokerage's account pages with the same token in the query.
    for (const char* pszPage : { "/html/report/stock.htm", "/html/report/future.htm" }) {
        const std::string path = std::string(pszPage) + "?u0=" + kAccount;
        httplib::Result bare = client.Get(path.c_str());
        ASSERT_TRUE(bare);
        EXPECT_NE(bare->body.find("E401"), std::string::npos) << pszPage << ": " << bare->body;
        httplib::Result page = client.Get((path + VEXBrokerTokenFields(kAccount)).c_str());
        ASSERT_TRUE(page);
        EXPECT_EQ(page->status, 200) << pszPage;
        EXPECT_NE(page->body.find("帳務</h2>"), std::string::npos) << pszPage << ": " << page->body;
    }
    VEXSimSetServiceAddress(NULL);
    binding.Stop();
}

TEST_F(CreditTablesTest, AnUnreachableBrokerageOrACancelledQueryGivesNoTables)
{
    LogIn();
    unsigned long hQuery = 0;
    IVEXTDF* pTDF = Query(kAccount, "F024", &hQuery);
    ASSERT_NE(pTDF, nullptr);
    IVEXTDFBlock* pBlock = NULL;
    EXPECT_TRUE(pTDF->GetBlock("F024", &pBlock)) << "the details carry the same records";
    VEXRelease(hQuery);

    VEXParamQueryTDF param {};
    strncpy(param.szAccount, kAccount, sizeof param.szAccount - 1);
    strncpy(param.szCodes, "F023", sizeof param.szCodes - 1);
    ASSERT_TRUE(VEXQueryTDF(&param, &hQuery));
    EXPECT_TRUE(VEXCancel(hQuery));
    EXPECT_FALSE(VEXGetInterfaceQueryTDF(hQuery, &pTDF)) << "its notice names no answer";
    unsigned long hNext = 0;
    pTDF = Query(kAccount, "F023", &hNext);
    EXPECT_NE(pTDF, nullptr) << "the cancelled query's answer was never posted";
    VEXRelease(hNext);

    const std::string dead = "http://127.0.0.1:" + std::to_string(CBrokerSim::ReserveDeadPort()) + "/ts/";
    VEXSimSetServiceAddress(dead.c_str());
    pTDF = Query(kAccount, "F023", &hQuery);
    ASSERT_NE(pTDF, nullptr);
    EXPECT_EQ(pTDF->GetState(), VEX_STATE_SERVER_ERROR);
    EXPECT_EQ(pTDF->GetBlockCount(), 0);
    VEXRelease(hQuery);
}

// A brokerage that takes the connection and says nothing holds no caller:
// the answer comes when the brokerage went away.
TEST_F(CreditTablesTest, AQueryReturnsWhileTheBrokerageIsAsked)
{
    LogIn();
    const int nListener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(nListener, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t nLength = sizeof address;
    ASSERT_EQ(bind(nListener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(nListener, 4), 0);
    ASSERT_EQ(getsockname(nListener, reinterpret_cast<sockaddr*>(&address), &nLength), 0);
    const std::string silent = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/ts/";
    VEXSimSetServiceAddress(silent.c_str());

    VEXParamQueryTDF param {};
    strncpy(param.szAccount, kAccount, sizeof param.szAccount - 1);
    strncpy(param.szCodes, "F031", sizeof param.szCodes - 1);
    unsigned long hQuery = 0;
    ASSERT_TRUE(VEXQueryTDF(&param, &hQuery));
    IVEXTDF* pTDF = NULL;
    EXPECT_FALSE(VEXGetInterfaceQueryTDF(hQuery, &pTDF)) << "no answer while the brokerage is asked";
    EXPECT_TRUE(zultest::TakePosted(m_hWnd, VEX_WM_NOTIFY).empty());
    close(nListener);
    const std::vector<MSG> posts = WaitPosted(m_hWnd, VEX_WM_NOTIFY);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(static_cast<unsigned long>(posts[0].lParam), hQuery);
    ASSERT_TRUE(VEXGetInterfaceQueryTDF(hQuery, &pTDF));
    EXPECT_EQ(pTDF->GetState(), VEX_STATE_SERVER_ERROR);
    VEXRelease(hQuery);
}

TEST_F(CreditTablesTest, AnAsynchronousAnswerWaitsForItsKeyToComeBack)
{
    CSimMsgRecords::Get().Clear();
    LogIn();
    VEXParamQueryTDF param {};
    strncpy(param.szEntry, "9800", sizeof param.szEntry - 1);
    strncpy(param.szAccount, kAccount, sizeof param.szAccount - 1);
    strncpy(param.szCodes, "F031,F023", sizeof param.szCodes - 1);
    unsigned long hQuery = 0;
    ASSERT_TRUE(VEXAsyncQueryTDF(&param, &hQuery));
    const std::vector<std::string> records = WaitRecords("9800", kAccount, 1);
    ASSERT_EQ(records.size(), 1u);
    ASSERT_EQ(records[0].size(), 18u);
    EXPECT_EQ(records[0].substr(0, 2), "12");
    IVEXTDF* pTDF = NULL;
    EXPECT_FALSE(VEXGetInterfaceAsyncQueryTDF(hQuery, &pTDF)) << "not before its key came back";
    EXPECT_TRUE(zultest::TakePosted(m_hWnd, VEX_WM_NOTIFY).empty());

    BYTE ready[VEX_TDFREADY_PARAM_SIZE] = {};
    memcpy(ready, records[0].data() + 2, 16);
    EXPECT_FALSE(VEXAsyncTDFReady(reinterpret_cast<const BYTE*>("0000000000000000"))) << "a key of no answer";
    ASSERT_TRUE(VEXAsyncTDFReady(ready));
    std::vector<MSG> posts = zultest::TakePosted(m_hWnd, VEX_WM_NOTIFY);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].wParam, 0u);
    EXPECT_EQ(static_cast<unsigned long>(posts[0].lParam), hQuery);
    EXPECT_FALSE(VEXAsyncTDFReady(ready)) << "an answer is posted once";
    EXPECT_FALSE(VEXGetInterfaceQueryTDF(hQuery, &pTDF)) << "an answer of the other kind";
    ASSERT_TRUE(VEXGetInterfaceAsyncQueryTDF(hQuery, &pTDF));
    EXPECT_EQ(pTDF->GetState(), VEX_TDF_STATE_ASYNC_COMPLETE);
    EXPECT_EQ(pTDF->GetBlockCount(), 2);
    EXPECT_TRUE(VEXRelease(hQuery));
}

TEST_F(CreditTablesTest, ALoggedInAccountsReportsGoUnderTheServersOwnEntry)
{
    CSimMsgRecords::Get().Clear();
    ZKSimAppendMsgRecord("RPT", kAccount, "before the login");
    ZKSimAppendMsgRecord("RPT", "0099999", "another account");
    LogIn();
    EXPECT_EQ(WaitRecords("9800", kAccount, 1), std::vector<std::string> { "before the login" });
    ZKSimAppendMsgRecord("RPT", kAccount, "after it");
    EXPECT_EQ(WaitRecords("9800", kAccount, 2), (std::vector<std::string> { "before the login", "after it" }));
    EXPECT_EQ(CSimMsgRecords::Get().GetCount("9800", "0099999"), 0) << "an account not logged in";
}

TEST(CreditSourceTest, AnAnswerWithoutItsSummaryIsNone)
{
    CVEXCreditTables tables;
    EXPECT_FALSE(CVEXCreditSource::Parse("<Result><Data /></Result>", &tables));
    EXPECT_FALSE(CVEXCreditSource::Parse("not xml", &tables));
    ASSERT_TRUE(CVEXCreditSource::Parse("<Result ServerTime='20261230120000'><Data><Summary Status='1' />"
                                        "<Row StockID='1101.TW' Kind='6' Qty='1000' Price='0' Amount1='10' /></Data></Result>",
        &tables));
    EXPECT_EQ(tables.nDate, 20261230);
    EXPECT_EQ(tables.summary.nStatus, 1);
    ASSERT_EQ(tables.positions.size(), 1u);
    EXPECT_EQ(tables.positions[0].dRatio, 0) << "a short sale worth nothing has no ratio";
}
