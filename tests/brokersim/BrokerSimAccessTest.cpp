#include "brokersim/BrokerSim.h"
#include "brokersim/BrokerSimAccess.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <ctime>

namespace {

const char kGuid[] = "00000000-1111-2222-3333-444444444444";
const char kSalt[] = "dummy-salt-14c";

// The first value of the attribute in TEXT; empty when none.
std::string Attribute(const std::string& text, const std::string& name)
{
    size_t at = text.find(" " + name + "='");
    if (at == std::string::npos)
        return std::string();
    at += name.size() + 3;
    return text.substr(at, text.find('\'', at) - at);
}

// The stamp the connector writes, so many minutes from now.
std::string Stamp(int nMinutes = 0)
{
    return CBrokerSimAccess::StampAt(std::time(nullptr) + nMinutes * 60);
}

class BrokerSimAccessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_sim.SetAccountSecrets(kGuid, kSalt);
        m_sim.SetAccountBinding(true);
        ASSERT_TRUE(m_sim.Start());
    }

    // The token of the accounts U0 as the connector makes it.
    static httplib::Params Token(const std::string& u0, const std::string& stamp = Stamp())
    {
        return { { "u0", u0 }, { "t0", stamp },
            { "t1", CBrokerSimCrypto::Sha1Base64(u0 + stamp + kSalt).substr(0, 16) } };
    }

    static httplib::Params Password(const std::string& u0, const std::string& password)
    {
        std::string key;
        CBrokerSimCrypto::DeriveKeyText(kGuid, &key);
        httplib::Params form = Token(u0);
        form.emplace("u4", CBrokerSimCrypto::Base64(CBrokerSimCrypto::EncryptRaw(key, password)));
        return form;
    }

    std::string Post(const std::string& page, httplib::Params form, const std::vector<std::string>& cells = {})
    {
        for (size_t i = 0; i < cells.size(); ++i)
            form.emplace("p" + std::to_string(i), cells[i]);
        httplib::Client client("127.0.0.1", m_sim.GetPort());
        httplib::Result result = client.Post(("/ts/" + page).c_str(), form);
        return result ? result->body : std::string();
    }

    // A limit buy far under the market, which keeps working.
    std::string Order(httplib::Params form)
    {
        const std::string account = form.find("u0")->second;
        return Post("eOrder.aspx", form, { account, "0", "0", "B", "2330.TW", "1", "0", "1", "", "Z1", "", "", "0" });
    }

    CBrokerSim m_sim;
};

} // namespace

TEST_F(BrokerSimAccessTest, TheServiceActsOnlyForTheAccountsARequestProves)
{
    const struct {
        const char* what;
        httplib::Params form;
        const char* code;
    } cases[] = {
        { "the account alone", { { "u0", "A1" } }, "E401" },
        { "a token of another account", [] { auto f = Token("B2"); f.find("u0")->second = "A1"; return f; }(), "E401" },
        { "a token of an hour ago", Token("A1", Stamp(-60)), "E401" },
        { "a token of the salt's making", Token("A1"), "0" },
        { "its password, learnt", Password("A1", "pw1234"), "0" },
        { "its password again", Password("A1", "pw1234"), "0" },
        { "another password", Password("A1", "guess"), "E401" },
    };
    size_t nTaken = 0;
    for (const auto& c : cases) {
        const std::string answer = Order(c.form);
        EXPECT_EQ(Attribute(answer, "Code"), c.code) << c.what << ": " << answer;
        if (std::string(c.code) == "0")
            ++nTaken;
        else
            EXPECT_FALSE(Attribute(answer, "Msg").empty()) << c.what << ": the refusal carries its text";
        EXPECT_EQ(m_sim.GetDeskOrders("A1").size(), nTaken) << c.what;
    }
    // Nor does a list show another account's orders.
    EXPECT_EQ(Attribute(Post("eQueryAll.aspx", { { "u0", "A1" } }), "Code"), "E401");
}

TEST_F(BrokerSimAccessTest, ABatchRowNamingAnotherAccountIsRefusedAndTheRestAreDone)
{
    Order(Token("A1"));
    Order(Token("B2"));
    const std::string mine = m_sim.GetDeskOrders("A1").at(0).strOrderNo;
    const std::string theirs = m_sim.GetDeskOrders("B2").at(0).strOrderNo;
    const std::string answer = Post("eMultiCancelOrder.aspx", Token("A1"),
        { "2", "A1|||||" + mine, "B2|||||" + theirs });
    EXPECT_NE(answer.find("ErrCode='E403'"), std::string::npos) << answer;
    EXPECT_EQ(m_sim.GetDeskOrders("A1").at(0).strState, "30") << "its own order is cancelled";
    EXPECT_EQ(m_sim.GetDeskOrders("B2").at(0).strState, "10") << "the other account's order still works";
}

TEST_F(BrokerSimAccessTest, ThePagesAskedWithTheAccountAloneAreAnsweredOnlyForOneProvenOfLate)
{
    // The connector's bank balance, and the query server's tables.
    const char* const pages[] = { "eHKBankBalance.aspx", "eCredit.aspx", "eRtPosition.aspx", "eTrans.aspx",
        "efPosition.aspx", "efClosedPosition.aspx" };
    for (const char* pszPage : pages)
        EXPECT_EQ(Attribute(Post(pszPage, { { "u0", "H1" } }), "Code"), "E401") << pszPage;
    Post("eHKQueryAll.aspx", Token("H1"));
    for (const char* pszPage : pages) {
        EXPECT_NE(Attribute(Post(pszPage, { { "u0", "H1" } }), "Code"), "E401") << pszPage;
        EXPECT_EQ(Attribute(Post(pszPage, { { "u0", "H2" } }), "Code"), "E401") << pszPage;
    }
}
