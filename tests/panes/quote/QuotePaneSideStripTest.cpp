#include "tests/panes/quote/QuotePaneFixture.h"

#include <gtest/gtest.h>

namespace {

class QuotePaneSideStripTest : public CQuotePaneFixture {
protected:
    CRect RectOf(CWnd& control)
    {
        CRect rect;
        control.GetWindowRect(&rect);
        m_pPane->ScreenToClient(&rect);
        return rect;
    }
    CRect TileRect() { return RectOf(*m_pPane->GetGrid(0)); }
    BOOL Shows(CWnd& control) { return control.IsWindowVisible(); }
    void Click(CWnd& control)
    {
        control.SendMessage(BM_CLICK, 0, 0);
        PumpUntilIdle();
    }
};

} // namespace

TEST_F(QuotePaneSideStripTest, ARowListTooLongForTheScreenGetsTheScrollBarAndTheCycleButtonRightOfTheTile)
{
    CTestQuotePane* pPane = Open(kForty, 1, 1);
    ASSERT_NE(pPane, nullptr);
    ASSERT_TRUE(pPane->NeedsScrolling());
    const CRect rcScroll = RectOf(pPane->GetScrollBar());
    const CRect rcCycle = RectOf(pPane->GetCycleButton());
    EXPECT_TRUE(Shows(pPane->GetScrollBar()));
    EXPECT_TRUE(Shows(pPane->GetCycleButton()));
    EXPECT_EQ(rcScroll, CRect(584, pPane->GetTopBarHeight(), 600, 284));
    EXPECT_EQ(rcCycle, CRect(584, 284, 600, 300));
    // A typed list has no sections, so no partial-sort button; the columns fit.
    EXPECT_FALSE(Shows(pPane->GetPartialSortButton()));
    EXPECT_FALSE(Shows(pPane->GetColumnButton(FALSE)));
    EXPECT_LE(TileRect().right, 584);

    Click(pPane->GetCycleButton());
    EXPECT_EQ(pPane->m_data.m_nCycleMode, 1);
    EXPECT_EQ(pPane->GetCycleButton().GetCheck(), 1);
    Click(pPane->GetCycleButton());
    EXPECT_EQ(pPane->m_data.m_nCycleMode, 0);
    EXPECT_EQ(pPane->GetCycleButton().GetCheck(), 0);

    // The partial-sort button's id of more than 16 bits reaches the pane cut to them.
    const bool bPartial = pPane->m_data.m_bPartialSort;
    pPane->GetPartialSortButton().MoveWindow(CRect(0, 0, 16, 16));
    pPane->GetPartialSortButton().ShowWindow(SW_SHOW);
    Click(pPane->GetPartialSortButton());
    EXPECT_NE(pPane->m_data.m_bPartialSort, bPartial);
    // Pressed while the whole list sorts as one.
    EXPECT_EQ(pPane->GetPartialSortButton().GetCheck(), bPartial ? 1 : 0);
}

TEST_F(QuotePaneSideStripTest, AShortListHasNoStripAndTheTileTakesTheWidth)
{
    CTestQuotePane* pPane = Open(kTwice, 1, 1);
    ASSERT_NE(pPane, nullptr);
    EXPECT_FALSE(Shows(pPane->GetScrollBar()));
    EXPECT_FALSE(Shows(pPane->GetCycleButton()));
    EXPECT_FALSE(pPane->NeedsColumnButtons(600));
    EXPECT_GE(TileRect().right, 596);
}

TEST_F(QuotePaneSideStripTest, ColumnsWiderThanATileGetTheColumnButtonsAboveTheScrollBar)
{
    CTestQuotePane* pPane = Open(kForty, 1, 1, "1;2;48;78;79;80", {70, 90, 160, 160, 160, 160});
    ASSERT_NE(pPane, nullptr);
    struct Case {
        int cx;
        int nColumns;
        BOOL bExpected;
    } cases[] = {{600, 1, TRUE}, {1200, 1, FALSE}, {1200, 2, TRUE}, {900, 1, FALSE}};
    for (const Case& c : cases) {
        pPane->m_data.m_nColumn = c.nColumns;
        EXPECT_EQ(pPane->NeedsColumnButtons(c.cx), c.bExpected) << c.cx << " in " << c.nColumns;
    }
    pPane->m_data.m_nColumn = 1;

    CQuoteColumnButton& left = pPane->GetColumnButton(FALSE);
    CQuoteColumnButton& right = pPane->GetColumnButton(TRUE);
    ASSERT_TRUE(Shows(left));
    ASSERT_TRUE(Shows(right));
    const int nHeader = pPane->GetGrid(0)->GetHeaderHeight();
    const int nTop = pPane->GetTopBarHeight();
    EXPECT_EQ(RectOf(left), CRect(584, nTop, 600, nTop + nHeader / 2));
    EXPECT_EQ(RectOf(right).top, nTop + nHeader / 2);
    // The scroll bar starts below the buttons.
    EXPECT_EQ(RectOf(pPane->GetScrollBar()).top, nTop + nHeader);
    // At the default first column only the right button scrolls.
    EXPECT_TRUE(right.IsWindowEnabled());
    EXPECT_FALSE(left.IsWindowEnabled());

    CQuoteGridWnd* pGrid = pPane->GetGrid(0);
    const int nFirst = pGrid->GetFirstScrolledColumn();
    ASSERT_EQ(nFirst, 2);
    CRect rcHeader;
    pGrid->GetHeaderRect(&rcHeader);
    pPane->m_data.m_bAutoColumnWidth = 1;
    // A page right ends the cut column at the tile's edge and covers part of the first.
    Click(right);
    EXPECT_EQ(pGrid->GetColumnRect(4).right, rcHeader.right);
    EXPECT_LT(pGrid->GetColumnRect(2).Width(), 160);
    EXPECT_EQ(pPane->m_data.m_nFirstCol, pGrid->GetFirstScrolledColumn());
    EXPECT_EQ(pPane->m_data.m_nGridAlign, 2);
    EXPECT_EQ(pPane->m_data.m_bAutoColumnWidth, 0);
    EXPECT_TRUE(left.IsWindowEnabled());

    pPane->m_data.m_bAutoColumnWidth = 1;
    Click(left);
    EXPECT_EQ(pGrid->GetFirstScrolledColumn(), nFirst);
    EXPECT_EQ(pGrid->GetColumnRect(2).Width(), 160);
    EXPECT_EQ(pPane->m_data.m_nGridAlign, 1);
    EXPECT_EQ(pPane->m_data.m_bAutoColumnWidth, 1);
    EXPECT_FALSE(left.IsWindowEnabled());
}

TEST_F(QuotePaneSideStripTest, ColumnsThatFitMakeTheColumnCommandsDoNothing)
{
    CTestQuotePane* pPane = Open(kForty, 1, 1);
    ASSERT_NE(pPane, nullptr);
    const int nFirst = pPane->GetGrid(0)->GetFirstScrolledColumn();
    pPane->SendMessage(WM_COMMAND, QUOTE_COLUMNS_RIGHT_ID, 0);
    EXPECT_EQ(pPane->GetGrid(0)->GetFirstScrolledColumn(), nFirst);
    EXPECT_EQ(pPane->m_data.m_nGridAlign, 1);
}

TEST_F(QuotePaneSideStripTest, TheDefaultFirstColumnFollowsTheCodeAndNameColumns)
{
    struct Case {
        const char* pszTitle;
        int nExpected;
    } cases[] = {{"1;2;48", 2}, {"1;164;48", 2}, {"1;48;2", 1}, {"48;2;1", 1}, {"1", 0}};
    for (const Case& c : cases) {
        CTestQuotePane* pPane = Open(kTwice, 1, 1, c.pszTitle);
        ASSERT_NE(pPane, nullptr);
        EXPECT_EQ(pPane->GetDefaultFirstCol(), c.nExpected) << c.pszTitle;
        pPane->DestroyWindow();
        m_pPane = nullptr;
    }
}
