// The splitter between the option pane's tables and its quote band: where
// it starts, its cursor, and its drag, tracked by an inverted bar.
#include "panes/option/OptionPaneWnd.h"

#include "panes/option/OptionModeData.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/HalftoneBrush.h"

// An empty kept rectangle means that no place was stored, so the default is used.
void COptionPaneWnd::InitSplitter()
{
    COptionModeData* pData = GetOptionModeData();
    if (pData == NULL)
        return;
    const CRect rcKept = pData->GetSeparator();
    if (rcKept.IsRectEmpty())
        SetDefaultSplitter();
    else
        m_rcSplitter = rcKept;
}

void COptionPaneWnd::SetDefaultSplitter()
{
    CRect rc;
    GetClientRect(&rc);
    if (rc.IsRectEmpty())
        return;
    rc.DeflateRect(2, 2);
    // With the inset area from 2 to 402, the bar runs from 203 to 205, just below the middle.
    const int nTop = rc.top + rc.Height() / 2 + 1;
    m_rcSplitter.SetRect(rc.left, nTop, rc.right, nTop + 2);
}

void COptionPaneWnd::SetSplitterCursor(int x, int y)
{
    if (m_rcSplitter.IsRectEmpty())
        return;
    // During a drag the sizing cursor stays, even when the mouse is off the two-pixel bar.
    const BOOL bOver = m_rcSplitter.PtInRect(CPoint(x, y)) || (m_bSplitterDown && m_bSplitterDrag);
    ::SetCursor(::LoadCursor(NULL, bOver ? IDC_SIZENS : IDC_ARROW));
}

void COptionPaneWnd::DragSplitter(int, int y)
{
    if (!m_bSplitterDown || !m_bSplitterDrag)
        return;
    CClientDC dc(this);
    m_bBusy = TRUE;
    int nTop = m_rcBody.top + 2;
    // Never over the month selector that stands on the tables' header.
    if (m_cboMonth.GetSafeHwnd() != NULL) {
        CRect rcCombo;
        m_cboMonth.GetWindowRect(&rcCombo);
        ScreenToClient(&rcCombo);
        if (rcCombo.Height() > 0)
            nTop = rcCombo.bottom + 2;
    }
    const int nBottom = m_rcQuoteBand[1].bottom - m_rcSpotLine.Height() - 2;
    // A position outside the limits is ignored, so the bar stays at its last valid place instead
    // of snapping to the limit.
    if (y < nTop || y > nBottom)
        return;
    // Inverting the same area twice restores it, so the bar is drawn at its old place to erase it,
    // moved, then drawn at the new one.
    DrawSplitterTrack(&dc);
    InvalidateRect(&m_rcSplitter, TRUE);
    m_rcSplitter.top = y - 1;
    m_rcSplitter.bottom = y + 1;
    DrawSplitterTrack(&dc);
}

void COptionPaneWnd::DrawSplitterTrack(CDC* pDC)
{
    if (pDC == NULL)
        return;
    // If no brush can be made, the area is plainly inverted. Either way a second drawing undoes
    // the first, which the drag relies on.
    HBRUSH hBrush = ::CreateHalftoneBrush();
    HGDIOBJ hOld = hBrush != NULL ? ::SelectObject(pDC->m_hDC, hBrush) : NULL;
    ::PatBlt(pDC->m_hDC, m_rcSplitter.left, m_rcSplitter.top, m_rcSplitter.Width(), m_rcSplitter.Height(),
        hBrush != NULL ? PATINVERT : DSTINVERT);
    if (hBrush != NULL) {
        ::SelectObject(pDC->m_hDC, hOld);
        ::DeleteObject(hBrush);
    }
}

BOOL COptionPaneWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (pWnd != this || !m_bShowQuote || m_rcSplitter.IsRectEmpty())
        return CPaneWnd::OnSetCursor(pWnd, nHitTest, message);
    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    SetSplitterCursor(pt.x, pt.y);
    return TRUE;
}
