// CQuickRecordItemNumber: a number whose trailing decimal zeros may be cut
// (12.500 shows 12.5, 3.000 shows 3).
#pragma once

#include "trade/viewbase/MutBaseRecItem.h"

class CQuickRecordItemNumber : public CMutBaseRecItemNumber {
public:
    CQuickRecordItemNumber(double dValue, BOOL bTrimZeros);
    CQuickRecordItemNumber(double dValue, LPCTSTR lpszFormat, BOOL bTrimZeros);
    CQuickRecordItemNumber(CString strValue, BOOL bTrimZeros);

    CString GetCaption(CXTPReportColumn* pColumn) override;

private:
    BOOL m_bTrimZeros;
};
