#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/WindowTable.h"

#include <QImage>
#include <gtest/gtest.h>

#include <string>

namespace {

// Each pane fills itself with a colour of its own pane id.
class CColourView : public CView {
    DECLARE_DYNCREATE(CColourView)
public:
    int m_nInitialUpdates = 0;
    static COLORREF ColourOf(int nID)
    {
        int n = nID - AFX_IDW_PANE_FIRST;
        return RGB(40 + 50 * (n % 16), 30 + 60 * (n / 16), 200);
    }
    void OnDraw(CDC* pDC) override
    {
        CRect rect;
        GetClientRect(&rect);
        pDC->FillSolidRect(&rect, ColourOf(GetDlgCtrlID()));
    }
    void OnInitialUpdate() override
    {
        ++m_nInitialUpdates;
        CView::OnInitialUpdate();
    }
    int m_nHScrolls = 0;

protected:
    afx_msg void OnHScroll(UINT, UINT, CScrollBar*) { ++m_nHScrolls; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CColourView, CView)
    ON_WM_HSCROLL()
END_MESSAGE_MAP()

IMPLEMENT_DYNCREATE(CColourView, CView)

// Shows the tracking state a split window built on this one reads.
class CProbeSplitter : public CSplitterWnd {
public:
    BOOL Tracking() const { return m_bTracking; }
    CRect Tracker() const { return m_rectTracker; }
    CRect Inside() const
    {
        CRect rect;
        GetInsideRect(rect);
        return rect;
    }
};

class CTestDoc : public CDocument {
public:
    CTestDoc() { m_bAutoDelete = FALSE; }
};

enum class Layout { static1x2, static2x2, dynamic2x2, nested };

class CSplitFrame : public CFrameWnd {
public:
    explicit CSplitFrame(Layout layout) : m_layout(layout) {}
    CProbeSplitter m_wndSplitter;
    CProbeSplitter m_wndInner;

protected:
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) override
    {
        CRuntimeClass* pClass = RUNTIME_CLASS(CColourView);
        switch (m_layout) {
        case Layout::static1x2:
            return m_wndSplitter.CreateStatic(this, 1, 2)
                && m_wndSplitter.CreateView(0, 0, pClass, CSize(150, 0), pContext)
                && m_wndSplitter.CreateView(0, 1, pClass, CSize(0, 0), pContext);
        case Layout::static2x2:
            return m_wndSplitter.CreateStatic(this, 2, 2)
                && m_wndSplitter.CreateView(0, 0, pClass, CSize(150, 100), pContext)
                && m_wndSplitter.CreateView(0, 1, pClass, CSize(0, 100), pContext)
                && m_wndSplitter.CreateView(1, 0, pClass, CSize(150, 0), pContext)
                && m_wndSplitter.CreateView(1, 1, pClass, CSize(0, 0), pContext);
        case Layout::dynamic2x2:
            return m_wndSplitter.Create(this, 2, 2, CSize(30, 30), pContext);
        case Layout::nested:
            return m_wndSplitter.CreateStatic(this, 1, 2)
                && m_wndSplitter.CreateView(0, 0, pClass, CSize(120, 0), pContext)
                && m_wndInner.CreateStatic(&m_wndSplitter, 2, 1, WS_CHILD | WS_VISIBLE,
                    m_wndSplitter.IdFromRowCol(0, 1))
                && m_wndInner.CreateView(0, 0, pClass, CSize(0, 100), pContext)
                && m_wndInner.CreateView(1, 0, pClass, CSize(0, 0), pContext);
        }
        return FALSE;
    }

private:
    Layout m_layout;
};

class SplitterWndTest : public CHeadlessDesktop {
protected:
    void TearDown() override
    {
        if (m_pFrame != nullptr)
            m_pFrame->DestroyWindow();
        CHeadlessDesktop::TearDown();
    }

    CProbeSplitter& Open(Layout layout)
    {
        m_context.m_pNewViewClass = RUNTIME_CLASS(CColourView);
        m_context.m_pCurrentDoc = &m_doc;
        m_pFrame = new CSplitFrame(layout);
        EXPECT_TRUE(m_pFrame->Create(nullptr, "Split", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 340),
            nullptr, nullptr, 0, &m_context));
        PumpUntilIdle();
        return m_pFrame->m_wndSplitter;
    }

    POINT Screen(CWnd& wnd, int x, int y)
    {
        POINT pt{x, y};
        ::ClientToScreen(wnd.m_hWnd, &pt);
        return pt;
    }
    // Apart in time, so that two presses are never a double click.
    void Press(CWnd& wnd, int x, int y)
    {
        AdvanceTime(1000);
        MoveMouseOnScreen(Screen(wnd, x, y));
        ButtonOnScreen(WM_LBUTTONDOWN, Screen(wnd, x, y));
        PumpUntilIdle();
    }
    void DragTo(CWnd& wnd, int x, int y)
    {
        MoveMouseOnScreen(Screen(wnd, x, y));
        PumpUntilIdle();
    }
    void Release(CWnd& wnd, int x, int y)
    {
        ButtonOnScreen(WM_LBUTTONUP, Screen(wnd, x, y));
        PumpUntilIdle();
    }

    static CRect PaneRect(CSplitterWnd& splitter, int row, int col)
    {
        CRect rect;
        CWnd* pPane = splitter.GetPane(row, col);
        if (pPane == nullptr)
            return rect;
        pPane->GetWindowRect(&rect);
        splitter.ScreenToClient(&rect);
        return rect;
    }
    static int ColumnWidth(CSplitterWnd& splitter, int col)
    {
        int cur = 0;
        int min = 0;
        splitter.GetColumnInfo(col, cur, min);
        return cur;
    }
    static int RowHeight(CSplitterWnd& splitter, int row)
    {
        int cur = 0;
        int min = 0;
        splitter.GetRowInfo(row, cur, min);
        return cur;
    }
    // The whole window drawn again from nothing, to hold against what tracking left.
    QImage Repainted(CWnd& wnd)
    {
        m_pFrame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        PumpUntilIdle();
        return ZulWindowImage(wnd.m_hWnd);
    }

    CTestDoc m_doc;
    CCreateContext m_context;
    CSplitFrame* m_pFrame = nullptr;
};

TEST_F(SplitterWndTest, AStaticSplitterLaysOutItsPanesWithTheBarBetween)
{
    CProbeSplitter& splitter = Open(Layout::static1x2);
    CRect client;
    splitter.GetClientRect(&client);
    CRect frameClient;
    m_pFrame->GetClientRect(&frameClient);
    EXPECT_EQ(client.Size(), frameClient.Size());
    EXPECT_EQ(splitter.GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    EXPECT_EQ(splitter.GetRowCount(), 1);
    EXPECT_EQ(splitter.GetColumnCount(), 2);

    // Two-pixel borders round each pane and a seven-pixel gap between them.
    EXPECT_EQ(PaneRect(splitter, 0, 0), CRect(2, 2, 152, client.bottom - 2));
    EXPECT_EQ(PaneRect(splitter, 0, 1), CRect(159, 2, client.right - 2, client.bottom - 2));
    EXPECT_EQ(ColumnWidth(splitter, 0), 150);
    EXPECT_EQ(ColumnWidth(splitter, 1), client.Width() - 4 - 150 - 7);
    EXPECT_EQ(ZulWindowPixel(splitter.m_hWnd, 155, 100), ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(ZulWindowPixel(splitter.m_hWnd, 100, 100), CColourView::ColourOf(AFX_IDW_PANE_FIRST));
    EXPECT_EQ(ZulWindowPixel(splitter.m_hWnd, 300, 100), CColourView::ColourOf(AFX_IDW_PANE_FIRST + 1));

    CWnd* pRight = splitter.GetPane(0, 1);
    ASSERT_NE(pRight, nullptr);
    EXPECT_EQ(pRight->GetDlgCtrlID(), splitter.IdFromRowCol(0, 1));
    EXPECT_EQ(splitter.IdFromRowCol(2, 3), AFX_IDW_PANE_FIRST + 35);
    EXPECT_EQ(splitter.GetPane(1, 0), nullptr);
    int row = 9;
    int col = 9;
    EXPECT_TRUE(splitter.IsChildPane(pRight, &row, &col));
    EXPECT_EQ(row, 0);
    EXPECT_EQ(col, 1);
    EXPECT_FALSE(splitter.IsChildPane(m_pFrame, &row, &col));
    EXPECT_EQ(row, -1);
    // The panes are the splitter's views, with the frame's document.
    EXPECT_EQ(static_cast<CView*>(pRight)->GetDocument(), &m_doc);

    splitter.SetActivePane(0, 1);
    EXPECT_EQ(m_pFrame->GetActiveView(), pRight);
    EXPECT_EQ(splitter.GetActivePane(&row, &col), pRight);
    EXPECT_EQ(col, 1);
    splitter.ActivateNext();
    EXPECT_EQ(splitter.GetActivePane(), splitter.GetPane(0, 0));

    // The size cursor shows over the bar.
    MoveMouse(splitter.m_hWnd, 155, 100);
    PumpUntilIdle();
    EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, IDC_SIZEWE));

    // A wider frame goes to the last column.
    m_pFrame->MoveWindow(0, 0, 600, 340);
    PumpUntilIdle();
    EXPECT_EQ(ColumnWidth(splitter, 0), 150);
    splitter.GetClientRect(&client);
    EXPECT_EQ(PaneRect(splitter, 0, 1).right, client.right - 2);
}

TEST_F(SplitterWndTest, ADragTracksWithAnInvertedBarThatLeavesThePixelsAndSizesThePanes)
{
    CProbeSplitter& splitter = Open(Layout::static1x2);
    CRect client;
    splitter.GetClientRect(&client);
    QImage before = ZulWindowImage(splitter.m_hWnd);
    ASSERT_FALSE(before.isNull());

    Press(splitter, 155, 100);
    EXPECT_TRUE(splitter.Tracking());
    EXPECT_TRUE(splitter.IsTracking());
    EXPECT_EQ(::GetCapture(), splitter.m_hWnd);
    DragTo(splitter, 255, 120);
    // Grabbed three pixels into the bar, the tracker keeps them under the mouse.
    CRect tracker = splitter.Tracker();
    EXPECT_EQ(tracker, CRect(252, 2, 259, client.bottom - 2));

    // Only the tracker's pixels changed, the old bar's are back, and the tracker shows.
    QImage during = ZulWindowImage(splitter.m_hWnd);
    int changedInside = 0;
    int changedOutside = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            bool changed = before.pixel(x, y) != during.pixel(x, y);
            (tracker.PtInRect(CPoint(x, y)) ? changedInside : changedOutside) += changed ? 1 : 0;
        }
    }
    EXPECT_EQ(changedOutside, 0);
    EXPECT_GE(changedInside, tracker.Width() * tracker.Height() / 2 - tracker.Height());
    // Nothing moves until the button is released.
    EXPECT_EQ(ColumnWidth(splitter, 0), 150);

    Release(splitter, 255, 120);
    EXPECT_FALSE(splitter.Tracking());
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(ColumnWidth(splitter, 0), 250);
    EXPECT_EQ(PaneRect(splitter, 0, 0), CRect(2, 2, 252, client.bottom - 2));
    EXPECT_EQ(PaneRect(splitter, 0, 1), CRect(259, 2, client.right - 2, client.bottom - 2));
    // No trace of the tracker is left: the window is what a fresh paint gives.
    QImage after = ZulWindowImage(splitter.m_hWnd);
    EXPECT_TRUE(after == Repainted(splitter));
    EXPECT_EQ(ZulWindowPixel(splitter.m_hWnd, 255, 100), ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(ZulWindowPixel(splitter.m_hWnd, 155, 100), CColourView::ColourOf(AFX_IDW_PANE_FIRST));
}

TEST_F(SplitterWndTest, CancellingADragRestoresEveryPixelAndChangesNoSize)
{
    enum Cancel { escape, captureTaken, cancelMode };
    const char* const names[] = {"escape", "capture taken", "cancel mode"};
    CProbeSplitter& splitter = Open(Layout::static1x2);
    QImage before = ZulWindowImage(splitter.m_hWnd);
    for (int nCancel : {escape, captureTaken, cancelMode}) {
        struct {
            const char* name;
        } c = {names[nCancel]};
        Press(splitter, 155, 100);
        DragTo(splitter, 60, 100);
        ASSERT_TRUE(splitter.Tracking()) << c.name;
        if (nCancel == escape)
            PressKey(splitter.m_hWnd, VK_ESCAPE);
        else if (nCancel == captureTaken)
            splitter.GetPane(0, 0)->SetCapture();
        else
            splitter.SendMessage(WM_CANCELMODE);
        PumpUntilIdle();
        EXPECT_FALSE(splitter.Tracking()) << c.name;
        EXPECT_TRUE(ZulWindowImage(splitter.m_hWnd) == before) << c.name;
        EXPECT_EQ(ColumnWidth(splitter, 0), 150) << c.name;
        ::ReleaseCapture();
        // The release that follows sizes nothing.
        Release(splitter, 60, 100);
        EXPECT_EQ(ColumnWidth(splitter, 0), 150) << c.name;
    }
}

TEST_F(SplitterWndTest, ACrossingOfTwoBarsMovesBothWithTwoTrackers)
{
    CProbeSplitter& splitter = Open(Layout::static2x2);
    EXPECT_EQ(PaneRect(splitter, 1, 1).TopLeft(), CPoint(159, 109));
    QImage before = ZulWindowImage(splitter.m_hWnd);
    Press(splitter, 155, 105);
    EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, IDC_SIZEALL));
    DragTo(splitter, 205, 145);
    // Where the trackers cross the pixels were inverted twice and are as they were.
    EXPECT_EQ(splitter.Tracker(), CRect(2, 142, splitter.Inside().right, 149));
    QImage during = ZulWindowImage(splitter.m_hWnd);
    int changedCrossing = 0;
    int changedColumn = 0;
    for (int y = 142; y < 149; ++y) {
        for (int x = 202; x < 209; ++x) {
            changedCrossing += during.pixel(x, y) != before.pixel(x, y) ? 1 : 0;
            changedColumn += during.pixel(x, y - 60) != before.pixel(x, y - 60) ? 1 : 0;
        }
    }
    EXPECT_EQ(changedCrossing, 0);
    EXPECT_GT(changedColumn, 20);
    PressKey(splitter.m_hWnd, VK_ESCAPE);
    PumpUntilIdle();
    EXPECT_TRUE(ZulWindowImage(splitter.m_hWnd) == before);

    Press(splitter, 155, 105);
    DragTo(splitter, 205, 145);
    Release(splitter, 205, 145);
    EXPECT_EQ(ColumnWidth(splitter, 0), 200);
    EXPECT_EQ(RowHeight(splitter, 0), 140);
    EXPECT_EQ(PaneRect(splitter, 1, 1).TopLeft(), CPoint(209, 149));
    EXPECT_TRUE(ZulWindowImage(splitter.m_hWnd) == Repainted(splitter));
}

TEST_F(SplitterWndTest, APaneDraggedBelowItsMinimumIsHiddenInAStaticSplitter)
{
    struct Case {
        const char* name;
        int x;
        int left;
        BOOL leftShown;
        BOOL rightShown;
    } cases[] = {
        {"left below its minimum", 30, 0, FALSE, TRUE},
        {"right below its minimum", 440, -1, TRUE, FALSE},
        {"both above", 200, 198, TRUE, TRUE},
    };
    CProbeSplitter& splitter = Open(Layout::static1x2);
    CRect inside = splitter.Inside();
    for (const Case& c : cases) {
        splitter.SetColumnInfo(0, 150, 40);
        splitter.SetColumnInfo(1, 0, 60);
        splitter.RecalcLayout();
        PumpUntilIdle();
        Press(splitter, 152, 100);
        DragTo(splitter, c.x, 100);
        Release(splitter, c.x, 100);
        int expected = c.left >= 0 ? c.left : inside.Width() - 7;
        EXPECT_EQ(ColumnWidth(splitter, 0), expected) << c.name;
        EXPECT_EQ(splitter.GetPane(0, 0)->IsWindowVisible(), c.leftShown) << c.name;
        EXPECT_EQ(splitter.GetPane(0, 1)->IsWindowVisible(), c.rightShown) << c.name;
        // Static panes stay: only dynamic splitters lose them.
        EXPECT_EQ(splitter.GetColumnCount(), 2) << c.name;
        EXPECT_TRUE(ZulWindowImage(splitter.m_hWnd) == Repainted(splitter)) << c.name;
    }
}

TEST_F(SplitterWndTest, ADynamicSplitterSplitsAndDeletesRowsAndColumns)
{
    CProbeSplitter& splitter = Open(Layout::dynamic2x2);
    EXPECT_EQ(splitter.GetRowCount(), 1);
    EXPECT_EQ(splitter.GetColumnCount(), 1);
    auto* pFirst = DYNAMIC_DOWNCAST(CColourView, splitter.GetPane(0, 0));
    ASSERT_NE(pFirst, nullptr);
    CRect inside = splitter.Inside();
    CRect client;
    splitter.GetClientRect(&client);
    EXPECT_EQ(inside.right, client.right - ::GetSystemMetrics(SM_CXVSCROLL) - 2);
    EXPECT_NE(splitter.GetDlgItem(AFX_IDW_VSCROLL_FIRST), nullptr);
    EXPECT_NE(splitter.GetDlgItem(AFX_IDW_HSCROLL_FIRST), nullptr);

    // Dragging the split box down from above the vertical scroll bar makes a row.
    Press(splitter, client.right - 5, 3);
    EXPECT_TRUE(splitter.Tracking());
    EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, IDC_SIZENS));
    DragTo(splitter, client.right - 5, 120);
    Release(splitter, client.right - 5, 120);
    ASSERT_EQ(splitter.GetRowCount(), 2);
    auto* pSecond = DYNAMIC_DOWNCAST(CColourView, splitter.GetPane(1, 0));
    ASSERT_NE(pSecond, nullptr);
    // The new view shows the same document and heard its first update at once.
    EXPECT_EQ(pSecond->GetDocument(), &m_doc);
    EXPECT_EQ(pSecond->m_nInitialUpdates, 1);
    EXPECT_EQ(RowHeight(splitter, 0) + 7 + RowHeight(splitter, 1), inside.Height());
    EXPECT_EQ(PaneRect(splitter, 1, 0).top, PaneRect(splitter, 0, 0).bottom + 7);
    EXPECT_NE(splitter.GetDlgItem(AFX_IDW_VSCROLL_FIRST + 1), nullptr);
    // A column's shared scroll bar scrolls every pane in it.
    CWnd* pColumnBar = splitter.GetDlgItem(AFX_IDW_HSCROLL_FIRST);
    ASSERT_NE(pColumnBar, nullptr);
    splitter.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0), reinterpret_cast<LPARAM>(pColumnBar->m_hWnd));
    EXPECT_EQ(pFirst->m_nHScrolls, 1);
    EXPECT_EQ(pSecond->m_nHScrolls, 1);
    // Both rows are there already.
    EXPECT_FALSE(splitter.SplitRow(100));
    EXPECT_TRUE(splitter.SplitColumn(inside.left + 200));
    EXPECT_EQ(splitter.GetColumnCount(), 2);
    EXPECT_NE(splitter.GetPane(1, 1), nullptr);
    EXPECT_FALSE(splitter.SplitColumn(inside.left + 10));

    // The first row dragged under its minimum goes; the second moves up in its place.
    HWND hSecond = pSecond->m_hWnd;
    int barY = PaneRect(splitter, 0, 0).bottom + 3;
    Press(splitter, 50, barY);
    DragTo(splitter, 50, inside.top + 10);
    Release(splitter, 50, inside.top + 10);
    EXPECT_EQ(splitter.GetRowCount(), 1);
    ASSERT_NE(splitter.GetPane(0, 0), nullptr);
    EXPECT_EQ(splitter.GetPane(0, 0)->m_hWnd, hSecond);
    EXPECT_EQ(splitter.GetDlgItem(AFX_IDW_VSCROLL_FIRST + 1), nullptr);
    EXPECT_EQ(PaneRect(splitter, 0, 0).top, inside.top);

    // A column pushed past the next one's minimum takes the next one's place.
    int barX = PaneRect(splitter, 0, 0).right + 3;
    Press(splitter, barX, 100);
    DragTo(splitter, inside.right - 20, 100);
    Release(splitter, inside.right - 20, 100);
    EXPECT_EQ(splitter.GetColumnCount(), 1);
    EXPECT_EQ(PaneRect(splitter, 0, 0).right, inside.right);
    EXPECT_TRUE(ZulWindowImage(splitter.m_hWnd) == Repainted(splitter));

    splitter.DeleteRow(0);
    EXPECT_EQ(splitter.GetRowCount(), 1);
    EXPECT_EQ(splitter.GetPane(0, 0)->m_hWnd, hSecond);
}

TEST_F(SplitterWndTest, StaticSplittersRefuseToSplit)
{
    CProbeSplitter& splitter = Open(Layout::static1x2);
    EXPECT_FALSE(splitter.SplitRow(100));
    EXPECT_FALSE(splitter.SplitColumn(50));
    EXPECT_EQ(splitter.GetRowCount(), 1);
    EXPECT_FALSE(splitter.CreateView(0, 1, RUNTIME_CLASS(CColourView), CSize(10, 10), nullptr));
    EXPECT_FALSE(splitter.CreateView(1, 0, RUNTIME_CLASS(CColourView), CSize(10, 10), nullptr));
    CSplitterWnd unmade;
    EXPECT_FALSE(unmade.CreateStatic(m_pFrame, 17, 1));
    EXPECT_FALSE(unmade.Create(m_pFrame, 3, 1, CSize(10, 10), &m_context));
    EXPECT_FALSE(unmade.Create(m_pFrame, 2, 2, CSize(10, 10), nullptr));
    EXPECT_EQ(unmade.m_hWnd, nullptr);
}

TEST_F(SplitterWndTest, ASplitterInsideAnotherFillsItsPaneAndTracksOnItsOwn)
{
    CProbeSplitter& outer = Open(Layout::nested);
    CProbeSplitter& inner = m_pFrame->m_wndInner;
    EXPECT_EQ(outer.GetPane(0, 1), &inner);
    int row = -1;
    int col = -1;
    EXPECT_TRUE(outer.IsChildPane(&inner, &row, &col));
    EXPECT_EQ(col, 1);
    EXPECT_EQ(PaneRect(outer, 0, 1).TopLeft(), CPoint(129, 2));
    CRect innerClient;
    inner.GetClientRect(&innerClient);
    EXPECT_EQ(innerClient.Size(), PaneRect(outer, 0, 1).Size());
    EXPECT_EQ(PaneRect(inner, 0, 0), CRect(2, 2, innerClient.right - 2, 102));
    EXPECT_EQ(PaneRect(inner, 1, 0), CRect(2, 109, innerClient.right - 2, innerClient.bottom - 2));
    // The inner panes are not the outer splitter's.
    EXPECT_FALSE(outer.IsChildPane(inner.GetPane(0, 0), nullptr, nullptr));

    Press(inner, 50, 105);
    EXPECT_TRUE(inner.Tracking());
    EXPECT_FALSE(outer.Tracking());
    DragTo(inner, 50, 155);
    Release(inner, 50, 155);
    EXPECT_EQ(RowHeight(inner, 0), 150);
    EXPECT_EQ(ColumnWidth(outer, 0), 120);

    // Widening the outer left column narrows the inner splitter, which lays itself out again.
    Press(outer, 125, 50);
    DragTo(outer, 175, 50);
    Release(outer, 175, 50);
    EXPECT_EQ(ColumnWidth(outer, 0), 170);
    inner.GetClientRect(&innerClient);
    EXPECT_EQ(innerClient.Size(), PaneRect(outer, 0, 1).Size());
    EXPECT_EQ(PaneRect(inner, 1, 0).right, innerClient.right - 2);
    EXPECT_TRUE(ZulWindowImage(outer.m_hWnd) == Repainted(outer));
}

TEST_F(SplitterWndTest, KeyboardTrackingMovesByArrowsAndEnterSizes)
{
    CProbeSplitter& splitter = Open(Layout::static1x2);
    QImage before = ZulWindowImage(splitter.m_hWnd);
    ASSERT_TRUE(splitter.DoKeyboardSplit());
    EXPECT_TRUE(splitter.Tracking());
    PressKey(splitter.m_hWnd, VK_RIGHT);
    PressKey(splitter.m_hWnd, VK_RIGHT);
    PressKey(splitter.m_hWnd, VK_LEFT);
    PumpUntilIdle();
    EXPECT_EQ(splitter.Tracker().left, 152 + 16);
    PressKey(splitter.m_hWnd, VK_RETURN);
    PumpUntilIdle();
    EXPECT_FALSE(splitter.Tracking());
    EXPECT_EQ(ColumnWidth(splitter, 0), 166);

    ASSERT_TRUE(splitter.DoKeyboardSplit());
    PressKey(splitter.m_hWnd, VK_LEFT);
    PressKey(splitter.m_hWnd, VK_ESCAPE);
    PumpUntilIdle();
    EXPECT_EQ(ColumnWidth(splitter, 0), 166);
    EXPECT_TRUE(ZulWindowImage(splitter.m_hWnd) == Repainted(splitter));
}

} // namespace
