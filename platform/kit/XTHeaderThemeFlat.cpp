/*
 * Paints the face and a bottom line once for the whole header, then adds only pressed edges and
 * dividers per item; captions and arrows stay the base theme's.
 */
#include "platform/kit/XTHeaderThemeFlat.h"

#include "platform/mfc/DC.h"

void CXTHeaderThemeFlat::OnDrawBackground(LPDRAWITEMSTRUCT lpDIS)
{
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    const CRect rc(lpDIS->rcItem);
    pDC->FillSolidRect(&rc, m_cr3DFace);
    pDC->FillSolidRect(rc.left, rc.bottom - 1, rc.Width(), 1, m_cr3DShadow);
}

void CXTHeaderThemeFlat::OnDrawItemBackground(LPDRAWITEMSTRUCT lpDIS)
{
    // An item at rest paints nothing, so the shared face shows through.
    if ((lpDIS->itemState & ODS_SELECTED) == 0)
        return;
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    CRect rc(lpDIS->rcItem);
    // Spares the bottom line of the header.
    rc.bottom -= 1;
    pDC->Draw3dRect(&rc, m_cr3DShadow, m_cr3DHighLight);
}

void CXTHeaderThemeFlat::OnDrawItemDivider(LPDRAWITEMSTRUCT lpDIS)
{
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    const CRect rc(lpDIS->rcItem);
    // Leaves three pixels free above and below: a height of 20 gives a line of 14, and 6 or less
    // gives none.
    const int cy = rc.Height() - 6;
    if (cy <= 0)
        return;
    pDC->FillSolidRect(rc.right - 2, rc.top + 3, 1, cy, m_cr3DShadow);
    pDC->FillSolidRect(rc.right - 1, rc.top + 3, 1, cy, m_cr3DHighLight);
}
