#include "panes/tick/TickQuoteCells.h"
#include "base/FontRef.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickQuoteTexts.h"
#include "panes/tick/TickQuoteWnd.h"
#include "quotedata/DrawPrimitives.h"

#include <algorithm>
#include <iterator>

void CTickQuoteCells::LayoutGrid(CRect rc, int nRowHeight, int nGap, int nRows, int nUpperHeight,
                                 const int* anLeftWidths, const int* anRightWidths)
{
    nRows = std::min(nRows, UPPER_CELLS / 2);
    m_rcUpper.SetRect(rc.left, rc.top, rc.right, rc.top + nUpperHeight);
    m_rcBar.SetRect(rc.left, m_rcUpper.bottom + 1, rc.right, m_rcUpper.bottom + 1 + nRowHeight);
    m_rcLower.SetRect(rc.left, m_rcBar.bottom + 1, rc.right, std::max(rc.bottom, m_rcBar.bottom + 1));
    LayoutRows(m_aUpperCell, rc, rc.top, nRowHeight, nGap, nRows, anLeftWidths, anRightWidths, TRUE,
               rc.left + (rc.Width() - nGap) / 2);

    const int nColumnWidth = (rc.Width() - 10) / 6;
    int nLeft = m_rcLower.left;
    for (int c = 0; c < 6; ++c) {
        const int nRight = c < 5 ? std::max(nLeft, nLeft + nColumnWidth) : std::max(nLeft, static_cast<int>(m_rcLower.right));
        for (int r = 0; r < 6; ++r) {
            const int nTop = m_rcLower.top + r * nRowHeight;
            const CRect rcCell(nLeft, nTop, nRight, std::max(nTop, nTop + nRowHeight));
            m_aLowerCell[c * 6 + r].rcTitle = rcCell;
            m_aLowerCell[c * 6 + r].rcValue = rcCell;
        }
        nLeft = nRight + 2;
    }
}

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

void CTickQuoteWnd::LayoutGridOf(CDC* pDC, CRect rcArea, const int* pFields, int nRows, int nUpperHeight)
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL || pData->GetFont(0) == NULL || pFields == NULL)
        return;
    nRows = std::min(nRows, CTickQuoteCells::UPPER_CELLS / 2);
    int anWidths[CTickQuoteCells::UPPER_CELLS] = {};
    ResetUpperWidths(FALSE);
    CalcTitleWidths(pDC, 2 * nRows, pFields);
    TitleColumnsOf(2 * nRows, anWidths);
    m_cells.LayoutGrid(rcArea, GetRowHeight(), GetTextGap(pDC), nRows, nUpperHeight, anWidths, anWidths + nRows);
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
    LayoutGridOf(pDC, rcArea, m_aQDTField[nType], nCount / 2, GetRowHeight() * nCount / 2);
}

void CTickQuoteWnd::DrawCellText(CDC* pDC, CString strText, const CRect* pRect, UINT nFlags, CFontRef* pFont)
{
    CSize size = pDC->GetTextExtent(strText);
    if ((nFlags & 0x8000) != 0 && pFont != NULL && size.cx > pRect->Width()) {
        FitTextLeftEllipsis(pDC, pFont, &strText, *pRect);
        size = pDC->GetTextExtent(strText);
    }
    const int y = pRect->top + (pRect->Height() - size.cy) / 2;
    const int x = (nFlags & 2) != 0 ? pRect->right - size.cx : pRect->left;
    pDC->TextOut(x, y, strText);
}
