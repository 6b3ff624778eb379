/*
 * Checks the program-wide CZULXML reader against a small configuration written into a writable
 * root folder, and the layout tables that parse XML text directly. The fixture writes kConfig and
 * loads it; the tests then ask for menu sets by map number and for tick modes, the home document
 * and the favourites. Because reader, page numbers and root folder are shared by the whole
 * program, TearDown has to undo each of them. The last test overwrites the written file with the
 * installed configuration and loads again.
 */
#include "base/AppPaths.h"
#include "outside/muUtil/XmlDoc.h"
#include "pages/PageNumberTable.h"
#include "pages/ZULXML.h"
#include "platform/core/PathMap.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kit.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

// Several rows are edge cases: type 1 with subtype 2 appears twice, one TickMode has no SymbolType
// and another holds elements but no text. Map 1500 links to maps 1501 and 1502 through the queries
// of its addresses.
const char* const kConfig = R"(<Configuration>
  <HomeDoc HomeDocModule="page://Home" Desc="Home page" Code="7"/>
  <SymbolTickMode>
    <TickMode SymbolType="1">4</TickMode>
    <TickMode SymbolType="1" SubType="2">5</TickMode>
    <TickMode SymbolType="1" SubType="2">6</TickMode>
    <TickMode SubType="2">9</TickMode>
    <TickMode SymbolType="3"><a/><b/></TickMode>
  </SymbolTickMode>
  <ReplaceMenu><Item Text="[OLD]" Url="page://"/><Item Text="no address"/></ReplaceMenu>
  <Module>
    <Map ID="1000" Name="Menu" Col="2"><Node Name="m" Url="page://M"/></Map>
    <Map ID="1700" Name="Home" Col="2"><Node Name="h" Url="page://H"/></Map>
  </Module>
  <SalesMenu>
    <DefaultVersion>
      <Map ID="1500" Name="Trade" Col="2">
        <Node Name="a" Url="module://8?1501"/><Node Name="b" Url="module://8?1502"/><Node Name="c" Url=""/>
      </Map>
      <Map ID="1501" Name="A" Col="2"><Node Name="x" Url="module://8"/><Node Name="y" Url="module://10?z"/></Map>
      <Map ID="1502" Name="B" Col="2"><Node Name="z" Url="module://12"/></Map>
    </DefaultVersion>
  </SalesMenu>
</Configuration>)";

class ZULXMLSetsTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ZulResetAppPaths();
        // Kept so that TearDown can put the root folder back.
        m_savedRoot = GetAppPaths()->GetRootFolder();
        GetAppPaths()->SetRootFolder(ZulWritableRootWindows());
        CString name = GetProgramBaseName() + ".xml";
        // Load takes no path, so the file must lie in the root folder under the program's base
        // name. The name is upper-cased together with its extension, which matters where file
        // names are case-sensitive.
        name.MakeUpper();
        m_config = ZulWritableRoot() + "/" + name.GetString();
        // The temporary stream closes with this statement, so the whole text is on disk before
        // Load runs.
        std::ofstream(m_config, std::ios::binary) << kConfig;
        ASSERT_TRUE(GetZULXML()->Load());
    }
    void TearDown() override
    {
        std::filesystem::remove(m_config);
        GetZULXML()->Release();
        // Loading also fills this table, for example entry 7 from the home document, so releasing
        // the reader alone would leave pages behind.
        GetPageNumberTable()->ClearMenuPages();
        GetAppPaths()->SetRootFolder(m_savedRoot);
        ZulResetAppPaths();
        CHeadlessDesktop::TearDown();
    }
    CString m_savedRoot;
    std::string m_config;
};

TEST_F(ZULXMLSetsTest, MapNumbersChooseTheirSets)
{
    CZULXML* pXml = GetZULXML();
    CMenuSet* pModules = pXml->GetMenuSet(0);
    CMenuSet* pSales = pXml->GetMenuSet(1500);
    // The number's range picks the set, whether or not the map exists: 1506 belongs to the sales
    // set although no such map is configured, while 1499 and 1507 on either side fall to the
    // modules. Numbers outside the known ranges give null.
    struct {
        int nID;
        CMenuSet* pSet;
    } const cases[] = {{1499, pModules}, {1506, pSales}, {1507, pModules}, {1999, pModules}, {7000, pModules},
        {6000, nullptr}, {-1, nullptr}, {8000, nullptr}};
    for (const auto& c : cases)
        EXPECT_EQ(pXml->GetMenuSet(c.nID), c.pSet) << c.nID;
    EXPECT_NE(pXml->GetMenuSet(2000), pModules);
    EXPECT_NE(pXml->GetMenuSet(5000), pXml->GetMenuSet(2000));
    CMenuMap map;
    EXPECT_TRUE(pSales->GetMap(1501, map));
    // Choosing a set and finding a map in it are separate steps; a set does not pass the question
    // on to another.
    EXPECT_FALSE(pModules->GetMap(1500, map));

    // The news map comes first in the combined map, then map 1000's nodes.
    ASSERT_TRUE(pXml->GetMenuSet(5000)->GetMap(5000, map));
    ASSERT_EQ(map.GetCount(), 1);
    // The text is given to set 5000 but shows up in map 7000 of the module set. That map takes its
    // first node from the news map, and its second node and its name from map 1000. The "%s" is
    // replaced by nothing here and the "%d" stays as written.
    pXml->GetMenuSet(5000)->SetText("http://news/%s?x=%d");
    ASSERT_TRUE(pModules->GetMap(7000, map));
    ASSERT_EQ(map.GetCount(), 2);
    EXPECT_EQ(map.m_nodes[0].m_strUrl, "http://news/?x=%d") << "the template is text, never a format";
    EXPECT_EQ(map.m_nodes[1].m_strUrl, "page://M");
    EXPECT_EQ(map.m_strName, "Menu");
}

TEST_F(ZULXMLSetsTest, SalesLinksGiveEveryLinkedMapsCodes)
{
    // A query names the linked map and the path of an address is the code. Query 1501 leads to a
    // map with 8 and 10, and query 1502 to one with 12. Node c has an empty address and adds
    // nothing.
    CUIntArray codes;
    EXPECT_TRUE(CZULXML().GetSalesLinkedCodes(&codes, 1500)) << "another reader answers with the program's maps";
    ASSERT_EQ(codes.GetSize(), 3);
    EXPECT_EQ(codes[0], 8u);
    EXPECT_EQ(codes[1], 10u);
    EXPECT_EQ(codes[2], 12u);
    EXPECT_FALSE(GetZULXML()->GetSalesLinkedCodes(&codes, 1700));
}

TEST_F(ZULXMLSetsTest, TickModesHomeDocumentAndRewrites)
{
    CZULXML* pXml = GetZULXML();
    CString strModes;
    // The configured value is appended to "1,2,3,". For type 1 and subtype 2 the first of the two
    // rows wins, giving 5 and not 6; subtype 9 has no row and falls back to the type's general
    // value 4. The row without a SymbolType does not serve type 2.
    struct {
        int nType;
        int nSubType;
        const char* pszModes;
    } const cases[] = {{1, 2, "1,2,3,5"}, {1, 0, "1,2,3,4"}, {1, 9, "1,2,3,4"}, {3, 0, ""}, {2, 2, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(pXml->GetSymbolTickModes()->GetTickModes(c.nType, c.nSubType, strModes), *c.pszModes != '\0');
        // The string is shared by all rows, so an empty result after a filled one shows that a
        // failed lookup clears it.
        EXPECT_EQ(strModes, c.pszModes) << c.nType << "," << c.nSubType;
    }
    EXPECT_EQ(pXml->GetHomeDoc()->GetAddress(), "page://Home");
    CString strUrl, strName;
    // Number, address and name of this entry come from the Code, HomeDocModule and Desc attributes
    // of HomeDoc.
    EXPECT_TRUE(GetPageNumberTable()->GetEntry(7, strUrl, strName));
    EXPECT_EQ(strUrl, "page://Home");
    EXPECT_EQ(strName, "Home page");

    // The rewrite table comes with the user's own menus only.
    CString strText = "[OLD]Page";
    EXPECT_FALSE(pXml->ApplyReplaceMenu(strText));
    EXPECT_FALSE(pXml->GetHtmlMoneyMenus()->GetHomeUrl(0, strUrl));
    EXPECT_EQ(pXml->GetHtmlMoneyMenus()->GetList(3), nullptr);
}

// The first load seeds the favourites with the maps' pages; a folder the
// user has emptied is not seeded again.
TEST_F(ZULXMLSetsTest, ANewUsersFavouritesHoldTheConfiguredPagesOnce)
{
    ASSERT_TRUE(GetZULXML()->LoadMenuSet(2000, CString()));
    CMenuMap map;
    ASSERT_TRUE(GetZULXML()->GetMenuSet(2000)->GetMap(2000, map));
    // A set, because the order in which a directory is listed is not fixed.
    std::set<std::string> names;
    for (const CMenuNode& node : map.m_nodes)
        names.insert(node.m_strName.GetString());
    // "m" comes from map 1000 and "h" from map 1700; the sales maps add nothing.
    EXPECT_EQ(names, (std::set<std::string>{"h", "m"}));

    const std::string root = ZulNativePath(GetAppPaths()->GetFavoriteFolder());
    // Only the entries go and the folder itself stays, so the next load meets a folder that exists
    // but is empty.
    for (const auto& entry : std::filesystem::directory_iterator(root))
        std::filesystem::remove(entry.path());
    ASSERT_TRUE(GetZULXML()->Load());
    EXPECT_TRUE(std::filesystem::is_empty(root));
    // Without the folder the next test finds the state of a new user again.
    std::filesystem::remove_all(root);
}

TEST_F(ZULXMLSetsTest, FavoritesNumberTheirFoldersDepthFirst)
{
    const std::string root = ZulNativePath(GetAppPaths()->GetFavoriteFolder());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root + "/A/B");
    std::filesystem::create_directories(root + "/C");
    ASSERT_TRUE(GetZULXML()->LoadMenuSet(2000, CString()));
    CMenuSet* pSet = GetZULXML()->GetMenuSet(2000);
    // The root and the folders A, B and C make one map each.
    ASSERT_EQ(pSet->GetCount(), 4);
    CMenuMap map;
    ASSERT_TRUE(pSet->GetMap(2000, map));
    ASSERT_EQ(map.GetCount(), 2);
    std::set<std::string> names;
    for (const CMenuNode& node : map.m_nodes)
        names.insert(node.m_strName.GetString());
    EXPECT_EQ(names, (std::set<std::string>{"A", "C"}));
    ASSERT_TRUE(pSet->GetMap(2001, map));
    // A and C may be listed in either order. With A first the numbers are 2001 for A, 2002 for B
    // and 2003 for C; with C first they are 2001 for C, 2002 for A and 2003 for B. B follows its
    // parent directly in both.
    const BOOL bAFirst = map.m_strName == "A";
    EXPECT_TRUE(pSet->GetMap(bAFirst ? 2002 : 2003, map));
    EXPECT_EQ(map.m_strName, "B");
    std::filesystem::remove_all(root);
}

TEST(GroupDocTable, ViewsDefaultsAndReplacement)
{
    const CString strLayout = R"(<YQConfig>
  <GroupDoc ID="3" HtmlMode="1" ViewCount="2" OrderView="1,2"><View-0 Description="Orders" Kind="x"/></GroupDoc>
  <GroupDoc ID="4" PreCreate="2"/>
</YQConfig>)";
    CGroupDocTable table;
    // The number picks the one record to load, so record 4 of the same text is not found below.
    ASSERT_TRUE(table.LoadFromText(strLayout, 3));
    CGroupDoc* pDoc = table.Find(3);
    ASSERT_NE(pDoc, nullptr);
    EXPECT_TRUE(pDoc->m_bHtmlMode);
    EXPECT_EQ(pDoc->m_ptOrderView, CPoint(1, 2));
    // An attribute that is absent reads as -1, for a point in both coordinates.
    EXPECT_EQ(pDoc->m_ptQueryView, CPoint(-1, -1));
    EXPECT_EQ(pDoc->m_nInitView, -1);
    EXPECT_EQ(pDoc->GetViewDescription(0), "Orders");
    // View 1 lies within ViewCount but has no element, so it gets the default text. View 2 lies
    // beyond the count and gives an empty string.
    EXPECT_EQ(pDoc->GetViewDescription(1), "Unkown");
    EXPECT_NE(pDoc->GetViewXml(0).Find("Kind"), -1);
    EXPECT_TRUE(pDoc->GetViewDescription(2).IsEmpty());
    EXPECT_EQ(table.Find(4), nullptr);

    EXPECT_FALSE(table.LoadFromText("<YQConfig>", 3));
    EXPECT_NE(table.Find(3), nullptr) << "a text that does not parse keeps the record";
    // The result tells whether the text could be read, not whether the record was in it: number 5
    // is absent and the call still succeeds. In the same way a readable text without record 3
    // removes the one held.
    ASSERT_TRUE(table.LoadFromText(strLayout, 5));
    ASSERT_TRUE(table.LoadFromText("<YQConfig/>", 3));
    EXPECT_EQ(table.Find(3), nullptr);

    CTradeViewSetTable sets;
    ASSERT_TRUE(sets.Load(R"(<YQConfig><TradeViewSet ID="1" TradeBar="2" TradeBarLayout="L">
      <GroupDoc ID="9" ViewCount="1"/></TradeViewSet></YQConfig>)"));
    ASSERT_NE(sets.Find(1), nullptr);
    EXPECT_TRUE(sets.Find(1)->m_bTradeBar);
    EXPECT_EQ(sets.Find(1)->m_strTradeBarLayout, "L");
    EXPECT_EQ(sets.Find(1)->m_pGroupDoc->m_nID, 9u);
    // A set without a GroupDoc makes the load fail, and the set loaded before it stays.
    EXPECT_FALSE(sets.Load(R"(<YQConfig><TradeViewSet ID="2"/></YQConfig>)"));
    EXPECT_EQ(sets.Find(2), nullptr);
    EXPECT_NE(sets.Find(1), nullptr);
}

// The names that follow each occurrence of a prefix, up to the first
// character that is no letter, digit or underscore.
std::vector<std::string> NamesAfter(const std::string& text, const std::string& prefix)
{
    std::vector<std::string> names;
    for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
        size_t end = at + prefix.size();
        // The cast is needed because isalnum is undefined for negative values, which bytes beyond
        // ASCII can have as plain char.
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
            ++end;
        // A prefix with no name after it adds nothing.
        if (end > at + prefix.size())
            names.push_back(text.substr(at + prefix.size(), end - at - prefix.size()));
    }
    return names;
}

// Every address of the shipped menus is a page the store holds or a known
// command, and every page has a description.
TEST_F(ZULXMLSetsTest, TheShippedMenusNameStoredPagesAndKnownCommands)
{
    const std::string shipped = ZulFindInstallFile("ZULKOR.XML");
    std::ifstream in(shipped);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<std::string> commands = NamesAfter(text, "command://");
    // Looked up while kConfig is still loaded. It contains no command addresses, so the answers
    // cannot come from its menus.
    for (const std::string& name : commands)
        EXPECT_TRUE(GetZULXML()->GetMenuMapID(name.c_str(), NULL)) << name;
    // With no names found, the loop above would pass without checking anything.
    EXPECT_FALSE(commands.empty());
    std::filesystem::copy_file(shipped, m_config, std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(GetZULXML()->Load());
    for (const std::string& name : NamesAfter(text, "page://[ZUL.RCFILE]\\")) {
        // NamesAfter returns the bare name, so the folder prefix has to be put back for the
        // lookup.
        CString strDesc;
        EXPECT_TRUE(GetZULXML()->GetUrlTitle(CString("[ZUL.RCFILE]\\") + name.c_str(), strDesc)) << name;
    }
    CMenuMap home;
    ASSERT_TRUE(GetZULXML()->GetMenuSet(1700)->GetMap(1700, home));
    // The first entry of the Home map and the home document must lead to the same page; at()
    // throws if the map has no nodes.
    EXPECT_EQ(home.m_nodes.at(0).m_strUrl, GetZULXML()->GetHomeDoc()->GetAddress());
}

} // namespace
