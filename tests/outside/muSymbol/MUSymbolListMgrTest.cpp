/*
 * Drives CMUSymbolListMgr through its public calls and checks what comes back: list edits, the
 * saved file, market groups, list ids and the rows handed to the quote library. Each test makes
 * its own manager and calls Init before asking it for anything. Where saved state matters, a
 * second manager starts on the same temp folder, so its answers can only come from the file.
 * Groups are reached in two steps, first a handle from an id or a comma-separated path, then
 * counts and members through that handle. CListID objects hold a type and an id and get their name
 * and codes from a manager.
 */
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StaticKey.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Gives a user list's codes as one comma-separated text, so a whole list and its order can be
// compared at once. The type is fixed to MU_LIST_USER, so a type-6 list cannot be read through it.
CString Items(const CMUSymbolListMgr& mgr, LPCTSTR id)
{
    CString codes;
    mgr.GetSymbolListIDs(MU_LIST_USER, id, codes, nullptr);
    return codes;
}

} // namespace

TEST(MUSymbolListMgr, ListsEditSaveAndLoadAgain)
{
    zultest::CTempFolder folder;
    {
        // The inner scope ends this manager before the second one loads, so nothing held in memory
        // can reach the later checks.
        CMUSymbolListMgr mgr;
        ASSERT_TRUE(mgr.Init(folder.Path().c_str(), 0, 1, FALSE, nullptr, 0, FALSE));
        int index = -1;
        // The default index has to be one that GetMUSymbolListInfo accepts for user lists, even
        // before any list has been added.
        ASSERT_TRUE(mgr.GetDefaultListIdx(&index));
        MUSymbolListInfo info;
        ASSERT_TRUE(mgr.GetMUSymbolListInfo(index, &info, MU_LIST_USER));

        // An entry that ends in a colon is a group header, but it takes a row like a symbol does.
        // The count is therefore 3 for two symbols, and the first symbol is at row 1.
        ASSERT_TRUE(mgr.AddSymbolList("MINE", MU_LIST_USER, "電子", "半導體:,2330.TW,2454.TW", FALSE));
        EXPECT_EQ(mgr.GetMUSymbolCount("MINE", MU_LIST_USER), 3);
        SymbolInfo record;
        ASSERT_TRUE(mgr.GetMUSymbolInfo("MINE", 0, &record, MU_LIST_USER));
        EXPECT_STREQ(record.m_szCode, "半導體:");
        ASSERT_TRUE(mgr.GetMUSymbolInfo("MINE", 1, &record, MU_LIST_USER));
        // Only the code was passed in, so the manager has to fill in the name and the exchange of
        // the record itself.
        EXPECT_STREQ(record.m_szName, "台積電");
        EXPECT_EQ(record.m_nExchID, ZN_EXCH_TWSE);

        // With 0 as the last argument the new code goes in after the given row: 2317.TW becomes
        // row 2, behind 2330.TW at row 1.
        EXPECT_TRUE(mgr.InsertSymbolList("MINE", 1, "2317.TW", 0));
        EXPECT_EQ(Items(mgr, "MINE"), "半導體:,2330.TW,2317.TW,2454.TW");
        // Traced from 半導體:,2330,2317,2454: the swap of rows 1 and 3 gives 半導體:,2454,2317,2330, the
        // replacement puts 2603 at row 2, and deleting row 0 takes the header away. Rows are
        // renumbered after each edit, so the order of these calls matters.
        EXPECT_TRUE(mgr.SwapSymbolList("MINE", 1, 3));
        EXPECT_TRUE(mgr.ReplaceSymbolList("MINE", 2, "2603.TW"));
        EXPECT_TRUE(mgr.DeleteSymbolList("MINE", 0));
        EXPECT_EQ(Items(mgr, "MINE"), "2454.TW,2603.TW,2330.TW");

        // The calls run while the array is being filled, one after another on the same three-row
        // list. Rows 9, 3 and 5 lie past its last row, 2. A code may not hold the comma that
        // separates codes, nor be 21 characters long, and a list id may be neither empty nor 37
        // characters long.
        struct {
            BOOL ok;
            BOOL result;
        } rejected[] = {
            {mgr.InsertSymbolList("MINE", 9, "2330.TW", 1), FALSE},
            {mgr.InsertSymbolList("MINE", 0, "A,B", 1), FALSE},
            {mgr.ReplaceSymbolList("MINE", 0, "ABCDEFGHIJKLMNOPQRSTU"), FALSE},
            {mgr.DeleteSymbolList("MINE", 3), FALSE},
            {mgr.SwapSymbolList("MINE", 0, 5), FALSE},
            {mgr.DeleteSymbolList("NONE", 0), FALSE},
            {mgr.AddSymbolList("", MU_LIST_USER, "x", "", FALSE), FALSE},
            {mgr.AddSymbolList("0123456789012345678901234567890123456", MU_LIST_USER, "x", "", FALSE), FALSE},
        };
        for (const auto& r : rejected)
            EXPECT_EQ(r.ok, r.result);
        // A refused edit must leave no trace, so the text is the same as before the calls above.
        EXPECT_EQ(Items(mgr, "MINE"), "2454.TW,2603.TW,2330.TW");

        ASSERT_TRUE(mgr.AddSymbolList("SIX", MU_LIST_TYPE6, "六", "0050.TW", FALSE));
        // Type-6 lists take inserts but not deletes.
        EXPECT_TRUE(mgr.InsertSymbolList("SIX", 0, "0056.TW", 1));
        EXPECT_FALSE(mgr.DeleteSymbolList("SIX", 0));
        // The save has to come before the scope closes, as the next manager knows only what is in
        // the folder.
        ASSERT_TRUE(mgr.SaveSymbolList());
    }
    CMUSymbolListMgr mgr;
    // Init fills this array with list names. Two come back, 電子 being the second, after the list
    // that a new folder starts with; the type-6 list adds none.
    CStringArray names;
    ASSERT_TRUE(mgr.Init(folder.Path().c_str(), 0, 1, FALSE, &names, 0, FALSE));
    EXPECT_EQ(Items(mgr, "MINE"), "2454.TW,2603.TW,2330.TW");
    EXPECT_EQ(mgr.GetMUSymbolListCount(MU_LIST_TYPE6), 1);
    EXPECT_TRUE(mgr.CheckSymbolListExist("SIX", MU_LIST_TYPE6));
    // A list is found by its id and type together, so the right id under the wrong type counts as
    // missing.
    EXPECT_FALSE(mgr.CheckSymbolListExist("SIX", MU_LIST_USER));
    ASSERT_EQ(names.GetSize(), 2);
    EXPECT_EQ(names[1], "電子");

    // SetData binds only the type and id. The name and the codes stay to be fetched from the
    // manager by SetNameAndList, which fails for an id the manager does not have.
    CListID id;
    id.SetData(MU_LIST_USER, "MINE", 1);
    ASSERT_TRUE(id.SetNameAndList(&mgr));
    EXPECT_EQ(id.GetName(), "電子");
    EXPECT_EQ(id.GetSymbolList(), "2454.TW,2603.TW,2330.TW");
    CListID missing(MU_LIST_USER, "NONE");
    EXPECT_FALSE(missing.SetNameAndList(&mgr));
}

TEST(MUSymbolListMgr, AnUnreadableListsFileFailsInit)
{
    zultest::CTempFolder folder;
    // The stream is a temporary that ends with this statement, so the cut-off text is flushed and
    // the file closed before Init opens it.
    std::ofstream(folder.File(MU_SYMBOLLIST_FILE)) << "<SymbolLists><List";
    CMUSymbolListMgr mgr;
    EXPECT_FALSE(mgr.Init(folder.Path().c_str(), 0, 1, FALSE, nullptr, 0, FALSE));
}

TEST(MUSymbolListMgr, GroupsByExchangeAndTag)
{
    CMUSymbolListMgr mgr;
    ASSERT_TRUE(mgr.Init("", 0, 1, FALSE, nullptr, 0, FALSE));
    ASSERT_GT(mgr.GetGroupCount(MU_GROUP_NORMAL, nullptr), 0);
    GroupInfo info;
    ASSERT_TRUE(mgr.GetGroupInfo(MU_GROUP_NORMAL, nullptr, 0, &info));
    EXPECT_EQ(info.m_nKind, MU_GROUP_NORMAL);
    EXPECT_STREQ(info.m_szID, "TWSE");

    HANDLE top = nullptr;
    ASSERT_TRUE(mgr.GetGroupHandle(MU_GROUP_NORMAL, "TWSE", &top, FALSE));
    ASSERT_GT(mgr.GetGroupCount(MU_GROUP_NORMAL, top), 0);
    HANDLE sub = nullptr;
    // With TRUE the text is a path from the top group down, parent and child parted by a comma;
    // with FALSE it is a single id looked up by itself. Both ways must lead to the same handle for
    // TW50.
    ASSERT_TRUE(mgr.GetGroupHandle(MU_GROUP_NORMAL, "TWSE,TW50", &sub, TRUE));
    HANDLE byName = nullptr;
    ASSERT_TRUE(mgr.GetGroupHandle(MU_GROUP_NORMAL, "TW50", &byName, FALSE));
    EXPECT_EQ(sub, byName);
    int count = mgr.GetGroupSymbolCount(sub);
    ASSERT_GT(count, 0);
    SymbolInfo member;
    ASSERT_TRUE(mgr.GetGroupSymbolInfo(sub, 0, &member));
    EXPECT_EQ(member.m_nExchID, ZN_EXCH_TWSE);
    // Valid rows run from 0 to count - 1, so count itself is the first one refused.
    EXPECT_FALSE(mgr.GetGroupSymbolInfo(sub, count, &member));
    // A known parent is not enough: the path fails as a whole when its last part is unknown,
    // instead of stopping at TWSE.
    EXPECT_FALSE(mgr.GetGroupHandle(MU_GROUP_NORMAL, "TWSE,NOSUCH", &sub, TRUE));

    // The same tags as special groups, each over every market.
    ASSERT_EQ(mgr.GetGroupCount(MU_GROUP_SPECIAL, nullptr), 1);
    ASSERT_TRUE(mgr.GetGroupInfo(MU_GROUP_SPECIAL, nullptr, 0, &info));
    EXPECT_EQ(info.m_nKind, MU_GROUP_SPECIAL);
    HANDLE hTags = nullptr;
    ASSERT_TRUE(mgr.GetGroupHandle(MU_GROUP_SPECIAL, info.m_szID, &hTags, TRUE));
    // The special group gathers a tag over every market and the normal one over TWSE alone. The
    // counts agree only while no other market has a symbol with one of these tags, so such a
    // symbol in the market data would fail this check.
    for (const char* pszTag : {"TSE", "TSE23", "TW50"}) {
        HANDLE hTag = nullptr;
        ASSERT_TRUE(mgr.GetGroupHandle(MU_GROUP_SPECIAL, (std::string(info.m_szID) + "," + pszTag).c_str(), &hTag, TRUE))
            << pszTag;
        HANDLE hNormal = nullptr;
        ASSERT_TRUE(mgr.GetGroupHandle(MU_GROUP_NORMAL, (std::string("TWSE,") + pszTag).c_str(), &hNormal, TRUE));
        EXPECT_EQ(mgr.GetGroupSymbolCount(hTag), mgr.GetGroupSymbolCount(hNormal)) << pszTag;
    }

    char* records = nullptr;
    int n = 0;
    // With -1 for both leading arguments the call returns as many records as the symbol table
    // holds.
    ASSERT_TRUE(mgr.GetSymbolInfos(-1, -1, &records, &n));
    EXPECT_EQ(n, mgr.GetSymbolTableMgr()->GetCount());
    // The manager allocated the buffer and the caller owns it. It has to be released with free,
    // not delete.
    free(records);
}

// Walked as the bid/ask pane walks them: each sub-group's last symbol is its market.
TEST(MUSymbolListMgr, BidAskGroupsEndWithTheirMarkets)
{
    CMUSymbolListMgr mgr;
    ASSERT_TRUE(mgr.Init("", 0, 1, FALSE, nullptr, 0, FALSE));
    // Filled in walk order, so the comparison at the end checks the order and the number of
    // sub-groups as well as the codes.
    std::vector<std::string> markets;
    for (int g = 0; g < mgr.GetGroupCount(MU_GROUP_BIDASK, nullptr); ++g) {
        GroupInfo top;
        ASSERT_TRUE(mgr.GetGroupInfo(MU_GROUP_BIDASK, nullptr, g, &top));
        EXPECT_EQ(top.m_nKind, MU_GROUP_BIDASK);
        HANDLE hTop = nullptr;
        ASSERT_TRUE(mgr.GetGroupHandle(MU_GROUP_BIDASK, top.m_szID, &hTop, TRUE));
        for (int s = 0; s < mgr.GetGroupCount(MU_GROUP_BIDASK, hTop); ++s) {
            GroupInfo sub;
            ASSERT_TRUE(mgr.GetGroupInfo(MU_GROUP_BIDASK, hTop, s, &sub));
            HANDLE hSub = nullptr;
            // Sub-groups are opened by the full path, top id then sub id, because GetGroupInfo
            // gives the sub-group's own id only.
            ASSERT_TRUE(mgr.GetGroupHandle(MU_GROUP_BIDASK, (std::string(top.m_szID) + "," + sub.m_szID).c_str(), &hSub, TRUE));
            const int count = mgr.GetGroupSymbolCount(hSub);
            // Stops the test on an empty group, where count - 1 would ask for row -1.
            ASSERT_GT(count, 0);
            SymbolInfo last;
            ASSERT_TRUE(mgr.GetGroupSymbolInfo(hSub, count - 1, &last));
            markets.emplace_back(last.m_szCode);
        }
    }
    EXPECT_EQ(markets, (std::vector<std::string>{"TSE.TW", "OTC.TW"}));
}

TEST(MUSymbolListMgr, IndexMemberGroupsAreGroupsOfTheLists)
{
    // The index fields read below come from the simulated market, so it is connected first and
    // closed again by ZNFini. The second time argument is in milliseconds: 10 * 3600000 is ten
    // hours.
    ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(20240614, 10 * 3600000LL)));
    CMUSymbolListMgr mgr;
    ASSERT_TRUE(mgr.Init("", 0, 1, FALSE, nullptr, 0, FALSE));

    // Each row has an index, a symbol inside its group and one outside. The lower-case 2330.tw
    // checks that membership ignores case, and the outsiders are taken from both the same market
    // and another one.
    struct {
        const char* m_pszIndex;
        const char* m_pszMember;
        const char* m_pszOther;
    } const cases[] = {
        {"TSE23.TW", "2330.tw", "2881.TW"},
        {"TW50.TW", "2317.TW", "0700.HK"},
        {"HSI.HK", "0700.HK", "2330.TW"},
    };
    for (const auto& c : cases) {
        CString group;
        // The field's value is itself a group path, so the same text serves GetGroupHandle and
        // FindSymoblInGroupList unchanged.
        ASSERT_TRUE(CStaticKey::GetExtAttrField(c.m_pszIndex, 10, "V1", group)) << c.m_pszIndex;
        HANDLE hGroup = nullptr;
        EXPECT_TRUE(mgr.GetGroupHandle(MU_GROUP_NORMAL, group, &hGroup, TRUE)) << group;
        EXPECT_TRUE(mgr.FindSymoblInGroupList(group, c.m_pszMember)) << group;
        EXPECT_FALSE(mgr.FindSymoblInGroupList(group, c.m_pszOther)) << group;
    }
    CString none;
    // An ordinary stock has no such field, so the read returns FALSE.
    EXPECT_FALSE(CStaticKey::GetExtAttrField("2330.TW", 10, "V1", none));
    // An unknown path answers FALSE just as a missing member does, so callers cannot tell the two
    // apart by the result.
    EXPECT_FALSE(mgr.FindSymoblInGroupList("TWSE,NOSUCH", "2330.TW"));
    ZNFini();
}

// What a page keeps of a list and how the page's list ids are bound again.
TEST(MUSymbolListMgr, ListIdTextsAndNamesBindToTheManagersLists)
{
    CMUSymbolListMgr mgr;
    ASSERT_TRUE(mgr.Init("", 0, 1, FALSE, nullptr, 0, FALSE));
    ASSERT_TRUE(mgr.AddSymbolList("MINE", MU_LIST_USER, "電子", "2330.TW,2454.TW", FALSE));
    ASSERT_TRUE(mgr.AddSymbolList("SIX", MU_LIST_TYPE6, "六", "2317.TW", FALSE));
    EXPECT_EQ(mgr.GetMUSymbolListName("MINE", MU_LIST_USER), "電子");
    EXPECT_EQ(mgr.GetSymoblIDList("MINE", MU_LIST_USER), "2330.TW,2454.TW");
    // Name lookups report a miss as an empty text, both for a known id under the other type and
    // for an unknown group.
    EXPECT_EQ(mgr.GetMUSymbolListName("MINE", MU_LIST_TYPE6), "");
    EXPECT_EQ(mgr.GetGroupName(MU_GROUP_NORMAL, "TWSE"), "上市");
    EXPECT_EQ(mgr.GetGroupName(MU_GROUP_NORMAL, "NOSUCH"), "");

    // The id and the name must both match, so MINE under another name is not found. With
    // m_bAnyKind FALSE only user lists are searched, which is why SIX turns up only when it is
    // TRUE.
    struct {
        const char* m_pszID;
        const char* m_pszName;
        BOOL m_bAnyKind;
        BOOL m_bExists;
    } const checks[] = {
        {"MINE", "電子", FALSE, TRUE}, {"MINE", "其他", FALSE, FALSE}, {"SIX", "六", FALSE, FALSE},
        {"SIX", "六", TRUE, TRUE}, {"NONE", "", TRUE, FALSE},
    };
    for (const auto& c : checks)
        EXPECT_EQ(mgr.CheckListAndNameExist(c.m_pszID, c.m_pszName, c.m_bAnyKind), c.m_bExists) << c.m_pszID;

    // The text form is type:id|name|codes, and m_pszString is the short type:id form expected
    // back. Codes may be left out, as in the second row. Without a number before the colon nothing
    // is parsed, and the id stays at type 0 with empty fields, which prints as 0:.
    struct {
        const char* m_pszText;
        BOOL m_bParsed;
        int m_nType;
        const char* m_pszID;
        const char* m_pszName;
        const char* m_pszList;
        const char* m_pszString;
    } const texts[] = {
        {"1:MINE|電子|2330.TW,2454.TW", TRUE, 1, "MINE", "電子", "2330.TW,2454.TW", "1:MINE"},
        {"6:SIX|六", TRUE, 6, "SIX", "六", "", "6:SIX"},
        {"2:TWSE,TW50", TRUE, 2, "TWSE,TW50", "", "", "2:TWSE,TW50"},
        // Only lists of types 1 and 6 carry a name and codes.
        {"3:A|b|c", TRUE, 3, "A|b|c", "", "", "3:A|b|c"},
        {"MINE", FALSE, 0, "", "", "", "0:"},
        {":MINE", FALSE, 0, "", "", "", "0:"},
        {"x1:MINE", FALSE, 0, "", "", "", "0:"},
    };
    for (const auto& c : texts) {
        CListID id;
        EXPECT_EQ(id.FromStringForList(c.m_pszText), c.m_bParsed) << c.m_pszText;
        EXPECT_EQ(id.GetType(), c.m_nType) << c.m_pszText;
        EXPECT_EQ(id.GetID(), c.m_pszID) << c.m_pszText;
        EXPECT_EQ(id.GetName(), c.m_pszName) << c.m_pszText;
        EXPECT_EQ(id.GetSymbolList(), c.m_pszList) << c.m_pszText;
        EXPECT_EQ(id.GetString(), c.m_pszString) << c.m_pszText;
        CListID back;
        // The short form of an empty id, 0:, parses as well, so this holds for the rejected rows
        // too.
        EXPECT_TRUE(back.FromString(id.GetString()));
        // The copy was read from type:id and has no name or codes, yet it must equal the first.
        // Equality therefore does not look at those two fields.
        EXPECT_TRUE(back == id) << c.m_pszText;
    }
    CListID full;
    ASSERT_TRUE(full.FromStringForList("1:MINE|電子|2330.TW,2454.TW"));
    EXPECT_EQ(full.GetStringForList(), "1:MINE|電子|2330.TW,2454.TW");

    CListID byName;
    byName.SetData(MU_LIST_USER, "", 0);
    // Here the lookup goes the other way: the id is empty, and the manager's list with this name
    // supplies both the id and the codes. Only lists of the id's own type are searched, so 六 is
    // not found below.
    ASSERT_TRUE(byName.SetNameAndList("電子", &mgr));
    EXPECT_EQ(byName.GetID(), "MINE");
    EXPECT_EQ(byName.GetSymbolList(), "2330.TW,2454.TW");
    EXPECT_FALSE(byName.SetNameAndList("六", &mgr));
    // The overload with two texts writes the fields directly and asks no manager; the id stays as
    // it was.
    byName.SetNameAndList("", "");
    EXPECT_EQ(byName.GetName(), "");
    EXPECT_EQ(byName.GetID(), "MINE");

    // The exchange after the dot is matched without case and rewritten in place, and the result
    // tells whether anything changed. A text with no code before the dot is left alone, so .TE
    // keeps its ending.
    struct {
        const char* m_pszSymbol;
        BOOL m_bChanged;
        const char* m_pszAfter;
    } const symbols[] = {
        {"2330.TE", TRUE, "2330.TW"}, {"2330.te", TRUE, "2330.TW"}, {"2330.TW", FALSE, "2330.TW"},
        {"TE", FALSE, "TE"}, {".TE", FALSE, ".TE"}, {"", FALSE, ""},
    };
    for (const auto& c : symbols) {
        CString symbol = c.m_pszSymbol;
        EXPECT_EQ(CMUSymbolListMgr::ReplaceSymbolListExchID(symbol, "TE", "TW"), c.m_bChanged) << c.m_pszSymbol;
        EXPECT_EQ(symbol, c.m_pszAfter);
    }
}

TEST(MUSymbolListMgr, TheShippedListStaysASystemListThroughSavesAndReplacements)
{
    zultest::CTempFolder folder;
    auto isSystem = [](const CMUSymbolListMgr& mgr, const char* pszID) {
        // Only the id is filled in. The zeroed struct and the copy of one byte less than the field
        // keep the id terminated.
        MUSymbolListInfo info = {};
        strncpy(info.m_szID, pszID, sizeof(info.m_szID) - 1);
        return mgr.IsSystemList(&info, MU_LIST_USER);
    };
    {
        CMUSymbolListMgr mgr;
        ASSERT_TRUE(mgr.Init(folder.Path().c_str(), 0, 1, FALSE, nullptr, 0, FALSE));
        ASSERT_TRUE(mgr.AddSymbolList("MINE", MU_LIST_USER, "Mine", "2330.TW", FALSE));
        // L1 is the id of the list that Init starts with, so this call meets a list that exists
        // already instead of making a new one.
        ASSERT_TRUE(mgr.AddSymbolList("L1", MU_LIST_USER, "Imported", "2317.TW", TRUE));
        EXPECT_TRUE(isSystem(mgr, "L1")) << "a list taken over by an import keeps its kind";
        EXPECT_FALSE(isSystem(mgr, "MINE"));
        EXPECT_FALSE(isSystem(mgr, "NONE"));
        EXPECT_FALSE(mgr.IsSystemList(nullptr, MU_LIST_USER));
    }
    CMUSymbolListMgr again;
    ASSERT_TRUE(again.Init(folder.Path().c_str(), 0, 1, FALSE, nullptr, 0, FALSE));
    EXPECT_TRUE(isSystem(again, "L1"));
    EXPECT_FALSE(isSystem(again, "MINE"));
}

// The symbol colours go by the quote library's list table: one row per user
// list, numbered as a symbol's list group is.
TEST(MUSymbolListMgr, TheUserListsAreTheQuoteLibrarysListTable)
{
    // Copies the table's rows afresh at each call, so two calls show the table before and after an
    // edit. A missing table gives no rows, and a row with one column gets an empty name.
    auto rows = []() {
        std::vector<std::pair<CString, CString>> out;
        if (const CPtrArray* pRows = CStockKey::GetInfoArray(MU_INFO_LISTS))
            for (INT_PTR i = 0; i < pRows->GetSize(); ++i) {
                auto* pRow = static_cast<const CStringArray*>(pRows->GetAt(i));
                out.emplace_back(pRow->GetAt(0), pRow->GetSize() > 1 ? pRow->GetAt(1) : CString());
            }
        return out;
    };
    using Rows = std::vector<std::pair<CString, CString>>;
    zultest::CTempFolder folder;
    // Registered before Init so that the manager finds the table when it sets up its first list.
    // It is reached through static calls and would outlive this test, hence the removal at the
    // end.
    CStockKey::AddInfoData(MU_INFO_LISTS);
    CMUSymbolListMgr mgr;
    ASSERT_TRUE(mgr.Init(folder.Path().c_str(), 0, 1, FALSE, nullptr, 0, FALSE));
    EXPECT_EQ(rows(), (Rows{{"1", "自選股"}}));

    ASSERT_TRUE(mgr.AddSymbolList("MINE", MU_LIST_USER, "電子", "2603.TW", FALSE));
    ASSERT_TRUE(mgr.AddSymbolList("SIX", MU_LIST_TYPE6, "六", "0050.TW", FALSE));
    // The type-6 list gets no row, so the numbers follow the user lists alone. 2603.TW is in the
    // second of them and its group is 2.
    EXPECT_EQ(rows(), (Rows{{"1", "自選股"}, {"2", "電子"}}));
    EXPECT_EQ(mgr.GetUserListGroup("2603.TW"), 2);

    // The edits are made on a local copy, and the manager sees them only through ReplaceUserLists.
    // After the swap 電子 comes first, so row 1 and the group of 2603.TW both move with it.
    std::vector<CMUSymbolListMgr::CUserList> lists = mgr.GetUserLists();
    std::swap(lists[0], lists[1]);
    lists[1].m_strName = "我的";
    ASSERT_TRUE(mgr.ReplaceUserLists(lists));
    EXPECT_EQ(rows(), (Rows{{"1", "電子"}, {"2", "我的"}}));
    EXPECT_EQ(mgr.GetUserListGroup("2603.TW"), 1);
    CStockKey::RemoveInfoData(MU_INFO_LISTS);
}
