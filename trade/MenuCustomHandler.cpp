#include "trade/MenuCustomHandler.h"

#include "base/BrowserUtil.h"

IMPLEMENT_DYNCREATE(CMenuCustomHandler, CWnd)

BOOL CMenuCustomHandler::IsWebAddress(const CString& strUrl)
{
    CString strLower(strUrl);
    strLower.MakeLower();
    return strLower.Find("http://") == 0 || strLower.Find("https://") == 0;
}

BOOL CMenuCustomHandler::Execute(LPCTSTR pszParam, LPCTSTR, const CTradeMenuHandler*)
{
    CString strUrl(pszParam != nullptr ? pszParam : "");
    strUrl.Trim();
    return IsWebAddress(strUrl) && OpenUrlInDefaultBrowser(strUrl);
}
