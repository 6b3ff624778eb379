#include "panes/tick/TickTabCtrl.h"

#include "tests/panes/tick/TickPaneDesktop.h"

namespace {

class TickTabCtrlTest : public CTickPaneDesktop {
protected:
    // A pane in layout 2 whose rotation offers kinds 2, 3 and 6.
    CTestTickPane* OpenWithKinds(int nSubchart)
    {
        CTestTickPane* pPane = Create("2330.TW", 2);
        if (pPane == nullptr)
            return nullptr;
        CUIntArray kinds;
        for (UINT nKind : {2u, 3u, 6u})
            kinds.Add(nKind);
        pPane->m_data.SetRotatePaneIDs(kinds);
        pPane->m_data.SetSubchart(nSubchart);
        pPane->InitialUpdate();
        PumpUntilIdle();
        return pPane;
    }
};

TEST_F(TickTabCtrlTest, OneOfferedKindLeavesTheStripWithoutTabs)
{
    CTestTickPane* pPane = Open("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    CTickTabCtrl* pTabs = pPane->GetTabCtrl();
    EXPECT_EQ(pTabs->GetKindCount(), 1);
    EXPECT_FALSE(pTabs->HasTabs());
    EXPECT_EQ(pTabs->GetTabCount(), 0);
    EXPECT_FALSE(pTabs->IsWindowVisible());
}

TEST_F(TickTabCtrlTest, TheSubchartsTabIsSelectedAndEachKindHasItsCaption)
{
    CTestTickPane* pPane = OpenWithKinds(3);
    ASSERT_NE(pPane, nullptr);
    CTickTabCtrl* pTabs = pPane->GetTabCtrl();
    ASSERT_EQ(pTabs->GetTabCount(), 3);
    EXPECT_EQ(pTabs->GetCurSel(), 1);
    EXPECT_EQ(pTabs->GetCurrentKind(), 3);
    EXPECT_EQ(pTabs->FindKind(6), 2);
    EXPECT_EQ(pTabs->GetCycleCount(), 3);
    EXPECT_TRUE(pTabs->IsWindowVisible());
    SaveWindowPng(pPane->GetSafeHwnd(), "panes/tick-tab-strip");
}

// A kind outside the list selects the first tab and the pane shows the
// default kind in its sub-chart place; the saved choice stays.
TEST_F(TickTabCtrlTest, AnUnofferedSubchartSelectsTheDefault)
{
    CTestTickPane* pPane = OpenWithKinds(40);
    ASSERT_NE(pPane, nullptr);
    CTickTabCtrl* pTabs = pPane->GetTabCtrl();
    EXPECT_EQ(pTabs->GetCurSel(), 0);
    EXPECT_EQ(pTabs->GetCurrentKind(), 2);
    EXPECT_EQ(pPane->GetLayoutChild(1), 1);
    EXPECT_EQ(pPane->m_data.GetSubchart(), 40);
}

TEST(TickTabCtrlAlone, WithoutAPaneItAnswersTheStockDefaults)
{
    CTickTabCtrl tabs;
    EXPECT_EQ(tabs.GetKindCount(), 19);
    EXPECT_EQ(tabs.GetCycleCount(), 19);
    EXPECT_EQ(tabs.GetDefaultKind(), 3);
    EXPECT_EQ(tabs.GetKindAt(7), 7);
    EXPECT_EQ(tabs.FindKind(7), 7);
    EXPECT_FALSE(tabs.Refresh());
    EXPECT_FALSE(tabs.SelectCurrentKind());
}

} // namespace
