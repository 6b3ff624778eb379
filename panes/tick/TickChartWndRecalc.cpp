#include "panes/tick/TickChartWnd.h"

#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"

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

BOOL CTickChartWnd::RecalcScales(CDC*, CStockKey* pKey, BOOL)
{
    if (m_bTickStep) {
        CalcScrollFirst(pKey, 0, NULL);
        KeepLastVisible(pKey);
    }
    CalcPriceRange(NULL);
    if (HasVolume())
        CalcMaxVolume(NULL);
    return TRUE;
}

BOOL CTickChartWnd::CalcUpdateRect(CRect* pRect)
{
    pRect->SetRectEmpty();
    CStockKey* pKey = GetStockKey();
    CRect plot;
    if (pKey == NULL || !GetPlotRect(NULL, &plot))
        return FALSE;
    IndentPlotRects(&plot, NULL, NULL, NULL);
    CTickModeData* pData = GetModeData();
    const int nLine = std::max(pData != NULL ? pData->GetLineWidth() : 2, 1);
    const BOOL bBuckets = !m_bTickStep && IsDrawSecs();
    const int nSeries = m_bTickStep ? m_nPointSeries : m_nTickSeries;
    const int nCount = bBuckets ? m_nDrawSecsCount : GetTickCurrentIndex(pKey, nSeries);
    auto timeOf = [&](int i) {
        return bBuckets ? m_arrDrawSecs[static_cast<size_t>(i)].nTime : GetTickField(pKey, nSeries, i, MU_FIELD_TIME);
    };
    auto valid = [&](int i) {
        const int t = timeOf(i);
        return t != MU_NOVALUE && t > 0 && t <= 86400;
    };
    auto xOf = [&](int i) {
        return m_bTickStep ? TickIndexToX(plot.left, plot.top, plot.right, plot.bottom, i)
                           : TimeToX(plot.left, plot.top, plot.right, plot.bottom, timeOf(i), FALSE);
    };
    int nNewest = nCount - 1;
    while (nNewest >= 0 && !valid(nNewest))
        --nNewest;
    if (nNewest < 0)
        return FALSE;
    const int xNewest = xOf(nNewest);
    const int nMargin = m_bTickStep ? 2 : 3 * nLine + 2;
    int nStart = -1;
    int xStart = plot.left;
    for (int j = nNewest - 1; j >= 0; --j) {
        if (valid(j) && xOf(j) <= xNewest - nLine) {
            nStart = j;
            xStart = xOf(j);
            break;
        }
    }
    m_nUpdateStart = -1;
    if (nStart >= 0) {
        // Three more points back, each a line width clear of the start, so the
        // line that leads into the region is redrawn whole.
        int nFound = 1;
        for (int j = nStart - 1; j >= 0 && nFound < 4; --j) {
            if (valid(j) && xOf(j) <= xStart - nLine && ++nFound == 4)
                m_nUpdateStart = j;
        }
    }
    if (!bBuckets)
        m_nVolumeStart = m_nUpdateStart;
    pRect->SetRect(std::max(plot.left, xStart), plot.top, std::min(plot.right, xNewest + nMargin), plot.bottom);
    return TRUE;
}
