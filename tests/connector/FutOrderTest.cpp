#include "connector/TradeResult.h"
#include "connector/XMLParser_efModifyOrder.h"
#include "connector/XMLParser_efMultiCancelOrder.h"
#include "connector/XMLParser_efMultiOrder.h"
#include "connector/XMLParser_efOrder.h"
#include "outside/ZKProxy2/include/FutOrderRecord.h"
#include "tests/connector/OrderTestRows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using conntest::AddRow;
using conntest::Form;
using conntest::OneAccount;
using conntest::RecordsOf;
using conntest::ReplyOf;

CFutOrderRecord& Record(MirrorResult& mirror, int nIndex)
{
    return *static_cast<CFutOrderRecord*>(mirror.m_records[nIndex]);
}

} // namespace

TEST(FutOrder, OrderCellsAreRecordedThenConverted)
{
    struct {
        const char* side;
        const char* cond;
        const char* side2;
        const char* sentSide;
        const char* sentCond;
        const char* sentSide2;
    } cases[] = {
        { "2", "1", "", "S", "F", "" },
        { "5", "", "1", "OB", "", "B" },
        { "9", "0", "6", "", "R", "OS" },
        { "1", "2", "9", "B", "I", "" },
        { "4", "7", "3", "MS", "", "MB" },
    };
    TSAccountList accounts;
    OneAccount(accounts);
    for (const auto& c : cases) {
        CXMLParser_efOrder order;
        MirrorResult mirror;
        CTradeResult result;
        result.SetMirror(&mirror);
        TSParamRows rows;
        AddRow(rows, { "9801234", "F", "TXFA4", c.side, "1", "18000", "2", "0", c.cond, "MXFA4", c.side2, "x", "C1" });
        CString expected;
        expected.Format("u0=9801234&u1=A123456789&u3=9A95&u5=&u6=5&u7=0&u8=&u9="
                        "&p0=9801234&p1=F&p2=TXFA4&p3=%s&p4=1&p5=18000&p6=2&p7=0&p8=%s&p9=MXFA4&p10=%s&p11=x&p12=C1",
            c.sentSide, c.sentCond, c.sentSide2);
        EXPECT_STREQ(Form(order, &accounts, rows, result), expected) << c.side << "/" << c.cond << "/" << c.side2;
        ASSERT_EQ(mirror.m_records.GetSize(), 1);
        CFutOrderRecord& record = Record(mirror, 0);
        EXPECT_STREQ(record.m_strSide, c.side);
        EXPECT_STREQ(record.m_strCond, c.cond);
        EXPECT_STREQ(record.m_strSide2, c.side2);
        EXPECT_STREQ(record.m_strAccount, "9801234");
        EXPECT_STREQ(record.m_strQoriginal, "2");
        EXPECT_STREQ(record.m_strOffset, "0");
        EXPECT_STREQ(record.m_strCID, "C1");
    }

    // Several rows: no row is sent and none recorded.
    CXMLParser_efOrder order;
    MirrorResult mirror;
    CTradeResult result;
    result.SetMirror(&mirror);
    TSParamRows rows;
    AddRow(rows, { "9801234", "F" });
    AddRow(rows, { "9801234", "F" });
    EXPECT_EQ(Form(order, &accounts, rows, result).Find("p0="), -1);
    EXPECT_EQ(mirror.m_records.GetSize(), 0);
}

TEST(FutOrder, OrderReplyRowRules)
{
    struct {
        const char* attributes;
        const char* fields; // F0 to F7
    } cases[] = {
        { "IsPreOrder='y'", "F0='1' F4='0' F5='1' F6='' F7=''" },
        { "", "F0='0' F4='0' F5='1' F6='' F7=''" },
        { "Type='3' IsPreOrder='Y' Mode='2'", "F0='3' F4='2' F5='1' F6='' F7=''" },
        { "Code='0' CodeMsg='ok'", "F0='0' F4='0' F5='1' F6='0' F7='ok'" },
        { "Code='E7' CodeMsg='&lt;no&gt;'", "F0='0' F4='0' F5='0' F6='E7' F7='&lt;no&gt;'" },
    };
    for (const auto& c : cases) {
        CXMLParser_efOrder order;
        CTradeResult result;
        std::string row = "<Row OrderNo='F1' TDate='20230420' OID='5' " + std::string(c.attributes) + " />";
        ASSERT_TRUE(order.ParseReply(ReplyOf(row.c_str()), &result)) << c.attributes;
        EXPECT_EQ(RecordsOf(result),
            "<Records><Record F1='F1' F2='20230420' F3='5' " + std::string(c.fields) + "  /></Records>")
            << c.attributes;
    }
}

TEST(FutOrder, ModeTwoCompletesOnlyTheOrderMembers)
{
    TSAccountList accounts;
    OneAccount(accounts);
    CXMLParser_efOrder order;
    MirrorResult mirror;
    CTradeResult result;
    result.SetMirror(&mirror);
    TSParamRows rows;
    AddRow(rows, { "9801234", "F", "TXFA4", "1", "1", "18000", "2", "0", "0", "", "", "", "C1" });
    Form(order, &accounts, rows, result);
    ASSERT_TRUE(order.ParseReply(ReplyOf("<Row OrderNo='F1' TDate='20230420' OID='5' Mode='2' Type='1'"
                                       " CreateTime='20230420 093045' UpdateTime='20230420 093050' CommName='N'"
                                       " Qmatched='1' State='10' Price='1' Offset='9' CID='other' />"),
        &result));
    CFutOrderRecord& record = Record(mirror, 0);
    EXPECT_STREQ(record.m_strMode, "2");
    EXPECT_STREQ(record.m_strOrderType, "1");
    EXPECT_STREQ(record.m_strOrderNo, "F1");
    EXPECT_STREQ(record.m_strTDate, "20230420");
    EXPECT_STREQ(record.m_strOID, "5");
    EXPECT_STREQ(record.m_strCreateDate, "20230420");
    EXPECT_STREQ(record.m_strCreateTime, "093045");
    EXPECT_TRUE(record.m_strUpdateDate.IsEmpty());
    EXPECT_TRUE(record.m_strCommName.IsEmpty());
    EXPECT_TRUE(record.m_strQmatched.IsEmpty());
    EXPECT_TRUE(record.m_strState.IsEmpty());
    EXPECT_STREQ(record.m_strPrice, "18000");
    EXPECT_STREQ(record.m_strOffset, "0");
    EXPECT_STREQ(record.m_strCID, "C1");
}

TEST(FutOrder, CreateTimeSplitsOnlyInItsTwoForms)
{
    struct {
        const char* created;
        const char* date;
        const char* time;
    } cases[] = {
        { "20230420 093045", "20230420", "093045" },
        { "20230420 093045123", "20230420", "093045" },
        { "20230420-093045", "d", "t" },
        { "20230420 09304", "d", "t" },
        { "", "d", "t" },
    };
    for (const auto& c : cases) {
        CXMLParser_efOrder order;
        MirrorResult mirror;
        CTradeResult result;
        result.SetMirror(&mirror);
        CFutOrderRecord* pRecord = new CFutOrderRecord;
        pRecord->m_strCreateDate = "d";
        pRecord->m_strCreateTime = "t";
        mirror.m_records.Add(static_cast<CMirrorRecord*>(pRecord));
        std::string row = "<Row OrderNo='F1' Mode='1' CreateTime='" + std::string(c.created) + "' />";
        ASSERT_TRUE(order.ParseReply(ReplyOf(row.c_str()), &result));
        EXPECT_STREQ(pRecord->m_strCreateDate, c.date) << c.created;
        EXPECT_STREQ(pRecord->m_strCreateTime, c.time) << c.created;
    }
}

TEST(FutOrder, BatchRowErrorsFailOneByOne)
{
    CXMLParser_efMultiOrder batch;
    MirrorResult mirror;
    CTradeResult result;
    result.SetMirror(&mirror);
    TSParamRows rows;
    for (const char* account : { "9801234", "9805678", "9809999" })
        AddRow(rows, { account, "", "F", "TXFA4", "2", "1", "18000", "4", "0", "1", "", "" });
    EXPECT_STREQ(Form(batch, NULL, rows, result),
        "p0=3&p1=9801234%7C%7CF%7CTXFA4%7CS%7C1%7C18000%7C4%7C0%7CF%7C%7C&p2=9805678%7C%7CF%7CTXFA4%7CS%7C1%7C18000"
        "%7C4%7C0%7CF%7C%7C&p3=9809999%7C%7CF%7CTXFA4%7CS%7C1%7C18000%7C4%7C0%7CF%7C%7C");
    ASSERT_EQ(mirror.m_records.GetSize(), 3);
    EXPECT_STREQ(Record(mirror, 1).m_strAccount, "9805678");
    EXPECT_STREQ(Record(mirror, 1).m_strSide, "2");
    EXPECT_STREQ(Record(mirror, 1).m_strCond, "1");
    EXPECT_STREQ(Record(mirror, 1).m_strQoriginal, "4");
    EXPECT_TRUE(Record(mirror, 1).m_strCID.IsEmpty());

    ASSERT_TRUE(batch.ParseReply(ReplyOf("<Row OrderNo='F1' TDate='20230420' OID='1' Mode='1' Qoriginal='4'"
                                       " Qcurrent='3' Qmatched='1' State='99' Offset='9'"
                                       " CreateTime='20230420 090000' />"
                                       "<Row ErrMsg='closed' OrderNo='X' Mode='1' Qcurrent='2' />"
                                       "<Row OrderNo='F3' Type='1' Mode='0' CreateTime='20230420 090000' />"
                                       "<Row OrderNo='F4' />"),
        &result));
    std::string records = RecordsOf(result);
    EXPECT_NE(records.find("<Record F1='' F2='' F4='F1' F5='20230420' F6='1' F3='0' F7='1' F8='1' F9='' F10=''  />"),
        std::string::npos)
        << records;
    EXPECT_NE(records.find("<Record F1='' F2='closed' F4='X' F5='' F6='' F0='8200' F7='1' F8='1' F9='' F10=''  />"),
        std::string::npos)
        << records;

    CFutOrderRecord& first = Record(mirror, 0);
    EXPECT_STREQ(first.m_strQreduced, "1"); // ordered minus current whatever the state
    EXPECT_STREQ(first.m_strQremain, "2");
    EXPECT_STREQ(first.m_strStateFlag, "0");
    EXPECT_STREQ(first.m_strOffset, "0"); // as sent: a batch reply leaves the offset
    EXPECT_STREQ(first.m_strCreateTime, "090000");
    CFutOrderRecord& failed = Record(mirror, 1);
    EXPECT_STREQ(failed.m_strText3, "closed");
    EXPECT_TRUE(failed.m_strOrderNo.IsEmpty());
    EXPECT_TRUE(failed.m_strMode.IsEmpty());
    EXPECT_TRUE(failed.m_strQcurrent.IsEmpty());
    EXPECT_STREQ(Record(mirror, 2).m_strOrderType, "1");
    EXPECT_TRUE(Record(mirror, 2).m_strCreateTime.IsEmpty()); // split only in mode 1
    EXPECT_STREQ(Record(mirror, 2).m_strMode, "0");
}

TEST(FutOrder, ChangeTakesTheKeptOrderType)
{
    TSAccountList accounts;
    OneAccount(accounts);
    const char* reply = "<Row OrderNo='F1' TDate='20230420' OID='5' Type='7' Mode='1' CommID='TXFB4'"
                        " CommName='N' Qcurrent='1' Cond='F' PriceType='2' Price='17900' Code='0'"
                        " UpdateTime='20230420 100000' CreateTime='20230420 090000' />";
    struct {
        bool bMirror;
        const char* type;
        const char* extra;
        const char* f0;
        const char* commId; // from the extra, before the reply
        const char* commId2;
    } cases[] = {
        { true, "1", "TXFA4|MXFA4", "1", "TXFA4", "MXFA4" },
        { true, "", "TXFA4", "0", "", "" },
        { true, "1", "TXFA4||x", "1", "TXFA4", "" },
        { false, "1", "TXFA4|MXFA4", "0", "", "" },
    };
    for (const auto& c : cases) {
        CXMLParser_efModifyOrder change;
        MirrorResult mirror;
        CTradeResult result;
        if (c.bMirror)
            result.SetMirror(&mirror);
        CStringArray extras;
        extras.Add(c.extra);
        change.SetRowExtras(&extras);
        TSParamRows rows;
        AddRow(rows, { "9801234", "20230420", "5", "F1", "3", "F", "2", "1", c.type, "", "", "", "", "2" });
        EXPECT_NE(Form(change, &accounts, rows, result).Find("&p8=" + CString(c.type) + "&p9=&p10=&p11=&p12=&p13=I"),
            -1);
        if (c.bMirror) {
            EXPECT_STREQ(Record(mirror, 0).m_strCommID, c.commId) << c.extra;
            EXPECT_STREQ(Record(mirror, 0).m_strCommID2, c.commId2) << c.extra;
        }
        ASSERT_TRUE(change.ParseReply(ReplyOf(reply), &result));
        CString fields;
        fields.Format("<Record F1='F1' F2='20230420' F3='5' F0='%s' F4='1' F5='1' F6='0' F7=''  />", c.f0);
        EXPECT_NE(RecordsOf(result).find(fields.GetString()), std::string::npos) << RecordsOf(result);
        if (!c.bMirror)
            continue;
        CFutOrderRecord& record = Record(mirror, 0);
        EXPECT_STREQ(record.m_strAccount, "9801234");
        EXPECT_STREQ(record.m_strQoriginal, "3");
        EXPECT_STREQ(record.m_strProductType, "F");
        EXPECT_STREQ(record.m_strQmatched, "1");
        EXPECT_STREQ(record.m_strCommID, "TXFB4");
        EXPECT_TRUE(record.m_strCommID2.IsEmpty());
        EXPECT_STREQ(record.m_strOrderType, c.f0);
        EXPECT_STREQ(record.m_strQcurrent, "1");
        EXPECT_STREQ(record.m_strCond, "F");
        EXPECT_STREQ(record.m_strPrice, "17900");
        EXPECT_STREQ(record.m_strUpdateTime, "100000");
        EXPECT_STREQ(record.m_strCreateTime, "090000");
        EXPECT_STREQ(record.m_strCode, "0");
    }
}

TEST(FutOrder, CancelSendsCellsAsTheyCome)
{
    CXMLParser_efMultiCancelOrder cancel;
    MirrorResult mirror;
    CTradeResult result;
    result.SetMirror(&mirror);
    TSParamRows rows;
    AddRow(rows, { "9801234", "20230420", "5", "F1", "1", "2", "O" });
    AddRow(rows, { "9801234", "20230420", "6", "F2", "1", "2", "F" });
    EXPECT_STREQ(Form(cancel, NULL, rows, result),
        "p0=2&p1=9801234%7C20230420%7C5%7CF1%7C1%7C2%7CO&p2=9801234%7C20230420%7C6%7CF2%7C1%7C2%7CF");
    ASSERT_TRUE(cancel.ParseReply(ReplyOf("<Row OrderNo='F1' Mode='1' IsPreOrder='Y' CommID='TXO' Qcurrent='0'"
                                        " UpdateTime='20230420 100000' Code='E1' />"
                                        "<Row ErrCode='E9' OrderNo='F2' />"),
        &result));
    std::string records = RecordsOf(result);
    EXPECT_NE(records.find("<Record F1='' F2='' F4='F1' F5='' F6='' F3='1' F7='1'  />"), std::string::npos) << records;
    EXPECT_NE(records.find("<Record F1='E9' F2='' F4='F2' F5='' F6='' F0='8200' F7='0'  />"), std::string::npos)
        << records;
    CFutOrderRecord& done = Record(mirror, 0);
    EXPECT_STREQ(done.m_strOID, "5");
    EXPECT_STREQ(done.m_strProductType, "O");
    EXPECT_STREQ(done.m_strOrderType, "1");
    EXPECT_STREQ(done.m_strCommID, "TXO");
    EXPECT_STREQ(done.m_strQcurrent, "0");
    EXPECT_STREQ(done.m_strUpdateTime, "100000");
    EXPECT_TRUE(done.m_strCode.IsEmpty());
    EXPECT_STREQ(Record(mirror, 1).m_strText2, "E9");
    EXPECT_TRUE(Record(mirror, 1).m_strMode.IsEmpty());
}

TEST(FutOrder, CacheKeys)
{
    struct {
        const char* orderNo;
        const char* oid;
        int nAdded;
        const char* first;
    } cases[] = {
        { "F1", "5", 1, "9801234_F_TXFA4_MXFA4_F1_20230420_" },
        { "", "5", 1, "9801234_F_TXFA4_MXFA4_5_20230420_" },
        { "", "", 0, NULL },
    };
    for (const auto& c : cases) {
        CFutOrderRecord record;
        record.m_strAccount = "9801234";
        record.m_strProductType = "F";
        record.m_strCommID = "TXFA4";
        record.m_strCommID2 = "MXFA4";
        record.m_strTDate = "20230420";
        record.m_strOrderNo = c.orderNo;
        record.m_strOID = c.oid;
        CStringArray keys;
        keys.Add("stale");
        EXPECT_EQ(record.GetKeys(keys), c.nAdded);
        EXPECT_EQ(keys.GetSize(), (c.orderNo[0] != '\0') + (c.oid[0] != '\0'));
        if (c.first != NULL) {
            EXPECT_STREQ(keys[0], c.first);
        }
    }
    CFutOrderRecord both;
    both.m_strOrderNo = "F1";
    both.m_strOID = "5";
    CStringArray keys;
    both.GetKeys(keys);
    ASSERT_EQ(keys.GetSize(), 2);
    EXPECT_STREQ(keys[1], "____5__");
}
