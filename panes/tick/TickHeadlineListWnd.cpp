/*
 * Paints a headline table in which the selected row has its own fill. OnPaint draws the background
 * and the rows within the clip box, either into the buffer DC of the parent tick child window or,
 * when there is none, straight to the screen. A buffered picture is copied across only at the end.
 */
#include "panes/tick/TickHeadlineListWnd.h"

#include "base/ColorSet.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickPaneWnd.h"

namespace {

constexpr int kSelectedRowBack = 35;

} // namespace

BEGIN_MESSAGE_MAP(CTickHeadlineListWnd, CHeadlineListWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CTickHeadlineListWnd::DrawRowCells(int nRow, CRect* pRowRect, CDC* pDC)
{
    CColorSet* pColors = GetColors();
    if (pColors == NULL || GetTopRow() + nRow != GetSelection()) {
        CHeadlineListWnd::DrawRowCells(nRow, pRowRect, pDC);
        return;
    }
    pDC->FillSolidRect(pRowRect, pColors->GetColor(kSelectedRowBack));
    // This goes past CHeadlineListWnd to the table base, so the headline class's own row drawing
    // does not run over the fill.
    CTableWndBase::DrawRowCells(nRow, pRowRect, pDC);
}

void CTickHeadlineListWnd::OnPaint()
{
    // Constructed ahead of the early returns: CPaintDC validates the update region, and without
    // that WM_PAINT would keep coming back.
    CPaintDC dc(this);
    auto* pOwner = dynamic_cast<CTickChildWnd*>(GetParent());
    CTickPaneWnd* pPane = pOwner != NULL ? pOwner->GetTickPaneOf(NULL) : NULL;
    if (GetColumnCount() == 0 || !IsWindowVisible() || pPane == NULL || pPane->GetParent() == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    CRect rcClip;
    if (::GetClipBox(dc.GetSafeHdc(), &rcClip) == NULLREGION)
        return;
    if (rcClip.IsRectEmpty())
        rcClip = rcClient;
    CDC* pMemDC = IsDoubleBuffered() ? pOwner->GetBufferDC(rcClient.Width(), rcClient.Height(), FALSE) : NULL;
    CDC* pDraw = pMemDC != NULL ? pMemDC : &dc;
    DrawBackground(pDraw, &rcClip);
    PaintTable(pDraw, &rcClip);
    if (pMemDC != NULL)
        dc.BitBlt(rcClip.left, rcClip.top, rcClip.Width(), rcClip.Height(), pMemDC, rcClip.left, rcClip.top, SRCCOPY);
}
