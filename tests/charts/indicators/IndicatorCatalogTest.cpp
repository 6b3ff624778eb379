/*
 * Pins down the indicator catalog: the order and size of its groups, the id and command number of
 * chosen entries, and the names loaded from two language packs. Tests walk GROUPS, ask
 * GetIndicatorGroupInfo for a count and pass each index below it to BuildIndicatorGroup. Names
 * depend on the resource handle set at that moment, so the pack test sets it before any lookup.
 */
#include "charts/indicators/IndicatorCatalog.h"

#include "outside/muUtil/StrUtil.h"
#include "platform/win32.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Listed in display order, so the array index is also the expected group order.
const UINT GROUPS[] = {1000, 2000, 0, 100, 200};

TEST(IndicatorCatalogTest, GroupsInDisplayOrder)
{
    const int sizes[] = {31, 17, 34, 14, 17};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(GetIndicatorGroupOrder(GROUPS[i]), i);
        EXPECT_EQ(GetIndicatorGroupSize(i), sizes[i]);
    }
    // An unknown group sorts just behind the five known ones, and that position has size 0.
    EXPECT_EQ(GetIndicatorGroupOrder(7), 5);
    EXPECT_EQ(GetIndicatorGroupSize(5), 0);
    EXPECT_EQ(GetIndicatorGroupSize(-1), 0);

    const IndicatorGroupInfo none = GetIndicatorGroupInfo(7);
    EXPECT_EQ(none.nCount, 0);
    EXPECT_TRUE(none.strName.IsEmpty());
    const IndicatorCatalogEntry empty = BuildIndicatorGroup(7, 0);
    EXPECT_EQ(empty.nID, 0);
    EXPECT_EQ(empty.command.first, 0);
}

TEST(IndicatorCatalogTest, EntriesAndCommands)
{
    // Group 1000 has 31 entries, so index 30 is the last and 31 already gives the empty entry.
    const IndicatorCatalogEntry last = BuildIndicatorGroup(1000, 30);
    EXPECT_EQ(last.nID, 1031);
    EXPECT_EQ(last.command.first, 8831);
    EXPECT_EQ(BuildIndicatorGroup(1000, 31).nID, 0);
    // As a UINT, -1 becomes the largest value and must be refused like any index past the end.
    EXPECT_EQ(BuildIndicatorGroup(1000, static_cast<UINT>(-1)).nID, 0);
    // Index 9 holds id 101, so an id in this group cannot be derived by adding the index to 100.
    EXPECT_EQ(BuildIndicatorGroup(100, 9).nID, 101);
    EXPECT_EQ(BuildIndicatorGroup(100, 9).command.first, 8701);
    EXPECT_EQ(BuildIndicatorGroup(200, 16).command.first, 8764);
    EXPECT_EQ(BuildIndicatorGroup(2000, 16).command.first, 8867);
    EXPECT_EQ(BuildIndicatorGroup(0, 0).command.first, 8651);

    // Every id appears once, 102 and the overlays never.
    std::set<int> ids;
    for (UINT nGroup : GROUPS) {
        const int nCount = GetIndicatorGroupInfo(nGroup).nCount;
        for (int i = 0; i < nCount; ++i) {
            const IndicatorCatalogEntry entry = BuildIndicatorGroup(nGroup, static_cast<UINT>(i));
            // insert reports false in second when the id is already in the set, which exposes
            // duplicates across groups too.
            EXPECT_TRUE(ids.insert(entry.nID).second) << entry.nID;
            EXPECT_GE(entry.command.first, 8651);
            EXPECT_LE(entry.command.first, 8867);
        }
    }
    // 31 + 17 + 34 + 14 + 17 = 113, the sizes expected in the first test.
    EXPECT_EQ(ids.size(), 113u);
    EXPECT_EQ(ids.count(102), 0u);
    EXPECT_EQ(ids.count(3001), 0u);
}

// The names of the groups and entries come from the language packs.
TEST(IndicatorCatalogTest, NamesResolveInBothPacks)
{
    struct Case {
        const char* pack;
        const char* group1000;
        const char* rsi;
    } cases[] = {
        {"muVersion", "價格指標", "RSI 相對強弱指標"},
        {"muVersionTWCN", "价格指标", "RSI 相对强弱指标"},
    };
    for (const Case& c : cases) {
        HMODULE pack = LoadLibrary(c.pack);
        ASSERT_NE(pack, nullptr) << c.pack;
        // Must precede the lookups below, which read their strings from the pack set here.
        ZulSetResourceHandle(pack);
        EXPECT_STREQ(GetIndicatorGroupInfo(1000).strName, c.group1000);
        EXPECT_STREQ(BuildIndicatorGroup(1000, 0).command.second, c.rsi);
        for (UINT nGroup : GROUPS) {
            const IndicatorGroupInfo info = GetIndicatorGroupInfo(nGroup);
            EXPECT_FALSE(info.strName.IsEmpty()) << c.pack << " group " << nGroup;
            for (int i = 0; i < info.nCount; ++i) {
                const IndicatorCatalogEntry entry = BuildIndicatorGroup(nGroup, static_cast<UINT>(i));
                EXPECT_FALSE(entry.command.second.IsEmpty()) << c.pack << " id " << entry.nID;
            }
        }
        // The overlays' line names and the missing-value text too.
        for (UINT nString : {44090u, 44091u, 44092u, 41129u, 41130u, 41172u, 41178u, 41169u})
            EXPECT_FALSE(CStrUtil::LoadResourceString(nString).IsEmpty()) << c.pack << " " << nString;
        // The handle is reset before the pack is unloaded, so it never refers to a freed module.
        ZulSetResourceHandle(nullptr);
        FreeLibrary(pack);
    }
}

} // namespace
