#include "trade/viewbase/QTReportItemText.h"

#include <utility>

IMPLEMENT_DYNAMIC(CQTReportItemText, CMutBaseRecItemText)

void DrawCellFrame(CDC* pDC, CRect rc, COLORREF clr)
{
    rc.right -= 1;
    rc.bottom -= 1;
    if (rc.Width() <= 0 || rc.Height() <= 0)
        return;
    pDC->FillSolidRect(rc.left, rc.top, rc.Width(), 1, clr);
    pDC->FillSolidRect(rc.left, rc.bottom - 1, rc.Width(), 1, clr);
    pDC->FillSolidRect(rc.left, rc.top, 1, rc.Height(), clr);
    pDC->FillSolidRect(rc.right - 1, rc.top, 1, rc.Height(), clr);
}

CQTReportItemText::CQTReportItemText(COLORREF clrBack, COLORREF clrHoverFrame, BOOL bHover, COLORREF clrMarkFrame,
    BOOL bMark, LPCTSTR lpszText, BOOL bFlash)
    : CMutBaseRecItemText(lpszText), m_clrBack(clrBack), m_clrHoverFrame(clrHoverFrame), m_bHover(bHover),
      m_clrMarkFrame(clrMarkFrame), m_bMark(bMark), m_bFlash(bFlash)
{
}

COLORREF CQTReportItemText::NormalFrameColor() const
{
    return m_bMark ? m_clrMarkFrame : m_clrBack;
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
    metrics.strText = GetCaption(pDrawArgs->pColumn);
    metrics.pFont = pPaintManager->GetTextFont();
    if (GetRecord() != NULL)
        GetRecord()->GetItemMetrics(pDrawArgs, &metrics);
    const BOOL bSelected = pDrawArgs->pRow != NULL && pDrawArgs->pRow->IsSelected()
        && pDrawArgs->pControl->HasFocusOrShowsSelection();
    COLORREF clrBack = bSelected ? static_cast<COLORREF>(pPaintManager->m_clrHighlight) : m_clrBack;
    COLORREF clrText = metrics.clrForeground != XTP_REPORT_COLOR_DEFAULT ? metrics.clrForeground
                                                                         : static_cast<COLORREF>(pPaintManager->m_clrWindowText);
    if (m_bFlash && m_bFlashing)
        std::swap(clrBack, clrText);
    const CRect rcItem = pDrawArgs->rcItem;
    pDC->FillSolidRect(&rcItem, clrBack);
    CFont* pOldFont = pDC->SelectObject(metrics.pFont != NULL ? metrics.pFont : pPaintManager->GetTextFont());
    pDC->SetTextColor(clrText);
    pDC->SetBkMode(TRANSPARENT);
    pDrawArgs->nTextAlign = DT_CENTER | DT_VCENTER;
    OnDrawCaption(pDrawArgs, &metrics);
    pDC->SelectObject(pOldFont);
    if (m_bHover && m_bHot)
        DrawCellFrame(pDC, rcItem, m_clrHoverFrame);
    else if (m_bMark)
        DrawCellFrame(pDC, rcItem, m_clrMarkFrame);
    return 0;
}

void CQTReportItemText::OnMouseMove(UINT nFlags, CPoint, CXTPReportControl*)
{
    if (nFlags == QT_MOUSE_HOVER)
        m_bHot = m_bHover;
    else if (nFlags == QT_MOUSE_UNHOVER)
        m_bHot = FALSE;
}

void CQTReportItemText::DrawHotFrame(CXTPReportControl* pControl, CRect rc, BOOL bNormal)
{
    if (!m_bHover || (!m_bHot && !bNormal) || pControl == NULL || pControl->GetSafeHwnd() == NULL)
        return;
    if (rc.IsRectEmpty()) {
        CXTPReportRows* pRows = pControl->GetRows();
        for (int i = 0; i < pRows->GetCount() && rc.IsRectEmpty(); ++i)
            if (pRows->GetAt(i)->GetRecord() == GetRecord())
                rc = pRows->GetAt(i)->GetItemRect(this);
        if (rc.IsRectEmpty())
            return;
    }
    CClientDC dc(pControl);
    DrawCellFrame(&dc, rc, bNormal ? NormalFrameColor() : m_clrHoverFrame);
}
