#include "platform/kit/XTPPropExchangeValues.h"

#include "platform/core/Object.h"
#include "platform/kit/XTPPropExchange.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

// The whole text must be the number: "12abc" is not 12.
BOOL ParseLongLong(const CString& strText, long long& nValue)
{
    const char* pBegin = strText.GetString();
    char* pEnd = nullptr;
    errno = 0;
    nValue = std::strtoll(pBegin, &pEnd, 10);
    return pEnd != pBegin && *pEnd == '\0' && errno == 0;
}

// Points and sizes alike: "x,y".
BOOL ExchangePair(CXTPPropExchange* pPX, LPCTSTR pszPropName, LONG& x, LONG& y, LONG xDefault, LONG yDefault)
{
    if (pPX == nullptr)
        return FALSE;
    if (pPX->IsStoring()) {
        CString strText;
        strText.Format("%ld,%ld", static_cast<long>(x), static_cast<long>(y));
        return pPX->WriteValue(pszPropName, strText);
    }
    x = xDefault;
    y = yDefault;
    CString strText;
    if (!pPX->ReadValue(pszPropName, strText))
        return TRUE;
    int nComma = strText.Find(',');
    long long nX = 0;
    long long nY = 0;
    if (nComma < 0 || !ParseLongLong(strText.Left(nComma).Trim(), nX) ||
        !ParseLongLong(strText.Mid(nComma + 1).Trim(), nY))
        return FALSE;
    x = static_cast<LONG>(nX);
    y = static_cast<LONG>(nY);
    return TRUE;
}

// Reads or writes one integer value of any width.
template <class T> BOOL ExchangeInteger(CXTPPropExchange* pPX, LPCTSTR pszPropName, T& value, T defaultValue)
{
    if (pPX == nullptr)
        return FALSE;
    if (pPX->IsStoring()) {
        CString strText;
        strText.Format("%lld", static_cast<long long>(value));
        return pPX->WriteValue(pszPropName, strText);
    }
    value = defaultValue;
    CString strText;
    if (!pPX->ReadValue(pszPropName, strText))
        return TRUE;
    long long nValue = 0;
    if (!ParseLongLong(strText.Trim(), nValue))
        return FALSE;
    value = static_cast<T>(nValue);
    return TRUE;
}

} // namespace

BOOL PX_String(CXTPPropExchange* pPX, LPCTSTR pszPropName, CString& strValue, LPCTSTR lpszDefault)
{
    if (pPX == nullptr)
        return FALSE;
    if (pPX->IsStoring())
        return pPX->WriteValue(pszPropName, strValue);
    if (!pPX->ReadValue(pszPropName, strValue))
        strValue = lpszDefault != nullptr ? lpszDefault : "";
    return TRUE;
}

BOOL PX_Int(CXTPPropExchange* pPX, LPCTSTR pszPropName, int& nValue, int nDefault)
{
    return ExchangeInteger(pPX, pszPropName, nValue, nDefault);
}

BOOL PX_Long(CXTPPropExchange* pPX, LPCTSTR pszPropName, long& nValue, long nDefault)
{
    return ExchangeInteger(pPX, pszPropName, nValue, nDefault);
}

BOOL PX_DWord(CXTPPropExchange* pPX, LPCTSTR pszPropName, DWORD& dwValue, DWORD dwDefault)
{
    return ExchangeInteger(pPX, pszPropName, dwValue, dwDefault);
}

BOOL PX_Bool(CXTPPropExchange* pPX, LPCTSTR pszPropName, BOOL& bValue, BOOL bDefault)
{
    if (pPX == nullptr)
        return FALSE;
    if (pPX->IsStoring())
        return pPX->WriteValue(pszPropName, bValue ? "1" : "0");
    bValue = bDefault;
    CString strText;
    if (!pPX->ReadValue(pszPropName, strText))
        return TRUE;
    strText.Trim();
    if (strText.CompareNoCase("true") == 0) {
        bValue = TRUE;
        return TRUE;
    }
    if (strText.CompareNoCase("false") == 0) {
        bValue = FALSE;
        return TRUE;
    }
    long long nValue = 0;
    if (!ParseLongLong(strText, nValue))
        return FALSE;
    bValue = nValue != 0;
    return TRUE;
}

BOOL PX_Double(CXTPPropExchange* pPX, LPCTSTR pszPropName, double& dValue, double dDefault)
{
    if (pPX == nullptr)
        return FALSE;
    if (pPX->IsStoring()) {
        CString strText;
        strText.Format("%.17g", dValue);
        return pPX->WriteValue(pszPropName, strText);
    }
    dValue = dDefault;
    CString strText;
    if (!pPX->ReadValue(pszPropName, strText))
        return TRUE;
    strText.Trim();
    const char* pBegin = strText.GetString();
    char* pEnd = nullptr;
    double dRead = std::strtod(pBegin, &pEnd);
    if (pEnd == pBegin || *pEnd != '\0')
        return FALSE;
    dValue = dRead;
    return TRUE;
}

BOOL PX_Point(CXTPPropExchange* pPX, LPCTSTR pszPropName, POINT& ptValue, POINT ptDefault)
{
    return ExchangePair(pPX, pszPropName, ptValue.x, ptValue.y, ptDefault.x, ptDefault.y);
}

BOOL PX_Size(CXTPPropExchange* pPX, LPCTSTR pszPropName, SIZE& szValue, SIZE szDefault)
{
    return ExchangePair(pPX, pszPropName, szValue.cx, szValue.cy, szDefault.cx, szDefault.cy);
}

BOOL PX_DateTime(CXTPPropExchange* pPX, LPCTSTR pszPropName, COleDateTime& dtValue)
{
    if (pPX == nullptr)
        return FALSE;
    if (pPX->IsStoring()) {
        CString strText;
        if (dtValue.GetStatus() == COleDateTime::valid)
            strText = dtValue.Format("%Y-%m-%d %H:%M:%S");
        return pPX->WriteValue(pszPropName, strText);
    }
    CString strText;
    if (!pPX->ReadValue(pszPropName, strText) || strText.Trim().IsEmpty()) {
        dtValue.SetStatus(COleDateTime::null);
        return TRUE;
    }
    int nYear = 0;
    int nMonth = 0;
    int nDay = 0;
    int nHour = 0;
    int nMinute = 0;
    int nSecond = 0;
    char chEnd = '\0';
    int nFields = std::sscanf(
        strText.GetString(), "%d-%d-%d %d:%d:%d%c", &nYear, &nMonth, &nDay, &nHour, &nMinute, &nSecond, &chEnd);
    if ((nFields != 6 && nFields != 3) || dtValue.SetDateTime(nYear, nMonth, nDay, nHour, nMinute, nSecond) != 0) {
        dtValue.SetStatus(COleDateTime::null);
        return FALSE;
    }
    return TRUE;
}

BOOL PX_RuntimeClass(CXTPPropExchange* pPX, LPCTSTR pszPropName, CRuntimeClass*& pClass, CRuntimeClass* pDefaultClass)
{
    if (pPX == nullptr)
        return FALSE;
    if (pPX->IsStoring())
        return pPX->WriteValue(pszPropName, pClass != nullptr ? pClass->m_lpszClassName : "");
    CString strName;
    if (!pPX->ReadValue(pszPropName, strName) || strName.Trim().IsEmpty()) {
        pClass = pDefaultClass;
        return TRUE;
    }
    pClass = nullptr;
    CRuntimeClass* pFound = pPX->FindRuntimeClass(strName);
    if (pFound == nullptr) {
        std::fprintf(stderr, "PX_RuntimeClass: %s names no class\n", strName.GetString());
        return FALSE;
    }
    if (pDefaultClass == nullptr) {
        std::fprintf(stderr, "PX_RuntimeClass: %s refused, no base class expected\n", strName.GetString());
        return FALSE;
    }
    if (!pFound->IsDerivedFrom(pDefaultClass)) {
        std::fprintf(stderr, "PX_RuntimeClass: %s is not a %s\n", strName.GetString(), pDefaultClass->m_lpszClassName);
        return FALSE;
    }
    pClass = pFound;
    return TRUE;
}
