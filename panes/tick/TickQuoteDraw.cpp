/*
 * Paints the quote board of a tick window from top to bottom: rows of titles and values, a bar
 * comparing two sides, then a depth or broker table. The layout methods pick a field list by
 * symbol type, attribute or fixed row. Where they measure columns they do so before fitting and
 * drawing, because the widths are handed on through members. Some draw into rectangles prepared in
 * m_cells, others work down the given rectangle with a running y. The depth table borrows the
 * upper block's width array when it is drawn without bars, so that array is saved first and
 * restored afterwards.
 */
#include "panes/tick/TickQuoteWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "base/FontSelectGuard.h"
#include "outside/MULog/MULog.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickQuoteTexts.h"
#include "quotedata/SideVolumeBar.h"

namespace {

const CMULog s_log;
constexpr UINT IDS_SIDE1 = 39120;
constexpr UINT IDS_SIDE2 = 39121;
const int kLevelRows = 6;

// Hands a null font on as a null handle, so callers can pass the result of a font lookup straight
// in.
HFONT FontHandle(CFont* pFont)
{
    return pFont != NULL ? static_cast<HFONT>(pFont->GetSafeHandle()) : NULL;
}

// Fills the cell before writing, so a shorter text leaves no trace of the longer one it replaces.
// Font, text colour and background mode go back to their old values for whatever is drawn next. An
// empty rectangle draws nothing.
void DrawBarText(CDC* pDC, CFont* pFont, const CString& strText, CRect rc, COLORREF crText, COLORREF crBack,
                 UINT nAlign)
{
    if (rc.IsRectEmpty())
        return;
    CFont* pOld = pDC->SelectObject(pFont);
    const COLORREF crOldText = pDC->SetTextColor(crText);
    pDC->FillSolidRect(&rc, crBack);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    // DT_VCENTER takes effect only together with DT_SINGLELINE, so the two flags have to stay a
    // pair.
    pDC->DrawText(strText, &rc, nAlign | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(crOldText);
    pDC->SelectObject(pOld);
}

} // namespace

// Looks the level count up once and keeps it; -1 in m_nLevelCount means it has not been read yet,
// so setting it back to -1 forces a new lookup that also refreshes m_strLevelAttr.
int CTickQuoteWnd::GetLevelCount()
{
    if (m_nLevelCount == -1) {
        m_nLevelCount = GetExtAttrV1(8, GetStockKey(), &m_strLevelAttr);
        // An empty attribute text counts as "not set" even when a number came back. The fallback
        // of 5 also replaces a returned -1, which would otherwise look like the unread state and
        // repeat the lookup on each call.
        if (m_strLevelAttr.IsEmpty() || m_nLevelCount < 0)
            m_nLevelCount = 5;
    }
    return m_nLevelCount;
}

// Runs the step exactly once on either path and measures it only when performance logging is on.
// The step runs synchronously, so lambdas may capture the caller's locals by reference. pszLine is
// a format that must take a string and then an int.
void CTickQuoteWnd::DrawTimedStep(CStockAttr* pAttr, const char* pszLine, const std::function<void()>& step)
{
    IAppContext* pApp = GetAppContext();
    // The check for a positive count per millisecond also protects the division below from a zero
    // divisor.
    if (pApp == NULL || !pApp->IsLogPerformance() || pApp->GetPerfCountsPerMs() <= 0) {
        step();
        return;
    }
    LARGE_INTEGER start {};
    QueryPerformanceCounter(&start);
    step();
    LARGE_INTEGER end {};
    QueryPerformanceCounter(&end);
    // Whole milliseconds, rounded down: with 10000 counts per millisecond, 125000 counts give 12
    // and are logged, while 109999 give 10 and are not.
    const int nElapsed = static_cast<int>((end.QuadPart - start.QuadPart) / pApp->GetPerfCountsPerMs());
    if (nElapsed > 10) {
        CString strID;
        pAttr->GetID(strID, 0);
        s_log(MULOG_LEVEL_TRACE).Write(pszLine, strID.GetString(), nElapsed);
    }
}

// Only the value 1 of attribute 7 hides the bar; other values, including those below zero, leave
// it shown.
BOOL CTickQuoteWnd::IsBarShown(CStockAttr* pAttr)
{
    return GetExtAttrV1(7, GetStockKey(), NULL) != 1;
}

// Compares before it copies, since after the copy the two arrays would be equal and no change
// could be seen. Both arrays must hold at least nCount entries. Callers use the result to decide
// whether the old picture has to be wiped.
BOOL CTickQuoteWnd::RememberLastWidths(int* anLast, const int* anWidths, int nCount)
{
    const BOOL bChanged = !std::equal(anWidths, anWidths + nCount, anLast);
    std::copy(anWidths, anWidths + nCount, anLast);
    return bChanged;
}

// Tries the layout with volume bars first and falls back to the plain one. rcFit sets the room the
// columns are fitted to, while rcL is where the rows are drawn; the two can differ. nRows counts
// only for the layout with bars, because the plain one is drawn with kLevelRows. nGap is the
// starting gap for the first attempt, and bEqualise affects the fallback alone.
void CTickQuoteWnd::DrawLevelTable(CDC* pDC, CRect rcL, int nRows, CRect rcFit, int nGap, BOOL bEqualise)
{
    int nGapNow = nGap;
    CArray<int, int> arrSaved;
    // The fallback measures into the upper block's width array, so its contents are kept here and
    // put back at the end for later drawing.
    SaveUpperWidths(arrSaved);
    ResetLowerWidths();
    CalcLevelColumnWidths(pDC);
    CalcLevelBarWidths(pDC);
    int nFixed = FitLowerColumns(rcFit, &nGapNow);
    // Bars need a width of at least 50 in both column 1 and column 4, and a largest volume of at
    // least 1. Widths of 60 and 48, for instance, lead to the plain table because of the 48.
    if (m_anLowerWidth[1] < 50 || m_anLowerWidth[4] < 50 || GetMaxLevelVolume() < 1) {
        // The fit above received the gap by pointer and may have changed it, so the second attempt
        // starts again from a known value.
        nGapNow = 5;
        ResetUpperWidths(TRUE);
        CalcLevelHeaderWidths(pDC);
        if (bEqualise)
            EqualiseOuterColumns();
        CalcLevelPriceWidths(pDC);
        nFixed = FitLevelColumns(rcFit, &nGapNow);
        DrawLevelsNoBar(pDC, rcL, nGapNow, nFixed, kLevelRows);
    } else {
        DrawLevelsWithBar(pDC, rcL, nGapNow, nFixed, nRows);
    }
    RestoreUpperWidths(arrSaved);
}

// The symbol type picks the row in both the count table and the field table, so the two must stay
// in step. Positions come from the upper cells of m_cells.
void CTickQuoteWnd::DrawQDT1(CDC* pDC, CRect rc, CStockAttr* pAttr)
{
    if (pDC == NULL || pAttr == NULL)
        return;
    const int nType = pAttr->GetSymbolType();
    int nGap = 5;
    const int nFixed = FitUpperColumns(rc, &nGap);
    DrawFieldGridFrom(pDC, 0, m_aQDTCount[nType][0], m_cells.m_rcUpper, m_aQDTField[nType], nGap, nFixed, FALSE,
                      TRUE);
}

// One template row holds both blocks: entry 0 of its counts belongs to the upper block, entry 1 to
// the lower one, whose fields start at QDT_LOWER_FIRST in the same list. The three parts are timed
// separately, so a slow one can be told apart in the log.
void CTickQuoteWnd::DrawQDT3(CDC* pDC, CRect rc, CStockAttr* pAttr)
{
    if (pDC == NULL || pAttr == NULL)
        return;
    int nGap = 5;
    const int nFixed = FitUpperColumns(rc, &nGap);
    const int nRow = GetTemplateRow(pAttr);
    DrawTimedStep(pAttr, "[%s]TickQuoteWnd DrawUpperPart over elapse(%d millisecs)!", [&]() {
        DrawFieldGridFrom(pDC, 0, m_aQDTCount[nRow][0], m_cells.m_rcUpper, m_aQDTField[nRow], nGap, nFixed, FALSE,
                          TRUE);
    });
    DrawTimedStep(pAttr, "[%s]TickQuoteWnd DrawBar over elapse(%d millisecs)!",
                  [&]() { DrawBar(pDC, m_cells.m_rcBar); });
    DrawTimedStep(pAttr, "[%s]TickQuoteWnd DrawDownPart over elapse(%d millisecs)!", [&]() {
        DrawFieldGridFrom(pDC, QDT_LOWER_FIRST, m_aQDTCount[nRow][1], m_cells.m_rcLower, m_aQDTField[nRow], nGap,
                          nFixed, FALSE, FALSE);
    });
}

// Takes its fields from GetTemplate4Fields and draws nothing when the type has no list. Type 6 has
// a timed path with its own depth table; the other types go through DrawLevelTable.
void CTickQuoteWnd::DrawQDTParts(CDC* pDC, CRect rc, CStockAttr* pAttr)
{
    if (pDC == NULL || pAttr == NULL)
        return;
    int nGap = 5;
    const int nFixed = FitUpperColumns(rc, &nGap);
    const int nType = pAttr->GetSymbolType();
    int nCount = 0;
    const int* pFields = GetTemplate4Fields(nType, &nCount);
    if (pFields == NULL)
        return;
    if (nType == 6) {
        DrawTimedStep(pAttr, "[%s]TickQuoteWnd DrawUpperPart over elapse(%d millisecs)!", [&]() {
            DrawFieldGrid(pDC, nCount, m_cells.m_rcUpper, pFields, nGap, nFixed, FALSE, TRUE);
        });
        DrawTimedStep(pAttr, "[%s]TickQuoteWnd DrawBar over elapse(%d millisecs)!",
                      [&]() { DrawBar(pDC, m_cells.m_rcBar); });
        DrawTimedStep(pAttr, "[%s]TickQuoteWnd DrawDownPart over elapse(%d millisecs)!",
                      [&]() { DrawQDT4Type6(pDC); });
        return;
    }
    DrawFieldGrid(pDC, nCount, m_cells.m_rcUpper, pFields, nGap, nFixed, FALSE, TRUE);
    DrawBar(pDC, m_cells.m_rcBar);
    // Type 9 fits its depth columns to the whole rectangle, the other types to the lower area
    // only. The rows are drawn in the lower area in both cases.
    DrawLevelTable(pDC, m_cells.m_rcLower, kLevelRows, nType == 9 ? rc : m_cells.m_rcLower, 10, TRUE);
}

// Makes the same choice between bars and plain rows as DrawLevelTable, but also remembers the last
// lower widths and gap, so that the area is wiped only when the columns have moved.
void CTickQuoteWnd::DrawQDT4Type6(CDC* pDC)
{
    // One row more than there are levels: the default of 5 levels gives 6 rows, the same as
    // kLevelRows.
    const int nRows = GetLevelCount() + 1;
    // Measured before SaveUpperWidths, so the restored widths at the end already take the header
    // and price texts into account.
    CalcLevelHeaderWidths(pDC);
    CalcLevelPriceWidths(pDC);
    const CRect rcLower = m_cells.m_rcLower;
    int nGap = 10;
    CArray<int, int> arrSaved;
    SaveUpperWidths(arrSaved);
    ResetLowerWidths();
    CalcLevelColumnWidths(pDC);
    CalcLevelBarWidths(pDC);
    int nFixed = FitLowerColumns(rcLower, &nGap);
    if (m_anLowerWidth[1] < 50 || m_anLowerWidth[4] < 50 || GetMaxLevelVolume() < 1) {
        nGap = 5;
        ResetUpperWidths(TRUE);
        CalcLevelHeaderWidths(pDC);
        EqualiseOuterColumns();
        CalcLevelPriceWidths(pDC);
        nFixed = FitLevelColumns(rcLower, &nGap);
        m_nLastLowerGap = nGap;
        RememberLastWidths(m_anLastLowerWidth, m_anLowerWidth, 6);
        DrawLevelsNoBar(pDC, rcLower, nGap, nFixed, kLevelRows);
    } else {
        m_nLastLowerGap = nGap;
        // Moved columns would leave old figures between the new ones, hence the fill.
        // RememberLastWidths has to stand first in the condition: behind the null test it would be
        // skipped without a colour set, and the stored widths would go stale.
        if (RememberLastWidths(m_anLastLowerWidth, m_anLowerWidth, 6) && m_pBoardColorSet != NULL)
            pDC->FillSolidRect(&rcLower, m_pBoardColorSet->GetColor(20));
        DrawLevelsWithBar(pDC, rcLower, nGap, nFixed, nRows);
    }
    RestoreUpperWidths(arrSaved);
}

// Works on template row 12 whatever the symbol type is. The depth table is fitted to the whole
// rectangle but drawn in the lower area.
void CTickQuoteWnd::DrawQDT5(CDC* pDC, CRect rc, CStockAttr* pAttr)
{
    if (pDC == NULL || pAttr == NULL)
        return;
    int nGap = 5;
    const int nFixed = FitUpperColumns(rc, &nGap);
    DrawFieldGridFrom(pDC, 0, m_aQDTCount[12][0], m_cells.m_rcUpper, m_aQDTField[12], nGap, nFixed, FALSE, TRUE);
    DrawBar(pDC, m_cells.m_rcBar);
    CalcLevelHeaderWidths(pDC);
    CalcLevelPriceWidths(pDC);
    FitUpperColumns(m_cells.m_rcLower, &nGap);
    DrawLevelTable(pDC, m_cells.m_rcLower, kLevelRows, rc, 10, TRUE);
}

// Attribute 8 chooses the board. Values 0 and 1 use template row 16, where 1 adds the row's lower
// fields and 0 a depth table; other values use row 1 with the optional extra pair. Every block
// that shares the upper columns is measured before the single fit, so that their columns line up.
// After that, y moves down by the height each block reports.
void CTickQuoteWnd::DrawQDT6(CDC* pDC, CRect rc, CStockAttr* pAttr)
{
    if (pDC == NULL || pAttr == NULL)
        return;
    CString strLevelAttr;
    const int e = GetExtAttrV1(8, GetStockKey(), &strLevelAttr);
    const int* pType16 = m_aQDTField[16];
    const int* pType1 = m_aQDTField[1];
    const int nUpper16 = m_aQDTCount[16][0];
    const int nUpper1 = m_aQDTCount[1][0];
    int nGap = 5;
    ResetUpperWidths(FALSE);
    if (e == 0 || e == 1) {
        CalcTitleWidths(pDC, nUpper16, pType16);
        CalcValueWidthsFrom(pDC, 0, nUpper16, pType16);
        if (e == 0) {
            CalcLevelHeaderWidths(pDC);
            CalcLevelPriceWidths(pDC);
        } else {
            CalcValueWidthsFrom(pDC, QDT_LOWER_FIRST, m_aQDTCount[16][1], pType16);
        }
    } else {
        CalcTitleWidths(pDC, nUpper1, pType1);
        CalcValueWidths(pDC, nUpper1, pType1);
        CalcLevelHeaderWidths(pDC);
        CalcLevelPriceWidths(pDC);
        CalcExtraWidths(pDC, pAttr);
    }
    const int nFixed = FitUpperColumns(rc, &nGap);
    const int h = GetRowHeight();
    int y = rc.top;
    if (e == 0 || e == 1) {
        // DrawFieldRows returns the number of fields, two to a row, so half of it is the number of
        // rows: 10 fields at a row height of 18 give 18 * 10 / 2 = 90, or five rows. Skipped level
        // fields are not counted, yet their rows keep their place, so y meets the end of the block
        // only if they stand in the last rows.
        y += h * DrawFieldRows(pDC, 0, nUpper16, rc, pType16, nGap, nFixed, TRUE) / 2;
        if (e == 1)
            y += DrawLowerOrBest(pDC, CRect(rc.left, y, rc.right, rc.bottom), pAttr, pType16, m_aQDTCount[16][1],
                                 nGap, nFixed);
    } else {
        y += h * DrawFieldRows(pDC, 0, nUpper1, rc, pType1, nGap, nFixed, FALSE) / 2;
        y += DrawExtraRows(pDC, CRect(rc.left, y, rc.right, rc.bottom), pAttr, nGap, nFixed);
    }
    DrawBarAndLevels(pDC, rc, y, pAttr, e, strLevelAttr);
}

// Returns a static pair of field numbers for sub types 2 and 201 to 204, and null for the rest.
// The caller must not free it. Measuring and drawing both ask here, so they cannot disagree on
// whether the pair exists.
const int* CTickQuoteWnd::GetExtraFields(CStockAttr* pAttr)
{
    static const int s_anExtra[2] = {130, 186};
    const int nSubType = pAttr->GetSubType();
    return nSubType == 2 || (nSubType >= 201 && nSubType <= 204) ? s_anExtra : NULL;
}

void CTickQuoteWnd::CalcExtraWidths(CDC* pDC, CStockAttr* pAttr)
{
    if (const int* pExtra = GetExtraFields(pAttr)) {
        CalcTitleWidths(pDC, 2, pExtra);
        CalcValueWidths(pDC, 2, pExtra);
    }
}

// Returns the height used, for the caller to add to y: the pair fills one row, so 2 fields at
// height 18 give 18. Without extra fields, or when the row does not fit, the result is 0.
int CTickQuoteWnd::DrawExtraRows(CDC* pDC, CRect rc, CStockAttr* pAttr, int nGap, int nFixed)
{
    const int* pExtra = GetExtraFields(pAttr);
    return pExtra != NULL ? GetRowHeight() * DrawFieldRows(pDC, 0, 2, rc, pExtra, nGap, nFixed, FALSE) / 2 : 0;
}

// The one symbol whose ID equals string resource 60085 gets the best bid and ask in place of the
// template's lower fields. The returned height is based on nLower in both cases, so what follows
// starts at the same y for that symbol too.
int CTickQuoteWnd::DrawLowerOrBest(CDC* pDC, CRect rcRest, CStockAttr* pAttr, const int* pFields, int nLower,
                                   int nGap, int nFixed)
{
    CString strSymbol;
    CString strID;
    strSymbol.LoadString(60085);
    pAttr->GetID(strID, 0);
    static const int s_anBest[2] = {MU_FIELD_BID1, MU_FIELD_ASK1};
    // The test for an empty string keeps a missing resource from matching an empty ID.
    if (!strSymbol.IsEmpty() && strID == strSymbol)
        DrawFieldRows(pDC, 0, 2, rcRest, s_anBest, nGap, nFixed, FALSE);
    else
        DrawFieldRows(pDC, QDT_LOWER_FIRST, nLower, rcRest, pFields, nGap, nFixed, FALSE);
    return GetRowHeight() * nLower / 2;
}

// Starts at y, below the rows already drawn. A hidden bar takes no height and the levels move up;
// a bar that does not fit ends the drawing, levels included.
void CTickQuoteWnd::DrawBarAndLevels(CDC* pDC, CRect rc, int y, CStockAttr* pAttr, int nLevelAttr,
                                     const CString& strLevelAttr)
{
    const int h = GetRowHeight();
    if (IsBarShown(pAttr)) {
        const CRect rcBar(rc.left, y, rc.right, y + h);
        if (rcBar.bottom > rc.bottom)
            return;
        DrawBar(pDC, rcBar);
        y += h;
    }
    if (nLevelAttr == 1)
        return;
    const CRect rcLevels(rc.left, y, rc.right, rc.bottom);
    // Without an attribute text the table gets the standard 6 rows. With one, the value sets the
    // rows plus one, so 10 gives 11, and a value of 0 or less draws no table.
    if (strLevelAttr.IsEmpty())
        DrawLevelTable(pDC, rcLevels, kLevelRows, rc, 5, FALSE);
    else if (nLevelAttr > 0)
        DrawLevelTable(pDC, rcLevels, nLevelAttr + 1, rc, 5, FALSE);
}

// Draws template row 27 and puts the broker table one pixel below it. The broker columns have
// their own reset, measure and fit, which must follow the drawing of the upper rows because nFixed
// and nGap are used again.
void CTickQuoteWnd::DrawQDT7(CDC* pDC, CRect rc, CStockAttr* pAttr)
{
    if (pDC == NULL || pAttr == NULL)
        return;
    const int* pFields = m_aQDTField[27];
    const int nUpper = m_aQDTCount[27][0];
    int nGap = 5;
    ResetUpperWidths(FALSE);
    CalcTitleWidths(pDC, nUpper, pFields);
    CalcValueWidthsFrom(pDC, 0, nUpper, pFields);
    CalcLevelHeaderWidths(pDC);
    CalcLevelPriceWidths(pDC);
    int nFixed = FitUpperColumns(rc, &nGap);
    DrawFieldRows(pDC, 0, nUpper, rc, pFields, nGap, nFixed, FALSE);
    const int y = rc.top + GetRowHeight() * nUpper / 2 + 1;
    ResetBrokerWidths();
    CalcBrokerWidths(pDC);
    nFixed = FitBrokerColumns(rc, &nGap);
    DrawBrokerTable(pDC, CRect(rc.left, y, rc.right, rc.bottom), nGap, nFixed);
}

// Fields are stored column by column: the first half of the list fills the left side, the second
// half the right. With 16 fields there are 8 rows, and row 2 shows entries 2 and 10. An odd last
// entry is left out. Returns the number of fields drawn, counting title and value cells that start
// inside the rectangle and halving the sum.
int CTickQuoteWnd::DrawFieldTable(CDC* pDC, int nCount, CRect rc, const int* pFields, int nGap, int nFixedWidth,
                                  BOOL bSkipLevelFields)
{
    const int h = GetRowHeight();
    const int nRows = nCount / 2;
    int nColumns = 0;
    // A row height of zero draws nothing, where it would otherwise stack the rows on one line.
    for (int i = 0; i < nRows && h > 0; ++i) {
        const int nTop = rc.top + i * h;
        if (nTop + h > rc.bottom + 1)
            break;
        int x = rc.left;
        int nColumn = 0;
        for (int side = 0; side < 2; ++side) {
            const int nField = pFields[side * nRows + i];
            if (bSkipLevelFields
                && (nField == 49 || nField == 50 || nField == MU_FIELD_BIDVOL1 || nField == MU_FIELD_ASKVOL1))
                continue;
            for (int part = 0; part < 2; ++part, ++nColumn) {
                const BOOL bLast = side == 1 && part == 1;
                int nRight = x + (nFixedWidth != 0 ? nFixedWidth : m_anUpperWidth[nColumn]);
                // With equal widths the last cell is stretched or cut to end one pixel before the
                // right edge, which takes up the rest left by the division.
                if (nFixedWidth != 0 && bLast)
                    nRight = rc.right - 1;
                if (x < rc.right) {
                    const CRect rcCell(x, nTop, nRight, nTop + h);
                    if (part == 0)
                        DrawFieldTitle(pDC, rcCell, rc, nField, 2, DT_RIGHT, FALSE);
                    else
                        DrawFieldValue(pDC, rcCell, rc, nField, 2);
                    ++nColumns;
                }
                x = nRight + nGap;
            }
        }
    }
    return nColumns / 2;
}

// Calls the cell drawing with no device context and an empty rectangle, just to obtain the two
// share texts. Without mode data both strings stay as the caller passed them.
void CTickQuoteWnd::GetBarTexts(CString* pLeft, CString* pRight)
{
    CTickModeData* pData = GetModeData();
    if (pData != NULL)
        DrawSideVolumeCell(NULL, m_pBoardColorSet, CRect(), GetStockKey(), FontHandle(pData->GetFont(1)), pLeft,
                           pRight, GetBarValues());
}

// Measures first, shrinks the fonts if needed, then lays the pieces out from left to right.
// Nothing is drawn unless the bar's bottom edge lies at least one pixel above the bottom of the
// client area, so a bar cut off below is left out altogether.
void CTickQuoteWnd::DrawBar(CDC* pDC, CRect rcBar)
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    CRect rcClient;
    GetClientRect(&rcClient);
    if (pKey == NULL || pData == NULL || m_pBoardColorSet == NULL || rcClient.bottom < rcBar.bottom + 1)
        return;
    CFont* pText = pData->GetFont(0);
    CFont* pDigit = pData->GetFont(1);
    CString strLeft;
    CString strRight;
    GetBarTexts(&strLeft, &strRight);
    CArray<int, int>* pBarValues = GetBarValues();
    CString strSide1;
    CString strSide2;
    strSide1.LoadString(IDS_SIDE1);
    strSide2.LoadString(IDS_SIDE2);
    int d = GetTextWidthCached(pDC, 1, "0", FALSE);
    // Both shares get the width of the wider one, which gives the two sides equal room.
    int v = std::max(GetTextWidthCached(pDC, 1, strLeft, FALSE), GetTextWidthCached(pDC, 1, strRight, FALSE));
    int l = GetTextWidthCached(pDC, 0, strSide1, FALSE);
    int r = GetTextWidthCached(pDC, 0, strSide2, FALSE);
    // Where the labels, the shares and the shortest bar pass the row, all
    // four texts take the largest smaller size that fits, so no share is cut.
    auto needed = [&]() { return l + r + 2 * (v + 3 * d / 2) + 3 * (d / 3) + 30; };
    // The lambda reads d, v, l and r by reference, so each round tests the sizes just measured.
    // When no smaller font is left, the loop ends with the last one that was found.
    for (int nSteps = 1; needed() > rcBar.Width(); ++nSteps) {
        CFontRef* pSmallText = GetSmallerFontOf(nSteps, 0);
        CFontRef* pSmallDigit = GetSmallerFontOf(nSteps, 1);
        if (pSmallText == NULL || pSmallDigit == NULL)
            break;
        pText = pSmallText->GetFont();
        pDigit = pSmallDigit->GetFont();
        d = pSmallDigit->CalcTextSize(pDC, "0").cx;
        v = std::max(pSmallDigit->CalcTextSize(pDC, strLeft).cx, pSmallDigit->CalcTextSize(pDC, strRight).cx);
        l = pSmallText->CalcTextSize(pDC, strSide1).cx;
        r = pSmallText->CalcTextSize(pDC, strSide2).cx;
    }
    const int nKept = d / 3 + l + v + 3 * d / 2;
    const COLORREF crBack = m_pBoardColorSet->GetColor(20);
    // The bar ends where the right-hand texts begin, but stays at least 30 wide. With d = 6, v =
    // 36, l = 24 and a row from 0 to 200, the left texts end at 26 + 45 = 71, nKept is 71, and the
    // larger of 101 and 129 puts the end at 129.
    const int nBarRight = std::max(static_cast<int>(rcBar.left) + l + v + 3 * d / 2 + d / 3 + 30,
                                   static_cast<int>(rcBar.right) - nKept);
    // Left label and share, the bar, then the right label and share, each
    // while it starts within the row.
    const struct {
        CFont* pFont;
        const CString* pText;
        int nWidth;
        int nColor;
        UINT nAlign;
    } texts[] = {{pText, &strSide1, l + d / 3, 29, DT_LEFT}, {pDigit, &strLeft, v + 3 * d / 2, 27, DT_LEFT},
                 {pText, &strSide2, r + d / 3, 28, DT_RIGHT}, {pDigit, &strRight, v + 3 * d / 2, 27, DT_RIGHT}};
    // The loop depends on the order of the array: the bar goes in before entry 2, and entries 1
    // and 3 are the shares to remember.
    int x = rcBar.left;
    for (int i = 0; i < 4; ++i) {
        if (x > rcBar.right)
            return;
        if (i == 2) {
            DrawSideVolumeCell(pDC, m_pBoardColorSet, CRect(x, rcBar.top + 2, nBarRight, rcBar.top + m_szText.cy),
                               pKey, FontHandle(pDigit), NULL, NULL, pBarValues);
            x = nBarRight + d / 3;
        }
        // Tested again because drawing the bar has moved x.
        if (x > rcBar.right)
            return;
        const CRect rc(x, rcBar.top, std::min(static_cast<int>(rcBar.right), x + texts[i].nWidth), rcBar.bottom);
        DrawBarText(pDC, texts[i].pFont, *texts[i].pText, rc, m_pBoardColorSet->GetColor(texts[i].nColor), crBack,
                    texts[i].nAlign);
        if (i == 1 || i == 3)
            RememberBarShare(pDC, pDigit, *texts[i].pText, rc, texts[i].nAlign);
        x = rc.right;
    }
}

// Stores a share with the text as shown and the place where it stands. The font must be selected
// first, since GetTextExtent measures with the current one.
void CTickQuoteWnd::RememberBarShare(CDC* pDC, CFont* pFont, const CString& strText, CRect rc, UINT nAlign)
{
    CFontSelectGuard font(pDC, pFont);
    const CSize size = pDC->GetTextExtent(strText);
    // A right-aligned text is measured back from the right edge. Vertically it is centred: a
    // 12-high text in an 18-high row starts 3 below the top.
    const int x = nAlign == DT_RIGHT ? rc.right - size.cx : rc.left;
    // The bar's texts end in an ellipsis where they do not fit.
    m_arrFigure.push_back({strText, size.cx <= rc.Width() ? strText : CString("..."),
                           CRect(CPoint(x, rc.top + (rc.Height() - size.cy) / 2), size)});
}
