/*
 * Paints equal-width buttons along a cell and stores each one's rectangle in its entry as it goes.
 * The mouse hook only updates a single press point for the cell, and the next paint sinks
 * whichever button contains it. A click passes its point to the parent, which matches it against
 * the rectangles of the latest paint.
 */
#include "trade/viewbase/MutRecItemButtons2.h"

#include "trade/viewbase/MutReportCtrl.h"

CMutRecItemButtons2::CMutRecItemButtons2(CRowCmdLinkArray* pLinks, int nButtonWidth, BOOL bRowColors)
    : CMutRecItemButtons(pLinks, nButtonWidth), m_bRowColors(bRowColors)
{
}

int CMutRecItemButtons2::Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs)
{
    DrawStrip(pDrawArgs, FALSE);
    return 0;
}

void CMutRecItemButtons2::DrawStrip(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, BOOL bFaceBehind)
{
    if (pDrawArgs == NULL || pDrawArgs->pDC == NULL || pDrawArgs->pControl == NULL)
        return;
    CPoint pt(0, 0);
    // Sent before the entries are read, so changes the parent makes to them while handling it
    // appear in this same paint.
    pDrawArgs->pControl->SendMessageToParent(pDrawArgs->pRow, this, pDrawArgs->pColumn, NM_ITEMPREDRAW, &pt);
    CDC* pDC = pDrawArgs->pDC;
    const CRect& rcItem = pDrawArgs->rcItem;
    CCellClip clip(pDC, CRect(rcItem.left, rcItem.top - 1, rcItem.right, rcItem.bottom));
    CRowCmdLinkArray* pLinks = GetLinks();
    if (pLinks == NULL || pLinks->GetSize() == 0) {
        if (pDrawArgs->pControl->GetFocus() == pDrawArgs->pControl && pDrawArgs->pRow != NULL
            && pDrawArgs->pRow->IsSelected())
            CMutBaseRecItem::Draw(pDrawArgs);
        return;
    }
    const COLORREF clrFace = ::GetSysColor(COLOR_BTNFACE);
    if (bFaceBehind)
        pDC->FillSolidRect(&rcItem, clrFace);
    const COLORREF clrUnframed = StripRowColor(pDrawArgs, m_bRowColors);
    CRect rcButton(rcItem.left, rcItem.top, rcItem.left + m_nButtonWidth, rcItem.bottom);
    // The offset sits in the loop header, so it also runs after continue and an unframed entry
    // keeps its slot: from left 100 with width 38, entry 2 starts at 176.
    for (int i = 0; i < pLinks->GetSize(); ++i, rcButton.OffsetRect(m_nButtonWidth, 0)) {
        CRowCmdLink* pLink = pLinks->GetLink(i);
        pLink->m_rcHit = rcButton;
        if (!pLink->m_bFramed) {
            if (!bFaceBehind)
                pDC->FillSolidRect(&rcButton, clrUnframed);
            continue;
        }
        pDC->FillSolidRect(&rcButton, clrFace);
        // PtInRect leaves out the right and bottom edges, so in a strip from 100 a press at x 138
        // sinks the second button, not the first.
        DrawCellButtonFrame(pDC, rcButton, rcButton.PtInRect(m_ptPress));
        if (pLink->m_nImage != -1)
            DrawButtonFace(pDrawArgs->pControl->GetPaintManager(), pDC, pDrawArgs->pControl, rcButton.left, rcButton.top,
                rcButton.right, rcButton.bottom, pLink->m_nImage);
    }
}

void CMutRecItemButtons2::OnMouseMove(UINT nFlags, CPoint point, CXTPReportControl*)
{
    TrackPressPoint(nFlags, point, m_ptPress);
}

BOOL CMutRecItemButtons2::OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs)
{
    return SendClickPoint(this, pClickArgs, m_ptPress);
}
