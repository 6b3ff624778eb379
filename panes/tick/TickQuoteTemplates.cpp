#include "panes/tick/TickQuoteCells.h"

#include <algorithm>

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
