// Text placed into HTML or XML: the characters markup gives a meaning to
// are written as their references.
#pragma once

#include "platform/afx.h"

inline CString EscapeMarkupText(const CString& strText)
{
    CString strOut;
    for (int i = 0; i < strText.GetLength(); ++i) {
        switch (strText[i]) {
        case '&': strOut += "&amp;"; break;
        case '<': strOut += "&lt;"; break;
        case '>': strOut += "&gt;"; break;
        case '"': strOut += "&quot;"; break;
        case '\'': strOut += "&#39;"; break;
        default: strOut += strText[i]; break;
        }
    }
    return strOut;
}
