/*
 * Builds the cell text anew on every GetCaption call from the stored number or the caption text,
 * then adds prefix and suffix. Blank-when-zero is tested first, so a blank cell shows neither of
 * them.
 */
#include "trade/viewbase/ReportRecordItemNumber.h"

#include "outside/muTrade/OrderUtil.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CReportRecordItemNumber, CMutBaseRecItemNumber)

CReportRecordItemNumber::CReportRecordItemNumber(
    double dValue, int nDecimals, CString strSuffix, CString strPrefix, int nTag)
    : CMutBaseRecItemNumber(dValue), m_nDecimals(nDecimals), m_strSuffix(strSuffix), m_strPrefix(strPrefix),
      m_nTag(nTag)
{
}

CReportRecordItemNumber::CReportRecordItemNumber(
    double dValue, LPCTSTR lpszFormat, int nDecimals, CString strSuffix, CString strPrefix, int nTag)
    : CMutBaseRecItemNumber(dValue, lpszFormat), m_nDecimals(nDecimals), m_strSuffix(strSuffix),
      m_strPrefix(strPrefix), m_nTag(nTag)
{
}

CReportRecordItemNumber::CReportRecordItemNumber(
    CString strValue, int nDecimals, CString strSuffix, CString strPrefix, int nTag)
    : CMutBaseRecItemNumber(atof(strValue)), m_nDecimals(nDecimals), m_strSuffix(strSuffix), m_strPrefix(strPrefix),
      m_nTag(nTag)
{
    // A non-empty text makes GetCaption format this text instead of the number. An empty one
    // leaves the value 0 to be formatted.
    SetCaption(strValue);
}

CString CReportRecordItemNumber::GetCaption(CXTPReportColumn* pColumn)
{
    if (m_bBlankWhenZero != 0 && GetValue() == 0.0)
        return CString();
    CString caption;
    // With 2 decimals 1234.567 becomes "1234.57" here. ConvertNumber then gets -1 because the
    // rounding is already done.
    if (m_strCaption.IsEmpty() && m_nDecimals >= 0) {
        // The value rounded once, then grouped.
        caption.Format("%.*f", std::min(m_nDecimals, 12), GetValue());
        caption = COrderUtil::ConvertNumber(caption, -1);
    } else {
        caption = COrderUtil::ConvertNumber(CMutBaseRecItemNumber::GetCaption(pColumn), m_nDecimals);
    }
    return m_strPrefix + caption + m_strSuffix;
}
