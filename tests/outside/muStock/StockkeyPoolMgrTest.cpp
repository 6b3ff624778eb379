#include "outside/ZNProxy/ZNOrderQueue.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muStock/muStock.h"
#include "outside/muStock/muStockTickTables.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/Window.h"

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

const LONG kDay = 20240614;

LONGLONG At(int hour, int minute)
{
    return SimUtcMillis(kDay, (hour * 60 + minute) * 60000LL);
}

// Pools fed by the quote library over the simulated market, as the hub feeds them.
class StockkeyPoolMgrTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_hWnd = zultest::CreatePlainWindow();
        ASSERT_NE(m_hWnd, nullptr);
        ZNSimConfigure(7, At(9, 30), 0);
        ASSERT_TRUE(ZNInit(nullptr, "", "ZN", "1"));
        ASSERT_TRUE(ZNSInit(m_hWnd, 1, "ZUL", "1", 3));
        ZNConnectionInfo info {"sim:", "sim:", 0, 0, 0, 30, "ZUL", 0, ""};
        ASSERT_TRUE(ZNRTConnect(&info));
        CStockAttr::SetSpreadInfo();
        Deliver(nullptr);
    }

    void TearDown() override
    {
        CStockAttr::FreeSpreadInfo();
        ZNSFini();
        ZNFini();
        DestroyWindow(m_hWnd);
        CHeadlessDesktop::TearDown();
    }

    // Fetches every posted record and hands it to the pool, then to the library;
    // returns the codes of the symbol records.
    std::vector<std::string> Deliver(CStockkeyPoolMgr* pPool)
    {
        ZNSimSync();
        std::vector<std::string> codes;
        MSG msg;
        while (PeekMessage(&msg, m_hWnd, ZN_WM_NOTIFY, ZN_WM_NOTIFY, PM_REMOVE)) {
            BYTE record[ZN_NOTIFY_SIZE];
            int kind = -1;
            if (!ZNGetNotify(msg.lParam, record, &kind))
                continue;
            if (kind >= ZNS_SymbolDayStart && kind <= ZNS_SymbolTickListChange)
                codes.push_back(reinterpret_cast<ZNSymbolNotify*>(record)->m_szCode);
            if (pPool != nullptr)
                pPool->DoZNSDataNotify(kind, record);
            muStockZNSDataNotify(m_hWnd, kind, reinterpret_cast<LPARAM>(record));
        }
        return codes;
    }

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

    HWND m_hWnd = nullptr;
};

} // namespace

TEST_F(StockkeyPoolMgrTest, SubscribedKeysFollowTheFeedWithoutLosingATrade)
{
    CStockkeyPoolMgr pool(0);
    pool.Init("Panes");
    ASSERT_TRUE(pool.AddPoolStockKey("2330.TW", 0, 1, 1));
    EXPECT_FALSE(pool.AddPoolStockKey("NOSUCH.TW", 0, 1, 1));
    CStockKey* key = pool.GetPoolStockKey("2330.TW");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->GetExchID(), ZN_EXCH_TWSE);
    // Attributes, quote and the day's trades so far come from the quote server.
    EXPECT_NE(key->GetField(MU_FIELD_REF), MU_NOVALUE);
    EXPECT_TRUE(key->IsQuoteValid());
    int before = key->GetTickCount();
    ASSERT_GT(before, 0);
    ZNTick* ticks = nullptr;
    int count = 0;
    ASSERT_TRUE(ZNGetTicks("2330.TW", 0, &ticks, &count));
    EXPECT_EQ(count, before);
    EXPECT_EQ(key->GetTickField(MU_TICKLIST_TRADES, before - 1, MU_FIELD_LAST), ticks[count - 1].m_nPrice);
    ZNFreeBuffer(ticks);

    const LONGLONG t = At(9, 30) + 500;
    // Three trades before anyone fetches: they merge into one record.
    ZNSimInjectEvent(Tick("2330.TW", t, 100500, 7, 12345));
    ZNSimInjectEvent(Tick("2330.TW", t + 1, 101000, 2, 12347));
    ZNSimInjectEvent(Tick("2330.TW", t + 2, 100000, 5, 12352));
    ZNSimInjectEvent(Tick("2317.TW", t + 3, 20000, 1, 500));
    std::vector<std::string> codes = Deliver(&pool);
    for (const std::string& code : codes)
        EXPECT_EQ(code, "2330.TW");

    ASSERT_EQ(key->GetTickCount(), before + 3);
    int last = key->GetTickCount() - 1;
    EXPECT_EQ(key->GetTickField(MU_TICKLIST_TRADES, last - 2, MU_FIELD_LAST), 100500);
    EXPECT_EQ(key->GetTickField(MU_TICKLIST_TRADES, last - 1, MU_FIELD_TICKVOL), 2);
    EXPECT_EQ(key->GetTickField(MU_TICKLIST_TRADES, last, MU_FIELD_TOTALVOL), 12352);
    EXPECT_EQ(key->GetTickField(MU_TICKLIST_TRADES, last, MU_FIELD_TIME), 9 * 3600 + 30 * 60);
    EXPECT_EQ(key->GetField(MU_FIELD_LAST), 100000);
    EXPECT_EQ(key->GetField(MU_FIELD_HIGH), 101000);
    EXPECT_EQ(key->GetField(MU_FIELD_TOTALVOL), 12352);
    // The rule of the quote server: 0.50 steps from 100 to 500, 5 from 1000 on.
    EXPECT_EQ(key->FindSpread(10000), 50);
    EXPECT_EQ(key->FindSpread(100000), 500);
}

TEST_F(StockkeyPoolMgrTest, PoolsOfOneNameShareAKeyAndApplyANotificationOnce)
{
    CStockkeyPoolMgr first(0);
    CStockkeyPoolMgr second(0);
    first.Init("Shared");
    second.Init("Shared");
    ASSERT_TRUE(first.AddPoolStockKey("2330.TW", 0, 1, 1));
    ASSERT_TRUE(second.AddPoolStockKey("2330.TW", 0, 1, 1));
    ASSERT_TRUE(second.AddPoolStockKey("2317.TW", 0, 1, 1));
    CStockKey* key = first.GetPoolStockKey("2330.TW");
    EXPECT_EQ(key, second.GetPoolStockKey("2330.TW"));
    // A key another pool holds is not this pool's.
    EXPECT_EQ(first.GetPoolStockKey("2317.TW"), nullptr);

    const LONGLONG t = At(9, 30) + 500;
    ZNSimInjectEvent(Tick("2330.TW", t, 100500, 7, 12345));
    ZNSimSync();
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, m_hWnd, ZN_WM_NOTIFY, ZN_WM_NOTIFY, PM_REMOVE));
    BYTE record[ZN_NOTIFY_SIZE];
    int kind = -1;
    ASSERT_TRUE(ZNGetNotify(msg.lParam, record, &kind));
    int before = key->GetTickCount();
    EXPECT_NE(first.DoZNSDataNotify(kind, record), 0);
    EXPECT_NE(second.DoZNSDataNotify(kind, record), 0);
    muStockZNSDataNotify(m_hWnd, kind, reinterpret_cast<LPARAM>(record));
    EXPECT_EQ(key->GetTickCount(), before + 1);

    // One pool letting go leaves the other's key subscribed.
    first.ClearPoolStockKey();
    EXPECT_EQ(first.GetPoolStockKey("2330.TW"), nullptr);
    ZNSimInjectEvent(Tick("2330.TW", t + 1, 101000, 1, 12346));
    Deliver(&second);
    EXPECT_EQ(second.GetPoolStockKey("2330.TW")->GetField(MU_FIELD_LAST), 101000);

    EXPECT_TRUE(second.DelPoolStockKey("2330.TW"));
    EXPECT_FALSE(second.DelPoolStockKey("2330.TW"));
    second.ClearPoolStockKey();
    ZNSimInjectEvent(Tick("2330.TW", t + 2, 100500, 1, 12347));
    EXPECT_TRUE(Deliver(&second).empty());
}

TEST_F(StockkeyPoolMgrTest, QuoteListsReplaceTheirCodesAndKeepSharedKeys)
{
    CStockkeyPoolMgr pool(0);
    pool.Init("Lists");
    DWORD list = pool.AddQuoteListWithData("2330.TW,2317.TW", TRUE, FALSE, TRUE);
    ASSERT_NE(list, 0u);
    CStockKey* key = pool.GetPoolStockKey("2330.TW");
    ASSERT_NE(key, nullptr);
    const LONGLONG t = At(9, 30) + 500;
    ZNSimInjectEvent(Tick("2330.TW", t, 100500, 7, 12345));
    Deliver(&pool);
    int ticks = key->GetTickCount();

    EXPECT_TRUE(pool.UpdateQuoteListWithData(list, "2330.TW, 0050.TW", TRUE, FALSE));
    EXPECT_EQ(pool.GetPoolStockKey("2330.TW"), key);
    EXPECT_EQ(key->GetTickCount(), ticks);
    EXPECT_EQ(pool.GetPoolStockKey("2317.TW"), nullptr);
    ZNSimInjectEvent(Tick("2317.TW", t + 1, 20000, 1, 500));
    EXPECT_TRUE(Deliver(&pool).empty());

    EXPECT_TRUE(pool.RemoveQuoteListWithData(list));
    EXPECT_FALSE(pool.RemoveQuoteListWithData(list));
    EXPECT_FALSE(pool.UpdateQuoteListWithData(list, "2330.TW", TRUE, FALSE));
    EXPECT_EQ(pool.GetPoolStockKey("2330.TW"), nullptr);
}

namespace {

// Panes ask for a key's quote on each of its records; were every ask answered
// with another record, a shown symbol would keep the main thread busy forever.
TEST_F(StockkeyPoolMgrTest, AskingForTheQuoteAKeyHoldsBringsNoRecordBack)
{
    CStockkeyPoolMgr pool(0);
    pool.Init("Asks");
    ASSERT_NE(pool.AddQuoteListWithData("2330.TW", TRUE, FALSE, TRUE), 0u);
    CStockKey* key = pool.GetPoolStockKey("2330.TW");
    ASSERT_NE(key, nullptr);
    Deliver(&pool);
    ASSERT_TRUE(key->IsQuoteValid());
    EXPECT_TRUE(key->UpdateQuote());
    EXPECT_TRUE(Deliver(&pool).empty());
    // Data asked for outright still comes.
    EXPECT_TRUE(key->UpdateData(0));
    EXPECT_EQ(Deliver(&pool), std::vector<std::string> {"2330.TW"});
}

struct CFetched {
    int m_nKind;
    std::string m_strCode;
    std::vector<int> m_lists;
    std::vector<BYTE> m_record;
};

} // namespace

// The records the quote server posts name the tick lists a trade grew, and
// each pool answers for its own codes only.
TEST_F(StockkeyPoolMgrTest, RecordsNameTheListsThatGrewAndReachOnlyTheirCodesKeys)
{
    CStockkeyPoolMgr keys(0);
    CStockkeyPoolMgr lists(0);
    keys.Init("Board");
    lists.Init("Board");
    ASSERT_TRUE(keys.AddPoolStockKey("2330.TW", 0, 1, 1));
    ASSERT_TRUE(keys.AddPoolStockKey("TSE.TW", 0, 1, 1));
    ASSERT_NE(lists.AddQuoteListWithData("2317.TW", TRUE, FALSE, TRUE), 0u);
    CStockKey* stock = keys.GetPoolStockKey("2330.TW");
    CStockKey* other = lists.GetPoolStockKey("2317.TW");
    ASSERT_NE(stock, nullptr);
    ASSERT_NE(other, nullptr);

    const LONGLONG t = At(9, 30) + 500;
    CSimEvent book;
    book.m_nKind = SIM_EVENT_BOOK;
    book.m_nSymbol = ZNSimFindSymbol("2330.TW");
    book.m_nTime = t;
    for (int level = 0; level < SIM_BOOK_LEVELS; level++) {
        book.m_bid[level] = {100000 - 500 * level, 10 + level};
        book.m_ask[level] = {100500 + 500 * level, 20 + level};
    }
    ZNSimInjectEvent(book);
    ZNSimInjectEvent(Tick("2330.TW", t + 1, 100500, 7, 99999));
    ZNSimInjectEvent(Tick("TSE.TW", t + 2, 2000000, 9, 999999));
    ZNSimInjectEvent(Tick("2317.TW", t + 3, 20000, 1, 500));
    ZNSimSync();
    std::vector<CFetched> fetched;
    MSG msg;
    while (PeekMessage(&msg, m_hWnd, ZN_WM_NOTIFY, ZN_WM_NOTIFY, PM_REMOVE)) {
        CFetched item;
        item.m_record.resize(ZN_NOTIFY_SIZE);
        if (!ZNGetNotify(msg.lParam, item.m_record.data(), &item.m_nKind))
            continue;
        const ZNSymbolNotify* record = reinterpret_cast<const ZNSymbolNotify*>(item.m_record.data());
        item.m_strCode = record->m_szCode;
        for (int i = 0; i < record->m_lists.m_nCount; i++)
            item.m_lists.push_back(record->m_lists.m_nLists[i]);
        fetched.push_back(item);
    }
    struct {
        int m_nKind;
        const char* m_pszCode;
        std::vector<int> m_lists;
    } const expected[] = {
        // A book change renews the book in depth and a Taiwan share's order
        // queues; a trade grows the trades, the minutes and the volume at its
        // price, for an index the minute totals too, and for a share its own
        // orders and deals (list 2).
        {ZNS_SymbolChange, "2330.TW", {MU_TICKLIST_DEPTH, ZN_TICKLIST_BIDQUEUE, ZN_TICKLIST_ASKQUEUE}},
        {ZNS_SymbolTick, "2330.TW",
            {MU_TICKLIST_TRADES, MU_TICKLIST_MINUTES, MU_TICKLIST_MINTICKS, 2, MU_TICKLIST_PRICEVOLUME}},
        {ZNS_SymbolTick, "TSE.TW",
            {MU_TICKLIST_TRADES, MU_TICKLIST_TOTALS, MU_TICKLIST_MINUTES, MU_TICKLIST_MINTICKS,
                MU_TICKLIST_PRICEVOLUME}},
        {ZNS_SymbolTick, "2317.TW",
            {MU_TICKLIST_TRADES, MU_TICKLIST_MINUTES, MU_TICKLIST_MINTICKS, 2, MU_TICKLIST_PRICEVOLUME}},
    };
    ASSERT_EQ(fetched.size(), std::size(expected));
    for (size_t i = 0; i < fetched.size(); i++) {
        EXPECT_EQ(fetched[i].m_nKind, expected[i].m_nKind) << i;
        EXPECT_EQ(fetched[i].m_strCode, expected[i].m_pszCode) << i;
        EXPECT_EQ(fetched[i].m_lists, expected[i].m_lists) << i;
    }

    const int stockTicks = stock->GetTickCount();
    const int otherTicks = other->GetTickCount();
    for (const CFetched& item : fetched) {
        const BOOL mine = item.m_strCode != "2317.TW";
        EXPECT_EQ(keys.DoZNSDataNotify(item.m_nKind, item.m_record.data()) != 0, mine) << item.m_strCode;
        EXPECT_EQ(lists.DoZNSDataNotify(item.m_nKind, item.m_record.data()) != 0, !mine) << item.m_strCode;
        muStockZNSDataNotify(m_hWnd, item.m_nKind, reinterpret_cast<LPARAM>(item.m_record.data()));
        if (item.m_nKind == ZNS_SymbolChange) {
            EXPECT_TRUE(stock->IsQuoteUpdated());
            EXPECT_FALSE(stock->IsTickUpdated(MU_TICKLIST_TRADES));
            EXPECT_EQ(stock->GetField(MU_FIELD_BID1 + 4), 98000);
            EXPECT_EQ(stock->GetField(MU_FIELD_ASKVOL1 + 4), 24);
            EXPECT_EQ(stock->GetField(MU_FIELD_ASK), 100500);
        }
    }
    EXPECT_EQ(stock->GetTickCount(), stockTicks + 1);
    EXPECT_TRUE(stock->IsTickUpdated(MU_TICKLIST_TRADES));
    EXPECT_TRUE(stock->IsTickUpdated(MU_TICKLIST_MINUTES));
    EXPECT_FALSE(stock->IsTickUpdated(MU_TICKLIST_TOTALS));
    // The trade at the ask.
    EXPECT_EQ(stock->GetField(MU_FIELD_SIDE), '2');
    EXPECT_EQ(other->GetTickCount(), otherTicks + 1);
    stock->UpdateTick(MU_TICKLIST_TRADES, 0, 0);
    EXPECT_FALSE(stock->IsTickUpdated(MU_TICKLIST_TRADES));
    EXPECT_TRUE(stock->IsTickUpdated(MU_TICKLIST_MINUTES));

    // A record naming more lists than it holds is refused before any key reads it.
    ZNSimInjectEvent(Tick("2330.TW", t + 4, 101000, 3, 100002));
    ZNSimSync();
    ASSERT_TRUE(PeekMessage(&msg, m_hWnd, ZN_WM_NOTIFY, ZN_WM_NOTIFY, PM_REMOVE));
    BYTE record[ZN_NOTIFY_SIZE];
    int kind = -1;
    ASSERT_TRUE(ZNGetNotify(msg.lParam, record, &kind));
    reinterpret_cast<ZNSymbolNotify*>(record)->m_lists.m_nCount = ZN_TICKLIST_MAX + 1;
    EXPECT_EQ(keys.DoZNSDataNotify(kind, record), 0);
    muStockZNSDataNotify(m_hWnd, kind, reinterpret_cast<LPARAM>(record));
    EXPECT_EQ(stock->GetField(MU_FIELD_LAST), 100500);
    EXPECT_EQ(stock->GetTickCount(), stockTicks + 1);
}

// A continuous name ("FITX*1.TF") holds the contract of its month, which
// the contract's own trades move; a month the market does not list is none.
TEST_F(StockkeyPoolMgrTest, AContinuousNameHoldsTheContractOfItsMonth)
{
    CStockkeyPoolMgr pool(0);
    pool.Init("Continuous");
    ASSERT_TRUE(pool.AddPoolStockKey("FITX*1.TF", 0, 1, 1));
    ASSERT_TRUE(pool.AddPoolStockKey("FITX*2.TF", 0, 1, 1));
    EXPECT_FALSE(pool.AddPoolStockKey("FITX*9.TF", 0, 1, 1));
    CStockKey* pNear = pool.GetPoolStockKey("FITX*1.TF");
    CStockKey* pNext = pool.GetPoolStockKey("FITX*2.TF");
    ASSERT_NE(pNear, nullptr);
    ASSERT_NE(pNext, nullptr);
    CString nearID;
    CString nextID;
    pNear->GetReadID(nearID, 0);
    pNext->GetReadID(nextID, 0);
    EXPECT_EQ(nearID.Left(4), "FITX");
    EXPECT_EQ(ZNSimFindSymbol(nearID), ZNSimFindSymbol("FITX*1.TF"));
    EXPECT_LT(nearID, nextID);

    const LONGLONG t = At(9, 30) + 500;
    const int before = pNear->GetTickCount();
    ZNSimInjectEvent(Tick(nearID, t, 2000000, 3, 900));
    Deliver(&pool);
    EXPECT_EQ(pNear->GetTickCount(), before + 1);
    EXPECT_EQ(pNear->GetField(MU_FIELD_LAST), 2000000);

    // Let go, the name no longer takes the contract's trades.
    EXPECT_TRUE(pool.DelPoolStockKey("FITX*1.TF"));
    ZNSimInjectEvent(Tick(nearID, t + 1, 2000100, 1, 901));
    for (const std::string& code : Deliver(&pool))
        EXPECT_NE(code, std::string(nearID));
}

// Trades over several minutes, each handed to a subscribed key as it comes:
// its odd lots are those of a key that loads the day after them.
TEST_F(StockkeyPoolMgrTest, AKeyFollowingTradeByTradeHasTheOddLotsOfOneLoadedAfterThem)
{
    CStockkeyPoolMgr pool(0);
    pool.Init("Panes");
    ASSERT_TRUE(pool.AddPoolStockKey("2330.TW", 0, 1, 1));
    CStockKey* key = pool.GetPoolStockKey("2330.TW");
    ASSERT_NE(key, nullptr);
    LONGLONG nTotal = key->GetField(MU_FIELD_TOTALVOL);
    ASSERT_GT(nTotal, 0);
    const LONGLONG nPrices[] = {100500, 101000, 99500, 100000, 102000, 98500, 100500};
    for (int i = 0; i < 60; ++i) {
        const LONGLONG nVolume = 1 + i % 4;
        nTotal += nVolume;
        // Three or four trades a minute, the minute's average moving with them.
        ZNSimInjectEvent(Tick("2330.TW", At(9, 30 + i / 4) + 1000 * (i % 4) + 500,
            nPrices[static_cast<size_t>(i) % std::size(nPrices)], nVolume, nTotal));
        Deliver(&pool);
    }
    CStockKey loaded;
    ASSERT_TRUE(loaded.Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE));
    ASSERT_TRUE(loaded.LoadSnapshot());
    ASSERT_EQ(key->GetTickCount(), loaded.GetTickCount());
    for (const int nList : {MU_TICKLIST_ODDPRICE, MU_TICKLIST_ODDSIMULATE}) {
        const int nCount = loaded.GetTickCurrentIndex(nList);
        ASSERT_GT(nCount, 0) << nList;
        ASSERT_EQ(key->GetTickCurrentIndex(nList), nCount) << nList;
        for (int m = 0; m < nCount; ++m) {
            for (const int nField : {MU_FIELD_TIME, MU_FIELD_ODDPRICE, MU_FIELD_LAST, MU_FIELD_ODDBARVOL})
                EXPECT_EQ(key->GetTickField(nList, m, nField), loaded.GetTickField(nList, m, nField))
                    << nList << " " << m << " " << nField;
        }
    }
    for (const int nField : {MU_FIELD_ODDLAST, MU_FIELD_ODDHIGH, MU_FIELD_ODDLOW, MU_FIELD_ODDPREVIOUS})
        EXPECT_EQ(key->GetField(nField), loaded.GetField(nField)) << nField;
}
