/*
 * Drives a docking pane manager inside a live frame window with simulated mouse, keyboard and
 * clock input, then checks window rectangles, visibility and the notices the frame received. The
 * frame records those notices and can veto actions, so a check can pin both the outcome and the
 * exact order of the questions asked. The fixture builds desktop, frame and manager in that order,
 * and its helpers pump messages so geometry can be read at once. A drag runs in a modal loop, so
 * the moves and the release are handed over before the button goes down.
 */
#include "platform/kit.h"
#include "platform/kit/XTPCommandBarsTracker.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/ModalResponder.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <vector>

// googletest finds this by argument-dependent lookup, so it has to sit in the global namespace
// beside CRect; moved into the unnamed namespace below, it would not be picked up and failures
// would print less readable values.
void PrintTo(const CRect& rect, std::ostream* os)
{
    *os << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

namespace {

// This is the outer size given to Create. The usable area is smaller, so expectations are measured
// against FrameClient() and not against these constants.
constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 480;
// A docked pane costs the client its own extent plus one bar: a pane 200 wide on the left moves
// the client's left edge to 200 + kGap.
constexpr int kGap = CXTPDockingPaneSplitterContainer::kSplitterSize;

// One recorded notice of either kind. A show notice carries -1 as its action, and an action notice
// carries FALSE in bHadWindow, so read each field only after checking nCode.
struct CNotice {
    UINT nCode;
    int nAction;
    int nPaneID;
    // At a show notice: whether the pane had a window already.
    BOOL bHadWindow;
};

// The site: records every pane notice, gives each pane a window when it
// first shows, and refuses the actions it is told to.
class CDockSiteFrame : public CXTPMDIFrameWnd {
public:
    std::vector<CNotice> m_notices;
    // Holds action codes, not pane ids, so a refusal applies to whichever pane asks. It stays in
    // force until a test replaces or clears it.
    std::set<int> m_refused;
    // Owns the windows handed to the panes. Attach is given only the raw pointer, so the entries
    // must stay here for as long as a pane may use its window; nothing removes them earlier.
    std::vector<std::unique_ptr<CWnd>> m_paneWindows;

    // Gives the action codes in order of arrival without pane ids, so a whole sequence can be
    // compared in one expectation.
    std::vector<int> Actions() const
    {
        std::vector<int> actions;
        for (const CNotice& n : m_notices)
            if (n.nCode == XTP_DPN_ACTION)
                actions.push_back(n.nAction);
        return actions;
    }
    // A pane appears once per show notice, so a pane shown twice is listed twice unless m_notices
    // was cleared in between.
    std::vector<int> ShownPanes() const
    {
        std::vector<int> ids;
        for (const CNotice& n : m_notices)
            if (n.nCode == XTP_DPN_SHOWWINDOW)
                ids.push_back(n.nPaneID);
        return ids;
    }

protected:
    // wParam selects the kind of notice and lets lParam be cast to the matching type: the pane
    // itself for a show notice, an action structure for an action. Any other code returns 0, as
    // not handled.
    afx_msg LRESULT OnDockingPaneNotify(WPARAM wParam, LPARAM lParam)
    {
        if (wParam == XTP_DPN_SHOWWINDOW) {
            auto* pPane = reinterpret_cast<CXTPDockingPane*>(lParam);
            // Recorded before the window is attached below; afterwards IsValid() would no longer
            // tell how the pane arrived.
            m_notices.push_back({XTP_DPN_SHOWWINDOW, -1, pPane->GetID(), pPane->IsValid()});
            // Show notices come again when a pane is selected later, so only a pane without a
            // window gets one. Pane 100, selected a second time, is recorded again but keeps its
            // first window.
            if (!pPane->IsValid()) {
                auto pWnd = std::make_unique<CWnd>();
                // Created without WS_VISIBLE and at a token 10 by 10 size, so when a test finds it
                // visible and filling the pane, that is the work of the docking code and not of
                // this call.
                pWnd->Create(AfxRegisterWndClass(0, nullptr, ::GetSysColorBrush(COLOR_WINDOW)), nullptr, WS_CHILD,
                    CRect(0, 0, 10, 10), this, 0);
                pPane->Attach(pWnd.get());
                m_paneWindows.push_back(std::move(pWnd));
            }
            return TRUE;
        }
        if (wParam == XTP_DPN_ACTION) {
            auto* pAction = reinterpret_cast<XTP_DOCKINGPANE_ACTION*>(lParam);
            m_notices.push_back({XTP_DPN_ACTION, pAction->action, pAction->pPane->GetID(), FALSE});
            // The notice was stored first, so a refused action still shows up in Actions(). The
            // veto travels back through the sender's own structure, which is why bCancel must be
            // set before returning.
            if (m_refused.count(pAction->action) != 0)
                pAction->bCancel = TRUE;
            return TRUE;
        }
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDockSiteFrame, CXTPMDIFrameWnd)
    ON_MESSAGE(XTPWM_DOCKINGPANE_NOTIFY, OnDockingPaneNotify)
END_MESSAGE_MAP()

// Only the top and bottom of anything, never tabbing: the trade panes' rule.
class CTopBottomContext : public CXTPDockingPaneContext {
public:
    // Narrows the base rule and never widens it: other stickers are turned down at once, while top
    // and bottom must still satisfy the base class for the given target.
    BOOL IsAllowedTarget(XTPDockingContextStickerType sticker, CXTPDockingPaneBase* pTarget) const override
    {
        if (sticker != xtpStickerTop && sticker != xtpStickerBottom)
            return FALSE;
        return CXTPDockingPaneContext::IsAllowedTarget(sticker, pTarget);
    }
};

class XTPDockingPaneManagerTest : public CHeadlessDesktop {
protected:
    // The order matters: the desktop must exist before a window is made, and the frame must have
    // its window before the manager is installed on it. A failed ASSERT here makes googletest skip
    // the test body but still run TearDown.
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_pFrame = new CDockSiteFrame;
        ASSERT_TRUE(m_pFrame->Create(nullptr, "Panes", WS_OVERLAPPEDWINDOW, CRect(0, 0, kFrameWidth, kFrameHeight)));
        m_pFrame->ShowWindow(SW_SHOW);
        ASSERT_TRUE(m_manager.InstallDockingPanes(m_pFrame));
        m_manager.SetTheme(xtpPaneThemeOffice2003);
        PumpUntilIdle();
    }
    // Undoes SetUp backwards: the panes go while their frame still exists, then the frame, then
    // the desktop. The IsWindow check also covers a frame whose Create failed.
    void TearDown() override
    {
        m_manager.DestroyAll();
        if (::IsWindow(m_pFrame->m_hWnd))
            m_pFrame->DestroyWindow();
        CHeadlessDesktop::TearDown();
    }

    // Creates a pane and settles the layout, so callers can measure at once. The 200 by 120 size
    // is used along the docking axis: 200 is the width on the left or right, 120 the height at the
    // top or bottom.
    CXTPDockingPane* Pane(UINT nID, XTPDockingPaneDirection direction, const char* pszTitle = "Pane")
    {
        CXTPDockingPane* pPane = m_manager.CreatePane(nID, CRect(0, 0, 200, 120), direction);
        pPane->SetTitle(pszTitle);
        m_pFrame->RecalcLayout();
        PumpUntilIdle();
        return pPane;
    }
    // Converted to the frame's client coordinates so that it compares directly with FrameClient();
    // the two are equal when no docked pane or panel takes space.
    CRect ClientRect() const
    {
        CRect rect;
        ::GetWindowRect(m_pFrame->m_hWndMDIClient, &rect);
        m_pFrame->ScreenToClient(&rect);
        return rect;
    }
    CRect FrameClient() const
    {
        CRect rect;
        m_pFrame->GetClientRect(&rect);
        return rect;
    }
    static CXTPDockingPaneTabbedContainer* Container(CXTPDockingPane* pPane) { return pPane->GetTabbedContainer(); }
    // The screen point at the middle of a container's caption, left of its buttons.
    static CPoint CaptionPoint(CXTPDockingPane* pPane)
    {
        // Looked up anew on each call, because a drag can move the pane to another place or into a
        // floating window and an earlier point would then miss the caption.
        CXTPDockingPaneTabbedContainer* pContainer = Container(pPane);
        CPoint pt(pContainer->GetCaptionRect().left + 20, pContainer->GetCaptionRect().CenterPoint().y);
        pContainer->ClientToScreen(&pt);
        return pt;
    }
    // The press may not return until the drag is over, so what happens during the drag is queued
    // first and the press comes last. Queued after the press, the move and release would come too
    // late.
    void Drag(CPoint ptFrom, CPoint ptTo, bool bCtrl = false)
    {
        std::vector<std::function<void()>> steps;
        // Ctrl goes down as the first step, so it is already held when the mouse moves and when
        // the button is released.
        if (bCtrl)
            steps.push_back([&] { KeyDown(m_pFrame->m_hWnd, VK_CONTROL); });
        steps.push_back([this, ptTo] { MoveMouseOnScreen(ptTo); });
        steps.push_back([this, ptTo] { ButtonOnScreen(WM_LBUTTONUP, ptTo); });
        DuringModalLoops(steps);
        // Apart from the last press, so that no two make a double click.
        AdvanceTime(1000);
        ButtonOnScreen(WM_LBUTTONDOWN, ptFrom);
        PumpUntilIdle();
        // Let go after the drag, so that a later drag without Ctrl does not inherit it.
        if (bCtrl)
            KeyUp(m_pFrame->m_hWnd, VK_CONTROL);
    }
    // Where the site's edge sticker for a side sits, on the screen.
    CPoint EdgeSticker(XTPDockingContextStickerType sticker) const
    {
        CRect rc = FrameClient();
        m_pFrame->ClientToScreen(&rc);
        // Eight pixels in from the edge plus half a sticker gives the sticker's centre line, so a
        // drop lands in its middle and not on its border.
        const int nInset = 8 + CXTPDockingPaneContextStickerWnd::kStickerSize / 2;
        CPoint c = rc.CenterPoint();
        switch (sticker) {
        case xtpStickerLeft:
            return CPoint(rc.left + nInset, c.y);
        case xtpStickerRight:
            return CPoint(rc.right - nInset, c.y);
        case xtpStickerTop:
            return CPoint(c.x, rc.top + nInset);
        default:
            return CPoint(c.x, rc.bottom - nInset);
        }
    }

    // A pane's container in the site's client coordinates.
    CRect RectOf(CXTPDockingPane* pPane) const
    {
        // This is the whole container window, caption and tabs included; the window inside the
        // pane is smaller. Sizes read here therefore differ from the track sizes set on a pane.
        CRect rect;
        Container(pPane)->GetWindowRect(&rect);
        m_pFrame->ScreenToClient(&rect);
        return rect;
    }
    // The middle of the bar after piece nIndex of the row, on the screen.
    static CPoint BarPoint(CXTPDockingPaneSplitterContainer* pRow, int nIndex)
    {
        // Bars are counted from zero, so index 0 is the bar between the first and second pieces. A
        // row with a single piece has no such bar to ask for.
        CRect rect;
        pRow->GetSplitter(nIndex)->GetWindowRect(&rect);
        return rect.CenterPoint();
    }
    // nButton is the button's command id. The button must exist on the container, since the lookup
    // result is used without a check, and the clock is moved on so that two calls in a row are not
    // taken as a double click.
    void ClickButton(CXTPDockingPane* pPane, int nButton)
    {
        const CPoint pt = Container(pPane)->FindCaptionButton(nButton)->GetRect().CenterPoint();
        AdvanceTime(1000);
        Click(Container(pPane)->m_hWnd, pt.x, pt.y);
        PumpUntilIdle();
    }
    // Two panes one above the other on the left, the column beside the client.
    void Column(CXTPDockingPane*& pTop, CXTPDockingPane*& pBottom)
    {
        pTop = Pane(100, xtpPaneDockLeft, "Top");
        // Docked below pTop and not below the frame, so it splits the place pTop already has. The
        // result is a column nested in the row that also holds the client.
        pBottom = m_manager.CreatePane(101, CRect(0, 0, 200, 120), xtpPaneDockBottom, pTop);
        pBottom->SetTitle("Bottom");
        m_pFrame->RecalcLayout();
        PumpUntilIdle();
    }

    CDockSiteFrame* m_pFrame = nullptr;
    CXTPDockingPaneManager m_manager;
};

// Docks one pane on each side in turn and compares the client's inset on all four sides, so a pane
// that also disturbed a side it does not occupy would be noticed.
TEST_F(XTPDockingPaneManagerTest, DockedPaneTakesItsSideFromTheMdiClient)
{
    struct Case {
        XTPDockingPaneDirection direction;
        CRect expected;
    } cases[] = {
        {xtpPaneDockLeft, CRect(200 + kGap, 0, 0, 0)},
        {xtpPaneDockRight, CRect(0, 0, 200 + kGap, 0)},
        {xtpPaneDockTop, CRect(0, 120 + kGap, 0, 0)},
        {xtpPaneDockBottom, CRect(0, 0, 0, 120 + kGap)},
    };
    for (const Case& c : cases) {
        // Removes the pane of the previous round, so that id 100 can be used again and only one
        // pane takes space.
        m_manager.DestroyAll();
        CXTPDockingPane* pPane = Pane(100, c.direction);
        const CRect rcFrame = FrameClient();
        const CRect rcClient = ClientRect();
        SCOPED_TRACE(c.direction);
        // The expected rectangle holds how far each side moved in.
        EXPECT_EQ(rcClient.left - rcFrame.left, c.expected.left);
        EXPECT_EQ(rcClient.top - rcFrame.top, c.expected.top);
        EXPECT_EQ(rcFrame.right - rcClient.right, c.expected.right);
        EXPECT_EQ(rcFrame.bottom - rcClient.bottom, c.expected.bottom);
        EXPECT_EQ(m_manager.GetPaneDirection(pPane), c.direction);
        EXPECT_TRUE(::IsWindowVisible(Container(pPane)->m_hWnd));

        // Closed, it gives the space back.
        m_manager.ClosePane(pPane);
        PumpUntilIdle();
        EXPECT_EQ(ClientRect(), rcFrame);
        EXPECT_FALSE(::IsWindowVisible(Container(pPane)->m_hWnd));
    }
}

TEST_F(XTPDockingPaneManagerTest, EachPaneIsToldBeforeItFirstShows)
{
    CXTPDockingPane* pFirst = Pane(100, xtpPaneDockLeft, "First");
    CXTPDockingPane* pSecond = m_manager.CreatePane(101, CRect(0, 0, 200, 120), xtpPaneDockLeft);
    pSecond->SetTitle("Second");
    // Both panes were created on the left side by side; attaching moves the second into the first
    // one's container, where they become tabs.
    m_manager.AttachPane(pSecond, pFirst);
    PumpUntilIdle();
    // Each pane was told before it first showed, with no window yet.
    std::set<int> told;
    for (const CNotice& n : m_pFrame->m_notices) {
        // insert().second is true only for a pane's first show notice. Later ones are left out of
        // the check, since the pane has its window by then.
        if (n.nCode == XTP_DPN_SHOWWINDOW && told.insert(n.nPaneID).second) {
            EXPECT_FALSE(n.bHadWindow) << n.nPaneID;
        }
    }
    EXPECT_EQ(told, (std::set<int>{100, 101}));
    // Tabbed in, the second is selected; the first waits behind it unseen.
    ASSERT_TRUE(pSecond->IsValid());
    EXPECT_TRUE(::IsWindowVisible(pSecond->GetChildHwnd()));
    EXPECT_FALSE(::IsWindowVisible(pFirst->GetChildHwnd()));
    // Cleared so that the next list holds only what Select causes: one notice for pane 100, even
    // though it already has a window.
    m_pFrame->m_notices.clear();
    pFirst->Select();
    PumpUntilIdle();
    EXPECT_EQ(m_pFrame->ShownPanes(), (std::vector<int>{100}));
    EXPECT_TRUE(::IsWindowVisible(pFirst->GetChildHwnd()));
    EXPECT_FALSE(::IsWindowVisible(pSecond->GetChildHwnd()));
    // The window given in the notice fills the pane's part of the container.
    CRect rcChild;
    ::GetWindowRect(pFirst->GetChildHwnd(), &rcChild);
    // Both panes share one container, so either leads to it. The child's screen rectangle is
    // converted because GetPaneRect() is in the container's client coordinates.
    Container(pSecond)->ScreenToClient(&rcChild);
    EXPECT_EQ(rcChild, Container(pSecond)->GetPaneRect());
    pSecond->Select();

    // A pane that starts closed is told nothing until it is shown.
    CXTPDockingPane* pThird = Pane(102, xtpPaneDockRight, "Third");
    m_pFrame->m_notices.clear();
    CXTPDockingPane* pFourth = m_manager.CreatePane(103, CRect(0, 0, 150, 100), xtpPaneDockBottom, pThird);
    m_manager.ClosePane(pFourth);
    PumpUntilIdle();
    // The list was cleared before CreatePane, so creation counts: pane 103 has one show notice
    // although it was closed before the messages were pumped.
    EXPECT_EQ(m_pFrame->ShownPanes(), (std::vector<int>{103}));
    m_pFrame->m_notices.clear();
    CXTPDockingPane* pFifth = m_manager.CreatePane(104, CRect(0, 0, 150, 100), xtpPaneDockBottom, pThird);
    pFifth->SetTitle("Fifth");
    m_manager.ClosePane(pFifth);
    // Cleared after the close this time, so pane 104 in the list below can only come from
    // ShowPane.
    m_pFrame->m_notices.clear();
    m_manager.ShowPane(pFifth);
    PumpUntilIdle();
    EXPECT_EQ(m_pFrame->ShownPanes(), (std::vector<int>{104}));
    EXPECT_TRUE(::IsWindowVisible(pFifth->GetChildHwnd()));
}

TEST_F(XTPDockingPaneManagerTest, CloseButtonAsksAndCloses)
{
    CXTPDockingPane* pPane = Pane(100, xtpPaneDockLeft);
    // The same button object is asked again after the pane has been closed and shown once more, so
    // the container and its buttons must outlive a close.
    CXTPDockingPaneCaptionButton* pClose = Container(pPane)->FindCaptionButton(XTP_IDS_DOCKINGPANE_CLOSE);
    ASSERT_TRUE(pClose->IsVisible());
    const CPoint ptClose = pClose->GetRect().CenterPoint();

    // With the question refused, the sequence must stop at Closing; Closed is sent only once the
    // close has gone through.
    m_pFrame->m_refused = {xtpPaneActionClosing};
    m_pFrame->m_notices.clear();
    Click(Container(pPane)->m_hWnd, ptClose.x, ptClose.y);
    PumpUntilIdle();
    EXPECT_EQ(m_pFrame->Actions(), (std::vector<int>{xtpPaneActionClosing}));
    EXPECT_FALSE(pPane->IsClosed());
    EXPECT_TRUE(::IsWindowVisible(Container(pPane)->m_hWnd));

    m_pFrame->m_refused.clear();
    m_pFrame->m_notices.clear();
    AdvanceTime(1000);
    // The point measured before the refused click still fits, because a refusal must leave the
    // layout as it was.
    Click(Container(pPane)->m_hWnd, ptClose.x, ptClose.y);
    PumpUntilIdle();
    EXPECT_EQ(m_pFrame->Actions(), (std::vector<int>{xtpPaneActionClosing, xtpPaneActionClosed}));
    EXPECT_TRUE(pPane->IsClosed());
    EXPECT_EQ(ClientRect(), FrameClient());

    // A pane that may not close shows no close button.
    m_manager.ShowPane(pPane);
    pPane->SetOptions(xtpPaneNoCloseable);
    // Button visibility follows the pane's options at the next layout, so it is read only after
    // this call.
    m_pFrame->RecalcLayout();
    EXPECT_FALSE(pClose->IsVisible());
}

TEST_F(XTPDockingPaneManagerTest, AutoHiddenPaneLiesInAPanelAndSlidesOut)
{
    CXTPDockingPane* pPane = Pane(100, xtpPaneDockLeft, "Hidden");
    m_manager.HidePane(pPane);
    PumpUntilIdle();
    CXTPDockingPaneTabbedContainer* pContainer = Container(pPane);
    // Hiding moves the container out of its splitter and into a panel, so the panel is reached as
    // the container's parent. The static_cast further down relies on the type checked here.
    ASSERT_NE(pContainer->GetContainer(), nullptr);
    EXPECT_EQ(pContainer->GetContainer()->GetType(), xtpPaneTypeAutoHidePanel);
    EXPECT_TRUE(pPane->IsHidden());
    EXPECT_FALSE(::IsWindowVisible(pContainer->m_hWnd));
    // Only the panel's strip is taken from the client now.
    EXPECT_EQ(ClientRect().left, CXTPDockingPaneAutoHidePanel::kPanelThickness);

    auto* pPanel = static_cast<CXTPDockingPaneAutoHidePanel*>(pContainer->GetContainer());
    m_pFrame->m_notices.clear();
    // The pane is the panel's only one, so a point near the strip's start falls on its tab.
    Click(pPanel->m_hWnd, 10, 10);
    PumpUntilIdle();
    EXPECT_TRUE(pPanel->IsPaneShown(pPane));
    EXPECT_TRUE(::IsWindowVisible(pContainer->m_hWnd));
    std::vector<int> actions = m_pFrame->Actions();
    // Guards the two index reads below. Only the first two actions are pinned; others may follow
    // them.
    ASSERT_GE(actions.size(), 2u);
    EXPECT_EQ(actions[0], xtpPaneActionExpanding);
    EXPECT_EQ(actions[1], xtpPaneActionExpanded);
    // It lies over the client, which keeps its size.
    EXPECT_EQ(ClientRect().left, CXTPDockingPaneAutoHidePanel::kPanelThickness);
    CRect rcContainer;
    pContainer->GetWindowRect(&rcContainer);
    m_pFrame->ScreenToClient(&rcContainer);
    EXPECT_EQ(rcContainer.left, CXTPDockingPaneAutoHidePanel::kPanelThickness);
    // The pane slides out at its docked width of 200 from the strip's inner edge, while the client
    // stays where it was underneath.
    EXPECT_EQ(rcContainer.Width(), 200);

    // The pin docks it again.
    m_manager.ToggleAutoHide(pPane);
    PumpUntilIdle();
    EXPECT_FALSE(pPane->IsHidden());
    EXPECT_EQ(ClientRect().left, 200 + kGap);
}

TEST_F(XTPDockingPaneManagerTest, DragOffersOnlyTheTargetsTheContextAllows)
{
    m_manager.SetDockingContext(new CTopBottomContext);
    CXTPDockingPane* pPane = Pane(100, xtpPaneDockBottom, "Orders");

    // Onto the top edge's sticker: docked at the top.
    m_pFrame->m_notices.clear();
    // The press on the caption activates the pane, hence Activated ahead of the docking pair in
    // the list below. The pane keeps its height of 120 when it changes from bottom to top.
    Drag(CaptionPoint(pPane), EdgeSticker(xtpStickerTop));
    EXPECT_FALSE(pPane->IsFloating());
    EXPECT_EQ(m_manager.GetPaneDirection(pPane), xtpPaneDockTop);
    EXPECT_EQ(m_pFrame->Actions(),
        (std::vector<int>{xtpPaneActionActivated, xtpPaneActionDocking, xtpPaneActionDocked}));
    EXPECT_EQ(ClientRect().top, 120 + kGap);

    // No left sticker is offered: a drop where it would be floats the pane.
    Drag(CaptionPoint(pPane), EdgeSticker(xtpStickerLeft));
    EXPECT_TRUE(pPane->IsFloating());
    EXPECT_EQ(ClientRect(), FrameClient());

    // Back onto the bottom sticker with Ctrl held: it stays floating.
    Drag(CaptionPoint(pPane), EdgeSticker(xtpStickerBottom), true);
    EXPECT_TRUE(pPane->IsFloating());

    // Without Ctrl a drop on a sticker docks it.
    Drag(CaptionPoint(pPane), EdgeSticker(xtpStickerTop));
    EXPECT_FALSE(pPane->IsFloating());
    EXPECT_EQ(m_manager.GetPaneDirection(pPane), xtpPaneDockTop);
}

TEST_F(XTPDockingPaneManagerTest, RefusedDockingKeepsThePaneWhereItWas)
{
    CXTPDockingPane* pPane = Pane(100, xtpPaneDockBottom);
    // Both outcomes of a drag are refused, so neither a drop on a sticker nor one in open space
    // can move the pane.
    m_pFrame->m_refused = {xtpPaneActionDocking, xtpPaneActionFloating};
    Drag(CaptionPoint(pPane), EdgeSticker(xtpStickerTop));
    EXPECT_EQ(m_manager.GetPaneDirection(pPane), xtpPaneDockBottom);
    Drag(CaptionPoint(pPane), CPoint(100, 100));
    EXPECT_FALSE(pPane->IsFloating());
    // The list was not cleared, so it covers both drags. Activated appears once because the pane
    // is already active at the second press, and neither Docked nor Floated follows a refusal.
    EXPECT_EQ(m_pFrame->Actions(),
        (std::vector<int>{xtpPaneActionActivated, xtpPaneActionDocking, xtpPaneActionFloating}));
}

TEST_F(XTPDockingPaneManagerTest, DraggedSplittersResizeBothNeighboursWithinTheirLimits)
{
    CXTPDockingPane* pTop = nullptr;
    CXTPDockingPane* pBottom = nullptr;
    Column(pTop, pBottom);
    CXTPDockingPaneSplitterContainer* pColumn = Container(pTop)->GetSplitter();
    ASSERT_NE(pColumn, nullptr);
    // The column is one piece of the outer row and the client another, so bar 0 of the row moves
    // the column's edge against the client, while bar 0 of the column moves the border between the
    // two panes.
    auto* pRow = static_cast<CXTPDockingPaneSplitterContainer*>(pColumn->GetContainer());
    const int nMin = CXTPDockingPaneSplitterContainer::kMinLength;
    const int nColumnHeight = FrameClient().Height();

    // The bar beside the client: the column and the client change width.
    struct Case {
        int nDelta;
        int nWidth;
    } cases[] = {{60, 260}, {-1000, nMin}, {90, nMin + 90}};
    // Each case starts from the width the last one left: 200 + 60 gives 260, then -1000 stops at
    // nMin, then +90 gives nMin + 90. Changing their order changes the expected widths.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nDelta);
        const CPoint ptBar = BarPoint(pRow, 0);
        // The extra 30 pixels run along the bar and must have no effect; only the movement across
        // it counts.
        Drag(ptBar, CPoint(ptBar.x + c.nDelta, ptBar.y + 30));
        EXPECT_EQ(RectOf(pTop).Width(), c.nWidth);
        EXPECT_EQ(RectOf(pBottom).Width(), c.nWidth);
        EXPECT_EQ(ClientRect().left, c.nWidth + kGap);
        // A fresh layout must keep the dragged width. It would fall back here if the drag had only
        // moved windows without storing the new sizes.
        m_pFrame->RecalcLayout();
        EXPECT_EQ(ClientRect().left, c.nWidth + kGap);
    }

    // The bar inside the column: one pane grows by what the other gives.
    const int nTopHeight = RectOf(pTop).Height();
    Drag(BarPoint(pColumn, 0), BarPoint(pColumn, 0) + CPoint(0, 40));
    EXPECT_EQ(RectOf(pTop).Height(), nTopHeight + 40);
    EXPECT_EQ(RectOf(pTop).Height() + kGap + RectOf(pBottom).Height(), nColumnHeight);
    m_pFrame->RecalcLayout();
    EXPECT_EQ(RectOf(pTop).Height(), nTopHeight + 40);

    // A pane held to its height keeps it; without the tracker the panes follow the mouse.
    const int nHeld = RectOf(pBottom).Height();
    // Track sizes limit the pane's own part, without the container's caption, so the limit is
    // taken from GetPaneRect() while the result is checked on the whole container.
    const int nHeldWindow = Container(pBottom)->GetPaneRect().Height();
    // Equal minimum and maximum heights pin the pane, while the width stays free.
    pBottom->SetMinTrackSize(CSize(1, nHeldWindow));
    pBottom->SetMaxTrackSize(CSize(32000, nHeldWindow));
    m_manager.UseSplitterTracker(FALSE);
    int nTopDuring = 0;
    const CPoint ptBar = BarPoint(pColumn, 0);
    // The height is read between the move and the release, which shows whether the panes already
    // follow the mouse while the button is down.
    DuringModalLoops({[&] { MoveMouseOnScreen(ptBar + CPoint(0, -50)); },
        [&] {
            nTopDuring = RectOf(pTop).Height();
            ButtonOnScreen(WM_LBUTTONUP, ptBar + CPoint(0, -50));
        }});
    AdvanceTime(1000);
    ButtonOnScreen(WM_LBUTTONDOWN, ptBar);
    PumpUntilIdle();
    // The lower pane can neither grow nor shrink, so the upper one cannot give up anything and
    // stays at its height from the previous drag.
    EXPECT_EQ(nTopDuring, nTopHeight + 40);
    EXPECT_EQ(RectOf(pBottom).Height(), nHeld);
    // Lifting the limits lets the same movement succeed. ptBar is still right, since the bar did
    // not move in the first attempt.
    pBottom->SetMinTrackSize(CSize(0, 0));
    pBottom->SetMaxTrackSize(CSize(32000, 32000));
    DuringModalLoops({[&] { MoveMouseOnScreen(ptBar + CPoint(0, -50)); },
        [&] {
            nTopDuring = RectOf(pTop).Height();
            ButtonOnScreen(WM_LBUTTONUP, ptBar + CPoint(0, -50));
        }});
    AdvanceTime(1000);
    ButtonOnScreen(WM_LBUTTONDOWN, ptBar);
    PumpUntilIdle();
    // The upper pane stood at nTopHeight + 40 and the bar moves up by 50, which leaves nTopHeight
    // - 10, both during the drag and after the release.
    EXPECT_EQ(nTopDuring, nTopHeight - 10);
    EXPECT_EQ(RectOf(pTop).Height(), nTopHeight - 10);
}

// A held size is meant for the pane's window, so the container has to add its caption and tabs on
// top. The cases vary both, along with the docking axis, and expect the window itself to measure
// kHeld throughout.
TEST_F(XTPDockingPaneManagerTest, PaneHeldToASizeGetsAWindowOfThatSizeInsideItsFrame)
{
    constexpr int kHeld = 55;
    struct Case {
        const char* pszName;
        XTPDockingPaneDirection direction;
        BOOL bTitle;
        BOOL bTabbed;
    } cases[] = {
        {"caption", xtpPaneDockBottom, TRUE, FALSE},
        {"no caption", xtpPaneDockBottom, FALSE, FALSE},
        {"caption and tabs", xtpPaneDockBottom, TRUE, TRUE},
        {"tabs alone", xtpPaneDockTop, FALSE, TRUE},
        {"across, caption and tabs", xtpPaneDockLeft, TRUE, TRUE},
        {"across, no caption", xtpPaneDockRight, FALSE, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_manager.DestroyAll();
        CXTPDockingPane* pPane = Pane(100, c.direction, "Held");
        std::vector<CXTPDockingPane*> panes = {pPane};
        if (c.bTabbed) {
            // Docked as a pane of its own first, then attached to the held pane, which is what
            // makes the tabs appear.
            panes.push_back(Pane(101, c.direction, "Other"));
            m_manager.AttachPane(panes.back(), pPane);
        }
        const bool bAcross = c.direction == xtpPaneDockLeft || c.direction == xtpPaneDockRight;
        // In a tabbed container both panes get the same limits, so the expected size does not
        // depend on which one is selected.
        for (CXTPDockingPane* p : panes) {
            p->SetMinTrackSize(bAcross ? CSize(kHeld, 0) : CSize(0, kHeld));
            p->SetMaxTrackSize(bAcross ? CSize(kHeld, 32000) : CSize(32000, kHeld));
        }
        CXTPDockingPaneTabbedContainer* pContainer = Container(pPane);
        pContainer->ShowTitle(c.bTitle);
        m_pFrame->RecalcLayout();
        PumpUntilIdle();
        ASSERT_EQ(pContainer->IsTabsVisible(), c.bTabbed);

        CRect rcWindow;
        // Measured on the selected pane and not on pPane, because with tabs the other pane may be
        // in front.
        pContainer->GetSelected()->GetChild()->GetWindowRect(&rcWindow);
        EXPECT_EQ(bAcross ? rcWindow.Width() : rcWindow.Height(), kHeld);

        // The splitter beside it cannot move it off its size.
        CXTPDockingPaneSplitterContainer* pRow = pContainer->GetSplitter();
        ASSERT_NE(pRow, nullptr);
        // BarPoint uses this bar without a check, so its absence has to end the test here.
        ASSERT_NE(pRow->GetSplitter(0), nullptr);
        const CPoint ptBar = BarPoint(pRow, 0);
        // Moving 40 both ways serves upright and level bars alike: whichever direction the bar can
        // travel, it is pulled 40 pixels.
        Drag(ptBar, ptBar + CPoint(40, 40));
        pContainer->GetSelected()->GetChild()->GetWindowRect(&rcWindow);
        EXPECT_EQ(bAcross ? rcWindow.Width() : rcWindow.Height(), kHeld);
    }
}

TEST_F(XTPDockingPaneManagerTest, MaximiseThenRestoreGivesTheOldSizes)
{
    CXTPDockingPane* pTop = nullptr;
    CXTPDockingPane* pBottom = nullptr;
    Column(pTop, pBottom);
    // A pane alone beside the client has nothing to take the row from.
    CXTPDockingPane* pRight = Pane(102, xtpPaneDockRight, "Right");
    EXPECT_FALSE(Container(pRight)->FindCaptionButton(XTP_IDS_DOCKINGPANE_MAXIMIZE)->IsVisible());

    // Taken after the right-hand pane exists, so the sizes to restore belong to the same layout
    // that is maximised.
    const CRect rcTop = RectOf(pTop);
    const CRect rcBottom = RectOf(pBottom);
    EXPECT_TRUE(Container(pTop)->FindCaptionButton(XTP_IDS_DOCKINGPANE_MAXIMIZE)->IsVisible());
    EXPECT_FALSE(Container(pTop)->FindCaptionButton(XTP_IDS_DOCKINGPANE_RESTORE)->IsVisible());
    ClickButton(pTop, XTP_IDS_DOCKINGPANE_MAXIMIZE);
    // Maximising squeezes the neighbour to its minimum length and does not close it; the upper
    // pane gets the rest of the frame's height less one bar.
    EXPECT_EQ(RectOf(pBottom).Height(), CXTPDockingPaneSplitterContainer::kMinLength);
    EXPECT_EQ(RectOf(pTop).Height(), FrameClient().Height() - kGap - CXTPDockingPaneSplitterContainer::kMinLength);
    EXPECT_FALSE(Container(pTop)->FindCaptionButton(XTP_IDS_DOCKINGPANE_MAXIMIZE)->IsVisible());
    EXPECT_TRUE(Container(pTop)->FindCaptionButton(XTP_IDS_DOCKINGPANE_RESTORE)->IsVisible());
    // The maximised sizes must survive a fresh layout and not spring back to the old proportions.
    m_pFrame->RecalcLayout();
    EXPECT_EQ(RectOf(pBottom).Height(), CXTPDockingPaneSplitterContainer::kMinLength);
    SaveWindowPng(m_pFrame->m_hWnd, "kit/docking");

    ClickButton(pTop, XTP_IDS_DOCKINGPANE_RESTORE);
    EXPECT_EQ(RectOf(pTop), rcTop);
    EXPECT_EQ(RectOf(pBottom), rcBottom);
    EXPECT_TRUE(Container(pTop)->FindCaptionButton(XTP_IDS_DOCKINGPANE_MAXIMIZE)->IsVisible());
}

TEST_F(XTPDockingPaneManagerTest, MenuButtonListsTheOpenPanesAndShowsTheChosenOne)
{
    CXTPDockingPane* pFirst = Pane(100, xtpPaneDockLeft, "First");
    CXTPDockingPane* pSecond = m_manager.CreatePane(101, CRect(0, 0, 200, 120), xtpPaneDockLeft);
    pSecond->SetTitle("Second");
    m_manager.AttachPane(pSecond, pFirst);
    PumpUntilIdle();
    EXPECT_FALSE(Container(pSecond)->FindCaptionButton(XTP_IDS_DOCKINGPANE_MENU)->IsVisible());
    // The menu button is off by default; this option turns it on, and the layout after it makes it
    // appear.
    pSecond->SetOptions(xtpPaneHasMenuButton);
    m_pFrame->RecalcLayout();
    ASSERT_TRUE(Container(pSecond)->FindCaptionButton(XTP_IDS_DOCKINGPANE_MENU)->IsVisible());

    std::vector<CString> items;
    // Plays the user while the popup is open: it notes the captions, then answers with the first
    // entry's id, which picks "First". When no popup is open it returns false and leaves the
    // request unanswered.
    ZulSetModalResponder([&](const CModalRequest&, INT_PTR* pResult) {
        CXTPCommandBar* pPopup = CXTPCommandBarsTracker::Get()->Innermost();
        if (pPopup == nullptr)
            return false;
        for (int i = 0; i < pPopup->GetControls()->GetCount(); ++i)
            items.push_back(pPopup->GetControls()->GetAt(i)->GetCaption());
        *pResult = pPopup->GetControls()->GetAt(0)->GetID();
        return true;
    });
    ClickButton(pSecond, XTP_IDS_DOCKINGPANE_MENU);
    // The responder refers to the local list, so it must be removed before that goes out of scope.
    ZulSetModalResponder(nullptr);
    EXPECT_EQ(items, (std::vector<CString>{"First", "Second"}));
    EXPECT_TRUE(pFirst->IsSelected());
    EXPECT_EQ(m_manager.GetActivePane(), pFirst);
}

TEST_F(XTPDockingPaneManagerTest, TabDraggedOutFloatsAloneUnlessRefused)
{
    CXTPDockingPane* pFirst = Pane(100, xtpPaneDockLeft, "First");
    CXTPDockingPane* pSecond = m_manager.CreatePane(101, CRect(0, 0, 200, 120), xtpPaneDockLeft);
    pSecond->SetTitle("Second");
    m_manager.AttachPane(pSecond, pFirst);
    m_pFrame->RecalcLayout();
    PumpUntilIdle();
    CXTPDockingPaneTabbedContainer* pContainer = Container(pFirst);
    ASSERT_TRUE(pContainer->IsTabsVisible());
    // Out of the strip, upwards into the container's page, then far off.
    auto dragSecondTab = [&] {
        CPoint ptTab = pContainer->GetItem(1)->GetRect().CenterPoint();
        pContainer->ClientToScreen(&ptTab);
        const CPoint ptOut(ptTab.x, ptTab.y - 60);
        // The frame is 640 wide, so 700 to the right of the tab lies beyond it and the drop cannot
        // land on one of the frame's stickers.
        const CPoint ptDrop(ptTab.x + 700, ptTab.y - 100);
        DuringModalLoops({[this, ptDrop] { MoveMouseOnScreen(ptDrop); },
            [this, ptDrop] { ButtonOnScreen(WM_LBUTTONUP, ptDrop); }});
        AdvanceTime(1000);
        ButtonOnScreen(WM_LBUTTONDOWN, ptTab);
        PumpUntilIdle();
        MoveMouseOnScreen(ptOut);
        PumpUntilIdle();
        // When detaching is refused no floating drag takes over, and this release ends the press.
        ButtonOnScreen(WM_LBUTTONUP, ptOut);
        PumpUntilIdle();
        // Takes away any responder still set, so that nothing left from this drag answers a later
        // modal loop.
        ZulSetModalResponder(nullptr);
    };

    m_pFrame->m_refused = {xtpPaneActionDetaching};
    m_pFrame->m_notices.clear();
    dragSecondTab();
    EXPECT_EQ(Container(pSecond), pContainer);
    EXPECT_FALSE(pSecond->IsFloating());
    // Detaching being the last action shows that the refusal stopped the sequence before Floating
    // was asked.
    EXPECT_EQ(m_pFrame->Actions().back(), xtpPaneActionDetaching);

    m_pFrame->m_refused.clear();
    m_pFrame->m_notices.clear();
    dragSecondTab();
    ASSERT_TRUE(pSecond->IsFloating());
    // The pane gets a container of its own, the top one of its mini window, while the old
    // container stays docked with only the first pane.
    EXPECT_NE(Container(pSecond), pContainer);
    EXPECT_EQ(Container(pSecond)->GetPanes(), (std::vector<CXTPDockingPane*>{pSecond}));
    EXPECT_EQ(Container(pSecond)->GetMiniWnd()->GetTopContainer(), Container(pSecond));
    EXPECT_EQ(pContainer->GetPanes(), (std::vector<CXTPDockingPane*>{pFirst}));
    EXPECT_FALSE(pFirst->IsFloating());
    const std::vector<int> actions = m_pFrame->Actions();
    // Only the last three actions are compared, since the press may bring others ahead of them.
    // This needs a list of at least three.
    const std::vector<int> tail(actions.end() - 3, actions.end());
    EXPECT_EQ(tail, (std::vector<int>{xtpPaneActionDetaching, xtpPaneActionFloating, xtpPaneActionFloated}));
}

TEST_F(XTPDockingPaneManagerTest, SlidOutPaneCollapsesWhenTheFocusLeavesIt)
{
    CXTPDockingPane* pPane = Pane(100, xtpPaneDockLeft, "Hidden");
    m_manager.HidePane(pPane);
    PumpUntilIdle();
    auto* pPanel = static_cast<CXTPDockingPaneAutoHidePanel*>(Container(pPane)->GetContainer());
    // Leaves the pane slid out with the focus inside, and lets one focus check pass in that state.
    // The ASSERT returns only from the lambda, not from the test.
    auto slideOut = [&] {
        AdvanceTime(1000);
        Click(pPanel->m_hWnd, 10, 10);
        PumpUntilIdle();
        ASSERT_TRUE(pPanel->IsPaneShown(pPane));
        EXPECT_TRUE(::IsChild(Container(pPane)->m_hWnd, ::GetFocus()));
        AdvanceTime(CXTPDockingPaneAutoHidePanel::kFocusCheckMs);
    };

    // Refused, it stays out.
    slideOut();
    m_pFrame->m_refused = {xtpPaneActionCollapsing};
    m_pFrame->m_notices.clear();
    ::SetFocus(m_pFrame->m_hWndMDIClient);
    // The collapse comes from a timed check and not from the focus change itself, so nothing is
    // asked until the clock has moved on by one interval.
    AdvanceTime(CXTPDockingPaneAutoHidePanel::kFocusCheckMs);
    EXPECT_EQ(m_pFrame->Actions(), (std::vector<int>{xtpPaneActionCollapsing}));
    EXPECT_TRUE(pPanel->IsPaneShown(pPane));

    // The focus back in and out again: now it goes.
    m_pFrame->m_refused.clear();
    pPane->SetFocus();
    // Lets a check see the focus inside again before it leaves, so that the next departure is a
    // new one; the notices are cleared only after this.
    AdvanceTime(CXTPDockingPaneAutoHidePanel::kFocusCheckMs);
    m_pFrame->m_notices.clear();
    ::SetFocus(m_pFrame->m_hWndMDIClient);
    AdvanceTime(CXTPDockingPaneAutoHidePanel::kFocusCheckMs);
    // With nothing refused, the question is followed by the report, and the container's window
    // disappears.
    EXPECT_EQ(m_pFrame->Actions(), (std::vector<int>{xtpPaneActionCollapsing, xtpPaneActionCollapsed}));
    EXPECT_FALSE(pPanel->IsPaneShown(pPane));
    EXPECT_FALSE(::IsWindowVisible(Container(pPane)->m_hWnd));
}

} // namespace
