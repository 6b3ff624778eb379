/*
 * Tests how market events become notices to a window and callbacks. The fixture connects to the
 * simulated market on a Friday at 09:30, where the clock stands until a test advances it, and
 * events can be injected by hand. A post carries only a kind and a handle, and the record waits in
 * the library, where later updates join it until it is fetched or expires. Tests therefore drain
 * the window and then fetch, since the next post depends on it. Further tests cover the threads of
 * callbacks, the spacing of alert answers, and the tick lists, compared with a market built from
 * the same seed.
 */
#include "outside/ZNProxy/ZNMsgDataAnswers.h"
#include "outside/ZNProxy/ZNNotifier.h"
#include "outside/ZNProxy/ZNOrderQueue.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNQuoteBook.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimMarketStats.h"
#include "outside/simmarket/SimUniverse.h"
#include "platform/kernel/Thread.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/test/desktop/PostedMessages.h"
#include "platform/user/Window.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

const LONG kDay = 20240614;

// Turns a Taipei wall clock time of the test day into the UTC milliseconds used by events. At(9,
// 30) is 570 minutes, or 34,200,000 ms after local midnight.
LONGLONG At(int hour, int minute)
{
    return SimUtcMillis(kDay, (hour * 60 + minute) * 60000LL);
}

// What the window message holds. The handle only names a record that is still with the library,
// and it stops working once the record is fetched or has expired.
struct CPost {
    int m_nKind;
    LPARAM m_hNotify;
};

class ZNNotifyTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_hWnd = zultest::CreatePlainWindow();
        ASSERT_NE(m_hWnd, nullptr);
        // The clock is configured before the library starts and connects, since the connection
        // catches up the trading day to this moment.
        ZNSimConfigure(7, At(9, 30), 0);
        ASSERT_TRUE(ZNInit(nullptr, "", "ZN", "1"));
        ASSERT_TRUE(ZNSInit(m_hWnd, 1, "ZUL", "1", 3));
        ZNConnectionInfo info {"sim:", "sim:", 0, 0, 0, 30, "ZUL", 0, ""};
        ASSERT_TRUE(ZNRTConnect(&info));
        // What connecting posted is deliberately left in the queue, because one test reads those
        // first posts. Tests that don't want them begin with Drain.
        ZNSimSync();
    }

    // The library is shut down before the window and the desktop go, in the reverse order of
    // SetUp.
    void TearDown() override
    {
        ZNSFini();
        ZNFini();
        DestroyWindow(m_hWnd);
        CHeadlessDesktop::TearDown();
    }

    // Takes the posts off the window but fetches none of the records. A record that isn't fetched
    // afterwards stays pending, and the next update of the same code and kind joins it without a
    // new post. Tests that count posts must therefore fetch the earlier ones first.
    std::vector<CPost> Drain()
    {
        ZNSimSync();
        std::vector<CPost> posts;
        for (const MSG& msg : zultest::TakePosted(m_hWnd, ZN_WM_NOTIFY))
            posts.push_back({static_cast<int>(msg.wParam), msg.lParam});
        return posts;
    }

    // The first value of each row of a numbered tick list.
    static std::vector<int> ListValues(LPCSTR pszCode, int nList)
    {
        ZNListRow* pRows = nullptr;
        int nCount = 0;
        std::vector<int> values;
        // A refused list gives an empty vector, so callers check the size before they index it.
        if (!ZNGetTickList(pszCode, nList, &pRows, &nCount))
            return values;
        for (int i = 0; i < nCount; ++i)
            values.push_back(pRows[i].m_nValues[0]);
        ZNFreeBuffer(pRows);
        return values;
    }

    // Works once for each post, as fetching removes the record. The post must be of a kind whose
    // record is a ZNSymbolNotify, because the bytes are copied into one without a further check.
    // The kind in the message and the kind of the record must agree.
    ZNSymbolNotify FetchSymbol(const CPost& post)
    {
        BYTE record[ZN_NOTIFY_SIZE];
        int kind = -1;
        EXPECT_TRUE(ZNGetNotify(post.m_hNotify, record, &kind));
        EXPECT_EQ(kind, post.m_nKind);
        ZNSymbolNotify notify;
        memcpy(&notify, record, sizeof(notify));
        return notify;
    }

    // Builds a trade event. Prices are whole numbers scaled by the symbol's decimals: 2330.TW has
    // two, so 100500 means 1005.00. The total is passed in and isn't derived from the volume.
    static CSimEvent Tick(LPCSTR code, LONGLONG time, LONGLONG price, LONGLONG volume, LONGLONG total)
    {
        CSimEvent event;
        event.m_nKind = SIM_EVENT_TICK;
        event.m_nSymbol = ZNSimFindSymbol(code);
        event.m_nTime = time;
        event.m_nPrice = price;
        event.m_nVolume = volume;
        event.m_nTotalVolume = total;
        return event;
    }

    // Builds a book event with two bids and one ask of fixed volumes 10, 20 and 30. Tests that
    // need other volumes or more levels overwrite them before injecting the event.
    static CSimEvent Book(LPCSTR code, LONGLONG time, LONGLONG bid1, LONGLONG bid2, LONGLONG ask1)
    {
        CSimEvent event;
        event.m_nKind = SIM_EVENT_BOOK;
        event.m_nSymbol = ZNSimFindSymbol(code);
        event.m_nTime = time;
        event.m_bid[0] = {bid1, 10};
        event.m_bid[1] = {bid2, 20};
        event.m_ask[0] = {ask1, 30};
        return event;
    }

    // The lists each notification of the kind for the code named.
    std::vector<std::vector<int>> Told(LPCSTR code, int nKind)
    {
        std::vector<std::vector<int>> told;
        for (const CPost& post : Drain()) {
            if (post.m_nKind != nKind)
                continue;
            // The code stands inside the record, so it must be fetched before it can be compared.
            // Records of this kind for other codes are used up as well, while posts of other kinds
            // are dropped and their records stay pending.
            const ZNSymbolNotify notify = FetchSymbol(post);
            if (strcmp(notify.m_szCode, code) == 0)
                told.emplace_back(notify.m_lists.m_nLists, notify.m_lists.m_nLists + notify.m_lists.m_nCount);
        }
        return told;
    }

    HWND m_hWnd = nullptr;
};

// Unlike ListValues this keeps whole rows, and a refused list is a test failure. An empty list
// passes and gives no rows.
std::vector<ZNListRow> TickList(LPCSTR code, int nList)
{
    ZNListRow* rows = nullptr;
    int count = 0;
    EXPECT_TRUE(ZNGetTickList(code, nList, &rows, &count));
    std::vector<ZNListRow> held(rows, rows + count);
    ZNFreeBuffer(rows);
    return held;
}

// A row holds pairs of field number and value in two parallel arrays, of which only the first
// m_nCount entries count. A field the row lacks gives ZN_NOVALUE, which can't be mistaken for a
// zero.
int Field(const ZNListRow& row, int nField)
{
    for (int i = 0; i < row.m_nCount; ++i) {
        if (row.m_nFields[i] == nField)
            return row.m_nValues[i];
    }
    return ZN_NOVALUE;
}

TEST_F(ZNNotifyTest, ConnectReportsConnectingThenConnected)
{
    std::vector<CPost> posts = Drain();
    ASSERT_GE(posts.size(), 2u);
    int statuses[2] = {};
    // Only the first two posts are looked at and their order matters; more may follow them. A
    // system status record begins with the status as an int.
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(posts[i].m_nKind, ZNS_SystemStatus);
        BYTE record[ZN_NOTIFY_SIZE];
        int kind = -1;
        ASSERT_TRUE(ZNGetNotify(posts[i].m_hNotify, record, &kind));
        memcpy(&statuses[i], record, sizeof(int));
    }
    EXPECT_EQ(statuses[0], ZNS_STATUS_CONNECTING);
    EXPECT_EQ(statuses[1], ZNS_STATUS_CONNECTED);
}

TEST_F(ZNNotifyTest, SubscribedUpdatesCarryTheFieldsThatChanged)
{
    Drain();
    const ZNHANDLE hQuote = ZNAddQuote("2330.TW", 1, 1);
    ASSERT_NE(hQuote, 0u);
    const LONGLONG t = At(9, 30) + 500;
    ZNSimInjectEvent(Book("2330.TW", t, 100000, 99500, 100500));
    ZNSimInjectEvent(Tick("2330.TW", t + 1, 100500, 7, 12345));
    // This trade is for a code without a subscription, so three events must give two posts.
    ZNSimInjectEvent(Tick("2317.TW", t + 2, 20000, 1, 500));

    std::vector<CPost> posts = Drain();
    ASSERT_EQ(posts.size(), 2u);
    ASSERT_EQ(posts[0].m_nKind, ZNS_SymbolChange);
    ASSERT_EQ(posts[1].m_nKind, ZNS_SymbolTick);

    ZNSymbolNotify book = FetchSymbol(posts[0]);
    EXPECT_STREQ(book.m_szCode, "2330.TW");
    EXPECT_EQ(book.m_nExchID, ZN_EXCH_TWSE);
    EXPECT_TRUE(book.m_dwMask & ZNFieldBit(ZNF_BID1));
    // The levels of a book field have consecutive numbers, so ZNF_BID1 + 1 is the second bid.
    EXPECT_TRUE(book.m_dwMask & ZNFieldBit(ZNF_BID1 + 1));
    EXPECT_TRUE(book.m_dwMask & ZNFieldBit(ZNF_ASKVOL1));
    // The book event brought no trade. The price bit is clear and its value is ZN_NOVALUE, so a
    // receiver doesn't take an old price for a change.
    EXPECT_FALSE(book.m_dwMask & ZNFieldBit(ZNF_PRICE));
    EXPECT_EQ(book.m_nValues[ZNF_BID1], 100000);
    EXPECT_EQ(book.m_nValues[ZNF_BID1 + 1], 99500);
    EXPECT_EQ(book.m_nValues[ZNF_ASK1], 100500);
    EXPECT_EQ(book.m_nValues[ZNF_ASKVOL1], 30);
    EXPECT_EQ(book.m_nValues[ZNF_PRICE], ZN_NOVALUE);
    // A book change names the book in depth and a Taiwan share's two order
    // queues; a trade names the trade list.
    ASSERT_EQ(book.m_lists.m_nCount, 3);
    EXPECT_EQ(book.m_lists.m_nLists[0], ZN_TICKLIST_DEPTH);
    EXPECT_EQ(book.m_lists.m_nLists[1], ZN_TICKLIST_BIDQUEUE);
    EXPECT_EQ(book.m_lists.m_nLists[2], ZN_TICKLIST_ASKQUEUE);

    ZNSymbolNotify tick = FetchSymbol(posts[1]);
    EXPECT_EQ(tick.m_nDate, kDay);
    EXPECT_TRUE(tick.m_dwMask & ZNFieldBit(ZNF_PRICE));
    EXPECT_TRUE(tick.m_dwMask & ZNFieldBit(ZNF_TOTALVOLUME));
    EXPECT_FALSE(tick.m_dwMask & ZNFieldBit(ZNF_BID1));
    EXPECT_EQ(tick.m_nValues[ZNF_PRICE], 100500);
    EXPECT_EQ(tick.m_nValues[ZNF_VOLUME], 7);
    EXPECT_EQ(tick.m_nValues[ZNF_TOTALVOLUME], 12345);
    // The event's time of 09:30:00.501 is told as HHMMSS, with the part of a second dropped.
    EXPECT_EQ(tick.m_nValues[ZNF_TIME], 93000);
    // One trade was added since the last fetch, so the first new index is the count less one.
    // Reading the ticks from that index then returns exactly that trade.
    EXPECT_EQ(tick.m_nFirstTick, tick.m_nValues[ZNF_TICKCOUNT] - 1);
    // A trade grows the trade list, both kinds of minutes, the share's own orders
    // and deals and the volume at its price (list 54).
    EXPECT_EQ(tick.m_lists.m_nCount, 5);
    EXPECT_TRUE(ZNNamesList(tick, ZN_TICKLIST_TRADES));
    EXPECT_TRUE(ZNNamesList(tick, ZN_TICKLIST_MINUTES));
    EXPECT_TRUE(ZNNamesList(tick, ZN_TICKLIST_MINTICKS));
    EXPECT_TRUE(ZNNamesList(tick, 2));
    EXPECT_TRUE(ZNNamesList(tick, 54));

    // The new tick is the last of the symbol's tick list.
    ZNTick* ticks = nullptr;
    int count = 0;
    ASSERT_TRUE(ZNGetTicks("2330.TW", tick.m_nFirstTick, &ticks, &count));
    ASSERT_EQ(count, 1);
    EXPECT_EQ(ticks[0].m_nPrice, 100500);
    // The trade event had no bid; the tick shows the one left by the book event injected just
    // before it.
    EXPECT_EQ(ticks[0].m_nBid, 100000);
    ZNFreeBuffer(ticks);

    // A record is fetched once; a second fetch is the invalid kind.
    BYTE record[ZN_NOTIFY_SIZE];
    int kind = 0;
    EXPECT_FALSE(ZNGetNotify(posts[1].m_hNotify, record, &kind));
    // The kind is written even when the fetch fails, so a caller can tell from it that the handle
    // is spent.
    EXPECT_EQ(kind, ZNS_Invalid);
    EXPECT_TRUE(ZNRemoveQuote(hQuote, 1, 1));
}

TEST_F(ZNNotifyTest, TheOrderQueuesOfTaiwanAndMainlandSharesMakeUpTheirBestLevels)
{
    Drain();
    const struct {
        LPCSTR pszCode;
        LONGLONG nBid;
        LONGLONG nAsk;
    } cases[] = {
        {"2330.TW", 100000, 100500},
        {"600000.SH", 1084, 1085},
    };
    const LONGLONG t = At(10, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCode);
        const ZNHANDLE hQuote = ZNAddQuote(c.pszCode, 1, 1);
        ASSERT_NE(hQuote, 0u);
        CSimEvent book = Book(c.pszCode, t, c.nBid, c.nBid - 1, c.nAsk);
        // Replaces the helper's volume of 10, so the sum of the queue's orders can be matched to
        // this very event.
        book.m_bid[0].m_nVolume = 705;
        ZNSimInjectEvent(book);
        std::vector<CPost> posts = Drain();
        ASSERT_FALSE(posts.empty());
        const ZNSymbolNotify notify = FetchSymbol(posts.back());
        EXPECT_TRUE(ZNNamesList(notify, ZN_TICKLIST_BIDQUEUE));
        EXPECT_TRUE(ZNNamesList(notify, ZN_TICKLIST_ASKQUEUE));
        const std::vector<int> values = ListValues(c.pszCode, ZN_TICKLIST_BIDQUEUE);
        // The price, the orders, then the count now (command 5).
        ASSERT_GE(values.size(), 5u);
        EXPECT_EQ(values[0], c.nBid);
        const size_t nOrders = static_cast<size_t>(values[1]);
        // With 3 orders there are 7 values: the price, the number 3, three volumes, the command,
        // and the number 3 again. The size is asserted before the loop, because the indices below
        // come from the data itself.
        ASSERT_EQ(values.size(), nOrders + 4);
        int nVolume = 0;
        for (size_t i = 0; i < nOrders; ++i)
            nVolume += values[2 + i];
        EXPECT_EQ(nVolume, 705) << "the orders make up the level";
        EXPECT_EQ(values[nOrders + 2], 5);
        EXPECT_EQ(values[nOrders + 3], static_cast<int>(nOrders));
        EXPECT_TRUE(ZNRemoveQuote(hQuote, 1, 1));
    }
}

// A level of the Hong Kong book holds at least one order, though the queue
// names no broker of it.
TEST_F(ZNNotifyTest, EveryHongKongLevelThatHoldsLotsHoldsOrders)
{
    const ZNHANDLE hQuote = ZNAddQuote("0700.HK", 1, 1);
    ASSERT_NE(hQuote, 0u);
    const LONGLONG t = At(10, 0);
    // Notes whether a level without a named broker was met at all. Without that case the checks on
    // order counts would pass and prove nothing about it.
    bool bUnnamed = false;
    for (int nShift = 0; nShift < 40; ++nShift) {
        // The helper supplies the kind, symbol and time, and the loop then overwrites all levels.
        // Each shift moves both sides one step of 200 apart: at shift 0 the best prices are 400000
        // and 400200, at shift 1 they are 399800 and 400400. New prices give the queue new levels
        // to fill.
        CSimEvent book = Book("0700.HK", t + nShift, 400000 - nShift * 200, 0, 400200 + nShift * 200);
        for (int level = 0; level < SIM_BOOK_LEVELS; ++level) {
            book.m_bid[level] = {400000 - (nShift + level) * 200, 1000 + level * 100};
            book.m_ask[level] = {400200 + (nShift + level) * 200, 2000 + level * 100};
        }
        ZNSimInjectEvent(book);
        // Called for its sync, so that the queue read next already reflects the event. The posts
        // themselves aren't needed.
        Drain();
        // The entry counts, each entry's price, lots and brokers, the brokers,
        // then five order counts a side.
        const std::vector<int> queue = ListValues("0700.HK", ZN_TICKLIST_HKQUEUE);
        ASSERT_GE(queue.size(), 2u);
        const int nBuys = queue[0];
        const int nSells = queue[1];
        ASSERT_GE(nBuys, SIM_BOOK_LEVELS);
        ASSERT_GE(nSells, SIM_BOOK_LEVELS);
        ASSERT_GE(queue.size(), static_cast<size_t>(2 + 3 * (nBuys + nSells) + 10));
        // The number of brokers varies, so the ten order counts are found from the end of the
        // values and not from the front.
        const size_t nOrders = queue.size() - 10;
        for (int side = 0; side < 2; ++side) {
            for (int i = 0; i < SIM_BOOK_LEVELS; ++i) {
                // Skips the two counts, then three values for each entry, with the sells after all
                // the buys. With 5 buys, entry 2 of side 1 is at 2 + 3 * 7 = 23.
                const size_t nEntry = 2 + 3 * static_cast<size_t>(side * nBuys + i);
                ASSERT_GT(queue[nEntry + 1], 0);
                bUnnamed = bUnnamed || queue[nEntry + 2] == 0;
                EXPECT_GE(queue[nOrders + static_cast<size_t>(side * 5 + i)], 1) << nShift << " " << side << " " << i;
                EXPECT_GE(queue[nOrders + static_cast<size_t>(side * 5 + i)], queue[nEntry + 2]);
            }
        }
        // The price levels: 0, the level counts, the best prices, then lots
        // and orders of the five best levels a side.
        const std::vector<int> levels = ListValues("0700.HK", ZN_TICKLIST_HKLEVELS);
        ASSERT_GE(levels.size(), 25u);
        // The first five values are the zero, two level counts and two best prices. Then come
        // pairs of lots and orders, so the orders stand at 6, 8 and so on up to 24, which is why
        // 25 values are required.
        for (size_t i = 0; i < 10; ++i)
            EXPECT_GE(levels[5 + 2 * i + 1], 1) << nShift << " " << i;
    }
    EXPECT_TRUE(bUnnamed) << "no level without a named broker was met";
    EXPECT_TRUE(ZNRemoveQuote(hQuote, 1, 1));
}

TEST_F(ZNNotifyTest, UnsubscribedSymbolsSendNothing)
{
    Drain();
    const LONGLONG t = At(9, 30) + 100;
    ZNSimInjectEvent(Tick("2330.TW", t, 100500, 1, 100));
    EXPECT_TRUE(Drain().empty());

    const ZNHANDLE hQuote = ZNAddQuote("2330.TW,2317.TW", 1, 1);
    ASSERT_NE(hQuote, 0u);
    // Narrowed to one code: the other falls silent.
    EXPECT_TRUE(ZNUpdateQuote(hQuote, "2317.TW", 1, 1));
    ZNSimInjectEvent(Tick("2330.TW", t + 1, 100500, 1, 101));
    ZNSimInjectEvent(Tick("2317.TW", t + 2, 20000, 1, 50));
    std::vector<CPost> posts = Drain();
    ASSERT_EQ(posts.size(), 1u);
    // The fetch is needed as well as the check: a record left pending would take in the next trade
    // of 2317.TW without a post, and the count after it would be 0.
    EXPECT_STREQ(FetchSymbol(posts[0]).m_szCode, "2317.TW");

    // Two subscriptions of one code: removing one keeps the other.
    const ZNHANDLE hOther = ZNAddQuote("2317.TW", 1, 1);
    EXPECT_TRUE(ZNRemoveQuote(hQuote, 1, 1));
    ZNSimInjectEvent(Tick("2317.TW", t + 3, 20050, 1, 51));
    EXPECT_EQ(Drain().size(), 1u);
    EXPECT_TRUE(ZNRemoveQuote(hOther, 1, 1));
    ZNSimInjectEvent(Tick("2317.TW", t + 4, 20100, 1, 52));
    EXPECT_TRUE(Drain().empty());
    // A handle is gone after its first removal, so a second one is refused.
    EXPECT_FALSE(ZNRemoveQuote(hOther, 1, 1));
    // An unknown code gives the null handle, so callers must compare with 0 before they use it.
    EXPECT_EQ(ZNAddQuote("NOSUCH.TW", 1, 1), 0u);
}

// A page opened at login asks for its quotes before the market opens: the
// request waits, and the opening sends the quotes and history it asked for.
TEST_F(ZNNotifyTest, QuotesAskedForBeforeTheMarketOpensArriveWhenItOpens)
{
    // The fixture has already connected, so the library is ended and started again to reach the
    // state before the opening. The window stays the same.
    ZNSFini();
    ZNFini();
    ZNSimConfigure(7, At(9, 30), 0);
    ASSERT_TRUE(ZNInit(nullptr, "", "ZN", "1"));
    ASSERT_TRUE(ZNSInit(m_hWnd, 1, "ZUL", "1", 3));
    const ZNHANDLE hQuote = ZNAddQuote("2330.TW", 1, 1);
    ASSERT_NE(hQuote, 0u);
    EXPECT_TRUE(ZNUpdateQuote(hQuote, "2330.TW,2317.TW", 1, 1));
    // A list with nothing but separators names no code and is refused even while requests are only
    // waiting.
    EXPECT_EQ(ZNAddQuote(" , ", 1, 1), 0u);
    ZNConnectionInfo info {"sim:", "sim:", 0, 0, 0, 30, "ZUL", 0, ""};
    ASSERT_TRUE(ZNRTConnect(&info));
    int nQuotes = 0;
    int nHistory = 0;
    for (const CPost& post : Drain()) {
        if (post.m_nKind == ZNS_SymbolChange) {
            const ZNSymbolNotify notify = FetchSymbol(post);
            // The reference price marks a full quote; the trades and books injected elsewhere in
            // these tests don't change it.
            EXPECT_TRUE(notify.m_dwMask & ZNFieldBit(ZNF_REF)) << notify.m_szCode;
            ++nQuotes;
        } else if (post.m_nKind == ZNS_HistDataChange) {
            ++nHistory;
        }
    }
    EXPECT_GE(nQuotes, 2);
    // Two codes with three history kinds each. It also shows that the code added by the update
    // before the opening is served like the first.
    EXPECT_EQ(nHistory, 6);
    EXPECT_TRUE(ZNRemoveQuote(hQuote, 1, 1));
}

TEST_F(ZNNotifyTest, UpdateDataSendsTheWholeQuoteOfSubscribedCodes)
{
    Drain();
    ASSERT_NE(ZNAddQuote("2330.TW", 1, 1), 0u);
    // Two codes are named but only one is subscribed, so one post comes back.
    ASSERT_TRUE(ZNUpdateData("2330.TW,2317.TW", 1, ""));
    std::vector<CPost> posts = Drain();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].m_nKind, ZNS_SymbolChange);
    ZNSymbolNotify notify = FetchSymbol(posts[0]);
    // Half an hour into the session: the day so far, not only what changes next.
    EXPECT_TRUE(notify.m_dwMask & ZNFieldBit(ZNF_REF));
    EXPECT_TRUE(notify.m_dwMask & ZNFieldBit(ZNF_PRICE));
    EXPECT_TRUE(notify.m_dwMask & ZNFieldBit(ZNF_DECIMALS));
    EXPECT_GT(notify.m_nValues[ZNF_TICKCOUNT], 0);
}

TEST_F(ZNNotifyTest, AStandingMarketsQuoteHoldsTheBookTheLastTradeLeft)
{
    for (const char* code : {"2330.TW", "FITX202406.TF"}) {
        // On the second pass the first code is still subscribed, so its leftovers are cleared
        // before posts are counted.
        Drain();
        ASSERT_NE(ZNAddQuote(code, 1, 1), 0u) << code;
        ASSERT_TRUE(ZNUpdateData(code, 1, "")) << code;
        std::vector<CPost> posts = Drain();
        ASSERT_EQ(posts.size(), 1u) << code;
        const ZNSymbolNotify notify = FetchSymbol(posts[0]);
        // The clock stands: no trade brings a book, yet the quote has all five levels a side.
        for (int level = 0; level < ZN_BOOK_LEVELS; ++level) {
            for (int field : {ZNF_BID1, ZNF_BIDVOL1, ZNF_ASK1, ZNF_ASKVOL1})
                ASSERT_TRUE(notify.m_dwMask & ZNFieldBit(field + level)) << code << " field " << field + level;
            EXPECT_GT(notify.m_nValues[ZNF_BIDVOL1 + level], 0) << code << " level " << level;
            // The best level has no better neighbour to compare with. From the second on, bids
            // must fall and asks must rise.
            if (level > 0) {
                EXPECT_LT(notify.m_nValues[ZNF_BID1 + level], notify.m_nValues[ZNF_BID1 + level - 1]) << code;
                EXPECT_GT(notify.m_nValues[ZNF_ASK1 + level], notify.m_nValues[ZNF_ASK1 + level - 1]) << code;
            }
        }
        // The book is that left by the last trade, so its price lies between the best bid and the
        // best ask, or equals one of them.
        EXPECT_LT(notify.m_nValues[ZNF_BID1], notify.m_nValues[ZNF_ASK1]) << code;
        EXPECT_LE(notify.m_nValues[ZNF_BID1], notify.m_nValues[ZNF_PRICE]) << code;
        EXPECT_GE(notify.m_nValues[ZNF_ASK1], notify.m_nValues[ZNF_PRICE]) << code;
    }
}

TEST_F(ZNNotifyTest, UpdatesBeforeAFetchMergeWithoutLosingAField)
{
    Drain();
    ASSERT_NE(ZNAddQuote("2330.TW", 1, 1), 0u);
    const LONGLONG t = At(9, 30) + 100;
    // Set a known high first, so the merged ticks change it once.
    ZNSimInjectEvent(Tick("2330.TW", t, 100000, 1, 1000));
    ZNSimInjectEvent(Book("2330.TW", t, 99500, 99000, 100000));
    // Fetches the records of the preparation, otherwise the updates below would join them and
    // their masks would mix both rounds.
    for (const CPost& post : Drain())
        FetchSymbol(post);

    // Only this trade makes a new high. The next one, at 100500, leaves the high alone, so the
    // merged record must keep 200000 as the high and take 100500 as the price.
    ZNSimInjectEvent(Tick("2330.TW", t + 1, 200000, 2, 1002));
    ZNSimInjectEvent(Tick("2330.TW", t + 2, 100500, 3, 1005));
    ZNSimInjectEvent(Book("2330.TW", t + 3, 99500, 98500, 100000));
    // The first of these books changed the second bid from 99000 to 98500, and this one changes
    // only the best bid. Both bits must survive the merge, while the asks, equal throughout, must
    // stay unmarked.
    ZNSimInjectEvent(Book("2330.TW", t + 4, 99000, 98500, 100000));
    std::vector<CPost> posts = Drain();
    // One post per symbol and kind.
    ASSERT_EQ(posts.size(), 2u);

    ZNSymbolNotify tick = FetchSymbol(posts[0]);
    EXPECT_TRUE(tick.m_dwMask & ZNFieldBit(ZNF_HIGH));
    EXPECT_EQ(tick.m_nValues[ZNF_HIGH], 200000);
    EXPECT_EQ(tick.m_nValues[ZNF_PRICE], 100500);
    EXPECT_EQ(tick.m_nValues[ZNF_TOTALVOLUME], 1005);
    // Count less first index gives the number of new trades. The merge keeps the index of the
    // earlier one, so a receiver misses neither of the two.
    EXPECT_EQ(tick.m_nValues[ZNF_TICKCOUNT] - tick.m_nFirstTick, 2);
    // Trades, both kinds of minutes, the share's own orders and deals, the volume at each price.
    EXPECT_EQ(tick.m_lists.m_nCount, 5);

    ZNSymbolNotify book = FetchSymbol(posts[1]);
    EXPECT_TRUE(book.m_dwMask & ZNFieldBit(ZNF_BID1 + 1));
    EXPECT_TRUE(book.m_dwMask & ZNFieldBit(ZNF_BID1));
    EXPECT_EQ(book.m_nValues[ZNF_BID1], 99000);
    EXPECT_EQ(book.m_nValues[ZNF_BID1 + 1], 98500);
    EXPECT_FALSE(book.m_dwMask & ZNFieldBit(ZNF_ASK1));

    // Once fetched, the next update posts again.
    ZNSimInjectEvent(Tick("2330.TW", t + 5, 100000, 1, 1006));
    EXPECT_EQ(Drain().size(), 1u);
}

TEST_F(ZNNotifyTest, UnfetchedRecordExpiresAfterTenSeconds)
{
    Drain();
    ASSERT_NE(ZNAddQuote("2330.TW", 1, 1), 0u);
    ZNSimInjectEvent(Tick("2330.TW", At(9, 30), 100000, 1, 1000));
    std::vector<CPost> posts = Drain();
    ASSERT_EQ(posts.size(), 1u);
    // Stops one millisecond short of the limit, where the record must still be waiting; the next
    // single millisecond ends it.
    ZNSimAdvance(ZN_NOTIFY_EXPIRY_MS - 1);
    EXPECT_GE(ZNSimGetPendingCount(), 1);
    ZNSimAdvance(1);

    BYTE record[ZN_NOTIFY_SIZE];
    int kind = 0;
    EXPECT_FALSE(ZNGetNotify(posts[0].m_hNotify, record, &kind));
    EXPECT_EQ(kind, ZNS_Invalid);

    // A later update does not join the expired record: it is posted anew.
    ZNSimInjectEvent(Tick("2330.TW", At(9, 30) + ZN_NOTIFY_EXPIRY_MS, 100500, 1, 1001));
    // Advancing the clock also lets the market trade on its own, so other posts can come with the
    // injected one. Only trades are kept, and the last of them is the one to look at.
    std::vector<CPost> fresh;
    for (const CPost& post : Drain()) {
        if (post.m_nKind == ZNS_SymbolTick)
            fresh.push_back(post);
    }
    ASSERT_FALSE(fresh.empty());
    EXPECT_EQ(FetchSymbol(fresh.back()).m_nValues[ZNF_PRICE], 100500);
}

TEST_F(ZNNotifyTest, NewTradingDayStartsBeforeItsFirstTick)
{
    Drain();
    ASSERT_NE(ZNAddQuote("2330.TW", 1, 1), 0u);
    ZNSimInjectEvent(Tick("2330.TW", At(9, 30), 100000, 1, 1000));
    for (const CPost& post : Drain())
        FetchSymbol(post);

    const LONG monday = 20240617;
    // The event is dated Monday while the library still has Friday. The trade itself makes the
    // library start the new day first.
    ZNSimInjectEvent(Tick("2330.TW", SimUtcMillis(monday, 9 * 3600000LL), 101000, 4, 4));
    std::vector<CPost> posts = Drain();
    // The order is part of the contract: the new day, then the emptied trade list, then the trade.
    // A receiver that got the trade first would add it to the old day and then clear it away.
    ASSERT_EQ(posts.size(), 3u);
    EXPECT_EQ(posts[0].m_nKind, ZNS_SymbolDayStart);
    EXPECT_EQ(posts[1].m_nKind, ZNS_SymbolTickListChange);
    EXPECT_EQ(posts[2].m_nKind, ZNS_SymbolTick);

    ZNSymbolNotify start = FetchSymbol(posts[0]);
    EXPECT_EQ(start.m_nDate, monday);
    EXPECT_TRUE(start.m_dwMask & ZNFieldBit(ZNF_REF));
    EXPECT_NE(start.m_nValues[ZNF_REF], ZN_NOVALUE);
    // Shows that the new day's limits came along, as the upper limit must lie above the reference
    // price.
    EXPECT_GT(start.m_nValues[ZNF_LIMITUP], start.m_nValues[ZNF_REF]);
    ZNSymbolNotify rebuilt = FetchSymbol(posts[1]);
    EXPECT_EQ(rebuilt.m_rebuilt.m_nList, ZN_TICKLIST_TRADES);
    EXPECT_EQ(rebuilt.m_rebuilt.m_nFirst, 0);
    EXPECT_EQ(rebuilt.m_rebuilt.m_nCount, 0);
    // The day's tick list starts again at 0, with open, high and low from this tick.
    ZNSymbolNotify tick = FetchSymbol(posts[2]);
    EXPECT_EQ(tick.m_nFirstTick, 0);
    EXPECT_EQ(tick.m_nValues[ZNF_TICKCOUNT], 1);
    EXPECT_EQ(tick.m_nValues[ZNF_OPEN], 101000);
    // Friday had a trade at 100000. A low carried over would show that smaller number, so 101000
    // proves the fresh start.
    EXPECT_EQ(tick.m_nValues[ZNF_LOW], 101000);
}

TEST_F(ZNNotifyTest, RecordsForADeadWindowAreDropped)
{
    Drain();
    ASSERT_NE(ZNAddQuote("2330.TW", 1, 1), 0u);
    // The count is compared with its earlier value and not with zero, because other records may
    // still be waiting. An event whose window is gone must leave no record behind that nobody
    // could fetch.
    const int pending = ZNSimGetPendingCount();
    DestroyWindow(m_hWnd);
    ZNSimInjectEvent(Tick("2330.TW", At(9, 30), 100000, 1, 1000));
    ZNSimSync();
    EXPECT_EQ(ZNSimGetPendingCount(), pending);
}

TEST_F(ZNNotifyTest, LiveFeedMatchesTheSnapshot)
{
    Drain();
    ASSERT_NE(ZNAddQuote("2330.TW", 1, 1), 0u);
    int lastPrice = ZN_NOVALUE;
    int ticks = 0;
    for (int second = 0; second < 120; ++second) {
        ZNSimAdvance(1000);
        for (const CPost& post : Drain()) {
            if (post.m_nKind != ZNS_SymbolTick)
                continue;
            ZNSymbolNotify notify = FetchSymbol(post);
            ASSERT_STREQ(notify.m_szCode, "2330.TW");
            // Adds the trades behind each notice, as one notice can cover several. The total only
            // has to show that the feed was alive.
            ticks += notify.m_nValues[ZNF_TICKCOUNT] - notify.m_nFirstTick;
            lastPrice = notify.m_nValues[ZNF_PRICE];
        }
    }
    ASSERT_GT(ticks, 0);

    char request[ZN_QUOTEITEM_HEAD + ZN_QUOTEDATA_SIZE] = {};
    // A request item starts with 19 bytes of blank padded code, followed by its attributes; the
    // room for the data comes after the head.
    memset(request, ' ', 19);
    memcpy(request, "2330.TW", 7);
    ZNQuoteAttr attr {};
    attr.m_nLength = ZN_QUOTEDATA_SIZE;
    memcpy(request + 19, &attr, sizeof(attr));
    ASSERT_TRUE(ZNGetQuote(request, sizeof(request), 1, "ZUL"));
    int values[ZNF_COUNT];
    memcpy(values, request + ZN_QUOTEITEM_HEAD, sizeof(values));
    // The clock stands after the loop, so the snapshot must show the same price as the last
    // notice.
    EXPECT_EQ(values[ZNF_PRICE], lastPrice);
    EXPECT_NE(values[ZNF_REF], ZN_NOVALUE);
    EXPECT_EQ(values[ZNF_DECIMALS], 2);

    // An item that claims more room than the request holds is refused.
    attr.m_nLength = ZN_QUOTEDATA_SIZE + 1;
    memcpy(request + 19, &attr, sizeof(attr));
    // One byte more than the buffer can hold must be refused, since filling it would write past
    // the end of the request.
    EXPECT_FALSE(ZNGetQuote(request, sizeof(request), 1, "ZUL"));
}

// The callbacks are plain functions without a context argument, so they leave their results in
// these globals. They run on the library's thread while the test reads on its own, hence the lock.
std::mutex g_eventLock;
std::vector<std::pair<WPARAM, LPARAM>> g_timerCalls;
std::vector<DWORD> g_eventThreads;
std::vector<std::string> g_messages;

void OnTimerEvent(WPARAM wParam, LPARAM lParam)
{
    std::lock_guard<std::mutex> guard(g_eventLock);
    g_timerCalls.emplace_back(wParam, lParam);
    g_eventThreads.push_back(GetCurrentThreadId());
}

void OnMsgEvent(int nType, const void* pData, int nLen)
{
    std::lock_guard<std::mutex> guard(g_eventLock);
    // The data comes with a length, so the text is built from both and no terminator is assumed.
    // Type 0 with the text "late" would be kept as "0:late".
    g_messages.push_back(std::to_string(nType) + ":" + std::string(static_cast<const char*>(pData), nLen));
    g_eventThreads.push_back(GetCurrentThreadId());
}

TEST_F(ZNNotifyTest, TimerEventFiresOnceASecondOnTheLibraryThread)
{
    g_timerCalls.clear();
    g_eventThreads.clear();
    ASSERT_TRUE(ZNAddTimerEvent(OnTimerEvent));
    // The same function can't be registered twice; otherwise each second would be counted double.
    EXPECT_FALSE(ZNAddTimerEvent(OnTimerEvent));
    for (int i = 0; i < 3; ++i)
        ZNSimAdvance(1000);
    // Three full seconds end at 09:30:03. Two steps of 400 ms reach 03.800 and cross no second,
    // and a later third step reaches 04.200 and brings the fourth call.
    ZNSimAdvance(400);
    ZNSimAdvance(400);
    {
        // The lock is held in a block of its own, so it is free again before the clock moves on.
        // Held any longer, it would keep the callback waiting on the library's thread.
        std::lock_guard<std::mutex> guard(g_eventLock);
        ASSERT_EQ(g_timerCalls.size(), 3u);
        EXPECT_EQ(g_timerCalls[0].first, static_cast<WPARAM>(kDay));
        EXPECT_EQ(g_timerCalls[0].second, 93001);
        EXPECT_EQ(g_timerCalls[2].second, 93003);
    }
    ZNSimAdvance(400);
    ASSERT_TRUE(ZNRemoveTimerEvent(OnTimerEvent));
    ZNSimAdvance(5000);
    std::lock_guard<std::mutex> guard(g_eventLock);
    EXPECT_EQ(g_timerCalls.size(), 4u);
    for (DWORD thread : g_eventThreads) {
        EXPECT_EQ(thread, ZNSimGetThreadId());
        EXPECT_NE(thread, GetCurrentThreadId());
    }
}

TEST_F(ZNNotifyTest, MessageEventsArriveOnTheLibraryThread)
{
    g_messages.clear();
    g_eventThreads.clear();
    ASSERT_TRUE(ZNAddMsgEvent(OnMsgEvent));
    ZNSimPostMsgEvent(ZN_MSGEVENT_TEXT, "<Msg Type=\"2\"/>", 15);
    // Syncs before the callback is removed, so the first message has been delivered by then. The
    // second one is posted after the removal and must be lost.
    ZNSimSync();
    ASSERT_TRUE(ZNRemoveMsgEvent(OnMsgEvent));
    ZNSimPostMsgEvent(ZN_MSGEVENT_TEXT, "late", 4);
    ZNSimSync();
    std::lock_guard<std::mutex> guard(g_eventLock);
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(g_messages[0], "0:<Msg Type=\"2\"/>");
    ASSERT_EQ(g_eventThreads.size(), 1u);
    EXPECT_EQ(g_eventThreads[0], ZNSimGetThreadId());
    EXPECT_NE(g_eventThreads[0], GetCurrentThreadId());
}

TEST_F(ZNNotifyTest, MessageDataAskedForIsKeptUntilTheLibraryEndsAndTheSignalKindIsAnsweredAtOnce)
{
    Drain();
    EXPECT_FALSE(ZNIsMsgDataNotified(9, 3));
    ASSERT_TRUE(ZNAddMsgDataNotify(9, 3));
    // Asking again for the same data is accepted. Kind and number are matched together, so 9 with
    // 4 isn't covered by 9 with 3.
    ASSERT_TRUE(ZNAddMsgDataNotify(9, 3));
    EXPECT_TRUE(ZNIsMsgDataNotified(9, 3));
    EXPECT_FALSE(ZNIsMsgDataNotified(9, 4));
    EXPECT_TRUE(Drain().empty()) << "other kinds come when the server has messages";

    // Kind 49 records: the message kind at 0, its text from 2.
    static_assert(offsetof(ZNMsgData, m_szText) == 2);
    ASSERT_TRUE(ZNAddMsgDataNotify(ZN_MSGDATA_SIGNAL, 0));
    // Unlike symbol updates, these answers don't merge: two equal requests give two records.
    ASSERT_TRUE(ZNAddMsgDataNotify(ZN_MSGDATA_SIGNAL, 0));
    const std::vector<CPost> posts = Drain();
    ASSERT_EQ(posts.size(), 2u) << "one record for each request";
    for (const CPost& post : posts) {
        EXPECT_EQ(post.m_nKind, ZNS_ExchAlert);
        ZNMsgData record = {};
        int kind = -1;
        ASSERT_TRUE(ZNGetNotify(post.m_hNotify, &record, &kind));
        EXPECT_EQ(kind, ZNS_ExchAlert);
        EXPECT_EQ(record.m_nKind, ZN_MSGDATA_SIGNAL);
        EXPECT_STREQ(record.m_szText, "0");
    }
}

TEST_F(ZNNotifyTest, TheAlertBoardIsAnsweredAtOnceThenOnceAnIntervalForTheAsksWithinIt)
{
    Drain();
    // Works on objects of its own and passes each moment in as an argument, so the interval can be
    // tested without waiting for it.
    CZNServerClock clock;
    clock.Configure(At(9, 30), 0);
    CZNNotifier notifier(clock);
    notifier.SetWindow(m_hWnd);
    CZNMsgDataAnswers answers;
    using Clock = CZNMsgDataAnswers::Clock;
    const Clock::time_point t0 = Clock::now();
    const Clock::duration kMax = std::chrono::milliseconds(10);
    // Takes the posts as it counts them, so each call tells only what came since the one before.
    auto answered = [&] { return zultest::TakePosted(m_hWnd, ZN_WM_NOTIFY).size(); };

    ASSERT_TRUE(answers.Ask(ZN_MSGDATA_ALERTTS, 0, notifier, t0, TRUE));
    EXPECT_EQ(answered(), 1u) << "nothing answered lately: at once";
    // With no ask waiting there is nothing to wake up for, and the caller's limit comes back
    // unchanged.
    EXPECT_EQ(answers.WaitFor(t0, kMax), kMax);
    const Clock::time_point t1 = t0 + CZNMsgDataAnswers::kAlertTSSpacing / 2;
    ASSERT_TRUE(answers.Ask(ZN_MSGDATA_ALERTTS, 0, notifier, t1, TRUE));
    ASSERT_TRUE(answers.Ask(ZN_MSGDATA_ALERTTS, 0, notifier, t1, TRUE));
    EXPECT_EQ(answered(), 0u) << "within the interval the asks wait";
    // The answer is due one interval after t0, and at t1 half of that has passed, so the other
    // half remains.
    EXPECT_EQ(answers.WaitFor(t1, kMax), CZNMsgDataAnswers::kAlertTSSpacing / 2);
    answers.AnswerDue(notifier, t1);
    EXPECT_EQ(answered(), 0u);
    const Clock::time_point t2 = t0 + CZNMsgDataAnswers::kAlertTSSpacing;
    answers.AnswerDue(notifier, t2);
    EXPECT_EQ(answered(), 1u) << "the waiting asks answered together";
    answers.AnswerDue(notifier, t2 + kMax);
    // The waiting asks were settled by the one answer, so a later call finds nothing due.
    EXPECT_EQ(answered(), 0u);

    // Without the server's thread to answer later, and for signal windows and quote-pane cues, every ask at once.
    ASSERT_TRUE(answers.Ask(ZN_MSGDATA_ALERTTS, 0, notifier, t2, FALSE));
    ASSERT_TRUE(answers.Ask(ZN_MSGDATA_SIGNAL, 0, notifier, t2, TRUE));
    ASSERT_TRUE(answers.Ask(8, 1, notifier, t2, TRUE));
    EXPECT_EQ(answered(), 3u);
    // A kind that this class doesn't answer is reported as false to the caller.
    EXPECT_FALSE(answers.Ask(9, 3, notifier, t2, TRUE));
    // Detaches the notifier before the fixture destroys the window.
    notifier.SetWindow(nullptr);
}

// Points to the running test's own vector and is set only while that test listens; the null check
// in the callback covers the time outside it.
std::vector<std::string>* s_pMessages = nullptr;

void CollectMessage(int nType, const void* pData, int nLen)
{
    if (nType == ZN_MSGEVENT_TEXT && s_pMessages != nullptr)
        s_pMessages->emplace_back(static_cast<const char*>(pData), static_cast<size_t>(nLen));
}

// The server tells the application as the session opens and as it closes,
// in its language, with a link; a held feed raises warning 2 and clears it.
TEST_F(ZNNotifyTest, TheSessionsOpenAndCloseComeAsMessagesAndAHeldFeedAsWarning2)
{
    ASSERT_TRUE(ZNInitData("", "ZULKOR", "TW"));
    std::vector<std::string> messages;
    s_pMessages = &messages;
    ASSERT_TRUE(ZNAddMsgEvent(CollectMessage));
    // Takes 96 steps of five minutes, eight hours in all, from 09:30 to 17:30, which carries the
    // clock well past the close.
    for (int i = 0; i < 8 * 12; ++i)
        ZNSimAdvance(5 * 60000);
    ZNSimSync();
    // The callback is removed before the pointer is cleared and the vector is read, so nothing is
    // added while the test looks at it.
    ZNRemoveMsgEvent(CollectMessage);
    s_pMessages = nullptr;
    ASSERT_GE(messages.size(), 1u);
    for (const std::string& message : messages) {
        EXPECT_EQ(message.rfind("<RTMsg2 Type='3' Lang='TW'", 0), 0u) << message;
        EXPECT_NE(message.find("<AppID>ZULKOR</AppID><ID Type='1'>ZULKOR</ID>"), std::string::npos) << message;
        EXPECT_NE(message.find("<Url>http://127.0.0.1:47380/"), std::string::npos) << message;
    }
    EXPECT_NE(messages.back().find("收盤"), std::string::npos) << messages.back();

    Drain();
    for (BOOL bHold : {TRUE, FALSE}) {
        ZNSimHoldFeed(bHold);
        // Setting the same state a second time must do nothing: the warning belongs to the change,
        // so exactly one comes for the pair of calls.
        ZNSimHoldFeed(bHold);
        std::vector<CPost> warnings;
        for (const CPost& post : Drain())
            if (post.m_nKind == ZNS_WarningMsg)
                warnings.push_back(post);
        ASSERT_EQ(warnings.size(), 1u);
        BYTE record[ZN_NOTIFY_SIZE];
        int kind = -1;
        ASSERT_TRUE(ZNGetNotify(warnings[0].m_hNotify, record, &kind));
        ZNWarning warning;
        memcpy(&warning, record, sizeof(warning));
        EXPECT_EQ(warning.m_nType, 2);
        // One warning type serves both directions, and the flag tells raising from clearing.
        EXPECT_EQ(warning.m_bRaised != 0, bHold != FALSE);
    }
}

} // namespace

TEST_F(ZNNotifyTest, StatisticsListsGrowByTheMinuteAndEqualTheMarketsOwn)
{
    ASSERT_NE(ZNAddQuote("TSE.TW,TSEADV.TW,000001.SH", 1, 1), 0u);
    ZNSimAdvance(3 * 60000);
    const std::vector<ZNListRow> orders = TickList("TSE.TW", 2);
    // 09:00 to 09:32, the newest minute still growing.
    ASSERT_EQ(orders.size(), 33u);
    // Field 47 is the row's time in seconds from midnight, so 09:00 is 32400 and 09:32 is 34320.
    EXPECT_EQ(Field(orders[0], 47), 9 * 3600);
    EXPECT_EQ(Field(orders.back(), 47), 9 * 3600 + 32 * 60);
    // These are the time and the twelve fields compared with the market below.
    EXPECT_EQ(orders.back().m_nCount, 13);

    // What the server caught up on and then followed live is the market's own day.
    CSimUniverse universe;
    std::string error;
    ASSERT_TRUE(universe.LoadDefault(&error)) << error;
    // Must use the fixture's seed and day, otherwise it would be another market and no value would
    // match.
    CSimMarket market(universe, 7, kDay);
    CSimMarketStats stats(market, kDay);
    stats.CatchUp(At(9, 33) + 1);
    const std::vector<CSimStatRecord>& own = *stats.GetList(market.Find("TSE.TW"), 2);
    // The sizes are asserted before the loop, because it indexes both lists with one counter.
    ASSERT_EQ(own.size(), orders.size());
    for (size_t i = 0; i < own.size(); ++i) {
        for (int field : {40, 41, 42, 43, 97, 98, 117, 118, 351, 352, 353, 354})
            EXPECT_EQ(Field(orders[i], field), own[i].Get(field)) << i << " " << field;
    }

    // Every 5 seconds: kind 5 names the index's lists, kind 4 TSEADV.TW's.
    Told("TSE.TW", ZNS_SymbolTick);
    for (int step = 0; step < 5; ++step) {
        // Told fetches the index's records at each step, so each step has a fresh post to count
        // instead of joining a pending record.
        ZNSimAdvance(5000);
        const std::vector<std::vector<int>> told = Told("TSE.TW", ZNS_SymbolTick);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0], CSimMarketStats::ListsOf(market.GetInstrument(market.Find("TSE.TW"))));
    }
    // The sixth step, which brings the clock to 09:33:30. In the loop, Told dropped the posts of
    // kind 4 without fetching their records. Changing the number of steps can therefore decide,
    // together with the expiry, whether this update is posted anew or joins a waiting record.
    ZNSimAdvance(5000);
    const std::vector<std::vector<int>> adv = Told("TSEADV.TW", ZNS_SymbolChange);
    ASSERT_EQ(adv.size(), 1u);
    EXPECT_EQ(adv[0], (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 18, 23}));
    const std::vector<ZNListRow> snapshot = TickList("TSEADV.TW", 14);
    ASSERT_EQ(snapshot.size(), 1u);
    EXPECT_EQ(Field(snapshot[0], 47), 9 * 3600 + 33 * 60 + 30);
    // The mainland session opened at 09:30.
    const std::vector<ZNListRow> line = TickList("000001.SH", 11);
    // At 09:33:30 these are the rows for 09:30, 09:31, 09:32 and the growing 09:33.
    ASSERT_EQ(line.size(), 4u);
    EXPECT_GT(Field(line.back(), 48), 0);
    // A share's own orders and deals, up to its last trade.
    const std::vector<ZNListRow> share = TickList("2330.TW", 2);
    const std::vector<CSimStatRecord>& shareOwn = *stats.GetList(market.Find("2330.TW"), 2);
    ASSERT_FALSE(shareOwn.empty());
    // The comparison market was caught up only to 09:33, while the library has moved on by 30
    // seconds. The library's list may be longer, so only the first row is compared.
    ASSERT_GE(share.size(), shareOwn.size());
    for (int field : {47, 40, 97, 98, 119})
        EXPECT_EQ(Field(share[0], field), shareOwn[0].Get(field)) << field;
    // A known symbol without this list gives a successful empty answer, as TickList would report a
    // refusal.
    EXPECT_TRUE(TickList("0056.TW", 2).empty());
}

TEST_F(ZNNotifyTest, AScriptedListStandsBeforeTheMarketsOwn)
{
    ZNListRow row = {};
    row.m_nCount = 2;
    row.m_nFields[0] = 47;
    row.m_nValues[0] = 9 * 3600;
    row.m_nFields[1] = 40;
    row.m_nValues[1] = 123;
    ASSERT_TRUE(ZNSimSetTickList("TSE.TW", 2, &row, 1, FALSE));
    // Lets a minute of trading pass, which would have added rows of the market's own. One row
    // afterwards shows that the scripted list still stands.
    ZNSimAdvance(60000);
    const std::vector<ZNListRow> rows = TickList("TSE.TW", 2);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Field(rows[0], 40), 123);
    // Only the scripted list is replaced. This one still comes from the market, with a row for
    // each minute from 09:00 to 09:30, which makes 31.
    EXPECT_EQ(TickList("TSE.TW", 33).size(), 31u);
}
