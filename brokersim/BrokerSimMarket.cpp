/*
 * Answers what a symbol is, what it last traded at, which limits and book levels it has and
 * whether it is in session, from a simulated market built from the universe, a fixed seed and a
 * date. The universe is loaded on first need and one date's market is kept, so asking for another
 * date replaces it. Methods that touch the clock or the market hold m_mutex while they use
 * pointers into it, and the helper Market counts on that lock being held. Prices are whole numbers
 * inside and become decimals only on the way out.
 */
#include "brokersim/BrokerSimMarket.h"

#include "brokersim/BrokerSimText.h"
#include "outside/simmarket/SimBook.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimClockSetting.h"
#include "outside/simmarket/SimMarket.h"
#include "outside/simmarket/SimUniverse.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

// The terminal's market runs from seed 1, as the quote service's does.
const ULONGLONG kMarketSeed = 1;
const LONGLONG kDayMillis = 24LL * 60 * 60 * 1000;

// With two decimals the factor is 100, so a stored 12345 stands for 123.45.
double Scale(int decimals)
{
    return std::pow(10.0, decimals);
}

// The start minute belongs to the session and the end minute does not: for a session of 540 to
// 810, 13:29:59 is minute 809 and inside, 13:30:00 is outside. A day without trading has no
// session at all.
bool InSession(const CSimInstrument& instrument, LONGLONG nUtcMillis)
{
    if (!SimIsTradingDay(SimLocalDate(nUtcMillis)))
        return false;
    const LONGLONG minute = SimLocalMillisOfDay(nUtcMillis) / 60000;
    for (const CSimSession& session : instrument.m_sessions)
        if (minute >= session.m_nStart && minute < session.m_nEnd)
            return true;
    return false;
}

// A symbol is looked up as a C string: one holding a control character (a
// NUL above all) would be found by its part before it.
int IndexOf(CSimMarket* pMarket, const std::string& symbol)
{
    // A null market gives -1 as well, so callers that test the index need no separate test of the
    // pointer.
    return pMarket != nullptr && !BrokerSimHoldsControl(symbol) ? pMarket->Find(symbol.c_str()) : -1;
}

} // namespace

CBrokerSimMarket::CBrokerSimMarket() = default;
CBrokerSimMarket::~CBrokerSimMarket() = default;

void CBrokerSimMarket::SetClock(LONGLONG nStartUtcMillis, double dSpeed)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_clock = CSimClock(nStartUtcMillis, dSpeed, 0);
    // Kept beside the clock because ResumeAt builds a new clock that has to run at the same speed.
    m_dSpeed = dSpeed;
    m_bReplays = false;
}

// Moves the clock forward only, and only within its own local day: at 10:00 a reached time of
// 11:30 the same day is taken up, while an earlier time or another day changes nothing.
void CBrokerSimMarket::ResumeAt(LONGLONG nReached)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const LONGLONG nNow = m_clock.Now();
    if (nReached > nNow && SimLocalDate(nReached) == SimLocalDate(nNow))
        m_clock = CSimClock(nReached, m_dSpeed, 0);
}

// Reads a local minute and a speed: "202612281000,0" is 10:00 on 28 December 2026, standing still.
// On failure neither output is written.
bool CBrokerSimMarket::ParseClock(const std::string& text, LONGLONG* pStartUtcMillis, double* pSpeed)
{
    size_t comma = text.find(',');
    if (comma == std::string::npos)
        return false;
    std::string speed = text.substr(comma + 1);
    char* pEnd = nullptr;
    double dSpeed = std::strtod(speed.c_str(), &pEnd);
    LONGLONG nStart = 0;
    // The empty speed needs its own test: strtod reads it as 0 with nothing left over, which would
    // pass for a clock standing still. Infinity and NaN are numbers to strtod too, hence isfinite.
    if (speed.empty() || *pEnd != '\0' || !std::isfinite(dSpeed) || dSpeed < 0
        || !SimParseLocalMinute(text.substr(0, comma).c_str(), &nStart))
        return false;
    *pStartUtcMillis = nStart;
    *pSpeed = dSpeed;
    return true;
}

// Sets the clock from the settings, or gives false and leaves it as it was when they do not read
// or there are no instruments to take the hours from.
bool CBrokerSimMarket::ReadClockSetting(const std::string& iniPath, const std::string& dayPath)
{
    CSimClockSetting setting;
    if (!setting.Read(iniPath.c_str()))
        return false;
    setting.ReadReached(dayPath.c_str());
    std::lock_guard<std::mutex> lock(m_mutex);
    // Market is called here for its effect of loading the universe, whose hours and replay opening
    // are needed below.
    if (Market(SimLocalDate(m_clock.Now())) == nullptr || m_pUniverse->m_instruments.empty())
        return false;
    LONGLONG nStart = 0;
    double dSpeed = 1;
    // As the quote server chooses: by the market's hours.
    const LONGLONG nWall = CSimClock().Now();
    const std::vector<CSimSession> sessions = m_pUniverse->MarketHours();
    setting.Choose(nWall, sessions, &nStart, &dSpeed, m_pUniverse->ReplayOpen());
    // A start of 0 from Choose means the wall clock at its own speed.
    m_clock = nStart != 0 ? CSimClock(nStart, dSpeed, 0) : CSimClock();
    m_dSpeed = nStart != 0 ? dSpeed : 1;
    m_bReplays = setting.Replays(nWall, sessions);
    // Read from the clock just set. Find prices symbols on this day for as long as the replay
    // lasts, even if the clock runs past it.
    m_nReplayDay = SimLocalDate(m_clock.Now());
    return true;
}

LONGLONG CBrokerSimMarket::Now() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_clock.Now();
}

bool CBrokerSimMarket::Replays() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bReplays;
}

// During a replay the desk keeps the wall clock's time while the quotes keep the replayed one;
// otherwise the two are the same.
LONGLONG CBrokerSimMarket::DeskNow() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bReplays ? CSimClock().Now() : m_clock.Now();
}

// On a day without trading this is the last trading day before it, so a Sunday after an ordinary
// week gives Friday. DeskNow takes the lock itself; holding the mutex here as well would lock it
// twice.
LONG CBrokerSimMarket::TradingDay() const
{
    const LONG date = SimLocalDate(DeskNow());
    return SimIsTradingDay(date) ? date : SimPrevTradingDay(date);
}

bool CBrokerSimMarket::TakesOrders(const std::string& symbol)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const LONGLONG nNow = m_clock.Now();
    CSimMarket* pMarket = Market(SimLocalDate(nNow));
    const int index = IndexOf(pMarket, symbol);
    // A replay takes no orders whatever its clock says. The index is tested before the instrument
    // is fetched with it.
    return !m_bReplays && index >= 0 && InSession(pMarket->GetInstrument(index), nNow);
}

// The latest end among the symbol's sessions on DATE, as UTC milliseconds: an end minute of 810 is
// 48,600,000 ms into the local day, 13:30. An unknown symbol gives 0. Whether DATE is a trading
// day is not looked at.
LONGLONG CBrokerSimMarket::SessionEnd(const std::string& symbol, LONG date)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CSimMarket* pMarket = Market(SimLocalDate(m_clock.Now()));
    const int index = IndexOf(pMarket, symbol);
    if (index < 0)
        return 0;
    LONGLONG nEnd = 0;
    for (const CSimSession& session : pMarket->GetInstrument(index).m_sessions)
        nEnd = std::max(nEnd, SimUtcMillis(date, session.m_nEnd * 60000LL));
    return nEnd;
}

std::string CBrokerSimMarket::LocalTime(const char* format) const
{
    return LocalTimeOf(Now(), format);
}

// Takes the packed date apart by hand, so the process's own time zone plays no part: 20261228
// gives year 126, month 11 and day 28 as std::tm counts them. The weekday and the day of the year
// stay 0, so FORMAT should use only date and time of day, and its text has to fit in 31
// characters.
std::string CBrokerSimMarket::LocalTimeOf(LONGLONG now, const char* format)
{
    LONG date = SimLocalDate(now);
    LONGLONG seconds = SimLocalMillisOfDay(now) / 1000;
    std::tm local = {};
    local.tm_year = date / 10000 - 1900;
    local.tm_mon = date / 100 % 100 - 1;
    local.tm_mday = date % 100;
    local.tm_hour = static_cast<int>(seconds / 3600);
    local.tm_min = static_cast<int>(seconds / 60 % 60);
    local.tm_sec = static_cast<int>(seconds % 60);
    char text[32];
    std::strftime(text, sizeof(text), format, &local);
    return text;
}

// The caller holds m_mutex. A pointer returned earlier is dead once another date is asked for,
// since the old market is destroyed. Calls that alternate between dates build a market each time.
CSimMarket* CBrokerSimMarket::Market(LONG date)
{
    if (m_pUniverse == nullptr) {
        // Loaded into a local first: after a failed load m_pUniverse stays null and the next call
        // tries again.
        auto pUniverse = std::make_unique<CSimUniverse>();
        if (!pUniverse->LoadDefault())
            return nullptr;
        m_pUniverse = std::move(pUniverse);
    }
    if (m_pMarket == nullptr || m_nMarketDate != date) {
        m_pMarket = std::make_unique<CSimMarket>(*m_pUniverse, kMarketSeed, date);
        m_nMarketDate = date;
    }
    return m_pMarket.get();
}

bool CBrokerSimMarket::Find(const std::string& symbol, Symbol* pSymbol)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // In a replay the moment is the last millisecond of the replayed day, so the price is that
    // day's last trade and not the one at the replay's clock.
    const LONGLONG nNow = m_bReplays ? SimUtcMillis(m_nReplayDay, kDayMillis - 1) : m_clock.Now();
    const LONG today = SimLocalDate(nNow);
    CSimMarket* pMarket = Market(today);
    int index = IndexOf(pMarket, symbol);
    if (index < 0)
        return false;
    const CSimInstrument& instrument = pMarket->GetInstrument(index);
    CSimBar bar;
    // On a day without trading the next trading day is meant, and the reference is the close of
    // the trading day before that one: on an ordinary Sunday that is Monday's reference, Friday's
    // close.
    LONG day = SimIsTradingDay(today) ? today : SimTradingDayOnOrAfter(today);
    if (!pMarket->GetDailyBar(index, SimPrevTradingDay(day), bar))
        return false;
    // Filled as a local and copied at the end, so a symbol that is not found leaves *pSymbol as it
    // was.
    Symbol found;
    found.nKind = instrument.m_nKind;
    found.nDecimals = instrument.m_nDecimals;
    // A lot size or multiplier that is not positive becomes 1, so that sums multiplied by it do
    // not turn to nothing.
    found.nLotSize = instrument.m_nLotSize > 0 ? instrument.m_nLotSize : 1;
    found.nMultiplier = instrument.m_nMultiplier > 0 ? instrument.m_nMultiplier : 1;
    found.strProduct = instrument.m_strProduct.GetString();
    found.strExchange = instrument.m_strExchange.GetString();
    found.bEmerging = instrument.m_strBoard == "emerging";
    found.dRefPrice = static_cast<double>(bar.m_nClose) / Scale(instrument.m_nDecimals);
    found.dPriceNow = found.dRefPrice;
    // Without a trading day today there are no ticks to look at, and the price now stays the
    // reference price.
    std::shared_ptr<const CSimDay> traded = day == today ? pMarket->GetDay(index, today) : nullptr;
    if (traded != nullptr) {
        // Finds the first tick later than now; the one before it is the last trade, a tick at this
        // very moment included. The search needs the ticks in order of time. Before the day's
        // first tick the reference price stands.
        auto after = std::upper_bound(traded->m_ticks.begin(), traded->m_ticks.end(), nNow,
            [](LONGLONG time, const CSimTick& tick) { return time < tick.m_nTime; });
        if (after != traded->m_ticks.begin())
            found.dPriceNow = static_cast<double>(std::prev(after)->m_nPrice) / Scale(instrument.m_nDecimals);
    }
    // A name that cannot be converted is left empty; the symbol is found all the same.
    if (!BrokerSimRecode("BIG5", "UTF-8", instrument.m_strName.GetString(), &found.strName))
        found.strName.clear();
    *pSymbol = found;
    return true;
}

// Unlike Find this takes the caller's moment and does not fall back on the reference price:
// outside the session or before the day's first tick it gives false and leaves *pPrice alone.
bool CBrokerSimMarket::LastTrade(const std::string& symbol, LONGLONG nNow, double* pPrice)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CSimMarket* pMarket = Market(SimLocalDate(nNow));
    int index = IndexOf(pMarket, symbol);
    if (index < 0 || !InSession(pMarket->GetInstrument(index), nNow))
        return false;
    std::shared_ptr<const CSimDay> day = pMarket->GetDay(index, SimLocalDate(nNow));
    if (day == nullptr)
        return false;
    auto after = std::upper_bound(day->m_ticks.begin(), day->m_ticks.end(), nNow,
        [](LONGLONG time, const CSimTick& tick) { return time < tick.m_nTime; });
    if (after == day->m_ticks.begin())
        return false;
    *pPrice = static_cast<double>(std::prev(after)->m_nPrice) / Scale(pMarket->GetInstrument(index).m_nDecimals);
    return true;
}

bool CBrokerSimMarket::Book(const std::string& symbol, LONGLONG nNow, bool bAsks, std::vector<Level>* pLevels)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Cleared before the checks, so no levels of an earlier call remain after a false.
    pLevels->clear();
    CSimMarket* pMarket = Market(SimLocalDate(nNow));
    const int index = IndexOf(pMarket, symbol);
    CSimEvent book;
    if (index < 0 || !InSession(pMarket->GetInstrument(index), nNow) || !CSimBook::At(*pMarket, index, nNow, book))
        return false;
    const CSimInstrument& instrument = pMarket->GetInstrument(index);
    const double dScale = Scale(instrument.m_nDecimals);
    // Levels without a price or a volume are left out, so true can come with an empty list.
    // Volumes are turned into shares: 5 units of 1000 shares are 5000.
    for (const CSimBookLevel& level : bAsks ? book.m_ask : book.m_bid)
        if (level.m_nPrice > 0 && level.m_nVolume > 0)
            pLevels->push_back({static_cast<double>(level.m_nPrice) / dScale,
                static_cast<long long>(level.m_nVolume) * instrument.SharesPerVolumeUnit()});
    return true;
}

bool CBrokerSimMarket::DayLimits(const std::string& symbol, LONGLONG nNow, double* pDown, double* pUp)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const LONG today = SimLocalDate(nNow);
    CSimMarket* pMarket = Market(today);
    const int index = IndexOf(pMarket, symbol);
    // An instrument with a limit percentage of 0 has no day limits, which gives false just as an
    // unknown symbol does.
    if (index < 0 || pMarket->GetInstrument(index).m_nLimitPercent == 0)
        return false;
    std::shared_ptr<const CSimDay> day
        = pMarket->GetDay(index, SimIsTradingDay(today) ? today : SimTradingDayOnOrAfter(today));
    if (day == nullptr)
        return false;
    const double dScale = Scale(pMarket->GetInstrument(index).m_nDecimals);
    *pDown = static_cast<double>(day->m_nLimitDown) / dScale;
    *pUp = static_cast<double>(day->m_nLimitUp) / dScale;
    return true;
}

bool CBrokerSimMarket::IsOnTickGrid(const std::string& symbol, LONGLONG nNow, double dPrice)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const LONG today = SimLocalDate(nNow);
    CSimMarket* pMarket = Market(today);
    const int index = IndexOf(pMarket, symbol);
    // An unknown symbol has no grid to be off, so this does not refuse it.
    if (index < 0)
        return true;
    const CSimInstrument& instrument = pMarket->GetInstrument(index);
    // With two decimals 123.45 scales to 12345 and goes on; 123.456 scales to 12345.6, which is
    // 0.4 from the nearest whole number and is refused.
    const double dScaled = dPrice * Scale(instrument.m_nDecimals);
    const LONGLONG nScaled = std::llround(dScaled);
    // A price with more decimals than the symbol's is off every grid, however
    // small the excess: only the reading of the decimal text may err.
    if (std::fabs(dScaled - static_cast<double>(nScaled)) > 1e-6 || nScaled <= 0)
        return false;
    if (instrument.IsOnGrid(nScaled))
        return true;
    // The day's limit prices are accepted even where they fall between two ticks of the grid.
    std::shared_ptr<const CSimDay> day
        = pMarket->GetDay(index, SimIsTradingDay(today) ? today : SimTradingDayOnOrAfter(today));
    return day != nullptr && (nScaled == day->m_nLimitUp || nScaled == day->m_nLimitDown);
}

// Looks for the first tick after nFrom and up to nTo that meets the limit. The start is excluded
// and the end included, so a caller that goes on from its last nTo neither loses a tick nor sees
// one twice.
bool CBrokerSimMarket::TradedThrough(const std::string& symbol, LONGLONG nFrom, LONGLONG nTo, bool bBuy, double dLimit,
    double* pPrice, LONGLONG* pAt)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The market of the last day gives the earlier days too.
    CSimMarket* pMarket = Market(SimLocalDate(nTo));
    int index = IndexOf(pMarket, symbol);
    if (index < 0 || nTo <= nFrom)
        return false;
    const CSimInstrument& instrument = pMarket->GetInstrument(index);
    // Compared as whole numbers, so a trade exactly at the limit counts.
    LONGLONG limit = std::llround(dLimit * Scale(instrument.m_nDecimals));
    for (LONG date = SimLocalDate(nFrom); date <= SimLocalDate(nTo); date = SimNextTradingDay(date)) {
        std::shared_ptr<const CSimDay> day = pMarket->GetDay(index, date);
        if (day == nullptr)
            continue;
        for (const CSimTick& tick : day->m_ticks) {
            if (tick.m_nTime <= nFrom || tick.m_nTime > nTo || !InSession(instrument, tick.m_nTime))
                continue;
            // The price given back is the tick's and can be better than the limit: a buy at 100
            // met by a tick of 99.5 gets 99.5. Either output may be null.
            if (bBuy ? tick.m_nPrice <= limit : tick.m_nPrice >= limit) {
                if (pPrice != nullptr)
                    *pPrice = static_cast<double>(tick.m_nPrice) / Scale(instrument.m_nDecimals);
                if (pAt != nullptr)
                    *pAt = tick.m_nTime;
                return true;
            }
        }
    }
    return false;
}

std::string CBrokerSimMarket::NearFuture(const std::string& product)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CSimMarket* pMarket = Market(SimLocalDate(m_clock.Now()));
    const CSimInstrument* pNear = nullptr;
    for (int i = 0; pMarket != nullptr && i < pMarket->GetCount(); ++i) {
        const CSimInstrument& instrument = pMarket->GetInstrument(i);
        // Only a strictly earlier month replaces the candidate, so of two equal months the one
        // listed first stays.
        if (instrument.m_nKind == SIM_KIND_FUTURE && product == instrument.m_strProduct.GetString()
            && (pNear == nullptr || instrument.m_nMonth < pNear->m_nMonth))
            pNear = &instrument;
    }
    return pNear != nullptr ? std::string(pNear->m_strCode.GetString()) : std::string();
}

std::string CBrokerSimMarket::NextFuture(const std::string& product)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CSimMarket* pMarket = Market(SimLocalDate(m_clock.Now()));
    std::vector<const CSimInstrument*> months;
    for (int i = 0; pMarket != nullptr && i < pMarket->GetCount(); ++i) {
        const CSimInstrument& instrument = pMarket->GetInstrument(i);
        if (instrument.m_nKind == SIM_KIND_FUTURE && product == instrument.m_strProduct.GetString())
            months.push_back(&instrument);
    }
    if (months.size() < 2)
        return std::string();
    // Only the two nearest months need to be in order, and the size test above guarantees that
    // there are two.
    std::partial_sort(months.begin(), months.begin() + 2, months.end(),
        [](const CSimInstrument* a, const CSimInstrument* b) { return a->m_nMonth < b->m_nMonth; });
    return months[1]->m_strCode.GetString();
}

std::string CBrokerSimMarket::NearCall(const std::string& product)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CSimMarket* pMarket = Market(SimLocalDate(m_clock.Now()));
    std::vector<const CSimInstrument*> calls;
    for (int i = 0; pMarket != nullptr && i < pMarket->GetCount(); ++i) {
        const CSimInstrument& instrument = pMarket->GetInstrument(i);
        if (instrument.m_nKind != SIM_KIND_OPTION || !instrument.m_bCall || product != instrument.m_strProduct.GetString())
            continue;
        // One pass is enough: an earlier month throws away what was gathered, and later months are
        // passed over. Months 202702, 202701, 202701 leave the last two calls.
        if (!calls.empty() && instrument.m_nMonth < calls.front()->m_nMonth)
            calls.clear();
        if (calls.empty() || instrument.m_nMonth == calls.front()->m_nMonth)
            calls.push_back(&instrument);
    }
    if (calls.empty())
        return std::string();
    // The strikes are listed evenly about the money.
    std::sort(calls.begin(), calls.end(),
        [](const CSimInstrument* a, const CSimInstrument* b) { return a->m_nStrike < b->m_nStrike; });
    // The middle strike: index 2 of five, and of four the upper of the two in the middle.
    return calls[calls.size() / 2]->m_strCode.GetString();
}
