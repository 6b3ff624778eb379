// The conditional-order requests: the forms they post, the records they
// keep in the proxy's mirror, and what their reply rows give.
#include "connector/TradeResult.h"
#include "connector/XMLParser_IExecute.h"
#include "connector/XMLParser_IOrderCancel.h"
#include "connector/XMLParser_IOrderMultiCancel.h"
#include "connector/XMLParser_IOrderSet.h"
#include "connector/XMLParser_Iavg.h"
#include "outside/ZKProxy2/include/MirrorOrderRecord.h"
#include "outside/ZKProxy2/include/MirrorResult.h"
#include "tests/connector/OrderTestRows.h"

#include <gtest/gtest.h>

#include <string>

using conntest::AddRow;
using conntest::Form;
using conntest::OneAccount;
using conntest::RecordsOf;
using conntest::ReplyOf;

namespace {

class CThousandLots : public ILotSizeProvider {
public:
    int GetLotSize(const char*, int* pFound) override
    {
        *pFound = 1;
        return 1000;
    }
};

CMirrorOrderRecord& OrderAt(MirrorResult& mirror, int nIndex)
{
    return *static_cast<CMirrorOrderRecord*>(static_cast<CMirrorRecord*>(mirror.m_records[nIndex]));
}

// A set-up row: from, to, TT, OT, side, symbol, quantity, four cells, pay
// type, then the trigger's seven cells.
void AddSetUpRow(TSParamRows& rows, const char* pszTT, const char* pszSide)
{
    AddRow(rows, { "20230420", "20230428", pszTT, "0", pszSide, "2330", "3", "c7", "c8", "c9", "c10", "P", "0930",
                     "1", "550", "10", "20", "5", "TSE" });
}

} // namespace

TEST(ConditionalOrder, ASetUpRowIsPostedWithItsSideLettersAndKeptInShares)
{
    const struct {
        const char* tt;
        const char* side;
        const char* posted;
        const char* qty;
        const char* payType;
    } cases[] = {
        { "0", "1", "B", "3000", "" },
        { "2", "4", "MS", "3000", "" },
        { "1", "2", "S", "3", "" },
        { "5", "6", "OS", "3", "P" },
        { "0", "7", "", "3000", "" },
    };
    for (const auto& c : cases) {
        CXMLParser_IOrderSet setUp;
        CThousandLots lots;
        setUp.SetLotSizeProvider(&lots);
        TSAccountList accounts;
        OneAccount(accounts);
        TSParamRows rows;
        AddSetUpRow(rows, c.tt, c.side);
        MirrorResult mirror;
        CTradeResult result;
        result.SetMirror(&mirror);
        CString body = Form(setUp, &accounts, rows, result);
        EXPECT_NE(body.Find(CString("&p4=") + c.posted + "&p5=2330&p6=3&"), -1) << body.GetString();
        ASSERT_EQ(mirror.m_records.GetSize(), 1);
        CMirrorOrderRecord& record = OrderAt(mirror, 0);
        EXPECT_STREQ(record.m_strAccount, "9801234");
        EXPECT_STREQ(record.m_strBS, c.side);
        EXPECT_STREQ(record.m_strQoriginal, c.qty) << c.tt;
        EXPECT_STREQ(record.m_strPayType, c.payType);
        EXPECT_STREQ(record.m_strTTime, "0930");
        EXPECT_STREQ(record.m_strExch, "TSE");
        EXPECT_STREQ(record.m_strFromDate, "20230420");
    }
}

// Two accounts' list form needs the service's keys: the round trip shows it.
TEST(ConditionalOrder, ModeLettersAndTheAccountBlock)
{
    const struct {
        const char* mode;
        const char* letter;
    } cases[] = { { "1", "F" }, { "0", "S" }, { "", "S" }, { "2", "" } };
    for (const auto& c : cases) {
        CXMLParser_IExecute execute;
        TSParamRows rows;
        AddRow(rows, { "x", "20230420", c.mode, "IO7" });
        CTradeResult result;
        CString body = Form(execute, NULL, rows, result);
        EXPECT_STREQ(body, CString("p0=x&p1=20230420&p2=") + c.letter + "&p3=IO7") << c.mode;

        CXMLParser_IOrderCancel cancel;
        TSParamRows cancelRows;
        AddRow(cancelRows, { "x", c.mode });
        EXPECT_STREQ(Form(cancel, NULL, cancelRows, result), CString("p0=x&p1=") + c.letter);
    }

    TSAccountList two;
    OneAccount(two);
    OneAccount(two);
    two[1].m_strAccount = "9805678";
    CXMLParser_IOrderSet setUp;
    TSParamRows rows;
    AddSetUpRow(rows, "0", "1");
    CTradeResult result;
    CString body = Form(setUp, &two, rows, result);
    EXPECT_EQ(body.Find("u"), -1) << body.GetString();

    CXMLParser_IOrderMultiCancel multi;
    TSParamRows cancels;
    for (const char* ioid : { "A", "B", "C" })
        AddRow(cancels, { "20230420", "1", ioid });
    MirrorResult mirror;
    result.SetMirror(&mirror);
    body = Form(multi, NULL, cancels, result);
    EXPECT_NE(body.Find("p0=3&p1=20230420%7CF%7CA&p2=20230420%7CF%7CB&p3=20230420%7CF%7CC"), -1) << body.GetString();
    ASSERT_EQ(mirror.m_records.GetSize(), 3);
    EXPECT_STREQ(OrderAt(mirror, 2).m_strIOID, "C");
    EXPECT_STREQ(OrderAt(mirror, 2).m_strDate, "20230420");
}

TEST(ConditionalOrder, TradeRequestsAndTheirPasswordLevels)
{
    CXMLParser_IOrderSet setUp;
    CXMLParser_IExecute execute;
    CXMLParser_IOrderCancel cancel;
    CXMLParser_IOrderMultiCancel multi;
    for (CXMLParser* pParser : std::initializer_list<CXMLParser*> { &setUp, &execute, &cancel, &multi }) {
        EXPECT_TRUE(pParser->IsTrade());
        EXPECT_TRUE(pParser->UsesCASign());
        EXPECT_TRUE(pParser->WantsPassword(0));
        EXPECT_TRUE(pParser->WantsPassword(1));
        EXPECT_FALSE(pParser->WantsPassword(2));
        EXPECT_STREQ(pParser->GetApiName() + ".aspx", pParser->GetPage());
    }
    CXMLParser_Iavg average;
    EXPECT_FALSE(average.IsTrade());
    EXPECT_FALSE(average.WantsPassword(0));
    EXPECT_FALSE(average.AllowsMultiAccount());
    EXPECT_TRUE(multi.AllowsMultiAccount());
    EXPECT_FALSE(setUp.AllowsMultiAccount());
}

TEST(ConditionalOrder, ReplyRowsUpdateTheRecordsThisRequestMade)
{
    CXMLParser_IOrderSet setUp;
    TSAccountList accounts;
    OneAccount(accounts);
    TSParamRows rows;
    AddSetUpRow(rows, "1", "1");
    MirrorResult mirror;
    // A record the proxy's list held before the request.
    mirror.m_records.Add(static_cast<CMirrorRecord*>(new CMirrorOrderRecord));
    CTradeResult result;
    result.SetMirror(&mirror);
    Form(setUp, &accounts, rows, result);
    ASSERT_TRUE(setUp.ParseReply(ReplyOf("<Row IOID='IO9' Date='20230420' Type='x' /><Row IOID='IO10' />"), &result));
    EXPECT_NE(RecordsOf(result).find("<Record F1='IO9' F2='20230420' F0='0'  /><Record F1='IO10' F2='' F0='0'  />"),
        std::string::npos)
        << RecordsOf(result);
    ASSERT_EQ(mirror.m_records.GetSize(), 2);
    EXPECT_STREQ(OrderAt(mirror, 0).m_strIOID, "");
    EXPECT_STREQ(OrderAt(mirror, 1).m_strIOID, "IO9");
    EXPECT_STREQ(OrderAt(mirror, 1).m_strMode, "0");
    EXPECT_STREQ(OrderAt(mirror, 1).m_strDate, "20230420");

    CTradeResult empty;
    EXPECT_FALSE(setUp.ParseReply(ReplyOf(""), &empty));
}

TEST(ConditionalOrder, AMultiCancelRowsErrorStaysOnItsRecord)
{
    CXMLParser_IOrderMultiCancel multi;
    TSParamRows cancels;
    for (const char* ioid : { "A", "B", "C" })
        AddRow(cancels, { "20230420", "0", ioid });
    MirrorResult mirror;
    CTradeResult result;
    result.SetMirror(&mirror);
    Form(multi, NULL, cancels, result);
    ASSERT_TRUE(multi.ParseReply(ReplyOf("<Row Mode='1' IOID='A' Date='20230421' />"
                                         "<Row ErrMsg='refused' Mode='1' IOID='B2' />"
                                         "<Row ErrCode='E7' />"),
        &result));
    EXPECT_NE(RecordsOf(result).find("<Record F1='' F2='' F4='A' F5='20230421' F0='0' F3='1'  />"
                                     "<Record F1='' F2='refused' F4='B2' F5='' F0='8200' F3='1'  />"
                                     "<Record F1='E7' F2='' F4='' F5='' F0='8200' F3='0'  />"),
        std::string::npos)
        << RecordsOf(result);
    EXPECT_STREQ(OrderAt(mirror, 0).m_strMode, "1");
    EXPECT_STREQ(OrderAt(mirror, 0).m_strDate, "20230421");
    EXPECT_STREQ(OrderAt(mirror, 1).m_strText3, "refused");
    EXPECT_STREQ(OrderAt(mirror, 1).m_strIOID, "B");
    EXPECT_STREQ(OrderAt(mirror, 1).m_strMode, "");
    EXPECT_STREQ(OrderAt(mirror, 2).m_strText2, "E7");

    CXMLParser_Iavg average;
    CTradeResult averageResult;
    ASSERT_TRUE(average.ParseReply(ReplyOf("<Row ErrMsg='x' /><Row />"), &averageResult));
    EXPECT_NE(RecordsOf(averageResult).find("<Record F1='' F2='x' F0='8200'  /><Record F1='' F2='' F0='0'  />"),
        std::string::npos)
        << RecordsOf(averageResult);
}
