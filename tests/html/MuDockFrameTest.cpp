/*
 * Drives the floating frame around the notice and news bars with the window messages a user's
 * mouse and close button would cause. The fixture floats the main frame's notice bar and keeps its
 * dock frame, and Drag plays a whole press, move and release. The tests then compare two things
 * that must agree: the bar's own floating size and the frame's rectangle on the screen. Later
 * tests cover closing and showing again, a parent that is not the main frame, and the sizes the
 * bars answer when the layout asks for them.
 */
#include "html/MuDockFrame.h"

#include "html/NewsMessageBar.h"
#include "html/NoticeBar.h"
#include "platform/mfc.h"
#include "tests/frame/MainFrameFixture.h"

#include <gtest/gtest.h>

namespace {

class MuDockFrameTest : public CMainFrameFixture {
protected:
    void SetUp() override
    {
        CMainFrameFixture::SetUp();
        m_pBar = m_pFrame->GetNoticeBar();
        // The bar is shown and the queue emptied first, because the tests need a dock frame that
        // exists and is visible.
        m_pFrame->ShowBar(m_pBar, TRUE);
        PumpUntilIdle();
        m_pDock = m_pBar->GetDockFrame();
        ASSERT_NE(m_pDock, nullptr);
        ASSERT_TRUE(m_pDock->IsWindowVisible());
    }

    CRect WindowRect() const
    {
        CRect rect;
        m_pDock->GetWindowRect(&rect);
        return rect;
    }

    // Presses on the border nHit at ptStart (screen), moves by (dx, dy) and
    // lets go.
    void Drag(UINT nHit, CPoint ptStart, int dx, int dy)
    {
        // A press on the border carries screen coordinates, while the move and the release carry
        // client ones, hence the conversion in between.
        m_pDock->SendMessage(WM_NCLBUTTONDOWN, nHit, MAKELPARAM(ptStart.x, ptStart.y));
        ASSERT_TRUE(m_pDock->IsTracking());
        CPoint pt(ptStart.x + dx, ptStart.y + dy);
        m_pDock->ScreenToClient(&pt);
        m_pDock->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        m_pDock->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        PumpUntilIdle();
    }

    CNoticeBar* m_pBar = nullptr;
    CMuDockFrame* m_pDock = nullptr;
};

TEST_F(MuDockFrameTest, EveryBorderAndCornerStopsAtTheMinimumAndTheOppositeEdgesStay)
{
    // Each case pulls a border 5000 pixels inwards, far past the minimum, and marks the edges that
    // move. HTLEFT with +5000 has to end at the minimum width, with the right edge and the height
    // as they were.
    struct {
        UINT nHit;
        int dx;
        int dy;
        bool bLeft, bTop, bRight, bBottom;
    } const cases[] = {
        {HTLEFT, 5000, 0, true, false, false, false},
        {HTRIGHT, -5000, 0, false, false, true, false},
        {HTTOP, 0, 5000, false, true, false, false},
        {HTBOTTOM, 0, -5000, false, false, false, true},
        {HTTOPLEFT, 5000, 5000, true, true, false, false},
        {HTTOPRIGHT, -5000, 5000, false, true, true, false},
        {HTBOTTOMLEFT, 5000, -5000, true, false, false, true},
        {HTBOTTOMRIGHT, -5000, -5000, false, false, true, true},
    };
    const CSize sizeStart = m_pBar->GetFloatSize();
    // The start must be above the minimum both ways, or a drag could not be seen to shrink the
    // bar.
    ASSERT_GT(sizeStart.cx, MUDOCKFRAME_MIN_CX);
    ASSERT_GT(sizeStart.cy, MUDOCKFRAME_MIN_CY);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nHit);
        // The case before left the bar at a minimum, so each one starts again from the same size.
        m_pBar->SetFloatSize(sizeStart);
        m_pDock->RecalcLayout();
        const CRect rcBefore = WindowRect();
        // The right and bottom of a rectangle lie just outside it, so one is taken off to press on
        // the last pixel inside.
        const CPoint ptStart(c.bRight ? rcBefore.right - 1 : rcBefore.left, c.bBottom ? rcBefore.bottom - 1 : rcBefore.top);
        Drag(c.nHit, ptStart, c.dx, c.dy);
        EXPECT_FALSE(m_pDock->IsTracking());

        const bool bHorz = c.bLeft || c.bRight;
        const bool bVert = c.bTop || c.bBottom;
        const CSize size = m_pBar->GetFloatSize();
        EXPECT_EQ(size.cx, bHorz ? MUDOCKFRAME_MIN_CX : sizeStart.cx);
        EXPECT_EQ(size.cy, bVert ? MUDOCKFRAME_MIN_CY : sizeStart.cy);
        // The frame shrank by what the bar lost: its borders keep their width.
        const CRect rcAfter = WindowRect();
        EXPECT_EQ(rcBefore.Width() - rcAfter.Width(), sizeStart.cx - size.cx);
        EXPECT_EQ(rcBefore.Height() - rcAfter.Height(), sizeStart.cy - size.cy);
        // Where a case says nothing about an edge, the value is compared with itself. For HTLEFT
        // the right edge must stay, while the left is covered by the width check above.
        EXPECT_EQ(rcAfter.right, c.bLeft ? rcBefore.right : rcAfter.right);
        EXPECT_EQ(rcAfter.left, c.bRight || !bHorz ? rcBefore.left : rcAfter.left);
        EXPECT_EQ(rcAfter.bottom, c.bTop ? rcBefore.bottom : rcAfter.bottom);
        EXPECT_EQ(rcAfter.top, c.bBottom || !bVert ? rcBefore.top : rcAfter.top);
    }
}

TEST_F(MuDockFrameTest, AnOutwardDragGrowsTheBarByTheMove)
{
    const CSize sizeStart = m_pBar->GetFloatSize();
    const CRect rcBefore = WindowRect();
    Drag(HTBOTTOMRIGHT, CPoint(rcBefore.right - 1, rcBefore.bottom - 1), 30, 20);
    EXPECT_EQ(m_pBar->GetFloatSize(), CSize(sizeStart.cx + 30, sizeStart.cy + 20));
    // The upper left corner stays, and the frame grows by the same 30 and 20 as the bar.
    EXPECT_EQ(WindowRect(), CRect(rcBefore.left, rcBefore.top, rcBefore.right + 30, rcBefore.bottom + 20));
    SaveWindowPng(m_pDock->GetSafeHwnd(), "html/dock-frame");
}

TEST_F(MuDockFrameTest, ClosingHidesTheBarAndShowingItAgainKeepsTheSize)
{
    const CRect rcBefore = WindowRect();
    m_pDock->SendMessage(WM_CLOSE);
    PumpUntilIdle();
    EXPECT_FALSE(m_pBar->IsWindowVisible());
    EXPECT_FALSE(m_pDock->IsWindowVisible());
    // Closing hides the window without destroying it, so ShowBar can bring the same frame back, as
    // the pointer check below confirms.
    ASSERT_TRUE(::IsWindow(m_pDock->GetSafeHwnd()));
    m_pFrame->ShowBar(m_pBar, TRUE);
    PumpUntilIdle();
    EXPECT_TRUE(m_pDock->IsWindowVisible());
    EXPECT_EQ(m_pBar->GetDockFrame(), m_pDock);
    EXPECT_EQ(WindowRect().Size(), rcBefore.Size());
}

TEST_F(MuDockFrameTest, ABarOfAnotherKindOfFrameIsNotHidden)
{
    // Made with new and not deleted here, since a CFrameWnd frees itself when its window is
    // destroyed at the end of the test.
    auto* pOther = new CFrameWnd;
    ASSERT_TRUE(pOther->Create(NULL, "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400)));
    CNoticeBar bar;
    ASSERT_TRUE(bar.Create(pOther, 44302, 0xE826, CFontSetting()));
    pOther->ShowControlBar(&bar, TRUE, FALSE);
    CMuDockFrame* pDock = bar.GetDockFrame();
    ASSERT_NE(pDock, nullptr);
    // The close that hides a bar of the main frame leaves both windows visible when the parent is
    // a plain CFrameWnd.
    pDock->SendMessage(WM_CLOSE);
    PumpUntilIdle();
    EXPECT_TRUE(bar.IsWindowVisible());
    EXPECT_TRUE(pDock->IsWindowVisible());
    pOther->DestroyWindow();
}

} // namespace

namespace {

TEST_F(MuDockFrameTest, TheBarsAnswerTheSizingProtocol)
{
    m_pBar->SetFloatSize(CSize(300, 200));
    const CSize sizeDocked = m_pBar->GetDockedSize();
    // Stretched, the bar answers 32767 along the dock side and its docked size across it. Without
    // LM_STRETCH it answers the docked size for both.
    EXPECT_EQ(m_pBar->CalcDynamicLayout(-1, LM_STRETCH | LM_HORZ | LM_HORZDOCK), CSize(32767, sizeDocked.cy));
    EXPECT_EQ(m_pBar->CalcDynamicLayout(-1, LM_STRETCH | LM_VERTDOCK), CSize(sizeDocked.cx, 32767));
    EXPECT_EQ(m_pBar->CalcDynamicLayout(-1, LM_HORZDOCK), sizeDocked);
    EXPECT_EQ(m_pBar->CalcDynamicLayout(-1, LM_HORZ | LM_MRUWIDTH), CSize(300, 200));
    // Floating lengths change the floating size, and the docked size with it.
    EXPECT_EQ(m_pBar->CalcDynamicLayout(120, LM_LENGTHY), CSize(300, 120));
    // Without LM_LENGTHY the length is a width. 300 x 200 became 300 x 120 by the height above,
    // and 250 now makes it 250 x 120.
    EXPECT_EQ(m_pBar->CalcDynamicLayout(250, 0), CSize(250, 120));
    EXPECT_EQ(m_pBar->GetDockedSize(), CSize(250, 120));
    // The news article bar keeps its floating size whatever it is offered.
    CNewsMessageBar* pNews = m_pFrame->GetNewsPopup();
    pNews->SetFloatSize(CSize(400, 300));
    EXPECT_EQ(pNews->CalcDynamicLayout(120, LM_LENGTHY), CSize(400, 300));
    EXPECT_EQ(pNews->CalcDynamicLayout(50, 0), CSize(400, 300));
}

TEST_F(MuDockFrameTest, TheNewsBarsCloseCommandHidesIt)
{
    CNewsMessageBar* pNews = m_pFrame->GetNewsPopup();
    m_pFrame->ShowBar(pNews, TRUE);
    PumpUntilIdle();
    ASSERT_TRUE(pNews->GetDockFrame()->IsWindowVisible());
    pNews->SendMessage(WM_COMMAND, 9593);
    PumpUntilIdle();
    EXPECT_FALSE(pNews->IsWindowVisible());
    EXPECT_FALSE(pNews->GetDockFrame()->IsWindowVisible());
}

} // namespace
