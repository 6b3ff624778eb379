/*
 * Exercises the navigator panel from the inside out: first its tree control alone, then its pages
 * over simulated market data, and last the docking and late creation of the panel. The pages share
 * one tree, so what a test reads there belongs to the page made current last, usually by a state
 * text. Many tests hand a page a notification built by hand, and a spy window records the symbols
 * and lists it reports back. Tests that go through docking commands pump messages until idle
 * before they look at the result.
 */
#include "frame/KWPane.h"
#include "frame/KWPaneManager.h"
#include "charts/indicators/IndicatorCatalog.h"
#include "frame/NavFavoriteTab.h"
#include "frame/NavIndicatorTab.h"
#include "frame/NavListTab.h"
#include "frame/NavMenuTab.h"
#include "frame/NavSymbolTab.h"
#include "frame/NavigatorDlg.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/core/PathMap.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/PostedMessages.h"
#include "platform/user/Input.h"
#include "tests/frame/SymbolSearchFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The tree rules over a tree of its own: a folder with two leaves, a closed
// folder of the second image set with a placeholder, and a last leaf.
class NavTreeCtrlTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        // Besides being the tree's parent, the host is a place to park the focus in the key test.
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300, nullptr, nullptr));
        ASSERT_TRUE(m_tree.Create(WS_CHILD | WS_VISIBLE | TVS_SHOWSELALWAYS, CRect(0, 0, 300, 300), &m_host, 1281));
        m_hFolder = m_tree.InsertItem("folder", NAVIMAGE_CLOSED, NAVIMAGE_CLOSED);
        m_hLeafA = m_tree.InsertItem("a", NAVIMAGE_LEAF, NAVIMAGE_LEAF, m_hFolder);
        m_hLeafB = m_tree.InsertItem("b", NAVIMAGE_LEAF, NAVIMAGE_LEAF, m_hFolder);
        m_hSecond = m_tree.InsertItem("second", NAVIMAGE_CLOSED2, NAVIMAGE_CLOSED2);
        // A child with an empty text is the placeholder: it gives a closed folder something to
        // expand before its real children are read.
        m_tree.InsertItem("", m_hSecond);
        m_hLast = m_tree.InsertItem("last", NAVIMAGE_LEAF, NAVIMAGE_LEAF);
    }
    void TearDown() override
    {
        // Destroying the host takes its child, the tree, with it.
        m_host.DestroyWindow();
        CLanguagePackDesktop::TearDown();
    }
    int Image(HTREEITEM hItem)
    {
        int nImage = -1, nSelected = -1;
        m_tree.GetItemImage(hItem, nImage, nSelected);
        return nImage;
    }
    BOOL Open(HTREEITEM hItem) { return (m_tree.GetItemState(hItem, TVIS_EXPANDED) & TVIS_EXPANDED) != 0; }
    void Mouse(UINT nMessage, HTREEITEM hItem)
    {
        CRect rc;
        // TRUE asks for the rectangle of the text alone, so the point falls on the label and not
        // on the indent or button. An item inside a closed folder has no rectangle, so its parent
        // must be open first.
        ASSERT_TRUE(m_tree.GetItemRect(hItem, &rc, TRUE));
        m_tree.SendMessage(nMessage, 0, MAKELPARAM(rc.CenterPoint().x, rc.CenterPoint().y));
    }
    void Key(UINT nKey) { m_tree.SendMessage(WM_KEYDOWN, nKey, 0); }

    CWnd m_host;
    CNavTreeCtrl m_tree;
    HTREEITEM m_hFolder = nullptr, m_hLeafA = nullptr, m_hLeafB = nullptr, m_hSecond = nullptr, m_hLast = nullptr;
};

TEST_F(NavTreeCtrlTest, AClickTogglesFolderImagesAndADoubleClickDoesNothing)
{
    // One press does three things at once: it opens the folder, swaps its image and selects it.
    Mouse(WM_LBUTTONDOWN, m_hFolder);
    EXPECT_EQ(Image(m_hFolder), NAVIMAGE_OPEN);
    EXPECT_TRUE(Open(m_hFolder));
    EXPECT_EQ(m_tree.GetSelectedItem(), m_hFolder);
    // In a real double click the first press has already opened the folder, so the second must
    // leave it open instead of toggling it shut.
    Mouse(WM_LBUTTONDBLCLK, m_hFolder);
    EXPECT_EQ(Image(m_hFolder), NAVIMAGE_OPEN);
    EXPECT_TRUE(Open(m_hFolder));
    // Closing drops the children, so the next opening fills the folder again.
    Mouse(WM_LBUTTONDOWN, m_hFolder);
    EXPECT_EQ(Image(m_hFolder), NAVIMAGE_CLOSED);
    EXPECT_EQ(m_tree.GetChildItem(m_hFolder), nullptr);

    Mouse(WM_LBUTTONDOWN, m_hSecond);
    EXPECT_EQ(Image(m_hSecond), NAVIMAGE_OPEN2);
    Mouse(WM_LBUTTONDOWN, m_hSecond);
    EXPECT_EQ(Image(m_hSecond), NAVIMAGE_CLOSED2);

    Mouse(WM_LBUTTONDOWN, m_hLast);
    EXPECT_EQ(Image(m_hLast), NAVIMAGE_LEAF);
    EXPECT_EQ(m_tree.GetSelectedItem(), m_hLast);
}

TEST_F(NavTreeCtrlTest, TheMenuKindKeepsChildrenOfAClosedFolder)
{
    // Kind 4 is the menu page's. It has to be set before the folder closes, because closing under
    // the default kind deletes the children, as the test above shows.
    m_tree.m_nKind = 4;
    Mouse(WM_LBUTTONDOWN, m_hFolder);
    m_tree.SelectItem(m_hFolder);
    Key(VK_LEFT);
    EXPECT_EQ(Image(m_hFolder), NAVIMAGE_CLOSED);
    EXPECT_FALSE(Open(m_hFolder));
    EXPECT_EQ(m_tree.GetChildItem(m_hFolder), m_hLeafA);
}

TEST_F(NavTreeCtrlTest, ARightPressOpensAClosedFolderAndSelectsIt)
{
    Mouse(WM_RBUTTONDOWN, m_hSecond);
    EXPECT_EQ(Image(m_hSecond), NAVIMAGE_OPEN2);
    EXPECT_EQ(m_tree.GetSelectedItem(), m_hSecond);
}

TEST_F(NavTreeCtrlTest, KeysWalkAndToggleByTheRules)
{
    // The rows below share one tree and hold handles to its leaves, so closing a folder must not
    // delete items. Kind 4 ensures that.
    m_tree.m_nKind = 4;
    Mouse(WM_LBUTTONDOWN, m_hFolder);
    struct Case {
        HTREEITEM* phFrom;
        UINT nKey;
        HTREEITEM* phSelected;
        HTREEITEM* phImageOf;
        // The image expected on *phImageOf after the key. Rows run in order and keep the state
        // left by earlier ones: "second" is opened by VK_RIGHT and closed again by the VK_LEFT
        // after it. With "folder" open and "second" closed, the visible order is folder, a, b,
        // second, last, which is why VK_DOWN from b leaves the folder.
        int nImage;
    } cases[] = {
        {&m_hLeafA, VK_UP, &m_hFolder, &m_hFolder, NAVIMAGE_OPEN},
        {&m_hFolder, VK_DOWN, &m_hLeafA, &m_hFolder, NAVIMAGE_OPEN},
        {&m_hLeafB, VK_DOWN, &m_hSecond, &m_hSecond, NAVIMAGE_CLOSED2},
        {&m_hSecond, VK_UP, &m_hLeafB, &m_hFolder, NAVIMAGE_OPEN},
        {&m_hLast, VK_DOWN, &m_hLast, &m_hLast, NAVIMAGE_LEAF},
        {&m_hFolder, VK_UP, &m_hFolder, &m_hFolder, NAVIMAGE_OPEN},
        {&m_hLeafA, VK_LEFT, &m_hLeafA, &m_hLeafA, NAVIMAGE_LEAF},
        {&m_hLeafA, VK_HOME, &m_hLeafA, &m_hFolder, NAVIMAGE_OPEN},
        {&m_hLeafA, 'A', &m_hLeafA, &m_hFolder, NAVIMAGE_OPEN},
        {&m_hSecond, VK_LEFT, &m_hSecond, &m_hSecond, NAVIMAGE_CLOSED2},
        {&m_hSecond, VK_RIGHT, &m_hSecond, &m_hSecond, NAVIMAGE_OPEN2},
        {&m_hSecond, VK_LEFT, &m_hSecond, &m_hSecond, NAVIMAGE_CLOSED2},
    };
    for (const Case& c : cases) {
        m_tree.SelectItem(*c.phFrom);
        // The focus is moved away first, so the last check proves that the key press itself brings
        // it to the tree, even for a key that moves nothing.
        m_host.SetFocus();
        Key(c.nKey);
        EXPECT_EQ(m_tree.GetSelectedItem(), *c.phSelected) << m_tree.GetItemText(*c.phFrom).GetString() << " key " << c.nKey;
        EXPECT_EQ(Image(*c.phImageOf), c.nImage) << m_tree.GetItemText(*c.phFrom).GetString() << " key " << c.nKey;
        EXPECT_EQ(::GetFocus(), m_tree.GetSafeHwnd());
    }
}

// The main window's navigator over the simulated market's lists and groups.
class CMessageSpy : public CWnd {
public:
    std::vector<std::string> m_symbols;
    std::vector<CListID> m_lists;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Message 0x601 carries a symbol as a C string and 0x602 a pointer to a list ID, both in
        // wParam. The contents are copied, so the records do not depend on the sender's memory.
        if (message == 0x601)
            m_symbols.push_back(reinterpret_cast<LPCSTR>(wParam));
        if (message == 0x602)
            m_lists.push_back(*reinterpret_cast<CListID*>(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class NavigatorTest : public CSymbolSearchFixture {
protected:
    void SetUp() override
    {
        CSymbolSearchFixture::SetUp();
        // Tests read the spy's records straight after a pick without pumping messages, so the
        // pages have to send these messages and not post them.
        ASSERT_TRUE(m_spy.CreateEx(0, nullptr, "spy", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
        m_pManager = m_pFrame->GetPaneManager();
        ASSERT_NE(m_pManager, nullptr);
        // Makes the panel at once. Without this call there is none until its pane first shows,
        // which NavigatorPanelTest checks.
        m_pNavigator = m_pManager->AttachNavigator();
        ASSERT_NE(m_pNavigator, nullptr);
        m_pTree = &m_pNavigator->GetTree();
    }
    void TearDown() override
    {
        m_spy.DestroyWindow();
        CSymbolSearchFixture::TearDown();
    }

    // The result points into tv and m_lResult and copies neither, so the caller's tv must outlive
    // it. Building the next notification in the same tv also changes what an earlier one points
    // to.
    NAVNOTIFY Notify(NMTREEVIEW& tv, HTREEITEM hItem, UINT nCode, UINT nAction = 0)
    {
        tv = NMTREEVIEW{};
        tv.hdr.code = nCode;
        tv.hdr.idFrom = NAVIGATOR_TREE_ID;
        tv.action = nAction;
        tv.itemNew.hItem = hItem;
        return NAVNOTIFY{m_pTree, &m_spy, &tv.hdr, &m_lResult};
    }
    // Tells the page of a selection without moving the tree's own, so GetSelectedItem does not
    // follow.
    void Select(CNavTab* pPage, HTREEITEM hItem)
    {
        NMTREEVIEW tv;
        NAVNOTIFY n = Notify(tv, hItem, TVN_SELCHANGED);
        pPage->OnSelChanged(&n);
    }
    // As the tree does it: the image, then the expansion the page fills.
    void Open(HTREEITEM hItem) { m_pTree->ToggleItem(hItem); }
    // Looks at the top level only and wants the exact text; the result is NULL when nothing
    // matches.
    HTREEITEM Top(const char* pszText) const
    {
        for (HTREEITEM h = m_pTree->GetRootItem(); h != NULL; h = m_pTree->GetNextSiblingItem(h))
            if (m_pTree->GetItemText(h) == pszText)
                return h;
        return NULL;
    }
    // NULL stands for the top level. A closed folder that holds its placeholder gives one empty
    // string, not an empty vector.
    std::vector<std::string> Texts(HTREEITEM hParent) const
    {
        std::vector<std::string> texts;
        for (HTREEITEM h = hParent == NULL ? m_pTree->GetRootItem() : m_pTree->GetChildItem(hParent); h != NULL;
             h = m_pTree->GetNextSiblingItem(h))
            texts.emplace_back(m_pTree->GetItemText(h).GetString());
        return texts;
    }
    void ShowKind(int nKind)
    {
        m_pNavigator->ShowTabStrip(TRUE);
        // A state text has three parts: whether the tab strip shows, the kinds of page shown, and
        // the current kind. Any nKind other than 0 selects kind 1 here.
        m_pNavigator->ApplyStateText(nKind == 0 ? "1:0,1,2,3:0" : "1:0,1,2,3:1");
    }
    int Image(HTREEITEM hItem) const
    {
        int nImage = -1, nSelected = -1;
        m_pTree->GetItemImage(hItem, nImage, nSelected);
        return nImage;
    }

    CMessageSpy m_spy;
    LRESULT m_lResult = 0;
    CKWPaneManager* m_pManager = nullptr;
    CNavigatorDlg* m_pNavigator = nullptr;
    CNavTreeCtrl* m_pTree = nullptr;
};

TEST_F(NavigatorTest, TheSymbolTabOpensGroupsLevelByLevelDownToSymbols)
{
    ShowKind(0);
    auto* pTab = dynamic_cast<CNavSymbolTab*>(m_pNavigator->GetPage(0));
    ASSERT_NE(pTab, nullptr);
    const CString strListRoot = CStrUtil::LoadResourceString(NAVSTR_FIRST_LIST_ROOT);
    std::vector<std::string> tops = Texts(NULL);
    // Stops the test before tops[0] and the range up to begin() + 5 could reach past the end.
    ASSERT_GE(tops.size(), 5u);
    EXPECT_EQ(tops[0], strListRoot.GetString());
    EXPECT_EQ(std::vector<std::string>(tops.begin() + 1, tops.begin() + 5),
        (std::vector<std::string>{"上市", "上櫃", "期貨選擇權", "港股"}));

    HTREEITEM hListed = Top("上市");
    Open(hListed);
    EXPECT_EQ(Image(hListed), NAVIMAGE_OPEN2);
    std::vector<std::string> subs = Texts(hListed);
    ASSERT_FALSE(subs.empty());
    EXPECT_NE(std::find(subs.begin(), subs.end(), "TSE"), subs.end());
    HTREEITEM hSub = m_pTree->GetChildItem(hListed);
    while (hSub != NULL && m_pTree->GetItemText(hSub) != "TSE")
        hSub = m_pTree->GetNextSiblingItem(hSub);
    ASSERT_NE(hSub, nullptr);
    // Each level is read when its folder opens: the market gave its sub-groups, and this one gives
    // the symbols.
    Open(hSub);
    std::vector<std::string> symbols = Texts(hSub);
    EXPECT_NE(std::find(symbols.begin(), symbols.end(), "台積電(2330.TW)"), symbols.end());
    HTREEITEM hSymbol = m_pTree->GetChildItem(hSub);
    while (hSymbol != NULL && m_pTree->GetItemText(hSymbol) != "台積電(2330.TW)")
        hSymbol = m_pTree->GetNextSiblingItem(hSymbol);
    ASSERT_NE(hSymbol, nullptr);
    EXPECT_EQ(Image(hSymbol), NAVIMAGE_LEAF2);

    // Only symbols answer a pick; the right click's text names the group.
    Select(pTab, hSub);
    Select(pTab, hListed);
    EXPECT_TRUE(m_spy.m_symbols.empty());
    Select(pTab, hSymbol);
    EXPECT_EQ(m_spy.m_symbols, std::vector<std::string>{"2330.TW"});
    // The symbol comes first, then a bar and its group: type 2, the market and the sub-group. The
    // list page reports such a group with the same type and the same "TWSE,..." form of ID.
    EXPECT_EQ(pTab->SymbolCommandText(m_pTree, hSymbol, NULL), "2330.TW|2,TWSE,TSE");
    EXPECT_EQ(pTab->SymbolCommandText(m_pTree, hSub, NULL), "");

    // One folder per level: opening 上櫃 closes and empties 上市.
    HTREEITEM hOtc = Top("上櫃");
    Open(hOtc);
    EXPECT_EQ(Image(hListed), NAVIMAGE_CLOSED2);
    // The single empty string is the placeholder. The sub-group and symbol items under 上市 are
    // deleted by now, so hSub and hSymbol must not be used from here on.
    EXPECT_EQ(Texts(hListed), std::vector<std::string>{""});
    EXPECT_FALSE(Texts(hOtc).empty());
    EXPECT_EQ(pTab->GetModel().GetPath(), std::deque<CString>{"上櫃"});
}

TEST_F(NavigatorTest, TheListTabMakesAGroupOrAListThePagesList)
{
    ShowKind(1);
    auto* pTab = dynamic_cast<CNavListTab*>(m_pNavigator->GetPage(1));
    ASSERT_NE(pTab, nullptr);
    HTREEITEM hListed = Top("上市");
    ASSERT_NE(hListed, nullptr);
    Select(pTab, hListed);
    EXPECT_TRUE(m_spy.m_lists.empty());
    Open(hListed);
    HTREEITEM hSub = m_pTree->GetChildItem(hListed);
    ASSERT_NE(hSub, nullptr);
    // On this page a sub-group is the end of the branch and carries a leaf image, while the symbol
    // page opens the same kind of item as a folder.
    EXPECT_EQ(Image(hSub), NAVIMAGE_LEAF);
    const CString strSub = m_pTree->GetItemText(hSub);
    Select(pTab, hSub);
    ASSERT_EQ(m_spy.m_lists.size(), 1u);
    // Type 2 marks a market's group, with its ID made of the market and the sub-group. The list
    // picked below from the first root has type 1 and an ID of its own.
    EXPECT_EQ(m_spy.m_lists[0].GetType(), 2);
    EXPECT_EQ(m_spy.m_lists[0].GetID(), "TWSE," + strSub);

    HTREEITEM hRoot = Top(CStrUtil::LoadResourceString(NAVSTR_FIRST_LIST_ROOT));
    ASSERT_NE(hRoot, nullptr);
    Open(hRoot);
    HTREEITEM hList = m_pTree->GetChildItem(hRoot);
    ASSERT_NE(hList, nullptr);
    Select(pTab, hList);
    ASSERT_EQ(m_spy.m_lists.size(), 2u);
    EXPECT_EQ(m_spy.m_lists[1].GetType(), 1);
    EXPECT_FALSE(m_spy.m_lists[1].GetID().IsEmpty());
}

// Two sub-groups of one text under different parents: the item's own place
// decides, not the sub-groups read last.
TEST_F(NavigatorTest, ASubGroupResolvesUnderItsOwnParent)
{
    ShowKind(1);
    auto* pTab = dynamic_cast<CNavListTab*>(m_pNavigator->GetPage(1));
    CNavListModel& model = pTab->GetModel();
    HTREEITEM hListed = Top("上市");
    HTREEITEM hOtc = Top("上櫃");
    ASSERT_TRUE(hListed != NULL && hOtc != NULL);
    ASSERT_TRUE(model.LoadSubGroups(1, "TWSE"));
    Open(hOtc);
    HTREEITEM hOtcSub = m_pTree->GetChildItem(hOtc);
    ASSERT_NE(hOtcSub, nullptr);
    const CString strOtcSub = m_pTree->GetItemText(hOtcSub);
    // The OTC item takes the text of a listed sub-group, then listed groups are read last.
    m_pTree->SetItemText(hOtcSub, "TSE");
    // Opening 上櫃 read its sub-groups last, so the listed ones are read again to make the model's
    // latest data the wrong one for this item.
    ASSERT_TRUE(model.LoadSubGroups(1, "TWSE"));
    std::optional<CNavGroupModel::Group> group = model.GroupOfItem(m_pTree, hOtcSub);
    ASSERT_TRUE(group.has_value());
    // The item now reads "TSE", yet its former text comes back. So the lookup goes by the item's
    // parent and its place among the siblings, not by what it displays.
    EXPECT_EQ(group->strName, strOtcSub);
    EXPECT_EQ(group->strPath, "TPEx," + strOtcSub);
}

TEST_F(NavigatorTest, NotificationsRefreshOnlyWhatTheyName)
{
    ShowKind(0);
    CNavTab* pTab = m_pNavigator->GetPage(0);
    // Taken while the folders are closed. A rebuild gives the same top-level texts, so the tests
    // below tell it from no change by the image of a folder opened beforehand.
    const std::vector<std::string> before = Texts(NULL);
    Open(Top("上市"));

    // Kind 3 is not the symbol tab's; kind 1 rebuilds the groups after the list root.
    BYTE record[80] = {};
    short nKind = 3;
    // The kind is a short at the start of the record. It is copied in by bytes because a BYTE
    // array need not be aligned for a short.
    memcpy(record, &nKind, sizeof(nKind));
    NAVNOTIFY n{m_pTree, &m_spy, NULL, &m_lResult};
    // The answer is TRUE for a kind that is not this page's as well, so the return value does not
    // say whether anything was rebuilt.
    EXPECT_TRUE(pTab->OnDataNotify(&n, 13, reinterpret_cast<LPARAM>(record)));
    EXPECT_EQ(Image(Top("上市")), NAVIMAGE_OPEN2);
    nKind = 1;
    memcpy(record, &nKind, sizeof(nKind));
    EXPECT_TRUE(pTab->OnDataNotify(&n, 13, reinterpret_cast<LPARAM>(record)));
    EXPECT_EQ(Texts(NULL), before);
    EXPECT_EQ(Image(Top("上市")), NAVIMAGE_CLOSED2);

    // Login kind 18: "2 …" fills the tree again, another number or none changes nothing.
    struct Case {
        const char* pszText;
        BOOL bAnswer;
        bool bRebuilt;
    } cases[] = {{"3 other", TRUE, false}, {"x", FALSE, false}, {"", FALSE, false}, {"2 groups", TRUE, true}};
    for (const Case& c : cases) {
        // Opening toggles, so a folder left open by the row before must not be opened again: that
        // would close it and look like a rebuild.
        if (Image(Top("上櫃")) != NAVIMAGE_OPEN2)
            Open(Top("上櫃"));
        // Zeroed, with 16 bytes for the text; the longest, "2 groups", needs 9 with its
        // terminator.
        BYTE login[MUS_NOTIFY_CMD_TEXT_OFFSET + 16] = {};
        int nRecordKind = 18;
        memcpy(login + MUS_NOTIFY_CMD_CODE_OFFSET, &nRecordKind, sizeof(nRecordKind));
        strcpy(reinterpret_cast<char*>(login + MUS_NOTIFY_CMD_TEXT_OFFSET), c.pszText);
        // The answer and the rebuild are separate: "3 other" starts with a number and is answered
        // TRUE but changes nothing, while "x" and the empty text have no number and give FALSE.
        EXPECT_EQ(pTab->OnLoginNotify(&n, 3, reinterpret_cast<LPARAM>(login)), c.bAnswer) << c.pszText;
        EXPECT_EQ(Image(Top("上櫃")) == NAVIMAGE_CLOSED2, c.bRebuilt) << c.pszText;
        EXPECT_EQ(Texts(NULL), before) << c.pszText;
    }
}

TEST_F(NavigatorTest, ThePanelKeepsItsStateAndLaysOutByWidth)
{
    m_pNavigator->ApplyStateText("1:0,4:4");
    EXPECT_TRUE(m_pNavigator->IsTabStripShown());
    EXPECT_EQ(m_pNavigator->GetVisibleKinds().GetSize(), 2);
    EXPECT_EQ(m_pNavigator->GetCurrentKind(), 4);
    EXPECT_EQ(m_pNavigator->PositionOfKind(4), 1);
    EXPECT_EQ(m_pNavigator->StateText(), "1:0,4:4");
    ASSERT_TRUE(m_pNavigator->SaveState(m_pFrame->GetConfig()));
    // Overwrites the saved state with a different one, so that the load below has something to
    // undo.
    m_pNavigator->ApplyStateText("0:0,1,2,3:0");
    ASSERT_TRUE(m_pNavigator->LoadState(m_pFrame->GetConfig()));
    EXPECT_EQ(m_pNavigator->StateText(), "1:0,4:4");
    EXPECT_FALSE(m_pNavigator->SaveState(NULL));

    // The tab strip hidden: the menu tab counts as current, even when not shown.
    m_pNavigator->ApplyStateText("0:0,1,2,3:0");
    CString strMenu = "<Menu><MenuItem Text=\"a\" Url=\"/a.htm\"/></Menu>";
    // The state just applied names kind 0 as current and does not list kind 4, so kind 4 below
    // comes from the page menu and not from the state text.
    EXPECT_TRUE(m_pNavigator->PageMenuCommand(0, &strMenu));
    EXPECT_EQ(m_pNavigator->GetCurrentKind(), 4);

    m_pNavigator->ShowTabStrip(TRUE);
    m_pNavigator->LayoutIn(CRect(0, 0, 12, 300));
    EXPECT_FALSE(m_pNavigator->GetTree().IsWindowVisible());
    EXPECT_FALSE(m_pNavigator->GetTabs().IsWindowVisible());
    m_pNavigator->LayoutIn(CRect(0, 0, 200, 300));
    // The style bit belongs to the window alone, whereas IsWindowVisible also needs visible
    // parents, and this test never shows the panel's pane.
    EXPECT_TRUE(m_pNavigator->GetTabs().GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(m_pNavigator->GetTree().GetStyle() & WS_VISIBLE);

    // Enter and Escape never close the panel.
    m_pNavigator->SendMessage(WM_COMMAND, IDOK);
    m_pNavigator->SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_TRUE(::IsWindow(m_pNavigator->GetSafeHwnd()));
}

TEST_F(NavigatorTest, TheDockCommandShowsThePanelAndTheArrowCollapsesIt)
{
    // Command 6256 is a toggle: it shows the pane here, hides it further down and shows it once
    // more at the end.
    m_pFrame->SendMessage(WM_COMMAND, 6256);
    PumpUntilIdle();
    ASSERT_TRUE(m_pFrame->IsPaneShown(KWPANE_NAVIGATOR_ID));
    EXPECT_TRUE(m_pNavigator->IsWindowVisible());
    // Docked, the panel lives in the pane's windows; its pages still talk to the main window.
    EXPECT_NE(m_pNavigator->GetParent(), m_pFrame);
    EXPECT_EQ(m_pNavigator->GetOwnerWnd(), m_pFrame);
    EXPECT_FALSE(Texts(NULL).empty());
    CKWPane* pPane = m_pManager->GetNavigatorPane();
    CXTPDockingPaneTabbedContainer* pContainer = pPane->GetTabbedContainer();
    ASSERT_NE(pContainer, nullptr);
    const int nWide = pContainer->GetPaneWindowRect().Width();
    // Makes the later check for less than 40 mean a real collapse and not a pane that was narrow
    // from the start.
    ASSERT_GT(nWide, 100);

    // The same message a button sends its parent when clicked: its ID and BN_CLICKED in wParam,
    // its window handle in lParam.
    m_pNavigator->SendMessage(WM_COMMAND, MAKEWPARAM(NAVIGATOR_ARROW_ID, BN_CLICKED),
        reinterpret_cast<LPARAM>(m_pNavigator->GetArrow().GetSafeHwnd()));
    PumpUntilIdle();
    EXPECT_TRUE(m_pNavigator->IsCollapsed());
    EXPECT_EQ(m_pNavigator->GetArrow().GetDirection(), NAVARROW_RIGHT);
    EXPECT_LT(pContainer->GetPaneWindowRect().Width(), 40);

    m_pNavigator->SendMessage(WM_COMMAND, MAKEWPARAM(NAVIGATOR_ARROW_ID, BN_CLICKED),
        reinterpret_cast<LPARAM>(m_pNavigator->GetArrow().GetSafeHwnd()));
    PumpUntilIdle();
    EXPECT_FALSE(m_pNavigator->IsCollapsed());
    EXPECT_EQ(m_pNavigator->GetArrow().GetDirection(), NAVARROW_LEFT);
    EXPECT_EQ(pContainer->GetPaneWindowRect().Width(), nWide);

    m_pFrame->SendMessage(WM_COMMAND, 6256);
    PumpUntilIdle();
    EXPECT_FALSE(m_pFrame->IsPaneShown(KWPANE_NAVIGATOR_ID));

    // A tree that found nothing to show, as before the login, fills when the panel shows again.
    m_pTree->DeleteAllItems();
    m_pFrame->SendMessage(WM_COMMAND, 6256);
    PumpUntilIdle();
    ASSERT_TRUE(m_pFrame->IsPaneShown(KWPANE_NAVIGATOR_ID));
    EXPECT_FALSE(Texts(NULL).empty());
}

} // namespace

// The favourites tab over a folder of its own: a sub-folder with a link, a
// page document hidden by its lower-case extension only, a file without one.
TEST_F(NavigatorTest, TheFavouritesTabListsFoldersAndLinksAndOpensOneFolderPerLevel)
{
    const zultest::CTempFolder folder;
    const std::string root = folder.Path();
    for (const char* pszDir : {"/F", "/G"})
        ASSERT_EQ(mkdir((root + pszDir).c_str(), 0700), 0);
    // Empty files are enough, as the names alone are listed. "/doc.mup" and "/DOC.MUP" differ only
    // in case, so the test needs a file system that tells them apart.
    for (const char* pszFile : {"/F/X.mul", "/G/Y.mul", "/doc.mup", "/DOC.MUP", "/plain"})
        fclose(fopen((root + pszFile).c_str(), "w"));
    auto* pTab = dynamic_cast<CNavFavoriteTab*>(m_pNavigator->GetPage(3));
    ASSERT_NE(pTab, nullptr);
    // The folder is set before the state text makes this page current, because that is when the
    // tree gets filled from it.
    pTab->SetFolder(ZulWindowsPath(root));
    m_pNavigator->ShowTabStrip(TRUE);
    m_pNavigator->ApplyStateText("1:0,1,2,3:3");
    // Kind and position agree only because kinds 0 to 3 are all shown. With "1:0,4:4" kind 4 is at
    // position 1.
    EXPECT_EQ(m_pNavigator->PositionOfKind(3), 3);
    EXPECT_EQ(m_pNavigator->KindOfPosition(3), 3);
    EXPECT_EQ(m_pNavigator->GetTabs().GetItemCount(), 4);

    std::vector<std::string> tops = Texts(NULL);
    // A directory is read in no fixed order, so folders and files are sorted apart. This still
    // proves that the two folders come before the files.
    std::sort(tops.begin(), tops.begin() + 2);
    std::sort(tops.begin() + 2, tops.end());
    EXPECT_EQ(tops, (std::vector<std::string>{"F", "G", "DOC", "plain"}));
    auto find = [this](HTREEITEM hParent, const char* pszText) {
        HTREEITEM h = hParent == NULL ? m_pTree->GetRootItem() : m_pTree->GetChildItem(hParent);
        while (h != NULL && m_pTree->GetItemText(h) != pszText)
            h = m_pTree->GetNextSiblingItem(h);
        return h;
    };
    NMTREEVIEW tv;
    HTREEITEM hF = find(NULL, "F");
    HTREEITEM hG = find(NULL, "G");
    // The notification goes to the page directly and the tree's own toggle is not used, so the
    // open image checked below is set by the page.
    NAVNOTIFY open = Notify(tv, hF, TVN_ITEMEXPANDING, TVE_EXPAND);
    EXPECT_TRUE(pTab->OnItemExpanding(&open));
    EXPECT_EQ(Texts(hF), (std::vector<std::string>{"X"}));
    EXPECT_EQ(Image(hF), NAVIMAGE_OPEN);
    open = Notify(tv, hG, TVN_ITEMEXPANDING, TVE_EXPAND);
    EXPECT_TRUE(pTab->OnItemExpanding(&open));
    EXPECT_EQ(Texts(hF), (std::vector<std::string>{""})) << "closed again, with its placeholder";
    EXPECT_EQ(Image(hF), NAVIMAGE_CLOSED);

    HTREEITEM hY = find(hG, "Y");
    ASSERT_NE(hY, nullptr);
    // The path is the folder followed by the item texts, so it ends in "Y" without the file's
    // ".mul".
    EXPECT_EQ(pTab->FullPathOf(hY), ZulWindowsPath(root) + "\\G\\Y");
    NAVNOTIFY pick = Notify(tv, hY, TVN_SELCHANGED);
    EXPECT_TRUE(pTab->OnSelChanged(&pick));
    pick = Notify(tv, hG, TVN_SELCHANGED);
    EXPECT_FALSE(pTab->OnSelChanged(&pick)) << "a folder opens nothing";
}

// The catalogue's groups in their order, one open at a time; an indicator
// picked reaches the main window as its command, a group node as nothing.
TEST_F(NavigatorTest, TheIndicatorTabOpensOneGroupAtATimeAndSendsTheIndicatorsCommand)
{
    auto* pTab = dynamic_cast<CNavIndicatorTab*>(m_pNavigator->GetPage(2));
    ASSERT_NE(pTab, nullptr);
    m_pNavigator->ShowTabStrip(TRUE);
    m_pNavigator->ApplyStateText("1:0,1,2,3:2");
    std::vector<std::string> groups;
    // The order the tree must show, which is not numeric: 1000 and 2000 come before 0, 100 and
    // 200.
    for (UINT nGroup : {1000u, 2000u, 0u, 100u, 200u})
        groups.emplace_back(GetIndicatorGroupInfo(nGroup).strName.GetString());
    ASSERT_EQ(Texts(NULL), groups);
    HTREEITEM h1000 = m_pTree->GetRootItem();
    HTREEITEM h2000 = m_pTree->GetNextSiblingItem(h1000);
    std::vector<std::string> entries;
    const int nCount = GetIndicatorGroupInfo(1000).nCount;
    ASSERT_GT(nCount, 0);
    // The expected texts come from the catalogue itself, so adding an indicator to the group does
    // not break the test.
    for (int i = 0; i < nCount; ++i)
        entries.emplace_back(BuildIndicatorGroup(1000, static_cast<UINT>(i)).command.second.GetString());

    NMTREEVIEW tv;
    auto open = [&](HTREEITEM hItem) {
        tv = NMTREEVIEW{};
        tv.hdr.code = TVN_ITEMEXPANDING;
        tv.action = TVE_EXPAND;
        tv.itemNew.hItem = hItem;
        // The main window stands here in place of the spy, because the command is looked for in
        // its message queue.
        NAVNOTIFY n{m_pTree, m_pFrame, &tv.hdr, &m_lResult};
        EXPECT_TRUE(pTab->OnItemExpanding(&n));
    };
    auto select = [&](HTREEITEM hItem) {
        tv = NMTREEVIEW{};
        tv.hdr.code = TVN_SELCHANGED;
        tv.itemNew.hItem = hItem;
        NAVNOTIFY n{m_pTree, m_pFrame, &tv.hdr, &m_lResult};
        EXPECT_TRUE(pTab->OnSelChanged(&n));
        std::vector<UINT> commands;
        // The indicator's command is posted, so it is taken from the queue; its number is the low
        // word of wParam.
        for (const MSG& msg : zultest::TakePosted(m_pFrame->GetSafeHwnd(), WM_COMMAND))
            commands.push_back(LOWORD(msg.wParam));
        return commands;
    };
    // Clears commands left from the set-up, which the first selection would otherwise count as its
    // own.
    zultest::TakePosted(m_pFrame->GetSafeHwnd(), WM_COMMAND);
    open(h1000);
    EXPECT_EQ(Texts(h1000), entries);
    open(h2000);
    EXPECT_EQ(Texts(h1000), (std::vector<std::string>{""})) << "closed again, with its placeholder";
    EXPECT_EQ(Image(h1000), NAVIMAGE_CLOSED);
    open(h1000);
    EXPECT_EQ(Texts(h1000), entries);

    // A group is still answered TRUE, which the lambda checks, but posts no command.
    EXPECT_TRUE(select(h1000).empty());
    HTREEITEM hFirst = m_pTree->GetChildItem(h1000);
    EXPECT_EQ(select(hFirst), (std::vector<UINT>{static_cast<UINT>(BuildIndicatorGroup(1000, 0).command.first)}));
}

// A page's menu: folders and items in document order, codes of digits
// alone, the later of two same-coded items keeping the address; the same
// text again (whatever its case) is not built anew.
TEST_F(NavigatorTest, TheMenuTabShowsAPagesMenuAndSelectsItsItemsByCode)
{
    auto* pTab = dynamic_cast<CNavMenuTab*>(m_pNavigator->GetPage(4));
    ASSERT_NE(pTab, nullptr);
    m_pNavigator->ShowTabStrip(TRUE);
    m_pNavigator->ApplyStateText("1:0,1,2,3,4:4");
    EXPECT_EQ(m_pTree->GetCount(), 0u);
    CString strMenu = "<Menu><PopupMenu Text=\"F\"><MenuItem Text=\"a\" Url=\"/a.htm\" Code=\"07\"/>"
                      "<MenuItem Text=\"x\" Url=\"/x.htm\" Code=\"x\"/></PopupMenu>"
                      "<MenuItem Text=\"b\" Url=\"/b1.htm\" Code=\"5\"/><MenuItem Text=\"c\" Url=\"/b2.htm\" Code=\"5\"/>"
                      "<Other Text=\"o\"/><MenuItem Text=\"no address\"/></Menu>";
    EXPECT_TRUE(pTab->OnPageMenu(0, &strMenu));
    // The element named Other and the item without an address add nothing. "x" does show, since
    // its address is enough for that, although its code is not a number.
    EXPECT_EQ(Texts(NULL), (std::vector<std::string> {"F", "b", "c"}));
    HTREEITEM hFolder = Top("F");
    EXPECT_EQ(Texts(hFolder), (std::vector<std::string> {"a", "x"}));
    HTREEITEM hA = m_pTree->GetChildItem(hFolder);
    CString strUpper = strMenu;
    // This changes tags and addresses too, so a comparison that minded case would see a new menu
    // and build new items in place of hA.
    strUpper.MakeUpper();
    EXPECT_TRUE(pTab->OnPageMenu(0, &strUpper));
    EXPECT_EQ(m_pTree->GetChildItem(Top("F")), hA) << "built once";

    CString strCode = "07";
    EXPECT_TRUE(pTab->OnPageMenu(1, &strCode));
    EXPECT_EQ(m_pTree->GetSelectedItem(), hA);
    EXPECT_EQ(Image(hFolder), NAVIMAGE_OPEN);
    EXPECT_TRUE(pTab->GetUrl().IsEmpty()) << "selecting by code navigates nowhere";
    // The code in the menu is "07", so "7" matches no item. The call still answers TRUE and the
    // selection stays where it was.
    strCode = "7";
    EXPECT_TRUE(pTab->OnPageMenu(1, &strCode));
    EXPECT_EQ(m_pTree->GetSelectedItem(), hA) << "found only as written";

    Select(pTab, hA);
    // Once picked, the code is given as a number without its leading zero, unlike the search
    // above, which compares the text as written.
    EXPECT_EQ(pTab->GetCode(), "7");
    EXPECT_EQ(pTab->GetUrl(), "/a.htm");
    Select(pTab, m_pTree->GetNextSiblingItem(hA));
    EXPECT_EQ(pTab->GetUrl(), "/a.htm") << "an item without a code goes nowhere";
    // Both items have code 5, so the address of "c" replaced "/b1.htm" and picking "b" leads to
    // "/b2.htm" too.
    for (const char* pszItem : {"b", "c"}) {
        Select(pTab, Top(pszItem));
        EXPECT_EQ(pTab->GetUrl(), "/b2.htm") << pszItem;
    }

    // A text that does not parse is refused and also empties the tree, so the former menu does not
    // stay.
    CString strBad = "<Menu><MenuItem";
    EXPECT_FALSE(pTab->OnPageMenu(0, &strBad));
    EXPECT_EQ(m_pTree->GetCount(), 0u);
    CString strNone;
    EXPECT_FALSE(pTab->OnPageMenu(2, &strNone));
    EXPECT_TRUE(pTab->OnPageMenu(9, &strNone));
}

// Only kind 1 reaches a page's HTML view, and there must be one.
TEST_F(NavigatorTest, TextsForTheHtmlViewNeedKindOneAndAView)
{
    EXPECT_FALSE(m_pFrame->SendTextToHtmlView(0, "ExecK"));
    EXPECT_FALSE(m_pFrame->SendTextToHtmlView(1, ""));
    // Kind 2 is answered TRUE even though no view is there to take the text; only kind 1 fails for
    // want of one.
    EXPECT_TRUE(m_pFrame->SendTextToHtmlView(2, "ExecK"));
    EXPECT_FALSE(m_pFrame->SendTextToHtmlView(1, "ExecK")) << "the active page shows no HTML view";
}


// The hidden pane's panel is made when the pane first shows, and takes what an
// early one would have been given by then: the stored state, or the kind of a
// page shown after it.
using NavigatorPanelTest = CSymbolSearchFixture;

TEST_F(NavigatorPanelTest, ThePanelIsMadeWhenItsPaneFirstShowsWithWhatCameLast)
{
    struct Case {
        bool bPageAfterLoad;
        // The state expected once the panel exists. With the page before the load, the stored
        // "1:0,4:4" wins; with a page after it, that page's kind 0 gives "1:0,1,2,3:0".
        const char* pszState;
    } const cases[] = {{false, "1:0,4:4"}, {true, "1:0,1,2,3:0"}};
    for (const Case& c : cases) {
        // True for every row but the first, which uses the fixture's frame. A panel is made once
        // per frame, so a later row needs a new one, and both members move to it because the old
        // window is gone.
        if (&c != cases) {
            m_pFrame->DestroyWindow();
            PumpUntilIdle();
            m_pFrame = new CMainFrame;
            ASSERT_TRUE(m_pFrame->CreateMain(0, "Main"));
            m_hWndFrame = m_pFrame->GetSafeHwnd();
            m_pFrame->ShowWindow(SW_SHOW);
            PumpUntilIdle();
        }
        CKWPaneManager* pManager = m_pFrame->GetPaneManager();
        ASSERT_NE(pManager, nullptr);
        EXPECT_EQ(pManager->GetNavigator(), nullptr) << "nothing made while the pane is hidden";

        m_pFrame->GetConfig()->Save("Setting", "szKWHelpState", "1:0,4:4");
        pManager->ShowPageInPane("page://");
        // TRUE loads the pane's state and FALSE, further down, saves it. No panel exists at either
        // point, so the manager has to hold the state until there is one.
        ASSERT_TRUE(m_pFrame->ExchangePaneState(KWPANE_NAVIGATOR_ID, TRUE));
        if (c.bPageAfterLoad)
            pManager->ShowPageInPane("page://");
        EXPECT_EQ(pManager->GetNavigator(), nullptr);
        ASSERT_TRUE(m_pFrame->ExchangePaneState(KWPANE_NAVIGATOR_ID, FALSE));
        EXPECT_EQ(m_pFrame->GetConfig()->Load("Setting", "szKWHelpDocType", 0), 1) << "the page kind is kept all the same";
        // Saving without a panel must write back what was stored, or a session that never showed
        // the pane would lose its state.
        EXPECT_EQ(m_pFrame->GetConfig()->Load("Setting", "szKWHelpState", ""), "1:0,4:4");

        m_pFrame->SendMessage(WM_COMMAND, 6256);
        PumpUntilIdle();
        ASSERT_TRUE(m_pFrame->IsPaneShown(KWPANE_NAVIGATOR_ID));
        CNavigatorDlg* pNavigator = pManager->GetNavigator();
        ASSERT_NE(pNavigator, nullptr);
        EXPECT_TRUE(pNavigator->IsWindowVisible());
        EXPECT_EQ(pNavigator->StateText(), c.pszState) << c.bPageAfterLoad;
        EXPECT_EQ(pManager->AttachNavigator(), pNavigator) << "made once";
    }
}
