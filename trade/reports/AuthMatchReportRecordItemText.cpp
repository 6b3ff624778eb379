/*
 * Paints a text cell in a colour chosen by index and reports clicks on link cells to a window two
 * levels above the grid. The colour index must be set before SetColor, because it decides which
 * entry is written; drawing later reads the entry selected at that moment.
 */
#include "trade/reports/AuthMatchReportRecordItemText.h"

IMPLEMENT_DYNAMIC(CAuthMatchReportRecordItemText, CXTPReportRecordItemText)

CAuthMatchReportRecordItemText::CAuthMatchReportRecordItemText(LPCSTR pszText, double dValue) :
    CXTPReportRecordItemText(pszText), m_dValue(dValue)
{
}

COLORREF& CAuthMatchReportRecordItemText::SetColor(COLORREF clr)
{
    // An index equal to the size is already outside: index 2 in a table of two grows it to three.
    // The returned reference holds only until the table grows again.
    if (m_nColorIndex >= m_colors.size())
        m_colors.resize(static_cast<size_t>(m_nColorIndex) + 1, 0);
    m_colors[m_nColorIndex] = clr;
    return m_colors[m_nColorIndex];
}

BOOL CAuthMatchReportRecordItemText::GetSelectedColor(COLORREF* pColor) const
{
    // On FALSE *pColor is left untouched, so OnDrawCaption can preset it with the metrics' colour
    // and ignore the result.
    if (m_nColorIndex >= m_colors.size())
        return FALSE;
    *pColor = m_colors[m_nColorIndex];
    return TRUE;
}

void CAuthMatchReportRecordItemText::GetItemMetrics(
    XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics)
{
    CXTPReportRecordItemText::GetItemMetrics(pDrawArgs, pItemMetrics);
    // Clears the selection of the whole row, not just of this cell.
    if (pDrawArgs != NULL && pDrawArgs->pRow != NULL)
        pDrawArgs->pRow->SetSelected(FALSE);
}

void CAuthMatchReportRecordItemText::OnDrawCaption(
    XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pMetrics)
{
    if (pDrawArgs == NULL || pMetrics == NULL || pDrawArgs->pDC == NULL || pDrawArgs->pControl == NULL)
        return;
    CDC* pDC = pDrawArgs->pDC;
    const CRect& rcItem = pDrawArgs->rcItem;
    const BOOL bClip = !pDC->IsPrinting();
    CRgn rgn;
    if (bClip) {
        rgn.CreateRectRgn(rcItem.left, rcItem.top - 1, rcItem.right, rcItem.bottom);
        pDC->SelectClipRgn(&rgn);
    }
    GetItemMetrics(pDrawArgs, pMetrics);
    pMetrics->strText = GetCaption(pDrawArgs->pColumn);
    if (pMetrics->clrBackground != XTP_REPORT_COLOR_DEFAULT)
        pDC->FillSolidRect(&rcItem, pMetrics->clrBackground);
    COLORREF clrText = pMetrics->clrForeground;
    GetSelectedColor(&clrText);
    pDC->SetTextColor(clrText);
    pMetrics->clrForeground = clrText;
    pDrawArgs->pControl->GetPaintManager()->DrawItemCaption(pDrawArgs, pMetrics);
    // Removes the clip region, which would otherwise cut off whatever is drawn next on this DC.
    if (bClip)
        pDC->SelectClipRgn(NULL);
}

BOOL CAuthMatchReportRecordItemText::OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs)
{
    if (IsLink() && pClickArgs != NULL && pClickArgs->pControl != NULL) {
        CWnd* pWindow = pClickArgs->pControl->GetParent();
        CWnd* pHost = pWindow != NULL ? pWindow->GetParent() : NULL;
        if (pHost != NULL) {
            // The host gets a pointer into this local string. SendMessage returns only after the
            // host has handled it; a posted message would arrive with a dangling pointer, and a
            // host that keeps the text must copy it.
            const CString strSymbol = GetTooltip();
            pHost->SendMessage(WM_REPORT_SYMBOLCHOSEN, reinterpret_cast<WPARAM>(strSymbol.GetString()), 0);
        }
    }
    return CXTPReportRecordItemText::OnClick(pClickArgs);
}

void CAuthMatchReportRecordItemText::OnMouseMove(UINT nFlags, CPoint point, CXTPReportControl* pControl)
{
    if (IsLink())
        ::SetCursor(::LoadCursor(NULL, IDC_HAND));
    CXTPReportRecordItemText::OnMouseMove(nFlags, point, pControl);
}
