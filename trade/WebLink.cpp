#include "trade/WebLink.h"

BOOL IsWebLink(const CString& strLink)
{
    CString lower = strLink;
    lower.MakeLower();
    return lower.Find("http://") == 0 || lower.Find("https://") == 0;
}
