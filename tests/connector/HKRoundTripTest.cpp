// The Hong Kong account as the proxy drives it, the test service answering:
// an order taken before the session waits as a pre-order and fills at the
// session's first trade, on the market's clock; the day's orders, the fill and the
// position follow it; orders go to the trade address and queries to the
// server address.
#include "outside/ZKProxy2/include/HKMatchRecord.h"
#include "outside/ZKProxy2/include/HKOrderRecord.h"
#include "outside/ZKProxy2/include/HKPositionRecord.h"
#include "outside/ZKProxy2/include/MirrorResult.h"
#include "outside/simmarket/SimCalendar.h"
#include "tests/connector/ConnectorRoundTrip.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class HKRoundTrip : public conntest::CConnectorRoundTrip {
protected:
    HKRoundTrip() : CConnectorRoundTrip(16) {}

    void SetUp() override
    {
        conntest::CConnectorRoundTrip::SetUp();
        // A Monday before the morning session, Hong Kong time as Taipei's.
        ASSERT_TRUE(SimParseLocalMinute("202612280900", &m_nBefore));
        ASSERT_TRUE(SimParseLocalMinute("202612281000", &m_nOpen));
        m_sim.Market().SetClock(m_nBefore, 0);
        ASSERT_TRUE(m_sim.Start(CBrokerSim::TlsOff));
        CBrokerSimMarket::Symbol quote;
        ASSERT_TRUE(m_sim.Market().Find("0700.HK", &quote));
        m_lot = std::to_string(quote.nLotSize);
    }

    void InitAddresses(bool bTradeAddress)
    {
        // The service's one folder under two names of this machine, to tell the addresses apart.
        const std::string base = m_sim.GetBaseUrl();
        std::string settings = "<HKStockServer>" + Named(kHKHost) + "</HKStockServer>";
        if (bTradeAddress)
            settings += "<HKStockServerForTrade>" + Named(kTradeHost) + "</HKStockServerForTrade>";
        Init(base, 0, settings);
    }

    int Ask(int nSub, const std::vector<std::vector<std::string>>& cells, CString& result,
        MirrorResult* pMirror = nullptr)
    {
        TSAccountList accounts;
        accounts.Add(Account());
        TSParamRows rows;
        for (const auto& line : cells) {
            CStringArray& row = rows.AddRow();
            for (const std::string& cell : line)
                row.Add(cell.c_str());
        }
        return m_pGateway->Request(5, nSub, &accounts, nullptr, &rows, nullptr, &result, pMirror);
    }

    static constexpr const char* kHKHost = "localhost";
    static constexpr const char* kTradeHost = "127.0.0.1";
    std::string Named(const char* pszHost) const
    {
        return "http://" + std::string(pszHost) + ":" + std::to_string(m_sim.GetPort()) + "/ts/";
    }
    // The address the last request went to, by its host's name, and its page.
    std::string LastPath()
    {
        const CBrokerSimRequest request = m_sim.GetLastRequest();
        const std::string host = request.Header("Host");
        return (host.rfind(kHKHost, 0) == 0 ? "/hk/" : host.rfind(kTradeHost, 0) == 0 ? "/hktrade/" : "/?/")
            + request.strPage + " " + request.strPath;
    }

    LONGLONG m_nBefore = 0;
    LONGLONG m_nOpen = 0;
    std::string m_lot;
};

template <class T>
T* At(MirrorResult& mirror, int nIndex)
{
    return dynamic_cast<T*>(static_cast<CMirrorRecord*>(mirror.m_records[nIndex]));
}

} // namespace

TEST_F(HKRoundTrip, APreOrderFillsOnceTheSessionTradesAndShowsInTheFillsAndPosition)
{
    InitAddresses(true);
    CString result;
    ASSERT_EQ(Ask(1, { { "1", "0700.HK", "0", "1", "1", "", m_lot } }, result), 1) << result.GetString();
    EXPECT_NE(LastPath().find("/hktrade/eHKOrder.aspx"), std::string::npos) << LastPath();
    EXPECT_EQ(m_sim.GetLastRequest().Field("p3"), "B");
    EXPECT_NE(result.Find("F3='1'"), -1) << result.GetString();

    MirrorResult waiting;
    ASSERT_EQ(Ask(24, {}, result, &waiting), 1) << result.GetString();
    EXPECT_NE(LastPath().find("/hk/eHKQueryAll.aspx"), std::string::npos) << LastPath();
    ASSERT_EQ(waiting.m_records.GetSize(), 1);
    CHKOrderRecord* pOrder = At<CHKOrderRecord>(waiting, 0);
    ASSERT_NE(pOrder, nullptr);
    EXPECT_STREQ(pOrder->Member(16), "11");
    EXPECT_STREQ(pOrder->Member(30), "1");
    EXPECT_EQ(pOrder->GetIntKey2(), 90000);

    m_sim.Market().SetClock(m_nOpen, 0);
    MirrorResult fills;
    ASSERT_EQ(Ask(5, {}, result, &fills), 1) << result.GetString();
    ASSERT_EQ(fills.m_records.GetSize(), 1) << result.GetString();
    CHKMatchRecord* pFill = At<CHKMatchRecord>(fills, 0);
    ASSERT_NE(pFill, nullptr);
    char amount[32];
    std::snprintf(amount, sizeof(amount), "%.2f", std::atof(pFill->Member(10)) * std::atof(m_lot.c_str()));
    EXPECT_STREQ(pFill->Member(12), amount);
    // At the session's first trade, not when it was looked at.
    EXPECT_GE(pFill->GetIntKey2(), 93000);
    EXPECT_LT(pFill->GetIntKey2(), 100000);

    MirrorResult positions;
    ASSERT_EQ(Ask(7, {}, result, &positions), 1) << result.GetString();
    bool bFound = false;
    for (INT_PTR i = 0; i < positions.m_records.GetSize(); ++i)
        if (CHKPositionRecord* pPosition = At<CHKPositionRecord>(positions, static_cast<int>(i)))
            if (pPosition->Member(5) == "0700.HK") {
                bFound = true;
                EXPECT_EQ(std::atoll(pPosition->Member(7)), 500 + std::atoll(m_lot.c_str()));
            }
    EXPECT_TRUE(bFound) << result.GetString();

    EXPECT_NE(Ask(23, { { pOrder->Member(21).GetString(), "", "", "0700.HK", "", "0", "1" } }, result), 1)
        << result.GetString();
}

TEST_F(HKRoundTrip, SeveralOrdersAnswerEachRowAndWithdrawalsListWhereTheyAreAsked)
{
    InitAddresses(false);
    m_sim.Market().SetClock(m_nOpen, 0);
    CString result;
    ASSERT_EQ(Ask(10, { { "1", "2330.TW", "0", "0", "1", "", m_lot }, { "1", "0700.HK", "0", "1", "2", "", m_lot } },
                  result),
        1)
        << result.GetString();
    EXPECT_NE(LastPath().find("/hk/eHKMultiOrder.aspx"), std::string::npos) << LastPath();
    EXPECT_NE(result.Find("F0='8200'"), -1) << result.GetString();
    EXPECT_NE(result.Find("F0='0'"), -1) << result.GetString();

    ASSERT_EQ(Ask(15, { { "HKD", "2000" } }, result), 1) << result.GetString();
    ASSERT_EQ(Ask(18, {}, result), 1) << result.GetString();
    EXPECT_NE(LastPath().find("/hk/eHKQueryWithdraw.aspx"), std::string::npos) << LastPath();
    EXPECT_NE(result.Find("F6='2000'"), -1) << result.GetString();
    ASSERT_EQ(Ask(14, {}, result), 1) << result.GetString();
    EXPECT_NE(result.Find("F5='024-282-765432-883'"), -1) << result.GetString();
}

// The balance comes back after the service's two polls, with the account's
// bank accounts as the summary.
TEST_F(HKRoundTrip, TheBankBalanceAsksForTwoPollsAndThenAnswers)
{
    InitAddresses(true);
    CString result;
    ASSERT_EQ(Ask(19, {}, result), 2) << result.GetString();
    EXPECT_NE(LastPath().find("/hk/eHKBankBalance.aspx"), std::string::npos) << LastPath();
    EXPECT_EQ(m_sim.GetLastRequest().Field("u0"), "9801234");
    for (int nPoll = 0; nPoll < 3; ++nPoll) {
        const std::string text = result.GetString();
        const size_t nAt = text.find("CK");
        ASSERT_NE(nAt, std::string::npos) << text;
        const std::string cookie = text.substr(nAt, text.find_first_not_of("CK0123456789", nAt) - nAt);
        const int nAnswer = Ask(20, { { "0", cookie } }, result);
        EXPECT_EQ(m_sim.GetLastRequest().Field("p1"), cookie);
        if (nPoll < 1) {
            ASSERT_EQ(nAnswer, 2) << result.GetString();
            continue;
        }
        ASSERT_EQ(nAnswer, 1) << result.GetString();
        EXPECT_NE(result.Find("F0='9801234'"), -1) << result.GetString();
        EXPECT_NE(result.Find("F2='USD'"), -1) << result.GetString();
        break;
    }
}


// The service a person runs answers the balance only to a request that
// proves the account, as the connector's other requests do by the token.
TEST_F(HKRoundTrip, TheBankBalanceProvesItsAccountToAServiceThatActsOnlyForProvenAccounts)
{
    m_sim.SetAccountSecrets(conntest::PasswordKey(), conntest::CheckSalt());
    m_sim.SetAccountBinding(true);
    InitAddresses(true);
    CString result;
    ASSERT_EQ(Ask(19, {}, result), 2) << result.GetString();
    EXPECT_TRUE(m_sim.GetLastRequest().bTokenValid);
    EXPECT_EQ(result.Find("E401"), -1) << result.GetString();
}
