/*
 * Drags the bar of a two pane split window, or calls the window directly, and checks undo, zoom
 * and the refusal of drags. The tests share one pattern: PaneRects is taken before a step and
 * compared after it, while the view's m_changes shows which layout changes were reported.
 * PaneRects also compares the real windows with the stored area, so the two cannot drift apart
 * unseen. A test that counts reports clears the list first where earlier steps have filled it.
 */
#include "pages/windows/PageSplitWnd.h"

#include "platform/test/desktop/HeadlessDesktop.h"
#include "tests/pages/windows/PageSplitDesktop.h"

#include <gtest/gtest.h>

namespace {

class PageSplitWndTest : public CPageSplitDesktop {};

} // namespace

TEST_F(PageSplitWndTest, ElevenDragsLeaveTenUndosEachBackToTheLayoutBeforeItsDrag)
{
    // Entry 0 is the layout before any drag and entry n the one after drag n, so eleven drags give
    // twelve entries.
    std::vector<std::vector<CRect>> layouts{PaneRects()};
    for (int nDrag = 0; nDrag < 11; ++nDrag) {
        // Even drags go to 120, 140 up to 220 and odd ones to 250, 230 down to 170. Neighbouring
        // targets always differ, so every drag is a real move.
        DragBarTo(nDrag % 2 == 0 ? 120 + 10 * nDrag : 260 - 10 * nDrag);
        ASSERT_NE(PaneRects(), layouts.back()) << "drag " << nDrag;
        layouts.push_back(PaneRects());
    }
    EXPECT_EQ(m_pSplit->GetHistoryCount(), 10);
    m_view.m_changes.clear();
    for (int nUndo = 1; nUndo <= 10; ++nUndo) {
        ASSERT_TRUE(m_pSplit->CanUndo()) << nUndo;
        m_pSplit->Undo();
        // The first undo returns to entry 10 and the tenth to entry 1. Entry 0 is out of reach,
        // because ten steps are kept of eleven drags.
        EXPECT_EQ(PaneRects(), layouts[11 - nUndo]) << "undo " << nUndo;
    }
    EXPECT_EQ(m_view.m_changes, std::vector<int>(10, MUUI_LAYOUT_EDGE_MOVED));
    EXPECT_FALSE(m_pSplit->CanUndo());
    // With an empty history the call must change nothing.
    m_pSplit->Undo();
    EXPECT_EQ(PaneRects(), layouts[1]);
}

TEST_F(PageSplitWndTest, ADragAfterAnUndoDropsTheUndoneStep)
{
    std::vector<CRect> before = PaneRects();
    DragBarTo(150);
    std::vector<CRect> afterFirst = PaneRects();
    DragBarTo(250);
    m_pSplit->Undo();
    EXPECT_EQ(PaneRects(), afterFirst);
    DragBarTo(300);
    // One step is left after the undo and the new drag adds one. The dropped drag to 250 would
    // have made it three.
    EXPECT_EQ(m_pSplit->GetHistoryCount(), 2);
    m_pSplit->Undo();
    EXPECT_EQ(PaneRects(), afterFirst);
    m_pSplit->Undo();
    EXPECT_EQ(PaneRects(), before);
    EXPECT_FALSE(m_pSplit->CanUndo());
}

TEST_F(PageSplitWndTest, LockedMissingOrZoomedPagesIgnoreDrags)
{
    struct Case {
        const char* name;
        BOOL bLock;
        BOOL bNoSet;
        BOOL bZoom;
    };
    for (const Case& c : {Case{"locked", TRUE, FALSE, FALSE}, Case{"no page set", FALSE, TRUE, FALSE},
             Case{"zoomed", FALSE, FALSE, TRUE}}) {
        m_set.SetLock(c.bLock);
        m_view.m_pSet = c.bNoSet ? NULL : &m_set;
        std::vector<CRect> before = PaneRects();
        // Copied before the zoom, so that the bar's place and the old rectangle are known in the
        // zoomed case too.
        CArea area = m_pSplit->GetArea();
        if (c.bZoom)
            m_pSplit->Zoom(m_pSplit->GetPane(0), TRUE);
        int nBar = area.GetPaneRect(0).right + 1;
        // A grabbed or hovered bar would change the cursor, so a known one is set first and must
        // still be there after the drag.
        HCURSOR hArrow = ::LoadCursor(NULL, IDC_ARROW);
        ::SetCursor(hArrow);
        Drag(CPoint(nBar, 150), CPoint(nBar + 60, 150));
        EXPECT_EQ(::GetCursor(), hArrow) << c.name;
        EXPECT_FALSE(m_pSplit->IsTracking()) << c.name;
        EXPECT_FALSE(m_pSplit->CanUndo()) << c.name;
        EXPECT_EQ(m_pSplit->GetArea().GetPaneRect(0), area.GetPaneRect(0)) << c.name;
        EXPECT_TRUE(m_view.m_changes.empty()) << c.name;
        if (c.bZoom)
            m_pSplit->Zoom(NULL, FALSE);
        EXPECT_EQ(PaneRects(), before) << c.name;
    }
    m_set.SetLock(FALSE);
    m_view.m_pSet = &m_set;
    // The same kind of drag works once the lock is off and the set is back, so the refusals above
    // came from those states.
    DragBarTo(150);
    EXPECT_TRUE(m_pSplit->CanUndo());
}

TEST_F(PageSplitWndTest, AZoomedPaneFillsTheWindowThroughAResizeAndGoesBackToItsOldRectangle)
{
    std::vector<CRect> before = PaneRects();
    CWnd* pZoomed = m_pSplit->GetPane(1);
    m_pSplit->Zoom(pZoomed, TRUE);
    ASSERT_TRUE(m_pSplit->IsZoomed());
    EXPECT_FALSE(m_pSplit->GetPane(0)->IsWindowVisible());
    m_pSplit->SetWindowPos(NULL, 0, 0, 500, 360, SWP_NOZORDER | SWP_NOACTIVATE);
    PumpUntilIdle();
    int nBorder = m_pSplit->GetArea().GetBorder();
    CRect rect;
    pZoomed->GetWindowRect(&rect);
    m_pSplit->ScreenToClient(&rect);
    EXPECT_EQ(rect, CRect(nBorder, nBorder, 500 - nBorder, 360 - nBorder));
    // The zoom itself reports nothing; the resize reports once.
    EXPECT_EQ(m_view.m_changes, std::vector<int>{MUUI_LAYOUT_RESIZED});

    m_pSplit->Zoom(NULL, FALSE);
    EXPECT_FALSE(m_pSplit->IsZoomed());
    EXPECT_TRUE(m_pSplit->GetPane(0)->IsWindowVisible());
    // These are the rectangles of the 400 by 300 layout, although the window is 500 by 360 by now.
    EXPECT_EQ(PaneRects(), before);
}

// A pane merged away while its layout was recorded: the undo finds its
// handle dead and drops the history instead of reaching the pane.
TEST_F(PageSplitWndTest, AnUndoMeetingAPaneGoneSinceClearsTheHistory)
{
    // In the first round one pane is left at the undo. In the second a new split brings the count
    // back to two, so the number of panes no longer gives the change away.
    for (bool bSplitAgain : {false, true}) {
        DragBarTo(150 + (bSplitAgain ? 20 : 0));
        ASSERT_TRUE(m_pSplit->CanUndo());
        ASSERT_TRUE(m_pSplit->MergedBy(m_pSplit->GetPane(1), MUUI_MERGE_LEFT));
        if (bSplitAgain) {
            ASSERT_TRUE(m_pSplit->Split(m_pSplit->GetPane(0), MUUI_SPLIT_LEFTRIGHT, NULL));
        }
        std::vector<CRect> before = PaneRects();
        m_view.m_changes.clear();
        m_pSplit->Undo();
        EXPECT_FALSE(m_pSplit->CanUndo()) << bSplitAgain;
        EXPECT_EQ(PaneRects(), before) << bSplitAgain;
        EXPECT_TRUE(m_view.m_changes.empty()) << bSplitAgain;
        if (!bSplitAgain) {
            // The next round needs a second pane again, or there would be no bar to drag.
            ASSERT_TRUE(m_pSplit->Split(m_pSplit->GetPane(0), MUUI_SPLIT_LEFTRIGHT, NULL));
        }
    }
}

TEST_F(PageSplitWndTest, MovePaneEdgeMovesTheBarAndReportsIt)
{
    CRect from = PaneRect(0);
    CRect to = from;
    // The two rectangles differ in the right edge alone, which names the edge to move and its new
    // place.
    to.right = 80;
    EXPECT_TRUE(m_pSplit->MovePaneEdge(&to, &from, TRUE, 20));
    EXPECT_EQ(PaneRect(0).right, 80);
    EXPECT_EQ(PaneRect(1).left, 80 + m_pSplit->GetArea().GetBar());
    EXPECT_EQ(m_view.m_changes, std::vector<int>{MUUI_LAYOUT_EDGE_MOVED});
}
