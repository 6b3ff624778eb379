// Text helpers of the library.
#pragma once

#include "platform/afx.h"

class CStrUtil {
public:
    // Takes the text up to the next separator off the front of strText, the
    // separator with it. FALSE, with the output untouched, when strText is
    // empty. The number form reads the field with atoi.
    static BOOL GetNextField(CString& strText, CString& strField, char chSeparator);
    static BOOL GetNextField(CString& strText, int& nNumber, char chSeparator);

    // The part before or after the first separator; the whole text when the
    // separator is not there.
    static CString GetSubstringBefore(const CString& strText, LPCTSTR lpszSeparator);
    static CString GetSubstringBefore(const CString& strText, char chSeparator);
    static CString GetSubstringAfter(const CString& strText, LPCTSTR lpszSeparator);
    static CString GetSubstringAfter(const CString& strText, char chSeparator);

    // An attribute of a text of "name=value" pairs separated by ';' or '&';
    // names match exactly. FALSE, with the output untouched, when absent.
    static BOOL GetAttr(const CString& strText, LPCTSTR lpszName, CString& strValue);

    // Drops the zeros after the last significant decimal digit, and the point
    // when nothing follows it: "12.500" gives "12.5", "3.000" gives "3".
    // Texts without a decimal point are left alone.
    static CString& TrimNumberString(CString& strNumber);

    // A string of the resource layer; empty when it is not there or no
    // resource layer is loaded.
    static CString LoadResourceString(UINT nID);
};
