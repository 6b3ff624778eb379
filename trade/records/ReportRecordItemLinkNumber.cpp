/*
 * Draws a number cell as its base does, then adds a one-pixel line under each of its hyperlinks.
 * The line takes the paint manager's hyperlink colour, which TakeTextColor sets from a row's
 * metrics.
 */
#include "trade/records/ReportRecordItemLinkNumber.h"

CReportRecordItemLinkNumber::CReportRecordItemLinkNumber() : CReportRecordItemNumber(0.0, -1, "", "", 0) { }

CReportRecordItemLinkNumber* CReportRecordItemLinkNumber::MakeLinked(double dValue)
{
    auto* pItem = new CReportRecordItemLinkNumber;
    pItem->SetValue(dValue);
    // The link's length comes from the caption, so the value has to be set before this.
    pItem->AddHyperlink(new CXTPReportHyperlink(0, pItem->GetCaption(nullptr).GetLength()));
    pItem->SetBlankWhenZero(TRUE);
    return pItem;
}

void CReportRecordItemLinkNumber::TakeTextColor(
    XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pMetrics)
{
    // The colour is held by the grid's paint manager, not by the cell, so it stays until the next
    // cell with links sets it.
    if (pDrawArgs != nullptr && pDrawArgs->pItem != nullptr && pDrawArgs->pControl != nullptr && pMetrics != nullptr
        && pDrawArgs->pItem->GetHyperlinksCount() > 0 && pDrawArgs->pControl->GetPaintManager() != nullptr)
        pDrawArgs->pControl->GetPaintManager()->m_clrHyper.SetCustomValue(pMetrics->clrForeground);
}

void CReportRecordItemLinkNumber::OnDrawCaption(
    XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pMetrics)
{
    CReportRecordItemNumber::OnDrawCaption(pDrawArgs, pMetrics);
    if (pDrawArgs == NULL || pDrawArgs->pDC == NULL || pDrawArgs->pControl == NULL)
        return;
    COLORREF clrLink = pDrawArgs->pControl->GetPaintManager()->m_clrHyper;
    for (int i = 0; i < GetHyperlinksCount(); ++i) {
        CRect rc = GetHyperlinkAt(i)->m_rcHyperSpot;
        // A rectangle's bottom lies just outside it: with a bottom of 26 the line is drawn at 25.
        pDrawArgs->pDC->FillSolidRect(rc.left, rc.bottom - 1, rc.Width(), 1, clrLink);
    }
}
