/*
 * Holds the numbers behind one intraday chart: up to two trade periods, the price range, volumes
 * summed by minute and the volume scale. It converts between these and pixels, and finds the ticks
 * that belong to a column. The trade periods must be set before times are mapped, as TimeToX
 * answers with the left edge until then. For volumes the order is BuildVolumeBuckets,
 * CalcMaxVolume, CalcVolumeScale, each working on what the one before left in the members. Ticks
 * are read from the key on each call and are expected in time order.
 */
#include "panes/multichart/MChartItem.h"

#include "outside/muStock/StockKey.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

constexpr int kSecondPeriodType = 13;

// Zero and NO_VALUE both count as absent, for times as well as prices.
BOOL IsValid(int n)
{
    return n != 0 && n != CMChartItem::NO_VALUE;
}

// A NULL key or a negative index counts as no ticks, so callers that test for 0 need no NULL check
// of their own before reading a tick.
int TickCount(CStockKey* pKey)
{
    return pKey != NULL ? std::max(0, pKey->GetTickCurrentIndex(CMChartItem::TICK_LIST)) : 0;
}

int TickTime(CStockKey* pKey, int i)
{
    return pKey->GetTickField(CMChartItem::TICK_LIST, i, CMChartItem::TIME_FIELD);
}

int TickPrice(CStockKey* pKey, int i)
{
    return pKey->GetTickField(CMChartItem::TICK_LIST, i, CMChartItem::PRICE_FIELD);
}

// Stricter than IsValid: a reference must also be positive, because it is used as a divisor.
BOOL IsValidRef(int nRef)
{
    return nRef > 0 && nRef != CMChartItem::NO_VALUE;
}

} // namespace

// Clears the periods, ranges and volumes. The layout is kept on request, so that a chart can
// change its data without being laid out again.
void CMChartItem::Reset(CColorSet* pColors, BOOL bKeepLayout)
{
    for (int i = 0; i < 2; ++i) {
        // A negative start marks the period as not set; TimeToX tests for it.
        m_nStart[i] = -1;
        m_nEnd[i] = -1;
    }
    m_nHigh = 0;
    m_nLow = 0;
    m_nVolumeMax = 0;
    m_nVolumeScale = 0;
    m_minuteTimes.RemoveAll();
    m_minuteVolumes.RemoveAll();
    if (!bKeepLayout)
        m_layout.Clear();
    m_nTitleMode = 0;
    m_pColors = pColors;
}

void CMChartItem::SetTradePeriods(int nDate0, int nStart0, int nEnd0, int nDate1, int nStart1, int nEnd1)
{
    m_nDate[0] = nDate0;
    m_nStart[0] = nStart0;
    m_nEnd[0] = nEnd0;
    m_nDate[1] = nDate1;
    m_nStart[1] = nStart1;
    m_nEnd[1] = nEnd1;
}

// For an index other than 0 or 1 the start and end are reported as 0, while the date is left as
// the caller had it.
void CMChartItem::GetTradePeriod(int i, int* pDate, int* pStart, int* pEnd) const
{
    const BOOL bKnown = i == 0 || i == 1;
    if (bKnown && pDate != NULL)
        *pDate = m_nDate[i];
    if (pStart != NULL)
        *pStart = bKnown ? m_nStart[i] : 0;
    if (pEnd != NULL)
        *pEnd = bKnown ? m_nEnd[i] : 0;
}

// Both ends count as part of a range. Against a period 100 to 200 on the same date, 50 to 100 and
// 200 to 250 overlap, while 50 to 99 does not. An empty range or an empty period matches nothing.
BOOL CMChartItem::HasPeriodOverlap(int nDate, int nFrom, int nTo) const
{
    if (nFrom == nTo)
        return FALSE;
    for (int i = 0; i < 2; ++i) {
        if (m_nDate[i] != nDate || m_nStart[i] == m_nEnd[i])
            continue;
        if (nFrom < m_nStart[i] ? nTo >= m_nStart[i] : m_nEnd[i] >= nFrom)
            return TRUE;
    }
    return FALSE;
}

// Falls back to the first usable tick price when the key has no reference, and to NO_VALUE when
// there is no such tick either.
int CMChartItem::GetRefPrice(CStockKey* pKey)
{
    if (pKey == NULL)
        return NO_VALUE;
    const int nRef = pKey->GetField(REF_FIELD);
    if (IsValidRef(nRef))
        return nRef;
    const int nCount = TickCount(pKey);
    for (int i = 0; i < nCount; ++i) {
        const int nPrice = TickPrice(pKey, i);
        if (IsValidRef(nPrice))
            return nPrice;
    }
    return NO_VALUE;
}

// The ratio is in hundredths of a percent, cut to a whole number: reference 2000 and price 2050
// give 250, which is 2.5%. TRUE just means that the reference is usable; with a price of NO_VALUE
// the output keeps its old value.
BOOL CMChartItem::CalcRatio(const CStockAttr* pAttr, int nRef, int nPrice, double* pRatio)
{
    if (pAttr == NULL || !IsValidRef(nRef))
        return FALSE;
    // The product is formed in 64 bits, since a difference above about 214,000 times 10000 would
    // overflow an int.
    if (nPrice != NO_VALUE && pRatio != NULL)
        *pRatio = static_cast<double>(static_cast<long long>(nPrice - nRef) * 10000 / nRef);
    return TRUE;
}

// Turns a ratio in CalcRatio's unit back into a price above and below the reference, with half a
// unit added at both ends. Reference 2000 and ratio 250 give 2050.1 and 1950.1. On FALSE both
// outputs equal nRef.
BOOL CMChartItem::CalcPriceBounds(const CStockAttr* pAttr, int nRef, double dRatio, double* pHigh, double* pLow)
{
    *pHigh = nRef;
    *pLow = nRef;
    if (pAttr == NULL || !IsValidRef(nRef))
        return FALSE;
    *pHigh = nRef + (dRatio + 0.5) * nRef / 10000;
    *pLow = nRef - (dRatio - 0.5) * nRef / 10000;
    return TRUE;
}

// Rebuilds the range from all ticks, starting at the reference so that it stays inside: reference
// 100 with ticks 103 and 98 gives 103 and 98.
BOOL CMChartItem::CalcPriceRange(CStockKey* pKey, int* pChanged)
{
    const int nOldHigh = m_nHigh;
    const int nOldLow = m_nLow;
    const int nRef = GetRefPrice(pKey);
    if (IsValidRef(nRef)) {
        m_nHigh = nRef;
        m_nLow = nRef;
    }
    const int nCount = TickCount(pKey);
    // Without ticks the result is FALSE and *pChanged is not written, yet the range may already
    // have been set to the reference above.
    if (nCount == 0)
        return FALSE;
    BOOL bFirst = TRUE;
    for (int i = 0; i < nCount; ++i) {
        const int nPrice = TickPrice(pKey, i);
        if (nPrice <= 0 || nPrice == NO_VALUE)
            continue;
        if (bFirst && !IsValidRef(nRef)) {
            m_nHigh = nPrice;
            m_nLow = nPrice;
        }
        bFirst = FALSE;
        m_nHigh = std::max(m_nHigh, nPrice);
        m_nLow = std::min(m_nLow, nPrice);
    }
    if (pChanged != NULL)
        *pChanged = m_nHigh != nOldHigh || m_nLow != nOldLow;
    return TRUE;
}

// Widens the range by the newest tick alone, which saves the full scan. It never narrows the
// range, and if several ticks arrived since the last call, an extreme among the earlier ones is
// picked up by CalcPriceRange, not here.
BOOL CMChartItem::UpdatePriceRange(CStockKey* pKey, int* pChanged)
{
    const int nOldHigh = m_nHigh;
    const int nOldLow = m_nLow;
    const int nCount = TickCount(pKey);
    if (nCount == 0)
        return FALSE;
    const int nLast = TickPrice(pKey, nCount - 1);
    if (nLast <= 0 || nLast == NO_VALUE)
        return FALSE;
    const int nRef = GetRefPrice(pKey);
    // High and low both at 0 mean that no range exists yet, so the reference starts one, as in
    // CalcPriceRange.
    if (IsValidRef(nRef) && m_nHigh == 0 && m_nLow == 0) {
        m_nHigh = nRef;
        m_nLow = nRef;
    }
    if (m_nHigh == 0)
        m_nHigh = nLast;
    if (m_nLow == 0)
        m_nLow = nLast;
    m_nHigh = std::max(m_nHigh, nLast);
    m_nLow = std::min(m_nLow, nLast);
    if (pChanged != NULL)
        *pChanged = m_nHigh != nOldHigh || m_nLow != nOldLow;
    return TRUE;
}

// Expresses the stored range in CalcRatio's unit, relative to the reference price. Both outputs
// are 0 when it fails.
BOOL CMChartItem::CalcRangePercent(CStockKey* pKey, double* pHigh, double* pLow) const
{
    *pHigh = 0;
    *pLow = 0;
    const int nRef = GetRefPrice(pKey);
    if (pKey == NULL || !IsValidRef(nRef) || m_nHigh == 0 || m_nLow == 0)
        return FALSE;
    CalcRatio(pKey, nRef, m_nHigh, pHigh);
    CalcRatio(pKey, nRef, m_nLow, pLow);
    // A range with no movement gets a height of one unit, because PriceToY cannot spread prices
    // over a range whose ends are equal.
    if (*pHigh == *pLow && *pHigh == 0 && TickCount(pKey) > 0)
        *pHigh = 1;
    return TRUE;
}

// CalcMaxVolume only ever raises the maximum, so a fresh start needs this method;
// ClearVolumeBuckets alone keeps the old maximum.
void CMChartItem::ResetVolumes()
{
    ClearVolumeBuckets();
    m_nVolumeMax = 0;
}

void CMChartItem::ClearVolumeBuckets()
{
    m_minuteTimes.RemoveAll();
    m_minuteVolumes.RemoveAll();
    m_nVolumeScale = 0;
}

// Sums tick volumes by minute into two parallel arrays, where entry n of one belongs to entry n of
// the other. Minutes without volume get no entry, and the result is TRUE even if no tick was
// usable.
BOOL CMChartItem::BuildVolumeBuckets(CStockKey* pKey)
{
    m_minuteTimes.RemoveAll();
    m_minuteVolumes.RemoveAll();
    const int nCount = TickCount(pKey);
    if (nCount == 0)
        return FALSE;
    try {
        m_minuteTimes.SetSize(0, 100);
        m_minuteVolumes.SetSize(0, 100);
        for (int i = 0; i < nCount; ++i) {
            const int t = TickTime(pKey, i);
            const int v = pKey->GetTickField(TICK_LIST, i, VOLUME_FIELD);
            if (t == 0 || t == NO_VALUE || v <= 0 || v == NO_VALUE)
                continue;
            // Rounds the time in seconds down to its minute: 32465 / 60 * 60 gives 32460.
            const UINT nMinute = static_cast<UINT>(t / 60 * 60);
            const INT_PTR n = m_minuteTimes.GetSize();
            // Comparing with the last entry is enough as long as the ticks are in time order; a
            // minute that came back later would get a second entry.
            if (n > 0 && m_minuteTimes[n - 1] == nMinute)
                m_minuteVolumes[n - 1] += static_cast<UINT>(v);
            else {
                m_minuteTimes.Add(nMinute);
                m_minuteVolumes.Add(static_cast<UINT>(v));
            }
        }
    } catch (const std::bad_alloc&) {
        m_minuteTimes.RemoveAll();
        m_minuteVolumes.RemoveAll();
        return FALSE;
    }
    return TRUE;
}

// Continues from the stored maximum instead of starting at 0, so a maximum from earlier buckets
// survives until it is reset.
BOOL CMChartItem::CalcMaxVolume()
{
    for (INT_PTR i = 0; i < m_minuteVolumes.GetSize(); ++i)
        m_nVolumeMax = std::max(m_nVolumeMax, static_cast<int>(m_minuteVolumes[i]));
    return TRUE;
}

BOOL CMChartItem::CalcVolumeScale(int* pChanged)
{
    const int nOld = m_nVolumeScale;
    const int m = m_nVolumeMax;
    // The scale ends above the maximum, so the tallest bar stays below the top: 0 gives 6, 3 gives
    // 4, and 100 gives 120. The product is formed in 64 bits to keep large volumes from
    // overflowing.
    int nScale = m == 0 ? 6 : m < 5 ? m + 1 : static_cast<int>(static_cast<long long>(m) * 12 / 10);
    if (nScale == m)
        nScale = m + 1;
    m_nVolumeScale = nScale;
    if (pChanged != NULL)
        *pChanged = nScale != nOld;
    return TRUE;
}

void CMChartItem::GetTitleRects(CRect* pTitle, CRect* pInfo) const
{
    if (pTitle != NULL)
        *pTitle = m_layout.GetTitle();
    if (pInfo != NULL)
        *pInfo = m_layout.GetInfo();
}

CRect CMChartItem::GetTitleArea(BOOL bBothLines) const
{
    CRect rc = m_layout.GetTitle();
    if (bBothLines)
        rc.UnionRect(&rc, &m_layout.GetInfo());
    return rc;
}

// Joins the two periods end to end, leaving out the break. With 32400 to 43200, 46800 to 54000 and
// 180 pixels between the first and last column, 46800 is 10800 of 18000 seconds and lands 108
// pixels from the left.
int CMChartItem::TimeToX(const CRect& rc, int t) const
{
    if (m_nStart[0] < 0 || m_nEnd[0] < 0)
        return rc.left;
    const int nLen0 = m_nEnd[0] - m_nStart[0];
    // A second period of 0 to 0, or one with a negative start, counts as absent.
    const BOOL bTwo = !(m_nStart[1] == 0 && m_nEnd[1] == 0) && m_nStart[1] >= 0;
    const int nLen1 = bTwo ? m_nEnd[1] - m_nStart[1] : 0;
    int nPos = 0;
    if (!bTwo)
        nPos = std::clamp(t, m_nStart[0], m_nEnd[0]) - m_nStart[0];
    else if (t >= m_nStart[0] && t <= m_nEnd[0])
        nPos = t - m_nStart[0];
    else if (t >= m_nStart[1] && t <= m_nEnd[1])
        nPos = nLen0 + t - m_nStart[1];
    else if (m_nStart[0] < m_nStart[1])
        nPos = t < m_nStart[0] ? 0 : nLen0;
    const long long nTotal = nLen0 + nLen1;
    if (nTotal <= 0)
        return rc.left;
    // rc.right is exclusive, so the last usable column is rc.right - 1.
    return rc.left + static_cast<int>((rc.right - 1 - rc.left) * static_cast<long long>(nPos) / nTotal);
}

// Inverse of TimeToX. At or beyond an edge it gives the start or end of trading. With the periods
// of 32400 to 43200 and 46800 to 54000 over 180 pixels, x = 120 is 12000 seconds in, 1200 past the
// join, which gives 48000.
int CMChartItem::XToTime(double x, const CRect& rc) const
{
    const BOOL bTwo = !(m_nStart[1] == 0 && m_nEnd[1] == 0) && m_nStart[1] >= 0;
    const int nRight = rc.right - 1;
    if (x <= rc.left)
        return m_nStart[0];
    if (x >= nRight)
        return bTwo ? m_nEnd[1] : m_nEnd[0];
    const int nLen0 = m_nEnd[0] - m_nStart[0];
    const int nTotal = nLen0 + (bTwo ? m_nEnd[1] - m_nStart[1] : 0);
    if (nRight - rc.left <= 0)
        return m_nStart[0];
    const int nPos = static_cast<int>((x - rc.left) * nTotal / (nRight - rc.left));
    // The join itself belongs to the first period, so its column reads as the end of that period
    // and not as the start of the second.
    return nPos <= nLen0 ? m_nStart[0] + nPos : m_nStart[1] + nPos - nLen0;
}

// The low lies on the chart's last row and the high on its first; values outside are held at the
// edge. With rows 0 to 100 and a range of 98 to 103, price 100 gives 60. Percentages work too, if
// all three arguments use the same unit.
int CMChartItem::PriceToY(double dPrice, double dHigh, double dLow) const
{
    const CRect& rc = m_layout.GetChart();
    if (dHigh == dLow)
        return rc.top;
    const double b = rc.bottom - 1;
    const double y = b - (b - rc.top) * (dPrice - dLow) / (dHigh - dLow);
    return static_cast<int>(std::clamp(y, static_cast<double>(rc.top), b));
}

// Inverse of PriceToY: with rows 0 to 100 and a range of 98 to 103, y = 60 gives 100. It returns
// FALSE and leaves *pPrice alone when the range or the chart has no height.
BOOL CMChartItem::YToPrice(int y, double dHigh, double dLow, double* pPrice) const
{
    const CRect& rc = m_layout.GetChart();
    const int nSpan = rc.bottom - 1 - rc.top;
    if (dHigh == dLow || nSpan == 0)
        return FALSE;
    const double dPrice = dLow + (rc.bottom - 1 - y) * (dHigh - dLow) / nSpan;
    *pPrice = std::clamp(dPrice, std::min(dLow, dHigh), std::max(dLow, dHigh));
    return TRUE;
}

// Volume 0 lies on the bottom row, and a volume above the scale stops at the top. With 100 pixels
// of height and a scale of 120, volume 50 rises 41 pixels. A scale of 0 puts everything on the
// bottom row.
int CMChartItem::VolumeToY(int v, const CRect& rc, int nScale)
{
    const int b = rc.bottom - 1;
    if (nScale == 0)
        return b;
    const int y = b - static_cast<int>(static_cast<long long>(b - rc.top) * v / nScale);
    return std::max(y, static_cast<int>(rc.top));
}

BOOL CMChartItem::GetTickRange(CStockKey* pKey, CStockKey* pOtherKey, int* pFirst, int* pLast, int* pCount)
{
    if (pKey == NULL || pOtherKey == NULL)
        return FALSE;
    const int nCount = TickCount(pKey);
    if (nCount == 0)
        return FALSE;
    *pFirst = 0;
    *pLast = nCount - 1;
    *pCount = nCount;
    auto hasSecond = [](CStockKey* p) {
        const int v = p->GetTradeTime(1);
        return p->GetSymbolType() == kSecondPeriodType && v > 0 && v != NO_VALUE;
    };
    // The full range stands unless pKey has a second trade time and pOtherKey has none.
    if (!hasSecond(pKey) || hasSecond(pOtherKey))
        return TRUE;
    const int v = pKey->GetTradeTime(0);
    const int nHHMM = v / 10000;
    // Converts an hour-and-minute number to seconds of the day: 845 is 8 * 60 + 45 = 525 minutes,
    // or 31500 seconds.
    const int nStart = (nHHMM / 100 * 60 + nHHMM % 100) * 60;
    for (int i = nCount - 1; i > 0; --i) {
        const int t = TickTime(pKey, i);
        if (IsValid(t) && t > nStart) {
            *pFirst = i + 1;
            return *pLast - *pFirst + 1 >= 2;
        }
    }
    return FALSE;
}

// *pIndex is both the starting point and the result; a negative start counts as 0. If no tick from
// there on has both a time and a price, it stays unchanged.
BOOL CMChartItem::FindFirstValidTick(CStockKey* pKey, int nCount, int* pIndex)
{
    if (*pIndex >= nCount)
        return FALSE;
    for (int i = std::max(0, *pIndex); i < nCount; ++i) {
        if (IsValid(TickTime(pKey, i)) && IsValid(TickPrice(pKey, i))) {
            *pIndex = i;
            return TRUE;
        }
    }
    return FALSE;
}

int CMChartItem::TickX(CStockKey* pKey, int i) const
{
    return TimeToX(m_layout.GetChart(), TickTime(pKey, i));
}

// The ticks are in time order, so x grows with the index: a binary search
// stands in for the narrowing probes.
BOOL CMChartItem::FindTickAtX(CStockKey* pOtherKey, CStockKey* pKey, const CRect&, int x, int* pIndex,
    BOOL bRestrict) const
{
    *pIndex = -1;
    int nCount = TickCount(pKey);
    if (nCount == 0)
        return FALSE;
    int nFirst = 0;
    int nLast = nCount - 1;
    if (bRestrict && !GetTickRange(pKey, pOtherKey, &nFirst, &nLast, &nCount))
        return FALSE;
    // A position right of the newest tick selects that tick, and further down a position left of
    // the first valid tick selects that one, so the ends of the chart still give a result.
    if (TickX(pKey, nLast) < x) {
        *pIndex = nLast;
        return TRUE;
    }
    if (!FindFirstValidTick(pKey, nLast + 1, &nFirst))
        return FALSE;
    if (x < TickX(pKey, nFirst)) {
        *pIndex = nFirst;
        return TRUE;
    }
    // With valid times throughout, the search stops at the lowest index whose column reaches x:
    // for columns 10, 12, 12, 15 and x = 12 it returns index 1.
    int lo = nFirst;
    int hi = nLast;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (IsValid(TickTime(pKey, mid)) && TickX(pKey, mid) >= x)
            hi = mid;
        else
            lo = mid + 1;
    }
    // The search may stop on a tick without a valid time, so the scan moves on to the next usable
    // one.
    for (int i = lo; i <= nLast; ++i) {
        if (IsValid(TickTime(pKey, i)) && TickX(pKey, i) >= x) {
            *pIndex = i;
            return TRUE;
        }
    }
    return FALSE;
}

// Unlike FindTickAtX, it finds nothing to the right of the last tick.
BOOL CMChartItem::FindNearestTick(CStockKey* pKey, const CRect& rc, int x, int* pIndex) const
{
    int nAt = -1;
    const int nCount = TickCount(pKey);
    if (nCount == 0 || x > TickX(pKey, nCount - 1) || !FindTickAtX(pKey, pKey, rc, x, &nAt, FALSE))
        return FALSE;
    const int xAt = TickX(pKey, nAt);
    if (xAt == x) {
        // FindTickAtX gives the first tick of a shared column; this moves on to the last one, the
        // newest at that x.
        while (nAt + 1 < nCount && IsValid(TickTime(pKey, nAt + 1)) && TickX(pKey, nAt + 1) == x)
            ++nAt;
        *pIndex = nAt;
        return TRUE;
    }
    // No tick lies exactly at x, so the nearest valid neighbour on the left competes with nAt. For
    // columns 10 and 15, x = 12 picks the left one and x = 13 the right one; equal distances go to
    // the right.
    int nLeft = nAt - 1;
    while (nLeft >= 0 && !IsValid(TickTime(pKey, nLeft)))
        --nLeft;
    if (nLeft < 0) {
        *pIndex = nAt;
        return TRUE;
    }
    *pIndex = x - TickX(pKey, nLeft) < xAt - x ? nLeft : nAt;
    return TRUE;
}

// Gives the full-height strip from the nearest earlier column with a tick to the newest tick's
// column. If all ticks share one column, it starts at the chart's left edge. No ticks still count
// as success, with an empty rectangle.
BOOL CMChartItem::GetLastTickSpan(CStockKey* pKey, CRect* pRect) const
{
    pRect->SetRectEmpty();
    if (pKey == NULL)
        return FALSE;
    const int nCount = TickCount(pKey);
    if (nCount == 0)
        return TRUE;
    const CRect& rc = m_layout.GetChart();
    const int x1 = TickX(pKey, nCount - 1);
    int x0 = rc.left;
    for (int i = nCount - 2; i >= 0; --i) {
        if (IsValid(TickTime(pKey, i)) && TickX(pKey, i) != x1) {
            x0 = TickX(pKey, i);
            break;
        }
    }
    *pRect = CRect(x0, rc.top, x1, rc.bottom);
    return TRUE;
}

// The strip of GetLastTickSpan, 2 pixels wider on both sides but kept inside the chart.
BOOL CMChartItem::GetLastTickRect(CStockKey* pKey, CRect* pRect) const
{
    if (!GetLastTickSpan(pKey, pRect))
        return FALSE;
    // A null rectangle means that there were no ticks; widening it would turn it into a real area.
    if (pRect->IsRectNull())
        return TRUE;
    const CRect& rc = m_layout.GetChart();
    pRect->left = std::max(pRect->left - 2, rc.left);
    pRect->right = std::min(pRect->right + 2, rc.right);
    return TRUE;
}

// Covers the columns from the previous bucket to the newest one, or from the left edge when there
// is one bucket. The right side is x1 + 1 because a rectangle's right edge is exclusive.
BOOL CMChartItem::GetLastVolumeRect(CRect* pRect) const
{
    pRect->SetRectEmpty();
    const INT_PTR n = m_minuteTimes.GetSize();
    if (n == 0)
        return FALSE;
    const CRect& rc = m_layout.GetVolume();
    const int x0 = n > 1 ? TimeToX(rc, static_cast<int>(m_minuteTimes[n - 2])) : rc.left;
    const int x1 = TimeToX(rc, static_cast<int>(m_minuteTimes[n - 1]));
    *pRect = CRect(x0, rc.top, x1 + 1, rc.bottom);
    return TRUE;
}

// An index of -1 asks for the whole rectangle and leaves *pFirst and *pLast unset, as does the
// empty result without valid ticks. Any other index gives the columns from the first to the last
// valid tick.
CRect CMChartItem::GetDataXRange(const CRect& rc, CStockKey* pKey, int nIndex, int* pFirst, int* pLast) const
{
    if (nIndex == -1)
        return rc;
    const int nCount = TickCount(pKey);
    int nFirst = 0;
    if (nCount == 0 || !FindFirstValidTick(pKey, nCount, &nFirst))
        return CRect();
    int nLast = nCount - 1;
    while (nLast > nFirst && !IsValid(TickTime(pKey, nLast)))
        --nLast;
    if (pFirst != NULL)
        *pFirst = nFirst;
    if (pLast != NULL)
        *pLast = nLast;
    return CRect(TimeToX(rc, TickTime(pKey, nFirst)), rc.top, TimeToX(rc, TickTime(pKey, nLast)), rc.bottom);
}

// Accepts widths 1 to 5 and makes the mark line one pixel thinner, but at least 1: 3 gives 2, and
// 1 gives 1. Anything else falls back to 2 and 1.
void CMChartItem::SetLineWidth(int n)
{
    if (n >= 1 && n <= 5) {
        m_nLineWidth = n;
        m_nMarkLineWidth = n == 1 ? 1 : n - 1;
        return;
    }
    m_nLineWidth = 2;
    m_nMarkLineWidth = 1;
}
