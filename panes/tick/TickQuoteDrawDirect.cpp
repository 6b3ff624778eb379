/*
 * Draws the boards straight into a given rectangle instead of the rectangles prepared in m_cells.
 * The methods measure titles and values into the shared width members, fit them to the rectangle,
 * and then stack the blocks by row height. The bar and what follows it are left out when the bar
 * would pass the bottom edge, except on the type 6 path, which goes on to its depth table. That
 * path also compares widths and gap with the last drawing and wipes the background only after a
 * change. The bar and the depth tables come from methods shared with the other boards.
 */
#include "panes/tick/TickQuoteWnd.h"

#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickQuoteTexts.h"

namespace {

const int kLevelRows = 6;

} // namespace

// The symbol type is used as an index into the field tables, so values outside 0 to
// QDT_SYMBOL_TYPES - 1 draw nothing. The widths are reset first so that those of the symbol drawn
// before do not count.
void CTickQuoteWnd::DrawQDT1Direct(CDC* pDC, CRect rc, CStockAttr* pAttr)
{
    if (pDC == NULL || pAttr == NULL)
        return;
    const int nRow = pAttr->GetSymbolType();
    if (nRow < 0 || nRow >= QDT_SYMBOL_TYPES)
        return;
    int nGap = 5;
    ResetUpperWidths(FALSE);
    CalcTitleWidths(pDC, m_aQDTCount[nRow][0], m_aQDTField[nRow]);
    CalcValueWidthsFrom(pDC, 0, m_aQDTCount[nRow][0], m_aQDTField[nRow]);
    const int nFixed = FitUpperColumns(rc, &nGap);
    DrawFieldRows(pDC, 0, m_aQDTCount[nRow][0], rc, m_aQDTField[nRow], nGap, nFixed, FALSE);
}

// Repeats the checks of DrawQDT1Direct, because that method returns nothing to tell whether it
// drew.
void CTickQuoteWnd::DrawQDT2Direct(CDC* pDC, CRect rc, CStockAttr* pAttr)
{
    DrawQDT1Direct(pDC, rc, pAttr);
    if (pDC == NULL || pAttr == NULL)
        return;
    const int nRow = pAttr->GetSymbolType();
    if (nRow < 0 || nRow >= QDT_SYMBOL_TYPES)
        return;
    const int h = GetRowHeight();
    // The bar starts 4 pixels below the last row: 14 fields at a row height of 18 make 7 rows, so
    // it starts at 126 + 4 = 130 from the top.
    const int y = rc.top + h * (m_aQDTCount[nRow][0] / 2) + 4;
    const CRect rcBar(rc.left, y, rc.right, y + h);
    if (rcBar.bottom <= rc.bottom)
        DrawBar(pDC, rcBar);
}

// Stacks the upper fields, the bar, a row of buttons for symbol type 2, and the lower fields. The
// lower fields close up to the bar when there are no buttons.
void CTickQuoteWnd::DrawQDT3Direct(CDC* pDC, CRect rc, CStockAttr* pAttr)
{
    if (pDC == NULL || pAttr == NULL)
        return;
    const int nRow = GetTemplateRow(pAttr);
    const int* pFields = m_aQDTField[nRow];
    const int nUpper = m_aQDTCount[nRow][0];
    const int nLower = m_aQDTCount[nRow][1];
    int nGap = 5;
    ResetUpperWidths(FALSE);
    CalcTitleWidths(pDC, nUpper, pFields);
    // The lower block is measured along with the upper one before the fit, so one set of columns
    // serves both and they stay aligned.
    CalcTitleWidthsFrom(pDC, QDT_LOWER_FIRST, nLower, pFields);
    CalcValueWidthsFrom(pDC, 0, nUpper, pFields);
    CalcValueWidthsFrom(pDC, QDT_LOWER_FIRST, nLower, pFields);
    const int nFixed = FitUpperColumns(rc, &nGap);
    DrawFieldRows(pDC, 0, nUpper, rc, pFields, nGap, nFixed, FALSE);
    const int h = GetRowHeight();
    int y = rc.top + h * (nUpper / 2) + 1;
    const CRect rcBar(rc.left, y, rc.right, y + h);
    if (rcBar.bottom > rc.bottom)
        return;
    DrawBar(pDC, rcBar);
    y = rcBar.bottom;
    if (pAttr->GetSymbolType() == 2) {
        // The buttons take one row height, set off from the bar by a pixel, and y then moves below
        // them so that the lower fields do not run underneath.
        const CRect rcButtons(rc.left, y + 1, rc.right, y + 1 + h);
        if (rcButtons.bottom > rc.bottom)
            return;
        MoveButtons(rcButtons);
        ShowButtons(TRUE);
        y = rcButtons.bottom;
    } else {
        ShowButtons(FALSE);
    }
    if (y <= rc.bottom)
        DrawFieldRows(pDC, QDT_LOWER_FIRST, nLower, CRect(rc.left, y, rc.right, rc.bottom), pFields, nGap, nFixed,
                      FALSE);
}

// Type 1 brings its own list, the other types ask GetTemplate4Fields, and a type without a list
// draws nothing. Type 6 is handed on before anything is measured, because it does its own
// measuring.
void CTickQuoteWnd::DoDrawQDT_123(CDC* pDC, CRect rc, CStockAttr* pAttr)
{
    if (pDC == NULL || pAttr == NULL)
        return;
    const int nType = pAttr->GetSymbolType();
    // Read as two halves of 8: the first row pairs 48 with 47, the third 79 with 52. A change in
    // length also needs a new nCount and a new bar position below.
    static const int s_anType1[16] = {48, 78, 79, 8, 9, 77, 225, 14, 47, 51, 52, 13, 6, 7, 158, 15};
    int nCount = 0;
    const int* pFields = nType == 1 ? s_anType1 : GetTemplate4Fields(nType, &nCount);
    if (nType == 1)
        nCount = 16;
    if (pFields == NULL)
        return;
    if (nType == 6) {
        DoDrawQDT4Type6(pDC, rc, pAttr, pFields, nCount);
        return;
    }
    const int h = GetRowHeight();
    int nGap = 5;
    ResetUpperWidths(FALSE);
    CalcTitleWidths(pDC, nCount, pFields);
    CalcValueWidths(pDC, nCount, pFields);
    // For type 9 the depth header and price texts also go into the shared widths, so they count in
    // the fit of the upper columns.
    if (nType == 9) {
        CalcLevelHeaderWidths(pDC);
        CalcLevelPriceWidths(pDC);
    }
    const int nFixed = FitUpperColumns(rc, &nGap);
    DrawFieldTable(pDC, nCount, rc, pFields, nGap, nFixed, FALSE);
    // The position is fixed by layout and not taken from nCount: 8 rows plus 1 pixel for type 1, 7
    // rows plus 4 for the rest. At a row height of 18 that is 145 and 130 below the top, so a list
    // of more than 14 fields would run into the bar.
    const int nBarTop = nType == 1 ? rc.top + h * 8 + 1 : rc.top + 7 * h + 4;
    const CRect rcBar(rc.left, nBarTop, rc.right, nBarTop + h);
    if (rcBar.bottom > rc.bottom)
        return;
    DrawBar(pDC, rcBar);
    DrawLevelTable(pDC, CRect(rc.left, rcBar.bottom, rc.right, rc.bottom), kLevelRows, rc, 5, FALSE);
}

// Draws the type 6 board in timed steps nested in one outer step, whose time therefore contains
// the inner ones. The steps share nGap, nFixed and arrSaved by reference, so a later step relies
// on what an earlier one has set and their order cannot be changed.
void CTickQuoteWnd::DoDrawQDT4Type6(CDC* pDC, CRect rc, CStockAttr* pAttr, const int* pFields, int nCount)
{
    const int h = GetRowHeight();
    const int nRows = GetLevelCount() + 1;
    int nGap = 5;
    int nFixed = 0;
    DrawTimedStep(pAttr, "[%s]TickQuoteWnd DoDrawQDT_123() over elapse(%d millisecs) error!", [&]() {
        ResetUpperWidths(FALSE);
        DrawTimedStep(pAttr, "[%s]TickQuoteWnd DoDrawQDT_123() upper part CalcWidth1 over elapse(%d millisecs) error!",
                      [&]() {
                          CalcTitleWidths(pDC, nCount, pFields);
                          CalcValueWidths(pDC, nCount, pFields);
                      });
        DrawTimedStep(pAttr, "[%s]TickQuoteWnd DoDrawQDT_123() upper part CalcWidth2 over elapse(%d millisecs) error!",
                      [&]() {
                          CalcLevelHeaderWidths(pDC);
                          CalcLevelPriceWidths(pDC);
                      });
        nFixed = FitUpperColumns(rc, &nGap);
        const BOOL bGapChanged = nGap != m_nLastUpperGap;
        m_nLastUpperGap = nGap;
        // RememberLastWidths stands before the gap test on purpose of order: the other way round,
        // a changed gap would skip the call and leave the old widths stored. The fill removes
        // figures left at the former column positions.
        if ((RememberLastWidths(m_anLastUpperWidth, m_anUpperWidth, 4) || bGapChanged) && m_pBoardColorSet != NULL) {
            const CRect rcBand(rc.left, rc.top, rc.right, rc.top + 14 * h);
            pDC->FillSolidRect(&rcBand, m_pBoardColorSet->GetColor(20));
        }
        DrawTimedStep(pAttr, "[%s]TickQuoteWnd DoDrawQDT_123() upper part DrawData over elapse(%d millisecs) error!",
                      [&]() { DrawFieldTable(pDC, nCount, rc, pFields, nGap, nFixed, FALSE); });
        const int nBarTop = rc.top + 7 * h + 4;
        const CRect rcBar(rc.left, nBarTop, rc.right, nBarTop + h);
        DrawTimedStep(pAttr, "[%s]TickQuoteWnd DoDrawQDT_123() middle part DrawBar over elapse(%d millisecs) error!",
                      [&]() { DrawBar(pDC, rcBar); });
        const CRect rcLower(rc.left, rcBar.bottom, rc.right, rc.bottom);
        // Declared outside the timed steps, because one step fills it and the restore at the end
        // reads it.
        CArray<int, int> arrSaved;
        // The upper fit may have changed the gap, so the lower fit starts from 5 again.
        nGap = 5;
        DrawTimedStep(pAttr, "[%s]TickQuoteWnd DoDrawQDT_123() down part CalcWidth1 over elapse(%d millisecs) error!",
                      [&]() {
                          SaveUpperWidths(arrSaved);
                          ResetLowerWidths();
                          CalcLevelColumnWidths(pDC);
                          CalcLevelBarWidths(pDC);
                          nFixed = FitLowerColumns(rc, &nGap);
                      });
        // The same limits as in DrawLevelTable: both columns at least 50 wide and a largest volume
        // of at least 1, or the rows are drawn without bars. A change here belongs in
        // DrawLevelTable and DrawQDT4Type6 as well.
        if (m_anLowerWidth[1] < 50 || m_anLowerWidth[4] < 50 || GetMaxLevelVolume() < 1) {
            DrawTimedStep(pAttr,
                          "[%s]TickQuoteWnd DoDrawQDT_123() down part CalcWidth2 over elapse(%d millisecs) error!",
                          [&]() {
                              // Overwrites the upper widths with those of the plain table, which
                              // is why they were saved in the step before. The gap goes on from
                              // the value the lower fit left.
                              ResetUpperWidths(TRUE);
                              CalcLevelHeaderWidths(pDC);
                              CalcLevelPriceWidths(pDC);
                              nFixed = FitLevelColumns(rc, &nGap);
                          });
            m_nLastLowerGap = nGap;
            RememberLastWidths(m_anLastLowerWidth, m_anLowerWidth, 6);
            DrawTimedStep(pAttr,
                          "[%s]TickQuoteWnd DoDrawQDT_123() down part DrawData2 over elapse(%d millisecs) error!",
                          [&]() { DrawLevelsNoBar(pDC, rcLower, nGap, nFixed, kLevelRows); });
        } else {
            m_nLastLowerGap = nGap;
            // Stores the widths in either case and fills only after a change, so an unchanged
            // layout is drawn over without flicker from a full wipe.
            if (RememberLastWidths(m_anLastLowerWidth, m_anLowerWidth, 6) && m_pBoardColorSet != NULL)
                pDC->FillSolidRect(&rcLower, m_pBoardColorSet->GetColor(20));
            DrawTimedStep(pAttr,
                          "[%s]TickQuoteWnd DoDrawQDT_123() down part DrawData1 over elapse(%d millisecs) error!",
                          [&]() { DrawLevelsWithBar(pDC, rcLower, nGap, nFixed, nRows); });
        }
        RestoreUpperWidths(arrSaved);
    });
}

// Uses template row 12. Header and price texts of the depth table join the upper measurement
// before the fit; DrawLevelTable later saves and restores those widths around its own work.
void CTickQuoteWnd::DrawQDT5Direct(CDC* pDC, CRect rc, CStockAttr* pAttr)
{
    if (pDC == NULL || pAttr == NULL)
        return;
    const int* pFields = m_aQDTField[12];
    const int nUpper = m_aQDTCount[12][0];
    int nGap = 5;
    ResetUpperWidths(FALSE);
    CalcTitleWidths(pDC, nUpper, pFields);
    CalcValueWidths(pDC, nUpper, pFields);
    CalcLevelHeaderWidths(pDC);
    CalcLevelPriceWidths(pDC);
    const int nFixed = FitUpperColumns(rc, &nGap);
    DrawFieldRows(pDC, 0, nUpper, rc, pFields, nGap, nFixed, FALSE);
    const int h = GetRowHeight();
    const int y = rc.top + h * (nUpper / 2) + 1;
    const CRect rcBar(rc.left, y, rc.right, y + h);
    if (rcBar.bottom > rc.bottom)
        return;
    DrawBar(pDC, rcBar);
    DrawLevelTable(pDC, CRect(rc.left, rcBar.bottom, rc.right, rc.bottom), kLevelRows, rc, 10, FALSE);
}
