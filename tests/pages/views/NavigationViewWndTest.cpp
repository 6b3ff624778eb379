/*
 * Checks how a navigation view reads its query and which menu nodes it keeps for a trade type;
 * both static functions hand their results back through reference arguments.
 */
#include "pages/views/NavigationViewWnd.h"

#include "pages/MenuSet.h"

#include <gtest/gtest.h>

TEST(NavigationViewWnd, TheQueryNamesTheModuleTheColumnsAndTheSuffix)
{
    // Columns that are missing or not a number read as 0. After a module number the suffix runs
    // from the first semicolon, which it keeps. The outputs start as -1 and "old", so one left
    // unset would show.
    struct Case {
        const char* pszQuery;
        int nModuleID;
        int nColumns;
        const char* pszSuffix;
    } const cases[] = {
        {"1200,3;ABC", 1200, 3, ";ABC"},
        {"1200", 1200, 0, ""},
        {";1200", 0, 0, ""},
        {",4", 0, 0, ""},
        {"7,x", 7, 0, ""},
        {"7;a;b", 7, 0, ";a;b"},
        {"", 0, 0, ""},
    };
    for (const Case& c : cases) {
        int nModuleID = -1;
        int nColumns = -1;
        CString strSuffix = "old";
        CNavigationViewWnd::ParseQuery(c.pszQuery, nModuleID, nColumns, strSuffix);
        EXPECT_EQ(nModuleID, c.nModuleID) << c.pszQuery;
        EXPECT_EQ(nColumns, c.nColumns) << c.pszQuery;
        EXPECT_STREQ(strSuffix, c.pszSuffix) << c.pszQuery;
    }
}

TEST(NavigationViewWnd, NodesAreKeptByTheirAccessFlagAgainstTheTradeType)
{
    CMenuMap map;
    // The third value is the access flag. Flag 0 is kept for each trade type here; any other must
    // share a bit with it, so flag 3 passes for both 1 and 2, and trade type 0 leaves only "a".
    map.m_nodes = {{"all", "a", 0}, {"one", "b", 1}, {"two", "c", 2}, {"both", "d", 3}};
    struct Case {
        int nTradeType;
        const char* pszKept;
    } const cases[] = {
        {0, "a"},
        {2, "acd"},
        {1, "abd"},
    };
    for (const Case& c : cases) {
        CStringArray texts;
        CStringArray links;
        CNavigationViewWnd::KeptNodes(map, c.nTradeType, texts, links);
        CString strKept;
        for (INT_PTR i = 0; i < links.GetSize(); ++i)
            strKept += links[i];
        EXPECT_STREQ(strKept, c.pszKept) << c.nTradeType;
        EXPECT_EQ(texts.GetSize(), links.GetSize());
    }
}
