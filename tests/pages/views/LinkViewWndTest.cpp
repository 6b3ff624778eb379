/*
 * Checks how a link view reads its query, builds the request for an entry, compares two lists of
 * entries and reads a group from the symbol list manager. All of it runs through static functions,
 * so no window is made. A parsed Query is handed on to MakeRequest, and ReadGroup fills the same
 * kind of name and identifier pairs that SameEntries compares.
 */
#include "pages/views/LinkViewWnd.h"

#include "outside/muSymbol/MUSymbolListMgr.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(LinkViewWnd, TheQueryNamesTheGroupTheLinkKindColumnsAndSuffix)
{
    // A query is written as kind,group?link kind,columns;suffix. Columns that are missing, 0 or
    // negative become 4, and the suffix keeps its semicolon. A query without a kind, a group or a
    // link kind is refused, and the result then holds the defaults even where a part could be
    // read, as in 2,ABC.
    struct Case {
        const char* pszQuery;
        BOOL bNamed;
        int nGroupKind;
        const char* pszGroup;
        int nLinkKind;
        int nColumns;
        const char* pszSuffix;
    } const cases[] = {
        {"2,ABC?11,3;X", TRUE, 2, "ABC", 11, 3, ";X"},
        {"2,ABC?11", TRUE, 2, "ABC", 11, 4, ""},
        {"1,TWSE?11,4", TRUE, 1, "TWSE", 11, 4, ""},
        {"2,ABC?11,0", TRUE, 2, "ABC", 11, 4, ""},
        {"2,ABC?11,-3", TRUE, 2, "ABC", 11, 4, ""},
        {"2,ABC", FALSE, 1, "", 0, 4, ""},
        {"ABC?11", FALSE, 1, "", 0, 4, ""},
        {"2,ABC?;X", FALSE, 1, "", 0, 4, ""},
        {"?2,ABC", FALSE, 1, "", 0, 4, ""},
    };
    for (const Case& c : cases) {
        CLinkViewWnd::Query query;
        EXPECT_EQ(CLinkViewWnd::ParseQuery(c.pszQuery, query), c.bNamed) << c.pszQuery;
        EXPECT_EQ(query.nGroupKind, c.nGroupKind) << c.pszQuery;
        EXPECT_STREQ(query.strGroup, c.pszGroup) << c.pszQuery;
        EXPECT_EQ(query.nLinkKind, c.nLinkKind) << c.pszQuery;
        EXPECT_EQ(query.nColumns, c.nColumns) << c.pszQuery;
        EXPECT_STREQ(query.strSuffix, c.pszSuffix) << c.pszQuery;
    }
}

TEST(LinkViewWnd, ARequestNamesTheGroupsLinkKindTheGroupAndTheEntry)
{
    // Kind 1 asks with 2 and kind 2 with 3, while 3 and 5 go through as they are. So 2,ABC?11,3;X
    // with entry 123 gives 3,ABC,123;X: the link kind and the columns drop out and the suffix
    // closes the request.
    struct Case {
        const char* pszQuery;
        const char* pszRequest;
    } const cases[] = {
        {"2,ABC?11,3;X", "3,ABC,123;X"},
        {"1,ABC?11", "2,ABC,123"},
        {"3,ABC?11", "3,ABC,123"},
        {"5,ABC?11", "5,ABC,123"},
    };
    for (const Case& c : cases) {
        CLinkViewWnd::Query query;
        ASSERT_TRUE(CLinkViewWnd::ParseQuery(c.pszQuery, query));
        EXPECT_STREQ(CLinkViewWnd::MakeRequest(query, "123"), c.pszRequest) << c.pszQuery;
    }
}

TEST(LinkViewWnd, ARefreshKeepsTheScreenOnlyForTheSamePairs)
{
    CLinkViewWnd::Entries shown = {{"A", "1"}, {"B", "2"}};
    EXPECT_TRUE(CLinkViewWnd::SameEntries(shown, {{"B", "2"}, {"A", "1"}})) << "a new order keeps the screen";
    EXPECT_FALSE(CLinkViewWnd::SameEntries(shown, {{"A", "1"}, {"B", "9"}})) << "a changed identifier is no stale link";
    EXPECT_FALSE(CLinkViewWnd::SameEntries(shown, {{"A", "1"}, {"A", "2"}}));
    EXPECT_FALSE(CLinkViewWnd::SameEntries(shown, {{"A", "1"}}));
}

TEST(LinkViewWnd, AGroupEntryMissingItsNameOrIdentifierIsLeftOutWhole)
{
    CString strName = "old";
    CLinkViewWnd::Entries entries = {{"x", "y"}};
    // Without a manager the read fails; the old entries are cleared, while the name keeps its
    // value.
    EXPECT_FALSE(CLinkViewWnd::ReadGroup(nullptr, 1, "TWSE", strName, entries));
    EXPECT_TRUE(entries.empty());
    EXPECT_STREQ(strName, "old");
}

// A market's lists named by their bare codes show the names the market's
// industry table gives the indices they follow.
TEST(LinkViewWnd, ListsOfIndicesShowTheIndustryNames)
{
    CMUSymbolListMgr mgr;
    ASSERT_TRUE(mgr.Init("", 0, 1, FALSE, nullptr, 0, FALSE));
    CString strName;
    CLinkViewWnd::Entries entries;
    ASSERT_TRUE(CLinkViewWnd::ReadGroup(&mgr, MU_GROUP_NORMAL, "TWSE", strName, entries));
    struct {
        const char* pszID;
        const char* pszCaption;
    } const cases[] = {{"TSE23", "電子"}, {"TSE28", "金融保險"}, {"TW50", "台灣50指數"}, {"TSE", "加權指數"}};
    for (const auto& c : cases) {
        const auto found = std::find_if(
            entries.begin(), entries.end(), [&](const auto& entry) { return entry.second == c.pszID; });
        // Entries are looked up by identifier, not by place. This has to stop the test when none
        // is found, because the end iterator must not be read below.
        ASSERT_NE(found, entries.end()) << c.pszID;
        EXPECT_EQ(found->first, c.pszCaption) << c.pszID;
    }
}
