#include "outside/muUI/VerticalTab.h"

#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Records the left-button-downs that reach it: (flags, x).
class CStepParent : public CWnd {
public:
    std::vector<std::pair<UINT, int>> m_clicks;

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point) { m_clicks.emplace_back(nFlags, point.x); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CStepParent, CWnd)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

class VerticalTabTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP | WS_VISIBLE,
            CRect(0, 0, 140, 260), nullptr, 0));
        ASSERT_TRUE(m_tab.Create(NULL, "HII", WS_CHILD | WS_VISIBLE, CRect(0, 0, 140, 260), &m_parent, 8464));
        const char* steps[][2] = {{"報價", ""}, {"商品清單", "選擇清單與鎖定"}, {"欄位", "欄位組與顯示"},
            {"顯示", "字型與輪播"}, {"群組與警示", "群組頁籤與警示"}, {"完成", ""}};
        for (const auto& step : steps)
            m_tab.AddHeader(step[0], step[1]);
        m_tab.SetActiveTab(2);
        m_tab.SetFixedTab(1);
        PumpUntilIdle();
    }

    void TearDown() override
    {
        m_tab.DestroyWindow();
        m_parent.DestroyWindow();
        CHeadlessDesktop::TearDown();
    }

    CStepParent m_parent;
    CVerticalTab m_tab;
};

} // namespace

TEST_F(VerticalTabTest, AClickOnAStepReachesTheParentWithFlagsZeroAndTheStepAsX)
{
    SaveWindowPng(m_tab.m_hWnd, "outside/muUI/vertical-tab");
    for (int nStep : {2, 0, 5}) {
        AdvanceTime(1000);
        const CPoint pt = m_tab.GetTabRect(nStep).CenterPoint();
        Click(m_tab.m_hWnd, pt.x, pt.y);
        PumpUntilIdle();
    }
    EXPECT_EQ(m_parent.m_clicks, (std::vector<std::pair<UINT, int>>{{0u, 2}, {0u, 0}, {0u, 5}}));
    EXPECT_EQ(m_tab.GetActiveTab(), 2) << "the page, not the strip, moves the mark";
    EXPECT_EQ(m_tab.HitTest(CPoint(70, 259)), -1);
}

TEST_F(VerticalTabTest, StepsStackWithoutOverlapAndRemoveAllEmptiesTheStrip)
{
    for (int i = 1; i < m_tab.GetCount(); ++i)
        EXPECT_LE(m_tab.GetTabRect(i - 1).bottom, m_tab.GetTabRect(i).top) << i;
    EXPECT_GT(m_tab.GetTabRect(1).Height(), m_tab.GetTabRect(0).Height()) << "a description takes a second line";
    EXPECT_EQ(m_tab.SetActiveTab(6), -1);
    EXPECT_EQ(m_tab.RemoveAll(), 6);
    EXPECT_EQ(m_tab.GetActiveTab(), -1);
    EXPECT_TRUE(m_tab.GetTabRect(0).IsRectEmpty());
}
