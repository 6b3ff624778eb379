/*
 * Loads the bars of a main symbol and several others over the date range in the settings and turns
 * them into percent changes on one shared axis. ReloadAll rebuilds the stored series through
 * BuildSeries, which makes a bar from the current quote and lets LoadSeries merge it into the
 * history. BuildDateAxis collects the period keys of the stored series, and BuildPercentSeries
 * walks that set, so the axis must be built first. m_nFirstDate, lowered as series load, moves the
 * axis's lower end. Data notices rebuild either one series or all of them.
 */
#include "charts/compare/EffectCompareWnd.h"

#include "charts/compare/EffectModeData.h"
#include "charts/tools/ToolMgr.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "panes/EffectPaneWnd.h"

#include <algorithm>
#include <cstring>

namespace {

// The smallest int marks a field without a value; it has to be tested beside 0 before a price or
// date is used.
constexpr int kNoValue = static_cast<int>(0x80000000);

int DaysInMonth(int nYear, int nMonth)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bLeap = (nYear % 4 == 0 && nYear % 100 != 0) || nYear % 400 == 0;
    return nMonth == 2 && bLeap ? 29 : kDays[nMonth - 1];
}

CTime DateOf(int nYear, int nMonth, int nDay)
{
    // The day is cut to the month's length: one month back from 31 May gives 30 April instead of
    // an impossible 31 April.
    return CTime(nYear, nMonth, std::min(nDay, DaysInMonth(nYear, nMonth)), 0, 0, 0);
}

CTime FromYMD(int nDate)
{
    // 20240305 splits into 2024, 3 and 5. The date must be a real one, so callers filter out 0
    // first.
    return CTime(nDate / 10000, nDate / 100 % 100, nDate % 100, 0, 0, 0);
}

// Days since the epoch of the Saturday before the date's week.
long WeekAnchor(const CTime& t)
{
    // Noon keeps the division by 86400 on the intended day in zones less than twelve hours from
    // UTC, also when clocks change. Wednesday 6 March 2024 is day 19788 less 4, Friday 8 March is
    // 19790 less 6: both give 19784, so they share a week.
    const CTime day(t.GetYear(), t.GetMonth(), t.GetDay(), 12, 0, 0);
    return static_cast<long>(day.GetTime() / 86400) - day.GetDayOfWeek();
}

} // namespace

CEffectPaneWnd* CEffectCompareWnd::GetPane() const
{
    // The cast gives NULL for a parent of another type, and the getters below pass that on as
    // NULL, so their callers test the result.
    return dynamic_cast<CEffectPaneWnd*>(GetParent());
}

CEffectModeData* CEffectCompareWnd::GetSettings() const
{
    CEffectPaneWnd* pPane = GetPane();
    return pPane != NULL ? pPane->GetEffectModeData() : NULL;
}

CStockKey* CEffectCompareWnd::GetMainKey() const
{
    CEffectPaneWnd* pPane = GetPane();
    return pPane != NULL ? pPane->GetMainStockKey() : NULL;
}

CStockKey* CEffectCompareWnd::GetOtherKey(int i) const
{
    CEffectPaneWnd* pPane = GetPane();
    return pPane != NULL ? pPane->GetCompareKey(i) : NULL;
}

int CEffectCompareWnd::GetFrequency(CStockKey* pKey) const
{
    return CEffectPaneWnd::GetFrequency(pKey, GetSettings());
}

// Both outputs stay untouched without settings or with an unknown range mode, so callers set them
// to the current time beforehand.
void CEffectCompareWnd::GetDateRange(CTime* pStart, CTime* pEnd)
{
    CEffectModeData* pData = GetSettings();
    if (pData == NULL)
        return;
    const CTime now = CTime::GetCurrentTime();
    switch (pData->GetRangeMode()) {
    case 0:
        *pEnd = now;
        *pStart = GetPresetStart(pData->GetRangeType(), now);
        break;
    case 1:
        *pStart = pData->GetHistDate();
        *pEnd = now;
        break;
    case 2:
        *pStart = pData->GetStartDate();
        *pEnd = pData->GetEndDate();
        break;
    default:
        break;
    }
}

CTime CEffectCompareWnd::GetPresetStart(int nRangeType, const CTime& today)
{
    const int y = today.GetYear();
    const int m = today.GetMonth();
    const int d = today.GetDay();
    static constexpr int kMonthsBack[4] = {1, 2, 3, 6};
    if (nRangeType >= 0 && nRangeType <= 3) {
        const int k = kMonthsBack[nRangeType];
        // Type 3 on 15 February 2024 goes back 6 months: 2 is not above 6, so the month is 2 + 12
        // - 6 = 8 and the result 15 August 2023.
        return m > k ? DateOf(y, m - k, d) : DateOf(y - 1, m + 12 - k, d);
    }
    if (nRangeType == 4)
        return CTime(y, 1, 1, 0, 0, 0);
    // Types 5 to 9 go back 1 to 5 years; the clamp keeps any other value within those limits.
    const int nYears = std::clamp(nRangeType - 4, 1, 5);
    return DateOf(y - nYears, m, d);
}

// Moves a date back to the mark its period is searched from: the Saturday before the week, or the
// first of the month. Other frequencies get the time back unchanged.
CTime CEffectCompareWnd::PeriodStart(const CTime& t, int nFreq)
{
    if (CFrequencyUtility::IsWAdjustW(nFreq))
        return CTime(t.GetYear(), t.GetMonth(), t.GetDay(), 0, 0, 0) - CTimeSpan(t.GetDayOfWeek(), 0, 0, 0);
    if (CFrequencyUtility::IsMAdjustM(nFreq))
        return CTime(t.GetYear(), t.GetMonth(), 1, 0, 0, 0);
    return t;
}

int CEffectCompareWnd::CountPeriods(int nFreq, const CTime& start, const CTime& end)
{
    if (CFrequencyUtility::IsDAdjustD(nFreq))
        return static_cast<int>((FromYMD(YMD(end)).GetTime() - FromYMD(YMD(start)).GetTime() + 43200) / 86400) + 1;
    if (CFrequencyUtility::IsWAdjustW(nFreq))
        return static_cast<int>((WeekAnchor(end) - WeekAnchor(start)) / 7) + 1;
    if (CFrequencyUtility::IsMAdjustM(nFreq))
        return (end.GetYear() - start.GetYear()) * 12 + end.GetMonth() - start.GetMonth() + 1;
    return 0;
}

// Maps a date to a number shared by the bars of one period. Keys of one frequency type grow with
// the date, which the range tests and the walk along the axis rely on. An unknown type gives 0.
int CEffectCompareWnd::PeriodKey(int nDate, int nFreqType)
{
    switch (nFreqType) {
    case 0:
    case 3:
        return nDate;
    case 2:
    case 5:
        return nDate / 100;
    case 1:
    case 4: {
        const int nYear = nDate / 10000;
        if (nYear < 1971)
            return 0;
        const CTime t = FromYMD(nDate);
        const CTime jan1(nYear, 1, 1, 0, 0, 0);
        const int nDayOfYear = static_cast<int>((t.GetTime() - jan1.GetTime() + 43200) / 86400) + 1;
        // Weeks begin on Sunday and the first may be partial. 6 March 2024 is day 66 and 1 January
        // was a Monday (2), so (66 + 2 - 2) / 7 + 1 = 10 and the key is 20240310.
        const int nWeek = (nDayOfYear + jan1.GetDayOfWeek() - 2) / 7 + 1;
        return nYear * 10000 + t.GetMonth() * 100 + nWeek;
    }
    default:
        return 0;
    }
}

BOOL CEffectCompareWnd::MakeTodayBar(CStockKey* pKey)
{
    // Without a valid quote and at least one tick there is nothing to build. The early returns
    // leave m_bTodayBar as it was, so the caller must clear it first.
    if (GetSettings() == NULL || pKey == NULL || !pKey->IsQuoteValid() || pKey->GetTickCurrentIndex(1) == 0)
        return FALSE;
    // The quote's own trading date: its time read in this machine's zone may
    // fall on another day than the market's.
    const int nTime = pKey->GetField(3);
    const int nDate = nTime > 0 && nTime != kNoValue ? pKey->GetTradingDate() : 0;
    if (nDate <= 0 || nDate == kNoValue)
        return FALSE;
    m_todayBar = MUHistData{};
    m_todayBar.lDate = nDate;
    m_todayBar.lTradeDate = nDate;
    const int nKind = pKey->GetField(5);
    const int nLast = nKind == 52 || nKind == 53 ? pKey->GetTickField(1, pKey->GetTickCurrentIndex(1) - 1, 48)
                                                 : pKey->GetField(48);
    // An open, high or low that is 0 or absent takes the last price; a 0 kept as the low would win
    // the minimum when the bar is merged into the history.
    const auto orLast = [nLast](int nValue) { return nValue == 0 || nValue == kNoValue ? nLast : nValue; };
    m_todayBar.lOpen = orLast(pKey->GetField(7));
    m_todayBar.lHigh = orLast(pKey->GetField(8));
    m_todayBar.lLow = orLast(pKey->GetField(9));
    m_todayBar.lClose = pKey->GetSymbolType() == 17 ? pKey->GetField(49) : nLast;
    m_bTodayBar = TRUE;
    return TRUE;
}

BOOL CEffectCompareWnd::BuildSeries(CStockKey* pKey, int)
{
    if (pKey == NULL)
        return FALSE;
    // m_todayBar is shared by all symbols. Clearing the flag first keeps the previous symbol's
    // quote out of this series when MakeTodayBar fails.
    m_bTodayBar = FALSE;
    MakeTodayBar(pKey);
    LoadSeries(pKey);
    return TRUE;
}

void CEffectCompareWnd::LoadSeries(CStockKey* pKey)
{
    CStockKey* pMain = GetMainKey();
    if (GetSettings() == NULL || pKey == NULL || pMain == NULL)
        return;
    CTime start = CTime::GetCurrentTime();
    CTime end = start;
    GetDateRange(&start, &end);
    const int nFreq = GetFrequency(pKey);
    const int nMainFreq = GetFrequency(pMain);
    const int nEnd = YMD(end);
    // The ten extra bars leave room for one before the start. They also serve as a test: a
    // frequency that CountPeriods does not know gives exactly 10, and then no history is
    // requested.
    const int nCount = CountPeriods(nFreq, start, end) + 10;
    MUHistData* pBars = NULL;
    const int nRead = nCount > 10 ? pKey->GetNewHistData(nFreq, nEnd, 0, nCount, 0, &pBars, TRUE, TRUE) : 0;
    CSeries series;
    pKey->GetID(series.strSymbol, 0);
    if (nRead > 0 && pBars != NULL) {
        const int s = YMD(PeriodStart(start, nMainFreq));
        int nFirst = nRead;
        // Looks for the bar on the start date, or else the last one before it, so that a close
        // exists to carry into the range. With start 20240301 and bars 20240228 and 20240304, the
        // second is past the start and nFirst becomes 0.
        for (int i = 0; i < nRead; ++i) {
            if (pBars[i].lDate == s) {
                nFirst = i;
                break;
            }
            if (pBars[i].lDate > s) {
                nFirst = std::max(0, i - 1);
                break;
            }
        }
        // The bars are copied because the buffer is released just below. When all of them are
        // older than the start, nFirst is still nRead and the series stays empty.
        series.bars.assign(pBars + nFirst, pBars + nRead);
    }
    ::operator delete(pBars);
    // Keeps the earliest first bar over all series loaded since the last reset; -1 means none yet.
    if (!series.bars.empty() && (m_nFirstDate == -1 || m_nFirstDate > series.bars.front().lDate))
        m_nFirstDate = series.bars.front().lDate;
    // The quote's bar joins only with a usable close and a date within the range, so a range that
    // ends in the past shows history alone.
    if (m_bTodayBar && m_todayBar.lClose != 0 && m_todayBar.lClose != 2147483647 && m_todayBar.lClose != kNoValue
        && m_todayBar.lDate <= nEnd) {
        const int nLastDate = series.bars.empty() ? 0 : series.bars.back().lDate;
        BOOL bSame = FALSE;
        // The test keeps the 0 of an empty series from being turned into a CTime.
        if (nLastDate > 19700101) {
            if (CFrequencyUtility::IsWAdjustW(nMainFreq))
                bSame = WeekAnchor(FromYMD(nLastDate)) == WeekAnchor(FromYMD(m_todayBar.lDate));
            else if (CFrequencyUtility::IsMAdjustM(nMainFreq))
                bSame = nLastDate / 100 == m_todayBar.lDate / 100;
            else
                bSame = nLastDate == m_todayBar.lDate;
        }
        if (!bSame || series.bars.empty()) {
            series.bars.push_back(m_todayBar);
        } else {
            // The quote falls in the last bar's period, so that bar is updated instead of a second
            // one being added: its open stays, its close is replaced, and its high and low can
            // only widen.
            MUHistData& last = series.bars.back();
            last.lDate = m_todayBar.lDate;
            last.lClose = m_todayBar.lClose;
            last.lHigh = std::max(last.lHigh, m_todayBar.lHigh);
            last.lLow = std::min(last.lLow, m_todayBar.lLow);
        }
    }
    // Nothing loaded means nothing replaced: a series stored earlier for this symbol stays.
    if (series.bars.empty())
        return;
    // Each symbol is stored once. The new series goes to the end, which does no harm because
    // lookups go by symbol and not by position.
    const auto it = std::find_if(m_arr.begin(), m_arr.end(),
        [&series](const CSeries& s) { return s.strSymbol == series.strSymbol; });
    if (it != m_arr.end())
        m_arr.erase(it);
    m_arr.push_back(std::move(series));
}

CStockKey* CEffectCompareWnd::FindKey(const void* pRecord) const
{
    if (pRecord == NULL)
        return NULL;
    const auto* pNotify = static_cast<const ZNSymbolNotify*>(pRecord);
    // The length is bounded by the array, since a code that fills it has no terminating zero.
    const CString strCode(pNotify->m_szCode, static_cast<int>(strnlen(pNotify->m_szCode, sizeof(pNotify->m_szCode))));
    if (KeyID(GetMainKey()) == strCode)
        return GetMainKey();
    for (int i = 0; i < OTHER_COUNT; ++i)
        if (CStockKey* pKey = GetOtherKey(i); pKey != NULL && KeyID(pKey) == strCode)
            return pKey;
    return NULL;
}

// The result points into m_arr, so it must not be kept across a call that builds or clears series.
const CEffectCompareWnd::CSeries* CEffectCompareWnd::FindSeries(const CString& strSymbol) const
{
    for (const CSeries& series : m_arr)
        if (series.strSymbol == strSymbol)
            return &series;
    return NULL;
}

void CEffectCompareWnd::ReloadAll()
{
    if (GetSettings() == NULL)
        return;
    // A tool on the old lines is taken off and set again on the new last date.
    CToolMgr* pMgr = GetToolMgr();
    const BOOL bTool = pMgr != NULL && pMgr->IsToolWnd(this);
    if (bTool)
        ReleaseTool();
    ClearSeries();
    BuildSeries(GetMainKey(), 0);
    for (int i = 0; i < OTHER_COUNT; ++i)
        if (CStockKey* pKey = GetOtherKey(i))
            BuildSeries(pKey, 0);
    if (bTool)
        SyncToolToLast(TRUE);
    if (GetSafeHwnd() != NULL)
        Invalidate(FALSE);
}

// Returns the number of slots, or -1 when there are no settings or no period keys for the range.
int CEffectCompareWnd::BuildDateAxis()
{
    m_setDates.clear();
    CEffectModeData* pData = GetSettings();
    if (pData == NULL)
        return -1;
    CTime start = CTime::GetCurrentTime();
    CTime end = start;
    GetDateRange(&start, &end);
    const int nFreqType = pData->GetFreqType();
    int nLower = 0;
    int nUpper = 0;
    if (!ComputePeriodKeys(start, end, &nLower, &nUpper))
        return -1;
    // The first loaded bar may lie before the range's start, because LoadSeries keeps one earlier
    // bar; the lower key follows it so that this bar gets a slot.
    if (m_nFirstDate > 0)
        nLower = PeriodKey(m_nFirstDate, nFreqType);
    const auto add = [&](CStockKey* pKey) {
        const CSeries* pSeries = pKey != NULL ? FindSeries(KeyID(pKey)) : NULL;
        if (pSeries == NULL)
            return;
        for (const MUHistData& bar : pSeries->bars) {
            const int k = PeriodKey(bar.lTradeDate > 0 ? bar.lTradeDate : bar.lDate, nFreqType);
            if (k < nLower)
                continue;
            // Bars run from old to new, so the first one past the upper key ends the walk.
            if (k > nUpper)
                break;
            // The axis is the union of all symbols' periods: a day on which only one of them
            // traded still gets its slot, and a shared day gets just one.
            m_setDates.insert(k);
        }
    };
    add(GetMainKey());
    for (int i = 0; i < OTHER_COUNT; ++i)
        add(GetOtherKey(i));
    return static_cast<int>(m_setDates.size());
}

// Writes one value for each axis key, in axis order, so the same index means the same period in
// every list. A missing series leaves the list empty.
void CEffectCompareWnd::BuildPercents(const CSeries* pSeries, std::deque<double>& out)
{
    out.clear();
    CEffectModeData* pData = GetSettings();
    if (pSeries == NULL || pData == NULL || m_setDates.empty())
        return;
    const int nFreqType = pData->GetFreqType();
    const std::vector<MUHistData>& bars = pSeries->bars;
    const auto keyOf = [nFreqType](const MUHistData& bar) {
        return PeriodKey(bar.lTradeDate > 0 ? bar.lTradeDate : bar.lDate, nFreqType);
    };
    size_t i = 0;
    while (i < bars.size() && keyOf(bars[i]) < *m_setDates.begin())
        ++i;
    double dBase = 0.0;
    int nPrevClose = 0;
    for (const int a : m_setDates) {
        // The newest bar at or before the axis date carries its close forward.
        while (i < bars.size() && keyOf(bars[i]) <= a) {
            if (bars[i].lClose != 0 && bars[i].lClose != kNoValue)
                nPrevClose = bars[i].lClose;
            ++i;
        }
        // A close from before the axis can still serve as the start. If a bar of 20240301 closing
        // at 50 was skipped above and the axis begins at 20240304 without a bar of its own, 50 is
        // taken here.
        if (nPrevClose == 0 && i > 0 && i <= bars.size()) {
            const MUHistData& before = bars[i - 1];
            if (keyOf(before) <= a && before.lClose != 0 && before.lClose != kNoValue)
                nPrevClose = before.lClose;
        }
        // Slots before the symbol's first close are marked MISSING, so they neither draw as 0
        // percent nor touch the extremes.
        if (nPrevClose == 0) {
            out.push_back(MISSING);
            continue;
        }
        // The first close found is the base. Closes of 200, 210, none and 190 give 0, 5, 5 and -5
        // percent.
        if (dBase == 0.0)
            dBase = nPrevClose;
        const double v = (nPrevClose - dBase) / dBase * 100.0;
        out.push_back(v);
        m_dMaxValue = std::max(m_dMaxValue, v);
        m_dMinValue = std::min(m_dMinValue, v);
    }
}

void CEffectCompareWnd::BuildPercentSeries()
{
    // The extremes are shared by all series, so they are reset once here and not in BuildPercents.
    // Starting at 0 keeps the zero line within the range.
    m_dMaxValue = 0.0;
    m_dMinValue = 0.0;
    CStockKey* pMain = GetMainKey();
    BuildPercents(pMain != NULL ? FindSeries(KeyID(pMain)) : NULL, m_dqMain);
    for (int i = 0; i < OTHER_COUNT; ++i) {
        CStockKey* pKey = GetOtherKey(i);
        // A slot without a key still makes the call, because passing NULL empties its list and no
        // earlier curve stays behind.
        BuildPercents(pKey != NULL ? FindSeries(KeyID(pKey)) : NULL, m_dqOthers[static_cast<size_t>(i)]);
    }
}

// TRUE means that series were rebuilt; a notice with bHandled FALSE or of an unlisted kind changes
// nothing.
BOOL CEffectCompareWnd::OnZNDataNotify(UINT nKind, const void* pData, BOOL bHandled)
{
    if (GetSettings() == NULL || GetMainKey() == NULL)
        return FALSE;
    switch (nKind) {
    case 4:
    case 5:
        // A quote or a tick moves only its own symbol's last bar.
        if (!bHandled)
            return FALSE;
        if (CStockKey* pKey = FindKey(pData)) {
            BuildSeries(pKey, 0);
            // A tool that follows the newest bar moves with it.
            CToolMgr* pMgr = GetToolMgr();
            if (pMgr != NULL && HasToolAnchor() && pMgr->IsToolWnd(this))
                SyncToolToLast(FALSE);
            if (GetSafeHwnd() != NULL)
                Invalidate(FALSE);
        } else {
            // A notice that names none of the shown symbols, or carries no record, cannot be tied
            // to one series, so all are rebuilt.
            ReloadAll();
        }
        return TRUE;
    case 3:
    case 6:
    case 10:
    case 13:
    case 14:
        if (!bHandled)
            return FALSE;
        ReloadAll();
        return TRUE;
    default:
        return FALSE;
    }
}

// A NULL key gives an empty ID, which lets FindKey pass the main key on without a check of its
// own.
CString CEffectCompareWnd::KeyID(CStockKey* pKey)
{
    CString strID;
    if (pKey != NULL)
        pKey->GetID(strID, 0);
    return strID;
}
