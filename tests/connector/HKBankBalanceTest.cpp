// The Hong Kong bank balance exchange: the account alone or the cookie sent,
// a cookie row turning the result into the follow-up request, the balance
// records of the first request and of its polls, and the two ways a caller
// ends the polling.
#include "connector/BrokerCall.h"
#include "connector/TradeResult.h"
#include "connector/XMLParser_eHKBankBalance.h"
#include "connector/XMLParser_eHKBankBalance2.h"
#include "connector/XMLParser_eHKBankBalance2NoResult.h"
#include "connector/XMLParser_eHKBankBalance2TimeOut.h"
#include "tests/connector/ConnectorRecords.h"
#include "tests/connector/OrderTestRows.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

using conntest::AddRow;
using conntest::RecordsOf;

namespace {

const char kRow[] = "<Row AID='H1' Currency='HKD' Balance='100' BuyingPower='90' TDate='20261228' Type='t'"
                    " Market='m' T-2='b2' T-1='b1' T1='1' T2='2' T3='3' T10='10' Amount2='a2' Amount3='a3'"
                    " ConfirmDate='20261228' ConfirmTime='100000' />";
const char kAccount[] = "<Account><Row BrokerBankID='004' BrokerBankName='n' BrokerBankAcc='acc' InvestBankID='024'"
                        " InvestBankName='i' InvestBankAcc='iacc' BankUrl='u' /></Account>";

// The result of the reply to the request; FALSE when the request failed.
BOOL Answer(CXMLParser& parser, const std::string& data, CTradeResult& result, const std::string& account = "")
{
    CBrokerCall call;
    call.m_strReply = ("<?xml version='1.0' encoding='big5' ?><Result ServerTime='20261228100000'><Data>" + data
        + "</Data>" + account + "</Result>")
                          .c_str();
    return parser.HandleReply(&call, &result);
}

typedef std::map<int, std::string> Fields;

// The fields of the result's records, or of its summary.
std::vector<Fields> FieldsOf(const CTradeResult& result, const char* pszPath = "//Records/Record")
{
    pugi::xml_document document;
    std::vector<Fields> list;
    if (!document.load_string(result.GetXml().GetString()))
        return list;
    for (pugi::xpath_node node : document.select_nodes(pszPath)) {
        Fields fields;
        for (pugi::xml_attribute attribute : node.node().attributes())
            fields[std::atoi(attribute.name() + 1)] = attribute.value();
        list.push_back(fields);
    }
    return list;
}

} // namespace

TEST(HKBankBalance, TheFirstRequestSendsTheAccountAndAnswersRowsOrTheFollowUp)
{
    CXMLParser_eHKBankBalance first;
    TSAccountList accounts;
    conntest::OneAccount(accounts);
    CTradeResult sent;
    ASSERT_TRUE(first.Prepare(2, "https://hk/ts/", &accounts, NULL, NULL, &sent));
    EXPECT_STREQ(first.GetURL(), "https://hk/ts/eHKBankBalance.aspx");
    EXPECT_STREQ(first.GetBody(), "u0=9801234");

    CTradeResult rows;
    ASSERT_TRUE(Answer(first, std::string(kRow) + kRow, rows, kAccount));
    const std::vector<Fields> records = FieldsOf(rows);
    ASSERT_EQ(records.size(), 2u);
    const Fields expected = { { 0, "H1" }, { 1, "m" }, { 2, "HKD" }, { 3, "2" }, { 4, "1" }, { 5, "100" },
        { 6, "90" }, { 7, "20261228" }, { 8, "100000" }, { 9, "t" }, { 10, "20261228" }, { 11, "3" }, { 12, "" },
        { 13, "" }, { 14, "" }, { 15, "" }, { 16, "" }, { 17, "" }, { 18, "10" }, { 19, "a2" }, { 20, "a3" },
        { 21, "b1" }, { 22, "b2" } };
    EXPECT_EQ(records[1], expected);
    const Fields summary = { { 0, "004" }, { 1, "n" }, { 2, "acc" }, { 3, "024" }, { 4, "i" }, { 5, "iacc" },
        { 6, "u" } };
    ASSERT_EQ(FieldsOf(rows, "//Summary").size(), 1u);
    EXPECT_EQ(FieldsOf(rows, "//Summary")[0], summary);

    const struct {
        std::string rows;
        bool followUp;
        Fields some; // of the one record
    } cases[] = {
        { "<Row Cookie='CK1' />", true, {} },
        { std::string(kRow) + "<Row AID='H1' Cookie='CK1' />", true, {} },
        { "<Row AID='H1' Currency='HKD' Cookie='CK1' />", true, {} },
        { "<Row AID='H1' Currency='HKD' />", false, { { 0, "H1" }, { 2, "HKD" }, { 5, "" }, { 21, "" } } },
        // T-2 is read before T-1, so the row stops there.
        { "<Row AID='H1' Currency='HKD' Balance='1' BuyingPower='2' Type='t' T-1='b1' T1='x' />", false,
            { { 4, "" }, { 5, "1" }, { 6, "2" }, { 9, "t" }, { 21, "" } } },
    };
    for (const auto& c : cases) {
        CXMLParser_eHKBankBalance parser;
        CTradeResult result;
        ASSERT_TRUE(Answer(parser, c.rows, result));
        const std::string text = result.GetXml().GetString();
        if (c.followUp) {
            EXPECT_EQ(result.GetCode(), 100) << c.rows;
            EXPECT_EQ(result.ReturnValue(), 2);
            EXPECT_EQ(text.find("<Result"), std::string::npos) << text;
            EXPECT_NE(text.find("CK1"), std::string::npos) << text;
            EXPECT_NE(text.find("20"), std::string::npos) << text;
        } else {
            EXPECT_EQ(result.GetCode(), 0) << c.rows;
            const std::vector<Fields> records = FieldsOf(result);
            ASSERT_EQ(records.size(), 1u) << text;
            for (const auto& [nField, value] : c.some)
                EXPECT_EQ(records[0].at(nField), value) << nField << " " << text;
        }
    }
}

TEST(HKBankBalance, ThePollsSendTheCookieAndEndWithRowsNothingOrATimeOut)
{
    CXMLParser_eHKBankBalance2 poll;
    TSParamRows rows;
    AddRow(rows, { "0", "A&B" });
    CTradeResult sent;
    ASSERT_TRUE(poll.Prepare(2, "https://hk/ts/", NULL, NULL, &rows, &sent));
    EXPECT_STREQ(poll.GetURL(), "https://hk/ts/eHKBankBalance2.aspx");
    EXPECT_STREQ(poll.GetBody(), "p0=0&p1=A%26B");
    TSParamRows shortRow;
    AddRow(shortRow, { "0" });
    CTradeResult refused;
    EXPECT_FALSE(poll.Prepare(2, "https://hk/ts/", NULL, NULL, &shortRow, &refused));
    EXPECT_NE(refused.GetCode(), 0);

    CTradeResult answered;
    ASSERT_TRUE(Answer(poll, std::string(kRow) + kRow, answered, kAccount));
    const std::vector<Fields> polled = FieldsOf(answered);
    ASSERT_EQ(polled.size(), 2u);
    EXPECT_EQ(polled[0].size(), 21u);
    EXPECT_EQ(polled[0].at(1), "");
    EXPECT_EQ(polled[0].at(9), "");
    EXPECT_EQ(polled[0].at(10), "20261228");
    EXPECT_EQ(polled[0].at(3), "2");
    EXPECT_TRUE(FieldsOf(answered, "//Summary").empty() || FieldsOf(answered, "//Summary")[0].empty());

    CXMLParser_eHKBankBalance2 again;
    CTradeResult next;
    ASSERT_TRUE(Answer(again, std::string(kRow) + "<Row Cookie='CK2' />", next));
    EXPECT_EQ(next.GetCode(), 100);

    CXMLParser_eHKBankBalance2NoResult none;
    CTradeResult empty;
    ASSERT_TRUE(Answer(none, kRow, empty));
    EXPECT_EQ(empty.GetCode(), 0);
    EXPECT_EQ(RecordsOf(empty), "");
    CXMLParser_eHKBankBalance2TimeOut late;
    CTradeResult timedOut;
    ASSERT_TRUE(Answer(late, kRow, timedOut));
    EXPECT_EQ(timedOut.GetCode(), 8200);
    EXPECT_STREQ(timedOut.GetDesc(), "Time Out");

    CBrokerCall call;
    call.m_strReply = "<Result><Error Code='E1' Msg='no' /></Result>";
    CXMLParser_eHKBankBalance2TimeOut refusedByService;
    CTradeResult error;
    EXPECT_FALSE(refusedByService.HandleReply(&call, &error));
    EXPECT_EQ(error.GetCode(), 8200);
    EXPECT_STREQ(error.GetDesc(), "no");
}
