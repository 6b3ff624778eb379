#include "charts/KChartPaneWnd.h"
#include "charts/TAChartWnd.h"
#include "frame/MainFrame.h"
#include "charts/settings/ShowAreasCommand.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "platform/user/Cursor.h"
#include "tests/charts/KChartPaneFixture.h"
#include "tests/frame/MainFrameParent.h"

#include <gtest/gtest.h>

namespace {

class KChartBorderDragTest : public CKChartPaneFixture {
protected:
    void SetUp() override
    {
        CKChartPaneFixture::SetUp();
        // The main window gives the chart its tool manager.
        ASSERT_NE(MakeMainFrameTheParent(m_hParent, FALSE), nullptr);
        ASSERT_NE(Open(FREQ_DAY), nullptr);
        CShowAreasCommand(3).Execute(m_pPane);
        PumpUntilIdle();
        m_pChart = dynamic_cast<CTAChartWnd*>(m_pPane->GetChartWnd());
        ASSERT_NE(m_pChart, nullptr);
        ASSERT_EQ(m_pChart->GetAreaCount(), 3);
    }

    CRect Area(int i)
    {
        CRect rc;
        m_pChart->GetAreaRect(i, &rc);
        return rc;
    }

    void Mouse(UINT nMsg, int x, int y) { m_pChart->SendMessage(nMsg, 0, MAKELPARAM(x, y)); }

    CTAChartWnd* m_pChart = nullptr;
};

} // namespace

// A press on the band under the main area starts the drag with the mouse
// held and clipped to the two areas; moves stop a digit's height short of
// the far edge; the release resizes both areas, and the heights kept in the
// settings bring the same areas back after a relayout.
TEST_F(KChartBorderDragTest, ADragResizesBothAreasAndTheSettingsKeepThem)
{
    const CRect rcMain = Area(0);
    const CRect rcSub = Area(1);
    const int x = rcMain.CenterPoint().x;
    EXPECT_EQ(m_pChart->HitTestBorder(x, rcMain.bottom - 1), -1);
    EXPECT_EQ(m_pChart->HitTestBorder(x, rcMain.bottom + 1), 0);
    EXPECT_EQ(m_pChart->HitTestBorder(x, Area(2).bottom), -1);

    Mouse(WM_LBUTTONDOWN, x, rcMain.bottom);
    ASSERT_TRUE(m_pChart->IsDraggingBorder());
    EXPECT_EQ(::GetCapture(), m_pChart->GetSafeHwnd());
    CRect rcClip;
    ASSERT_TRUE(::GetClipCursor(&rcClip));
    CRect rcLimit;
    rcLimit.UnionRect(&rcMain, &rcSub);
    m_pChart->ClientToScreen(&rcLimit);
    EXPECT_EQ(rcClip, CRect(rcLimit.left, rcLimit.top, rcLimit.right + 1, rcLimit.bottom + 1));

    const int y = rcMain.bottom + 20;
    Mouse(WM_MOUSEMOVE, x, y);
    EXPECT_EQ(m_pChart->GetDragLine(), CRect(rcMain.left, y - 1, rcSub.right, y + 1));
    Mouse(WM_MOUSEMOVE, x, rcSub.bottom - 2);
    EXPECT_EQ(m_pChart->GetDragLine().top, y - 1);
    Mouse(WM_LBUTTONUP, x, y);
    EXPECT_FALSE(m_pChart->IsDraggingBorder());
    EXPECT_EQ(::GetCapture(), nullptr);

    EXPECT_EQ(Area(0).bottom, y - 1);
    EXPECT_EQ(Area(1).top, y + 1);
    EXPECT_EQ(Area(1).bottom, rcSub.bottom);
    EXPECT_EQ(m_pPane->m_data.GetMainChartY(FREQ_DAY), Area(0).Height());
    m_pChart->UpdateWindow();
    SaveWindowPng(m_pChart->GetSafeHwnd(), "charts/kline-border-drag");
    const CRect rcNewMain = Area(0);
    const CRect rcNewSub = Area(1);
    m_pChart->InitChart();
    EXPECT_EQ(Area(0), rcNewMain);
    EXPECT_EQ(Area(1), rcNewSub);
}

// Another window taking the mouse ends the drag with the areas unchanged.
TEST_F(KChartBorderDragTest, LosingTheCaptureEndsTheDragUnapplied)
{
    const CRect rcMain = Area(0);
    const int x = rcMain.CenterPoint().x;
    Mouse(WM_LBUTTONDOWN, x, rcMain.bottom);
    ASSERT_TRUE(m_pChart->IsDraggingBorder());
    Mouse(WM_MOUSEMOVE, x, rcMain.bottom + 25);
    ::SetCapture(m_hParent);
    EXPECT_FALSE(m_pChart->IsDraggingBorder());
    ::ReleaseCapture();
    Mouse(WM_LBUTTONUP, x, rcMain.bottom + 25);
    EXPECT_EQ(Area(0), rcMain);
    CRect rcClip;
    ASSERT_TRUE(::GetClipCursor(&rcClip));
    EXPECT_LT(rcClip.left, -100000);
}

// A press inside an area selects it.
TEST_F(KChartBorderDragTest, APressSelectsTheAreaUnderIt)
{
    const CPoint pt = Area(2).CenterPoint();
    Mouse(WM_LBUTTONDOWN, pt.x, pt.y);
    Mouse(WM_LBUTTONUP, pt.x, pt.y);
    EXPECT_EQ(m_pPane->m_data.GetSelectedArea(), 2);
    const CPoint ptMain = Area(0).CenterPoint();
    Mouse(WM_RBUTTONDOWN, ptMain.x, ptMain.y);
    EXPECT_EQ(m_pPane->m_data.GetSelectedArea(), 0);
}

// After a press on the chart the keys are the pane's: Left scrolls the bars
// instead of moving the caret of whatever held the focus before.
TEST_F(KChartBorderDragTest, APressLeavesTheKeysWithThePane)
{
    HWND hBox = ::CreateWindowEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 80, 20, m_hParent, NULL, NULL, NULL);
    ASSERT_NE(hBox, nullptr);
    ::SetFocus(hBox);
    const CPoint pt = Area(1).CenterPoint();
    Mouse(WM_LBUTTONDOWN, pt.x, pt.y);
    Mouse(WM_LBUTTONUP, pt.x, pt.y);
    EXPECT_EQ(::GetFocus(), m_pPane->GetSafeHwnd());
    const int nFirst = m_pChart->GetFirstBar();
    ASSERT_GT(nFirst, 0);
    ::PostMessage(::GetFocus(), WM_KEYDOWN, VK_LEFT, 0);
    PumpUntilIdle();
    EXPECT_EQ(m_pChart->GetFirstBar(), nFirst - 1);

    ::SetFocus(hBox);
    Mouse(WM_RBUTTONDOWN, pt.x, pt.y);
    EXPECT_EQ(::GetFocus(), m_pPane->GetSafeHwnd());
    ::DestroyWindow(hBox);
}

// The name underlines while the mouse is over the title line and not after
// it moves into an area.
TEST_F(KChartBorderDragTest, TheNameIsHotUnderTheMouseOnly)
{
    const CPoint ptName = m_pChart->GetNameRect().CenterPoint();
    ASSERT_FALSE(m_pChart->GetNameRect().IsRectEmpty());
    Mouse(WM_MOUSEMOVE, ptName.x, ptName.y);
    EXPECT_TRUE(m_pChart->IsNameHot());
    const CPoint ptArea = Area(1).CenterPoint();
    Mouse(WM_MOUSEMOVE, ptArea.x, ptArea.y);
    EXPECT_FALSE(m_pChart->IsNameHot());
    // Leaving the chart from the name ends it too.
    Mouse(WM_MOUSEMOVE, ptName.x, ptName.y);
    ASSERT_TRUE(m_pChart->IsNameHot());
    m_pChart->SendMessage(WM_MOUSELEAVE);
    EXPECT_FALSE(m_pChart->IsNameHot());
}
