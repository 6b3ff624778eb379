/*
 * Lays out the two-column field grid of the quote window and draws single texts into its cells.
 * CalcQDT_4 takes its field list from fixed tables and CalcQDT_5 from m_aQDTField; both pass it to
 * LayoutGridOf, which measures captions and values before the cells are placed. DrawCellText
 * narrows a text that is too wide in stages, first by a smaller font and then by an ellipsis.
 * Figures it draws are also recorded in m_arrFigure.
 */
#include "panes/tick/TickQuoteCells.h"
#include "panes/tick/CellFontFit.h"
#include "base/FontRef.h"
#include "base/FontSelectGuard.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickQuoteTexts.h"
#include "panes/tick/TickQuoteWnd.h"
#include "quotedata/DrawPrimitives.h"

#include <algorithm>
#include <iterator>

namespace {

// Template 4: the rows' fields, the left column then the right.
const int kStockFields[] = {48, 78, 79, 8, 9, 77, 225, 14, 96, 47, 51, 52, 13, 6, 7, 158, 15, 206};
const int kFutureFields[] = {48, 78, 79, 217, 8, 9, 77, 47, 51, 52, 13, 37, 6, 7};
const int kOptionFields[] = {48, 78, 79, 114, 8, 9, 77, 47, 51, 52, 13, 37, 6, 7};

} // namespace

const int* CTickQuoteWnd::GetTemplate4Fields(int nSymbolType, int* pCount)
{
    switch (nSymbolType) {
    case 1:
        *pCount = static_cast<int>(std::size(kStockFields));
        return kStockFields;
    case 6:
        *pCount = static_cast<int>(std::size(kFutureFields));
        return kFutureFields;
    case 9:
        *pCount = static_cast<int>(std::size(kOptionFields));
        return kOptionFields;
    default:
        *pCount = 0;
        return NULL;
    }
}

// Without mode data, font 0 or a field list this returns before touching m_cells, which is how a
// symbol type without a template 4 list ends.
void CTickQuoteWnd::LayoutGridOf(CDC* pDC, CRect rcArea, const int* pFields, int nRows, int nUpperHeight)
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL || pData->GetFont(0) == NULL || pFields == NULL)
        return;
    nRows = std::min(nRows, CTickQuoteCells::UPPER_CELLS / 2);
    int anWidths[CTickQuoteCells::UPPER_CELLS] = {};
    // Widths grow by maximum, so stale ones must be cleared before the captions are measured.
    ResetUpperWidths(FALSE);
    CalcTitleWidths(pDC, 2 * nRows, pFields);
    TitleColumnsOf(2 * nRows, anWidths);
    CStockKey* pKey = GetStockKey();
    int nType = 0;
    if (pKey != NULL && GetQDTType(pKey, &nType))
        m_laidValues = MeasureLayoutValues(pDC, pKey, nType);
    // The right column's caption widths follow the left's, so with 9 rows they start at
    // anWidths[9].
    m_cells.LayoutGrid(rcArea, GetRowHeight(), GetTextGap(pDC), nRows, nUpperHeight, anWidths, anWidths + nRows,
                       m_laidValues);
}

void CTickQuoteWnd::CalcQDT_4(CDC* pDC, CRect rcArea, CStockKey* pKey)
{
    int nCount = 0;
    const int* pFields = GetTemplate4Fields(GetTemplateRow(pKey), &nCount);
    LayoutGridOf(pDC, rcArea, pFields, nCount / 2, nCount / 2 * GetRowHeight());
}

void CTickQuoteWnd::CalcQDT_5(CDC* pDC, CRect rcArea, CStockKey* pKey)
{
    const int nType = pKey->GetSymbolType();
    if (nType < 0 || nType >= QDT_SYMBOL_TYPES)
        return;
    // An odd count leaves its last field out but its half row in the height.
    const int nCount = std::clamp(m_aQDTCount[nType][0], 0, CTickQuoteCells::UPPER_CELLS);
    // Multiplying before halving keeps the half row: 7 fields at a row height of 20 give 3 rows
    // and a height of 70.
    LayoutGridOf(pDC, rcArea, m_aQDTField[nType], nCount / 2, GetRowHeight() * nCount / 2);
}

CFontRef* CTickQuoteWnd::GetSmallerFontOf(int nSteps, int nFontType)
{
    return CCellFontFit::SmallerFontOf(GetModeData(), nSteps, nFontType);
}

CFontRef* CTickQuoteWnd::FitCellFont(CDC* pDC, const CString& strText, int nWidth, int nFontType)
{
    return CCellFontFit::FitFont(pDC, GetModeData(), strText, nWidth, nFontType);
}

void CTickQuoteWnd::DrawCellText(CDC* pDC, CString strText, const CRect* pRect, UINT nFlags, CFontRef* pFont,
                                 int nFontType)
{
    const CString strFull = strText;
    CSize size = pDC->GetTextExtent(strText);
    // Figure handling wins when both flags are set, but it needs pFont as well.
    const BOOL bFigure = (nFlags & kCellShorten) != 0 && pFont != NULL;
    const BOOL bCaption = (nFlags & kCellEndEllipsis) != 0;
    CFontRef* pFitted = NULL;
    if ((bFigure || bCaption) && size.cx > pRect->Width())
        pFitted = FitCellFont(pDC, strText, pRect->Width(), bFigure ? nFontType : 0);
    CFontSelectGuard font(pDC, pFitted != NULL ? pFitted->GetFont() : NULL);
    if (pFitted != NULL) {
        // The selected font may have changed, so the earlier extent no longer holds.
        size = pDC->GetTextExtent(strText);
        if (bFigure)
            pFont = pFitted;
    }
    if (bFigure && size.cx > pRect->Width()) {
        FitTextLeftEllipsis(pDC, pFont, &strText, *pRect);
        size = pDC->GetTextExtent(strText);
    } else if (bCaption && size.cx > pRect->Width()) {
        CRect rc = *pRect;
        pDC->DrawText(strText, &rc,
                      DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | ((nFlags & 2) != 0 ? DT_RIGHT : 0));
        return;
    }
    const int y = pRect->top + (pRect->Height() - size.cy) / 2;
    const int x = (nFlags & 2) != 0 ? pRect->right - size.cx : pRect->left;
    pDC->TextOut(x, y, strText);
    // Keeps the full text beside the drawn one, with the rectangle the text really covers rather
    // than the whole cell.
    if (bFigure)
        m_arrFigure.push_back({strFull, strText, CRect(CPoint(x, y), size)});
}
