#include "outside/ZNProxy/ZNProxy.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ZNUtil, SplitGivesThePiecesBetweenSeparatorsInOrder)
{
    struct {
        const char* m_pszText;
        char m_cSeparator;
        int m_nFlag;
        std::vector<const char*> m_parts;
    } const cases[] = {
        {"3-1,20,300", ',', 0, {"3-1", "20", "300"}},
        {"a,,b,", ',', 0, {"a", "", "b", ""}},
        {"a,,b,", ',', 1, {"a", "b"}},
        {"", ',', 0, {""}},
        {"", ',', 1, {}},
        {"台積電;鴻海", ';', 0, {"台積電", "鴻海"}},
        {"no separator", '\0', 0, {"no separator"}},
    };
    for (const auto& c : cases) {
        CStringArray parts;
        ASSERT_EQ(ZNUtil_gfnSplit(c.m_pszText, c.m_cSeparator, parts, c.m_nFlag), static_cast<int>(c.m_parts.size()))
            << c.m_pszText;
        for (size_t i = 0; i < c.m_parts.size(); i++)
            EXPECT_EQ(parts[static_cast<INT_PTR>(i)], c.m_parts[i]) << c.m_pszText << " " << i;
    }
    CStringArray parts;
    parts.Add("stale");
    EXPECT_EQ(ZNUtil_gfnSplit(nullptr, ',', parts, 0), 0);
    EXPECT_EQ(parts.GetSize(), 0);
}
