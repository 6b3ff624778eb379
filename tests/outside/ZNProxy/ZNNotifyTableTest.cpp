/*
 * Exercises the table that holds notification records between posting and fetching, without a
 * window or a running library. Merging an update either opens a new record, and returns true with
 * a new handle, or joins the waiting record of the same code and kind, and returns false with the
 * old handle. Fetching hands the record out and ends its life, so the next update opens another.
 * The helpers build an update with one changed field and turn a fetched record back into values
 * that can be compared.
 */
#include "outside/ZNProxy/ZNNotifyTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Makes an update in which only the price has changed. Fields without a change must hold
// ZN_NOVALUE, because the zero left by memset would read as a real value. The first tick index is
// marked in the same way.
ZNSymbolNotify Update(LPCSTR pszCode, std::vector<int> lists, int nPrice)
{
    ZNSymbolNotify record;
    memset(&record, 0, sizeof(record));
    // One byte less than the array is copied, so the zero from memset ends even a code that is cut
    // short.
    strncpy(record.m_szCode, pszCode, sizeof(record.m_szCode) - 1);
    for (int& value : record.m_nValues)
        value = ZN_NOVALUE;
    record.m_nFirstTick = ZN_NOVALUE;
    for (int list : lists)
        ZNAddList(record, list);
    // The mask bit and the value belong together: the bit says which entries of the values are
    // changes.
    record.m_dwMask = ZNFieldBit(ZNF_PRICE);
    record.m_nValues[ZNF_PRICE] = nPrice;
    return record;
}

// Takes the record out of the table, so a handle can be used here once. A failed fetch is reported
// as a test failure.
ZNSymbolNotify Fetched(CZNNotifyTable& table, LPARAM hNotify)
{
    BYTE bytes[ZN_NOTIFY_SIZE];
    int kind = 0;
    EXPECT_TRUE(table.Fetch(hNotify, bytes, &kind));
    ZNSymbolNotify record;
    memcpy(&record, bytes, sizeof(record));
    return record;
}

std::vector<int> ListsOf(const ZNSymbolNotify& record)
{
    std::vector<int> lists;
    for (int i = 0; i < record.m_lists.m_nCount; ++i)
        lists.push_back(record.m_lists.m_nLists[i]);
    return lists;
}

} // namespace

TEST(ZNNotifyTable, UnfetchedUpdatesOfOneCodeMergeIntoTheUnionOfTheirLists)
{
    struct {
        const char* name;
        std::vector<int> first;
        std::vector<int> second;
        std::vector<int> merged;
    } cases[] = {
        {"same list once", {1}, {1}, {1}},
        {"both lists", {1}, {9}, {1, 9}},
        {"none and one", {}, {1}, {1}},
        {"overlap", {1, 2, 3}, {3, 4}, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        // Each case gets its own table, so no record of an earlier case is there to be joined.
        CZNNotifyTable table;
        LPARAM first = 0;
        LPARAM second = 0;
        ASSERT_TRUE(table.Merge(ZNS_SymbolTick, Update("2330.TW", c.first, 100), 0, &first)) << c.name;
        EXPECT_FALSE(table.Merge(ZNS_SymbolTick, Update("2330.TW", c.second, 105), 0, &second)) << c.name;
        // The joined update gives back the handle of the first, since the receiver was told only
        // of that one.
        EXPECT_EQ(second, first) << c.name;
        const ZNSymbolNotify record = Fetched(table, first);
        EXPECT_EQ(ListsOf(record), c.merged) << c.name;
        // Lists are united but values are replaced: 100 then 105 leaves 105.
        EXPECT_EQ(record.m_nValues[ZNF_PRICE], 105) << c.name;
    }
}

TEST(ZNNotifyTable, AMergeBeyondTwentyFiveListsKeepsTwentyFive)
{
    CZNNotifyTable table;
    std::vector<int> low;
    std::vector<int> high;
    // Gives 1 to 20 and 21 to 40, forty different lists in all. The first record has room for five
    // more, so 21 to 25 enter and 26 onward are dropped.
    for (int list = 1; list <= 20; ++list) {
        low.push_back(list);
        high.push_back(list + 20);
    }
    LPARAM handle = 0;
    LPARAM joined = 0;
    ASSERT_TRUE(table.Merge(ZNS_SymbolChange, Update("2330.TW", low, 100), 0, &handle));
    EXPECT_FALSE(table.Merge(ZNS_SymbolChange, Update("2330.TW", high, 100), 0, &joined));
    const ZNSymbolNotify record = Fetched(table, handle);
    EXPECT_EQ(record.m_lists.m_nCount, ZN_TICKLIST_MAX);
    EXPECT_TRUE(ZNAreListsFull(record));
    EXPECT_TRUE(ZNNamesList(record, 25));
    EXPECT_FALSE(ZNNamesList(record, 26));
}

TEST(ZNNotifyTable, OtherCodesKindsAndRebuiltListsStayApart)
{
    CZNNotifyTable table;
    // The four updates differ in code or in kind, so each one must open its own record. Two of
    // them name no list at all, which doesn't make them join.
    LPARAM handles[4] = {};
    EXPECT_TRUE(table.Merge(ZNS_SymbolTick, Update("2330.TW", {1}, 100), 0, &handles[0]));
    EXPECT_TRUE(table.Merge(ZNS_SymbolTick, Update("2317.TW", {1}, 100), 0, &handles[1]));
    EXPECT_TRUE(table.Merge(ZNS_SymbolChange, Update("2330.TW", {}, 100), 0, &handles[2]));
    ZNSymbolNotify rebuilt = Update("2330.TW", {}, 100);
    rebuilt.m_rebuilt.m_nList = ZN_TICKLIST_TRADES;
    rebuilt.m_rebuilt.m_nFirst = 40;
    rebuilt.m_rebuilt.m_nCount = 50;
    EXPECT_TRUE(table.Merge(ZNS_SymbolTickListChange, rebuilt, 0, &handles[3]));
    EXPECT_EQ(table.GetCount(), 4);

    // A second rebuild of the list before the fetch: reloaded from the earlier index.
    rebuilt.m_rebuilt.m_nFirst = 10;
    rebuilt.m_rebuilt.m_nCount = 60;
    LPARAM joined = 0;
    EXPECT_FALSE(table.Merge(ZNS_SymbolTickListChange, rebuilt, 0, &joined));
    const ZNSymbolNotify record = Fetched(table, handles[3]);
    // The merged record must let the receiver reload all that either rebuild touched, so it names
    // index 10 and not 40, with the new count of 60.
    EXPECT_EQ(record.m_rebuilt.m_nFirst, 10);
    EXPECT_EQ(record.m_rebuilt.m_nCount, 60);

    // Fetched, the code's next update is a new record.
    Fetched(table, handles[0]);
    LPARAM next = 0;
    EXPECT_TRUE(table.Merge(ZNS_SymbolTick, Update("2330.TW", {1}, 100), 0, &next));
    // The used handle isn't given out again for the next record, so an old message can't fetch new
    // data.
    EXPECT_NE(next, handles[0]);
}
