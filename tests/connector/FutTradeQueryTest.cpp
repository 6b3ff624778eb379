// The futures and options day in one answer, and the order lists: the
// sections' records in the mirror and their order, the row rules of an
// order, and actions that stay on their own order whatever the mirror held
// before or the reply sent first.
#include "connector/TradeResult.h"
#include "connector/XMLParser_efQueryAll.h"
#include "connector/XMLParser_efQueryHisOrder.h"
#include "connector/XMLParser_efQueryHisOrder2.h"
#include "connector/XMLParser_efQueryTrade.h"
#include "outside/ZKProxy2/include/FutMatchRecord.h"
#include "outside/ZKProxy2/include/FutOrderDetailRecord.h"
#include "outside/ZKProxy2/include/FutOrderRecord.h"
#include "outside/ZKProxy2/include/FutPositionRecord.h"
#include "outside/ZKProxy2/include/FutPositionTotalRecord.h"
#include "outside/ZKProxy2/include/MirrorResult.h"
#include "tests/connector/ConnectorRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using conntest::Record;
using conntest::Records;

// Wraps rows in a Data element whose Type picks the section: in these tests 0 holds orders, 1
// fills, 2 positions and 3 position totals.
std::string Section(int nType, const std::string& rows)
{
    return "<Data Type='" + std::to_string(nType) + "'>" + rows + "</Data>";
}

// The day's answer of the given Data elements into MIRROR; the result XML.
std::string QueryDay(const std::string& sections, MirrorResult* pMirror)
{
    CXMLParser_efQueryTrade parser;
    CTradeResult result;
    result.SetMirror(pMirror);
    const std::string reply = "<?xml version='1.0' encoding='big5' ?><Result ServerTime='20261231093045'>" + sections
        + "</Result>";
    // EXPECT is needed here because ASSERT returns without a value and so cannot be used in a
    // function that returns a string.
    EXPECT_TRUE(parser.ParseReply(reply.c_str(), &result));
    return result.GetXml().GetString();
}

template <class T>
T* At(MirrorResult& mirror, int nIndex)
{
    // Records are put into the mirror as CMirrorRecord pointers, so the stored pointer is first
    // cast back to that base. The dynamic_cast then gives null for a record of another kind, which
    // lets a caller tell orders from fills. nIndex must be in range.
    return dynamic_cast<T*>(static_cast<CMirrorRecord*>(mirror.m_records[nIndex]));
}

CFutOrderDetailRecord* ActionOf(CFutOrderRecord& order, int nIndex)
{
    // Unlike At, this cast is unchecked and needs the details to be there, so the tests assert
    // that m_pDetails is not null before calling.
    return static_cast<CFutOrderDetailRecord*>(order.m_pDetails->GetAt(nIndex));
}

} // namespace

TEST(FutTradeQuery, AnOrderRowsFlagsStateAndQuantities)
{
    // CanCancel counts 1 in the flags and CanModify 2, so both give 3. The reduced quantity is
    // Qoriginal less Qcurrent, 5 - 3 = 2, but 0 in state 91, which sets the state flag instead.
    // The open quantity is Qcurrent less Qmatched. Missing quantities count as zero and a negative
    // result is kept: with Qcurrent 5 and Qmatched 2 the two are 0 - 5 = -5 and 5 - 2 = 3.
    const struct {
        const char* attributes;
        const char* flags;
        const char* stateFlag;
        const char* reduced;
        const char* open;
    } cases[] = {
        { "CanCancel='y' CanModify='N'", "1", "0", "0", "0" },
        { "CanCancel='Y' CanModify='Y'", "3", "0", "0", "0" },
        { "State='91' Qoriginal='5' Qcurrent='3'", "0", "1", "0", "3" },
        { "State='97' Qoriginal='5' Qcurrent='3'", "0", "0", "2", "3" },
        { "State='30' Qoriginal='5' Qcurrent='3'", "0", "0", "2", "3" },
        { "State='A1'", "0", "0", "0", "0" },
        { "Qcurrent='5' Qmatched='2'", "0", "0", "-5", "3" },
    };
    for (const auto& c : cases) {
        MirrorResult mirror;
        EXPECT_EQ(QueryDay(Section(0, std::string("<Row AID='F1' ") + c.attributes + " />"), &mirror).find("<Record"),
            std::string::npos);
        ASSERT_EQ(mirror.m_records.GetSize(), 1) << c.attributes;
        CFutOrderRecord* pOrder = At<CFutOrderRecord>(mirror, 0);
        ASSERT_NE(pOrder, nullptr);
        EXPECT_STREQ(pOrder->m_strKind, "0");
        EXPECT_STREQ(pOrder->m_strFlags, c.flags) << c.attributes;
        EXPECT_STREQ(pOrder->m_strStateFlag, c.stateFlag) << c.attributes;
        EXPECT_STREQ(pOrder->m_strQreduced, c.reduced) << c.attributes;
        EXPECT_STREQ(pOrder->m_strQremain, c.open) << c.attributes;
    }
    // Action 41 passes through; 2, an empty value and a missing attribute become 99.
    const struct {
        const char* action;
        const char* code;
    } actions[] = { { "Action='41'", "41" }, { "Action='2'", "99" }, { "Action=''", "99" }, { "", "99" } };
    for (const auto& a : actions) {
        MirrorResult mirror;
        QueryDay(Section(0, std::string("<Row><Detail><Subrow ") + a.action + " /></Detail></Row>"), &mirror);
        CFutOrderRecord* pOrder = At<CFutOrderRecord>(mirror, 0);
        ASSERT_NE(pOrder->m_pDetails, nullptr);
        EXPECT_STREQ(ActionOf(*pOrder, 0)->Member(1), a.code) << a.action;
    }
}

TEST(FutTradeQuery, TheSectionsComeInTheirOwnOrderEachSortedItsWay)
{
    // The rows are not sent in the expected order, which is newest first: late 101500, ms
    // 100000999, early 093015. Compared as plain numbers, the nine-digit time would outrank 101500
    // and put ms first. The row bare has a time but no date, so its creation time is not taken and
    // it sorts last.
    const std::string orders = Section(0,
        "<Row OrderNo='early' CreateTime='20261231 093015' BS='B' Cond='F' IsPreOrder='y' UpdateTime='20261231 093016'"
        " ConfirmTime='20261231 093017' />"
        "<Row OrderNo='bare' CreateTime='101500' />"
        "<Row OrderNo='late' CreateTime='20261231 101500' BS2='MS'>"
        "<Detail><Subrow Action='0' CreateTime='20261231 101500' BS='S' Qcancel='1' ConfirmTime='20261231 101501' />"
        "<Subrow Action='4' /><Subrow Action='7' /></Detail></Row>"
        "<Row OrderNo='ms' CreateTime='20261231 100000999' />");
    const std::string fills = Section(1, "<Row OrderNo='f1' TDate='20261231' MatchTime='093000' OMID='1' BS='S' />"
                                         "<Row OrderNo='f2' TDate='20261231' MatchTime='110000' OMID='2' />");
    const std::string positions = Section(2, "<Row ProductType='1' CommID='TXF' BS='B' Offset='o' />"
                                             "<Row ProductType='0' CommID='MXF' TDate='20261231' Qty='2' />"
                                             "<Row ProductType='2' CommID='TXO' />"
                                             "<Row ProductType='3' CommID='TEO' />");
    const std::string totals = Section(3, "<Row CommID='TXF' BS='S' BS2='OB' SortKey='k' />");
    MirrorResult mirror;
    // Type 5 and the Data element without a Type add no record. The count below is therefore 4
    // orders, 3 fills from two separate elements, 4 positions and 1 total, which makes 12. The
    // later indexes follow from it: fills from 4, positions from 7, the total at 11.
    QueryDay(orders + Section(5, "<Row OrderNo='skipped' />") + "<Data><Row OrderNo='untyped' /></Data>" + fills
            + Section(1, "<Row OrderNo='f0' TDate='20261230' MatchTime='120000' OMID='3' />") + positions + totals,
        &mirror);
    ASSERT_EQ(mirror.m_records.GetSize(), 12);
    const char* orderNos[] = { "late", "ms", "early", "bare" };
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(At<CFutOrderRecord>(mirror, i), nullptr) << i;
        EXPECT_STREQ(At<CFutOrderRecord>(mirror, i)->m_strOrderNo, orderNos[i]) << i;
    }
    CFutOrderRecord& late = *At<CFutOrderRecord>(mirror, 0);
    ASSERT_NE(late.m_pDetails, nullptr);
    ASSERT_EQ(late.m_pDetails->GetSize(), 3);
    // In an action, member 1 is the code, 2 and 3 the split creation time, 4 Qcancel, 11 the side
    // with S as 2, and 30 the time part of ConfirmTime. The actions keep the order in which the
    // row sent them.
    EXPECT_STREQ(ActionOf(late, 0)->Member(1), "0");
    EXPECT_STREQ(ActionOf(late, 0)->Member(2), "20261231");
    EXPECT_STREQ(ActionOf(late, 0)->Member(3), "101500");
    EXPECT_STREQ(ActionOf(late, 0)->Member(4), "1");
    EXPECT_STREQ(ActionOf(late, 0)->Member(11), "2");
    EXPECT_STREQ(ActionOf(late, 0)->Member(30), "101501");
    EXPECT_STREQ(ActionOf(late, 1)->Member(1), "4");
    EXPECT_STREQ(ActionOf(late, 2)->Member(1), "99");
    // Side letters map to numbers: MS to 4 here, B to 1 and S to 2 in the checks below, and OB in
    // the totals to 5.
    EXPECT_STREQ(late.m_strSide2, "4");
    CFutOrderRecord& early = *At<CFutOrderRecord>(mirror, 2);
    // An order row without a Detail element keeps a null m_pDetails, not an empty list, so code
    // that walks the actions must test the pointer first.
    EXPECT_EQ(early.m_pDetails, nullptr);
    EXPECT_STREQ(early.m_strSide, "1");
    EXPECT_STREQ(early.m_strCond, "1");
    EXPECT_STREQ(early.m_strOrderType, "1");
    EXPECT_STREQ(early.m_strUpdateTime, "093016");
    EXPECT_STREQ(early.m_strConfirmDate, "20261231");
    EXPECT_STREQ(early.m_strConfirmTime, "093017");
    EXPECT_STREQ(At<CFutOrderRecord>(mirror, 3)->m_strCreateDate, "");
    EXPECT_STREQ(At<CFutOrderRecord>(mirror, 3)->m_strCond, "99");
    // Each fills element sorts alone.
    const char* fillNos[] = { "f2", "f1", "f0" };
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(At<CFutMatchRecord>(mirror, 4 + i), nullptr) << i;
        EXPECT_STREQ(At<CFutMatchRecord>(mirror, 4 + i)->Member(20), fillNos[i]);
        EXPECT_STREQ(At<CFutMatchRecord>(mirror, 4 + i)->m_strKind, "1");
    }
    EXPECT_STREQ(At<CFutMatchRecord>(mirror, 5)->Member(9), "2");
    const char* contracts[] = { "MXF", "TEO", "TXF", "TXO" };
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(At<CFutPositionRecord>(mirror, 7 + i), nullptr) << i;
        EXPECT_STREQ(At<CFutPositionRecord>(mirror, 7 + i)->Member(6), contracts[i]);
        EXPECT_STREQ(At<CFutPositionRecord>(mirror, 7 + i)->m_strKind, "2");
    }
    EXPECT_STREQ(At<CFutPositionRecord>(mirror, 7)->Member(12), "2");
    EXPECT_STREQ(At<CFutPositionRecord>(mirror, 7)->Member(17), "20261231");
    EXPECT_STREQ(At<CFutPositionRecord>(mirror, 9)->Member(8), "1");
    EXPECT_STREQ(At<CFutPositionRecord>(mirror, 9)->Member(38), "o");
    CFutPositionTotalRecord* pTotal = At<CFutPositionTotalRecord>(mirror, 11);
    ASSERT_NE(pTotal, nullptr);
    EXPECT_STREQ(pTotal->m_strKind, "3");
    EXPECT_STREQ(pTotal->Member(6), "TXF");
    EXPECT_STREQ(pTotal->Member(7), "2");
    EXPECT_STREQ(pTotal->Member(16), "5");
    EXPECT_STREQ(pTotal->Member(30), "k");
    EXPECT_EQ(pTotal->GetIntKey1(), 0);
    CStringArray keys;
    EXPECT_EQ(pTotal->GetKeys(keys), 0);
    // Without a mirror nothing is kept, and the answer still succeeds.
    EXPECT_NE(QueryDay(orders + fills, nullptr).find("<Result Code='0'>"), std::string::npos);
}

// The mirror may hold records from an earlier request, and the reply may
// send fills first: every action still lands on the order of its own row.
TEST(FutTradeQuery, AnActionStaysOnItsOwnOrder)
{
    // The order old is sent first but sorts after new, so attaching actions by the row's position
    // in the reply would give new the action of old. The two orders differ in the number of
    // actions, 1 and 2, and in their codes, so a mix-up shows.
    const std::string orderRows = "<Row OrderNo='old' CreateTime='20261231 090000'><Detail><Subrow Action='1' />"
                                  "</Detail></Row>"
                                  "<Row OrderNo='new' CreateTime='20261231 100000'><Detail><Subrow Action='3' />"
                                  "<Subrow Action='4' /></Detail></Row>";
    // Fills, for which At gives null, and the order named held that was there beforehand are left
    // out. nFirstOrder is where the newest of the added orders must be.
    auto check = [](MirrorResult& mirror, int nFirstOrder) {
        for (INT_PTR i = 0; i < mirror.m_records.GetSize(); ++i) {
            auto* pOrder = At<CFutOrderRecord>(mirror, static_cast<int>(i));
            if (pOrder == nullptr || pOrder->m_strOrderNo.IsEmpty() || pOrder->m_strOrderNo == "held")
                continue;
            ASSERT_NE(pOrder->m_pDetails, nullptr) << pOrder->m_strOrderNo.GetString();
            const bool bNew = pOrder->m_strOrderNo == "new";
            ASSERT_EQ(pOrder->m_pDetails->GetSize(), bNew ? 2 : 1);
            EXPECT_STREQ(ActionOf(*pOrder, 0)->Member(1), bNew ? "3" : "1");
        }
        EXPECT_STREQ(At<CFutOrderRecord>(mirror, nFirstOrder)->m_strOrderNo, "new");
    };
    {
        MirrorResult mirror;
        mirror.m_records.Add(static_cast<CMirrorRecord*>(new CFutOrderRecord));
        At<CFutOrderRecord>(mirror, 0)->m_strOrderNo = "held";
        mirror.m_records.Add(static_cast<CMirrorRecord*>(new CFutMatchRecord));
        // Two records are in the mirror already and the fill is added before the orders, so f is
        // at 2, new at 3 and old at 4. The held order must keep its null details: a position
        // counted from the start of the mirror would put an action on it.
        QueryDay(Section(1, "<Row OrderNo='f' />") + Section(0, orderRows), &mirror);
        ASSERT_EQ(mirror.m_records.GetSize(), 5);
        EXPECT_EQ(At<CFutOrderRecord>(mirror, 0)->m_pDetails, nullptr);
        check(mirror, 3);
    }
    {
        MirrorResult mirror;
        mirror.m_records.Add(static_cast<CMirrorRecord*>(new CFutOrderRecord));
        At<CFutOrderRecord>(mirror, 0)->m_strOrderNo = "held";
        mirror.m_records.Add(static_cast<CMirrorRecord*>(new CFutMatchRecord));
        // This parser is given the order rows without typed sections or a fill, so new follows the
        // two earlier records directly, at 2.
        CXMLParser_efQueryAll all;
        Records(all, orderRows, &mirror);
        ASSERT_EQ(mirror.m_records.GetSize(), 4);
        EXPECT_EQ(At<CFutOrderRecord>(mirror, 0)->m_pDetails, nullptr);
        check(mirror, 2);
    }
}

TEST(FutTradeQuery, PastOrdersFollowTheirStateAndAlwaysCarryTheirCreationTime)
{
    // With Qoriginal 8 and Qcurrent 5, state 50 gives a reduction of 8 - 5 = 3; state 95 gives 0
    // and sets the flag in field 19.
    const struct {
        const char* state;
        const char* reduced;
        const char* flag;
    } cases[] = { { "50", "3", "0" }, { "95", "0", "1" } };
    for (const auto& c : cases)
        for (bool bWide : { false, true }) {
            CXMLParser_efQueryHisOrder narrow;
            CXMLParser_efQueryHisOrder2 wide;
            CXMLParser& parser = bWide ? static_cast<CXMLParser&>(wide) : narrow;
            std::vector<Record> records
                = Records(parser, std::string("<Row Qoriginal='8' Qcurrent='5' State='") + c.state + "' />");
            ASSERT_EQ(records.size(), 1u);
            EXPECT_EQ(records[0].fields[15], c.reduced) << c.state;
            EXPECT_EQ(records[0].fields[19], c.flag) << c.state;
            // The row has no CreateTime, yet field 17 must be present and empty. The count is
            // asked before fields[17] is read, because an empty value alone would not tell an
            // empty field from a missing one.
            EXPECT_EQ(records[0].fields.count(17), 1u);
            EXPECT_EQ(records[0].fields[17], "");
            EXPECT_EQ(records[0].fields[18], "");
        }
    // Order a is the older one but is sent first, so in both results it moves to index 1.
    const std::string rows = "<Row OrderNo='a' CreateTime='20261230 150000' OrgCond='F' BS='MB'>"
                             "<Detail><Subrow Action='7' Cond='I' CreateTime='20261230 150001' /></Detail></Row>"
                             "<Row OrderNo='b' CreateTime='20261231 083000' />";
    CXMLParser_efQueryHisOrder narrow;
    std::vector<Record> plain = Records(narrow, rows);
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[0].fields[13], "b");
    EXPECT_EQ(plain[1].fields[4], "3");
    // The narrow form leaves out the actions and field 33, which the wide one fills with 1 for
    // OrgCond F.
    EXPECT_TRUE(plain[1].details.empty());
    EXPECT_EQ(plain[1].fields.count(33), 0u);
    CXMLParser_efQueryHisOrder2 wide;
    std::vector<Record> full = Records(wide, rows);
    ASSERT_EQ(full.size(), 2u);
    EXPECT_EQ(full[1].fields[17], "20261230");
    EXPECT_EQ(full[1].fields[33], "1");
    EXPECT_EQ(full[1].fields[29], "");
    ASSERT_EQ(full[1].details.size(), 1u);
    EXPECT_EQ(full[1].details[0][0], "99");
    EXPECT_EQ(full[1].details[0][2], "150001");
    EXPECT_EQ(full[1].details[0][17], "2");
    EXPECT_EQ(full[1].details[0].count(12), 1u);
}
