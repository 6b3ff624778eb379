/*
 * Opens a non-empty address in the default browser, ignoring the other arguments.
 */
#include "app/util/NavigateInExplorer.h"

#include "app/BrowserUtil.h"

BOOL NavigateInExplorer(CString strUrl, CString, CString, CString)
{
    if (strUrl.IsEmpty())
        return FALSE;
    return OpenUrlInDefaultBrowser(strUrl);
}
