/*
 * Hands a non-empty address to the default browser and returns that call's result.
 */
#include "base/NavigateInExplorer.h"

#include "base/BrowserUtil.h"

BOOL NavigateInExplorer(CString strUrl, CString, CString, CString)
{
    if (strUrl.IsEmpty())
        return FALSE;
    return OpenUrlInDefaultBrowser(strUrl);
}
