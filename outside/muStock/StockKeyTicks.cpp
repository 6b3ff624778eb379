/*
 * Turns the trades of a key into what its tick lists serve. FetchTicks asks the proxy for the
 * trades not yet held, AppendTicks converts them and decides their side, and AddTick stores each
 * and folds it into the current minute bar; AppendTicks then sets the derived fields and updates
 * the odd lots. Readers enter through GetTickField, which checks the index against
 * GetTickCurrentIndex before it picks a source. The minute bars and side totals are worked out
 * from m_ticks, so code that cuts the trades must call RebuildMinutes.
 */
#include "outside/muStock/StockKey.h"

#include "outside/muStock/StockCatalog.h"
#include "outside/muStock/StockDataStore.h"
#include "outside/muStock/StockKeyBrokers.h"
#include "outside/muStock/StockKeyInfoLists.h"
#include "outside/muStock/StockKeyMoneyFlow.h"
#include "outside/muStock/StockKeyPrivate.h"
#include "outside/muStock/StockKeyProducts.h"
#include "outside/muStock/StockKeyRecord.h"
#include "outside/muStock/StockKeyTickStats.h"
#include "outside/muStock/muStock.h"
#include "outside/muStock/muStockTickTables.h"
#include "outside/ZNProxy/ZNFieldPages.h"
#include "outside/ZNProxy/ZNFixPages.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/simmarket/SimCalendar.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace {

// The list is tested along with the field, as GetTickFieldString needs to format these as prices
// even where IsPriceField does not name them. The four odd-lot fields are the open, high, low and
// price that GetOddListField serves.
BOOL IsMinuteListPrice(int nList, int nField)
{
    return (nList == MU_TICKLIST_AVERAGE && nField == MU_FIELD_AVERAGE)
        || (nList == MU_TICKLIST_ODDPRICE && nField >= MU_FIELD_ODDPRICE - 3 && nField <= MU_FIELD_ODDPRICE)
        || (nList == MU_TICKLIST_ODDDIF && nField == MU_FIELD_ODDDIF)
        || ((nList == MU_TICKLIST_ODDMATCH || nList == MU_TICKLIST_ODDSIMULATE)
            && (nField == MU_FIELD_ODDDIFF || nField == MU_FIELD_ODDDIF));
}

// The day's volumes at the ask (buys) and at the bid (sells) as the big and
// the retail traders' two parts each, and the lending sell value.
int TraderField(LONGLONG buy, LONGLONG sell, double dDayAmount, int nFieldID)
{
    // The four shares of a side are 5, 1, 3 and 1 tenths: a buy volume of 1000 gives 500, 100, 300
    // and 100. Each division drops its remainder, so small volumes add up to less: 7 gives 3, 0, 2
    // and 0.
    switch (nFieldID) {
    case 794: return static_cast<int>(buy / 2);
    case 796: return static_cast<int>(buy / 10);
    case 795: return static_cast<int>(sell / 2);
    case 797: return static_cast<int>(sell / 10);
    case 798: return static_cast<int>(buy * 3 / 10);
    case 800: return static_cast<int>(buy / 10);
    case 799: return static_cast<int>(sell * 3 / 10);
    case 801: return static_cast<int>(sell / 10);
    // Capped while still a double, because casting a value beyond the int range is undefined.
    case 976: return static_cast<int>(std::min(dDayAmount / 40, static_cast<double>(INT_MAX)));
    default: return MU_NOVALUE;
    }
}

} // namespace

// Marks the lists that new trades feed, leaving out those this key does not have. The bits are
// only added; OnZNSDataNotify clears them at the next quote record.
void CStockKey::MarkTicksUpdated()
{
    m_nTickUpdated |= ListBit(MU_TICKLIST_TRADES) | ListBit(MU_TICKLIST_MINUTES) | ListBit(MU_TICKLIST_MINTICKS);
    if (HasTotalsList())
        m_nTickUpdated |= ListBit(MU_TICKLIST_TOTALS);
    if (HasAverageList())
        m_nTickUpdated |= ListBit(MU_TICKLIST_AVERAGE);
    if (HasOddLots())
        m_nTickUpdated |= ListBit(MU_TICKLIST_ODDMATCH) | ListBit(MU_TICKLIST_ODDSIMULATE)
            | ListBit(MU_TICKLIST_ODDPRICE) | ListBit(MU_TICKLIST_ODDDIF);
}

int CStockKey::OddLotPrice(const CMinute& bar) const
{
    // A minute without volume has no average, and the division below would be by zero; its close
    // is passed on, even when that is MU_NOVALUE.
    if (bar.m_nVolume <= 0 || bar.m_nClose == MU_NOVALUE)
        return bar.m_nClose;
    // Odd lots trade at the grid price nearest the minute's average.
    const int nAverage = static_cast<int>(std::lround(bar.m_dAmount / bar.m_nVolume));
    const int nLower = FindLowerPrice1(nAverage);
    const int nUpper = FindUpperPrice1(nAverage);
    // The nearer neighbour wins and a tie goes down: between grid prices 100 and 105 an average of
    // 102 gives 100, one of 103 gives 105.
    return nAverage - nLower <= nUpper - nAverage ? nLower : nUpper;
}

int CStockKey::GetMinuteListField(int nList, const CMinute& bar, int nFieldID) const
{
    if (nFieldID == MU_FIELD_TIME)
        return bar.m_nTime;
    switch (nList) {
    case MU_TICKLIST_AVERAGE:
        // The average runs from the start of the day to this minute, not over the minute alone: an
        // amount of 20500 over a volume of 200 is 102.5 and rounds to 103.
        if (nFieldID == MU_FIELD_AVERAGE && bar.m_dDayVolume > 0)
            return static_cast<int>(std::lround(bar.m_dDayAmount / bar.m_dDayVolume));
        return TraderField(bar.m_nAskSide, bar.m_nBidSide, bar.m_dDayAmount, nFieldID);
    default:
        return MU_NOVALUE;
    }
}

// Stores the trade and counts its side before anything else. A trade without a time or price stops
// there: it keeps its place in m_ticks, which the serial check in AppendTicks relies on, and its
// side volume shows up in the next bar that is written.
void CStockKey::AddTick(const CTick& tick)
{
    m_ticks.push_back(tick);
    if (tick.m_nVolume != MU_NOVALUE && tick.m_nSide == '1')
        m_nBidSide += tick.m_nVolume;
    else if (tick.m_nVolume != MU_NOVALUE && tick.m_nSide == '2')
        m_nAskSide += tick.m_nVolume;
    if (tick.m_nTime == MU_NOVALUE || tick.m_nPrice == MU_NOVALUE)
        return;
    // Integer division cuts the seconds: 32590 (09:03:10) becomes 32580 (09:03:00).
    const int minute = tick.m_nTime / 60 * 60;
    // Only the last bar is compared, so trades have to come in time order. A minute without trades
    // gets no bar, so bars next to each other may lie more than a minute apart.
    if (m_minutes.empty() || m_minutes.back().m_nTime != minute) {
        CMinute bar;
        bar.m_nTime = minute;
        bar.m_nOpen = bar.m_nHigh = bar.m_nLow = tick.m_nPrice;
        // The day sums carry over from bar to bar; without this the day's average would start
        // afresh every minute.
        if (!m_minutes.empty()) {
            bar.m_dDayAmount = m_minutes.back().m_dDayAmount;
            bar.m_dDayVolume = m_minutes.back().m_dDayVolume;
        }
        m_minutes.push_back(bar);
    }
    CMinute& bar = m_minutes.back();
    bar.m_nHigh = std::max(bar.m_nHigh, tick.m_nPrice);
    bar.m_nLow = std::min(bar.m_nLow, tick.m_nPrice);
    bar.m_nClose = tick.m_nPrice;
    if (tick.m_nVolume != MU_NOVALUE && tick.m_nVolume > 0) {
        bar.m_nVolume += tick.m_nVolume;
        // Widened before the multiplication: a price of 500000 times a volume of 10000 is
        // 5000000000, beyond an int.
        const double dAmount = static_cast<double>(tick.m_nPrice) * tick.m_nVolume;
        bar.m_dAmount += dAmount;
        bar.m_dDayAmount += dAmount;
        bar.m_dDayVolume += tick.m_nVolume;
    }
    // These are running totals, overwritten by each trade, so a finished bar keeps them as they
    // stood at its last trade. m_nVolume, in contrast, counts the minute alone.
    bar.m_nTotal = tick.m_nTotal;
    bar.m_nBidSide = m_nBidSide;
    bar.m_nAskSide = m_nAskSide;
}

void CStockKey::RebuildMinutes()
{
    std::vector<CTick> ticks;
    // AddTick appends to m_ticks, so the trades are moved out first; looping over m_ticks itself
    // would invalidate the iterators as it grows.
    ticks.swap(m_ticks);
    m_minutes.clear();
    // The odd lots go too, since they keep prices worked out from the old minutes. The side totals
    // must restart at zero, or AddTick would count the trades twice.
    m_odd = SimOddTrading();
    m_nBidSide = 0;
    m_nAskSide = 0;
    for (const CTick& tick : ticks)
        AddTick(tick);
}

void CStockKey::FetchTicks()
{
    CString id;
    GetID(id, 0);
    ZNTick* ticks = nullptr;
    int count = 0;
    // From the first trade this key lacks: merged records and missed ones both end up whole.
    if (!ZNGetTicks(id, static_cast<int>(m_ticks.size()), &ticks, &count))
        return;
    AppendTicks(ticks, count);
    // AppendTicks has copied what the key keeps, so the proxy's buffer can go.
    ZNFreeBuffer(ticks);
}

void CStockKey::AppendTicks(const ZNTick* pTicks, int nCount)
{
    const size_t before = m_ticks.size();
    for (int i = 0; i < nCount; i++) {
        const ZNTick& tick = pTicks[i];
        // Serials count from zero and must match the next free index. With 5 trades held, a batch
        // of serials 3 to 6 drops 3 and 4 and takes 5 and 6. A batch that starts beyond a gap adds
        // nothing, which keeps a trade's index equal to its serial.
        if (tick.m_nSerial != static_cast<int>(m_ticks.size()))
            continue;
        CTick entry;
        entry.m_nTime = SecondsOf(tick.m_nTime);
        // The marker is tested before scaling, as a multiplied marker would pass for a price.
        // GetQuoteData divides by the same factor on the way out.
        entry.m_nPrice = tick.m_nPrice == ZN_NOVALUE ? MU_NOVALUE : tick.m_nPrice * m_nFactor;
        entry.m_nVolume = tick.m_nVolume;
        entry.m_nTotal = tick.m_nTotalVolume;
        entry.m_nBid = tick.m_nBid == ZN_NOVALUE ? MU_NOVALUE : tick.m_nBid * m_nFactor;
        entry.m_nAsk = tick.m_nAsk == ZN_NOVALUE ? MU_NOVALUE : tick.m_nAsk * m_nFactor;
        // The order is fixed: GetTickField reads these by their offset from MU_FIELD_DEALID.
        const int deal[] = {tick.m_nDealID, tick.m_nCategory, tick.m_nDealKind, tick.m_nTerm, tick.m_nStatus};
        for (size_t k = 0; k < std::size(deal); ++k)
            entry.m_deal[k] = deal[k] == ZN_NOVALUE ? MU_NOVALUE : deal[k];
        // Compared in the server's unscaled prices, ask first. With bid 100 and ask 102, a trade
        // at 102 is '2' and one at 100 is '1'; at 101 the entry keeps its initial side.
        if (tick.m_nAsk != ZN_NOVALUE && tick.m_nPrice >= tick.m_nAsk)
            entry.m_nSide = '2';
        else if (tick.m_nBid != ZN_NOVALUE && tick.m_nPrice <= tick.m_nBid)
            entry.m_nSide = '1';
        else if (tick.m_nAsk == ZN_NOVALUE && tick.m_nBid == ZN_NOVALUE && !m_ticks.empty()) {
            // Without a book (indices): the tick rule, a rise at the ask and a fall at the bid.
            const CTick& prev = m_ticks.back();
            // Prices of 100, 101, 101 and 100 give '2', '2' and '1' after the first: an unchanged
            // price takes over the side of the trade before it.
            if (entry.m_nPrice > prev.m_nPrice)
                entry.m_nSide = '2';
            else if (entry.m_nPrice < prev.m_nPrice)
                entry.m_nSide = '1';
            else
                entry.m_nSide = prev.m_nSide;
        }
        AddTick(entry);
    }
    // A batch that brought nothing new leaves the update bits and the fields alone, so a repeated
    // one does not look like news.
    if (m_ticks.size() == before)
        return;
    MarkTicksUpdated();
    const CTick& last = m_ticks.back();
    SetField(MU_FIELD_TIME, last.m_nTime);
    SetField(MU_FIELD_SIDE, last.m_nSide);
    SetField(MU_FIELD_PREVLAST, m_ticks.size() > 1 ? m_ticks[m_ticks.size() - 2].m_nPrice : MU_NOVALUE);
    SetField(MU_FIELD_BIDSIDEVOL, m_nBidSide);
    SetField(MU_FIELD_ASKSIDEVOL, m_nAskSide);
    // The day's average price, over the trades so far.
    const BOOL bTraded = !m_minutes.empty() && m_minutes.back().m_dDayVolume > 0;
    // The last bar holds the day's running sums, so one division gives the average. Without traded
    // volume the field becomes MU_NOVALUE instead of dividing by zero.
    SetField(MU_FIELD_AVERAGE, bTraded
        ? static_cast<int>(std::lround(m_minutes.back().m_dDayAmount / m_minutes.back().m_dDayVolume)) : MU_NOVALUE);
    const long long nSides = static_cast<long long>(m_nBidSide) + m_nAskSide;
    // In hundredths of a percent: 300 at the ask and 100 at the bid give 300 * 10000 / 400 = 7500.
    // The sum and the product are both 64-bit, as either can exceed an int.
    SetField(MU_FIELD_ASKSIDESHARE, nSides > 0 ? static_cast<int>(m_nAskSide * 10000LL / nSides) : MU_NOVALUE);
    // Comes last, because it reads the minute bars that the loop above has just extended.
    UpdateOddLotFields();
}

void CStockKey::UpdateOddLotFields()
{
    if (!HasOddLots())
        return;
    std::vector<std::pair<int, int>> sessions;
    for (int i = 0; i < 4; ++i) {
        const int t = GetOddTradeTime(i);
        if (t <= 0)
            break;
        // A session is packed as start and end in HHMM: 9101330 splits into 9:10 and 13:30 and
        // becomes 33000 to 48600 seconds. The first value of zero or less ends the list.
        sessions.emplace_back((t / 1000000 * 60 + t / 10000 % 100) * 60, (t % 10000 / 100 * 60 + t % 100) * 60);
    }
    // A tick moves only the last minute, and a key set up again starts its
    // odd lots afresh: the minutes before the last one the previous update
    // saw keep the odd price it worked out.
    const std::vector<SimOddMinute>& worked = m_odd.minutes;
    const size_t nKept = worked.empty() ? 0 : worked.size() - 1;
    std::vector<SimOddMinute> minutes;
    minutes.reserve(m_minutes.size());
    for (size_t m = 0; m < m_minutes.size(); ++m) {
        const CMinute& bar = m_minutes[m];
        // Position alone does not prove that a minute is the same after a rebuild, so time, close
        // and volume must match as well; otherwise the price is worked out again. Keeping it saves
        // the two grid searches of OddLotPrice.
        const BOOL bKept = m < nKept && worked[m].nTime == bar.m_nTime && worked[m].nBoardClose == bar.m_nClose
            && worked[m].nLots == bar.m_nVolume;
        minutes.push_back({bar.m_nTime, bKept ? worked[m].nPrice : OddLotPrice(bar), bar.m_nClose, bar.m_nVolume});
    }
    const int nClock = ZNGetServerTime();
    // An unknown clock counts as 0, and the clock is never let behind the trades: at 32400 with a
    // last minute of 32580 the update runs for 32580.
    int nNow = nClock < 0 ? 0 : SecondsOf(nClock);
    if (!m_minutes.empty())
        nNow = std::max(nNow, m_minutes.back().m_nTime);
    CString strCode;
    GetID(strCode, 0);
    // m_odd goes in with the state of the previous update and is read back below. worked refers
    // into it, so it must not be used after this call.
    SimOddLotTradingUpdate(std::string_view(strCode.GetString(), static_cast<size_t>(strCode.GetLength())), m_nDate,
        sessions, minutes, nNow, m_odd);
    int nHigh = MU_NOVALUE;
    int nLow = MU_NOVALUE;
    for (const SimOddMatch& match : m_odd.matches) {
        // The first match sets both extremes, so the marker itself is never compared as a price.
        nHigh = nHigh == MU_NOVALUE ? match.nPrice : std::max(nHigh, match.nPrice);
        nLow = nLow == MU_NOVALUE ? match.nPrice : std::min(nLow, match.nPrice);
    }
    const size_t n = m_odd.matches.size();
    const int nLast = n > 0 ? m_odd.matches[n - 1].nPrice : MU_NOVALUE;
    SetField(MU_FIELD_ODDPREVIOUS, n > 1 ? m_odd.matches[n - 2].nPrice : MU_NOVALUE);
    SetField(MU_FIELD_ODDLAST, nLast);
    SetField(MU_FIELD_ODDHIGH, nHigh);
    SetField(MU_FIELD_ODDLOW, nLow);
    const int nRef = GetField(MU_FIELD_ODDREF);
    const BOOL bChange = nLast != MU_NOVALUE && nRef != MU_NOVALUE;
    SetField(MU_FIELD_ODDCHANGE, bChange ? nLast - nRef : MU_NOVALUE);
    // A last price of 102 on a reference of 100 gives 200, or 2.00 percent. A zero reference gives
    // no percentage, though the change above is still set.
    SetField(MU_FIELD_ODDCHANGEPCT, bChange && nRef != 0
        ? static_cast<int>(static_cast<long long>(nLast - nRef) * 10000 / nRef) : MU_NOVALUE);
}

BOOL CStockKey::IsOddList(int nList)
{
    return nList == MU_TICKLIST_ODDMATCH || nList == MU_TICKLIST_ODDSIMULATE || nList == MU_TICKLIST_ODDPRICE
        || nList == MU_TICKLIST_ODDDIF;
}

int CStockKey::GetOddListField(int nList, int nIndex, int nFieldID) const
{
    // There is no index check here: GetTickField has made it against the size of this same choice
    // of vector. The price and difference lists have no rows of their own and are read from the
    // matches.
    const std::vector<SimOddMatch>& list = nList == MU_TICKLIST_ODDSIMULATE ? m_odd.simulated : m_odd.matches;
    const SimOddMatch& match = list[static_cast<size_t>(nIndex)];
    if (nFieldID == MU_FIELD_TIME)
        return match.nTime;
    const int nRef = GetField(MU_FIELD_ODDREF);
    switch (nList) {
    case MU_TICKLIST_ODDPRICE:
        switch (nFieldID) {
        case MU_FIELD_ODDPRICE - 3: return match.nOpen;
        case MU_FIELD_ODDPRICE - 2: return match.nHigh;
        case MU_FIELD_ODDPRICE - 1: return match.nLow;
        case MU_FIELD_ODDPRICE: return match.nPrice;
        case MU_FIELD_ODDBARVOL: return static_cast<int>(match.nShares);
        case MU_FIELD_ODDDAYVOL: return static_cast<int>(match.nDayShares);
        default: return MU_NOVALUE;
        }
    case MU_TICKLIST_ODDDIF:
        return nFieldID == MU_FIELD_ODDDIF && match.nBoardClose != MU_NOVALUE ? match.nPrice - match.nBoardClose
                                                                               : MU_NOVALUE;
    default:
        break;
    }
    // The first row is compared with the reference price, so it can have a direction too. With
    // neither to compare, bUp stays FALSE.
    const int nPrevious = nIndex > 0 ? list[static_cast<size_t>(nIndex) - 1].nPrice : nRef;
    const BOOL bUp = nPrevious != MU_NOVALUE && match.nPrice > nPrevious;
    switch (nFieldID) {
    case MU_FIELD_LAST: return match.nPrice;
    case MU_FIELD_TICKVOL: return static_cast<int>(match.nShares);
    case MU_FIELD_TOTALVOL: return static_cast<int>(match.nDayShares);
    // A rise matched at the ask, anything else at the bid; the other side a tick away.
    case MU_FIELD_BID: return bUp ? FindLowerPrice1(match.nPrice - 1) : match.nPrice;
    // Searching from one unit beyond the price steps off a price already on the grid: with steps
    // of 5, a fall to 100 shows bid 100 and ask 105.
    case MU_FIELD_ASK: return bUp ? match.nPrice : FindUpperPrice1(match.nPrice + 1);
    case MU_FIELD_ODDDIF:
        return match.nBoardClose == MU_NOVALUE ? MU_NOVALUE : match.nPrice - match.nBoardClose;
    case MU_FIELD_SIDE:
        // An unchanged price has no side here, although the bid and ask above place it at the bid.
        // The codes are those AddTick counts by.
        return nPrevious == MU_NOVALUE || match.nPrice == nPrevious ? MU_NOVALUE : bUp ? '2' : '1';
    case MU_FIELD_ODDDIFF: return nRef == MU_NOVALUE ? MU_NOVALUE : match.nPrice - nRef;
    case MU_FIELD_ODDCHANGEPCT:
        return nRef == MU_NOVALUE || nRef == 0 ? MU_NOVALUE
                                               : static_cast<int>(static_cast<long long>(match.nPrice - nRef) * 10000 / nRef);
    default: return MU_NOVALUE;
    }
}

int CStockKey::GetTickCount() const
{
    return static_cast<int>(m_ticks.size());
}

// Gives the number of rows, so the last one is at the result minus one. GetTickField uses it as
// its bound, so a list added here needs its matching source there.
int CStockKey::GetTickCurrentIndex(int nList) const
{
    // When the key has the trades as a row list, the count comes from m_lists further down
    // instead.
    if (nList == MU_TICKLIST_TRADES && !IsRowList(nList))
        return static_cast<int>(m_ticks.size());
    if (nList == MU_TICKLIST_MINUTES || nList == MU_TICKLIST_MINTICKS || (nList == MU_TICKLIST_TOTALS && HasTotalsList())
        || (nList == MU_TICKLIST_AVERAGE && HasAverageList()))
        return static_cast<int>(m_minutes.size());
    if (IsOddList(nList))
        return !HasOddLots() ? 0
            : static_cast<int>(nList == MU_TICKLIST_ODDSIMULATE ? m_odd.simulated.size() : m_odd.matches.size());
    const auto list = m_lists.find(nList);
    return list != m_lists.end() ? static_cast<int>(list->second.size()) : 0;
}

int CStockKey::GetTickField(int nList, int nIndex, int nFieldID) const
{
    // The vector lookups below and GetOddListField index without a check of their own, so this one
    // must come first. A list that is not held counts 0 rows and ends here as well.
    if (nIndex < 0 || nIndex >= GetTickCurrentIndex(nList))
        return MU_NOVALUE;
    if (IsRowList(nList))
        return GetListField(nList, nIndex, nFieldID);
    if (nList == MU_TICKLIST_TRADES) {
        const CTick& tick = m_ticks[static_cast<size_t>(nIndex)];
        switch (nFieldID) {
        case MU_FIELD_TIME: return tick.m_nTime;
        case MU_FIELD_LAST: return tick.m_nPrice;
        case MU_FIELD_BID: return tick.m_nBid;
        case MU_FIELD_ASK: return tick.m_nAsk;
        case MU_FIELD_TICKVOL: return tick.m_nVolume;
        case MU_FIELD_SIDE: return tick.m_nSide;
        case MU_FIELD_TOTALVOL: return tick.m_nTotal;
        default:
            // Offsets from MU_FIELD_DEALID map straight onto m_deal, in the order AppendTicks
            // filled it.
            if (nFieldID >= MU_FIELD_DEALID && nFieldID < MU_FIELD_DEALID + static_cast<int>(std::size(tick.m_deal)))
                return tick.m_deal[nFieldID - MU_FIELD_DEALID];
            return MU_NOVALUE;
        }
    }
    if (IsOddList(nList))
        return GetOddListField(nList, nIndex, nFieldID);
    const CMinute& bar = m_minutes[static_cast<size_t>(nIndex)];
    if (nList == MU_TICKLIST_AVERAGE)
        return GetMinuteListField(nList, bar, nFieldID);
    if (nFieldID == MU_FIELD_TIME)
        return bar.m_nTime;
    if (nFieldID == MU_FIELD_LAST)
        return bar.m_nClose;
    if (nList == MU_TICKLIST_MINUTES || nList == MU_TICKLIST_MINTICKS) {
        switch (nFieldID) {
        case MU_FIELD_OPEN: return bar.m_nOpen;
        case MU_FIELD_HIGH: return bar.m_nHigh;
        case MU_FIELD_LOW: return bar.m_nLow;
        case MU_FIELD_TICKVOL: return bar.m_nVolume;
        default: break;
        }
        // The minute's own bar, as list 50 also gives it.
        if (nList == MU_TICKLIST_MINUTES) {
            switch (nFieldID) {
            case 511: return bar.m_nOpen;
            case 512: return bar.m_nHigh;
            case 513: return bar.m_nLow;
            case 514: return bar.m_nClose;
            case 515: return bar.m_nVolume;
            // Field 517 depends on the list: here it is the day's whole volume, in the minute
            // ticks below only the part bought at the ask. The double is capped before the cast,
            // which is undefined beyond the int range.
            case 517: return static_cast<int>(std::min(bar.m_dDayVolume, static_cast<double>(INT_MAX)));
            default: break;
            }
        }
        // The day's flow in and out: volumes bought at the ask and sold at the bid.
        if (nList == MU_TICKLIST_MINTICKS && nFieldID == 517)
            return bar.m_nAskSide;
        if (nList == MU_TICKLIST_MINTICKS && nFieldID == MU_FIELD_FUNDFLOW)
            return bar.m_nBidSide;
        return MU_NOVALUE;
    }
    switch (nFieldID) {
    case MU_FIELD_TOTALVOL: return bar.m_nTotal;
    case MU_FIELD_BIDSIDEVOL: return bar.m_nBidSide;
    case MU_FIELD_ASKSIDEVOL: return bar.m_nAskSide;
    default: return MU_NOVALUE;
    }
}

// Returns the raw number beside the text, so a caller can test for MU_NOVALUE without comparing
// with "--". The kind of field is tried before the plain number, since a time or price would
// otherwise show as its raw int.
int CStockKey::GetTickFieldString(int nList, int nIndex, int nFieldID, CString& strText, int) const
{
    if (IsRowList(nList))
        return GetListFieldString(nList, nIndex, nFieldID, strText);
    int value = GetTickField(nList, nIndex, nFieldID);
    if (value == MU_NOVALUE)
        strText = "--";
    else if (IsCharField(nFieldID))
        strText = CString(static_cast<char>(value));
    else if (IsTimeField(nFieldID))
        strText = TimeText(value);
    else if (IsPriceField(nFieldID) || IsMinuteListPrice(nList, nFieldID))
        strText = FormatPrice(value);
    else
        strText.Format("%d", value);
    return value;
}

void CStockKey::GetTodayMinutes(std::vector<MUMinTick>& minutes) const
{
    minutes.clear();
    // One date serves the bars of the day; when the key has no date yet, the rows carry MU_NOVALUE
    // there.
    const int date = GetEndDate();
    for (const CMinute& bar : m_minutes) {
        MUMinTick minute;
        minute.lTradeDate = date;
        minute.lTime = bar.m_nTime;
        minute.lOpen = bar.m_nOpen;
        minute.lHigh = bar.m_nHigh;
        minute.lLow = bar.m_nLow;
        minute.lClose = bar.m_nClose;
        minute.lVolume = bar.m_nVolume;
        // Taken before the push, so the rows number from 0.
        minute.lSeq = static_cast<int>(minutes.size());
        minutes.push_back(minute);
    }
}

int CStockKey::GetEndDate() const
{
    // Without a trade there is no end date, even when the key already has a date.
    if (m_ticks.empty() || m_nDate <= 0)
        return MU_NOVALUE;
    // The quote server shows the last trading day as it closed until the next one trades.
    return SimIsTradingDay(m_nDate) ? m_nDate : SimPrevTradingDay(m_nDate);
}

// Unlike GetEndDate this needs no trades and does not step back to a trading day; the server's
// date fills in until the key has its own.
int CStockKey::GetTradingDate() const
{
    if (m_nDate > 0)
        return m_nDate;
    const int date = ZNGetServerDate();
    return date > 0 ? date : MU_NOVALUE;
}

// Overwrites nCount with at most 3, so the arrays need room for three entries. A null array is
// skipped, which lets a caller ask for part of the data.
BOOL CStockKey::GetSegDataParam(LONG* pStarts, LONG* pEnds, LONG* pDates, int& nCount) const
{
    const std::vector<CSimSession>& sessions = GetSessions();
    nCount = static_cast<int>(std::min<size_t>(sessions.size(), 3));
    const int date = GetTradingDate();
    for (int i = 0; i < nCount; ++i) {
        if (pStarts != nullptr)
            pStarts[i] = sessions[static_cast<size_t>(i)].m_nStart * 60;
        if (pEnds != nullptr)
            pEnds[i] = sessions[static_cast<size_t>(i)].m_nEnd * 60;
        if (pDates != nullptr)
            pDates[i] = date;
    }
    return nCount > 0;
}

int CStockKey::GetSegDate(int) const
{
    // Every session of the simulated market lies within its trading day.
    return GetTradingDate();
}

BOOL CStockKey::IsTickUpdated(int nList) const
{
    // A day start sets every bit at once, so the row count is tested too and an empty list is not
    // reported as updated.
    return GetTickCurrentIndex(nList) > 0 && (m_nTickUpdated & ListBit(nList)) != 0;
}
