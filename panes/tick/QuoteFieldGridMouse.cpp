#include "panes/tick/QuoteFieldGrid.h"

namespace {

constexpr int kNameField = 2;
constexpr short kWheelNotch = 120;

} // namespace

BOOL CQuoteFieldGrid::IsOnSymbolLink(CPoint pt, int* pRow) const
{
    const int nNameCol = FindColumnOfField(kNameField);
    int nRow = -1;
    int nCol = -1;
    CRect rcCell;
    if (nNameCol < 0 || !HitTestCell(pt.x, pt.y, &nRow, &nCol, &rcCell) || nCol != nNameCol)
        return FALSE;
    const int nPos = m_nTopRow + nRow;
    if (nPos < 0 || nPos >= m_nRowCount)
        return FALSE;
    if (pRow != NULL)
        *pRow = nPos;
    return TRUE;
}

void CQuoteFieldGrid::OnMouseMove(UINT nFlags, CPoint point)
{
    int nRow = -1;
    if (!IsOnSymbolLink(point, &nRow))
        nRow = -1;
    if (nRow != m_nHoverRow) {
        InvalidateRow(m_nHoverRow - m_nTopRow, FALSE);
        m_nHoverRow = nRow;
        InvalidateRow(nRow - m_nTopRow, FALSE);
    }
    CTableWndBase::OnMouseMove(nFlags, point);
}

BOOL CQuoteFieldGrid::OnMouseWheel(UINT, short zDelta, CPoint)
{
    CWnd* pParent = GetParent();
    if (pParent == NULL || zDelta == 0 || zDelta % kWheelNotch != 0)
        return TRUE;
    pParent->SendMessage(WM_VSCROLL, MAKEWPARAM(zDelta < 0 ? SB_PAGEDOWN : SB_PAGEUP, 0), 0);
    return TRUE;
}
