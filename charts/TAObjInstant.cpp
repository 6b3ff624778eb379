/*
 * Keeps the main data set's bars in step with m_pTodayBars, the current day's live bars.
 * UpdateDataByInstant builds the set from those bars when there is none yet, and otherwise picks a
 * step by frequency: one that shifts new bars into the window, or one that rewrites or appends
 * just the last bar. The steps share a mapping that has to move together with the bars:
 * m_nTodayFirst to m_nTodayLast are the live bars present in the window, and m_nTodayPos is the
 * slot of the first, negative while there are none. RefreshTickBars relies on that mapping to copy
 * changed live bars to the right slots. After a change, RefreshIndicatorBars gets the first slot
 * that differs.
 */
#include "charts/TAObj.h"

#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "panes/tick/TADataSeries.h"

#include <algorithm>
#include <cstring>

namespace {

const size_t BAR_SIZE = sizeof(MUHistData);

bool IsLeapYear(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month has to be 1 to 12, since it indexes the table directly; AddMonths brings it into that
// range first.
int DaysInMonth(int y, int m)
{
    static const int DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : DAYS[m - 1];
}

// A yyyymmdd date nMonths later, the year carried and the day cut to the
// month's last.
int AddMonths(int nDate, int nMonths)
{
    int y = nDate / 10000;
    int m = nDate / 100 % 100 + nMonths;
    // 20231130 plus 3 months gives month 14, which becomes month 2 of 2024; day 30 is then cut to
    // 29, so the result is 20240229.
    while (m > 12) {
        m -= 12;
        ++y;
    }
    const int d = std::min(nDate % 100, DaysInMonth(y, m));
    return y * 10000 + m * 100 + d;
}

// Zero marks a frequency that is not counted in quarters, half-years or years, and SetPeriodDate
// leaves such a bar's date as it is.
int PeriodMonths(int nFreq)
{
    switch (nFreq) {
    case FREQ_QUARTER: return 3;
    case FREQ_HALFYEAR: return 6;
    case FREQ_YEAR: return 12;
    default: return 0;
    }
}

// The key's newest bar at a frequency; FALSE without one.
BOOL GetNewestKData(CStockKey* pKey, int nFreq, MUHistData& bar)
{
    int n = 0;
    MUHistData* pBars = pKey->GetNewKData(nFreq, -1, 0, 0, 1, FALSE, FALSE, n);
    const BOOL bFound = pBars != NULL && n > 0;
    if (bFound)
        bar = pBars[n - 1];
    // Released on both paths, so the bar has to be copied out before this; when nothing was found,
    // the caller's bar stays untouched.
    CTAObj::FreeLibraryData(pBars);
    return bFound;
}

// Dates, time and sequence stay as they are, so a bar can take new prices without losing its place
// in the series.
void CopyOHLCV(MUHistData& to, const MUHistData& from)
{
    to.lOpen = from.lOpen;
    to.lHigh = from.lHigh;
    to.lLow = from.lLow;
    to.lClose = from.lClose;
    to.dVolume = from.dVolume;
}

} // namespace

BOOL CTAObj::UpdateDataByInstant(CStockKey* pKey, int nNew, int nScreen, int nShown, int nLookBack)
{
    if (m_pTodayBars == NULL)
        return FALSE;
    const int nToday = std::min(m_nTodayCount, m_nTodayUsed);
    // First load: the window is filled from the live bars alone, and the mapping is set before the
    // set is created.
    if (!GetMainDataSet()) {
        const int nTotal = nScreen + nLookBack;
        MUHistData* pRecords = nTotal > 0 ? AllocateBars(nTotal) : NULL;
        if (pRecords == NULL)
            return FALSE;
        // The newest live bars win when they do not fit. With nTotal 300 and nToday 500, bars 200
        // to 499 are copied to slot 0 onward; with nToday 120, bars 0 to 119 are.
        const int nCopy = std::min(nTotal, std::max(nToday, 0));
        std::memcpy(pRecords, m_pTodayBars + (nToday - nCopy), static_cast<size_t>(nCopy) * BAR_SIZE);
        m_nTodayFirst = nToday - nCopy;
        m_nTodayPos = 0;
        m_nTodayLast = nToday - 1;
        const BOOL bDone = CreateDataSet(pKey, 0, NULL, pRecords, nTotal, 0, nScreen, nShown, nLookBack);
        FreeLibraryData(pRecords);
        if (!bDone)
            return FALSE;
        return SetIndicatorBars(GetMainDataSet()->GetBars(), nTotal);
    }
    const int nFreq = GetFrequency(pKey);
    if (CFrequencyUtility::IsQHY(nFreq))
        UpdateLastBarPeriod(pKey, nNew, FALSE);
    else if (CFrequencyUtility::IsWAdjustW(nFreq) || CFrequencyUtility::IsMAdjustM(nFreq))
        UpdateLastBarPeriod(pKey, nNew, TRUE);
    else if (CFrequencyUtility::IsDAdjustD(nFreq))
        UpdateLastBarDay(pKey, nNew, nScreen, nShown, nLookBack);
    else
        UpdateWindowByInstant(pKey, nNew, nScreen, nShown, nLookBack);
    // The step above copied what it changed.
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    // The step's own result is not used. Passing the capacity as the start index leaves no slot to
    // be copied a second time.
    return pMain && RefreshIndicatorBars(pMain->GetCapacity());
}

BOOL CTAObj::UpdateWindowByInstant(CStockKey* pKey, int nNew, int nScreen, int nShown, int nLookBack)
{
    if (m_pTodayBars == NULL)
        return FALSE;
    m_nReservedAtLoad = m_nReservedBars;
    const int nToday = std::min(m_nTodayCount, m_nTodayUsed);
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    // The newest live bar must be dated after m_nHistDate; otherwise the history already reaches
    // that day and the window is left alone.
    if (GetQuoteDate(pKey) <= 0 || nToday <= 0 || m_nHistDate >= m_pTodayBars[nToday - 1].lDate || !pMain)
        return FALSE;
    MUHistData* pBars = pMain->GetBars();
    const int nSize = pMain->GetCapacity();
    const int nData = pMain->GetLength();
    if (pBars == NULL || nData <= 0 || nData > nSize)
        return FALSE;
    // No new bar means trades changed just the newest one, so a single slot is rewritten.
    if (nNew <= 0) {
        pBars[nData - 1] = m_pTodayBars[nToday - 1];
        return RefreshIndicatorBars(nData - 1);
    }
    if (nShown != pMain->GetExtra())
        return RealignTodayBars(pKey, nNew, nScreen, nShown, nLookBack);
    if (nLookBack != pMain->GetCount())
        return RefreshIndicatorBars(nSize);
    // Some old bars survive, so the window moves left by nNew and its right end is filled again.
    if (nData > nNew) {
        ShiftRecordsLeft(pBars, nSize, nNew, static_cast<int>(BAR_SIZE));
        const BOOL bCopiesMoved = ShiftWindowCopies(nNew);
        const int f = std::max(nToday - nNew, 0);
        // The bar that was last took trades since it was copied.
        const int nFrom = m_nTodayPos >= 0 && f > 0 ? f - 1 : f;
        const int nCopy = std::min(nToday - nFrom, nData);
        std::memcpy(pBars + (nData - nCopy), m_pTodayBars + (nToday - nCopy), static_cast<size_t>(nCopy) * BAR_SIZE);
        // Live bars already start at the left edge, so the shift pushes nNew of them out and both
        // ends of the range advance.
        if (m_nTodayPos == 0) {
            m_nTodayFirst += nNew;
            m_nTodayLast += nNew;
        } else if (m_nTodayPos > 0) {
            const int p = m_nTodayPos - nNew;
            // With m_nTodayPos 5 and nNew 8, three live bars fall off the left edge: the first
            // index grows by 3 and the position stops at 0.
            if (p < 0) {
                m_nTodayFirst += nNew - m_nTodayPos;
                m_nTodayPos = 0;
            } else {
                m_nTodayPos = p;
            }
            m_nTodayLast += nNew;
        } else {
            // First live bars in this window: with nData 200 and two live bars, both new, they
            // take slots 198 and 199 and the range becomes 0 to 1.
            m_nTodayPos = nData - nNew;
            m_nTodayFirst = f;
            m_nTodayLast = f + nNew - 1;
        }
        // If the copies were shifted along with the window, just the rewritten tail differs; if
        // not, they have to be refreshed from slot 0.
        return RefreshIndicatorBars(bCopiesMoved ? nData - nCopy : 0);
    } else {
        // As many new bars as the window holds, or more, so no old bar stays. The newest live bars
        // go to the front and the remaining slots are zeroed.
        const int nCopy = std::min(nData, nToday);
        std::memcpy(pBars, m_pTodayBars + (nToday - nCopy), static_cast<size_t>(nCopy) * BAR_SIZE);
        std::memset(pBars + nCopy, 0, static_cast<size_t>(nSize - nCopy) * BAR_SIZE);
        m_nTodayPos = 0;
        m_nTodayLast = nToday - 1;
        m_nTodayFirst = m_nTodayLast - nCopy + 1;
    }
    return RefreshIndicatorBars(0);
}

// Lays the window out again when the number of shown records changes, allocating a new buffer if
// the capacity changes too. Live bars are placed so that they end at slot nData - 1.
BOOL CTAObj::RealignTodayBars(CStockKey* pKey, int nNew, int nScreen, int nShown, int nLookBack)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    const int nToday = std::min(m_nTodayCount, m_nTodayUsed);
    if (m_pTodayBars == NULL || !pMain || pMain->GetBars() == NULL || GetQuoteDate(pKey) <= 0 || nToday <= 0 ||
        m_nHistDate >= m_pTodayBars[nToday - 1].lDate)
        return FALSE;
    m_nReservedAtLoad = m_nReservedBars;
    const int nCount = nScreen + nLookBack;
    const int nData = std::min(nShown + nLookBack, nCount);
    const int nOldSize = pMain->GetCapacity();
    const int nOldData = std::min(pMain->GetLength(), nOldSize);
    const int nOldShown = pMain->GetExtra();
    const bool bResized = nCount != nOldSize;
    if (nCount <= 0 || nData < 0)
        return FALSE;
    MUHistData* pBuffer = pMain->GetBars();
    if (bResized) {
        pBuffer = AllocateBars(nCount);
        if (pBuffer == NULL)
            return FALSE;
        // The newest records, which end where the old data ended.
        const int nKeep = std::min(nCount, nOldSize);
        // Shrinking from 300 slots with 250 filled to 200 gives nFrom 50, so slots 50 to 249 are
        // kept. When the window grows, the upper bound is 0 and the old array is copied from its
        // start.
        const int nFrom = std::clamp(nOldData - nKeep, 0, nOldSize - nKeep);
        std::memcpy(pBuffer, pMain->GetBars() + nFrom, static_cast<size_t>(nKeep) * BAR_SIZE);
    }
    if (nToday >= nData) {
        std::memcpy(pBuffer, m_pTodayBars + (nToday - nData), static_cast<size_t>(nData) * BAR_SIZE);
        m_nTodayPos = 0;
        m_nTodayFirst = nToday - nData;
    } else {
        // Fewer shown records in the same array: going from 100 to 60 with one new bar shifts by
        // 41, so the old last bar moves from shown slot 99 to 58, just ahead of the new one at 59.
        if (nShown < nOldShown && !bResized)
            ShiftRecordsLeft(pBuffer, nCount, nOldShown + nNew - nShown, static_cast<int>(BAR_SIZE));
        std::memcpy(pBuffer + (nData - nToday), m_pTodayBars, static_cast<size_t>(nToday) * BAR_SIZE);
        m_nTodayPos = nData - nToday;
        m_nTodayFirst = 0;
    }
    // Clears leftovers behind the data; a zeroed record fails the price test of the drawing code
    // and leaves an empty slot.
    std::memset(pBuffer + nData, 0, static_cast<size_t>(nCount - nData) * BAR_SIZE);
    m_nTodayLast = nToday - 1;
    if (bResized) {
        const BOOL bDone = CreateDataSet(pKey, 0, NULL, pBuffer, nCount, 0, nScreen, nShown, nLookBack);
        // Freed just in this branch: without a resize, pBuffer is the data set's own array.
        FreeLibraryData(pBuffer);
        if (!bDone)
            return FALSE;
    } else {
        pMain->SetCounts(nScreen, nShown, nLookBack);
    }
    return RefreshIndicatorBars(0);
}

BOOL CTAObj::UpdateLastBarDay(CStockKey* pKey, int, int, int, int)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    const int nQuoteDate = GetQuoteDate(pKey);
    // A history that already reaches the quote's date holds this day, so there is nothing to add.
    if (m_pTodayBars == NULL || !pMain || pMain->GetBars() == NULL || nQuoteDate <= 0 || m_nHistDate >= nQuoteDate)
        return FALSE;
    MUHistData* pBars = pMain->GetBars();
    const int nData = std::min(pMain->GetLength(), pMain->GetCapacity());
    if (nData <= 0)
        return FALSE;
    MUHistData& last = pBars[nData - 1];
    const MUHistData& today = m_pTodayBars[0];
    int nFrom = nData - 1;
    // Same day: date, time, prices and volume are overwritten in place, while the bar's lTradeDate
    // keeps its value.
    if (IsSamePeriod(pKey, nQuoteDate, last.lDate, TRUE)) {
        last.lDate = today.lDate;
        last.lTime = today.lTime;
        CopyOHLCV(last, today);
    } else {
        // A new day drops the oldest bar to free the last slot, so the number of bars stays the
        // same and the refresh has to start at 0.
        ShiftRecordsLeft(pBars, pMain->GetCapacity(), 1, static_cast<int>(BAR_SIZE));
        last = today;
        m_bBarsRebuilt = !m_bLineBreakRules;
        nFrom = 0;
    }
    return PlaceTodayBarLast(nData, nFrom);
}

BOOL CTAObj::UpdateLastBarPeriod(CStockKey* pKey, int, BOOL bWeekMonth)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    const int nQuoteDate = GetQuoteDate(pKey);
    if (m_pTodayBars == NULL || !pMain || pMain->GetBars() == NULL || nQuoteDate <= 0)
        return FALSE;
    MUHistData* pBars = pMain->GetBars();
    const int nData = std::min(pMain->GetLength(), pMain->GetCapacity());
    if (nData <= 0)
        return FALSE;
    // A week or month whose history already covers the quote counts as up to date, hence TRUE and
    // not FALSE.
    if (bWeekMonth && m_nHistDate >= nQuoteDate)
        return TRUE;
    MUHistData& last = pBars[nData - 1];
    int nFrom = nData - 1;
    if (IsSamePeriod(pKey, nQuoteDate, last.lDate, TRUE)) {
        if (last.lDate <= 0)
            last = m_pTodayBars[0];
        else
            MergePeriodBar(&last, pKey, bWeekMonth);
    } else {
        // A new period has no history volume yet; a leftover value would be added to today's
        // volume by MergePeriodBar.
        m_dLastHistVolume = 0.0;
        // An empty last slot is simply filled, so no old bar is pushed out for it.
        if (last.lDate > 0)
            ShiftRecordsLeft(pBars, nData, 1, static_cast<int>(BAR_SIZE));
        last = m_pTodayBars[0];
        SetPeriodDate(pKey, &last);
        m_bBarsRebuilt = !m_bLineBreakRules;
        nFrom = 0;
    }
    return PlaceTodayBarLast(nData, nFrom);
}

// For frequencies where the whole day is one live bar: bar 0 is mapped to the last slot, which is
// where RefreshTickBars will then copy it.
BOOL CTAObj::PlaceTodayBarLast(int nData, int nFrom)
{
    m_nTodayFirst = 0;
    m_nTodayLast = 0;
    m_nTodayPos = nData - 1;
    return RefreshIndicatorBars(nFrom);
}

// Rebuilds the bar from the library's newest bar plus today's instead of adding to what the bar
// holds, so repeated calls in one day do not count the volume twice.
void CTAObj::MergePeriodBar(MUHistData* pBar, CStockKey* pKey, BOOL bWeekMonth)
{
    const int nFreq = GetFrequency(pKey);
    const bool bQHY = CFrequencyUtility::IsQHY(nFreq) != FALSE;
    if (pBar == NULL || pKey == NULL || (!pKey->IsQuoteValid() && !m_bLineBreakRules) ||
        (!bQHY && !CFrequencyUtility::IsWAdjustW(nFreq) && !CFrequencyUtility::IsMAdjustM(nFreq)))
        return;
    const int nQuoteDate = GetQuoteDate(pKey);
    if (m_bLineBreakRules) {
        // A quote the library's history already holds is merged there.
        if ((pKey->IsQuoteValid() && nQuoteDate <= 0) || nQuoteDate == pKey->GetHistAckDate(nFreq))
            return;
    } else if (!bQHY && IsTodayInHistory(pKey)) {
        return;
    }
    int s1 = 0;
    int s2 = 0;
    MUHistData newest{};
    if (!GetNewestKData(pKey, nFreq, newest) || !GetBarKey(pKey, pBar, 0, &s1, NULL, NULL) ||
        !GetBarKey(pKey, &newest, 0, &s2, NULL, NULL))
        return;
    // A week or month bar older than the library's newest belongs to a finished period and must
    // not take today's trades.
    if ((bWeekMonth && s1 < s2) || m_pTodayBars == NULL || nQuoteDate <= 0)
        return;
    const MUHistData& today = m_pTodayBars[0];
    const BOOL bInLastMonth = bQHY ? IsQuoteInLastMonth(pKey, nFreq) : FALSE;
    const bool bSame = bQHY ? bInLastMonth && newest.lTradeDate >= pBar->lTradeDate
                            : IsSamePeriod(pKey, nQuoteDate, s2, FALSE) != FALSE;
    // With a newest high and low of 105 and 98, today's 107 and 99, and volumes of 5000 and 800,
    // the bar gets high 107, low 98 and volume 5800. The open is the period's, the close today's.
    if (bSame) {
        pBar->lOpen = newest.lOpen;
        pBar->lHigh = std::max(newest.lHigh, today.lHigh);
        pBar->lLow = std::min(newest.lLow, today.lLow);
        pBar->lClose = today.lClose;
        pBar->dVolume = m_dLastHistVolume + today.dVolume;
    } else if (!bQHY || bInLastMonth) {
        CopyOHLCV(*pBar, today);
    }
}

void CTAObj::SetPeriodDate(CStockKey* pKey, MUHistData* pBar)
{
    const int nMonths = PeriodMonths(GetFrequency(pKey));
    MUHistData newest{};
    if (nMonths == 0 || pBar == NULL || pKey == NULL || !GetNewestKData(pKey, GetFrequency(pKey), newest) ||
        newest.lDate <= 0)
        return;
    int v = pBar->lDate;
    if (pBar->lDate < newest.lDate)
        v = newest.lDate;
    else if (pBar->lDate == newest.lDate)
        v = IsTodayInHistory(pKey) ? newest.lDate : AddMonths(newest.lDate, nMonths);
    pBar->lDate = v;
    pBar->lTradeDate = v;
}

BOOL CTAObj::RefreshTickBars(CStockKey* pKey, int nKind, int nFrom, int nCount)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    const int nQuoteDate = GetQuoteDate(pKey);
    if (pKey == NULL || !pMain || pMain->GetBars() == NULL || nQuoteDate <= 0 || m_pTodayBars == NULL)
        return FALSE;
    // Taken before nFrom is raised to 0, so a range from -2 with 5 bars ends at 3 and fills bars 0
    // to 2.
    const int nTo = std::min(nFrom + nCount, m_nTodayUsed);
    nFrom = std::max(nFrom, 0);
    if (nFrom < nTo)
        FillTickBars(pKey, &m_pTodayBars, nKind, nQuoteDate, nFrom, nTo);
    if (m_nTodayPos < 0)
        return RefreshIndicatorBars(0);
    // The changed bars lie outside the part the window shows, so there is nothing to copy and that
    // is a success.
    if (nFrom + nCount < m_nTodayFirst || m_nTodayLast < nFrom)
        return TRUE;
    const int nSlots = pMain->GetCapacity() - m_nTodayPos;
    // Limited by the mapped range, the slots right of the position and the bars in use, so the
    // copy stays inside both arrays.
    const int nCopy = std::min({m_nTodayLast - m_nTodayFirst + 1, nSlots, m_nTodayUsed - m_nTodayFirst});
    if (nCopy > 0 && m_nTodayFirst >= 0)
        std::memcpy(pMain->GetBars() + m_nTodayPos, m_pTodayBars + m_nTodayFirst, static_cast<size_t>(nCopy) * BAR_SIZE);
    return RefreshIndicatorBars(m_nTodayPos);
}
