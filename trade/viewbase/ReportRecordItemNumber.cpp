#include "trade/viewbase/ReportRecordItemNumber.h"

#include "outside/muTrade/OrderUtil.h"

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
    SetCaption(strValue);
}

CString CReportRecordItemNumber::GetCaption(CXTPReportColumn* pColumn)
{
    if (m_bBlankWhenZero != 0 && GetValue() == 0.0)
        return CString();
    CString caption = COrderUtil::ConvertNumber(CMutBaseRecItemNumber::GetCaption(pColumn), m_nDecimals);
    return m_strPrefix + caption + m_strSuffix;
}
