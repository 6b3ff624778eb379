// Today's data folded in behind the history: ticks from the trade list,
// minute bars from today's minutes, or one day-type bar from the quote.
#include "charts/compare/OXChartData.h"

#include "charts/compare/OXColumnBuilder.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr int NO_VALUE = static_cast<int>(0x80000000);
constexpr int SYMBOL_STATE_TICK_LAST_A = 52;
constexpr int SYMBOL_STATE_TICK_LAST_B = 53;

// For example 34215 seconds: 9 hours give 90000, 570 minutes modulo 60 give 3000 and 15 seconds
// remain, so the result is 93015.
int SecondsToHhmmss(int nSeconds)
{
    return nSeconds / 3600 * 10000 + nSeconds / 60 % 60 * 100 + nSeconds % 60;
}

std::chrono::sys_days DayOf(int nDate)
{
    using namespace std::chrono;
    return sys_days(year(nDate / 10000) / month(static_cast<unsigned>(nDate / 100 % 100))
                    / day(static_cast<unsigned>(nDate % 100)));
}

// The ISO week-year and week number as yyyyww.
int IsoWeekOf(int nDate)
{
    using namespace std::chrono;
    const sys_days day = DayOf(nDate);
    // The week belongs to the year of its Thursday.
    const sys_days thursday = day + days(4 - static_cast<int>(weekday(day).iso_encoding()));
    const year_month_day ymd(thursday);
    // The offset from January 1 to the first Thursday is 0 to 6 days, since weekday subtraction
    // wraps. For 20210101, a Friday, the week's Thursday is 31 December 2020 and that year's first
    // Thursday is 2 January; 364 days lie between, so 364 / 7 + 1 gives week 53 and the result is
    // 202053.
    const sys_days firstThursday = sys_days(ymd.year() / January / 1)
        + (Thursday - weekday(sys_days(ymd.year() / January / 1)));
    const int nWeek = static_cast<int>((thursday - firstThursday).count() / 7) + 1;
    return static_cast<int>(ymd.year()) * 100 + nWeek;
}

} // namespace

BOOL COXChartData::IsSamePeriod(int nFreq, int nDate, int nTradingDate)
{
    if (nDate <= 0 || nTradingDate <= 0)
        return FALSE;
    switch (nFreq) {
    case 9:
    case 12:
        // Week and year are compared together, so 20201231 and 20210101 match, both being 202053,
        // though their calendar years differ.
        return IsoWeekOf(nDate) == IsoWeekOf(nTradingDate);
    case 10:
    case 13:
    case 15:
    case 16:
    case 17:
        // Dropping the day leaves yyyymm: 20240131 and 20240201 become 202401 and 202402 and do
        // not match.
        return nDate / 100 == nTradingDate / 100;
    default:
        return nDate == nTradingDate;
    }
}

// The end date comes first, and the trading date stands in when it is absent. Without a key or
// either date the result is 0, which the callers treat as no date.
int COXChartData::GetTradingDate() const
{
    if (m_pKey == NULL)
        return 0;
    int nDate = m_pKey->GetEndDate();
    if (nDate == NO_VALUE)
        nDate = m_pKey->GetTradingDate();
    return nDate == NO_VALUE ? 0 : nDate;
}

// Looks at the newest record alone, which is enough because the history is kept oldest first.
BOOL COXChartData::IsCurrentPeriodInHistory() const
{
    const int nTradingDate = GetTradingDate();
    if (m_history.empty() || nTradingDate <= 0)
        return FALSE;
    return IsSamePeriod(m_nFreq, m_history.back().lDate, nTradingDate);
}

// Drops the live records and their marks but leaves the columns built from them; those stay until
// RebuildFrom runs.
void COXChartData::ReleaseLive()
{
    m_live.clear();
    m_bLiveApplied = FALSE;
    m_nFirstLiveColumn = -1;
}

// Once the history holds the trading date, its trades are not added, or they would be counted
// twice.
BOOL COXChartData::LoadLiveTicks()
{
    const int nDate = GetTradingDate();
    if (IsCurrentPeriodInHistory() || nDate <= 0)
        return FALSE;
    const int n = m_pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES);
    for (int i = 0; i < n; ++i) {
        MUHistData rec = {};
        rec.lDate = rec.lTradeDate = nDate;
        rec.lTime = SecondsToHhmmss(m_pKey->GetTickField(MU_TICKLIST_TRADES, i, MU_FIELD_TIME));
        rec.lSeq = i;
        rec.lOpen = rec.lHigh = rec.lLow = rec.lClose = m_pKey->GetTickField(MU_TICKLIST_TRADES, i, MU_FIELD_LAST);
        // A trade without a price is skipped, and the ones after it keep their list position in
        // lSeq.
        if (rec.lClose == NO_VALUE)
            continue;
        m_live.push_back(rec);
    }
    return !m_live.empty();
}

BOOL COXChartData::LoadLiveMinuteBars()
{
    const int nDate = GetTradingDate();
    if (IsCurrentPeriodInHistory() || nDate <= 0 || m_pKey->GetTickCurrentIndex(MU_TICKLIST_MINTICKS) <= 0)
        return FALSE;
    m_pKey->UpdateMinTickData(m_nFreq);
    for (const MUMinTick& minute : m_pKey->GetMinTickData(m_nFreq)) {
        // Minutes with a zero time, high or low are left out of the live records.
        if (minute.lTime == 0 || minute.lHigh == 0 || minute.lLow == 0)
            continue;
        MUHistData rec = {};
        rec.lDate = rec.lTradeDate = nDate;
        rec.lTime = SecondsToHhmmss(minute.lTime);
        rec.dVolume = minute.lVolume;
        rec.lOpen = minute.lOpen;
        rec.lHigh = minute.lHigh;
        rec.lLow = minute.lLow;
        rec.lClose = minute.lClose;
        m_live.push_back(rec);
    }
    return !m_live.empty();
}

BOOL COXChartData::LoadLiveBar(BOOL bUpdate)
{
    const int nOpen = m_pKey->GetField(MU_FIELD_OPEN);
    const int nHigh = m_pKey->GetField(MU_FIELD_HIGH);
    const int nLow = m_pKey->GetField(MU_FIELD_LOW);
    int nLast = m_pKey->GetField(MU_FIELD_LAST);
    const int nState = m_pKey->GetField(MU_FIELD_STATE);
    // In these two states the last price is taken from the newest trade; with an empty trade list
    // it becomes absent and the bar is refused.
    if (nState == SYMBOL_STATE_TICK_LAST_A || nState == SYMBOL_STATE_TICK_LAST_B) {
        const int n = m_pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES);
        nLast = n > 0 ? m_pKey->GetTickField(MU_TICKLIST_TRADES, n - 1, MU_FIELD_LAST) : NO_VALUE;
    }
    if (nHigh == NO_VALUE || nLow == NO_VALUE || nLast == NO_VALUE)
        return FALSE;
    // The period's bar is widened in place and no live record is added. For a week bar of 98 to
    // 105 and a day of 100 to 107 the result is 98 to 107, with the close at the last price.
    if (IsCurrentPeriodInHistory()) {
        MUHistData& bar = m_history.back();
        bar.lHigh = std::max(bar.lHigh, nHigh);
        bar.lLow = std::min(bar.lLow, nLow);
        bar.lClose = nLast;
        return TRUE;
    }
    const int nDate = GetTradingDate();
    if (nDate <= 0)
        return FALSE;
    if (!bUpdate || m_live.empty())
        m_live.assign(1, MUHistData{});
    MUHistData& bar = m_live.front();
    bar.lDate = bar.lTradeDate = nDate;
    bar.lTime = 0;
    bar.lOpen = nOpen == NO_VALUE ? nLast : nOpen;
    bar.lHigh = nHigh;
    bar.lLow = nLow;
    bar.lClose = nLast;
    return TRUE;
}

BOOL COXChartData::FoldLive(int nVisible, BOOL bUpdate)
{
    // Read before the rebuild, which can change the column count that IsAtEnd compares with.
    const BOOL bWasAtEnd = m_nVisibleCount == 0 || IsAtEnd();
    // The columns live data may change: those from the last one history
    // built, or the last column when none came before.
    const int nFrom = m_nFirstLiveColumn >= 0 ? m_nFirstLiveColumn : GetColumnCount() - 1;
    RebuildFrom(nFrom);
    if (bWasAtEnd) {
        PlaceWindowAtEnd(nVisible);
    } else if (m_nFirstVisible + m_nVisibleCount > GetColumnCount()) {
        PlaceWindowAtEnd(nVisible);
    }
    m_bValid = !m_columns.empty();
    return bUpdate || !m_live.empty();
}

BOOL COXChartData::ApplyLive(CKChartModeData* pData, CStockKey* pKey, int nVisible)
{
    if (!TakeSettings(pData, pKey))
        return FALSE;
    if (!m_bAtLiveEnd)
        return TRUE;
    // Saved because ReleaseLive clears it, while FoldLive needs it to know where the rebuild
    // starts.
    const int nFirstLive = m_nFirstLiveColumn;
    ReleaseLive();
    BOOL bCame = FALSE;
    if (CFrequencyUtility::IsTick(m_nFreq))
        bCame = LoadLiveTicks();
    else if (CFrequencyUtility::IsMin(m_nFreq))
        bCame = LoadLiveMinuteBars();
    else if (CFrequencyUtility::IsValid(m_nFreq))
        bCame = LoadLiveBar(FALSE);
    // Columns that earlier live data built go even when none comes now.
    m_nFirstLiveColumn = nFirstLive;
    if (!bCame && nFirstLive < 0) {
        m_nFirstLiveColumn = -1;
        return TRUE;
    }
    // bCame can be TRUE with m_live empty, when the quote went into the newest history bar; that
    // too counts as applied.
    m_bLiveApplied = FoldLive(nVisible, !m_live.empty() || bCame);
    return TRUE;
}

BOOL COXChartData::UpdateLive(CKChartModeData* pData, CStockKey* pKey, int nVisible)
{
    if (!TakeSettings(pData, pKey))
        return FALSE;
    if (CFrequencyUtility::IsTick(m_nFreq) || CFrequencyUtility::IsMin(m_nFreq) || !m_bAtLiveEnd)
        return TRUE;
    if (!LoadLiveBar(TRUE))
        return FALSE;
    m_bLiveApplied = FoldLive(nVisible, TRUE);
    return TRUE;
}
