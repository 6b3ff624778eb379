/*
 * Shows a number's caption, cutting its trailing zeros on request.
 */
#include "trade/viewbase/QuickRecordItemNumber.h"

#include <cstdlib>

CQuickRecordItemNumber::CQuickRecordItemNumber(double dValue, BOOL bTrimZeros)
    : CMutBaseRecItemNumber(dValue), m_bTrimZeros(bTrimZeros)
{
}

CQuickRecordItemNumber::CQuickRecordItemNumber(double dValue, LPCTSTR lpszFormat, BOOL bTrimZeros)
    : CMutBaseRecItemNumber(dValue, lpszFormat), m_bTrimZeros(bTrimZeros)
{
}

CQuickRecordItemNumber::CQuickRecordItemNumber(CString strValue, BOOL bTrimZeros)
    : CMutBaseRecItemNumber(atof(strValue)), m_bTrimZeros(bTrimZeros)
{
    SetCaption(strValue);
}

CString CQuickRecordItemNumber::GetCaption(CXTPReportColumn* pColumn)
{
    CString caption = CMutBaseRecItemNumber::GetCaption(pColumn);
    // The test for a point keeps 100 from becoming 1. Zeros go before the point: 3.000 becomes
    // "3." and then "3". Only the flag's low byte counts.
    if ((m_bTrimZeros & 0xFF) != 0 && caption.Find('.') >= 0) {
        caption.TrimRight('0');
        caption.TrimRight('.');
    }
    return caption;
}
