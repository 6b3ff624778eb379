// The securities services as the proxy drives them, answered by the test
// service's own book, desks and fixture pages: credit with its positions,
// the history pages, the account pages, the subscriptions, and a
// conditional order that the market's price sends to the order desk once.
#include "outside/ZKProxy2/include/MirrorMatchRecord.h"
#include "outside/ZKProxy2/include/MirrorOrderRecord.h"
#include "outside/ZKProxy2/include/MirrorOrderStateRecord.h"
#include "outside/ZKProxy2/include/MirrorPositionRecord.h"
#include "outside/simmarket/SimCalendar.h"
#include "tests/connector/ConnectorRoundTrip.h"

#include <pugixml.hpp>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

const LONGLONG kMinute = 60000;

class SecuritiesServicesRoundTrip : public conntest::CConnectorRoundTrip {
protected:
    SecuritiesServicesRoundTrip() : CConnectorRoundTrip(1) {}

    void SetUp() override
    {
        conntest::CConnectorRoundTrip::SetUp();
        // A Monday in session, Taipei time.
        ASSERT_TRUE(SimParseLocalMinute("202612281000", &m_nOpen));
        m_sim.Market().SetClock(m_nOpen, 0);
        StartService(CBrokerSim::TlsOff, 0);
    }

    int Ask(int nMarket, int nSub, std::initializer_list<const char*> cells, CString& result,
        MirrorResult* pMirror = nullptr, const TSAccountList* pAccounts = nullptr)
    {
        TSAccountList accounts;
        accounts.Add(Account());
        TSCertificate certificate;
        TSParamRows rows;
        if (cells.size() > 0) {
            CStringArray& row = rows.AddRow();
            for (const char* cell : cells)
                row.Add(cell);
        }
        return m_pGateway->Request(nMarket, nSub, pAccounts != nullptr ? pAccounts : &accounts, &certificate, &rows,
            nullptr, &result, pMirror);
    }

    // The records of a result, each a map of its F attributes.
    static std::vector<pugi::xml_node> RecordsIn(pugi::xml_document& document, const CString& result)
    {
        std::vector<pugi::xml_node> records;
        if (!document.load_string(result.GetString()))
            return records;
        for (pugi::xpath_node node : document.select_nodes("//Records/Record"))
            records.push_back(node.node());
        return records;
    }

    std::vector<std::string> Pages() const
    {
        std::vector<std::string> pages;
        for (const CBrokerSimRequest& request : m_sim.GetRequests())
            pages.push_back(request.strPage);
        return pages;
    }

    LONGLONG m_nOpen = 0;
};

template <class T>
int CountOf(MirrorResult& mirror)
{
    int nCount = 0;
    for (INT_PTR i = 0; i < mirror.m_records.GetSize(); ++i)
        nCount += dynamic_cast<T*>(static_cast<CMirrorRecord*>(mirror.m_records[i])) != nullptr ? 1 : 0;
    return nCount;
}

} // namespace

TEST_F(SecuritiesServicesRoundTrip, EachPageTurnsItsScriptedReplyIntoItsResult)
{
    const char kName[] = "\xA5\x78\xBF\x6E"; // 台積
    const struct {
        int nMarket;
        int nSub;
        const char* page;
        const char* data;
        const char* expected;
    } cases[] = {
        { 1, 8, "eCASignCheck.aspx", "<Row Ok='1' />", "<Info><Data><Row Ok='1'/></Data></Info>" },
        { 1, 9, "eCAStatusCheck.aspx", "<CA Type='1' /><CA />", "<Info><Data><CA Type='1'/></Data></Info>" },
        { 1, 10, "eAccountStatusHtm.aspx", "<P>\xA5\x78</P>", "<Info><Data><![CDATA[\xA5\x78]]></Data></Info>" },
        { 1, 11, "eQueryAccountHtm.aspx", "x", "<Info><Data><![CDATA[x]]></Data></Info>" },
        { 2, 19, "eBankBalance.aspx", "<Row CreateTime='20230420 093015123' />", "F2='20230420' F3='093015'" },
        { 2, 40, "eBankBalance.aspx", "<Row Note='' />", "<Record F0='' F1='' F2='' F3=''" },
        { 2, 21, "eCaveator.aspx", "<Row StockID='2603.TW' />", "<Info><Data><Row StockID='2603.TW'/></Data></Info>" },
        { 2, 48, "eCaveatorGroup.aspx", "<Row Kind='1' />", "<Info><Data><Row Kind='1'/></Data></Info>" },
        { 2, 25, "eGains.aspx", "<Row StockName='NAME' BS='S' />", "F3='NAME'" },
        { 2, 9, "eHisMatch.aspx", "<Row Price='10.5' Qmatched='1000' />", "F7='10500.00'" },
        { 2, 41, "eHisMatch.aspx", "<Row Price='10.5' Qmatched='1000' />", "F7='10500.00'" },
        { 2, 26, "eIavg.aspx", "<Row ErrMsg='x' />", "F0='8200'" },
        { 2, 37, "ePositionlist.aspx", "<Row Retio='2' />", "F13='2'" },
        { 2, 38, "ePositionlist.aspx", "<Row Retio='2' />", "F13='2'" },
        { 2, 42, "ePositionList.aspx", "<Row Ratio='2' />", "F7='2'" },
        { 2, 44, "ePayMoney.aspx", "<Row NetPay='-5' />", "F2='-5'" },
        { 2, 28, "eIQuery.aspx", "<Row ReachType='10' />", "F30='1'" },
        { 2, 29, "eIQuery.aspx", "<Row ReachType='010' />", "F30='0'" },
        { 3, 1, "eQueryUnderwriting.aspx", "<Row CancelQty='3' />", "F23='3'" },
        { 3, 4, "eListUnderwriting.aspx", "<Row CancelQty='3' />", "F16='3'" },
        { 3, 2, "eCancelUnderwriting.aspx", "ok", "<![CDATA[ok]]>" },
        { 3, 3, "eOrderUnderwriting.aspx", "ok", "<![CDATA[ok]]>" },
    };
    for (const auto& c : cases) {
        std::string data = c.data;
        const size_t nName = data.find("NAME");
        if (nName != std::string::npos)
            data.replace(nName, 4, kName);
        m_sim.SetReply(c.page, CBrokerSimReply::Xml(conntest::Reply(data.c_str())));
        CString result;
        EXPECT_EQ(Ask(c.nMarket, c.nSub, {}, result), 1) << c.page << result.GetString();
        EXPECT_EQ(m_sim.GetLastRequest().strPage, c.page);
        std::string expected = c.expected;
        const size_t nExpectedName = expected.find("NAME");
        if (nExpectedName != std::string::npos)
            expected.replace(nExpectedName, 4, kName);
        EXPECT_NE(result.Find(expected.c_str()), -1) << c.page << ": " << result.GetString();
    }
}

TEST_F(SecuritiesServicesRoundTrip, CreditGivesItsFiguresAndThePositionsTheyStandFor)
{
    for (int nSub : { 7, 36 }) {
        m_sim.ClearRequests();
        CString result;
        ASSERT_EQ(Ask(2, nSub, {}, result), 1) << result.GetString();
        EXPECT_EQ(Pages(), (std::vector<std::string> { "eCredit.aspx", "ePositionlist.aspx" }));
        // The figures lead with the ratio; the financing limit is the fourth.
        EXPECT_NE(result.Find(" F3='5000000'"), -1) << result.GetString();
        pugi::xml_document document;
        std::vector<pugi::xml_node> records = RecordsIn(document, result);
        ASSERT_EQ(records.size(), 2u) << result.GetString();
        EXPECT_STREQ(records[0].attribute("F2").value(), "2454.TW");
        EXPECT_STREQ(records[0].attribute("F0").value(), "5");
        EXPECT_STREQ(records[1].attribute("F2").value(), "2882.TW");
        EXPECT_STREQ(records[1].attribute("F5").value(), "2000");
    }

    m_sim.ClearRequests();
    m_sim.QueueReply("eCredit.aspx", CBrokerSimReply::Status(500));
    CString failed;
    EXPECT_EQ(Ask(2, 7, {}, failed), 0);
    EXPECT_NE(failed.Find("<Result Code='8200'>"), -1) << failed.GetString();
    EXPECT_EQ(Pages(), (std::vector<std::string> { "eCredit.aspx" }));
}

TEST_F(SecuritiesServicesRoundTrip, HistoryPagesAnswerFromTheBook)
{
    CString result;
    ASSERT_EQ(Ask(2, 9, {}, result), 1) << result.GetString();
    pugi::xml_document fills;
    std::vector<pugi::xml_node> records = RecordsIn(fills, result);
    ASSERT_GE(records.size(), 5u) << result.GetString();
    // Newest first: the sale of 2317.TW came after the starting book's buys.
    EXPECT_STREQ(records[0].attribute("F2").value(), "2317.TW");
    EXPECT_STREQ(records[0].attribute("F3").value(), "2");

    ASSERT_EQ(Ask(2, 25, {}, result), 1) << result.GetString();
    pugi::xml_document gains;
    records = RecordsIn(gains, result);
    ASSERT_EQ(records.size(), 1u) << result.GetString();
    EXPECT_STREQ(records[0].attribute("F2").value(), "2317.TW");
    EXPECT_STREQ(records[0].attribute("F8").value(), "1000");
    EXPECT_STREQ(records[0].attribute("F7").value(), "2");

    ASSERT_EQ(Ask(2, 19, {}, result), 1) << result.GetString();
    pugi::xml_document ledger;
    records = RecordsIn(ledger, result);
    ASSERT_GE(records.size(), 2u) << result.GetString();
    EXPECT_STREQ(records[0].attribute("F5").value(), "5000000");
    EXPECT_STRNE(records[0].attribute("F2").value(), "");
    ASSERT_EQ(Ask(2, 40, {}, result), 1) << result.GetString();
    EXPECT_NE(result.Find("F3='0123-456789-0'"), -1) << result.GetString();

    ASSERT_EQ(Ask(2, 42, {}, result), 1) << result.GetString();
    EXPECT_NE(result.Find("F3='2454.TW'"), -1) << result.GetString();
    ASSERT_EQ(Ask(2, 44, {}, result), 1) << result.GetString();
}

TEST_F(SecuritiesServicesRoundTrip, AccountPagesAndSubscriptionsComeFromTheFixtures)
{
    CString result;
    ASSERT_EQ(Ask(2, 21, {}, result), 1) << result.GetString();
    EXPECT_NE(result.Find("StockID='2603.TW'"), -1) << result.GetString();
    EXPECT_NE(result.Find("StockID='2609.TW'"), -1) << result.GetString();
    ASSERT_EQ(Ask(1, 10, {}, result), 1) << result.GetString();
    EXPECT_NE(result.Find("<Info><Data><![CDATA[<html>"), -1) << result.GetString();
    ASSERT_EQ(Ask(1, 9, {}, result), 1) << result.GetString();
    EXPECT_NE(result.Find("<CA Type='1'"), -1) << result.GetString();

    Init(m_sim.GetBaseUrl(), 0, "<StockPwdLevel>0</StockPwdLevel>");
    ASSERT_EQ(Ask(3, 4, {}, result), 1) << result.GetString();
    pugi::xml_document offerings;
    std::vector<pugi::xml_node> records = RecordsIn(offerings, result);
    ASSERT_EQ(records.size(), 2u) << result.GetString();
    EXPECT_STREQ(records[0].attribute("F0").value(), "3231.TW");
    EXPECT_STREQ(records[1].attribute("F15").value(), "");
    EXPECT_FALSE(m_sim.GetLastRequest().HasField("u4"));

    ASSERT_EQ(Ask(3, 3, { "3231.TW", "20261228" }, result), 1) << result.GetString();
    EXPECT_TRUE(m_sim.GetLastRequest().HasField("u4"));
    EXPECT_TRUE(m_sim.GetLastRequest().PasswordIs("pw1234"));
    EXPECT_NE(result.Find("<![CDATA["), -1) << result.GetString();
    ASSERT_EQ(Ask(3, 1, {}, result), 1) << result.GetString();
    EXPECT_FALSE(m_sim.GetLastRequest().HasField("u4"));
    pugi::xml_document subscriptions;
    records = RecordsIn(subscriptions, result);
    ASSERT_EQ(records.size(), 2u) << result.GetString();
    EXPECT_STREQ(records[1].attribute("F0").value(), "3231.TW");
    EXPECT_STREQ(records[1].attribute("F12").value(), "1000");

    CString refused;
    EXPECT_EQ(Ask(3, 2, { "9999.TW" }, refused), 0);
    EXPECT_NE(refused.Find("<Result Code='8200'>"), -1) << refused.GetString();
    m_pGateway->SetCapabilities(30);
    EXPECT_EQ(Ask(3, 4, {}, refused), 0);
    EXPECT_NE(refused.Find("<Result Code='8003'>"), -1) << refused.GetString();
}

TEST_F(SecuritiesServicesRoundTrip, AConditionalOrderIsSentOnceWhenThePriceFallsToItsTrigger)
{
    // A later minute whose trade is below the opening minute's.
    double dNow = 0;
    ASSERT_TRUE(m_sim.Market().LastTrade("2330.TW", m_nOpen, &dNow));
    LONGLONG nLater = 0;
    double dLater = 0;
    for (LONGLONG nAt = m_nOpen + kMinute; nAt < m_nOpen + 180 * kMinute && nLater == 0; nAt += kMinute)
        if (m_sim.Market().LastTrade("2330.TW", nAt, &dLater) && dLater < dNow)
            nLater = nAt;
    ASSERT_NE(nLater, 0);
    char trigger[32];
    std::snprintf(trigger, sizeof(trigger), "%.2f", dLater);

    MirrorResult setUp;
    CString result;
    ASSERT_EQ(Ask(2, 27, { "20261228", "20261231", "0", "0", "1", "2330.TW", "2", "1", "", "", "", "", "", "1",
                      trigger, "", "", "", "TSE" },
                  result, &setUp),
        1)
        << result.GetString();
    EXPECT_EQ(m_sim.GetLastRequest().Field("p4"), "B");
    ASSERT_EQ(setUp.m_records.GetSize(), 1);
    auto* pSetUp = static_cast<CMirrorOrderRecord*>(static_cast<CMirrorRecord*>(setUp.m_records[0]));
    EXPECT_STREQ(pSetUp->m_strIOID, "I0001");
    EXPECT_STREQ(pSetUp->m_strQoriginal, "2000");

    ASSERT_EQ(Ask(2, 28, {}, result), 1) << result.GetString();
    EXPECT_NE(result.Find("F8='I0001'"), -1) << result.GetString();
    EXPECT_NE(result.Find("F38='0'"), -1) << result.GetString();
    EXPECT_TRUE(m_sim.GetDeskOrders("9801234").empty());

    m_sim.Market().SetClock(nLater, 0);
    MirrorResult trades;
    ASSERT_EQ(Ask(2, 22, {}, result, &trades), 1) << result.GetString();
    EXPECT_EQ(result.Find("<Record"), -1) << result.GetString();
    EXPECT_EQ(CountOf<CMirrorOrderStateRecord>(trades), 1);
    EXPECT_EQ(CountOf<CMirrorMatchRecord>(trades), 1);
    EXPECT_GE(CountOf<CMirrorPositionRecord>(trades), 4);
    for (INT_PTR i = 0; i < trades.m_records.GetSize(); ++i) {
        auto* pOrder = dynamic_cast<CMirrorOrderStateRecord*>(static_cast<CMirrorRecord*>(trades.m_records[i]));
        if (pOrder == nullptr)
            continue;
        EXPECT_STREQ(pOrder->m_strStockID, "2330.TW");
        ASSERT_NE(pOrder->m_pDetails, nullptr);
        EXPECT_GE(pOrder->m_pDetails->GetSize(), 2);
    }

    m_sim.Market().SetClock(nLater + 30 * kMinute, 0);
    ASSERT_EQ(Ask(2, 29, {}, result), 1) << result.GetString();
    EXPECT_NE(result.Find("F38='1'"), -1) << result.GetString();
    EXPECT_EQ(m_sim.GetDeskOrders("9801234").size(), 1u);

    CString refused;
    EXPECT_EQ(Ask(2, 31, { "20261228", "0", "I0001" }, refused), 0);
    EXPECT_NE(refused.Find("<Result Code='8200'>"), -1) << refused.GetString();
}

TEST_F(SecuritiesServicesRoundTrip, AMultiCancelOfTwoAccountsNamesBothAndKeepsEachRowsAnswer)
{
    TSAccountList two;
    two.Add(Account());
    two.Add(Account());
    two[1].m_strAccount = "9805678";
    CString result;
    ASSERT_EQ(Ask(2, 27, { "20261228", "20261231", "1", "0", "1", "2330.TW", "5", "1", "", "", "", "", "", "1", "1",
                      "", "", "", "TSE" },
                  result),
        1)
        << result.GetString();
    TSAccountList accounts;
    accounts.Add(Account());
    TSCertificate certificate;
    TSParamRows rows;
    for (const char* ioid : { "I0001", "I0009" }) {
        CStringArray& row = rows.AddRow();
        for (const char* cell : { "20261228", "0", ioid })
            row.Add(cell);
    }
    MirrorResult mirror;
    ASSERT_EQ(m_pGateway->Request(2, 34, &two, &certificate, &rows, nullptr, &result, &mirror), 1)
        << result.GetString();
    CBrokerSimRequest request = m_sim.GetLastRequest();
    EXPECT_EQ(request.Field("u0"), "9801234,9805678");
    EXPECT_EQ(request.Field("p0"), "2");
    EXPECT_EQ(request.Field("p1"), "20261228|S|I0001");
    ASSERT_EQ(mirror.m_records.GetSize(), 2);
    auto* pDone = static_cast<CMirrorOrderRecord*>(static_cast<CMirrorRecord*>(mirror.m_records[0]));
    auto* pRefused = static_cast<CMirrorOrderRecord*>(static_cast<CMirrorRecord*>(mirror.m_records[1]));
    EXPECT_STREQ(pDone->m_strText2, "");
    EXPECT_STREQ(pDone->m_strMode, "0");
    EXPECT_STREQ(pRefused->m_strText2, "I001");
    EXPECT_STREQ(pRefused->m_strMode, "");
    EXPECT_EQ(m_sim.GetConditionalOrders("9801234").front().strState, "2");
}
