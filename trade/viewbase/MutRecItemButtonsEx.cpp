/*
 * Paints the shown entries of a strip side by side and keeps a pressed flag in each entry. Drawing
 * records the hit rectangles, the mouse hook tests presses against them, and the next drawing
 * reads the flags to sink the frames.
 */
#include "trade/viewbase/MutRecItemButtonsEx.h"

#include "trade/viewbase/MutReportCtrl.h"

CMutRecItemButtonsEx::CMutRecItemButtonsEx(CRowCmdLinkArray* pLinks, int nButtonWidth)
    : CMutRecItemButtons(pLinks, nButtonWidth)
{
}

int CMutRecItemButtonsEx::Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs)
{
    if (pDrawArgs == NULL || pDrawArgs->pDC == NULL || pDrawArgs->pControl == NULL)
        return 0;
    CDC* pDC = pDrawArgs->pDC;
    CRect rcItem = pDrawArgs->rcItem;
    CCellClip clip(pDC, rcItem);
    CXTPReportPaintManager* pPaintManager = pDrawArgs->pControl->GetPaintManager();
    pPaintManager->m_clrWindowText.SetCustomValue(RGB(0x80, 0x80, 0x80));
    pDC->FillSolidRect(&rcItem, ::GetSysColor(COLOR_BTNFACE));
    CRowCmdLinkArray* pLinks = GetLinks();
    if (pLinks == NULL)
        return 0;
    CRect rcButton(rcItem.left, rcItem.top, rcItem.left + m_nButtonWidth, rcItem.bottom);
    for (int i = 0; i < pLinks->GetSize(); ++i) {
        // GetLink casts without a check, so the list must hold only CRowCmdLinkEx entries.
        CRowCmdLinkEx* pLink = GetLink(i);
        // A skipped entry keeps the rectangle of an earlier drawing, which is why OnMouseMove
        // tests m_bShown as well.
        if (!pLink->m_bShown)
            continue;
        CRect rcFrame = rcButton;
        CRect rcFace = rcButton;
        // The count includes hidden entries. A lone entry gets the whole cell as frame and hit
        // area, with its face centred: in a cell 100 wide, a face of 38 moves right by 31.
        if (pLinks->GetSize() == 1) {
            rcFrame = rcItem;
            rcFace.OffsetRect((rcItem.Width() - m_nButtonWidth) / 2, 0);
        }
        pLink->m_rcHit = rcFrame;
        if (pLink->m_bFramed)
            DrawCellButtonFrame(pDC, rcFrame, pLink->m_bPressed);
        if (pLink->m_nImage != -1) {
            DrawButtonFace(pPaintManager, pDC, pDrawArgs->pControl, rcFace.left, rcFace.top, rcFace.right, rcFace.bottom,
                pLink->m_nImage);
            rcButton.OffsetRect(m_nButtonWidth, 0);
        }
    }
    return 0;
}

void CMutRecItemButtonsEx::OnMouseMove(UINT nFlags, CPoint point, CXTPReportControl*)
{
    CRowCmdLinkArray* pLinks = GetLinks();
    for (int i = 0; pLinks != NULL && i < pLinks->GetSize(); ++i) {
        CRowCmdLinkEx* pLink = GetLink(i);
        // A release clears the flag wherever the pointer is, so a button left while held does not
        // stay sunken.
        if (nFlags == MUT_MOUSE_PRESSED && pLink->m_bShown && pLink->m_rcHit.PtInRect(point))
            pLink->m_bPressed = TRUE;
        else if (nFlags == MUT_MOUSE_RELEASED)
            pLink->m_bPressed = FALSE;
    }
}
