// Bars by date and time, the calendar boundaries the visible bars cross, and
// the comparison chart's read-out under the cursor.
#include "charts/TAObj.h"

#include "charts/indicators/TAIndicator.h"
#include "charts/settings/KChartModeData.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/tick/TADataSeries.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

constexpr UINT IDS_NO_VALUE = 41169;

// The Sunday that starts the week of a yyyymmdd date, in days.
int SundayOf(int nDate)
{
    using namespace std::chrono;
    // 20241231 is a Tuesday and 20250101 a Wednesday; taking off 2 and 3 days leads both to
    // 20241229, so a week holds together across the turn of the year. Sunday is encoded as 0 and
    // stays where it is.
    const sys_days day{year{nDate / 10000} / month{static_cast<unsigned>(nDate / 100 % 100)} /
        std::chrono::day{static_cast<unsigned>(nDate % 100)}};
    return day.time_since_epoch().count() - static_cast<int>(weekday{day}.c_encoding());
}

} // namespace

// Tells the searches below not only whether a bar matches but which match to take: PERIOD_FIRST
// ends the search at once, PERIOD_LAST lets it go on so that the last bar of the period wins.
int CTAObj::MatchPeriod(int nFrequency, int nDate, int nTime, int nTargetDate, int nTargetTime)
{
    switch (nFrequency) {
    case FREQ_DAY:
    case FREQ_ADJ_DAY:
        // Local dates: whole days since 1970 would split a Taipei day at 08:00.
        return nDate == nTargetDate ? PERIOD_FIRST : PERIOD_NONE;
    case FREQ_WEEK:
    case FREQ_ADJ_WEEK:
        // Dates of one week lie at most a month apart; the calendar only then.
        if (std::abs(MonthIndex(nDate) - MonthIndex(nTargetDate)) > 1)
            return PERIOD_NONE;
        return SundayOf(nDate) == SundayOf(nTargetDate) ? PERIOD_LAST : PERIOD_NONE;
    case FREQ_MONTH:
    case FREQ_ADJ_MONTH:
    case FREQ_QUARTER:
    case FREQ_HALFYEAR:
    case FREQ_YEAR:
        // Dropping the day leaves year and month: 20240515 and 20240531 both give 202405.
        return nDate / 100 == nTargetDate / 100 ? PERIOD_LAST : PERIOD_NONE;
    default:
        // Dropping the seconds leaves hour and minute, so 93015 and 93059 both match as 930.
        return nDate == nTargetDate && nTime / 100 == nTargetTime / 100 ? PERIOD_FIRST : PERIOD_NONE;
    }
}

// Returns a slot index or -1. For FREQ_TICK, nTime has to be the sequence number and not a time.
// Empty slots are skipped, so blanks in the window do no harm.
int CTAObj::FindBarIndex(int nFrequency, int nDate, int nTime, const MUHistData* pBars, int nCount)
{
    if (nDate < 1 || pBars == NULL || nCount <= 0)
        return -1;
    int nFound = -1;
    for (int i = 0; i < nCount; ++i) {
        const MUHistData& bar = pBars[i];
        if (bar.lDate < 1)
            continue;
        if (nFrequency == FREQ_TICK) {
            if (bar.lDate == nDate && bar.lSeq == nTime)
                return i;
            continue;
        }
        const int nMatch = MatchPeriod(nFrequency, bar.lDate, bar.lTime, nDate, nTime);
        if (nMatch == PERIOD_FIRST)
            return i;
        if (nMatch == PERIOD_LAST)
            nFound = i;
    }
    return nFound;
}

// The same search over pairs of date and time, with both ends of the range included and cut to the
// array: -5 to 300 over 200 pairs checks 0 to 199. There is no tick case here, so FREQ_TICK
// matches by minute.
int CTAObj::FindBarByTime(const std::pair<int, int>* pPairs, int nStart, int nEnd, int nDate, int nTime,
    int nFrequency, int nCount)
{
    if (pPairs == NULL || nCount <= 0 || nDate < 1)
        return -1;
    int nFound = -1;
    for (int i = std::max(0, nStart); i <= std::min(nEnd, nCount - 1); ++i) {
        if (pPairs[i].first < 1)
            continue;
        const int nMatch = MatchPeriod(nFrequency, pPairs[i].first, pPairs[i].second, nDate, nTime);
        if (nMatch == PERIOD_FIRST)
            return i;
        if (nMatch == PERIOD_LAST)
            nFound = i;
    }
    return nFound;
}

// Adds to what pCounts already holds, so the caller has to zero its seven entries first. They run
// from coarse to fine: month, day, hour, then 30, 15, 5 and 1 minutes. Bars must arrive in time
// order, as each one is compared with the last boundary counted.
void CTAObj::TimeBoundaryCounter::Add(int d, int t, BOOL bTimed, int* pCounts)
{
    // A new day is counted as a day, and perhaps a month, but not at the finer levels; the hour
    // and minute marks keep their old values until the next bar.
    if (d != nDay) {
        ++pCounts[1];
        if (d / 100 % 100 != nDay / 100 % 100)
            ++pCounts[0];
        nDay = d;
        return;
    }
    if (!bTimed)
        return;
    const int m = t / 100 % 100;
    if (t / 10000 != nHour / 10000) {
        ++pCounts[2];
        nHour = t;
    }
    auto step = [&](int nEvery, int& nLast, int nLevel) {
        // Minute 35 can count only at the 5 and 1 minute levels, 45 also at 15, and 30 at all
        // four. The second test makes several bars within one minute count once.
        if (m % nEvery == 0 && m != nLast / 100 % 100) {
            ++pCounts[nLevel];
            nLast = t;
        }
    };
    step(30, nHalf, 3);
    step(15, nQuarter, 4);
    step(5, nFive, 5);
    step(1, nMinute, 6);
}

BOOL CTAObj::CountTimeBoundaries(int* pCounts) const
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    const MUHistData* pBars = pMain ? pMain->GetBars() : NULL;
    if (pBars == NULL || pMain->GetLength() <= 0 || pCounts == NULL)
        return FALSE;
    TimeBoundaryCounter counter;
    // Only the screen slots are counted, not the look-back bars before them, and the end is capped
    // at the buffer's capacity.
    const int nEnd = std::min(pMain->GetCount() + pMain->GetStart(), pMain->GetCapacity());
    for (int i = pMain->GetCount(); i < nEnd; ++i) {
        const MUHistData& bar = pBars[i];
        // Blank slots and bars without a full set of prices cross no boundary.
        if (bar.lDate <= 0 || bar.lOpen <= 0 || bar.lHigh <= 0 || bar.lLow <= 0 || bar.lClose <= 0)
            continue;
        counter.Add(bar.lTradeDate > 0 ? bar.lTradeDate : bar.lDate, bar.lTime, TRUE, pCounts);
    }
    return TRUE;
}

// Stores the cursor's state in members before it looks for data, so that state is kept even when
// no read-out follows. On an early return the caller's texts and points remain unchanged.
void CTAObj::GetCompareReadout(CompareReadout& r)
{
    if (r.pKey == NULL || GetKChartModeData() == NULL)
        return;
    m_dCursorValue = r.cursor.dValue;
    m_nCursorChart = r.nChart;
    m_rcCursorPlot = r.rcPlot;
    m_nCursorLayout1 = r.nLayout1;
    m_nCursorLayout2 = r.nLayout2;
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    const MUHistData* pBars = pMain ? pMain->GetBars() : NULL;
    if (pBars == NULL || pMain->GetLength() <= 0 || r.nChart < 0)
        return;
    const int nFreq = GetFrequency(r.pKey);
    const int i = FindBarIndex(nFreq, r.cursor.nDate, r.cursor.nTime, pBars, pMain->GetLength());
    int nDate = r.cursor.nDate;
    int nTime = r.cursor.nTime;
    // The labels follow the bar that was found and not the raw cursor: on a weekly chart they show
    // the date of that week's bar. For ticks this also replaces the sequence number in nTime with
    // a real time. Without a match the cursor's own values stay.
    if (i >= 0) {
        nDate = pBars[i].lTradeDate >= 1 ? pBars[i].lTradeDate : pBars[i].lDate;
        nTime = pBars[i].lTime;
    }
    int y = 0;
    CString strValue;
    if (r.nChart > 0) {
        // Chart 0 is the main chart and the sub-charts count from 1, hence the index minus 1. An
        // empty place in the array ends the read-out.
        if (r.nChart > static_cast<int>(m_arSubIndicator.size()) || !m_arSubIndicator[r.nChart - 1])
            return;
        CTAIndicator* pIndicator = m_arSubIndicator[static_cast<size_t>(r.nChart - 1)].get();
        y = pIndicator->ValueToY(r.rcPlot, r.cursor.dValue);
        if (pIndicator->GetRecordCount() < 1)
            strValue = CStrUtil::LoadResourceString(IDS_NO_VALUE);
        else
            pIndicator->FormatValue(r.pKey, nFreq, &strValue, r.cursor.dValue, 0, r.pKey->GetDecimalPt(), FALSE);
    } else {
        // Prices are kept scaled by the key's decimals: 12345 with 2 decimals is 123.45, printed
        // with as many places as the main chart's labels have.
        strValue.Format("%.*f", m_arLabelDecimals[0], r.cursor.dValue / std::pow(10.0, r.pKey->GetDecimalPt()));
        const CKChartModeData* pSettings = GetKChartModeData();
        const BOOL bLog = pSettings != NULL && pSettings->GetCurrentCoord() == 2;
        // The range and the scale type have to be those the main chart is drawn with, or the label
        // would miss the cursor's height.
        y = ValueToY(r.cursor.dValue, r.rcPlot, m_arValueHigh[0], m_arValueLow[0], bLog);
    }
    if (r.pValueText != NULL)
        *r.pValueText = strValue;
    r.ptValue = CPoint(r.rcValueLabel.left, y);
    CString strDate;
    const int nYear = nDate / 10000;
    const int nMonth = nDate / 100 % 100;
    const int nDay = nDate % 100;
    // 20240515 appears as 2024 for years, 2024/05 for quarters and half-years, and 2024/05/15 for
    // days, weeks and months. Shorter bars drop the year and add the time: 93000 gives 05/15
    // 09:30.
    if (nDate == 0)
        strDate = CStrUtil::LoadResourceString(IDS_NO_VALUE);
    else if (nFreq == FREQ_YEAR)
        strDate.Format("%d", nYear);
    else if (nFreq == FREQ_QUARTER || nFreq == FREQ_HALFYEAR)
        strDate.Format("%d/%02d", nYear, nMonth);
    else if (CFrequencyUtility::IsDWM(nFreq) || CFrequencyUtility::IsAdjustDWM(nFreq))
        strDate.Format("%d/%02d/%02d", nYear, nMonth, nDay);
    else
        strDate.Format("%02d/%02d %02d:%02d", nMonth, nDay, nTime / 10000, nTime / 100 % 100);
    if (r.pDateText != NULL)
        *r.pDateText = strDate;
    r.ptDate = CPoint(IndexToX(r.rcPlot, r.cursor.nPos, r.nFirst, r.nLast), r.rcDateLabel.top + 2);
}
