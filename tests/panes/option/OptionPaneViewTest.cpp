/*
 * Covers the pane's view settings, its list and rectangle helpers, the arrows over the two tables
 * and the areas of the quote lines. The view flags have two paths with different rules: the first
 * update reads them from the settings when the pane opens, and ApplyViewFlags takes them later
 * from a sheet. The arrows and quote lines are tested on an open window, the helpers without one.
 */
#include "panes/option/OptionPaneWnd.h"

#include "panes/option/OptionModeData.h"
#include "tests/panes/option/OptionPaneFixture.h"

#include <gtest/gtest.h>

namespace {

using zultest::CTestOptionPane;
using OptionPaneViewTest = zultest::COptionPaneFixture;

} // namespace

TEST_F(OptionPaneViewTest, TheSheetsFlagsCountAnySetValueAndKeepTheShowTypeForAnUnknownOne)
{
    CTestOptionPane* pPane = Open(1, 1, 600, [](CTestOptionPane* p) {
        p->m_data.SetShowArbitrage(-1);
        p->m_data.SetShowType(7);
    });
    ASSERT_NE(pPane, nullptr);
    // At the first update -1 is off and 7 shows both sides.
    EXPECT_FALSE(pPane->IsShowingArbitrage());
    // Later, ApplyViewFlags treats an unknown type differently: it keeps the type in force, so 7
    // after 3 leaves 3 and not 1.
    EXPECT_EQ(pPane->GetShowType(), 1);
    COptionModeData sheet;
    sheet.CopyFrom(&pPane->m_data);
    sheet.SetShowType(3);
    ASSERT_TRUE(pPane->ApplyViewFlags(&sheet));
    EXPECT_EQ(pPane->GetShowType(), 3);
    sheet.SetShowType(7);
    ASSERT_TRUE(pPane->ApplyViewFlags(&sheet));
    EXPECT_EQ(pPane->GetShowType(), 3);
    sheet.SetShowType(1);
    pPane->ApplyViewFlags(&sheet);
    // The sheet still carries the -1 copied from the pane, and here a value other than 0 switches
    // the arbitrage on.
    EXPECT_TRUE(pPane->IsShowingArbitrage());
    EXPECT_FALSE(pPane->ApplyViewFlags(nullptr));
}

TEST_F(OptionPaneViewTest, ListsJoinWithoutTrailingCommas)
{
    CStringArray list;
    EXPECT_EQ(COptionPaneWnd::JoinStrings(&list), "");
    list.Add("X");
    list.Add("Y");
    list.Add("");
    // The empty last entry leaves no comma behind it.
    EXPECT_EQ(COptionPaneWnd::JoinStrings(&list), "X,Y");
}

TEST_F(OptionPaneViewTest, ARectangleIsSquaredOnItsShorterSideAndKeptCentred)
{
    // A wide rectangle keeps its bounds and only reports its height. A tall one is cut down around
    // its middle: 4 by 10 starts at (10 - 4) / 2 = 3 and ends at 7. A shorter side of 1 gives a
    // side of 0.
    struct {
        CRect rc;
        int nSide;
        CRect squared;
    } const cases[] = {
        {CRect(0, 0, 10, 4), 4, CRect(0, 0, 10, 4)},
        {CRect(0, 0, 4, 10), 4, CRect(0, 3, 4, 7)},
        {CRect(2, 0, 3, 5), 0, CRect(2, 2, 2, 3)},
        {CRect(0, 0, 6, 1), 0, CRect(0, 0, 6, 1)},
    };
    for (const auto& c : cases) {
        CRect rc = c.rc;
        int nSide = -9;
        COptionPaneWnd::SquareRect(&nSide, &rc);
        EXPECT_EQ(nSide, c.nSide) << c.rc.Width() << "x" << c.rc.Height();
        EXPECT_EQ(rc, c.squared) << c.rc.Width() << "x" << c.rc.Height();
    }
    CRect empty;
    int nSide = -9;
    COptionPaneWnd::SquareRect(&nSide, &empty);
    // For an empty rectangle the side is not written, so the -9 is still there.
    EXPECT_EQ(nSide, -9);
}

TEST_F(OptionPaneViewTest, EachSidesArrowsStepItsOwnTable)
{
    CTestOptionPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    pPane->MoveWindow(0, 0, 640, 800);
    PumpUntilIdle();
    // 1103 steps the puts forward and 1105 steps them back; 1104, the calls' way back, stays
    // hidden as the calls have not moved.
    pPane->SendMessage(WM_COMMAND, MAKEWPARAM(1103, BN_CLICKED), 0);
    EXPECT_EQ(pPane->GetTable(TRUE)->GetFirstScrolledColumn(), 0);
    EXPECT_EQ(pPane->GetTable(FALSE)->GetFirstScrolledColumn(), 1);
    EXPECT_FALSE(pPane->GetArrow(1104)->IsWindowVisible());
    EXPECT_TRUE(pPane->GetArrow(1105)->IsWindowVisible());
    EXPECT_EQ(pPane->m_nPageModified, 2);
    pPane->SendMessage(WM_COMMAND, MAKEWPARAM(1105, BN_CLICKED), 0);
    EXPECT_EQ(pPane->GetTable(FALSE)->GetFirstScrolledColumn(), 0);
    EXPECT_FALSE(pPane->GetArrow(1105)->IsWindowVisible());
}

TEST_F(OptionPaneViewTest, TheQuoteLineHotAreasAreTheTwoLines)
{
    CTestOptionPane* pPane = Open(1, 1, 800, [](CTestOptionPane* p) { p->m_data.Validate(); });
    ASSERT_NE(pPane, nullptr);
    const CRect rcSpot = pPane->GetSpotLineRect();
    const CRect rcFutures = pPane->GetFuturesLineRect();
    ASSERT_FALSE(rcSpot.IsRectEmpty());
    ASSERT_FALSE(rcFutures.IsRectEmpty());
    EXPECT_EQ(pPane->HitTestQuoteLine(rcSpot.left + 1, rcSpot.top + 1), 1);
    // Right and bottom lie just outside a rectangle, so its last pixel is one less in both
    // directions.
    EXPECT_EQ(pPane->HitTestQuoteLine(rcFutures.right - 1, rcFutures.bottom - 1), 2);
    EXPECT_EQ(pPane->HitTestQuoteLine(rcSpot.left, rcSpot.bottom + 40), 0);
}
