/*
 * Passes a mouse move to the alert marks first and then to the chart's title hover, and packs
 * scroll bar numbers into a SCROLLINFO.
 */
#include "charts/TitleMouse.h"

#include "charts/TABaseWnd.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneWnd.h"

#include <algorithm>

BOOL TrackTitleMouse(CTABaseWnd* pChart, CPoint point)
{
    if (!pChart->IsFrequencyAllowed() || pChart->GetModeData() == NULL)
        return FALSE;
    CPageViewWnd* pView = CPaneWnd::GetPageViewOf(pChart);
    HCURSOR hCursor = NULL;
    if (pView != NULL && pView->GetSyncAssignCursor(&hCursor))
        return FALSE;
    if (IKWSymbolAlertMgr* pAlerts = GetIKWSymbolAlertMgr())
        pAlerts->OnMarkMouse(0, pChart->GetSafeHwnd(), point, 0);
    pChart->TrackTitleHover(point.x, point.y);
    return TRUE;
}

SCROLLINFO ChartScrollInfo(int nMax, int nPage, int nPos)
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMax = std::max(nMax, 0);
    // SCROLLINFO keeps the page unsigned, so a negative page is raised to 0 before the cast; -1
    // would otherwise turn into 4294967295.
    info.nPage = static_cast<UINT>(std::max(nPage, 0));
    info.nPos = nPos;
    return info;
}
