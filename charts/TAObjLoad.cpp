/*
 * Fills the chart's window of bars and keeps the repaired copy that indicators read. InitBarData
 * resets the chart, counts its bars and finds the last date. LoadBarData then fetches, scrolls or
 * resizes the window, lets MergeTodayBars join today's bars to the history (which relies on
 * m_nHistCount from InitBarData), and finishes in ApplyBarWindow, which sets the counts and
 * refills m_arIndicatorBars. A window holds look-back bars first, then shown bars, then blank
 * slots, so its newest bar sits at nShown + nLookBack - 1. An lDate of 0 marks an empty slot.
 */
#include "charts/TAObj.h"

#include "charts/ChartDates.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "panes/tick/TADataSeries.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Relies on the codes from FREQ_DAY to FREQ_ADJ_MONTH forming one run: a code inserted between
// them would count as a day or longer too.
bool IsDayOrLonger(int nFreq)
{
    return (nFreq >= FREQ_DAY && nFreq <= FREQ_ADJ_MONTH) || CFrequencyUtility::IsQHY(nFreq);
}

bool HasDate(const MUHistData& bar)
{
    return bar.lDate > 0 && bar.lDate != MU_NOVALUE;
}

// The trading date wins where it is set, and the calendar date stands in when lTradeDate is 0 or
// negative.
int DateOf(const MUHistData& bar)
{
    return bar.lTradeDate > 0 ? bar.lTradeDate : bar.lDate;
}

} // namespace

// Records come back zeroed, because a zero lDate is what marks a slot as empty. A negative count
// is taken as 0, and a failed allocation yields NULL instead of an exception, so callers have to
// test the result. They release it with FreeLibraryData.
MUHistData* CTAObj::AllocateBars(int nCount)
{
    const size_t nBytes = static_cast<size_t>(nCount > 0 ? nCount : 0) * sizeof(MUHistData);
    void* p = ::operator new(nBytes > 0 ? nBytes : 1, std::nothrow);
    if (p != NULL)
        std::memset(p, 0, nBytes);
    return static_cast<MUHistData*>(p);
}

// A null key changes nothing, but a count of 0 returns FALSE only after the old data has been
// cleared. m_nHistDate stays 0 unless today's bars are present.
BOOL CTAObj::InitBarData(CColorSet* pColors, CStockKey* pKey, int nCount, BOOL bRemoveTypes, BOOL bFlag)
{
    if (pKey == NULL)
        return FALSE;
    m_nHistCount = 0;
    m_nHistDate = 0;
    ClearData(pKey, bRemoveTypes);
    if (nCount == 0)
        return FALSE;
    m_pColorSet = pColors;
    const int nFreq = GetFrequency(pKey);
    int nLastDate = 0;
    // The records fetched here serve only to read the newest date and are freed at once;
    // LoadBarData fetches the window's own records later.
    if (HasTickBars(nFreq)) {
        MUHistTick* pTicks = NULL;
        const int n = pKey->GetNewTickData(-1, 0, nCount, 0, &pTicks, TRUE, FALSE);
        if (n > 0 && pTicks != NULL)
            nLastDate = pTicks[n - 1].lDate;
        FreeLibraryData(pTicks);
    } else {
        MUHistData* pBars = NULL;
        // The newest bar tells the last date.
        const int n = pKey->GetNewHistData(nFreq, -1, 0, m_bLineBreakRules ? 1 : nCount, 0, &pBars, TRUE, FALSE);
        if (n > 0 && pBars != NULL)
            nLastDate = pBars[n - 1].lDate;
        FreeLibraryData(pBars);
    }
    m_nLastDate = nLastDate;
    m_nBarCount = m_nHistCount = pKey->GetHistDataCount(nFreq);
    m_nLotSize = pKey->GetDBLotSize(nFreq);
    // A stored lot size of 0 becomes 1, so m_nLotSize does not leave here as 0.
    if (m_nLotSize == 0)
        m_nLotSize = 1;
    InstantDataUpdate(pKey, bFlag);
    if (m_nTodayCount > 0 && m_pTodayBars != NULL && m_nTodayUsed > 0) {
        // Only entries that are both counted and in use may be read, hence the smaller of the two
        // counts.
        const int nTodayLast = m_pTodayBars[std::min(m_nTodayCount, m_nTodayUsed) - 1].lDate;
        m_nHistDate = nLastDate;
        if (IsDayOrLonger(nFreq)) {
            // A today bar in the same period as the newest history bar will be merged into it and
            // adds nothing: with 200 weekly bars ending in this week the count stays 200, while in
            // a new week one today bar makes it 201.
            const bool bSame = m_nHistDate != 0 && m_nHistCount > 0 && IsSamePeriod(pKey, nTodayLast, m_nHistDate, TRUE);
            m_nBarCount = bSame ? m_nHistCount : m_nHistCount + m_nTodayCount;
        } else {
            // Within a day the dates alone decide: 500 history bars ending on 20240514 and 120
            // bars of 20240515 give 620, but history that already ends on 20240515 stays at 500.
            m_nBarCount = nLastDate < nTodayLast ? m_nHistCount + m_nTodayCount : m_nHistCount;
        }
    } else {
        m_nBarCount = m_nHistCount;
    }
    m_nLastDate = std::max(m_nLastDate, GetQuoteDate(pKey));
    return TRUE;
}

// Without a data set this builds one from the newest nShown + nLookBack bars. With one, a negative
// nScroll goes through ScrollBack and a positive one through ScrollForward, and the size is
// adjusted afterwards.
BOOL CTAObj::LoadBarData(CStockKey* pKey, int nScreen, int nShown, int nLookBack, int nScroll, BOOL bAtEnd)
{
    if (pKey == NULL)
        return FALSE;
    // A window shows no more bars than it has slots.
    nShown = std::clamp(nShown, 0, std::max(nScreen, 0));
    m_nLookBack = nLookBack;
    const int nTotal = nScreen + nLookBack;
    // An empty window still writes its counts to an existing data set, yet the result is FALSE,
    // since CopyIndicatorBars turns down a count of 0.
    if (nTotal == 0)
        return ApplyBarWindow(0, nScreen, nShown, nLookBack);
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    if (!pMain) {
        // The buffer has a slot for each screen position, blank ones included, so it may exceed
        // the fetch: nScreen 100, nShown 90 and nLookBack 60 allocate 160 records and ask for 150.
        MUHistData* pBuffer = AllocateBars(nTotal);
        if (pBuffer == NULL)
            return FALSE;
        const int nFreq = GetFrequency(pKey);
        const int nFetch = nShown + nLookBack;
        if (nFetch > 0) {
            MUHistData* pBars = NULL;
            int c = 0;
            if (HasTickBars(nFreq)) {
                MUHistTick* pTicks = NULL;
                c = pKey->GetNewTickData(-1, 0, nFetch, 0, &pTicks, TRUE, FALSE);
                // The tick buffer passes to the conversion, which frees it whether or not it
                // succeeds. Zeroing c on failure makes the copy below skip.
                if (!ConvertTicksToBars(&pTicks, &pBars, c))
                    c = 0;
            } else {
                c = pKey->GetNewHistData(nFreq, -1, 0, nFetch, 0, &pBars, TRUE, TRUE);
            }
            if (c > 0 && pBars != NULL) {
                // The newest records that the buffer holds.
                const int nCopy = std::min(c, nTotal);
                std::memcpy(pBuffer, pBars + (c - nCopy), static_cast<size_t>(nCopy) * sizeof(MUHistData));
                const MUHistData& last = pBuffer[nCopy - 1];
                const int nAck = pKey->GetHistAckDate(nFreq);
                // An acknowledge date of 0 or 19700101 counts as none. Otherwise the later date
                // wins: a last bar of 20240510 with an acknowledge date of 20240514 gives
                // 20240514, and MergeTodayBars then leaves out a quote date up to that day.
                if (nAck == 19700101 || nAck == 0 || CFrequencyUtility::IsQHY(nFreq))
                    m_nHistDate = last.lDate;
                else
                    m_nHistDate = std::max(last.lDate, nAck);
                if (IsDayOrLonger(nFreq))
                    m_dLastHistVolume = last.dVolume;
            }
            FreeLibraryData(pBars);
        }
        BOOL bDone = MergeTodayBars(pKey, pBuffer, nScreen, nShown, nLookBack);
        if (bDone)
            bDone = CreateDataSet(pKey, 0, NULL, pBuffer, nTotal, 0, nScreen, nShown, nLookBack);
        FreeLibraryData(pBuffer);
        if (!bDone)
            return FALSE;
    } else {
        const int nFreq = GetFrequency(pKey);
        // A move that could not fetch its bars leaves the window as it was,
        // and the caller its first and last bar.
        if (nScroll < 0) {
            if (!ScrollBack(pKey, nScreen, nShown, nLookBack, -nScroll))
                return FALSE;
        } else if (nScroll > 0) {
            if (!ScrollForward(pKey, nScreen, nShown, nLookBack, nScroll))
                return FALSE;
            const bool bPeriod = CFrequencyUtility::IsWAdjustW(nFreq) || CFrequencyUtility::IsMAdjustM(nFreq) ||
                CFrequencyUtility::IsQHY(nFreq);
            if (bPeriod && bAtEnd)
                UpdateDataByInstant(pKey, 0, nScreen, nShown, nLookBack);
        }
        // pMain was taken before the scroll, so the sizes are compared on the data set that is
        // current now.
        const std::shared_ptr<CTADataSeries> pNow = GetMainDataSet();
        if (!pNow)
            return FALSE;
        // GetStart() holds the number of screen slots and GetCount() the number of look-back bars,
        // whatever their names suggest; other methods here read them the same way.
        if (nScreen != pNow->GetStart() || nLookBack != pNow->GetCount())
            ResizeWindow(pKey, nScreen, nShown, nLookBack);
    }
    return ApplyBarWindow(nTotal, nScreen, nShown, nLookBack);
}

BOOL CTAObj::ResizeBarData(CStockKey* pKey, int nScreen, int nShown, int nLookBack, int, int)
{
    // Without a scroll a load only refetches a window of another size.
    return LoadBarData(pKey, nScreen, nShown, nLookBack, 0, FALSE);
}

// Expects nTotal to be nScreen + nLookBack. When it returns FALSE, the stored dates and times of
// the first and last bar are still the earlier ones.
BOOL CTAObj::ApplyBarWindow(int nTotal, int nScreen, int nShown, int nLookBack)
{
    std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    if (!pMain)
        return FALSE;
    if (pMain->GetBars() != NULL && pMain->GetCapacity() != nTotal && nTotal > 0) {
        // A window that could not be refetched keeps its records in a buffer
        // of the new size, so that the counts never reach past it.
        MUHistData* pBuffer = AllocateBars(nTotal);
        if (pBuffer == NULL)
            return FALSE;
        // Records keep their slots from the front: growing from 160 to 200 leaves 40 zeroed slots
        // at the end, and shrinking cuts off the tail.
        std::memcpy(pBuffer, pMain->GetBars(),
            static_cast<size_t>(std::min(nTotal, pMain->GetCapacity())) * sizeof(MUHistData));
        const BOOL bDone = CreateDataSet(NULL, 0, NULL, pBuffer, nTotal, 0, nScreen, nShown, nLookBack);
        FreeLibraryData(pBuffer);
        if (!bDone)
            return FALSE;
        // Fetched again so that the counts go to the data set just created, not to the one it took
        // over from.
        pMain = GetMainDataSet();
    }
    pMain->SetCounts(nScreen, nShown, nLookBack);
    const MUHistData* pBars = pMain->GetBars();
    if (pBars == NULL || !SetIndicatorBars(pBars, nTotal))
        return FALSE;
    // The newest shown bar: 60 look-back and 90 shown bars give slot 149. With one bar or none the
    // result is slot 0, and the bounds checks below keep both reads inside the buffer.
    int nLast = nShown + nLookBack - 1;
    if (nLast < 1)
        nLast = 0;
    if (nLookBack >= 0 && nLookBack < nTotal) {
        m_nFirstBarDate = DateOf(pBars[nLookBack]);
        m_nFirstBarTime = pBars[nLookBack].lTime;
    }
    if (nLast < nTotal) {
        m_nLastBarDate = DateOf(pBars[nLast]);
        m_nLastBarTime = pBars[nLast].lTime;
    }
    m_nReservedAtLoad = m_nReservedBars;
    return TRUE;
}

// Expects the history at the front of pBuffer, from slot 0. When today's bars go in, m_nTodayPos
// is the slot of the first one and m_nTodayFirst to m_nTodayLast is the range used from
// m_pTodayBars; an m_nTodayPos of -1 means that none were placed. FALSE makes the first load fail
// before a data set exists.
BOOL CTAObj::MergeTodayBars(CStockKey* pKey, MUHistData* pBuffer, int nScreen, int nShown, int nLookBack)
{
    if (m_pTodayBars == NULL || pBuffer == NULL) {
        m_nTodayPos = -1;
        return TRUE;
    }
    const int nFreq = GetFrequency(pKey);
    const int n = nShown + nLookBack;
    const int nToday = std::min(m_nTodayCount, m_nTodayUsed);
    if (CFrequencyUtility::IsDWM(nFreq) || CFrequencyUtility::IsAdjustDWM(nFreq)) {
        const int nQuoteDate = GetQuoteDate(pKey);
        if (nQuoteDate <= 0 || n == 0)
            return FALSE;
        MUHistData& last = pBuffer[n - 1];
        BOOL bSame = FALSE;
        if (m_nHistDate != 0 && m_nHistDate != 19700101 && m_nHistCount > 0) {
            // History that reaches the quote date already contains today, and merging again would
            // count the day twice.
            if (m_nHistDate >= nQuoteDate) {
                m_nTodayPos = m_nTodayFirst = m_nTodayLast = -1;
                return TRUE;
            }
            bSame = IsSamePeriod(pKey, nQuoteDate, last.lDate, TRUE);
        }
        const MUHistData& today = m_pTodayBars[0];
        if (bSame && last.lDate != 0) {
            // The running period widens to take in today: a high of 105 and low of 98 merged with
            // today's 107 and 99 become 107 and 98, and the close is today's.
            last.lHigh = std::max(last.lHigh, today.lHigh);
            last.lLow = std::min(last.lLow, today.lLow);
            last.lClose = today.lClose;
            // Starts from the stored history volume and not from last.dVolume, so the sum holds
            // today's volume just once even if this slot was merged before.
            last.dVolume = m_dLastHistVolume + today.dVolume;
            // The period's trading now reaches today.
            last.lTradeDate = today.lTradeDate > 0 ? today.lTradeDate : today.lDate;
        } else if (bSame) {
            last = today;
        } else {
            // A new period needs the newest slot. If that is taken, the oldest bar drops out to
            // make room; if it is empty, today's bar goes straight in.
            if (last.lDate != 0)
                ShiftRecordsLeft(pBuffer, n, 1, sizeof(MUHistData));
            last = today;
        }
        m_nTodayFirst = 0;
        m_nTodayLast = 0;
        m_nTodayPos = n - 1;
        return TRUE;
    }
    if (!HasTickBars(nFreq) && !CFrequencyUtility::IsMin(nFreq))
        return TRUE;
    if (n == 0)
        return FALSE;
    if (nToday <= 0) {
        m_nTodayPos = m_nTodayFirst = m_nTodayLast = -1;
        return TRUE;
    }
    const int nTotal = nScreen + nLookBack;
    // Slots left for history once today's bars are in. With n = 100, 30 today bars leave 70, while
    // 120 give -20: too many by 20.
    const int p = n - nToday;
    const int f = std::max(p, 0);
    MUHistData& last = pBuffer[n - 1];
    const size_t nSize = sizeof(MUHistData);
    if (last.lDate < m_pTodayBars[nToday - 1].lDate) {
        if (p < 1) {
            std::memset(pBuffer, 0, static_cast<size_t>(nTotal) * nSize);
            // Today alone fills the window, so its oldest bars are skipped. With p = -20 copying
            // starts at today's bar 20 and takes 120 - 20 = 100 records, and m_nTodayFirst becomes
            // 20.
            std::memcpy(pBuffer, m_pTodayBars - p, static_cast<size_t>(nToday + p) * nSize);
            m_nTodayFirst = -p;
            m_nTodayPos = 0;
        } else {
            // History that fills the window gives up its oldest nToday bars.
            if (m_nHistCount >= n)
                ShiftRecordsLeft(pBuffer, nTotal, nToday, static_cast<int>(nSize));
            else if (m_nHistCount > 0)
                ShiftRecordsLeft(pBuffer, nTotal, m_nHistCount - f, static_cast<int>(nSize));
            std::memcpy(pBuffer + f, m_pTodayBars, static_cast<size_t>(nToday) * nSize);
            m_nTodayFirst = 0;
            m_nTodayPos = f;
        }
        if (nTotal > n)
            std::memset(pBuffer + n, 0, static_cast<size_t>(nTotal - n) * nSize);
        m_nTodayLast = nToday - 1;
        return TRUE;
    }
    m_nTodayPos = m_nTodayFirst = m_nTodayLast = -1;
    if (HasTickBars(nFreq)) {
        if (nToday >= 2 && last.lTime == m_pTodayBars[nToday - 2].lTime)
            last.dVolume += m_pTodayBars[nToday - 1].dVolume;
    } else if (last.lTime == m_pTodayBars[nToday - 1].lTime) {
        last.dVolume = m_pTodayBars[nToday - 1].dVolume;
    }
    return TRUE;
}

BOOL CTAObj::HasTickBars(int nFreq) const
{
    // Line-break rules switch tick bars off, so such a chart loads its records through
    // GetNewHistData even at a tick frequency.
    return CFrequencyUtility::IsTick(nFreq) && !m_bLineBreakRules;
}

BOOL CTAObj::SetIndicatorBars(const MUHistData* pRecords, int nCount)
{
    return CopyIndicatorBars(pRecords, nCount, 0);
}

// Copies only the slots from nFrom on. After ShiftWindowCopies(3) on 200 slots, a refresh from 197
// fills the three it emptied.
BOOL CTAObj::RefreshIndicatorBars(int nFrom)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    if (!pMain)
        return FALSE;
    return CopyIndicatorBars(pMain->GetBars(), pMain->GetCapacity(), nFrom);
}

// Copies records into m_arIndicatorBars and repairs missing prices and volumes there, leaving the
// source as it is. Slots before nFrom are kept, which needs an unchanged size; any other size or a
// negative nFrom leads to a full copy.
BOOL CTAObj::CopyIndicatorBars(const MUHistData* pRecords, int nCount, int nFrom)
{
    if (pRecords == NULL || nCount <= 0)
        return FALSE;
    const int nOld = static_cast<int>(m_arIndicatorBars.size());
    if (nOld != nCount || nFrom < 0)
        nFrom = 0;
    nFrom = std::min(nFrom, nCount);
    if (nFrom == 0) {
        const MUHistData& first = pRecords[0];
        // Another size or another first bar means that the slots now stand for different bars, so
        // both row flags are raised.
        if (nOld > 0 && (nOld != nCount || m_arIndicatorBars[0].lDate != first.lDate ||
                            m_arIndicatorBars[0].lTime != first.lTime || m_arIndicatorBars[0].lSeq != first.lSeq)) {
            m_bMainRowsMoved = true;
            m_bSubRowsMoved = true;
        }
    }
    // The close carried into a missing open: the last dated bar's before nFrom.
    int nPrev = 0;
    bool bPrev = false;
    for (int j = nFrom - 1; j >= 0 && !bPrev; --j) {
        if (HasDate(m_arIndicatorBars[static_cast<size_t>(j)])) {
            nPrev = m_arIndicatorBars[static_cast<size_t>(j)].lClose;
            bPrev = true;
        }
    }
    // With no earlier bar to take from, the first dated record that has a close supplies the
    // value. A leading bar without an open thus opens at its own close, or at a later bar's if its
    // close is missing too.
    for (int j = 0; j < nCount && !bPrev; ++j) {
        if (HasDate(pRecords[j]) && pRecords[j].lClose != MU_NOVALUE) {
            nPrev = pRecords[j].lClose;
            bPrev = true;
        }
    }
    if (nFrom == 0) {
        if (nCount < nOld)
            m_arIndicatorBars.clear();
        m_arIndicatorBars.reserve(static_cast<size_t>(std::max(nCount, 500)));
        m_arIndicatorBars.resize(static_cast<size_t>(nCount));
        m_nZeroVolumeBars = 0;
    } else {
        // The slots about to be rewritten leave the zero-volume count first, as the loop below
        // counts them again.
        for (int j = nFrom; j < nCount; ++j) {
            const MUHistData& bar = m_arIndicatorBars[static_cast<size_t>(j)];
            if (HasDate(bar) && bar.dVolume == 0.0)
                --m_nZeroVolumeBars;
        }
    }
    for (int j = nFrom; j < nCount; ++j) {
        MUHistData& bar = m_arIndicatorBars[static_cast<size_t>(j)];
        bar = pRecords[j];
        if (!HasDate(bar))
            continue;
        // The order matters, as each repair builds on the one before. After a close of 100, a bar
        // with no open or high, a low of 101 and a close of 103 gets open 100, high 103 and
        // finally low 100.
        if (bar.lOpen == MU_NOVALUE)
            bar.lOpen = nPrev;
        if (bar.lClose == MU_NOVALUE)
            bar.lClose = bar.lOpen;
        if (bar.lHigh == MU_NOVALUE)
            bar.lHigh = bar.lClose;
        bar.lHigh = std::max({bar.lOpen, bar.lHigh, bar.lLow, bar.lClose});
        if (bar.lLow == MU_NOVALUE)
            bar.lLow = bar.lClose;
        bar.lLow = std::min({bar.lOpen, bar.lHigh, bar.lLow, bar.lClose});
        if (bar.dVolume == -2147483648.0 || bar.dVolume < 0.0)
            bar.dVolume = 0.0;
        nPrev = bar.lClose;
        if (bar.dVolume == 0.0)
            ++m_nZeroVolumeBars;
    }
    m_bHasVolume = nCount != m_nZeroVolumeBars;
    // Results derived from bars at or after nFrom no longer hold; a smaller limit set earlier is
    // kept.
    m_nSeriesValidTo = std::min(m_nSeriesValidTo, nFrom);
    return TRUE;
}

// Moves the copies left by nBy to follow data set records that have already moved, which saves a
// full copy. The nBy slots at the end have to be filled afterwards with RefreshIndicatorBars. On
// FALSE nothing has been changed.
BOOL CTAObj::ShiftWindowCopies(int nBy)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    const int n = static_cast<int>(m_arIndicatorBars.size());
    if (!pMain || pMain->GetBars() == NULL || nBy <= 0 || nBy >= n || n != pMain->GetCapacity())
        return FALSE;
    // A missing open takes the close before it, which may have left.
    const MUHistData* pRecords = pMain->GetBars();
    for (int j = 0; j < n - nBy; ++j) {
        if (HasDate(pRecords[j])) {
            if (pRecords[j].lOpen == MU_NOVALUE)
                return FALSE;
            break;
        }
    }
    for (int j = 0; j < nBy; ++j) {
        const MUHistData& bar = m_arIndicatorBars[static_cast<size_t>(j)];
        if (HasDate(bar) && bar.dVolume == 0.0)
            --m_nZeroVolumeBars;
    }
    MUHistData* pBars = m_arIndicatorBars.data();
    std::memmove(pBars, pBars + nBy, static_cast<size_t>(n - nBy) * sizeof(MUHistData));
    // Undated until copied again, so that nothing counts them twice.
    std::memset(pBars + (n - nBy), 0, static_cast<size_t>(nBy) * sizeof(MUHistData));
    // The derived series moves along only if some of it survives: valid up to 200 and moved by 5,
    // it is valid up to 195. Otherwise it starts again from 0.
    if (m_nSeriesValidTo > nBy && m_barSeries.GetSize() == n) {
        m_barSeries.ShiftLeft(nBy);
        m_nSeriesValidTo -= nBy;
    } else {
        m_nSeriesValidTo = 0;
    }
    // Shifts add up, so moves by 2 and then 3 leave 5 for the rows to catch up with.
    m_nMainRowShift += nBy;
    m_nSubRowShift += nBy;
    return TRUE;
}

// Takes over the tick buffer: the caller's pointer is set to null and the ticks are freed on
// success and failure alike. On success the caller owns the new bars; on failure *ppBars is
// untouched. Each tick becomes one bar whose four prices are equal.
BOOL CTAObj::ConvertTicksToBars(MUHistTick** ppTicks, MUHistData** ppBars, int nCount)
{
    if (ppTicks == NULL || *ppTicks == NULL)
        return FALSE;
    MUHistTick* pTicks = *ppTicks;
    *ppTicks = NULL;
    MUHistData* pBars = nCount > 0 && ppBars != NULL ? AllocateBars(nCount) : NULL;
    if (pBars == NULL) {
        FreeLibraryData(pTicks);
        return FALSE;
    }
    for (int i = 0; i < nCount; ++i) {
        const MUHistTick& tick = pTicks[i];
        MUHistData& bar = pBars[i];
        bar.lDate = tick.lDate;
        bar.lTradeDate = tick.lTradeDate;
        bar.lTime = tick.lTime;
        bar.lSeq = tick.lSeq;
        bar.lClose = bar.lOpen = bar.lHigh = bar.lLow = tick.lPrice;
        bar.dVolume = tick.dVolume == -2147483648.0 ? 0.0 : tick.dVolume;
    }
    FreeLibraryData(pTicks);
    *ppBars = pBars;
    return TRUE;
}

// Gives the slots on screen, blank ones included: 60 look-back bars and 100 screen slots give 60
// to 159. Without a data set the outputs keep their values.
void CTAObj::GetWindowRange(int* pFirst, int* pLast) const
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    if (!pMain)
        return;
    if (pFirst != NULL)
        *pFirst = pMain->GetCount();
    if (pLast != NULL)
        *pLast = pMain->GetCount() + pMain->GetStart() - 1;
}

// Drops the first nBy records, closes the gap and zeroes the space at the end: A B C D E moved by
// 2 becomes C D E and two empty records. Counts out of range change nothing.
void CTAObj::ShiftRecordsLeft(void* pRecords, int nCount, int nBy, int nSize)
{
    if (pRecords == NULL || nCount < 0 || nBy < 0 || nCount - nBy < 0 || nSize <= 0)
        return;
    BYTE* p = static_cast<BYTE*>(pRecords);
    const size_t nKept = static_cast<size_t>(nCount - nBy) * static_cast<size_t>(nSize);
    std::memmove(p, p + static_cast<size_t>(nBy) * static_cast<size_t>(nSize), nKept);
    std::memset(p + nKept, 0, static_cast<size_t>(nBy) * static_cast<size_t>(nSize));
}

// Gives the second half of the key that FindBarIndex expects next to the date: the sequence number
// for ticks, since several can share one time, the time for minutes, and 0 for longer bars. The
// index i is not checked, so it must lie inside pBars.
int CTAObj::GetBarTimeKey(CStockKey* pKey, const MUHistData* pBars, int i) const
{
    if (pBars == NULL)
        return 0;
    const int nFreq = GetFrequency(pKey);
    if (CFrequencyUtility::IsTick(nFreq))
        return pBars[i].lSeq;
    if (CFrequencyUtility::IsMin(nFreq))
        return pBars[i].lTime;
    return 0;
}

// With bSelectLast this also moves m_nSelectedBar to the newest bar, a change that outlasts the
// call. *pDate keeps its value when no date can be given.
void CTAObj::GetSelectedBarDate(CStockKey*, int nLastVisible, int nDate, int* pDate, BOOL bSelectLast)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    if (!pMain || pDate == NULL)
        return;
    const int n = pMain->GetLength();
    if (n <= 0) {
        if (nDate > 0)
            *pDate = nDate;
        return;
    }
    if (bSelectLast)
        m_nSelectedBar = n - 1;
    const MUHistData* pBars = pMain->GetBars();
    const int s = m_nSelectedBar;
    if (s < 0 || pBars == NULL || s >= pMain->GetCapacity())
        return;
    // An older bar, or a view that stops short of the newest one, shows the bar's own date. The
    // newest bar prefers nDate, then m_nHistDate, then its own date, with 0 and 19700101 both read
    // as no date.
    if (s < n - 1 || nLastVisible < m_nBarCount - 1)
        *pDate = pBars[s].lDate;
    else if (nDate > 0 && nDate != 19700101)
        *pDate = nDate;
    else
        *pDate = m_nHistDate > 0 ? m_nHistDate : pBars[s].lDate;
}

// *pDays is left alone whenever no answer is possible, so the caller should set it beforehand. An
// empty chart counts as one day if nDate is given.
void CTAObj::GetDaysToDate(CStockKey*, int nDate, int nFrequency, int* pDays) const
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    const int s = m_nSelectedBar;
    if (!pMain || pDays == NULL || s >= pMain->GetCapacity())
        return;
    const int n = pMain->GetLength();
    if (n == 0) {
        if (nDate > 0)
            *pDays = 1;
        return;
    }
    const MUHistData* pBars = pMain->GetBars();
    if (pBars == NULL || s < 0)
        return;
    if (IsDayOrLonger(nFrequency)) {
        if (s > n - 1)
            return;
        // A daily or longer bar is measured from the bar before it. The first bar has none, so it
        // is measured from its own date with one day added to include that day.
        if (s == 0)
            *pDays = ChartDaysBetween(pBars[0].lDate, nDate) + 1;
        else if (pBars[s - 1].lDate > 0)
            *pDays = ChartDaysBetween(pBars[s - 1].lDate, nDate);
        return;
    }
    *pDays = pBars[s].lDate == m_nHistDate ? ChartDaysBetween(pBars[s].lDate, nDate) + 1 : 1;
}
