// The Hong Kong account's fills, positions, settled trades, bank accounts
// and withdrawals: derived fields, the order of rows, the mirror's records,
// and which address each request goes to.
#include "connector/RequestFactory.h"
#include "connector/TradeResult.h"
#include "connector/XMLParser_eHKBankID.h"
#include "connector/XMLParser_eHKHisMatch.h"
#include "connector/XMLParser_eHKMatch.h"
#include "connector/XMLParser_eHKQueryHisWithdraw.h"
#include "connector/XMLParser_eHKQueryWithdraw.h"
#include "connector/XMLParser_eHKRtPosition.h"
#include "connector/XMLParser_eHKTrans.h"
#include "connector/XMLParser_eHKWithdraw.h"
#include "outside/ZKProxy2/include/HKMatchRecord.h"
#include "outside/ZKProxy2/include/HKPositionRecord.h"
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

namespace {

template <class T>
T* At(MirrorResult& mirror, int nIndex)
{
    return dynamic_cast<T*>(static_cast<CMirrorRecord*>(mirror.m_records[nIndex]));
}

} // namespace

TEST(HKAccountQuery, FillsAreNewestFirstWithTheirAmountAndCutTimes)
{
    // The date counts before the time: the row with MatchTime 13150012 comes first, its time cut
    // to 131500, then 093000, and the row of 20261230 comes last. A time shorter than six digits,
    // 1500, is kept as it is.
    const std::string rows = "<Row TDate='20261231' MatchTime='093000' Price='12.5' Qmatched='400' BS='S' AID='h1'"
                             " UpdateTime='20261231 093001' OMID='m' UBID='u' />"
                             "<Row TDate='20261231' MatchTime='13150012' BS='X' UpdateTime='093001'"
                             " CreateTime='20261231 131500' />"
                             "<Row TDate='20261230' MatchTime='1500' />";
    CXMLParser_eHKMatch today;
    MirrorResult mirror;
    std::vector<Record> fills = Records(today, rows, &mirror);
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(fills[0].fields[10], "131500");
    // The side X has no number and gives an empty field. UpdateTime 093001 has no date part, so
    // field 18 is left out altogether, not sent empty.
    EXPECT_EQ(fills[0].fields[3], "");
    EXPECT_EQ(fills[0].fields.count(18), 0u);
    // The amount is price times filled quantity with two decimals: 12.5 x 400 = 5000.00. A row
    // with neither gives 0.00.
    EXPECT_EQ(fills[1].fields[7], "5000.00");
    EXPECT_EQ(fills[1].fields[3], "2");
    EXPECT_EQ(fills[1].fields[9], "20261231");
    EXPECT_EQ(fills[1].fields[18], "20261231");
    EXPECT_EQ(fills[1].fields[19], "093001");
    EXPECT_EQ(fills[2].fields[10], "1500");
    EXPECT_EQ(fills[2].fields[7], "0.00");
    ASSERT_EQ(mirror.m_records.GetSize(), 3);
    auto* pFill = At<CHKMatchRecord>(mirror, 1);
    ASSERT_TRUE(pFill != nullptr);
    EXPECT_EQ(pFill->m_strAccount, "h1");
    // The integer keys come from UpdateTime, not from MatchTime: 20261231 093001 gives 20261231
    // and 93001, the leading zero lost in the conversion. A fill whose UpdateTime has no date gets
    // 0 as its first key.
    EXPECT_EQ(pFill->GetIntKey1(), 20261231);
    EXPECT_EQ(pFill->GetIntKey2(), 93001);
    EXPECT_EQ(pFill->Member(25), "u");
    EXPECT_EQ(pFill->Member(26), "m");
    EXPECT_EQ(At<CHKMatchRecord>(mirror, 0)->GetIntKey1(), 0);

    CXMLParser_eHKHisMatch past;
    std::vector<Record> history = Records(past, rows);
    ASSERT_EQ(history.size(), 3u);
    // Past fills number their fields differently: the match time is field 8 instead of 10, and the
    // split CreateTime is in 12 and 13. The amount stays in field 7.
    EXPECT_EQ(history[0].fields[8], "131500");
    EXPECT_EQ(history[0].fields[12], "20261231");
    EXPECT_EQ(history[0].fields[13], "131500");
    EXPECT_EQ(history[1].fields[7], "5000.00");
    TSParamRows params;
    // The past query puts a 0 in p0, so cells A and B move to p1 and p2, and the third cell, C, is
    // not sent.
    AddRow(params, { "A", "B", "C" });
    CTradeResult result;
    EXPECT_STREQ(Form(past, NULL, params, result), "p0=0&p1=A&p2=B");
}

TEST(HKAccountQuery, PositionsAreBySymbolAndKeepTheNameAsReceivedInTheMirror)
{
    // The rows come as 00700, 02800, 00005 and are expected in ascending symbol order, so 00700 is
    // at index 1 in the checks below. The entity in StockName is decoded when the XML is read, so
    // the name is A&B in the record and in the mirror.
    const std::string rows = "<Row StockID='00700' QtyInfo1='1000' QtyInfo2='5' QtyInfo3='200' QtyInfo4='300'"
                             " QtyInfo5='100' StockName='A&amp;B' TT='1' Currency='HKD' StopQty='7' />"
                             "<Row StockID='02800' /><Row StockID='00005' />";
    CXMLParser_eHKRtPosition full(1);
    MirrorResult fullMirror;
    std::vector<Record> positions = Records(full, rows, &fullMirror);
    ASSERT_EQ(positions.size(), 3u);
    EXPECT_EQ(positions[0].fields[0], "00005");
    EXPECT_EQ(positions[1].fields[0], "00700");
    EXPECT_EQ(positions[2].fields[0], "02800");
    EXPECT_EQ(positions[1].fields[2], "1200");
    EXPECT_EQ(positions[1].fields[8], "A&B");
    auto* pFull = At<CHKPositionRecord>(fullMirror, 1);
    ASSERT_TRUE(pFull != nullptr);
    EXPECT_EQ(pFull->Member(7), "1200");
    EXPECT_EQ(pFull->Member(13), "A&B");
    EXPECT_EQ(pFull->Member(15), "7");

    // The constructor argument selects the form. From the same row, 1 gives a quantity of 1200 and
    // 0 gives 1100 in member 7 of the mirror record, so the two calculations must be kept apart.
    CXMLParser_eHKRtPosition stocks(0);
    MirrorResult shortMirror;
    std::vector<Record> shortRows = Records(stocks, rows, &shortMirror);
    ASSERT_EQ(shortRows.size(), 3u);
    // The short form writes three fields to the XML; the symbol, quantities, currency and name are
    // checked in the mirror record.
    EXPECT_EQ(shortRows[1].fields.size(), 3u);
    EXPECT_EQ(shortRows[1].fields[0], "1");
    auto* pShort = At<CHKPositionRecord>(shortMirror, 1);
    ASSERT_TRUE(pShort != nullptr);
    EXPECT_EQ(pShort->Member(5), "00700");
    EXPECT_EQ(pShort->Member(7), "1100");
    EXPECT_EQ(pShort->Member(9), "300");
    EXPECT_EQ(pShort->Member(10), "200");
    EXPECT_EQ(pShort->Member(12), "HKD");
    EXPECT_EQ(pShort->Member(13), "A&B");
    EXPECT_EQ(pShort->Member(14), "1");
}

TEST(HKAccountQuery, SettledTradesKeepTheRepliesOrder)
{
    CXMLParser_eHKTrans trans;
    // Symbol 2 is sent before symbol 1 and stays first, which an ascending sort by symbol would
    // undo. The sides B and OS become 1 and 6.
    std::vector<Record> trades = Records(trans, "<Row StockID='2' BS='B' StockName='n' /><Row StockID='1' BS='OS' />");
    ASSERT_EQ(trades.size(), 2u);
    EXPECT_EQ(trades[0].fields[6], "1");
    EXPECT_EQ(trades[0].fields[23], "n");
    EXPECT_EQ(trades[1].fields[5], "1");
    EXPECT_EQ(trades[1].fields[6], "6");
}

TEST(HKAccountQuery, BankAccountsAndWithdrawalsAsReceived)
{
    CXMLParser_eHKBankID banks;
    // Five attributes are sent, yet six fields come back, the last one empty: a missing attribute
    // does not shorten the record.
    std::vector<Record> accounts = Records(banks, "<Row BrokerBankID='1' BrokerBankName='b' BrokerBankAcc='2'"
                                                  " InvestBankID='3' InvestBankName='i' />");
    ASSERT_EQ(accounts.size(), 1u);
    EXPECT_EQ(accounts[0].fields.size(), 6u);
    EXPECT_EQ(accounts[0].fields[4], "i");
    EXPECT_EQ(accounts[0].fields[5], "");
    CXMLParser_eHKWithdraw withdraw;
    // The second row has no Amount and still gives three fields, so Code stays in field 2.
    std::vector<Record> applied = Records(withdraw, "<Row OID='1' Amount='10' Code='0' /><Row OID='2' Code='E' />");
    ASSERT_EQ(applied.size(), 2u);
    EXPECT_EQ(applied[1].fields.size(), 3u);
    EXPECT_EQ(applied[1].fields[0], "2");
    EXPECT_EQ(applied[1].fields[2], "E");
    // One row feeds both lists to show the shift: the past list has no ConfirmDate in field 7, so
    // Status moves from 8 to 7 and CodeMsg follows in 8.
    const std::string row = "<Row ConfirmDate='cd' Status='st' CodeMsg='m' Action='a' />";
    CXMLParser_eHKQueryWithdraw today;
    CXMLParser_eHKQueryHisWithdraw past;
    std::vector<Record> todays = Records(today, row);
    std::vector<Record> pasts = Records(past, row);
    EXPECT_EQ(todays[0].fields[7], "cd");
    EXPECT_EQ(todays[0].fields[8], "st");
    EXPECT_EQ(todays[0].fields[11], "a");
    EXPECT_EQ(pasts[0].fields[7], "st");
    EXPECT_EQ(pasts[0].fields[8], "m");
    EXPECT_EQ(pasts[0].fields.size(), 9u);
}

// Orders and today's withdrawals go to the trade address; the queries to the
// server address.
TEST(HKAccountQuery, EveryHongKongKindHasItsPageAndAddress)
{
    // The number in sub is the request kind given to CreateEndpoints. Some kinds share a page: 7
    // and 25 the positions, 20 to 22 the second bank balance. A NULL page marks a kind for which
    // the call must report failure, as with 3 and 26.
    const struct {
        int sub;
        const char* page;
        bool trade;
    } cases[] = {
        { 1, "eHKOrder.aspx", true },
        { 2, "eHKModifyOrder.aspx", true },
        { 10, "eHKMultiOrder.aspx", true },
        { 11, "eHKMultiCancelOrder.aspx", true },
        { 23, "eHKCancelPreDelete.aspx", true },
        { 24, "eHKQueryAll.aspx", false },
        { 8, "eHKQueryHisOrder.aspx", false },
        { 5, "eHKMatch.aspx", false },
        { 9, "eHKHisMatch.aspx", false },
        { 6, "eHKTrans.aspx", false },
        { 7, "eHKRtPosition.aspx", false },
        { 25, "eHKRtPosition.aspx", false },
        { 14, "eHKBankID.aspx", false },
        { 15, "eHKWithdraw.aspx", false },
        { 16, "eHKWithdrawCancel.aspx", false },
        { 17, "eHKQueryHisWithdraw.aspx", false },
        { 18, "eHKQueryWithdraw.aspx", true },
        { 19, "eHKBankBalance.aspx", false },
        { 20, "eHKBankBalance2.aspx", false },
        { 21, "eHKBankBalance2.aspx", false },
        { 22, "eHKBankBalance2.aspx", false },
        { 3, NULL, false },
        { 26, NULL, false },
    };
    for (const auto& c : cases) {
        CPtrArray endpoints;
        EXPECT_EQ(CreateEndpoints(16, TS_MARKET_HK, c.sub, endpoints), c.page != NULL) << c.sub;
        if (c.page == NULL)
            continue;
        ASSERT_EQ(endpoints.GetSize(), 1) << c.sub;
        auto* pEndpoint = static_cast<CXMLParser*>(endpoints[0]);
        EXPECT_STREQ(pEndpoint->GetPage(), c.page) << c.sub;
        EXPECT_EQ(pEndpoint->IsTrade() != FALSE, c.trade) << c.sub;
        // CPtrArray holds plain pointers and does not free what they point to, so the endpoint
        // made for this case is deleted here.
        delete pEndpoint;
    }
}
