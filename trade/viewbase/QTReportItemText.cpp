/*
 * Paints a text cell in layers and lets its hover frame change without a full repaint. OnMouseMove
 * only records the hover state; DrawHoverFrame then puts the frame on the window, and Draw repeats
 * it from the same state at the next paint. The state must therefore be set before DrawHoverFrame
 * is asked for a hover frame.
 */
#include "trade/viewbase/QTReportItemText.h"

#include "outside/muTrade/TradeColor.h"
#include "platform/kit/XTPDrawHelpers.h"

IMPLEMENT_DYNAMIC(CQTReportItemText, CMutBaseRecItemText)

void DrawCellFrame(CDC* pDC, CRect rc, COLORREF clr)
{
    // For rc (0, 0, 10, 8) the frame covers columns 0 to 8 and rows 0 to 6; column 9 and row 7
    // stay untouched. A rectangle one pixel wide or high draws nothing.
    rc.right -= 1;
    rc.bottom -= 1;
    if (rc.Width() <= 0 || rc.Height() <= 0)
        return;
    // Four fills draw the pen's one-pixel outline without a pen to make.
    pDC->FillSolidRect(rc.left, rc.top, rc.Width(), 1, clr);
    pDC->FillSolidRect(rc.left, rc.bottom - 1, rc.Width(), 1, clr);
    pDC->FillSolidRect(rc.left, rc.top, 1, rc.Height(), clr);
    pDC->FillSolidRect(rc.right - 1, rc.top, 1, rc.Height(), clr);
}

CQTReportItemText::CQTReportItemText(LPCTSTR lpszText) : CMutBaseRecItemText(lpszText) { }

CQTReportItemText::CQTReportItemText(COLORREF clrBack, COLORREF clrHoverFrame, BOOL bHover, COLORREF clrFrame,
    BOOL bFrame, LPCTSTR lpszText, BOOL bFlash)
    : CMutBaseRecItemText(lpszText), m_clrBack(clrBack), m_clrHoverFrame(clrHoverFrame), m_clrFrame(clrFrame),
      m_bFrame(bFrame), m_bHover(bHover), m_bFlash(bFlash)
{
}

int CQTReportItemText::Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs)
{
    if (pDrawArgs == NULL || pDrawArgs->pDC == NULL || pDrawArgs->pControl == NULL)
        return 0;
    CDC* pDC = pDrawArgs->pDC;
    CXTPReportPaintManager* pPaintManager = pDrawArgs->pControl->GetPaintManager();
    // The record's metrics without the row's question to the grid's
    // parent: a ladder answers none, and it asks for every cell drawn.
    XTP_REPORTRECORDITEM_METRICS metrics;
    // Caption and font are filled in first as defaults, which the record may then replace.
    metrics.strText = GetCaption(pDrawArgs->pColumn);
    metrics.pFont = pPaintManager->GetTextFont();
    if (GetRecord() != NULL)
        GetRecord()->GetItemMetrics(pDrawArgs, &metrics);
    const BOOL bSelected = pDrawArgs->pRow != NULL && pDrawArgs->pRow->IsSelected()
        && pDrawArgs->pControl->HasFocusOrShowsSelection();
    COLORREF clrText = metrics.clrForeground != XTP_REPORT_COLOR_DEFAULT ? metrics.clrForeground
                                                                         : static_cast<COLORREF>(pPaintManager->m_clrWindowText);
    const CRect rcItem = pDrawArgs->rcItem;
    pDC->FillSolidRect(&rcItem, bSelected ? static_cast<COLORREF>(pPaintManager->m_clrHighlight) : m_clrBack);
    CFont* pOldFont = pDC->SelectObject(metrics.pFont != NULL ? metrics.pFont : pPaintManager->GetTextFont());
    // The box is as wide as the text, so the cell's font must already be selected for measuring.
    // In a cell from 0 to 100 a text 40 wide gets a box from 30 to 70. The white text replaces the
    // record's colour, even in a selected row.
    if (m_nMark != 0) {
        const int nWidth = pDC->GetTextExtent(metrics.strText).cx;
        const int nLeft = rcItem.CenterPoint().x - nWidth / 2;
        pDC->FillSolidRect(nLeft, rcItem.top, nWidth, rcItem.Height(), GetColor(m_nMark == -1 ? 26 : 25));
        clrText = RGB(255, 255, 255);
    }
    // The gradient comes after the mark box and covers it, but the white text colour of a mark
    // stays. The cell's bottom pixel row is left out.
    if (m_bFlash && m_bFlashing) {
        const CRect rcFlash(rcItem.left, rcItem.top, rcItem.right, rcItem.bottom - 1);
        CXTPDrawHelpers::GradientFill(pDC, &rcFlash, GetColor(32), GetColor(33), FALSE);
    }
    pDC->SetTextColor(clrText);
    pDC->SetBkMode(TRANSPARENT);
    pDrawArgs->nTextAlign = DT_CENTER | DT_VCENTER;
    OnDrawCaption(pDrawArgs, &metrics);
    pDC->SelectObject(pOldFont);
    // Both frames on the rectangle DrawHoverFrame erases, so that leaving
    // the cell takes off the whole hover frame.
    if (m_bFrame)
        DrawCellFrame(pDC, rcItem, m_clrFrame);
    if (m_bHover && m_bHovering)
        DrawCellFrame(pDC, rcItem, m_clrHoverFrame);
    return 0;
}

void CQTReportItemText::OnMouseMove(UINT nFlags, CPoint, CXTPReportControl*)
{
    // The flags are compared as whole values, so an ordinary mouse move leaves the state alone. A
    // cell with hover off never becomes hovering.
    if (nFlags == QT_MOUSE_HOVER)
        m_bHovering = m_bHover;
    else if (nFlags == QT_MOUSE_UNHOVER)
        m_bHovering = FALSE;
}

void CQTReportItemText::DrawHoverFrame(CXTPReportControl* pControl, CRect rc, BOOL bErase)
{
    // Erasing must work after the hover state is cleared, so bErase gets past the hovering test.
    if (!m_bHover || (!m_bHovering && !bErase) || pControl == NULL || pControl->GetSafeHwnd() == NULL)
        return;
    if (rc.IsRectEmpty()) {
        CXTPReportRow* pRow = pControl->GetRows()->Find(GetRecord());
        if (pRow == NULL)
            return;
        rc = pRow->GetItemRect(this);
        if (rc.IsRectEmpty())
            return;
    }
    CClientDC dc(pControl);
    // Erasing puts a fixed frame back rather than wiping it.
    DrawCellFrame(&dc, rc, !bErase ? m_clrHoverFrame : m_bFrame ? m_clrFrame : m_clrBack);
}
