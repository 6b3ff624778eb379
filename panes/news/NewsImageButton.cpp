/*
 * Draws a button as one cell of a bitmap that holds its looks side by side. DrawItem passes the DC
 * to Draw, which asks GetCell for the cell at each painting, so a change of state shows at the
 * next repaint.
 */
#include "panes/news/NewsImageButton.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "panes/PaneFrame.h"
#include "panes/PaneWnd.h"
#include "panes/news/NewsDetailWnd.h"

namespace {

const int kCell = 16;

} // namespace

BOOL CNewsImageButton::LoadImage(UINT nBitmapID)
{
    // A bitmap object can hold only one handle, so the old one is deleted before loading. After a
    // failed load, Draw paints nothing.
    m_bitmap.DeleteObject();
    return m_bitmap.LoadBitmap(nBitmapID);
}

CPoint CNewsImageButton::GetCell()
{
    CColorSet* pColors = GetColorSetOf(this);
    int x = kCell * ((pColors != NULL ? pColors->GetStyle() : 0) % 3);
    if (!IsWindowEnabled())
        return CPoint(x + kCell, kCell);
    auto* pView = dynamic_cast<CNewsDetailWnd*>(GetParent());
    // The offsets add up. With style 4, a pinned view, an inactive header and an active frame, x
    // is 16 * (4 % 3) = 16 and y is 16 + 32 = 48. The frame counts only while the header is
    // inactive.
    int y = pView != NULL && pView->IsPinned() ? kCell : 0;
    if (pView != NULL && !pView->IsHeaderActive()) {
        y += 2 * kCell;
        CPaneFrame* pFrame = CPaneWnd::GetPaneFrameOf(this);
        if (pFrame != NULL && !pFrame->IsActivePaneFrame())
            y += 2 * kCell;
    }
    return CPoint(x, y);
}

void CNewsImageButton::Draw(CDC* pDC, const CRect&)
{
    if (m_bitmap.GetSafeHandle() == NULL)
        return;
    CDC memDC;
    if (!memDC.CreateCompatibleDC(pDC))
        return;
    CBitmap* pOld = memDC.SelectObject(&m_bitmap);
    const CPoint cell = GetCell();
    pDC->BitBlt(0, 0, kCell, kCell, &memDC, cell.x, cell.y, SRCCOPY);
    // The bitmap must be out of the memory DC before that DC is destroyed.
    memDC.SelectObject(pOld);
}

void CNewsImageButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    Draw(pDC, CRect(lpDrawItemStruct->rcItem));
}
