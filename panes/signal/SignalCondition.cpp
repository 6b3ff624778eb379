/*
 * Builds the filled text in a second string while walking the first, copying ordinary characters
 * one by one and exchanging each numbered placeholder.
 */
#include "panes/signal/SignalCondition.h"

#include <cctype>
#include <cstdlib>

void FillSignalPlaceholders(const std::vector<int>& values, CString& strText)
{
    CString strFilled;
    const int nLength = strText.GetLength();
    for (int i = 0; i < nLength;) {
        int nEnd = i + 1;
        if (strText[i] == '%')
            while (nEnd < nLength && std::isdigit(static_cast<unsigned char>(strText[nEnd])))
                ++nEnd;
        const CString strPart = strText.Mid(i, nEnd - i);
        // With one value, 500, "%1" becomes 500, while a lone "%", "%0" and "%2" are copied
        // unchanged.
        const long nIndex = strPart.GetLength() > 1 ? std::strtol(static_cast<LPCTSTR>(strPart) + 1, nullptr, 10) : 0;
        if (nIndex >= 1 && static_cast<size_t>(nIndex) <= values.size())
            strFilled.AppendFormat("%d", values[static_cast<size_t>(nIndex - 1)]);
        else
            strFilled += strPart;
        i = nEnd;
    }
    strText = strFilled;
}
