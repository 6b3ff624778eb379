/*
 * Checks which account a simulated broker lets a request act for, by sending HTTP requests to a
 * CBrokerSim on the local machine. A request proves its account u0 by a token, made of a time
 * stamp and a salted digest, or by a password enciphered in u4 that an earlier login made the
 * service hold. The fixture builds both proofs, and the tests compare the reply's code with the
 * orders the service really booked. Stamps and the delays after failed passwords follow
 * CProcessClock, which BrokerSimGuessTest stops and moves by hand.
 */
#include "brokersim/BrokerSim.h"
#include "brokersim/BrokerSimAccess.h"
#include "platform/core/Clock.h"
#include "platform/test/TempFolder.h"
#include "tests/brokersim/ReplyAttribute.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <sys/stat.h>

#include <ctime>
#include <fstream>
#include <iterator>

namespace {

// Both sides must use the same two values: kGuid yields the key that enciphers u4, and kSalt goes
// into the digest of the token.
const char kGuid[] = "00000000-1111-2222-3333-444444444444";
const char kSalt[] = "dummy-salt-14c";

// The stamp the connector writes, so many minutes from now on the process's
// clock, which it stamps by.
std::string Stamp(int nMinutes = 0)
{
    // The clock gives microseconds, so the division leaves whole seconds. A negative count makes
    // an old stamp: -60 lies 3600 seconds back.
    return CBrokerSimAccess::StampAt(static_cast<time_t>(CProcessClock::WallMicros() / 1000000) + nMinutes * 60);
}

class BrokerSimAccessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Secrets and binding are set before Start, so the first request already meets the rules
        // under test.
        m_sim.SetAccountSecrets(kGuid, kSalt);
        m_sim.SetAccountBinding(true);
        ASSERT_TRUE(m_sim.Start());
    }

    // The token of the accounts U0 as the connector makes it.
    static httplib::Params Token(const std::string& u0, const std::string& stamp = Stamp())
    {
        // t1 is the first 16 characters of the Base64 SHA-1 over account, stamp and salt run
        // together. A token therefore fits only this account text and this stamp; changing u0 or
        // t0 afterwards breaks it.
        return { { "u0", u0 }, { "t0", stamp },
            { "t1", CBrokerSimCrypto::Sha1Base64(u0 + stamp + kSalt).substr(0, 16) } };
    }

    // u4 as the connector enciphers a password.
    static std::string Cipher(const std::string& password)
    {
        // The key is derived from the GUID, and the cipher's raw bytes are put into Base64 so that
        // they can travel as a form field.
        std::string key;
        CBrokerSimCrypto::DeriveKeyText(kGuid, &key);
        return CBrokerSimCrypto::Base64(CBrokerSimCrypto::EncryptRaw(key, password));
    }

    static httplib::Params Password(const std::string& u0, const std::string& password)
    {
        // Token and password together, the pair that the login page asks for.
        httplib::Params form = Token(u0);
        form.emplace("u4", Cipher(password));
        return form;
    }

    static httplib::Params PasswordAlone(const std::string& u0, const std::string& password)
    {
        // Without t0 and t1 the password is the only proof, and it counts only once a login has
        // made the service hold it.
        return { { "u0", u0 }, { "u4", Cipher(password) } };
    }

    std::string Post(const std::string& page, httplib::Params form, const std::vector<std::string>& cells = {},
        int nPort = 0)
    {
        // The cells become the fields p0, p1 and so on, in the order of the list.
        for (size_t i = 0; i < cells.size(); ++i)
            form.emplace("p" + std::to_string(i), cells[i]);
        // Port 0 stands for the fixture's own service; a test that starts another one passes that
        // one's port.
        httplib::Client client("127.0.0.1", nPort != 0 ? nPort : m_sim.GetPort());
        httplib::Result result = client.Post(("/ts/" + page).c_str(), form);
        // A failed connection gives an empty text, so the caller's check of the code fails instead
        // of a missing result being read.
        return result ? result->body : std::string();
    }

    // A limit buy far under the market, which keeps working.
    std::string Order(httplib::Params form, int nPort = 0)
    {
        // The first cell repeats u0, so the order names the same account as the form; without a u0
        // the cell is empty.
        const auto account = form.find("u0");
        const std::string cell = account != form.end() ? account->second : std::string();
        return Post("eOrder.aspx", form, { cell, "0", "0", "B", "2330.TW", "1", "0", "1", "", "Z1", "", "", "0" }, nPort);
    }

    std::string LogIn(const std::string& u0, const std::string& password, int nPort = 0)
    {
        // Returns only the code. A login that answers 0 also makes the service hold the password
        // for later requests.
        return ReplyAttribute(Post(CBrokerSimAccess::kLoginPage, Password(u0, password), {}, nPort), "Code");
    }

    CBrokerSim m_sim;
};

// The process's clock stopped, for a test that moves it by hand.
class BrokerSimGuessTest : public BrokerSimAccessTest {
protected:
    void SetUp() override
    {
        // Setting the clock to its own reading stops it there. This comes before the service
        // starts, so the service never sees it running.
        CProcessClock::SetWall(CProcessClock::WallMicros());
        BrokerSimAccessTest::SetUp();
    }
    // The clock belongs to the whole process, so it has to run again for the tests that follow.
    void TearDown() override { CProcessClock::Reset(); }

    // The code of an order with u4 alone, and the slow digests it cost.
    std::pair<std::string, unsigned long long> Try(const std::string& u0, const std::string& u4)
    {
        // The count covers the whole process, so only the difference around this single order
        // tells what the order cost.
        const unsigned long long nBefore = CBrokerSimCrypto::KeptDigestCount();
        const std::string code = ReplyAttribute(Order({ { "u0", u0 }, { "u4", u4 } }), "Code");
        return { code, CBrokerSimCrypto::KeptDigestCount() - nBefore };
    }
    // Advance takes microseconds. The LL matters: 3600 seconds make 3,600,000,000, more than a
    // 32-bit int can hold.
    static void Wait(int nSeconds) { CProcessClock::Advance(nSeconds * 1000000LL); }
};

} // namespace

TEST_F(BrokerSimAccessTest, TheServiceActsOnlyForTheAccountsARequestProves)
{
    // The password cases below need a held password to be compared with, and only a login provides
    // one.
    ASSERT_EQ(LogIn("A1", "pw1234"), "0");
    // Every row claims A1. In the second the token is made for B2 and u0 is then rewritten, so its
    // digest no longer fits. The wrong passwords stand last, because a failed check delays the
    // next one and could get a right password refused.
    const struct {
        const char* what;
        httplib::Params form;
        const char* code;
    } cases[] = {
        { "the account alone", { { "u0", "A1" } }, "E401" },
        { "a token of another account", [] { auto f = Token("B2"); f.find("u0")->second = "A1"; return f; }(), "E401" },
        { "a token of an hour ago", Token("A1", Stamp(-60)), "E401" },
        { "a token of the salt's making", Token("A1"), "0" },
        { "its password, held", Password("A1", "pw1234"), "0" },
        { "its password alone", PasswordAlone("A1", "pw1234"), "0" },
        { "another password", Password("A1", "guess"), "E401" },
        { "another password alone", PasswordAlone("A1", "guess"), "E401" },
    };
    size_t nTaken = 0;
    for (const auto& c : cases) {
        const std::string answer = Order(c.form);
        EXPECT_EQ(ReplyAttribute(answer, "Code"), c.code) << c.what << ": " << answer;
        if (std::string(c.code) == "0")
            ++nTaken;
        else
            EXPECT_FALSE(ReplyAttribute(answer, "Msg").empty()) << c.what << ": the refusal carries its text";
        // Checked after every row: an accepted order adds exactly one and a refused one adds
        // nothing, so A1 ends with three.
        EXPECT_EQ(m_sim.GetDeskOrders("A1").size(), nTaken) << c.what;
    }
    // Nor does a list show another account's orders.
    EXPECT_EQ(ReplyAttribute(Post("eQueryAll.aspx", { { "u0", "A1" } }), "Code"), "E401");
}

TEST_F(BrokerSimAccessTest, ABatchRowNamingAnotherAccountIsRefusedAndTheRestAreDone)
{
    Order(Token("A1"));
    Order(Token("B2"));
    const std::string mine = m_sim.GetDeskOrders("A1").at(0).strOrderNo;
    const std::string theirs = m_sim.GetDeskOrders("B2").at(0).strOrderNo;
    // The first cell gives the number of rows. Each row starts with its account and ends with the
    // order number, while the token proves A1 alone, so the second row has to be judged by itself.
    const std::string answer = Post("eMultiCancelOrder.aspx", Token("A1"),
        { "2", "A1|||||" + mine, "B2|||||" + theirs });
    // E403 refuses a single row, unlike E401, which turns away the whole request.
    EXPECT_NE(answer.find("ErrCode='E403'"), std::string::npos) << answer;
    EXPECT_EQ(m_sim.GetDeskOrders("A1").at(0).strState, "30") << "its own order is cancelled";
    EXPECT_EQ(m_sim.GetDeskOrders("B2").at(0).strState, "10") << "the other account's order still works";
}

TEST_F(BrokerSimGuessTest, APasswordIsHeldOnlyAtTheLoginPageAndAU4ThatIsNoPasswordProvesNothing)
{
    std::string key;
    CBrokerSimCrypto::DeriveKeyText(kGuid, &key);
    httplib::Params notAPassword = Token("O1");
    // Deciphers to five bytes with a zero in the middle. The length must be given, or the string
    // would end at that zero and hold just "pw".
    notAPassword.emplace("u4", CBrokerSimCrypto::Base64(CBrokerSimCrypto::EncryptRaw(key, std::string("pw\0xy", 5))));
    // The form is taken by value, so the field is added to a copy.
    auto with = [](httplib::Params form, const std::string& name, const std::string& value) {
        form.emplace(name, value);
        return form;
    };
    const std::string login = CBrokerSimAccess::kLoginPage;
    // The order of the steps matters. O1 has no held password until the owner's login, so a
    // password alone fails before it and passes after it. A later login with another password does
    // not replace the held one, as the owner's next login shows.
    const struct {
        const char* what;
        std::string page;
        httplib::Params form;
        const char* code;
    } steps[] = {
        { "an empty u4", "eOrder.aspx", { { "u0", "O1" }, { "u4", "" } }, "E401" },
        { "any Base64", "eOrder.aspx", { { "u0", "O1" }, { "u4", "QUJDRA==" } }, "E401" },
        { "a password no login holds", "eOrder.aspx", PasswordAlone("O1", "evil"), "E401" },
        { "a token beside a cipher of no password", "eOrder.aspx", notAPassword, "E401" },
        { "a login without the token", login, PasswordAlone("O1", "pw1234"), "E401" },
        { "a login without the password", login, Token("O1"), "E401" },
        { "a login with an empty u4", login, with(Token("O1"), "u4", ""), "E401" },
        { "the owner's login", login, Password("O1", "pw1234"), "0" },
        { "a second login's other password", login, Password("O1", "other"), "E401" },
        { "the owner's login again", login, Password("O1", "pw1234"), "0" },
        { "the held password alone", "eOrder.aspx", PasswordAlone("O1", "pw1234"), "0" },
        { "the held password alone again", "eOrder.aspx", PasswordAlone("O1", "pw1234"), "0" },
        { "another password alone", "eOrder.aspx", PasswordAlone("O1", "guess"), "E401" },
        { "another password beside the token", "eOrder.aspx", Password("O1", "guess"), "E401" },
    };
    size_t nTaken = 0;
    for (const auto& step : steps) {
        // A login sends the form alone; the other steps go through Order, which adds the cells of
        // a complete order.
        const std::string answer = step.page == login ? Post(login, step.form) : Order(step.form);
        EXPECT_EQ(ReplyAttribute(answer, "Code"), step.code) << step.what << ": " << answer;
        // A successful login books nothing, so only accepted orders count. Two steps qualify, both
        // with the held password alone.
        if (step.page != login && std::string(step.code) == "0")
            ++nTaken;
        EXPECT_EQ(m_sim.GetDeskOrders("O1").size(), nTaken) << step.what;
        // Past the delay a failed password leaves.
        Wait(60);
    }
    // The login's u4 travelled in a request body, so the kept requests are searched for it.
    for (const CBrokerSimRequest& request : m_sim.GetRequests())
        EXPECT_EQ(request.strBody.find(Cipher("pw1234")), std::string::npos) << "the record keeps no u4";
}

TEST_F(BrokerSimAccessTest, AHeldPasswordIsKeptOverARestartAsADigestInAFileOfTheOwnersOnly)
{
    zultest::CTempFolder folder;
    const std::string path = folder.File("SimBroker.db");
    // A service as the program runs it, on the store at PATH.
    auto start = [&path](CBrokerSim& sim) {
        // An ASSERT inside a lambda leaves only the lambda, so the callers look at HasFailure
        // before they go on.
        std::string error;
        ASSERT_TRUE(sim.SetStore(path, &error)) << error;
        sim.SetAccountSecrets(kGuid, kSalt);
        sim.SetAccountBinding(true);
        ASSERT_TRUE(sim.Start());
    };
    {
        CBrokerSim first;
        start(first);
        ASSERT_FALSE(HasFailure());
        // The login is what puts K1's password into the store. The service is then stopped and
        // destroyed before the files are read and a second one opens them.
        ASSERT_EQ(LogIn("K1", "Secret-99", first.GetPort()), "0");
        first.Stop();
    }
    // SQLite may keep recent writes in a "-wal" file beside the database, so the password is
    // looked for there too; a file that does not exist is skipped.
    for (const char* pszSuffix : { "", "-wal" }) {
        struct stat info {};
        if (stat((path + pszSuffix).c_str(), &info) != 0)
            continue;
        // The mask keeps the permission bits, and 0600 means that the owner alone may read and
        // write.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << pszSuffix;
        std::ifstream in(path + pszSuffix, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find("Secret-99"), std::string::npos) << pszSuffix;
        // The enciphered form must be absent as well, since whoever knows the key could turn it
        // back into the password.
        EXPECT_EQ(bytes.find(Cipher("Secret-99")), std::string::npos) << pszSuffix;
    }
    CBrokerSim restarted;
    start(restarted);
    ASSERT_FALSE(HasFailure());
    // Nobody has logged in to this service yet, so the password can only have been matched against
    // what the store kept.
    EXPECT_EQ(ReplyAttribute(Order(PasswordAlone("K1", "Secret-99"), restarted.GetPort()), "Code"), "0");
    EXPECT_EQ(ReplyAttribute(Order(PasswordAlone("K1", "guess"), restarted.GetPort()), "Code"), "E401");
    EXPECT_EQ(LogIn("K1", "other", restarted.GetPort()), "E401") << "held once, whatever came first after the start";
    restarted.Stop();
}

TEST_F(BrokerSimAccessTest, TheAccountPagesAnswerOnlyARequestThatProvesTheAccountItself)
{
    // The connector's bank balance, and the query server's tables.
    const char* const pages[] = { "eHKBankBalance.aspx", "eCredit.aspx", "eRtPosition.aspx", "eTrans.aspx",
        "efPosition.aspx", "efClosedPosition.aspx" };
    for (const char* pszPage : pages)
        EXPECT_EQ(ReplyAttribute(Post(pszPage, { { "u0", "H1" } }), "Code"), "E401") << pszPage;
    // A request proven by its token. The loop after it shows that this proof serves that one
    // request and is not remembered for later ones that merely name H1.
    Post("eHKQueryAll.aspx", Token("H1"));
    for (const char* pszPage : pages) {
        EXPECT_EQ(ReplyAttribute(Post(pszPage, { { "u0", "H1" } }), "Code"), "E401") << pszPage << ": proven by another";
        // The page may answer with whatever code it likes, as long as it is not the refusal for a
        // missing proof.
        EXPECT_NE(ReplyAttribute(Post(pszPage, Token("H1")), "Code"), "E401") << pszPage;
    }
    // The balance's polls name the account by a cookie, which its own proven request alone was given.
    const std::string first = Post("eHKBankBalance.aspx", Token("H1"));
    const std::string cookie = ReplyAttribute(first, "Cookie");
    ASSERT_FALSE(cookie.empty()) << first;
    // A poll carries neither u0 nor token, so the cookie in p1 is its whole proof, and simple
    // counted names must not hit a real one.
    for (const char* pszGuess : { "CK1", "CK2", "CK3", "CK4" })
        EXPECT_EQ(ReplyAttribute(Post("eHKBankBalance2.aspx", { { "p0", "0" }, { "p1", pszGuess } }), "Code"), "H009")
            << pszGuess;
    EXPECT_NE(ReplyAttribute(Post("eHKBankBalance2.aspx", { { "p0", "0" }, { "p1", cookie } }), "Code"), "H009");
}

TEST_F(BrokerSimAccessTest, APageThatActsForAnAccountRefusesARequestThatNamesNone)
{
    // Five ways to name nobody: no field at all, an empty u0, a lone comma, a token made for the
    // empty account, and an empty u4 beside an empty u0. The fourth has a digest that fits, so it
    // has to be refused for its missing account.
    const httplib::Params forms[] = { {}, { { "u0", "" } }, { { "u0", "," } }, Token(""),
        { { "u0", "" }, { "u4", "" } } };
    const struct {
        const char* page;
        std::vector<std::string> cells;
    } pages[] = {
        { "eOrder.aspx", { "", "0", "0", "B", "2330.TW", "1", "0", "1", "", "Z1", "", "", "0" } },
        { "efWithdrawApply.aspx", { "NTD", "1000", "004", "0011223344" } },
        { "eQueryAll.aspx", {} },
        { "eHKOrder.aspx", { "", "0700.HK", "B", "100", "300" } },
    };
    // Four pages with five forms each make twenty requests. The form's size in the message tells
    // some of them apart.
    for (const auto& page : pages)
        for (const httplib::Params& form : forms) {
            const std::string answer = Post(page.page, form, page.cells);
            EXPECT_EQ(ReplyAttribute(answer, "Code"), "E401") << page.page << " " << form.size() << ": " << answer;
        }
    // Had a request slipped through, its order or withdrawal would have been booked under the
    // empty account.
    EXPECT_TRUE(m_sim.GetDeskOrders("").empty());
    EXPECT_TRUE(m_sim.GetWithdrawals("").empty());
    EXPECT_TRUE(m_sim.GetHKOrders("").empty());
    // The service's check and the pages of the terminal's web views name no account and are answered.
    httplib::Client client("127.0.0.1", m_sim.GetPort());
    // An empty form is enough here, since this page acts for no account.
    httplib::Result check = client.Post("/ts/check.aspx", httplib::Params {});
    ASSERT_TRUE(check);
    EXPECT_EQ(check->body.find("E401"), std::string::npos) << check->body;
    httplib::Result filter = client.Get("/html/zulweb/muv1.aspx?a=S&c=10");
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->status, 200);
    EXPECT_EQ(filter->body.find("E401"), std::string::npos) << filter->body;
}

// Every request is routed by one table on its decoded path: a page under
// another folder, or reached by climbing back, is no way past its proof.
TEST_F(BrokerSimAccessTest, EveryPathIsRoutedByOneTableOnItsDecodedPath)
{
    const std::vector<std::string> order = { "", "0", "0", "B", "2330.TW", "1", "0", "1", "", "Z1", "", "", "0" };
    const std::vector<std::string> withdrawal = { "NTD", "1000", "004", "0011223344" };
    // The form claims an empty account, so E401 shows that the path reached the trade page and its
    // proof, while 404 shows that it led to no page. In "/ts/%65Order.aspx" the %65 is an "e", and
    // "/html/x/../../ts/eOrder.aspx" climbs back to "/ts/eOrder.aspx". Both "/../ts/check.aspx"
    // and "/html/%2e%2e/%2e%2e/ts/check.aspx" climb above the root and get 404. An encoded zero
    // byte gets 400.
    const struct {
        const char* path;
        // Null for a page that is asked without p fields.
        const std::vector<std::string>* cells;
        int status;
        const char* code; // of the answer's Error or Data, when 200
    } cases[] = {
        { "/html/eOrder.aspx", &order, 404, "" },
        { "/html/x/../../ts/eOrder.aspx", &order, 200, "E401" },
        { "/ts/./eOrder.aspx", &order, 200, "E401" },
        { "/ts/%65Order.aspx", &order, 200, "E401" },
        { "/files/../ts/eOrder.aspx", &order, 200, "E401" },
        { "/ts//eOrder.aspx", &order, 200, "E401" },
        { "/ts/x/eOrder.aspx", &order, 404, "" },
        { "/html/efOrder.aspx", &order, 404, "" },
        { "/html/efWithdrawApply.aspx", &withdrawal, 404, "" },
        { "/html/efQueryWithdraw.aspx", nullptr, 404, "" },
        { "/html/eQueryTrade.aspx", nullptr, 404, "" },
        { "/html/eRtPosition.aspx", nullptr, 404, "" },
        { "/html/%2e%2e/%2e%2e/ts/check.aspx", nullptr, 404, "" },
        { "/html/check.aspx", nullptr, 404, "" },
        { "/ts/efWithdrawApply.aspx", &withdrawal, 200, "E401" },
        { "/ts/check.aspx", nullptr, 200, "" },
        { "/ts/%2e/check.aspx", nullptr, 200, "" },
        { "/ts//check.aspx", nullptr, 200, "" },
        { "/ts/check.aspx%00", nullptr, 400, "" },
        { "/ts/eOrder.aspx%ZZ", &order, 404, "" },
        { "/../ts/check.aspx", nullptr, 404, "" },
    };
    httplib::Client client("127.0.0.1", m_sim.GetPort());
    for (const auto& c : cases) {
        httplib::Params form { { "u0", "" } };
        // The null check belongs to the loop condition, so a row without cells adds no fields.
        for (size_t i = 0; c.cells != nullptr && i < c.cells->size(); ++i)
            form.emplace("p" + std::to_string(i), (*c.cells)[i]);
        httplib::Result result = client.Post(c.path, form);
        ASSERT_TRUE(result) << c.path;
        EXPECT_EQ(result->status, c.status) << c.path;
        // Only a 200 is searched for a code. The check page answers 200 without one, which the
        // rows state as an empty text.
        if (c.status == 200) {
            EXPECT_EQ(ReplyAttribute(result->body, "Code"), c.code) << c.path << ": " << result->body;
        }
    }
    EXPECT_TRUE(m_sim.GetDeskOrders("").empty());
    EXPECT_TRUE(m_sim.GetWithdrawals("").empty());
    // The web trade's own home page is its own, not the brokerage's home page of the same name.
    httplib::Result home = client.Get("/html/trade/home.htm");
    ASSERT_TRUE(home);
    EXPECT_NE(home->body.find("網路交易"), std::string::npos) << home->body;
    // A page is its decoded path's, whoever answers it.
    httplib::Result login = client.Get("/html/./woj/%6Cogin.htm");
    ASSERT_TRUE(login);
    // %6C is an "l" and the dot segment drops out, so the path is "/html/woj/login.htm".
    EXPECT_NE(login->body.find("網路下單登入"), std::string::npos) << login->body;
}

// The match report's account pages list an account's orders only for a
// request that proves that account, as the trade pages do.
TEST_F(BrokerSimAccessTest, TheWebAccountPagesListOnlyTheOrdersOfTheAccountTheQueryProves)
{
    ASSERT_EQ(ReplyAttribute(Order(Token("R1")), "Code"), "0");
    // This number is what the pages are searched for: its presence means that the order was
    // listed.
    const std::string orderNo = m_sim.GetDeskOrders("R1").at(0).strOrderNo;
    // Makes a query such as "?u0=R1&t0=...". The values are encoded because Base64 may contain a
    // "+", which a query would turn into a blank.
    auto query = [](const httplib::Params& form) {
        std::string text;
        for (const auto& field : form)
            text += (text.empty() ? "?" : "&") + field.first + "=" + httplib::detail::encode_query_param(field.second);
        return text;
    };
    // A token made for B2 but sent under R1's name, so its digest does not fit.
    httplib::Params otherToken = Token("B2");
    otherToken.find("u0")->second = "R1";
    // The first two rows name the account without proving it. Only the last, with a fresh token
    // made for R1, may see the order.
    const struct {
        std::string query;
        bool bListed;
    } cases[] = {
        { "?acc=R1", false },
        { "?u0=R1", false },
        { query(otherToken), false },
        { query(Token("R1", Stamp(-60))), false },
        { query(PasswordAlone("R1", "guess")), false },
        { query(Token("R1")), true },
    };
    httplib::Client client("127.0.0.1", m_sim.GetPort());
    for (const char* pszPage : { "/html/report/stock.htm", "/html/report/future.htm" })
        for (const auto& c : cases) {
            httplib::Result result = client.Get((pszPage + c.query).c_str());
            ASSERT_TRUE(result) << pszPage << c.query;
            // Tests both directions: the number has to appear for the proven query and be absent
            // for the rest.
            EXPECT_EQ(result->body.find(orderNo) != std::string::npos, c.bListed) << pszPage << c.query;
            if (!c.bListed) {
                EXPECT_EQ(ReplyAttribute(result->body, "Code"), "E401") << pszPage << c.query;
            }
        }
    // These are GET requests, so u4 travelled in the path, and in its encoded form; that is the
    // text to look for.
    for (const CBrokerSimRequest& request : m_sim.GetRequests())
        EXPECT_EQ(request.strPath.find(httplib::detail::encode_query_param(Cipher("guess"))), std::string::npos)
            << "the record keeps no u4";
}


// A u4 that deciphers to no password costs the digest a wrong one costs, so
// the refusals' times tell nothing of the cipher's key stream.
TEST_F(BrokerSimGuessTest, AMalformedAndAWrongPasswordAreRefusedAfterTheSameDigest)
{
    // G1 needs a held password for the wrong ones to be checked against. The login also matches it
    // once in this process, which is why the last try below costs no digest.
    ASSERT_EQ(LogIn("G1", "pw1234"), "0");
    std::string key;
    CBrokerSimCrypto::DeriveKeyText(kGuid, &key);
    // One plain wrong password, then texts that are empty, not Base64 or decipher to no password.
    // The length 4 keeps the zero and the letter behind it in the string.
    const struct {
        const char* what;
        std::string u4;
    } cases[] = {
        { "a wrong password", Cipher("guess") },
        { "any Base64", "QUJDRA==" },
        { "no Base64", "%%%" },
        { "an empty u4", "" },
        { "a cipher with a NUL inside",
            CBrokerSimCrypto::Base64(CBrokerSimCrypto::EncryptRaw(key, std::string("pw\0x", 4))) },
        { "a cipher of a control character", Cipher("\x01") },
        { "a cipher of 65 letters", Cipher(std::string(65, 'a')) },
        { "a cipher that goes on after its zero", Cipher("guess") + "QUJD" },
    };
    int nSeconds = 1;
    for (const auto& c : cases) {
        const auto [code, nDigests] = Try("G1", c.u4);
        EXPECT_EQ(code, "E401") << c.what;
        // Exactly one digest for each row; none would mean that the service had refused without
        // doing the work of a check.
        EXPECT_EQ(nDigests, 1u) << c.what;
        // The wait grows by a second with each failure, just as the service's delay does, so the
        // next row is checked and not turned away early.
        Wait(nSeconds++);
    }
    const auto [code, nDigests] = Try("G1", Cipher("pw1234"));
    EXPECT_EQ(code, "0");
    EXPECT_EQ(nDigests, 0u) << "the password this process matched already";
}

// After each failed check of an account's password the next waits a second
// longer, and an hour holds at most 60; a proof that comes sooner is refused
// unchecked. Nothing locks the account: its token proves it meanwhile, and
// its password again once the hour has passed.
TEST_F(BrokerSimGuessTest, AnAccountsFailedPasswordsAreBoundedByAGrowingDelayAndLockNothing)
{
    ASSERT_EQ(LogIn("D1", "pw1234"), "0");
    // A second account, to show that one account's delay does not touch another.
    ASSERT_EQ(LogIn("D2", "pw5678"), "0");
    // The pair holds the code and the digests spent: 1 means that the password was checked, 0 that
    // it was refused unchecked.
    EXPECT_EQ(Try("D1", Cipher("guess")), std::make_pair(std::string("E401"), 0ull + 1));
    // Even the right password is refused, and without a digest, because the clock has not moved
    // since the failure.
    EXPECT_EQ(Try("D1", Cipher("pw1234")), std::make_pair(std::string("E401"), 0ull)) << "within its delay";
    EXPECT_EQ(Try("D2", Cipher("pw5678")).first, "0") << "another account's password";
    EXPECT_EQ(ReplyAttribute(Order(Token("D1")), "Code"), "0") << "its token";
    Wait(1);
    EXPECT_EQ(Try("D1", Cipher("pw1234")).first, "0") << "its delay passed";
    // Seconds since the first failure, beginning with the one already waited.
    int nElapsed = 1;
    // With the failure above, these 59 make 60. The waits run from 2 to 60 seconds, 1829 in all,
    // which brings nElapsed to 1830. The success in between does not clear the first failure, or
    // the 61st try would still be checked.
    for (int nFailures = 1; nFailures < CBrokerSimAccess::kFailuresAnHour; ++nFailures) {
        ASSERT_EQ(Try("D1", Cipher("guess")), std::make_pair(std::string("E401"), 0ull + 1)) << nFailures;
        Wait(nFailures + 1);
        nElapsed += nFailures + 1;
    }
    ASSERT_LT(nElapsed + 60, 3600) << "the test's 61st try lies within the hour";
    // The last wait already covered the growing delay, so after this one only the hourly limit can
    // refuse the next try.
    Wait(60);
    nElapsed += 60;
    EXPECT_EQ(Try("D1", Cipher("guess")), std::make_pair(std::string("E401"), 0ull)) << "the 61st is not checked";
    // The limit applies before the password is looked at, so the right one fares no better.
    EXPECT_EQ(Try("D1", Cipher("pw1234")), std::make_pair(std::string("E401"), 0ull));
    EXPECT_EQ(ReplyAttribute(Order(Token("D1")), "Code"), "0");
    // Moves the clock from 1890 to 3600 seconds after the first failure. That failure then no
    // longer counts, which leaves room for one more check.
    Wait(3600 - nElapsed);
    EXPECT_EQ(Try("D1", Cipher("pw1234")).first, "0") << "the first failure has left the hour";
}
