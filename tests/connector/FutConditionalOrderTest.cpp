// The futures and options conditional orders: the forms the four order
// requests post and the records they keep, and the query's rows, flags,
// order and records with the orders each has placed.
#include "connector/TradeResult.h"
#include "connector/XMLParser_eIExecute.h"
#include "connector/XMLParser_eIOrderCancel.h"
#include "connector/XMLParser_eIOrderMultiCancel.h"
#include "connector/XMLParser_efIOrderSet.h"
#include "connector/XMLParser_efIQuery.h"
#include "outside/ZKProxy2/include/CondOrderDetailRecord.h"
#include "outside/ZKProxy2/include/CondOrderRecord.h"
#include "outside/ZKProxy2/include/MirrorResult.h"
#include "tests/connector/ConnectorRecords.h"
#include "tests/connector/OrderTestRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using conntest::AddRow;
using conntest::Form;
using conntest::OneAccount;
using conntest::Record;
using conntest::Records;
using conntest::RecordsOf;
using conntest::ReplyOf;

namespace {

CCondOrderRecord& CondAt(MirrorResult& mirror, int nIndex)
{
    return *dynamic_cast<CCondOrderRecord*>(static_cast<CMirrorRecord*>(mirror.m_records[nIndex]));
}

// from, to, product, contract, side, c5, c6, quantity, offset, condition,
// c10, trigger time, reach type, compare price and quantity, total
// quantity, seconds, exchange, second contract and side.
void AddSetUpRow(TSParamRows& rows, const char* pszSide, const char* pszSide2)
{
    AddRow(rows, { "20261231", "20270105", "0", "FITX202701", pszSide, "c5", "c6", "2", "0", "1", "c10", "0930",
                     "10", "22000", "1", "3", "5", "TAIFEX", "FITX202702", pszSide2 });
}

} // namespace

TEST(FutConditionalOrder, ASetUpPostsItsLettersAndKeepsTheRowAsSent)
{
    const struct {
        const char* side;
        const char* side2;
        const char* posted;
        const char* posted2;
    } cases[] = { { "4", "", "MS", "" }, { "1", "2", "B", "S" }, { "9", "6", "", "OS" } };
    for (const auto& c : cases) {
        CXMLParser_efIOrderSet setUp;
        TSAccountList accounts;
        OneAccount(accounts);
        TSParamRows rows;
        AddSetUpRow(rows, c.side, c.side2);
        MirrorResult mirror;
        mirror.m_records.Add(static_cast<CMirrorRecord*>(new CCondOrderRecord));
        CTradeResult result;
        result.SetMirror(&mirror);
        CString body = Form(setUp, &accounts, rows, result);
        EXPECT_NE(body.Find(CString("&p4=") + c.posted + "&p5=c5&"), -1) << body.GetString();
        EXPECT_NE(body.Find("&p9=F&"), -1) << body.GetString();
        EXPECT_NE(body.Find(CString("&p19=") + c.posted2), -1) << body.GetString();
        ASSERT_EQ(mirror.m_records.GetSize(), 2);
        CCondOrderRecord& record = CondAt(mirror, 1);
        EXPECT_STREQ(record.m_strAccount, "9801234");
        EXPECT_STREQ(record.Member(9), "FITX202701");
        EXPECT_STREQ(record.Member(11), c.side);
        EXPECT_STREQ(record.Member(16), "1");
        EXPECT_STREQ(record.Member(19), c.side2);
        EXPECT_STREQ(record.Member(44), "0930");
        EXPECT_STREQ(record.Member(46), "22000");
        EXPECT_STREQ(record.Member(50), "TAIFEX");
        ASSERT_TRUE(setUp.ParseReply(ReplyOf("<Row IOID='I7' Date='20261231' Mode='2' />"), &result));
        EXPECT_STREQ(record.Member(21), "I7");
        EXPECT_STREQ(record.Member(5), "20261231");
        EXPECT_STREQ(record.Member(39), "2");
        EXPECT_STREQ(CondAt(mirror, 0).Member(21), "");
    }
    CXMLParser_efIOrderSet setUp;
    EXPECT_STREQ(setUp.GetApiName(), "efIOrderSet.aspx");
}

TEST(FutConditionalOrder, TheMarketCellPostsItsLetter)
{
    const struct {
        const char* market;
        const char* letter;
    } cases[] = { { "1", "F" }, { "0", "S" }, { "", "S" }, { "x", "S" }, { "2", "" } };
    for (const auto& c : cases) {
        CXMLParser_eIExecute execute;
        TSParamRows rows;
        AddRow(rows, { "x", "20261231", c.market, "I7" });
        MirrorResult mirror;
        CTradeResult result;
        result.SetMirror(&mirror);
        EXPECT_STREQ(Form(execute, NULL, rows, result), CString("p0=x&p1=20261231&p2=") + c.letter + "&p3=I7")
            << c.market;
        ASSERT_EQ(mirror.m_records.GetSize(), 1);
        EXPECT_STREQ(CondAt(mirror, 0).Member(5), "20261231");
        EXPECT_STREQ(CondAt(mirror, 0).Member(21), "I7");
        ASSERT_TRUE(execute.ParseReply(ReplyOf("<Row IOID='I7' Date='20261231' />"), &result));
        EXPECT_STREQ(CondAt(mirror, 0).Member(39), "0");

        CXMLParser_eIOrderCancel cancel;
        TSParamRows cancelRows;
        AddRow(cancelRows, { "x", c.market });
        EXPECT_STREQ(Form(cancel, NULL, cancelRows, result), CString("p0=x&p1=") + c.letter);
    }
    CXMLParser_eIOrderMultiCancel multi;
    TSParamRows cancels;
    AddRow(cancels, { "20261231", "1", "A" });
    AddRow(cancels, { "20261231", "1", "B" });
    MirrorResult mirror;
    CTradeResult result;
    result.SetMirror(&mirror);
    EXPECT_NE(Form(multi, NULL, cancels, result).Find("p0=2&p1=20261231%7CF%7CA&p2=20261231%7CF%7CB"), -1);
    // A row the request did not send changes no record.
    ASSERT_TRUE(multi.ParseReply(ReplyOf("<Row Mode='1' IOID='A' /><Row ErrCode='E1' /><Row IOID='X' />"), &result));
    ASSERT_EQ(mirror.m_records.GetSize(), 2);
    EXPECT_STREQ(CondAt(mirror, 0).Member(39), "1");
    EXPECT_STREQ(CondAt(mirror, 1).m_strText2, "E1");
    EXPECT_STREQ(CondAt(mirror, 1).Member(21), "B");
    EXPECT_NE(RecordsOf(result).find("F0='0' F3='0'  />"), std::string::npos) << RecordsOf(result);
    for (CXMLParser* pParser : std::initializer_list<CXMLParser*> { &multi, new CXMLParser_efIOrderSet }) {
        EXPECT_TRUE(pParser->IsTrade());
        EXPECT_TRUE(pParser->UsesCASign());
        EXPECT_TRUE(pParser->WantsPassword(0));
        EXPECT_FALSE(pParser->WantsPassword(2));
        if (pParser != &multi)
            delete pParser;
    }
}

TEST(FutConditionalOrder, TheQueryListsNewestFirstWithFlagsAndPlacedOrders)
{
    const struct {
        const char* attributes;
        int field;
        const char* value;
    } cases[] = {
        { "CanCancel='Y' CanSuspend='y'", 28, "5" },
        { "CanExecute='Y'", 28, "2" },
        { "ReachType='10'", 34, "1" },
        { "ReachType='1'", 34, "0" },
        { "State='25'", 21, "0" },
        { "State='40'", 21, "1" },
        { "", 21, "0" },
        { "BS='MS' BS2='OB'", 7, "4" },
        { "BS='MS' BS2='OB'", 10, "5" },
        { "Cond='R'", 15, "0" },
        { "", 15, "99" },
        { "IsPreOrder='y'", 25, "1" },
        { "FromDate='20261230'", 29, "20261230" },
    };
    for (const auto& c : cases) {
        CXMLParser_efIQuery query;
        std::vector<Record> records = Records(query, std::string("<Row ") + c.attributes + " />");
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].fields[c.field], c.value) << c.attributes;
    }
    CXMLParser_efIQuery query;
    EXPECT_TRUE(query.AllowsMultiAccount());
    EXPECT_FALSE(query.IsTrade());
    MirrorResult mirror;
    mirror.m_records.Add(static_cast<CMirrorRecord*>(new CCondOrderRecord));
    std::vector<Record> records = Records(query,
        "<Row IOID='old' CreateTime='20261230 133000' Qcurrent='5' Qmatched='2' State='15'>"
        "<Detail><Subrow OrderNo='o1' LastStatus='z' /><Subrow OrderNo='o2' /></Detail></Row>"
        "<Row IOID='bad' CreateTime='2026-12-31' />"
        "<Row IOID='new' CreateTime='20261231 083000' AID='F1' />",
        &mirror);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].fields[2], "new");
    EXPECT_EQ(records[0].fields[13], "20261231");
    EXPECT_EQ(records[1].fields[2], "old");
    EXPECT_EQ(records[2].fields[2], "bad");
    EXPECT_EQ(records[2].fields.count(13), 0u);
    ASSERT_EQ(records[1].details.size(), 2u);
    ASSERT_EQ(mirror.m_records.GetSize(), 4);
    EXPECT_STREQ(CondAt(mirror, 1).Member(21), "new");
    EXPECT_STREQ(CondAt(mirror, 1).m_strAccount, "F1");
    CCondOrderRecord& old = CondAt(mirror, 2);
    EXPECT_STREQ(old.Member(34), "3");
    EXPECT_STREQ(old.Member(28), "15");
    EXPECT_EQ(old.GetIntKey1(), 20261230);
    EXPECT_EQ(old.GetIntKey2(), 133000);
    ASSERT_NE(old.GetDetails(), nullptr);
    ASSERT_EQ(old.GetDetails()->GetSize(), 2);
    auto* pPlaced = static_cast<CCondOrderDetailRecord*>(old.GetDetails()->GetAt(0));
    EXPECT_STREQ(pPlaced->Member(6), "o1");
    EXPECT_STREQ(pPlaced->Member(31), "z");
    EXPECT_EQ(CondAt(mirror, 0).GetDetails(), nullptr);
    EXPECT_EQ(CondAt(mirror, 1).GetDetails(), nullptr);
}
