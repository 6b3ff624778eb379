/*
 * Answers history requests by making bars from the simulated market one trading day at a time.
 * Days chooses the dates, DayBars turns one date into bars, and GetInfo, Get and VisitDays walk
 * those dates. Nothing is kept between calls, so each call works out its dates anew. Dates and
 * bars run oldest first, which the binary searches rely on.
 */
#include "outside/ZNProxy/ZNHistory.h"

#include "outside/ZNProxy/ZNRecord.h"
#include "outside/simmarket/SimCalendar.h"

#include <algorithm>
#include <climits>

namespace {

// Minute 545 of the day is 9 * 10000 + 5 * 100 = 90500, that is 09:05:00.
int HhmmssOfMinute(LONG minuteOfDay)
{
    return minuteOfDay / 60 * 10000 + minuteOfDay % 60 * 100;
}

// A bar against the anchor: days by date, minutes by date and time, ticks by
// date and serial.
int Compare(int nKind, const ZNHistBar& bar, int nDate, int nTime, int nSerial)
{
    // Different dates settle the order for any kind. Within one date, day bars are equal whatever
    // time and serial the anchor carries.
    if (bar.m_nDate != nDate || nKind == ZN_HIST_DAYS)
        return bar.m_nDate < nDate ? -1 : (bar.m_nDate > nDate ? 1 : 0);
    const int mine = nKind == ZN_HIST_MINUTES ? bar.m_nTime : bar.m_nSerial;
    const int theirs = nKind == ZN_HIST_MINUTES ? nTime : nSerial;
    return mine < theirs ? -1 : (mine > theirs ? 1 : 0);
}

// Date, time and serial come from the caller, because a minute's own time is a minute of the day
// and a bar made from a tick has none set.
ZNHistBar BarOf(LONG date, int time, int serial, const CSimBar& bar)
{
    ZNHistBar out{};
    out.m_nDate = date;
    out.m_nTime = time;
    out.m_nSerial = serial;
    out.m_nOpen = ZNClamp(bar.m_nOpen);
    out.m_nHigh = ZNClamp(bar.m_nHigh);
    out.m_nLow = ZNClamp(bar.m_nLow);
    out.m_nClose = ZNClamp(bar.m_nClose);
    out.m_nVolume = bar.m_nVolume;
    return out;
}

} // namespace

CZNHistory::CZNHistory(std::shared_ptr<CSimMarket> pMarket, int nSymbol, LONG nToday)
    : m_pMarket(std::move(pMarket))
    , m_nSymbol(nSymbol)
    , m_nToday(nToday)
{
}

BOOL CZNHistory::IsKind(int nKind)
{
    return nKind == ZN_HIST_TICKS || nKind == ZN_HIST_MINUTES || nKind == ZN_HIST_DAYS;
}

std::vector<LONG> CZNHistory::Days(int nKind) const
{
    std::vector<LONG> days;
    if (!m_pMarket || m_nSymbol < 0 || m_nSymbol >= m_pMarket->GetCount())
        return days;
    // The limit counts days that hold a bar. For day bars only the market's anchor date ends the
    // walk.
    const size_t limit = nKind == ZN_HIST_TICKS ? ZN_HIST_TICK_DAYS
        : nKind == ZN_HIST_MINUTES              ? ZN_HIST_MINUTE_DAYS
                                                : SIZE_MAX;
    const LONG anchor = m_pMarket->GetAnchor();
    // Starting at the trading day before m_nToday keeps the current day out of the history.
    for (LONG date = SimPrevTradingDay(m_nToday); date >= anchor && days.size() < limit; date = SimPrevTradingDay(date)) {
        // A date without a daily bar is passed over and does not use up the limit.
        if (m_pMarket->HasDailyBar(m_nSymbol, date))
            days.push_back(date);
    }
    // The walk went newest first. Get and HoldsDay search this list by halves, so it must leave
    // here ascending.
    std::reverse(days.begin(), days.end());
    return days;
}

// Uses m_pMarket untested: GetInfo, Get and VisitDays check it before they call. A date without
// data leaves bars empty.
void CZNHistory::DayBars(int nKind, LONG nDate, std::vector<ZNHistBar>& bars) const
{
    bars.clear();
    if (nKind == ZN_HIST_DAYS) {
        CSimBar bar;
        if (m_pMarket->GetDailyBar(m_nSymbol, nDate, bar))
            bars.push_back(BarOf(nDate, 0, 0, bar));
        return;
    }
    const std::shared_ptr<const CSimDay> day = m_pMarket->GetDay(m_nSymbol, nDate);
    if (!day)
        return;
    if (nKind == ZN_HIST_MINUTES) {
        // The serial is the number of bars already made, so it restarts at 0 with each day.
        for (const CSimBar& minute : day->m_minutes)
            bars.push_back(BarOf(nDate, HhmmssOfMinute(minute.m_nTime), static_cast<int>(bars.size()), minute));
        return;
    }
    for (const CSimTick& tick : day->m_ticks) {
        CSimBar bar;
        // A deal becomes a bar whose four prices are all its own price. Deals of the same second
        // stay apart by their serial.
        bar.m_nOpen = bar.m_nHigh = bar.m_nLow = bar.m_nClose = tick.m_nPrice;
        bar.m_nVolume = tick.m_nVolume;
        bars.push_back(BarOf(nDate, ZNHhmmss(tick.m_nTime), static_cast<int>(bars.size()), bar));
    }
}

BOOL CZNHistory::GetInfo(int nKind, int* pnCount, int* pnFirstDate, int* pnLastDate) const
{
    if (!IsKind(nKind) || !m_pMarket)
        return FALSE;
    const std::vector<LONG> days = Days(nKind);
    LONGLONG count = static_cast<LONGLONG>(days.size());
    // For days the number of dates is the answer. For minutes and ticks each day has to be made to
    // learn how many bars it has, which costs far more.
    if (nKind != ZN_HIST_DAYS) {
        count = 0;
        std::vector<ZNHistBar> bars;
        for (LONG date : days) {
            DayBars(nKind, date, bars);
            count += static_cast<LONGLONG>(bars.size());
        }
    }
    if (pnCount != nullptr)
        *pnCount = static_cast<int>(std::min<LONGLONG>(count, INT_MAX));
    // A symbol without history still answers TRUE, with a count and both dates of 0.
    if (pnFirstDate != nullptr)
        *pnFirstDate = days.empty() ? 0 : days.front();
    if (pnLastDate != nullptr)
        *pnLastDate = days.empty() ? 0 : days.back();
    return TRUE;
}

BOOL CZNHistory::Get(int nKind, int nDate, int nTime, int nSerial, int nCount, BOOL bBackward, BOOL bInclusive,
    std::vector<ZNHistBar>& bars) const
{
    bars.clear();
    if (!IsKind(nKind) || !m_pMarket)
        return FALSE;
    const std::vector<LONG> days = Days(nKind);
    const BOOL bNewest = nDate == -1;
    // A count of zero or less gives an empty result and TRUE.
    const size_t want = nCount > 0 ? static_cast<size_t>(nCount) : 0;
    const auto passes = [&](const ZNHistBar& bar) {
        // Date -1 asks for the newest bars: time, serial, direction and bInclusive then have no
        // effect.
        if (bNewest)
            return true;
        const int order = Compare(nKind, bar, nDate, nTime, nSerial);
        return bBackward ? (order < 0 || (bInclusive && order == 0)) : (order > 0 || (bInclusive && order == 0));
    };
    std::vector<ZNHistBar> day;
    if (bBackward || bNewest) {
        // upper_bound keeps the anchor's own date in the walk, since some of its bars may lie
        // before the anchor's time or serial.
        auto end = bNewest ? days.end() : std::upper_bound(days.begin(), days.end(), nDate);
        // One day more than wanted is prepared, because an exclusive anchor's own day is read and
        // then refused. For 5 bars before a date that is 6 days, or fewer where the list begins.
        PrepareDays(nKind, end - std::min<size_t>(want + 1, static_cast<size_t>(end - days.begin())), end);
        for (auto it = end; it != days.begin() && bars.size() < want;) {
            DayBars(nKind, *--it, day);
            for (auto bar = day.rbegin(); bar != day.rend() && bars.size() < want; ++bar) {
                if (passes(*bar))
                    bars.push_back(*bar);
            }
        }
        // Bars were gathered from the newest back, so they are turned round to leave oldest first,
        // as in the forward walk.
        std::reverse(bars.begin(), bars.end());
        return TRUE;
    }
    // The first day on or after the anchor date. The anchor's own day still goes through passes,
    // which drops what lies before the anchor.
    const auto first = std::lower_bound(days.begin(), days.end(), nDate);
    PrepareDays(nKind, first, first + std::min<size_t>(want + 1, static_cast<size_t>(days.end() - first)));
    for (auto it = first; it != days.end() && bars.size() < want; ++it) {
        DayBars(nKind, *it, day);
        for (const ZNHistBar& bar : day) {
            if (bars.size() < want && passes(bar))
                bars.push_back(bar);
        }
    }
    return TRUE;
}

void CZNHistory::PrepareDays(int nKind, std::vector<LONG>::const_iterator first, std::vector<LONG>::const_iterator last) const
{
    // A day is one bar: the days a request reads are known before it reads them.
    if (nKind == ZN_HIST_DAYS && first != last)
        m_pMarket->PrepareDailyBars(m_nSymbol, *first, *(last - 1));
}

BOOL CZNHistory::HoldsDay(LONG nDate) const
{
    // The window of the minute bars decides, so a day older than that answers FALSE even if it has
    // a daily bar.
    const std::vector<LONG> days = Days(ZN_HIST_MINUTES);
    return std::binary_search(days.begin(), days.end(), nDate);
}

BOOL CZNHistory::VisitDays(int nKind, const std::function<BOOL(const std::vector<ZNHistBar>&)>& visit) const
{
    if (!IsKind(nKind) || !m_pMarket)
        return FALSE;
    std::vector<ZNHistBar> bars;
    for (LONG date : Days(nKind)) {
        // The same vector is refilled for each day, so a visitor must copy what it wants to keep.
        // FALSE also comes back for an unknown kind or a missing market.
        DayBars(nKind, date, bars);
        if (!visit(bars))
            return FALSE;
    }
    return TRUE;
}
