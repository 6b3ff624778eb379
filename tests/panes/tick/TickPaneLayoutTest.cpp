/*
 * Checks how a tick pane divides its area among title, tabs and sub-windows. The split of one axis
 * is tested as plain arithmetic, without a window. The other tests open a pane in a given layout
 * and compare sub-window rectangles with the title's and with each other, or look at which kinds a
 * layout keeps fixed. Places are looked up by slot, so a test does not depend on which child
 * window fills one.
 */
#include "panes/tick/TickPaneWnd.h"

#include "tests/panes/tick/TickPaneDesktop.h"

namespace {

struct SplitCase {
    const char* pszWhat;
    int nEnd;
    int nExtent;
    int nFirst;
    int nSecond;
    int nGap;
    int nShare;
    int nFirstEnd;
    int nSecondStart;
};

// In the second row the board needs 201 of 401, so it starts at 401 - 201 = 200 and the chart ends
// a gap of 10 earlier, at 190. In the last row 290 is shared as 200 to 150: 290 * 200 / 350 gives
// 165 without its fraction, and the second window starts at 165 + 10 = 175.
const SplitCase kSplitCases[] = {
    {"both fit in their halves: the chart takes half", 400, 400, 200, 150, 10, 200, 200, 210},
    {"the board needs more than half: it keeps the far end", 401, 401, 200, 201, 10, 200, 190, 200},
    {"too wide together, the chart within its half: it keeps it", 600, 600, 300, 350, 0, 300, 300, 300},
    {"the board takes just what it needs", 300, 290, 120, 60, 10, 120, 120, 130},
    {"both above half: shared in proportion", 300, 290, 200, 150, 10, 200, 165, 175},
};

TEST(TickPaneSplitTest, TwoWindowsShareAnAxis)
{
    for (const SplitCase& c : kSplitCases) {
        int nFirstEnd = 0;
        int nSecondStart = 0;
        CTickPaneWnd::SplitExtent(0, c.nEnd, c.nExtent, c.nFirst, c.nSecond, c.nGap, c.nShare, &nFirstEnd,
            &nSecondStart);
        EXPECT_EQ(nFirstEnd, c.nFirstEnd) << c.pszWhat;
        EXPECT_EQ(nSecondStart, c.nSecondStart) << c.pszWhat;
    }
}

CRect RectInPane(CTickPaneWnd* pPane, int nSlot)
{
    CRect rc;
    // A slot leads to a child index and that to the window. Its rectangle is in screen coordinates
    // and must be converted before it is compared with the title's.
    pPane->GetChild(pPane->GetLayoutChild(nSlot))->GetWindowRect(&rc);
    pPane->ScreenToClient(&rc);
    return rc;
}

class TickPaneLayoutTest : public CTickPaneDesktop {};

TEST_F(TickPaneLayoutTest, APaneLowerThanTitleAndTabsShowsNoWindow)
{
    CTestTickPane* pPane = Open("2330.TW", 2, CRect(0, 0, 600, 20));
    ASSERT_NE(pPane, nullptr);
    ASSERT_TRUE(pPane->GetTabCtrl()->HasTabs());
    EXPECT_TRUE(RectInPane(pPane, 0).IsRectEmpty());
    EXPECT_TRUE(RectInPane(pPane, 1).IsRectEmpty());
}

TEST_F(TickPaneLayoutTest, TheTitleSpansTheChartInLayoutThreeAndTheWidthInFive)
{
    CTestTickPane* pPane = Open("2330.TW", 3);
    ASSERT_NE(pPane, nullptr);
    const CRect rcTitle = pPane->GetTitleRect(3, FALSE);
    EXPECT_EQ(rcTitle.left, 0);
    EXPECT_EQ(rcTitle.right, RectInPane(pPane, 1).left);
    EXPECT_EQ(RectInPane(pPane, 0).top, rcTitle.bottom);

    pPane->m_data.SetLayout(5);
    pPane->ApplyLayout(5);
    CClientDC dc(pPane);
    pPane->DrawLayout(&dc, 5);
    EXPECT_EQ(pPane->GetTitleRect(5, FALSE).Width(), 600);
    EXPECT_EQ(pPane->GetCachedTitleRect(), pPane->GetTitleRect(5, FALSE));
    // Chart on top; below it the board left of the free slot.
    EXPECT_EQ(RectInPane(pPane, 1).top, RectInPane(pPane, 0).bottom);
    EXPECT_EQ(RectInPane(pPane, 2).left, RectInPane(pPane, 1).right);
}

TEST_F(TickPaneLayoutTest, TheFixedKindsAreCheckedAndDisabledInTheirLayouts)
{
    struct Case {
        int nLayout;
        UINT nID;
        BOOL bFixed;
    };
    const Case kCases[] = {{1, 7516, FALSE}, {2, 7516, TRUE}, {5, 7516, TRUE}, {3, 7517, FALSE}, {4, 7517, TRUE},
        {5, 7517, TRUE}, {4, 7518, FALSE}};
    CTestTickPane* pPane = Open("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    for (const Case& c : kCases) {
        pPane->m_data.SetLayout(c.nLayout);
        CTestCmdUI ui;
        ui.m_nID = c.nID;
        // With FALSE, MFC does not disable a command just because it has no handler, so a disabled
        // result comes from the pane's own update handler.
        ui.DoUpdate(pPane, FALSE);
        EXPECT_EQ(ui.m_bEnabled, !c.bFixed) << c.nLayout << " " << c.nID;
    }
}

TEST_F(TickPaneLayoutTest, AChosenKindTakesTheFreeSlotAndIsSaved)
{
    CTestTickPane* pPane = Open("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    const CRect rcFree = RectInPane(pPane, 2);
    pPane->SendMessage(WM_COMMAND, TICK_SHOW_KIND_FIRST + 8);
    // The saved kind counts from 1 and the child index from 0, so command offset 8 is saved as 9
    // and shows child 8.
    EXPECT_EQ(pPane->m_data.GetSubchart(), 9);
    EXPECT_EQ(pPane->GetLayoutChild(2), 8);
    EXPECT_EQ(RectInPane(pPane, 2), rcFree);
    // Shows another kind without saving it: the slot changes to child 5 while the saved kind stays
    // 9.
    pPane->ShowSubchart(6);
    EXPECT_EQ(pPane->GetLayoutChild(2), 5);
    EXPECT_EQ(pPane->m_data.GetSubchart(), 9);
}

} // namespace
