/*
 * Turns one day's trades, order books and statistics events into running totals and, from those,
 * into lists of timed records. The constructor gives an instrument one state, shared by the
 * indices it is a member of and by its own list, and Add routes events to it by symbol. Trades and
 * books move the totals; an index's lists are written only when a statistics event for it arrives,
 * while a stock or future with a list of its own is stamped at each trade. Totals move by the
 * difference from the state before, so events must come once each and in time order. CatchUp
 * replays the day so far, and GetList hands out the results.
 */
#include "outside/simmarket/SimMarketStats.h"

#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimFeed.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>

namespace {

const char* const kIndexCodes[] = {"TSE.TW", "OTC.TW", "TSE23.TW", "TSE28.TW", "TW50.TW"};
const char* const kSnapshotCode = "TSEADV.TW";
const char* const kSnapshotIndex = "TSE.TW";
const char* const kSecondLineCodes[] = {"000001.SH", "399001.SZ"};

// The lists of the flows, in the order of CIndex::m_flows; list 2 is list 33's.
const int kFlowLists[] = {33, 34, 35, 36, 37, 63};
const int kHeavyCount = 10;
// The flows of the opening and closing periods (lists 36 and 37).
const unsigned kOpeningFlow = 8u;
// Each period's value is the bit of its list's position in kFlowLists: list 36 stands at position
// 3, hence 8, and list 37 at position 4, hence 16. Moving a list in that table means moving its
// bit here and in the constructor's masks.
const unsigned kClosingFlow = 16u;
const int kOpeningMinutes = 1;
const int kClosingMinutes = 5;

// These must be the lists StampIndex writes. GetList consults them to tell a list that has no
// record yet from one the index does not have.
const std::vector<int> kIndexLists = {2, 33, 34, 35, 36, 37, 63, 4, 6, 7, 8, 19, 20, 26, 44, 45};
const std::vector<int> kSnapshotLists = {11, 12, 13, 14, 15, 16, 17, 18, 23};
const std::vector<int> kSecondLineLists = {11};
const std::vector<int> kShareLists = {2};
const std::vector<int> kFutureLists = {2, SIM_LIST_INNERVALUE};
const std::vector<int> kNoLists;

template <size_t N> bool IsOneOf(const CString& code, const char* const (&codes)[N])
{
    return std::any_of(std::begin(codes), std::end(codes), [&](const char* c) { return code == c; });
}

// Negative values become 0 and values beyond INT_MAX stay at INT_MAX, so a large total saturates
// instead of wrapping when it is narrowed to a record's int.
int Clamp(LONGLONG value)
{
    return static_cast<int>(std::clamp<LONGLONG>(value, 0, INT_MAX));
}

// Field 47, the time in seconds of the day, goes first because PutMinute compares records by their
// first value alone. The caller's values must fit the record's arrays beside it; the longest
// record here has twelve of them, thirteen fields with the time.
CSimStatRecord Record(int nTime, std::initializer_list<std::pair<short, LONGLONG>> values)
{
    CSimStatRecord record;
    record.m_nFields[0] = 47;
    record.m_nValues[0] = nTime;
    record.m_nCount = 1;
    for (const auto& [field, value] : values) {
        record.m_nFields[record.m_nCount] = field;
        record.m_nValues[record.m_nCount] = Clamp(value);
        ++record.m_nCount;
    }
    return record;
}

// The minute's record is renewed until the next minute's first one.
void PutMinute(std::vector<CSimStatRecord>& list, const CSimStatRecord& record)
{
    if (!list.empty() && list.back().m_nValues[0] == record.m_nValues[0])
        list.back() = record;
    else
        list.push_back(record);
}

// The average carries two implied decimals and is cut, not rounded: a volume of 10 over 3 orders
// gives 333, meaning 3.33. No orders give 0 rather than a division by zero.
LONGLONG Average(LONGLONG volume, LONGLONG count)
{
    return count > 0 ? 100 * volume / count : 0;
}

} // namespace

// A field the record lacks gives the smallest int, which no value stored by Record can equal, as
// Clamp lets nothing below 0 through.
int CSimStatRecord::Get(int nField) const
{
    for (int i = 0; i < m_nCount; ++i) {
        if (m_nFields[i] == nField)
            return m_nValues[i];
    }
    return static_cast<int>(0x80000000u);
}

const std::vector<int>& CSimMarketStats::ListsOf(const CSimInstrument& instrument)
{
    const CString& code = instrument.m_strCode;
    if (IsOneOf(code, kIndexCodes))
        return kIndexLists;
    if (code == kSnapshotCode)
        return kSnapshotLists;
    if (IsOneOf(code, kSecondLineCodes))
        return kSecondLineLists;
    return kNoLists;
}

// Besides naming the lists, a non-empty answer makes the constructor keep a flow of its own for
// the instrument, so adding a kind here also adds its state.
const std::vector<int>& CSimMarketStats::TradeListsOf(const CSimInstrument& instrument)
{
    if (instrument.m_nKind == SIM_KIND_STOCK && instrument.m_strExchange == "TWSE")
        return kShareLists;
    if (instrument.m_nKind == SIM_KIND_FUTURE && instrument.m_strExchange == "TAIFEX")
        return kFutureLists;
    return kNoLists;
}

BOOL CSimMarketStats::IsSnapshot(const CSimInstrument& instrument)
{
    return instrument.m_strCode == kSnapshotCode;
}

// The market is held by reference, since it cannot be copied, and must outlive this object. Both
// symbol tables are sized to the listing once and start at -1, which the event handlers and
// GetList take as nothing kept for that symbol.
CSimMarketStats::CSimMarketStats(CSimMarket& market, LONG date)
    : m_market(market)
    , m_nDate(date)
    , m_memberSlot(static_cast<size_t>(market.GetCount()), -1)
    , m_bySymbol(static_cast<size_t>(market.GetCount()), {-1, -1})
    , m_nDayStart(SimUtcMillis(date, 0))
    , m_nDayEnd(SimUtcMillis(SimAddDays(date, 1), 0))
{
    for (int symbol = 0; symbol < market.GetCount(); ++symbol) {
        const CSimInstrument& instrument = market.GetInstrument(symbol);
        if (!IsOneOf(instrument.m_strCode, kIndexCodes))
            continue;
        CIndex index;
        index.m_members = instrument.m_members;
        index.m_nSymbol = symbol;
        // The members' weighted base prices are the divisor ValueNow uses: with all members at
        // their base price the index stands at its own base.
        for (size_t i = 0; i < index.m_members.size(); ++i)
            index.m_dBaseWeight += instrument.m_weights[i] * static_cast<double>(market.GetInstrument(index.m_members[i]).m_nBase);
        // Session times are minutes of the day. A session from 540 to 810 puts the opening period
        // before minute 541 and the closing period from minute 805 on.
        if (!instrument.m_sessions.empty()) {
            index.m_nOpeningEnd = SimUtcMillis(date, (instrument.m_sessions.front().m_nStart + kOpeningMinutes) * 60000LL);
            index.m_nClosingStart = SimUtcMillis(date, (instrument.m_sessions.back().m_nEnd - kClosingMinutes) * 60000LL);
        }
        const size_t count = index.m_members.size();
        std::vector<size_t> byWeight(count);
        std::iota(byWeight.begin(), byWeight.end(), 0);
        // The sort is stable so that members of equal weight keep their listing order and fall
        // into the same halves and the same top group on every run.
        std::stable_sort(byWeight.begin(), byWeight.end(),
            [&](size_t a, size_t b) { return instrument.m_weights[a] > instrument.m_weights[b]; });
        // byWeight gives the member at each rank; this is its inverse, the rank of each member,
        // which the masks below need.
        std::vector<size_t> rank(count);
        for (size_t r = 0; r < count; ++r)
            rank[byWeight[r]] = r;
        const int slot = static_cast<int>(m_indices.size());
        for (size_t i = 0; i < count; ++i) {
            // Bit f of the mask says the member counts in m_flows[f]: 1 for all members, 2 for the
            // heavier half, 4 for the lighter, 32 for the ten heaviest. With 5 members, ranks 0 to
            // 2 get bit 2 and ranks 3 and 4 get bit 4. The period bits are not set here, as they
            // depend on the event's time.
            const unsigned mask = 1u | (rank[i] < (count + 1) / 2 ? 2u : 4u) | (rank[i] < kHeavyCount ? 32u : 0u);
            m_members[static_cast<size_t>(MemberSlot(index.m_members[i]))].m_of.emplace_back(slot, mask);
        }
        // Members start with their last price at the reference, so all of them count as unchanged.
        // This must agree with BreadthPart, because OnTick only adds differences to it.
        index.m_breadth[2] = static_cast<LONGLONG>(count);
        std::copy(std::begin(index.m_breadth), std::end(index.m_breadth), index.m_continuousBreadth);
        // The first number is the kind of state and the second its place in that kind's vector: 0
        // an index, 1 a snapshot, 2 a second line, 3 an instrument with its own list. Places are
        // kept instead of pointers because the vectors still grow.
        m_bySymbol[static_cast<size_t>(symbol)] = {0, slot};
        m_indices.push_back(std::move(index));
    }
    // A second pass is needed because a snapshot refers to its index's slot, and the index may be
    // listed after it.
    for (int symbol = 0; symbol < market.GetCount(); ++symbol) {
        const CSimInstrument& instrument = market.GetInstrument(symbol);
        if (instrument.m_strCode == kSnapshotCode) {
            const int base = market.Find(kSnapshotIndex);
            // Without its index the snapshot keeps the kind -1, so its statistics events are
            // passed over and GetList gives nullptr.
            if (base < 0 || m_bySymbol[static_cast<size_t>(base)].first != 0)
                continue;
            CSnapshot snapshot;
            snapshot.m_nIndex = m_bySymbol[static_cast<size_t>(base)].second;
            m_bySymbol[static_cast<size_t>(symbol)] = {1, static_cast<int>(m_snapshots.size())};
            m_snapshots.push_back(std::move(snapshot));
        } else if (IsOneOf(instrument.m_strCode, kSecondLineCodes)) {
            CSecondLine line{0, 0, -1,
                CSimRandom(SimSeed(market.GetSeed(), instrument.m_strCode.GetString(), date, SIM_PURPOSE_STATS)), {}};
            if (std::shared_ptr<const CSimDay> day = market.GetDay(symbol, date))
                line.m_nLast = day->m_daily.m_nRef;
            m_bySymbol[static_cast<size_t>(symbol)] = {2, static_cast<int>(m_lines.size())};
            m_lines.push_back(std::move(line));
        } else if (!TradeListsOf(instrument).empty()) {
            const int own = static_cast<int>(m_own.size());
            m_members[static_cast<size_t>(MemberSlot(symbol))].m_nOwn = own;
            m_bySymbol[static_cast<size_t>(symbol)] = {3, own};
            COwnFlow flow;
            if (instrument.m_nKind == SIM_KIND_FUTURE && instrument.m_nUnderlying >= 0) {
                const int decimals = market.GetInstrument(instrument.m_nUnderlying).m_nDecimals;
                // Converts the underlying's price units to the future's. With 2 decimals on the
                // index and 0 on the future the scale is 0.01, and an index price of 1712345 is
                // recorded as 17123.
                flow.m_dInnerScale = std::pow(10.0, instrument.m_nDecimals - decimals);
                m_futuresOf[instrument.m_nUnderlying].push_back(own);
            }
            m_own.push_back(std::move(flow));
        }
    }
}

// Makes the state on first request and returns the same slot afterwards, so a stock in several
// indices that also has its own list is tracked once.
int CSimMarketStats::MemberSlot(int symbol)
{
    int& slot = m_memberSlot[static_cast<size_t>(symbol)];
    if (slot >= 0)
        return slot;
    slot = static_cast<int>(m_members.size());
    CMember state;
    const CSimInstrument& stock = m_market.GetInstrument(symbol);
    if (std::shared_ptr<const CSimDay> day = m_market.GetDay(symbol, m_nDate)) {
        state.m_nRef = day->m_daily.m_nRef;
        state.m_nLimitUp = day->m_nLimitUp;
        state.m_nLimitDown = day->m_nLimitDown;
    }
    // With a limit percentage of 0 the instrument has no price limits, and this flag keeps its
    // limit prices out of every comparison.
    state.m_bLimits = stock.m_nLimitPercent != 0;
    state.m_nLast = state.m_nRef;
    // The assumed size of one order is an eighth of the book's depth, at least 1 so that Orders
    // can divide by it.
    state.m_nOrderUnit = std::max<LONGLONG>(1, stock.BookDepth() / 8);
    // Turns price times volume into units of NT$10,000. With a lot of 1000 and 2 decimals the
    // scale is 0.001, so 5 lots at 60000 (600.00) come to 300 units, or NT$3,000,000.
    state.m_dAmountScale = static_cast<double>(stock.m_nLotSize) / std::pow(10.0, stock.m_nDecimals) / 10000.0;
    m_members.push_back(state);
    return slot;
}

// Replays the day's events from its start. Without pStop it takes those before utcMillis; with it,
// also those at utcMillis up to but not including the event equal to *pStop, which is left for the
// caller to add. If no event equals it, everything through utcMillis is added.
void CSimMarketStats::CatchUp(LONGLONG utcMillis, const CSimEvent* pStop)
{
    // A minute at a time, so that a late start does not hold the whole morning's events.
    CSimFeed feed(m_market, SimUtcMillis(m_nDate, 0));
    std::vector<CSimEvent> events;
    const LONGLONG end = pStop != nullptr ? utcMillis + 1 : utcMillis;
    for (LONGLONG at = SimUtcMillis(m_nDate, 0); at < end;) {
        // Both ends of a step are inclusive, hence the -1: with the end 90000 ms into the day the
        // steps reach 59999 and then 89999, and no moment is pulled twice.
        const LONGLONG upTo = std::min(at + 60000, end) - 1;
        events.clear();
        feed.Pull(upTo, events);
        for (const CSimEvent& event : events) {
            if (pStop != nullptr && event.m_nTime == utcMillis && event == *pStop)
                return;
            Add(event);
        }
        at = upTo + 1;
    }
}

void CSimMarketStats::Add(const CSimEvent& event)
{
    // The handlers index their tables by symbol without checking again, and the totals belong to
    // one day alone, so this test has to come first.
    if (event.m_nSymbol < 0 || event.m_nSymbol >= static_cast<int>(m_memberSlot.size())
        || event.m_nTime < m_nDayStart || event.m_nTime >= m_nDayEnd)
        return;
    switch (event.m_nKind) {
    case SIM_EVENT_TICK:
        OnTick(event);
        break;
    case SIM_EVENT_BOOK:
        OnBook(event);
        break;
    case SIM_EVENT_STATS:
        OnStats(event);
        break;
    default:
        break;
    }
}

void CSimMarketStats::OnTick(const CSimEvent& event)
{
    const int slot = m_memberSlot[static_cast<size_t>(event.m_nSymbol)];
    // This comes before the slot test because an underlying index usually has no member slot and
    // would otherwise return before its futures get their value.
    const auto futures = m_futuresOf.find(event.m_nSymbol);
    if (futures != m_futuresOf.end()) {
        const int minute = static_cast<int>((event.m_nTime - m_nDayStart) / 1000) / 60 * 60;
        for (int own : futures->second) {
            COwnFlow& flow = m_own[static_cast<size_t>(own)];
            const LONGLONG value = std::llround(static_cast<double>(event.m_nPrice) * flow.m_dInnerScale);
            PutMinute(flow.m_inner, Record(minute, {{48, value}}));
        }
    }
    if (slot < 0) {
        const auto [kind, place] = m_bySymbol[static_cast<size_t>(event.m_nSymbol)];
        if (kind == 2)
            m_lines[static_cast<size_t>(place)].m_nLast = event.m_nPrice;
        return;
    }
    CMember& member = m_members[static_cast<size_t>(slot)];
    const LONGLONG price = event.m_nPrice;
    const LONGLONG volume = std::max<LONGLONG>(0, event.m_nVolume);
    const LONGLONG bid = member.m_bid[0].m_nPrice;
    const LONGLONG ask = member.m_ask[0].m_nPrice;
    // A trade at or beyond a quote belongs to that side. One inside the spread is judged against
    // the previous trade: with 100 bid, 102 asked and a last price of 100, a trade at 101 counts
    // as at the ask. At an unchanged price it counts for neither side. It therefore needs m_nLast
    // from before this tick.
    BOOL bAtAsk = ask > 0 && price >= ask;
    BOOL bAtBid = !bAtAsk && bid > 0 && price <= bid;
    if (!bAtAsk && !bAtBid) {
        bAtAsk = price > member.m_nLast;
        bAtBid = price < member.m_nLast;
    }
    // Places 0, 1 and 4 are above, below and at the reference. Places 2 and 3 are for the limits
    // and are filled in addition, so volume at the upper limit counts under both 0 and 2.
    const int direction = price > member.m_nRef ? 0 : price < member.m_nRef ? 1 : 4;
    const BOOL bLimitUp = member.m_bLimits && price >= member.m_nLimitUp;
    const BOOL bLimitDown = member.m_bLimits && price <= member.m_nLimitDown;
    const double amount = static_cast<double>(price) * static_cast<double>(volume) * member.m_dAmountScale;
    // Only trades stamp the own list; orders that OnBook adds to the same flow show up in it with
    // the next trade.
    if (member.m_nOwn >= 0) {
        COwnFlow& own = m_own[static_cast<size_t>(member.m_nOwn)];
        own.m_flow.m_nDealVolume += volume;
        own.m_flow.m_nDealCount += 1;
        StampOwn(own, event.m_nTime);
    }
    for (const auto& [indexSlot, memberMask] : member.m_of) {
        CIndex& index = m_indices[static_cast<size_t>(indexSlot)];
        const unsigned period = PeriodFlow(index, event.m_nTime);
        const unsigned mask = memberMask | period;
        for (int f = 0; f < kFlows; ++f) {
            if ((mask & (1u << f)) != 0) {
                index.m_flows[f].m_nDealVolume += volume;
                index.m_flows[f].m_nDealCount += 1;
            }
        }
        if (bAtAsk)
            index.m_nAtAsk += volume;
        else if (bAtBid)
            index.m_nAtBid += volume;
        // Period 0 is continuous trading. These two counters stop by themselves in the opening and
        // closing periods, so StampIndex can write them as they are.
        if (period == 0 && bAtAsk)
            index.m_nContinuousAtAsk += volume;
        else if (period == 0 && bAtBid)
            index.m_nContinuousAtBid += volume;
        index.m_nByDirection[direction] += volume;
        if (bLimitUp)
            index.m_nByDirection[2] += volume;
        if (bLimitDown)
            index.m_nByDirection[3] += volume;
        index.m_dTurnover += amount;
        if (direction == 0)
            index.m_dTurnoverUp += amount;
        else if (direction == 1)
            index.m_dTurnoverDown += amount;
    }
    // The member's part in the breadth is taken on both sides of the price change and only the
    // difference goes to its indices, which saves recounting all members at every trade.
    int before[5];
    BreadthPart(member, before);
    member.m_nLast = price;
    member.m_bTraded = TRUE;
    int after[5];
    BreadthPart(member, after);
    if (std::equal(before, before + 5, after))
        return;
    for (const auto& of : member.m_of) {
        CIndex& index = m_indices[static_cast<size_t>(of.first)];
        for (int k = 0; k < 5; ++k)
            index.m_breadth[k] += after[k] - before[k];
    }
}

// Estimates how many orders make up a volume, rounding up: 250 with an order unit of 100 gives 3,
// and any positive volume gives at least 1.
LONGLONG CSimMarketStats::Orders(const CMember& member, LONGLONG volume) const
{
    return volume <= 0 ? 0 : (volume + member.m_nOrderUnit - 1) / member.m_nOrderUnit;
}

BOOL CSimMarketStats::IsLimit(const CMember& member, LONGLONG price) const
{
    return member.m_bLimits && (price == member.m_nLimitUp || price == member.m_nLimitDown);
}

void CSimMarketStats::OnBook(const CSimEvent& event)
{
    const int slot = m_memberSlot[static_cast<size_t>(event.m_nSymbol)];
    if (slot < 0)
        return;
    CMember& member = m_members[static_cast<size_t>(slot)];
    for (int side = 0; side < 2; ++side) {
        const CSimBookLevel* before = side == 0 ? member.m_bid : member.m_ask;
        const CSimBookLevel* now = side == 0 ? event.m_bid : event.m_ask;
        for (int level = 0; level < SIM_BOOK_LEVELS; ++level) {
            if (now[level].m_nPrice <= 0)
                continue;
            // The volume already shown at the same price is looked up across the whole old side,
            // since a price changes its level when the book shifts. If 50 stood there and 80 stand
            // there now, 30 are new; a smaller volume adds nothing.
            LONGLONG held = 0;
            for (int k = 0; k < SIM_BOOK_LEVELS; ++k) {
                if (before[k].m_nPrice == now[level].m_nPrice)
                    held = before[k].m_nVolume;
            }
            const LONGLONG added = now[level].m_nVolume - held;
            if (added <= 0)
                continue;
            const LONGLONG orders = Orders(member, added);
            const BOOL bLimit = IsLimit(member, now[level].m_nPrice);
            if (member.m_nOwn >= 0) {
                CFlow& flow = m_own[static_cast<size_t>(member.m_nOwn)].m_flow;
                (side == 0 ? flow.m_nBidVolume : flow.m_nAskVolume) += added;
                (side == 0 ? flow.m_nBidCount : flow.m_nAskCount) += orders;
            }
            for (const auto& [indexSlot, memberMask] : member.m_of) {
                CIndex& index = m_indices[static_cast<size_t>(indexSlot)];
                const unsigned mask = memberMask | PeriodFlow(index, event.m_nTime);
                for (int f = 0; f < kFlows; ++f) {
                    if ((mask & (1u << f)) == 0)
                        continue;
                    CFlow& flow = index.m_flows[f];
                    (side == 0 ? flow.m_nBidVolume : flow.m_nAskVolume) += added;
                    (side == 0 ? flow.m_nBidCount : flow.m_nAskCount) += orders;
                    if (bLimit) {
                        (side == 0 ? flow.m_nLimitBidVolume : flow.m_nLimitAskVolume) += added;
                        (side == 0 ? flow.m_nLimitBidCount : flow.m_nLimitAskCount) += orders;
                    }
                }
            }
        }
    }
    LONGLONG before[3][4];
    // The old book must be summed before it is overwritten. The order flow above also compares
    // with it, so the copy can only come after that loop.
    BookPart(member, before);
    std::copy(std::begin(event.m_bid), std::end(event.m_bid), member.m_bid);
    std::copy(std::begin(event.m_ask), std::end(event.m_ask), member.m_ask);
    LONGLONG after[3][4];
    BookPart(member, after);
    for (const auto& of : member.m_of) {
        CIndex& index = m_indices[static_cast<size_t>(of.first)];
        for (int k = 0; k < 3; ++k) {
            for (int j = 0; j < 4; ++j)
                index.m_book[k][j] += after[k][j] - before[k][j];
        }
    }
}

// Row 0 sums all levels, row 1 the first level only and row 2 the levels at a limit price. The
// columns are bid volume, bid orders, ask volume and ask orders. Levels without a price are
// skipped.
void CSimMarketStats::BookPart(const CMember& member, LONGLONG sums[3][4]) const
{
    for (int k = 0; k < 3; ++k)
        std::fill(sums[k], sums[k] + 4, 0);
    for (int side = 0; side < 2; ++side) {
        const CSimBookLevel* levels = side == 0 ? member.m_bid : member.m_ask;
        for (int level = 0; level < SIM_BOOK_LEVELS; ++level) {
            if (levels[level].m_nPrice <= 0)
                continue;
            const LONGLONG volume = levels[level].m_nVolume;
            const LONGLONG orders = Orders(member, volume);
            for (int k = 0; k < 3; ++k) {
                if ((k == 1 && level != 0) || (k == 2 && !IsLimit(member, levels[level].m_nPrice)))
                    continue;
                sums[k][side * 2] += volume;
                sums[k][side * 2 + 1] += orders;
            }
        }
    }
}

// The bounds are half open: a moment exactly at the opening's end is continuous trading, and one
// exactly at the closing's start already belongs to the closing period.
unsigned CSimMarketStats::PeriodFlow(const CIndex& index, LONGLONG utcMillis)
{
    if (utcMillis < index.m_nOpeningEnd)
        return kOpeningFlow;
    return utcMillis >= index.m_nClosingStart ? kClosingFlow : 0u;
}

// Exactly one of the first three counts is 1, so their sum over an index stays its number of
// members. The limit counts are extra and need a trade, so a member that has only its reference
// price never counts as being at a limit.
void CSimMarketStats::BreadthPart(const CMember& member, int counts[5])
{
    const LONGLONG last = member.m_nLast;
    std::fill(counts, counts + 5, 0);
    counts[last > member.m_nRef ? 0 : last < member.m_nRef ? 1 : 2] = 1;
    counts[3] = member.m_bTraded && member.m_bLimits && last >= member.m_nLimitUp;
    counts[4] = member.m_bTraded && member.m_bLimits && last <= member.m_nLimitDown;
}

void CSimMarketStats::OnStats(const CSimEvent& event)
{
    const auto [kind, place] = m_bySymbol[static_cast<size_t>(event.m_nSymbol)];
    const int seconds = static_cast<int>((event.m_nTime - m_nDayStart) / 1000);
    // For a symbol without state the place is -1 and this becomes a huge number, which does no
    // harm as long as the kind is tested before it is used.
    const size_t slot = static_cast<size_t>(place);
    if (kind == 0)
        StampIndex(m_indices[slot], seconds);
    else if (kind == 1)
        StampSnapshot(m_snapshots[slot], seconds);
    else if (kind == 2)
        StampSecondLine(m_lines[slot], seconds);
}

void CSimMarketStats::StampIndex(CIndex& index, int nSeconds)
{
    // A statistics event on the minute closes the minute before it.
    const int minute = std::max(0, nSeconds - 1) / 60 * 60;
    // The records hold totals since the start of the day, not the minute's own amounts; a reader
    // gets those by subtracting the previous record.
    for (int f = 0; f < kFlows; ++f) {
        const CFlow& flow = index.m_flows[f];
        const CSimStatRecord record = Record(minute,
            {{40, flow.m_nBidVolume}, {41, flow.m_nBidCount}, {42, flow.m_nAskVolume}, {43, flow.m_nAskCount},
                {97, flow.m_nDealVolume}, {98, flow.m_nDealCount}, {117, Average(flow.m_nBidVolume, flow.m_nBidCount)},
                {118, Average(flow.m_nAskVolume, flow.m_nAskCount)}, {351, flow.m_nLimitBidVolume},
                {352, flow.m_nLimitBidCount}, {353, flow.m_nLimitAskVolume}, {354, flow.m_nLimitAskCount}});
        PutMinute(index.m_lists[kFlowLists[f]], record);
        if (f == 0)
            PutMinute(index.m_lists[2], record);
    }
    PutMinute(index.m_lists[4], Record(minute, {{54, index.m_nAtBid}, {55, index.m_nAtAsk}}));
    const LONGLONG* counts = index.m_breadth;
    PutMinute(index.m_lists[6], Record(minute,
        {{56, counts[0]}, {57, counts[1]}, {58, counts[2]}, {59, counts[3]}, {60, counts[4]}}));
    const LONGLONG* by = index.m_nByDirection;
    PutMinute(index.m_lists[7], Record(minute, {{61, by[0]}, {62, by[1]}, {63, by[2]}, {64, by[3]}, {65, by[4]}}));
    const LONGLONG(&sums)[3][4] = index.m_book;
    const int bookLists[3] = {8, 19, 20};
    for (int k = 0; k < 3; ++k) {
        PutMinute(index.m_lists[bookLists[k]],
            Record(minute, {{72, sums[k][0]}, {73, sums[k][1]}, {74, sums[k][2]}, {75, sums[k][3]}}));
    }
    PutMinute(index.m_lists[26], Record(minute,
        {{165, std::llround(index.m_dTurnoverUp)}, {166, std::llround(index.m_dTurnoverDown)}}));
    // Continuous trading's figures stand still through the opening and closing periods.
    if (PeriodFlow(index, m_nDayStart + nSeconds * 1000LL - 1) == 0)
        std::copy(std::begin(index.m_breadth), std::end(index.m_breadth), index.m_continuousBreadth);
    // The volumes were already held back by period in OnTick, but the breadth is tracked all day
    // and so needs the separate copy that is renewed only in continuous trading.
    PutMinute(index.m_lists[44], Record(minute, {{14, index.m_nContinuousAtBid}, {15, index.m_nContinuousAtAsk}}));
    const LONGLONG* continuous = index.m_continuousBreadth;
    PutMinute(index.m_lists[45], Record(minute, {{56, continuous[0]}, {57, continuous[1]}, {58, continuous[2]},
        {59, continuous[3]}, {60, continuous[4]}}));
}

// A trade belongs to the minute it falls in: one at second 32460 is stamped 32460, whereas a
// statistics event at that second makes StampIndex write minute 32400.
void CSimMarketStats::StampOwn(COwnFlow& own, LONGLONG utcMillis)
{
    const int minute = static_cast<int>((utcMillis - m_nDayStart) / 1000) / 60 * 60;
    const CFlow& flow = own.m_flow;
    PutMinute(own.m_list, Record(minute,
        {{40, flow.m_nBidVolume}, {41, flow.m_nBidCount}, {42, flow.m_nAskVolume}, {43, flow.m_nAskCount},
            {97, flow.m_nDealVolume}, {98, flow.m_nDealCount}, {117, Average(flow.m_nBidVolume, flow.m_nBidCount)},
            {118, Average(flow.m_nAskVolume, flow.m_nAskCount)},
            {119, Average(flow.m_nDealVolume, flow.m_nDealCount)}}));
}

void CSimMarketStats::StampSnapshot(CSnapshot& snapshot, int nSeconds)
{
    const CIndex& index = m_indices[static_cast<size_t>(snapshot.m_nIndex)];
    const LONGLONG* counts = index.m_breadth;
    const LONGLONG(&sums)[3][4] = index.m_book;
    const LONGLONG* by = index.m_nByDirection;
    // A snapshot list holds one record, replaced at each renewal and stamped with the exact second
    // instead of the minute.
    auto put = [&](int nList, const CSimStatRecord& record) { snapshot.m_lists[nList].assign(1, record); };
    // The amount traded since the last renewal, in the index's own volume unit (NT$10,000).
    put(11, Record(nSeconds, {{48, ValueNow(index)}, {51, std::llround(index.m_dTurnover - snapshot.m_dLastTurnover)}}));
    put(12, Record(nSeconds, {{54, index.m_nAtBid}, {55, index.m_nAtAsk}}));
    put(13, Record(nSeconds, {{14, index.m_nAtBid}, {15, index.m_nAtAsk}}));
    for (int k = 0; k < 3; ++k)
        put(14 + k, Record(nSeconds, {{72, sums[k][0]}, {73, sums[k][1]}, {74, sums[k][2]}, {75, sums[k][3]}}));
    put(17, Record(nSeconds, {{56, counts[0]}, {57, counts[1]}}));
    put(18, Record(nSeconds, {{61, by[0]}, {62, by[1]}}));
    put(23, Record(nSeconds, {{165, std::llround(index.m_dTurnoverUp)}, {166, std::llround(index.m_dTurnoverDown)}}));
    // Stored only after list 11 has used the previous figure, so the next renewal reports just
    // what was traded in between.
    snapshot.m_dLastTurnover = index.m_dTurnover;
}

// Scales the index's base by the members' weighted last prices over their weighted base prices.
// With a base of 1000, weights 1 and 3, member bases of 100 and last prices of 110 and 100, it is
// 1000 * 410 / 400 = 1025 before rounding to the grid. The constructor gave each member a slot, so
// the lookup needs no check.
LONGLONG CSimMarketStats::ValueNow(const CIndex& index) const
{
    const CSimInstrument& instrument = m_market.GetInstrument(index.m_nSymbol);
    if (index.m_dBaseWeight <= 0)
        return 0;
    double sum = 0;
    for (size_t i = 0; i < index.m_members.size(); ++i) {
        const CMember& member = m_members[static_cast<size_t>(m_memberSlot[static_cast<size_t>(index.m_members[i])])];
        sum += instrument.m_weights[i] * static_cast<double>(member.m_nLast);
    }
    return instrument.RoundToGrid(static_cast<double>(instrument.m_nBase) * sum / index.m_dBaseWeight);
}

void CSimMarketStats::StampSecondLine(CSecondLine& line, int nSeconds)
{
    // The gap is drawn once per minute, so further events in the same minute follow the last price
    // without moving the gap or using up random numbers.
    const int minute = std::max(0, nSeconds - 1) / 60 * 60;
    if (minute != line.m_nMinute) {
        // A mean-reverting gap to the index, a few tenths of a percent.
        line.m_dWalk = 0.97 * line.m_dWalk + 0.0008 * line.m_random.Normal();
        line.m_nMinute = minute;
    }
    const LONGLONG value = std::llround(static_cast<double>(line.m_nLast) * (1.0 + line.m_dWalk));
    PutMinute(line.m_list, Record(minute, {{48, value}}));
}

// Returns nullptr when the symbol has no such list and an empty list when it has one but nothing
// is recorded yet. The pointer leads to the live list, whose contents change as events are added.
const std::vector<CSimStatRecord>* CSimMarketStats::GetList(int symbol, int nList) const
{
    if (symbol < 0 || symbol >= static_cast<int>(m_bySymbol.size()))
        return nullptr;
    const auto [kind, place] = m_bySymbol[static_cast<size_t>(symbol)];
    const size_t slot = static_cast<size_t>(place);
    const std::map<int, std::vector<CSimStatRecord>>* lists = nullptr;
    if (kind == 0)
        lists = &m_indices[slot].m_lists;
    else if (kind == 1)
        lists = &m_snapshots[slot].m_lists;
    else if (kind == 2)
        return nList == 11 ? &m_lines[slot].m_list : nullptr;
    else if (kind == 3 && nList == 2)
        return &m_own[slot].m_list;
    else if (kind == 3 && nList == SIM_LIST_INNERVALUE && m_market.GetInstrument(symbol).m_nKind == SIM_KIND_FUTURE)
        return &m_own[slot].m_inner;
    else if (kind == 3)
        return nullptr;
    else
        return nullptr;
    static const std::vector<CSimStatRecord> kEmpty;
    const auto list = lists->find(nList);
    if (list != lists->end())
        return &list->second;
    const std::vector<int>& known = ListsOf(m_market.GetInstrument(symbol));
    return std::find(known.begin(), known.end(), nList) != known.end() ? &kEmpty : nullptr;
}
