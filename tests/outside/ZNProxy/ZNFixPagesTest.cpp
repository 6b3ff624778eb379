#include "outside/ZNProxy/ZNFixPages.h"

#include "outside/ZNProxy/ZNProxy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<ZNGroupEntry> SubGroups(int nID, const char* pszCode)
{
    void* pBlock = nullptr;
    int nCount = -1;
    EXPECT_TRUE(ZNGetSubGroup(nID, pszCode, &pBlock, &nCount)) << nID;
    const auto* pEntries = static_cast<const ZNGroupEntry*>(pBlock);
    std::vector<ZNGroupEntry> entries(pEntries, pEntries + (pEntries != nullptr ? nCount : 0));
    ZNFreeBuffer(pBlock);
    return entries;
}

std::vector<std::string> Pages(int nID, const char* pszCode)
{
    void* pBlock = nullptr;
    int nCount = -1;
    EXPECT_TRUE(ZNGetGroupSymbol(nID, pszCode, &pBlock, &nCount, 1)) << nID;
    std::vector<std::string> pages;
    const auto* pSymbols = static_cast<const ZNGroupSymbol*>(pBlock);
    for (int i = 0; pSymbols != nullptr && i < nCount; ++i)
        pages.push_back(pSymbols[i].m_szSymbol);
    ZNFreeBuffer(pBlock);
    return pages;
}

// The view walks two levels below the root and looks no deeper.
TEST(ZNFixPages, TheRootsTwoLevelsListPages0100To0112InOrder)
{
    std::vector<std::string> pages;
    std::vector<ZNGroupEntry> groups = SubGroups(ZN_FIXPAGE_ROOT_GROUP, "");
    ASSERT_EQ(groups.size(), 2u);
    for (const ZNGroupEntry& group : groups) {
        ASSERT_NE(group.m_bHasSubGroups, 0) << group.m_szCode;
        EXPECT_TRUE(Pages(group.m_nGroupID, group.m_szCode).empty()) << "pages lie only in the sub-groups";
        for (const ZNGroupEntry& sub : SubGroups(group.m_nGroupID, group.m_szCode)) {
            EXPECT_EQ(sub.m_bHasSubGroups, 0) << sub.m_szCode;
            for (const std::string& page : Pages(sub.m_nGroupID, sub.m_szCode))
                pages.push_back(page);
        }
    }
    std::vector<std::string> expected;
    for (int i = 100; i <= 112; ++i)
        expected.push_back("0" + std::to_string(i) + ".HK");
    EXPECT_EQ(pages, expected);
}

TEST(ZNFixPages, UnknownGroupsAndMissingOutputsAreRefused)
{
    void* pBlock = nullptr;
    int nCount = 0;
    EXPECT_FALSE(ZNGetSubGroup(99, "", &pBlock, &nCount));
    EXPECT_FALSE(ZNGetSubGroup(71, "HKMOVER", &pBlock, &nCount)) << "an id with another group's code";
    EXPECT_FALSE(ZNGetGroupSymbol(ZN_FIXPAGE_ROOT_GROUP, "", &pBlock, &nCount, 1));
    EXPECT_FALSE(ZNGetSubGroup(ZN_FIXPAGE_ROOT_GROUP, "", nullptr, &nCount));
    EXPECT_FALSE(ZNGetGroupSymbol(711, "", &pBlock, nullptr, 1));
}

} // namespace
