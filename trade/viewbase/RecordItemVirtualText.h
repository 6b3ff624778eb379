// Link cells: their owner window decides, per cell and mouse point (0x564),
// whether the cell acts as a hyperlink: the hand cursor and -54 on a click.
#pragma once

#include "trade/viewbase/ReportRecordItemNumber.h"

// A text link that notifies the grid's parent before each drawing, so its contents can be set for
// the row at hand.
class CRecordItemVirtualText : public CXTPReportRecordItemText {
    DECLARE_DYNAMIC(CRecordItemVirtualText)
public:
    CRecordItemVirtualText(CString strText, HWND hOwner);

    int Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs) override;
    BOOL OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs) override;
    void OnMouseMove(UINT nFlags, CPoint point, CXTPReportControl* pControl = nullptr) override;
    // Returns the cell itself so that the call can be chained onto its creation. It doesn't
    // repaint; the line appears at the next drawing.
    CRecordItemVirtualText* SetUnderline(BOOL bUnderline)
    {
        m_bUnderline = bUnderline;
        return this;
    }

private:
    // Only a handle, not ownership: the window may be gone before the cell, and link queries test
    // for that.
    HWND m_hOwner;
    BOOL m_bUnderline = FALSE;
};

// A number with the same link behaviour. Its constructors take the owner first, unlike the text
// cell's, and pass the rest to the base class.
class CRecordItemVirtualNumber : public CReportRecordItemNumber {
    DECLARE_DYNAMIC(CRecordItemVirtualNumber)
public:
    CRecordItemVirtualNumber(HWND hOwner, double dValue, int nDecimals, CString strSuffix, CString strPrefix, int nExtra);
    CRecordItemVirtualNumber(HWND hOwner, double dValue, LPCTSTR lpszFormat, int nDecimals, CString strSuffix,
        CString strPrefix, int nExtra);
    CRecordItemVirtualNumber(HWND hOwner, CString strValue, int nDecimals, CString strSuffix, CString strPrefix,
        int nExtra);

    int Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs) override;
    BOOL OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs) override;
    void OnMouseMove(UINT nFlags, CPoint point, CXTPReportControl* pControl = nullptr) override;

private:
    HWND m_hOwner;
};
