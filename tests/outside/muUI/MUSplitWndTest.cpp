/*
 * Exercises a window split into panes by checking two records of its layout against each other:
 * the rectangles held in its CArea and the child windows on screen. The fixture builds a 400 by
 * 300 split window, fills it with panes that paint themselves, and drives it by direct calls or
 * simulated mouse input. A counting subclass tallies the layout notifications by kind, so a test
 * can also tell that a cancelled drag reported nothing. After a change, shared helpers confirm
 * that pane indexes, window positions, the 1 pixel border and the 2 pixel bars still agree.
 */
#include "outside/muUI/MUSplitWnd.h"

#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/WindowTable.h"

#include <QImage>
#include <gtest/gtest.h>

#include <map>

namespace {

// Fills itself with a colour of its id; remembers what it was created with.
class CColourPane : public CWnd {
    DECLARE_DYNCREATE(CColourPane)
public:
    LPVOID m_lpParam = nullptr;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs)
    {
        // The entry of ppParams meant for this pane arrives here; it is kept so that a test can
        // tell which pane got which.
        m_lpParam = lpcs->lpCreateParams;
        return CWnd::OnCreate(lpcs);
    }
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        CRect rect;
        GetClientRect(&rect);
        // Colours repeat only after 42 ids, the least common multiple of 6 and 7, which is enough
        // for 32 panes. With n = 8 the fill is RGB(114, 89, 202); the largest possible channel is
        // 234, so none overflows a byte.
        int n = GetDlgCtrlID() - AFX_IDW_PANE_FIRST;
        dc.FillSolidRect(&rect, RGB(40 + 37 * (n % 6), 60 + 29 * (n % 7), 120 + 41 * (n % 3)));
    }
    // Panes are made on the heap through the runtime class and free themselves with their window.
    // A pane pointer is therefore dead once its window is destroyed, and a pane must not be a
    // local or member object.
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CColourPane, CWnd)

BEGIN_MESSAGE_MAP(CColourPane, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

class CCountingSplitWnd : public CMUSplitWnd {
public:
    // Looking up a missing kind with [] adds it with 0, so empty() has to be checked before any
    // kind is looked up.
    std::map<int, int> m_changes;
    void OnLayoutChanged(int nKind) override { ++m_changes[nKind]; }
};

class MUSplitWndTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 420, 320);
        ASSERT_NE(m_hParent, nullptr);
        ASSERT_TRUE(m_split.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300),
            CWnd::FromHandle(m_hParent), 100));
    }

    void TearDown() override
    {
        // The split window goes first, as the child, and both windows go while the desktop still
        // exists.
        m_split.DestroyWindow();
        DestroyWindow(m_hParent);
        CHeadlessDesktop::TearDown();
    }

    // One pane over the window, in client pixels.
    void CreateSingle(int nMinSize = 1)
    {
        CArea area;
        area.SetMinSize(nMinSize);
        area.InitSingle(400, 300);
        ASSERT_TRUE(m_split.CreatePanes(area, nullptr, RUNTIME_CLASS(CColourPane)));
        // Creating the panes is only preparation, so whatever it reported is dropped and the tests
        // count from zero.
        m_split.m_changes.clear();
        PumpUntilIdle();
    }

    CRect PaneWindowRect(int i)
    {
        CRect rect;
        m_split.GetPane(i)->GetWindowRect(&rect);
        // The area keeps its rectangles in client pixels of the split window, so the screen
        // rectangle is converted before the two are compared.
        m_split.ScreenToClient(&rect);
        return rect;
    }

    // Pane i lies in rectangle i, and the rectangles tile the window.
    void ExpectInStep(const std::string& step)
    {
        const CArea& area = m_split.GetArea();
        EXPECT_TRUE(area.IsValid()) << step;
        for (int i = 0; i < m_split.GetPaneCount(); ++i) {
            EXPECT_EQ(PaneWindowRect(i), area.GetPaneRect(i)) << step << ", pane " << i;
            EXPECT_EQ(m_split.GetPaneIndex(m_split.GetPane(i)), i) << step;
        }
        long covered = 0;
        for (int i = 0; i < area.GetPaneCount(); ++i)
            covered += area.GetPaneRect(i).Width() * area.GetPaneRect(i).Height();
        EXPECT_GT(covered, 0) << step;
    }

    // Every inner edge has a neighbour exactly a bar away; outer edges the border.
    void ExpectBars(const std::string& step)
    {
        const CArea& area = m_split.GetArea();
        CSize size = area.GetSize();
        auto hasEdge = [&](auto matches) {
            for (int j = 0; j < area.GetPaneCount(); ++j) {
                if (matches(area.GetPaneRect(j)))
                    return true;
            }
            return false;
        };
        for (int i = 0; i < area.GetPaneCount(); ++i) {
            CRect r = area.GetPaneRect(i);
            // Right and bottom are exclusive, so a bar of 2 pixels is a difference of 2: with one
            // pane ending at 199 and the next starting at 201, the bar covers 199 and 200. An edge
            // at 1, or 1 short of the full size, lies on the border.
            EXPECT_TRUE(r.left == 1 || hasEdge([&](const CRect& o) { return o.right == r.left - 2; })) << step;
            EXPECT_TRUE(r.top == 1 || hasEdge([&](const CRect& o) { return o.bottom == r.top - 2; })) << step;
            EXPECT_TRUE(r.right == size.cx - 1 || hasEdge([&](const CRect& o) { return o.left == r.right + 2; }))
                << step;
            EXPECT_TRUE(r.bottom == size.cy - 1 || hasEdge([&](const CRect& o) { return o.top == r.bottom + 2; }))
                << step;
        }
    }

    int Largest()
    {
        int nBest = 0;
        for (int i = 1; i < m_split.GetPaneCount(); ++i) {
            CRect r = m_split.GetArea().GetPaneRect(i);
            CRect best = m_split.GetArea().GetPaneRect(nBest);
            // Ties keep the lower index, so two calls with no layout change between them name the
            // same pane.
            if (r.Width() * r.Height() > best.Width() * best.Height())
                nBest = i;
        }
        return nBest;
    }

    POINT Screen(int x, int y)
    {
        POINT pt{x, y};
        ::ClientToScreen(m_split.m_hWnd, &pt);
        return pt;
    }
    void Press(int x, int y)
    {
        AdvanceTime(1000);
        MoveMouseOnScreen(Screen(x, y));
        ButtonOnScreen(WM_LBUTTONDOWN, Screen(x, y));
        PumpUntilIdle();
    }
    void DragTo(int x, int y)
    {
        // The position may lie outside the split window, as with x = -50; the drag then depends on
        // the mouse capture to go on receiving the moves.
        MoveMouseOnScreen(Screen(x, y));
        PumpUntilIdle();
    }
    void Release(int x, int y)
    {
        ButtonOnScreen(WM_LBUTTONUP, Screen(x, y));
        PumpUntilIdle();
    }
    QImage Repainted()
    {
        m_split.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        PumpUntilIdle();
        return ZulWindowImage(m_split.m_hWnd);
    }

    HWND m_hParent = NULL;
    CCountingSplitWnd m_split;
};

} // namespace

TEST_F(MUSplitWndTest, SplitsOfEveryKindUpTo32PanesAndMergesBackKeepPaneAndRectangleInStep)
{
    CreateSingle();
    int nSplits = 0;
    for (int nStep = 0; m_split.GetPaneCount() < MUUI_MAX_PANES; ++nStep) {
        int nKind = nStep % 4;
        // With 31 panes a kind that adds two would make 33, so that step falls back to a kind that
        // adds one.
        if (m_split.GetPaneCount() + CArea::NewPanesOf(nKind) > MUUI_MAX_PANES)
            nKind = MUUI_SPLIT_LEFTRIGHT;
        // Cutting the largest pane each time keeps the parts from becoming too small to split
        // before 32 are reached.
        CWnd* pPane = m_split.GetPane(Largest());
        CRect before = m_split.GetArea().GetPaneRect(Largest());
        ASSERT_TRUE(m_split.CanSplit(pPane, nKind)) << nStep;
        BOOL bDone = CArea::NewPanesOf(nKind) == 1 ? m_split.Split(pPane, nKind, nullptr)
                                                   : m_split.Split3(pPane, nKind, nullptr, nullptr);
        ASSERT_TRUE(bDone) << nStep;
        ++nSplits;
        std::string step = "split " + std::to_string(nStep) + " kind " + std::to_string(nKind);
        ExpectInStep(step);
        ExpectBars(step);
        // The pane keeps the first part.
        CRect kept = m_split.GetArea().GetPaneRect(m_split.GetPaneIndex(pPane));
        EXPECT_EQ(kept.TopLeft(), before.TopLeft()) << step;
    }
    EXPECT_EQ(m_split.m_changes[MUUI_LAYOUT_SPLIT], nSplits);

    // A 33rd pane is refused, of any kind.
    for (int nKind = 0; nKind < 4; ++nKind) {
        EXPECT_FALSE(m_split.CanSplit(m_split.GetPane(Largest()), nKind)) << nKind;
        EXPECT_FALSE(m_split.CheckCanSplit(Largest(), nKind)) << nKind;
    }
    EXPECT_FALSE(m_split.Split(m_split.GetPane(Largest()), MUUI_SPLIT_LEFTRIGHT, nullptr));
    EXPECT_FALSE(m_split.Split3(m_split.GetPane(Largest()), MUUI_SPLIT_ROWS, nullptr, nullptr));
    EXPECT_EQ(m_split.GetPaneCount(), MUUI_MAX_PANES);
    // A split kind names its number of parts.
    EXPECT_FALSE(m_split.Split3(m_split.GetPane(0), MUUI_SPLIT_LEFTRIGHT, nullptr, nullptr));

    std::map<int, int> kindsUsed;
    int nMerges = 0;
    while (m_split.GetPaneCount() > 1) {
        int nCount = m_split.GetPaneCount();
        bool merged = false;
        for (int i = 0; i < nCount && !merged; ++i) {
            for (int nKind = 0; nKind < 4 && !merged; ++nKind) {
                CWnd* pPane = m_split.GetPane(i);
                if (!m_split.CanMergedBy(pPane, nKind))
                    continue;
                int nNeighbour = m_split.GetArea().FindMergeNeighbour(i, nKind);
                CRect mine = m_split.GetArea().GetPaneRect(i);
                CRect theirs = m_split.GetArea().GetPaneRect(nNeighbour);
                CRect grown;
                // The neighbour takes over the place of the merged pane, so its new rectangle
                // spans both and the bar between them.
                grown.UnionRect(&mine, &theirs);
                // Held by pointer because the merge removes pPane and may shift the indexes; pPane
                // itself is not used again afterwards.
                CWnd* pNeighbour = m_split.GetPane(nNeighbour);
                ASSERT_TRUE(m_split.MergedBy(pPane, nKind));
                EXPECT_EQ(m_split.GetArea().GetPaneRect(m_split.GetPaneIndex(pNeighbour)), grown);
                merged = true;
                ++kindsUsed[nKind];
                ++nMerges;
            }
        }
        // Without this stop, a layout in which no pane can merge would keep the loop running
        // forever.
        ASSERT_TRUE(merged) << nCount;
        ASSERT_EQ(m_split.GetPaneCount(), nCount - 1);
        ExpectInStep("merge to " + std::to_string(nCount - 1));
    }
    EXPECT_EQ(m_split.GetArea().GetPaneRect(0), CRect(1, 1, 399, 299));
    EXPECT_EQ(m_split.m_changes[MUUI_LAYOUT_MERGED], nMerges);
    EXPECT_GE(kindsUsed.size(), 2u);
    // A lone pane has no neighbour.
    for (int nKind = 0; nKind < 4; ++nKind)
        EXPECT_FALSE(m_split.MergedBy(m_split.GetPane(0), nKind));
}

TEST_F(MUSplitWndTest, MergeNeedsANeighbourOfTheSameEdge)
{
    CreateSingle();
    // Left | (top over bottom): the left pane has no single neighbour to its right.
    ASSERT_TRUE(m_split.Split(m_split.GetPane(0), MUUI_SPLIT_LEFTRIGHT, nullptr));
    ASSERT_TRUE(m_split.Split(m_split.GetPane(1), MUUI_SPLIT_TOPBOTTOM, nullptr));
    // Pane 1 cannot go to the left because pane 0 is as tall as panes 1 and 2 together, while 1
    // and 2 share their full width and can merge either way. Pane 0 to the left and pane 2
    // downwards meet only the border.
    struct {
        int nPane;
        int nKind;
        BOOL bCan;
    } cases[] = {
        {0, MUUI_MERGE_RIGHT, FALSE},
        {0, MUUI_MERGE_LEFT, FALSE},
        {1, MUUI_MERGE_LEFT, FALSE},
        {1, MUUI_MERGE_BELOW, TRUE},
        {2, MUUI_MERGE_ABOVE, TRUE},
        {2, MUUI_MERGE_BELOW, FALSE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_split.CanMergedBy(m_split.GetPane(c.nPane), c.nKind), c.bCan) << c.nPane << " " << c.nKind;
}

TEST_F(MUSplitWndTest, ADragMovesTheBarWithAnInvertedTrackerAndKeepsTheMinimum)
{
    CreateSingle(20);
    ASSERT_TRUE(m_split.Split(m_split.GetPane(0), MUUI_SPLIT_LEFTRIGHT, nullptr));
    // Right half over two rows: one straight bar runs down past both.
    ASSERT_TRUE(m_split.Split(m_split.GetPane(1), MUUI_SPLIT_TOPBOTTOM, nullptr));
    m_split.m_changes.clear();
    PumpUntilIdle();
    int nBar = m_split.GetArea().GetPaneRect(0).right;
    // Inside the border 398 pixels remain; less the bar that is 198 for each half, so the left
    // pane runs from 1 to 199 and the bar covers 199 and 200.
    ASSERT_EQ(nBar, 1 + (398 - 2) / 2);
    QImage before = ZulWindowImage(m_split.m_hWnd);

    // Cancelled: the tracker drawn twice leaves every pixel as it was.
    Press(nBar + 1, 150);
    ASSERT_TRUE(m_split.IsTracking());
    DragTo(nBar - 100, 150);
    QImage during = ZulWindowImage(m_split.m_hWnd);
    EXPECT_NE(during.pixel(nBar - 100, 150), before.pixel(nBar - 100, 150));
    EXPECT_EQ(during.pixel(nBar - 100, 0), before.pixel(nBar - 100, 0)) << "the tracker spans the bar only";
    // Escape ends the drag while the button is still down, so the release that follows must
    // neither move the bar nor report a change.
    PressKey(m_split.m_hWnd, VK_ESCAPE);
    PumpUntilIdle();
    EXPECT_FALSE(m_split.IsTracking());
    EXPECT_TRUE(ZulWindowImage(m_split.m_hWnd) == before);
    Release(nBar - 100, 150);
    EXPECT_EQ(m_split.GetArea().GetPaneRect(0).right, nBar);
    EXPECT_TRUE(m_split.m_changes.empty());

    // Accepted: the panes on both sides move, and one change is reported.
    m_split.GetPane(0)->SetFocus();
    Press(nBar + 1, 150);
    DragTo(nBar - 100, 150);
    DragTo(nBar - 60, 150);
    Release(nBar - 60, 150);
    EXPECT_FALSE(m_split.IsTracking());
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(::GetFocus(), m_split.GetPane(0)->m_hWnd) << "the focus comes back";
    // The bar moves by the distance the mouse travelled, not to the mouse position: pressed at 200
    // and released at 139, it goes 61 to the left, from 199 to 138. Both panes on the right then
    // begin at 140.
    EXPECT_EQ(m_split.GetArea().GetPaneRect(0).right, nBar - 61);
    EXPECT_EQ(m_split.GetArea().GetPaneRect(1).left, nBar - 59);
    EXPECT_EQ(m_split.GetArea().GetPaneRect(2).left, nBar - 59);
    EXPECT_EQ(m_split.m_changes[MUUI_LAYOUT_EDGE_MOVED], 1);
    EXPECT_EQ(m_split.m_changes.size(), 1u);
    ExpectInStep("after the drag");
    EXPECT_TRUE(ZulWindowImage(m_split.m_hWnd) == Repainted());

    // Past the edge: the left pane keeps the minimum.
    nBar = m_split.GetArea().GetPaneRect(0).right;
    Press(nBar, 10);
    DragTo(-50, 10);
    Release(-50, 10);
    EXPECT_EQ(m_split.GetArea().GetPaneRect(0).Width(), 20);
    // And the horizontal bar on the right keeps both rows at the minimum.
    int nRow = m_split.GetArea().GetPaneRect(1).bottom;
    Press(300, nRow + 1);
    ASSERT_TRUE(m_split.IsTracking());
    DragTo(300, 400);
    Release(300, 400);
    EXPECT_EQ(m_split.GetArea().GetPaneRect(2).Height(), 20);
    // The tally was not cleared in between, so the 3 are the accepted drag and the two that
    // stopped at the minimum.
    EXPECT_EQ(m_split.m_changes[MUUI_LAYOUT_EDGE_MOVED], 3);
    ExpectInStep("after the limits");

    // A press inside a pane or on the border grabs nothing.
    Press(0, 150);
    EXPECT_FALSE(m_split.IsTracking());
    Release(0, 150);
}

TEST_F(MUSplitWndTest, PanesFromALayoutScaleToTheWindowAndKeepTwoPixelBarsOnResize)
{
    // Four panes in layout units: two columns of two rows, the bar across
    // both columns raised to 300.
    CArea area;
    area.InitSingle(1000, 1000);
    area.Split(0, MUUI_SPLIT_LEFTRIGHT);
    area.Split(0, MUUI_SPLIT_TOPBOTTOM);
    area.Split(1, MUUI_SPLIT_TOPBOTTOM);
    std::vector<int> above;
    std::vector<int> below;
    // The upper row ends at 1 + (998 - 2) / 2 = 499, so the start point lies on the bar. FALSE
    // picks a horizontal bar, and the lists receive the panes above and below it.
    ASSERT_TRUE(area.AdjustTrackingPanes(1, FALSE, CPoint(200, 499), CPoint(200, 300), above, below));
    EXPECT_EQ(above.size() + below.size(), 4u);
    ASSERT_TRUE(area.IsValid());
    int params[MUUI_MAX_PANES] = {};
    LPVOID ppParams[MUUI_MAX_PANES] = {};
    // Only the addresses matter: each pane gets a different one, which shows whether parameters
    // stay matched to their panes.
    for (int i = 0; i < MUUI_MAX_PANES; ++i)
        ppParams[i] = &params[i];
    ASSERT_TRUE(m_split.CreatePanes(area, ppParams, RUNTIME_CLASS(CColourPane)));
    ASSERT_EQ(m_split.GetPaneCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(static_cast<CColourPane*>(m_split.GetPane(i))->m_lpParam, &params[i]);
    ExpectInStep("created");
    ExpectBars("created");
    // 499 of 1000 units becomes 199.6 of 400 pixels, rounded to 200, and 300 of 1000 becomes 90 of
    // 300.
    EXPECT_EQ(m_split.GetArea().GetPaneRect(0), CRect(1, 1, 200, 90));
    PumpUntilIdle();
    SaveWindowPng(m_split.m_hWnd, "outside/split-4");

    // The list ends at the starting size so that lost precision would show: 499 units make about
    // 61 of 123 pixels, and 61 scaled straight back to 400 would give 198, not 200. Each size
    // differs from the one before, hence four resize reports.
    const CSize sizes[] = {{800, 600}, {123, 77}, {401, 299}, {400, 300}};
    for (CSize size : sizes) {
        m_split.MoveWindow(0, 0, size.cx, size.cy);
        std::string step = std::to_string(size.cx) + "x" + std::to_string(size.cy);
        EXPECT_EQ(m_split.GetArea().GetSize(), size) << step;
        ExpectInStep(step);
        ExpectBars(step);
    }
    // Back at the first size nothing has worn away.
    EXPECT_EQ(m_split.GetArea().GetPaneRect(0), CRect(1, 1, 200, 90));
    EXPECT_EQ(m_split.m_changes[MUUI_LAYOUT_RESIZED], 4);
}

TEST_F(MUSplitWndTest, AnEdgeMovesThroughTheAreaAndResortingPutsPanesInReadingOrder)
{
    CreateSingle();
    ASSERT_TRUE(m_split.Split(m_split.GetPane(0), MUUI_SPLIT_TOPBOTTOM, nullptr));
    ASSERT_TRUE(m_split.Split(m_split.GetPane(0), MUUI_SPLIT_LEFTRIGHT, nullptr));
    // 0 top-left, 1 bottom, 2 top-right.
    CWnd* pTopRight = m_split.GetPane(2);
    CRect left = m_split.GetArea().GetPaneRect(0);
    std::vector<int> first;
    std::vector<int> second;
    // This changes the rectangles in the area alone; the pane windows stay behind until
    // SetPaneWindowPos moves them below.
    ASSERT_TRUE(m_split.GetArea().AdjustTrackingPanes(1, TRUE, CPoint(left.right, 1), CPoint(50, 1), first, second));
    EXPECT_EQ(first, std::vector<int>{0});
    EXPECT_EQ(second, std::vector<int>{2});
    EXPECT_EQ(m_split.GetArea().GetPaneRect(0).right, 50);
    // The point 200,200 lies inside the bottom pane, so there is no bar to grab. The loops below
    // still use the lists from the call before and would move nothing if this one emptied them.
    EXPECT_FALSE(m_split.GetArea().AdjustTrackingPanes(1, TRUE, CPoint(200, 200), CPoint(50, 1), first, second));
    for (int i : first)
        m_split.SetPaneWindowPos(i, m_split.GetArea().GetPaneRect(i));
    for (int i : second)
        m_split.SetPaneWindowPos(i, m_split.GetArea().GetPaneRect(i));
    // A new pane is added at the end, which left the bottom pane at 1 and the top right one at 2;
    // reading order swaps them.
    m_split.ResortPanes();
    EXPECT_EQ(m_split.GetPane(1), pTopRight);
    ExpectInStep("resorted");
}
