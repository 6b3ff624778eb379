// The futures and options account's deal and position queries: the side
// codes, date splits and row orders on fixture rows, and the test service's
// starting positions read through the connector.
#include "connector/TradeResult.h"
#include "connector/XMLParser_efClosedPosition.h"
#include "connector/XMLParser_efCoverCall.h"
#include "connector/XMLParser_efHisMatch.h"
#include "connector/XMLParser_efMatch.h"
#include "connector/XMLParser_efPosition.h"
#include "connector/XMLParser_efPosition2.h"
#include "outside/ZKProxy2/include/FutMatchRecord.h"
#include "outside/ZKProxy2/include/FutPositionRecord.h"
#include "outside/ZKProxy2/include/MirrorResult.h"
#include "outside/simmarket/SimCalendar.h"
#include "tests/connector/ConnectorRecords.h"
#include "tests/connector/ConnectorRoundTrip.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using conntest::Record;
using conntest::Records;
using conntest::ReplyOf;

} // namespace

TEST(FutPositionQuery, FillsComeNewestFirstWithTheirSideCodes)
{
    std::vector<std::shared_ptr<CXMLParser>> parsers = { std::make_shared<CXMLParser_efMatch>(),
        std::make_shared<CXMLParser_efHisMatch>() };
    const int kSecondSide[] = { 12, 9 };
    for (size_t i = 0; i < parsers.size(); ++i) {
        std::vector<Record> records = Records(*parsers[i],
            "<Row TDate='20261228' MatchTime='093000' OrderNo='a' BS='S' BS2='MB' />"
            "<Row TDate='20261228' MatchTime='131500' OrderNo='b' BS='X' />"
            "<Row TDate='20261225' MatchTime='235959' OrderNo='c' BS='OS' />");
        ASSERT_EQ(records.size(), 3u) << parsers[i]->GetPage().GetString();
        int nOrderNo = i == 0 ? 15 : 12;
        EXPECT_EQ(records[0].fields[nOrderNo], "b");
        EXPECT_EQ(records[1].fields[nOrderNo], "a");
        EXPECT_EQ(records[2].fields[nOrderNo], "c");
        EXPECT_EQ(records[0].fields[4], "");
        EXPECT_EQ(records[1].fields[4], "2");
        EXPECT_EQ(records[1].fields[kSecondSide[i]], "3");
        EXPECT_EQ(records[2].fields[4], "6");
    }
    CXMLParser_efMatch match;
    std::vector<Record> records = Records(match, "<Row BS='S' />");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].fields.count(5), 1u);
    EXPECT_EQ(records[0].fields[5], "");
    EXPECT_TRUE(match.AllowsMultiAccount());
    EXPECT_FALSE(CXMLParser_efHisMatch().AllowsMultiAccount());
}

TEST(FutPositionQuery, PositionsComeFuturesFirstThenOptionsEachByContract)
{
    const std::string rows = "<Row ProductType='1' CommID='TXF' BS='B' Qty='2' CurPrice='9' />"
                             "<Row ProductType='0' CommID='MXF' BS='S' BS2='MS' />"
                             "<Row ProductType='2' CommID='TXO' />"
                             "<Row ProductType='3' CommID='TEO' />";
    CXMLParser_efPosition full(1);
    CXMLParser_efPosition2 second;
    for (CXMLParser* pParser : std::vector<CXMLParser*> { &full, &second }) {
        std::vector<Record> records = Records(*pParser, rows);
        ASSERT_EQ(records.size(), 4u);
        const char* order[] = { "MXF", "TEO", "TXF", "TXO" };
        for (size_t i = 0; i < records.size(); ++i)
            EXPECT_EQ(records[i].fields[1], order[i]) << i;
        EXPECT_EQ(records[0].fields[3], "2");
        EXPECT_EQ(records[0].fields[6], "4");
        EXPECT_EQ(records[2].fields[3], "1");
        EXPECT_EQ(records[2].fields[7], "2");
        EXPECT_EQ(records[2].fields[33], "9");
    }
    // The short form: the product and the two contracts only.
    CXMLParser_efPosition brief(0);
    std::vector<Record> records = Records(brief, rows);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].fields.size(), 5u);
    EXPECT_EQ(records[0].fields[1], "MXF");
}

TEST(FutPositionQuery, AClosedPositionSplitsItsMatchTimeAndListsTheDealsItClosed)
{
    struct {
        const char* matchTime;
        const char* date;
        const char* time;
    } cases[] = {
        { "20261228 093015", "20261228", "093015" },
        { "20261228 093015123", "20261228", "093015" },
        { "093015", "", "" },
        { "20261228-093015", "", "" },
    };
    CXMLParser_efClosedPosition closed;
    for (const auto& c : cases) {
        std::vector<Record> records = Records(closed,
            std::string("<Row MatchTime='") + c.matchTime + "' BS='B' BS2='S' CommID='TXF' Offset='1'>"
                + "<Detail><Subrow OrgQty='1' OrgBS='S' OrgBS2='MB' /><Subrow OrgQty='2' /></Detail></Row>");
        ASSERT_EQ(records.size(), 1u) << c.matchTime;
        EXPECT_EQ(records[0].fields[1], c.date) << c.matchTime;
        EXPECT_EQ(records[0].fields[2], c.time) << c.matchTime;
        EXPECT_EQ(records[0].fields[3], "TXF");
        EXPECT_EQ(records[0].fields[4], "1");
        EXPECT_EQ(records[0].fields[21], "2");
        EXPECT_EQ(records[0].fields[27], "1");
        ASSERT_EQ(records[0].details.size(), 2u);
        EXPECT_EQ(records[0].details[0][3], "1");
        EXPECT_EQ(records[0].details[0][7], "2");
        EXPECT_EQ(records[0].details[0][8], "3");
        EXPECT_EQ(records[0].details[1][7], "");
    }
    CXMLParser_efCoverCall cover;
    std::vector<Record> held = Records(cover, "<Row StockID='2330' Qty='2000' SellCall='2' Cost='5' />");
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].fields[0], "2330");
    EXPECT_EQ(held[0].fields[4], "2");
    EXPECT_EQ(held[0].fields[5], "5");
    EXPECT_TRUE(Records(cover, "").empty());
}

TEST(FutPositionQuery, TheMirrorGetsAFillRecordWithItsKeyAndEveryFieldOfAPosition)
{
    CXMLParser_efMatch match;
    MirrorResult fills;
    Records(match,
        "<Row AID='a' ProductType='0' CommID='c' OrderNo='o' OMID='7' TDate='d' MatchTime='101500' Fee='3' BS='S' />"
        "<Row AID='a' OrderNo='p' TDate='20261228' MatchTime='093000' />",
        &fills);
    ASSERT_EQ(fills.m_records.GetSize(), 2);
    auto* pFill = static_cast<CFutMatchRecord*>(fills.m_records[1]);
    EXPECT_STREQ(pFill->m_strAccount, "a");
    EXPECT_STREQ(pFill->Member(9), "2");
    EXPECT_STREQ(pFill->Member(21), "101500");
    EXPECT_STREQ(pFill->Member(22), "3");
    EXPECT_EQ(pFill->GetIntKey2(), 101500);
    CStringArray keys;
    ASSERT_EQ(pFill->GetKeys(keys), 1);
    EXPECT_STREQ(keys[0], "a_0_c__o_7_d");
    void* pIndexed = nullptr;
    EXPECT_TRUE(fills.m_keyIndex.Lookup("a_0_c__o_7_d", pIndexed));
    // Without a fill id, no key.
    EXPECT_EQ(static_cast<CFutMatchRecord*>(fills.m_records[0])->GetKeys(keys), 0);
    EXPECT_EQ(static_cast<CFutMatchRecord*>(fills.m_records[0])->GetIntKey1(), 20261228);

    const std::string row = "<Row ProductType='0' CommID='TXF' BS='B' BS2='OS' Qty='2' Deposit1='99' Source='W' "
                            "CurPrice='9' Deposit='5' />";
    CXMLParser_efPosition brief(0);
    MirrorResult contracts;
    std::vector<Record> records = Records(brief, row, &contracts);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].fields.size(), 5u);
    ASSERT_EQ(contracts.m_records.GetSize(), 1);
    auto* pShort = static_cast<CFutPositionRecord*>(contracts.m_records[0]);
    EXPECT_STREQ(pShort->Member(6), "TXF");
    EXPECT_STREQ(pShort->Member(8), "1");
    EXPECT_STREQ(pShort->Member(11), "6");
    EXPECT_STREQ(pShort->Member(12), "2");
    EXPECT_STREQ(pShort->Member(16), "99");
    EXPECT_STREQ(pShort->Member(37), "W");
    EXPECT_STREQ(pShort->Member(38), "");

    CXMLParser_efPosition full(1);
    MirrorResult every;
    Records(full, row, &every);
    ASSERT_EQ(every.m_records.GetSize(), 1);
    auto* pFull = static_cast<CFutPositionRecord*>(every.m_records[0]);
    EXPECT_STREQ(pFull->Member(8), "1");
    EXPECT_STREQ(pFull->Member(16), "5");
    EXPECT_STREQ(pFull->Member(38), "9");
    EXPECT_EQ(pFull->GetKeys(keys), 0);
}

namespace {

class FutPositionRoundTrip : public conntest::CConnectorRoundTrip {
protected:
    FutPositionRoundTrip() : CConnectorRoundTrip(2 | 4) {}

    int Query(int nSub, CString& result, const std::vector<std::string>& cells = {})
    {
        TSAccountList accounts;
        accounts.Add(Account());
        TSCertificate certificate;
        TSParamRows rows;
        CStringArray& row = rows.AddRow();
        for (const std::string& cell : cells)
            row.Add(cell.c_str());
        return m_pGateway->Request(4, nSub, &accounts, &certificate, &rows, nullptr, &result, nullptr);
    }

    void SetUp() override
    {
        conntest::CConnectorRoundTrip::SetUp();
        LONGLONG nOpen = 0;
        ASSERT_TRUE(SimParseLocalMinute("202612281000", &nOpen));
        m_sim.Market().SetClock(nOpen, 0);
        StartService(CBrokerSim::TlsOff, 0);
    }
};

} // namespace

TEST_F(FutPositionRoundTrip, TheServicesStartingPositionsComeBackFuturesFirst)
{
    CString result;
    ASSERT_EQ(Query(7, result), 1) << result.GetString();
    EXPECT_EQ(m_sim.GetLastRequest().strPage, "efPosition.aspx");
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(result.GetString()));
    pugi::xpath_node_set nodes = document.select_nodes("//Records/Record");
    ASSERT_EQ(nodes.size(), 4u) << result.GetString();
    struct {
        const char* product;
        const char* side;
        const char* qty;
    } wanted[] = { { "FIMTX", "2", "1" }, { "FITX", "1", "2" }, { "FITX", "1", "1" }, { "TXO", "1", "3" } };
    for (size_t i = 0; i < nodes.size(); ++i) {
        pugi::xml_node record = nodes[i].node();
        EXPECT_EQ(std::string(record.attribute("F1").value()).rfind(wanted[i].product, 0), 0u) << i;
        EXPECT_STREQ(record.attribute("F3").value(), wanted[i].side) << i;
        EXPECT_STREQ(record.attribute("F7").value(), wanted[i].qty) << i;
        EXPECT_STREQ(record.attribute("F21").value(), "NTD") << i;
        EXPECT_GT(std::atof(record.attribute("F33").value()), 0) << i;
    }
    // The spread bought the near month and sold the next.
    pugi::xml_node spread = nodes[2].node();
    EXPECT_EQ(std::string(spread.attribute("F4").value()), m_sim.Market().NextFuture("FITX"));
    EXPECT_STREQ(spread.attribute("F6").value(), "2");
    EXPECT_GT(std::atof(spread.attribute("F14").value()), 0) << "the second month's average price";
    EXPECT_STREQ(nodes[1].node().attribute("F4").value(), "") << "a single contract has no second";
    // The near FITX long: 200 NTD a point on two contracts.
    pugi::xml_node fitx = nodes[1].node();
    double dPoints = std::atof(fitx.attribute("F33").value()) - std::atof(fitx.attribute("F8").value());
    EXPECT_NEAR(std::atof(fitx.attribute("F9").value()), dPoints * 200 * 2, 0.5);
}

TEST_F(FutPositionRoundTrip, AMarketOrderFillsAndComesBackAmongTheDaysFillsAndPositions)
{
    std::string fitx = m_sim.Market().NearFuture("FITX");
    CString result;
    ASSERT_EQ(Query(1, result, { "9801234", "F", fitx, "1", "4", "0", "1", "2", "1", "", "", "", "CLI9" }), 1)
        << result.GetString();
    ASSERT_EQ(Query(4, result), 1) << result.GetString();
    EXPECT_EQ(m_sim.GetLastRequest().strPage, "efMatch.aspx");
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(result.GetString()));
    pugi::xpath_node_set fills = document.select_nodes("//Records/Record");
    ASSERT_EQ(fills.size(), 1u) << result.GetString();
    EXPECT_EQ(fills[0].node().attribute("F2").value(), fitx);
    EXPECT_STREQ(fills[0].node().attribute("F4").value(), "1");
    EXPECT_STREQ(fills[0].node().attribute("F7").value(), "1");
    EXPECT_STREQ(fills[0].node().attribute("F16").value(), "100000");

    ASSERT_EQ(Query(7, result), 1) << result.GetString();
    EXPECT_NE(result.Find(("F1='" + fitx + "' F2=").c_str()), -1) << result.GetString();
    EXPECT_NE(result.Find("F7='3'"), -1) << result.GetString();
}
