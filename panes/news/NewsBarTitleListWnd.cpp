/*
 * Finds the bar by climbing two parents, from list to title window to bar, and gives NULL when
 * either step fails.
 */
#include "panes/news/NewsBarTitleListWnd.h"

#include "panes/news/NewsBarWnd.h"

CNewsBarWnd* CNewsBarTitleListWnd::GetBar()
{
    CWnd* pTitle = GetParent();
    return dynamic_cast<CNewsBarWnd*>(pTitle != NULL ? pTitle->GetParent() : NULL);
}

CNewsList* CNewsBarTitleListWnd::GetNewsList()
{
    CNewsBarWnd* pBar = GetBar();
    return pBar != NULL ? pBar->GetNewsList() : NULL;
}

CModeData* CNewsBarTitleListWnd::GetSettings()
{
    CNewsBarWnd* pBar = GetBar();
    return pBar != NULL ? pBar->GetSettings() : NULL;
}
