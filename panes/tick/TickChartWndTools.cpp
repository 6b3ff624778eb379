#include "panes/tick/TickChartWnd.h"

#include <cstring>

int CTickChartWnd::GetSubChartCount() const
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
