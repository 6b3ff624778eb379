#include "outside/ZNProxy/ZNQuoteBook.h"

#include "outside/ZNProxy/ZNRecord.h"
#include "outside/ZNProxy/ZNSymbols.h"
#include "outside/simmarket/SimCalendar.h"

#include <algorithm>
#include <map>

namespace {

const short kFieldPrice = 48;
const short kFieldVolume = 51;
const short kFieldSide = 71;
const short kFieldTime = 47;
const short kFieldSortKey = 198;

ZNListRow DepthRow(int nPrice, int nVolume, char cSide)
{
    ZNListRow row = {};
    row.m_nCount = 3;
    row.m_nFields[0] = kFieldPrice;
    row.m_nFields[1] = kFieldVolume;
    row.m_nFields[2] = kFieldSide;
    row.m_nValues[0] = nPrice;
    row.m_nValues[1] = nVolume;
    row.m_nValues[2] = cSide;
    return row;
}

// A level's volume beyond the five the book holds: the same book gives the
// same volumes.
int DrawnVolume(int nSymbol, int nPrice, int nLevel, int nScale)
{
    unsigned long long x = (static_cast<unsigned long long>(nSymbol) << 40) ^ (static_cast<unsigned>(nPrice) * 2654435761ULL)
        ^ static_cast<unsigned long long>(nLevel) * 0x9E3779B97F4A7C15ULL;
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDULL;
    x ^= x >> 33;
    return 1 + static_cast<int>(x % static_cast<unsigned long long>(std::max(2, nScale)));
}

// One plain integer of a Hong Kong queue array.
ZNListRow ValueRow(int nValue)
{
    ZNListRow row = {};
    row.m_nCount = 1;
    row.m_nFields[0] = kFieldPrice;
    row.m_nValues[0] = nValue;
    return row;
}

// The brokers queued at a level (none to 6) and their four-digit numbers:
// the same book gives the same queue.
int QueueBrokerCount(int nSymbol, int nPrice, int nLevel)
{
    return DrawnVolume(nSymbol, nPrice, nLevel + 20, 7) - 1;
}

int QueueBroker(int nSymbol, int nPrice, int nLevel, int k)
{
    return 999 + DrawnVolume(nSymbol, nPrice, nLevel * 8 + k + 40, 9000);
}

} // namespace

BOOL CZNQuoteBook::IsHKQueueList(int nSymbol, int nList) const
{
    return (nList == ZN_TICKLIST_HKQUEUE || nList == ZN_TICKLIST_HKLEVELS)
        && m_feed.Market().GetInstrument(nSymbol).m_strExchange == "HKEX";
}

BOOL CZNQuoteBook::IsOrderQueueList(int nSymbol, int nList) const
{
    const CSimInstrument& instrument = m_feed.Market().GetInstrument(nSymbol);
    return (nList == ZN_TICKLIST_BIDQUEUE || nList == ZN_TICKLIST_ASKQUEUE) && instrument.m_nKind == SIM_KIND_STOCK
        && (instrument.m_strExchange == "TWSE" || instrument.m_strExchange == "TPEx" || instrument.m_strExchange == "SSE"
            || instrument.m_strExchange == "SZSE");
}

BOOL CZNQuoteBook::IsSinglePriceList(int nSymbol, int nList) const
{
    return nList == ZN_TICKLIST_SINGLEPRICE && IsOrderQueueList(nSymbol, ZN_TICKLIST_BIDQUEUE);
}

void CZNQuoteBook::GetSinglePrice(const CQuote& quote, std::vector<ZNListRow>& rows)
{
    const short fields[] = {kFieldTime, kFieldPrice, kFieldVolume, kFieldSortKey};
    for (const ZNTick& tick : quote.m_ticks) {
        ZNListRow row = {};
        row.m_nCount = 4;
        // A list row's time is in seconds; a trade's is hhmmss.
        const int nSeconds = tick.m_nTime / 10000 * 3600 + tick.m_nTime / 100 % 100 * 60 + tick.m_nTime % 100;
        const int values[] = {nSeconds, tick.m_nPrice, tick.m_nVolume, 0};
        for (int f = 0; f < 4; ++f) {
            row.m_nFields[f] = fields[f];
            row.m_nValues[f] = values[f];
        }
        rows.push_back(row);
    }
}

BOOL CZNQuoteBook::FollowQueues(int nSymbol, CQuote& quote) const
{
    if (!IsOrderQueueList(nSymbol, ZN_TICKLIST_BIDQUEUE))
        return FALSE;
    const BOOL bBid = quote.m_queues[0].Follow(nSymbol, quote.m_values[ZNF_BID1], quote.m_values[ZNF_BIDVOL1]);
    const BOOL bAsk = quote.m_queues[1].Follow(nSymbol, quote.m_values[ZNF_ASK1], quote.m_values[ZNF_ASKVOL1]);
    return bBid || bAsk;
}

void CZNQuoteBook::GetHKQueue(int nSymbol, const CQuote& quote, int nList, std::vector<ZNListRow>& rows) const
{
    struct CLevel {
        int m_nPrice;
        int m_nVolume;
        int m_nBrokers;
        // Two a broker named; a level whose brokers go unnamed still holds one.
        int Orders() const { return m_nVolume > 0 ? std::max(1, m_nBrokers * 2) : 0; }
    };
    // The levels of the book in depth, up to ten a side.
    std::vector<CLevel> sides[2];
    const int nLot = std::max<int>(1, m_feed.Market().GetInstrument(nSymbol).m_nLotSize);
    std::vector<ZNListRow> depth;
    GetDepth(nSymbol, quote, depth);
    for (const ZNListRow& row : depth) {
        std::vector<CLevel>& side = sides[row.m_nValues[2] == '0' ? 0 : 1];
        const int nLevel = static_cast<int>(side.size());
        side.push_back({row.m_nValues[0], row.m_nValues[1], QueueBrokerCount(nSymbol, row.m_nValues[0], nLevel)});
    }
    const std::vector<CLevel>& buys = sides[0];
    const std::vector<CLevel>& sells = sides[1];
    if (nList == ZN_TICKLIST_HKQUEUE) {
        // Entry counts, each entry's price, lots and broker count, the shared
        // broker list, then each side's order counts.
        rows.push_back(ValueRow(static_cast<int>(buys.size())));
        rows.push_back(ValueRow(static_cast<int>(sells.size())));
        for (const std::vector<CLevel>* pSide : {&buys, &sells}) {
            for (const CLevel& level : *pSide) {
                rows.push_back(ValueRow(level.m_nPrice));
                rows.push_back(ValueRow(level.m_nVolume / nLot));
                rows.push_back(ValueRow(level.m_nBrokers));
            }
        }
        for (const std::vector<CLevel>* pSide : {&buys, &sells})
            for (int i = 0; i < static_cast<int>(pSide->size()); ++i)
                for (int k = 0; k < (*pSide)[i].m_nBrokers; ++k)
                    rows.push_back(ValueRow(QueueBroker(nSymbol, (*pSide)[i].m_nPrice, i, k)));
        for (const std::vector<CLevel>* pSide : {&buys, &sells})
            for (int i = 0; i < ZN_BOOK_LEVELS; ++i)
                rows.push_back(ValueRow(i < static_cast<int>(pSide->size()) ? (*pSide)[i].Orders() : 0));
        return;
    }
    // Price levels: level counts in rows 1 and 2, the best prices, a value
    // pair for each of the five best levels (lots, orders), the broker
    // counts, then each level's brokers.
    rows.push_back(ValueRow(0));
    rows.push_back(ValueRow(static_cast<int>(buys.size())));
    rows.push_back(ValueRow(static_cast<int>(sells.size())));
    if (!buys.empty())
        rows.push_back(ValueRow(buys[0].m_nPrice));
    if (!sells.empty())
        rows.push_back(ValueRow(sells[0].m_nPrice));
    // With one side the pairs start on the row of its best price, which
    // stands for the first level's first value.
    BOOL bOnBestRow = buys.empty() != sells.empty();
    for (const std::vector<CLevel>* pSide : {&buys, &sells}) {
        for (size_t i = 0; i < std::min<size_t>(pSide->size(), ZN_BOOK_LEVELS); ++i) {
            if (!bOnBestRow)
                rows.push_back(ValueRow((*pSide)[i].m_nVolume / nLot));
            bOnBestRow = FALSE;
            rows.push_back(ValueRow((*pSide)[i].Orders()));
        }
    }
    for (const std::vector<CLevel>* pSide : {&buys, &sells})
        for (const CLevel& level : *pSide)
            rows.push_back(ValueRow(level.m_nBrokers));
    for (const std::vector<CLevel>* pSide : {&buys, &sells})
        for (int i = 0; i < static_cast<int>(pSide->size()); ++i)
            for (int k = 0; k < (*pSide)[i].m_nBrokers; ++k)
                rows.push_back(ValueRow(QueueBroker(nSymbol, (*pSide)[i].m_nPrice, i, k)));
}

void CZNQuoteBook::GetDepth(int nSymbol, const CQuote& quote, std::vector<ZNListRow>& rows) const
{
    const CSimInstrument& instrument = m_feed.Market().GetInstrument(nSymbol);
    const int* values = quote.m_values;
    const int up = values[ZNF_LIMITUP];
    const int down = values[ZNF_LIMITDOWN];
    for (int side = 0; side < 2; ++side) {
        const int firstPrice = side == 0 ? ZNF_BID1 : ZNF_ASK1;
        const int firstVolume = side == 0 ? ZNF_BIDVOL1 : ZNF_ASKVOL1;
        const char cSide = side == 0 ? '0' : '1';
        int price = ZN_NOVALUE;
        int scale = 0;
        int level = 0;
        for (; level < ZN_BOOK_LEVELS; ++level) {
            const int p = values[firstPrice + level];
            const int v = values[firstVolume + level];
            if (p == ZN_NOVALUE || p == 0 || v == ZN_NOVALUE)
                break;
            rows.push_back(DepthRow(p, v, cSide));
            price = p;
            scale = std::max(scale, v);
        }
        if (level < ZN_BOOK_LEVELS)
            continue;
        for (; level < ZN_DEPTH_LEVELS; ++level) {
            const LONGLONG next = instrument.StepTicks(price, side == 0 ? -1 : 1);
            if (next <= 0 || next == price || (up != ZN_NOVALUE && next > up) || (down != ZN_NOVALUE && next < down))
                break;
            price = ZNClamp(next);
            rows.push_back(DepthRow(price, DrawnVolume(nSymbol, price, level, scale), cSide));
        }
    }
}

BOOL CZNQuoteBook::GetList(int nSymbol, int nList, std::vector<ZNListRow>& rows)
{
    if (!IsListed(nSymbol))
        return FALSE;
    const CQuote& quote = Started(nSymbol);
    rows.clear();
    if (nList == ZN_TICKLIST_DEPTH) {
        GetDepth(nSymbol, quote, rows);
        return TRUE;
    }
    if (IsRankList(nSymbol, nList)) {
        GetRankRows(nSymbol, nList, rows);
        return TRUE;
    }
    const auto list = quote.m_lists.find(nList);
    if (list != quote.m_lists.end()) {
        rows = list->second;
        return TRUE;
    }
    if (nList == ZN_TICKLIST_PRICEVOLUME) {
        GetPriceVolume(quote, rows);
        return TRUE;
    }
    if (IsOrderQueueList(nSymbol, nList)) {
        // A day replayed before anyone asked has its book but no queue yet.
        FollowQueues(nSymbol, m_quotes[nSymbol]);
        rows = quote.m_queues[nList == ZN_TICKLIST_BIDQUEUE ? 0 : 1].Rows();
        return TRUE;
    }
    if (IsSinglePriceList(nSymbol, nList)) {
        GetSinglePrice(quote, rows);
        return TRUE;
    }
    if (IsHKQueueList(nSymbol, nList)) {
        GetHKQueue(nSymbol, quote, nList, rows);
        return TRUE;
    }
    if (GetPreMarketMatches(nSymbol, nList, quote, rows))
        return TRUE;
    const CSimInstrument& instrument = m_feed.Market().GetInstrument(nSymbol);
    const std::vector<int>& stats = CSimMarketStats::ListsOf(instrument);
    const std::vector<int>& trades = CSimMarketStats::TradeListsOf(instrument);
    if (std::find(stats.begin(), stats.end(), nList) == stats.end()
        && std::find(trades.begin(), trades.end(), nList) == trades.end())
        return TRUE;
    // A day without trading shows the last trading day's statistics as it closed.
    LONG date = quote.m_nDate;
    LONGLONG before = m_feed.FirstUnhandled(m_clock.Now());
    if (!m_feed.Market().GetDay(nSymbol, date)) {
        date = SimPrevTradingDay(date);
        before = SimUtcMillis(SimAddDays(date, 1), 0);
    }
    const std::vector<CSimStatRecord>* records = StatsOf(date, before, nullptr).GetList(nSymbol, nList);
    for (const CSimStatRecord& record : *records) {
        ZNListRow row = {};
        row.m_nCount = std::min(record.m_nCount, ZN_LISTROW_FIELDS);
        std::copy(record.m_nFields, record.m_nFields + row.m_nCount, row.m_nFields);
        std::copy(record.m_nValues, record.m_nValues + row.m_nCount, row.m_nValues);
        rows.push_back(row);
    }
    return TRUE;
}

void CZNQuoteBook::GetPriceVolume(const CQuote& quote, std::vector<ZNListRow>& rows)
{
    std::map<int, long long> volumes;
    for (const ZNTick& tick : quote.m_ticks)
        if (tick.m_nPrice > 0 && tick.m_nVolume > 0)
            volumes[tick.m_nPrice] += tick.m_nVolume;
    for (const auto& [nPrice, nVolume] : volumes) {
        ZNListRow row = {};
        row.m_nCount = 2;
        row.m_nFields[0] = kFieldPrice;
        row.m_nFields[1] = kFieldVolume;
        row.m_nValues[0] = nPrice;
        row.m_nValues[1] = ZNClamp(nVolume);
        rows.push_back(row);
    }
}

BOOL CZNQuoteBook::GetPreMarketMatches(int nSymbol, int nList, const CQuote& quote, std::vector<ZNListRow>& rows) const
{
    const CSimInstrument& instrument = m_feed.Market().GetInstrument(nSymbol);
    int nFirst = 0;
    int nOpen = 0;
    if (!GetSimWindow(nSymbol, nList, &nFirst, &nOpen))
        return FALSE;
    const std::shared_ptr<const CSimDay> day = m_feed.Market().GetDay(nSymbol, quote.m_nDate);
    if (!day || day->m_daily.m_nRef <= 0)
        return TRUE;
    const LONGLONG now = m_clock.Now();
    const LONG today = SimLocalDate(now);
    if (today < quote.m_nDate)
        return TRUE;
    const int nNow = today > quote.m_nDate ? nOpen * 60 : static_cast<int>(SimLocalMillisOfDay(now) / 1000);
    LONGLONG price = day->m_daily.m_nRef;
    const LONGLONG target = day->m_daily.m_nOpen > 0 ? day->m_daily.m_nOpen : price;
    for (int t = nFirst * 60; t <= std::min(nNow, nOpen * 60 - 10); t += 10) {
        if (price != target)
            price = instrument.StepTicks(price, target > price ? 1 : -1);
        ZNListRow row = {};
        row.m_nCount = 5;
        const short fields[] = {47, 49, 50, kFieldPrice, kFieldVolume};
        const LONGLONG values[] = {t, instrument.StepTicks(price, -1), instrument.StepTicks(price, 1), price,
            DrawnVolume(nSymbol, static_cast<int>(price), t, 50)};
        for (int f = 0; f < 5; ++f) {
            row.m_nFields[f] = fields[f];
            row.m_nValues[f] = ZNClamp(values[f]);
        }
        rows.push_back(row);
    }
    return TRUE;
}

BOOL CZNQuoteBook::GetSimWindow(int nSymbol, int nList, int* pnFirst, int* pnOpen) const
{
    const CSimInstrument& instrument = m_feed.Market().GetInstrument(nSymbol);
    if (nList == ZN_TICKLIST_STOCKSIM) {
        if (instrument.m_nKind != SIM_KIND_STOCK || instrument.m_strExchange != "TWSE" || instrument.m_sessions.empty())
            return FALSE;
        *pnOpen = instrument.m_sessions.front().m_nStart;
        *pnFirst = *pnOpen - 15;
        return TRUE;
    }
    int nSplit = 0;
    return nList == ZN_TICKLIST_PREMARKET && CZNSymbols::GetSimPeriods(instrument, pnFirst, &nSplit, pnOpen);
}

void CZNQuoteBook::NotifyPreMarket(LONGLONG nNow)
{
    const LONGLONG nTold = m_nPreMarketTold;
    m_nPreMarketTold = nNow;
    // The matches fall on whole tens of seconds.
    const LONGLONG kStep = 10000;
    if (nTold == 0 || nNow / kStep == nTold / kStep || !m_notifier.HasWindow())
        return;
    const LONG nDate = SimLocalDate(nNow);
    const int nFrom = SimLocalDate(nTold) == nDate ? static_cast<int>(SimLocalMillisOfDay(nTold) / 1000) : -1;
    const int nTo = static_cast<int>(SimLocalMillisOfDay(nNow) / 1000);
    auto matchesBy = [](int nFirst, int nOpen, int nSecond) {
        return nSecond < nFirst * 60 ? 0 : std::min((nSecond - nFirst * 60) / 10 + 1, (nOpen - nFirst) * 6);
    };
    const int nLists[] = {ZN_TICKLIST_PREMARKET, ZN_TICKLIST_STOCKSIM};
    for (int nSymbol = 0; nSymbol < static_cast<int>(m_quotes.size()); ++nSymbol) {
        if (!m_subscriptions.IsSubscribed(nSymbol))
            continue;
        for (int nList : nLists) {
            int nFirst = 0;
            int nOpen = 0;
            if (!GetSimWindow(nSymbol, nList, &nFirst, &nOpen)
                || matchesBy(nFirst, nOpen, nFrom) == matchesBy(nFirst, nOpen, nTo))
                continue;
            // The first match of a day starts it, as its first trade would.
            if (m_quotes[nSymbol].m_nDate != nDate)
                StartDay(nSymbol, nDate, m_feed.FirstUnhandled(nNow), m_quotes[nSymbol].m_nDate != 0);
            NotifySymbol(ZNS_SymbolTick, nSymbol, 0, ZN_NOVALUE, nList);
        }
    }
}

BOOL CZNQuoteBook::SetList(int nSymbol, int nList, std::vector<ZNListRow> rows, BOOL bWhole)
{
    if (!IsListed(nSymbol) || nList == ZN_TICKLIST_TRADES || nList == ZN_TICKLIST_DEPTH)
        return FALSE;
    Started(nSymbol).m_lists[nList] = std::move(rows);
    return NotifyList(nSymbol, nList, bWhole);
}

BOOL CZNQuoteBook::NotifyList(int nSymbol, int nList, BOOL bWhole)
{
    if (!IsListed(nSymbol))
        return FALSE;
    Started(nSymbol);
    if (IsPagedList(nList))
        return NotifyPage(nSymbol, nList, -1, ZN_SINGLEPRICE_PAGE);
    NotifySymbol(bWhole ? ZNS_SymbolTickListChange : ZNS_SymbolTick, nSymbol, 0, ZN_NOVALUE, nList);
    return TRUE;
}

BOOL CZNQuoteBook::GetListPage(int nSymbol, int nList, int nFirst, int nCount, std::vector<ZNListRow>& rows, int* pnTotal)
{
    std::vector<ZNListRow> all;
    if (!IsPagedList(nList) || !GetList(nSymbol, nList, all))
        return FALSE;
    const int nTotal = static_cast<int>(all.size());
    const int nFrom = std::clamp(nFirst, 0, nTotal);
    const int nTo = std::clamp(nFrom + std::max(nCount, 0), nFrom, nTotal);
    rows.assign(all.begin() + nFrom, all.begin() + nTo);
    if (pnTotal != nullptr)
        *pnTotal = nTotal;
    return TRUE;
}

BOOL CZNQuoteBook::NotifyPage(int nSymbol, int nList, int nFirst, int nCount)
{
    std::vector<ZNListRow> all;
    if (!IsPagedList(nList) || !GetList(nSymbol, nList, all))
        return FALSE;
    m_pagesAsked.insert(nSymbol);
    const int nTotal = static_cast<int>(all.size());
    nCount = std::max(nCount, 1);
    if (nFirst < 0)
        nFirst = std::max(0, nTotal - nCount);
    nCount = std::max(0, std::min(nCount, nTotal - nFirst));
    // An empty page tells nothing: the first trade is told as its page.
    ZNSymbolNotify update;
    if (nCount == 0 || !BeginNotify(nSymbol, 0, ZN_NOVALUE, update))
        return TRUE;
    update.m_rebuilt.m_nList = static_cast<short>(nList);
    update.m_rebuilt.m_nFirst = nFirst + 1;
    update.m_rebuilt.m_nCount = nCount;
    m_notifier.PostSymbol(ZNS_SymbolTickListChange, update);
    return TRUE;
}
