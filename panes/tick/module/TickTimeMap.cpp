/*
 * Converts between times and columns, and between prices or volumes and rows, and finds the trade
 * that belongs to a column or a time. The time mappings share the four session bounds stored by
 * Set, whereas the price and volume mappings are static and take their scale as arguments. A
 * search takes its bounds from StartSearch, tightens them with Narrow and finishes with linear
 * scans that skip empty rows. This relies on trade times not decreasing from row to row. Columns
 * are compared after rounding, so several trades can share one.
 */
#include "panes/tick/module/TickTimeMap.h"

#include "outside/muStock/StockKey.h"

#include <algorithm>
#include <cmath>

namespace {

const int kTradeList = 1;
// The searches narrow while more rows than this lie between their bounds.
const int kNarrowSpan = 10;

// The right edge is exclusive, so a rectangle from 0 to 101 has its last column at 100 and a span
// of 100.
int ReducedWidth(const CRect& rc)
{
    return rc.right - 1 - rc.left;
}

int ReducedHeight(const CRect& rc)
{
    return rc.bottom - 1 - rc.top;
}

} // namespace

// Both opens come before both closes. Sessions of 9 to 12 and 13 to 15 o'clock are passed as
// 32400, 46800, 43200, 54000.
void CTickTimeMap::Set(int nOpen1, int nOpen2, int nClose1, int nClose2)
{
    m_nOpen1 = nOpen1;
    m_nOpen2 = nOpen2;
    m_nClose1 = nClose1;
    m_nClose2 = nClose2;
}

// The break between the sessions is not counted, so it takes no width on the chart. An unset map
// yields 0.
int CTickTimeMap::Total() const
{
    return (m_nClose1 - m_nOpen1) + (m_nClose2 - m_nOpen2);
}

// Lays the sessions end to end and places times outside them on an edge or the seam. With 32400 to
// 43200 and 46800 to 54000 over a width of 100, the total is 18000: 50400 has offset 14400 and
// lands on column 80, while 45000, in the break, lands on the seam at 60.
int CTickTimeMap::TimeToX(CRect rc, int nTime) const
{
    const int width = ReducedWidth(rc);
    const int total = Total();
    // A day or a rectangle of no extent maps like an unset map.
    if (!IsSet() || width <= 0 || total <= 0)
        return rc.left;
    const int A = m_nClose1 - m_nOpen1;
    const int B = m_nClose2 - m_nOpen2;
    int offset = 0;
    if (m_nOpen2 == 0 && m_nClose2 == 0)
        offset = std::clamp(nTime, m_nOpen1, std::max(m_nOpen1, m_nClose1)) - m_nOpen1;
    else if (nTime >= m_nOpen1 && nTime <= m_nClose1)
        offset = nTime - m_nOpen1;
    else if (nTime >= m_nOpen2 && nTime <= m_nClose2)
        offset = A + nTime - m_nOpen2;
    else if (m_nOpen1 < m_nOpen2)
        offset = nTime < m_nOpen1 ? 0 : nTime > m_nClose2 ? A + B : A;
    else if (m_nClose1 == 86400 && m_nOpen2 == 0) {
        // Here the sessions meet at midnight, so the gap lies in the daytime: with 64800 to 86400
        // and 0 to 18000, noon counts as not yet open and goes to the left edge.
        if (nTime > m_nClose2 && nTime < m_nOpen1)
            return rc.left;
        offset = A + B;
    } else
        offset = nTime > m_nClose1 ? A : A + B;
    // The product is formed in 64 bits, since 86400 times a width of 30000 already exceeds an int.
    return rc.left + static_cast<int>(static_cast<long long>(offset) * width / total);
}

// The inverse of TimeToX, where the seam belongs to the first session. In the same example column
// 60 gives 43200 and column 80 gives 50400. Both directions truncate, so a round trip can come out
// slightly early; the searches use the result just to narrow and then compare columns.
int CTickTimeMap::XToTime(double x, CRect rc) const
{
    const int width = ReducedWidth(rc);
    const int total = Total();
    if (x <= rc.left || width <= 0 || total <= 0)
        return m_nOpen1;
    if (x >= rc.right - 1)
        return m_nOpen2 != 0 || m_nClose2 != 0 ? m_nClose2 : m_nClose1;
    const int A = m_nClose1 - m_nOpen1;
    const int offset = static_cast<int>((x - rc.left) * total / width);
    return offset <= A ? m_nOpen1 + offset : m_nOpen2 + (offset - A);
}

// A time of 0 counts as empty, so a trade stamped exactly at midnight is passed over.
BOOL CTickTimeMap::HasValue(int nValue)
{
    return nValue != 0 && nValue != MU_NOVALUE;
}

int CTickTimeMap::TickTime(CStockKey* pKey, int nIndex)
{
    return pKey->GetTickField(kTradeList, nIndex, MU_FIELD_TIME);
}

int CTickTimeMap::TickPrice(CStockKey* pKey, int nIndex)
{
    return pKey->GetTickField(kTradeList, nIndex, MU_FIELD_LAST);
}

BOOL CTickTimeMap::IsTimed(CStockKey* pKey, int nIndex)
{
    return HasValue(TickTime(pKey, nIndex));
}

BOOL CTickTimeMap::IsValidTick(CStockKey* pKey, int nIndex)
{
    return IsTimed(pKey, nIndex) && HasValue(TickPrice(pKey, nIndex));
}

// *pLast is the last row whether or not it holds a value, and -1 for an empty list; *pFirst is set
// on success alone.
BOOL CTickTimeMap::FindBounds(CStockKey* pKey, int* pFirst, int* pLast)
{
    if (pKey == NULL)
        return FALSE;
    const int n = pKey->GetTickCurrentIndex(kTradeList);
    *pLast = n - 1;
    for (int i = 0; i < n; ++i) {
        if (IsValidTick(pKey, i)) {
            *pFirst = i;
            return TRUE;
        }
    }
    return FALSE;
}

// Probes upwards from the low bound. Earlier trades pull the low bound up, and the first later one
// becomes the high bound and ends the pass. A span of 200 is probed in units of 20, one of 50 in
// units of 10. An equal time moves neither bound, so matches stay between them.
BOOL CTickTimeMap::NarrowTickRange(CStockKey* pKey, int nTime, int* pLow, int* pHigh) const
{
    const int span = *pHigh - *pLow;
    const int step = span >= 100 ? (span + 1) / 10 : span >= 40 ? (span + 1) / 5 : 5;
    BOOL bMoved = FALSE;
    for (int i = 0; i < (*pHigh - *pLow + 1) / step + 1; ++i) {
        const int probe = std::min(*pLow + i * step, *pHigh);
        const int t = TickTime(pKey, probe);
        if (!HasValue(t))
            continue;
        if (t < nTime) {
            bMoved = bMoved || probe != *pLow;
            *pLow = probe;
        } else if (t > nTime) {
            bMoved = bMoved || probe != *pHigh;
            *pHigh = probe;
            break;
        }
    }
    return bMoved;
}

BOOL CTickTimeMap::StartSearch(CStockKey* pKey, int* pIndex, int* pFirst, int* pLast)
{
    *pIndex = -1;
    return FindBounds(pKey, pFirst, pLast);
}

// Narrowing goes by time, so the low bound may already sit in column x. Stepping back reaches the
// column before it, and trades sharing column x are not cut off.
int CTickTimeMap::LastValidLeftOf(CStockKey* pKey, CRect rc, int x, int nFirst, int nLow) const
{
    for (int j = nLow; j >= nFirst; --j)
        if (IsValidTick(pKey, j) && TimeToX(rc, TickTime(pKey, j)) < x)
            return j;
    return nLow;
}

void CTickTimeMap::Narrow(CStockKey* pKey, int nTime, int* pLow, int* pHigh) const
{
    // The loop needs the result of NarrowTickRange, because a pass that moves nothing would repeat
    // forever.
    while (*pHigh - *pLow > kNarrowSpan && NarrowTickRange(pKey, nTime, pLow, pHigh)) {
    }
}

BOOL CTickTimeMap::XToTickIndex(CStockKey* pKey, CRect rc, int x, int* pIndex) const
{
    int low = 0;
    int high = 0;
    if (!StartSearch(pKey, pIndex, &low, &high))
        return FALSE;
    const int first = low;
    const int last = high;
    auto col = [&](int i) { return TimeToX(rc, TickTime(pKey, i)); };
    // Right of the last trade this search fails, unlike TickIndexAtX, which answers with the last
    // row.
    if (col(last) < x)
        return FALSE;
    if (x < col(first)) {
        *pIndex = first;
        return TRUE;
    }
    Narrow(pKey, XToTime(x, rc), &low, &high);
    // Carries the high bound past the trades in column x to the first one beyond it.
    for (int j = high; j <= last; ++j) {
        if (!IsValidTick(pKey, j))
            continue;
        const int c = col(j);
        if (c == x)
            high = j;
        else if (c > x) {
            high = j;
            break;
        }
    }
    low = LastValidLeftOf(pKey, rc, x, first, low);
    BOOL bLow = FALSE;
    // Scanning downwards returns the latest trade of column x. If there is none, it stops at the
    // nearest trade on the left.
    for (int j = high; j >= low; --j) {
        if (!IsTimed(pKey, j))
            continue;
        const int c = col(j);
        if (c == x) {
            *pIndex = j;
            return TRUE;
        }
        if (c < x) {
            low = j;
            bLow = TRUE;
            break;
        }
    }
    if (!bLow)
        return FALSE;
    BOOL bHigh = FALSE;
    // Finds the nearest column on the right, to be weighed against the left one: with columns 40
    // and 46, x = 42 takes the left and x = 44 the right.
    for (int j = low + 1; j <= high; ++j) {
        if (IsTimed(pKey, j) && col(j) > col(low)) {
            high = j;
            bHigh = TRUE;
            break;
        }
    }
    if (!bHigh)
        return FALSE;
    *pIndex = x - col(low) < col(high) - x ? low : high;
    return TRUE;
}

// The column decides just the cases beyond the ends; between them the time is compared. If several
// trades have the same time, the first one a scan meets is returned.
BOOL CTickTimeMap::TickIndexAtTime(CStockKey* pKey, CRect rc, int x, int nTime, int* pIndex) const
{
    int low = 0;
    int high = 0;
    if (!StartSearch(pKey, pIndex, &low, &high))
        return FALSE;
    const int first = low;
    const int last = high;
    if (TimeToX(rc, TickTime(pKey, last)) < x && nTime >= TickTime(pKey, last)) {
        *pIndex = last;
        return TRUE;
    }
    // On an unset map TimeToX gives rc.left for all times, so the column cannot show that nTime
    // lies before the first trade, and the time is tested instead.
    if (x < TimeToX(rc, TickTime(pKey, first)) || (m_nOpen2 == -1 && nTime < TickTime(pKey, first)))
        return FALSE;
    Narrow(pKey, nTime, &low, &high);
    for (int j = high; j <= last; ++j) {
        if (!IsValidTick(pKey, j))
            continue;
        const int t = TickTime(pKey, j);
        if (t == nTime) {
            *pIndex = j;
            return TRUE;
        }
        if (t > nTime) {
            high = j;
            break;
        }
    }
    for (int j = low; j >= first; --j) {
        if (!IsValidTick(pKey, j))
            continue;
        const int t = TickTime(pKey, j);
        if (t == nTime) {
            *pIndex = j;
            return TRUE;
        }
        if (t < nTime) {
            low = j;
            break;
        }
    }
    // prev trails the scan by one valid trade: for times 100, 105 and 110, a search for 107 stops
    // at 110 and returns the row of 105. It is still -1 when the first valid trade is already
    // later.
    int prev = -1;
    for (int j = low; j <= high; ++j) {
        if (!IsValidTick(pKey, j))
            continue;
        const int t = TickTime(pKey, j);
        if (t == nTime) {
            *pIndex = j;
            return TRUE;
        }
        if (t > nTime) {
            *pIndex = prev;
            return prev >= 0;
        }
        prev = j;
    }
    // Reached when the scan met no later trade, so the high row itself answers unless its time
    // lies after nTime.
    const int tHigh = TickTime(pKey, high);
    if (tHigh < 0 || tHigh > nTime)
        return FALSE;
    *pIndex = high;
    return TRUE;
}

BOOL CTickTimeMap::TickIndexAtX(CStockKey* pKey, CRect rc, int x, int* pIndex) const
{
    int low = 0;
    int high = 0;
    if (!StartSearch(pKey, pIndex, &low, &high))
        return FALSE;
    const int first = low;
    const int last = high;
    auto col = [&](int i) { return TimeToX(rc, TickTime(pKey, i)); };
    if (col(last) < x) {
        *pIndex = last;
        return TRUE;
    }
    if (x < col(first)) {
        *pIndex = first;
        return TRUE;
    }
    Narrow(pKey, XToTime(x, rc), &low, &high);
    for (int j = high; j <= last; ++j) {
        if (IsValidTick(pKey, j) && col(j) >= x) {
            high = j;
            break;
        }
    }
    low = LastValidLeftOf(pKey, rc, x, first, low);
    // The lowered bound makes this the earliest trade of column x when several share it.
    for (int j = low; j <= high; ++j) {
        if (IsTimed(pKey, j) && col(j) >= x) {
            *pIndex = j;
            return TRUE;
        }
    }
    return FALSE;
}

int CTickTimeMap::PriceToY(int nValue, CRect rcUpper, CRect rcLower, int nMid, int nTop, int nBottom, BOOL bSingle)
{
    if (nTop == nBottom)
        return rcUpper.top;
    // The two halves have scales of their own, with nMid as the bottom of the upper one and the
    // top of the lower one. The same rectangle is passed twice because the single mapping reads
    // the first alone.
    if (!bSingle)
        return nValue >= nMid ? PriceToY(nValue, rcUpper, rcUpper, nMid, nTop, nMid, TRUE)
                              : PriceToY(nValue, rcLower, rcLower, nMid, nMid, nBottom, TRUE);
    const int height = ReducedHeight(rcUpper);
    if (height <= 0)
        return rcUpper.top;
    // Over rows 0 to 100, price 10100 on a scale of 10000 to 10300 gives 100 - 33 = row 67. Prices
    // off the scale are held on its edge rows.
    const long long y = (rcUpper.bottom - 1)
        - static_cast<long long>(nValue - static_cast<long long>(nBottom)) * height
            / (static_cast<long long>(nTop) - nBottom);
    return static_cast<int>(std::clamp<long long>(y, rcUpper.top, rcUpper.bottom - 1));
}

// Keeps the fraction that PriceToY cuts off, so the same price gives about 66.67 instead of 67.
double CTickTimeMap::PriceToYExact(
    double dValue, CRect rcUpper, CRect rcLower, int nMid, int nTop, int nBottom, BOOL bSingle)
{
    if (nTop == nBottom)
        return rcUpper.top;
    if (!bSingle)
        return dValue >= nMid ? PriceToYExact(std::min(dValue, static_cast<double>(nTop)), rcUpper, rcUpper, nMid,
                                    nTop, nMid, TRUE)
                              : PriceToYExact(std::max(dValue, static_cast<double>(nBottom)), rcLower, rcLower,
                                    nMid, nMid, nBottom, TRUE);
    const int height = ReducedHeight(rcUpper);
    if (height <= 0)
        return rcUpper.top;
    const double y = (rcUpper.bottom - 1) - height * (dValue - nBottom) / (static_cast<double>(nTop) - nBottom);
    return std::clamp(y, static_cast<double>(rcUpper.top), static_cast<double>(rcUpper.bottom - 1));
}

double CTickTimeMap::YToPrice(double y, CRect rcUpper, CRect rcLower, int nMid, int nTop, int nBottom, BOOL bSingle)
{
    if (nTop == nBottom)
        return nTop;
    if (!bSingle) {
        // The shared reference row is read from the upper half. Rows outside the panels are
        // clamped, so the price stays within the scale.
        if (y <= rcUpper.bottom - 1)
            return YToPrice(std::max(y, static_cast<double>(rcUpper.top)), rcUpper, rcUpper, nMid, nTop, nMid, TRUE);
        return YToPrice(
            std::min(y, static_cast<double>(rcLower.bottom)), rcLower, rcLower, nMid, nMid, nBottom, TRUE);
    }
    const int height = ReducedHeight(rcUpper);
    if (height <= 0)
        return nTop;
    y = std::clamp(y, static_cast<double>(rcUpper.top), static_cast<double>(rcUpper.bottom - 1));
    // Row 67 of the example above gives 10000 + 33 * 300 / 100 = 10099, one off the 10100 that was
    // drawn there, because rows are whole.
    return nBottom + (rcUpper.bottom - 1 - y) * (static_cast<double>(nTop) - nBottom) / height;
}

int CTickTimeMap::VolumeToY(int nVolume, CRect rc, BOOL, int nMax)
{
    if (nMax == 0)
        return rc.bottom - 1;
    const int height = std::max(ReducedHeight(rc), 0);
    // Volume 300 of 400 over a span of 50 rows gives a bar of 37, truncated from 37.5. The product
    // is formed as a double, which a large volume cannot overflow.
    const int y = (rc.bottom - 1) - static_cast<int>(std::trunc(static_cast<double>(nVolume) * height / nMax));
    return y <= rc.top ? rc.top : y;
}

// A row below the base reads as 0, while one above the top gives more than nMax, as the upper end
// is not clamped.
double CTickTimeMap::YToVolume(double y, CRect rc, BOOL bValid, int nMax)
{
    const int height = ReducedHeight(rc);
    if (height <= 0 || !bValid || nMax == 0)
        return 0;
    const double v = (rc.bottom - 1 - y) * nMax / height;
    return v < 0 ? 0 : v;
}
