/*
 * Answers a request for up to nCount bars before or after an anchor by joining the key library's
 * history with the live bars of today. FetchLineBreakBars looks backward by taking today's bars
 * first and asking the history for what is missing ahead of them; forward, it reads the history
 * first and continues with today's bars. In both cases the output runs from old to new, and its
 * last bar goes through MergePeriodBar. CopyTodayBarsByTradeDate cuts out the live part, using
 * FindTodayBarByTradeDate to locate the anchor.
 */
#include "charts/TAObj.h"

#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"

#include <algorithm>
#include <cstring>

namespace {

struct Anchor {
    int nDate;
    int nTime;
    int nSeq;
    BOOL bInclusive;
};

bool IsMinuteType(int nFreq)
{
    return CFrequencyUtility::IsMin(nFreq) != FALSE;
}

// A range test, so it depends on the order of the frequency values from day to adjusted month.
bool IsDayToMonth(int nFreq)
{
    return nFreq >= FREQ_DAY && nFreq <= FREQ_ADJ_MONTH;
}

// Arrays of the key library and of this object alike.
struct Owned {
    MUHistData* p = NULL;
    int n = 0;
    // Frees the array on each early return. The count may be set to 0 to ignore the bars while p
    // is still released; a copy of this struct would free the same array twice.
    ~Owned() { CTAObj::FreeLibraryData(p); }
};

} // namespace

// Sets *pHow to 1 for an exact match and to 2 for the newest bar or the nearest earlier one. On -1
// it is left as the caller set it.
int CTAObj::FindTodayBarByTradeDate(int nDate, int nTime, int nSeq, int* pHow) const
{
    const int n = std::min(m_nTodayCount, m_nTodayUsed);
    if (m_pTodayBars == NULL || n <= 0)
        return -1;
    if (nDate == -1) {
        *pHow = 2;
        return n - 1;
    }
    for (int i = 0; i < n; ++i) {
        const MUHistData& bar = m_pTodayBars[i];
        // A sequence of -1 matches any bar with the same date and time.
        if (bar.lTradeDate == nDate && bar.lTime == nTime && (nSeq == -1 || bar.lSeq == nSeq)) {
            *pHow = 1;
            return i;
        }
    }
    // Searching from the end finds the latest bar that lies before the anchor.
    for (int j = n - 1; j >= 0; --j) {
        const MUHistData& bar = m_pTodayBars[j];
        if ((bar.lTradeDate == nDate && bar.lTime < nTime) || bar.lTradeDate < nDate) {
            *pHow = 2;
            return j;
        }
    }
    return -1;
}

MUHistData* CTAObj::CopyTodayBarsByTradeDate(int nDate, int nTime, int nSeq, int nCount, BOOL bBackward,
    BOOL bInclusive, int* pOut) const
{
    *pOut = 0;
    const int n = std::min(m_nTodayCount, m_nTodayUsed);
    if (m_pTodayBars == NULL || m_nTodayCount <= 0 || n <= 0)
        return NULL;
    // An anchor that matches nothing is used as it stands.
    int nHow = 1;
    int i = FindTodayBarByTradeDate(nDate, nTime, nSeq, &nHow);
    int nFrom = 0;
    int k = 0;
    if (bBackward) {
        // Just an exact match is the anchor itself and has to be left out; a nearest earlier bar
        // already lies before it and is kept.
        if (!bInclusive && nHow == 1)
            --i;
        if (i < 0)
            return NULL;
        // With an exact match at 10, not included, and nCount 4, i is 9 and bars 6 to 9 are
        // copied.
        k = std::min(i + 1, nCount);
        nFrom = i - k + 1;
    } else {
        if (!bInclusive && nHow == 1)
            ++i;
        // An anchor found nowhere leaves i at -1 or 0, and the copy then starts with today's first
        // bar.
        nFrom = std::max(i, 0);
        k = std::clamp(std::min(n - nFrom, nCount), 0, n);
    }
    // The caller owns this array and frees it, here through Owned. It may hold no bars, with *pOut
    // 0.
    MUHistData* pBars = AllocateBars(k);
    if (pBars == NULL)
        return NULL;
    if (k > 0)
        std::memcpy(pBars, m_pTodayBars + nFrom, static_cast<size_t>(k) * sizeof(MUHistData));
    *pOut = k;
    return pBars;
}

MUHistData* CTAObj::FetchLineBreakBars(CStockKey* pKey, int nDate, int nTime, int nSeq, int nCount, BOOL bBackward,
    BOOL bInclusive, int* pOut)
{
    *pOut = 0;
    if (pKey == NULL)
        return NULL;
    const int f = GetFrequency(pKey);
    const bool bQHY = CFrequencyUtility::IsQHY(f) != FALSE;
    int nNeed = nCount;
    Owned hist;
    Owned today;
    Anchor at{nDate, nTime, nSeq, bInclusive};
    // The key of a bar of ours, no longer included.
    const auto AnchorAt = [&](const MUHistData* pBars, int i) {
        at.bInclusive = FALSE;
        return GetBarKey(pKey, pBars, i, &at.nDate, &at.nTime, &at.nSeq) != FALSE;
    };
    if (bBackward) {
        if (IsMinuteType(f))
            today.p = CopyTodayBarsByTradeDate(nDate, nTime, nSeq, nNeed, TRUE, bInclusive, &today.n);
        else if ((IsDayToMonth(f) || bQHY) && !(m_nHistDate > 0 && m_nHistDate == nDate))
            today.p = CopyTodayBarsByTradeDate(nDate, nTime, -1, nNeed, TRUE, bInclusive, &today.n);
        // With 100 bars wanted and 30 found today, the history is asked for the remaining 70.
        nNeed -= today.n;
        if (today.n > 0) {
            // Moves the anchor to the earliest live bar, not included, so the history ends just
            // before it and no bar appears twice.
            if (!AnchorAt(today.p, 0))
                return NULL;
            // Today's first bar carries the day's volume the history already counted.
            if (CFrequencyUtility::IsDAdjustD(f) && m_nHistDate > 0 && m_nHistDate == at.nDate &&
                m_dLastHistVolume > 0.0)
                today.p[0].dVolume = m_dLastHistVolume;
        }
        hist.p = pKey->GetNewKData(f, at.nDate, at.nTime, at.nSeq, nNeed, TRUE, at.bInclusive, hist.n);
        nNeed -= hist.n;
    } else {
        hist.p = pKey->GetNewKData(f, nDate, nTime, nSeq, nNeed, FALSE, bInclusive, hist.n);
        if (hist.n > 0 && !bInclusive) {
            int d = 0;
            int t = 0;
            int s = 0;
            if (!GetBarKey(pKey, hist.p, 0, &d, &t, &s))
                return NULL;
            if (d == nDate && t == nTime && s == nSeq)
                hist.n = 0;
        }
        nNeed -= hist.n;
        if (IsMinuteType(f) || CFrequencyUtility::IsDAdjustD(f)) {
            if (hist.n > 0 && !AnchorAt(hist.p, hist.n - 1))
                return NULL;
            today.p = CopyTodayBarsByTradeDate(at.nDate, at.nTime, at.nSeq, nNeed, FALSE, at.bInclusive, &today.n);
            nNeed -= today.n;
        } else if ((IsDayToMonth(f) || bQHY) && nNeed == 1) {
            if (hist.n <= 0 || !AnchorAt(hist.p, hist.n - 1))
                return NULL;
            today.p = CopyTodayBarsByTradeDate(at.nDate, at.nTime, at.nSeq, 1, FALSE, FALSE, &today.n);
            int d = 0;
            // Only today's bar of the period the history ends in.
            if (today.n == 1 && GetBarKey(pKey, today.p, 0, &d, NULL, NULL) && d != m_nHistDate)
                today.n = 0;
            nNeed -= today.n;
        }
    }
    // Equals hist.n + today.n, so the two copies below fill the output exactly, older bars first.
    const int nOut = nCount - nNeed;
    if (nOut <= 0)
        return NULL;
    MUHistData* pBars = AllocateBars(nOut);
    if (pBars == NULL)
        return NULL;
    if (hist.n > 0)
        std::memcpy(pBars, hist.p, static_cast<size_t>(hist.n) * sizeof(MUHistData));
    if (today.n > 0)
        std::memcpy(pBars + hist.n, today.p, static_cast<size_t>(today.n) * sizeof(MUHistData));
    *pOut = nOut;
    MergePeriodBar(pBars + nOut - 1, pKey, !bQHY);
    return pBars;
}
