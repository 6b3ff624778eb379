#include "trade/records/ReportRecordItemLinkNumber.h"

CReportRecordItemLinkNumber::CReportRecordItemLinkNumber() : CReportRecordItemNumber(0.0, -1, "", "", 0) { }

void CReportRecordItemLinkNumber::OnDrawCaption(
    XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pMetrics)
{
    CReportRecordItemNumber::OnDrawCaption(pDrawArgs, pMetrics);
    if (pDrawArgs == NULL || pDrawArgs->pDC == NULL || pDrawArgs->pControl == NULL)
        return;
    COLORREF clrLink = pDrawArgs->pControl->GetPaintManager()->m_clrHyper;
    for (int i = 0; i < GetHyperlinksCount(); ++i) {
        CRect rc = GetHyperlinkAt(i)->m_rcHyperSpot;
        pDrawArgs->pDC->FillSolidRect(rc.left, rc.bottom - 1, rc.Width(), 1, clrLink);
    }
}
