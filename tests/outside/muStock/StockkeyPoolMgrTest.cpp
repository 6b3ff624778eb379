#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muStock/muStock.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/Window.h"

#include <cstring>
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
