/*
 * Runs a quote grid in a real but headless window and checks column layout, hit testing, header
 * highlighting, row selection, change marks and row tips. The fixture wires three parts together:
 * a popup parent, the grid inside it, and a field service whose rows the grid reads through a
 * pointer. Tests therefore act on either side, sending the grid mouse messages or setting a mark
 * in a service cell, and then ask the grid what it makes of it. The row ordering is tested apart,
 * on two plain row structs with no window.
 */
#include "panes/tick/QuoteFieldGrid.h"

#include "panes/option/calc/CalcFieldService.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A grid of seven named columns over twenty symbols without keys.
class QuoteFieldGridTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 400, 200);
        ASSERT_NE(m_hParent, nullptr);
        ASSERT_EQ(m_grid.Create(CWnd::FromHandle(m_hParent), CRect(0, 0, 400, 200), 5566, 7), 0);
        CUIntArray widths;
        CUIntArray fields;
        for (int i = 0; i < 7; ++i) {
            // Column 3 gets width 0 and the other six 50, so the widths sum to 300 in a window 400
            // wide. That leaves room for a point past the last column.
            widths.Add(i == 3 ? 0 : 50);
            // Column 0 carries field 2 and columns 1 to 6 carry 48 to 53, so field 99 belongs to
            // no column.
            fields.Add(static_cast<UINT>(i == 0 ? 2 : 47 + i));
            m_grid.SetColumnField(i, static_cast<int>(fields[i]));
        }
        m_grid.AddColumns(widths, 0);
        m_grid.SetRowHeight(16);
        std::vector<CString> symbols;
        CStringArray symbolArray;
        CUIntArray rows;
        std::vector<int> fieldIDs;
        for (int i = 0; i < 20; ++i) {
            CString strSymbol;
            strSymbol.Format("S%02d.TW", i);
            symbols.push_back(strSymbol);
            symbolArray.Add(strSymbol);
            rows.Add(static_cast<UINT>(i));
        }
        // BuildRows takes a pointer to int while CUIntArray holds UINTs, hence the copy.
        for (INT_PTR i = 0; i < fields.GetSize(); ++i)
            fieldIDs.push_back(static_cast<int>(fields[i]));
        m_service.BuildRows(NULL, &symbolArray, fieldIDs.data(), 7, &rows);
        m_grid.SetSymbols(symbols);
        m_grid.SetRowCount(20);
        m_grid.SetDataSource(&m_service, 18, TRUE);
        m_grid.RecalcLayout();
    }
    // The grid's window goes before its parent and before the members, of which m_service is
    // destroyed ahead of m_grid.
    void TearDown() override
    {
        m_grid.DestroyWindow();
        DestroyWindow(m_hParent);
        CHeadlessDesktop::TearDown();
    }

    HWND m_hParent = nullptr;
    CQuoteFieldGrid m_grid;
    CCalcFieldService m_service;
};

TEST_F(QuoteFieldGridTest, EveryColumnIsFixedAndAZeroWidthOneIsNeitherShownNorHit)
{
    EXPECT_EQ(m_grid.GetFixedColumnCount(), 7);
    EXPECT_FALSE(m_grid.IsColumnVisible(3));
    EXPECT_TRUE(m_grid.IsColumnVisible(4));
    const CRect rcNext = m_grid.GetColumnRect(4);
    int nRow = -1;
    int nCol = -1;
    CRect rcCell;
    // Column 3 starts at the same x as column 4, so a hit test that counted empty columns would
    // answer 3 here.
    ASSERT_TRUE(m_grid.HitTestCell(rcNext.left, 40, &nRow, &nCol, &rcCell));
    EXPECT_EQ(nCol, 4);
    EXPECT_EQ(m_grid.FindColumnOfField(2), 0);
    EXPECT_EQ(m_grid.FindColumnOfField(99), -1);
}

TEST_F(QuoteFieldGridTest, AHeaderCellLightsUnderTheMouseUntilItLeavesTheHeader)
{
    // SendMessage returns after the grid has handled the move, so the hot column can be read at
    // once.
    const auto moveTo = [&](CPoint pt) { m_grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y)); };
    CRect rcHead1;
    CRect rcHead4;
    ASSERT_TRUE(m_grid.GetHeaderCellRect(1, &rcHead1));
    ASSERT_TRUE(m_grid.GetHeaderCellRect(4, &rcHead4));
    EXPECT_EQ(m_grid.HitTestHeaderColumn(rcHead1.CenterPoint()), 1);
    // Column 3 has no width: the point at column 4's left edge is column 4's.
    EXPECT_EQ(m_grid.HitTestHeaderColumn(CPoint(rcHead4.left, rcHead4.top + 1)), 4);
    EXPECT_EQ(m_grid.HitTestHeaderColumn(CPoint(rcHead1.left + 2, rcHead1.bottom + 20)), -1) << "a row";
    EXPECT_EQ(m_grid.HitTestHeaderColumn(CPoint(395, rcHead1.top + 1)), -1) << "past the last column";

    moveTo(rcHead1.CenterPoint());
    EXPECT_EQ(m_grid.GetHotHeaderColumn(), 1);
    moveTo(rcHead4.CenterPoint());
    EXPECT_EQ(m_grid.GetHotHeaderColumn(), 4);
    moveTo(CPoint(rcHead4.CenterPoint().x, rcHead4.bottom + 20));
    EXPECT_EQ(m_grid.GetHotHeaderColumn(), -1) << "a cell below";
    // The mouse goes back to a header first, so that leaving the window has a hot column to clear.
    moveTo(rcHead1.CenterPoint());
    EXPECT_EQ(m_grid.SendMessage(WM_MOUSELEAVE, 0, 0), 1);
    EXPECT_EQ(m_grid.GetHotHeaderColumn(), -1);
}

TEST_F(QuoteFieldGridTest, TheSelectionStepsAndHandsItsEdgesToTheOwner)
{
    m_grid.SetCurSel(-1);
    EXPECT_TRUE(m_grid.SelectNextRow());
    EXPECT_EQ(m_grid.GetCurSel(), 0);
    // A selection is a position in the view, not a data row. At position 0 with row 3 on top,
    // stepping up fails and the position stays 0, but the selected data index becomes 2, the row
    // just above the view.
    m_grid.SetTopRow(3);
    m_grid.SetCurSel(0);
    EXPECT_FALSE(m_grid.SelectPrevRow());
    EXPECT_EQ(m_grid.GetCurSel(), 0);
    EXPECT_EQ(m_grid.GetSelectedDataIndex(), 2);
    const int nLast = m_grid.GetRowsInView() - 1;
    m_grid.SetCurSel(nLast);
    EXPECT_FALSE(m_grid.SelectNextRow());
    EXPECT_EQ(m_grid.GetCurSel(), nLast);
    // The same at the lower edge: with 10 rows in view nLast would be 9 and the index 13, the
    // first row below.
    EXPECT_EQ(m_grid.GetSelectedDataIndex(), 3 + nLast + 1);
    // Positions past the rows read nothing.
    m_grid.SetTopRow(19);
    EXPECT_TRUE(m_grid.SetCurSel(40));
    EXPECT_EQ(m_grid.GetRowDataIndex(40), -1);
}

TEST_F(QuoteFieldGridTest, TheHeartbeatClearsOnlyTheMarksThatAreDue)
{
    const CTime now = CTime::GetCurrentTime();
    CCalcFieldRow* pDueRow = m_service.FindRow(1);
    CCalcFieldRow* pFreshRow = m_service.FindRow(2);
    ASSERT_NE(pDueRow, nullptr);
    ASSERT_NE(pFreshRow, nullptr);
    ASSERT_GT(pDueRow->GetCellCount(), 1);
    ASSERT_GT(pFreshRow->GetCellCount(), 1);
    // The pointers reach into the service's own cells, so the grid sees what is set here.
    CCalcFieldCell* pDue = pDueRow->GetCellPtr(1);
    CCalcFieldCell* pFresh = pFreshRow->GetCellPtr(1);
    // Stamped a second after the change.
    pDue->SetChanged(1);
    pDue->SetStamp(now - CTimeSpan(1));
    pFresh->SetChanged(1);
    // Over a minute ahead, so a slow run cannot make this mark due.
    pFresh->SetStamp(now + CTimeSpan(61));
    m_grid.OnTimerTick();
    EXPECT_EQ(pDue->GetChanged(), 0);
    EXPECT_EQ(pFresh->GetChanged(), 1);
    EXPECT_TRUE(m_grid.RedrawChangedRow(2));
    EXPECT_FALSE(m_grid.RedrawChangedRow(1));
    // This clearing does not wait for the stamp: the fresh mark goes too.
    m_grid.ClearViewHighlights();
    EXPECT_EQ(pFresh->GetChanged(), 0);
}

TEST(QuoteGridRowLessTest, RowsOrderByValueTextOrData)
{
    CQuoteGridRow a;
    CQuoteGridRow b;
    a.nDataIndex = 0;
    b.nDataIndex = 1;
    a.dValues[1] = 5;
    b.dValues[1] = 7;
    a.strTexts[0] = "B";
    b.strTexts[0] = "A";
    // Order 1 is descending, so 7 comes before 5; order 2 is ascending. The same holds for texts
    // when the second argument is FALSE.
    EXPECT_TRUE(CQuoteGridRowLess(1, TRUE, 1)(b, a));
    EXPECT_FALSE(CQuoteGridRowLess(1, TRUE, 1)(a, b));
    EXPECT_TRUE(CQuoteGridRowLess(1, TRUE, 2)(a, b));
    EXPECT_TRUE(CQuoteGridRowLess(0, FALSE, 2)(b, a));
    EXPECT_TRUE(CQuoteGridRowLess(0, FALSE, 1)(a, b));
    EXPECT_TRUE(CQuoteGridRowLess(0, FALSE, 0)(a, b));
    // Column -1 names no cell, and a is not put first even though its data index is lower.
    EXPECT_FALSE(CQuoteGridRowLess(-1, TRUE, 1)(a, b));
    a.dValues[1] = 7;
    // Equal values are less in neither direction, as a sort predicate must answer for ties.
    EXPECT_FALSE(CQuoteGridRowLess(1, TRUE, 1)(a, b));
    EXPECT_FALSE(CQuoteGridRowLess(1, TRUE, 1)(b, a));
}

} // namespace

TEST_F(QuoteFieldGridTest, RowTipsComeFromTheNameColumnOnly)
{
    CRect rcName;
    CRect rcOther;
    ASSERT_TRUE(m_grid.GetCellRect(2, 0, &rcName));
    ASSERT_TRUE(m_grid.GetCellRect(2, 1, &rcOther));
    TOOLINFO info = {};
    // The tool id is 100 plus the row, here row 2, and the text is left to a callback when the tip
    // is shown.
    EXPECT_EQ(m_grid.OnToolHitTest(rcName.CenterPoint(), &info), 102);
    EXPECT_EQ(info.uId, 102u);
    EXPECT_EQ(CRect(info.rect), rcName);
    EXPECT_EQ(info.lpszText, LPSTR_TEXTCALLBACK);
    EXPECT_EQ(m_grid.OnToolHitTest(rcOther.CenterPoint(), NULL), -1);
    EXPECT_EQ(m_grid.OnToolHitTest(CPoint(rcName.left + 2, 2), NULL), -1) << "the header";
    m_grid.SetSymbols({});
    EXPECT_EQ(m_grid.OnToolHitTest(rcName.CenterPoint(), NULL), -1);
}

TEST_F(QuoteFieldGridTest, OnlyARowInViewIsFoundAndRedrawn)
{
    const int nInView = m_grid.GetRowsInView();
    ASSERT_GT(nInView, 0);
    // Guarantees that a row exists below the view once row 2 is on top.
    ASSERT_LT(nInView + 2, 20);
    m_grid.SetTopRow(2);
    const int nFirst = m_grid.GetRowDataIndex(2);
    const int nLast = m_grid.GetRowDataIndex(2 + nInView - 1);
    const int nBelow = m_grid.GetRowDataIndex(2 + nInView);
    EXPECT_TRUE(m_grid.IsDataRowInView(nFirst));
    EXPECT_TRUE(m_grid.IsDataRowInView(nLast));
    EXPECT_FALSE(m_grid.IsDataRowInView(nBelow)) << "one row below the view";
    EXPECT_FALSE(m_grid.IsDataRowInView(m_grid.GetRowDataIndex(1))) << "above it";
    CQuoteFieldGrid loose;
    EXPECT_FALSE(loose.IsDataRowInView(0)) << "without a service";

    EXPECT_FALSE(m_grid.RedrawChangedRow(nLast)) << "nothing changed";
    // Both rows get a mark, so only being out of view can explain the refusal for nBelow.
    for (int nDataIndex : {nLast, nBelow})
        m_service.FindRow(nDataIndex)->GetCellPtr(1)->SetChanged(1);
    EXPECT_TRUE(m_grid.RedrawChangedRow(nLast));
    EXPECT_FALSE(m_grid.RedrawChangedRow(nBelow));
    // Redrawing leaves the mark set; the heartbeat or ClearViewHighlights removes it.
    EXPECT_EQ(m_service.FindRow(nLast)->GetCellPtr(1)->GetChanged(), 1) << "the mark stays";
}
