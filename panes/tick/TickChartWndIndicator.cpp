/*
 * Finds which indicator entries matter for the current view and maps them to x positions.
 * Tick-step mode takes its range from the times on show, while the other mode spans the day and
 * can resume from a redraw anchor. Scaling, anchoring and hit-testing build on these lookups.
 * Entries may be unwritten, with a time that is not a valid second of the day, so the searches
 * step over them.
 */
#include "panes/tick/TickChartWnd.h"

#include "base/QuoteFieldUtil.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickStatSeries.h"

#include <algorithm>
#include <cstdlib>

BOOL CTickChartWnd::UpdateIndicatorSeries(int nInd)
{
    CStockKey* pKey = GetStockKey();
    // Index 0 to 79 is accepted, and just while the indicator strip is shown.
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

// The lookup runs one way: 2 gives 1, but 1 is not found. 21, 22 and 36 give themselves. pPair is
// untouched when nothing matches.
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

// TRUE means the strip has entries, even when none is in view; pChanged reports whether the scale
// moved.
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
        // Starts at the anchor so that earlier entries are not scanned again. An anchor of -1
        // clamps to 0 and takes in the whole series.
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

// Returns the index after the last entry earlier than nTime, capped at nTo, or nFrom if there is
// none. With times 34200, 34260 and 34320, asking for 34260 gives 1 and asking for 34400 gives 2.
int CTickChartWnd::FindLastRecordBefore(const TickStatData* pRecords, int nFrom, int nTo, int nTime)
{
    for (int i = nTo; i >= nFrom; --i) {
        const int t = pRecords[i].nTime;
        if (t != 0 && t != MU_NOVALUE && t < nTime)
            return std::min(i + 1, nTo);
    }
    return nFrom;
}

void CTickChartWnd::AnchorIndicatorAtLastEntry()
{
    RedrawAnchor& anchor = m_redrawAnchors.m_series[RedrawAnchors::Indicator];
    // Dropped first, so each early return below leaves no anchor and the next range covers the
    // full series.
    anchor.nFirst = -1;
    const int nLast = GetIndicatorEntryCount() - 1;
    CTickModeData* pData = GetModeData();
    CRect rc;
    if (m_bTickStep || nLast < 0 || pData == NULL || !IsValidDaySeconds(GetIndicatorEntry(nLast)->nTime)
        || !GetIndicatorChartRect(NULL, &rc))
        return;
    // Where the drawing puts it: right of the lead-in.
    if (pData->GetChart() != 3)
        rc.left += kIndicatorLeadIn;
    anchor.nFirst = nLast;
    anchor.nX = IndicatorEntryToX(rc, nLast);
}

// Gives 0 when there is no indicator.
int CTickChartWnd::GetIndicatorKind() const
{
    int nKind = 0;
    if (m_pIndicator != NULL)
        m_pIndicator->GetKind(&nKind);
    return nKind;
}

// Finds the entries that span the shown times. Entries at 100, 105 and 110 with 103 to 107 on show
// give 1 and 2. This relies on entry times rising.
BOOL CTickChartWnd::GetIndicatorTickRange(CDC*, const TickStatData* pEntries, int* pFrom, int* pTo)
{
    TickStatData* pOwn = NULL;
    // Without entries from the caller, the indicator's own tick data is used.
    if (pEntries == NULL && m_pIndicator != NULL && m_pIndicator->GetTickData(&pOwn) != NULL)
        pEntries = pOwn;
    const int nCount = m_pIndicator != NULL ? m_pIndicator->GetTickDataCount() : 0;
    const INT_PTR nShown = m_arrSecsTimes.GetSize();
    if (!m_bShowIndicator || pEntries == NULL || nCount <= 0 || nShown <= 0)
        return FALSE;
    // The first entry at or after a time, the last when none is.
    const auto atOrAfter = [&](int nFrom, long t) {
        for (int i = nFrom; i < nCount; ++i)
            if (static_cast<long>(pEntries[i].nTime) >= t)
                return i;
        return nCount - 1;
    };
    *pFrom = atOrAfter(0, static_cast<long>(m_arrSecsTimes[0]));
    *pTo = atOrAfter(*pFrom, static_cast<long>(m_arrSecsTimes[nShown - 1]));
    return TRUE;
}

// A FALSE result may still have changed pFrom and pTo.
BOOL CTickChartWnd::FindIndicatorVisibleRange(CDC*, int* pFrom, int* pTo)
{
    const int nCount = GetIndicatorEntryCount();
    if (!m_bShowIndicator || nCount <= 0)
        return FALSE;
    if (m_bTickStep) {
        const INT_PTR nSlots = m_arrSlotTime.GetSize();
        if (nSlots <= 0)
            return FALSE;
        // The entries are read as one contiguous array from this pointer.
        const TickStatData* pEntries = GetIndicatorEntry(0);
        *pFrom = FindLastRecordBefore(pEntries, 0, nCount - 1, static_cast<int>(m_arrSlotTime[0]));
        *pTo = FindLastRecordBefore(pEntries, 0, nCount - 1, static_cast<int>(m_arrSlotTime[nSlots - 1]));
        return *pFrom <= *pTo;
    }
    // All the written minutes: the strip shows the day whole.
    *pFrom = 0;
    // Trims unwritten entries at both ends; gaps in between remain, so callers must still check
    // each entry. If none is valid, pFrom reaches nCount and the result is FALSE.
    while (*pFrom < nCount && !IsValidDaySeconds(GetIndicatorEntry(*pFrom)->nTime))
        ++*pFrom;
    *pTo = nCount - 1;
    while (*pTo > *pFrom && !IsValidDaySeconds(GetIndicatorEntry(*pTo)->nTime))
        --*pTo;
    return *pFrom < nCount && *pTo >= *pFrom;
}

int CTickChartWnd::IndicatorEntryToX(CRect rc, int nEntry)
{
    const TickStatData* pEntry = GetIndicatorEntry(nEntry);
    // A missing entry falls on the left edge.
    if (pEntry == NULL)
        return rc.left;
    if (m_bTickStep)
        return SecsTimeToX(rc, pEntry->nTime);
    return TimeToX(rc.left, rc.top, rc.right, rc.bottom, pEntry->nTime, FALSE);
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
        // A negative nBest takes the first candidate whatever its distance. The strict comparison
        // lets the earlier entry win a tie: with entries at 10 and 20, x 15 picks the one at 10.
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
