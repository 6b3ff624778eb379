/*
 * Draws a strip of equal-width buttons whose links are shared by the list's rows. Each drawing
 * first lets the owner set the links for the row, then walks them from left to right. The mouse
 * point kept by OnMouseMove picks the highlighted button and is what a click passes on.
 */
#include "trade/viewbase/RecordItemVirtualButtons.h"

#include "trade/viewbase/MutReportCtrl.h"

IMPLEMENT_DYNAMIC(CRecordItemVirtualButtons, CMutBaseRecItem)

CRecordItemVirtualButtons::CRecordItemVirtualButtons(CRowCmdLinkArray* pLinks, int nButtonWidth, BOOL bRowColors)
    : CMutRecItemButtons(pLinks, nButtonWidth), m_bRowColors(bRowColors)
{
}

int CRecordItemVirtualButtons::Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs)
{
    if (pDrawArgs == NULL || pDrawArgs->pDC == NULL || pDrawArgs->pControl == NULL)
        return 0;
    CPoint pt(0, 0);
    // This must come before the links are read, or the strip would show the flags left by the row
    // drawn before.
    pDrawArgs->pControl->SendMessageToParent(pDrawArgs->pRow, this, pDrawArgs->pColumn, NM_ITEMPREDRAW, &pt);
    CRowCmdLinkArray* pLinks = GetLinks();
    if (pLinks == NULL)
        return 0;
    CDC* pDC = pDrawArgs->pDC;
    CCellClip clip(pDC, pDrawArgs->rcItem);
    const COLORREF clrHidden = StripRowColor(pDrawArgs, m_bRowColors);
    const CRect& rcItem = pDrawArgs->rcItem;
    CRect rcButton(rcItem.left, rcItem.top, rcItem.left + m_nButtonWidth, rcItem.bottom);
    for (int i = 0; i < pLinks->GetSize(); ++i, rcButton.OffsetRect(m_nButtonWidth, 0)) {
        CRowCmdLink* pLink = pLinks->GetLink(i);
        // Hidden buttons get a place too, so the later ones don't shift: with left 100 and width
        // 20 the places are 100 to 120, 120 to 140. Each drawn row overwrites them.
        pLink->m_rcHit = rcButton;
        if (!pLink->m_bFramed) {
            pDC->FillSolidRect(&rcButton, clrHidden);
            continue;
        }
        pDC->FillSolidRect(&rcButton, ::GetSysColor(COLOR_BTNFACE));
        DrawCellButtonFrame(pDC, rcButton, rcButton.PtInRect(m_ptMouse));
        if (pLink->m_nImage != -1)
            DrawButtonFace(pDrawArgs->pControl->GetPaintManager(), pDC, pDrawArgs->pControl, rcButton.left, rcButton.top,
                rcButton.right, rcButton.bottom, pLink->m_nImage);
    }
    return 0;
}

void CRecordItemVirtualButtons::OnMouseMove(UINT, CPoint point, CXTPReportControl*)
{
    m_ptMouse = point;
}

BOOL CRecordItemVirtualButtons::OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs)
{
    return SendClickPoint(this, pClickArgs, m_ptMouse);
}
