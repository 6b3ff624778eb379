/*
 * Keeps the pane's quote bars in step with the market data. OnZNDataNotify hands a notice to the
 * stock key, reloads the history cache where the kind calls for it, and then has
 * AddKChartQuoteData refill the bar array. That fill starts from ticks or history bars, with the
 * newest in the last slot, and then may build bars from the live quote or merge the quote into the
 * last bar. IsNewPeriod makes that choice for weeks and longer periods. The steps share
 * m_histCache and m_pBars, so the cache has to be loaded for the current key and frequency before
 * the bars are filled.
 */
#include "charts/KChartPaneWnd.h"

#include "base/AppContext.h"
#include "charts/TABaseWnd.h"
#include "charts/settings/KChartModeData.h"
#include "outside/MULog/MULog.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"

#include <algorithm>
#include <cstring>
#include <ctime>

namespace {

// Marks a field that has no value. As the smallest int it would win a std::min and spoil a
// product, which is why the quote's high, low and volume pass HasValue first.
constexpr int NO_VALUE = static_cast<int>(0x80000000);
constexpr LPCTSTR LOG_MODULE = "Pane10";
const CMULog s_log;

// The performance counter while the application logs performance, else 0.
LONGLONG PerfStart()
{
    IAppContext* pApp = GetAppContext();
    // A result of 0 also means that nothing is measured. Callers test for it before they call
    // ElapsedMs, which divides by the count checked here.
    if (pApp == NULL || !pApp->IsLogPerformance() || pApp->GetPerfCountsPerMs() <= 0)
        return 0;
    LARGE_INTEGER li = {};
    ::QueryPerformanceCounter(&li);
    return li.QuadPart;
}

// Needs a start value other than 0 from PerfStart, which has then proved that the context exists
// and the divisor is positive. The division drops the fraction, so 5.9 ms counts as 5 and does not
// pass the callers' test for more than 5.
int ElapsedMs(LONGLONG llStart)
{
    LARGE_INTEGER li = {};
    ::QueryPerformanceCounter(&li);
    return static_cast<int>((li.QuadPart - llStart) / GetAppContext()->GetPerfCountsPerMs());
}

BOOL HasValue(int nValue)
{
    return nValue != NO_VALUE;
}

// The code in the notice may fill its array without a closing zero, so strnlen bounds the read by
// the array's size. A notice matches under the key's ID or its read ID.
BOOL MatchesKey(const ZNSymbolNotify* pNotify, const CString& strID, const CString& strReadID)
{
    const CString strCode(pNotify->m_szCode, static_cast<int>(strnlen(pNotify->m_szCode, sizeof(pNotify->m_szCode))));
    return strCode == strID || strCode == strReadID;
}

// The end date goes before the trading date. A result of 0 means that neither is usable, and
// callers then give up instead of dating a bar with it.
int TradeDateOf(CStockKey* pKey)
{
    const int nEnd = pKey->GetEndDate();
    if (HasValue(nEnd) && nEnd > 0)
        return nEnd;
    const int nTrading = pKey->GetTradingDate();
    return HasValue(nTrading) && nTrading > 0 ? nTrading : 0;
}

// Turns seconds since midnight into an hhmmss number: 34230 gives 9 * 10000 + 30 * 100 + 30 =
// 93030.
int SecondsToHhmmss(int nSeconds)
{
    return nSeconds / 3600 * 10000 + nSeconds / 60 % 60 * 100 + nSeconds % 60;
}

// Slots 1 and 2 move to 0 and 1; slot 2 starts empty.
void ShiftBars(MUHistData* pBars)
{
    // The copies run from the oldest slot up, because slot 1 must be read before slot 2 is written
    // over it.
    pBars[0] = pBars[1];
    pBars[1] = pBars[2];
    pBars[2] = MUHistData();
}

// Keeps the order and puts the newest bar into the last slot. With three slots and a history of
// five, n is 3 and bars 2, 3 and 4 land in slots 0, 1 and 2. With a history of one only slot 2 is
// written, and the others keep what the caller put there.
void CopyRightAligned(MUHistData* pBars, const MUHistData* pHistory, int nCount)
{
    const int n = std::min(nCount, KCHART_BAR_COUNT);
    for (int i = 0; i < n; ++i)
        pBars[KCHART_BAR_COUNT - n + i] = pHistory[nCount - n + i];
}

// Splits a yyyymmdd number, so 20240315 becomes year 124, month 2 and day 15. The call of mktime
// also fills in the weekday, which the week test of IsNewPeriod needs.
struct tm LocalMidnight(int nDate)
{
    struct tm when = {};
    when.tm_year = nDate / 10000 - 1900;
    when.tm_mon = nDate / 100 % 100 - 1;
    when.tm_mday = nDate % 100;
    // Lets the C library find out whether daylight saving time applies on that date. The 0 left by
    // the initializer would claim standard time and could move the hour.
    when.tm_isdst = -1;
    std::mktime(&when);
    return when;
}

} // namespace

// Decides whether the trade date gets a bar of its own or belongs to the period of the last bar.
// The order of the first tests matters: with no last date the answer is TRUE even if the trade
// date is missing too.
BOOL CKChartPaneWnd::IsNewPeriod(int nLastDate, int nTradeDate, int nFreq)
{
    if (nLastDate == 0)
        return TRUE;
    if (nTradeDate == 0)
        return FALSE;
    if (nTradeDate == 19700101)
        return TRUE;
    if (nLastDate == 19700101)
        return FALSE;
    struct tm last = LocalMidnight(nLastDate);
    struct tm trade = LocalMidnight(nTradeDate);
    if (CFrequencyUtility::IsWAdjustW(nFreq)) {
        // A week starts on its Sunday.
        last.tm_mday -= last.tm_wday;
        trade.tm_mday -= trade.tm_wday;
        // The earlier mktime set this flag for the original days. It has to be worked out again
        // for the Sundays, or a clock change within the week could make equal days differ by an
        // hour.
        last.tm_isdst = trade.tm_isdst = -1;
        return std::mktime(&last) != std::mktime(&trade);
    }
    if (CFrequencyUtility::IsMAdjustM(nFreq))
        return last.tm_year != trade.tm_year || last.tm_mon != trade.tm_mon;
    // Months are counted across years, so the turn of the year needs no case of its own: from
    // 20231229 to 20240102 the difference is 1488 - 1487 = 1. A trade date in an earlier month
    // gives a negative number and no new period.
    if (CFrequencyUtility::IsQHY(nFreq))
        return (trade.tm_year * 12 + trade.tm_mon) - (last.tm_year * 12 + last.tm_mon) >= 1;
    return TRUE;
}

// Picks the date of a quarter, half-year or year bar from nNewest, the date of the newest history
// bar. A later nDate is kept, and an earlier one becomes nNewest. An equal one becomes nNewest if
// that bar is today's, else it moves on by one period. Other frequencies, or no newest date, leave
// nDate unchanged.
int CKChartPaneWnd::AdjustQHYDate(int nDate, int nNewest, int nFreq, BOOL bNewestIsToday)
{
    const int nMonths = nFreq == FREQ_QUARTER ? 3 : nFreq == FREQ_HALFYEAR ? 6 : nFreq == FREQ_YEAR ? 12 : 0;
    if (nMonths == 0 || nNewest <= 0 || nDate > nNewest)
        return nDate;
    if (nDate < nNewest || bNewestIsToday)
        return nNewest;
    const int nMonth = nNewest / 100 % 100;
    if (nMonth + nMonths < 13)
        return nNewest + nMonths * 100;
    // Into the next year: the month carries over, the day is cut to the month.
    const int nYear = nNewest / 10000 + 1;
    // For 20231130 and a quarter the month is 11 + 3 - 12 = 2. The year 2024 is a leap year, so
    // the day is min(30, 29) and the result 20240229. From 20221130 it would be 20230228.
    const int nNewMonth = nMonth + nMonths - 12;
    static constexpr int DAYS[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const BOOL bLeap = (nYear % 4 == 0 && nYear % 100 != 0) || nYear % 400 == 0;
    int nDays = DAYS[nNewMonth - 1];
    if (nNewMonth == 2 && !bLeap)
        nDays = 28;
    return nYear * 10000 + nNewMonth * 100 + std::min(nNewest % 100, nDays);
}

LRESULT CKChartPaneWnd::OnZNDataNotify(WPARAM wParam, LPARAM lParam)
{
    if (!IsReady())
        return 0;
    const int nKind = static_cast<int>(wParam);
    CKChartModeData* pData = GetKChartModeData();
    if (nKind == ZNS_ExchChange || nKind == ZNS_ExchSymbolChage) {
        // A hidden pane only marks itself dirty and leaves before the stock key sees the notice.
        if (!IsWindowVisible()) {
            SetDirty(TRUE);
            return 0;
        }
        ResubscribeStock();
        if (CStockKey* pKey = GetStockKey()) {
            if (pKey->OnZNSDataNotify(nKind, reinterpret_cast<const void*>(lParam)) != 0)
                pKey->ClearMinTickCache();
            LoadRecentHistory(pKey, GetCurrentFrequency(pKey, pData), -1);
        }
    }
    if (nKind == ZNS_GroupChange && pData != NULL)
        pData->BindWatchListID();
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return 0;
    // The last seen time and price move to the previous pair before the key takes in the notice,
    // so that afterwards the two pairs hold the quote before and after it. Moved later, both pairs
    // would be the same.
    m_nPrevQuoteTime = m_nSeenQuoteTime;
    m_nPrevQuotePrice = m_nSeenQuotePrice;
    s_log(MULOG_LEVEL_SUMMARY, LOG_MODULE).Write("OnZNDataNotify kind(%d) price(%d)", nKind, m_nPrevQuotePrice);
    const LRESULT nResult = pKey->OnZNSDataNotify(nKind, reinterpret_cast<const void*>(lParam));
    m_nSeenQuoteTime = pKey->GetField(47);
    m_nSeenQuotePrice = pKey->GetField(48);
    if (nKind == ZNS_SymbolDayStart && lParam != 0) {
        // For this kind lParam is read as text, and the length is capped at 20 so that a text
        // without an end is not read further.
        const char* pszSymbol = reinterpret_cast<const char*>(lParam);
        s_log(MULOG_LEVEL_SUMMARY, LOG_MODULE).Write("OnZNDataNotify day start [%s] result(%d)",
            CString(pszSymbol, static_cast<int>(strnlen(pszSymbol, 20))).GetString(), static_cast<int>(nResult));
    }
    CString strID;
    CString strReadID;
    pKey->GetID(strID, 0);
    pKey->GetReadID(strReadID);
    const int nFreq = GetCurrentFrequency(pKey, pData);
    // A minute chart waits for tick list 51 and the other frequencies for list 1. A tick notice
    // that names only other lists causes no refill.
    const int nTickKind = CFrequencyUtility::IsMin(nFreq) ? 51 : 1;
    const auto* pNotify = reinterpret_cast<const ZNSymbolNotify*>(lParam);
    BOOL bAdd = FALSE;
    // A result of 0 from the key, or a missing record, skips the switch and leaves bAdd at FALSE.
    // The chart window is still told about the notice further down.
    if (nResult != 0 && pNotify != NULL) {
        switch (nKind) {
        case ZNS_SymbolDayStart:
            if (MatchesKey(pNotify, strID, strReadID)) {
                // The minute cache is emptied before the quote and the history are loaded again.
                // This case leaves bAdd at FALSE, so the bars are not refilled by this notice.
                pKey->ClearMinTickCache();
                pKey->UpdateQuote();
                LoadRecentHistory(pKey, nFreq, -1);
            }
            break;
        case ZNS_SymbolChange:
        case ZNS_SymbolTick:
            if (MatchesKey(pNotify, strID, strReadID)) {
                // A notice that names no list counts as a change to all of them. Otherwise the
                // count is capped at ZN_TICKLIST_MAX, whatever number the notice gives, and the
                // loop ends at the first match.
                bAdd = pNotify->m_lists.m_nCount == 0;
                for (int i = 0; !bAdd && i < std::min(pNotify->m_lists.m_nCount, ZN_TICKLIST_MAX); ++i)
                    bAdd = pNotify->m_lists.m_nLists[i] == nTickKind;
            }
            break;
        case ZNS_SymbolTickListChange:
            if (MatchesKey(pNotify, strID, strReadID) && pNotify->m_rebuilt.m_nList == nTickKind) {
                // The list was rebuilt, so the minutes the key has cached are dropped before
                // AddOwnQuoteData asks for them again.
                pKey->ClearMinTickCache();
                bAdd = TRUE;
            }
            break;
        // The early return for another frequency also keeps the notice from the chart window.
        case ZNS_HistDataChange:
            // Another frequency's history: nothing of this chart changed.
            if (pNotify->m_nFrequency != CTAStockKey::beta_From(nFreq))
                return nResult;
            bAdd = TRUE;
            LoadRecentHistory(pKey, nFreq, -1);
            break;
        case ZNS_GropTypeChange:
        case ZNS_GroupChange:
            RebuildSymbolList();
            break;
        default:
            break;
        }
        if (m_pChartWnd != NULL)
            m_pChartWnd->CheckBarData(pKey);
    }
    // The clock is not started again before AddOwnQuoteData, so the second log message gives the
    // time of both steps together.
    const LONGLONG llStart = PerfStart();
    if (m_pChartWnd != NULL)
        m_pChartWnd->OnZNSDataNotify(wParam, lParam, nResult);
    if (llStart != 0 && ElapsedMs(llStart) > 5)
        s_log(MULOG_LEVEL_TRACE).Write("KChartPaneWnd Child OnZNSDataNotify over elapse([%d]millisecs, message=[%d])!",
            ElapsedMs(llStart), nKind);
    if (bAdd) {
        AddOwnQuoteData(pKey);
        if (llStart != 0 && ElapsedMs(llStart) > 5)
            s_log(MULOG_LEVEL_TRACE).Write(
                "KChartPaneWnd AddKChartQuoteData(Freq:%d) over elapse([%d]millisecs, message=[%d])!", nFreq,
                ElapsedMs(llStart), nKind);
        // The window object can outlast its window, so the handle is tested as well as the
        // pointer.
        if (m_pChartWnd != NULL && ::IsWindow(m_pChartWnd->GetSafeHwnd()))
            m_pChartWnd->RefreshQuoteArea();
    }
    return nResult;
}

// The date -1 asks for live bars, so the current quote may extend the history.
BOOL CKChartPaneWnd::AddOwnQuoteData(CStockKey* pKey)
{
    MUHistData* pBars = m_pBars.get();
    return AddKChartQuoteData(pKey, &pBars, -1);
}

void CKChartPaneWnd::FreeRecentHistory()
{
    m_histCache.Clear();
}

void CKChartPaneWnd::LoadRecentHistory(CStockKey* pKey, int nFreq, int nDate)
{
    m_histCache.Load(pKey, nFreq, nDate, KCHART_BAR_COUNT);
}

// Returns the cache's own array, not a copy. The caller must not free it, and the next
// LoadRecentHistory or FreeRecentHistory can make it stale.
MUHistData* CKChartPaneWnd::GetRecentHistory(int* pCount)
{
    if (pCount != NULL)
        *pCount = m_histCache.nCount;
    return m_histCache.pBars;
}

// Fills KCHART_BAR_COUNT bars for one past date, or live when nDate is 0 or below. A caller can
// bring its own history in place of the cache. On a missing key, quote, array or mode data it
// returns FALSE and leaves the bars alone. When the trade date or the frequency is unusable it
// also returns FALSE, but the bars are already emptied.
BOOL CKChartPaneWnd::AddKChartQuoteData(CStockKey* pKey, MUHistData** ppBars, int nDate,
    const CHistDataBuffer* pHistory)
{
    const CHistDataBuffer& hist = pHistory != nullptr ? *pHistory : m_histCache;
    CKChartModeData* pData = GetKChartModeData();
    if (pKey == NULL || !pKey->IsQuoteValid() || ppBars == NULL || *ppBars == NULL || pData == NULL)
        return FALSE;
    MUHistData* pBars = *ppBars;
    if (nDate <= 0)
        nDate = -1;
    std::fill(pBars, pBars + KCHART_BAR_COUNT, MUHistData());
    const int nTradeDate = TradeDateOf(pKey);
    if (nTradeDate == 0)
        return FALSE;
    const int nFreq = GetCurrentFrequency(pKey, pData);
    if (nFreq < 1 || nFreq > 17)
        return FALSE;
    const BOOL bLive = nDate == -1;
    if (CFrequencyUtility::IsTick(nFreq)) {
        MUHistTick* pTicks = NULL;
        const int n = pKey->GetNewTickData(nDate, 0, KCHART_BAR_COUNT, 0, &pTicks, TRUE, TRUE);
        for (int i = 0; i < std::min(n, KCHART_BAR_COUNT); ++i) {
            // Ticks come with the newest last, so both indexes count down from the end. With two
            // ticks and three slots, ticks 1 and 0 go to slots 2 and 1, and slot 0 stays empty.
            const MUHistTick& tick = pTicks[n - 1 - i];
            MUHistData& bar = pBars[KCHART_BAR_COUNT - 1 - i];
            bar.lDate = tick.lDate;
            bar.lTradeDate = tick.lTradeDate;
            bar.lTime = tick.lTime;
            bar.dVolume = tick.dVolume;
            bar.lSeq = tick.lSeq;
            bar.lClose = bar.lOpen = bar.lHigh = bar.lLow = tick.lPrice;
        }
        // The tick array is freed here, so its last date has to be read first. Without ticks the
        // date is 0, which is below any trade date and lets the live build run.
        const int nLastDate = n > 0 ? pTicks[n - 1].lDate : 0;
        ::operator delete(pTicks);
        if (bLive && nLastDate < nTradeDate)
            BuildBarsFromLive(pKey, pBars, nFreq);
        return TRUE;
    }
    CopyRightAligned(pBars, hist.pBars, hist.nCount);
    const int nNewest = hist.nCount > 0 ? hist.pBars[hist.nCount - 1].lDate : 0;
    if (CFrequencyUtility::IsMin(nFreq)) {
        // Live minutes are added only while the history ends before the trade date. With a newest
        // bar of 20240314 and a trade date of 20240315 they are built, but once the history
        // reaches 20240315 it stands as copied. A requested date uses the live data only if it is
        // the trade date itself.
        if (bLive ? nNewest < nTradeDate : nDate == nTradeDate)
            BuildBarsFromLive(pKey, pBars, nFreq);
    } else if (nFreq == FREQ_DAY || nFreq == FREQ_ADJ_DAY) {
        // Day bars go by nAckDate and not by the date of the newest bar. In live mode an empty
        // history lets the quote in whatever that date says.
        if (bLive ? (hist.nAckDate < nTradeDate || hist.nTotal == 0) : nDate == nTradeDate)
            BuildBarsFromLive(pKey, pBars, nFreq);
    } else if (bLive && (hist.nAckDate < nTradeDate || hist.nTotal == 0)) {
        // Quarters, half years and years are judged by the date of the last bar, weeks and months
        // by nAckDate. An empty history has no bar to merge into, so it goes straight to building
        // one. A requested past date does not get here and keeps the copied history.
        const int nLastDate = CFrequencyUtility::IsQHY(nFreq) ? pBars[KCHART_BAR_COUNT - 1].lDate : hist.nAckDate;
        if (hist.nTotal == 0 || IsNewPeriod(nLastDate, nTradeDate, nFreq))
            BuildBarsFromLive(pKey, pBars, nFreq);
        else
            MergeQuoteIntoLastBar(pKey, pBars, nFreq);
    }
    return TRUE;
}

// Takes the newest bars from the key's minutes, its ticks or, for day and longer bars, its quote
// fields. Without a trade date, a last price, or the minutes or ticks needed, it returns before
// ShiftBars and leaves the array as it was.
void CKChartPaneWnd::BuildBarsFromLive(CStockKey* pKey, MUHistData* pBars, int nFreq)
{
    const int nDay = TradeDateOf(pKey);
    if (nDay == 0 || !HasValue(pKey->GetField(48)))
        return;
    // The lower bound of 1 keeps the divisor from being 0 and turns a missing field 128 into a
    // factor of 1. A volume of 500 with a unit of 100 and a lot of 1000 gives 50.
    const double dLot = std::max(1, pKey->GetDBLotSize(nFreq));
    const double dUnit = std::max(1, pKey->GetField(128));
    if (CFrequencyUtility::IsMin(nFreq)) {
        // The key brings its minutes up to date first, because the list read next is only as new
        // as this call makes it.
        pKey->UpdateMinTickData(nFreq);
        const std::vector<MUMinTick>& minutes = pKey->GetMinTickData(nFreq);
        if (minutes.empty())
            return;
        ShiftBars(pBars);
        for (int i = 0; i < KCHART_BAR_COUNT && i < static_cast<int>(minutes.size()); ++i) {
            const MUMinTick& minute = minutes[minutes.size() - 1 - static_cast<size_t>(i)];
            MUHistData& bar = pBars[KCHART_BAR_COUNT - 1 - i];
            bar.lDate = nDay;
            bar.lTradeDate = minute.lTradeDate;
            bar.lTime = SecondsToHhmmss(minute.lTime);
            bar.lOpen = minute.lOpen;
            bar.lHigh = minute.lHigh;
            bar.lLow = minute.lLow;
            bar.lClose = minute.lClose;
            bar.dVolume = minute.lVolume * dUnit / dLot;
        }
        return;
    }
    if (CFrequencyUtility::IsTick(nFreq)) {
        const int n = pKey->GetTickCurrentIndex(1);
        if (n <= 0)
            return;
        ShiftBars(pBars);
        for (int i = 0; i < KCHART_BAR_COUNT && n - 1 - i >= 0; ++i) {
            const int t = pKey->GetTickField(1, n - 1 - i, 47);
            const int nPrice = pKey->GetTickField(1, n - 1 - i, 48);
            // A tick without time or price ends the loop instead of being skipped, so the slots
            // filled from ticks have no gap between them.
            if (t == 0 || nPrice == 0)
                break;
            MUHistData& bar = pBars[KCHART_BAR_COUNT - 1 - i];
            bar.lDate = nDay;
            bar.lTradeDate = pKey->GetSegDate(t);
            bar.lTime = SecondsToHhmmss(t);
            bar.lOpen = bar.lHigh = bar.lLow = bar.lClose = nPrice;
            const int nVolume = pKey->GetTickField(1, n - 1 - i, 51);
            bar.dVolume = HasValue(nVolume) ? nVolume * dUnit / dLot : 0;
        }
        return;
    }
    const int nLast = pKey->GetField(48);
    ShiftBars(pBars);
    MUHistData& bar = pBars[KCHART_BAR_COUNT - 1];
    bar.lDate = bar.lTradeDate = nDay;
    bar.lTime = 0;
    // A missing open, high or low falls back to the last price, so a quote that has nothing else
    // yet gives a flat bar.
    auto valueOr = [nLast](int nValue) { return HasValue(nValue) ? nValue : nLast; };
    bar.lOpen = valueOr(pKey->GetField(7));
    bar.lHigh = valueOr(pKey->GetField(8));
    bar.lLow = valueOr(pKey->GetField(9));
    // Symbol type 17 closes at field 49 instead of the last price. MergeQuoteIntoLastBar makes the
    // same choice, and the two must agree or the close would depend on which of them ran.
    bar.lClose = pKey->GetSymbolType() == 17 ? pKey->GetField(49) : nLast;
    const int nVolume = pKey->GetField(52);
    bar.dVolume = HasValue(nVolume) ? nVolume * dUnit / dLot : 0;
    if (CFrequencyUtility::IsQHY(nFreq))
        AdjustQHYBarDate(pKey, &bar, nFreq);
}

// Widens the high and low, replaces the close and adds the day's volume to the running period. The
// volume is added and not set, so the last bar has to come fresh from the history each time, as
// AddKChartQuoteData arranges. A second merge into the same bar would count the day twice.
void CKChartPaneWnd::MergeQuoteIntoLastBar(CStockKey* pKey, MUHistData* pBars, int nFreq)
{
    MUHistData& bar = pBars[KCHART_BAR_COUNT - 1];
    if (m_histCache.nCount == 0 || TradeDateOf(pKey) == 0)
        return;
    const int nHigh = pKey->GetField(8);
    const int nLow = pKey->GetField(9);
    const int nLast = pKey->GetField(48);
    const int nClose = pKey->GetSymbolType() == 17 ? pKey->GetField(49) : nLast;
    const double dLot = std::max(1, pKey->GetDBLotSize(nFreq));
    const int nVolume = pKey->GetField(52);
    const double dVolume = HasValue(nVolume) ? nVolume * static_cast<double>(pKey->GetField(128)) / dLot : 0;
    if (HasValue(nHigh) && nHigh > 0)
        bar.lHigh = std::max(bar.lHigh, nHigh);
    // The test for more than 0 matters most here, since a low of 0 would win the std::min and stay
    // in the bar.
    if (HasValue(nLow) && nLow > 0)
        bar.lLow = std::min(bar.lLow, nLow);
    if (HasValue(nClose) && nClose > 0)
        bar.lClose = nClose;
    if (dVolume > 0)
        bar.dVolume += dVolume;
}

// Takes today from the quote's time in field 3, not from the computer's clock. A known history
// date settles the answer by itself, and only without one is the newest bar fetched and compared.
BOOL CKChartPaneWnd::IsLastHistBarToday(CStockKey* pKey)
{
    if (pKey == NULL || !pKey->IsQuoteValid())
        return FALSE;
    const CTime when(static_cast<time_t>(pKey->GetField(3)));
    const int nToday = when.GetYear() * 10000 + when.GetMonth() * 100 + when.GetDay();
    if (nToday <= 0)
        return FALSE;
    const int nFreq = GetCurrentFrequency(pKey, GetKChartModeData());
    const int nAck = pKey->GetHistAckDate(nFreq);
    if (nAck > 0)
        return nAck == nToday;
    int nCount = 0;
    MUHistData* pNewest = pKey->GetNewKData(nFreq, -1, 0, 0, 1, FALSE, FALSE, nCount);
    const BOOL bToday = pNewest != NULL && nCount > 0 && pNewest[nCount - 1].lDate == nToday;
    ::operator delete(pNewest);
    return bToday;
}

// Moves a live bar's date to where AdjustQHYDate wants it, relative to the newest history bar.
// Without such a bar the date stays the trade date.
void CKChartPaneWnd::AdjustQHYBarDate(CStockKey* pKey, MUHistData* pBar, int nFreq)
{
    int nCount = 0;
    MUHistData* pNewest = pKey->GetNewKData(nFreq, -1, 0, 0, 1, FALSE, FALSE, nCount);
    const int nNewest = pNewest != NULL && nCount > 0 ? pNewest[nCount - 1].lDate : 0;
    ::operator delete(pNewest);
    if (nNewest <= 0)
        return;
    // Whether the bar is today's changes the result only when both dates are equal, so the lookup
    // is left out otherwise. For a quarter bar of 20240115 with an equal newest date, today's bar
    // keeps it and an older one moves on to 20240415.
    const BOOL bToday = pBar->lDate == nNewest && IsLastHistBarToday(pKey);
    pBar->lDate = pBar->lTradeDate = AdjustQHYDate(pBar->lDate, nNewest, nFreq, bToday);
}
