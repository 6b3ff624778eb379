/*
 * Drives a page view over an in-memory page set and checks both sides of it: the windows the view
 * builds and the state it writes back to the layouts. A test adds its pages first, then opens the
 * view, then acts through tabs, keys, messages or direct calls. Symbols and lists enter at the
 * view and travel to the active pane, its sync group, other pages or the panes a page rule names.
 * Frame indexes refer to the page shown at that moment, so windows of other pages are reached
 * through GetSplit or a pointer saved earlier.
 */
#include "tests/pages/windows/PageViewWndFixture.h"

namespace {

// Every page gets a split window at once, but panes are made when a page is first shown. The page
// set's active index, here 1, decides which page that is at opening.
TEST_F(PageViewWndTest, OpensOnTheActivePageAndBuildsOthersOnFirstShow)
{
    AddPage(MakePage("One", kTwoPanes));
    AddPage(MakePage("Two", kTwoPanes, 1));
    AddPage(MakePage("Three", {{CRect(1, 1, 399, 299), -1}}));
    m_pageSet.SetActive(1);
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);

    EXPECT_EQ(pView->GetSplitCount(), 3);
    EXPECT_EQ(pView->GetCurrentPage(), 1);
    EXPECT_FALSE(pView->ArePanesCreated(0));
    EXPECT_TRUE(pView->ArePanesCreated(1));
    EXPECT_FALSE(pView->ArePanesCreated(2));
    EXPECT_EQ(pView->GetPaneFrameCount(), 2);
    EXPECT_EQ(pView->GetActivePaneFrame(), pView->GetPaneFrame(1));
    // The layout entry points back at its frame, which ties the stored pane to the window showing
    // it.
    EXPECT_EQ(m_pageSet.GetPage(1)->GetEntry(0)->m_pFrameWnd, pView->GetPaneFrame(0));
    EXPECT_EQ(pView->GetTabBar()->GetTabCount(), 3);
    EXPECT_EQ(pView->GetTabBar()->GetTabText(2), "Three");
    // Building the panes must not count as a change by the user.
    EXPECT_EQ(pView->GetModifiedLevel(), 0);

    pView->GetTabBar()->SetActiveTab(2, TRUE);
    PumpUntilIdle();
    EXPECT_EQ(pView->GetCurrentPage(), 2);
    EXPECT_EQ(m_pageSet.GetActive(), 2);
    EXPECT_TRUE(pView->ArePanesCreated(2));
    EXPECT_FALSE(pView->ArePanesCreated(0));
    EXPECT_EQ(pView->GetPaneFrameCount(), 1);
    EXPECT_FALSE(pView->GetSplit(1)->IsWindowVisible());
    EXPECT_TRUE(pView->GetSplit(2)->IsWindowVisible());
    // Changing the page raises the level to 2, while choosing another pane raises it to 1.
    EXPECT_EQ(pView->GetModifiedLevel(), 2);

    // Back to a page built before: its panes are kept, not made again.
    CWnd* pKept = pView->GetSplit(1)->GetPane(0);
    // The pane pointer was saved before the switch, so equality here shows the same window came
    // back rather than a new one in its place.
    pView->GetTabBar()->SetActiveTab(1, TRUE);
    EXPECT_EQ(pView->GetPaneFrame(0), pKept);
}

TEST_F(PageViewWndTest, PanesOfTheShownPageRunTheirTimersAndAHiddenPagesWait)
{
    AddPage(MakePage("One", kTwoPanes));
    AddPage(MakePage("Two", {{CRect(1, 1, 399, 299), -1}}));
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    // The index is looked up in the current page on each call, so paused(0) means a different pane
    // after a tab switch.
    auto paused = [&](int nFrame) {
        CPaneWnd* pPane = pView->GetPaneFrame(nFrame)->GetActivePaneWnd();
        return pPane != nullptr && pPane->IsTimerPaused();
    };
    ASSERT_NE(pView->GetPaneFrame(0)->GetActivePaneWnd(), nullptr);
    // Saved as a pointer because page One's panes can no longer be reached by frame index once
    // page Two is shown.
    CPaneWnd* pFirst = pView->GetPaneFrame(0)->GetActivePaneWnd();
    EXPECT_FALSE(paused(0));
    EXPECT_FALSE(paused(1));
    pView->GetTabBar()->SetActiveTab(1, TRUE);
    PumpUntilIdle();
    EXPECT_TRUE(pFirst->IsTimerPaused());
    EXPECT_FALSE(paused(0));
    pView->GetTabBar()->SetActiveTab(0, TRUE);
    PumpUntilIdle();
    EXPECT_FALSE(pFirst->IsTimerPaused());
}

// With the bar shown the split window starts at 28, which is the bar's width of 25 and a gap of 3;
// hidden, both the bar and the gap go to 0.
TEST_F(PageViewWndTest, SplitWindowStartsBesideTheTabBarOnlyWhenItShows)
{
    AddPage(MakePage("One", kTwoPanes));
    for (BOOL bShowTab : {FALSE, TRUE}) {
        m_pageSet.SetShowTab(bShowTab);
        CPageViewWnd* pView = Open();
        ASSERT_NE(pView, nullptr);
        CRect rc;
        pView->GetCurrentSplit()->GetWindowRect(&rc);
        pView->ScreenToClient(&rc);
        EXPECT_EQ(rc.left, bShowTab ? 28 : 0);
        EXPECT_EQ(rc.right, 640);
        EXPECT_EQ(pView->GetTabBarRect().Width(), bShowTab ? 25 : 0);
        // The next pass opens a second view over the same page set with the other setting, so this
        // one has to go first.
        pView->DestroyWindow();
    }
}

TEST_F(PageViewWndTest, TabCyclesThePanesAndWraps)
{
    AddPage(MakePage("One", {{CRect(1, 1, 133, 299), -1}, {CRect(135, 1, 266, 299), -1}, {CRect(268, 1, 399, 299), -1}}));
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    pView->SetFocus();
    std::vector<int> visited;
    for (int i = 0; i < 4; ++i) {
        PressKey(pView->m_hWnd, VK_TAB);
        PumpUntilIdle();
        // Read from the layout rather than the view, since the page has to remember its active
        // pane.
        visited.push_back(m_pageSet.GetPage(0)->GetActive());
    }
    // Focus starts on pane 0, so four steps over three panes give 1, 2, 0 and then 1 again.
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(pView->GetActivePaneFrame(), pView->GetPaneFrame(1));
    EXPECT_TRUE(pView->GetPaneFrame(1)->IsFrameActive());
    EXPECT_FALSE(pView->GetPaneFrame(0)->IsFrameActive());

    // Shift reverses the cycle. From pane 1 two steps back go to 0 and then wrap to 2.
    KeyDown(pView->m_hWnd, VK_SHIFT);
    PressKey(pView->m_hWnd, VK_TAB);
    PressKey(pView->m_hWnd, VK_TAB);
    KeyUp(pView->m_hWnd, VK_SHIFT);
    PumpUntilIdle();
    EXPECT_EQ(m_pageSet.GetPage(0)->GetActive(), 2);
    // Choosing another pane is a change of the first level only.
    EXPECT_EQ(pView->GetModifiedLevel(), 1);
}

// F10 arrives as a system key; it zooms the active pane and restores it.
TEST_F(PageViewWndTest, F10ZoomsTheActivePaneAndRestoresIt)
{
    AddPage(MakePage("One", {{CRect(1, 1, 199, 299), -1}, {CRect(201, 1, 399, 299), -1}}));
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    pView->SetFocus();
    ASSERT_FALSE(pView->IsZoomed());
    PressKey(pView->m_hWnd, VK_F10);
    PumpUntilIdle();
    EXPECT_TRUE(pView->IsZoomed());
    PressKey(pView->m_hWnd, VK_F10);
    PumpUntilIdle();
    EXPECT_FALSE(pView->IsZoomed());
    // Ctrl+F10 is the frame's: it shows or hides the menu bar.
    KeyDown(pView->m_hWnd, VK_CONTROL);
    // The view is not zoomed at this point, so a zoom caused by this key would show in the check
    // below.
    PressKey(pView->m_hWnd, VK_F10);
    KeyUp(pView->m_hWnd, VK_CONTROL);
    PumpUntilIdle();
    EXPECT_FALSE(pView->IsZoomed());
}

// With one pane the cycle ends where it began, and the level must stay 0: a key that moves nothing
// leaves no modified mark.
TEST_F(PageViewWndTest, TabOnASinglePaneChangesNothing)
{
    AddPage(MakePage("One", {{CRect(1, 1, 399, 299), -1}}));
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    pView->SetFocus();
    PressKey(pView->m_hWnd, VK_TAB);
    PumpUntilIdle();
    EXPECT_EQ(m_pageSet.GetPage(0)->GetActive(), 0);
    EXPECT_EQ(pView->GetModifiedLevel(), 0);
}

// BuildTitle is static, so no view is opened. The level gives the number of asterisks, and a tab
// name that is not empty follows after a dash.
TEST_F(PageViewWndTest, TitleCarriesTheModifiedMark)
{
    EXPECT_EQ(CChildFrame::BuildTitle("Quote", 0, ""), "Quote");
    EXPECT_EQ(CChildFrame::BuildTitle("Quote", 1, ""), "Quote*");
    EXPECT_EQ(CChildFrame::BuildTitle("Quote", 2, ""), "Quote**");
    EXPECT_EQ(CChildFrame::BuildTitle("Quote", 2, "Tick"), "Quote**-Tick");
}

TEST_F(PageViewWndTest, RestoringTheSystemPageIsOfferedOnlyOnASystemPage)
{
    AddPage(MakePage("One", kTwoPanes));
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    for (BOOL bSystem : {FALSE, TRUE}) {
        m_pageSet.SetSystemPage(bSystem);
        // A fresh menu for each pass, because the filter removes items from the menu it is given.
        CMenu menu;
        ASSERT_TRUE(menu.CreatePopupMenu());
        menu.AppendMenu(MF_STRING, 6115, "settings");
        menu.AppendMenu(MF_STRING, 6121, "restore");
        pView->FilterPaneMenu(&menu);
        // Item 6121 survives on a system page alone; 6115 stays in both passes and so remains
        // first.
        EXPECT_EQ(menu.GetMenuItemCount(), bSystem ? 2 : 1);
        EXPECT_EQ(menu.GetMenuItemID(0), 6115u);
    }
    // A null menu is a permitted argument and must simply return.
    pView->FilterPaneMenu(nullptr);
    pView->DestroyWindow();
}

TEST_F(PageViewWndTest, SymbolReachesTheActivePaneAndItsSyncGroup)
{
    // Panes 0 and 1 share group 1 and pane 0 is active, so the first symbol reaches both of them
    // and passes pane 2 by.
    AddPage(MakePage("One", {{CRect(1, 1, 133, 299), 1}, {CRect(135, 1, 266, 299), 1}, {CRect(268, 1, 399, 299), -1}}));
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    SendSymbol(pView, "2330");
    EXPECT_EQ(pView->GetPaneFrame(0)->GetTabSymbol(0), "2330");
    EXPECT_EQ(pView->GetPaneFrame(1)->GetTabSymbol(0), "2330");
    EXPECT_EQ(pView->GetPaneFrame(2)->GetTabSymbol(0), "");

    // A pane outside any group takes the symbol alone.
    pView->SetActivePane(2, FALSE);
    SendSymbol(pView, "2317");
    // Pane 0 still shows the earlier symbol, which proves the second one did not spread from the
    // ungrouped pane.
    EXPECT_EQ(pView->GetPaneFrame(0)->GetTabSymbol(0), "2330");
    EXPECT_EQ(pView->GetPaneFrame(2)->GetTabSymbol(0), "2317");
    CString strID;
    EXPECT_TRUE(pView->GetActiveSymbolID(&strID));
    EXPECT_EQ(strID, "2317");
}

// A list pane: its tab carries the list, and it stands on a row of it.
class CListRowPaneWnd : public CPaneWnd {
    // The pane window is created through its runtime class, which needs the dynamic creation
    // support declared here.
    DECLARE_DYNCREATE(CListRowPaneWnd)
public:
    // Gives a fixed row whatever the tab carries, so the test can tell the row's symbol from the
    // tab's.
    BOOL GetActiveSymbolID(CString* pID) override
    {
        *pID = "2317.TW";
        return TRUE;
    }
};
IMPLEMENT_DYNCREATE(CListRowPaneWnd, CPaneWnd)

// A page opened from this one, or a stock page, takes the row the list
// stands on, not the list.
TEST_F(PageViewWndTest, TheActiveSymbolIsTheRowTheActivePaneStandsOn)
{
    // MakePage gives its panes mode 1, so they will be of this class. It has to be registered
    // before Open, which is when the pane windows are made.
    CPaneWnd::SetPaneWndClass(1, RUNTIME_CLASS(CListRowPaneWnd));
    AddPage(MakePage("One", kTwoPanes));
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    SendSymbol(pView, "TW50");
    EXPECT_EQ(pView->GetPaneFrame(0)->GetTabSymbol(0), "TW50");
    CString strID;
    EXPECT_TRUE(pView->GetActiveSymbolID(&strID));
    EXPECT_EQ(strID, "2317.TW");
    // The view goes first, then the registration for mode 1 is cleared; the table is shared, and a
    // class left in it would reach the panes of later tests.
    pView->DestroyWindow();
    CPaneWnd::SetPaneWndClass(1, NULL);
}

TEST_F(PageViewWndTest, SyncSymbolReachesOtherPagesBuiltOrNot)
{
    AddPage(MakePage("One", kTwoPanes));
    AddPage(MakePage("Two", kTwoPanes, 1));
    AddPage(MakePage("Three", {{CRect(1, 1, 199, 299), 4}, {CRect(201, 1, 399, 299), 4}}));
    m_pageSet.SetSyncSymbol(TRUE);
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    // Visiting page Two and returning builds its panes while page One ends up shown. Page Three is
    // left unbuilt on purpose, to cover the other path.
    pView->GetTabBar()->SetActiveTab(1, TRUE);
    pView->GetTabBar()->SetActiveTab(0, TRUE);

    SendSymbol(pView, "2330");
    // The page set keeps the symbol as well, so it is still known when a page is built later.
    EXPECT_EQ(m_pageSet.GetSyncSymbolText(), "2330");
    // Page two is built: its active pane has it now, its other pane not.
    EXPECT_EQ(static_cast<CPaneFrame*>(pView->GetSplit(1)->GetPane(1))->GetTabSymbol(0), "2330");
    EXPECT_EQ(static_cast<CPaneFrame*>(pView->GetSplit(1)->GetPane(0))->GetTabSymbol(0), "");

    // Page three was never shown: its active pane's group shows it on first show.
    pView->GetTabBar()->SetActiveTab(2, TRUE);
    EXPECT_EQ(pView->GetPaneFrame(0)->GetTabSymbol(0), "2330");
    EXPECT_EQ(pView->GetPaneFrame(1)->GetTabSymbol(0), "2330");
}

// The counterpart of the test above, with the sync setting left at its default. The second page is
// built after the symbol was sent and still starts empty, and the page set has recorded nothing to
// pass on.
TEST_F(PageViewWndTest, SymbolStaysOnItsPageWithoutSyncSymbol)
{
    AddPage(MakePage("One", kTwoPanes));
    AddPage(MakePage("Two", kTwoPanes));
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    SendSymbol(pView, "2330");
    EXPECT_EQ(pView->GetPaneFrame(0)->GetTabSymbol(0), "2330");
    EXPECT_EQ(pView->GetPaneFrame(1)->GetTabSymbol(0), "");
    pView->GetTabBar()->SetActiveTab(1, TRUE);
    EXPECT_EQ(pView->GetPaneFrame(0)->GetTabSymbol(0), "");
    EXPECT_TRUE(m_pageSet.GetSyncSymbolText().IsEmpty());
}

// Differs from Open in one step, the missing SetPageSet, so the failure can be put down to that.
TEST_F(PageViewWndTest, CreationFailsWithoutAPageSet)
{
    auto* pView = new CPageViewWnd;
    EXPECT_FALSE(pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 400), CWnd::FromHandle(m_hParent), 1));
}

TEST_F(PageViewWndTest, AfterASplitTheNewPaneInsideTheOldOneIsActive)
{
    AddPage(MakePage("One", {{CRect(1, 1, 399, 299), -1}}));
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    CPageLayout* pPage = m_pageSet.GetPage(0);
    // The view notes where the active frame stands before the split. Afterwards it can tell which
    // new pane lies inside that old rectangle and make it active.
    pView->RememberActiveFrameRect();
    // The layout gets its second pane before the split window does, because Split is handed the
    // tabs of entry 1.
    ASSERT_TRUE(pPage->InsertPane(-1, new CPaneItem));
    // The split window reports its new layout to the view itself.
    ASSERT_TRUE(pView->GetCurrentSplit()->Split(pView->GetPaneFrame(0), MUUI_SPLIT_LEFTRIGHT, pPage->GetTabs(1)));

    EXPECT_EQ(pView->GetActivePaneFrame(), pView->GetPaneFrame(1));
    EXPECT_EQ(pPage->GetActive(), 1);
    // The view has to link the new entry to the new frame, or the layout and the windows would no
    // longer match.
    EXPECT_EQ(pPage->GetEntry(1)->m_pFrameWnd, pView->GetPaneFrame(1));
    EXPECT_EQ(pView->GetModifiedLevel(), 2);
}

TEST_F(PageViewWndTest, AfterAMergeThePaneOverTheOldPlaceIsActive)
{
    AddPage(MakePage("One", {{CRect(1, 1, 133, 299), 5}, {CRect(135, 1, 266, 299), 5}, {CRect(268, 1, 399, 299), -1}},
        1));
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    // Both frames are saved before the merge, since removing the middle pane moves the right one
    // from index 2 to index 1.
    CPaneFrame* pLeft = pView->GetPaneFrame(0);
    CPaneFrame* pRight = pView->GetPaneFrame(2);
    // Pane 1, the active one, is swallowed by its left neighbour. Three panes become two, and pane
    // 0 now covers the old place and becomes active.
    ASSERT_TRUE(pView->GetCurrentSplit()->MergedBy(pView->GetPaneFrame(1), MUUI_MERGE_LEFT));

    CPageLayout* pPage = m_pageSet.GetPage(0);
    EXPECT_EQ(pView->GetActivePaneFrame(), pLeft);
    EXPECT_EQ(pPage->GetPaneNo(), 2);
    EXPECT_EQ(pPage->GetActive(), 0);
    EXPECT_EQ(pPage->GetEntry(1)->m_pFrameWnd, pRight);
    // The group lost its second pane.
    EXPECT_EQ(pLeft->GetActiveItem()->GetSyncID(), -1);
    EXPECT_EQ(pView->GetModifiedLevel(), 2);
}

// The click lands on the frame window, not through the view. It must end in the same state as the
// Tab key does: frame, layout index and a change of level 1.
TEST_F(PageViewWndTest, ClickingAPaneMakesItActive)
{
    AddPage(MakePage("One", kTwoPanes));
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    Click(pView->GetPaneFrame(1)->m_hWnd, 10, 10);
    PumpUntilIdle();
    EXPECT_EQ(pView->GetActivePaneFrame(), pView->GetPaneFrame(1));
    EXPECT_EQ(m_pageSet.GetPage(0)->GetActive(), 1);
    EXPECT_EQ(pView->GetModifiedLevel(), 1);
}

TEST_F(PageViewWndTest, AddressParametersChooseThePageTabAndSymbol)
{
    // The field left is what the query still holds after the view took its parts out, and paneText
    // is what the page then hands its panes. The two differ when a rule such as
    // SyncType:NoInitParam withholds the symbol.
    struct Case {
        const char* query;
        BOOL bInherit;
        const char* rule;
        int nActivePage;
        int nAssignedTab;
        const char* left;
        const char* paneText;
    };
    // PageTab and PaneTab choose by index from 0, and numbers out of range, such as 9 and 7 here,
    // leave index 0. The symbol after PG counts on a page that inherits and is dropped otherwise.
    // In the fourth row it replaces 2317 but keeps the list part, giving 2330|2,TSE, of which the
    // pane text is 2330.
    const Case cases[] = {
        {"PageTab,2;PaneTab,1;PG,2330", TRUE, "", 2, 1, "2330", "2330"},
        {"PageTab,2;PaneTab,1;PG,2330|2,TSE", TRUE, "", 2, 1, "2330", "2330"},
        {"PageTab,2;PG,2330", FALSE, "", 2, 0, "", ""},
        {"PageTab,2;2317|2,TSE;PG,2330", TRUE, "", 2, 0, "2330|2,TSE", "2330"},
        {"PageTab,9;PaneTab,7", FALSE, "", 0, 0, "", ""},
        {"2330", FALSE, "SyncType:NoInitParam", 0, 0, "2330", ""},
        {"2330", FALSE, "", 0, 0, "2330", "2330"},
        {"PageTab,1;2317", FALSE, "", 1, 0, "2317", "2317"},
    };
    for (const Case& c : cases) {
        // Applying a query changes the active page and tab in the page set, so each case starts
        // from new pages.
        m_pageSet.Clear(TRUE);
        for (int i = 0; i < 3; ++i) {
            CPageLayout* pPage = MakePage("P", kTwoPanes);
            pPage->SetInherit(c.bInherit);
            pPage->SetPageRule(c.rule);
            // A second tab gives PaneTab,1 something to select.
            pPage->InsertTab(1, new CPaneItem);
            // Marks pane 0 as the one PaneTab applies to; its active tab is checked below.
            pPage->GetEntry(0)->m_bAssignTab = TRUE;
            AddPage(pPage);
        }
        auto* pView = new CPageViewWnd;
        const CString strQuery = ApplyQuery(pView, c.query);
        EXPECT_EQ(m_pageSet.GetActive(), c.nActivePage) << c.query;
        EXPECT_EQ(pView->GetCurrentPage(), c.nActivePage) << c.query;
        CPageLayout* pShown = m_pageSet.GetPage(c.nActivePage);
        EXPECT_EQ(pShown->GetActiveTab(0), c.nAssignedTab) << c.query;
        EXPECT_EQ(strQuery, c.left) << c.query;
        EXPECT_EQ(pShown->GetPaneText(1), c.paneText) << c.query;
        pView->DestroyWindow();
    }
}

// A page for indices over a symbol table of a stock and two indices.
class CIndexKindPageView : public CPageViewWnd {
protected:
    // The page accepts these two kinds. GetSymbolKind answers 1,2,0 for the indices, which
    // matches, and 1,1,0 for 2330.TW, which does not.
    void GetPageKinds(CStringArray& kinds) const override
    {
        kinds.RemoveAll();
        kinds.Add("1,2,0");
        kinds.Add("4,2,0");
    }
    // An empty kind means the symbol is unknown, as for 9999.XX, and the view then lets it through
    // unchanged.
    CString GetSymbolKind(const CString& strSymbol) const override
    {
        return strSymbol == "2330.TW" ? CString("1,1,0") : strSymbol.Right(3) == ".TW" ? CString("1,2,0") : CString();
    }
    // The stock is listed first on purpose: the view has to step over it and take TSE.TW, the
    // first entry of a matching kind.
    void GetListedSymbols(CStringArray& symbols) const override
    {
        symbols.RemoveAll();
        for (const char* pszSymbol : {"2330.TW", "TSE.TW", "TW50.TW"})
            symbols.Add(pszSymbol);
    }
};

// Settings that keep a symbol of their own.
class COwnSymbolData : public CModeData {
public:
    // Returning TRUE tells the view that the settings already have a symbol, so the inherited one
    // is dropped from the query.
    BOOL GetSymbolID(CString* pOut) override
    {
        *pOut = "TW50.TW";
        return TRUE;
    }
};

TEST_F(PageViewWndTest, APageOfAKindOpensOnASymbolOfIt)
{
    struct Case {
        const char* query;
        BOOL bOwnSymbol;
        const char* left;
        const char* paneText;
    };
    const Case cases[] = {
        // The stock the last page showed is no index: the first listed index.
        {";PG,2330.TW|台積電", FALSE, "TSE.TW", "TSE.TW"},
        {"", FALSE, "TSE.TW", "TSE.TW"},
        {";PG,TW50.TW", FALSE, "TW50.TW", "TW50.TW"},
        // A symbol the table cannot tell is taken as it comes.
        {";PG,9999.XX", FALSE, "9999.XX", "9999.XX"},
        // A symbol of the address's own is not the page's to change.
        {"2330.TW", FALSE, "2330.TW", "2330.TW"},
        // The page's own symbol stays.
        {";PG,2330.TW", TRUE, "", ""},
    };
    for (const Case& c : cases) {
        m_pageSet.Clear(TRUE);
        CPageLayout* pPage = MakePage("P", kTwoPanes);
        pPage->SetInherit(TRUE);
        // The settings are attached before the query is applied, because that is when the view
        // asks whether the page has its own symbol.
        if (c.bOwnSymbol)
            pPage->GetActiveItem(0)->AddModeData(new COwnSymbolData, 1);
        AddPage(pPage);
        auto* pView = new CIndexKindPageView;
        EXPECT_EQ(ApplyQuery(pView, c.query), c.left) << c.query;
        EXPECT_EQ(m_pageSet.GetPage(0)->GetPaneText(1), c.paneText) << c.query;
        pView->DestroyWindow();
    }
}

// An index whose members the symbol table would give.
class CIndexPageView : public CPageViewWnd {
protected:
    // The members come as one comma-separated text. An empty text means the symbol has no members,
    // and no list is sent for it.
    CString GetComponentList(const CString& strSymbol) const override
    {
        return strSymbol == "IX0001" ? CString("TSE,IDX50") : CString();
    }
};

// Pane 0 is active and shares group 1 with pane 1, while panes 2 and 3 have no group. Without the
// rule pane 1 would take the symbol and the last two would not; the rule turns that round.
TEST_F(PageViewWndTest, RulesOfAnyPageTakeTheSymbolBeforeTheSyncGroup)
{
    AddPage(MakePage("One", {{CRect(1, 1, 99, 299), 1}, {CRect(101, 1, 199, 299), 1}, {CRect(201, 1, 299, 299), -1},
                                {CRect(301, 1, 399, 299), -1}}));
    CPageLayout* pRules = MakePage("Two", kTwoPanes);
    // The rule sits on page Two, which is not shown, yet p-2 and p-3 pick panes 2 and 3 of page
    // One, counted from 0.
    pRules->SetPageRule(";SplitPage:p-2,p-3;;");
    AddPage(pRules);
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);

    SendSymbol(pView, "2330");
    // The rule stands for the group: the group's other pane keeps nothing,
    // and the panes the rule names on the shown page take the symbol.
    EXPECT_EQ(pView->GetPaneFrame(0)->GetTabSymbol(0), "2330");
    EXPECT_EQ(pView->GetPaneFrame(1)->GetTabSymbol(0), "");
    EXPECT_EQ(pView->GetPaneFrame(2)->GetTabSymbol(0), "2330");
    EXPECT_EQ(pView->GetPaneFrame(3)->GetTabSymbol(0), "2330");
}

TEST_F(PageViewWndTest, TheSyncFlagMarksTheActiveTabThePageBroadcastsFromAndReachesItsGroup)
{
    // Both panes in group 1; the rules mark the first tab of pane 1 alone.
    CPageLayout* pPage = MakePage("One", {{CRect(1, 1, 199, 299), 1}, {CRect(201, 1, 399, 299), 1}});
    pPage->SetPageRule("Com:34-1,0");
    AddPage(pPage);
    AddPage(MakePage("Two", kTwoPanes));
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    CPaneWnd* pFirst = pView->GetPaneFrame(0)->GetActivePaneWnd();
    CPaneWnd* pSecond = pView->GetPaneFrame(1)->GetActivePaneWnd();
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    // Pane 0 is active and the rule names pane 1, so neither the page nor pane 0 carries the flag
    // yet.
    EXPECT_FALSE(pView->QuerySyncFlag());
    EXPECT_FALSE(pFirst->QuerySyncFlag());

    pView->SetActivePane(1, FALSE);
    EXPECT_TRUE(pView->QuerySyncFlag());
    EXPECT_TRUE(pSecond->QuerySyncFlag());
    // A pick not for the group stays in its pane, the flag notwithstanding.
    const CString strPick = "2317";
    // The fifth argument is FALSE, which keeps the pick out of the sync group. The flag goes in as
    // the last argument, so the check shows that it does not override that choice.
    pSecond->BroadcastSymbol(&strPick, 0, TRUE, CString(), FALSE, pSecond->QuerySyncFlag());
    EXPECT_EQ(pView->GetPaneFrame(0)->GetTabSymbol(0), "");

    // A page without such rules marks nothing; nor does a pane outside a page.
    pView->ShowNextPage();
    PumpUntilIdle();
    ASSERT_EQ(pView->GetCurrentPage(), 1);
    EXPECT_FALSE(pView->QuerySyncFlag());
    // Never given a window or a parent, so there is no page view to ask and the answer has to be
    // FALSE.
    CPaneWnd loose;
    EXPECT_FALSE(loose.QuerySyncFlag());
}

// Settings whose pane takes any symbol offered to it while s_bTaking holds.
class CTakingModeData : public CModeData {
    DECLARE_DYNCREATE(CTakingModeData)
public:
    // A nonzero result means the pane takes the symbol, and 0 means it refuses.
    int FindSymbolGroup(CString*) override { return s_bTaking ? 1 : 0; }
    // Static, so one switch governs the settings of every pane, including those created through
    // the runtime class.
    static BOOL s_bTaking;
};
BOOL CTakingModeData::s_bTaking = TRUE;
IMPLEMENT_DYNCREATE(CTakingModeData, CModeData)

// A quote table and a board in sync group 1, a chart in group 2, and a
// MultiSync pane of two tabs in group 1; the table is active.
class PageViewBroadcastTest : public PageViewWndTest {
protected:
    void SetUp() override
    {
        PageViewWndTest::SetUp();
        // The class table outlives the test, so the entry replaced on the next line is kept for
        // TearDown to put back.
        m_pKept = GetModeDataClass(1);
        GetModeDataClassTable().SetAt(1, RUNTIME_CLASS(CTakingModeData));
        CPageLayout* pPage = MakePage("One", {{CRect(1, 1, 99, 299), 1}, {CRect(101, 1, 199, 299), 1},
                                                 {CRect(201, 1, 299, 299), 2}, {CRect(301, 1, 399, 299), 1}});
        // Creates the settings from the swapped table entry, so this has to follow the swap and
        // come before the view opens.
        for (int i = 0; i < 4; ++i)
            ASSERT_NE(pPage->GetActiveItem(i)->CreateModeData(1), nullptr);
        CPaneLayout* pMulti = pPage->GetEntry(3);
        // The second tab is a copy of the first item, so it has the same mode and sync group. It
        // is added before Open so that the frame is built with both tabs.
        pMulti->m_pItems->Add(new CPaneItem(*pPage->GetActiveItem(3)));
        pMulti->m_bMultiSync = TRUE;
        pMulti->m_bShowTab = TRUE;
        AddPage(pPage);
        m_pView = Open();
        ASSERT_NE(m_pView, nullptr);
        ASSERT_EQ(m_pView->GetPaneFrame(3)->GetTabCount(), 2);
        for (int i = 0; i < 4; ++i)
            ASSERT_NE(m_pView->GetPaneFrame(i)->GetActivePaneWnd(), nullptr) << i;
        ASSERT_NE(m_pView->GetPaneFrame(3)->GetPaneWnd(1), nullptr);
    }
    void TearDown() override
    {
        // Both changes reach beyond this object: the table entry is restored and the static switch
        // set back to TRUE, whatever the test left in them.
        GetModeDataClassTable().SetAt(1, m_pKept);
        CTakingModeData::s_bTaking = TRUE;
        PageViewWndTest::TearDown();
    }

    CPaneWnd* Pane(int i) const { return m_pView->GetPaneFrame(i)->GetActivePaneWnd(); }
    // Each frame's tab symbols, "|" between frames.
    CString Shown() const
    {
        // Frames in order, with a comma between tabs. Thus |2317||2317,2317| reads as frame 0
        // empty, frame 1 with 2317, frame 2 empty and both tabs of frame 3 with 2317. With nothing
        // set the text is |||,| because the two empty tabs still have their comma.
        CString strShown;
        for (int i = 0; i < m_pView->GetPaneFrameCount(); ++i) {
            CPaneFrame* pFrame = m_pView->GetPaneFrame(i);
            for (int t = 0; t < pFrame->GetTabCount(); ++t)
                strShown += (t > 0 ? "," : "") + pFrame->GetTabSymbol(t);
            strShown += "|";
        }
        return strShown;
    }
    CRuntimeClass* m_pKept = nullptr;
    CPageViewWnd* m_pView = nullptr;
};

TEST_F(PageViewBroadcastTest, APickReachesItsSyncGroupEveryMultiSyncTabAndNoOtherGroup)
{
    const CString strSymbol = "2317";
    // The fifth argument sends the pick to the sync group. Frame 0 stays empty in the result,
    // since the pick is not written back to the tab of the pane it came from, and frame 2 is in
    // another group.
    Pane(0)->BroadcastSymbol(&strSymbol, 0, TRUE, CString(), TRUE, 0);
    EXPECT_EQ(Shown(), "|2317||2317,2317|");

    // Not for the group: the pick stays in its pane.
    const CString strOther = "2330";
    Pane(0)->BroadcastSymbol(&strOther, 0, TRUE, CString(), FALSE, 0);
    EXPECT_EQ(Shown(), "|2317||2317,2317|");
}

TEST_F(PageViewBroadcastTest, ThePickForTheMainViewGoesNowhereOnThePage)
{
    const CString strSymbol = "2317";
    CPageSymbolRecord record;
    record.pSymbol = &strSymbol;
    // Both targets are set, and the main view wins: the group gets nothing although bToSyncGroup
    // is TRUE.
    record.bToMainView = TRUE;
    record.bToSyncGroup = TRUE;
    m_pView->BroadcastSymbol(record);
    EXPECT_EQ(Shown(), "|||,|");
}

// Another pane's pick reaches the group through the active pane only when
// the active pane takes it; refused, nothing moves.
TEST_F(PageViewBroadcastTest, APickOfAnotherPaneNeedsTheActivePaneToTakeIt)
{
    const CString strSymbol = "2317";
    // Pane 2 sends while pane 0 is active, so the settings of pane 0 are asked first. Refusing
    // here must stop the pick for the whole group.
    CTakingModeData::s_bTaking = FALSE;
    Pane(2)->BroadcastSymbol(&strSymbol, 0, TRUE, CString(), TRUE, 0);
    EXPECT_EQ(Shown(), "|||,|");

    CTakingModeData::s_bTaking = TRUE;
    Pane(2)->BroadcastSymbol(&strSymbol, 0, TRUE, CString(), TRUE, 0);
    // The pick followed the active pane's group 1, so frames 0, 1 and 3 have it. Frame 2, the
    // sender, is in group 2 and stays empty.
    EXPECT_EQ(Shown(), "2317|2317||2317,2317|");

    const CString strEmpty;
    // An empty symbol and a null one are both ignored; they must not clear what the tabs show.
    Pane(1)->BroadcastSymbol(&strEmpty, 0, TRUE, CString(), TRUE, 0);
    Pane(1)->BroadcastSymbol(nullptr, 0, TRUE, CString(), TRUE, 0);
    EXPECT_EQ(Shown(), "2317|2317||2317,2317|");
}

TEST_F(PageViewWndTest, ListChangesGoThroughTheRulesOrToTheActivePane)
{
    AddPage(MakePage("One", {{CRect(1, 1, 133, 299), 1}, {CRect(135, 1, 266, 299), 1}, {CRect(268, 1, 399, 299), -1}},
        1));
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    // This spy watches the frame of pane 0, while the next one watches the pane window inside
    // frame 1, where the list is delivered.
    CMessageSpy first(pView->GetPaneFrame(0)->GetSafeHwnd());
    CMessageSpy active(pView->GetPaneFrame(1)->GetActivePaneWnd()->GetSafeHwnd());
    CListID id;
    id.SetData(5, "TSE", TRUE);

    // Without rules the active pane alone hears of it; with no quote hub
    // there is no first symbol to pass on.
    EXPECT_EQ(pView->SendMessage(WM_PANE_LIST, reinterpret_cast<WPARAM>(&id), reinterpret_cast<LPARAM>("TSE")), 0);
    EXPECT_EQ(active.Count(WM_PANE_LIST), 1);
    EXPECT_EQ(first.Count(WM_PANE_LIST), 0);
    pView->DestroyWindow();

    // The rule is put on the page between the two views, so the second one opens with it in place.
    m_pageSet.GetPage(0)->SetPageRule("Warrant:0-0,0-1,0-2");
    pView = Open();
    ASSERT_NE(pView, nullptr);
    CMessageSpy ruled(pView->GetPaneFrame(0)->GetActivePaneWnd()->GetSafeHwnd());
    CMessageSpy skipped(pView->GetPaneFrame(1)->GetActivePaneWnd()->GetSafeHwnd());
    // The layout still has pane 1 active, so delivery to pane 0 is the work of the rule, whose
    // first entry is 0-0. The result is now 1, where it was 0 without rules.
    EXPECT_EQ(pView->SendMessage(WM_PANE_LIST, reinterpret_cast<WPARAM>(&id), reinterpret_cast<LPARAM>("TSE")), 1);
    EXPECT_EQ(ruled.Count(WM_PANE_LIST), 1);
    EXPECT_EQ(skipped.Count(WM_PANE_LIST), 0);
}

TEST_F(PageViewWndTest, ASortRequestReachesThePaneTheRuleNames)
{
    CPageLayout* pPage = MakePage("One", {{CRect(1, 1, 133, 299), -1}, {CRect(135, 1, 266, 299), -1},
                                              {CRect(268, 1, 399, 299), -1}}, 2);
    // The first entry, 0-1, names pane 1. Pane 2 is active instead, so a request sent to the
    // active pane by mistake would be noticed.
    pPage->SetPageRule("Warrant:0-1,0-0,0-2");
    AddPage(pPage);
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    CMessageSpy sorted(pView->GetPaneFrame(1)->GetActivePaneWnd()->GetSafeHwnd());
    CMessageSpy active(pView->GetPaneFrame(2)->GetActivePaneWnd()->GetSafeHwnd());

    // The SortColumn prefix is what makes the text a sort request; the second call has the same
    // column part without it and must change no count.
    pView->ApplySortColumn("SortColumn:sort:2330,0,3,1;Idxs:1,2-IDs:2330,2317");
    EXPECT_EQ(sorted.Count(WM_PANE_LIST), 1);
    pView->ApplySortColumn("sort:2330,0,3,1");
    EXPECT_EQ(sorted.Count(WM_PANE_LIST), 1) << "not a sort request";
    EXPECT_EQ(active.Count(WM_PANE_LIST), 0);
}

TEST_F(PageViewWndTest, ComponentPagesTakeTheIndexMembersBeforeTheSymbol)
{
    AddPage(MakePage("One", kTwoPanes));
    CPageLayout* pMembers = MakePage("Members", kTwoPanes);
    pMembers->SetPageRule("SyncType:componentstocks");
    AddPage(pMembers);
    AddPage(MakePage("Plain", kTwoPanes));
    // Without this the symbol would stay on page One and neither spy would see it.
    m_pageSet.SetSyncSymbol(TRUE);
    CPageViewWnd* pView = Open(new CIndexPageView);
    ASSERT_NE(pView, nullptr);
    // Pages One and Two are visited to build their panes, since a spy needs an existing window.
    // Going back to page 0 makes both of them hidden pages when the symbol arrives.
    pView->GetTabBar()->SetActiveTab(1, TRUE);
    pView->GetTabBar()->SetActiveTab(2, TRUE);
    pView->GetTabBar()->SetActiveTab(0, TRUE);
    CMessageSpy members(pView->GetSplit(1)->GetPane(0)->GetSafeHwnd());
    CMessageSpy plain(pView->GetSplit(2)->GetPane(0)->GetSafeHwnd());

    SendSymbol(pView, "IX0001");
    // The order is part of the check: the member list comes first, then the symbol. The page
    // without the rule gets the symbol alone.
    EXPECT_EQ(members.Only({WM_PANE_LIST, WM_PANE_SYMBOL}), (std::vector<UINT>{WM_PANE_LIST, WM_PANE_SYMBOL}));
    EXPECT_EQ(plain.Only({WM_PANE_LIST, WM_PANE_SYMBOL}), (std::vector<UINT>{WM_PANE_SYMBOL}));

    members.Clear();
    // 2330 has no members, so even the page with the rule gets just the symbol.
    SendSymbol(pView, "2330");
    EXPECT_EQ(members.Only({WM_PANE_LIST, WM_PANE_SYMBOL}), (std::vector<UINT>{WM_PANE_SYMBOL}));
}

TEST_F(PageViewWndTest, ShortcutCodesSwitchTheActivePaneMode)
{
    std::unique_ptr<CWinApp> app = zultest::MakeApp();
    struct Case {
        const char* code;
        int nTradeType;
        BOOL bLocked;
        BOOL bHandled;
        int nMode;
    };
    // The code *34 depends on the trade type: refused with 0, it switches to mode 14 with 1. On a
    // locked page set *23 still counts as handled, but the mode stays 1.
    const Case cases[] = {
        {"*23", 0, FALSE, TRUE, 3},
        {"*36", 0, FALSE, TRUE, 16},
        {"*34", 0, FALSE, FALSE, 1},
        {"*34", 1, FALSE, TRUE, 14},
        {"*35", 1, FALSE, FALSE, 1},
        {"*23", 0, TRUE, TRUE, 1},
    };
    for (const Case& c : cases) {
        m_pageSet.Clear(TRUE);
        AddPage(MakePage("One", kTwoPanes));
        // Lock and trade type are both set before the view opens, so no case runs under the values
        // of the one before it.
        m_pageSet.SetLock(c.bLocked);
        GetAppContext()->SetTradeType(c.nTradeType);
        CPageViewWnd* pView = Open();
        ASSERT_NE(pView, nullptr);
        CString strCode = c.code;
        EXPECT_EQ(pView->ExecuteCommandText(&strCode), c.bHandled) << c.code;
        EXPECT_EQ(pView->GetActivePaneMode(), c.nMode) << c.code;
        // A real change of mode is a change of level 2. A refused or locked code must leave the
        // level at 0.
        EXPECT_EQ(pView->GetModifiedLevel(), c.nMode != 1 ? 2 : 0) << c.code;
        pView->DestroyWindow();
    }
}

TEST_F(PageViewWndTest, SlashOpensTheActivePaneMenu)
{
    AddPage(MakePage("One", kTwoPanes, 1));
    CPageViewWnd* pView = Open();
    ASSERT_NE(pView, nullptr);
    CMessageSpy active(pView->GetPaneFrame(1)->GetActivePaneWnd()->GetSafeHwnd());
    // VK_OEM_2 is the slash key on a US keyboard. The message is built by hand and given straight
    // to PreTranslateMessage, where TRUE means the key was used up and goes no further.
    MSG msg = {pView->GetSafeHwnd(), WM_KEYDOWN, VK_OEM_2, 0, 0, {0, 0}};
    EXPECT_TRUE(pView->PreTranslateMessage(&msg));
    PumpUntilIdle();
    // Pane 1 is the active pane of this page, so the menu request has to arrive there, and once;
    // it is counted after pumping.
    EXPECT_EQ(active.Count(WM_CONTEXTMENU), 1);
}

// Every box answered with the given button; the texts asked, in order.
} // namespace
