// The base cells of every grid cell of the program. Each keeps a totals row
// (CReportRecordItemAmount cells) after every other row in both sort
// directions, then compares as its kit base does.
#pragma once

#include "platform/kit.h"

// The total-row rule: 1 or -1 when pItem is a totals cell and a column is
// given, else 0 with bDecided FALSE.
int CompareWithTotalRow(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem, BOOL& bDecided);

// The total-row rule, then TBase's own comparison.
template <class TBase>
int CompareAfterTotalRow(TBase* pThis, CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem)
{
    BOOL bDecided = FALSE;
    int nResult = CompareWithTotalRow(pColumn, pItem, bDecided);
    return bDecided ? nResult : pThis->TBase::Compare(pColumn, pItem);
}

// A number's text with its trailing decimal zeros and point cut, the point
// being the locale's.
CString TrimNumberText(CString strText);

// A cell's drawing clipped to its rectangle raised by one pixel, the DC
// restored at the end.
class CCellClip {
public:
    CCellClip(CDC* pDC, const CRect& rcItem);
    ~CCellClip();
    CCellClip(const CCellClip&) = delete;
    CCellClip& operator=(const CCellClip&) = delete;

private:
    CDC* m_pDC;
    int m_nSaved;
};

// The caption of a cell in the row's metrics: background, text colour (grey
// unless bEditable), font, then the cell's OnDrawCaption; the text's width.
int DrawCellCaption(CXTPReportRecordItem* pItem, XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, BOOL bEditable);

class CMutBaseRecItem : public CXTPReportRecordItem {
    DECLARE_DYNAMIC(CMutBaseRecItem)
public:
    CMutBaseRecItem() = default;
    int Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem) override;
};

class CMutBaseRecItemText : public CXTPReportRecordItemText {
    DECLARE_DYNAMIC(CMutBaseRecItemText)
public:
    explicit CMutBaseRecItemText(CString strText = CString());
    int Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem) override;
};

class CMutBaseRecItemNumber : public CXTPReportRecordItemNumber {
    DECLARE_DYNAMIC(CMutBaseRecItemNumber)
public:
    explicit CMutBaseRecItemNumber(double dValue = 0);
    CMutBaseRecItemNumber(double dValue, CString strFormat);
    int Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem) override;
};

class CMutBaseRecItemDateTime : public CXTPReportRecordItemDateTime {
    DECLARE_DYNAMIC(CMutBaseRecItemDateTime)
public:
    explicit CMutBaseRecItemDateTime(COleDateTime dtValue);
    int Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem) override;
};
