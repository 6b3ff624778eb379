/*
 * Loads, resizes and scrolls the span of bars held by the main data set, joining stored history
 * with today's live bars. Resizing and scrolling both work from the key of an edge bar: FetchBars
 * collects records around it and InstallWindow makes them the new data set. Tick and minute
 * frequencies get today's bars appended as separate records, while longer periods have today
 * merged into the last bar or added as one more. Fetched arrays change hands on the way and are
 * released through FreeLibraryData. The today buffer itself is only read here, through index
 * ranges limited to its valid bars.
 */
#include "charts/TAObj.h"

#include "base/PositiveValue.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "panes/tick/TADataSeries.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Names a bar by value, so it stays usable after the array it was read from is freed.
struct BarKey {
    int nDate = 0;
    int nTime = 0;
    int nSeq = 0;
};

// pFirst's records followed by pSecond's in a new array; both are freed.
MUHistData* Join(MUHistData* pFirst, int nFirst, MUHistData* pSecond, int nSecond, int* pOut)
{
    *pOut = 0;
    // If one side is empty, the other array is handed back as it is, without a copy.
    if (nSecond <= 0 || pSecond == NULL) {
        CTAObj::FreeLibraryData(pSecond);
        if (nFirst > 0 && pFirst != NULL) {
            *pOut = nFirst;
            return pFirst;
        }
        CTAObj::FreeLibraryData(pFirst);
        return NULL;
    }
    if (nFirst <= 0 || pFirst == NULL) {
        CTAObj::FreeLibraryData(pFirst);
        *pOut = nSecond;
        return pSecond;
    }
    const size_t nBytes = static_cast<size_t>(nFirst + nSecond) * sizeof(MUHistData);
    // Raw storage is enough, as the records are copied bytewise. It is released with the matching
    // operator delete in FreeLibraryData.
    MUHistData* pJoined = static_cast<MUHistData*>(::operator new(nBytes, std::nothrow));
    if (pJoined != NULL) {
        std::memcpy(pJoined, pFirst, static_cast<size_t>(nFirst) * sizeof(MUHistData));
        std::memcpy(pJoined + nFirst, pSecond, static_cast<size_t>(nSecond) * sizeof(MUHistData));
        *pOut = nFirst + nSecond;
    }
    // Also reached when the allocation failed: both inputs are gone, the result is NULL and the
    // count stays 0.
    CTAObj::FreeLibraryData(pFirst);
    CTAObj::FreeLibraryData(pSecond);
    return pJoined;
}

} // namespace

// Compares the wanted slots with the current capacity: 200 + 50 against 250 changes nothing and
// returns TRUE, and any other size reloads the window.
BOOL CTAObj::ResizeWindow(CStockKey* pKey, int nScreen, int nShown, int nLookBack)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    if (pKey == NULL || !pMain)
        return FALSE;
    const int nTotal = nScreen + nLookBack;
    if (nTotal < pMain->GetCapacity())
        return ShrinkWindow(pKey, nScreen, nShown, nLookBack);
    if (nTotal > pMain->GetCapacity())
        return GrowWindow(pKey, nScreen, nShown, nLookBack);
    return TRUE;
}

BOOL CTAObj::ShrinkWindow(CStockKey* pKey, int nScreen, int nShown, int nLookBack)
{
    return ReloadWindow(pKey, nScreen, nShown, nLookBack);
}

BOOL CTAObj::GrowWindow(CStockKey* pKey, int nScreen, int nShown, int nLookBack)
{
    return ReloadWindow(pKey, nScreen, nShown, nLookBack);
}

// Takes storage obtained from ::operator new. NULL is allowed, which the callers rely on, and no
// destructors run.
void CTAObj::FreeLibraryData(void* pData)
{
    ::operator delete(pData);
}

// Fetches backward from the last loaded bar, so the right edge of the window stays where it was.
BOOL CTAObj::ReloadWindow(CStockKey* pKey, int nScreen, int nShown, int nLookBack)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    if (pKey == NULL || !pMain || pMain->GetLength() <= 0 || pMain->GetBars() == NULL)
        return FALSE;
    const int nNeed = nShown + nLookBack;
    BarKey key;
    GetBarKey(pKey, pMain->GetBars(), pMain->GetLength() - 1, &key.nDate, &key.nTime, &key.nSeq);
    int nCount = 0;
    MUHistData* pBars = FetchBars(pKey, key.nDate, key.nTime, key.nSeq, nNeed, TRUE, TRUE, &nCount);
    // If 150 bars are needed and just 120 exist up to the last one, the second fetch runs forward
    // from the first of those 120 and may add bars that lie after the old right edge.
    if (nCount > 0 && nCount < nNeed) {
        // The start of the history: the window begins at its first bar.
        GetBarKey(pKey, pBars, 0, &key.nDate, &key.nTime, &key.nSeq);
        // The key has to be read out before this array is freed.
        FreeLibraryData(pBars);
        pBars = FetchBars(pKey, key.nDate, key.nTime, key.nSeq, nNeed, FALSE, TRUE, &nCount);
    }
    // An array may come back with a zero count, so it is freed here as well.
    if (pBars == NULL || nCount <= 0) {
        FreeLibraryData(pBars);
        return FALSE;
    }
    // The records now belong to InstallWindow, which frees them on success and on failure.
    return InstallWindow(pKey, nScreen, nShown, nLookBack, pBars, nCount);
}

BOOL CTAObj::ScrollBack(CStockKey* pKey, int nScreen, int nShown, int nLookBack, int nBars)
{
    return Scroll(pKey, nScreen, nShown, nLookBack, nBars, TRUE);
}

BOOL CTAObj::ScrollForward(CStockKey* pKey, int nScreen, int nShown, int nLookBack, int nBars)
{
    return Scroll(pKey, nScreen, nShown, nLookBack, nBars, FALSE);
}

// Moves the window by nBars in one or more steps, installing a new data set after each. A failure
// midway returns FALSE and keeps the steps already made.
BOOL CTAObj::Scroll(CStockKey* pKey, int nScreen, int nShown, int nLookBack, int nBars, BOOL bBack)
{
    int nLeft = nBars;
    while (nLeft > 0) {
        // Asked for again in each round, because InstallWindow has replaced the data since the
        // last one.
        const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
        if (!pMain)
            return FALSE;
        // A step is at most GetStart() - 1 bars. When that leaves nothing to move by, the scroll
        // ends as a success.
        const int n = std::min(nLeft, pMain->GetStart() - 1);
        if (n <= 0)
            return TRUE;
        if (pMain->GetLength() <= 0 || pMain->GetBars() == NULL)
            return FALSE;
        // Back: the bars before the first record; forward: those after the
        // last one, the empty slots at the right filled first.
        BarKey anchor;
        GetBarKey(pKey, pMain->GetBars(), bBack ? 0 : pMain->GetLength() - 1, &anchor.nDate, &anchor.nTime,
            &anchor.nSeq);
        // With n = 5, a start of 240 and an extra of 230, a forward step asks for 15 bars.
        const int nFetch = bBack ? n : n + pMain->GetStart() - pMain->GetExtra();
        int nCount = 0;
        MUHistData* pMoved = FetchBars(pKey, anchor.nDate, anchor.nTime, anchor.nSeq, nFetch, bBack, FALSE, &nCount);
        // The far end of the fetched bars becomes the new edge. If none came, the anchor stays at
        // the old edge and the window is rebuilt there.
        if (nCount > 0)
            GetBarKey(pKey, pMoved, bBack ? 0 : nCount - 1, &anchor.nDate, &anchor.nTime, &anchor.nSeq);
        FreeLibraryData(pMoved);
        // Runs against the scroll direction and includes the anchor: after a step back the window
        // begins at the new edge, after a step forward it ends there.
        MUHistData* pWindow =
            FetchBars(pKey, anchor.nDate, anchor.nTime, anchor.nSeq, nShown + nLookBack, !bBack, TRUE, &nCount);
        if (pWindow == NULL || !InstallWindow(pKey, nScreen, nShown, nLookBack, pWindow, nCount))
            return FALSE;
        // Reduced by the step asked for, not by the bars found, so the loop also ends when the
        // data runs out.
        nLeft -= n;
    }
    return TRUE;
}

// Takes ownership of pRecords and frees it on every path, so callers must not touch it afterwards.
BOOL CTAObj::InstallWindow(CStockKey* pKey, int nScreen, int nShown, int nLookBack, MUHistData* pRecords,
    int nCount)
{
    if (pKey == NULL || pRecords == NULL) {
        FreeLibraryData(pRecords);
        return FALSE;
    }
    const int nTotal = nScreen + nLookBack;
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // Records beyond the window's size are dropped from the end.
    nCount = std::clamp(nCount, 0, std::max(nTotal, 0));
    MUHistData* pBuffer = AllocateBars(nTotal);
    if (pBuffer == NULL) {
        FreeLibraryData(pRecords);
        return FALSE;
    }
    std::memcpy(pBuffer, pRecords, static_cast<size_t>(nCount) * sizeof(MUHistData));
    FreeLibraryData(pRecords);
    // Shown bars come first and look-back takes the rest: with nShown = 100, 120 records split
    // into 100 and 20, while 80 records leave no look-back.
    const int nNowShown = std::min(nShown, nCount);
    const int nNowLookBack = std::max(nCount - nNowShown, 0);
    const BOOL bDone =
        CreateDataSet(pKey, 0, NULL, pBuffer, nTotal, 0, nTotal - nNowLookBack, nNowShown, nNowLookBack);
    FreeLibraryData(pBuffer);
    if (!bDone)
        return FALSE;
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    const MUHistData* pBars = pMain->GetBars();
    if (pBars != NULL && nCount > 0) {
        // The first visible bar comes right after the look-back: with 120 records of which 20 are
        // look-back, the stored keys are those of indexes 20 and 119.
        GetBarKey(pKey, pBars, std::min(nNowLookBack, nTotal - 1), &m_nFirstBarDate, &m_nFirstBarTime, NULL);
        GetBarKey(pKey, pBars, nCount - 1, &m_nLastBarDate, &m_nLastBarTime, NULL);
    }
    return TRUE;
}

// Returns up to nCount bars before or after the given key, oldest first, in an array the caller
// must release with FreeLibraryData. NULL goes with a count of 0.
MUHistData* CTAObj::FetchBars(CStockKey* pKey, int nDate, int nTime, int nSeq, int nCount, BOOL bBackward,
    BOOL bInclusive, int* pOut)
{
    int nDummy = 0;
    int& nOut = pOut != NULL ? *pOut : nDummy;
    nOut = 0;
    if (pKey == NULL || nCount <= 0)
        return NULL;
    if (m_bLineBreakRules)
        return FetchLineBreakBars(pKey, nDate, nTime, nSeq, nCount, bBackward, bInclusive, &nOut);
    const int nFreq = GetFrequency(pKey);
    if (CFrequencyUtility::IsTick(nFreq) || CFrequencyUtility::IsMin(nFreq)) {
        BarKey anchor{nDate, nTime, nSeq};
        BOOL bIncl = bInclusive;
        if (bBackward) {
            int k = 0;
            // Going backward, today's bars are the newest and are taken first. If they supply 40
            // of 150, history is asked for the remaining 110.
            MUHistData* pToday = CopyTodayBars(nDate, nTime, nSeq, nCount, TRUE, bInclusive, &k);
            if (k > 0) {
                GetBarKey(pKey, pToday, 0, &anchor.nDate, &anchor.nTime, &anchor.nSeq);
                // The anchor is now a today bar that has already been taken, so including it would
                // fetch it twice.
                bIncl = FALSE;
            }
            int m = 0;
            MUHistData* pHist = nCount - k > 0 ? pKey->GetNewKData(nFreq, anchor.nDate, anchor.nTime, anchor.nSeq,
                                                     nCount - k, TRUE, bIncl, m)
                                               : NULL;
            return Join(pHist, m, pToday, k, &nOut);
        }
        int m = 0;
        // Going forward the order is reversed: history comes first and today's bars fill what is
        // left.
        MUHistData* pHist = pKey->GetNewKData(nFreq, nDate, nTime, nSeq, nCount, FALSE, bInclusive, m);
        if (m > 0 && pHist != NULL) {
            GetBarKey(pKey, pHist, m - 1, &anchor.nDate, &anchor.nTime, &anchor.nSeq);
            bIncl = FALSE;
        }
        int k = 0;
        MUHistData* pToday =
            nCount - m > 0 ? CopyTodayBars(anchor.nDate, anchor.nTime, anchor.nSeq, nCount - m, FALSE, bIncl, &k)
                           : NULL;
        return Join(pHist, m, pToday, k, &nOut);
    }
    // Frequencies outside these groups have no bars to fetch.
    if (!CFrequencyUtility::IsDWM(nFreq) && !CFrequencyUtility::IsAdjustDWM(nFreq) && !CFrequencyUtility::IsQHY(nFreq))
        return NULL;
    int m = 0;
    MUHistData* pBars = pKey->GetNewKData(nFreq, nDate, nTime, nSeq, nCount, bBackward, bInclusive, m);
    if (pBars == NULL || m <= 0) {
        FreeLibraryData(pBars);
        return NULL;
    }
    nOut = m;
    return MergeTodayIntoFetched(pKey, pBars, nCount, bBackward, &nOut);
}

// Brings today's bar into fetched daily or longer records. Needs at least one record, since the
// last one is read at once. The array may be replaced, so the caller must go on with the returned
// pointer and count.
MUHistData* CTAObj::MergeTodayIntoFetched(CStockKey* pKey, MUHistData* pBars, int nCount, BOOL bBackward, int* pOut)
{
    const int m = *pOut;
    const int nQuoteDate = GetQuoteDate(pKey);
    MUHistData& last = pBars[m - 1];
    if (nQuoteDate <= 0 || last.lDate <= 0 || m_pTodayBars == NULL || m_nTodayUsed <= 0)
        return pBars;
    const int nFreq = GetFrequency(pKey);
    int nNewest = 0;
    MUHistData* pNewest = pKey->GetNewKData(nFreq, -1, 0, 0, 1, FALSE, FALSE, nNewest);
    // Today belongs right after the newest history bar. If the fetched span ends earlier, it is
    // returned unchanged.
    if (pNewest == NULL || nNewest <= 0 || pNewest[nNewest - 1].lDate != last.lDate) {
        FreeLibraryData(pNewest);
        return pBars;
    }
    // Copied by value, because the array is freed on the next line.
    const MUHistData newest = pNewest[nNewest - 1];
    FreeLibraryData(pNewest);
    const MUHistData& today = m_pTodayBars[0];
    // History already holds this day, so its own figures are used and today's live bar is left
    // out.
    if (CFrequencyUtility::IsDAdjustD(nFreq) && newest.lDate == nQuoteDate) {
        last.lOpen = newest.lOpen;
        last.lHigh = newest.lHigh;
        last.lLow = newest.lLow;
        last.lClose = newest.lClose;
        last.dVolume = newest.dVolume;
        return pBars;
    }
    BOOL bSame = FALSE;
    if (CFrequencyUtility::IsWAdjustW(nFreq) || CFrequencyUtility::IsMAdjustM(nFreq))
        bSame = IsSamePeriod(pKey, nQuoteDate, newest.lDate, FALSE);
    else if (CFrequencyUtility::IsQHY(nFreq))
        bSame = MonthIndex(nQuoteDate) <= MonthIndex(newest.lDate);
    // The period keeps its open, widens its range and closes at today's price: a bar with high 110
    // and low 100 and a day with high 112 and low 105 give 112 and 100.
    if (bSame) {
        last.lOpen = newest.lOpen;
        last.lHigh = std::max(today.lHigh, newest.lHigh);
        last.lLow = std::min(today.lLow, newest.lLow);
        last.lClose = today.lClose;
        // For QHY, today's volume is left out when history reaches the quote date and
        // IsTodayInHistory confirms it, as it would otherwise count twice.
        if (!CFrequencyUtility::IsQHY(nFreq) || m_nHistDate < nQuoteDate || !IsTodayInHistory(pKey))
            last.dVolume = m_dLastHistVolume + today.dVolume;
        return pBars;
    }
    // The array is full, so the oldest bar gives way to today and the count stays the same.
    if (bBackward && m == nCount) {
        ShiftRecordsLeft(pBars, m, 1, sizeof(MUHistData));
        pBars[m - 1] = today;
        return pBars;
    }
    // There is room within the request, so today is added in an array one record longer. If that
    // cannot be allocated, the fetched bars are returned without today.
    if (m < nCount) {
        MUHistData* pMore = AllocateBars(m + 1);
        if (pMore == NULL)
            return pBars;
        std::memcpy(pMore, pBars, static_cast<size_t>(m) * sizeof(MUHistData));
        pMore[m] = today;
        FreeLibraryData(pBars);
        *pOut = m + 1;
        return pMore;
    }
    // A full forward fetch already has its nCount bars, all of them before today.
    return pBars;
}

// Returns an index and says through pHow how it was found: 1 for an exact match, 2 for the last
// bar before the key, and 0 with index -1 when there is neither.
int CTAObj::FindTodayBar(int nDate, int nTime, int nSeq, int* pHow) const
{
    if (m_bLineBreakRules) {
        int nUnchanged = 0;
        return FindTodayBarByTradeDate(nDate, nTime, nSeq, pHow != NULL ? pHow : &nUnchanged);
    }
    int nHow = 0;
    int nFound = -1;
    const int n = std::min(m_nTodayCount, m_nTodayUsed);
    if (m_pTodayBars == NULL || n <= 0) {
        nFound = -1;
    } else if (nDate == -1) {
        // Date -1 stands for the end of the day, so the last bar is reported as lying before it.
        nHow = 2;
        nFound = n - 1;
    } else {
        const auto OnDate = [nDate](const MUHistData& bar) { return bar.lTradeDate == nDate || bar.lDate == nDate; };
        // Searches from the front, so among equal keys the first wins. A sequence of -1 matches
        // any.
        for (int i = 0; i < n && nFound < 0; ++i) {
            const MUHistData& bar = m_pTodayBars[i];
            if (OnDate(bar) && bar.lTime == nTime && (nSeq == -1 || bar.lSeq == nSeq)) {
                nHow = 1;
                nFound = i;
            }
        }
        // Searches from the back for the closest earlier bar: with bars at 93000 and 93100, a key
        // of 93030 gives index 0. The positive checks keep an unset date from passing as an early
        // one.
        for (int j = n - 1; j >= 0 && nFound < 0; --j) {
            const MUHistData& bar = m_pTodayBars[j];
            const bool bBefore = (OnDate(bar) && bar.lTime < nTime) ||
                (IsPositiveValue(bar.lTradeDate) && bar.lTradeDate < nDate) ||
                (IsPositiveValue(bar.lDate) && bar.lDate < nDate);
            if (bBefore) {
                nHow = 2;
                nFound = j;
            }
        }
    }
    if (pHow != NULL)
        *pHow = nHow;
    return nFound;
}

// Turns a key, a direction and a limit into a start index and a count within today's buffer. pFrom
// and pCount must be valid pointers, and their values mean something only on TRUE.
BOOL CTAObj::FindTodayRange(int nDate, int nTime, int nSeq, int nCount, BOOL bBackward, BOOL bInclusive,
    int* pFrom, int* pCount) const
{
    const int n = std::min(m_nTodayCount, m_nTodayUsed);
    if (m_pTodayBars == NULL || n <= 0 || nCount <= 0)
        return FALSE;
    int nHow = 0;
    const int nAt = FindTodayBar(nDate, nTime, nSeq, &nHow);
    // An anchor between today's bars counts as the last bar before it, one
    // before all of them as the start of the day.
    if (bBackward) {
        if (nAt < 0)
            return FALSE;
        // Excluding the anchor matters only for an exact match, as a bar found before the key is
        // not the anchor. With i = 9 and nCount = 4 the range is 6 to 9.
        const int i = nHow == 1 && !bInclusive ? nAt - 1 : nAt;
        if (i < 0)
            return FALSE;
        *pCount = std::min(i + 1, nCount);
        *pFrom = i - *pCount + 1;
        return TRUE;
    }
    int i = 0;
    if (nHow == 1)
        i = bInclusive ? nAt : nAt + 1;
    else if (nAt >= 0)
        i = nAt + 1;
    *pFrom = i;
    *pCount = std::min(n - i, nCount);
    // An excluded anchor on the last bar gives i = n, which leaves nothing and returns FALSE.
    return *pCount > 0;
}

// The copy belongs to the caller. An empty range and a failed allocation both give NULL with a
// count of 0.
MUHistData* CTAObj::CopyTodayBars(int nDate, int nTime, int nSeq, int nCount, BOOL bBackward, BOOL bInclusive,
    int* pOut) const
{
    int nDummy = 0;
    int& nOut = pOut != NULL ? *pOut : nDummy;
    nOut = 0;
    if (m_bLineBreakRules)
        return CopyTodayBarsByTradeDate(nDate, nTime, nSeq, nCount, bBackward, bInclusive, &nOut);
    int nFrom = 0;
    int k = 0;
    if (!FindTodayRange(nDate, nTime, nSeq, nCount, bBackward, bInclusive, &nFrom, &k))
        return NULL;
    MUHistData* pBars = AllocateBars(k);
    if (pBars == NULL)
        return NULL;
    std::memcpy(pBars, m_pTodayBars + nFrom, static_cast<size_t>(k) * sizeof(MUHistData));
    nOut = k;
    return pBars;
}

// Aligns the bars to the end of pRecords: with nCount = 10 and three bars found, they fill slots 7
// to 9 and leave the first seven untouched for older bars. Returns the number copied.
int CTAObj::CopyTodayBarsBefore(MUHistData* pRecords, int nCount, int nDate, int nTime, BOOL bInclusive) const
{
    int nFrom = 0;
    int k = 0;
    if (pRecords == NULL || !FindTodayRange(nDate, nTime, -1, nCount, TRUE, bInclusive, &nFrom, &k))
        return 0;
    std::memcpy(pRecords + (nCount - k), m_pTodayBars + nFrom, static_cast<size_t>(k) * sizeof(MUHistData));
    return k;
}

// The forward counterpart fills pRecords from its first slot. The key has no sequence, so bars
// that share a time are matched by the first of them.
int CTAObj::CopyTodayBarsFrom(MUHistData* pRecords, int nCount, int nDate, int nTime, BOOL bInclusive) const
{
    int nFrom = 0;
    int k = 0;
    if (pRecords == NULL || !FindTodayRange(nDate, nTime, -1, nCount, FALSE, bInclusive, &nFrom, &k))
        return 0;
    std::memcpy(pRecords, m_pTodayBars + nFrom, static_cast<size_t>(k) * sizeof(MUHistData));
    return k;
}
