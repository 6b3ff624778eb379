#include "tools/PaneTabCtrl.h"

#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Tabs of the text widths the test gives, whatever the font.
class CFixedTabs : public CPaneTabCtrl {
public:
    std::vector<int> m_widths;
    int MeasureTab(int nIndex, BOOL, const CString&) override { return m_widths[static_cast<size_t>(nIndex)]; }
};

class PaneTabCtrlTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_parent.Attach(zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 500, 40));
    }
    void TearDown() override
    {
        if (m_tabs.GetSafeHwnd() != NULL)
            m_tabs.DestroyWindow();
        ::DestroyWindow(m_parent.Detach());
        CHeadlessDesktop::TearDown();
    }
    void Make(std::vector<int> widths, int cx, int nSel)
    {
        m_tabs.m_widths = widths;
        ASSERT_TRUE(m_tabs.Create(WS_VISIBLE, CRect(0, 0, cx, 20), &m_parent, 77));
        m_tabs.SetShowRotationBtn(FALSE);
        for (size_t i = 0; i < widths.size(); ++i)
            m_tabs.InsertTab(static_cast<int>(i), "tab");
        m_tabs.SetCurSel(nSel);
        m_tabs.RecalcLayout();
    }

    CWnd m_parent;
    CFixedTabs m_tabs;
};

TEST_F(PaneTabCtrlTest, TabsThatFitAreAllShown)
{
    Make({40, 50, 60}, 400, 0);
    EXPECT_FALSE(m_tabs.IsOverflow());
    EXPECT_EQ(m_tabs.GetFirstVisible(), 0);
    EXPECT_EQ(m_tabs.GetVisibleCount(), 3);
}

TEST_F(PaneTabCtrlTest, OverflowingTabsShowARunThatHoldsTheSelection)
{
    // Room 150 - 81 = 69: the first tab fits whole, the second is counted
    // although the edge cuts it.
    Make({40, 50, 60}, 150, 0);
    EXPECT_TRUE(m_tabs.IsOverflow());
    EXPECT_EQ(m_tabs.GetFirstVisible(), 0);
    EXPECT_EQ(m_tabs.GetVisibleCount(), 2);
}

TEST_F(PaneTabCtrlTest, SelectingPastTheRunStartsItThereAndBringsEarlierTabsBack)
{
    // Room 205 - 81 = 124: tab 3 starts the run, then tab 2 (70) comes back
    // and tab 1 (60) no longer fits.
    Make({40, 50, 60, 10}, 205, 0);
    ASSERT_TRUE(m_tabs.IsOverflow());
    m_tabs.SetCurSel(3);
    m_tabs.RecalcLayout();
    EXPECT_EQ(m_tabs.GetFirstVisible(), 2);
    EXPECT_EQ(m_tabs.GetVisibleCount(), 2);
}

TEST_F(PaneTabCtrlTest, TheSeparatorsSlantBetweenTheirTabs)
{
    Make({40, 50, 60}, 400, 2);
    // Tab 1's separator runs from x 50 to 60 over the strip's 20 pixels.
    struct {
        int x;
        int y;
        int nTab;
    } const cases[] = {{51, 2, 0}, {59, 10, 1}, {55, 18, -1}, {30, 10, 0}, {80, 10, 1}, {2, 2, 0}, {2, 18, -1},
        {380, 10, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(m_tabs.HitTest(CPoint(c.x, c.y)), c.nTab) << c.x << "," << c.y;
}

TEST_F(PaneTabCtrlTest, AStripWithoutTabsHitsNothingAndTheFontIsTwelvePixelsHigh)
{
    Make({}, 300, -1);
    EXPECT_EQ(m_tabs.HitTest(CPoint(5, 5)), -1);
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(200, "Sans"));
    ASSERT_TRUE(m_tabs.SetTabFont(&font, FALSE));
    LOGFONT lf;
    ASSERT_TRUE(m_tabs.GetTabFont()->GetLogFont(&lf));
    EXPECT_EQ(lf.lfHeight, -12);
    EXPECT_FALSE(m_tabs.SetTabFont(NULL, FALSE));
}

} // namespace
