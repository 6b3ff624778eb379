/*
 * Finds the index of a tick from a horizontal position or a time. The position and time lookups
 * shrink an index range with NarrowTickRange, widen it to ticks that have a time, and finish with
 * a linear scan. They rely on times ascending with the index and step over ticks without a time.
 * FindTickAtTime also cuts the range to the session of the wanted time.
 */
#include "panes/tick/TickChartWnd.h"

#include "outside/muStock/StockKey.h"

#include <algorithm>

namespace {

// Zero marks an unset time as well, so a tick stamped exactly midnight is skipped.
BOOL IsLookupTime(int nTime)
{
    return nTime != 0 && nTime != MU_NOVALUE;
}

} // namespace

// Samples the range from the left: *pLo moves to the last sample before nTime and *pHi to the
// first one after it. TRUE means that an end moved; callers loop on that, so a pass without
// progress ends their loop.
BOOL CTickChartWnd::NarrowTickRange(CStockKey* pKey, int nTime, int* pLo, int* pHi)
{
    const int lo0 = *pLo;
    const int hi0 = *pHi;
    const int d = *pHi - *pLo;
    // A distance of 30 is sampled every 5 ticks, one of 60 every 12 and one of 500 every 50.
    const int nStride = std::max(d < 40 ? 5 : d < 100 ? (d + 1) / 5 : (d + 1) / 10, 1);
    const int hi = *pHi;
    for (int idx = *pLo;; idx += nStride) {
        // Holding the last sample to the end of the range makes sure that the end itself is tested
        // and the loop finishes.
        idx = std::min(idx, hi);
        const int t = GetTickField(pKey, m_nPointSeries, idx, MU_FIELD_TIME);
        if (IsLookupTime(t)) {
            if (t < nTime) {
                *pLo = idx;
            } else if (t > nTime) {
                *pHi = idx;
                break;
            }
        }
        if (idx >= hi)
            break;
    }
    return *pLo != lo0 || *pHi != hi0;
}

// The valid tick at or right of x (bAtOrRight) or nearest x; the two lookups
// share the narrowing.
static BOOL LookupAtX(CTickChartWnd* pWnd, CStockKey* pKey, int nSeries, int left, int top, int right, int bottom,
    int x, BOOL bNearest, int* pIndex)
{
    *pIndex = -1;
    const int nCount = pWnd->GetTickCurrentIndex(pKey, nSeries);
    if (nCount <= 0)
        return FALSE;
    auto timeOf = [&](int i) { return pWnd->GetTickField(pKey, nSeries, i, MU_FIELD_TIME); };
    auto valid = [&](int i) { return IsLookupTime(timeOf(i)); };
    auto xOf = [&](int i) { return pWnd->TimeToX(left, top, right, bottom, timeOf(i), FALSE); };
    const int nLast = nCount - 1;
    int nLastValid = nLast;
    while (nLastValid >= 0 && !valid(nLastValid))
        --nLastValid;
    if (nLastValid < 0)
        return FALSE;
    // Right of the last timed tick the nearest lookup finds nothing, while the other one answers
    // with that last tick.
    if (xOf(nLastValid) < x) {
        if (bNearest)
            return FALSE;
        *pIndex = nLastValid;
        return TRUE;
    }
    int lo = 0;
    // The first usable tick needs a time and a last price other than zero.
    while (lo <= nLast && !(valid(lo) && pWnd->GetTickField(pKey, nSeries, lo, MU_FIELD_LAST) != 0))
        ++lo;
    if (lo > nLast)
        return FALSE;
    if (xOf(lo) > x) {
        *pIndex = lo;
        return TRUE;
    }
    int hi = nLast;
    const int nTime = static_cast<int>(pWnd->XToTime(x, left, top, right, bottom));
    while (hi - lo > 10 && pWnd->NarrowTickRange(pKey, nTime, &lo, &hi)) {
    }
    // The narrowing compared times, but ticks with different times can share a pixel. The ends
    // therefore move out until hi is at or right of x and lo is left of it.
    while (hi < nLast && !(valid(hi) && xOf(hi) >= x))
        ++hi;
    while (lo > 0 && !(valid(lo) && xOf(lo) < x))
        --lo;
    int nLeft = -1;
    for (int i = lo; i <= hi; ++i) {
        if (!valid(i))
            continue;
        const int xi = xOf(i);
        if (xi < x) {
            nLeft = i;
            continue;
        }
        // The nearer neighbour wins, and a tie goes to the right one: with ticks at 100 and 106, x
        // 103 takes 106 and x 102 takes 100.
        if (!bNearest || xi == x || nLeft < 0 || x - xOf(nLeft) >= xi - x)
            *pIndex = i;
        else
            *pIndex = nLeft;
        return TRUE;
    }
    return FALSE;
}

BOOL CTickChartWnd::FindTickAtX(CStockKey* pKey, int left, int top, int right, int bottom, int x, int* pIndex)
{
    return LookupAtX(this, pKey, m_nPointSeries, left, top, right, bottom, x, FALSE, pIndex);
}

BOOL CTickChartWnd::FindNearestTickAtX(CStockKey* pKey, int left, int top, int right, int bottom, int x,
    int* pIndex)
{
    return LookupAtX(this, pKey, m_nPointSeries, left, top, right, bottom, x, TRUE, pIndex);
}

// *pTime is cut down to its full minute even if no tick is found: 34265 becomes 34260. It searches
// m_nTickSeries, not the m_nPointSeries of the other lookups, and needs an exact match.
BOOL CTickChartWnd::FindMinuteTick(CStockKey* pKey, int* pTime, int* pIndex)
{
    *pIndex = -1;
    *pTime = *pTime / 60 * 60;
    const int nCount = GetTickCurrentIndex(pKey, m_nTickSeries);
    for (int i = 0; i < nCount; ++i) {
        if (GetTickField(pKey, m_nTickSeries, i, MU_FIELD_TIME) == *pTime) {
            *pIndex = i;
            return TRUE;
        }
    }
    return FALSE;
}

// Cuts *pHi to the last tick before the session's end; *pLo is not moved. A session includes its
// start but not its end. FALSE comes back in tick mode, for an unknown session, or if no tick lies
// inside it, and FindTickAtTime then fails too.
BOOL CTickChartWnd::LimitRangeToSession(CStockKey* pKey, int* pLo, int* pHi, int nSession)
{
    if (m_bTickStep || nSession < 0 || nSession >= GetSessionCount() || *pLo > *pHi)
        return FALSE;
    const int nStart = static_cast<int>(m_arrTradeStart[nSession]);
    const int nEnd = static_cast<int>(m_arrTradeEnd[nSession]);
    auto timeOf = [&](int i) { return GetTickField(pKey, m_nPointSeries, i, MU_FIELD_TIME); };
    auto inside = [&](int t) { return IsLookupTime(t) && t >= nStart && t < nEnd; };
    if (inside(timeOf(*pHi)))
        return TRUE;
    int lo = *pLo;
    int hi = *pHi;
    int nFound = -1;
    // A binary search for any tick inside the session. If the middle tick has no time, the next
    // timed one to its right stands in; if there is none, the search goes on left of the middle.
    while (lo <= hi && nFound < 0) {
        int m = (lo + hi) / 2;
        while (m <= hi && !IsLookupTime(timeOf(m)))
            ++m;
        if (m > hi) {
            hi = (lo + hi) / 2 - 1;
            continue;
        }
        const int t = timeOf(m);
        if (inside(t))
            nFound = m;
        else if (t < nStart)
            lo = m + 1;
        else
            hi = (lo + hi) / 2 - 1;
    }
    if (nFound < 0)
        return FALSE;
    for (int i = nFound + 1; i <= *pHi; ++i) {
        const int t = timeOf(i);
        if (IsLookupTime(t) && t >= nEnd) {
            *pHi = std::max(i - 1, *pLo);
            break;
        }
    }
    return TRUE;
}

// Gives the tick at nTime, or else the last one before it: with ticks at 100, 110 and 120, the
// time 115 finds 110.
BOOL CTickChartWnd::FindTickAtTime(CStockKey* pKey, int left, int top, int right, int bottom, int x, int nTime,
    int* pIndex)
{
    *pIndex = -1;
    const int nCount = GetTickCurrentIndex(pKey, m_nPointSeries);
    if (nCount <= 0)
        return FALSE;
    auto timeOf = [&](int i) { return GetTickField(pKey, m_nPointSeries, i, MU_FIELD_TIME); };
    auto valid = [&](int i) { return IsLookupTime(timeOf(i)); };
    auto xOf = [&](int i) { return TimeToX(left, top, right, bottom, timeOf(i), FALSE); };
    const int nLast = nCount - 1;
    if (valid(nLast) && xOf(nLast) < x && nTime >= timeOf(nLast)) {
        *pIndex = nLast;
        return TRUE;
    }
    int lo = 0;
    while (lo <= nLast && !(valid(lo) && GetTickField(pKey, m_nPointSeries, lo, MU_FIELD_LAST) != 0))
        ++lo;
    // Left of the first usable tick this fails, where LookupAtX would answer with that tick.
    if (lo > nLast || xOf(lo) > x)
        return FALSE;
    int hi = nLast;
    if (!LimitRangeToSession(pKey, &lo, &hi, GetSessionIndex(nTime)))
        return FALSE;
    // Kept so that the widening below cannot leave the session again.
    const int lo0 = lo;
    const int hi0 = hi;
    while (hi - lo > 10 && NarrowTickRange(pKey, nTime, &lo, &hi)) {
    }
    // Out to the nearest valid ticks either side of the time.
    while (hi < hi0 && !(valid(hi) && timeOf(hi) > nTime))
        ++hi;
    while (lo > lo0 && !(valid(lo) && timeOf(lo) < nTime))
        --lo;
    int nBefore = -1;
    for (int i = lo; i <= hi; ++i) {
        if (!valid(i))
            continue;
        const int t = timeOf(i);
        // The scan goes upward, so of several ticks in the same second the first in the range is
        // returned.
        if (t == nTime) {
            *pIndex = i;
            return TRUE;
        }
        if (t > nTime) {
            // The first timed tick is already later than the time, so there is no earlier one in
            // the range to fall back on.
            if (nBefore < 0)
                break;
            *pIndex = nBefore;
            return TRUE;
        }
        nBefore = i;
    }
    if (nBefore >= 0) {
        *pIndex = nBefore;
        return TRUE;
    }
    if (timeOf(hi) < 0 || timeOf(hi) > nTime)
        return FALSE;
    *pIndex = hi;
    return TRUE;
}
