// Every symbol's live quote and tick list of the day, kept from the feed's
// ticks and book changes. The quote feed's path: a tick or book change
// (Handle) updates the symbol's quote, and a subscribed symbol's change goes
// to the notifier as a ZNSymbolNotify of the fields it changed. The market's
// statistics lists (outside/simmarket/SimMarketStats.h) are kept from the
// first time one is asked for or one of their symbols is subscribed; each
// statistics event tells them: kind 5 naming an index's lists, kind 4
// naming TSEADV.TW's.
#pragma once

#include "outside/ZNProxy/ZNMarketFeed.h"
#include "outside/ZNProxy/ZNNotifier.h"
#include "outside/ZNProxy/ZNOrderQueue.h"
#include "outside/ZNProxy/ZNServerClock.h"
#include "outside/ZNProxy/ZNSubscriptions.h"
#include "outside/simmarket/SimMarketStats.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

// The Hong Kong broker queue of a .HK symbol, following its book: list 9
// as the key library numbers it for Hong Kong (entries sharing one broker
// list) and the price levels with their own broker lists.
const int ZN_TICKLIST_HKQUEUE = 29;
const int ZN_TICKLIST_HKLEVELS = 30;
const int ZN_TICKLIST_PREMARKET = 48;
const int ZN_TICKLIST_STOCKSIM = 49;

// A list the trades make: the day's volume at each price.
const int ZN_TICKLIST_PRICEVOLUME = 54;
const int ZN_SINGLEPRICE_PAGE = 100;

class CZNQuoteBook {
public:
    CZNQuoteBook(CZNMarketFeed& feed, const CZNSubscriptions& subscriptions, CZNNotifier& notifier,
        const CZNServerClock& clock);

    // When the market opens: a quote for each of its symbols, none started.
    void Reset(int nSymbols)
    {
        m_quotes.assign(nSymbols, CQuote());
        m_pStats.reset();
        m_ranksOf.clear();
        m_rankTold.clear();
        m_nPreMarketTold = 0;
    }
    void RemoveAll()
    {
        m_quotes.clear();
        m_pagesAsked.clear();
        m_pStats.reset();
        m_ranksOf.clear();
        m_rankTold.clear();
    }
    // A feed started anew skips what came before it: the statistics are made
    // again, caught up from the day's start, when next needed.
    void OnFeedStart() { m_pStats.reset(); }
    BOOL IsListed(int nSymbol) const { return nSymbol >= 0 && nSymbol < static_cast<int>(m_quotes.size()); }

    // A tick, book change or statistics event of a listed symbol; other events are not the book's.
    void Handle(const CSimEvent& event);
    // Sends the subscribed ones among SYMBOLS again, every field that has a value.
    BOOL Resend(const std::vector<int>& symbols);

    // A quote nothing has started yet starts with today's ticks up to now.
    BOOL GetQuoteValues(int nSymbol, int* pValues, int* pnDate);
    BOOL GetTicks(int nSymbol, int nFirst, std::vector<ZNTick>& ticks);
    // A past day as the day ended: its quote and deals. FALSE when the
    // market has no such day; the caller knows the day is a past one.
    BOOL GetPastDay(int nSymbol, LONG nDate, int* pValues, std::vector<ZNTick>& ticks);
    // Kind 42 for a subscribed symbol's past day.
    BOOL NotifyPastDay(int nSymbol, LONG nDate);
    // A numbered list: the depth from the book, one scripted as it was, else
    // the market's statistics list.
    BOOL GetList(int nSymbol, int nList, std::vector<ZNListRow>& rows);
    BOOL SetList(int nSymbol, int nList, std::vector<ZNListRow> rows, BOOL bWhole);
    // Tells a subscribed symbol's list: kind 5 naming it, or kind 6 (bWhole).
    // A paged list is told by its newest page.
    BOOL NotifyList(int nSymbol, int nList, BOOL bWhole);
    // Rows nFirst .. nFirst + nCount - 1 of a paged list (cut to the list) and
    // the list's length.
    BOOL GetListPage(int nSymbol, int nList, int nFirst, int nCount, std::vector<ZNListRow>& rows, int* pnTotal);
    // A kind-6 record of the page: the list, its first row counted from 1 and
    // its row count. A start before the list asks for the newest page; from
    // now on every new trade is told as a page of one.
    BOOL NotifyPage(int nSymbol, int nList, int nFirst, int nCount);
    // The subscribed symbols whose simulated matching gained a match since
    // the last call are told their list grew.
    void NotifyPreMarket(LONGLONG nNow);
    static BOOL IsPagedList(int nList) { return nList == ZN_TICKLIST_SINGLEPRICE; }

private:
    struct CQuote {
        LONG m_nDate = 0;
        int m_values[ZNF_COUNT];
        std::vector<ZNTick> m_ticks;
        std::map<int, std::vector<ZNListRow>> m_lists;
        // The bid and the ask queue at the best prices.
        CZNOrderQueue m_queues[2];
    };

    // The book's ten levels a side: the five it holds, then five more along
    // the price grid within the limits, with volumes drawn from the prices.
    void GetDepth(int nSymbol, const CQuote& quote, std::vector<ZNListRow>& rows) const;
    BOOL IsHKQueueList(int nSymbol, int nList) const;
    // Lists 30 and 31 of a Taiwan or a mainland share: its order queues, the
    // mainland's for the level-2 feeds of Shanghai and Shenzhen.
    BOOL IsOrderQueueList(int nSymbol, int nList) const;
    // List 32 of a Taiwan or a mainland share: its single-price orders, the
    // mainland's for the level-2 feeds of Shanghai and Shenzhen.
    BOOL IsSinglePriceList(int nSymbol, int nList) const;
    static void GetSinglePrice(const CQuote& quote, std::vector<ZNListRow>& rows);
    // The queues follow the best levels; TRUE when either array changed.
    BOOL FollowQueues(int nSymbol, CQuote& quote) const;
    void GetHKQueue(int nSymbol, const CQuote& quote, int nList, std::vector<ZNListRow>& rows) const;
    // List 54: the day's trades summed by price, one row a price (48, 51), lowest first.
    static void GetPriceVolume(const CQuote& quote, std::vector<ZNListRow>& rows);
    // The simulated matching before the open: list 48 of a futures exchange
    // contract over its two periods, list 49 of a Taiwan share over the
    // quarter hour before the open; an indicative match every 10 seconds up
    // to the clock, a tick a match from the reference towards the day's
    // opening price. FALSE for another list or symbol.
    BOOL GetPreMarketMatches(int nSymbol, int nList, const CQuote& quote, std::vector<ZNListRow>& rows) const;
    // The minutes of the day the symbol's simulated matching of the list
    // runs from and ends at (the open); FALSE when it has none.
    BOOL GetSimWindow(int nSymbol, int nList, int* pnFirst, int* pnOpen) const;

    // The rankings of the shares: tick list 1 (and list 28 of an industry
    // ranking) made from the members' books and trades when asked for.
    BOOL IsRankList(int nSymbol, int nList) const;
    void GetRankRows(int nSymbol, int nList, std::vector<ZNListRow>& rows);
    void GetCancelRows(const CSimInstrument& rank, std::vector<ZNListRow>& rows);
    // A member moved: its subscribed rankings are told, each at most once a
    // few seconds.
    void NotifyRanks(int nMember, LONGLONG nTime);
    void HandleTick(int nSymbol, const CSimEvent& event);
    void HandleStats(int nSymbol, const CSimEvent& event);
    // The statistics of DATE, made and caught up to before the time (and
    // before PSTOP among the events of that time) when not kept yet.
    CSimMarketStats& StatsOf(LONG nDate, LONGLONG nBefore, const CSimEvent* pStop);
    void HandleBook(int nSymbol, const CSimEvent& event);
    // Writes the book's levels into the quote; the changed fields' bits back.
    static DWORD ApplyBook(CQuote& quote, const CSimEvent& event);
    CQuote& Started(int nSymbol);
    void StartDay(int nSymbol, LONG nDate, LONGLONG nFrom, BOOL bNotify);
    // The day's reference, limits and its ticks before nFrom into the
    // quote; the time of the last of them, 0 for none.
    LONGLONG FillDay(int nSymbol, const CSimDay& day, LONGLONG nFrom, CQuote& quote);
    // What the book was at a trade when the day is replayed without it.
    static void QuoteByTickRule(const CSimInstrument& instrument, const CQuote& quote, LONGLONG nPrice, int* pnBid,
        int* pnAsk);
    // The trade's bid and ask are the book's at the time; a day replayed
    // without its book takes them by the tick rule.
    void ApplyTick(const CSimInstrument& instrument, CQuote& quote, LONGLONG nTime, LONGLONG nPrice,
        LONGLONG nVolume, LONGLONG nTotal, int nBid, int nAsk);
    // NLIST, when not 0, is a list the record names besides the kind's own.
    void NotifySymbol(int nKind, int nSymbol, DWORD dwMask, int nFirstTick, int nList = 0);
    // The record's head for a subscribed symbol; FALSE when nothing is to be told.
    BOOL BeginNotify(int nSymbol, DWORD dwMask, int nFirstTick, ZNSymbolNotify& update) const;

    CZNMarketFeed& m_feed;
    const CZNSubscriptions& m_subscriptions;
    CZNNotifier& m_notifier;
    const CZNServerClock& m_clock;
    std::vector<CQuote> m_quotes;
    std::unique_ptr<CSimMarketStats> m_pStats;
    std::vector<std::vector<int>> m_ranksOf;
    std::map<int, LONGLONG> m_rankTold;
    // The symbols whose single-price pages were asked for.
    std::set<int> m_pagesAsked;
    // Where the last look for new simulated matches stood, 0 before the first.
    LONGLONG m_nPreMarketTold = 0;
};
