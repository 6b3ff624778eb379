/*
 * Draws a button whose pressed look comes from either the mouse or the stored check state. The
 * setters record state and repaint, and DrawItem layers face, highlight and picture.
 */
#include "outside/muUI/MUModeIcon.h"

#include "outside/muUI/ButtonFace.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/DC.h"

IMPLEMENT_DYNAMIC(CMUModeIcon, CButton)

BOOL CMUModeIcon::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // The low four bits are one button type, not flags, so they are cleared first: 7 | 0x0B would
    // give 0x0F.
    return CButton::Create(lpszCaption, (dwStyle & ~0x0FUL) | BS_OWNERDRAW, rect, pParentWnd, nID);
}

void CMUModeIcon::SetImage(CImageList* pImages, int nIndex, int cx, int cy)
{
    // Only the pointer is kept, so the list must outlive its use here.
    m_pImages = pImages;
    m_nImage = nIndex;
    m_szImage = CSize(cx, cy);
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

void CMUModeIcon::SetCheck(BOOL bCheck)
{
    if (m_bChecked == bCheck)
        return;
    m_bChecked = bCheck;
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

void CMUModeIcon::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    CRect rect(lpDrawItemStruct->rcItem);
    const BOOL bDown = m_bChecked || (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    MUUIDrawButtonFace(pDC, rect, bDown, TRUE);
    // The inset of 2 leaves the face's edge visible.
    if (m_bChecked)
        pDC->FillSolidRect(CRect(rect.left + 2, rect.top + 2, rect.right - 2, rect.bottom - 2),
            ::GetSysColor(COLOR_HIGHLIGHT));
    if (m_pImages == nullptr || m_pImages->m_hImageList == nullptr || m_nImage < 0)
        return;
    // Pressed, a 16 pixel image in 24 starts at 5 instead of 4.
    const int nShift = bDown ? 1 : 0;
    CPoint pt(rect.left + (rect.Width() - m_szImage.cx) / 2 + nShift,
        rect.top + (rect.Height() - m_szImage.cy) / 2 + nShift);
    m_pImages->Draw(pDC, m_nImage, pt, ILD_NORMAL);
}
