/*
 * Tests trade pages through real windows: a test installs an XML pane layout for the main window,
 * opens a page by its module address and then examines the workspace the page holds. Most tests
 * open the page with the fixture's OpenPage, which builds a document from the address, creates a
 * view on it and sends the initial update itself; the last one goes through the main frame
 * instead. A test that needs another layout installs it before it opens the page. The fixture
 * keeps the view's handle, which lets a test or TearDown destroy the page.
 */
#include "pages/views/TradeViewWnd.h"

#include "frame/MainFrame.h"
#include "pages/document/muDoc.h"
#include "pages/views/muView.h"
#include "platform/kit.h"
#include "platform/kit/XTPControlCmdUI.h"
#include "platform/kit/XTPControlComboBox.h"
#include "platform/user/ModalResponder.h"
#include "tests/trade/viewbase/FakeRequest.h"
#include "tests/trade/workspace/PaneLayout.h"
#include "tests/trade/workspace/TradeFrameTest.h"
#include "trade/viewbase/ViewTitleBase.h"
#include "trade/viewbase/ViewTitleReport.h"
#include "trade/TradeMessages.h"
#include "trade/workspace/MutViewWnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const char kLayout[] = "<GroupDocs>"
                       "<GroupDoc ID=\"500\" Description=\"Stocks\" InitView=\"0\">"
                       "<View-0 Class=\"CViewTitleBase\" Description=\"Orders\" ViewData=\"3\"/></GroupDoc>"
                       "<GroupDoc ID=\"501\" Description=\"Futures\" InitView=\"0\">"
                       "<View-0 Class=\"CViewTitleBase\" Description=\"Positions\" ViewData=\"4\"/></GroupDoc>"
                       "</GroupDocs>";

// A bar for the sets that do not refuse one; the stock set makes its views
// at once.
const char kBarLayout[] = "<GroupDocs><TradeBar><TradeStock><Order BS=\"N\"/></TradeStock></TradeBar>"
                          "<GroupDoc ID=\"500\" Description=\"Stocks\" PreCreate=\"1\" InitView=\"1\">"
                          "<View-0 Class=\"CViewTitleBase\" Description=\"Orders\"/>"
                          "<View-1 Class=\"CViewTitleBase\" Description=\"Fills\"/></GroupDoc>"
                          "<GroupDoc ID=\"501\" Description=\"Futures\" TradeBar=\"0\">"
                          "<View-0 Class=\"CViewTitleBase\" Description=\"Positions\"/>"
                          "<View-1 Class=\"CViewTitleBase\" Description=\"Fills\"/></GroupDoc></GroupDocs>";

// A main window whose trade pane has a two-set layout, and trade pages
// opened in it by address as a page slot opens them.
class TradeViewWndTest : public CTradeFrameTest {
protected:
    void SetUp() override
    {
        SetUpFrame("ZulTradeViewWndTest");
        // A fatal failure here makes gtest skip the test body, while TearDown still runs.
        ASSERT_TRUE(UsePaneLayout(m_pFrame, kLayout));
    }
    void TearDown() override
    {
        // MFC views delete themselves with their window, so the handle is tested and no pointer is
        // touched. It is null when no page was opened and stale when the test has already
        // destroyed the page; both skip the call.
        if (::IsWindow(m_hView))
            ::DestroyWindow(m_hView);
        // The page is a child of m_pFrame, so it goes before the base fixture cleans up.
        CTradeFrameTest::TearDown();
    }
    // Returns null when the document refuses the address, when the window cannot be created, or
    // when the content is not a CTradeViewWnd. Each call overwrites m_hView, so a test that opens
    // several pages destroys one before it opens the next.
    CTradeViewWnd* OpenPage(const char* pszAddress)
    {
        // The document goes with its last view.
        auto pDoc = std::make_unique<CmuDoc>();
        if (!pDoc->OnOpenDocument(pszAddress))
            return nullptr;
        CCreateContext context;
        // The unique_ptr covers just the early return above. From here the context carries the
        // document to the view during Create.
        context.m_pCurrentDoc = pDoc.release();
        auto* pView = new CmuView;
        if (!pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), m_pFrame, 0x4100, &context))
            return nullptr;
        m_hView = pView->GetSafeHwnd();
        // Sent by hand because no frame creates this view and would send it. The content window is
        // read only afterwards.
        pView->SendMessage(WM_INITIALUPDATE);
        return dynamic_cast<CTradeViewWnd*>(pView->GetContentWnd());
    }
    HWND m_hView = NULL;
};

// A missing query and one that is not a number both fall back to set 0. A number past the last set
// gives no group, an empty title and no active window, yet the page and its workspace still exist.
TEST_F(TradeViewWndTest, TheAddressQueryPicksTheViewSetAndTheWorkspaceStaysTheMainWindows)
{
    const struct {
        const char* pszAddress;
        int nGroup;
        const char* pszTitle;
    } cases[] = {
        {"module://23", 0, "Stocks"},
        {"module://23?1", 1, "Futures"},
        {"module://23?x", 0, "Stocks"},
        // A set the layout lacks shows nothing.
        {"module://23?7", MUTVIEW_NO_GROUP, ""},
    };
    // Read before any page opens, so the checks in the loop notice a page's workspace that takes
    // the main window's place.
    CMutView* pMainTradeView = m_pFrame->GetTradeView();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszAddress);
        CTradeViewWnd* pPage = OpenPage(c.pszAddress);
        ASSERT_NE(pPage, nullptr);
        CMutViewWnd* pWorkspace = pPage->GetWorkspace();
        ASSERT_NE(pWorkspace, nullptr);
        EXPECT_EQ(pWorkspace->GetDlgCtrlID(), TRADEVIEW_WORKSPACE_ID);
        EXPECT_EQ(pWorkspace->GetGroupDocIndex(), c.nGroup);
        EXPECT_EQ(std::string(pWorkspace->GetTitle()), c.pszTitle);
        // Both sides are truth values: a view is active exactly when a set was found, so the ?7
        // row compares false with false.
        EXPECT_EQ(pWorkspace->GetActiveWnd() != NULL, c.nGroup != MUTVIEW_NO_GROUP);
        EXPECT_EQ(m_pFrame->GetTradeView(), pMainTradeView);
        ::DestroyWindow(m_hView);
        // Checked again after the page is gone, to catch a teardown that clears the main window's
        // trade view.
        EXPECT_EQ(m_pFrame->GetTradeView(), pMainTradeView);
    }
}

TEST_F(TradeViewWndTest, TheWorkspaceFillsThePageAndKeepsItsSizeWhenThePageHasNone)
{
    CTradeViewWnd* pPage = OpenPage("module://23?1");
    ASSERT_NE(pPage, nullptr);
    CWnd* pWorkspace = pPage->GetWorkspace();
    pPage->MoveWindow(0, 0, 500, 300);
    CRect rc;
    pWorkspace->GetWindowRect(&rc);
    EXPECT_EQ(rc.Size(), CSize(500, 300));
    // One zero side is enough to leave the workspace alone: 500x0 must not shrink it to no height,
    // and 0x300 must not shrink it to no width.
    for (const CSize& size : {CSize(0, 300), CSize(500, 0), CSize(0, 0)}) {
        pPage->MoveWindow(0, 0, size.cx, size.cy);
        pWorkspace->GetWindowRect(&rc);
        EXPECT_EQ(rc.Size(), CSize(500, 300)) << size.cx << "x" << size.cy;
    }
}

TEST_F(TradeViewWndTest, TheBarsFontListAndRefreshCommandsAreOffAndTheListComboShowsNoList)
{
    CTradeViewWnd* pPage = OpenPage("module://23");
    ASSERT_NE(pPage, nullptr);
    for (UINT nID : {6105u, 6106u, 6107u, 6203u}) {
        CTestCmdUI state;
        state.m_nID = nID;
        // As the bars ask: through the page's view, which routes to its content.
        EXPECT_TRUE(state.DoUpdate(pPage->GetParent(), FALSE)) << nID;
        EXPECT_FALSE(state.m_bEnabled) << nID;
    }
    for (UINT nID : {5022u, 5023u}) {
        CXTPControlComboBox combo;
        combo.SetID(static_cast<int>(nID));
        combo.AddString("TW50");
        // Starts with an entry selected, so the -1 below shows that the update cleared the
        // selection.
        combo.SetCurSel(0);
        CXTPControlCmdUI state(&combo);
        EXPECT_TRUE(state.DoUpdate(pPage, FALSE)) << nID;
        EXPECT_FALSE(combo.GetEnabled()) << nID;
        EXPECT_EQ(combo.GetCurSel(), -1) << nID;
    }
}

// A set that makes its views at once has one per tab as it shows, its
// first tab in front; a set that refuses the bar takes it away, and the
// next set with one gets it back.
TEST_F(TradeViewWndTest, ASetShowsWithItsBarAndPreCreatedViewsAndASetWithoutOneDropsTheBar)
{
    // Replaces the layout SetUp installed; done before the page opens, as the page builds its
    // first set on opening.
    ASSERT_TRUE(UsePaneLayout(m_pFrame, kBarLayout));
    CTradeViewWnd* pPage = OpenPage("module://23?0");
    ASSERT_NE(pPage, nullptr);
    CMutViewWnd* pWorkspace = pPage->GetWorkspace();
    EXPECT_EQ(pWorkspace->GetViewSetID(), 0);
    EXPECT_NE(pWorkspace->GetTradeBar()->GetSafeHwnd(), nullptr);
    EXPECT_EQ(pWorkspace->GetActiveTab(), 0);
    ASSERT_NE(pWorkspace->GetTabView(0), nullptr);
    ASSERT_NE(pWorkspace->GetTabView(1), nullptr);
    EXPECT_NE(pWorkspace->GetTabView(0), pWorkspace->GetTabView(1));
    EXPECT_FALSE(pWorkspace->GetTabView(1)->IsWindowVisible()) << "made at once, shown only when chosen";

    // Set 1 has TradeBar="0" and no PreCreate, so it loses the bar and makes only its first view.
    pWorkspace->ShowViewSet(1);
    EXPECT_EQ(pWorkspace->GetTradeBar()->GetSafeHwnd(), nullptr);
    EXPECT_NE(pWorkspace->GetTabView(0), nullptr);
    EXPECT_EQ(pWorkspace->GetTabView(1), nullptr) << "made when first shown";
    CRect rcTabs;
    pWorkspace->GetTabControl()->GetWindowRect(&rcTabs);
    // From screen to workspace coordinates, so that a top of 0 means flush with the workspace's
    // upper edge.
    pWorkspace->ScreenToClient(&rcTabs);
    EXPECT_EQ(rcTabs.top, 0) << "the tabs take the bar's place";

    pWorkspace->ShowViewSet(0);
    ASSERT_NE(pWorkspace->GetTradeBar()->GetSafeHwnd(), nullptr);
    pWorkspace->GetTabControl()->GetWindowRect(&rcTabs);
    pWorkspace->ScreenToClient(&rcTabs);
    EXPECT_EQ(rcTabs.top, pWorkspace->GetTradeBar()->GetBarHeight());
    pWorkspace->ShowViewSet(7);
    EXPECT_EQ(pWorkspace->GetViewSetID(), 0) << "a set the layout lacks changes nothing";
}

// The select message brings the first tab back; closing the page cancels
// the query its view waits for.
TEST_F(TradeViewWndTest, TheFirstTabComesBackAndClosingCancelsTheWaitingQuery)
{
    ASSERT_TRUE(UsePaneLayout(m_pFrame, kBarLayout));
    CTradeViewWnd* pPage = OpenPage("module://23?0");
    ASSERT_NE(pPage, nullptr);
    CMutViewWnd* pWorkspace = pPage->GetWorkspace();
    pWorkspace->SelectTab(1);
    ASSERT_EQ(pWorkspace->GetActiveTab(), 1);
    pWorkspace->SendMessage(WM_ZUL_GROUPSELECTED, 0, MAKELPARAM(1, 0));
    EXPECT_EQ(pWorkspace->GetActiveTab(), 0);
    EXPECT_TRUE(pWorkspace->GetTabView(0)->IsWindowVisible());

    auto* pView = dynamic_cast<CViewTitleBase*>(pWorkspace->GetTabView(0));
    ASSERT_NE(pView, nullptr);
    // The test keeps its own reference, so the cancel count can still be read after the page and
    // its view are destroyed.
    CTSPtr<CFakeRequest> request = CTSPtr<CFakeRequest>::Adopt(new CFakeRequest(0, FALSE));
    pView->AddPendingRequest(CTSPtr<ITSRequest>(request.Get()));
    ASSERT_EQ(pView->GetPendingCount(), 1);
    ::DestroyWindow(m_hView);
    EXPECT_EQ(request->m_nCancels, 1);
}

} // namespace

// A page opens at its size: its view's grid reaches the view's bottom
// without waiting for the page to be sized again.
TEST_F(TradeViewWndTest, TheOpenedViewsGridReachesThePagesBottom)
{
    ASSERT_TRUE(UsePaneLayout(m_pFrame, "<GroupDocs><GroupDoc ID=\"500\" Description=\"Stocks\" InitView=\"0\">"
                                        "<View-0 Class=\"CViewRAVTFXQueryOrder\" Description=\"Orders\" ViewData=\"7\"/>"
                                        "</GroupDoc></GroupDocs>"));
    CTradeViewWnd* pPage = OpenPage("module://23");
    ASSERT_NE(pPage, nullptr);
    PumpUntilIdle();
    // FromHandle gives a plain temporary CWnd for a window with no object of its own; the cast
    // then yields null and the assertion below fails.
    auto* pView = dynamic_cast<CViewTitleReport*>(CWnd::FromHandle(pPage->GetWorkspace()->GetActiveWnd()));
    ASSERT_NE(pView, nullptr);
    ASSERT_NE(pView->GetReport(), nullptr);
    CRect rcView;
    pView->GetClientRect(&rcView);
    CRect rcGrid;
    pView->GetReport()->GetWindowRect(&rcGrid);
    pView->ScreenToClient(&rcGrid);
    // The page is created 400 high. This check keeps the next one from passing on a collapsed
    // view, where both bottoms would be 0.
    EXPECT_GT(rcView.Height(), 300);
    EXPECT_EQ(rcGrid.bottom, rcView.bottom);
}

// A trade screen whose account tab holds further tabs: choosing one makes
// no view of the page's frame the active one, so the page slot keeps its
// page and every later page opens in it.
TEST_F(TradeViewWndTest, ATabOfTabsLeavesEveryLaterPageOpening)
{
    ASSERT_TRUE(UsePaneLayout(m_pFrame, "<GroupDocs><GroupDoc ID=\"500\" Description=\"Stocks\" InitView=\"0\">"
                                        "<View-0 Class=\"CViewTabContainer\" Description=\"Accounts\" ViewData=\"2\" "
                                        "InitView=\"1\"><View-0 Class=\"CViewBase\" Description=\"Orders\"/>"
                                        "<View-1 Class=\"CViewBase\" Description=\"Fills\"/></View-0>"
                                        "</GroupDoc></GroupDocs>"));
    std::vector<std::string> boxes;
    // Answers each message box so that none blocks the run, and keeps its text to explain a page
    // that fails to open.
    ZulSetModalResponder([&](const CModalRequest& request, INT_PTR* pResult) {
        boxes.push_back(request.text.GetString());
        *pResult = IDOK;
        return true;
    });
    // This is the main frame's OpenPage, not the fixture's, so the page slot and the active view
    // take part. m_hView stays null and TearDown has no page of its own to destroy.
    ASSERT_NE(m_pFrame->OpenPage("module://23?0", 0), nullptr);
    PumpUntilIdle();
    // The layout has just one set, so ?1 asks for a missing one and must open all the same. The
    // rest leave the trade module, return to it and leave again.
    for (const char* pszUrl : {"module://23?1", "module://3", "page://", "module://23?0", "module://16?0700.HK"}) {
        boxes.clear();
        EXPECT_NE(m_pFrame->OpenPage(pszUrl, 0), nullptr) << pszUrl << ": " << (boxes.empty() ? "" : boxes.back());
        PumpUntilIdle();
    }
    ZulSetModalResponder(nullptr);
}
