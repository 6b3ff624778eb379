#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimMarketStats.h"
#include "outside/simmarket/SimUniverse.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/test/desktop/PostedMessages.h"
#include "platform/user/Window.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

const ULONGLONG kSeed = 7;
const LONG kDay = 20240614;

LONGLONG At(int hour, int minute)
{
    return SimUtcMillis(kDay, (hour * 60 + minute) * 60000LL);
}

std::vector<ZNListRow> TickList(LPCSTR code, int nList)
{
    ZNListRow* rows = nullptr;
    int count = 0;
    EXPECT_TRUE(ZNGetTickList(code, nList, &rows, &count));
    std::vector<ZNListRow> held(rows, rows + count);
    ZNFreeBuffer(rows);
    return held;
}

int Field(const ZNListRow& row, int nField)
{
    for (int i = 0; i < row.m_nCount; ++i) {
        if (row.m_nFields[i] == nField)
            return row.m_nValues[i];
    }
    return ZN_NOVALUE;
}

class ZNQuoteBookTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_hWnd = zultest::CreatePlainWindow();
        ASSERT_NE(m_hWnd, nullptr);
        ZNSimConfigure(kSeed, At(9, 30), 0);
        ASSERT_TRUE(ZNInit(nullptr, "", "ZN", "1"));
        ASSERT_TRUE(ZNSInit(m_hWnd, 1, "ZUL", "1", 3));
        ZNConnectionInfo info {"sim:", "sim:", 0, 0, 0, 30, "ZUL", 0, ""};
        ASSERT_TRUE(ZNRTConnect(&info));
        ZNSimSync();
    }

    void TearDown() override
    {
        ZNSFini();
        ZNFini();
        DestroyWindow(m_hWnd);
        CHeadlessDesktop::TearDown();
    }

    // The lists each notification of the kind for the code named.
    std::vector<std::vector<int>> Told(LPCSTR code, int nKind)
    {
        ZNSimSync();
        std::vector<std::vector<int>> told;
        for (const MSG& msg : zultest::TakePosted(m_hWnd, ZN_WM_NOTIFY)) {
            BYTE record[ZN_NOTIFY_SIZE];
            int kind = -1;
            if (!ZNGetNotify(msg.lParam, record, &kind) || kind != nKind)
                continue;
            ZNSymbolNotify notify;
            memcpy(&notify, record, sizeof(notify));
            if (strcmp(notify.m_szCode, code) == 0)
                told.emplace_back(notify.m_lists.m_nLists, notify.m_lists.m_nLists + notify.m_lists.m_nCount);
        }
        return told;
    }

    HWND m_hWnd = nullptr;
};

} // namespace

TEST_F(ZNQuoteBookTest, StatisticsListsGrowByTheMinuteAndEqualTheMarketsOwn)
{
    ASSERT_NE(ZNAddQuote("TSE.TW,TSEADV.TW,000001.SH", 1, 1), 0u);
    ZNSimAdvance(3 * 60000);
    const std::vector<ZNListRow> orders = TickList("TSE.TW", 2);
    // 09:00 to 09:32, the newest minute still growing.
    ASSERT_EQ(orders.size(), 33u);
    EXPECT_EQ(Field(orders[0], 47), 9 * 3600);
    EXPECT_EQ(Field(orders.back(), 47), 9 * 3600 + 32 * 60);
    EXPECT_EQ(orders.back().m_nCount, 13);

    // What the server caught up on and then followed live is the market's own day.
    CSimUniverse universe;
    std::string error;
    ASSERT_TRUE(universe.LoadDefault(&error)) << error;
    CSimMarket market(universe, kSeed, kDay);
    CSimMarketStats stats(market, kDay);
    stats.CatchUp(At(9, 33) + 1);
    const std::vector<CSimStatRecord>& own = *stats.GetList(market.Find("TSE.TW"), 2);
    ASSERT_EQ(own.size(), orders.size());
    for (size_t i = 0; i < own.size(); ++i) {
        for (int field : {40, 41, 42, 43, 97, 98, 117, 118, 351, 352, 353, 354})
            EXPECT_EQ(Field(orders[i], field), own[i].Get(field)) << i << " " << field;
    }

    // Every 5 seconds: kind 5 names the index's lists, kind 4 TSEADV.TW's.
    Told("TSE.TW", ZNS_SymbolTick);
    for (int step = 0; step < 5; ++step) {
        ZNSimAdvance(5000);
        const std::vector<std::vector<int>> told = Told("TSE.TW", ZNS_SymbolTick);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0], CSimMarketStats::ListsOf(market.GetInstrument(market.Find("TSE.TW"))));
    }
    ZNSimAdvance(5000);
    const std::vector<std::vector<int>> adv = Told("TSEADV.TW", ZNS_SymbolChange);
    ASSERT_EQ(adv.size(), 1u);
    EXPECT_EQ(adv[0], (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 18, 23}));
    const std::vector<ZNListRow> snapshot = TickList("TSEADV.TW", 14);
    ASSERT_EQ(snapshot.size(), 1u);
    EXPECT_EQ(Field(snapshot[0], 47), 9 * 3600 + 33 * 60 + 30);
    // The mainland session opened at 09:30.
    const std::vector<ZNListRow> line = TickList("000001.SH", 11);
    ASSERT_EQ(line.size(), 4u);
    EXPECT_GT(Field(line.back(), 48), 0);
    EXPECT_TRUE(TickList("2330.TW", 2).empty());
}

TEST_F(ZNQuoteBookTest, AScriptedListStandsBeforeTheMarketsOwn)
{
    ZNListRow row = {};
    row.m_nCount = 2;
    row.m_nFields[0] = 47;
    row.m_nValues[0] = 9 * 3600;
    row.m_nFields[1] = 40;
    row.m_nValues[1] = 123;
    ASSERT_TRUE(ZNSimSetTickList("TSE.TW", 2, &row, 1, FALSE));
    ZNSimAdvance(60000);
    const std::vector<ZNListRow> rows = TickList("TSE.TW", 2);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Field(rows[0], 40), 123);
    EXPECT_EQ(TickList("TSE.TW", 33).size(), 31u);
}
