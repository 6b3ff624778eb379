#include "panes/tick/TickChartWnd.h"

#include <algorithm>

BOOL CTickChartWnd::CalcScrollFirst(CStockKey* pKey, int, int* pChanged)
{
    const int nOld = m_nFirstShown;
    if (pChanged != NULL)
        *pChanged = FALSE;
    CRect rcPlot;
    const int nWidth = GetSafeHwnd() != NULL && GetPlotRect(NULL, &rcPlot) ? rcPlot.Width() : 0;
    if (nWidth <= 0) {
        m_nFirstShown = -1;
    } else {
        const int w = std::max(m_nPointWidth, 1);
        const int nCount = GetTickCurrentIndex(pKey, m_nPointSeries);
        const int P = (nWidth - 1) / w;
        const int Q = ((nWidth * 80 - 80) / 100 - 1) / w;
        if (m_nFirstShown > nCount)
            m_nFirstShown = -1;
        if (nCount < Q)
            m_nFirstShown = 0;
        else if (m_nFirstShown < 0)
            m_nFirstShown = nCount - Q - 1;
        else if (nCount - m_nFirstShown >= P || nCount - m_nFirstShown < Q)
            m_nFirstShown = nCount - Q;
        m_nFirstShown = std::max(m_nFirstShown, 0);
    }
    if (pChanged != NULL)
        *pChanged = m_nFirstShown != nOld;
    return TRUE;
}

BOOL CTickChartWnd::KeepLastVisible(CStockKey* pKey)
{
    CRect rcPlot;
    if (GetSafeHwnd() == NULL || !GetPlotRect(NULL, &rcPlot) || rcPlot.Width() <= 0)
        return FALSE;
    const int P = (rcPlot.Width() - 1) / std::max(m_nPointWidth, 1);
    const int nCount = GetTickCurrentIndex(pKey, m_nPointSeries);
    if (nCount - m_nFirstShown >= P)
        m_nFirstShown = std::max(nCount - P, 0);
    return TRUE;
}
