/*
 * Converts between tick indexes, slots, times and x positions on the tick-by-tick axis, where
 * neighbouring points lie m_nPointWidth pixels apart whatever time passed between them. Slot 0
 * stands for tick m_nFirstShown, so adding that member turns a slot into a tick index.
 * SetSlotTimes has to fill the slot table before an x can be looked up; with an empty table the
 * lookups report -1 or FALSE. Benchmark ticks are placed by time instead, through m_arrSecsTimes.
 */
#include "panes/tick/TickChartWnd.h"

#include "outside/muStock/StockKey.h"

#include <algorithm>

void CTickChartWnd::SetSlotTimes(const std::vector<UINT>& times)
{
    m_arrSlotTime.RemoveAll();
    for (UINT t : times)
        m_arrSlotTime.Add(t);
}

// With first shown 400 and a width of 5, tick 499 lands at left + 496. Ticks before the first
// shown one collapse onto the first column.
int CTickChartWnd::TickIndexToX(int left, int, int, int, int nIndex)
{
    if (nIndex < m_nFirstShown)
        return left + 1;
    return left + 1 + (nIndex - m_nFirstShown) * m_nPointWidth;
}

int CTickChartWnd::SlotToX(int left, int, int, int, int nSlot)
{
    return nSlot < 0 ? left + 1 : left + 1 + nSlot * m_nPointWidth;
}

// Finds the first slot at or after the time, so the table must be in ascending order, and slots
// sharing a time all resolve to the first of them.
int CTickChartWnd::TimeToSlotX(int left, int top, int right, int bottom, int nTime)
{
    for (INT_PTR i = 0; i < m_arrSlotTime.GetSize(); ++i)
        if (m_arrSlotTime[i] >= static_cast<UINT>(nTime))
            return SlotToX(left, top, right, bottom, static_cast<int>(i));
    return left + 1;
}

// Takes the first entry at or after the time. A time later than the whole table goes to the last
// slot, and an empty table gives slot 0.
int CTickChartWnd::SecsTimeToX(CRect rc, long nSeconds)
{
    const INT_PTR n = m_arrSecsTimes.GetSize();
    INT_PTR i = 0;
    while (i < n && static_cast<long>(m_arrSecsTimes[i]) < nSeconds)
        ++i;
    return SlotToX(rc.left, rc.top, rc.right, rc.bottom, static_cast<int>(std::min(i, std::max<INT_PTR>(n - 1, 0))));
}

// Finds the benchmark ticks that fall within the time span of m_arrSecsTimes. With a span of 34200
// to 34260, benchmark times 34190, 34205, 34250 and 34270 give 1 to 2. Entries without a usable
// time can still lie between the two ends, so a loop over the range has to skip them.
BOOL CTickChartWnd::GetBenchTickRange(CStockKey* pBench, int nCount, int* pFrom, int* pTo)
{
    auto valid = [](long t) { return t > 0 && t != MU_NOVALUE && t <= 86400; };
    long nFirst = MU_NOVALUE;
    long nLast = MU_NOVALUE;
    for (INT_PTR i = 0; i < m_arrSecsTimes.GetSize(); ++i) {
        const long t = static_cast<long>(m_arrSecsTimes[i]);
        if (!valid(t))
            continue;
        if (nFirst == MU_NOVALUE)
            nFirst = t;
        nLast = t;
    }
    if (pBench == NULL || nFirst == MU_NOVALUE)
        return FALSE;
    *pFrom = -1;
    *pTo = -1;
    for (int i = 0; i < nCount; ++i) {
        const long t = GetTickField(pBench, m_nPointSeries, i, MU_FIELD_TIME);
        if (!valid(t) || t < nFirst || t > nLast)
            continue;
        if (*pFrom < 0)
            *pFrom = i;
        *pTo = i;
    }
    return *pFrom >= 0;
}

int CTickChartWnd::XToSlot(int left, int top, int right, int bottom, int x)
{
    const int nSlots = static_cast<int>(m_arrSlotTime.GetSize());
    if (nSlots == 0)
        return -1;
    if (x <= TimeToSlotX(left, top, right, bottom, static_cast<int>(m_arrSlotTime[0])))
        return 0;
    // If the last slots share a time, this x is that of the first of them, so positions from there
    // on already give the last slot.
    if (x >= TimeToSlotX(left, top, right, bottom, static_cast<int>(m_arrSlotTime[nSlots - 1])))
        return nSlots - 1;
    const int w = std::max(m_nPointWidth, 1);
    // Rounds up to the next slot: 11 pixels past the first column with a width of 5 gives slot 3,
    // where XToSlotNearest gives 2.
    const int nSlot = (x - left - 1 + w - 1) / w;
    return std::clamp(nSlot, 0, nSlots - 1);
}

// Unlike XToSlot, which clamps to the ends, this returns -1 for an x outside the slots.
int CTickChartWnd::XToSlotNearest(int left, int top, int right, int bottom, int x)
{
    const int nSlots = static_cast<int>(m_arrSlotTime.GetSize());
    if (nSlots == 0 || x < SlotToX(left, top, right, bottom, 0)
        || x > SlotToX(left, top, right, bottom, nSlots - 1))
        return -1;
    const int w = std::max(m_nPointWidth, 1);
    int nSlot = (x - left - 1) / w;
    const int xThis = SlotToX(left, top, right, bottom, nSlot);
    // A tie goes to the right: with a width of 4, an x halfway between slots 2 and 3 gives 3.
    if (x - xThis >= xThis + w - x)
        ++nSlot;
    return std::clamp(nSlot, 0, nSlots - 1);
}

int CTickChartWnd::XToTickIndex(int left, int top, int right, int bottom, int x, int nCount)
{
    if (nCount <= 0)
        return -1;
    const int nSlot = XToSlot(left, top, right, bottom, x);
    if (nSlot < 0)
        return -1;
    return std::min(nSlot + m_nFirstShown, nCount - 1);
}

int CTickChartWnd::XToTickIndexNearest(int left, int top, int right, int bottom, int x, int nCount)
{
    if (nCount <= 0)
        return -1;
    const int nSlot = XToSlotNearest(left, top, right, bottom, x);
    if (nSlot < 0)
        return -1;
    // The lower bound matters while m_nFirstShown is -1, when slot 0 would otherwise give -1 and
    // look like a miss.
    return std::max(0, std::min(nSlot + m_nFirstShown, nCount - 1));
}

// Looks for the first tick later than nTime and returns the index before it, or nTo if there is
// none. Times 100, 100, 105, 110 with nTime 105 give index 2. Ticks lacking a time or price can't
// end the search, but the returned index may itself be such a tick.
int CTickChartWnd::FindLastTickBefore(CStockKey* pKey, int nFrom, int nTo, int nTime)
{
    for (int i = std::max(nFrom, 0); i <= nTo; ++i) {
        const int t = GetTickField(pKey, m_nPointSeries, i, MU_FIELD_TIME);
        const int p = GetTickField(pKey, m_nPointSeries, i, MU_FIELD_LAST);
        if (t == 0 || t == MU_NOVALUE || p == 0 || p == MU_NOVALUE || t <= nTime)
            continue;
        return i == 0 ? nTo : i - 1;
    }
    return nTo;
}

BOOL CTickChartWnd::GetSlotTickRange(CStockKey* pKey, int nCount, int* pFirst, int* pLast)
{
    const INT_PTR nSlots = m_arrSlotTime.GetSize();
    if (nSlots == 0 || nCount <= 0)
        return FALSE;
    *pFirst = FindLastTickBefore(pKey, 0, nCount - 1, static_cast<int>(m_arrSlotTime[0]));
    *pLast = FindLastTickBefore(pKey, 0, nCount - 1, static_cast<int>(m_arrSlotTime[nSlots - 1]));
    return *pFirst >= 0 && *pLast >= 0;
}

// Gives the ticks behind the slot at x: *pFirst to *pEnd is the whole range, *pLast the last tick
// in it with both time and price, and *pIndex the tick index that matches the slot. On FALSE the
// outputs are untouched.
BOOL CTickChartWnd::FindTicksAtX(CStockKey* pKey, int left, int top, int right, int bottom, int x, int nCount,
    int* pFirst, int* pLast, int* pEnd, int* pIndex)
{
    const int nSlots = static_cast<int>(m_arrSlotTime.GetSize());
    const int nSlot = XToSlot(left, top, right, bottom, x);
    int nRangeFirst = 0;
    int nRangeLast = 0;
    if (nSlot < 0 || !GetSlotTickRange(pKey, nCount, &nRangeFirst, &nRangeLast))
        return FALSE;
    // The last tick of a slot: the last at or before its time.
    auto slotEnd = [&](int s) {
        return FindLastTickBefore(pKey, nRangeFirst, nRangeLast, static_cast<int>(m_arrSlotTime[s]));
    };
    // The nearest earlier slot with another time.
    auto previousSlot = [&](int s) {
        int p = s - 1;
        while (p > 0 && m_arrSlotTime[p] == m_arrSlotTime[s])
            --p;
        return p;
    };
    if (nSlots == 1) {
        *pFirst = nRangeFirst;
        *pEnd = nRangeLast;
    } else if (nSlot == 0) {
        *pFirst = nRangeFirst;
        *pEnd = slotEnd(0);
    } else if (nSlot == nSlots - 1) {
        *pFirst = std::min(slotEnd(previousSlot(nSlot)) + 1, nRangeLast);
        *pEnd = nRangeLast;
    } else {
        *pEnd = slotEnd(nSlot);
        *pFirst = std::min(slotEnd(previousSlot(nSlot)) + 1, *pEnd);
    }
    *pLast = *pFirst;
    for (int i = *pFirst; i <= *pEnd; ++i) {
        const int t = GetTickField(pKey, m_nPointSeries, i, MU_FIELD_TIME);
        const int p = GetTickField(pKey, m_nPointSeries, i, MU_FIELD_LAST);
        if (t != 0 && t != MU_NOVALUE && p != 0 && p != MU_NOVALUE)
            *pLast = i;
    }
    *pIndex = nSlot + m_nFirstShown;
    return TRUE;
}
