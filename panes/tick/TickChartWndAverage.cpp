#include "panes/tick/TickChartWnd.h"

#include "outside/muStock/StockKey.h"

#include <algorithm>

namespace {

const int kMinuteClose = 514;
const int kMinuteVolume = 515;

} // namespace

void CTickChartWnd::CalcAvgPoints(CStockKey* pKey, int nFrom, int nTo)
{
    if (pKey == NULL || nFrom < 0)
        return;
    // From the start the points are rebuilt; later calls extend them.
    if (nFrom == 0 || nFrom > static_cast<int>(m_vecAvgPoints.size()))
        m_vecAvgPoints.clear();
    else
        m_vecAvgPoints.resize(static_cast<size_t>(nFrom));
    double dAmount = 0;
    double dVolume = 0;
    const int nCount = GetTickCurrentIndex(pKey, m_nTickSeries);
    for (int i = 0; i < nCount && i <= nTo; ++i) {
        const int t = GetTickField(pKey, m_nTickSeries, i, MU_FIELD_TIME);
        const int c = GetTickField(pKey, m_nTickSeries, i, kMinuteClose);
        const int v = GetTickField(pKey, m_nTickSeries, i, kMinuteVolume);
        if (c != MU_NOVALUE && v != MU_NOVALUE && v > 0) {
            dAmount += static_cast<double>(c) * v;
            dVolume += v;
        }
        if (i < static_cast<int>(m_vecAvgPoints.size()))
            continue;
        const int nAvg = dVolume > 0 ? static_cast<int>(dAmount / dVolume + 0.5) : MU_NOVALUE;
        m_vecAvgPoints.emplace_back(nAvg, t);
    }
}

BOOL CTickChartWnd::FindMinuteEntry(CStockKey* pKey, int nList, int* pSeconds, int* pIndex)
{
    const int nCount = GetTickCurrentIndex(pKey, nList);
    if (m_bTickStep || nCount <= 0 || pSeconds == NULL || pIndex == NULL || *pSeconds == MU_NOVALUE
        || *pSeconds < 0)
        return FALSE;
    *pSeconds -= *pSeconds % 60;
    int lo = 0;
    int hi = nCount - 1;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        const int t = GetTickField(pKey, nList, mid, MU_FIELD_TIME);
        if (t == *pSeconds) {
            *pIndex = mid;
            return TRUE;
        }
        if (t == MU_NOVALUE || t < *pSeconds)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return FALSE;
}

BOOL CTickChartWnd::FindAvgTick(CStockKey* pKey, int* pSeconds, int* pIndex)
{
    return FindMinuteEntry(pKey, MU_TICKLIST_AVERAGE, pSeconds, pIndex);
}

BOOL CTickChartWnd::FindAvgSeriesIndex(CStockAttr*, int* pSeconds, int* pIndex, int nHint)
{
    if (pSeconds == NULL || pIndex == NULL || *pSeconds == MU_NOVALUE || *pSeconds < 0 || m_vecAvgPoints.empty())
        return FALSE;
    *pSeconds -= *pSeconds % 60;
    const int nMinute = *pSeconds;
    const int nCount = static_cast<int>(m_vecAvgPoints.size());
    // A live read-out asks for the same or the next minute again and again.
    if (nHint >= 0 && nHint < nCount && m_vecAvgPoints[static_cast<size_t>(nHint)].second == nMinute) {
        *pIndex = nHint;
        return TRUE;
    }
    auto it = std::lower_bound(m_vecAvgPoints.begin(), m_vecAvgPoints.end(), nMinute,
        [](const std::pair<int, int>& point, int t) { return point.second < t; });
    if (it == m_vecAvgPoints.end() || it->second != nMinute)
        return FALSE;
    *pIndex = static_cast<int>(it - m_vecAvgPoints.begin());
    return TRUE;
}

// No average, tick-by-tick compare or odd-lot line is drawn yet.
void CTickChartWnd::DoDrawMinAvg(CDC*, CRect, int) {}

void CTickChartWnd::DoDrawMinuteAVGData(CDC*, CRect, int) {}

void CTickChartWnd::DoDrawTickBenchmark(CDC*, CRect, CStockKey*, int) {}
