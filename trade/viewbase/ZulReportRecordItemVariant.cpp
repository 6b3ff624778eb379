/*
 * Draws and compares a grid cell made of stacked lines. AddSubItem appends a height and an item
 * together, so one index names the same line in both, and the line count comes from the heights.
 * OnDrawCaption walks the lines downwards, lending each the caller's draw arguments in turn, and
 * puts the rectangle and alignment back at the end.
 */
#include "trade/viewbase/ZulReportRecordItemVariant.h"

IMPLEMENT_DYNAMIC(CZulReportRecordItemVariant, CXTPReportRecordItem)

CXTPReportRecordItem* CZulReportRecordItemVariant::AddSubItem(CXTPReportRecordItem* pItem, int nHeight)
{
    m_anLineHeights.push_back(nHeight);
    return m_subRecord.AddItem(pItem);
}

int CZulReportRecordItemVariant::GetLineHeight(int i) const
{
    return i >= 0 && i < GetLineCount() ? m_anLineHeights[static_cast<size_t>(i)] : 0;
}

void CZulReportRecordItemVariant::OnDrawCaption(
    XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pMetrics)
{
    const int nLines = GetLineCount();
    if (pDrawArgs == nullptr || pDrawArgs->pDC == nullptr || pDrawArgs->pControl == nullptr || nLines == 0)
        return;
    CDC* pDC = pDrawArgs->pDC;
    CXTPReportPaintManager* pPaintManager = pDrawArgs->pControl->GetPaintManager();
    const int nAlign = DT_SINGLELINE | DT_VCENTER;
    // Just the bits the caller had not set, so the clearing at the end leaves the caller's own
    // flags alone.
    const int nAddedAlign = nAlign & ~pDrawArgs->nTextAlign;
    pDrawArgs->nTextAlign |= nAlign;
    const CRect rcCell = pDrawArgs->rcItem;
    int nTop = rcCell.top;
    for (int i = 0; i < nLines; ++i) {
        // A line without a height gets an equal share, rounded down: two such lines in a cell 41
        // high take 20 each, leaving one pixel at the bottom.
        const int nHeight = GetLineHeight(i) >= 1 ? GetLineHeight(i) : rcCell.Height() / nLines;
        const CRect rcLine(rcCell.left, nTop, rcCell.right, nTop + nHeight);
        nTop = rcLine.bottom;
        CXTPReportRecordItem* pLine = GetSubItem(i);
        if (pLine == nullptr)
            continue;
        // Each line restores the DC, since clip regions only shrink: without this the first line's
        // clip would cut off the later lines, and its text colour would carry over.
        const int nSaved = pDC->SaveDC();
        if (!pDC->IsPrinting()) {
            const CRect rcClip(rcLine.left, rcLine.top - 1, rcLine.right, rcLine.bottom);
            pDC->IntersectClipRect(&rcClip);
        }
        pDrawArgs->rcItem = rcLine;
        pLine->GetItemMetrics(pDrawArgs, pMetrics);
        pMetrics->strText = pLine->GetCaption(pDrawArgs->pColumn);
        if (pMetrics->clrForeground != XTP_REPORT_COLOR_DEFAULT)
            pDC->SetTextColor(pMetrics->clrForeground);
        pPaintManager->DrawItemCaption(pDrawArgs, pMetrics);
        pDC->RestoreDC(nSaved);
    }
    pDrawArgs->nTextAlign &= ~nAddedAlign;
    pDrawArgs->rcItem = rcCell;
}

int CZulReportRecordItemVariant::Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem)
{
    auto* pOther = dynamic_cast<CZulReportRecordItemVariant*>(pItem);
    if (pOther != nullptr && (GetLineCount() >= 2 || pOther->GetLineCount() >= 2))
        return 0;
    return CXTPReportRecordItem::Compare(pColumn, pItem);
}
