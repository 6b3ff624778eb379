/*
 * Makes the days of a simulated market on demand: ticks, minute and daily bars, option quotes and
 * news. The constructor copies the universe's instruments, then lists futures and options around
 * their index. A share's day starts from a daily bar of CSimPaths, which PlanMinutes spreads over
 * minutes and TicksFromMinutes over trades; an index is summed from its members' minutes, and a
 * contract is priced off its index's ticks. Draws here are seeded by a name, the date and a
 * purpose, so a day dropped from a cache can be made again alike. The caches and m_paths are
 * shared under m_lock; PrepareDailyBars builds index days outside it, on separate paths.
 */
#include "outside/simmarket/SimMarket.h"

#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimOption.h"
#include "outside/simmarket/SimRandom.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <string>
#include <system_error>
#include <thread>

namespace {

// Dates past this are not simulated.
const LONG kLastDate = 21001231;
// Days a cache may hold before it starts again.
const size_t kCacheLimit = 4096;
// Folded daily bars are small beside whole days with their ticks, so 64 times as many may stay: 64
// * 4096 = 262144.
const size_t kFoldedLimit = 64 * kCacheLimit;
// Threads that make an index's days at once, and the fewest days worth one.
const size_t kPrepareWorkers = 8;
// Fewer than 8 missing days give fewer than two workers, and PrepareDailyBars then leaves them to
// be made one by one.
const size_t kPrepareDaysEach = 4;

// Should the bounds cross, the upper one wins: Clamp(5, 10, 7) gives 7.
LONGLONG Clamp(LONGLONG value, LONGLONG low, LONGLONG high)
{
    return std::min(high, std::max(low, value));
}

// A share's scenario holds it at a limit every trading day from its minute
// until the closing minute, whose trades make the close of its own path: a
// past day is the same whatever day the market stands on, and a day's close,
// the next day's reference, compounds no limit moves.
bool HeldAtLimit(const CSimInstrument& instrument)
{
    return instrument.m_nPinLimit != 0;
}

// Ask only for an instrument that HeldAtLimit accepts: a pin of 0 would fall through to the lower
// limit.
LONGLONG HeldLimit(const CSimInstrument& instrument, LONGLONG ref)
{
    return instrument.m_nPinLimit > 0 ? instrument.LimitUp(ref) : instrument.LimitDown(ref);
}

// Session ends are exclusive, so with a last session ending at 810 the held minutes run to 808 and
// minute 809 trades freely. Needs at least one session.
bool HeldMinute(const CSimInstrument& instrument, LONG minute)
{
    return minute >= instrument.m_nPinFrom && minute < instrument.m_sessions.back().m_nEnd - 1;
}

// Flattens the held bars onto the limit and leaves their volume, date and reference alone.
void HoldMinutes(const CSimInstrument& instrument, LONGLONG ref, std::vector<CSimBar>& minutes)
{
    const LONGLONG limit = HeldLimit(instrument, ref);
    for (CSimBar& bar : minutes) {
        if (HeldMinute(instrument, bar.m_nTime))
            bar.m_nOpen = bar.m_nHigh = bar.m_nLow = bar.m_nClose = limit;
    }
}

// The day's open, high, low and close from its minutes.
void FoldMinutes(const std::vector<CSimBar>& minutes, CSimBar& daily)
{
    // Without minutes the daily bar keeps the prices it came with. Date, reference and volume are
    // untouched in either case.
    if (minutes.empty())
        return;
    daily.m_nOpen = minutes.front().m_nOpen;
    daily.m_nClose = minutes.back().m_nClose;
    daily.m_nHigh = daily.m_nOpen;
    daily.m_nLow = daily.m_nOpen;
    for (const CSimBar& bar : minutes) {
        daily.m_nHigh = std::max(daily.m_nHigh, bar.m_nHigh);
        daily.m_nLow = std::min(daily.m_nLow, bar.m_nLow);
    }
}

// The minutes and the day follow the held trades.
void HoldAtLimit(const CSimInstrument& instrument, CSimDay& day)
{
    const LONGLONG limit = HeldLimit(instrument, day.m_daily.m_nRef);
    for (CSimTick& tick : day.m_ticks) {
        // Tick times are UTC milliseconds and m_nPinFrom is a local minute, hence the conversion.
        // Ticks and minute bars go through the same HeldMinute test, so they agree on which
        // minutes are held.
        if (HeldMinute(instrument, static_cast<LONG>(SimLocalMillisOfDay(tick.m_nTime) / 60000)))
            tick.m_nPrice = limit;
    }
    HoldMinutes(instrument, day.m_daily.m_nRef, day.m_minutes);
    FoldMinutes(day.m_minutes, day.m_daily);
}

// An index without members is not one of these: it has a path of its own and is built like a
// share. Contracts are ruled out by their underlying.
bool IsMemberIndex(const CSimInstrument& instrument)
{
    return instrument.m_nUnderlying < 0 && !instrument.m_members.empty();
}

// A primary's or an index's day once built: a scenario's limit held, the day's limits set.
void Settle(const CSimInstrument& instrument, CSimDay& day)
{
    if (HeldAtLimit(instrument))
        HoldAtLimit(instrument, day);
    day.m_nLimitUp = instrument.LimitUp(day.m_daily.m_nRef);
    day.m_nLimitDown = instrument.LimitDown(day.m_daily.m_nRef);
}

// Prices are whole numbers scaled by their decimals: 12345 with 2 decimals is 12345 / Pow10(2) =
// 123.45.
double Pow10(int decimals)
{
    double scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    return scale;
}

// Splits TOTAL into COUNT parts of at least MINIMUM each, by random weights.
void SplitVolume(CSimRandom& random, LONGLONG total, int count, LONGLONG minimum, const double* shape,
                 std::vector<LONGLONG>& parts, std::vector<double>& weights)
{
    // Each part starts at the minimum and only the rest is shared out. A total of 10 in 3 parts of
    // at least 2 leaves 4; weights 1, 1 and 2 add 1, 1 and 2, giving 3, 3 and 4. If the total is
    // below minimum * count, the rest is negative and the parts simply stay at the minimum.
    parts.assign(static_cast<size_t>(count), minimum);
    weights.resize(static_cast<size_t>(count));
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        // The constant 0.5 keeps a draw near zero from starving a part.
        weights[i] = (shape ? shape[i] : 1.0) * (0.5 + random.Uniform());
        sum += weights[i];
    }
    const LONGLONG rest = total - minimum * count;
    double running = 0;
    LONGLONG given = 0;
    for (int i = 0; i < count; ++i) {
        running += weights[i];
        // Rounding the running share instead of each part stops fractions from piling up, and the
        // last part takes whatever is left, so that the parts add up to the total exactly.
        const LONGLONG upTo = i + 1 == count ? rest : static_cast<LONGLONG>(std::floor(rest * (running / sum)));
        const LONGLONG part = std::max<LONGLONG>(0, upTo - given);
        parts[i] += part;
        given += part;
    }
}

// Minute and daily bars folded from a day's ticks.
void FoldTicks(LONG date, LONGLONG ref, const std::vector<CSimTick>& ticks, CSimDay& day)
{
    // Without ticks the daily bar ends up with its date and reference and nothing else.
    day.m_daily = CSimBar();
    day.m_daily.m_nDate = date;
    day.m_daily.m_nRef = ref;
    day.m_minutes.clear();
    for (const CSimTick& tick : ticks) {
        const LONG minute = static_cast<LONG>(SimLocalMillisOfDay(tick.m_nTime) / 60000);
        // Only the last bar is compared, so the ticks must come in time order; a late tick would
        // open a second bar for its minute.
        if (day.m_minutes.empty() || day.m_minutes.back().m_nTime != minute) {
            CSimBar bar;
            bar.m_nDate = date;
            bar.m_nTime = minute;
            bar.m_nOpen = bar.m_nHigh = bar.m_nLow = tick.m_nPrice;
            bar.m_nRef = ref;
            day.m_minutes.push_back(bar);
        }
        CSimBar& bar = day.m_minutes.back();
        bar.m_nHigh = std::max(bar.m_nHigh, tick.m_nPrice);
        bar.m_nLow = std::min(bar.m_nLow, tick.m_nPrice);
        bar.m_nClose = tick.m_nPrice;
        bar.m_nVolume += tick.m_nVolume;
    }
    CSimBar& daily = day.m_daily;
    for (const CSimBar& bar : day.m_minutes) {
        // An open of 0 means that no minute has been folded in yet.
        if (daily.m_nOpen == 0) {
            daily.m_nOpen = bar.m_nOpen;
            daily.m_nHigh = bar.m_nHigh;
            daily.m_nLow = bar.m_nLow;
        }
        daily.m_nHigh = std::max(daily.m_nHigh, bar.m_nHigh);
        daily.m_nLow = std::min(daily.m_nLow, bar.m_nLow);
        daily.m_nClose = bar.m_nClose;
        daily.m_nVolume += bar.m_nVolume;
    }
}

// The index at AT: linear between its published values, from its reference
// at the session's start.
double IndexAt(const std::vector<CSimTick>& points, double ref, LONGLONG start, LONGLONG at)
{
    // Finds the first point strictly later than AT, so a moment that falls on a point belongs to
    // that point.
    const auto next = std::upper_bound(points.begin(), points.end(), at,
                                       [](LONGLONG t, const CSimTick& point) { return t < point.m_nTime; });
    double before = ref;
    LONGLONG beforeAt = start;
    if (next != points.begin()) {
        before = static_cast<double>(std::prev(next)->m_nPrice);
        beforeAt = std::prev(next)->m_nTime;
    }
    // After the last point the value stands still; at or before the start it is the reference.
    if (next == points.end() || at <= beforeAt)
        return before;
    // With a reference of 10000 at the start and a first point of 10059 after 59 seconds, 30
    // seconds in gives a share of 30/59 and a value of 10030.
    const double share = static_cast<double>(at - beforeAt) / static_cast<double>(next->m_nTime - beforeAt);
    return before + share * (static_cast<double>(next->m_nPrice) - before);
}

// Half an option's spread: the minimum tick and a share of the value, both
// narrower where it trades more. Smooth in the value and rising slower than
// it, so that a month's quotes keep the order of its values across strikes.
double HalfSpread(const CSimInstrument& contract, double value)
{
    // A tick of 1, a value of 100 and an activity of 4 give (1 + 0.4) / 2 = 0.7. The floor of 0.25
    // on the activity caps the widening at twice the base.
    return (static_cast<double>(contract.TickAt(0)) + 0.004 * value) / std::sqrt(std::max(0.25, contract.m_dActivity));
}

// Where a month's options all trade at once: its product and month.
std::string ChainName(const CSimInstrument& contract)
{
    // Leaves out the strike and the call or put side, so that all contracts of the month seed the
    // same timing in BuildContract.
    return std::string(contract.m_strProduct) + std::to_string(contract.m_nMonth);
}

} // namespace

// Contracts come last: ListContracts finds their underlyings by code and needs the index's
// reference, which is computed from instruments already added. The anchor is moved to a trading
// day because TradesOn and IndexRef take it as the first day there is.
CSimMarket::CSimMarket(const CSimUniverse& universe, ULONGLONG seed, LONG date)
    : m_universe(universe)
    , m_nSeed(seed)
    , m_nDate(date)
    , m_nAnchor(SimTradingDayOnOrAfter(universe.m_nAnchor))
    , m_paths(m_instruments, seed)
{
    // Added in the universe's order, so that the instrument indexes kept in m_members and
    // m_nTracks are also the symbols here.
    for (const CSimInstrument& instrument : universe.m_instruments)
        AddInstrument(instrument);
    ListContracts();
}

// A symbol is the position in m_instruments, so entries must never be removed or reordered. When a
// code comes twice, emplace keeps the first symbol for it. Growing the vector can move its
// elements, so hold no reference to one across this call.
int CSimMarket::AddInstrument(const CSimInstrument& instrument)
{
    const int symbol = static_cast<int>(m_instruments.size());
    m_instruments.push_back(instrument);
    m_byCode.emplace(std::string(instrument.m_strCode), symbol);
    return symbol;
}

void CSimMarket::ListContracts()
{
    const LONG today = SimTradingDayOnOrAfter(m_nDate);
    int year = today / 10000;
    int month = today / 100 % 100;
    // The front month rolls the day after its third Wednesday; on that day itself it is still
    // listed. With today 20241219 and the third Wednesday 20241218, month becomes 13 and wraps to
    // month 1 of 2025.
    if (today > SimThirdWednesday(year, month) && ++month > 12) {
        month = 1;
        ++year;
    }
    for (const CSimProduct& product : m_universe.m_products) {
        // An option product needs its underlying among the instruments already added, since the
        // strikes are centred on that index's reference.
        const int underlying = Find(product.m_strUnderlying);
        LONGLONG center = 0;
        const double indexRef = product.m_bOption ? IndexRef(underlying, today) : 0;
        if (product.m_bOption) {
            const double points = indexRef / Pow10(m_instruments[underlying].m_nDecimals);
            // The strike nearest the index: a reference of 2234567 with 2 decimals is 22345.67
            // points, and with a step of 100 the centre is 223 * 100 = 22300.
            center = std::llround(points / static_cast<double>(product.m_nStrikeStep)) * product.m_nStrikeStep;
        }
        for (int i = 0; i < product.m_nMonths; ++i) {
            // Counted from zero so that the year carries over: month 11 with i = 3 gives 13, which
            // is one year on and month 13 % 12 + 1 = 2.
            const int y = year + (month - 1 + i) / 12;
            const int m = (month - 1 + i) % 12 + 1;
            CSimInstrument contract;
            contract.m_nKind = product.m_bOption ? SIM_KIND_OPTION : SIM_KIND_FUTURE;
            contract.m_strExchange = product.m_strExchange;
            contract.m_strProduct = product.m_strProduct;
            contract.m_nDecimals = product.m_nDecimals;
            contract.m_ticks = product.m_ticks;
            contract.m_nLimitPercent = product.m_nLimitPercent;
            contract.m_sessions = product.m_sessions;
            contract.m_nMultiplier = product.m_nMultiplier;
            contract.m_dActivity = product.m_dActivity;
            contract.m_nDailyVolume = product.m_nDailyVolume;
            contract.m_dBasis = product.m_dBasis;
            contract.m_dVolatility = product.m_dVolatility;
            contract.m_surface = product.m_surface;
            contract.m_nUnderlying = underlying;
            contract.m_nMonth = y * 100 + m;
            contract.m_nExpiry = SimThirdWednesday(y, m);
            // TradesOn refuses days before this one, so an option has at most 120 days of history
            // and a future 365.
            contract.m_nListed = SimAddDays(contract.m_nExpiry, product.m_bOption ? -120 : -365);
            const CString month6 = CString(std::to_string(contract.m_nMonth).c_str());
            const CString suffix = "." + product.m_strSuffix;
            if (!product.m_bOption) {
                contract.m_strCode = product.m_strProduct + month6 + suffix;
                contract.m_strName = product.m_strName + month6;
                contract.m_nBase = 1;
                // The continuous name of the i-th nearest month ("FITX*1.TF").
                m_byCode.emplace(std::string(product.m_strProduct + "*") + std::to_string(i + 1) + std::string(suffix),
                    AddInstrument(contract));
                continue;
            }
            // Gives up to 2 * m_nStrikes + 1 strikes with a call and a put each: a centre of
            // 22300, a step of 100 and m_nStrikes of 2 list 22100 to 22500, ten contracts. Strikes
            // of zero or less are left out.
            for (int s = -product.m_nStrikes; s <= product.m_nStrikes; ++s) {
                contract.m_nStrike = center + s * product.m_nStrikeStep;
                if (contract.m_nStrike <= 0)
                    continue;
                // The same instant at which ContractRef settles the contract, the close of the
                // trading day before.
                const LONGLONG settled = SimUtcMillis(SimPrevTradingDay(today), product.m_sessions.back().m_nEnd * 60000LL);
                // Strike, expiry, underlying and surface must be set by now, as OptionInput reads
                // them. Passing the reference as the index value too makes the day's move 1, so
                // the surface is read for an unmoved index. Call and put share the result.
                contract.m_dVolatility = OptionInput(contract, indexRef, indexRef, settled).m_dVolatility;
                const CString strike = CString(std::to_string(contract.m_nStrike).c_str());
                for (const BOOL call : {TRUE, FALSE}) {
                    contract.m_bCall = call;
                    contract.m_strCode = product.m_strProduct + month6 + (call ? "C" : "P") + strike + suffix;
                    contract.m_strName = product.m_strName + month6 + " " + strike + (call ? "買權" : "賣權");
                    AddInstrument(contract);
                }
            }
        }
    }
}

// A null code is looked up as the empty string; an unknown code gives -1.
int CSimMarket::Find(LPCTSTR code) const
{
    const auto found = m_byCode.find(code ? std::string(code) : std::string());
    return found == m_byCode.end() ? -1 : found->second;
}

// The share's own industry wins. Otherwise the first sector row whose member tag the instrument
// carries decides, so the order of m_sectors matters when it carries several.
CString CSimMarket::IndustryOf(int symbol) const
{
    if (symbol < 0 || symbol >= GetCount())
        return CString();
    const CSimInstrument& instrument = m_instruments[symbol];
    if (!instrument.m_strIndustry.IsEmpty())
        return instrument.m_strIndustry;
    for (const CSimSectorRow& row : m_universe.m_sectors) {
        const int sector = Find(row.m_strCode);
        // A sector must not be named as its own industry, and rows whose code is not listed are
        // passed over.
        if (sector < 0 || sector == symbol)
            continue;
        const CString& tag = m_instruments[sector].m_strMemberTag;
        if (!tag.IsEmpty() && std::find(instrument.m_tags.begin(), instrument.m_tags.end(), tag) != instrument.m_tags.end())
            return row.m_strName;
    }
    return CString();
}

// An ETF answers with its index, an option with a future on the same index, anything else with
// m_nUnderlying, which is -1 for a share.
int CSimMarket::UnderlyingOf(int symbol) const
{
    if (symbol < 0 || symbol >= GetCount())
        return -1;
    const CSimInstrument& instrument = m_instruments[symbol];
    if (instrument.m_nKind == SIM_KIND_ETF)
        return instrument.m_nTracks;
    if (instrument.m_nKind != SIM_KIND_OPTION)
        return instrument.m_nUnderlying;
    // Turns yyyymm into a running month count, so that distances hold across a year's end: 202412
    // gives 24300 and 202501 gives 24301, one apart, where plain subtraction would give 89.
    const auto months = [](LONG yyyymm) { return yyyymm / 100 * 12 + yyyymm % 100; };
    const auto monthsApart = [&](const CSimInstrument& future) {
        return std::abs(months(future.m_nMonth) - months(instrument.m_nMonth));
    };
    int nearest = -1;
    for (int i = 0; i < GetCount(); ++i) {
        const CSimInstrument& future = m_instruments[i];
        if (future.m_nKind != SIM_KIND_FUTURE || future.m_nUnderlying != instrument.m_nUnderlying)
            continue;
        // The option's own month settles it at once; otherwise the scan goes on for the nearest
        // month. The strict comparison below lets the earlier listed future win a tie, and -1 is
        // left if the index has no futures.
        if (future.m_nMonth == instrument.m_nMonth)
            return i;
        if (nearest < 0 || monthsApart(future) < monthsApart(m_instruments[nearest]))
            nearest = i;
    }
    return nearest;
}

// Day builders and bar queries share this test, so they agree on which days exist. The listing day
// and the expiry day both count.
BOOL CSimMarket::TradesOn(const CSimInstrument& instrument, LONG date) const
{
    if (date < m_nAnchor || date > kLastDate || !SimIsTradingDay(date))
        return FALSE;
    if (instrument.m_nUnderlying >= 0)
        return date >= instrument.m_nListed && date <= instrument.m_nExpiry;
    return TRUE;
}

// Turns a daily bar into minute bars and trade counts that respect its open, high, low, close and
// volume. PLAN is scratch space the caller may reuse from one instrument to the next. With
// bClosesOnly the closes and volumes are the same as in a full plan, because the draws that are
// skipped come after theirs; keep that order when adding draws. Needs sessions of at least 3
// minutes.
void CSimMarket::PlanMinutes(const CSimInstrument& instrument, const CSimBar& daily, CMinutePlan& plan, BOOL bClosesOnly) const
{
    const int count = instrument.SessionMinutes();
    CSimRandom random(SimSeed(m_nSeed, instrument.m_strCode.GetString(), daily.m_nDate, SIM_PURPOSE_MINUTES));
    const LONGLONG open = daily.m_nOpen, high = daily.m_nHigh, low = daily.m_nLow, close = daily.m_nClose;

    // Volume heavier at the open and the close.
    std::vector<double>& shape = plan.m_shape;
    // Depends on the number of minutes alone, so a reused plan computes it again only when that
    // number changes.
    if (shape.size() != static_cast<size_t>(count)) {
        shape.resize(static_cast<size_t>(count));
        for (int k = 0; k < count; ++k) {
            const double u = 2.0 * (k + 0.5) / count - 1.0;
            // With 5 minutes, u is -0.8 in the first and 0 in the middle, so the weights are 2.28
            // and 1.
            shape[k] = 1.0 + 2.0 * u * u;
        }
    }
    // A bridge's spread with r minutes to go, r from 2 to the session's.
    std::vector<double>& spreads = plan.m_spreads;
    // Indexed by r directly, hence one element more than there are minutes; slots 0 and 1 are not
    // used.
    if (spreads.size() != static_cast<size_t>(count) + 1) {
        spreads.resize(static_cast<size_t>(count) + 1);
        for (int r = 2; r <= count; ++r) {
            const double remaining = r;
            spreads[r] = std::sqrt((remaining - 1) / remaining);
        }
    }
    std::vector<LONGLONG>& volumes = plan.m_volumes;
    // At least 2 units a minute, so that the first minute can be raised to two trades further down
    // and each trade still has a unit.
    SplitVolume(random, daily.m_nVolume, count, 2, shape.data(), volumes, plan.m_weights);
    // Counts run from 1 to this bound and average the activity: 3 trades a minute give a bound of
    // 5 and counts of 1 to 5. An activity of 1 or less gives one trade in each minute. The count
    // is also capped by the minute's volume, so that no trade is left without a unit.
    const ULONGLONG countBound = static_cast<ULONGLONG>(std::max(1.0, std::round(2 * instrument.m_dActivity - 1)));
    plan.m_counts.resize(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k)
        plan.m_counts[k] = static_cast<int>(std::min<LONGLONG>(volumes[k], 1 + static_cast<LONGLONG>(random.Below(countBound))));

    // The closes: Brownian bridges through the open, the high, the low and the
    // close, the high and the low each reached as some minute's close.
    std::vector<LONGLONG>& closes = plan.m_closes;
    closes.assign(static_cast<size_t>(count), 0);
    // The last minute is kept out of the draw because it belongs to the day's close.
    const int atHigh = static_cast<int>(random.Below(static_cast<ULONGLONG>(count - 1)));
    int atLow = static_cast<int>(random.Below(static_cast<ULONGLONG>(count - 2)));
    // Drawn from one slot fewer and moved past the high's, so that the two never share a minute
    // and the remaining minutes stay equally likely. With the high at 100, a draw of 100 becomes
    // 101.
    if (atLow >= atHigh)
        ++atLow;
    // The open stands at -1, before the first minute, so that minute's close can already differ
    // from it. The high and the low are then put in order of time, as the bridges run forward.
    std::pair<int, LONGLONG> anchors[4] = {{-1, open}, {atHigh, high}, {atLow, low}, {count - 1, close}};
    if (atLow < atHigh)
        std::swap(anchors[1], anchors[2]);
    const double spread = static_cast<double>(high - low);
    // The noise of one minute, never below a tick so that a narrow day still moves. A spread of
    // 160 over 256 minutes gives 0.7 * 160 / 16 = 7.
    const double step = std::max(static_cast<double>(instrument.TickAt(close)), 0.7 * spread / std::sqrt(count));
    // When the whole range lies on one tick, rounding can skip the band search for each minute; 0
    // sends each price through RoundToGrid.
    const LONGLONG tick = instrument.TickBetween(low, high);
    for (int a = 0; a < 3; ++a) {
        const int from = anchors[a].first, to = anchors[a + 1].first;
        const double target = static_cast<double>(anchors[a + 1].second);
        double x = static_cast<double>(anchors[a].second);
        for (int k = from + 1; k < to; ++k) {
            const double remaining = to - k + 1;
            // Moves by an equal share of the distance left, plus noise that shrinks near the
            // anchor. With 4 minutes to go, remaining is 5, so from 100 towards 110 the pull is 2.
            x += (target - x) / remaining + step * spreads[to - k + 1] * random.Normal();
            // The running value itself is held in the range, not just its rounded copy, so the
            // path cannot wander off and stick to an edge. Rounding may still step outside, hence
            // the second clamp.
            x = std::min(static_cast<double>(high), std::max(static_cast<double>(low), x));
            closes[k] = Clamp(tick != 0 ? CSimInstrument::RoundToTick(x, tick) : instrument.RoundToGrid(x), low, high);
        }
        // Anchors are written as they are, so the high, the low and the close appear exactly.
        closes[to] = anchors[a + 1].second;
    }

    plan.m_bars.resize(static_cast<size_t>(count));
    auto session = instrument.m_sessions.begin();
    int sessionFirst = 0;
    for (int k = 0; k < count; ++k) {
        CSimBar& bar = plan.m_bars[k];
        int& trades = plan.m_counts[k];
        // Walks the sessions along with k. With sessions 540 to 690 and 750 to 900, k = 150 uses
        // up the first one and lands on 750 + 150 - 150 = 750.
        while (session != instrument.m_sessions.end() && k - sessionFirst >= session->m_nEnd - session->m_nStart) {
            sessionFirst += session->m_nEnd - session->m_nStart;
            ++session;
        }
        bar.m_nDate = daily.m_nDate;
        bar.m_nTime = session != instrument.m_sessions.end() ? session->m_nStart + k - sessionFirst : -1;
        bar.m_nRef = daily.m_nRef;
        bar.m_nVolume = volumes[k];
        bar.m_nClose = closes[k];
        // Must stay ahead of the draws below: an index needs its members' closes and volumes and
        // nothing else.
        if (bClosesOnly) {
            bar.m_nOpen = bar.m_nHigh = bar.m_nLow = bar.m_nClose;
            continue;
        }
        // The first minute opens at the day's open, later ones within a tick of the close before.
        bar.m_nOpen = k == 0 ? open : Clamp(instrument.StepTicks(closes[k - 1], static_cast<int>(random.Below(3)) - 1), low, high);
        // One trade cannot be both an open and a different close. The first minute has to show the
        // day's open, so it gets a second trade; in other minutes the open gives way and takes the
        // close's price.
        if (k == 0 && trades == 1 && bar.m_nOpen != bar.m_nClose)
            trades = 2;
        if (trades == 1)
            bar.m_nOpen = bar.m_nClose;
        bar.m_nHigh = std::max(bar.m_nOpen, bar.m_nClose);
        bar.m_nLow = std::min(bar.m_nOpen, bar.m_nClose);
        // The first and last trades are the open and the close, so a high or low beyond them needs
        // a trade in between. Three trades leave room for one of the two, four for both;
        // TicksFromMinutes relies on this.
        if (trades >= 3) {
            const bool up = random.Uniform() < 0.4 && bar.m_nHigh < high;
            if (up)
                bar.m_nHigh = std::min(high, instrument.StepTicks(bar.m_nHigh, 1 + static_cast<int>(random.Below(2))));
            if ((trades >= 4 || !up) && random.Uniform() < 0.4 && bar.m_nLow > low)
                bar.m_nLow = std::max(low, instrument.StepTicks(bar.m_nLow, -1 - static_cast<int>(random.Below(2))));
        }
    }
}

// Makes trades that fold back to the planned bars: same open, high, low, close and volume in each
// minute. It has a seed purpose of its own, so its draws do not disturb those of the plan.
void CSimMarket::TicksFromMinutes(const CSimInstrument& instrument, const CMinutePlan& plan,
                                  std::vector<CSimTick>& ticks) const
{
    if (plan.m_bars.empty())
        return;
    const LONG date = plan.m_bars.front().m_nDate;
    CSimRandom random(SimSeed(m_nSeed, instrument.m_strCode.GetString(), date, SIM_PURPOSE_TICKS));
    const LONGLONG dayStart = SimUtcMillis(date, 0);
    std::vector<LONGLONG> offsets;
    std::vector<LONGLONG> volumes;
    std::vector<double> weights;
    for (size_t k = 0; k < plan.m_bars.size(); ++k) {
        const CSimBar& bar = plan.m_bars[k];
        const int count = plan.m_counts[k];
        offsets.resize(static_cast<size_t>(count));
        // Trades stay within the first 59 seconds of a minute; BuildIndex publishes at second 59,
        // after them.
        for (LONGLONG& offset : offsets)
            offset = static_cast<LONGLONG>(random.Below(59000));
        std::sort(offsets.begin(), offsets.end());
        SplitVolume(random, bar.m_nVolume, count, 1, nullptr, volumes, weights);

        const bool needHigh = bar.m_nHigh > std::max(bar.m_nOpen, bar.m_nClose);
        const bool needLow = bar.m_nLow < std::min(bar.m_nOpen, bar.m_nClose);
        const int middle = count - 2;
        int atHigh = -1, atLow = -1;
        // Slots 1 to count - 2 lie between the open and the close. PlanMinutes guarantees one when
        // a high or low stands out, so the bound is not zero.
        if (needHigh)
            atHigh = 1 + static_cast<int>(random.Below(static_cast<ULONGLONG>(middle)));
        if (needLow) {
            atLow = 1 + static_cast<int>(random.Below(static_cast<ULONGLONG>(middle)));
            // Moves the low to the next middle slot, wrapping at the end: with two slots, 1
            // becomes 2 and 2 becomes 1. When both stand out there are at least four trades, so
            // another slot exists.
            if (atLow == atHigh)
                atLow = atLow % middle + 1;
        }
        const LONGLONG minuteStart = dayStart + bar.m_nTime * 60000LL;
        LONGLONG price = bar.m_nOpen;
        for (int i = 0; i < count; ++i) {
            // Tested first so that a minute's only trade is its close. Trades without a fixed role
            // step at most one tick and stay within the bar, so they set no new high or low.
            if (i == count - 1)
                price = bar.m_nClose;
            else if (i == atHigh)
                price = bar.m_nHigh;
            else if (i == atLow)
                price = bar.m_nLow;
            else if (i > 0)
                price = Clamp(instrument.StepTicks(price, static_cast<int>(random.Below(3)) - 1), bar.m_nLow, bar.m_nHigh);
            ticks.push_back({minuteStart + offsets[i], price, volumes[i]});
        }
    }
}

// The weighted closes over the weighted base prices, scaled by the index's base. Weights 1 and 3,
// bases 100 and 50 and closes 110 and 50 give 260 / 250, so a base of 10000 becomes 10400. The
// result is not rounded to the grid; needs members with a weight.
double CSimMarket::IndexCloseFromMembers(const CSimInstrument& index, LONG date, CSimPaths& paths) const
{
    double sum = 0, denominator = 0;
    for (size_t i = 0; i < index.m_members.size(); ++i) {
        const CSimBar bar = paths.Get(index.m_members[i]).DailyBar(date);
        sum += index.m_weights[i] * static_cast<double>(bar.m_nClose);
        denominator += index.m_weights[i] * static_cast<double>(m_instruments[index.m_members[i]].m_nBase);
    }
    return static_cast<double>(index.m_nBase) * sum / denominator;
}

// The index's previous close for DATE, in the index's scaled units. A date without trading stands
// for the next trading day, and one outside the simulated range gives the base.
double CSimMarket::IndexRef(int symbol, LONG date, CSimPaths& paths) const
{
    const CSimInstrument& index = m_instruments[symbol];
    const LONG day = SimTradingDayOnOrAfter(date);
    if (day < m_nAnchor || day > kLastDate)
        return static_cast<double>(index.m_nBase);
    if (index.m_members.empty())
        return static_cast<double>(paths.Get(symbol).DailyBar(day).m_nRef);
    // The anchor has no day before it, so the members' own references take the place of their
    // closes.
    if (day == m_nAnchor) {
        double sum = 0, denominator = 0;
        for (size_t i = 0; i < index.m_members.size(); ++i) {
            sum += index.m_weights[i] * static_cast<double>(paths.Get(index.m_members[i]).DailyBar(day).m_nRef);
            denominator += index.m_weights[i] * static_cast<double>(m_instruments[index.m_members[i]].m_nBase);
        }
        return static_cast<double>(index.RoundToGrid(static_cast<double>(index.m_nBase) * sum / denominator));
    }
    // Daily bars are enough here. A held share is released in its closing minute, so its path's
    // close is also the close that its minutes end on.
    return static_cast<double>(index.RoundToGrid(IndexCloseFromMembers(index, SimPrevTradingDay(day), paths)));
}

// A simple yearly basis on the time left to minute 810 (13:30) of the expiry day, and none after
// it. An index of 20000 with a basis of 0.02 and half a year to go gives 20200. The result keeps
// the index's decimals.
double CSimMarket::Forward(const CSimInstrument& contract, double indexValue, LONGLONG utcMillis) const
{
    const double years = std::max(0.0, static_cast<double>(SimUtcMillis(contract.m_nExpiry, 810 * 60000LL) - utcMillis) /
                                           (365.0 * 86400000.0));
    return indexValue * (1.0 + contract.m_dBasis * years);
}

LONGLONG CSimMarket::ContractPrice(const CSimInstrument& contract, double indexValue, double indexRef,
                                   LONGLONG utcMillis) const
{
    if (contract.m_nKind == SIM_KIND_OPTION)
        return OptionQuote(contract, indexValue, indexRef, utcMillis).m_nPrice;
    const CSimInstrument& index = m_instruments[contract.m_nUnderlying];
    // Goes through index points because the two sides may be scaled differently: 2234567 with 2
    // decimals is 22345.67 points, then scaled by the contract's own decimals.
    const double points = Forward(contract, indexValue, utcMillis) / Pow10(index.m_nDecimals);
    return contract.RoundToGrid(points * Pow10(contract.m_nDecimals));
}

// Works in index points, as the strike does, so the forward is brought down from the index's scale
// first.
CSimOptionInput CSimMarket::OptionInput(const CSimInstrument& contract, double indexValue, double indexRef,
                                        LONGLONG utcMillis) const
{
    const CSimInstrument& index = m_instruments[contract.m_nUnderlying];
    const double forward = Forward(contract, indexValue, utcMillis) / Pow10(index.m_nDecimals);
    // Unlike in Forward, the time left never reaches zero, so that the formula and the surface
    // still get a positive time at and after expiry.
    const double years = std::max(1e-6, static_cast<double>(SimUtcMillis(contract.m_nExpiry, 810 * 60000LL) - utcMillis) /
                                            (365.0 * 86400000.0));
    const double strike = static_cast<double>(contract.m_nStrike);
    // The index against its reference, 1.01 for a rise of one percent; without a reference the
    // index counts as unmoved.
    const double move = indexRef > 0 ? indexValue / indexRef : 1.0;
    CSimOptionInput input =
        SimBlackInput(forward, strike, years, contract.m_surface.Volatility(strike, forward, years, move), contract.m_bCall);
    input.m_dRate = m_universe.m_dRate;
    return input;
}

CSimOptionQuote CSimMarket::OptionQuote(const CSimInstrument& contract, double indexValue, double indexRef,
                                        LONGLONG utcMillis) const
{
    CSimOptionQuote quote;
    quote.m_input = OptionInput(contract, indexValue, indexRef, utcMillis);
    quote.m_dFair = SimOptionPrice(quote.m_input);
    const double value = quote.m_dFair * Pow10(contract.m_nDecimals);
    const double half = HalfSpread(contract, value);
    const LONGLONG minimum = contract.TickAt(0);
    // A trade is never priced below one tick, however little the option is worth.
    quote.m_nPrice = std::max(minimum, contract.RoundToGrid(value));
    // The bid rounds down and the ask up, so rounding never narrows the spread. With a tick of 1,
    // an activity of 1 and a value of 0.3, half is about 1.0, so the bid falls to 0, the ask is 2
    // and the trade price is 1.
    quote.m_nBid = std::max<LONGLONG>(0, contract.FloorToGrid(static_cast<LONGLONG>(std::floor(value - half))));
    quote.m_nAsk = std::max(minimum, contract.CeilToGrid(static_cast<LONGLONG>(std::ceil(value + half))));
    return quote;
}

LONGLONG CSimMarket::ContractRef(const CSimInstrument& contract, LONG date)
{
    // The settlement of the day before: the fair price at its close.
    const double index = IndexRef(contract.m_nUnderlying, date);
    const LONGLONG at = SimUtcMillis(SimPrevTradingDay(date), contract.m_sessions.back().m_nEnd * 60000LL);
    // The reference serves as both index value and index reference, so the surface sees no move.
    return ContractPrice(contract, index, index, at);
}

// Gives the quote for any moment of a trading day, whether or not the option trades then, as the
// index is read between its published points. QUOTE is left alone when the answer is FALSE.
BOOL CSimMarket::GetOptionQuote(int symbol, LONGLONG utcMillis, CSimOptionQuote& quote)
{
    if (symbol < 0 || symbol >= GetCount() || m_instruments[symbol].m_nKind != SIM_KIND_OPTION)
        return FALSE;
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    const CSimInstrument& contract = m_instruments[symbol];
    const LONG date = SimLocalDate(utcMillis);
    if (!TradesOn(contract, date))
        return FALSE;
    const std::shared_ptr<const CSimDay> indexDay = DayLocked(contract.m_nUnderlying, date);
    if (!indexDay)
        return FALSE;
    const CSimInstrument& index = m_instruments[contract.m_nUnderlying];
    const double indexRef = IndexRef(contract.m_nUnderlying, date);
    const LONGLONG start = SimUtcMillis(date, index.m_sessions.front().m_nStart * 60000LL);
    quote = OptionQuote(contract, IndexAt(indexDay->m_ticks, indexRef, start, utcMillis), indexRef, utcMillis);
    return TRUE;
}

// Leaves the rate as SimBlackInput sets it; the market's own quotes put in the universe's m_dRate.
double CSimMarket::BlackPrice(double forward, double strike, double years, double volatility, BOOL call)
{
    return SimOptionPrice(SimBlackInput(forward, strike, years, volatility, call));
}

void CSimMarket::BuildPrimary(int symbol, LONG date, CSimDay& day)
{
    const CSimInstrument& instrument = m_instruments[symbol];
    day.m_daily = m_paths.Get(symbol).DailyBar(date);
    CMinutePlan plan;
    PlanMinutes(instrument, day.m_daily, plan);
    TicksFromMinutes(instrument, plan, day.m_ticks);
    // Moved out last, because TicksFromMinutes still reads the bars from the plan.
    day.m_minutes = std::move(plan.m_bars);
}

// A held share's day without its ticks, for a long history: the bar its ticks fold to.
CSimBar CSimMarket::HeldDailyBar(int symbol, LONG date)
{
    const CSimInstrument& instrument = m_instruments[symbol];
    CSimBar daily = m_paths.Get(symbol).DailyBar(date);
    CMinutePlan plan;
    // A full plan, not closes only: the minutes before the hold and the closing minute stay free,
    // and their opens, highs and lows count towards the day's.
    PlanMinutes(instrument, daily, plan);
    HoldMinutes(instrument, daily.m_nRef, plan.m_bars);
    FoldMinutes(plan.m_bars, daily);
    return daily;
}

// Runs through the members one at a time and adds each into per-minute sums, so just one member's
// plan is in memory. It is const and draws on the PATHS it is given, which lets PrepareDailyBars
// run it on several threads.
void CSimMarket::BuildIndex(int symbol, LONG date, CSimDay& day, CSimPaths& paths) const
{
    const CSimInstrument& index = m_instruments[symbol];
    const int count = index.SessionMinutes();
    std::vector<double> sums(static_cast<size_t>(count), 0.0);
    // An index's volume is its members' traded value, in ten thousands of the currency.
    std::vector<double> amounts(static_cast<size_t>(count), 0.0);
    const bool breadth = index.m_nKind == SIM_KIND_BREADTH;
    std::vector<CSimBreadth> counts(breadth ? static_cast<size_t>(count) : 0);
    double denominator = 0;
    CMinutePlan plan;
    std::vector<int> minutes(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k)
        minutes[static_cast<size_t>(k)] = index.MinuteAt(k);
    for (size_t i = 0; i < index.m_members.size(); ++i) {
        const CSimInstrument& member = m_instruments[index.m_members[i]];
        const CSimBar daily = paths.Get(index.m_members[i]).DailyBar(date);
        PlanMinutes(member, daily, plan, TRUE);
        // Held shares must weigh in at their limit here too, or the index would disagree with
        // their own days.
        if (HeldAtLimit(member))
            HoldMinutes(member, daily.m_nRef, plan.m_bars);
        const double weight = index.m_weights[i];
        denominator += weight * static_cast<double>(member.m_nBase);
        // One board lot of 1000 shares at 2 decimals gives 1000 / 100 / 10000 = 0.001. Five lots
        // at 60000, a price of 600.00, then add 300, which is 3000000 in currency.
        const double amountPerUnit = static_cast<double>(member.SharesPerVolumeUnit()) / Pow10(member.m_nDecimals) / 10000.0;
        // Until its first trade a member counts at its reference.
        LONGLONG last = daily.m_nRef;
        size_t next = 0;
        for (int k = 0; k < count; ++k) {
            const int minute = minutes[static_cast<size_t>(k)];
            // Takes in all of the member's minutes up to this one, so sessions may differ: trades
            // made while the index pauses are added at its next minute, and those after its last
            // minute are left out.
            while (next < plan.m_bars.size() && plan.m_bars[next].m_nTime <= minute) {
                last = plan.m_bars[next].m_nClose;
                amounts[k] += amountPerUnit * static_cast<double>(plan.m_bars[next].m_nVolume) * static_cast<double>(last);
                ++next;
            }
            sums[k] += weight * static_cast<double>(last);
            if (breadth) {
                CSimBreadth& b = counts[k];
                if (last > daily.m_nRef)
                    ++b.m_nUp;
                else if (last < daily.m_nRef)
                    ++b.m_nDown;
                else
                    ++b.m_nUnchanged;
                // Limit counts come on top of the up and down counts. Members without a limit are
                // skipped, as their LimitUp and LimitDown are not real prices.
                if (member.m_nLimitPercent != 0 && last == member.LimitUp(daily.m_nRef))
                    ++b.m_nLimitUp;
                if (member.m_nLimitPercent != 0 && last == member.LimitDown(daily.m_nRef))
                    ++b.m_nLimitDown;
            }
        }
    }
    // Published at the end of each minute, after every member's trades in it;
    // rounded as a running total, so that the day's volume loses no fractions.
    const LONGLONG dayStart = SimUtcMillis(date, 0);
    double amountSoFar = 0;
    LONGLONG publishedSoFar = 0;
    for (int k = 0; k < count; ++k) {
        const LONGLONG at = dayStart + index.MinuteAt(k) * 60000LL + 59000;
        if (breadth) {
            day.m_breadth.emplace_back(at, counts[k]);
            continue;
        }
        const double value = static_cast<double>(index.m_nBase) * sums[k] / denominator;
        amountSoFar += amounts[k];
        // Amounts of 0.4 in three minutes run to 0.4, 0.8 and 1.2, so the volumes are 0, 1 and 0;
        // rounding each alone would give 0 for the day.
        const LONGLONG volume = std::llround(amountSoFar) - publishedSoFar;
        publishedSoFar += volume;
        day.m_ticks.push_back({at, index.RoundToGrid(value), volume});
    }
    // A breadth day has counts and no prices, so there is nothing to fold and only the date is
    // set.
    if (breadth) {
        day.m_daily.m_nDate = date;
        return;
    }
    FoldTicks(date, static_cast<LONGLONG>(IndexRef(symbol, date, paths)), day.m_ticks, day);
}

void CSimMarket::BuildContract(int symbol, LONG date, CSimDay& day)
{
    const CSimInstrument& contract = m_instruments[symbol];
    const CSimInstrument& index = m_instruments[contract.m_nUnderlying];
    // Not null here: BuildDay has already found that the contract trades on DATE, which covers the
    // range and trading-day tests an index has to pass.
    const std::shared_ptr<const CSimDay> indexDay = DayLocked(contract.m_nUnderlying, date);
    const double indexRef = IndexRef(contract.m_nUnderlying, date);
    const LONGLONG ref = ContractRef(contract, date);
    LONGLONG up = contract.LimitUp(ref), down = contract.LimitDown(ref);
    if (contract.m_nKind == SIM_KIND_OPTION) {
        // TAIFEX bounds an option's move by a share of the index, not of its own price.
        const double move = indexRef * contract.m_nLimitPercent / 100.0 * Pow10(contract.m_nDecimals) / Pow10(index.m_nDecimals);
        // An index reference of 2200000 with 2 decimals, 10 percent and a contract with 1 decimal
        // give a move of 22000, or 2200 points. An option at 150 may then rise to 22150, while its
        // lower limit stops at one tick.
        up = contract.FloorToGrid(ref + static_cast<LONGLONG>(move));
        down = std::max(contract.TickAt(0), contract.CeilToGrid(ref - static_cast<LONGLONG>(move)));
    }

    CSimRandom random(SimSeed(m_nSeed, contract.m_strCode.GetString(), date, SIM_PURPOSE_TICKS));
    const int count = contract.SessionMinutes();
    const bool future = contract.m_nKind == SIM_KIND_FUTURE;
    // A month's options trade at the same moments, so that its chain always
    // stands at one instant; each its own volumes.
    CSimRandom chain(SimSeed(m_nSeed, ChainName(contract), date, SIM_PURPOSE_TICKS));
    CSimRandom& timing = future ? random : chain;
    const ULONGLONG countBound = static_cast<ULONGLONG>(std::max(1.0, std::round(2 * contract.m_dActivity - 1)));
    // Twice the mean size, as 1 + Below(bound) averages about half of it. A daily volume of 60000
    // over 300 minutes with an activity of 20 means 6000 trades and a bound of 20, so sizes of 1
    // to 20.
    const ULONGLONG volumeBound = static_cast<ULONGLONG>(
        std::max<LONGLONG>(1, 2 * contract.m_nDailyVolume / std::max<LONGLONG>(1, std::llround(count * contract.m_dActivity))));
    const double noiseStep = indexRef * 0.00015;
    const std::vector<CSimTick>& points = indexDay->m_ticks;
    const LONGLONG dayStart = SimUtcMillis(date, 0);
    double noise = 0;
    const LONGLONG start = SimUtcMillis(date, index.m_sessions.front().m_nStart * 60000LL);
    std::vector<LONGLONG> offsets;
    for (int k = 0; k < count; ++k) {
        // The future's drift from its fair value fades by 15 percent a minute while new noise
        // comes in, so it wanders around the index without leaving it.
        if (future)
            noise = 0.85 * noise + noiseStep * random.Normal();
        // With a bound of 5 a future trades 1 to 5 times a minute and an option 0 to 5 times. All
        // draws from the chain's generator, the offsets included, must depend on product and month
        // alone, or the chain's contracts would fall out of step.
        const int trades = static_cast<int>(future ? 1 + timing.Below(countBound) : timing.Below(countBound + 1));
        offsets.resize(static_cast<size_t>(trades));
        for (LONGLONG& offset : offsets)
            offset = static_cast<LONGLONG>(timing.Below(59000));
        std::sort(offsets.begin(), offsets.end());
        for (const LONGLONG offset : offsets) {
            const LONGLONG at = dayStart + contract.MinuteAt(k) * 60000LL + offset;
            const double value = IndexAt(points, indexRef, start, at);
            LONGLONG price = 0;
            if (future) {
                price = contract.StepTicks(ContractPrice(contract, value + noise, indexRef, at),
                                           static_cast<int>(random.Below(3)) - 1);
            } else {
                const CSimOptionQuote quote = OptionQuote(contract, value, indexRef, at);
                price = quote.m_nPrice;
                // One quote for each tick in the same order, so the two lists share their indexes;
                // futures leave m_quotes empty.
                day.m_quotes.emplace_back(quote.m_nBid, quote.m_nAsk);
            }
            price = Clamp(price, down, up);
            const LONGLONG volume = 1 + static_cast<LONGLONG>(random.Below(volumeBound));
            day.m_ticks.push_back({at, price, volume});
        }
    }
    // An option may go a whole day without a trade; its bar then has the reference and no prices.
    FoldTicks(date, ref, day.m_ticks, day);
    // Set here and not by Settle, whose limits would come from the option's own price.
    day.m_nLimitUp = up;
    day.m_nLimitDown = down;
}

// Builds without storing the result, and returns null when there is no trading. The caller must
// hold m_lock, since m_paths and, for a contract, the index's cached day are used.
std::shared_ptr<const CSimDay> CSimMarket::BuildDay(int symbol, LONG date)
{
    const CSimInstrument& instrument = m_instruments[symbol];
    if (IsMemberIndex(instrument))
        return BuildIndexDay(symbol, date, m_paths);
    if (!TradesOn(instrument, date))
        return nullptr;
    auto day = std::make_shared<CSimDay>();
    if (instrument.m_nUnderlying >= 0)
        BuildContract(symbol, date, *day);
    else {
        BuildPrimary(symbol, date, *day);
        Settle(instrument, *day);
    }
    return day;
}

// Changes nothing of the market itself, only PATHS, so it needs no lock as long as each thread
// brings its own.
std::shared_ptr<const CSimDay> CSimMarket::BuildIndexDay(int symbol, LONG date, CSimPaths& paths) const
{
    const CSimInstrument& index = m_instruments[symbol];
    if (!TradesOn(index, date))
        return nullptr;
    auto day = std::make_shared<CSimDay>();
    BuildIndex(symbol, date, *day, paths);
    Settle(index, *day);
    return day;
}

// The caller holds m_lock. Null days are cached as well, so a closed day is not examined twice.
std::shared_ptr<const CSimDay> CSimMarket::DayLocked(int symbol, LONG date)
{
    const auto key = std::make_pair(symbol, date);
    const auto found = m_dayCache.find(key);
    if (found != m_dayCache.end())
        return found->second;
    // Building a contract comes back here for its index and changes m_dayCache, so the iterator
    // above must not be used afterwards and the size is checked only now.
    std::shared_ptr<const CSimDay> day = BuildDay(symbol, date);
    // The whole cache goes at once; days already handed out live on through their shared pointers.
    if (m_dayCache.size() >= kCacheLimit)
        m_dayCache.clear();
    m_dayCache.emplace(key, day);
    return day;
}

std::shared_ptr<const CSimDay> CSimMarket::GetDay(int symbol, LONG date)
{
    if (symbol < 0 || symbol >= GetCount())
        return nullptr;
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return DayLocked(symbol, date);
}

BOOL CSimMarket::GetDailyBar(int symbol, LONG date, CSimBar& bar)
{
    if (symbol < 0 || symbol >= GetCount())
        return FALSE;
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    const CSimInstrument& instrument = m_instruments[symbol];
    if (instrument.m_nKind == SIM_KIND_BREADTH || !TradesOn(instrument, date))
        return FALSE;
    // Bars with a path of their own come straight from it, without minutes or ticks. Held shares
    // need their minutes, because the hold changes the day's high and low.
    if (!instrument.IsDerived()) {
        bar = HeldAtLimit(instrument) ? HeldDailyBar(symbol, date) : m_paths.Get(symbol).DailyBar(date);
        return TRUE;
    }
    const auto key = std::make_pair(symbol, date);
    const auto found = m_foldedDaily.find(key);
    if (found != m_foldedDaily.end()) {
        bar = found->second;
        return TRUE;
    }
    // Contracts' days are built and dropped, so that a long history does not
    // keep every tick; indices stay cached for the contracts that follow them.
    const std::shared_ptr<const CSimDay> day = instrument.m_nUnderlying >= 0 ? BuildDay(symbol, date) : DayLocked(symbol, date);
    if (!day)
        return FALSE;
    // Checked after the build, just before the insert, so the cache never grows past its limit.
    if (m_foldedDaily.size() >= kFoldedLimit)
        m_foldedDaily.clear();
    m_foldedDaily.emplace(key, day->m_daily);
    bar = day->m_daily;
    return TRUE;
}

// Applies the same tests as GetDailyBar but builds nothing and takes no lock.
BOOL CSimMarket::HasDailyBar(int symbol, LONG date) const
{
    if (symbol < 0 || symbol >= GetCount())
        return FALSE;
    const CSimInstrument& instrument = m_instruments[symbol];
    return instrument.m_nKind != SIM_KIND_BREADTH && TradesOn(instrument, date);
}

// BARS is emptied even when the answer is FALSE. TRUE means that the request made sense; the list
// may still be empty, for example before a contract's listing.
BOOL CSimMarket::GetDailyBars(int symbol, LONG from, LONG to, std::vector<CSimBar>& bars)
{
    bars.clear();
    if (symbol < 0 || symbol >= GetCount() || from > to)
        return FALSE;
    // Comes first so that the loop below finds an index's missing days already folded.
    PrepareDailyBars(symbol, from, to);
    from = std::max(from, m_nAnchor);
    to = std::min(to, kLastDate);
    CSimBar bar;
    for (LONG date = SimTradingDayOnOrAfter(from); date <= to; date = SimNextTradingDay(date)) {
        if (GetDailyBar(symbol, date, bar))
            bars.push_back(bar);
    }
    return TRUE;
}

void CSimMarket::PrepareDailyBars(int symbol, LONG from, LONG to)
{
    if (symbol < 0 || symbol >= GetCount())
        return;
    const CSimInstrument& index = m_instruments[symbol];
    // Other instruments have bars of their own path or depend on cached index days, so they are
    // left to GetDailyBar.
    if (!IsMemberIndex(index) || index.m_nKind == SIM_KIND_BREADTH)
        return;
    std::vector<LONG> dates;
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        const LONG last = std::min(to, kLastDate);
        for (LONG date = SimTradingDayOnOrAfter(std::max(from, m_nAnchor)); date <= last; date = SimNextTradingDay(date)) {
            const auto key = std::make_pair(symbol, date);
            // Days in either cache are skipped, as GetDailyBar answers from both without building.
            if (TradesOn(index, date) && !m_foldedDaily.contains(key) && !m_dayCache.contains(key))
                dates.push_back(date);
        }
    }
    // The library may report 0 when it does not know the number of processors.
    const size_t hardware = std::max(1u, std::thread::hardware_concurrency());
    // 20 missing days on 8 processors give min(8, 8, 20 / 4) = 5 workers, this thread among them.
    const size_t workers = std::min({kPrepareWorkers, hardware, dates.size() / kPrepareDaysEach});
    if (workers < 2)
        return;
    // The days are made without the lock, each worker on paths of its own:
    // the feed keeps its pace meanwhile.
    std::vector<CSimBar> bars(dates.size());
    // Hands out each index once, so no two workers write the same element of bars and the vector
    // needs no lock.
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // Paths made from the same instruments and seed, kept apart because reading a bar from
        // them may change them.
        CSimPaths paths(m_instruments, m_nSeed);
        for (size_t i = next++; i < dates.size(); i = next++)
            bars[i] = BuildIndexDay(symbol, dates[i], paths)->m_daily;
    };
    {
        // The jthreads join when this block ends, so all bars are finished before the lock is
        // taken and they are stored.
        std::vector<std::jthread> threads;
        threads.reserve(workers);
        try {
            // Starts at 1 because this thread takes a share itself.
            for (size_t t = 1; t < workers; ++t)
                threads.emplace_back(work);
        } catch (const std::system_error&) {
            // Fewer threads than asked: those that started and this one share the days.
        }
        work();
    }
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    for (size_t i = 0; i < dates.size(); ++i) {
        if (m_foldedDaily.size() >= kFoldedLimit)
            m_foldedDaily.clear();
        // If another caller folded the same day meanwhile, emplace keeps that entry.
        m_foldedDaily.emplace(std::make_pair(symbol, dates[i]), bars[i]);
    }
}

// The date seeds the draws, so asking again for a day gives the same news. Days without trading
// have news too, as only the simulated range is checked.
void CSimMarket::GetNews(LONG date, std::vector<CSimNews>& news)
{
    news.clear();
    if (date < m_nAnchor || date > kLastDate || m_universe.m_headlines.empty())
        return;
    std::vector<int> stocks;
    for (int i = 0; i < GetCount(); ++i) {
        if (m_instruments[i].m_nKind == SIM_KIND_STOCK || m_instruments[i].m_nKind == SIM_KIND_ETF)
            stocks.push_back(i);
    }
    if (stocks.empty())
        return;
    CSimRandom random(SimSeed(m_nSeed, "news", date, SIM_PURPOSE_NEWS));
    // At least 1, so that the draw has a valid bound. With 480 and 840 the minutes run from 480 to
    // 839.
    const int span = std::max(1, m_universe.m_nNewsLast - m_universe.m_nNewsFirst);
    for (int i = 0; i < m_universe.m_nNewsPerDay; ++i) {
        CSimNews item;
        const LONGLONG minute = m_universe.m_nNewsFirst + static_cast<LONGLONG>(random.Below(static_cast<ULONGLONG>(span)));
        item.m_nTime = SimUtcMillis(date, minute * 60000 + static_cast<LONGLONG>(random.Below(60000)));
        item.m_nSymbol = stocks[random.Below(stocks.size())];
        std::string text = m_universe.m_headlines[random.Below(m_universe.m_headlines.size())];
        const CSimInstrument& stock = m_instruments[item.m_nSymbol];
        for (const auto& [field, value] : {std::pair<std::string, std::string>{"{name}", stock.m_strName.GetString()},
                                           std::pair<std::string, std::string>{"{code}", stock.m_strCode.GetString()}}) {
            // The search goes on behind the inserted value, so a value that contains the field
            // itself cannot make the loop endless.
            for (size_t at = text.find(field); at != std::string::npos; at = text.find(field, at + value.size()))
                text.replace(at, field.size(), value);
        }
        item.m_strHeadline = std::move(text);
        news.push_back(std::move(item));
    }
    // Items were drawn in random time order. The stable sort keeps equal times in the order drawn,
    // so the list comes out the same each time.
    std::stable_sort(news.begin(), news.end(), [](const CSimNews& a, const CSimNews& b) { return a.m_nTime < b.m_nTime; });
}
