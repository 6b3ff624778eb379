/*
 * Draws strips of captioned buttons and reports clicks on them. Drawing comes first in the chain:
 * DrawStrip records each button's rectangle in its entry, OnMouseMove tests the pointer against
 * those rectangles to set the pressed flags, and OnClick sends the result to the parent. The
 * second class shares the drawing and the flags, but also tracks the press point and reports that
 * on a click.
 */
#include "trade/viewbase/MutRecItemTextButtons.h"

#include "trade/viewbase/MutReportCtrl.h"

#include <algorithm>

CMutRecItemTextButtons::CMutRecItemTextButtons(CRowCmdLinkArray* pLinks, int nButtonWidth, BOOL bOwnColor)
    : m_nButtonWidth(nButtonWidth), m_bOwnColor(bOwnColor ? 1 : 0)
{
    // The link array travels as the item data, where GetLinks finds it. The item owns it from here
    // on and deletes it in the destructor, so the caller must neither free it nor share it with
    // another item.
    SetItemData(reinterpret_cast<DWORD_PTR>(pLinks));
    m_font.CreateFont(12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "新細明體");
}

CMutRecItemTextButtons::~CMutRecItemTextButtons()
{
    delete GetLinks();
}

int CMutRecItemTextButtons::DrawButtonFace(
    CXTPReportPaintManager*, CDC* pDC, CXTPReportControl*, int nLeft, int nTop, int nRight, int nBottom, LPCTSTR lpszCaption)
{
    CRect rc(nLeft, nTop, nRight, nBottom);
    pDC->DrawText(lpszCaption, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return rc.Width();
}

void CMutRecItemTextButtons::DrawStrip(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, COLORREF clrText, BOOL bHideUnshown)
{
    CDC* pDC = pDrawArgs->pDC;
    CRect rcItem = pDrawArgs->rcItem;
    CCellClip clip(pDC, rcItem);
    CXTPReportPaintManager* pPaintManager = pDrawArgs->pControl->GetPaintManager();
    CFont* pOldFont = pDC->SelectObject(pPaintManager->GetTextFont());
    // The floor of 1 keeps the division below from failing if the text extent comes back as zero.
    int nTextHeight = std::max(1, static_cast<int>(pDC->GetTextExtent("國").cy));
    CRect rcBand = rcItem;
    // A cell tall enough for two or more lines gets a centred band about 4 pixels taller than the
    // text: height 40 with text 12 gives an inset of (40 - 12 - 4) / 2 = 12 and a 16-pixel band. A
    // cell one line high is filled whole.
    if (rcItem.Height() / nTextHeight != 1) {
        int nInset = (rcItem.Height() - nTextHeight - 4) / 2;
        rcBand.DeflateRect(0, nInset);
    }
    pDC->FillSolidRect(&rcBand, ::GetSysColor(COLOR_BTNFACE));
    pDC->SetTextColor(clrText);
    pDC->SetBkMode(TRANSPARENT);
    // pOldFont still holds the font from before the first selection, so the single restore at the
    // end undoes both and leaves m_font free to be deleted.
    if (m_font.GetSafeHandle() != NULL)
        pDC->SelectObject(&m_font);
    CRowCmdLinkArray* pLinks = GetLinks();
    CRect rcButton(rcBand.left, rcBand.top, rcBand.left + m_nButtonWidth, rcBand.bottom);
    for (int i = 0; pLinks != NULL && i < pLinks->GetSize(); ++i) {
        CRowCmdText* pEntry = GetEntry(i);
        // OnMouseMove hit-tests against this rectangle, so it always reflects the latest drawing.
        pEntry->m_rcHit = rcButton;
        if (pEntry->m_bFramed)
            DrawCellButtonFrame(pDC, rcButton, pEntry->m_bPressed);
        CRect rcCaption(rcButton.left, rcButton.top + 2, rcButton.right, rcButton.bottom - 2);
        DrawButtonFace(pPaintManager, pDC, pDrawArgs->pControl, rcCaption.left, rcCaption.top, rcCaption.right,
            rcCaption.bottom, bHideUnshown && !pEntry->m_bFramed ? CString() : pEntry->m_strCaption);
        rcButton.OffsetRect(m_nButtonWidth, 0);
    }
    pDC->SelectObject(pOldFont);
}

int CMutRecItemTextButtons::Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs)
{
    if (pDrawArgs == NULL || pDrawArgs->pDC == NULL || pDrawArgs->pControl == NULL)
        return 0;
    DrawStrip(pDrawArgs, m_bOwnColor != 0 ? m_clrText : ::GetSysColor(COLOR_WINDOWTEXT), FALSE);
    return 0;
}

void CMutRecItemTextButtons::OnMouseMove(UINT nFlags, CPoint point, CXTPReportControl*)
{
    CRowCmdLinkArray* pLinks = GetLinks();
    for (int i = 0; pLinks != NULL && i < pLinks->GetSize(); ++i) {
        CRowCmdLink* pEntry = pLinks->GetLink(i);
        // A press marks the entry under the pointer and leaves the others as they are; a release
        // clears every entry wherever the pointer is.
        if (nFlags == MUT_MOUSE_PRESSED && pEntry->m_rcHit.PtInRect(point))
            pEntry->m_bPressed = TRUE;
        else if (nFlags == MUT_MOUSE_RELEASED)
            pEntry->m_bPressed = FALSE;
    }
}

BOOL CMutRecItemTextButtons::OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs)
{
    if (pClickArgs == NULL || pClickArgs->pControl == NULL || GetLinks() == NULL)
        return FALSE;
    SendPressedButtons(this, pClickArgs, GetLinks());
    return TRUE;
}

CMutRecItemTextButtons2::CMutRecItemTextButtons2(CRowCmdLinkArray* pLinks, int nButtonWidth, int nFlag)
    : CMutRecItemTextButtons(pLinks, nButtonWidth, FALSE), m_nFlag(nFlag)
{
}

int CMutRecItemTextButtons2::Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs)
{
    if (pDrawArgs == NULL || pDrawArgs->pDC == NULL || pDrawArgs->pControl == NULL)
        return 0;
    CPoint pt(0, 0);
    // The parent is notified before the strip is drawn, so changes it makes to the entries in its
    // handler show in this same drawing.
    pDrawArgs->pControl->SendMessageToParent(pDrawArgs->pRow, this, pDrawArgs->pColumn, NM_ITEMPREDRAW, &pt);
    DrawStrip(pDrawArgs, ::GetSysColor(COLOR_WINDOWTEXT), TRUE);
    return 0;
}

void CMutRecItemTextButtons2::OnMouseMove(UINT nFlags, CPoint point, CXTPReportControl* pControl)
{
    // The base call keeps the pressed flags that DrawStrip uses for the frames; the click itself
    // relies on m_ptPress.
    CMutRecItemTextButtons::OnMouseMove(nFlags, point, pControl);
    TrackPressPoint(nFlags, point, m_ptPress);
}

BOOL CMutRecItemTextButtons2::OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs)
{
    return SendClickPoint(this, pClickArgs, m_ptPress);
}
