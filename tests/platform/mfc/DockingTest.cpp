/*
 * Drives a frame window through docking, floating, hiding and dragging control bars, and checks
 * the result through window rectangles and parentage. The fixture builds a frame with one pane and
 * two bars of known size, so expected layouts can be written as plain numbers: whatever the bars
 * take from the client area is missing from the pane. Bars move between the frame's dock bars and
 * small floating frames, and the tests follow them through m_pDockBar and GetDockingFrame. The
 * drag tests queue their mouse and key steps before the button press, because the press itself
 * runs the drag.
 */
#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/MessageSpy.h"
#include "platform/user/WindowTable.h"

#include <gtest/gtest.h>

#include <ostream>

// Rectangles and sizes print as their numbers in failures.
void PrintTo(const CRect& rect, std::ostream* os)
{
    *os << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

void PrintTo(const CSize& size, std::ostream* os)
{
    *os << "(" << size.cx << " x " << size.cy << ")";
}

namespace {

// With AFX_IDW_CONTROLBAR_FIRST at 0xE800, these two ids fall just past the first 32 bars. Preview
// mode leaves such bars alone, so its test makes bars with lower ids.
constexpr UINT ID_BAR_A = 0xE820;
constexpr UINT ID_BAR_B = 0xE821;
constexpr UINT ID_BAR_COMMAND = 4711;

// A bar of a fixed docked size whose floating size its dynamic layout decides.
class CFixedBar : public CControlBar {
public:
    // The size when lying along the top or bottom; on the left or right the two numbers change
    // places.
    CSize m_sizeDocked{120, 24};
    CSize m_sizeFloat{200, 90};
    // Holds the mode flags of the latest layout request that was not for a docked bar, and stays 0
    // until there is one.
    DWORD m_dwLastFloatMode = 0;

    BOOL Create(CWnd* pParent, DWORD dwStyle, UINT nID)
    {
        // The style is split in two: CBRS_ bits go to m_dwStyle, and the rest goes to the window.
        // Passed on to the window, the CBRS_ bits would be read as window style bits.
        m_dwStyle = dwStyle & CBRS_ALL;
        LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW));
        // The empty rectangle is enough, as the frame's layout gives the bar its place and size.
        return CWnd::Create(lpszClass, nullptr, (dwStyle & ~static_cast<DWORD>(CBRS_ALL)) | WS_CHILD | WS_VISIBLE,
            CRect(0, 0, 0, 0), pParent, nID);
    }
    CSize CalcFixedLayout(BOOL, BOOL bHorz) override
    {
        // Lying down the bar is 120 x 24, upright it is 24 x 120.
        return bHorz ? m_sizeDocked : CSize(m_sizeDocked.cy, m_sizeDocked.cx);
    }
    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override
    {
        // Either dock flag sends the request to the fixed layout, so a docked layout neither
        // returns the floating size nor overwrites the recorded mode.
        if ((dwMode & (LM_HORZDOCK | LM_VERTDOCK)) != 0)
            return CalcFixedLayout((dwMode & LM_STRETCH) != 0, (dwMode & LM_HORZ) != 0);
        m_dwLastFloatMode = dwMode;
        (void)nLength;
        // The wanted length is ignored, so the floating size changes only when a test changes
        // m_sizeFloat.
        return m_sizeFloat;
    }
    // CControlBar leaves this pure virtual, so it needs a body even for a bar with no buttons to
    // update.
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}
};

// A floating frame of the program's own, made by run-time class.
class CInspectFrame : public CMiniDockFrameWnd {
    // Gives the class a CRuntimeClass that can create objects, which is what m_pFloatingFrameClass
    // takes.
    DECLARE_DYNCREATE(CInspectFrame)
};
IMPLEMENT_DYNCREATE(CInspectFrame, CMiniDockFrameWnd)

class CDockFrame : public CFrameWnd {
public:
    // Counts the bar commands that arrive at the frame, so a test can tell one delivery from none
    // or two.
    int m_nCommands = 0;

protected:
    afx_msg void OnBarCommand() { ++m_nCommands; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDockFrame, CFrameWnd)
    ON_COMMAND(ID_BAR_COMMAND, OnBarCommand)
END_MESSAGE_MAP()

class DockingTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        // Allocated with new and not deleted by the fixture, since a CFrameWnd deletes itself once
        // its window is destroyed.
        m_pFrame = new CDockFrame;
        ASSERT_TRUE(m_pFrame->Create(nullptr, "Docking", WS_OVERLAPPEDWINDOW, CRect(0, 0, 640, 480)));
        // The AFX_IDW_PANE_FIRST id makes this the child that gets the client area left over by
        // the bars. The 10 x 10 size lasts only until the first layout.
        ASSERT_TRUE(m_pane.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), m_pFrame,
            AFX_IDW_PANE_FIRST));
        // Until a test docks them, both bars are direct children of the frame and each takes a
        // strip at the top. Tests that need the full pane hide the bars they don't use.
        ASSERT_TRUE(m_barA.Create(m_pFrame, CBRS_TOP, ID_BAR_A));
        ASSERT_TRUE(m_barB.Create(m_pFrame, CBRS_TOP, ID_BAR_B));
        m_pFrame->ShowWindow(SW_SHOW);
        // Creates the dock bars on all four sides, which DockBar() later finds by id.
        m_pFrame->EnableDocking(CBRS_ALIGN_ANY);
    }
    void TearDown() override
    {
        // The frame's window and its children go while the pane and bar objects still exist, as
        // fixture members are destroyed only after TearDown.
        if (m_pFrame != nullptr && ::IsWindow(m_pFrame->m_hWnd))
            m_pFrame->DestroyWindow();
        // Messages left over from the destruction are handled before the desktop is taken down.
        PumpUntilIdle();
        CHeadlessDesktop::TearDown();
    }

    // Given in the frame's client coordinates, so a single 24 high row at the top reads as a top
    // of 24 wherever the frame stands on the screen.
    CRect PaneRect() const
    {
        CRect rect;
        m_pane.GetWindowRect(&rect);
        m_pFrame->ScreenToClient(&rect);
        return rect;
    }
    CRect ScreenRect(const CWnd& wnd) const
    {
        CRect rect;
        wnd.GetWindowRect(&rect);
        return rect;
    }
    // Gives null when the frame has no such child or the child is not a CDockBar.
    CDockBar* DockBar(UINT nID) const { return DYNAMIC_DOWNCAST(CDockBar, m_pFrame->GetDlgItem(static_cast<int>(nID))); }

    CDockFrame* m_pFrame = nullptr;
    CWnd m_pane;
    CFixedBar m_barA;
    CFixedBar m_barB;
};

TEST_F(DockingTest, DockedBarsShareARowWhenPlacedBesideAndStackOtherwise)
{
    CRect rectClient;
    m_pFrame->GetClientRect(&rectClient);
    m_barA.EnableDocking(CBRS_ALIGN_ANY);
    m_barB.EnableDocking(CBRS_ALIGN_ANY);
    m_pFrame->DockControlBar(&m_barA);
    CRect rectA = ScreenRect(m_barA);
    // Beside the first bar, at its height: the same row.
    CRect rectBeside(rectA.right, rectA.top, rectA.right + 120, rectA.bottom);
    m_pFrame->DockControlBar(&m_barB, AFX_IDW_DOCKBAR_TOP, &rectBeside);

    CDockBar* pTop = DockBar(AFX_IDW_DOCKBAR_TOP);
    ASSERT_NE(pTop, nullptr);
    EXPECT_EQ(m_barA.m_pDockBar, pTop);
    EXPECT_EQ(pTop->GetRowOf(&m_barA), 0);
    EXPECT_EQ(pTop->GetRowOf(&m_barB), 0);
    EXPECT_EQ(ScreenRect(m_barB).left, ScreenRect(m_barA).right);
    EXPECT_EQ(ScreenRect(m_barB).top, ScreenRect(m_barA).top);
    // Two bars in one row cost the pane 24 once. After B moves to its own row the cost is 24 + 24
    // = 48.
    EXPECT_EQ(PaneRect(), CRect(0, 24, rectClient.right, rectClient.bottom));
    EXPECT_EQ(m_barA.GetDockingFrame(), m_pFrame);
    EXPECT_FALSE(m_barA.IsFloating());

    // Docked again without a place, B opens a row of its own.
    m_pFrame->DockControlBar(&m_barB, AFX_IDW_DOCKBAR_TOP);
    EXPECT_EQ(pTop->GetRowOf(&m_barB), 1);
    EXPECT_EQ(ScreenRect(m_barB).top, ScreenRect(m_barA).bottom);
    EXPECT_EQ(PaneRect(), CRect(0, 48, rectClient.right, rectClient.bottom));

    // A hidden docked bar gives its row back; B moves up into it.
    m_pFrame->ShowControlBar(&m_barA, FALSE, FALSE);
    // The last argument of ShowControlBar is FALSE, meaning no delay, so the new layout can be
    // read without pumping messages.
    EXPECT_EQ(PaneRect(), CRect(0, 24, rectClient.right, rectClient.bottom));
    EXPECT_EQ(ScreenRect(m_barB).top, ScreenRect(*pTop).top);
}

TEST_F(DockingTest, TwoToolBarsFitSideBySideInTheTopRow)
{
    // The fixture's bars would otherwise add their own strips, and the pane's top would not equal
    // the height of the one tool bar row.
    m_pFrame->ShowControlBar(&m_barA, FALSE, FALSE);
    m_pFrame->ShowControlBar(&m_barB, FALSE, FALSE);
    const UINT ids[] = {ID_BAR_COMMAND, ID_BAR_COMMAND + 1};
    CToolBar bars[2];
    for (CToolBar& bar : bars) {
        // The bar's index in the array, 0 or 1, is added to the first id so that the two tool bars
        // don't share one.
        ASSERT_TRUE(bar.CreateEx(m_pFrame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0),
            AFX_IDW_TOOLBAR + static_cast<UINT>(&bar - bars)));
        ASSERT_TRUE(bar.SetButtons(ids, 2));
        bar.EnableDocking(CBRS_ALIGN_ANY);
    }
    m_pFrame->DockControlBar(&bars[0]);
    CRect rectFirst = ScreenRect(bars[0]);
    CRect rectBeside(rectFirst.right, rectFirst.top, rectFirst.right + rectFirst.Width(), rectFirst.bottom);
    m_pFrame->DockControlBar(&bars[1], AFX_IDW_DOCKBAR_TOP, &rectBeside);

    // A docked tool bar must be only as wide as its buttons need; one stretched across the 640
    // wide frame would leave no room beside it.
    EXPECT_LT(rectFirst.Width(), 200);
    EXPECT_EQ(ScreenRect(bars[1]).left, ScreenRect(bars[0]).right);
    EXPECT_EQ(ScreenRect(bars[1]).top, ScreenRect(bars[0]).top);
    EXPECT_EQ(PaneRect().top, rectFirst.Height());
}

TEST_F(DockingTest, DestroyingAFloatingBarTakesItsFrameAway)
{
    m_barA.EnableDocking(CBRS_ALIGN_ANY);
    m_pFrame->FloatControlBar(&m_barA, CPoint(100, 100));
    // The handle is kept instead of the frame pointer, because the object may be gone with its
    // window while ::IsWindow can still be asked about the handle.
    HWND hMini = m_barA.GetDockingFrame()->m_hWnd;
    m_barA.DestroyWindow();
    PumpUntilIdle();
    EXPECT_FALSE(::IsWindow(hMini));
    EXPECT_EQ(m_pFrame->GetControlBar(ID_BAR_A), nullptr);
}

TEST_F(DockingTest, BarsDockOnlyWhereTheyMayAndTurnOnTheSides)
{
    CRect rectClient;
    m_pFrame->GetClientRect(&rectClient);
    m_barA.EnableDocking(CBRS_ALIGN_LEFT);
    // No dock bar is named, so the allowed side decides: the bar was created with CBRS_TOP but has
    // to end up on the left.
    m_pFrame->DockControlBar(&m_barA);
    EXPECT_EQ(m_barA.m_pDockBar, DockBar(AFX_IDW_DOCKBAR_LEFT));
    EXPECT_EQ(m_barA.GetBarStyle() & CBRS_ALIGN_ANY, static_cast<DWORD>(CBRS_ALIGN_LEFT));
    EXPECT_EQ(ScreenRect(m_barA).Size(), CSize(24, 120));

    // A bar that docks nowhere stays where it is, a strip of the frame's own.
    m_barB.EnableDocking(0);
    m_pFrame->DockControlBar(&m_barB);
    EXPECT_EQ(m_barB.m_pDockBar, nullptr);
    EXPECT_EQ(m_barB.GetParent(), m_pFrame);
    // The left 24 is the upright bar A, and the top 24 is B's strip, which the frame still lays
    // out itself.
    EXPECT_EQ(PaneRect(), CRect(24, 24, rectClient.right, rectClient.bottom));
}

TEST_F(DockingTest, FloatingMakesTheFrameClassAtThePointSizedByTheDynamicLayout)
{
    m_pFrame->ShowControlBar(&m_barB, FALSE, FALSE);
    CRect rectClient;
    m_pFrame->GetClientRect(&rectClient);
    // Marks the bar as one whose size comes from CalcDynamicLayout, the only place that returns
    // m_sizeFloat.
    m_barA.SetBarStyle(m_barA.GetBarStyle() | CBRS_SIZE_DYNAMIC);
    m_barA.EnableDocking(CBRS_ALIGN_ANY);
    m_pFrame->DockControlBar(&m_barA);
    ASSERT_EQ(PaneRect().top, 24);

    CRuntimeClass* pOldClass = m_pFrame->m_pFloatingFrameClass;
    EXPECT_EQ(pOldClass, RUNTIME_CLASS(CMiniDockFrameWnd));
    // The class matters only while a floating frame is being made, so it is swapped just around
    // the call; the finished frame keeps its class afterwards.
    m_pFrame->m_pFloatingFrameClass = RUNTIME_CLASS(CInspectFrame);
    m_pFrame->FloatControlBar(&m_barA, CPoint(300, 200), CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    m_pFrame->m_pFloatingFrameClass = pOldClass;

    EXPECT_TRUE(m_barA.IsFloating());
    CFrameWnd* pMini = m_barA.GetDockingFrame();
    ASSERT_NE(pMini, nullptr);
    EXPECT_TRUE(pMini->IsKindOf(RUNTIME_CLASS(CInspectFrame)));
    EXPECT_TRUE(pMini->IsWindowVisible());
    EXPECT_EQ(pMini->GetOwner(), m_pFrame);
    CRect rectMini = ScreenRect(*pMini);
    // The point places the outer corner of the floating frame, caption and borders included, while
    // the size from the layout applies to its client area.
    EXPECT_EQ(rectMini.TopLeft(), CPoint(300, 200));
    CRect rectMiniClient;
    pMini->GetClientRect(&rectMiniClient);
    EXPECT_EQ(rectMiniClient.Size(), CSize(200, 90));
    EXPECT_EQ(ScreenRect(m_barA).Size(), CSize(200, 90));
    // The floating layout has to ask for a horizontal bar at its most recently used width.
    EXPECT_EQ(m_barA.m_dwLastFloatMode & (LM_HORZ | LM_MRUWIDTH), static_cast<DWORD>(LM_HORZ | LM_MRUWIDTH));
    // With A floating and B hidden, nothing is left to take room from the pane.
    EXPECT_EQ(PaneRect(), rectClient);

    // A new floating size shows at the next layout.
    m_barA.m_sizeFloat = CSize(260, 70);
    pMini->RecalcLayout();
    pMini->GetClientRect(&rectMiniClient);
    EXPECT_EQ(rectMiniClient.Size(), CSize(260, 70));

    // Floated again alone, its frame only moves.
    m_pFrame->FloatControlBar(&m_barA, CPoint(0, 0), CBRS_ALIGN_TOP);
    // The same pointer shows that the existing frame was reused and no second one made.
    EXPECT_EQ(m_barA.GetDockingFrame(), pMini);
    EXPECT_EQ(ScreenRect(*pMini).TopLeft(), CPoint(0, 0));
}

TEST_F(DockingTest, HidingAndClosingAFloatingBarHideItsFrameAndKeepTheBar)
{
    // Allowing no side rules out docking only; the bar can still float.
    m_barA.EnableDocking(0);
    m_pFrame->FloatControlBar(&m_barA, CPoint(3000, 3000), CBRS_ALIGN_TOP | CBRS_SIZE_DYNAMIC);
    CFrameWnd* pMini = m_barA.GetDockingFrame();
    ASSERT_NE(pMini, m_pFrame);
    ASSERT_TRUE(pMini->IsWindowVisible());
    CRect rectShown = ScreenRect(*pMini);

    m_pFrame->ShowControlBar(&m_barA, FALSE, FALSE);
    EXPECT_FALSE(m_barA.IsVisible());
    EXPECT_FALSE(pMini->IsWindowVisible());
    // Pending messages get their chance to run, so the frame is shown to survive being hidden and
    // not merely to be awaiting destruction.
    PumpUntilIdle();
    m_pFrame->ShowControlBar(&m_barA, TRUE, FALSE);
    EXPECT_TRUE(pMini->IsWindowVisible());
    EXPECT_EQ(ScreenRect(*pMini), rectShown);

    HWND hBar = m_barA.m_hWnd;
    HWND hMini = pMini->m_hWnd;
    // Closing only hides: both windows stay, and the bar remains in the frame's list, so
    // ShowControlBar can bring it back.
    pMini->SendMessage(WM_CLOSE);
    PumpUntilIdle();
    EXPECT_TRUE(::IsWindow(hBar));
    EXPECT_TRUE(::IsWindow(hMini));
    EXPECT_FALSE(m_barA.IsVisible());
    EXPECT_FALSE(pMini->IsWindowVisible());
    EXPECT_EQ(m_pFrame->GetControlBar(ID_BAR_A), &m_barA);

    // The close box closes it too.
    m_pFrame->ShowControlBar(&m_barA, TRUE, FALSE);
    auto* pMiniFrame = static_cast<CMiniFrameWnd*>(pMini);
    CRect rectClose = pMiniFrame->CloseBoxRect();
    // CloseBoxRect counts from the floating frame's own corner, so the frame's screen position is
    // added. rectShown still holds, as the frame has not moved.
    ButtonOnScreen(WM_LBUTTONDOWN, CPoint(rectShown.left + rectClose.CenterPoint().x, rectShown.top + rectClose.CenterPoint().y));
    PumpUntilIdle();
    EXPECT_FALSE(m_barA.IsVisible());
    EXPECT_TRUE(::IsWindow(hMini));
}

// A floating frame draws its new title only while it is shown; hidden, it
// draws the title when it shows.
TEST_F(DockingTest, AHiddenFloatingFrameDrawsNoTitleItIsGiven)
{
    m_barA.EnableDocking(CBRS_ALIGN_ANY);
    m_pFrame->FloatControlBar(&m_barA, CPoint(200, 250));
    CFrameWnd* pMini = m_barA.GetDockingFrame();
    ASSERT_NE(pMini, m_pFrame);
    CMessageSpy spy(pMini->m_hWnd);
    for (BOOL bShown : {FALSE, TRUE}) {
        pMini->ShowWindow(bShown ? SW_SHOWNA : SW_HIDE);
        // Showing or hiding the frame may paint it too, so the record is emptied to leave only
        // what SetWindowText causes.
        spy.Clear();
        pMini->SetWindowText(bShown ? "Shown" : "Hidden");
        EXPECT_EQ(spy.Count(WM_NCPAINT) > 0, bShown == TRUE) << bShown;
    }
}

// A print preview takes the first 32 bars away, floating ones with their frames, and gives back those that were shown.
TEST_F(DockingTest, PreviewModeHidesFloatingBarsAndGivesThemBack)
{
    CFixedBar floating;
    CFixedBar docked;
    // Offsets 16 and 17 lie within the first 32 ids, unlike those of the fixture's bars.
    ASSERT_TRUE(floating.Create(m_pFrame, CBRS_TOP, AFX_IDW_CONTROLBAR_FIRST + 16));
    ASSERT_TRUE(docked.Create(m_pFrame, CBRS_TOP, AFX_IDW_CONTROLBAR_FIRST + 17));
    floating.EnableDocking(0);
    m_pFrame->FloatControlBar(&floating, CPoint(3000, 3000), CBRS_ALIGN_TOP | CBRS_SIZE_DYNAMIC);
    CFrameWnd* pMini = floating.GetDockingFrame();
    ASSERT_NE(pMini, m_pFrame);
    ASSERT_TRUE(pMini->IsWindowVisible());

    CPrintPreviewState state;
    // One state object serves both calls, as it carries the record of which bars were shown from
    // entering the preview to leaving it.
    state.dwStates = 0;
    m_pFrame->OnSetPreviewMode(TRUE, &state);
    EXPECT_FALSE(pMini->IsWindowVisible());
    EXPECT_FALSE(docked.IsWindowVisible());
    m_pFrame->OnSetPreviewMode(FALSE, &state);
    EXPECT_TRUE(pMini->IsWindowVisible());
    EXPECT_TRUE(docked.IsWindowVisible());
    // These bars are locals, so their windows are destroyed here, while the frame and the floating
    // frame's messages can still be dealt with.
    floating.DestroyWindow();
    docked.DestroyWindow();
    PumpUntilIdle();
}

TEST_F(DockingTest, AFloatingBarsCommandsReachTheFrame)
{
    m_barA.EnableDocking(0);
    m_pFrame->FloatControlBar(&m_barA, CPoint(100, 100));
    // Floating changes the bar's parent but not its owner, which stays the main frame.
    EXPECT_EQ(m_barA.GetOwner(), m_pFrame);
    // What reaches the bar's parent, the floating dock bar, goes on to the frame.
    m_barA.GetParent()->SendMessage(WM_COMMAND, ID_BAR_COMMAND, 0);
    EXPECT_EQ(m_pFrame->m_nCommands, 1);
}

TEST_F(DockingTest, DockingAFloatingBarTakesItsFrameAway)
{
    m_pFrame->ShowControlBar(&m_barB, FALSE, FALSE);
    m_barA.EnableDocking(CBRS_ALIGN_ANY);
    m_pFrame->FloatControlBar(&m_barA, CPoint(100, 100));
    HWND hMini = m_barA.GetDockingFrame()->m_hWnd;
    m_pFrame->DockControlBar(&m_barA, AFX_IDW_DOCKBAR_BOTTOM);
    PumpUntilIdle();
    EXPECT_FALSE(::IsWindow(hMini));
    EXPECT_EQ(m_barA.m_pDockBar, DockBar(AFX_IDW_DOCKBAR_BOTTOM));
    EXPECT_EQ(m_barA.GetDockingFrame(), m_pFrame);
    CRect rectClient;
    m_pFrame->GetClientRect(&rectClient);
    // Only the bottom gives up 24, because B is hidden and A has left the top.
    EXPECT_EQ(PaneRect(), CRect(0, 0, rectClient.right, rectClient.bottom - 24));
}

TEST_F(DockingTest, DraggingAFloatingFramesCaptionOntoTheTopEdgeDocksIt)
{
    m_pFrame->ShowControlBar(&m_barB, FALSE, FALSE);
    m_barA.EnableDocking(CBRS_ALIGN_ANY);
    m_pFrame->FloatControlBar(&m_barA, CPoint(200, 250));
    auto* pMini = static_cast<CMiniFrameWnd*>(m_barA.GetDockingFrame());
    HWND hMini = pMini->m_hWnd;
    CRect rectMini = ScreenRect(*pMini);
    // A point on the caption, 20 in from the left edge; CaptionRect counts from the frame's own
    // corner, hence the added top.
    CPoint ptCaption(rectMini.left + 20, rectMini.top + pMini->CaptionRect().CenterPoint().y);
    CRect rectClient;
    m_pFrame->GetClientRect(&rectClient);
    m_pFrame->ClientToScreen(&rectClient);
    // The frame's top left lands on the client's top edge.
    CPoint ptDrop(ptCaption.x + (rectClient.left + 10 - rectMini.left), ptCaption.y + (rectClient.top + 2 - rectMini.top));

    // The press enters a loop that returns only when the drag ends, so the move and the release
    // have to be queued first.
    DuringModalLoops({
        [&] { MoveMouseOnScreen(ptDrop); },
        [&] { ButtonOnScreen(WM_LBUTTONUP, ptDrop); },
    });
    ButtonOnScreen(WM_LBUTTONDOWN, ptCaption);
    PumpUntilIdle();

    EXPECT_EQ(m_barA.m_pDockBar, DockBar(AFX_IDW_DOCKBAR_TOP));
    EXPECT_FALSE(::IsWindow(hMini));
    EXPECT_EQ(PaneRect().top, 24);
}

TEST_F(DockingTest, DraggingWithControlOrOntoNoAllowedSideFloats)
{
    m_barA.EnableDocking(CBRS_ALIGN_BOTTOM);
    m_pFrame->DockControlBar(&m_barA);
    CRect rectBar = ScreenRect(m_barA);
    CPoint ptPress(rectBar.left + 5, rectBar.top + 5);
    // Up to the top edge, where the bar may not dock: it floats there.
    CPoint ptDrop(ptPress.x + 50, ptPress.y - 300);
    DuringModalLoops({
        [&] { MoveMouseOnScreen(ptDrop); },
        [&] { ButtonOnScreen(WM_LBUTTONUP, ptDrop); },
    });
    ButtonOnScreen(WM_LBUTTONDOWN, ptPress);
    PumpUntilIdle();
    ASSERT_TRUE(m_barA.IsFloating());
    // The bar keeps its offset of 5, 5 from the mouse, so the frame's corner is the old bar corner
    // moved by the same 50 right and 300 up.
    EXPECT_EQ(ScreenRect(*m_barA.GetDockingFrame()).TopLeft(), CPoint(rectBar.left + 50, rectBar.top - 300));

    // With Ctrl held it floats even over the bottom edge.
    auto* pMini = static_cast<CMiniFrameWnd*>(m_barA.GetDockingFrame());
    CRect rectMini = ScreenRect(*pMini);
    CPoint ptCaption(rectMini.left + 10, rectMini.top + pMini->CaptionRect().CenterPoint().y);
    CRect rectClient;
    m_pFrame->GetClientRect(&rectClient);
    m_pFrame->ClientToScreen(&rectClient);
    // Moves the mouse by just the distance that brings the frame's top to 5 above the client's
    // bottom, a place where the bar could dock without Ctrl.
    CPoint ptBottom(ptCaption.x, ptCaption.y + (rectClient.bottom - 5 - rectMini.top));
    DuringModalLoops({
        [&] { KeyDown(m_pFrame->m_hWnd, VK_CONTROL); },
        [&] { MoveMouseOnScreen(ptBottom); },
        [&] { ButtonOnScreen(WM_LBUTTONUP, ptBottom); },
    });
    ButtonOnScreen(WM_LBUTTONDOWN, ptCaption);
    PumpUntilIdle();
    // The key is released only after the drag, so that it counts for the whole of it and doesn't
    // stay down for what follows.
    KeyUp(m_pFrame->m_hWnd, VK_CONTROL);
    ASSERT_TRUE(m_barA.IsFloating());
    EXPECT_EQ(ScreenRect(*m_barA.GetDockingFrame()).top, rectClient.bottom - 5);

    // The toggle (a double click) docks it back where it was.
    m_barA.m_pDockContext->ToggleDocking();
    PumpUntilIdle();
    EXPECT_EQ(m_barA.m_pDockBar, DockBar(AFX_IDW_DOCKBAR_BOTTOM));
}

TEST_F(DockingTest, TheDragTracksWithAnInvertedFrameThatEscapeTakesAwayWithTheDrag)
{
    m_pFrame->ShowControlBar(&m_barB, FALSE, FALSE);
    m_barA.EnableDocking(CBRS_ALIGN_ANY);
    m_pFrame->DockControlBar(&m_barA, AFX_IDW_DOCKBAR_BOTTOM);
    PumpUntilIdle();
    CRect rectBar = ScreenRect(m_barA);
    CPoint ptPress(rectBar.left + 5, rectBar.top + 5);
    CPoint ptMove(ptPress.x + 40, ptPress.y - 200);
    // A pixel of the tracker's border, over the pane.
    CPoint ptBorder(rectBar.left + 40 + 1, rectBar.top - 200 + 1);
    m_pane.ScreenToClient(&ptBorder);
    COLORREF clrBefore = ZulWindowPixel(m_pane.m_hWnd, ptBorder.x, ptBorder.y);
    // Starting from the old colour makes the test fail if the sampling step never runs, since no
    // channel value equals 255 minus itself.
    COLORREF clrDuring = clrBefore;
    DuringModalLoops({
        [&] { MoveMouseOnScreen(ptMove); },
        [&] {
            // Sampled in a step after the move and before Escape, the only time the outline is on
            // the screen.
            clrDuring = ZulWindowPixel(m_pane.m_hWnd, ptBorder.x, ptBorder.y);
            KeyDown(m_pFrame->m_hWnd, VK_ESCAPE);
        },
    });
    ButtonOnScreen(WM_LBUTTONDOWN, ptPress);
    PumpUntilIdle();
    KeyUp(m_pFrame->m_hWnd, VK_ESCAPE);

    EXPECT_EQ(clrDuring, RGB(255 - GetRValue(clrBefore), 255 - GetGValue(clrBefore), 255 - GetBValue(clrBefore)));
    // Inverting twice restores the pixel, so an unchanged colour shows that the outline was taken
    // away again.
    EXPECT_EQ(ZulWindowPixel(m_pane.m_hWnd, ptBorder.x, ptBorder.y), clrBefore);
    EXPECT_EQ(m_barA.m_pDockBar, DockBar(AFX_IDW_DOCKBAR_BOTTOM));
    EXPECT_EQ(::GetCapture(), nullptr);
}

} // namespace
