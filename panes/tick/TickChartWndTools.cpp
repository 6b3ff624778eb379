#include "panes/tick/TickChartWnd.h"

#include "charts/tools/ToolArea.h"

#include <cstring>

int CTickChartWnd::GetSubChartCount()
{
    return 1 + (m_nVolumeMode != 0 ? 1 : 0) + (m_bShowIndicator ? 1 : 0);
}

BOOL CTickChartWnd::GetSubChartName(int nIndex, CString* pName) const
{
    if (nIndex < 0 || nIndex > 2) {
        *pName = "1";
        return FALSE;
    }
    pName->Format("%d", nIndex + 1);
    return TRUE;
}

int CTickChartWnd::FindSubChart(LPCSTR pszName)
{
    static const char* const names[] = {"1", "2", "3"};
    for (int i = 0; i < 3; ++i)
        if (pszName != NULL && strcmp(pszName, names[i]) == 0)
            return i;
    return -1;
}

BOOL CTickChartWnd::GetChartRect(CRect* pRect, int)
{
    return GetSafeHwnd() != NULL && GetPlotRect(NULL, pRect) && !pRect->IsRectEmpty();
}

BOOL CTickChartWnd::GetSubChartScale(int nSubChart, CToolArea* pArea)
{
    pArea->m_bValid = FALSE;
    if (nSubChart < 0 || nSubChart > 2 || GetSafeHwnd() == NULL)
        return FALSE;
    CRect rc;
    const BOOL bFound = nSubChart == 0 ? GetPriceChartRect(NULL, &rc)
        : nSubChart == 1                ? GetVolumeChartRect(NULL, &rc)
                                        : GetIndicatorChartRect(NULL, &rc);
    if (!bFound)
        return FALSE;
    pArea->m_rcArea = rc;
    pArea->m_rcData = rc;
    pArea->m_bValid = TRUE;
    return TRUE;
}

BOOL CTickChartWnd::PointToToolPoint(int, const POINT*, CToolPoint*)
{
    return FALSE;
}

BOOL CTickChartWnd::ToolPointToPoint(int, const CToolPoint*, POINT*)
{
    return FALSE;
}
