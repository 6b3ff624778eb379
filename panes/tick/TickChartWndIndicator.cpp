#include "panes/tick/TickChartWnd.h"

#include "app/QuoteFieldUtil.h"
#include "panes/tick/TickStatSeries.h"

#include <algorithm>
#include <cstdlib>

BOOL CTickChartWnd::UpdateIndicatorSeries(int nInd)
{
    CStockKey* pKey = GetStockKey();
    if (m_bShowIndicator && pKey != NULL && nInd >= 0 && nInd <= 79)
        CreateIndicatorSeries(pKey, nInd);
    return FALSE;
}

BOOL CTickChartWnd::LoadIndicatorSeries(CStockKey* pKey, int nInd)
{
    if (pKey == NULL || !m_bShowIndicator || m_pIndicator == NULL)
        return FALSE;
    return m_pIndicator->Load(pKey, nInd);
}

BOOL CTickChartWnd::GetPairedIndicator(int nID, int* pPair)
{
    static const int pairs[][2] = {{2, 1}, {4, 3}, {6, 5}, {8, 7}, {10, 9}, {12, 11}, {14, 13}, {18, 17}, {20, 19},
        {24, 23}, {26, 25}, {28, 27}, {30, 29}, {32, 31}, {35, 34}, {39, 38}, {43, 42}, {46, 45}, {48, 47}, {50, 49},
        {21, 21}, {22, 22}, {36, 36}};
    for (const auto& pair : pairs) {
        if (pair[0] == nID) {
            *pPair = pair[1];
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CTickChartWnd::CalcIndicatorRange(CDC* pDC, int* pChanged)
{
    *pChanged = FALSE;
    const int nCount = GetIndicatorEntryCount();
    if (!m_bShowIndicator || m_pIndicator == NULL || nCount <= 0)
        return FALSE;
    int nFrom = 0;
    int nTo = nCount - 1;
    if (m_bTickStep) {
        if (!FindIndicatorVisibleRange(pDC, &nFrom, &nTo))
            return TRUE;
    } else {
        nFrom = std::clamp(m_redrawAnchors.m_series[RedrawAnchors::Indicator].nFirst, 0, nTo);
    }
    BOOL bRange = FALSE;
    if (!m_pIndicator->GetRange(nFrom, nTo, &bRange))
        return TRUE;
    BOOL bChanged = FALSE;
    CalcIndicatorScale(pDC, &bChanged);
    *pChanged = bChanged;
    return TRUE;
}

int CTickChartWnd::FindLastRecordBefore(const TickStatData* pRecords, int nFrom, int nTo, int nTime)
{
    for (int i = nTo; i >= nFrom; --i) {
        const int t = pRecords[i].nTime;
        if (t != 0 && t != MU_NOVALUE && t < nTime)
            return std::min(i + 1, nTo);
    }
    return nFrom;
}

BOOL CTickChartWnd::FindIndicatorVisibleRange(CDC*, int* pFrom, int* pTo)
{
    const int nCount = GetIndicatorEntryCount();
    if (!m_bShowIndicator || nCount <= 0)
        return FALSE;
    if (m_bTickStep) {
        // Entries follow the trades: the shown trades are the shown entries.
        *pFrom = std::clamp(m_nFirstShown, 0, nCount - 1);
        *pTo = nCount - 1;
        return TRUE;
    }
    *pFrom = 0;
    while (*pFrom < nCount && !IsValidDaySeconds(GetIndicatorEntry(*pFrom)->nTime))
        ++*pFrom;
    *pTo = nCount - 1;
    while (*pTo > *pFrom && !IsValidDaySeconds(GetIndicatorEntry(*pTo)->nTime))
        --*pTo;
    return *pFrom < nCount && *pTo >= *pFrom;
}

int CTickChartWnd::IndicatorEntryToX(CRect rc, int nEntry)
{
    if (m_bTickStep)
        return TickIndexToX(rc.left, rc.top, rc.right, rc.bottom, nEntry);
    const TickStatData* pEntry = GetIndicatorEntry(nEntry);
    return pEntry != NULL ? TimeToX(rc.left, rc.top, rc.right, rc.bottom, pEntry->nTime, FALSE) : rc.left;
}

BOOL CTickChartWnd::FindNearestIndicatorAtX(CRect rc, int x, int* pIndex)
{
    int nFrom = 0;
    int nTo = 0;
    if (m_pIndicator == NULL || !FindIndicatorVisibleRange(NULL, &nFrom, &nTo))
        return FALSE;
    int nBest = -1;
    int nBestDistance = 0;
    for (int i = nFrom; i <= nTo; ++i) {
        if (!m_bTickStep && !IsValidDaySeconds(GetIndicatorEntry(i)->nTime))
            continue;
        const int d = std::abs(IndicatorEntryToX(rc, i) - x);
        if (nBest < 0 || d < nBestDistance) {
            nBest = i;
            nBestDistance = d;
        }
    }
    if (nBest < 0)
        return FALSE;
    *pIndex = nBest;
    return TRUE;
}
