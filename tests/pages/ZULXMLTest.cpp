/*
 * Checks how the program's XML configuration is read: addresses by item type, descriptions by
 * address, page maps, special pages, menus, and the URL type chosen for a symbol. The fixture
 * gives the paths object a writable root; a test writes a document there and then asks the shared
 * CZULXML object. GetUrlItem goes back to the document on every call, whereas the page map and the
 * menus change through Load, LoadOnce and Release. The CPageMap tests use no file: they parse a
 * string into a CXmlDoc and pass it to Load.
 */
#include "base/AppPaths.h"
#include "outside/muUtil/XmlDoc.h"
#include "pages/PageMap.h"
#include "pages/ZULXML.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// Items 2, 3 and 4 are the edge cases: no address, no description, and an address without a
// scheme. The raw string keeps each backslash single. Tests change the document by replacing the
// first "info.htm" or "StockQuote", so neither text may appear earlier than the attribute it is
// meant to change.
const char* const kConfig = R"(<?xml version="1.0" encoding="UTF-8"?>
<Configuration>
  <Urls>
    <Item Type="0" Url="page://[ZUL.RCFILE]\SymbolQuote" Desc="Quote"/>
    <Item Type="1" Url="http://[ZUL.HTMLSERVER]/info.htm?s=[ZUL.SYMBOL]" Desc="Info"/>
    <Item Type="2" Desc="no address"/>
    <Item Type="3" Url="http://h/plain.htm"/>
    <Item Type="4" Url="not an address" Desc="Unparsed"/>
  </Urls>
  <DefaultPageMap>
    <ExchID ID="1">
      <Symbol ST="1" SST="0" MapPage="page://[ZUL.RCFILE]\StockQuote?[ZUL.SYMBOL]"/>
    </ExchID>
  </DefaultPageMap>
  <SpPage><Page Name="SymbolQuote"/></SpPage>
</Configuration>
)";

// Each test starts with no configuration loaded and with the root folder turned to the writable
// one. Both are process-wide, so TearDown has to put them back for the tests that follow.
class ZULXMLTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ZulResetAppPaths();
        // Read after the reset and before the root is replaced, so TearDown gives back the root
        // that the reset paths had.
        m_savedRoot = GetAppPaths()->GetRootFolder();
        GetAppPaths()->SetRootFolder(ZulWritableRootWindows());
        // GetZULXML returns one shared object. Tables left in it by an earlier test would make
        // LoadOnce succeed without any document.
        GetZULXML()->Release();
    }
    void TearDown() override
    {
        // The steps of SetUp are undone in reverse, with the desktop going last.
        GetZULXML()->Release();
        GetAppPaths()->SetRootFolder(m_savedRoot);
        ZulResetAppPaths();
        CHeadlessDesktop::TearDown();
    }

    // The configuration document where the paths object looks for it.
    static void WriteConfig(const std::string& text)
    {
        // The whole name is put in capitals, extension included, so a base name "abc" would give
        // "ABC.XML". On a file system that tells case apart, another spelling would be another
        // file.
        CString name = GetProgramBaseName() + ".xml";
        name.MakeUpper();
        // The stream is a temporary, so the file is closed when the statement ends and the next
        // call can read the full text. Opening it truncates, so a second call replaces the
        // document.
        std::ofstream(ZulWritableRoot() + "/" + name.GetString(), std::ios::binary) << text;
    }

    CString m_savedRoot;
};

TEST_F(ZULXMLTest, UrlItemsAreReadFromTheDocumentOnEveryCall)
{
    CZULXML* pXml = GetZULXML();
    CString url = "unchanged";
    // No document has been written yet: the call fails and leaves the caller's string alone.
    EXPECT_FALSE(pXml->GetUrlItem(0, url));
    EXPECT_EQ(url, "unchanged");

    WriteConfig(kConfig);
    struct Case {
        int type;
        BOOL found;
        const char* url;
    } cases[] = {
        {0, TRUE, "page://[ZUL.RCFILE]\\SymbolQuote"},
        {1, TRUE, "http://[ZUL.HTMLSERVER]/info.htm?s=[ZUL.SYMBOL]"},
        {2, FALSE, "unchanged"},
        {3, TRUE, "http://h/plain.htm"},
        {4, TRUE, "not an address"},
        {5, FALSE, "unchanged"},
    };
    for (const Case& c : cases) {
        // Set anew before each call, so that types 2 and 5, which fail, show that the output was
        // not touched.
        url = "unchanged";
        EXPECT_EQ(pXml->GetUrlItem(c.type, url), c.found) << c.type;
        EXPECT_EQ(url, c.url) << c.type;
    }

    // An item's description is kept for its address's path.
    CString desc;
    EXPECT_TRUE(pXml->GetUrlTitle("[ZUL.HTMLSERVER]/info.htm", desc));
    EXPECT_EQ(desc, "Info");
    // Item 4 has a description, and its address was returned as written, but with no scheme to
    // split off no title is kept for it.
    EXPECT_FALSE(pXml->GetUrlTitle("not an address", desc));

    std::string changed = kConfig;
    changed.replace(changed.find("info.htm"), 8, "news.htm");
    WriteConfig(changed);
    // There is no Load or Release in between, so the new address can only come from reading the
    // file again.
    ASSERT_TRUE(pXml->GetUrlItem(1, url));
    EXPECT_EQ(url, "http://[ZUL.HTMLSERVER]/news.htm?s=[ZUL.SYMBOL]");
}

TEST_F(ZULXMLTest, LoadFillsTheTablesAndAFailedLoadKeepsThem)
{
    CZULXML* pXml = GetZULXML();
    // Load reports a missing document as a failure.
    EXPECT_FALSE(pXml->Load());
    WriteConfig(kConfig);
    ASSERT_TRUE(pXml->Load());
    pXml->AddDescription("page://a", "A page");
    pXml->AddDescription("", "ignored");
    pXml->AddDescription("page://b", "");

    struct Case {
        const char* address;
        const char* desc;
    } cases[] = {
        {"[ZUL.RCFILE]\\SymbolQuote", "Quote"},
        {"[ZUL.RCFILE]\\SymbolQuote?;PG,3", "Quote"},
        {"[ZUL.RCFILE]\\SymbolQuote;PG,3", "Quote"},
        {"page://a;x;PG,2", "A page"},
        {"page://a;other", "A page"},
        {"[ZUL.RCFILE]\\SymbolQuote;other", NULL},
        {"page://b", NULL},
        {"", NULL},
    };
    for (const Case& c : cases) {
        CString desc;
        EXPECT_EQ(pXml->GetUrlTitle(c.address, desc), c.desc != NULL) << c.address;
        // On a miss only the return value is checked, not what the string holds.
        if (c.desc != NULL) {
            EXPECT_EQ(desc, c.desc) << c.address;
        }
    }
    // The key joins the exchange's ID with the symbol's ST and SST, so ID 1, ST 1 and SST 0 give
    // "1,1,0".
    EXPECT_EQ(pXml->GetSymbolPageMap()->GetMapPage("1,1,0"), "page://[ZUL.RCFILE]\\StockQuote?[ZUL.SYMBOL]");

    // The elements are not closed, so the document does not parse. Load has to fail before it
    // gives up the old tables: both the description added by hand and the page map still answer.
    WriteConfig("<Configuration><Urls>");
    EXPECT_FALSE(pXml->Load());
    CString desc;
    EXPECT_TRUE(pXml->GetUrlTitle("page://a", desc));
    EXPECT_EQ(pXml->GetSymbolPageMap()->GetMapPage("1,1,0"), "page://[ZUL.RCFILE]\\StockQuote?[ZUL.SYMBOL]");
}

// The page map is read before the special pages, and what was read before a bad entry stays
// usable. An exchange without an ID or a page without a name makes Load fail, while an incomplete
// symbol ends just its own exchange and Load still succeeds.
TEST(PageMapTest, MalformedEntriesCutTheReadingShort)
{
    struct Case {
        const char* name;
        const char* xml;
        BOOL loaded;
        // Exchange ID, ST and SST joined by commas; a key that is not in the map gives an empty
        // page.
        const char* key;
        const char* page;
        // A name that must count as special after the load, or NULL where the case checks none.
        const char* special;
    } cases[] = {
        {"whole", R"(<Configuration><DefaultPageMap><ExchID ID="1"><Symbol ST="1" SST="0" MapPage="p1"/>
            <Symbol ST="2" SST="0" MapPage="p2"/></ExchID><ExchID ID="4"><Symbol ST="1" SST="0" MapPage="hk"/>
            </ExchID></DefaultPageMap><SpPage><Page Name="A"/></SpPage></Configuration>)",
            TRUE, "4,1,0", "hk", "A"},
        {"no map", R"(<Configuration><SpPage><Page Name="A"/></SpPage></Configuration>)", FALSE, "1,1,0", "", NULL},
        {"exchange without id", R"(<Configuration><DefaultPageMap><ExchID ID="1"><Symbol ST="1" SST="0"
            MapPage="p1"/></ExchID><ExchID/><ExchID ID="4"><Symbol ST="1" SST="0" MapPage="hk"/></ExchID>
            </DefaultPageMap><SpPage><Page Name="A"/></SpPage></Configuration>)",
            FALSE, "1,1,0", "p1", NULL},
        {"incomplete symbol ends its exchange", R"(<Configuration><DefaultPageMap><ExchID ID="1"><Symbol ST="1"
            SST="0" MapPage="p1"/><Symbol ST="2" MapPage="p2"/><Symbol ST="3" SST="0" MapPage="p3"/></ExchID>
            <ExchID ID="4"><Symbol ST="1" SST="0" MapPage="hk"/></ExchID></DefaultPageMap><SpPage/>
            </Configuration>)",
            TRUE, "1,3,0", "", NULL},
        {"other elements are skipped", R"(<Configuration><DefaultPageMap><Note/><ExchID ID="1"><Symbol ST="1"
            SST="0" MapPage="p1"/></ExchID></DefaultPageMap><SpPage><Note/><Page Name="B"/></SpPage>
            </Configuration>)",
            TRUE, "1,1,0", "p1", "B"},
        {"page without name", R"(<Configuration><DefaultPageMap/><SpPage><Page Name="A"/><Page/><Page Name="B"/>
            </SpPage></Configuration>)",
            FALSE, "", "", "A"},
    };
    for (const Case& c : cases) {
        // The document and the map are made anew for each case, so entries left by a partial read
        // cannot answer for the next one.
        CXmlDoc doc;
        ASSERT_TRUE(doc.LoadString(c.xml)) << c.name;
        CPageMap map;
        EXPECT_EQ(map.Load(&doc), c.loaded) << c.name;
        // Checked after failed loads too. In "exchange without id" the result is FALSE, yet
        // "1,1,0" still gives "p1" because exchange 1 came first. In "incomplete symbol" the
        // symbol with ST 3 stands after the bad one, so "1,3,0" is empty.
        EXPECT_EQ(map.GetMapPage(c.key), c.page) << c.name;
        if (c.special != NULL) {
            EXPECT_TRUE(map.IsSpecialPage(CString("page://[ZUL.RCFILE]\\") + c.special)) << c.name;
        }
        // Names are compared whole: "B" is listed in some cases, but "B-not" must not match by its
        // beginning.
        EXPECT_FALSE(map.IsSpecialPage("page://[ZUL.RCFILE]\\B-not")) << c.name;
    }
    // A null document is refused with FALSE.
    EXPECT_FALSE(CPageMap().Load(NULL));
}

TEST(PageMapTest, SpecialPagesAreNamedAfterTheStoreMarker)
{
    CXmlDoc doc;
    ASSERT_TRUE(doc.LoadString("<Configuration><DefaultPageMap/><SpPage><Page Name=\"SymbolQuote\"/>"
                               "<Page Name=\"Sub\\Page\"/></SpPage></Configuration>"));
    CPageMap map;
    ASSERT_TRUE(map.Load(&doc));
    // Blanks around the address and backslashes at its end are dropped, and the scheme may be
    // absent. The marker followed by a backslash is required, the name may itself contain a
    // backslash, case counts, and a query after the name prevents the match.
    struct Case {
        const char* address;
        BOOL special;
    } cases[] = {
        {"page://[ZUL.RCFILE]\\SymbolQuote", TRUE},
        {"  page://[ZUL.RCFILE]\\SymbolQuote\\\\  ", TRUE},
        {"[ZUL.RCFILE]\\Sub\\Page", TRUE},
        {"page://SymbolQuote", FALSE},
        {"page://[ZUL.RCFILE]SymbolQuote", FALSE},
        {"page://[ZUL.RCFILE]\\SymbolQuote?2330.TW", FALSE},
        {"page://[ZUL.RCFILE]\\symbolquote", FALSE},
        {"", FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(map.IsSpecialPage(c.address), c.special) << c.address;
    // Clear empties the special pages as well, so a name that matched before no longer does.
    map.Clear();
    EXPECT_FALSE(map.IsSpecialPage("page://[ZUL.RCFILE]\\SymbolQuote"));
}

// The install's document answers every item the program asks for, on the
// simulated HTML server, and its first symbol page takes part in the map.
// Menu n is the first Menu whose ID reads exactly n, in any TopMenu list;
// the menus run from 0 to the first number missing.
// The frame manager's start reads the document; a main window made after it
// reads it only when no load has succeeded since the last release.
TEST_F(ZULXMLTest, LoadOnceReadsTheDocumentOnlyWhenNothingIsLoaded)
{
    CZULXML* pXml = GetZULXML();
    // A failed load does not count as loaded, so the next call tries the document again.
    EXPECT_FALSE(pXml->LoadOnce());
    WriteConfig(kConfig);
    ASSERT_TRUE(pXml->LoadOnce());
    std::string changed = kConfig;
    // Both names have ten characters, and "SymbolQuote" does not contain the text searched for, so
    // the mapped page is what changes.
    changed.replace(changed.find("StockQuote"), 10, "OtherQuote");
    WriteConfig(changed);
    // Succeeds without reading: the page map still gives StockQuote although the file now says
    // OtherQuote.
    ASSERT_TRUE(pXml->LoadOnce());
    EXPECT_EQ(pXml->GetSymbolPageMap()->GetMapPage("1,1,0"), "page://[ZUL.RCFILE]\\StockQuote?[ZUL.SYMBOL]");
    // Release drops the tables, which is what lets the next LoadOnce read the changed document.
    pXml->Release();
    ASSERT_TRUE(pXml->LoadOnce());
    EXPECT_EQ(pXml->GetSymbolPageMap()->GetMapPage("1,1,0"), "page://[ZUL.RCFILE]\\OtherQuote?[ZUL.SYMBOL]");
}

TEST_F(ZULXMLTest, TopMenusRunFromZeroToTheFirstMissingID)
{
    // IDs are compared as text, so "01" and " 2" are not 1 and 2. The Item with ID 0 is passed
    // over for not being a Menu, and the second Menu with ID 0 loses to the first. Menu 2 comes
    // from the second list; menu 4 is out of reach because 3 is missing.
    WriteConfig(R"(<Configuration>
  <TopMenu>
    <Menu ID="1" name="second"><MenuItem Text="b" Url="page://b"/></Menu>
    <Item ID="0" name="no menu"/>
    <Menu ID="01" name="no number as written"/>
    <Menu ID="0" name="first"/>
    <Menu ID="0" name="first again"/>
    <Menu ID=" 2" name="no number as written"/>
  </TopMenu>
  <TopMenu><Menu ID="2" name="third"/><Menu ID="4" name="after a gap"/></TopMenu>
</Configuration>)");
    CZULXML* pXml = GetZULXML();
    ASSERT_TRUE(pXml->Load());
    ASSERT_EQ(pXml->GetTopMenuCount(), 3);
    const char* const names[] = {"first", "second", "third"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pXml->GetTopMenu(i)->m_strName, names[i]);
        // The index follows the ID and not the place in the document, where "second" stands before
        // "first".
        EXPECT_EQ(pXml->GetTopMenu(i)->m_nIndex, i);
    }
    EXPECT_EQ(pXml->GetTopMenu(1)->GetChildCount(), 1);
    // An index equal to the count gives null.
    EXPECT_EQ(pXml->GetTopMenu(3), nullptr);

    // The text is well formed, so Load succeeds, but menus are looked for under Configuration. The
    // three menus loaded before are dropped and none replace them.
    WriteConfig("<Other><TopMenu><Menu ID=\"0\" name=\"x\"/></TopMenu></Other>");
    ASSERT_TRUE(pXml->Load());
    EXPECT_EQ(pXml->GetTopMenuCount(), 0);
}

// Each compact layout's set stops at its first gap and at ten menus.
TEST_F(ZULXMLTest, ModeMenuSetsRunFromZeroAndHoldTenMenusAtMost)
{
    // Set 0 lists its menus as 1, 0, 3. They are taken by ID, giving "a" and "b", and the missing
    // 2 keeps "gap" out.
    std::string config = "<Configuration><ModeMenu>"
                         "<MenuSet ID=\"0\"><Menu ID=\"1\" name=\"b\"/><Menu ID=\"0\" name=\"a\">"
                         "<MenuItem Text=\"x\" Url=\"page://x\"/></Menu><Menu ID=\"3\" name=\"gap\"/></MenuSet>"
                         "<MenuSet ID=\"2\">";
    // Twelve menus, m0 to m11, go into set 2 so that the limit is reached with no gap in the
    // numbers.
    for (int i = 0; i < 12; ++i)
        config += "<Menu ID=\"" + std::to_string(i) + "\" name=\"m" + std::to_string(i) + "\"/>";
    config += "</MenuSet><MenuSet ID=\"3\"><Menu ID=\"0\" name=\"no such set\"/></MenuSet>"
              "</ModeMenu></Configuration>";
    WriteConfig(config);
    CZULXML* pXml = GetZULXML();
    ASSERT_TRUE(pXml->Load());
    EXPECT_EQ(pXml->GetMenuSetCount(0), 2);
    EXPECT_EQ(pXml->GetMenuSetItem(0, 0)->m_strName, "a");
    EXPECT_EQ(pXml->GetMenuSetItem(0, 0)->GetChildCount(), 1);
    EXPECT_EQ(pXml->GetMenuSetItem(0, 1)->m_strName, "b");
    EXPECT_EQ(pXml->GetMenuSetItem(0, 2), nullptr);
    // The document has no set with ID 1: it counts as empty and does not stop set 2 from being
    // read.
    EXPECT_EQ(pXml->GetMenuSetCount(1), 0);
    EXPECT_EQ(pXml->GetMenuSetCount(2), CZULXML::kModeSetMenus);
    EXPECT_EQ(pXml->GetMenuSetItem(2, 9)->m_strName, "m9");
    // Set 3 is in the document but outside the sets that are kept, so it counts as empty; a
    // negative set number likewise gives no menu.
    EXPECT_EQ(pXml->GetMenuSetCount(3), 0);
    EXPECT_EQ(pXml->GetMenuSetItem(-1, 0), nullptr);
    pXml->Release();
    EXPECT_EQ(pXml->GetMenuSetCount(0), 0);
}

TEST_F(ZULXMLTest, TheShippedDocumentIsFoundInTheInstall)
{
    // Looks for the install's own document by its fixed name and leaves the fixture's root out of
    // it.
    CString shipped = ZulFindInstallFileWindows("ZULKOR.XML");
    ASSERT_FALSE(shipped.IsEmpty());
    CXmlDoc doc;
    ASSERT_TRUE(doc.LoadFile(shipped));
    const int types[] = {0, 1, 4, 7, 8, 10, 60, 61};
    for (int type : types) {
        CString xpath;
        xpath.Format("//Urls/Item[@Type='%d']", type);
        CString url = doc.SelectSingleNode(xpath).attribute("Url").as_string();
        // A missing item or attribute reads as an empty string, which has neither marker, so this
        // also checks that the item is there.
        EXPECT_TRUE(url.Find("[ZUL.HTMLSERVER]") >= 0 || url.Find("[ZUL.RCFILE]") >= 0) << type << " " << url;
    }
    CPageMap map;
    ASSERT_TRUE(map.Load(&doc));
    // The address of item 0 must be named in the document's own list of special pages, so the two
    // parts have to be changed together.
    EXPECT_TRUE(map.IsSpecialPage(doc.SelectSingleNode("//Urls/Item[@Type='0']").attribute("Url").as_string()));
    EXPECT_FALSE(map.GetMapPage("1,1,0").IsEmpty());
    for (int nSet = 0; nSet < CZULXML::kModeMenuSets; ++nSet) {
        CString xpath;
        // Asks for an entry directly in menu 0 of each set, since a set that lacks menu 0 would
        // load as empty.
        xpath.Format("/Configuration/ModeMenu/MenuSet[@ID='%d']/Menu[@ID='0']/MenuItem", nSet);
        EXPECT_TRUE(doc.SelectSingleNode(xpath)) << nSet;
    }
    // The main menus are given no symbol: theirs is the menu symbol, the symbol box's or the default one.
    for (const pugi::xpath_node& item : doc.SelectNodes("/Configuration/TopMenu//MenuItem[@Url]")) {
        CString url = item.node().attribute("Url").as_string();
        // Find gives -1 when the text is absent.
        EXPECT_LT(url.Find("[ZUL.SYMBOL]"), 0) << url;
    }
}

// Without a document beside the program the install's copy answers; a damaged
// install copy is left where it is.
TEST_F(ZULXMLTest, TheInstallCopyAnswersWhenTheProgramHasNone)
{
    zultest::CTempFolder share;
    // Set before the reset, so that the paths worked out anew can take the temporary folder as the
    // install's share.
    setenv("ZUL_SHARE", share.Path().c_str(), 1);
    ZulResetAppPaths();
    CString name = GetProgramBaseName() + ".xml";
    name.MakeUpper();
    std::string copy = share.File(name.GetString());
    std::ofstream(copy, std::ios::binary) << kConfig;
    CString url;
    EXPECT_TRUE(GetZULXML()->GetUrlItem(3, url));
    EXPECT_EQ(url, "http://h/plain.htm");

    // Overwrites the copy with a root element that is never closed, so it no longer parses and the
    // lookup fails.
    std::ofstream(copy, std::ios::binary) << "<Configuration>";
    EXPECT_FALSE(GetZULXML()->GetUrlItem(3, url));
    EXPECT_TRUE(std::ifstream(copy).good());
    // Removed before TearDown resets the paths again, so that later tests do not look in this
    // folder.
    unsetenv("ZUL_SHARE");
}

} // namespace

// UrlTypeOf is a static function of its four arguments, so the table needs neither a document nor
// the fixture.
TEST(ZULXMLUrlTypes, TheSymbolsKindAndSubTypeChooseThePage)
{
    struct Case {
        int nKind;
        int K;
        int S;
        BOOL bFlag;
        int nType;
    };
    // Where no rule fits, the kind itself comes back: {0, 5, 1} gives 0 and {1, 6, 15} gives 1.
    // The flag can decide alone: {0, 1, 3} gives 77 with it and 80 without, and {1, 9, 3} gives 88
    // with it but falls back to 1 without.
    const Case cases[] = {
        {0, 1, 2, FALSE, 77}, {0, 1, 3, TRUE, 77}, {0, 1, 3, FALSE, 80}, {0, 1, 0, FALSE, 76}, {0, 2, 12, FALSE, 68},
        {0, 2, 0, FALSE, 0}, {0, 4, 0, FALSE, 92}, {0, 6, 15, FALSE, 78}, {0, 7, 4, FALSE, 80}, {0, 8, 4, TRUE, 80},
        {0, 8, 4, FALSE, 66}, {0, 9, 15, FALSE, 64}, {0, 12, 16, FALSE, 72}, {0, 5, 1, FALSE, 0},
        {1, 1, 3, TRUE, 86}, {1, 1, 0, FALSE, 82}, {1, 3, 0, FALSE, 93}, {1, 8, 4, FALSE, 87}, {1, 9, 3, TRUE, 88},
        {1, 9, 3, FALSE, 1}, {1, 11, 16, FALSE, 71}, {1, 6, 15, FALSE, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CZULXML::UrlTypeOf(c.nKind, c.K, c.S, c.bFlag), c.nType) << c.nKind << " " << c.K << " " << c.S;
    // A symbol the table does not know keeps the kind asked for.
    EXPECT_EQ(GetZULXML()->GetSymbolUrlType("NOSUCH", 1, -1, 0), 1);
}
