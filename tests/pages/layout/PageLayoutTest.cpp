/*
 * Tests how a page is read from XML and how its panes, tabs and sync groups change afterwards.
 * Small builders put together the text of tabs, panes and pages, and LoadPage parses it and hands
 * it to the page with a version. Other tests fill a page directly with InsertPane or from an area.
 * The last one runs over a stock manager, because loading a page also adds symbol lists and titles
 * to it.
 */
#include "pages/layout/PageLayout.h"

#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "outside/muUI/Area.h"
#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "panes/PaneItem.h"
#include "tests/quotedata/StockMgrOverMarket.h"
#include "tests/panes/KeptModeClasses.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The pages here carry made-up settings of every mode.
const CKeptModeClasses kKeptModes;

namespace {

// The Param and the Mode element carry the same mode number; a tab without its Mode element does
// not load, as a case below shows.
std::string Tab(int nMode, int nSyncID = -1)
{
    return "<Param Rect=\"0,0,10,10\" Mode=\"" + std::to_string(nMode) + "\" SyncID=\"" + std::to_string(nSyncID)
        + "\"/><Mode Index=\"" + std::to_string(nMode) + "\" Init=\"1\" Font=\"12\"/>";
}

std::string Panes(int nCount)
{
    std::string text;
    for (int i = 0; i < nCount; i++)
        text += "<Pane Index=\"" + std::to_string(i) + "\" ModeNo=\"1\" Active=\"0\"><Modes Index=\"0\">" + Tab(4)
            + "</Modes></Pane>";
    return text;
}

// The index is fixed at 0 and the rule is the same for every page, so the tests vary only the
// Param and the panes.
std::string Page(const std::string& param, const std::string& panes)
{
    return "<Pages Index=\"0\"><Param " + param + "/><PageRule Content=\"Warrant:0,1,2\"/>" + panes + "</Pages>";
}

// Holds the document beside the page, so the XML stays alive for the whole load.
struct CLoaded {
    CXmlDoc doc;
    CPageLayout page;
    BOOL bLoaded = FALSE;
};

// Returns nothing because ASSERT_TRUE needs a void function; the outcome of the load is left in
// bLoaded.
void LoadPage(CLoaded& loaded, const std::string& xml, int nVersion = 109)
{
    ASSERT_TRUE(loaded.doc.LoadString(xml.c_str())) << xml;
    IAttrSet* pSet = CXmlAttrSet::Create(loaded.doc.GetRoot(), FALSE);
    loaded.bLoaded = loaded.page.Load(pSet, FALSE, nVersion);
    pSet->Release();
}

} // namespace

TEST(PageLayout, TheParamDecidesWhetherAPageLoads)
{
    // A page loads with 1 to 32 panes, both sides of its size above zero and an Active attribute.
    // The declared count must also be met: PaneNo 2 with a single pane fails.
    const struct {
        const char* param;
        int panes;
        BOOL loads;
    } cases[] = {
        {"Size=\"1000,1000\" Active=\"0\" PaneNo=\"1\"", 1, TRUE},
        {"Size=\"1000,1000\" Active=\"0\" PaneNo=\"32\"", 32, TRUE},
        {"Size=\"1000,1000\" Active=\"0\" PaneNo=\"0\"", 0, FALSE},
        {"Size=\"1000,1000\" Active=\"0\" PaneNo=\"33\"", 33, FALSE},
        {"Size=\"0,1000\" Active=\"0\" PaneNo=\"1\"", 1, FALSE},
        {"Size=\"1000,0\" Active=\"0\" PaneNo=\"1\"", 1, FALSE},
        {"Size=\"1000,1000\" PaneNo=\"1\"", 1, FALSE},
        {"Size=\"1000,1000\" Active=\"0\" PaneNo=\"2\"", 1, FALSE},
    };
    for (const auto& c : cases) {
        CLoaded loaded;
        LoadPage(loaded, Page(c.param, Panes(c.panes)));
        EXPECT_EQ(c.loads, loaded.bLoaded) << c.param;
    }
}

// The pane under test comes first, a pane of mode 4 after it; a pane left out
// (tabs -1) lets the second move up.
TEST(PageLayout, PanesKeepTheTabsThatLoad)
{
    // T stands for the text of one tab. Gaps in the Modes indexes are closed, and an Active out of
    // range becomes 0. A lone tab is shown only when ShowTab asks for it, while two tabs are shown
    // even with ShowTab 0. A pane without Active, or whose only tab fails, is left out. The last
    // case has its tab directly in the Pane, without Modes.
    const struct {
        const char* pane;
        int tabs;
        int active;
        BOOL showTab;
    } cases[] = {
        {"ModeNo=\"3\" Active=\"1\"><Modes Index=\"0\">T</Modes><Modes Index=\"2\">T</Modes>", 2, 1, TRUE},
        {"ModeNo=\"2\" Active=\"5\"><Modes Index=\"0\">T</Modes><Modes Index=\"1\">T</Modes>", 2, 0, TRUE},
        {"ModeNo=\"2\" Active=\"-3\"><Modes Index=\"0\">T</Modes><Modes Index=\"1\">T</Modes>", 2, 0, TRUE},
        {"ModeNo=\"1\" Active=\"0\"><Modes Index=\"0\">T</Modes>", 1, 0, FALSE},
        {"ModeNo=\"1\" Active=\"0\" ShowTab=\"1\"><Modes Index=\"0\">T</Modes>", 1, 0, TRUE},
        {"ModeNo=\"2\" Active=\"0\" ShowTab=\"0\"><Modes Index=\"0\">T</Modes><Modes Index=\"1\">T</Modes>", 2, 0, TRUE},
        {"ModeNo=\"1\" Active=\"0\"><Modes Index=\"0\"><Param Mode=\"4\"/></Modes>", -1, -1, FALSE},
        {"ModeNo=\"1\"><Modes Index=\"0\">T</Modes>", -1, -1, FALSE},
        {">T", 1, 0, FALSE},
    };
    for (const auto& c : cases) {
        std::string pane = c.pane;
        // Replaces one placeholder per round, including one at the end of the text. The inserted
        // tab holds no such mark itself, so the loop ends.
        for (size_t at; (at = pane.find(">T<")) != std::string::npos || (at = pane.find(">T")) != std::string::npos;)
            pane.replace(at, 2, ">" + Tab(2));
        const std::string second = "<Pane Index=\"1\" ModeNo=\"1\" Active=\"0\"><Modes Index=\"0\">" + Tab(4)
            + "</Modes></Pane>";
        CLoaded loaded;
        LoadPage(loaded,
            Page("Size=\"1000,1000\" Active=\"1\" PaneNo=\"2\"", "<Pane Index=\"0\" " + pane + "</Pane>" + second));
        ASSERT_TRUE(loaded.bLoaded) << c.pane;
        // The page asked for Active 1, but only one pane is left, so the active index must come
        // down to 0 with it.
        if (c.tabs == -1) {
            EXPECT_EQ(1, loaded.page.GetPaneNo()) << c.pane;
            EXPECT_EQ(0, loaded.page.GetActive()) << c.pane;
            EXPECT_EQ(4, loaded.page.GetActiveItem(0)->GetMode()) << c.pane;
            EXPECT_EQ(NULL, loaded.page.GetEntry(1)) << c.pane;
            continue;
        }
        EXPECT_EQ(2, loaded.page.GetPaneNo()) << c.pane;
        EXPECT_EQ(1, loaded.page.GetActive()) << c.pane;
        CPaneItemArray* pTabs = loaded.page.GetTabs(0);
        ASSERT_NE(nullptr, pTabs) << c.pane;
        EXPECT_EQ(c.tabs, static_cast<int>(pTabs->GetSize())) << c.pane;
        EXPECT_EQ(c.active, loaded.page.GetActiveTab(0)) << c.pane;
        EXPECT_EQ(c.showTab, loaded.page.IsShowTab(0)) << c.pane;
    }
    // A page whose every pane is left out has nothing to show or save.
    CLoaded empty;
    LoadPage(empty, Page("Size=\"1000,1000\" Active=\"0\" PaneNo=\"1\"", "<Pane Index=\"0\" ModeNo=\"1\"/>"));
    EXPECT_FALSE(empty.bLoaded);
}

TEST(PageLayout, AShowTabInAVersion104PageMakesIt105)
{
    // ShowTab is 0 here: the presence of the attribute raises the version, not its value.
    const std::string panes = "<Pane Index=\"0\" ModeNo=\"1\" Active=\"0\" ShowTab=\"0\"><Modes Index=\"0\">" + Tab(4)
        + "</Modes></Pane>";
    CLoaded withShowTab;
    LoadPage(withShowTab, Page("Size=\"1000,1000\" Active=\"0\" PaneNo=\"1\"", panes), 104);
    EXPECT_EQ(105, withShowTab.page.GetVersion());
    CLoaded without;
    LoadPage(without, Page("Size=\"1000,1000\" Active=\"0\" PaneNo=\"1\"", Panes(1)), 104);
    EXPECT_EQ(104, without.page.GetVersion());
    EXPECT_STREQ("Warrant:0,1,2", without.page.GetPageRule());
    EXPECT_TRUE(without.page.HasWarrantRule());
}

TEST(PageLayout, FreeSyncGroupsAndLonelyGroups)
{
    // The lowest unused group is returned: 0, 1 and 3 leave 2. With 0 to 8 all taken the answer is
    // -1, and an item with -1 is in no group and takes none.
    const struct {
        std::vector<int> groups;
        int free;
    } cases[] = {
        {{0, 1, 3}, 2},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8}, -1},
        {{-1, 5}, 0},
    };
    for (const auto& c : cases) {
        CPageLayout page;
        for (int g : c.groups) {
            auto* pItem = new CPaneItem;
            pItem->SetSyncID(g);
            ASSERT_TRUE(page.InsertPane(-1, pItem));
        }
        EXPECT_EQ(c.free, page.FindFreeSyncID());
    }
    CPageLayout page;
    // Group 1 has two members and stays; group 2 has only one and is cleared to -1.
    for (int g : {1, 1, 2}) {
        auto* pItem = new CPaneItem;
        pItem->SetSyncID(g);
        page.InsertPane(-1, pItem);
    }
    page.ClearLonelySyncIDs();
    EXPECT_EQ(1, page.GetActiveItem(0)->GetSyncID());
    EXPECT_EQ(-1, page.GetActiveItem(2)->GetSyncID());
}

TEST(PageLayout, PanesAndTabsMoveAsAsked)
{
    CPageLayout page;
    CPaneItem* pItems[3] = {new CPaneItem, new CPaneItem, new CPaneItem};
    for (CPaneItem* pItem : pItems)
        page.InsertPane(-1, pItem);
    EXPECT_FALSE(page.IsBlank());
    EXPECT_EQ(page.FindEntryByItem(pItems[1]), page.GetEntry(1));
    // The third item moves to the first place; the page still has three panes afterwards, as the
    // removal below leaves two.
    EXPECT_TRUE(page.MoveEntryTo(0, 0, pItems[2]));
    EXPECT_EQ(pItems[2], page.GetActiveItem(0));
    // The last pane is made active before another is removed, and the active index then goes to 0
    // instead of following its pane.
    page.SetActive(2);
    page.RemovePane(1);
    EXPECT_EQ(2, page.GetPaneNo());
    EXPECT_EQ(0, page.GetActive());
    EXPECT_EQ(NULL, page.GetEntry(2));
    // Two panes with one tab each and the new tab make three items, while the number of panes
    // stays the same.
    EXPECT_TRUE(page.InsertTab(1, new CPaneItem));
    EXPECT_EQ(3, page.GetItemCount());
    EXPECT_TRUE(page.RemoveTab(0));
    EXPECT_FALSE(page.RemoveTab(5));
    // Starts from the present count, so the page is filled to the limit whatever the tab removal
    // left.
    for (int i = page.GetPaneNo(); i < PAGE_MAX_PANES; i++)
        EXPECT_TRUE(page.InsertPane(-1, new CPaneItem));
    // A refused item stays with the caller, so it can live on the stack; the page must not keep or
    // delete it.
    CPaneItem refused;
    EXPECT_FALSE(page.InsertPane(-1, &refused));
}

TEST(PageLayout, AnAreaReplacesThePanes)
{
    CPageLayout page;
    page.InsertPane(-1, new CPaneItem);
    page.InsertPane(-1, new CPaneItem);
    page.InsertPane(-1, new CPaneItem);
    CArea area;
    area.InitSingle(1000, 1000);
    // The count is set before the rectangles, so that index 1 names a pane that exists.
    area.SetPaneCount(2);
    area.SetPaneRect(0, CRect(0, 0, 500, 1000));
    area.SetPaneRect(1, CRect(500, 0, 1000, 1000));
    page.FromArea(area);
    EXPECT_EQ(page.GetSize(), CSize(1000, 1000));
    ASSERT_EQ(page.GetPaneNo(), 2);
    // The page had three panes before, so the third must be gone and not left behind the new
    // count.
    EXPECT_EQ(page.GetEntry(2), nullptr);
    EXPECT_EQ(page.GetItemCount(), 2);
    EXPECT_EQ(page.GetActiveItem(1)->GetRect(), CRect(500, 0, 1000, 1000));
    // The new panes hold fresh items with mode 0.
    EXPECT_EQ(page.GetActiveItem(0)->GetMode(), 0);
}

namespace {

class PageLayoutListsTest : public CStockMgrOverMarketTest {};

} // namespace

TEST_F(PageLayoutListsTest, APageBringsItsSymbolListsAndTitles)
{
    CMUSymbolListMgr* pLists = m_pStockMgr->GetSymbolListMgr();
    // Confirms that the list is not there beforehand, so finding it later proves that the page
    // brought it.
    ASSERT_FALSE(pLists->CheckListAndNameExist("PG1", "Page list", TRUE));
    ASSERT_TRUE(pLists->AddSymbolList("MINE", MU_LIST_USER, "Mine", "2330.TW", FALSE));
    CLoaded loaded;
    // The entries go right behind the opening Pages tag. Index 1 repeats the list of index 0 and
    // must do no harm. Index 3 is missing, so reading stops there and PG3 at index 4 is never
    // added.
    LoadPage(loaded, Page("Size=\"1000,1000\" Active=\"0\" PaneNo=\"1\"", Panes(1))
            .insert(std::string("<Pages Index=\"0\">").size(),
                "<SymbolList Index=\"0\" ListID=\"1:PG1|Page list|2330,2317\"/>"
                "<SymbolList Index=\"1\" ListID=\"1:PG1|Page list|2330,2317\"/>"
                "<SymbolList Index=\"2\" ListID=\"1:MINE\"/>"
                "<SymbolList Index=\"4\" ListID=\"1:PG3|Skipped|2330\"/>"
                "<TitleList Index=\"0\" ID=\"PT1\" Name=\"Page title\" Value=\"1,2\"/>"));
    ASSERT_TRUE(loaded.bLoaded);
    EXPECT_TRUE(pLists->CheckListAndNameExist("PG1", "Page list", TRUE));
    EXPECT_FALSE(pLists->CheckListAndNameExist("PG3", "Skipped", TRUE));
    EXPECT_TRUE(pLists->CheckListAndNameExist("MINE", "Mine", TRUE)) << "a list without its name leaves the user's";
    // Still the one symbol the user put in, so the bare ID did not empty the list.
    EXPECT_EQ(pLists->GetMUSymbolCount("MINE", MU_LIST_USER), 1);
    // GetTitle hands over an object that the caller has to delete.
    std::unique_ptr<CMUTitle> pTitle(m_pStockMgr->GetTitleMgr()->GetTitle("PT1"));
    ASSERT_NE(nullptr, pTitle);
    EXPECT_STREQ("Page title", pTitle->GetName());
}
