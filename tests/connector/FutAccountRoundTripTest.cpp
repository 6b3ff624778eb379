// The futures and options account's day, conditional orders, statements and
// withdrawals as the proxy drives them, the test service answering.
#include "outside/ZKProxy2/include/CondOrderRecord.h"
#include "outside/ZKProxy2/include/FutMatchRecord.h"
#include "outside/ZKProxy2/include/FutOrderDetailRecord.h"
#include "outside/ZKProxy2/include/FutOrderRecord.h"
#include "outside/ZKProxy2/include/FutPositionRecord.h"
#include "outside/ZKProxy2/include/FutPositionTotalRecord.h"
#include "outside/ZKProxy2/include/MirrorResult.h"
#include "outside/simmarket/SimCalendar.h"
#include "tests/connector/ConnectorRoundTrip.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

const LONGLONG kMinute = 60000;

template <class T>
int CountOf(MirrorResult& mirror)
{
    int nCount = 0;
    for (INT_PTR i = 0; i < mirror.m_records.GetSize(); ++i)
        if (dynamic_cast<T*>(static_cast<CMirrorRecord*>(mirror.m_records[i])) != nullptr)
            ++nCount;
    return nCount;
}

template <class T>
T* FirstOf(MirrorResult& mirror)
{
    for (INT_PTR i = 0; i < mirror.m_records.GetSize(); ++i)
        if (auto* pRecord = dynamic_cast<T*>(static_cast<CMirrorRecord*>(mirror.m_records[i])))
            return pRecord;
    return nullptr;
}

class FutAccountRoundTrip : public conntest::CConnectorRoundTrip {
protected:
    FutAccountRoundTrip() : CConnectorRoundTrip(2) {}

    void SetUp() override
    {
        conntest::CConnectorRoundTrip::SetUp();
        // A Monday in session, Taipei time.
        ASSERT_TRUE(SimParseLocalMinute("202612281000", &m_nOpen));
        m_sim.Market().SetClock(m_nOpen, 0);
        StartService(CBrokerSim::TlsOff, 0);
        m_fitx = m_sim.Market().NearFuture("FITX");
        ASSERT_FALSE(m_fitx.empty());
    }

    int Ask(int nSub, const std::vector<std::string>& cells, CString& result, MirrorResult* pMirror = nullptr)
    {
        TSAccountList accounts;
        accounts.Add(Account());
        TSCertificate certificate;
        certificate.m_strCa0 = "c0";
        certificate.m_strCa1 = "c1";
        TSParamRows rows;
        if (!cells.empty()) {
            CStringArray& row = rows.AddRow();
            for (const std::string& cell : cells)
                row.Add(cell.c_str());
        }
        return m_pGateway->Request(4, nSub, &accounts, &certificate, &rows, nullptr, &result, pMirror);
    }

    LONGLONG m_nOpen = 0;
    std::string m_fitx;
};

} // namespace

TEST_F(FutAccountRoundTrip, TheDayComesBackWithTheOrdersActionsItsFillThePositionsAndTheirTotals)
{
    CString result;
    ASSERT_EQ(Ask(1, { "9801234", "F", m_fitx, "1", "4", "0", "1", "2", "1", "", "", "", "CLI9" }, result), 1)
        << result.GetString();
    MirrorResult day;
    ASSERT_EQ(Ask(30, {}, result, &day), 1) << result.GetString();
    EXPECT_EQ(m_sim.GetLastRequest().strPage, "efQueryTrade.aspx");
    EXPECT_EQ(result.Find("<Record"), -1) << result.GetString();
    ASSERT_EQ(CountOf<CFutOrderRecord>(day), 1);
    CFutOrderRecord& order = *FirstOf<CFutOrderRecord>(day);
    EXPECT_EQ(std::string(order.m_strCommID.GetString()), m_fitx);
    EXPECT_STREQ(order.m_strSide, "1");
    ASSERT_NE(order.m_pDetails, nullptr);
    ASSERT_EQ(order.m_pDetails->GetSize(), 2);
    EXPECT_STREQ(static_cast<CFutOrderDetailRecord*>(order.m_pDetails->GetAt(1))->Member(1), "5");
    ASSERT_EQ(CountOf<CFutMatchRecord>(day), 1);
    EXPECT_STREQ(FirstOf<CFutMatchRecord>(day)->Member(20), order.m_strOrderNo);
    const int nPositions = CountOf<CFutPositionRecord>(day);
    EXPECT_EQ(nPositions, 4);
    EXPECT_EQ(CountOf<CFutPositionTotalRecord>(day), nPositions);
    // The kinds in their sections' order.
    const char* kinds[] = { "0", "1", "2", "2", "2", "2", "3", "3", "3", "3" };
    ASSERT_EQ(day.m_records.GetSize(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_STREQ(static_cast<CMirrorRecord*>(day.m_records[i])->m_strKind, kinds[i]) << i;
}

TEST_F(FutAccountRoundTrip, AConditionalOrderIsSentOnceWhenTheFuturePriceFallsToItsTrigger)
{
    double dNow = 0;
    ASSERT_TRUE(m_sim.Market().LastTrade(m_fitx, m_nOpen, &dNow));
    LONGLONG nLater = 0;
    double dLater = 0;
    for (LONGLONG nAt = m_nOpen + kMinute; nAt < m_nOpen + 180 * kMinute && nLater == 0; nAt += kMinute)
        if (m_sim.Market().LastTrade(m_fitx, nAt, &dLater) && dLater < dNow)
            nLater = nAt;
    ASSERT_NE(nLater, 0);
    char trigger[32];
    std::snprintf(trigger, sizeof(trigger), "%.0f", dLater);

    MirrorResult setUp;
    CString result;
    ASSERT_EQ(Ask(32, { "20261228", "20261231", "0", m_fitx, "1", "4", "", "1", "2", "1", "", "", "1", trigger, "", "",
                          "", "TAIFEX", "", "" },
                  result, &setUp),
        1)
        << result.GetString();
    const CBrokerSimRequest sent = m_sim.GetLastRequest();
    EXPECT_EQ(sent.strPage, "efIOrderSet.aspx");
    EXPECT_EQ(sent.Field("p4"), "B");
    EXPECT_EQ(sent.Field("p9"), "F");
    EXPECT_TRUE(sent.HasField("ca1"));
    ASSERT_EQ(setUp.m_records.GetSize(), 1);
    auto* pSetUp = dynamic_cast<CCondOrderRecord*>(static_cast<CMirrorRecord*>(setUp.m_records[0]));
    ASSERT_NE(pSetUp, nullptr);
    EXPECT_STREQ(pSetUp->Member(21), "I0001");
    EXPECT_STREQ(pSetUp->Member(11), "1");

    MirrorResult listed;
    ASSERT_EQ(Ask(33, {}, result, &listed), 1) << result.GetString();
    EXPECT_EQ(m_sim.GetLastRequest().strPage, "efIQuery.aspx");
    EXPECT_NE(result.Find("F2='I0001'"), -1) << result.GetString();
    EXPECT_NE(result.Find("F41='0'"), -1) << result.GetString();
    EXPECT_NE(result.Find("F28='3'"), -1) << result.GetString();
    ASSERT_EQ(CountOf<CCondOrderRecord>(listed), 1);
    EXPECT_TRUE(m_sim.GetDeskOrders("9801234").empty());
    // The securities list does not show it.
    m_pGateway->SetCapabilities(3);
    TSAccountList accounts;
    accounts.Add(Account());
    TSParamRows none;
    CString stocks;
    ASSERT_EQ(m_pGateway->Request(2, 28, &accounts, nullptr, &none, nullptr, &stocks, nullptr), 1);
    EXPECT_EQ(stocks.Find("I0001"), -1) << stocks.GetString();

    m_sim.Market().SetClock(nLater, 0);
    MirrorResult day;
    ASSERT_EQ(Ask(30, {}, result, &day), 1) << result.GetString();
    ASSERT_EQ(CountOf<CFutOrderRecord>(day), 1);
    CFutOrderRecord& order = *FirstOf<CFutOrderRecord>(day);
    EXPECT_EQ(std::string(order.m_strCommID.GetString()), m_fitx);
    ASSERT_NE(order.m_pDetails, nullptr);
    EXPECT_GE(order.m_pDetails->GetSize(), 2);

    m_sim.Market().SetClock(nLater + 30 * kMinute, 0);
    ASSERT_EQ(Ask(34, {}, result), 1) << result.GetString();
    EXPECT_NE(result.Find("F41='1'"), -1) << result.GetString();
    EXPECT_EQ(m_sim.GetDeskOrders("9801234").size(), 1u);
    CString refused;
    EXPECT_EQ(Ask(39, { "20261228", "1", "I0001" }, refused), 0);
    EXPECT_NE(refused.Find("<Result Code='8200'>"), -1) << refused.GetString();
}

TEST_F(FutAccountRoundTrip, AWithdrawalStaysCancellableUntilItIsCancelled)
{
    CString result;
    ASSERT_EQ(Ask(25, {}, result), 1) << result.GetString();
    EXPECT_NE(result.Find("F1='2000000'"), -1) << result.GetString();
    ASSERT_EQ(Ask(13, { "NTD", "50000", "8120012", "00123456789012" }, result), 1) << result.GetString();
    EXPECT_NE(result.Find("<Record F0='0' F1='W0001'  />"), -1) << result.GetString();
    ASSERT_EQ(Ask(9, {}, result), 1) << result.GetString();
    EXPECT_NE(result.Find("F4='W0001'"), -1) << result.GetString();
    EXPECT_NE(result.Find("F13='1'"), -1) << result.GetString();
    ASSERT_EQ(Ask(25, {}, result), 1) << result.GetString();
    EXPECT_NE(result.Find("F1='1950000'"), -1) << result.GetString();

    CString refused;
    EXPECT_EQ(Ask(13, { "NTD", "5000000", "8120012", "00123456789012" }, refused), 0);
    EXPECT_NE(refused.Find("<Result Code='8200'>"), -1) << refused.GetString();
    EXPECT_EQ(Ask(13, { "NTD", "100", "9999999", "0" }, refused), 0);
    EXPECT_EQ(Ask(13, { "NTD", "100|2", "8120012", "00123456789012" }, refused), 0);
    EXPECT_EQ(m_sim.GetWithdrawals("9801234").size(), 1u);

    ASSERT_EQ(Ask(14, { "W0001" }, result), 1) << result.GetString();
    ASSERT_EQ(Ask(9, {}, result), 1) << result.GetString();
    EXPECT_NE(result.Find("F13='0'"), -1) << result.GetString();
    EXPECT_EQ(Ask(14, { "W0001" }, refused), 0);
    ASSERT_EQ(Ask(28, {}, result), 1) << result.GetString();
    EXPECT_NE(result.Find("F4='W0001'"), -1) << result.GetString();
    EXPECT_EQ(result.Find("F14=''"), -1) << result.GetString();
    ASSERT_EQ(Ask(29, {}, result), 1) << result.GetString();
    EXPECT_NE(result.Find("F0='8120012'"), -1) << result.GetString();
}

TEST_F(FutAccountRoundTrip, TheMoneyRequestsCarryThePasswordByTheirLevel)
{
    const struct {
        int level;
        bool apply;
        bool amount;
    } cases[] = { { 0, true, false }, { 1, true, true }, { 2, false, false } };
    for (const auto& c : cases) {
        Init(m_sim.GetBaseUrl(), 0, "<FuturePwdLevel>" + std::to_string(c.level) + "</FuturePwdLevel>");
        CString result;
        Ask(13, { "NTD", "1", "8120012", "00123456789012" }, result);
        CBrokerSimRequest apply = m_sim.GetLastRequest();
        EXPECT_EQ(apply.strPage, "efWithdrawApply.aspx");
        EXPECT_EQ(apply.HasField("u4"), c.apply) << c.level;
        if (c.apply) {
            EXPECT_TRUE(apply.PasswordIs("pw1234"));
        }
        EXPECT_EQ(apply.Field("ca1"), "c1");
        Ask(14, { "W0000" }, result);
        EXPECT_EQ(m_sim.GetLastRequest().HasField("u4"), c.apply) << c.level;
        Ask(25, {}, result);
        EXPECT_EQ(m_sim.GetLastRequest().HasField("u4"), c.amount) << c.level;
        EXPECT_FALSE(m_sim.GetLastRequest().HasField("ca1"));
    }
}

TEST_F(FutAccountRoundTrip, StatementsComeAsTheServicesTextOrAsRows)
{
    CString result;
    for (int nSub : { 8, 12, 42, 48 }) {
        ASSERT_EQ(Ask(nSub, {}, result), 1) << nSub << result.GetString();
        EXPECT_NE(result.Find("<Info><Data><![CDATA[<html>"), -1) << nSub << result.GetString();
        EXPECT_NE(result.Find("<td>9801234</td>"), -1) << nSub << result.GetString();
        EXPECT_EQ(result.Find("<Record "), -1) << nSub;
    }
    ASSERT_EQ(Ask(27, {}, result), 1) << result.GetString();
    EXPECT_EQ(m_sim.GetLastRequest().strPage, "efTrans.aspx");
    EXPECT_NE(result.Find("F3='1'"), -1) << result.GetString();
    EXPECT_EQ(result.Find("CDATA"), -1) << result.GetString();
    ASSERT_EQ(Ask(41, {}, result), 1) << result.GetString();
    EXPECT_NE(result.Find(("F0='" + m_fitx + "'").c_str()), -1) << result.GetString();
    ASSERT_EQ(Ask(22, {}, result), 1) << result.GetString();
    EXPECT_NE(result.Find("F2='2000000'"), -1) << result.GetString();
    ASSERT_EQ(Ask(23, {}, result), 1) << result.GetString();
    ASSERT_EQ(Ask(5, {}, result), 1) << result.GetString();
    EXPECT_EQ(m_sim.GetLastRequest().strPage, "efQueryHisOrder.aspx");
}
