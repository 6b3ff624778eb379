// The realised gains and the fill history: the fields their row ends
// derive and the history's newest-first order, on fixture rows.
#include "connector/XMLParser_Gains.h"
#include "connector/XMLParser_HisMatch.h"
#include "connector/XMLParser_HisMatch2.h"
#include "tests/connector/ConnectorRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using conntest::Record;
using conntest::Records;

TEST(TradeHistory, AGainsRowGetsItsSideNumberLast)
{
    const struct {
        const char* side;
        const char* code;
    } cases[] = { { "B", "1" }, { "S", "2" }, { "MB", "3" }, { "MS", "4" }, { "OB", "5" }, { "OS", "6" }, { "b", "" },
        { "", "" } };
    for (const auto& c : cases) {
        CXMLParser_Gains gains;
        CTradeResult result;
        ASSERT_TRUE(gains.ParseReply(conntest::ReplyOf(("<Row Custname='x' BS='" + std::string(c.side) + "' />").c_str()),
            &result));
        EXPECT_NE(conntest::RecordsOf(result).find("F14='' F15='x' F7='" + std::string(c.code) + "'"), std::string::npos)
            << c.side << ": " << conntest::RecordsOf(result);
    }
}

TEST(TradeHistory, AFillGetsItsAmountSixDigitTimeAndSide)
{
    CXMLParser_HisMatch history;
    std::vector<Record> records = Records(history,
        "<Row TDate='20230420' Price='10.5' Qmatched='1000' MatchTime='0930151' BS='S' />"
        "<Row TDate='20230419' Price='x' Qmatched='3' MatchTime='0930' />");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fields[7], "10500.00");
    EXPECT_EQ(records[0].fields[8], "093015");
    EXPECT_EQ(records[0].fields[3], "2");
    EXPECT_EQ(records[1].fields[7], "0.00");
    EXPECT_EQ(records[1].fields[8], "0930");
    EXPECT_EQ(records[1].fields[3], "");

    CTradeResult result;
    ASSERT_TRUE(history.ParseReply(conntest::ReplyOf("<Row AID='1' MatchTime='093015' />"), &result));
    EXPECT_NE(conntest::RecordsOf(result).find("F14='1' F3='' F8='093015' F7='0.00'"), std::string::npos)
        << conntest::RecordsOf(result);
}

TEST(TradeHistory, FillsComeNewestFirstUnderBothSubCommands)
{
    const std::string rows = "<Row OID='a' TDate='20230420' MatchTime='093000' />"
                             "<Row OID='b' TDate='20230421' MatchTime='090000' />"
                             "<Row OID='c' TDate='20230420' MatchTime='101500' />"
                             "<Row OID='d' TDate='20230420' MatchTime='x' />";
    CXMLParser_HisMatch first;
    CXMLParser_HisMatch2 second;
    for (CXMLParser* pParser : { static_cast<CXMLParser*>(&first), static_cast<CXMLParser*>(&second) }) {
        std::vector<Record> records = Records(*pParser, rows);
        ASSERT_EQ(records.size(), 4u);
        std::string order;
        for (Record& record : records)
            order += record.fields[12];
        EXPECT_EQ(order, "bcad");
    }
}
