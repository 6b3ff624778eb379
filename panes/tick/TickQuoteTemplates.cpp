#include "panes/tick/TickQuoteCells.h"
#include "outside/muStock/StockAttr.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickQuoteWnd.h"

#include <algorithm>
#include <iterator>

void CTickQuoteCells::LayoutGrid(CRect rc, int nRowHeight, int nGap, int nRows, const int* anLeftWidths,
                                 const int* anRightWidths)
{
    nRows = std::min(nRows, UPPER_CELLS / 2);
    m_rcUpper.SetRect(rc.left, rc.top, rc.right, rc.top + nRows * nRowHeight);
    m_rcBar.SetRect(rc.left, m_rcUpper.bottom + 1, rc.right, m_rcUpper.bottom + 1 + nRowHeight);
    m_rcLower.SetRect(rc.left, m_rcBar.bottom + 1, rc.right, std::max(rc.bottom, m_rcBar.bottom + 1));
    LayoutRows(m_aUpperCell, rc, rc.top, nRowHeight, nGap, nRows, anLeftWidths, anRightWidths, TRUE);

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

void CTickQuoteWnd::LayoutGridOf(CDC* pDC, CRect rc, const int* pFields, int nCount)
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL || pData->GetFont(0) == NULL || pFields == NULL)
        return;
    int anWidths[CTickQuoteCells::UPPER_CELLS] = {};
    nCount = std::min(nCount, CTickQuoteCells::UPPER_CELLS);
    MeasureTitles(pDC, pFields, nCount, anWidths);
    m_cells.LayoutGrid(rc, GetRowHeight(), GetTextGap(pDC), nCount / 2, anWidths, anWidths + nCount / 2);
}

void CTickQuoteWnd::CalcQDT_4(CDC* pDC, CRect rc, CStockAttr* pAttr)
{
    int nCount = 0;
    const int* pFields = GetTemplate4Fields(pAttr->GetSymbolType(), &nCount);
    LayoutGridOf(pDC, rc, pFields, nCount);
}

void CTickQuoteWnd::CalcQDT_5(CDC* pDC, CRect rc, CStockAttr* pAttr)
{
    const int nType = pAttr->GetSymbolType();
    LayoutGridOf(pDC, rc, m_aQDTField[nType], m_aQDTCount[nType][0]);
}
