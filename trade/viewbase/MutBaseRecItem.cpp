#include "trade/viewbase/MutBaseRecItem.h"

#include "trade/viewbase/ReportRecordItemAmount.h"

#include <clocale>

IMPLEMENT_DYNAMIC(CMutBaseRecItem, CXTPReportRecordItem)
IMPLEMENT_DYNAMIC(CMutBaseRecItemText, CXTPReportRecordItemText)
IMPLEMENT_DYNAMIC(CMutBaseRecItemNumber, CXTPReportRecordItemNumber)
IMPLEMENT_DYNAMIC(CMutBaseRecItemDateTime, CXTPReportRecordItemDateTime)

int CompareWithTotalRow(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem, BOOL& bDecided)
{
    bDecided = pColumn != NULL && pItem != NULL && pItem->IsKindOf(RUNTIME_CLASS(CReportRecordItemAmount));
    if (!bDecided)
        return 0;
    return pColumn->IsSortedDecreasing() ? 1 : -1;
}

int CMutBaseRecItem::Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem)
{
    return CompareAfterTotalRow<CXTPReportRecordItem>(this, pColumn, pItem);
}

CMutBaseRecItemText::CMutBaseRecItemText(CString strText) : CXTPReportRecordItemText(strText) { }

int CMutBaseRecItemText::Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem)
{
    return CompareAfterTotalRow<CXTPReportRecordItemText>(this, pColumn, pItem);
}

CMutBaseRecItemNumber::CMutBaseRecItemNumber(double dValue) : CXTPReportRecordItemNumber(dValue) { }

CMutBaseRecItemNumber::CMutBaseRecItemNumber(double dValue, CString strFormat)
    : CXTPReportRecordItemNumber(dValue, strFormat)
{
}

int CMutBaseRecItemNumber::Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem)
{
    return CompareAfterTotalRow<CXTPReportRecordItemNumber>(this, pColumn, pItem);
}

CMutBaseRecItemDateTime::CMutBaseRecItemDateTime(COleDateTime dtValue) : CXTPReportRecordItemDateTime(dtValue) { }

int CMutBaseRecItemDateTime::Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem)
{
    return CompareAfterTotalRow<CXTPReportRecordItemDateTime>(this, pColumn, pItem);
}

CString TrimNumberText(CString strText)
{
    const lconv* pLocale = localeconv();
    char chPoint = pLocale != NULL && pLocale->decimal_point != NULL && *pLocale->decimal_point != '\0'
        ? *pLocale->decimal_point
        : '.';
    if (strText.Find(chPoint) >= 0) {
        strText.TrimRight('0');
        strText.TrimRight(chPoint);
    }
    return strText;
}

CCellClip::CCellClip(CDC* pDC, const CRect& rcItem) : m_pDC(pDC), m_nSaved(pDC->SaveDC())
{
    pDC->IntersectClipRect(CRect(rcItem.left, rcItem.top - 1, rcItem.right, rcItem.bottom));
}

CCellClip::~CCellClip()
{
    m_pDC->RestoreDC(m_nSaved);
}

int DrawCellCaption(CXTPReportRecordItem* pItem, XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, BOOL bEditable)
{
    CDC* pDC = pDrawArgs->pDC;
    XTP_REPORTRECORDITEM_METRICS metrics;
    metrics.strText = pItem->GetCaption(pDrawArgs->pColumn);
    if (pDrawArgs->pRow != NULL)
        pDrawArgs->pRow->GetItemMetrics(pDrawArgs, &metrics);
    if (metrics.clrBackground != XTP_REPORT_COLOR_DEFAULT)
        pDC->FillSolidRect(&pDrawArgs->rcItem, metrics.clrBackground);
    CXTPReportPaintManager* pPaintManager = pDrawArgs->pControl->GetPaintManager();
    COLORREF clrText = metrics.clrForeground != XTP_REPORT_COLOR_DEFAULT
        ? metrics.clrForeground
        : static_cast<COLORREF>(pPaintManager->m_clrWindowText);
    pDC->SetTextColor(bEditable ? clrText : ::GetSysColor(COLOR_GRAYTEXT));
    pDC->SetBkMode(TRANSPARENT);
    CFont* pOldFont = pDC->SelectObject(metrics.pFont != NULL ? metrics.pFont : pPaintManager->GetTextFont());
    if (pDrawArgs->pColumn != NULL && pDrawArgs->nTextAlign == 0)
        pDrawArgs->nTextAlign = pDrawArgs->pColumn->GetAlignment();
    pItem->OnDrawCaption(pDrawArgs, &metrics);
    int nWidth = pDC->GetTextExtent(metrics.strText).cx;
    pDC->SelectObject(pOldFont);
    return nWidth;
}
