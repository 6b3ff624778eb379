#include "base/TextUtil.h"

#include <cctype>
#include <cstdlib>

namespace {

// Every part; the last one is left out when it is empty.
template <class Fn>
void ForEachPart(const CString& strText, char chSeparator, Fn fn)
{
    int nStart = 0;
    for (;;) {
        int nAt = strText.Find(chSeparator, nStart);
        if (nAt < 0) {
            if (nStart < strText.GetLength())
                fn(strText.Mid(nStart));
            return;
        }
        fn(strText.Mid(nStart, nAt - nStart));
        nStart = nAt + 1;
    }
}

}

void SplitString(const CString& strText, CStringArray& arr, char chSeparator)
{
    arr.RemoveAll();
    ForEachPart(strText, chSeparator, [&](const CString& strPart) {
        if (!strPart.IsEmpty())
            arr.Add(strPart);
    });
}

void SplitStringKeepEmpty(const CString& strText, CStringArray& arr, char chSeparator)
{
    arr.RemoveAll();
    ForEachPart(strText, chSeparator, [&](const CString& strPart) { arr.Add(strPart); });
}

void SplitToUIntArray(const CString& strText, CUIntArray& arr, char chSeparator)
{
    arr.RemoveAll();
    ForEachPart(strText, chSeparator, [&](const CString& strPart) {
        if (!strPart.IsEmpty())
            arr.Add(static_cast<UINT>(atoi(strPart)));
    });
}

void SplitToStringList(const CString& strText, CStringList& list, char chSeparator, BOOL bSkipEmpty)
{
    list.RemoveAll();
    ForEachPart(strText, chSeparator, [&](const CString& strPart) {
        if (!bSkipEmpty || !strPart.IsEmpty())
            list.AddTail(strPart);
    });
}

BOOL IsPlainSingleByteWord(const CString& strText)
{
    for (int i = 0; i < strText.GetLength(); ++i) {
        unsigned char ch = static_cast<unsigned char>(strText[i]);
        if (ch >= 0x80 || ispunct(ch) || isspace(ch))
            return FALSE;
    }
    return TRUE;
}

CString EscapeMenuAmpersands(const CString& strText)
{
    CString strOut;
    for (int i = 0; i < strText.GetLength(); ++i) {
        strOut += strText[i];
        if (strText[i] == '&')
            strOut += '&';
    }
    return strOut;
}

CString FillPattern(const CString& strPattern, std::initializer_list<CString> args)
{
    CString strOut;
    const CString* pArg = args.begin();
    int nStart = 0;
    for (int nAt = strPattern.Find("%s"); nAt >= 0; nAt = strPattern.Find("%s", nStart)) {
        strOut += strPattern.Mid(nStart, nAt - nStart);
        if (pArg != args.end())
            strOut += *pArg++;
        nStart = nAt + 2;
    }
    return strOut + strPattern.Mid(nStart);
}

CString LoadResString(UINT nID)
{
    CString strText;
    strText.LoadString(nID);
    return strText;
}
