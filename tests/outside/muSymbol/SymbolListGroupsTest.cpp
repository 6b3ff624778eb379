/*
 * Checks CSymbolListGroups, which takes a flat list of codes and headers apart into groups, edits
 * them and puts the flat list together again. Each case starts from the same six items, applies an
 * edit and compares the joined result. Accepted edits must give the exact new order, and refused
 * ones must return FALSE and leave the order untouched.
 */
#include "outside/muSymbol/SymbolListGroups.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

std::vector<CString> Items(std::initializer_list<const char*> texts)
{
    std::vector<CString> items;
    for (const char* text : texts)
        items.push_back(text);
    return items;
}

// Puts the groups back into list form through ToItems, so both the grouping and the order are
// checked in one text.
std::string Joined(const CSymbolListGroups& groups)
{
    std::string text;
    for (const CString& item : groups.ToItems())
        text += (text.empty() ? "" : ",") + std::string(item.GetString());
    return text;
}

// Splits into a head with one code, 電子 with two and 金融 with one. The row numbers in the cases
// below rely on this layout.
const std::vector<CString> kList = Items({"2330.TW", "電子:", "2317.TW", "2454.TW", "金融:", "2881.TW"});

} // namespace

TEST(SymbolListGroups, HeadersSplitTheListAndComeBackAsTheyWere)
{
    const CSymbolListGroups groups(kList);
    ASSERT_EQ(groups.GetCount(), 2);
    EXPECT_STREQ(groups.GetName(0), "電子");
    EXPECT_STREQ(groups.GetName(1), "金融");
    EXPECT_EQ(groups.GetCodes(CSymbolListGroups::kHead)->size(), 1u);
    EXPECT_EQ(groups.GetCodes(0)->size(), 2u);
    // Groups are numbered from 0, so 2 is one past the last and gives null instead of an empty
    // group.
    EXPECT_EQ(groups.GetCodes(2), nullptr);
    EXPECT_EQ(Joined(groups), "2330.TW,電子:,2317.TW,2454.TW,金融:,2881.TW");
}

TEST(SymbolListGroups, EachEditGivesTheListItsNewOrder)
{
    // Moving a group takes its codes along. MoveCode takes the source group, the row in it and the
    // target group, and appends at the target's end: MoveCode(0, 1, 1) takes 2454.TW from 電子 and
    // puts it behind 2881.TW. A group that loses its last code keeps its header, as the final case
    // shows.
    const struct {
        const char* pszWhat;
        std::function<BOOL(CSymbolListGroups&)> edit;
        const char* pszAfter;
    } cases[] = {
        {"add", [](CSymbolListGroups& g) { return g.Add("航運"); }, "2330.TW,電子:,2317.TW,2454.TW,金融:,2881.TW,航運:"},
        {"rename", [](CSymbolListGroups& g) { return g.Rename(1, "銀行"); }, "2330.TW,電子:,2317.TW,2454.TW,銀行:,2881.TW"},
        {"rename to its own name", [](CSymbolListGroups& g) { return g.Rename(0, "電子"); },
            "2330.TW,電子:,2317.TW,2454.TW,金融:,2881.TW"},
        // Deleting a group never drops its symbols: they join the group before.
        {"delete the first", [](CSymbolListGroups& g) { return g.Delete(0); }, "2330.TW,2317.TW,2454.TW,金融:,2881.TW"},
        {"delete the last", [](CSymbolListGroups& g) { return g.Delete(1); }, "2330.TW,電子:,2317.TW,2454.TW,2881.TW"},
        {"down", [](CSymbolListGroups& g) { return g.Move(0, 1); }, "2330.TW,金融:,2881.TW,電子:,2317.TW,2454.TW"},
        {"up", [](CSymbolListGroups& g) { return g.Move(1, -1); }, "2330.TW,金融:,2881.TW,電子:,2317.TW,2454.TW"},
        {"symbol to a group", [](CSymbolListGroups& g) { return g.MoveCode(0, 1, 1); },
            "2330.TW,電子:,2317.TW,金融:,2881.TW,2454.TW"},
        {"symbol out of the groups", [](CSymbolListGroups& g) { return g.MoveCode(1, 0, CSymbolListGroups::kHead); },
            "2330.TW,2881.TW,電子:,2317.TW,2454.TW,金融:"},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so no edit builds on another.
        CSymbolListGroups groups(kList);
        EXPECT_TRUE(c.edit(groups)) << c.pszWhat;
        EXPECT_EQ(Joined(groups), c.pszAfter) << c.pszWhat;
    }
}

TEST(SymbolListGroups, RefusedEditsChangeNothing)
{
    // Calls joined by || all run only while each returns FALSE, so one wrongly accepted edit makes
    // the whole case fail.
    const struct {
        const char* pszWhat;
        std::function<BOOL(CSymbolListGroups&)> edit;
    } cases[] = {
        {"empty name", [](CSymbolListGroups& g) { return g.Add(""); }},
        {"taken without case", [](CSymbolListGroups& g) { return g.Add("電子") || g.Rename(1, "電子"); }},
        {"colon or comma", [](CSymbolListGroups& g) { return g.Add("a:b") || g.Add("a,b"); }},
        // A header longer than the lists file keeps would be dropped at the next start.
        {"too long", [](CSymbolListGroups& g) { return g.Add("一二三四五六七"); }},
        {"no such group", [](CSymbolListGroups& g) {
             return g.Rename(2, "x") || g.Delete(CSymbolListGroups::kHead) || g.Delete(2) || g.Move(2, -1);
         }},
        {"past the ends", [](CSymbolListGroups& g) { return g.Move(0, -1) || g.Move(1, 1) || g.Move(0, 2); }},
        {"bad symbol moves", [](CSymbolListGroups& g) {
             // 電子 has rows 0 and 1, so 2 and -1 miss. Its own group is no valid target either, and
             // there is no group 5.
             return g.MoveCode(0, 2, 1) || g.MoveCode(0, -1, 1) || g.MoveCode(0, 0, 0) || g.MoveCode(0, 0, 5);
         }},
    };
    for (const auto& c : cases) {
        CSymbolListGroups groups(kList);
        EXPECT_FALSE(c.edit(groups)) << c.pszWhat;
        EXPECT_EQ(Joined(groups), "2330.TW,電子:,2317.TW,2454.TW,金融:,2881.TW") << c.pszWhat;
    }
    CSymbolListGroups groups(kList);
    // One character shorter than the refused name above, which places the length limit between the
    // two.
    EXPECT_TRUE(groups.Add("一二三四五六"));
}
