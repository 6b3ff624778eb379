// CReportRecordItemNumber: a number shown with thousands separators, a
// decimal count (-1 keeps the value's own), a prefix and a suffix, or
// nothing for 0 when blank-when-zero is set.
#pragma once

#include "trade/viewbase/MutBaseRecItem.h"

class CReportRecordItemNumber : public CMutBaseRecItemNumber {
    DECLARE_DYNAMIC(CReportRecordItemNumber)
public:
    CReportRecordItemNumber(double dValue, int nDecimals, CString strSuffix, CString strPrefix, int nTag);
    CReportRecordItemNumber(
        double dValue, LPCTSTR lpszFormat, int nDecimals, CString strSuffix, CString strPrefix, int nTag);
    // The text is the value read as a number and also the kit caption.
    CReportRecordItemNumber(CString strValue, int nDecimals, CString strSuffix, CString strPrefix, int nTag);

    CString GetCaption(CXTPReportColumn* pColumn) override;
    void SetBlankWhenZero(BOOL bBlank) { m_bBlankWhenZero = bBlank ? 1 : 0; }
    int GetTag() const { return m_nTag; }

protected:
    int m_nDecimals;
    CString m_strSuffix;
    CString m_strPrefix;
    BYTE m_bBlankWhenZero = 0;
    int m_nTag;
};
