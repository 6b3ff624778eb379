/*
 * Lets the kit paint the button and then fills a black triangle over it; the geometry sits in a
 * static function that needs no window or device context.
 */
#include "frame/NavArrowButton.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/mfc/Brush.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/Rgn.h"

BOOL CNavArrowButton::ArrowCorners(const CRect& rcItem, int nDirection, POINT corners[3])
{
    CRect rc = rcItem;
    rc.DeflateRect(2, 2);
    CPoint ptCentre = rc.CenterPoint();
    CRect rcBox = rc;
    // The longer side is replaced by a band around the centre, so a stretched button does not
    // stretch the triangle. A 60 by 20 item deflates to 56 by 16, nHalf is 31 / 2 = 15, and the
    // box is 30 by 16.
    if (rc.Width() > rc.Height()) {
        const int nHalf = (rc.Height() + 15) / 2;
        rcBox.left = ptCentre.x - nHalf;
        rcBox.right = ptCentre.x + nHalf;
    } else {
        const int nHalf = (rc.Width() + 15) / 2;
        rcBox.top = ptCentre.y - nHalf;
        rcBox.bottom = ptCentre.y + nHalf;
    }
    // A 4 by 4 item deflates to zero width, which ends here without corners.
    if (rcBox.IsRectEmpty())
        return FALSE;
    const int l = rcBox.left, t = rcBox.top, r = rcBox.right, b = rcBox.bottom;
    const int w = rcBox.Width(), h = rcBox.Height();
    switch (nDirection) {
    case NAVARROW_UP:
        corners[0] = {l + w / 2, t}, corners[1] = {r, b}, corners[2] = {l, b};
        break;
    case NAVARROW_DOWN:
        corners[0] = {l + w / 2, b}, corners[1] = {l + 1, t}, corners[2] = {r, t};
        break;
    case NAVARROW_LEFT:
        corners[0] = {r, t}, corners[1] = {l, t + h / 2}, corners[2] = {r, b};
        break;
    default:
        corners[0] = {l, t}, corners[1] = {r, t + h / 2}, corners[2] = {l, b};
        break;
    }
    return TRUE;
}

void CNavArrowButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // The face goes first, or it would paint over the triangle.
    CXTButton::DrawItem(lpDrawItemStruct);
    POINT corners[3];
    if (!ArrowCorners(lpDrawItemStruct->rcItem, m_nDirection, corners))
        return;
    CRgn rgn;
    if (!rgn.CreatePolygonRgn(corners, 3, ALTERNATE))
        return;
    CBrush brush(RGB(0, 0, 0));
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    pDC->FillRgn(&rgn, &brush);
}
