// The tabbed container of tick sub-windows, hosted in a tick pane.
#include "charts/TabContainerWnd.h"

#include "tests/panes/tick/TickPaneDesktop.h"

namespace {

constexpr int kCaptions[] = {39003, 39016, -1, -1};

class TabContainerWndTest : public CTickPaneDesktop {
protected:
    void TearDown() override
    {
        if (::IsWindow(m_tabs.GetSafeHwnd()))
            m_tabs.DestroyWindow();
        CTickPaneDesktop::TearDown();
    }
    // Two plain sub-windows on the first two tabs, the second shown.
    CTabContainerWnd* Host(int cy)
    {
        CTestTickPane* pPane = Open("2330.TW", 4);
        if (pPane == nullptr)
            return nullptr;
        CRuntimeClass* const classes[] = {RUNTIME_CLASS(CTickNoToolChildWnd), RUNTIME_CLASS(CTickNoToolChildWnd),
            nullptr, nullptr};
        m_tabs.SetTabClasses(classes);
        m_tabs.SetTabCaptionIDs(kCaptions);
        m_tabs.SetInitialTab(1);
        m_tabs.SetOwnerPane(pPane);
        if (!m_tabs.CreateSubWnd(pPane, 60))
            return nullptr;
        m_tabs.MoveWindow(0, 0, 300, cy);
        PumpUntilIdle();
        return &m_tabs;
    }
    static BOOL IsVisible(CWnd* pWnd) { return pWnd != nullptr && ::IsWindowVisible(pWnd->GetSafeHwnd()); }

    CTabContainerWnd m_tabs;
};

// Only the tabs with a caption are on the strip; the shown tab has its
// window, the other only its object until it is chosen; the initial tab is
// fixed once the strip exists.
TEST_F(TabContainerWndTest, TheStripListsTheCaptionedTabsAndShowsOne)
{
    CTabContainerWnd* pTabs = Host(200);
    ASSERT_NE(pTabs, nullptr);
    ASSERT_NE(pTabs->GetTabCtrl().GetSafeHwnd(), nullptr);
    EXPECT_EQ(pTabs->GetTabCtrl().GetTabCount(), 2);
    EXPECT_EQ(pTabs->GetTabCtrl().GetCurSel(), 1);
    EXPECT_EQ(pTabs->GetCurrentTab(), 1);
    ASSERT_NE(pTabs->GetTabWnd(0), nullptr);
    EXPECT_EQ(pTabs->GetTabWnd(0)->GetSafeHwnd(), nullptr);
    EXPECT_TRUE(IsVisible(pTabs->GetTabWnd(1)));
    EXPECT_EQ(pTabs->GetTabWnd(2), nullptr);
    EXPECT_EQ(pTabs->GetTabWnd(3), nullptr);
    CRect rcShown;
    pTabs->GetTabWnd(1)->GetWindowRect(&rcShown);
    pTabs->ScreenToClient(&rcShown);
    EXPECT_EQ(rcShown, CRect(1, 1, 299, 199 - CTabContainerWnd::STRIP_HEIGHT));
    pTabs->SetInitialTab(0);
    EXPECT_EQ(pTabs->GetCurrentTab(), 1);
    pTabs->Invalidate(FALSE);
    pTabs->UpdateWindow();
    SaveWindowPng(pTabs->GetSafeHwnd(), "charts/tab-container");

    // Choosing the first tab creates and shows its window and hides the other.
    pTabs->GetTabCtrl().SetCurSel(0, TRUE);
    PumpUntilIdle();
    EXPECT_EQ(pTabs->GetCurrentTab(), 0);
    EXPECT_TRUE(IsVisible(pTabs->GetTabWnd(0)));
    EXPECT_FALSE(IsVisible(pTabs->GetTabWnd(1)));
    EXPECT_NE(pTabs->GetTabWnd(1)->GetSafeHwnd(), nullptr) << "a hidden tab keeps its window";

    // No chart module is shown: the drawing-tool switch does nothing.
    EXPECT_EQ(pTabs->GetActiveChartModule(), nullptr);
    EXPECT_EQ(pTabs->SendMessage(WM_DRAWTOOL_MODE, 0, 1), 0);
}

// Squeezed below the strip's height while shown, the container drops its
// strip and windows, and builds them again on the same tab given room.
TEST_F(TabContainerWndTest, NoRoomForTheStripDropsTheTabs)
{
    CTabContainerWnd* pTabs = Host(200);
    ASSERT_NE(pTabs, nullptr);
    pTabs->MoveWindow(0, 0, 300, CTabContainerWnd::STRIP_HEIGHT);
    PumpUntilIdle();
    EXPECT_EQ(pTabs->GetTabCtrl().GetSafeHwnd(), nullptr);
    for (int i = 0; i < CTabContainerWnd::TAB_COUNT; ++i)
        EXPECT_EQ(pTabs->GetTabWnd(i), nullptr) << i;
    pTabs->MoveWindow(0, 0, 300, 120);
    PumpUntilIdle();
    EXPECT_EQ(pTabs->GetTabCtrl().GetTabCount(), 2);
    EXPECT_TRUE(IsVisible(pTabs->GetTabWnd(1)));
}

} // namespace
