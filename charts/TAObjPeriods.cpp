/*
 * Decides whether dates, bars and the current quote belong to the same day, week, month or longer
 * period at the key's frequency. The quote's date comes from GetQuoteDate, where 0 means that
 * there is none. The newest stored bar is fetched from the key when the loaded history or the
 * acknowledged date cannot settle the matter alone. Unknown dates mostly count as the same period.
 */
#include "charts/TAObj.h"

#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "panes/tick/TADataSeries.h"

#include <chrono>
#include <new>

namespace {

bool IsNoDate(int nDate)
{
    return nDate == 0 || nDate == 19700101;
}

// The Sunday that starts the week of a yyyymmdd date, as days since the epoch.
int WeekStart(int nDate)
{
    using namespace std::chrono;
    // Sunday encodes as 0, so subtracting the weekday lands on the week's Sunday. 20240110, a
    // Wednesday, is day 19732, and 19732 - 3 = 19729 is 7 January.
    const sys_days day{year{nDate / 10000} / month{static_cast<unsigned>(nDate / 100 % 100)} /
        std::chrono::day{static_cast<unsigned>(nDate % 100)}};
    return day.time_since_epoch().count() - static_cast<int>(weekday{day}.c_encoding());
}

// The newest bar of the key at a frequency; FALSE without one.
BOOL GetNewestBar(CStockKey* pKey, int nFreq, MUHistData& bar)
{
    MUHistData* pBars = NULL;
    const int n = pKey->GetNewHistData(nFreq, -1, 0, 1, 0, &pBars, TRUE, TRUE);
    const BOOL bFound = n > 0 && pBars != NULL;
    if (bFound)
        bar = pBars[n - 1];
    // Freed whether or not a bar was found; the bar has been copied out by then.
    CTAObj::FreeLibraryData(pBars);
    return bFound;
}

} // namespace

int CTAObj::GetQuoteDate(CStockKey* pKey)
{
    if (pKey == NULL || !pKey->IsQuoteValid())
        return 0;
    const int nDate = pKey->GetEndDate();
    return nDate == MU_NOVALUE ? pKey->GetTradingDate() : nDate;
}

BOOL CTAObj::GetBarKey(CStockKey* pKey, const MUHistData* pBars, int i, int* pDate, int* pTime, int* pSeq) const
{
    if (pBars == NULL || i < 0)
        return FALSE;
    const int nFreq = GetFrequency(pKey);
    const bool bIntraday = CFrequencyUtility::IsTick(nFreq) || CFrequencyUtility::IsMin(nFreq);
    const MUHistData& bar = pBars[i];
    // The caller must keep i below the number of bars, as only a negative index is refused.
    // Intraday bars go by their trade date when they carry one.
    if (pDate != NULL)
        *pDate = bIntraday && bar.lTradeDate > 0 ? bar.lTradeDate : bar.lDate;
    if (pTime != NULL)
        *pTime = bar.lTime;
    if (pSeq != NULL)
        *pSeq = bIntraday && !m_bLineBreakRules ? bar.lSeq : 0;
    return TRUE;
}

BOOL CTAObj::IsSamePeriod(CStockKey* pKey, int nDate1, int nDate2, BOOL bAllowHistory) const
{
    if (IsNoDate(nDate1) || IsNoDate(nDate2))
        return TRUE;
    const int nFreq = GetFrequency(pKey);
    if (CFrequencyUtility::IsQHY(nFreq))
        return IsQuoteInLastMonth(pKey, nFreq);
    // When the caller allows it, two dates that both lie at or before m_nHistDate pass as one
    // period.
    const bool bBothInHistory = bAllowHistory && nDate1 <= m_nHistDate && nDate2 <= m_nHistDate;
    if (CFrequencyUtility::IsWAdjustW(nFreq))
        return WeekStart(nDate1) == WeekStart(nDate2) || bBothInHistory;
    if (CFrequencyUtility::IsMAdjustM(nFreq))
        return nDate1 / 100 == nDate2 / 100 || bBothInHistory;
    if (CFrequencyUtility::IsDAdjustD(nFreq))
        return nDate1 == nDate2 || bBothInHistory;
    return FALSE;
}

BOOL CTAObj::IsTodayInHistory(CStockKey* pKey) const
{
    const int nQuoteDate = GetQuoteDate(pKey);
    if (nQuoteDate <= 0)
        return FALSE;
    const int nFreq = GetFrequency(pKey);
    const int nAck = pKey->GetHistAckDate(nFreq);
    // An acknowledged date decides alone; the newest bar is only asked for without one.
    if (nAck > 0)
        return nAck == nQuoteDate;
    MUHistData bar{};
    return GetNewestBar(pKey, nFreq, bar) && bar.lDate > 0 && bar.lDate == nQuoteDate;
}

BOOL CTAObj::IsQuoteInLastMonth(CStockKey* pKey, int nFrequency) const
{
    if (pKey == NULL)
        return TRUE;
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    const MUHistData* pBars = GetHistoryRecords(pMain.get());
    // An empty main set answers TRUE, while a missing one leaves the decision to the newest bar
    // below.
    if (pMain && (pBars == NULL || pMain->GetLength() <= 0))
        return TRUE;
    int nLatest = 0;
    if (pMain) {
        // Steps back over undated bars at the end until one has a date.
        for (int i = pMain->GetLength() - 1; i >= 0 && nLatest <= 0; --i)
            nLatest = pBars[i].lDate;
    }
    MUHistData bar{};
    if (GetNewestBar(pKey, nFrequency, bar)) {
        if (nLatest <= 0 && bar.lDate <= 0)
            return TRUE;
        if (bar.lDate > nLatest)
            nLatest = bar.lDate;
    }
    const int nQuoteDate = GetQuoteDate(pKey);
    if (nQuoteDate <= 0)
        return TRUE;
    if (nLatest <= 0)
        return FALSE;
    return MonthIndex(nQuoteDate) <= MonthIndex(nLatest);
}

BOOL CTAObj::IsDateNotBefore(CStockKey* pKey, int a, int b) const
{
    const int nFreq = GetFrequency(pKey);
    if (CFrequencyUtility::IsDAdjustD(nFreq) || (CFrequencyUtility::IsQHY(nFreq) && !m_bLineBreakRules))
        return a >= b;
    if (CFrequencyUtility::IsWAdjustW(nFreq))
        return a >= b || b - a < 7;
    // 20240105 against 20240120 passes, since both give 202401. Frequencies that match none of
    // these tests get FALSE.
    if (CFrequencyUtility::IsMAdjustM(nFreq))
        return a >= b || a / 100 == b / 100;
    return FALSE;
}
