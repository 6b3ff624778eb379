// The conditional-order list and the combined order-and-trade query: their
// records, the order of their rows, and the mirror records they leave, with
// each action line under its own order.
#include "connector/XMLParser_IQuery.h"
#include "connector/XMLParser_QueryTrade.h"
#include "outside/ZKProxy2/include/MirrorMatchRecord.h"
#include "outside/ZKProxy2/include/MirrorOrderActionRecord.h"
#include "outside/ZKProxy2/include/MirrorOrderDetailRecord.h"
#include "outside/ZKProxy2/include/MirrorOrderRecord.h"
#include "outside/ZKProxy2/include/MirrorOrderStateRecord.h"
#include "outside/ZKProxy2/include/MirrorPositionRecord.h"
#include "tests/connector/ConnectorRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using conntest::Record;
using conntest::Records;

namespace {

template <class T>
T* MirrorAt(MirrorResult& mirror, int nIndex)
{
    return dynamic_cast<T*>(static_cast<CMirrorRecord*>(mirror.m_records[nIndex]));
}

class CLots : public ILotSizeProvider {
public:
    int GetLotSize(const char*, int* pFound) override
    {
        *pFound = 1;
        return 1000;
    }
};

std::string Result(CXMLParser& parser, const char* reply, MirrorResult& mirror)
{
    CTradeResult result;
    result.SetMirror(&mirror);
    EXPECT_TRUE(parser.ParseReply(reply, &result)) << reply;
    return result.GetXml().GetString();
}

} // namespace

TEST(TradeQuery, ConditionalOrdersComeNewestFirstWithTheirSplitsAndFlags)
{
    CXMLParser_IQuery query;
    MirrorResult mirror;
    std::vector<Record> records = Records(query,
        "<Row IOID='a' CreateTime='20230420 090000' ReachType='10' State='10' />"
        "<Row IOID='b' CreateTime='20230420 110000123' ReachType='010' State='11' CanCancel='y' CanSuspend='Y' />"
        "<Row IOID='c' CreateTime='20230420 100000' BS='MS' Qcurrent='5' Qmatched='2' />"
        "<Row IOID='d' CreateTime='20230420 0900001' />",
        &mirror);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].fields[8], "b");
    EXPECT_EQ(records[1].fields[8], "c");
    EXPECT_EQ(records[2].fields[8], "a");
    EXPECT_EQ(records[3].fields[8], "d"); // a time that does not split is the oldest
    EXPECT_EQ(records[0].fields[13], "20230420");
    EXPECT_EQ(records[0].fields[14], "110000");
    EXPECT_EQ(records[0].fields[30], "0");
    EXPECT_EQ(records[0].fields[12], "5");
    EXPECT_EQ(records[0].fields[15], "1");
    EXPECT_EQ(records[2].fields[30], "1");
    EXPECT_EQ(records[2].fields[15], "0");
    EXPECT_EQ(records[1].fields[3], "4");
    EXPECT_EQ(records[3].fields.count(13), 0u);
    EXPECT_EQ(records[3].fields.count(14), 0u);

    ASSERT_EQ(mirror.m_records.GetSize(), 4);
    CMirrorOrderRecord* pSecond = MirrorAt<CMirrorOrderRecord>(mirror, 1);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_STREQ(pSecond->m_strIOID, "c");
    EXPECT_STREQ(pSecond->m_strBS, "4");
    EXPECT_STREQ(pSecond->m_strQremain, "3");
    EXPECT_EQ(pSecond->GetIntKey1(), 20230420);
    EXPECT_EQ(pSecond->GetIntKey2(), 100000);
}

TEST(TradeQuery, AConditionalOrdersActionsHangUnderItsOwnRecord)
{
    CXMLParser_IQuery query;
    MirrorResult mirror;
    mirror.m_records.Add(static_cast<CMirrorRecord*>(new CMirrorOrderRecord));
    Result(query,
        conntest::ReplyOf("<Row IOID='old' CreateTime='20230419 090000' />"
                          "<Row IOID='new' CreateTime='20230420 090000'><Detail>"
                          "<Subrow AID='1' StateMsg='sent' /><Subrow LastStatus='9' /></Detail></Row>"),
        mirror);
    ASSERT_EQ(mirror.m_records.GetSize(), 3);
    CMirrorOrderRecord* pNew = MirrorAt<CMirrorOrderRecord>(mirror, 1);
    ASSERT_STREQ(pNew->m_strIOID, "new");
    ASSERT_NE(pNew->m_pDetails, nullptr);
    ASSERT_EQ(pNew->m_pDetails->GetSize(), 2);
    auto* pFirst = static_cast<CMirrorOrderDetailRecord*>(pNew->m_pDetails->GetAt(0));
    EXPECT_STREQ(pFirst->Member(4), "1");
    EXPECT_STREQ(pFirst->Member(29), "sent");
    EXPECT_STREQ(static_cast<CMirrorOrderDetailRecord*>(pNew->m_pDetails->GetAt(1))->Member(28), "9");
    EXPECT_EQ(MirrorAt<CMirrorOrderRecord>(mirror, 0)->m_pDetails, nullptr);
    EXPECT_EQ(MirrorAt<CMirrorOrderRecord>(mirror, 2)->m_pDetails, nullptr);
}

TEST(TradeQuery, PositionsThenOrdersWithTheirActionsAndNoResultRecords)
{
    CXMLParser_QueryTrade query;
    MirrorResult mirror;
    std::string xml = Result(query,
        "<Result><Data Type='2'>"
        "<Row Type='1' StockID='2330.TW' Qty2Info1='100' Qty2Info4='30' Qty2Info5='50' Qty0Info1='100' "
        "Qty0Info4='30' Qty0Info5='50' Cost='5' AMT='7' />"
        "<Row Type='1' StockID='1101.TW' /></Data>"
        "<Data Type='0'>"
        "<Row OrderNo='A1' CreateTime='20230420 090000' BS='B' State='30' Qoriginal='5' Qcurrent='4' "
        "Qmatched='1' IsPreOrder='y' Cond='R'><Detail><Subrow Action='0' CreateTime='20230420 090000' "
        "Qcancel='0' ConfirmTime='20230420 090001' BS='B' /></Detail></Row>"
        "<Row OrderNo='A2' CreateTime='20230420 100000123'><Detail><Subrow Action='4' /></Detail></Row>"
        "</Data><Data Type='5'><Row OrderNo='X' /></Data>"
        "<Data Type='1'><Row OrderNo='A1' TDate='20230420' MatchTime='090001' Price='10.5' Qmatched='1000' "
        "AID='9801234' /></Data></Result>",
        mirror);
    EXPECT_EQ(xml.find("<Record"), std::string::npos) << xml;
    ASSERT_EQ(mirror.m_records.GetSize(), 5);

    CMirrorPositionRecord* pFirst = MirrorAt<CMirrorPositionRecord>(mirror, 0);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_STREQ(pFirst->m_strStockID, "1101.TW");
    CMirrorPositionRecord* pTsmc = MirrorAt<CMirrorPositionRecord>(mirror, 1);
    EXPECT_STREQ(pTsmc->m_strKind, "2");
    EXPECT_STREQ(pTsmc->m_groups[CMirrorPositionRecord::GroupC].m_strCurrent, "120");
    EXPECT_STREQ(pTsmc->m_groups[CMirrorPositionRecord::GroupA].m_strCurrent, "80");
    EXPECT_STREQ(pTsmc->m_strCost, "5");
    EXPECT_STREQ(pTsmc->m_strAmount, "7");
    EXPECT_STREQ(pTsmc->m_strText32, "");

    CMirrorOrderStateRecord* pNewest = MirrorAt<CMirrorOrderStateRecord>(mirror, 2);
    CMirrorOrderStateRecord* pOldest = MirrorAt<CMirrorOrderStateRecord>(mirror, 3);
    ASSERT_NE(pNewest, nullptr);
    ASSERT_NE(pOldest, nullptr);
    EXPECT_STREQ(pNewest->m_strOrderNo, "A2");
    EXPECT_STREQ(pNewest->m_strCreateTimeMs, "100000.123");
    EXPECT_STREQ(pOldest->m_strKind, "0");
    EXPECT_STREQ(pOldest->m_strSide, "1");
    EXPECT_STREQ(pOldest->m_strPreOrder, "1");
    EXPECT_STREQ(pOldest->m_strQreduced, "1");
    EXPECT_STREQ(pOldest->m_strQremain, "3");
    EXPECT_STREQ(pOldest->m_strCond, "0");
    EXPECT_STREQ(pNewest->m_strCond, "99");
    ASSERT_NE(pOldest->m_pDetails, nullptr);
    ASSERT_EQ(pOldest->m_pDetails->GetSize(), 1);
    auto* pAction = static_cast<CMirrorOrderActionRecord*>(pOldest->m_pDetails->GetAt(0));
    EXPECT_STREQ(pAction->Member(1), "0");
    EXPECT_STREQ(pAction->Member(3), "090000");
    EXPECT_STREQ(pAction->Member(10), "B");
    EXPECT_STREQ(pAction->Member(23), "090001");
    ASSERT_NE(pNewest->m_pDetails, nullptr);
    EXPECT_STREQ(static_cast<CMirrorOrderActionRecord*>(pNewest->m_pDetails->GetAt(0))->Member(1), "4");

    CMirrorMatchRecord* pFill = MirrorAt<CMirrorMatchRecord>(mirror, 4);
    ASSERT_NE(pFill, nullptr);
    EXPECT_STREQ(pFill->m_strAccount, "9801234");
    EXPECT_STREQ(pFill->m_strKind, "1");
    EXPECT_STREQ(pFill->Member(13), "10500.00");
    EXPECT_STREQ(pFill->Member(24), "090001.000");

    MirrorResult none;
    Result(query, "<Result />", none);
    EXPECT_EQ(none.m_records.GetSize(), 0);
}

TEST(TradeQuery, OddLotsOfAPositionOfTypeFiveAreSplitOnlyWithALotSize)
{
    const char* const reply = "<Result><Data Type='2'><Row Type='5' StockID='2330.TW' Qty0Info2='2500' "
                              "Qty3Info2='300' /></Data></Result>";
    for (bool bLots : { true, false }) {
        CXMLParser_QueryTrade query;
        CLots lots;
        if (bLots)
            query.SetLotSizeProvider(&lots);
        MirrorResult mirror;
        Result(query, reply, mirror);
        ASSERT_EQ(mirror.m_records.GetSize(), 1);
        CMirrorPositionRecord* pRecord = MirrorAt<CMirrorPositionRecord>(mirror, 0);
        EXPECT_STREQ(pRecord->m_groups[CMirrorPositionRecord::GroupA].m_strInfo2, bLots ? "2000" : "2500");
        EXPECT_STREQ(pRecord->m_groups[CMirrorPositionRecord::GroupD].m_strInfo2, bLots ? "800" : "300");
    }
}
