#include "panes/tick/TickChartWnd.h"

#include "panes/tick/TickStatSeries.h"

BOOL CTickChartWnd::UpdateIndicatorSeries(int nInd)
{
    CStockKey* pKey = GetStockKey();
    if (m_bShowIndicator && pKey != NULL && nInd >= 0 && nInd <= 79)
        CreateIndicatorSeries(pKey, nInd);
    return FALSE;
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

BOOL CTickChartWnd::CalcIndicatorRange(CDC*, int* pChanged)
{
    *pChanged = FALSE;
    const int nCount = GetIndicatorEntryCount();
    if (m_pIndicator == NULL || nCount <= 0)
        return FALSE;
    BOOL bRange = FALSE;
    if (!m_pIndicator->GetRange(0, nCount - 1, &bRange))
        return TRUE;
    double dMax = 0;
    double dMin = 0;
    m_pIndicator->GetValueRange(&dMax, &dMin);
    if (dMax != m_dIndHigh || dMin != m_dIndLow) {
        SetIndicatorRange(dMax, dMin);
        *pChanged = TRUE;
    }
    return TRUE;
}
