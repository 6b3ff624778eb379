// The quick report's decisions as tables: which kind takes an account type,
// what a trade notification asks of the pane, the login texts it follows,
// the stable order its lists sort their rows in, and where a Hong Kong
// order's row goes.
#include "outside/muTrade/Order.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "panes/reports/QuickReportPaneImpl.h"
#include "panes/reports/QuickReportProviders.h"
#include "platform/kit/XTPReportRecords.h"
#include "trade/records/QuickOverseasAuthQuery.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace {
// Feeds fixed inputs to the pane's static decision functions, the row sorter and the time-ordered
// insert, and compares the results with literal tables. The notification cases build a raw byte
// record and parse it twice, for the selected account and for another one. The sorting and
// insertion tests tag each entry with an index or order number, so the final sequence shows both
// where a row went and how ties were settled.
typedef CQuickReportPaneImpl Impl;

std::array<BYTE, ZK_NOTIFY_RECORD_SIZE> Record(int nAt72 = 0, int nAt76 = 0, int nAt148 = 0)
{
    // The braces zero the whole record, so a field that a case leaves out reads as 0.
    std::array<BYTE, ZK_NOTIFY_RECORD_SIZE> record {};
    ZKPPutInt(record.data(), 72, nAt72);
    ZKPPutInt(record.data(), 76, nAt76);
    ZKPPutInt(record.data(), 148, nAt148);
    return record;
}
}

TEST(QuickReportTables, AccountTypesGoToTheFirstKindThatTakesThem)
{
    // Type 0 fits every kind and goes to stock first.
    const int kinds[] = {Impl::KIND_STOCK, Impl::KIND_STOCK, Impl::KIND_FUTOPT, Impl::KIND_HK, Impl::KIND_STOCK};
    for (int nType = 0; nType < 5; ++nType)
        EXPECT_EQ(Impl::KindOfType(nType), kinds[nType]) << nType;
    // Types outside 0 to 4 belong to no kind, which is reported as -1 on either side of the range.
    EXPECT_EQ(Impl::KindOfType(5), -1);
    EXPECT_EQ(Impl::KindOfType(-1), -1);
    // KindOfType gives just one answer for type 0, so acceptance by the other kinds has to be
    // asked of each in turn.
    for (int nKind = 0; nKind < 3; ++nKind)
        EXPECT_TRUE(Impl::KindAcceptsType(nKind, 0)) << nKind;
    EXPECT_FALSE(Impl::KindAcceptsType(Impl::KIND_STOCK, 2));
    EXPECT_FALSE(Impl::KindAcceptsType(Impl::KIND_FUTOPT, 4));
    EXPECT_EQ(Impl::KindCode(Impl::KIND_HK), 3);
}

TEST(QuickReportTables, TradeNotificationsByKindAndAccount)
{
    struct Case {
        int nKind;
        std::array<BYTE, ZK_NOTIFY_RECORD_SIZE> record;
        int nSelectedAction, nSelectedFlags;
        int nOtherAction, nOtherFlags;
        BOOL bOtherNotice;
    };
    // For kind 0 the value at 72 decides: 100 counts only with 1 at 76 and then queries for other
    // accounts too, 300 queries for the selected one, and 200 does nothing. For kind 2 the flags
    // grow from 0 to 3 to 7 as 72 and then 76 are set. For kind 5 a 1 at 148 raises 3 to 7.
    const Case cases[] = {
        {0, Record(100, 1), Impl::ACTION_QUERY, 7, Impl::ACTION_QUERY, 7, TRUE},
        {0, Record(100, 0), Impl::ACTION_NONE, 0, Impl::ACTION_NONE, 0, FALSE},
        {0, Record(300), Impl::ACTION_QUERY, 7, Impl::ACTION_NONE, 0, TRUE},
        {0, Record(200, 1), Impl::ACTION_NONE, 0, Impl::ACTION_NONE, 0, FALSE},
        {1, Record(), Impl::ACTION_QUERY, 5, Impl::ACTION_NONE, 0, TRUE},
        {2, Record(0, 0), Impl::ACTION_QUERY, 0, Impl::ACTION_NONE, 0, TRUE},
        {2, Record(1, 0), Impl::ACTION_QUERY, 3, Impl::ACTION_NONE, 0, TRUE},
        {2, Record(1, 1), Impl::ACTION_QUERY, 7, Impl::ACTION_NONE, 0, TRUE},
        {3, Record(), Impl::ACTION_NONE, 2, Impl::ACTION_NONE, 0, TRUE},
        {4, Record(), Impl::ACTION_MATCH, 7, Impl::ACTION_NONE, 0, TRUE},
        {5, Record(0, 0, 0), Impl::ACTION_ORDER, 3, Impl::ACTION_NONE, 0, TRUE},
        {5, Record(0, 0, 1), Impl::ACTION_ORDER, 7, Impl::ACTION_NONE, 0, TRUE},
    };
    for (const Case& c : cases) {
        const Impl::NotifyAction selected = Impl::ParseTradeNotify(c.nKind, c.record.data(), TRUE, 5);
        EXPECT_EQ(selected.nAction, c.nSelectedAction) << "kind " << c.nKind;
        EXPECT_EQ(selected.nFlags, c.nSelectedFlags) << "kind " << c.nKind;
        // The selected account gets no notice in any case, even where kind 3 yields ACTION_NONE
        // with flags 2.
        EXPECT_FALSE(selected.bNotice) << "kind " << c.nKind;
        const Impl::NotifyAction other = Impl::ParseTradeNotify(c.nKind, c.record.data(), FALSE, 5);
        EXPECT_EQ(other.nAction, c.nOtherAction) << "kind " << c.nKind;
        EXPECT_EQ(other.nFlags, c.nOtherFlags) << "kind " << c.nKind;
        EXPECT_EQ(other.bNotice, c.bOtherNotice) << "kind " << c.nKind;
    }
    // Kind 4 gives ACTION_MATCH when it has a record, so ACTION_NONE here comes from the null
    // pointer alone.
    const Impl::NotifyAction none = Impl::ParseTradeNotify(4, nullptr, TRUE, 7);
    EXPECT_EQ(none.nAction, Impl::ACTION_NONE);
    EXPECT_FALSE(none.bNotice);
    EXPECT_EQ(Impl::ParseTradeNotify(6, Record().data(), FALSE, 7).bNotice, FALSE) << "kinds past 5 are not the pane's";
}

TEST(QuickReportTables, LoginTextsGiveTheStateAndTheService)
{
    // Starting at -1 means that neither expected state, 2 or 0, can pass without being parsed.
    int nState = -1;
    CString strTSID;
    EXPECT_TRUE(Impl::ParseLoginText("2 SIMBROKER", nState, strTSID));
    EXPECT_EQ(nState, 2);
    EXPECT_EQ(strTSID, "SIMBROKER");
    EXPECT_TRUE(Impl::ParseLoginText("0 ", nState, strTSID));
    EXPECT_EQ(nState, 0);
    // The string still held SIMBROKER from the call before, so an empty service must overwrite it.
    EXPECT_TRUE(strTSID.IsEmpty());
    EXPECT_FALSE(Impl::ParseLoginText("", nState, strTSID));
    // A text without a leading state number is refused, even if it names a service.
    EXPECT_FALSE(Impl::ParseLoginText("SIMBROKER", nState, strTSID));
    const CString strLong(std::string(100, 'S').c_str());
    EXPECT_TRUE(Impl::ParseLoginText("2 " + strLong, nState, strTSID));
    // 63 characters and the terminator fill the 64 bytes; the other 37 of the 100 are dropped and
    // the parse still succeeds.
    EXPECT_EQ(strTSID.GetLength(), 63) << "the service id is read into 64 bytes";
}

TEST(QuickReportTables, RowsSortStablyWithNothingFirst)
{
    // The first field ranks the value's type, 1 for text and 2 for number, ahead of its content; a
    // default value ranks before both.
    const auto text = [](const char* psz) { return CQuickReportSortValue {1, psz, 0}; };
    const auto number = [](double d) { return CQuickReportSortValue {2, CString(), d}; };
    std::vector<std::pair<CQuickReportSortKey, int>> entries = {
        {{number(2), number(0)}, 0},
        {{CQuickReportSortValue {}, number(0)}, 1},
        {{number(1), number(0)}, 2},
        {{number(2), number(0)}, 3},
        {{text("A"), number(0)}, 4},
        {{number(1), number(0)}, 5},
    };
    SortQuickReportEntries(entries, 1);
    std::vector<int> order;
    for (const auto& entry : entries)
        order.push_back(entry.second);
    EXPECT_EQ(order, (std::vector<int> {1, 4, 2, 5, 0, 3})) << "nothing, then texts, then numbers; equal keys keep data order";
    // Descending reverses the comparison, not the list: 0 stays before 3 and 2 before 5, where a
    // plain reversal would give 3, 0, 5, 2, 4, 1.
    SortQuickReportEntries(entries, -1);
    order.clear();
    for (const auto& entry : entries)
        order.push_back(entry.second);
    EXPECT_EQ(order, (std::vector<int> {0, 3, 2, 5, 4, 1}));
    // The buy-sell key: trade kind first, then side.
    std::vector<std::pair<CQuickReportSortKey, int>> sides = {
        {{number(2), number('S')}, 0}, {{number(0), number('S')}, 1}, {{number(0), number('B')}, 2}};
    // Entries 1 and 2 tie on trade kind 0, so the side decides, and 'B' is less than 'S'. Entry 0
    // has kind 2 and goes last whatever its side.
    SortQuickReportEntries(sides, 1);
    EXPECT_EQ(sides[0].second, 2);
    EXPECT_EQ(sides[1].second, 1);
    EXPECT_EQ(sides[2].second, 0);
}

TEST(QuickReportTables, HongKongOrdersOfPriceTypeFiveGoOnTopAndEachGroupNewestFirst)
{
    struct Placed {
        const char* pszNo;
        int nPriceType;
        time_t tTime;
    };
    // G's time stops at E, whose time cell holds no date.
    const Placed placed[] = {{"A", 1, 100000}, {"B", 5, 50000}, {"C", 1, 200000}, {"D", 5, 300000},
        {"E", 1, 0}, {"F", 1, 150000}, {"G", 1, 50000}};
    std::vector<std::unique_ptr<COrder>> orders;
    CXTPReportRecords records;
    for (const Placed& entry : placed) {
        auto order = std::make_unique<COrder>();
        order->m_strOrderNo = entry.pszNo;
        order->m_nPriceType = entry.nPriceType;
        order->m_tOrderTime = entry.tTime;
        auto* pRow = new CQuickOverseasAuthQuery(FALSE, std::make_unique<CRowCmdLinkArray>(), std::unique_ptr<COrder>(order.get()), FALSE);
        // The last argument picks the group: TRUE puts the row among those on top, where only
        // their own times count. B at 50000 therefore stays above C at 200000.
        EXPECT_TRUE(CQuickRecordListProvider::InsertByTime(&records, pRow, *order, entry.nPriceType == 5));
        orders.push_back(std::move(order));
    }
    CString strPlaced;
    for (int i = 0; i < records.GetCount(); ++i)
        strPlaced += static_cast<CStockTradeRec*>(records.GetAt(i))->GetOrder()->m_strOrderNo;
    // After A to E the list is DBCAE. F at 150000 goes between C and A, and G at 50000 passes A
    // but lands before E, giving DBCFAGE.
    EXPECT_EQ(strPlaced, CString("DBCFAGE"));

    // With no list to insert into, the call must report FALSE.
    EXPECT_FALSE(CQuickRecordListProvider::InsertByTime(nullptr,
        new CQuickOverseasAuthQuery(FALSE, std::make_unique<CRowCmdLinkArray>(), std::unique_ptr<COrder>(orders[0].get()), FALSE), *orders[0], FALSE));
}
