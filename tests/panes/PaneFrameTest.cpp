/*
 * Drives a pane frame, the window that holds a pane's tabs, through real windows and checks that
 * its tabs, tab bar, stored page layout and child pane windows stay in step. A test normally
 * describes pages in `m_pageSet` with `AddPage`, adds items or mode data, calls `Open` to build
 * the view, and then works the frame fetched with `GetPaneFrame`. The order matters, because what
 * a test puts into the layout before `Open` is what the frame starts from. Tests that loop over
 * cases destroy the view and clear the page set between passes, so that one case does not leak
 * into the next. Questions and dialogs are answered by a scoped responder, so the tests run
 * unattended.
 */
#include "panes/PaneFrame.h"

#include "pages/dialogs/IntervalDlg.h"
#include "pages/dialogs/ListOrderDlg.h"
#include "pages/windows/PageSplitWnd.h"
#include "pages/windows/TabNameDlg.h"
#include "pages/windows/TabBarWnd.h"
#include "panes/PaneItem.h"
#include "panes/PaneWnd.h"
#include "panes/UnassignedPaneWnd.h"
#include "servers/MsgWnd.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muCommon/muCommon.h"
#include "platform/user/ModalResponder.h"
#include "tests/panes/PaneDesktop.h"
#include "tests/panes/KeptModeClasses.h"
#include "tests/panes/PlainPaneWnds.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

// The pages here carry made-up settings of every mode, shown by plain panes.
const CKeptModeClasses kKeptModes;
const CPlainPaneWnds kPlainPanes;

namespace {

// Both layouts cover the same area from 1,1 to 399,299. The two-pane one splits it with a gap of 2
// between x 199 and x 201, so each pane is 198 wide.
const CRect kWholePage(1, 1, 399, 299);
const std::vector<CRect> kTwoPanes = {CRect(1, 1, 199, 299), CRect(201, 1, 399, 299)};

// Screen coordinates are the common ground: the child's window rectangle is read in them and then
// moved into the parent's client area. The result can be compared with positions laid out inside
// the parent, and the child need not be a direct one, as when a button's place is wanted in the
// view.
CRect ChildRect(CWnd* pParent, CWnd* pChild)
{
    CRect rc;
    pChild->GetWindowRect(&rc);
    pParent->ScreenToClient(&rc);
    return rc;
}

// Gives null when the item's data for the mode is null or belongs to another class. Callers that
// use the result directly rely on that mode's data having been made already.
CSymbolModeData* SymbolDataOf(CPaneItem* pItem, int nMode)
{
    return dynamic_cast<CSymbolModeData*>(pItem->GetModeData(nMode));
}

// A pane window whose creation fails: like every pane window it frees itself.
class CRefusingPaneWnd : public CPaneWnd {
    // `SetPaneWndClass` takes a runtime class, and creating a window from one needs the
    // dynamic-creation support declared here.
    DECLARE_DYNCREATE(CRefusingPaneWnd)
public:
    // MFC gives up before any window exists when this returns FALSE, so the create call fails
    // without relying on a system error.
    BOOL PreCreateWindow(CREATESTRUCT&) override { return FALSE; }
};
IMPLEMENT_DYNCREATE(CRefusingPaneWnd, CPaneWnd)

} // namespace

// Adds nothing to the shared desktop fixture and only gives these tests a suite name of their own.
class PaneFrameTest : public CPaneDesktop {};

// The bar takes y 2 to 18 and the pane starts at 19; without a bar the pane starts at 2 and fills
// the client area inside a 2-pixel border. The last column is the room kept to the right of the
// bar: in a client area 200 wide the bar ends at 182 for 16 and at 166 for 32, the larger value
// being for a page with a second pane.
TEST_F(PaneFrameTest, TheTabBarShowsForTwoTabsOrShowTabAndLeavesRoomForTheMaximiseButton)
{
    const struct {
        const char* what;
        int nPanes;
        int nTabs;
        BOOL bShowTab;
        BOOL bBar;
        int nBarEndsBeforeRight;
    } cases[] = {
        {"one tab", 1, 1, FALSE, FALSE, 0},
        {"one tab, ShowTab", 1, 1, TRUE, TRUE, 16},
        {"two tabs on a one-pane page", 1, 2, FALSE, TRUE, 16},
        {"two tabs beside another pane", 2, 2, FALSE, TRUE, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_pageSet.Clear(TRUE);
        CPageLayout* pPage = AddPage(c.nPanes == 1 ? std::vector<CRect> {kWholePage} : kTwoPanes);
        CPaneLayout* pEntry = pPage->GetEntry(0);
        pEntry->m_bShowTab = c.bShowTab;
        // Starts at 1 because the entry made by `AddPage` already holds one tab; the pane count
        // asserted after `Open` confirms it.
        for (int i = 1; i < c.nTabs; ++i)
            pEntry->m_pItems->Add(new CPaneItem);
        // `ASSERT_NE` leaves the test at once, since nothing below can run without a view.
        ASSERT_NE(Open(), nullptr);
        CPaneFrame* pFrame = m_pView->GetPaneFrame(0);
        ASSERT_NE(pFrame, nullptr);
        ASSERT_EQ(pFrame->GetPaneCount(), c.nTabs);
        CRect rcClient;
        pFrame->GetClientRect(&rcClient);
        const CRect rcPane = ChildRect(pFrame, pFrame->GetActivePaneWnd());
        EXPECT_EQ(pFrame->GetTabBar()->IsWindowVisible(), c.bBar);
        if (c.bBar) {
            const CRect rcBar = ChildRect(pFrame, pFrame->GetTabBar());
            EXPECT_EQ(rcBar, CRect(2, 2, rcClient.right - 2 - c.nBarEndsBeforeRight, 18));
            EXPECT_EQ(rcPane, CRect(2, 19, rcClient.right - 2, rcClient.bottom - 2));
            EXPECT_EQ(pFrame->GetTabBar()->GetTabCount(), c.nTabs);
        } else {
            EXPECT_EQ(rcPane, CRect(2, 2, rcClient.right - 2, rcClient.bottom - 2));
        }
        // The control ID tells which mode a window was made for: 100 plus the mode, so 100 is mode
        // 0 here and 101 and 104 stand for modes 1 and 4 in the tests below.
        EXPECT_EQ(pFrame->GetActivePaneWnd()->GetDlgCtrlID(), 100);
        EXPECT_TRUE(pFrame->GetActivePaneWnd()->IsReady());
        // The view has to go before the next pass clears the pages it shows, and the pointer is
        // reset so that nothing reaches the destroyed window through it.
        m_pView->DestroyWindow();
        m_pView = nullptr;
    }
}

TEST_F(PaneFrameTest, ChoosingATabShowsItsWindowAndHidesTheOther)
{
    // The second argument of `AddPage` is the mode of the first tab, and a third, where given, is
    // its sync group.
    CPageLayout* pPage = AddPage({kWholePage}, 4);
    auto* pSecond = new CPaneItem;
    pSecond->SetMode(1);
    pPage->GetEntry(0)->m_pItems->Add(pSecond);
    ASSERT_NE(Open(), nullptr);
    CPaneFrame* pFrame = m_pView->GetPaneFrame(0);
    CPaneWnd* pFirst = pFrame->GetPaneWnd(0);
    CPaneWnd* pOther = pFrame->GetPaneWnd(1);
    EXPECT_TRUE(pFirst->IsWindowVisible());
    EXPECT_FALSE(pOther->IsWindowVisible());
    // The window of a hidden tab exists from the start, with its control ID set, but is not ready
    // until the tab is first shown. Code that walks the tabs must therefore expect windows that
    // are not ready.
    EXPECT_FALSE(pOther->IsReady());
    EXPECT_EQ(pOther->GetDlgCtrlID(), 101);

    // The choice is made on the bar rather than on the frame, so this also covers the way from the
    // bar to the frame: the layout's active index, both windows' visibility and the modified level
    // all have to follow.
    pFrame->GetTabBar()->SetActiveTab(1, TRUE);
    EXPECT_EQ(pPage->GetEntry(0)->m_nActive, 1);
    EXPECT_FALSE(pFirst->IsWindowVisible());
    EXPECT_FALSE(pFirst->IsPaneActive());
    EXPECT_TRUE(pOther->IsWindowVisible());
    EXPECT_TRUE(pOther->IsReady());
    EXPECT_EQ(m_pView->GetModifiedLevel(), 2);
    EXPECT_EQ(pFrame->GetItemOfWnd(pOther), pSecond);
}

TEST_F(PaneFrameTest, ChangingAModeCarriesTheSymbolAndAnAcceptedList)
{
    CPageLayout* pPage = AddPage({kWholePage}, 1);
    // Mode 1 needs its data before the symbol and list are set, because those are what the later
    // change of mode carries over.
    pPage->GetActiveItem(0)->CreateModeData(1);
    ASSERT_NE(Open(), nullptr);
    CPaneFrame* pFrame = m_pView->GetPaneFrame(0);
    CPaneItem* pItem = pFrame->GetActiveItem();
    pFrame->SetTabSymbol(0, "2330.TW");
    CSymbolModeData* pTick = SymbolDataOf(pItem, 1);
    ASSERT_NE(pTick, nullptr);
    pTick->m_listID.SetData(6, "Mine", 0);
    CPaneWnd* pOld = pFrame->GetActivePaneWnd();

    // Asking for the mode already shown succeeds but keeps the same window; a rebuild here would
    // throw away the state of the pane on screen.
    EXPECT_TRUE(pFrame->SetActiveMode(1, FALSE));
    EXPECT_EQ(pFrame->GetActivePaneWnd(), pOld);

    ASSERT_TRUE(pFrame->SelectMode(4, FALSE));
    EXPECT_EQ(pItem->GetMode(), 4);
    // The item keeps separate data for each mode, so `pTick` stays valid after the change and
    // `pQuote` is another object that received the symbol and the list.
    CSymbolModeData* pQuote = SymbolDataOf(pItem, 4);
    ASSERT_NE(pQuote, nullptr);
    EXPECT_EQ(pQuote->m_strSymbol, "2330.TW");
    EXPECT_EQ(pQuote->m_listID.GetType(), 6);
    EXPECT_EQ(pQuote->m_listID.GetID(), "Mine");
    EXPECT_TRUE(pQuote->GetInitFlag());
    EXPECT_EQ(pFrame->GetActivePaneWnd()->GetDlgCtrlID(), 104);
    EXPECT_TRUE(pFrame->GetActivePaneWnd()->IsReady());
    EXPECT_EQ(pPage->GetEntry(0)->m_bShowModeTB, TRUE);
    EXPECT_EQ(m_pView->GetModifiedLevel(), 2);

    // A list of a kind the new mode refuses stays behind.
    pQuote->m_listID.SetData(2, "Group", 0);
    // The two modes get different lists so that the outcome can be told apart: type 2 would mean
    // that the refused list was carried over, while type 1 shows that mode 1 kept its own. The
    // symbol still travels although the list does not.
    pTick->m_listID.SetData(1, "", 0);
    ASSERT_TRUE(pFrame->SelectMode(1, FALSE));
    EXPECT_EQ(pTick->m_listID.GetType(), 1);
    EXPECT_EQ(pTick->m_strSymbol, "2330.TW");

    // Rebuilding the tab: unassigned first, then the mode again.
    pFrame->ResetToUnassigned();
    EXPECT_EQ(pItem->GetMode(), 0);
    EXPECT_NE(dynamic_cast<CUnassignedPaneWnd*>(pFrame->GetActivePaneWnd()), nullptr);
    // Mode 1 was the mode before the reset too. Going through mode 0 makes this a real change,
    // whereas selecting the current mode directly would only have kept its window.
    EXPECT_TRUE(pFrame->SelectMode(1, FALSE));
    EXPECT_EQ(pFrame->GetActivePaneWnd()->GetDlgCtrlID(), 101);
}

TEST_F(PaneFrameTest, AModeWhoseWindowFailsLeavesTheTabAsItWas)
{
    CPageLayout* pPage = AddPage({kWholePage}, 1);
    ASSERT_NE(Open(), nullptr);
    CPaneFrame* pFrame = m_pView->GetPaneFrame(0);
    CPaneWnd* pOld = pFrame->GetActivePaneWnd();
    // The class table is static and so shared by all frames. Only mode 4 is changed, after `Open`,
    // so the tab's mode-1 window has already been made in the normal way.
    CPaneWnd::SetPaneWndClass(4, RUNTIME_CLASS(CRefusingPaneWnd));

    // `EXPECT_FALSE` rather than an `ASSERT` matters here: the test goes on after a failure, so
    // the next line still puts the class back for later tests that use mode 4.
    EXPECT_FALSE(pFrame->SetActiveMode(4, FALSE));
    CPaneWnd::SetPaneWndClass(4, RUNTIME_CLASS(CPaneWnd));
    EXPECT_EQ(pFrame->GetActiveItem()->GetMode(), 1);
    // The old window must still be there, which means that the frame may let go of it only once
    // the new one has been created.
    EXPECT_EQ(pFrame->GetActivePaneWnd(), pOld);
    EXPECT_EQ(pPage->GetActiveItem(0)->GetMode(), 1);
}

// The rows fix the order of precedence. With both sources on, the page's symbol wins; with the
// page's off, the pane's own is used if the pane has MultiSync on. Asking to keep the symbol
// blocks the pane's even with MultiSync on, so the tab stays with its empty one.
TEST_F(PaneFrameTest, AnUnassignedTabTakesThePageSymbolElseTheMultiSyncSymbol)
{
    const struct {
        const char* what;
        BOOL bSyncSymbol;
        BOOL bMultiSync;
        BOOL bKeepSymbol;
        const char* expected;
    } cases[] = {
        {"page symbol", TRUE, TRUE, FALSE, "PAGE"},
        {"pane sync symbol", FALSE, TRUE, FALSE, "PANE"},
        {"kept", FALSE, TRUE, TRUE, ""},
        {"no MultiSync", FALSE, FALSE, FALSE, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_pageSet.Clear(TRUE);
        CPageLayout* pPage = AddPage({kWholePage}, 0);
        m_pageSet.SetSyncSymbol(c.bSyncSymbol);
        m_pageSet.SetSyncSymbolText("PAGE");
        pPage->GetEntry(0)->m_bMultiSync = c.bMultiSync;
        pPage->GetEntry(0)->m_strText = "PANE";
        ASSERT_NE(Open(), nullptr);
        CPaneFrame* pFrame = m_pView->GetPaneFrame(0);
        ASSERT_TRUE(pFrame->SetActiveMode(4, c.bKeepSymbol));
        EXPECT_EQ(SymbolDataOf(pFrame->GetActiveItem(), 4)->m_strSymbol, c.expected);
        m_pView->DestroyWindow();
        m_pView = nullptr;
    }
}

TEST_F(PaneFrameTest, AFirstTimeModeStartsFromTheDefaultItem)
{
    CPaneItem* pDefault = GetDefaultPaneItem();
    // Called before and after the test so that the two values set on the default item below do not
    // stay there for other users of it.
    pDefault->SetDefault();
    CModeData* pDefaultQuote = pDefault->GetModeData(4);
    ASSERT_NE(pDefaultQuote, nullptr);
    pDefaultQuote->SetUseUserList(1);
    pDefaultQuote->SetInitFlag(1);

    CPageLayout* pPage = AddPage(kTwoPanes, 1);
    CPaneItem* pItem = pPage->GetActiveItem(0);
    // This is what sets the two panes apart. The first tab already has mode-4 data that was never
    // started, and takes the default's values when the mode is first shown; the second has none,
    // so its data is made during the change and keeps a user list value of 0.
    pItem->CreateModeData(4);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(m_pView->GetPaneFrame(0)->SetActiveMode(4, FALSE));
    EXPECT_EQ(pItem->GetModeData(4)->GetUseUserList(), 1);
    EXPECT_EQ(pItem->GetModeData(4)->GetInitFlag(), 1);

    // Settings made fresh for the tab do not look at the default.
    CPaneItem* pOther = pPage->GetActiveItem(1);
    ASSERT_TRUE(m_pView->GetPaneFrame(1)->SetActiveMode(4, FALSE));
    EXPECT_EQ(pOther->GetModeData(4)->GetUseUserList(), 0);
    pDefault->SetDefault();
}

// The outer colour is decided in steps: 2 on a warrant page even when active, otherwise 1 for the
// active pane, otherwise the group's colour if groups are shown, otherwise 2. The inner colour is
// the group's colour or 0, whatever the activity, so an active pane in group 2 gets 1 outside and
// 5 inside.
TEST_F(PaneFrameTest, BorderColoursFollowSyncGroupAndActivity)
{
    const struct {
        int nSyncID;
        BOOL bShowSync;
        BOOL bActive;
        BOOL bWarrant;
        int nOuter;
        int nInner;
    } cases[] = {
        {-1, TRUE, TRUE, FALSE, 1, 0},
        {-1, TRUE, FALSE, FALSE, 2, 0},
        {2, TRUE, TRUE, FALSE, 1, 5},
        {2, TRUE, FALSE, FALSE, 5, 5},
        {2, FALSE, TRUE, FALSE, 1, 0},
        {-1, FALSE, TRUE, TRUE, 2, 0},
    };
    for (const auto& c : cases) {
        // Both start at -1, a value no row expects, so an output that is left unwritten fails the
        // comparison.
        int nOuter = -1;
        int nInner = -1;
        CPaneFrame::GetBorderColors(c.nSyncID, c.bShowSync, c.bActive, c.bWarrant, &nOuter, &nInner);
        EXPECT_EQ(nOuter, c.nOuter) << c.nSyncID << c.bShowSync << c.bActive << c.bWarrant;
        EXPECT_EQ(nInner, c.nInner) << c.nSyncID << c.bShowSync << c.bActive << c.bWarrant;
    }
}

TEST_F(PaneFrameTest, APictureOfAPaneWithThreeTabs)
{
    // The first tab has mode 4 and sync group 2, and the loop adds modes 1 and 13 in the same
    // group, so the picture shows three kinds of tab with the group's colour.
    CPageLayout* pPage = AddPage(kTwoPanes, 4, 2);
    for (int nMode : {1, 13}) {
        auto* pItem = new CPaneItem;
        pItem->SetMode(nMode);
        pItem->SetSyncID(2);
        pPage->GetEntry(0)->m_pItems->Add(pItem);
    }
    ASSERT_NE(Open(), nullptr);
    CPaneFrame* pFrame = m_pView->GetPaneFrame(0);
    ASSERT_EQ(pFrame->GetTabBar()->GetTabCount(), 3);
    pFrame->GetTabBar()->SetActiveTab(2, TRUE);
    // Lets waiting messages, painting among them, finish before the window is captured. The
    // picture is only saved here, not compared with another.
    PumpUntilIdle();
    SaveWindowPng(pFrame->m_hWnd, "panes/pane-frame");
}

namespace {

// Has the signature of the first entry in the window call table and passes the box on to the
// system call, where the modal responder can answer it.
int BoxThroughUser(HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    return ::MessageBox(hOwner, lpszText, lpszCaption, nType);
}

} // namespace

TEST_F(PaneFrameTest, TabsAreAddedAfterTheActiveOneAndClosedToTheOneBefore)
{
    CPageLayout* pPage = AddPage({kWholePage}, 4, 2);
    ASSERT_NE(Open(), nullptr);
    CPaneFrame* pFrame = m_pView->GetPaneFrame(0);
    CPaneLayout* pEntry = pPage->GetEntry(0);
    // The last tab of a pane cannot be closed, so the command is disabled until a second one
    // exists.
    EXPECT_EQ(UpdateOf(pFrame, PANE_CLOSE_TAB_COMMAND).bEnabled, FALSE);
    pFrame->SendMessage(WM_COMMAND, PANE_ADD_TAB_COMMAND, 0);
    ASSERT_EQ(pFrame->GetPaneCount(), 2);
    ASSERT_EQ(pEntry->m_pItems->GetSize(), 2);
    EXPECT_EQ(pFrame->GetActiveIndex(), 1);
    CPaneItem* pNew = pFrame->GetItem(1);
    EXPECT_EQ(pNew->GetMode(), 0);
    // The new tab starts in mode 0 but takes over the sync group of the tab that was active, here
    // 2. The frame and the stored layout must hold the same item object, as the line after next
    // checks.
    EXPECT_EQ(pNew->GetSyncID(), 2);
    EXPECT_EQ(pEntry->m_pItems->GetAt(1), pNew);
    EXPECT_TRUE(pFrame->GetTabBar()->IsWindowVisible());
    EXPECT_EQ(pFrame->GetTabBar()->GetTabCount(), 2);
    EXPECT_EQ(m_pView->GetModifiedLevel(), 2);

    // Closing asks first; the first of two leaves the other shown.
    INT_PTR nAnswer = IDCANCEL;
    // The answer is captured by reference, so changing `nAnswer` later changes what the next
    // question gets. Returning true makes the value in `pResult` the box's result.
    CScopedModalResponder responder([&](const CModalRequest&, INT_PTR* pResult) {
        *pResult = nAnswer;
        return true;
    });
    pFrame->SelectTab(0, FALSE);
    pFrame->SendMessage(WM_COMMAND, PANE_CLOSE_TAB_COMMAND, 0);
    EXPECT_EQ(pFrame->GetPaneCount(), 2);
    nAnswer = IDOK;
    EXPECT_EQ(UpdateOf(pFrame, PANE_CLOSE_TAB_COMMAND).bEnabled, TRUE);
    // Closing tab 0 of two moves the other to index 0. With one tab left and its bar not asked
    // for, the bar disappears again.
    pFrame->SendMessage(WM_COMMAND, PANE_CLOSE_TAB_COMMAND, 0);
    ASSERT_EQ(pFrame->GetPaneCount(), 1);
    EXPECT_EQ(pFrame->GetItem(0), pNew);
    EXPECT_EQ(pEntry->m_pItems->GetSize(), 1);
    EXPECT_EQ(pFrame->GetActiveIndex(), 0);
    EXPECT_TRUE(pFrame->GetActivePaneWnd()->IsWindowVisible());
    EXPECT_FALSE(pFrame->GetTabBar()->IsWindowVisible());

    // One tab may still show its bar.
    EXPECT_EQ(UpdateOf(pFrame, PANE_SHOW_TABBAR_COMMAND).nChecked, 0);
    // The command switches the layout's wish to show the bar. That wish matters only with a single
    // tab, as two or more show the bar anyway.
    pFrame->SendMessage(WM_COMMAND, PANE_SHOW_TABBAR_COMMAND, 0);
    EXPECT_TRUE(pFrame->GetTabBar()->IsWindowVisible());
    EXPECT_EQ(UpdateOf(pFrame, PANE_SHOW_TABBAR_COMMAND).nChecked, 1);
}

TEST_F(PaneFrameTest, NoTabIsAddedPastSixteenAPaneOrSixtyFourADocument)
{
    CPageLayout* pPage = AddPage({kWholePage}, 4);
    for (int i = 1; i < PANE_MAX_TABS; ++i)
        pPage->GetEntry(0)->m_pItems->Add(new CPaneItem);
    ASSERT_NE(Open(), nullptr);
    CPaneFrame* pFrame = m_pView->GetPaneFrame(0);
    EXPECT_EQ(UpdateOf(pFrame, PANE_ADD_TAB_COMMAND).bEnabled, FALSE);
    // Sent although the command is disabled: a disabled menu item does not stop a message, so the
    // handler has to check the limit itself.
    pFrame->SendMessage(WM_COMMAND, PANE_ADD_TAB_COMMAND, 0);
    EXPECT_EQ(pFrame->GetPaneCount(), PANE_MAX_TABS);

    // Three more pages of sixteen tabs and one of one leave one tab free
    // once this pane has closed two.
    for (int p = 0; p < 4; ++p) {
        CPageLayout* pMore = AddPage({kWholePage});
        for (int i = 1; p < 3 && i < PANE_MAX_TABS; ++i)
            pMore->GetEntry(0)->m_pItems->Add(new CPaneItem);
    }
    // Counted with sixteen to a pane: 16 + 48 + 1 is 65, and closing two leaves 63. The next add
    // brings the total to 64 and this pane to 15, so the add after that is refused by the document
    // limit while the pane itself still has room.
    pFrame->CloseTab(0);
    pFrame->CloseTab(0);
    pFrame->SendMessage(WM_COMMAND, PANE_ADD_TAB_COMMAND, 0);
    ASSERT_EQ(pFrame->GetPaneCount(), PANE_MAX_TABS - 1);
    CString strAsked;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        strAsked = request.text;
        *pResult = IDOK;
        return true;
    });
    // The table is handed over by address, so it is static rather than tied to this scope, and the
    // call is undone straight after the one command that needs it.
    static const MU_WINDOW_CALLS s_calls = {BoxThroughUser, NULL, NULL};
    muSetWindowCalls(&s_calls);
    pFrame->SendMessage(WM_COMMAND, PANE_ADD_TAB_COMMAND, 0);
    muSetWindowCalls(NULL);
    EXPECT_EQ(pFrame->GetPaneCount(), PANE_MAX_TABS - 1);
    // Looks only for the number, so the wording or language of the message may change without
    // breaking the test.
    EXPECT_NE(strAsked.Find("64"), -1) << static_cast<LPCTSTR>(strAsked);
}

TEST_F(PaneFrameTest, AChangedListReachesTheTabsOnItUpToTheFirstTabWithoutAList)
{
    CPageLayout* pPage = AddPage({kWholePage}, 1);
    pPage->GetActiveItem(0)->CreateModeData(1);
    CPaneLayout* pEntry = pPage->GetEntry(0);
    // Gives tabs of modes 1, 0 and 1. The middle one, unassigned, has no list and is where the
    // search stops.
    for (int nMode : {0, 1}) {
        auto* pItem = new CPaneItem;
        pItem->SetMode(nMode);
        pItem->CreateModeData(nMode);
        pEntry->m_pItems->Add(pItem);
    }
    ASSERT_NE(Open(), nullptr);
    CPaneFrame* pFrame = m_pView->GetPaneFrame(0);
    ASSERT_EQ(pFrame->GetTabCount(), 3);
    for (int i : {0, 2}) {
        auto* pData = dynamic_cast<CSymbolModeData*>(pFrame->GetItem(i)->GetActiveModeData());
        ASSERT_NE(pData, nullptr) << i;
        // The stored ID has a number and a comma before the name, while the change record carries
        // the bare name. "1,Mine" therefore matches "Mine", but not "Min", since the whole name
        // has to agree.
        pData->m_listID.SetData(6, i == 0 ? "1,Mine" : "1,Other", 0);
    }
    const struct {
        const char* pszName;
        BOOL bMatched;
    } cases[] = {
        {"Mine", TRUE},
        {"Min", FALSE},
        // The unassigned tab between has no list, so the last is not reached.
        {"Other", FALSE},
    };
    for (const auto& c : cases) {
        // Starting from zeros leaves the rest of the name buffer ended after the short copy and
        // gives every field not set here a known value.
        ZNGroupChange change = {};
        change.m_nGroupType = 6;
        std::strcpy(change.m_szName, c.pszName);
        EXPECT_EQ(pFrame->ApplyListChange(&change), c.bMatched) << c.pszName;
    }
    EXPECT_FALSE(pFrame->ApplyListChange(nullptr));
    // "Mine" with no terminator inside the record is no name.
    ZNGroupChange unended = {};
    unended.m_nGroupType = 6;
    // Fills the whole buffer, leaving no zero byte. The tab's list name is padded with 60 spaces
    // as well, so that the refusal comes from the missing terminator and not merely from "Mine"
    // differing from a padded name.
    std::memset(unended.m_szName, ' ', sizeof(unended.m_szName));
    std::memcpy(unended.m_szName, "Mine", 4);
    pFrame->GetItem(0)->GetActiveModeData()->GetListID(0)->SetData(6, CString("1,Mine") + CString(' ', 60), 0);
    EXPECT_FALSE(pFrame->ApplyListChange(&unended));
}

class PaneFrameTabEditTest : public CPaneDesktop {
protected:
    // A pane of three named tabs of mode 0, the second active.
    CPaneFrame* OpenThreeTabs()
    {
        m_pPage = AddPage({kWholePage});
        CPaneLayout* pEntry = m_pPage->GetEntry(0);
        for (int i = 0; i < 2; ++i)
            pEntry->m_pItems->Add(new CPaneItem);
        // Set before `Open`, so the frame comes up with the second tab shown rather than being
        // switched to it.
        pEntry->m_nActive = 1;
        // A gtest `ASSERT` can be used only in functions returning void, so failure is passed on
        // as null and the callers assert it.
        if (Open() == nullptr)
            return nullptr;
        CPaneFrame* pFrame = m_pView->GetPaneFrame(0);
        for (int i = 0; i < 3; ++i) {
            pFrame->GetItem(i)->SetPaneName(CString("Tab") + static_cast<char>('A' + i));
            // Changing the item's name does not by itself redraw the tab, so the bar is told to
            // take up the new text: TabA, TabB and TabC.
            pFrame->UpdateTab(i, TRUE);
        }
        return pFrame;
    }

    // Reads the texts from the bar and not from the items, so a test sees a bar that was not
    // brought up to date.
    static std::vector<CString> TabTexts(CPaneFrame* pFrame)
    {
        std::vector<CString> texts;
        for (int i = 0; i < pFrame->GetTabBar()->GetTabCount(); ++i)
            texts.push_back(pFrame->GetTabBar()->GetTabText(i));
        return texts;
    }

    // Null until `OpenThreeTabs` has run; kept so that a test can compare the stored layout with
    // the frame.
    CPageLayout* m_pPage = nullptr;
};

TEST_F(PaneFrameTabEditTest, TheTabsTakeTheListOrderAndItsNamesAndTheActiveOneStaysActive)
{
    CPaneFrame* pFrame = OpenThreeTabs();
    ASSERT_NE(pFrame, nullptr);
    CPaneItem* pItems[] = {pFrame->GetItem(0), pFrame->GetItem(1), pFrame->GetItem(2)};
    CPaneWnd* pActive = pFrame->GetActivePaneWnd();
    CStringArray names;
    CUIntArray order;
    for (const char* pszName : {"TabC", "TabA", "Renamed"})
        names.Add(pszName);
    // Each entry is the old index of the tab that moves to that place. With 2, 0, 1 the old third
    // tab comes first and the old second one last, where the name list also turns TabB into
    // "Renamed". The active tab was index 1 and so ends at 2 with the same window.
    for (UINT n : {2u, 0u, 1u})
        order.Add(n);
    EXPECT_TRUE(pFrame->ReorderTabs(names, order, {"TabA", "TabB", "TabC"}));
    EXPECT_EQ(pFrame->GetItem(0), pItems[2]);
    EXPECT_EQ(pFrame->GetItem(2), pItems[1]);
    EXPECT_EQ(m_pPage->GetEntry(0)->m_pItems->GetAt(0), pItems[2]);
    EXPECT_EQ(pItems[1]->GetPaneName(), "Renamed");
    EXPECT_EQ(pFrame->GetActiveIndex(), 2);
    EXPECT_EQ(pFrame->GetActivePaneWnd(), pActive);
    EXPECT_EQ(TabTexts(pFrame), (std::vector<CString>{"TabC", "TabA", "Renamed"}));
    EXPECT_EQ(m_pView->GetModifiedLevel(), 2);
    // Now there are two positions for three names. The frame must refuse such lists, since a tab
    // without a place would be lost.
    order.RemoveAt(0);
    EXPECT_FALSE(pFrame->ReorderTabs(names, order, {"TabA", "TabB", "TabC"})) << "a row short";
}

TEST_F(PaneFrameTabEditTest, TheCommandsAskAndTakeTheAnswers)
{
    CPaneFrame* pFrame = OpenThreeTabs();
    ASSERT_NE(pFrame, nullptr);
    std::vector<CString> captions;
    // Filled in before each command that opens a dialog; calling it while empty would throw. The
    // message boxes of the first part are answered earlier and never reach it.
    std::function<void(HWND)> fill;
    INT_PTR nAnswer = IDOK;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        if (request.kind == ZUL_MODAL_MESSAGEBOX) {
            captions.push_back(request.caption);
            *pResult = nAnswer;
            return true;
        }
        // A dialog is filled in while it exists and then closed through its own OK handler, so its
        // checks and its reading of the fields run as they would for a user.
        fill(request.hwnd);
        ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
        *pResult = IDOK;
        return false;
    });

    CString strOn;
    CString strOff;
    // The expected captions come from the string resources, one for turning MultiSync on and one
    // for turning it off. Comparing the whole list later also shows that each command asked
    // exactly once.
    strOn.LoadString(59000);
    strOff.LoadString(59002);
    pFrame->SetPaneSyncSymbol("2330.TW");
    pFrame->SendMessage(WM_COMMAND, PANE_MULTISYNC_COMMAND, 0);
    EXPECT_TRUE(pFrame->IsMultiSync());
    EXPECT_EQ(UpdateOf(pFrame, PANE_MULTISYNC_COMMAND).nChecked, 1);
    nAnswer = IDCANCEL;
    // Cancelling keeps MultiSync on, yet the shared symbol is cleared all the same. A change to
    // the handler has to keep these two effects apart.
    pFrame->SendMessage(WM_COMMAND, PANE_MULTISYNC_COMMAND, 0);
    EXPECT_TRUE(pFrame->IsMultiSync()) << "cancelled";
    EXPECT_EQ(pFrame->GetPaneSyncSymbol(), "") << "but the shared symbol is gone";
    EXPECT_EQ(captions, (std::vector<CString>{strOn, strOff}));

    // `BM_SETCHECK` changes only the button it is sent to, so one choice is cleared and the other
    // set by hand.
    fill = [](HWND hDlg) {
        ::SendMessage(::GetDlgItem(hDlg, INTERVALDLG_OFF), BM_SETCHECK, BST_UNCHECKED, 0);
        ::SendMessage(::GetDlgItem(hDlg, INTERVALDLG_ON), BM_SETCHECK, BST_CHECKED, 0);
        ::SetWindowText(::GetDlgItem(hDlg, INTERVALDLG_SECONDS), "7");
    };
    pFrame->SendMessage(WM_COMMAND, PANE_ROTATION_COMMAND, 0);
    EXPECT_TRUE(pFrame->IsRotating());
    EXPECT_EQ(pFrame->GetRotateTime(), 7);
    EXPECT_EQ(UpdateOf(pFrame, PANE_RENAME_TAB_COMMAND).bEnabled, FALSE) << "while the tabs rotate";
    // Renaming is disabled while the tabs rotate, so rotation has to stop before the next command.
    pFrame->SetRotate(FALSE);

    // The spaces around the name must be gone both in the item and on the bar.
    fill = [](HWND hDlg) { ::SetWindowText(::GetDlgItem(hDlg, IDC_TAB_NAME), " Mine "); };
    pFrame->SendMessage(WM_COMMAND, PANE_RENAME_TAB_COMMAND, 0);
    EXPECT_EQ(pFrame->GetActiveItem()->GetPaneName(), "Mine");
    EXPECT_EQ(TabTexts(pFrame)[1], "Mine");

    // Selects the second row, the active tab, and moves it down by one. The active index has to
    // follow the tab from 1 to 2 instead of staying with the position.
    fill = [](HWND hDlg) {
        ::SendMessage(::GetDlgItem(hDlg, LISTORDERDLG_LIST), LB_SETCURSEL, 1, 0);
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(LISTORDERDLG_DOWN, BN_CLICKED),
            reinterpret_cast<LPARAM>(::GetDlgItem(hDlg, LISTORDERDLG_DOWN)));
    };
    pFrame->SendMessage(WM_COMMAND, PANE_ORDER_TABS_COMMAND, 0);
    EXPECT_EQ(TabTexts(pFrame), (std::vector<CString>{"TabA", "TabC", "Mine"}));
    EXPECT_EQ(pFrame->GetActiveIndex(), 2);
}

TEST_F(PaneFrameTest, AWarrantPageCoversItsPanesWithAMessageThatAloneIsPrinted)
{
    // A colour chosen to mark untouched pixels: the bitmap is filled with it, and a pixel that
    // still has it was not printed on.
    const COLORREF kUnprinted = RGB(1, 2, 3);
    for (BOOL bWarrant : {FALSE, TRUE}) {
        SCOPED_TRACE(bWarrant ? "warrant page" : "plain page");
        m_pageSet.Clear(TRUE);
        CPageLayout* pPage = AddPage(kTwoPanes);
        // The rule has to be in place before `Open`, because the test expects the frame to come up
        // with its message window.
        if (bWarrant)
            pPage->SetPageRule("Warrant");
        // Brings the pane to three tabs, so the bar is visible and can be compared on the plain
        // page.
        for (int i = 0; i < 2; ++i)
            pPage->GetEntry(0)->m_pItems->Add(new CPaneItem);
        ASSERT_NE(Open(), nullptr);
        CPaneFrame* pFrame = m_pView->GetPaneFrame(0);
        CMsgWnd* pMsg = pFrame->GetMessageWnd();
        ASSERT_EQ(pMsg != nullptr, bWarrant);
        CRect rcContent;
        pFrame->GetClientRect(&rcContent);
        rcContent.DeflateRect(2, 2);
        // Positions are taken relative to the view, and the frame is printed at its own place in
        // the view, so a point in the view is the same pixel in the bitmap.
        const CRect rcButton = ChildRect(m_pView, pFrame->GetDlgItem(PANE_MAXIMIZE_ID));
        const CRect rcFrame = ChildRect(m_pView, pFrame);
        const CPoint ptInside(rcFrame.left + rcFrame.Width() / 2, rcFrame.top + rcFrame.Height() / 2);

        CClientDC screen(m_pView);
        CDC dc;
        ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 640, 400));
        CBitmap* pOld = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, 640, 400, kUnprinted);
        if (pMsg != nullptr) {
            // The message stays hidden on screen until needed, but is already laid out over the
            // whole content inside the 2-pixel border.
            EXPECT_FALSE(pMsg->IsWindowVisible());
            EXPECT_EQ(ChildRect(pFrame, pMsg), rcContent) << "the whole content";
            pMsg->SetText("No warrants");
        } else {
            // The maximise button prints beside the tab bar of a plain page.
            ASSERT_FALSE(rcButton.IsRectEmpty());
        }
        pFrame->PrintFrame(&dc, 1, rcFrame.left, rcFrame.top);
        if (!bWarrant) {
            EXPECT_NE(dc.GetPixel(rcButton.CenterPoint().x, rcButton.CenterPoint().y), kUnprinted);
            // The tab bar prints as it draws itself.
            CTabBarWnd* pBar = pFrame->GetTabBar();
            ASSERT_TRUE(pBar->IsWindowVisible());
            const CRect rcBar = ChildRect(m_pView, pBar);
            CDC barDC;
            ASSERT_TRUE(barDC.CreateCompatibleDC(&screen));
            CBitmap barBitmap;
            ASSERT_TRUE(barBitmap.CreateCompatibleBitmap(&screen, rcBar.Width(), rcBar.Height()));
            CBitmap* pOldBar = barDC.SelectObject(&barBitmap);
            // Draws the bar alone into its own bitmap as a reference. Its middle row is then
            // compared with the printed page at every seventh pixel, shifted by the bar's place in
            // the view, which catches a bar printed at the wrong spot as well as one drawn
            // differently.
            pBar->DrawTo(&barDC);
            for (int x = 0; x < rcBar.Width(); x += 7)
                ASSERT_EQ(dc.GetPixel(rcBar.left + x, rcBar.top + rcBar.Height() / 2), barDC.GetPixel(x, rcBar.Height() / 2)) << x;
            // GDI does not delete a bitmap that is still selected into a device context, and
            // `barBitmap` is destroyed before `barDC`, so the old one goes back first. The same
            // holds for the page's bitmap below.
            barDC.SelectObject(pOldBar);
        }
        // Only the message may print over the content, and it draws only in a
        // main window's colours, which this frame lacks (its own tests draw it
        // in one): the content stays unprinted on both pages.
        EXPECT_EQ(dc.GetPixel(ptInside.x, ptInside.y), kUnprinted);
        dc.SelectObject(pOld);
        m_pView->DestroyWindow();
        m_pView = nullptr;
    }
}

TEST_F(PaneFrameTabEditTest, TheShownTabRunsItsTimersAndAHiddenOneWaits)
{
    CPaneFrame* pFrame = OpenThreeTabs();
    ASSERT_NE(pFrame, nullptr);
    // The document view shows the page as its frame is activated.
    m_pView->ShowPagePanes(TRUE);
    ASSERT_FALSE(pFrame->GetPaneWnd(1)->IsTimerPaused());
    EXPECT_TRUE(pFrame->GetPaneWnd(0)->IsTimerPaused());
    pFrame->SelectTab(0, FALSE);
    // Exactly the shown tab runs: selecting another must start the new one and pause the old one,
    // or hidden panes would keep working in the background.
    EXPECT_FALSE(pFrame->GetPaneWnd(0)->IsTimerPaused());
    EXPECT_TRUE(pFrame->GetPaneWnd(1)->IsTimerPaused());
    // The window is replaced here without a change of tab, so starting timers only on tab
    // selection would leave the new window paused.
    ASSERT_TRUE(pFrame->SelectMode(4, FALSE));
    EXPECT_FALSE(pFrame->GetActivePaneWnd()->IsTimerPaused()) << "a new mode's window in its place";
}

class PaneFrameSharingTest : public CPaneDesktop {
protected:
    // One pane of mode-1 tabs, the first shown, in the sync groups given.
    CPaneFrame* OpenTabs(const std::vector<int>& syncIDs, BOOL bMultiSync)
    {
        // The first group belongs to the tab `AddPage` makes, so the list must not be empty.
        CPageLayout* pPage = AddPage({kWholePage}, 1, syncIDs.front());
        CPaneLayout* pEntry = pPage->GetEntry(0);
        pEntry->m_bMultiSync = bMultiSync;
        for (size_t i = 1; i < syncIDs.size(); ++i) {
            auto* pItem = new CPaneItem;
            pItem->SetMode(1);
            pItem->SetSyncID(syncIDs[i]);
            pEntry->m_pItems->Add(pItem);
        }
        // Gives each tab its mode-1 data before the frame opens, since the tests write symbols
        // straight into that data, hidden tabs included.
        for (INT_PTR i = 0; i < pEntry->m_pItems->GetSize(); ++i)
            pEntry->m_pItems->GetAt(i)->CreateModeData(1);
        return Open() != nullptr ? m_pView->GetPaneFrame(0) : nullptr;
    }

    static CString SymbolOf(CPaneFrame* pFrame, int i) { return SymbolDataOf(pFrame->GetItem(i), 1)->m_strSymbol; }
};

TEST_F(PaneFrameSharingTest, TheActiveTabsSymbolReachesTheOthersButALockedOne)
{
    CPaneFrame* pFrame = OpenTabs({-1, -1, -1}, TRUE);
    ASSERT_NE(pFrame, nullptr);
    // All tabs start with the same old symbol, so a changed one can only come from the sync.
    // Afterwards the locked tab 1 still has 1101.TW, while tab 2 and the pane's shared symbol have
    // 2330.TW.
    for (int i = 0; i < 3; ++i)
        SymbolDataOf(pFrame->GetItem(i), 1)->m_strSymbol = "1101.TW";
    SymbolDataOf(pFrame->GetItem(1), 1)->m_bLocked = TRUE;
    SymbolDataOf(pFrame->GetItem(0), 1)->m_strSymbol = "2330.TW";
    pFrame->SyncToActiveItem();
    EXPECT_EQ(SymbolOf(pFrame, 1), "1101.TW");
    EXPECT_EQ(SymbolOf(pFrame, 2), "2330.TW");
    EXPECT_EQ(pFrame->GetPaneSyncSymbol(), "2330.TW");

    // A tab shown once takes it as its window's message.
    pFrame->SelectTab(2, FALSE);
    pFrame->SelectTab(0, FALSE);
    ASSERT_TRUE(pFrame->GetPaneWnd(2)->IsReady());
    SymbolDataOf(pFrame->GetItem(0), 1)->m_strSymbol = "2454.TW";
    pFrame->SyncItemsToItem(pFrame->GetItem(0), 0);
    EXPECT_EQ(SymbolOf(pFrame, 2), "2454.TW");
    EXPECT_EQ(pFrame->GetTabSymbol(2), "2454.TW");
}

TEST_F(PaneFrameSharingTest, APageSymbolReachesTheTabsOfItsGroup)
{
    // The tabs are in groups 1, 1 and 2 and the symbol is sent to group 1. MultiSync lets it reach
    // hidden tabs of that group, `bAll` drops the group test, and without MultiSync only the
    // active tab takes it.
    const struct {
        const char* what;
        BOOL bMultiSync;
        BOOL bAll;
        std::vector<const char*> expected;
    } cases[] = {
        {"MultiSync, group 1", TRUE, FALSE, {"NEW", "NEW", "OLD"}},
        {"MultiSync, all", TRUE, TRUE, {"NEW", "NEW", "NEW"}},
        {"one tab at a time", FALSE, FALSE, {"NEW", "OLD", "OLD"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_pageSet.Clear(TRUE);
        CPaneFrame* pFrame = OpenTabs({1, 1, 2}, c.bMultiSync);
        ASSERT_NE(pFrame, nullptr);
        for (int i = 0; i < 3; ++i)
            SymbolDataOf(pFrame->GetItem(i), 1)->m_strSymbol = "OLD";
        pFrame->SendSymbolToTabs("NEW", c.bAll, NULL, 1);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(SymbolOf(pFrame, i), c.expected[static_cast<size_t>(i)]) << i;
        // The sender's own tab is left out.
        SymbolDataOf(pFrame->GetItem(0), 1)->m_strSymbol = "OLD";
        // The sender's symbol is put back to OLD first, so finding OLD again proves that the tab
        // was passed over. Otherwise a pane would be sent its own change.
        pFrame->SendSymbolToTabs("NEWER", FALSE, pFrame->GetPaneWnd(0), 1);
        EXPECT_EQ(SymbolOf(pFrame, 0), "OLD");
        m_pView->DestroyWindow();
        m_pView = nullptr;
    }
}

TEST_F(PaneFrameSharingTest, TheActiveListReachesTheOtherTabs)
{
    CPaneFrame* pFrame = OpenTabs({-1, -1}, TRUE);
    ASSERT_NE(pFrame, nullptr);
    // The other tab has the same mode and so accepts the list; type and ID are checked separately
    // because both have to be copied.
    SymbolDataOf(pFrame->GetItem(0), 1)->m_listID.SetData(5, "WL", 0);
    pFrame->SyncListToItems();
    const CListID* pOther = &SymbolDataOf(pFrame->GetItem(1), 1)->m_listID;
    EXPECT_EQ(pOther->GetType(), 5);
    EXPECT_EQ(pOther->GetID(), "WL");
}

TEST_F(PaneFrameSharingTest, ATakenTabNameGetsTheFirstFreeNumber)
{
    CPaneFrame* pFrame = OpenTabs({-1, -1}, FALSE);
    ASSERT_NE(pFrame, nullptr);
    pFrame->GetItem(0)->SetPaneName("Mine");
    pFrame->GetItem(1)->SetPaneName("Mine(1)");
    // An empty result means that the name is free. The number is added to the whole name and
    // counts up from 1: "Mine" passes the taken "Mine(1)" and gives "Mine(2)", while "Mine(1)"
    // gives "Mine(1)(1)". Upper and lower case differ, so "mine" is free.
    const struct {
        const char* pszName;
        const char* pszResult;
    } cases[] = {{"Free", ""}, {"Mine", "Mine(2)"}, {"Mine(1)", "Mine(1)(1)"}, {"mine", ""}};
    for (const auto& c : cases) {
        // Starts with text so that a free name is seen to clear the result and not just leave it
        // alone.
        CString strResult = "stale";
        pFrame->MakeUniquePaneName(c.pszName, &strResult);
        EXPECT_EQ(strResult, c.pszResult) << c.pszName;
    }
    EXPECT_TRUE(pFrame->IsPaneNameUsed("Mine", FALSE));
    EXPECT_FALSE(pFrame->IsPaneNameUsed("MINE", FALSE));
}

TEST_F(PaneFrameSharingTest, PastedTabsJoinInPlaceAndReplacedOnesTakeNewWindows)
{
    CPaneFrame* pFrame = OpenTabs({-1, -1}, FALSE);
    ASSERT_NE(pFrame, nullptr);
    pFrame->GetItem(0)->SetPaneName("Mine");
    CPaneLayout* pEntry = pFrame->GetEntry();
    auto* pPasted = new CPaneItem;
    pPasted->SetMode(1);
    pPasted->SetPaneName("Mine");
    // The layout's array is changed first and the frame is told afterwards; `InsertItems` then
    // finds the item after index 0 and makes its tab. The pasted name is already taken by tab 0,
    // so it becomes "Mine(1)", and the pasted tab becomes the active one.
    pEntry->m_pItems->InsertAt(1, pPasted);
    ASSERT_TRUE(pFrame->InsertItems(0, pEntry->m_pItems));
    ASSERT_EQ(pFrame->GetTabCount(), 3);
    EXPECT_EQ(pFrame->GetItem(1), pPasted);
    EXPECT_EQ(pPasted->GetPaneName(), "Mine(1)");
    EXPECT_EQ(pFrame->GetActiveIndex(), 1);
    EXPECT_TRUE(pFrame->GetPaneWnd(1)->IsWindowVisible());
    EXPECT_EQ(pFrame->GetTabBar()->GetTabCount(), 3);
    EXPECT_EQ(pFrame->GetTabBar()->GetTabText(1), "Mine(1)");

    // The pane's items replaced by two: the surplus tab goes.
    CPaneWnd* pOldShown = pFrame->GetActivePaneWnd();
    auto pItems = std::make_unique<CPaneItemArray>();
    for (int i = 0; i < 2; ++i) {
        auto* pItem = new CPaneItem;
        pItem->SetMode(i == 0 ? 0 : 1);
        pItems->Add(pItem);
    }
    // The old items go before the pointer to their array is overwritten, and `release` hands the
    // new array to the layout. `ReplaceItems` has to follow directly, as the frame's tabs were
    // built for the items just deleted.
    pEntry->DeleteItems();
    pEntry->m_pItems = pItems.release();
    // The first argument is the tab to show afterwards. Three tabs become two, so one is dropped
    // and the windows of the others are made again for their new items.
    ASSERT_TRUE(pFrame->ReplaceItems(1, pEntry->m_pItems));
    PumpUntilIdle();
    ASSERT_EQ(pFrame->GetTabCount(), 2);
    EXPECT_EQ(pFrame->GetTabBar()->GetTabCount(), 2);
    EXPECT_EQ(pFrame->GetActiveIndex(), 1);
    EXPECT_NE(pFrame->GetActivePaneWnd(), pOldShown);
    EXPECT_TRUE(pFrame->GetActivePaneWnd()->IsReady());
    EXPECT_TRUE(pFrame->GetActivePaneWnd()->IsWindowVisible());
    EXPECT_EQ(pFrame->GetPaneWnd(0)->GetDlgCtrlID(), 100);
    EXPECT_EQ(pFrame->GetItem(0), pEntry->m_pItems->GetAt(0));

    // One tab's window made again for its changed item.
    CPaneWnd* pBefore = pFrame->GetPaneWnd(1);
    // Changing the mode in the item does not touch the window made for mode 1. `ReplaceItem`
    // rebuilds that one tab, and its control ID moves from 101 to 104.
    pEntry->m_pItems->GetAt(1)->SetMode(4);
    ASSERT_TRUE(pFrame->ReplaceItem(1, pEntry->m_pItems));
    EXPECT_NE(pFrame->GetPaneWnd(1), pBefore);
    EXPECT_EQ(pFrame->GetPaneWnd(1)->GetDlgCtrlID(), 104);
    EXPECT_TRUE(pFrame->GetPaneWnd(1)->IsWindowVisible());
}

TEST_F(PaneFrameSharingTest, ThePageSyncsItsActiveFrameOnlyWhenItSharesItsSymbol)
{
    for (BOOL bMultiSync : {FALSE, TRUE}) {
        CPaneFrame* pFrame = OpenTabs({-1, -1}, bMultiSync);
        ASSERT_NE(pFrame, nullptr);
        // `SyncActiveFrame` works on the page's active frame, so this one has to be made active
        // first.
        m_pView->ActivatePaneFrame(pFrame);
        SymbolDataOf(pFrame->GetItem(1), 1)->m_strSymbol = "1101.TW";
        SymbolDataOf(pFrame->GetItem(0), 1)->m_strSymbol = "2330.TW";
        m_pView->SyncActiveFrame();
        // Tab 0 is the active one. With MultiSync its 2330.TW replaces the symbol of tab 1;
        // without it tab 1 keeps 1101.TW.
        EXPECT_EQ(SymbolOf(pFrame, 1), bMultiSync ? "2330.TW" : "1101.TW") << bMultiSync;
        m_pView->DestroyWindow();
        m_pView = nullptr;
        // `OpenTabs` adds a page on each call and clears nothing, so the page of this pass is
        // removed once its view is gone.
        m_pageSet.Clear(TRUE);
    }
}
