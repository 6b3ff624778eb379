// The securities and futures order and fill lists: the fields the row ends
// derive, the rows' order, the request row's conversion, and the records
// left in the proxy's mirror, on fixture rows.
#include "connector/TradeResult.h"
#include "connector/XMLParser_Match.h"
#include "connector/XMLParser_QueryAll.h"
#include "connector/XMLParser_QueryHisOrder.h"
#include "connector/XMLParser_QueryHisOrder2.h"
#include "connector/XMLParser_efQueryAll.h"
#include "outside/ZKProxy2/include/FutOrderDetailRecord.h"
#include "outside/ZKProxy2/include/FutOrderRecord.h"
#include "outside/ZKProxy2/include/MirrorMatchRecord.h"
#include "outside/ZKProxy2/include/MirrorOrderActionRecord.h"
#include "outside/ZKProxy2/include/MirrorOrderStateRecord.h"
#include "outside/ZKProxy2/include/MirrorResult.h"
#include "tests/connector/ConnectorRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using conntest::Record;
using conntest::Records;

template <class T>
T& MirrorAt(MirrorResult& mirror, int nIndex)
{
    return *dynamic_cast<T*>(static_cast<CMirrorRecord*>(mirror.m_records[nIndex]));
}

// The form a list query posts for one request row.
CString PostedForm(CXMLParser& parser, const std::vector<const char*>& cells)
{
    TSParamRows rows;
    CStringArray& row = rows.AddRow();
    for (const char* pszCell : cells)
        row.Add(pszCell);
    CTradeResult result;
    CString body;
    parser.BuildParams(2, NULL, NULL, &rows, &result, TRUE, body);
    return body;
}

} // namespace

TEST(OrderListQuery, AFillsTimeGivesItsSecondsAndMillisecondsAndItsAmount)
{
    const struct {
        const char* time;
        const char* seconds;
        const char* millis;
    } cases[] = {
        { "093015", "093015", "093015.000" },
        { "093015123", "093015", "093015.123" },
        { "0930151", "093015", "" },
    };
    for (const auto& c : cases) {
        CXMLParser_Match parser;
        std::vector<Record> records = Records(parser,
            std::string("<Row TDate='20261228' Price='12.5' Qmatched='2000' BS='S' MatchTime='") + c.time + "' />");
        ASSERT_EQ(records.size(), 1u) << c.time;
        EXPECT_EQ(records[0].fields[10], c.seconds) << c.time;
        EXPECT_EQ(records[0].fields[19], c.millis) << c.time;
        EXPECT_EQ(records[0].fields[7], "25000.00");
        EXPECT_EQ(records[0].fields[9], "20261228");
        EXPECT_EQ(records[0].fields[3], "2");
    }
}

TEST(OrderListQuery, FillsComeNewestFirstAndTheirKeysTakeTheLatestRecord)
{
    CXMLParser_Match parser;
    MirrorResult mirror;
    std::vector<Record> records = Records(parser,
        "<Row TDate='20261228' MatchTime='100000' AID='A' TT='0' StockID='2330.TW' OrderNo='N1' OMID='M1' />"
        "<Row TDate='20261228' MatchTime='090000' AID='A' TT='0' StockID='2330.TW' OrderNo='N1' OMID='M2' />"
        "<Row TDate='20261228' MatchTime='110000' AID='A' TT='0' StockID='2330.TW' OrderNo='N1' OMID='M1' />"
        "<Row TDate='20261227' AID='A' TT='0' StockID='2330.TW' OrderNo='N1' OMID='M1' />",
        &mirror);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].fields[10], "110000");
    EXPECT_EQ(records[1].fields[10], "100000");
    EXPECT_EQ(records[2].fields[10], "090000");
    EXPECT_EQ(records[3].fields[10], "") << "no time sorts as the earliest";
    ASSERT_EQ(mirror.m_records.GetSize(), 4);
    EXPECT_EQ(mirror.m_keyIndex.GetCount(), 3) << "another day's same fill is a key of its own";
    void* pFound = NULL;
    ASSERT_TRUE(mirror.m_keyIndex.Lookup("A_0_2330.TW_N1_M1_20261228", pFound));
    EXPECT_EQ(static_cast<CMirrorRecord*>(pFound), static_cast<CMirrorRecord*>(mirror.m_records[1]))
        << "the repeated fill's key points at the later record";
    EXPECT_EQ(MirrorAt<CMirrorMatchRecord>(mirror, 0).Member(16), "110000");
    EXPECT_EQ(mirror.m_nLatestDate, 20261228);
    EXPECT_DOUBLE_EQ(mirror.m_dLatestTime, 110000);
}

TEST(OrderListQuery, TheFourthCellKeepsTheServicesOrderOrAsksNewestFirst)
{
    const std::string rows = "<Row OID='1' CreateTime='20261228 090000000' /><Row OID='2' CreateTime='20261228 100000000' />";
    CXMLParser_QueryAll kept;
    CString form = PostedForm(kept, { "5", "20261228", "", "", "20" });
    EXPECT_NE(form.Find("p0=1&"), -1) << form.GetString();
    EXPECT_NE(form.Find("p4=20"), -1) << form.GetString();
    std::vector<Record> records = Records(kept, rows);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fields[17], "1");

    CXMLParser_QueryAll newest;
    form = PostedForm(newest, { "4", "20261228", "", "", "0" });
    EXPECT_NE(form.Find("p0=&"), -1) << form.GetString();
    EXPECT_EQ(form.Find("p4=0"), -1) << form.GetString();
    records = Records(newest, rows);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fields[17], "2");
}

TEST(OrderListQuery, AnOrdersReducedQuantityFollowsItsState)
{
    const struct {
        const char* state;
        const char* reduced;
        const char* flag;
    } cases[] = { { "30", "2000", "0" }, { "20", "1000", "0" }, { "92", "0", "1" }, { "10", "1000", "0" } };
    for (const auto& c : cases) {
        CXMLParser_QueryAll parser;
        std::vector<Record> records = Records(parser,
            std::string("<Row OID='1' Qoriginal='5000' Qnext='4000' Qcurrent='3000' CanCancel='Y' CanHigh='y' State='")
                + c.state + "' />");
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].fields[11], c.reduced) << c.state;
        EXPECT_EQ(records[0].fields[15], c.flag) << c.state;
        EXPECT_EQ(records[0].fields[12], "5") << "may cancel, and raise its price";
    }
}

TEST(OrderListQuery, AnOrdersTimesSplitOrStayUnwritten)
{
    CXMLParser_QueryAll parser;
    MirrorResult mirror;
    std::vector<Record> records = Records(parser,
        "<Row OID='7' AID='A' TT='0' StockID='2330.TW' OrderNo='N7' BS='B' State='10' Cond='I'"
        " CreateTime='20261228 093015123' UpdateTime='' ConfirmTime=''>"
        "<Detail><Subrow Action='7' CreateTime='20261228 093015123' Qcurrent='5' />"
        "<Subrow Action='41' CreateTime='20261228 093016' /></Detail></Row>",
        &mirror);
    ASSERT_EQ(records.size(), 1u);
    std::map<int, std::string>& fields = records[0].fields;
    EXPECT_EQ(fields[13], "20261228");
    EXPECT_EQ(fields[14], "093015");
    EXPECT_EQ(fields[34], "093015.123");
    EXPECT_EQ(fields.count(25), 0u) << "an update time that does not split writes nothing";
    EXPECT_EQ(fields.count(35), 0u);
    EXPECT_EQ(fields.count(31), 1u) << "a confirmation time that does not split is written empty";
    EXPECT_EQ(fields[31], "");
    EXPECT_EQ(fields[36], "");
    EXPECT_EQ(fields[33], "2");
    ASSERT_EQ(records[0].details.size(), 2u);
    EXPECT_EQ(records[0].details[0][0], "99");
    EXPECT_EQ(records[0].details[1][0], "41");
    EXPECT_EQ(records[0].details[0][11], "093015.123");
    EXPECT_EQ(records[0].details[1][11], "093016.000");
    EXPECT_EQ(records[0].details[0][14], "2") << "the order's time in force";

    ASSERT_EQ(mirror.m_records.GetSize(), 1);
    CMirrorOrderStateRecord& order = MirrorAt<CMirrorOrderStateRecord>(mirror, 0);
    EXPECT_EQ(order.m_strState, "10");
    EXPECT_EQ(order.m_strOID, "7");
    EXPECT_EQ(order.m_strAccount, "A");
    EXPECT_EQ(mirror.m_dLatestTime, 0) << "no update time, no mark";
    ASSERT_NE(order.m_pDetails, nullptr);
    ASSERT_EQ(order.m_pDetails->GetSize(), 2);
    auto* pAction = static_cast<CMirrorOrderActionRecord*>(order.m_pDetails->GetAt(0));
    EXPECT_EQ(pAction->Member(1), "99");
    EXPECT_EQ(pAction->Member(5), "5");
    void* pFound = NULL;
    EXPECT_TRUE(mirror.m_keyIndex.Lookup("A_0_2330.TW_N7_", pFound));
}

TEST(OrderListQuery, AFuturesOrderListDropsTheFirstCellAndKeepsBothLegs)
{
    CXMLParser_efQueryAll parser;
    CString form = PostedForm(parser, { "8", "0", "", "", "0" });
    EXPECT_NE(form.Find("p0=0&"), -1) << form.GetString();
    EXPECT_EQ(form.Find("p4="), -1) << form.GetString();
    MirrorResult mirror;
    std::vector<Record> records = Records(parser,
        "<Row TDate='20261228' AID='F1' OID='3' OrderNo='F0003' ProductType='0' CommID='FITXA7' CommID2='FITXB7'"
        " BS='B' BS2='S' Qoriginal='2' Qcurrent='2' Qmatched='0' State='10' CanCancel='Y' CanModify='Y' Cond='R'"
        " CreateTime='20261228 093015' UpdateTime='20261228 093020'>"
        "<Detail><Subrow Action='0' CreateTime='20261228 093015' QtyMatch='0' BS='B' /></Detail></Row>",
        &mirror);
    ASSERT_EQ(records.size(), 1u);
    std::map<int, std::string>& fields = records[0].fields;
    EXPECT_EQ(fields[7], "1");
    EXPECT_EQ(fields[10], "2");
    EXPECT_EQ(fields[8], "FITXB7");
    EXPECT_EQ(fields[13], "20261228");
    EXPECT_EQ(fields[14], "093015");
    EXPECT_EQ(fields[20], "0");
    EXPECT_EQ(fields[28], "3");
    EXPECT_EQ(fields[29], "F0003");
    EXPECT_EQ(fields[34], "");
    ASSERT_EQ(mirror.m_records.GetSize(), 1);
    CFutOrderRecord& order = MirrorAt<CFutOrderRecord>(mirror, 0);
    EXPECT_EQ(order.m_strCommID2, "FITXB7");
    EXPECT_EQ(order.m_strSide2, "2");
    EXPECT_EQ(order.m_strQremain, "2");
    ASSERT_NE(order.m_pDetails, nullptr);
    auto* pDetail = static_cast<CFutOrderDetailRecord*>(order.m_pDetails->GetAt(0));
    EXPECT_EQ(pDetail->Member(1), "0");
    EXPECT_EQ(pDetail->Member(11), "1") << "the action's side code";
}

TEST(OrderListQuery, PastOrdersTakeNothingOffAFailedOrder)
{
    CXMLParser_QueryHisOrder plain;
    std::vector<Record> records = Records(plain,
        "<Row OrderNo='A1' Qoriginal='5' Qcurrent='2' State='95' BS='S' CreateTime='20261225 093015' />"
        "<Row OrderNo='A2' Qoriginal='5' Qcurrent='2' State='30' CreateTime='20261226 093015' />");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fields[8], "A2") << "newest first";
    EXPECT_EQ(records[0].fields[10], "3");
    EXPECT_EQ(records[1].fields[10], "0");
    EXPECT_EQ(records[1].fields[14], "1");
    EXPECT_EQ(records[1].fields[3], "2");
    EXPECT_EQ(records[1].fields[12], "20261225");

    CXMLParser_QueryHisOrder2 detailed;
    records = Records(detailed,
        "<Row OID='9' OrderNo='A9' Qoriginal='5' Qcurrent='5' State='10' BS='B' Cond='F' CreateTime='20261225 093015'"
        " ConfirmTime=''><Detail><Subrow Action='3' CreateTime='20261225 093020' Qcurrent='4' /></Detail></Row>");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].fields[7], "1");
    EXPECT_EQ(records[0].fields[3], "20261225");
    EXPECT_EQ(records[0].fields[16], "");
    EXPECT_EQ(records[0].fields[28], "1");
    ASSERT_EQ(records[0].details.size(), 1u);
    EXPECT_EQ(records[0].details[0][0], "3");
    EXPECT_EQ(records[0].details[0][4], "4");
    EXPECT_EQ(records[0].details[0][2], "093020");
}
