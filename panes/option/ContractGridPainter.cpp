/*
 * Turns the measured column sizes into one cell rectangle per column, laid from left to right.
 * Layout returns FALSE, leaving the cells untouched, unless there are two or three columns, all
 * measured, and an area to fill.
 */
#include "panes/option/ContractGridPainter.h"

#include <algorithm>

int CContractGridPainter::GetMeasuredWidth() const
{
    if (m_columnSizes.empty())
        return -1;
    int nSum = 0;
    for (const CRect& r : m_columnSizes)
        nSum += r.Width();
    return nSum;
}

BOOL CContractGridPainter::LayoutColumns(CRect rc)
{
    const int nWidth = GetMeasuredWidth();
    if ((m_nCols != 2 && m_nCols != 3) || static_cast<int>(m_columnSizes.size()) < m_nCols || nWidth <= 0
        || rc.IsRectEmpty())
        return FALSE;
    int nShare = m_nCols - 1;
    for (int c = 0; c < m_nCols; ++c)
        if (m_columnSizes[static_cast<size_t>(c)].Width() <= 0)
            --nShare;
    const int nSpare = nShare >= 1 ? (rc.Width() - nWidth) / nShare : 0;
    // The titles: the first of two columns, the middle of three.
    const int nFixed = m_nCols == 2 ? 0 : 1;
    int wFixed = m_columnSizes[static_cast<size_t>(nFixed)].Width();
    const int nWide = m_rcWideChar.Width();
    const int nLeast = nWide > 0 ? 3 * nWide : wFixed / 2;
    // Measured widths 50, 80 and 50 in an area 160 wide give nSpare -20 / 2 = -10. The title
    // column shrinks to 60, above a floor of 48 for a wide character of 16, and each other column
    // gets (160 - 60) / 2 = 50.
    if (nSpare < 0) {
        wFixed += (m_nCols - 1) * nSpare;
        if (wFixed <= nLeast)
            wFixed = nLeast;
    }
    const int wOther = std::max((rc.Width() - wFixed) / (m_nCols - 1), 0);
    m_cells.clear();
    int x = rc.left;
    for (int c = 0; c < m_nCols; ++c) {
        const int w = c == nFixed ? wFixed : wOther;
        m_cells.emplace_back(x, rc.top, x + w, rc.top + m_columnSizes[static_cast<size_t>(c)].Height());
        x += w;
    }
    return TRUE;
}
