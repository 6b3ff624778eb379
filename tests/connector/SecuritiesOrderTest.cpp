/*
 * Drives the order, change, batch and cancel endpoints without a network: rows go in, and the form
 * text, the result records and the mirror list are checked. Building the form turns cells into p
 * fields and also writes a mirror record for each row it sends; parsing the reply then completes
 * these records by position, row for row. Both steps therefore share one CTradeResult, and its
 * mirror has to be set before the form is built. Several tests cover replies and requests that
 * must be refused whole, without a half-written mirror.
 */
#include "connector/NewOrderCheck.h"
#include "connector/TradeResult.h"
#include "connector/XMLParser_ModifyOrder.h"
#include "connector/XMLParser_MultiCancelOrder.h"
#include "connector/XMLParser_MultiOrder.h"
#include "connector/XMLParser_Order.h"
#include "outside/MULog/MULog.h"
#include "outside/ZKProxy2/include/MirrorOrderStateRecord.h"
#include "platform/test/TempFolder.h"
#include "tests/connector/OrderTestRows.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

namespace {

using conntest::AddRow;
using conntest::Form;
using conntest::OneAccount;
using conntest::RecordsOf;
using conntest::ReplyOf;

// Answers 1 share per lot for ODD and 1000 for any other symbol, and reports each symbol as found.
// ODD is there to show that the provider's size is used and not a fixed thousand.
class CFixedLots : public ILotSizeProvider {
public:
    int GetLotSize(const char* pszSymbol, int* pFound) override
    {
        *pFound = 1;
        return CString(pszSymbol) == "ODD" ? 1 : 1000;
    }
};

// A row of n cells "c0", "c1", ... with the given cells replaced.
void SetRowOf(TSParamRows& rows, int n, std::initializer_list<std::pair<int, const char*>> cells)
{
    // Each cell that is not replaced holds its own index, so a value such as c5 in m_strOrderNo
    // tells which cell it was read from. Replacement indexes must be below n.
    CStringArray& row = rows.AddRow();
    for (int i = 0; i < n; ++i)
        row.Add(("c" + std::to_string(i)).c_str());
    for (const auto& cell : cells)
        row[cell.first] = cell.second;
}

CMirrorOrderStateRecord& Record(MirrorResult& mirror, int nIndex)
{
    return *static_cast<CMirrorOrderStateRecord*>(mirror.m_records[nIndex]);
}

} // namespace

TEST(SecuritiesOrder, OrderRowIsConvertedAndMirrored)
{
    // Each row orders 3. Trade type 1 counts shares, so 3 stays 3; the others multiply by the lot
    // size, 1000 for 2330 even without a provider, 1 for ODD. Side 7 has no code for the form and
    // goes out empty, yet the mirror keeps the 7.
    struct {
        const char* side;
        const char* tt;
        const char* symbol;
        bool bProvider;
        const char* sentSide;
        const char* qoriginal;
    } cases[] = {
        { "3", "0", "2330", true, "MB", "3000" },
        { "7", "0", "2330", true, "", "3000" },
        { "1", "1", "2330", true, "B", "3" },
        { "2", "2", "2330", false, "S", "3000" },
        { "6", "2", "ODD", true, "OS", "3" },
    };
    TSAccountList accounts;
    OneAccount(accounts);
    for (const auto& c : cases) {
        CFixedLots lots;
        CXMLParser_Order order;
        if (c.bProvider)
            order.SetLotSizeProvider(&lots);
        MirrorResult mirror;
        CTradeResult result;
        result.SetMirror(&mirror);
        TSParamRows rows;
        AddRow(rows, { "9801234", c.tt, "0", c.side, c.symbol, "3", "1", "550.5", "", "CID9", "", "", "1" });

        CString body = Form(order, &accounts, rows, result);
        EXPECT_NE(body.Find(CString("&p3=") + c.sentSide + "&p4="), -1) << body.GetString();
        EXPECT_NE(body.Find("&p12=F"), -1) << body.GetString();
        ASSERT_EQ(mirror.m_records.GetSize(), 1);
        CMirrorOrderStateRecord& record = Record(mirror, 0);
        EXPECT_STREQ(record.m_strAccount, "9801234");
        EXPECT_STREQ(record.m_strSide, c.side);
        EXPECT_STREQ(record.m_strQoriginal, c.qoriginal) << c.symbol << " TT " << c.tt;
        EXPECT_STREQ(record.m_strStockID, c.symbol);
        EXPECT_STREQ(record.m_strPrice, "550.5");
        EXPECT_STREQ(record.m_strCID, "CID9");
        EXPECT_STREQ(record.m_strCond, "1");
        EXPECT_TRUE(record.m_strPayType.IsEmpty());
    }
}

TEST(SecuritiesOrder, OrderFormOrderAndTradeTypeFive)
{
    CXMLParser_Order order;
    MirrorResult mirror;
    CTradeResult result;
    result.SetMirror(&mirror);
    TSAccountList accounts;
    OneAccount(accounts);
    TSParamRows rows;
    // With trade type 5 the quantity stays 2 rather than 2000, and m_strCond stays empty although
    // cell 12 is sent as p12=F.
    AddRow(rows, { "9801234", "5", "0", "1", "2330", "2", "1", "55.5", "TSMC Ltd", "", "PB", "PT", "1" });
    EXPECT_STREQ(Form(order, &accounts, rows, result),
        "u0=9801234&u1=A123456789&u3=9A95&u5=&u6=5&u7=0&u8=&u9="
        "&p0=9801234&p1=5&p2=0&p3=B&p4=2330&p5=2&p6=1&p7=55%2E5&p8=TSMC+Ltd&p9=&p10=PB&p11=PT&p12=F");
    CMirrorOrderStateRecord& record = Record(mirror, 0);
    EXPECT_STREQ(record.m_strPayType, "PT");
    EXPECT_STREQ(record.m_strPromoteBroker, "PB");
    EXPECT_TRUE(record.m_strCond.IsEmpty());
    EXPECT_STREQ(record.m_strQoriginal, "2");

    // With several rows an order sends no row and mirrors none.
    CXMLParser_Order second;
    MirrorResult other;
    CTradeResult otherResult;
    otherResult.SetMirror(&other);
    AddRow(rows, { "9801234", "0" });
    EXPECT_EQ(Form(second, &accounts, rows, otherResult).Find("p0="), -1);
    EXPECT_EQ(other.m_records.GetSize(), 0);
}

TEST(SecuritiesOrder, ChangeRowPriceCells)
{
    // m_strCond and m_strPriceType are filled just for kind 2, from cells 15 and 14. Kind 1 leaves
    // them empty though the cells exist. The last case has kind 2 but ends at cell 13: reading on
    // fails, the failure is logged once, and what was copied before it stays in the record.
    struct {
        int nCells;
        const char* kind;
        const char* cond;
        const char* priceType;
        bool bSendsF;
    } cases[] = {
        { 16, "2", "1", "c14", true },
        { 16, "1", "", "", true },
        { 14, "2", "", "", false },
    };
    zultest::CTempFolder folder;
    ASSERT_TRUE(MULogInit(folder.Path().c_str(), 0, MULOG_DEFAULT_LEVELS, FALSE, FALSE, 0));
    TSAccountList accounts;
    OneAccount(accounts);
    for (const auto& c : cases) {
        CXMLParser_ModifyOrder modify;
        MirrorResult mirror;
        CTradeResult result;
        result.SetMirror(&mirror);
        TSParamRows rows;
        // Index 15 would lie outside a 14-cell row. 15 % 14 gives 1, so the short row gets a
        // filler c0 in cell 1; with 16 cells the index stays 15 and the cell gets 1.
        SetRowOf(rows, c.nCells, { { 0, c.kind }, { 2, "0" }, { 6, "2330" }, { 7, "2" }, { 8, "2" }, { 9, "1" },
                                     { 10, "1" }, { 15 % c.nCells, c.nCells > 15 ? "1" : "c0" } });
        CString body = Form(modify, &accounts, rows, result);
        EXPECT_NE(body.Find("&p7=S&"), -1);
        // With bSendsF both searches must stop at the same place, so a p15 that is sent starts
        // with F. Without it p15=F must not occur.
        EXPECT_EQ(body.Find("&p15=F"), c.bSendsF ? body.Find("&p15=") : -1) << body.GetString();
        ASSERT_EQ(mirror.m_records.GetSize(), 1);
        CMirrorOrderStateRecord& record = Record(mirror, 0);
        EXPECT_STREQ(record.m_strCond, c.cond);
        EXPECT_STREQ(record.m_strPriceType, c.priceType);
        EXPECT_STREQ(record.m_strPrice, "c13");
        EXPECT_STREQ(record.m_strSide, "2");
        EXPECT_STREQ(record.m_strQoriginal, "2000");
        EXPECT_STREQ(record.m_strQcurrent, "1000");
        EXPECT_STREQ(record.m_strQmatched, "1000");
        EXPECT_STREQ(record.m_strOrderNo, "c5");
        EXPECT_STREQ(record.m_strOID, "c4");
        EXPECT_STREQ(record.m_strPreOrder, "c11");
    }
    MULogFini();
    std::ifstream log(CMULog::GetFilePath(MULOG_CHANNEL_TS).GetString());
    std::stringstream text;
    text << log.rdbuf();
    std::string all = text.str();
    size_t first = all.find("CXMLParser_ModifyOrder::CacheOrder Exception");
    EXPECT_NE(first, std::string::npos);
    EXPECT_EQ(all.find("CXMLParser_ModifyOrder::CacheOrder Exception", first + 1), std::string::npos);
}

TEST(SecuritiesOrder, BatchRowsAndPartialFailure)
{
    CXMLParser_MultiOrder batch;
    MirrorResult mirror;
    CTradeResult result;
    result.SetMirror(&mirror);
    TSParamRows rows;
    for (const char* symbol : { "2330", "2317", "2454" })
        AddRow(rows, { "9801234", "", "0", "0", "1", symbol, "2", "1", "550" });
    // p0 carries the row count and each row becomes one field, its cells joined by a bar, escaped
    // as %7C. Side 1 is turned into B before joining.
    EXPECT_STREQ(Form(batch, NULL, rows, result),
        "p0=3&p1=9801234%7C%7C0%7C0%7CB%7C2330%7C2%7C1%7C550&p2=9801234%7C%7C0%7C0%7CB%7C2317%7C2%7C1%7C550"
        "&p3=9801234%7C%7C0%7C0%7CB%7C2454%7C2%7C1%7C550");
    ASSERT_EQ(mirror.m_records.GetSize(), 3);

    // The middle row fails, yet ParseReply succeeds: an ErrCode belongs to its row and not to the
    // reply. The rows must still be matched by position, so the third answer lands in the third
    // record.
    EXPECT_TRUE(batch.ParseReply(ReplyOf("<Row OrderNo='A0001' TDate='20230420' OID='1' Mode='0' />"
                                       "<Row ErrCode='E12' ErrMsg='&#x9918;&#x984D;' OrderNo='X' />"
                                       "<Row OrderNo='A0003' TDate='20230420' OID='3' Type='1' />"),
        &result));
    std::string records = RecordsOf(result);
    EXPECT_NE(records.find("<Record F1='' F2='' F4='A0001' F5='20230420' F6='1' F0='0' F3='0' F7='0' F8='1' F9='' F10=''  />"),
        std::string::npos)
        << records;
    EXPECT_NE(records.find("F0='8200'"), std::string::npos);
    EXPECT_NE(records.find("F6='3' F0='0' F3='1'"), std::string::npos);

    EXPECT_STREQ(Record(mirror, 0).m_strOrderNo, "A0001");
    EXPECT_STREQ(Record(mirror, 1).m_strText2, "E12");
    EXPECT_FALSE(Record(mirror, 1).m_strText3.IsEmpty());
    // The failed row brings an order number, X, but it is not taken over: an order number in the
    // mirror would make the refused order look placed. What the request wrote, symbol and
    // quantity, stays.
    EXPECT_TRUE(Record(mirror, 1).m_strOrderNo.IsEmpty());
    EXPECT_STREQ(Record(mirror, 1).m_strStockID, "2317");
    EXPECT_STREQ(Record(mirror, 1).m_strQoriginal, "2000");
    EXPECT_STREQ(Record(mirror, 2).m_strPreOrder, "1");
}

TEST(SecuritiesOrder, ReplyRowRules)
{
    // Type decides when it is present, so Type 0 beats IsPreOrder Y; without Type, IsPreOrder='y'
    // gives 1, and without both the answer is 0. A Code other than 0 clears the success mark in
    // F5, but the order number is still stored.
    struct {
        const char* attributes;
        const char* preOrder;
        const char* success;
    } cases[] = {
        { "IsPreOrder='y'", "1", "1" },
        { "Type='0' IsPreOrder='Y'", "0", "1" },
        { "Code='0'", "0", "1" },
        { "Code='12' CodeMsg='x'", "0", "0" },
    };
    for (const auto& c : cases) {
        CXMLParser_Order order;
        MirrorResult mirror;
        CTradeResult result;
        result.SetMirror(&mirror);
        TSParamRows rows;
        AddRow(rows, { "9801234", "0", "0", "1", "2330", "1", "0", "550" });
        Form(order, NULL, rows, result);
        ASSERT_TRUE(
            order.ParseReply(ReplyOf((CString("<Row OrderNo='B1' ") + c.attributes + " />").GetString()), &result));
        std::string records = RecordsOf(result);
        EXPECT_NE(records.find(std::string("F0='") + c.preOrder + "' F4='0' F5='" + c.success + "'"), std::string::npos)
            << c.attributes << ": " << records;
        EXPECT_STREQ(Record(mirror, 0).m_strPreOrder, c.preOrder);
        EXPECT_STREQ(Record(mirror, 0).m_strOrderNo, "B1");
    }
}

TEST(SecuritiesOrder, ModeOneQuantitiesAndTimes)
{
    // Worked through for a single order in state 30: reduced is 5000 - 3000 = 2000 and remaining
    // is 3000 - 1000 = 2000. A batch order uses Qnext for the reduction, 5000 - 4000 = 1000, so
    // the same row gives another figure.
    const char* row = "<Row OrderNo='C1' Mode='1' State='30' Qoriginal='5000' Qcurrent='3000' Qnext='4000' "
                      "Qmatched='1000' CanCancel='y' CanModify='N' CreateTime='%s' UpdateTime='20230420 101500' />";
    // The length of the time text decides: 15 characters are date and seconds and get .000, 18
    // characters also carry milliseconds, and 16 fit neither form, so date and time all stay empty
    // and the integer key becomes 0. UpdateTime is split separately and survives a bad CreateTime.
    struct {
        const char* created;
        const char* date;
        const char* time;
        const char* timeMs;
    } times[] = {
        { "20230420 093045", "20230420", "093045", "093045.000" },
        { "20230420 093045123", "20230420", "093045", "093045.123" },
        { "20230420 0930451", "", "", "" },
    };
    for (const auto& t : times) {
        CXMLParser_Order order;
        MirrorResult mirror;
        CTradeResult result;
        result.SetMirror(&mirror);
        TSParamRows rows;
        AddRow(rows, { "9801234", "0", "0", "1", "2330", "5", "0", "550" });
        Form(order, NULL, rows, result);
        CString reply;
        reply.Format(row, t.created);
        ASSERT_TRUE(order.ParseReply(ReplyOf(reply), &result));
        CMirrorOrderStateRecord& record = Record(mirror, 0);
        EXPECT_STREQ(record.m_strQreduced, "2000");
        EXPECT_STREQ(record.m_strQremain, "2000");
        EXPECT_STREQ(record.m_strFlags, "1");
        EXPECT_STREQ(record.m_strStateFlag, "0");
        EXPECT_STREQ(record.m_strCreateDate, t.date);
        EXPECT_STREQ(record.m_strCreateTime, t.time);
        EXPECT_STREQ(record.m_strCreateTimeMs, t.timeMs);
        EXPECT_STREQ(record.m_strUpdateTimeMs, "101500.000");
        EXPECT_EQ(record.GetIntKey1(), t.date[0] != '\0' ? 20230420 : 0);
    }

    CXMLParser_MultiOrder batch;
    MirrorResult mirror;
    CTradeResult result;
    result.SetMirror(&mirror);
    TSParamRows rows;
    AddRow(rows, { "9801234", "", "0", "0", "1", "2330", "5", "0", "550" });
    Form(batch, NULL, rows, result);
    CString reply;
    reply.Format(row, "20230420 093045123");
    ASSERT_TRUE(batch.ParseReply(ReplyOf(reply), &result));
    EXPECT_STREQ(Record(mirror, 0).m_strQreduced, "1000");
    // The 15-character split cuts the milliseconds off and keeps no CreateTimeMs.
    EXPECT_STREQ(Record(mirror, 0).m_strCreateTime, "093045");
    EXPECT_TRUE(Record(mirror, 0).m_strCreateTimeMs.IsEmpty());
}

TEST(SecuritiesOrder, CancelTakesPreOrderFromTheRequestRow)
{
    CXMLParser_MultiCancelOrder cancel;
    MirrorResult mirror;
    CTradeResult result;
    result.SetMirror(&mirror);
    TSParamRows rows;
    // The last cell is what counts here: 1 in the first row and empty in the second become F3 1
    // and 0, though no reply row says anything about it.
    AddRow(rows, { "9801234", "20230420", "0", "0", "OID1", "A0001", "2330", "1", "1" });
    AddRow(rows, { "9801234", "20230420", "0", "0", "OID2", "A0002", "2317", "2", "" });
    EXPECT_NE(Form(cancel, NULL, rows, result).Find("p2=9801234%7C20230420%7C0%7C0%7COID2%7CA0002%7C2317%7CS%7C"), -1);
    // Three answers for two requests: the third still gets a result record, but there is no
    // request row to go with it and no mirror record is added for it.
    ASSERT_TRUE(cancel.ParseReply(ReplyOf("<Row OrderNo='A0001' UpdateTime='20230420 101500' />"
                                        "<Row OrderNo='A0002' />"
                                        "<Row OrderNo='A0003' />"),
        &result));
    std::string records = RecordsOf(result);
    EXPECT_NE(records.find("F0='0' F3='1' F7='0'"), std::string::npos) << records;
    EXPECT_NE(records.find("F4='A0002' F5='' F6='' F0='0' F3='0'"), std::string::npos) << records;
    EXPECT_NE(records.find("F4='A0003'"), std::string::npos);
    EXPECT_EQ(mirror.m_records.GetSize(), 2);
    EXPECT_STREQ(Record(mirror, 0).m_strUpdateDate, "20230420");
    EXPECT_STREQ(Record(mirror, 0).m_strUpdateTime, "101500");
}

TEST(SecuritiesOrder, WithoutMirrorAndWithForeignRecords)
{
    const CString reply = ReplyOf("<Row OrderNo='D1' TDate='20230420' />");
    std::string withMirror;
    {
        CXMLParser_ModifyOrder modify;
        MirrorResult mirror;
        CTradeResult result;
        result.SetMirror(&mirror);
        TSParamRows rows;
        // Cell 11 is the last cell and holds the pre-order mark. Building the form saves it in the
        // mirror record, and parsing takes F0 from there.
        SetRowOf(rows, 12, { { 11, "1" } });
        Form(modify, NULL, rows, result);
        ASSERT_TRUE(modify.ParseReply(reply, &result));
        withMirror = RecordsOf(result);
        EXPECT_NE(withMirror.find("F0='1'"), std::string::npos) << withMirror;
    }
    {
        CXMLParser_ModifyOrder modify;
        // No mirror is set, so the mark from the request has nowhere to stay and the same reply
        // gives F0 0.
        CTradeResult result;
        TSParamRows rows;
        SetRowOf(rows, 12, { { 11, "1" } });
        Form(modify, NULL, rows, result);
        ASSERT_TRUE(modify.ParseReply(reply, &result));
        EXPECT_NE(RecordsOf(result).find("F0='0'"), std::string::npos);
    }
    {
        // A list the proxy handed in already holding another kind of record.
        CXMLParser_Order order;
        MirrorResult mirror;
        // This entry is a plain CMirrorRecord. Treating it as an order state record would write to
        // fields it does not have, so parsing must pass it over and leave the list at one entry.
        mirror.m_records.Add(new CMirrorRecord);
        CTradeResult result;
        result.SetMirror(&mirror);
        ASSERT_TRUE(order.ParseReply(reply, &result));
        EXPECT_EQ(mirror.m_records.GetSize(), 1);
    }
}

// An order reply without its result would pass for an order placed without an order number.
TEST(SecuritiesOrder, ReplyWithoutResultRowsIsAFailure)
{
    const std::function<std::unique_ptr<CXMLParser>()> endpoints[] = {
        [] { return std::make_unique<CXMLParser_Order>(); },
        [] { return std::make_unique<CXMLParser_MultiOrder>(); },
        [] { return std::make_unique<CXMLParser_ModifyOrder>(); },
        [] { return std::make_unique<CXMLParser_MultiCancelOrder>(); },
    };
    // In turn: no row in Data, no Data at all, a row under the wrong root, and a row that is
    // itself the root. The last two do contain an order number, which must not be picked up.
    const char* const texts[] = {
        "<Result><Data></Data></Result>",
        "<Result />",
        "<Reply><Data><Row OrderNo='X1'/></Data></Reply>",
        "<?xml version='1.0' encoding='big5' ?><Row OrderNo='X1'/>",
    };
    for (const auto& make : endpoints) {
        for (const char* text : texts) {
            std::unique_ptr<CXMLParser> endpoint = make();
            CTradeResult result;
            EXPECT_FALSE(endpoint->ParseReply(text, &result)) << endpoint->GetPage() << " " << text;
            EXPECT_EQ(result.GetCode(), 8200);
            EXPECT_EQ(result.GetDesc().Find("(E004)"), 0) << endpoint->GetPage() << " " << text;
            EXPECT_EQ(RecordsOf(result), "");
        }
    }
}

// Quantities the mirror computes as whole numbers: one that does not fit refuses the reply
// and leaves the record as the request wrote it.
TEST(SecuritiesOrder, QuantitiesBeyondIntRefuseTheReply)
{
    // Remaining is Qcurrent - Qmatched: -2147483648 - 2147483647 is far outside an int, while
    // -2147483647 - 1 is exactly the lowest one and passes. Reduction can overflow too: 2147483647
    // - (-1) is one above the highest. 99999999999 does not even fit before any sum, but it
    // refuses the reply just where the value is used.
    struct {
        bool batch;
        const char* attributes;
        const char* remain; // NULL: the reply is refused
    } cases[] = {
        { false, "Qcurrent='-2147483648' Qmatched='2147483647'", NULL },
        { false, "State='10' Qoriginal='2147483647' Qnext='-1'", NULL },
        { false, "Qcurrent='99999999999'", NULL },
        { true, "Qcurrent='-2147483648' Qmatched='2147483647'", NULL },
        { true, "Qoriginal='-2147483648' Qnext='1'", NULL },
        { false, "Qcurrent='-2147483647' Qmatched='1'", "-2147483648" },
        // An order takes no reduction from a state of 95; a batch order always does.
        { false, "Qcurrent='2147483647' Qoriginal='99999999999' State='95'", "2147483647" },
        { true, "Qcurrent='2147483647' Qoriginal='99999999999' State='95'", NULL },
    };
    for (const auto& c : cases) {
        std::unique_ptr<CXMLParser> endpoint;
        if (c.batch)
            endpoint = std::make_unique<CXMLParser_MultiOrder>();
        else
            endpoint = std::make_unique<CXMLParser_Order>();
        MirrorResult mirror;
        CTradeResult result;
        result.SetMirror(&mirror);
        TSParamRows rows;
        if (c.batch)
            AddRow(rows, { "9801234", "", "0", "0", "1", "2330", "5", "0", "550" });
        else
            AddRow(rows, { "9801234", "0", "0", "1", "2330", "5", "0", "550" });
        Form(*endpoint, NULL, rows, result);
        CString reply = ReplyOf((CString("<Row OrderNo='Q1' Mode='1' ") + c.attributes + " />").GetString());
        EXPECT_EQ(endpoint->ParseReply(reply, &result), c.remain != NULL) << c.attributes;
        CMirrorOrderStateRecord& record = Record(mirror, 0);
        if (c.remain != NULL) {
            EXPECT_EQ(result.GetCode(), 0);
            EXPECT_STREQ(record.m_strQremain, c.remain);
            continue;
        }
        EXPECT_EQ(result.GetCode(), 8200) << c.attributes;
        EXPECT_EQ(result.GetDesc().Find("(E004)"), 0) << c.attributes;
        EXPECT_EQ(RecordsOf(result), "");
        // Mode and order number must still be empty, so the sums have to be checked before the
        // first field is written. Otherwise a refused reply would leave a record that looks like a
        // placed order.
        EXPECT_TRUE(record.m_strOrderNo.IsEmpty()) << c.attributes;
        EXPECT_TRUE(record.m_strMode.IsEmpty()) << c.attributes;
        EXPECT_STREQ(record.m_strQoriginal, "5000");
    }
}

// Lots in shares beyond int: the order is refused, and says why, before
// anything is sent or mirrored.
TEST(SecuritiesOrder, SharesBeyondIntRefuseTheRequest)
{
    CXMLParser_Order order;
    MirrorResult mirror;
    CTradeResult result;
    result.SetMirror(&mirror);
    TSParamRows rows;
    // 3000000 lots of 1000 shares are 3000000000, above the 2147483647 an int can hold.
    AddRow(rows, { "9801234", "0", "0", "1", "2330", "3000000", "0", "550" });
    CString body;
    EXPECT_FALSE(order.BuildParams(2, NULL, NULL, &rows, &result, TRUE, body));
    EXPECT_TRUE(body.IsEmpty());
    EXPECT_EQ(result.GetCode(), XMLPARSER_ERROR_REQUEST);
    EXPECT_STREQ(result.GetDesc(), NEW_ORDER_TEXT_QUANTITY_TOO_LARGE);
    EXPECT_EQ(mirror.m_records.GetSize(), 0);
}

TEST(SecuritiesOrder, RecordKeys)
{
    CMirrorOrderStateRecord record;
    CStringArray keys;
    keys.Add("stale");
    EXPECT_EQ(record.GetKeys(keys), 0);
    EXPECT_EQ(keys.GetSize(), 0);
    record.m_strAccount = "98";
    record.m_strTT = "0";
    record.m_strStockID = "2330";
    record.m_strTDate = "20230420";
    record.m_strOrderNo = "A1";
    record.m_strOID = "O1";
    record.m_strCreateTimeMs = "093045.123";
    // The 1 says that keys were made, not how many: there are two, one built on the order number
    // and one on the OID, so the order can be found by either.
    EXPECT_EQ(record.GetKeys(keys), 1);
    ASSERT_EQ(keys.GetSize(), 2);
    EXPECT_STREQ(keys[0], "98_0_2330_A1_20230420");
    EXPECT_STREQ(keys[1], "98_0_2330_O1_20230420");
    // The time is read as a decimal number, so the leading zero goes and 093045.123 becomes
    // 93045.123.
    EXPECT_DOUBLE_EQ(record.GetFloatKey1(), 93045.123);
    EXPECT_EQ(record.GetNumber(), 1);
    record.AddDetail(new CMirrorDetailRecord);
    record.AddDetail(new CMirrorDetailRecord);
}
