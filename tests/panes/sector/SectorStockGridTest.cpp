/*
 * Exercises the sector grid inside a real pane: row texts, column widths, selection, flashes and
 * the pixels it paints. Tests set quotes on the stock keys, have the grid refresh its row records
 * from them, and then read either the records or an image drawn into a memory canvas. The pixel
 * tests look colours up by slot in the grid's colour set and first put a main frame in as the
 * parent. Paging and selection tests follow a choice from the grid into the pane's settings and
 * broadcasts. Grid line type and display mode are shared state, so the tests that change them set
 * them back.
 */
#include "tests/panes/sector/SectorPaneFixture.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/SysParam.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockKeyMoneyFlow.h"
#include "outside/muStock/muStockConstants.h"
#include "panes/sector/SectorFontMetrics.h"
#include "tests/frame/MainFrameParent.h"
#include "tests/panes/sector/MoneyFlowGroup.h"

#include <climits>

class SectorStockGridTest : public CSectorPaneFixture {
protected:
    void TearDown() override
    {
        // The fixture goes first and the static stock data after it, so that the data is not freed
        // while the fixture's panes may still use their keys.
        CSectorPaneFixture::TearDown();
        CStockKey::FreeInfoData();
    }

    // Writes the index of each shown column as one digit, so columns 0, 2 and 6 give "026". This
    // works for indices 0 to 9 only, which covers the ten columns of the widest layout tested
    // here.
    static CString VisibleColumns(CSectorStockGrid& grid)
    {
        CString strShown;
        for (int i = 0; i < grid.GetColumnCount(); ++i) {
            if (grid.GetColumn(i)->bShown)
                strShown += static_cast<char>('0' + i);
        }
        return strShown;
    }
};

TEST_F(SectorStockGridTest, RowTextsShowMissingAndZeroValuesAsTheGridMeansThem)
{
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    CSectorStockGrid& grid = pPane->GetGrid();
    CStockKey* pKey = pPane->GetRowStockKey(0);
    // Ratios in hundredths of a percent of a reference of 100.00.
    struct Case {
        int nLast;
        const char* pszChange;
        BOOL bRatioShown;
    } cases[] = {{10000, "0.00", TRUE}, {11000, "10.00", TRUE}, {11001, "10.01", FALSE}, {8999, "-10.01", FALSE}};
    for (const Case& c : cases) {
        SetQuote(pKey, 10000, c.nLast);
        grid.UpdateRowTexts(0);
        const CSectorGridRow* pRow = grid.GetRowRecord(0);
        EXPECT_EQ(pRow->strText78, c.pszChange) << c.nLast;
        EXPECT_EQ(pRow->strText79 != "--", c.bRatioShown) << c.nLast;
    }
    // Nothing was quoted since the last UpdateRowTexts, so the key and the row's texts agree.
    EXPECT_TRUE(grid.IsRowUnchanged(pKey, 0));
    // The key now differs from the texts in both last price and volume, and the row counts as
    // changed until its texts are updated.
    SetQuote(pKey, 10000, 10000, pKey->GetField(MU_FIELD_TOTALVOL) + 1);
    EXPECT_FALSE(grid.IsRowUnchanged(pKey, 0));
    // A row that does not exist counts as unchanged, so a caller finds nothing to redraw there.
    EXPECT_TRUE(grid.IsRowUnchanged(pKey, 99));
}

TEST_F(SectorStockGridTest, NarrowGridsDropColumnsInTheirOrder)
{
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    CSectorStockGrid& grid = pPane->GetGrid();
    EXPECT_EQ(VisibleColumns(grid), "012345678");
    std::vector<CString> seen;
    // Narrows the pane ten pixels at a time and keeps a column set only when it differs from the
    // one before. A column that came back at a smaller width would therefore appear as an extra
    // entry and fail the comparison.
    for (int cx = 800; cx >= 60; cx -= 10) {
        pPane->RecalcLayout(cx, 600);
        const CString strShown = VisibleColumns(grid);
        if (seen.empty() || seen.back() != strShown)
            seen.push_back(strShown);
    }
    // Read from left to right, columns go in the order 1, 3, 4, 5, 8, 7, 6, 2, and the name column
    // 0 stays to the last.
    const std::vector<CString> want = {"012345678", "02345678", "0245678", "025678", "02678", "0267", "026", "02", "0"};
    EXPECT_EQ(seen, want);
}

// A shown column holds its whole header title.
TEST_F(SectorStockGridTest, EveryShownColumnHoldsItsWholeTitle)
{
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    CSectorStockGrid& grid = pPane->GetGrid();
    CClientDC dc(&grid);
    CFont* pFont = pPane->m_data.GetFont(0);
    // Three widths, because the column widths are worked out anew on each layout and columns may
    // be dropped on the way.
    for (const int cx : {800, 615, 400}) {
        pPane->RecalcLayout(cx, 600);
        for (int i = 0; i < grid.GetColumnCount(); ++i) {
            // Hidden columns keep no promise about their width, and an empty title needs no room,
            // so both are passed over.
            const CTableColumn* pColumn = grid.GetColumn(i);
            if (!pColumn->bShown || pColumn->strTitle.IsEmpty())
                continue;
            // The header cell gives its title two pixels more on each side.
            EXPECT_GE(pColumn->nWidth + 4, SectorFont::TextSize(&dc, pFont, pColumn->strTitle).cx)
                << cx << " column " << i << " " << pColumn->strTitle.GetString();
        }
    }
}

TEST_F(SectorStockGridTest, TheNameColumnSampleDependsOnTheRowCountAndTheMarker)
{
    // The frame has to be the parent before the grid is measured, as its display mode decides
    // whether room for the marker is reserved.
    CMainFrame* pFrame = MakeMainFrameTheParent(m_hParent, TRUE);
    ASSERT_NE(pFrame, nullptr);
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    CSectorStockGrid& grid = pPane->GetGrid();
    CClientDC dc(&grid);
    CFont* pFont = pPane->m_data.GetFont(0);
    const int nMarker = SectorFont::TextSize(&dc, pFont, ">>").cx;
    ASSERT_GT(nMarker, 0);
    // Only the grid's row count is changed, not the group. With 8 rows the sample is four
    // characters plus the count in brackets, with 19 it is six characters and no count.
    grid.SetRowCount(8);
    EXPECT_EQ(grid.MeasureColumnSample(&dc, 0), SectorFont::TextSize(&dc, pFont, "國國國國(8)").cx + nMarker);
    grid.SetRowCount(19);
    EXPECT_EQ(grid.MeasureColumnSample(&dc, 0), SectorFont::TextSize(&dc, pFont, "國國國國國國").cx + nMarker);
    // Borderless full screen reserves no marker column.
    pFrame->SetDispMode(2);
    ASSERT_TRUE(pFrame->IsBorderlessFullScreen());
    EXPECT_EQ(grid.MeasureColumnSample(&dc, 0), SectorFont::TextSize(&dc, pFont, "國國國國國國").cx);
    // Back to the normal mode, so that the borderless state does not outlast this test.
    pFrame->SetDispMode(0);
}

TEST_F(SectorStockGridTest, TheHeaderDrawsEveryColumnsCellWhateverTheClip)
{
    ASSERT_NE(MakeMainFrameTheParent(m_hParent, TRUE), nullptr);
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    CSectorStockGrid& grid = pPane->GetGrid();
    CGridCanvas canvas(grid);
    CDC& dc = canvas.dc;
    CRect rcFirst;
    ASSERT_TRUE(grid.GetHeaderCellRect(0, &rcFirst));
    // The clip covers the first header cell alone, yet the checks below expect the other cells to
    // be painted as well.
    grid.PaintTable(&dc, &rcFirst);
    CColorSet* pColors = GetColorSetOf(&grid);
    ASSERT_NE(pColors, nullptr);
    int nDrawn = 0;
    for (int nCol = 0; nCol < grid.GetColumnCount(); ++nCol) {
        CRect rc;
        // The fill is sampled two pixels in from the corner; in a cell narrower than four pixels
        // that point could lie on the opposite edge.
        if (!grid.GetHeaderCellRect(nCol, &rc) || rc.Width() < 4)
            continue;
        ++nDrawn;
        // Each cell's own fill inside its edges, and its raised edge.
        EXPECT_EQ(dc.GetPixel(rc.left + 2, rc.top + 2), pColors->GetColor(50)) << nCol;
        EXPECT_EQ(dc.GetPixel(rc.left + rc.Width() / 2, rc.top), pColors->GetColor(52)) << nCol;
    }
    // Guards against a loop that skipped its cells: the nine columns shown at this size must all
    // have been checked.
    EXPECT_GE(nDrawn, 9);
    SaveWindowPng(grid.GetSafeHwnd(), "sector/stock-grid-header");
}

TEST_F(SectorStockGridTest, PagingKeysStopAtTheEndsAndTheSelectionSurvivesASort)
{
    CTestSectorPane* pPane = Open("1", "1,1", 800, 150, 1);
    ASSERT_NE(pPane, nullptr);
    CSectorStockGrid& grid = pPane->GetGrid();
    // The paging test means something only if some rows fit but not all seven, which the two
    // assertions make sure of.
    const int nFit = grid.RowsThatFit();
    ASSERT_GT(nFit, 0);
    ASSERT_LT(nFit, 7);
    grid.SendMessage(WM_KEYDOWN, VK_NEXT, 0);
    grid.SendMessage(WM_KEYDOWN, VK_NEXT, 0);
    grid.SendMessage(WM_KEYDOWN, VK_NEXT, 0);
    EXPECT_EQ(grid.GetSelectedRow(), 6);
    // The last page is a full one: if four rows fit, the top row ends at 7 - 4 = 3 and not at row
    // 6.
    EXPECT_EQ(grid.GetTopRow(), 7 - nFit);
    // Moving the selection by key also stores the chosen symbol in the pane's settings.
    EXPECT_EQ(pPane->m_data.GetActiveSymbolID(0), "TSE28.TW");
    grid.SendMessage(WM_KEYDOWN, VK_PRIOR, 0);
    grid.SendMessage(WM_KEYDOWN, VK_PRIOR, 0);
    grid.SendMessage(WM_KEYDOWN, VK_PRIOR, 0);
    EXPECT_EQ(grid.GetSelectedRow(), 0);
    const size_t nBefore = pPane->m_broadcasts.size();
    // At row 0 the key cannot move the selection, but the sector is still broadcast once more.
    grid.SendMessage(WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(grid.GetSelectedRow(), 0);
    ASSERT_EQ(pPane->m_broadcasts.size(), nBefore + 1);
    EXPECT_EQ(pPane->m_broadcasts.back(), "TSE01.TW/0");
    // The chosen sector stays chosen whatever row a sort puts it in.
    grid.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    grid.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    CString strChosen;
    // The symbol is remembered instead of the row number, since the sort is free to change the
    // row.
    pPane->GetRowSymbol(grid.GetSelectedRow(), strChosen);
    pPane->OnHeaderClick(4);
    grid.RelocateSelection();
    CString strAfter;
    pPane->GetRowSymbol(grid.GetSelectedRow(), strAfter);
    EXPECT_EQ(strAfter, strChosen);
    EXPECT_TRUE(grid.IsSelectionVisible());
}

TEST_F(SectorStockGridTest, AForgottenSymbolSelectsTheFirstEntry)
{
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    // An unknown symbol falls back to the first row and also replaces the stored symbol, so
    // settings and selection agree again.
    pPane->GetGrid().RestoreSelection("NOPE.TW");
    EXPECT_EQ(pPane->GetGrid().GetSelectedRow(), 0);
    EXPECT_EQ(pPane->m_data.GetActiveSymbolID(0), "TSE01.TW");
    // Symbols are matched without regard to letter case.
    pPane->GetGrid().RestoreSelection("tse27.tw");
    EXPECT_EQ(pPane->GetGrid().GetSelectedRow(), 5);
}

TEST_F(SectorStockGridTest, FlashesMarkCellsOnlyOfRowsThatExist)
{
    CTestSectorPane* pPane = Open("1", "1,1", 800, 150, 2);
    ASSERT_NE(pPane, nullptr);
    CSectorStockGrid& grid = pPane->GetGrid();
    grid.SetTopRow(2);
    // Column -1 is accepted and not treated as a bad index; mark 5 is looked at to show that it
    // reaches the cells of the row.
    EXPECT_TRUE(grid.FlashCells(0, -1));
    EXPECT_TRUE(grid.GetRowRecord(0)->marks[5].bActive);
    // With the top row at 2, index 6 is refused although the group has seven sectors; a column of
    // 10 and a row of 99 are refused too.
    EXPECT_FALSE(grid.FlashCells(6, -1));
    EXPECT_FALSE(grid.FlashCells(1, 10));
    EXPECT_FALSE(grid.FlashCells(99, 0));
}

TEST_F(SectorStockGridTest, AGroupOfMoreThanAHundredHasBarsForTheFirstHundredOnly)
{
    // The group must be replaced before Open, because the pane builds its list of sectors while
    // opening.
    ASSERT_TRUE(zultest::UseOneMoneyFlowGroup(150));
    CTestSectorPane* pPane = Open("1", "1,1", 800, 600, 1, 3);
    ASSERT_NE(pPane, nullptr);
    ASSERT_EQ(pPane->GetSectorCount(), 150);
    CSectorStockGrid& grid = pPane->GetGrid();
    EXPECT_EQ(grid.GetRowCount(), 150);
    grid.UpdateAll(TRUE);
    // Row 120 exists in the grid but lies past the hundred bars, so its value reads as 0 instead
    // of going beyond the end.
    EXPECT_EQ(grid.GetBarValue(120), 0.0);
    // The steps from here on have to run through with all 150 sectors: the summary is recalculated
    // and painted, then the rows are sorted by the bar column and painted again.
    pPane->GetSummary().Recalc();
    pPane->GetSummary().Invalidate();
    pPane->GetSummary().UpdateWindow();
    pPane->OnHeaderClick(9);
    pPane->Invalidate();
    pPane->UpdateWindow();
    EXPECT_EQ(grid.GetColumnCount(), 10);
}

TEST_F(SectorStockGridTest, GridLinesFollowTheLineTypeAndType2BarsTakeOneColour)
{
    ASSERT_NE(MakeMainFrameTheParent(m_hParent, TRUE), nullptr);
    const COLORREF crLine = RGB(119, 120, 123);
    // The line type belongs to the shared system parameters, so it is kept here and put back after
    // the loop.
    const int nOldType = GetSysParam()->GetGridLineType();
    struct Case {
        int nType;
        BOOL bHorizontal;
        BOOL bVertical;
    } cases[] = {{1, TRUE, TRUE}, {2, FALSE, TRUE}, {0, FALSE, FALSE}};
    for (const Case& c : cases) {
        GetSysParam()->SetGridLineType(c.nType);
        CTestSectorPane* pPane = Open("1", "1,1", 800, 600, 1, 2);
        ASSERT_NE(pPane, nullptr);
        CSectorStockGrid& grid = pPane->GetGrid();
        CGridCanvas canvas(grid);
        CDC& dc = canvas.dc;
        grid.DrawTable(&dc);
        CRect rcCell;
        ASSERT_TRUE(grid.GetCellRect(1, 2, &rcCell));
        // A horizontal line lies on the last pixel row inside the cell, a vertical one on
        // rcCell.right, the first pixel column outside it. Both are sampled at mid-side, away from
        // the corners where lines would cross.
        EXPECT_EQ(dc.GetPixel(rcCell.left + rcCell.Width() / 2, rcCell.bottom - 1) == crLine, c.bHorizontal) << c.nType;
        EXPECT_EQ(dc.GetPixel(rcCell.right, rcCell.top + rcCell.Height() / 2) == crLine, c.bVertical) << c.nType;
        // Type 2: every bar in colour 34, none in the rise or fall colour.
        CColorSet* pColors = GetColorSetOf(&grid);
        int anCount[3] = {0, 0, 0};
        for (int nRow = 0; nRow < grid.GetRowCount(); ++nRow) {
            CRect rcBar;
            // Rows without a cell rectangle have no pixels to count.
            if (!grid.GetCellRect(nRow, 9, &rcBar))
                continue;
            for (int y = rcBar.top; y < rcBar.bottom; ++y) {
                for (int x = rcBar.left; x < rcBar.right; ++x) {
                    const COLORREF cr = dc.GetPixel(x, y);
                    anCount[0] += cr == pColors->GetColor(34) ? 1 : 0;
                    anCount[1] += cr == pColors->GetColor(28) ? 1 : 0;
                    anCount[2] += cr == pColors->GetColor(29) ? 1 : 0;
                }
            }
        }
        EXPECT_GT(anCount[0], 0);
        EXPECT_EQ(anCount[1] + anCount[2], 0);
    }
    GetSysParam()->SetGridLineType(nOldType);
}

TEST_F(SectorStockGridTest, AZeroChangeShowsItsTextInTheEvenColourWithoutATriangle)
{
    ASSERT_NE(MakeMainFrameTheParent(m_hParent, TRUE), nullptr);
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    pPane->m_data.SetShowUpDownSymbol(1);
    CSectorStockGrid& grid = pPane->GetGrid();
    SetQuote(pPane->GetRowStockKey(0), 10000, 10000);
    SetQuote(pPane->GetRowStockKey(1), 10000, 10100);
    // The quotes were set on the keys directly, so the row texts must be refreshed before the
    // table is drawn.
    grid.UpdateAll(TRUE);
    CGridCanvas canvas(grid);
    grid.DrawTable(&canvas.dc);
    CColorSet* pColors = GetColorSetOf(&grid);
    // Counts the pixels of one colour slot in column 3 of a row. A cell without a rectangle gives
    // -1, which fails the checks for none as well as those for some.
    const auto count = [&](int nRow, int nSlot) {
        CRect rc;
        int n = 0;
        if (!grid.GetCellRect(nRow, 3, &rc))
            return -1;
        for (int y = rc.top; y < rc.bottom; ++y) {
            for (int x = rc.left; x < rc.right; ++x)
                n += canvas.dc.GetPixel(x, y) == pColors->GetColor(nSlot) ? 1 : 0;
        }
        return n;
    };
    // Slot 27 is the even colour, 28 the rise and 29 the fall; a triangle would leave pixels in
    // one of the last two.
    EXPECT_GT(count(0, 27), 0);
    EXPECT_EQ(count(0, 28), 0);
    EXPECT_EQ(count(0, 29), 0);
    // A rise draws its triangle and text in the rise colour.
    EXPECT_GT(count(1, 28), count(0, 27));
}
