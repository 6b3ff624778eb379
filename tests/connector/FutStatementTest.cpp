// The futures and options account's statements and money movements: the
// statements the service formats come back as text, the others as rows;
// the withdrawal lists' derived fields; the withdrawal requests as trade
// requests that refuse a cell holding the row separator.
#include "connector/TradeResult.h"
#include "connector/XMLParser_efEquity.h"
#include "connector/XMLParser_efHisEquity.h"
#include "connector/XMLParser_efMarginpress.h"
#include "connector/XMLParser_efPayBankAccount.h"
#include "connector/XMLParser_efQueryHisWithdraw.h"
#include "connector/XMLParser_efQueryMargin.h"
#include "connector/XMLParser_efQueryWithdraw.h"
#include "connector/XMLParser_efTrans.h"
#include "connector/XMLParser_efTrans2.h"
#include "connector/XMLParser_efWithdrawAmount.h"
#include "connector/XMLParser_efWithdrawApply.h"
#include "connector/XMLParser_efWithdrawBankAccount.h"
#include "connector/XMLParser_efWithdrawCancel.h"
#include "connector/XMLParser_efmergeTrans.h"
#include "tests/connector/ConnectorRecords.h"
#include "tests/connector/OrderTestRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using conntest::AddRow;
using conntest::Record;
using conntest::Records;
using conntest::RecordsOf;

// The three parsers are driven through CXMLParser pointers, so one loop holds them to the same
// behaviour. A fresh CTradeResult per pass keeps one parser's XML from satisfying the next
// parser's checks.
TEST(FutStatement, FormattedStatementsComeBackAsTheirText)
{
    CXMLParser_efEquity equity;
    CXMLParser_efmergeTrans merged;
    CXMLParser_efTrans trans;
    for (CXMLParser* pParser : std::initializer_list<CXMLParser*> { &equity, &merged, &trans }) {
        CTradeResult result;
        ASSERT_TRUE(pParser->ParseReply("<Result><Data><![CDATA[A&B]]></Data></Result>", &result));
        EXPECT_EQ(RecordsOf(result), "") << pParser->GetPage().GetString();
        // The bare ampersand is legal XML inside a CDATA section, so the answer must wrap the text
        // again: writing A&B without the wrapper would break the result's XML, and escaping it
        // would change what this search finds.
        EXPECT_NE(std::string(result.GetXml().GetString()).find("<Info><Data><![CDATA[A&B]]></Data></Info>"),
            std::string::npos)
            << result.GetXml().GetString();
        EXPECT_FALSE(pParser->IsTrade());
    }
    CTradeResult empty;
    // A reply with no Data element still parses, and the answer carries an empty CDATA section
    // instead of dropping the Info block.
    ASSERT_TRUE(equity.ParseReply("<Result />", &empty));
    EXPECT_NE(std::string(empty.GetXml().GetString()).find("<Info><Data><![CDATA[]]></Data></Info>"),
        std::string::npos);
    EXPECT_STREQ(trans.GetPage(), "efTrans.aspx");
}

TEST(FutStatement, RowStatementsKeepTheRepliesOrderAndShiftItsNumberedAttributes)
{
    CXMLParser_efHisEquity history;
    // Date and Currency take fields 0 and 1, so a numbered attribute lands one past its number: F1
    // in field 2, F11 in field 12. An ascending sort by date would swap the two rows.
    std::vector<Record> days = Records(history, "<Row Date='20261230' Currency='TWD' F1='100' />"
                                                "<Row Date='20261229' F11='z' />");
    ASSERT_EQ(days.size(), 2u);
    // The size is checked before fields are read by number, since an empty string from field 12
    // could otherwise mean either a field sent empty or one left out.
    EXPECT_EQ(days[0].fields.size(), 13u);
    EXPECT_EQ(days[0].fields[0], "20261230");
    EXPECT_EQ(days[0].fields[1], "TWD");
    EXPECT_EQ(days[0].fields[2], "100");
    EXPECT_EQ(days[0].fields[12], "");
    EXPECT_EQ(days[1].fields[12], "z");
    CXMLParser_efMarginpress margin;
    std::vector<Record> calls = Records(margin, "<Row AID='F1' F7='7' Amount='9' Currency='TWD' />");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].fields[8], "7");
    EXPECT_EQ(calls[0].fields[9], "9");
    EXPECT_EQ(calls[0].fields[10], "TWD");
    CXMLParser_efQueryMargin perContract;
    std::vector<Record> contracts = Records(perContract, "<Row CommID='TXF' KeepDeposit='5' />");
    ASSERT_EQ(contracts.size(), 1u);
    EXPECT_EQ(contracts[0].fields[3], "5");
    CXMLParser_efTrans2 trans;
    // The side letter S becomes 2, while an empty F3 and a missing one both give an empty field,
    // not a default side.
    std::vector<Record> deals = Records(trans, "<Row TDate='d' F3='S' OrderNo='o' /><Row F3='' /><Row />");
    ASSERT_EQ(deals.size(), 3u);
    EXPECT_EQ(deals[0].fields[3], "2");
    EXPECT_EQ(deals[0].fields[11], "o");
    EXPECT_EQ(deals[1].fields[3], "");
    EXPECT_EQ(deals[2].fields[3], "");
}

TEST(FutStatement, WithdrawalListsSplitTheirCreationTimeAndTellWhatMayChange)
{
    // The creation time is split at the space: 20261231 093000123 gives the date 20261231 and the
    // time cut to 093000. Without a space, as in 093000, neither part is taken. CanModify gives 1
    // for a lower-case y; N, empty and missing give 0.
    const struct {
        const char* attributes;
        const char* date;
        const char* time;
        const char* canModify;
    } cases[] = {
        { "CreateTime='20261231 093000' CanModify='y'", "20261231", "093000", "1" },
        { "CreateTime='20261231 093000123' CanModify='N'", "20261231", "093000", "0" },
        { "CreateTime='' CanModify=''", "", "", "0" },
        { "CreateTime='093000'", "", "", "0" },
    };
    for (const auto& c : cases) {
        CXMLParser_efQueryWithdraw today;
        CXMLParser_efQueryHisWithdraw past;
        for (CXMLParser* pParser : std::initializer_list<CXMLParser*> { &today, &past }) {
            std::vector<Record> records = Records(*pParser, std::string("<Row ") + c.attributes + " />");
            ASSERT_EQ(records.size(), 1u);
            EXPECT_EQ(records[0].fields.count(2), 1u);
            EXPECT_EQ(records[0].fields[2], c.date) << c.attributes;
            EXPECT_EQ(records[0].fields[3], c.time) << c.attributes;
            EXPECT_EQ(records[0].fields[13], c.canModify) << c.attributes;
        }
    }
    CXMLParser_efQueryWithdraw today;
    // The same row goes to both lists because their layouts part at field 14: today's has CID
    // there and no field 17, the past one has BankName there, CID in 16 and Source in 17.
    std::vector<Record> listed = Records(today, "<Row BankName='b' CID='c' Source='s' Action='a' />");
    EXPECT_EQ(listed[0].fields[14], "c");
    EXPECT_EQ(listed[0].fields[16], "a");
    EXPECT_EQ(listed[0].fields.count(17), 0u);
    CXMLParser_efQueryHisWithdraw past;
    std::vector<Record> history = Records(past, "<Row BankName='b' CID='c' Source='s' Action='a' />");
    EXPECT_EQ(history[0].fields[14], "b");
    EXPECT_EQ(history[0].fields[16], "c");
    EXPECT_EQ(history[0].fields[17], "s");
    CXMLParser_efWithdrawBankAccount banks;
    std::vector<Record> accounts = Records(banks, "<Row BankNo='812' AID='F1' Amount='5' />");
    EXPECT_EQ(accounts[0].fields[0], "812");
    EXPECT_EQ(accounts[0].fields[4], "F1");
    CXMLParser_efPayBankAccount payIn;
    EXPECT_EQ(Records(payIn, "<Row BankName='n' Amount='3' />")[0].fields[4], "3");
}

TEST(FutStatement, AWithdrawalIsATradeRequestThatRefusesTheRowSeparator)
{
    CXMLParser_efWithdrawApply apply;
    CXMLParser_efWithdrawCancel cancel;
    CXMLParser_efWithdrawAmount amount;
    for (CXMLParser* pParser : std::initializer_list<CXMLParser*> { &apply, &cancel }) {
        EXPECT_TRUE(pParser->IsTrade());
        EXPECT_TRUE(pParser->UsesCASign());
        TSParamRows rows;
        // The bar inside the second cell is what BuildParams refuses: it returns FALSE and leaves
        // a message naming the separator in the result.
        AddRow(rows, { "812", "1000|2" });
        CTradeResult result;
        CString body;
        EXPECT_FALSE(pParser->BuildParams(2, NULL, NULL, &rows, &result, TRUE, body));
        EXPECT_NE(result.GetXml().Find("separator"), -1) << result.GetXml().GetString();
        // The same result and body are used again after the refusal, so the exact match also shows
        // that the refused cell left nothing in the body. Form encoding turns 1000 & 2 into
        // 1000+%26+2; an unescaped ampersand would start a new parameter.
        TSParamRows good;
        AddRow(good, { "812", "1000 & 2" });
        EXPECT_TRUE(pParser->BuildParams(2, NULL, NULL, &good, &result, TRUE, body));
        EXPECT_STREQ(body, "p0=812&p1=1000+%26+2");
        CTradeResult answered;
        ASSERT_TRUE(pParser->ParseReply("<Result><Data><Row Code='0' Msg='ok' /></Data></Result>", &answered));
        EXPECT_EQ(RecordsOf(answered), "<Records><Record F0='0' F1='ok'  /></Records>");
    }
    // The index into levels is the password level passed to WantsPassword: applying and cancelling
    // want it at 0 and 1, the amount query at 1 alone.
    const struct {
        CXMLParser* pParser;
        bool levels[3];
    } cases[] = { { &apply, { true, true, false } }, { &cancel, { true, true, false } },
        { &amount, { false, true, false } } };
    for (const auto& c : cases)
        for (int nLevel = 0; nLevel < 3; ++nLevel)
            EXPECT_EQ(c.pParser->WantsPassword(nLevel) != FALSE, c.levels[nLevel])
                << c.pParser->GetPage().GetString() << " " << nLevel;
    EXPECT_FALSE(amount.IsTrade());
}
