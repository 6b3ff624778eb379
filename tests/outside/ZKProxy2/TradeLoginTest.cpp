// The trade side's request cycle as the trading manager runs it: the service's
// trading-system object from ZKPGetTSObject (its connector loaded and pointed
// at the brokerage test service), a typed request, Call with a tracker's
// notify parameter, the wait, the answer and its typed result.
#include "brokersim/BrokerSim.h"
#include "outside/MULog/MULog.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/ZKProxy2/ZKSimCAPlugin.h"
#include "outside/ZKProxy2/ZKSimCertDesk.h"
#include "outside/ZKProxy2/ZKTSObject.h"
#include "outside/ZKProxy2/ZKTradeUserStore.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/core/Clock.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/TempFolder.h"
#include "tests/connector/ConnectorTestKeys.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

namespace {

class TradeLoginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_home = std::make_unique<zultest::CTempFolder>();
        setenv("ZUL_HOME", m_home->Path().c_str(), 1);
        ZulResetAppPaths();
        std::filesystem::create_directories(m_home->Path() + "/Config");
        conntest::WriteKeys(m_home->File("Config/tsKOR.keys"));
        ASSERT_TRUE(m_sim.Start());
        std::vector<std::string> lines;
        for (int i = 0; i < 32; ++i)
            lines.push_back(conntest::KeyLine(i));
        m_sim.SetKeyLines(lines);
        m_sim.SetAccountSecrets(conntest::PasswordKey(), conntest::CheckSalt());

        std::ofstream(m_home->File("Config/KOR.xml")) << "<TSInitData><StockServer>" << m_sim.GetBaseUrl()
                                                      << "</StockServer><Encrypt>0</Encrypt></TSInitData>";
        std::ofstream(m_home->File("Config/TradeService.ini"))
            << "[TradeService]\nCount=1\n[TS0]\nID=KOR\nName=Sim broker\nInitData=KOR.xml\n"
               "WebLoginPath=<WebLoginPath>https://broker.example/login</WebLoginPath>\n"
               "WebLink=https://broker.example/\nBranches=9800:總公司; :blank;9801:台中:T;\n";
        ASSERT_TRUE(ZKPInit(NULL, "ZKProxy2", 1));
        ASSERT_TRUE(m_tracker.Init(reinterpret_cast<HWND>(static_cast<intptr_t>(0x5A5A)), 1));
    }

    void TearDown() override
    {
        m_tracker.Fini();
        ZKPFini();
        m_sim.Stop();
        m_home.reset();
        unsetenv("ZUL_HOME");
        ZulResetAppPaths();
        CProcessClock::Reset();
    }

    CTSPtr<ITSObject> Object()
    {
        CTSPtr<ITSObject> object;
        EXPECT_EQ(ZKPGetTSObject("KOR", &object, NULL), 1);
        return object;
    }

    // The cycle of one request; the answer, or nothing when a step failed.
    CTSPtr<ITSResult> Run(ITSRequest* pRequest)
    {
        ZKP_NOTIFYPARAM notify = m_tracker.GetNotifyParam();
        if (pRequest->Call(&notify) < 0)
            return CTSPtr<ITSResult>();
        int nCode = -1;
        if (!m_tracker.Wait(pRequest, 120, &nCode) || nCode != 0)
            return CTSPtr<ITSResult>();
        CTSPtr<ITSResult> result;
        pRequest->GetResult(&result);
        return result;
    }

    CTSPtr<ITSResultLogin> Login(ITSObject* pObject, const char* pszAccount, const char* pszPassword, int nTradeOnly = 1)
    {
        ZKP_LOGIN_INFO info {};
        info.nTradeOnly = nTradeOnly;
        ZKPPutText(info.szBranch, sizeof info.szBranch, "9A95");
        ZKPPutText(info.szAccount, sizeof info.szAccount, pszAccount);
        ZKPPutText(info.szPassword, sizeof info.szPassword, pszPassword);
        CTSPtr<ITSRequest> request;
        EXPECT_EQ(ZKPRequest_Login(pObject, &request, &info), 1);
        CTSPtr<ITSResult> result = Run(request.Get());
        CTSPtr<ITSResultLogin> login;
        if (result) {
            EXPECT_EQ(result->GetResultCode(), 0) << result->GetErrorText().GetString();
            EXPECT_EQ(ZKPResult_Login(result.Get(), &login), 1);
        }
        return login;
    }

    CTSPtr<ITSResult> ChangePwd(ITSObject* pObject, const char* pszID, const char* pszOld, const char* pszNew)
    {
        ZKP_CHANGEPWD_INFO change {};
        ZKPPutText(change.szLoginID, sizeof change.szLoginID, pszID);
        ZKPPutText(change.szOldPassword, sizeof change.szOldPassword, pszOld);
        ZKPPutText(change.szNewPassword, sizeof change.szNewPassword, pszNew);
        CTSPtr<ITSRequest> request;
        EXPECT_EQ(ZKPRequest_ChangePwd(pObject, &request, &change), 1);
        return request ? Run(request.Get()) : CTSPtr<ITSResult>();
    }

    // The change's code, -1 without a change result.
    int ChangeCode(ITSObject* pObject, const char* pszID, const char* pszOld, const char* pszNew)
    {
        CTSPtr<ITSResult> result = ChangePwd(pObject, pszID, pszOld, pszNew);
        CTSPtr<ITSResultChangePwd> changed;
        if (!result || ZKPResult_ChangePwd(result.Get(), &changed) != 1 || !changed)
            return -1;
        return changed->GetCode();
    }

    // The sign check's state and message for a signature made under strKey;
    // -1 when the cycle fails.
    std::pair<int, CString> SignCheck(ITSObject* pObject, const ZKP_CA_INFO& ca, const char* pszKey)
    {
        ZKP_CASIGNCHECK check {};
        ZKPPutText(check.szSigner, sizeof check.szSigner, ca.szSigner);
        ZKPPutText(check.szInitSignString, sizeof check.szInitSignString, ca.szInitSignString);
        CTSPtr<ITSRequest> request;
        if (ZKPRequest_CASignCheck(pObject, &request, &check) != 1
            || request->Sign(ZKPGetCAObject(ca.szCLSID), ca.szSigner, pszKey, ca.szCLSID) < 0)
            return { -1, "" };
        CTSPtr<ITSResult> result = Run(request.Get());
        CTSPtr<ITSResultCASignCheck> signCheck;
        if (!result || ZKPResult_CASignCheck(result.Get(), &signCheck) != 1)
            return { -1, "" };
        return { signCheck->GetState(), signCheck->GetMessage() };
    }

    std::string UsersPath() const { return m_home->File("Config/ZKTradeUsers.dat"); }

    std::unique_ptr<zultest::CTempFolder> m_home;
    CBrokerSim m_sim;
    CRequestTracker m_tracker;
};

} // namespace

TEST_F(TradeLoginTest, FirstLoginMakesTheIdentityThatLaterLoginsMustMatch)
{
    CTSPtr<ITSObject> object = Object();
    ASSERT_TRUE(object);
    EXPECT_EQ(object->GetTSID(), "KOR");

    CTSPtr<ITSResultLogin> login = Login(object.Get(), "9801234", "pw1234");
    ASSERT_TRUE(login);
    EXPECT_EQ(login->GetLoginCode(), ZKP_LOGIN_OK);
    EXPECT_EQ(login->GetTradeID(), "9801234");
    EXPECT_GT(login->GetServerTime(), 0);
    EXPECT_EQ(login->GetAuthKey().GetLength(), 32);
    // A securities account and a futures and options one beside it.
    ASSERT_EQ(login->GetAccountCount(), 2);
    struct {
        int nKind;
        const char* pszTradeID;
    } accounts[] = { { ZKP_ACCKIND_STOCK, "9801234" }, { ZKP_ACCKIND_FUTOPT, "F9801234" } };
    for (int i = 0; i < 2; ++i) {
        ZKP_ACCOUNT_INFO account {};
        ASSERT_TRUE(login->GetAccount(i, &account));
        EXPECT_EQ(ZKPGetInt(account.data, ZKP_ACC_KIND_OFFSET), accounts[i].nKind);
        EXPECT_EQ(ZKPGetText(account.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE), accounts[i].pszTradeID);
        EXPECT_EQ(ZKPGetText(account.data, ZKP_ACC_TRADEKEY_OFFSET, ZKP_ACC_TRADEKEY_SIZE), "9A95");
        EXPECT_EQ(ZKPGetText(account.data, ZKP_ACC_PASSWORD_OFFSET, ZKP_ACC_PASSWORD_SIZE), "");
    }
    EXPECT_NE(login->GetExtraText(ZKP_EXTRA_TRADE).Find("<MultiUID>1</MultiUID>"), -1);

    struct {
        const char* pszAccount;
        const char* pszPassword;
        int nCode;
    } cases[] = {
        { "9801234", "pw1234", ZKP_LOGIN_OK },
        { "9801234", "wrong", ZKP_LOGIN_REFUSED },
        { "9809999", "pw1234", ZKP_LOGIN_REFUSED },
        { "9801234", "", ZKP_LOGIN_REFUSED },
    };
    CString refusal;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pszAccount) + "/" + c.pszPassword);
        CTSPtr<ITSResultLogin> again = Login(object.Get(), c.pszAccount, c.pszPassword);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->GetLoginCode(), c.nCode);
        if (c.nCode != ZKP_LOGIN_OK) {
            EXPECT_EQ(again->GetAccountCount(), 0);
            EXPECT_EQ(again->GetTradeID(), "");
            // Unknown id and wrong password answer alike.
            CString text = again->GetErrorCode() + "|" + again->GetErrorDesc();
            if (refusal.IsEmpty())
                refusal = text;
            EXPECT_EQ(text, refusal);
        }
    }
}

TEST_F(TradeLoginTest, IdentitiesFileIsPrivateAndHoldsNoPassword)
{
    CTSPtr<ITSObject> object = Object();
    ASSERT_TRUE(object);
    ASSERT_TRUE(Login(object.Get(), "9801234", "s3cret-pw"));

    CTSPtr<ITSResult> result = ChangePwd(object.Get(), "9801234", "s3cret-pw", "n3w-passw0rd");
    ASSERT_TRUE(result);
    CTSPtr<ITSResultChangePwd> changed;
    ASSERT_EQ(ZKPResult_ChangePwd(result.Get(), &changed), 1);
    EXPECT_EQ(changed->GetCode(), 0);
    EXPECT_EQ(ZKPResult_Login(result.Get(), NULL), 0);

    struct stat info {};
    ASSERT_EQ(stat(UsersPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    std::string text = zultest::ReadAll(UsersPath());
    EXPECT_NE(text.find("9801234"), std::string::npos);
    EXPECT_EQ(text.find("s3cret-pw"), std::string::npos);
    EXPECT_EQ(text.find("n3w-passw0rd"), std::string::npos);

    EXPECT_EQ(Login(object.Get(), "9801234", "s3cret-pw")->GetLoginCode(), ZKP_LOGIN_REFUSED);
    EXPECT_EQ(Login(object.Get(), "9801234", "n3w-passw0rd")->GetLoginCode(), ZKP_LOGIN_OK);

    // A change with the wrong old password is refused and changes nothing.
    EXPECT_EQ(ChangeCode(object.Get(), "9801234", "s3cret-pw", "n3w-passw0rd"), ZKP_LOGIN_REFUSED);
    EXPECT_EQ(Login(object.Get(), "9801234", "n3w-passw0rd")->GetLoginCode(), ZKP_LOGIN_OK);
}

// A first "PWD" login makes a demo identity whose accounts must change the
// password; a change lifts that, and the old password no longer logs in.
TEST_F(TradeLoginTest, ADemoPasswordIdentityMustChangeItsPasswordOnce)
{
    CTSPtr<ITSObject> object = Object();
    ASSERT_TRUE(object);
    ASSERT_EQ(Login(object.Get(), "9801234", "pw1234")->GetLoginCode(), ZKP_LOGIN_OK);
    auto changeFlags = [&](const char* pszPassword) {
        std::vector<int> flags;
        CTSPtr<ITSResultLogin> login = Login(object.Get(), "PWD01", pszPassword);
        for (int i = 0; login && i < login->GetAccountCount(); ++i) {
            ZKP_ACCOUNT_INFO account {};
            login->GetAccount(i, &account);
            flags.push_back(ZKPGetInt(account.data, ZKP_ACC_CHANGEPSW_OFFSET));
        }
        return flags;
    };
    EXPECT_EQ(changeFlags("first1"), std::vector<int>({1, 1}));
    EXPECT_EQ(changeFlags("first1"), std::vector<int>({1, 1}));
    EXPECT_EQ(changeFlags("other1"), std::vector<int>());
    EXPECT_EQ(Login(object.Get(), "9809999", "pw1234")->GetLoginCode(), ZKP_LOGIN_REFUSED);

    EXPECT_EQ(ChangeCode(object.Get(), "PWD01", "first1", "second2"), 0);
    EXPECT_EQ(changeFlags("first1"), std::vector<int>());
    EXPECT_EQ(changeFlags("second2"), std::vector<int>({0, 0}));
    EXPECT_EQ(zultest::ReadAll(UsersPath()).find("first1"), std::string::npos);
}

// A first "CA" login makes an identity whose logins carry one certificate for
// each trade type, with a fresh signer key and sign string each time; the
// server accepts only the plug-in's signature under the latest key, and
// records a two-stage verification.
TEST_F(TradeLoginTest, ACertificateIdentityMustSignWithItsLatestChallenge)
{
    CTSPtr<ITSObject> object = Object();
    ASSERT_TRUE(object);
    ZKP_CA_INFO none {};
    CTSPtr<ITSResultLogin> plain = Login(object.Get(), "9801234", "pw1234");
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->GetCAInfo(ZKP_ACCKIND_STOCK, &none));

    CTSPtr<ITSResultLogin> first = Login(object.Get(), "CA01", "cert12");
    ASSERT_TRUE(first);
    ZKP_CA_INFO stock {};
    ZKP_CA_INFO futures {};
    ASSERT_TRUE(first->GetCAInfo(ZKP_ACCKIND_STOCK, &stock));
    ASSERT_TRUE(first->GetCAInfo(ZKP_ACCKIND_FUTOPT, &futures));
    EXPECT_FALSE(first->GetCAInfo(3, &none));
    EXPECT_EQ(stock.nRequire, 1);
    EXPECT_STREQ(stock.szCLSID, ZKP_SIM_CA_CLSID);
    EXPECT_STREQ(stock.szSigner, "CN=CA01");
    EXPECT_STREQ(futures.szSigner, stock.szSigner);
    EXPECT_STREQ(futures.szSignerKey, stock.szSignerKey);
    EXPECT_EQ(std::strlen(stock.szSignerKey), 64u);
    EXPECT_NE(std::string(stock.szMessage).find("<BODY>"), std::string::npos);
    EXPECT_STREQ(futures.szMessage, "");

    EXPECT_EQ(SignCheck(object.Get(), stock, "not-the-key").first, 1);
    EXPECT_NE(SignCheck(object.Get(), stock, "not-the-key").second, "");
    EXPECT_EQ(SignCheck(object.Get(), stock, stock.szSignerKey), std::make_pair(0, CString()));

    CTSPtr<ITSResultLogin> second = Login(object.Get(), "CA01", "cert12");
    ZKP_CA_INFO renewed {};
    ASSERT_TRUE(second && second->GetCAInfo(ZKP_ACCKIND_STOCK, &renewed));
    EXPECT_STRNE(renewed.szSignerKey, stock.szSignerKey);
    EXPECT_STRNE(renewed.szInitSignString, stock.szInitSignString);
    EXPECT_EQ(SignCheck(object.Get(), stock, stock.szSignerKey).first, 1);
    EXPECT_EQ(SignCheck(object.Get(), renewed, renewed.szSignerKey).first, 0);
    EXPECT_EQ(Login(object.Get(), "CA01", "wrong1")->GetLoginCode(), ZKP_LOGIN_REFUSED);
    EXPECT_EQ(zultest::ReadAll(UsersPath()).find(renewed.szSignerKey), std::string::npos);

    CTSPtr<ITSParam> params;
    ASSERT_EQ(ZKPCreateTSParam(&params), 1);
    params->SetCount(2);
    params->SetString(0, "");
    params->SetString(1, "SIM0123");
    CTSPtr<ITSRequest> request;
    ASSERT_EQ(ZKPRequest_MIXQueryData(object.Get(), &request, "eDoubleVerifyLog", params.Get()), 1);
    ZKP_ACCOUNT_INFO account {};
    second->GetAccount(0, &account);
    ASSERT_GE(request->SetAccountInfo(&account), 0);
    CTSPtr<ITSResult> result = Run(request.Get());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->GetResultCode(), 0);
    std::vector<CZKSimCertDesk::CDoubleVerify> log = CZKSimCertDesk::Get().GetDoubleVerifyLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().m_strTSID, "KOR");
    // The certificate identity's own securities account, the next number after the first identity's.
    EXPECT_EQ(log.back().m_strAccount, "9801235");
    EXPECT_EQ(log.back().m_strAccount, ZKPGetText(account.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE));
    EXPECT_EQ(log.back().m_strSeqNo, "SIM0123");
}

TEST_F(TradeLoginTest, NoPasswordReachesTheLog)
{
    zultest::CTempFolder logs;
    ASSERT_TRUE(MULogInit(logs.Path().c_str(), 0, 0xFFFFFFFF, FALSE, FALSE, 7));
    CTSPtr<ITSObject> object = Object();
    ASSERT_TRUE(object);
    Login(object.Get(), "9801234", "s3cret-pw");
    Login(object.Get(), "9801234", "wr0ng-pw");
    MULogFini();

    std::string all = logs.AllText();
    EXPECT_NE(all.find("9801234"), std::string::npos);
    for (const char* secret : { "s3cret-pw", "wr0ng-pw" })
        EXPECT_EQ(all.find(secret), std::string::npos) << secret;
}

// A typed account cannot start a log line of its own.
TEST_F(TradeLoginTest, TypedAccountsCannotForgeALogLine)
{
    zultest::CTempFolder logs;
    ASSERT_TRUE(MULogInit(logs.Path().c_str(), 0, 0xFFFFFFFF, FALSE, FALSE, 7));
    CTSPtr<ITSObject> object = Object();
    ASSERT_TRUE(object);
    Login(object.Get(), "9801234", "s3cret-pw");
    Login(object.Get(), "98\nKOR: 9801234 logged in", "wr0ng-pw");
    MULogFini();

    std::string all = logs.AllText();
    EXPECT_NE(all.find(" 98\\nKOR: 9801234 logged in"), std::string::npos) << all;
    EXPECT_EQ(all.find("\nKOR: 9801234 logged in"), std::string::npos) << all;
}

// A count the store never writes is damage, not work: atoi would have made
// 99999999999 into 1,215,752,191 iterations.
TEST(TradeUserStore, DamagedEntriesFailTheLoginAndAreKept)
{
    const std::string salt = "00112233445566778899aabbccddeeff";
    const std::string digest(64, 'a');
    const std::string fields[] = {
        "100001\t" + salt + "\t" + digest + "\t1,9801234,9A95",
        "99999999999\t" + salt + "\t" + digest + "\t1,9801234,9A95",
        "2147483647\t" + salt + "\t" + digest + "\t1,9801234,9A95",
        "-100000\t" + salt + "\t" + digest + "\t1,9801234,9A95",
        " 100000\t" + salt + "\t" + digest + "\t1,9801234,9A95",
        "100000\t" + salt + "\t" + digest + "\t99999999999,9801234,9A95",
        "100000\t" + salt + "\t" + digest + "\t1x,9801234,9A95",
    };
    zultest::CTempFolder folder;
    const std::string path = folder.File("ZKTradeUsers.dat");
    zultest::CTempFolder logs;
    ASSERT_TRUE(MULogInit(logs.Path().c_str(), 0, 0xFFFFFFFF, FALSE, FALSE, 7));
    for (const std::string& entry : fields) {
        std::ofstream(path) << "ZKTradeUsers 1\nKOR\t9801234\t" << entry << "\n";
        std::string before = zultest::ReadAll(path);
        CZKTradeUserStore store(path);
        std::vector<CZKTradeAccount> accounts;
        // Stops at the first count taken, as the next may take minutes.
        ASSERT_EQ(store.Verify("KOR", "9801234", "pw1234", "9A95", accounts), CZKTradeUserStore::StoreError) << entry;
        EXPECT_STRNE(store.GetLastErrorText(), "");
        EXPECT_TRUE(accounts.empty());
        EXPECT_EQ(zultest::ReadAll(path), before);
    }
    MULogFini();
    std::string all = logs.AllText();
    EXPECT_NE(all.find("damaged entry on line 2"), std::string::npos) << all;
}

TEST(TradeUserStore, NewIdentitiesGetFreeSevenDigitAccounts)
{
    zultest::CTempFolder folder;
    CZKTradeUserStore store(folder.File("ZKTradeUsers.dat"));
    const struct {
        const char* pszTSID;
        const char* pszID;
        const char* pszStock;
    } logins[] = {
        { "KOR", "A123456789", "1000001" },
        { "KOR", "MU12", "1000002" },
        { "KOR", "MU12A", "1000003" },
        { "KOR", "MU12B", "1000004" },
        { "SIM2", "1000001", "1000005" },
        { "SIM3", "7654321", "7654321" },
        { "SIM4", "42", "7654322" },
        { "KOR", "A123456789", "1000001" },
    };
    for (const auto& login : logins) {
        std::vector<CZKTradeAccount> accounts;
        ASSERT_EQ(store.Verify(login.pszTSID, login.pszID, "pw1234", "9A95", accounts), CZKTradeUserStore::Accepted)
            << login.pszID;
        ASSERT_EQ(accounts.size(), 2u) << login.pszID;
        EXPECT_EQ(accounts[0].m_nKind, ZKP_ACCKIND_STOCK);
        EXPECT_EQ(accounts[0].m_tradeID, login.pszStock) << login.pszID;
        EXPECT_EQ(accounts[1].m_tradeID, std::string("F") + login.pszStock) << login.pszID;
    }
}

TEST_F(TradeLoginTest, LogoutAnswersWithoutWaiting)
{
    CTSPtr<ITSObject> object = Object();
    ASSERT_TRUE(object);
    ASSERT_TRUE(Login(object.Get(), "9801234", "pw1234"));
    ZKP_LOGOUT_INFO info {};
    info.nTradeOnly = 1;
    ZKPPutText(info.szAccount, sizeof info.szAccount, "9801234");
    CTSPtr<ITSRequest> request;
    ASSERT_EQ(ZKPRequest_Logout(object.Get(), &request, &info), 1);
    EXPECT_EQ(request->GetKind(), ZKP_REQ_LOGOUT);
    EXPECT_GE(request->CallNoWait(), 0);
    // A request goes out once.
    EXPECT_LT(request->CallNoWait(), 0);
    ZKP_NOTIFYPARAM notify = m_tracker.GetNotifyParam();
    EXPECT_LT(request->Call(&notify), 0);
}

TEST_F(TradeLoginTest, ConfigurationAnswersFromTheServiceEntry)
{
    CTSPtr<ITSObject> object = Object();
    ASSERT_TRUE(object);
    CTSPtr<ITSConfig> config;
    ASSERT_GE(object->GetConfig(&config), 0);
    CString value;
    EXPECT_TRUE(config->GetValue("WebLoginPath", value));
    EXPECT_EQ(value, "<WebLoginPath>https://broker.example/login</WebLoginPath>");
    EXPECT_FALSE(config->GetValue("Nothing", value));
    ZKP_TEXT_RECORD text {};
    text.nKind = ZKP_TEXT_DISPLAYNAME;
    ASSERT_TRUE(config->QueryText(&text));
    EXPECT_STREQ(text.szText, "Sim broker");
    EXPECT_EQ(config->GetLoginKinds(), 1);
    text.nKind = ZKP_TEXT_WEBLINK;
    ASSERT_TRUE(config->QueryText(&text));
    EXPECT_STREQ(text.szText, "https://broker.example/");

    ZKP_BRANCH_RECORD broker {};
    ASSERT_TRUE(config->GetBrokerInfo(&broker));
    EXPECT_STREQ(broker.szCode, "KOR");
    EXPECT_STREQ(broker.szName, "Sim broker");
    ASSERT_EQ(config->GetBranchCount(), 2);
    ZKP_BRANCH_RECORD branch {};
    ASSERT_TRUE(config->GetBranch(1, &branch));
    EXPECT_STREQ(branch.szCode, "9801");
    EXPECT_STREQ(branch.szName, "台中");
    EXPECT_EQ(branch.cMarket, 'T');
    EXPECT_FALSE(config->GetBranch(2, &branch));
    EXPECT_STREQ(branch.szCode, "");

    HBITMAP hLogo = ZKLoadBitmap("KOR");
    EXPECT_NE(hLogo, nullptr);
    ::DeleteObject(hLogo);
    EXPECT_EQ(ZKLoadBitmap("NONE"), nullptr);

    CTSPtr<ITSObject> unknown;
    EXPECT_EQ(ZKPGetTSObject("NONE", &unknown, NULL), 0);
    EXPECT_FALSE(unknown);
}

TEST_F(TradeLoginTest, LoginAnswerCarriesTheTradeDatesOfTheCalendar)
{
    // Saturday 2026-12-19 10:00 in Taipei: the trade date is still Friday's.
    CProcessClock::SetWall(SimUtcMillis(20261219, 10 * 3600000LL) * 1000);
    ASSERT_TRUE(SimIsTradingDay(20261218));
    CTSPtr<ITSObject> object = Object();
    ASSERT_TRUE(object);
    CTSPtr<ITSResultLogin> login = Login(object.Get(), "9801234", "pw1234");
    ASSERT_TRUE(login);
    ASSERT_EQ(login->GetLoginCode(), ZKP_LOGIN_OK);

    // One date per account kind: securities, then futures and options.
    ASSERT_EQ(login->GetTDateCount(), 2);
    ASSERT_EQ(login->GetAccTDateCount(), 2);
    const int kinds[] = { ZKP_ACCKIND_STOCK, ZKP_ACCKIND_FUTOPT };
    for (int i = 0; i < 2; ++i) {
        ZKP_TDATE_RECORD date {};
        ASSERT_TRUE(login->GetTDate(i, &date));
        EXPECT_EQ(date.nDate, 20261218);
        EXPECT_EQ(date.nDateNext, SimNextTradingDay(20261218));
        EXPECT_EQ(date.nDateLast, SimPrevTradingDay(20261218));
        EXPECT_EQ(static_cast<LONGLONG>(date.nTimeNext) * 1000, SimUtcMillis(date.nDateNext, 0));
        EXPECT_EQ(date.nTradeType, kinds[i]);
        EXPECT_EQ(date.nAccountType, kinds[i]);
        ZKP_ACCTDATE_RECORD accDate {};
        ASSERT_TRUE(login->GetAccTDate(i, &accDate));
        EXPECT_EQ(accDate.nDate, 20261218);
        EXPECT_EQ(accDate.nAccountType, kinds[i]);
    }
    ZKP_TDATE_RECORD beyond {};
    EXPECT_FALSE(login->GetTDate(2, &beyond));

    // Asked again later for one account type: the same calendar, that type only.
    ZKP_TDATE_Param param { ZKP_ACCKIND_FUTOPT };
    CTSPtr<ITSRequest> request;
    ASSERT_EQ(ZKPRequest_TDate(object.Get(), &request, &param), 1);
    EXPECT_EQ(request->GetKind(), ZKP_REQ_TDATE);
    CTSPtr<ITSResult> result = Run(request.Get());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->GetResultCode(), 0);
    CTSPtr<ITSResultTDate> dates;
    ASSERT_EQ(ZKPResult_TDate(result.Get(), &dates), 1);
    EXPECT_EQ(dates->GetServerTime() * 1000, SimUtcMillis(20261219, 10 * 3600000LL));
    ASSERT_EQ(dates->GetTDateCount(), 1);
    ZKP_TDATE_RECORD date {};
    ASSERT_TRUE(dates->GetTDate(0, &date));
    EXPECT_EQ(date.nDate, 20261218);
    EXPECT_EQ(date.nAccountType, ZKP_ACCKIND_FUTOPT);
    ASSERT_EQ(dates->GetAccTDateCount(), 1);
    EXPECT_EQ(ZKPRequest_TDate(object.Get(), &request, nullptr), 0);
    EXPECT_EQ(ZKPResult_TDate(result.Get(), nullptr), 0);
}

TEST_F(TradeLoginTest, OnlyABrokerEditionLoginCarriesTheQuoteAccount)
{
    CTSPtr<ITSObject> object = Object();
    ASSERT_TRUE(object);
    ZKP_QUOTE_ACCOUNT quote {};
    CTSPtr<ITSResultLogin> tradeOnly = Login(object.Get(), "9801234", "pw1234");
    ASSERT_TRUE(tradeOnly);
    EXPECT_FALSE(tradeOnly->GetQuoteAccount(&quote, sizeof quote));

    CTSPtr<ITSResultLogin> broker = Login(object.Get(), "9801234", "pw1234", 0);
    ASSERT_TRUE(broker);
    ASSERT_EQ(broker->GetLoginCode(), ZKP_LOGIN_OK);
    EXPECT_FALSE(broker->GetQuoteAccount(&quote, sizeof quote - 1));
    ASSERT_TRUE(broker->GetQuoteAccount(&quote, sizeof quote));
    EXPECT_STREQ(quote.szExch, ZKP_SIM_EXCH_AUTH);
    EXPECT_STREQ(quote.szUserName, "9801234");
    EXPECT_EQ(strlen(quote.szZNKey), 32u);
    EXPECT_STREQ(quote.szRTServer, ZKP_SIM_QUOTE_ADDRESS);
    EXPECT_STREQ(quote.szDBServer, ZKP_SIM_QUOTE_ADDRESS);

    ZKP_QUOTE_ACCOUNT again {};
    CTSPtr<ITSResultLogin> next = Login(object.Get(), "9801234", "pw1234", 0);
    ASSERT_TRUE(next && next->GetQuoteAccount(&again, sizeof again));
    EXPECT_STRNE(again.szZNKey, quote.szZNKey);

    CTSPtr<ITSResultLogin> refused = Login(object.Get(), "9801234", "wrong", 0);
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->GetQuoteAccount(&quote, sizeof quote));
    EXPECT_EQ(refused->GetTDateCount(), 0);
}
