#include "connector/BrokerCall.h"
#include "connector/BrokerFormBuilder.h"
#include "connector/ConnectorStrings.h"
#include "connector/RecordBuilder.h"
#include "connector/TradeResult.h"
#include "connector/UrlCoding.h"
#include "connector/XmlUtil.h"
#include "connector/XMLParser.h"
#include "platform/core/Clock.h"
#include "tests/connector/ConnectorTestKeys.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

const ::testing::Environment* const s_keys = ::testing::AddGlobalTestEnvironment(new conntest::KeysEnvironment);

// An endpoint whose answers to the base's questions a test chooses.
class CTestEndpoint : public CXMLParser {
public:
    CString GetPage() const override { return "eTest.aspx"; }
    BOOL AllowsMultiAccount() const override { return m_bMulti; }
    BOOL SendsRowList() const override { return m_bRowList; }
    BOOL UsesCASign() const override { return m_bCA; }
    BOOL IsXmlReply() const override { return TRUE; }
    BOOL ParseData(pugi::xml_node result, CTradeResult* pResult) override
    {
        if (m_nThrow != 0)
            throw m_nThrow;
        return m_bAccept;
    }

    BOOL m_bMulti = FALSE;
    BOOL m_bRowList = FALSE;
    BOOL m_bCA = FALSE;
    BOOL m_bAccept = TRUE;
    int m_nThrow = 0;
};

TSAccount Account(const char* account, const char* password, const char* type = "")
{
    TSAccount entry;
    entry.m_strAccount = account;
    entry.m_strBranch = "9A95";
    entry.m_strPassword = password;
    entry.m_strUserId = "A123456789";
    entry.m_strType = type;
    return entry;
}

class XMLParserTest : public ::testing::Test {
protected:
    void SetUp() override { CProcessClock::SetWall(static_cast<LONGLONG>(CTime(2023, 4, 20, 9, 30, 0).GetTime()) * 1000000); }
    void TearDown() override { CProcessClock::Reset(); }

    CTestEndpoint m_endpoint;
    CTradeResult m_result;
    TSAccountList m_accounts;
    TSCertificate m_certificate;
    TSParamRows m_rows;
};

// Values computed by hand with Python's hashlib and a small RC4 from the
// dummy keys: u4 of "pw1234" and t1 of u0 "A123" at 2023-04-20 09:30.
TEST_F(XMLParserTest, SingleAccountFormInFieldOrder)
{
    m_accounts.Add(Account("A123", "pw1234"));
    m_endpoint.SetRequestTag("");
    CStringArray listA;
    listA.Add("x");
    listA.Add("y z");
    m_endpoint.SetLists(listA, CStringArray(), "c");
    CStringArray& row = m_rows.AddRow();
    row.Add("2330");
    row.Add("\xC3\xD2 1");
    ASSERT_TRUE(m_endpoint.Prepare(1, "http://h/ts/", &m_accounts, &m_certificate, &m_rows, &m_result));
    EXPECT_STREQ(m_endpoint.GetURL(), "http://h/ts/eTest.aspx");
    EXPECT_STREQ(m_endpoint.GetBody(),
        "u0=A123&u1=A123456789&u3=9A95&u4=B3t7HC0xlA%3D%3D&u5=x%2Cy+z&u6=5&u7=0&u8=&u9=c"
        "&t0=202304200930&t1=sYnZpwN2sUlWuW9g&p0=2330&p1=%C3%D2+1");

    // Password level 0 sends no u4; the socket form has no stamp.
    CString body;
    ASSERT_TRUE(m_endpoint.BuildParams(0, &m_accounts, &m_certificate, &m_rows, &m_result, TRUE, body));
    EXPECT_STREQ(body, "u0=A123&u1=A123456789&u3=9A95&u5=x%2Cy+z&u6=5&u7=0&u8=&u9=c&p0=2330&p1=%C3%D2+1");
}

TEST_F(XMLParserTest, AccountListsCertificatesAndRowLists)
{
    m_accounts.Add(Account("A1", "pw", "7"));
    m_accounts.Add(Account("A2", "pw", ""));
    CString body;
    // Two accounts without several allowed: no account fields at all.
    ASSERT_TRUE(m_endpoint.BuildParams(0, &m_accounts, &m_certificate, &m_rows, &m_result, FALSE, body));
    EXPECT_STREQ(body, "");

    m_endpoint.m_bMulti = TRUE;
    m_endpoint.m_bRowList = TRUE;
    m_endpoint.m_bCA = TRUE;
    m_certificate.m_strCa1 = "c1";
    m_certificate.m_strCa2 = "c2";
    m_certificate.m_strCa5 = "c5";
    m_certificate.m_strCa0 = "c0";
    m_certificate.m_strCa3 = "c&3";
    for (const char* cell : { "a", "", "b c" }) {
        CStringArray& row = m_rows.AddRow();
        row.Add(cell);
        row.Add("1");
    }
    ASSERT_TRUE(m_endpoint.BuildParams(0, &m_accounts, &m_certificate, &m_rows, &m_result, FALSE, body));
    // u1, u3 and u6 come from the last account; t1 covers the joined u0.
    EXPECT_STREQ(body, "u0=A1%2CA2&u1=A123456789&u3=9A95&u5=&u6=5&u7=0&u8=&u9=&t0=202304200930"
                       "&t1=IGO8CR8yhsxIRzRl&ca0=c0&ca1=c1&ca2=c2&ca3=c%263&ca5=c5&p0=3&p1=a%7C1&p2=%7C1&p3=b+c%7C1");

    // A cell holding the separator would shift the columns: refused, not sent.
    m_rows.GetRow(1).SetAt(0, "x|y");
    EXPECT_FALSE(m_endpoint.BuildParams(0, &m_accounts, &m_certificate, &m_rows, &m_result, FALSE, body));
    EXPECT_STREQ(body, "");
    EXPECT_EQ(m_result.GetCode(), XMLPARSER_ERROR_REQUEST);
    EXPECT_EQ(m_result.GetClientError(), 1);
    EXPECT_STREQ(m_result.GetDesc(), XmlEscapedCopy(XMLPARSER_TEXT_SEPARATOR_IN_CELL));
}

TEST_F(XMLParserTest, OrderBlocksAreEscapedInsideTheirXml)
{
    m_accounts.Add(Account("A1", "pw"));
    TSBlockMap blocks;
    TSBlock& block = blocks.SetAt(0);
    CStringArray& row = block.m_rows.AddRow();
    row.Add("7'1");
    row.Add("B");
    row.Add("<x>");
    block.m_certificate.m_strCa0 = "s&g";
    TSAccount order;
    order.m_strOrderId = "O1";
    order.m_nKind = 1;
    block.m_orders.Add(order);
    MirrorResult mirror;
    m_result.SetMirror(&mirror);
    ASSERT_TRUE(m_endpoint.PrepareBlocks(0, "http://h/", &m_accounts, &m_rows, &blocks, &m_result));
    CString body = m_endpoint.GetBody();
    int p0 = body.Find("&p0=");
    ASSERT_GE(p0, 0);
    EXPECT_STREQ(UrlDecode(body.Mid(p0 + 4)),
        "<Result><Data id='O1' mk='S'><Row aid='7&apos;1'  p0='B' p1='&lt;x&gt;' />"
        "<CA0>s&amp;g</CA0><CA1></CA1><CA2></CA2><CA3></CA3><CA5></CA5></Data></Result>");
    EXPECT_EQ(mirror.m_blocks.GetSize(), 1);
}

TEST_F(XMLParserTest, ReplyHandling)
{
    struct {
        const char* what;
        const char* reply;
        BOOL accept;
        int thrown;
        BOOL ok;
        int code;
        const char* errCode;
        CString desc;
    } const cases[] = {
        { "service error", "<Result><Error Code='123' Msg='x'/><Data/></Result>", TRUE, 0, FALSE, 8200, "123", "x" },
        { "no Result", "<Other/>", TRUE, 0, TRUE, 0, "", "" },
        { "not XML", "oops <", TRUE, 0, FALSE, 8200, "8200", LoadConnectorString(IDS_TS_BAD_FORMAT) },
        { "data refused", "<Result><Data/></Result>", FALSE, 0, FALSE, 8200, "8200",
            LoadConnectorString(IDS_TS_UNEXPECTED_FORMAT) },
        { "string id thrown", "<Result><Data/></Result>", TRUE, 4004, FALSE, 8200, "8200",
            LoadConnectorString(IDS_TS_UNDEFINED_REPLY_ERROR) },
        { "accepted", "<Result ServerTime='20230420 093000'><Data ResetTime='230420-230421'/></Result>", TRUE, 0,
            TRUE, 0, "", "" },
    };
    for (const auto& c : cases) {
        CTestEndpoint endpoint;
        endpoint.m_bAccept = c.accept;
        endpoint.m_nThrow = c.thrown;
        CTradeResult result;
        MirrorResult mirror;
        result.SetMirror(&mirror);
        CBrokerCall call;
        call.m_strReply = c.reply;
        EXPECT_EQ(endpoint.HandleReply(&call, &result), c.ok) << c.what;
        EXPECT_EQ(result.GetCode(), c.code) << c.what;
        EXPECT_STREQ(result.GetErrCode(), c.errCode) << c.what;
        EXPECT_STREQ(result.GetDesc(), XmlEscapedCopy(c.desc)) << c.what;
        EXPECT_EQ(result.GetClientError(), 0) << c.what;
        EXPECT_EQ(call.m_nErrorCode, c.ok ? 0 : c.code) << c.what;
        if (CString(c.what) == "accepted") {
            EXPECT_STREQ(mirror.m_strServerTime, "20230420 093000");
            EXPECT_STREQ(mirror.m_strResetFirst, "230420");
            EXPECT_STREQ(mirror.m_strResetSecond, "230421");
        }
    }
}

TEST(BrokerFormBuilder, FieldRules)
{
    CBrokerFormBuilder form;
    form.AddField("u0", "A 1", TRUE);
    form.AddField("e", "", TRUE);
    form.AddField("m", NULL, TRUE);
    form.AddField("", "x", TRUE);
    form.AddField("raw", "a+b", FALSE);
    form.AddIntField("n", -3);
    form.AddCharField("c", '5');
    CStringArray row;
    row.Add("1");
    row.Add("");
    row.Add("\xA4\x41");
    EXPECT_TRUE(form.AddJoinedRowField("j", &row));
    EXPECT_TRUE(form.AddRowFields(&row));
    EXPECT_FALSE(form.AddRowFields(NULL));
    row.Add("x|y");
    EXPECT_FALSE(form.AddJoinedRowField("k", &row));
    EXPECT_STREQ(form.GetText(), "u0=A+1&e=&raw=a+b&n=-3&c=5&j=1%7C%7C%A4A&p0=1&p1=&p2=%A4A");
}

class CLots : public ILotSizeProvider {
public:
    int GetLotSize(const char* pszSymbol, int* pFound) override
    {
        *pFound = CString(pszSymbol) == "2330";
        return 1000;
    }
};

TEST(XMLParserConversions, TextRules)
{
    CTestEndpoint endpoint;
    EXPECT_STREQ(endpoint.SplitLots("5000", "0", "0", "300", "0", "0", "2330", FALSE), "5000");
    EXPECT_STREQ(endpoint.SplitLots("5000", "0", "0", "300", "0", "0", "2330", TRUE), "300");
    CLots lots;
    endpoint.SetLotSizeProvider(&lots);
    EXPECT_STREQ(endpoint.SplitLots("5000", "0", "0", "300", "0", "0", "2330", FALSE), "5000");
    EXPECT_STREQ(endpoint.SplitLots("5000", "0", "0", "300", "0", "0", "2330", TRUE), "300");
    EXPECT_STREQ(endpoint.SplitLots("4800", "0", "0", "700", "0", "0", "2330", FALSE), "5000");
    EXPECT_STREQ(endpoint.SplitLots("4800", "0", "0", "700", "0", "0", "2330", TRUE), "500");
    EXPECT_STREQ(endpoint.SplitLots("0", "0", "300", "0", "0", "0", "2330", TRUE), "700"); // floor towards -inf
    EXPECT_STREQ(endpoint.SplitLots("0", "0", "300", "0", "0", "0", "2330", FALSE), "-1000");
    EXPECT_STREQ(endpoint.SplitLots("4800", "0", "0", "700", "0", "0", "9999", TRUE), "700"); // unknown symbol

    struct {
        CString got;
        const char* want;
    } const cases[] = {
        { CXMLParser::SideToCode("MS"), "4" },
        { CXMLParser::SideToCode("b"), "" },
        { CXMLParser::CodeToSide("6"), "OS" },
        { CXMLParser::CodeToSide("7"), "" },
        { CXMLParser::PriceTypeToCode(""), "99" },
        { CXMLParser::PriceTypeToCode("Fok"), "1" },
        { CXMLParser::CodeToPriceType(""), "" },
        { CXMLParser::CodeToPriceType("2"), "I" },
        { CXMLParser::KindToLetter("1"), "F" },
        { CXMLParser::HighStateFlag("A5"), "0" },
        { CXMLParser::HighStateFlag("91"), "1" },
        { CXMLParser::HighStateFlag("98"), "0" },
        { CXMLParser::UnlistedStateFlag("25"), "0" },
        { CXMLParser::UnlistedStateFlag("26"), "1" },
        { CXMLParser::QtyByStateA("10", "3", "4", "97"), "6" },
        { CXMLParser::QtyByStateA("10", "3", "4", "90"), "0" },
        { CXMLParser::QtyByStateA("10", "3", "4", "29"), "7" },
        { CXMLParser::QtyByStateA("10", "3", "4", "30"), "6" },
        { CXMLParser::QtyByStateB("10", "3", "95"), "0" },
        { CXMLParser::QtyByStateB("10", "3", "96"), "7" },
        { CXMLParser::SumMinus("1", "2", "4"), "-1" },
        { CXMLParser::SumMinus("2147483647", "1", "1"), "2147483647" },
        { CXMLParser::QtyByStateB("99999999999", "3", "95"), "0" },
        { CXMLParser::Product("1.5", "3"), "4.50" },
        { CXMLParser::YesMask4("y", "N", "Y", "Yes"), "5" },
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.got, c.want);

    // A quantity beyond int, read or computed, refuses rather than wraps.
    const std::function<CString()> beyond[] = {
        [] { return CXMLParser::Difference("-2147483648", "2147483647"); },
        [] { return CXMLParser::Difference("99999999999", "0"); },
        [] { return CXMLParser::QtyByStateA("2147483647", "-1", "0", "10"); },
        [] { return CXMLParser::QtyByStateB("-2", "2147483647", "96"); },
        [] { return CXMLParser::SumMinus("2147483647", "1", "0"); },
        [&endpoint] { return endpoint.SplitLots("2147483647", "1", "0", "0", "0", "0", "9999", FALSE); },
    };
    for (const auto& compute : beyond)
        EXPECT_THROW(compute(), std::out_of_range);

    CString state = "12";
    EXPECT_FALSE(CXMLParser::CheckStateCode(state));
    EXPECT_STREQ(state, "99");
    state = "69";
    EXPECT_TRUE(CXMLParser::CheckStateCode(state));

    CString date;
    CString time;
    ASSERT_TRUE(CXMLParser::SplitDateTimeMs("20230420 093045", date, time));
    EXPECT_STREQ(date, "20230420");
    EXPECT_STREQ(time, "093045.000");
    EXPECT_FALSE(CXMLParser::SplitDateTimeMs("2023042 0093045", date, time));
    ASSERT_TRUE(CXMLParser::SplitDateTime("20230420 093045123", date, time));
    EXPECT_STREQ(time, "093045");
}

TEST(XMLParserRows, SelectionAndLogging)
{
    CTestEndpoint endpoint;
    EXPECT_FALSE(endpoint.SelectRow(0));
    EXPECT_FALSE(endpoint.SetRowExtras(NULL));
    CStringArray extras;
    extras.Add("e0");
    extras.Add("e1");
    ASSERT_TRUE(endpoint.SetRowExtras(&extras));
    EXPECT_TRUE(endpoint.SelectRow(1));
    EXPECT_STREQ(*endpoint.GetRowExtra(-1), "e1");
    EXPECT_FALSE(endpoint.SelectRow(2));
    EXPECT_EQ(endpoint.GetRowExtra(-1), nullptr);
    EXPECT_STREQ(*endpoint.GetRowExtra(0), "e0");

    EXPECT_TRUE(endpoint.WantsReplyLogged(4));
    EXPECT_FALSE(endpoint.WantsReplyLogged(1 | 2));
    endpoint.m_bCA = TRUE;
    EXPECT_TRUE(endpoint.WantsReplyLogged(2));
}

} // namespace
