// The Hong Kong order requests and order queries: the side cell each request
// rewrites, the reply fields and the Mode after them, the batch rows' own
// result codes, and the order lists' derived fields, order and mirror records.
#include "connector/TradeResult.h"
#include "connector/XMLParser_eHKCancelPreDelete.h"
#include "connector/XMLParser_eHKModifyOrder.h"
#include "connector/XMLParser_eHKMultiCancelOrder.h"
#include "connector/XMLParser_eHKMultiOrder.h"
#include "connector/XMLParser_eHKOrder.h"
#include "connector/XMLParser_eHKQueryAll.h"
#include "connector/XMLParser_eHKQueryHisOrder.h"
#include "outside/ZKProxy2/include/HKOrderRecord.h"
#include "outside/ZKProxy2/include/MirrorResult.h"
#include "tests/connector/ConnectorRecords.h"
#include "tests/connector/OrderTestRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using conntest::AddRow;
using conntest::Form;
using conntest::Record;
using conntest::Records;
using conntest::RecordsOf;

TEST(HKOrder, EachRequestRewritesItsSideCellOnly)
{
    CXMLParser_eHKOrder order;
    CXMLParser_eHKModifyOrder modify;
    CXMLParser_eHKCancelPreDelete preDelete;
    const struct {
        CXMLParser* pParser;
        std::vector<const char*> cells;
        const char* body;
    } cases[] = {
        { &order, { "0700", "1", "0", "2", "400" }, "p0=0700&p1=1&p2=0&p3=S&p4=400" },
        { &order, { "0700", "1", "0", "9" }, "p0=0700&p1=1&p2=0&p3=" },
        { &order, { "0700", "1" }, "p0=0700&p1=1" },
        { &modify, { "a", "b", "c", "d", "e", "f", "5" }, "p0=a&p1=b&p2=c&p3=d&p4=e&p5=f&p6=OB" },
        { &preDelete, { "a", "b", "c", "d", "e", "f", "6" }, "p0=a&p1=b&p2=c&p3=d&p4=e&p5=f&p6=OS" },
    };
    for (const auto& c : cases) {
        TSParamRows rows;
        CStringArray& row = rows.AddRow();
        for (const char* cell : c.cells)
            row.Add(cell);
        CTradeResult result;
        EXPECT_STREQ(Form(*c.pParser, NULL, rows, result), c.body) << c.pParser->GetPage().GetString();
        EXPECT_TRUE(c.pParser->IsTrade());
        EXPECT_TRUE(c.pParser->UsesCASign());
    }
    CXMLParser_eHKMultiOrder multi;
    TSParamRows rows;
    AddRow(rows, { "a", "b", "c", "d", "1" });
    AddRow(rows, { "a", "b", "c", "d", "4" });
    CTradeResult result;
    EXPECT_STREQ(Form(multi, NULL, rows, result), "p0=2&p1=a%7Cb%7Cc%7Cd%7CB&p2=a%7Cb%7Cc%7Cd%7CMS");
    TSParamRows shifted;
    AddRow(shifted, { "a|x", "b", "c", "d", "1" });
    CString body;
    EXPECT_FALSE(multi.BuildParams(2, NULL, NULL, &shifted, &result, TRUE, body));
    EXPECT_NE(result.GetXml().Find("separator"), -1) << result.GetXml().GetString();
    for (CXMLParser* pParser : std::initializer_list<CXMLParser*> { &order, &multi })
        for (int nLevel = 0; nLevel < 3; ++nLevel)
            EXPECT_EQ(pParser->WantsPassword(nLevel) != FALSE, nLevel < 2) << nLevel;
}

TEST(HKOrder, RepliesGiveTheOrderIdentifiersAndTheirMode)
{
    CXMLParser_eHKOrder order;
    CXMLParser_eHKModifyOrder modify;
    CXMLParser_eHKCancelPreDelete preDelete;
    CXMLParser_eHKMultiOrder multi;
    CXMLParser_eHKMultiCancelOrder multiCancel;
    const std::string row = "<Row TDate='20261231' OID='o1' ODID='d1' OrderNo='N1' Type='1' ErrCode='' %s />";
    const struct {
        CXMLParser* pParser;
        const char* attributes;
        const char* records;
    } cases[] = {
        { &order, "Mode='1'", "<Record F0='20261231' F1='o1' F2='N1' F3='1' F4='1'  />" },
        { &order, "", "<Record F0='20261231' F1='o1' F2='N1' F3='1' F4='0'  />" },
        { &modify, "Mode='2'", "<Record F0='20261231' F1='o1' F2='d1' F3='N1' F4='2'  />" },
        { &preDelete, "", "<Record F0='20261231' F1='o1' F2='N1' F4='0'  />" },
        { &multi, "", "<Record F1='' F2='' F3='1' F4='N1' F5='o1' F6='20261231' F0='0' F7='0'  />" },
        { &multi, "ErrMsg='no'", "<Record F1='' F2='no' F3='1' F4='N1' F5='o1' F6='20261231' F0='8200' F7='0'  />" },
        { &multiCancel, "Mode='1' ErrMsg='no'",
            "<Record F1='' F2='no' F4='N1' F5='o1' F6='20261231' F7='d1' F0='8200' F3='0' F8='1'  />" },
    };
    for (const auto& c : cases) {
        char text[256];
        std::snprintf(text, sizeof text, row.c_str(), c.attributes);
        CTradeResult result;
        ASSERT_TRUE(c.pParser->ParseReply(conntest::ReplyOf(text), &result));
        EXPECT_EQ(RecordsOf(result), std::string("<Records>") + c.records + "</Records>")
            << c.pParser->GetPage().GetString() << " " << c.attributes;
    }
}

TEST(HKOrderQuery, DayOrdersAreNewestFirstWithTheirDerivedFieldsAndRecords)
{
    CXMLParser_eHKQueryAll parser;
    MirrorResult mirror;
    std::vector<Record> records = Records(parser,
        "<Row AID='h1' OID='a' CreateTime='20261231 093001' IsPreOrder='Y' Qmatched='300' Qoriginal='1000'"
        " Qnext='200' BS='MS' State='92' />"
        "<Row AID='h1' OID='b' Qmatched='300' IsPreOrder='N' BS='X' />"
        "<Row AID='h1' OID='c' CreateTime='20261231 101500' CanCancel='Y' CanModify='n' CanCancelPreDelete='y' />"
        "<Row AID='h1' OID='d' CreateTime='20261230 150000' />",
        &mirror);
    ASSERT_EQ(records.size(), 4u);
    const char* order[] = { "c", "a", "d", "b" };
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(records[i].fields[16], order[i]) << i;
    EXPECT_EQ(records[0].fields[11], "9");
    EXPECT_EQ(records[1].fields[9], "0");
    EXPECT_EQ(records[1].fields[24], "1");
    EXPECT_EQ(records[1].fields[10], "800");
    EXPECT_EQ(records[1].fields[3], "4");
    EXPECT_EQ(records[1].fields[14], "1");
    EXPECT_EQ(records[1].fields[12], "20261231");
    EXPECT_EQ(records[1].fields[13], "093001");
    EXPECT_EQ(records[3].fields[9], "300");
    EXPECT_EQ(records[3].fields[24], "0");
    EXPECT_EQ(records[3].fields[3], "");
    EXPECT_EQ(records[3].fields.count(12), 0u);
    ASSERT_EQ(mirror.m_records.GetSize(), 4);
    auto* pWithTime = dynamic_cast<CHKOrderRecord*>(static_cast<CMirrorRecord*>(mirror.m_records[2]));
    auto* pWithout = dynamic_cast<CHKOrderRecord*>(static_cast<CMirrorRecord*>(mirror.m_records[3]));
    ASSERT_TRUE(pWithTime != nullptr && pWithout != nullptr);
    EXPECT_EQ(pWithTime->m_strAccount, "h1");
    EXPECT_EQ(pWithTime->GetIntKey1(), 20261230);
    EXPECT_EQ(pWithTime->GetIntKey2(), 150000);
    EXPECT_EQ(pWithout->Member(17), "");
    EXPECT_EQ(pWithout->GetIntKey1(), 0);
    EXPECT_EQ(pWithout->GetIntKey2(), 0);
    auto* pPreOrder = static_cast<CHKOrderRecord*>(static_cast<CMirrorRecord*>(mirror.m_records[1]));
    EXPECT_EQ(pPreOrder->Member(20), "92");
    EXPECT_EQ(pPreOrder->Member(30), "1");
    EXPECT_TRUE(parser.AllowsMultiAccount());
}

TEST(HKOrderQuery, PastOrdersReduceTheQuantityByState)
{
    const struct {
        const char* state;
        const char* reduced;
        const char* flag;
    } cases[] = { { "10", "600", "0" }, { "50", "400", "0" }, { "97", "400", "0" }, { "92", "0", "1" } };
    for (const auto& c : cases) {
        CXMLParser_eHKQueryHisOrder parser;
        std::vector<Record> records = Records(parser, std::string("<Row Qoriginal='1000' Qnext='400' Qcurrent='600'"
                                                                  " Source='s' OID='o' State='")
                + c.state + "' />");
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].fields[10], c.reduced) << c.state;
        EXPECT_EQ(records[0].fields[14], c.flag) << c.state;
        EXPECT_EQ(records[0].fields[11], "s");
        EXPECT_EQ(records[0].fields[18], "s");
        EXPECT_EQ(records[0].fields[15], "o");
    }
    CXMLParser_eHKQueryHisOrder parser;
    TSParamRows rows;
    AddRow(rows, { "A", "B", "C", "D" });
    CTradeResult result;
    EXPECT_STREQ(Form(parser, NULL, rows, result), "p0=0&p1=A&p2=B&p3=D");
}
