// A page view stand-in holding one page split window of two panes side by
// side, with the mouse driven through the screen.
#pragma once

#include "outside/muUI/MUSplitWnd.h"
#include "pages/layout/PageSet.h"
#include "pages/windows/PageSplitWnd.h"
#include "pages/windows/PageSplitWndHost.h"
#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <vector>

// Panes are created through their runtime class, so each one lives on the heap and frees itself
// after its window's last message.
class CTestPane : public CWnd {
    DECLARE_DYNCREATE(CTestPane)
protected:
    void PostNcDestroy() override { delete this; }
};

// The pointer may be changed while the window runs: the split window asks for the page set through
// GetSplitPageSet, so a test can put NULL there for a page without a set.
class CTestPageView : public CWnd, public CPageSplitWndHost {
public:
    CPageSet* GetSplitPageSet() const override { return m_pSet; }
    void OnSplitLayoutChanged(int nKind) override { m_changes.push_back(nKind); }
    void OnSplitNotify(int, int, int) override {}

    CPageSet* m_pSet = NULL;
    std::vector<int> m_changes;
};

class CPageSplitDesktop : public CHeadlessDesktop {
protected:
    void SetUp() override;
    void TearDown() override;

    // The rectangles of the panes in pane order, as their windows lie.
    std::vector<CRect> PaneRects() const;
    CRect PaneRect(int i) const;
    // The right edge of pane I's bar start; a press there grabs it.
    int BarAfter(int i) const { return m_pSplit->GetArea().GetPaneRect(i).right + 1; }
    void Drag(CPoint from, CPoint to);
    // The bar between the two panes dragged to X.
    void DragBarTo(int x);

    CPageSet m_set;
    CTestPageView m_view;
    CPageSplitWnd* m_pSplit = NULL;
};

IMPLEMENT_DYNCREATE(CTestPane, CWnd)

inline void CPageSplitDesktop::SetUp()
{
    CHeadlessDesktop::SetUp();
    m_view.m_pSet = &m_set;
    ASSERT_TRUE(m_view.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 420, 320, NULL, 0));
    m_pSplit = new CPageSplitWnd;
    ASSERT_TRUE(m_pSplit->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &m_view, 1));
    CArea area;
    area.SetMinSize(20);
    area.InitSingle(400, 300);
    ASSERT_TRUE(m_pSplit->CreatePanes(area, NULL, RUNTIME_CLASS(CTestPane)));
    ASSERT_TRUE(m_pSplit->Split(m_pSplit->GetPane(0), MUUI_SPLIT_LEFTRIGHT, NULL));
    PumpUntilIdle();
    // Building the window is no part of a test, so the reports gathered so far go and each test
    // starts with an empty list.
    m_view.m_changes.clear();
}

inline void CPageSplitDesktop::TearDown()
{
    m_view.DestroyWindow();
    CHeadlessDesktop::TearDown();
}

inline CRect CPageSplitDesktop::PaneRect(int i) const
{
    CRect rect;
    m_pSplit->GetPane(i)->GetWindowRect(&rect);
    m_pSplit->ScreenToClient(&rect);
    // Each reading is also a check: the window must lie where the area says, or the calling test
    // fails with the pane's number.
    EXPECT_EQ(rect, m_pSplit->GetArea().GetPaneRect(i)) << "pane " << i;
    return rect;
}

inline std::vector<CRect> CPageSplitDesktop::PaneRects() const
{
    std::vector<CRect> rects;
    for (int i = 0; i < m_pSplit->GetPaneCount(); ++i)
        rects.push_back(PaneRect(i));
    return rects;
}

inline void CPageSplitDesktop::Drag(CPoint from, CPoint to)
{
    // Callers give points in the client area of the split window, while the mouse helpers want
    // screen points.
    auto screen = [this](CPoint pt) {
        POINT p{pt.x, pt.y};
        ::ClientToScreen(m_pSplit->m_hWnd, &p);
        return p;
    };
    AdvanceTime(1000);
    MoveMouseOnScreen(screen(from));
    ButtonOnScreen(WM_LBUTTONDOWN, screen(from));
    // The queue is emptied after each step, so the press is handled before the move and the move
    // before the release.
    PumpUntilIdle();
    MoveMouseOnScreen(screen(to));
    PumpUntilIdle();
    ButtonOnScreen(WM_LBUTTONUP, screen(to));
    PumpUntilIdle();
}

inline void CPageSplitDesktop::DragBarTo(int x)
{
    // The bar is looked up for each drag, so a second drag grabs it where the first left it.
    // Height 150 is the middle of the 300 high window.
    Drag(CPoint(BarAfter(0), 150), CPoint(x, 150));
}
