/*
 * Turns feed events into one quote per symbol and posts what changed to the notifier. Handle first
 * rolls the symbol to the event's date through StartDay, then a trade goes through ApplyTick and a
 * book through ApplyBook. Readers go through Started, which replays today's trades if no event has
 * started the quote yet. Live trades and replayed ones share ApplyTick, so both build the same
 * totals and list. Trades and books set a mask of field bits, and BeginNotify copies just those
 * fields into the record and drops it for symbols nobody subscribed.
 */
#include "outside/ZNProxy/ZNQuoteBook.h"

#include "outside/ZNProxy/ZNExchanges.h"
#include "outside/ZNProxy/ZNRecord.h"
#include "outside/simmarket/SimBook.h"
#include "outside/simmarket/SimCalendar.h"

#include <algorithm>
#include <climits>
#include <cstring>

// The feed, subscriptions, notifier and clock are held by reference, so they must outlive this
// object.
CZNQuoteBook::CZNQuoteBook(CZNMarketFeed& feed, const CZNSubscriptions& subscriptions, CZNNotifier& notifier,
    const CZNServerClock& clock)
    : m_feed(feed)
    , m_subscriptions(subscriptions)
    , m_notifier(notifier)
    , m_clock(clock)
{
}

// The symbol indexes m_quotes without a check here, so the caller must pass listed symbols only.
void CZNQuoteBook::Handle(const CSimEvent& event)
{
    if (event.m_nKind != SIM_EVENT_TICK && event.m_nKind != SIM_EVENT_BOOK && event.m_nKind != SIM_EVENT_STATS)
        return;
    const int symbol = event.m_nSymbol;
    const CQuote& quote = m_quotes[symbol];
    const LONG date = SimLocalDate(event.m_nTime);
    // The replay takes trades strictly before the earlier of the event's time and the first moment
    // the feed has not handled, so this event's own trade is not counted twice. With an event at
    // 1000 and the feed handled up to 950, trades through 950 are replayed; handled up to 1000,
    // those at 1000 are left out. A symbol's very first day is started without notice.
    if (quote.m_nDate != date)
        StartDay(symbol, date, std::min(event.m_nTime, m_feed.GetHandledUpTo() + 1), quote.m_nDate != 0);
    // Statistics already kept for this date take every event, subscribed or not, because a gap
    // would spoil them. Otherwise only a statistics event of a subscribed symbol creates them; the
    // catch-up stops before that event, which is then added once.
    if (m_pStats && m_pStats->GetDate() == date)
        m_pStats->Add(event);
    else if (event.m_nKind == SIM_EVENT_STATS && m_subscriptions.IsSubscribed(symbol))
        StatsOf(date, event.m_nTime, &event).Add(event);
    if (event.m_nKind == SIM_EVENT_STATS) {
        HandleStats(symbol, event);
        return;
    }
    if (event.m_nKind == SIM_EVENT_TICK)
        HandleTick(symbol, event);
    else
        HandleBook(symbol, event);
    NotifyRanks(symbol, event.m_nTime);
}

void CZNQuoteBook::HandleTick(int nSymbol, const CSimEvent& event)
{
    CQuote& quote = m_quotes[nSymbol];
    // Kept from before ApplyTick, so that the mask names open, high and low only when this trade
    // moved them.
    const int open = quote.m_values[ZNF_OPEN];
    const int high = quote.m_values[ZNF_HIGH];
    const int low = quote.m_values[ZNF_LOW];
    int nBid = quote.m_values[ZNF_BID1];
    int nAsk = quote.m_values[ZNF_ASK1];
    // With neither side of the book known, the quote is inferred from earlier trades. This has to
    // come before ApplyTick, which appends the new trade to the list the rule searches.
    if (nBid == ZN_NOVALUE && nAsk == ZN_NOVALUE)
        QuoteByTickRule(m_feed.Market().GetInstrument(nSymbol), quote, event.m_nPrice, &nBid, &nAsk);
    ApplyTick(m_feed.Market().GetInstrument(nSymbol), quote, event.m_nTime, event.m_nPrice, event.m_nVolume,
        event.m_nTotalVolume, nBid, nAsk);
    DWORD mask = ZNFieldBit(ZNF_PRICE) | ZNFieldBit(ZNF_VOLUME) | ZNFieldBit(ZNF_TOTALVOLUME)
        | ZNFieldBit(ZNF_TICKCOUNT) | ZNFieldBit(ZNF_TIME);
    if (open != quote.m_values[ZNF_OPEN])
        mask |= ZNFieldBit(ZNF_OPEN);
    if (high != quote.m_values[ZNF_HIGH])
        mask |= ZNFieldBit(ZNF_HIGH);
    if (low != quote.m_values[ZNF_LOW])
        mask |= ZNFieldBit(ZNF_LOW);
    // Serials count from 0, so the new trade's is the count less one: after the 120th trade the
    // record names 119.
    NotifySymbol(ZNS_SymbolTick, nSymbol, mask, quote.m_values[ZNF_TICKCOUNT] - 1);
    // A list stored in m_lists stands in place of the one the trades make, so a new trade does not
    // grow it and no page is told.
    if (m_pagesAsked.count(nSymbol) != 0 && quote.m_lists.count(ZN_TICKLIST_SINGLEPRICE) == 0)
        NotifyPage(nSymbol, ZN_TICKLIST_SINGLEPRICE, quote.m_values[ZNF_TICKCOUNT] - 1, 1);
}

void CZNQuoteBook::HandleStats(int nSymbol, const CSimEvent& event)
{
    ZNSymbolNotify update;
    // The mask is 0, so the record names lists but every value in it is ZN_NOVALUE. Statistics of
    // another date are not announced.
    if (!m_pStats || m_pStats->GetDate() != SimLocalDate(event.m_nTime) || !BeginNotify(nSymbol, 0, ZN_NOVALUE, update))
        return;
    const CSimInstrument& instrument = m_feed.Market().GetInstrument(nSymbol);
    for (int nList : CSimMarketStats::ListsOf(instrument))
        ZNAddList(update, nList);
    m_notifier.PostSymbol(CSimMarketStats::IsSnapshot(instrument) ? ZNS_SymbolChange : ZNS_SymbolTick, update);
}

// One date is held at a time: asking for another discards the first, and any reference returned
// earlier then dangles.
CSimMarketStats& CZNQuoteBook::StatsOf(LONG nDate, LONGLONG nBefore, const CSimEvent* pStop)
{
    if (!m_pStats || m_pStats->GetDate() != nDate) {
        m_pStats = std::make_unique<CSimMarketStats>(m_feed.Market(), nDate);
        m_pStats->CatchUp(nBefore, pStop);
    }
    return *m_pStats;
}

void CZNQuoteBook::HandleBook(int nSymbol, const CSimEvent& event)
{
    CQuote& quote = m_quotes[nSymbol];
    const DWORD mask = ApplyBook(quote, event);
    // A book equal to the one shown changes nothing: the quote's time stays and no record is
    // posted.
    if (mask != 0) {
        quote.m_values[ZNF_TIME] = ZNHhmmss(event.m_nTime);
        FollowQueues(nSymbol, quote);
        NotifySymbol(ZNS_SymbolChange, nSymbol, mask | ZNFieldBit(ZNF_TIME), ZN_NOVALUE, ZN_TICKLIST_DEPTH);
    }
}

// Compares level by level and writes only what differs. If only the best bid's volume goes from
// 300 to 250, the result is the single bit of ZNF_BIDVOL1; an identical book gives 0.
DWORD CZNQuoteBook::ApplyBook(CQuote& quote, const CSimEvent& event)
{
    DWORD mask = 0;
    for (int level = 0; level < ZN_BOOK_LEVELS; ++level) {
        const int values[4] = {ZNClamp(event.m_bid[level].m_nPrice), ZNClamp(event.m_bid[level].m_nVolume),
            ZNClamp(event.m_ask[level].m_nPrice), ZNClamp(event.m_ask[level].m_nVolume)};
        // The level is added to the first level's field number, so each group of fields must stay
        // consecutive in the enumeration.
        const int fields[4] = {ZNF_BID1 + level, ZNF_BIDVOL1 + level, ZNF_ASK1 + level, ZNF_ASKVOL1 + level};
        for (int i = 0; i < 4; ++i) {
            if (quote.m_values[fields[i]] != values[i]) {
                quote.m_values[fields[i]] = values[i];
                mask |= ZNFieldBit(fields[i]);
            }
        }
    }
    return mask;
}

// For an index the outputs are left untouched, so callers set them to ZN_NOVALUE beforehand.
void CZNQuoteBook::QuoteByTickRule(const CSimInstrument& instrument, const CQuote& quote, LONGLONG nPrice, int* pnBid,
    int* pnAsk)
{
    if (instrument.m_nKind == SIM_KIND_INDEX)
        return;
    // A rise took the offer, a fall the bid; an unchanged price the side the trade before it took.
    BOOL bAtAsk = TRUE;
    // Searches back past equal prices to the last different one. After trades at 100, 101, 101,
    // another at 101 still counts as a rise from 100: the ask is 101 and the bid one step below.
    // With no different price before it, the trade counts as taken at the ask.
    for (auto it = quote.m_ticks.rbegin(); it != quote.m_ticks.rend(); ++it) {
        if (it->m_nPrice != nPrice) {
            bAtAsk = nPrice > it->m_nPrice;
            break;
        }
    }
    *pnBid = ZNClamp(bAtAsk ? instrument.StepTicks(nPrice, -1) : nPrice);
    *pnAsk = ZNClamp(bAtAsk ? nPrice : instrument.StepTicks(nPrice, 1));
}

// The day's total comes from the caller: the event's own for a live trade, a running sum in a
// replay.
void CZNQuoteBook::ApplyTick(const CSimInstrument& instrument, CQuote& quote, LONGLONG nTime, LONGLONG nPrice, LONGLONG nVolume, LONGLONG nTotal,
    int nBid, int nAsk)
{
    const int price = ZNClamp(nPrice);
    int* values = quote.m_values;
    // ZN_NOVALUE marks a day without a trade so far, so the first trade sets open, high and low
    // alike.
    if (values[ZNF_OPEN] == ZN_NOVALUE)
        values[ZNF_OPEN] = price;
    if (values[ZNF_HIGH] == ZN_NOVALUE || price > values[ZNF_HIGH])
        values[ZNF_HIGH] = price;
    if (values[ZNF_LOW] == ZN_NOVALUE || price < values[ZNF_LOW])
        values[ZNF_LOW] = price;
    values[ZNF_PRICE] = price;
    values[ZNF_VOLUME] = ZNClamp(nVolume);
    values[ZNF_TOTALVOLUME] = ZNClamp(nTotal);
    values[ZNF_TIME] = ZNHhmmss(nTime);
    ZNTick tick;
    // Taken before the push, so the serial equals the tick's index in the list; GetTicks relies on
    // this when it copies from a given position.
    tick.m_nSerial = static_cast<int>(quote.m_ticks.size());
    tick.m_nTime = values[ZNF_TIME];
    tick.m_nMillis = static_cast<int>(SimLocalMillisOfDay(nTime) % 1000);
    tick.m_nPrice = price;
    tick.m_nVolume = values[ZNF_VOLUME];
    tick.m_nTotalVolume = values[ZNF_TOTALVOLUME];
    tick.m_nBid = nBid;
    tick.m_nAsk = nAsk;
    // Must come before push_back, which stores a copy: a later change to the local tick would not
    // reach the list.
    ZNMarkMoneyDeal(instrument, tick);
    quote.m_ticks.push_back(tick);
    values[ZNF_TICKCOUNT] = static_cast<int>(quote.m_ticks.size());
}

// On FALSE the record is left unfilled and must not be posted.
BOOL CZNQuoteBook::BeginNotify(int nSymbol, DWORD dwMask, int nFirstTick, ZNSymbolNotify& update) const
{
    if (!m_notifier.HasWindow() || !m_subscriptions.IsSubscribed(nSymbol))
        return FALSE;
    const CQuote& quote = m_quotes[nSymbol];
    memset(&update, 0, sizeof(update));
    const CSimInstrument& instrument = m_feed.Market().GetInstrument(nSymbol);
    update.m_nExchID = static_cast<short>(ZNExchangeNumber(instrument.m_strExchange));
    ZNCopyText(update.m_szCode, sizeof(update.m_szCode), instrument.m_strCode);
    update.m_dwMask = dwMask;
    update.m_nDate = quote.m_nDate;
    update.m_nFirstTick = nFirstTick;
    // Fields outside the mask get ZN_NOVALUE instead of the zero from memset, so that a receiver
    // can tell an unchanged field from a value of 0.
    for (int field = 0; field < ZNF_COUNT; ++field)
        update.m_nValues[field] = (dwMask & ZNFieldBit(field)) ? quote.m_values[field] : ZN_NOVALUE;
    return TRUE;
}

void CZNQuoteBook::NotifySymbol(int nKind, int nSymbol, DWORD dwMask, int nFirstTick, int nList)
{
    ZNSymbolNotify update;
    if (!BeginNotify(nSymbol, dwMask, nFirstTick, update))
        return;
    const CQuote& quote = m_quotes[nSymbol];
    const CSimInstrument& instrument = m_feed.Market().GetInstrument(nSymbol);
    if (nKind == ZNS_SymbolTick && nList == 0) {
        // A trade grows the trade list, the minutes folded from it and the volume at its price.
        ZNAddList(update, ZN_TICKLIST_TRADES);
        if (ZNSymbolTypeOf(instrument) == ZN_SYMTYPE_INDEX || ZNSymbolTypeOf(instrument) == ZN_SYMTYPE_FX)
            ZNAddList(update, ZN_TICKLIST_TOTALS);
        ZNAddList(update, ZN_TICKLIST_MINUTES);
        ZNAddList(update, ZN_TICKLIST_MINTICKS);
        for (int nTradeList : CSimMarketStats::TradeListsOf(instrument))
            ZNAddList(update, nTradeList);
        ZNAddList(update, ZN_TICKLIST_PRICEVOLUME);
    } else if (nKind == ZNS_SymbolTickListChange) {
        // In a rebuilt-list record, nList 0 stands for the trade list, counted from m_ticks;
        // another list is counted from m_lists, or as 0 if none is stored.
        update.m_rebuilt.m_nList = static_cast<short>(nList != 0 ? nList : ZN_TICKLIST_TRADES);
        update.m_rebuilt.m_nFirst = nFirstTick;
        const auto list = quote.m_lists.find(nList);
        update.m_rebuilt.m_nCount = static_cast<int>(nList == 0 ? quote.m_ticks.size()
            : list != quote.m_lists.end() ? list->second.size() : 0);
    }
    // A rebuilt list is already named in m_rebuilt, so it is not added a second time.
    if (nList != 0 && nKind != ZNS_SymbolTickListChange)
        ZNAddList(update, nList);
    if (nList == ZN_TICKLIST_TRADES && IsRankList(nSymbol, 28))
        ZNAddList(update, 28);
    // The Hong Kong queue follows the book.
    if (nList == ZN_TICKLIST_DEPTH && IsHKQueueList(nSymbol, ZN_TICKLIST_HKQUEUE)) {
        ZNAddList(update, ZN_TICKLIST_HKQUEUE);
        ZNAddList(update, ZN_TICKLIST_HKLEVELS);
    }
    if (nList == ZN_TICKLIST_DEPTH && IsOrderQueueList(nSymbol, ZN_TICKLIST_BIDQUEUE)) {
        ZNAddList(update, ZN_TICKLIST_BIDQUEUE);
        ZNAddList(update, ZN_TICKLIST_ASKQUEUE);
    }
    m_notifier.PostSymbol(nKind, update);
}

// Empties the quote, then replays the day's trades before nFrom. The order matters: FillDay
// appends to the tick list and sums from zero, so leftovers of the old day would mix in.
void CZNQuoteBook::StartDay(int nSymbol, LONG nDate, LONGLONG nFrom, BOOL bNotify)
{
    CQuote& quote = m_quotes[nSymbol];
    const BOOL bHadTicks = !quote.m_ticks.empty();
    quote.m_ticks.clear();
    quote.m_lists.clear();
    for (CZNOrderQueue& queue : quote.m_queues)
        queue.Clear();
    std::fill(std::begin(quote.m_values), std::end(quote.m_values), ZN_NOVALUE);
    CSimMarket& market = m_feed.Market();
    const CSimInstrument& instrument = market.GetInstrument(nSymbol);
    quote.m_values[ZNF_DECIMALS] = instrument.m_nDecimals;
    // Set even when the last trading day is shown below. Otherwise Handle would see a different
    // date at each event and start the day over.
    quote.m_nDate = nDate;
    std::shared_ptr<const CSimDay> day = market.GetDay(nSymbol, nDate);
    if (!day) {
        // A day without trading shows the last trading day as it closed.
        const LONG last = SimPrevTradingDay(nDate);
        // The whole of that day is wanted, so the limit moves to LLONG_MAX and no trade is cut
        // off.
        day = market.GetDay(nSymbol, last);
        nFrom = LLONG_MAX;
    }
    if (day) {
        const LONGLONG nLastTrade = FillDay(nSymbol, *day, nFrom, quote);
        // The book as the last trade left it, which a market standing still
        // shows as well; the feed's later books go on from the same one.
        CSimEvent book;
        // A last trade time of 0 means nothing was replayed, so there is no moment to take a book
        // from.
        if (nLastTrade != 0 && instrument.m_nKind != SIM_KIND_INDEX && CSimBook::At(market, nSymbol, nLastTrade, book)) {
            ApplyBook(quote, book);
            FollowQueues(nSymbol, quote);
        }
    }
    // A ranking is as of its members' latest quote until the market moves it.
    if (!instrument.m_strRank.IsEmpty()) {
        int nLatest = ZN_NOVALUE;
        for (int nMember : instrument.m_members) {
            // Started may in turn start the member's day. Members without a time are skipped, and
            // if none has one the ranking's time stays ZN_NOVALUE.
            const int nTime = Started(nMember).m_values[ZNF_TIME];
            if (nTime != ZN_NOVALUE && (nLatest == ZN_NOVALUE || nTime > nLatest))
                nLatest = nTime;
        }
        quote.m_values[ZNF_TIME] = nLatest;
    }
    if (bNotify) {
        NotifySymbol(ZNS_SymbolDayStart, nSymbol,
            ZNFieldBit(ZNF_REF) | ZNFieldBit(ZNF_LIMITUP) | ZNFieldBit(ZNF_LIMITDOWN) | ZNFieldBit(ZNF_DECIMALS), ZN_NOVALUE);
        // Only a list that held trades needs to be announced as rebuilt; it is told from position
        // 0 with its new length.
        if (bHadTicks)
            NotifySymbol(ZNS_SymbolTickListChange, nSymbol, 0, 0);
    }
}

LONGLONG CZNQuoteBook::FillDay(int nSymbol, const CSimDay& day, LONGLONG nFrom, CQuote& quote)
{
    const CSimInstrument& instrument = m_feed.Market().GetInstrument(nSymbol);
    quote.m_values[ZNF_REF] = ZNClamp(day.m_daily.m_nRef);
    quote.m_values[ZNF_LIMITUP] = ZNClamp(day.m_nLimitUp);
    // A lower limit of 0 is shown as no value, not as a price.
    quote.m_values[ZNF_LIMITDOWN] = day.m_nLimitDown == 0 ? ZN_NOVALUE : ZNClamp(day.m_nLimitDown);
    LONGLONG total = 0;
    LONGLONG nLastTrade = 0;
    for (const CSimTick& tick : day.m_ticks) {
        // Stopping at the first late trade relies on the day's ticks being in time order. A trade
        // exactly at nFrom is left out.
        if (tick.m_nTime >= nFrom)
            break;
        // The total includes the trade itself: volumes 5, 3 and 2 give 5, 8 and 10.
        total += tick.m_nVolume;
        nLastTrade = tick.m_nTime;
        int nBid = ZN_NOVALUE;
        int nAsk = ZN_NOVALUE;
        QuoteByTickRule(instrument, quote, tick.m_nPrice, &nBid, &nAsk);
        ApplyTick(instrument, quote, tick.m_nTime, tick.m_nPrice, tick.m_nVolume, total, nBid, nAsk);
    }
    return nLastTrade;
}

// Works on a temporary quote, so the live one is untouched. pValues must have room for ZNF_COUNT
// values; on FALSE neither output is written.
BOOL CZNQuoteBook::GetPastDay(int nSymbol, LONG nDate, int* pValues, std::vector<ZNTick>& ticks)
{
    if (!IsListed(nSymbol) || pValues == nullptr)
        return FALSE;
    const std::shared_ptr<const CSimDay> day = m_feed.Market().GetDay(nSymbol, nDate);
    if (!day)
        return FALSE;
    CQuote quote;
    // m_values has no initializer of its own, and ApplyTick needs ZN_NOVALUE there to recognise
    // the first trade.
    std::fill(std::begin(quote.m_values), std::end(quote.m_values), ZN_NOVALUE);
    quote.m_values[ZNF_DECIMALS] = m_feed.Market().GetInstrument(nSymbol).m_nDecimals;
    quote.m_nDate = nDate;
    FillDay(nSymbol, *day, LLONG_MAX, quote);
    std::copy(std::begin(quote.m_values), std::end(quote.m_values), pValues);
    ticks.swap(quote.m_ticks);
    return TRUE;
}

// The record carries the symbol and the date but no prices, and the day is not looked up here;
// GetPastDay delivers the contents.
BOOL CZNQuoteBook::NotifyPastDay(int nSymbol, LONG nDate)
{
    if (!m_notifier.HasWindow() || !IsListed(nSymbol))
        return FALSE;
    ZNSymbolNotify record;
    memset(&record, 0, sizeof(record));
    const CSimInstrument& instrument = m_feed.Market().GetInstrument(nSymbol);
    record.m_nExchID = static_cast<short>(ZNExchangeNumber(instrument.m_strExchange));
    ZNCopyText(record.m_szCode, sizeof(record.m_szCode), instrument.m_strCode);
    record.m_histDay.m_nType = 1;
    record.m_histDay.m_nDate = nDate;
    m_notifier.Post(ZNS_HistDailyChange, &record, sizeof(record));
    return TRUE;
}

CZNQuoteBook::CQuote& CZNQuoteBook::Started(int nSymbol)
{
    CQuote& quote = m_quotes[nSymbol];
    // A date of 0 marks a quote not started yet. A started one is returned as it is, even if the
    // clock has passed midnight: the next event moves it to the new day.
    if (quote.m_nDate == 0) {
        const LONGLONG now = m_clock.Now();
        StartDay(nSymbol, SimLocalDate(now), m_feed.FirstUnhandled(now), FALSE);
    }
    return quote;
}

// FALSE means only that the feed is not open; symbols without a subscription are passed over
// silently.
BOOL CZNQuoteBook::Resend(const std::vector<int>& symbols)
{
    if (!m_feed.IsOpen())
        return FALSE;
    for (int symbol : symbols) {
        if (!m_subscriptions.IsSubscribed(symbol))
            continue;
        const CQuote& quote = Started(symbol);
        DWORD mask = 0;
        for (int field = 0; field < ZNF_COUNT; ++field) {
            if (quote.m_values[field] != ZN_NOVALUE)
                mask |= ZNFieldBit(field);
        }
        NotifySymbol(ZNS_SymbolChange, symbol, mask, ZN_NOVALUE);
    }
    return TRUE;
}

BOOL CZNQuoteBook::GetQuoteValues(int nSymbol, int* pValues, int* pnDate)
{
    if (!IsListed(nSymbol))
        return FALSE;
    const CQuote& quote = Started(nSymbol);
    // Copies the whole array, so pValues must hold ZNF_COUNT integers.
    memcpy(pValues, quote.m_values, sizeof(quote.m_values));
    *pnDate = quote.m_nDate;
    return TRUE;
}

// Lets a caller fetch only what is new. With 120 trades held, nFirst 118 returns the last two,
// while 120 returns an empty list and still TRUE. A negative start or an unlisted symbol gives
// FALSE and an emptied list.
BOOL CZNQuoteBook::GetTicks(int nSymbol, int nFirst, std::vector<ZNTick>& ticks)
{
    ticks.clear();
    if (!IsListed(nSymbol) || nFirst < 0)
        return FALSE;
    const CQuote& quote = Started(nSymbol);
    if (nFirst < static_cast<int>(quote.m_ticks.size()))
        ticks.assign(quote.m_ticks.begin() + nFirst, quote.m_ticks.end());
    return TRUE;
}
