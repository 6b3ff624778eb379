#include "outside/muUtil/StrUtil.h"

#include <cstdlib>
#include <cstring>

BOOL CStrUtil::GetNextField(CString& strText, CString& strField, char chSeparator)
{
    if (strText.IsEmpty())
        return FALSE;
    int pos = strText.Find(chSeparator);
    if (pos < 0) {
        strField = strText;
        strText.Empty();
    } else {
        strField = strText.Left(pos);
        strText = strText.Mid(pos + 1);
    }
    return TRUE;
}

BOOL CStrUtil::GetNextField(CString& strText, int& nNumber, char chSeparator)
{
    CString field;
    if (!GetNextField(strText, field, chSeparator))
        return FALSE;
    nNumber = std::atoi(field);
    return TRUE;
}

CString CStrUtil::GetSubstringBefore(const CString& strText, LPCTSTR lpszSeparator)
{
    if (lpszSeparator == nullptr || *lpszSeparator == '\0')
        return strText;
    int pos = strText.Find(lpszSeparator);
    return pos < 0 ? strText : strText.Left(pos);
}

CString CStrUtil::GetSubstringBefore(const CString& strText, char chSeparator)
{
    const char separator[2] = {chSeparator, '\0'};
    return GetSubstringBefore(strText, separator);
}

CString CStrUtil::GetSubstringAfter(const CString& strText, LPCTSTR lpszSeparator)
{
    if (lpszSeparator == nullptr || *lpszSeparator == '\0')
        return strText;
    int pos = strText.Find(lpszSeparator);
    return pos < 0 ? strText : strText.Mid(pos + static_cast<int>(std::strlen(lpszSeparator)));
}

CString CStrUtil::GetSubstringAfter(const CString& strText, char chSeparator)
{
    const char separator[2] = {chSeparator, '\0'};
    return GetSubstringAfter(strText, separator);
}

BOOL CStrUtil::GetAttr(const CString& strText, LPCTSTR lpszName, CString& strValue)
{
    if (lpszName == nullptr || *lpszName == '\0')
        return FALSE;
    int start = 0;
    while (start <= strText.GetLength()) {
        int end = -1;
        for (int i = start; i < strText.GetLength(); ++i) {
            if (strText[i] == ';' || strText[i] == '&') {
                end = i;
                break;
            }
        }
        CString pair = end < 0 ? strText.Mid(start) : strText.Mid(start, end - start);
        int equals = pair.Find('=');
        if (equals >= 0 && pair.Left(equals) == lpszName) {
            strValue = pair.Mid(equals + 1);
            return TRUE;
        }
        if (end < 0)
            break;
        start = end + 1;
    }
    return FALSE;
}

CString& CStrUtil::TrimNumberString(CString& strNumber)
{
    int point = strNumber.Find('.');
    if (point < 0)
        return strNumber;
    // Only the digits right after the point are trimmed, so "1.50E+10" or
    // "1.50 TWD" keep their tails.
    int end = point + 1;
    while (end < strNumber.GetLength() && strNumber[end] >= '0' && strNumber[end] <= '9')
        ++end;
    int keep = end;
    while (keep > point + 1 && strNumber[keep - 1] == '0')
        --keep;
    if (keep == point + 1)
        keep = point;
    strNumber = strNumber.Left(keep) + strNumber.Mid(end);
    return strNumber;
}

CString CStrUtil::LoadResourceString(UINT nID)
{
    CString text;
    if (!text.LoadString(nID))
        text.Empty();
    return text;
}
