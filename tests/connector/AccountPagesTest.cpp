// The certificate and account pages, the bank balances, caveators and
// credit, the position and payment lists and the public offering pages:
// their forms and what their replies give, on fixture replies.
#include "connector/ConnectorStrings.h"
#include "connector/TradeResult.h"
#include "connector/XMLParser_AccountStatusHtm.h"
#include "connector/XMLParser_BankBalance.h"
#include "connector/XMLParser_BankBalance2.h"
#include "connector/XMLParser_CASignCheck.h"
#include "connector/XMLParser_CAStatusCheck.h"
#include "connector/XMLParser_CancelUnderwriting.h"
#include "connector/XMLParser_Caveator.h"
#include "connector/XMLParser_CaveatorGroup.h"
#include "connector/XMLParser_Credit.h"
#include "connector/XMLParser_ListUnderwriting.h"
#include "connector/XMLParser_OrderUnderwriting.h"
#include "connector/XMLParser_PayMoney.h"
#include "connector/XMLParser_PositionList.h"
#include "connector/XMLParser_Positionlist.h"
#include "connector/XMLParser_QueryAccountHtm.h"
#include "connector/XMLParser_QueryUnderwriting.h"
#include "connector/XmlUtil.h"
#include "tests/connector/OrderTestRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using conntest::RecordsOf;
using conntest::ReplyOf;

namespace {

std::string XmlOf(CXMLParser& parser, const CString& reply, bool bOk = true)
{
    CTradeResult result;
    EXPECT_EQ(parser.ParseReply(reply, &result), bOk ? TRUE : FALSE) << parser.GetPage().GetString();
    return result.GetXml().GetString();
}

TSCertificate Certificate()
{
    TSCertificate certificate;
    certificate.m_strCa1 = "sign+1";
    certificate.m_strCa2 = "cert 2";
    certificate.m_strCa5 = "five";
    certificate.m_strCa0 = "plain";
    certificate.m_strCa3 = "sn3";
    return certificate;
}

// The reply cycle's answer to a reply the page cannot read.
void ExpectUnreadable(const CTradeResult& result)
{
    EXPECT_EQ(result.GetCode(), 8200);
    EXPECT_STREQ(result.GetDesc(), XmlEscapedCopy(LoadConnectorString(IDS_TS_UNEXPECTED_FORMAT)));
}

} // namespace

TEST(AccountPages, TheSignatureCheckPostsTheFourCertificateTextsAlone)
{
    CXMLParser_CASignCheck check;
    TSAccountList accounts;
    conntest::OneAccount(accounts);
    conntest::OneAccount(accounts);
    TSCertificate certificate = Certificate();
    TSParamRows rows;
    conntest::AddRow(rows, { "x" });
    CTradeResult result;
    CString body;
    ASSERT_TRUE(check.BuildParams(0, &accounts, &certificate, &rows, &result, FALSE, body));
    EXPECT_STREQ(body, "p0=plain&p1=sign%2B1&p2=cert+2&p3=sn3");
    // The four texts are the certificate's: the request log shows none.
    ASSERT_TRUE(check.Prepare(0, "http://127.0.0.1/ts/", &accounts, &certificate, &rows, &result));
    EXPECT_STREQ(check.GetBody(), body);
    EXPECT_STREQ(check.GetLoggedBody(), "p0=***&p1=***&p2=***&p3=***");
    CXMLParser_CAStatusCheck status;
    ASSERT_TRUE(status.Prepare(2, "http://127.0.0.1/ts/", NULL, &certificate, &rows, &result));
    EXPECT_EQ(status.GetLoggedBody().Find("plain"), -1) << status.GetLoggedBody().GetString();

    std::string xml = XmlOf(check, ReplyOf("<Row a='1' />"));
    EXPECT_NE(xml.find("<Info><Data><Row a='1'/></Data></Info>"), std::string::npos) << xml;
    XmlOf(check, "<Result><Other /></Result>", false);
}

TEST(AccountPages, TheCertificateStatusKeepsTheCertificatesWithAType)
{
    CXMLParser_CAStatusCheck status;
    TSAccountList accounts;
    conntest::OneAccount(accounts);
    TSCertificate certificate = Certificate();
    TSParamRows rows;
    CTradeResult formResult;
    CString body;
    ASSERT_TRUE(status.BuildParams(2, &accounts, &certificate, &rows, &formResult, TRUE, body));
    EXPECT_NE(body.Find("ca0=plain&ca1=sign%2B1"), -1) << body.GetString();

    std::string xml = XmlOf(status, ReplyOf("<CA Type='1' SN='7' /><CA SN='8' /><CA Type='' /><CA Type='2' />"));
    EXPECT_NE(xml.find("<Info><Data><CA Type='1' SN='7'/><CA Type='2'/></Data></Info>"), std::string::npos) << xml;
    xml = XmlOf(status, ReplyOf("<CA SN='8' />"));
    EXPECT_NE(xml.find("<Info><Data></Data></Info>"), std::string::npos) << xml;

    CTradeResult none;
    EXPECT_FALSE(status.ParseReply(ReplyOf("<Row />"), &none));
    ExpectUnreadable(none);
}

TEST(AccountPages, PageTextsStandWhereTheRecordsWouldAndStayWellFormed)
{
    const std::shared_ptr<CXMLParser> parsers[] = { std::make_shared<CXMLParser_AccountStatusHtm>(),
        std::make_shared<CXMLParser_QueryAccountHtm>(), std::make_shared<CXMLParser_OrderUnderwriting>(),
        std::make_shared<CXMLParser_CancelUnderwriting>() };
    for (const auto& pParser : parsers) {
        std::string xml = XmlOf(*pParser,
            "<Result Code='1'>&lt;b&gt;\xA5\x78<![CDATA[a]]>b]]&gt;c<P>d</P></Result>");
        EXPECT_NE(xml.find("<Info><Data><![CDATA[<b>\xA5\x78" "ab]]]]><![CDATA[>cd]]></Data></Info>"), std::string::npos)
            << xml;
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(xml.c_str())) << xml;
        xml = XmlOf(*pParser, "<Result Code='1' />");
        EXPECT_NE(xml.find("<Info><Data><![CDATA[]]></Data></Info>"), std::string::npos) << xml;
    }
}

TEST(AccountPages, RecordsOfTheBalancePositionAndOfferingLists)
{
    struct {
        std::shared_ptr<CXMLParser> pParser;
        const char* rows;
        const char* records;
    } cases[] = {
        { std::make_shared<CXMLParser_BankBalance>(),
            "<Row AID='9801234' CreateTime='20230420 093015' Amount='' />"
            "<Row CreateTime='20230420 093015123' Remark='r' />"
            "<Row CreateTime='2023-04-20 09:30' />",
            "<Records><Record F0='9801234' F1='' F4='' F5='' F6='' F7='' F8='' F2='20230420' F3='093015'  />"
            "<Record F0='' F1='' F4='' F5='' F6='' F7='' F8='r' F2='20230420' F3='093015'  />"
            "<Record F0='' F1='' F4='' F5='' F6='' F7='' F8='' F2='' F3=''  /></Records>" },
        { std::make_shared<CXMLParser_BankBalance2>(), "<Row BankAccount='012-34' />",
            "<Records><Record F0='' F1='' F2='' F3='012-34'  /></Records>" },
        { std::make_shared<CXMLParser_Positionlist>(), "<Row Ratio='1' Retio='2' DepositValue='9' />",
            "F12='' F13='2' F14='' F15='' F16='' F17='' F18='' F19='' F20='' F21='' F22='' F23='' F24='' F25='' "
            "F26='' F27='9'  />" },
        { std::make_shared<CXMLParser_Positionlist>(), "<Row Ratio='1' />", "F13='' F14=''" },
        { std::make_shared<CXMLParser_PositionList>(), "<Row Ratio='1' DBQty='5' />",
            "F6='' F7='1' F8='' F9='' F10='' F11='' F12='' F13='' F14='5'  />" },
        { std::make_shared<CXMLParser_PayMoney>(), "<Row TDate='20230420' PayDate='20230424' />",
            "<Records><Record F0='20230420' F1='20230424' F2=''  /></Records>" },
        { std::make_shared<CXMLParser_ListUnderwriting>(), "<Row StockID='6789' Date7='20230501' CancelQty='0' />",
            "<Records><Record F0='6789' F1='' F2='' F3='' F4='' F5='' F6='' F7='' F8='' F9='' F10='' F11='' F12='' "
            "F13='' F14='20230501' F15='' F16='0'  /></Records>" },
        { std::make_shared<CXMLParser_QueryUnderwriting>(), "<Row OID='S1' Broker='9A95' />",
            "F4='S1' F5='' F6='' F7='' F8='' F9='' F10='' F11='' F12='' F13='' F14='' F15='' F16='' F17='' F18='' "
            "F19='' F20='' F21='' F22='9A95' F23=''  />" },
    };
    for (const auto& c : cases) {
        CTradeResult result;
        ASSERT_TRUE(c.pParser->ParseReply(ReplyOf(c.rows), &result)) << c.rows;
        EXPECT_NE(RecordsOf(result).find(c.records), std::string::npos)
            << c.pParser->GetPage().GetString() << ": " << RecordsOf(result);
        CTradeResult empty;
        EXPECT_TRUE(c.pParser->ParseReply("<Result />", &empty));
        EXPECT_EQ(RecordsOf(empty).find("<Record "), std::string::npos);
    }
}

TEST(AccountPages, CreditFiguresAreTheSummaryOfOneRowOnly)
{
    CXMLParser_Credit credit;
    std::string xml = XmlOf(credit, ReplyOf("<Row Info0='500' Info2='' Info4='130.5' />"));
    EXPECT_NE(xml.find("<Summary F0='500' F1='' F2='' F3='' F4='130.5'  />"), std::string::npos) << xml;
    xml = XmlOf(credit, ReplyOf("<Row Info0='1' /><Row Info0='2' />"));
    EXPECT_EQ(xml.find("F0="), std::string::npos) << xml;
}

TEST(AccountPages, CaveatorsHandTheirDataElementOn)
{
    const std::shared_ptr<CXMLParser> parsers[]
        = { std::make_shared<CXMLParser_Caveator>(), std::make_shared<CXMLParser_CaveatorGroup>() };
    for (const auto& pParser : parsers) {
        std::string xml = XmlOf(*pParser, ReplyOf("<Row StockID='2330.TW' Kind='W' />"));
        EXPECT_NE(xml.find("<Info><Data><Row StockID='2330.TW' Kind='W'/></Data></Info>"), std::string::npos) << xml;
        CTradeResult missing;
        EXPECT_FALSE(pParser->ParseReply("<Result ServerTime='20230420093045' />", &missing));
        ExpectUnreadable(missing);
    }
}

TEST(AccountPages, OfferingOrdersSendThePasswordOfLevelZeroButTheirQueriesDoNot)
{
    struct {
        std::shared_ptr<CXMLParser> pParser;
        bool bPassword;
        bool bTrade;
    } cases[] = {
        { std::make_shared<CXMLParser_OrderUnderwriting>(), true, true },
        { std::make_shared<CXMLParser_CancelUnderwriting>(), true, true },
        { std::make_shared<CXMLParser_QueryUnderwriting>(), false, false },
        { std::make_shared<CXMLParser_ListUnderwriting>(), false, false },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.pParser->WantsPassword(0), c.bPassword ? TRUE : FALSE) << c.pParser->GetPage().GetString();
        EXPECT_TRUE(c.pParser->WantsPassword(1));
        EXPECT_FALSE(c.pParser->WantsPassword(2));
        EXPECT_EQ(c.pParser->IsTrade(), c.bTrade ? TRUE : FALSE);
        EXPECT_EQ(c.pParser->UsesCASign(), c.bTrade ? TRUE : FALSE);
    }
    EXPECT_STREQ(CXMLParser_OrderUnderwriting().GetApiName(), "eOrderUnderwriting");
    EXPECT_STREQ(CXMLParser_CancelUnderwriting().GetApiName(), "eCancelUnderwriting");
}
