#include "trade/MenuKORCAHandler.h"

#include "base/BrowserUtil.h"
#include "outside/MULog/MULog.h"

IMPLEMENT_DYNCREATE(CMenuKORCAHandler, CMenuCustomHandler)

namespace {
const CMULog s_log;
}

BOOL CMenuKORCAHandler::OpenCAUrl(LPCTSTR pszUrl, LPCTSTR pszTSID)
{
    CString strUrl(pszUrl);
    strUrl.Trim();
    if (strUrl.IsEmpty())
        return FALSE;
    s_log(MULOG_LEVEL_TRACE).Write("CMenuKORCAHandler::OpenCAUrl() %s", pszTSID != NULL ? pszTSID : "");
    return OpenUrlInDefaultBrowser(strUrl);
}
