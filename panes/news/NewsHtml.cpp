#include "panes/news/NewsHtml.h"

CString NewsHtmlEscape(const CString& strText)
{
    CString strOut;
    for (int i = 0; i < strText.GetLength(); ++i) {
        switch (strText[i]) {
        case '&': strOut += "&amp;"; break;
        case '<': strOut += "&lt;"; break;
        case '>': strOut += "&gt;"; break;
        default: strOut += strText[i]; break;
        }
    }
    return strOut;
}
