#include "panes/tick/TickChartWnd.h"

#include "app/util/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"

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

namespace {

const int kColorAverage = 476;
const int kAvgLeadIn = 10;
const int kServerAverage = 77;

} // namespace

void CTickChartWnd::DrawMinuteLine(CDC* pDC, const TickPriceMapping& map, int nCount, BOOL bMinuteCut, int nColor,
    int nWidthLess, const MinuteReader& read)
{
    CTickModeData* pData = GetModeData();
    CColorSet* pColors = GetColorSet();
    CStockKey* pKey = GetStockKey();
    if (pDC == NULL || pKey == NULL || pData == NULL || pColors == NULL || nCount < 1 || GetSessionCount() == 0
        || pData->GetChart() == 3)
        return;
    // One colour whatever the line colours say.
    CPen pen;
    if (!pen.CreatePen(PS_SOLID | PS_ENDCAP_FLAT, std::max(1, pData->GetLineWidth() - nWidthLess),
            pColors->GetColor(nColor)))
        return;
    CPen* pOld = pDC->SelectObject(&pen);
    const int t = pKey->GetSymbolType();
    const int s = pKey->GetSubType();
    CRect rcUpper = map.rcUpper;
    auto xOf = [&](int nTime) {
        return TimeToX(rcUpper.left, rcUpper.top, rcUpper.right, rcUpper.bottom, nTime, FALSE);
    };
    const int yBase = map.ToY(map.nBase);
    const int x0 = xOf(static_cast<int>(m_arrTradeStart[0]));
    pDC->MoveTo(x0, yBase);
    pDC->LineTo(x0 + kAvgLeadIn, yBase);
    rcUpper.left += kAvgLeadIn;
    BOOL bLeadEnded = FALSE;
    int xLast = 0;
    for (int i = 0; i < nCount; ++i) {
        int nTime = 0;
        int nPrice = 0;
        if (!read(i, &nTime, &nPrice) || nTime == 0 || nTime == MU_NOVALUE || !IsValidPointPrice(t, s, nPrice))
            continue;
        if (bMinuteCut)
            nTime -= nTime % 60;
        if (!bLeadEnded) {
            pDC->LineTo(xOf(nTime), yBase);
            bLeadEnded = TRUE;
        }
        if (GetSessionIndex(nTime) < 0)
            continue;
        const int x = xOf(nTime);
        const int y = map.ToY(nPrice);
        if (x <= 0 || y <= 0 || x < xLast)
            continue;
        pDC->LineTo(x, y);
        xLast = x;
    }
    pDC->SelectObject(pOld);
}

void CTickChartWnd::DoDrawMinAvg(CDC* pDC, const TickPriceMapping& map, int nCount)
{
    nCount = std::min(nCount, static_cast<int>(m_vecAvgPoints.size()));
    // One pixel thinner than the price line, so the price stays on top.
    DrawMinuteLine(pDC, map, nCount, TRUE, kColorAverage, 1, [this](int i, int* pTime, int* pPrice) {
        if (IsTrialTick(i))
            return FALSE;
        *pPrice = m_vecAvgPoints[static_cast<size_t>(i)].first;
        *pTime = m_vecAvgPoints[static_cast<size_t>(i)].second;
        return TRUE;
    });
}

void CTickChartWnd::DoDrawMinuteAVGData(CDC* pDC, const TickPriceMapping& map, int nCount)
{
    CStockKey* pKey = GetStockKey();
    DrawMinuteLine(pDC, map, nCount, FALSE, kColorAverage, 1, [this, pKey](int i, int* pTime, int* pPrice) {
        *pTime = GetTickField(pKey, MU_TICKLIST_AVERAGE, i, MU_FIELD_TIME);
        *pPrice = GetTickField(pKey, MU_TICKLIST_AVERAGE, i, kServerAverage);
        return TRUE;
    });
}

void CTickChartWnd::DrawAverage(CDC* pDC, const TickPriceMapping& map)
{
    CTickModeData* pData = GetModeData();
    CStockKey* pKey = GetStockKey();
    if (pData == NULL || pKey == NULL || !pData->GetShowAvgLine() || m_bTickStep)
        return;
    const int nServer = GetTickCurrentIndex(pKey, MU_TICKLIST_AVERAGE);
    if (nServer > 0)
        DoDrawMinuteAVGData(pDC, map, nServer);
    else
        DoDrawMinAvg(pDC, map, static_cast<int>(m_vecAvgPoints.size()));
}
