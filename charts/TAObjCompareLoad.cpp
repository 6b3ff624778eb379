// The comparison chart's window: a second symbol's bars up to the reference
// symbol's anchor, history first and today's bars stitched after it.
#include "charts/TAObj.h"

#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "panes/tick/TADataSeries.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

BOOL IsIntraday(int nFreq)
{
    return CFrequencyUtility::IsTick(nFreq) || CFrequencyUtility::IsMin(nFreq);
}

// n bars of pBars (freed here) at the front of nCount records, the rest zeroed.
void PlaceFront(MUHistData* pRecords, int nCount, MUHistData* pBars, int n)
{
    // Holds a negative or too large count within the window, since the copy and the zeroing below
    // both trust n. With 10 records and 7 bars, 7 are copied and 3 are zeroed.
    n = std::clamp(n, 0, nCount);
    if (pBars != NULL && n > 0)
        std::memcpy(pRecords, pBars, static_cast<size_t>(n) * sizeof(MUHistData));
    std::memset(pRecords + n, 0, static_cast<size_t>(nCount - n) * sizeof(MUHistData));
    CTAObj::FreeLibraryData(pBars);
}

} // namespace

// Brings today's bar into a window whose last filled record is pRecords[nRecords - 1]. A day bar
// is appended, a week or month bar is folded in or appended, and other frequencies stay as they
// are. Pass the filled count, not the window's size, or a zeroed record is taken for the last bar.
BOOL CTAObj::MergeTodayBarIntoWindow(CStockKey* pKey, MUHistData* pRecords, int nRecords)
{
    const MUHistData* pToday = GetTodayBar(0);
    if (pToday == NULL)
        return TRUE;
    if (pRecords == NULL || nRecords <= 0)
        return FALSE;
    const int nFreq = GetFrequency(pKey);
    MUHistData& last = pRecords[nRecords - 1];
    if (nFreq == FREQ_DAY) {
        // The window already ends on today's date or later; appending would show the day twice.
        if (last.lDate >= pToday->lDate)
            return TRUE;
    } else if (nFreq == FREQ_WEEK || nFreq == FREQ_MONTH) {
        // A record after the history is today's bar already: the history's
        // volume is not in it to add to.
        if (last.lDate > m_nHistDate && m_nHistDate > 0)
            return TRUE;
        // Today lies in the same week or month as the last bar, so that bar grows instead of a new
        // one starting. Its date and open stay.
        if (IsSamePeriod(pKey, pToday->lDate, last.lDate, TRUE)) {
            last.lHigh = std::max(last.lHigh, pToday->lHigh);
            last.lLow = std::min(last.lLow, pToday->lLow);
            last.lClose = pToday->lClose;
            // Built from the stored history volume, not added to the record: 5000 plus 300 stays
            // 5300 however often the merge runs.
            last.dVolume = m_dLastHistVolume + pToday->dVolume;
            return TRUE;
        }
    } else {
        return TRUE;
    }
    // The window keeps its size, so the oldest record makes room: A, B, C becomes B, C, today. The
    // shift must come before the assignment, because last refers to the final slot and not to a
    // copy.
    ShiftRecordsLeft(pRecords, nRecords, 1, sizeof(MUHistData));
    last = *pToday;
    return TRUE;
}

// Keeps twice the screen's slots and one extra screen of look-back: a screen of 100 with a
// look-back of 60 gives 200 slots and 160 bars before the window.
BOOL CTAObj::LoadCompareBars(CStockKey* pKey, int nScreen, int nShown, int nLookBack, int nScroll, BOOL bAtEnd,
    int nDate, int nTime)
{
    const int nSlots = 2 * nScreen;
    const int nBack = nLookBack + nScreen;
    std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    // Bars are loaded again only when the window's shape has changed; equal counts reuse the data
    // set.
    if (!pMain || pMain->GetStart() != nSlots || pMain->GetExtra() != nShown || pMain->GetCount() != nBack) {
        if (!LoadBarData(pKey, nSlots, nShown, nBack, nScroll, bAtEnd))
            return FALSE;
        // Loading may have put another data set in place, so the pointer is fetched again.
        pMain = GetMainDataSet();
        if (!pMain)
            return FALSE;
    }
    // A scrolled window, or one at the end whose anchor is not the history's last date, is filled
    // again so that it ends at the reference symbol's anchor.
    if (nScroll != 0 || (bAtEnd && nDate != m_nHistDate)) {
        // The capacity caps the count, because FillBarsUntil writes every record it is told about.
        const int nFill = std::min(nShown + nBack, pMain->GetCapacity());
        if (!FillBarsUntil(pKey, pMain->GetBars(), nFill, nDate, nTime, TRUE, TRUE))
            return FALSE;
    }
    pMain->SetCounts(nSlots, nShown, nBack);
    return TRUE;
}

// Fills the window with the bars leading up to the anchor; a date of -1 takes the newest. Unused
// records are zeroed at the back, not at the front.
BOOL CTAObj::FillBarsUntil(CStockKey* pKey, MUHistData* pRecords, int nCount, int nDate, int nTime, BOOL bBackward,
    BOOL bInclusive)
{
    if (pKey == NULL || pRecords == NULL)
        return FALSE;
    if (nCount <= 0)
        return TRUE;
    const int nFreq = GetFrequency(pKey);
    const MUHistData* pFirstToday = GetTodayBar(0);
    // True when the anchor lies after the history's last date, or when the newest bars are asked
    // for and today's list starts after that date.
    const BOOL bToday = m_nHistDate < nDate || (nDate == -1 && pFirstToday != NULL && pFirstToday->lDate > m_nHistDate);
    if (IsIntraday(nFreq) && bToday) {
        // Today's bars are taken first into a buffer, where they sit at the back, because their
        // number decides how much history is still needed.
        std::vector<MUHistData> today(static_cast<size_t>(nCount));
        const int k = CopyTodayBarsBefore(today.data(), nCount, nDate, nTime, bInclusive);
        MUHistData* pHist = NULL;
        // With 10 records and 4 bars of today, 6 are asked of the history; when today's bars fill
        // the window, none are.
        const int m = nCount - k > 0
            ? pKey->GetNewHistData(nFreq, nDate, nTime, nCount - k, 0, &pHist, bBackward, bInclusive)
            : 0;
        PlaceFront(pRecords, nCount, pHist, m);
        // Today's bars follow the history without a gap.
        const int nAt = std::clamp(m, 0, nCount - k);
        // If the history gave 5 of those 6, today's four go to records 5 to 8 and record 9 stays
        // zero.
        std::memcpy(pRecords + nAt, today.data() + (nCount - k), static_cast<size_t>(k) * sizeof(MUHistData));
        return TRUE;
    }
    int n = 0;
    MUHistData* pBars = FetchBars(pKey, nDate, nTime, 0, nCount, bBackward, bInclusive, &n);
    PlaceFront(pRecords, nCount, pBars, n);
    // Only an open anchor takes in today's bar; a window ending at a given date must not grow past
    // it. The merge sees just the filled records.
    if (nDate == -1 && n > 0)
        MergeTodayBarIntoWindow(pKey, pRecords, std::min(n, nCount));
    return TRUE;
}

// The counterpart of FillBarsUntil: bars run from the anchor onwards, history first and today's
// bars in what room is left.
BOOL CTAObj::FillBarsFrom(CStockKey* pKey, MUHistData* pRecords, int nCount, int nDate, int nTime, BOOL bBackward,
    BOOL bInclusive)
{
    if (pKey == NULL || pRecords == NULL)
        return FALSE;
    if (nCount <= 0)
        return TRUE;
    const int nFreq = GetFrequency(pKey);
    // Clearing first leaves zeroes behind whatever today's list supplies.
    if (IsIntraday(nFreq) && m_nHistDate < nDate) {
        // The anchor is today's: nothing of the history follows it.
        PlaceFront(pRecords, nCount, NULL, 0);
        CopyTodayBarsFrom(pRecords, nCount, nDate, nTime, bInclusive);
        return TRUE;
    }
    MUHistData* pHist = NULL;
    const int m = pKey->GetNewHistData(nFreq, nDate, nTime, nCount, 0, &pHist, bBackward, bInclusive);
    PlaceFront(pRecords, nCount, pHist, m);
    // The library's count is held within the window before it serves as an offset for today's
    // bars.
    int nFilled = std::clamp(m, 0, nCount);
    const MUHistData* pFirstToday = GetTodayBar(0);
    // Other than intraday, today's bars follow only if they are newer than the history, or a day
    // would appear twice. The range's end is inclusive: room for 5 and 3 bars in use copies 0 to
    // 2.
    if (pFirstToday != NULL && nFilled < nCount && (IsIntraday(nFreq) || m_nHistDate < pFirstToday->lDate))
        nFilled += CopyTodayBarRange(pRecords + nFilled, 0,
            std::min(nCount - nFilled, std::min(m_nTodayCount, m_nTodayUsed)) - 1);
    // The last filled record is the history's last, so today's bar belongs directly in or after
    // it.
    if (nFilled > 0 && pRecords[nFilled - 1].lDate == m_nHistDate)
        MergeTodayBarIntoWindow(pKey, pRecords, nFilled);
    return TRUE;
}
