#include "tests/panes/tick/TickChartDesktop.h"

#include "outside/muStock/StockKey.h"
#include "tests/panes/tick/InjectedTrades.h"

#include <cstring>

namespace {

const int k0900 = 9 * 3600;
const int k1330 = 13 * 3600 + 1800;

TEST(TickChartBucketWidth, FollowsTheSecondsPerPixelOfTheWidestScreen)
{
    struct Case {
        int nTotal;
        int nMaxRes;
        int nWidth;
    };
    const Case cases[] = {
        {16200, 1920, 5}, {16200, 1280, 10},
        // Ratios by themselves, on a 100-pixel screen.
        {500, 100, 5}, {600, 100, 5}, {800, 100, 5}, {900, 100, 10}, {1300, 100, 10}, {1400, 100, 15},
        {1900, 100, 20}, {2700, 100, 20}, {2800, 100, 30}, {2900, 100, 30}, {3000, 100, 30}, {3100, 100, 60},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CTickChartWnd::ChooseMergeSecs(c.nTotal, c.nMaxRes), c.nWidth) << c.nTotal << " on " << c.nMaxRes;
}

TEST(TickChartBucketWidth, NegativePricesAreValidOnlyForSpreads)
{
    EXPECT_TRUE(CTickChartWnd::IsValidPointPrice(6, 1, -150));
    EXPECT_FALSE(CTickChartWnd::IsValidPointPrice(6, 1, MU_NOVALUE));
    EXPECT_FALSE(CTickChartWnd::IsValidPointPrice(6, 0, -150));
    EXPECT_FALSE(CTickChartWnd::IsValidPointPrice(1, 0, 0));
    EXPECT_TRUE(CTickChartWnd::IsValidPointPrice(1, 0, 1));
}

class TickChartBucketsTest : public CTickChartDesktop {};

TEST_F(TickChartBucketsTest, TheWidthSizesBothArraysAndNothingChangesWithoutMonitorsOrSessions)
{
    CTestTickChart* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    pChart->InitChartDrawSecs();
    EXPECT_EQ(pChart->GetMergeSecs(), 5);
    EXPECT_EQ(pChart->GetDrawSecs().size(), 3240u);
    pChart->m_nMonitorWidth = 1280;
    pChart->InitChartDrawSecs();
    EXPECT_EQ(pChart->GetMergeSecs(), 10);
    EXPECT_EQ(pChart->GetDrawSecs().size(), 1620u);

    pChart->m_nMonitorWidth = 0;
    pChart->InitChartDrawSecs();
    EXPECT_EQ(pChart->GetMergeSecs(), 10);
    pChart->m_nMonitorWidth = 1920;
    pChart->SetSessions({});
    pChart->InitChartDrawSecs();
    EXPECT_EQ(pChart->GetMergeSecs(), 10);
    EXPECT_EQ(pChart->GetDrawSecs().size(), 1620u);

    // Above 30 seconds a pixel there are no buckets at all.
    pChart->SetSessions({{0, 86400}});
    pChart->m_nMonitorWidth = 1000;
    pChart->InitChartDrawSecs();
    EXPECT_EQ(pChart->GetMergeSecs(), 60);
    EXPECT_TRUE(pChart->GetDrawSecs().empty());
    m_pChartPane->m_data.SetChart(5);
    EXPECT_FALSE(pChart->IsDrawSecs());
}

TEST_F(TickChartBucketsTest, FoldingKeepsEachBucketsRangeAndVolume)
{
    CTestTickChart* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    pChart->InitChartDrawSecs();
    // Buckets of 5 seconds from 09:00.
    pChart->SetTicks({
        {k0900 + 1, 100, 3, 3}, // 0: bucket 0
        {k0900 + 2, 105, 2, 5}, // 1: bucket 0, a new high
        {k0900 + 3, 105, 4, 9}, // 2: bucket 0, at the close: nothing to show
        {k0900 + 7, 99, 1, 10}, // 3: bucket 1
        {k0900 - 5, 98, 1, 11}, // 4: pre-open, left out
        {12 * 3600, 97, MU_NOVALUE, 11}, // 5: inside, a missing volume counts 0
        {k1330, 96, 1, 12}, // 6: at the day's end, past the last bucket
        {0, 96, 1, 12}, // 7: no time
        {k0900 + 8, 0, 1, 12}, // 8: no price
    });
    const std::vector<DRAWSECS_POINT>& b = pChart->GetDrawSecs();
    EXPECT_EQ(pChart->CalcDrawSecs(0, 2), 1);
    EXPECT_EQ(pChart->CalcDrawSecs(2, 3), 2);
    EXPECT_EQ(b[0].nOpen, 100);
    EXPECT_EQ(b[0].nHigh, 105);
    EXPECT_EQ(b[0].nLow, 100);
    EXPECT_EQ(b[0].nClose, 105);
    EXPECT_EQ(b[0].nVolume, 9);
    EXPECT_EQ(b[0].nTotal, 9);
    EXPECT_EQ(b[0].nFirst, 0);
    EXPECT_EQ(b[0].nEnd, 3);
    // Resumed at the bucket's first tick: the volume is recounted, never doubled.
    EXPECT_EQ(pChart->CalcDrawSecs(0, 3), 1);
    EXPECT_EQ(b[0].nVolume, 9);
    EXPECT_EQ(pChart->CalcDrawSecs(3, 9), 1);
    EXPECT_EQ(b[1].nOpen, 99);
    EXPECT_EQ(pChart->GetDrawSecsCount(), (12 * 3600 - k0900) / 5 + 1);
    const DRAWSECS_POINT& noon = b[(12 * 3600 - k0900) / 5];
    EXPECT_EQ(noon.nVolume, 0);
    EXPECT_EQ(noon.nFirst, 5);
    int nFolded = 0;
    for (const DRAWSECS_POINT& p : b)
        nFolded += p.nEnd - p.nFirst;
    EXPECT_EQ(nFolded, 5);

    // Nothing to do: a bad range, or more ticks asked than there are.
    EXPECT_EQ(pChart->CalcDrawSecs(3, 3), 0);
    EXPECT_EQ(pChart->CalcDrawSecs(-1, 3), 0);
    EXPECT_EQ(pChart->CalcDrawSecs(0, 10), 0);
}

TEST_F(TickChartBucketsTest, EarlierAndLaterTicksWidenAPoint)
{
    CTestTickChart* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    pChart->InitChartDrawSecs();
    pChart->SetTicks({{k0900 + 1, 101, 2, 2}, {k0900 + 2, 100, 3, 5}, {k0900 + 3, 100, 4, 9}, {k0900 + 4, 100, 5, 14}});
    ASSERT_EQ(pChart->CalcDrawSecs(1, 2), 1);
    // An earlier tick: open, time and volume move back with it.
    EXPECT_EQ(pChart->CalcDrawSecs(0, 1), 1);
    const DRAWSECS_POINT& p = pChart->GetDrawSecs()[0];
    EXPECT_EQ(p.nOpen, 101);
    EXPECT_EQ(p.nTime, k0900 + 1);
    EXPECT_EQ(p.nVolume, 5);
    EXPECT_EQ(p.nFirst, 0);
    // Two later ticks at once, at the close: every skipped volume is added, nothing shows.
    EXPECT_EQ(pChart->CalcDrawSecs(3, 4), 2);
    EXPECT_EQ(p.nVolume, 14);
    EXPECT_EQ(p.nEnd, 4);
    EXPECT_EQ(p.nTotal, 14);
}

TEST_F(TickChartBucketsTest, SessionEndsAndGapsAcrossTwoSessions)
{
    CTestTickChart* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    pChart->SetSessions({{k0900, 12 * 3600}, {13 * 3600, 14 * 3600}});
    pChart->InitChartDrawSecs();
    pChart->SetTicks({
        {12 * 3600, 100, 1, 1}, // the first session's end: the next session's first bucket
        {12 * 3600 + 600, 100, 1, 2}, // in the break: left out
        {14 * 3600, 100, 1, 3}, // the last session's end: left out
    });
    pChart->AddTrialTick(1);
    EXPECT_EQ(pChart->CalcDrawSecs(0, 3), 1);
    const size_t nFirstOfSecond = 3 * 3600 / static_cast<size_t>(pChart->GetMergeSecs());
    EXPECT_EQ(pChart->GetDrawSecs()[nFirstOfSecond].nFirst, 0);
    EXPECT_EQ(pChart->GetDrawSecsCount(), static_cast<int>(nFirstOfSecond) + 1);
    EXPECT_TRUE(pChart->IsTradeSessionChanged(CUIntArray(), CUIntArray()));
}

class TickChartWorkerTest : public CTickChartDesktop {
protected:
    // A day of nTicks trades spread across the chart's session.
    static std::vector<CTestTick> Day(int nTicks)
    {
        std::vector<CTestTick> ticks;
        int nTotal = 0;
        for (int i = 0; i < nTicks; ++i) {
            const int nVolume = 1 + i % 7;
            nTotal += nVolume;
            ticks.push_back({k0900 + 1 + i * 16000 / nTicks, 500 + (i * 37) % 50, nVolume, nTotal});
        }
        return ticks;
    }
    // The pane's key grows to a long day: trades after the market's 10:00,
    // so that the worker's copy of the key reads them too.
    int LongDay(int nTicks)
    {
        return InjectTrades(m_pChartPane->GetStockKey(), "2330.TW", nTicks, 600);
    }
};

TEST_F(TickChartWorkerTest, AFailedStartLeavesNothingRegistered)
{
    CTestTickChart* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    pChart->InitChartDrawSecs();
    pChart->SetTicks(Day(4000));
    pChart->m_bFailStart = TRUE;
    // The newest tick is folded at once; the worker could not start.
    EXPECT_EQ(pChart->CalcDrawSecs(0, 4000), 1);
    EXPECT_FALSE(pChart->IsDrawSecsThreadRunning());
    EXPECT_EQ(pChart->m_nStarts, 1);
    // The next request tries again rather than waiting on a block nobody runs.
    pChart->StartDrawSecsThread();
    EXPECT_EQ(pChart->m_nStarts, 2);
    EXPECT_EQ(pChart->GetPending(), 0);
}

TEST_F(TickChartWorkerTest, TheWorkersBucketsEqualAMainThreadFold)
{
    CTestTickChart* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    const int nTicks = LongDay(20000);
    ASSERT_GT(nTicks, 20000);
    pChart->SetSessions({{k0900, k1330}});
    pChart->InitChartDrawSecs();
    // The same day folded in two passes on the main thread.
    ASSERT_NE(pChart->CalcDrawSecs(0, 1), 0);
    ASSERT_NE(pChart->CalcDrawSecs(1, nTicks), 0);
    const std::vector<DRAWSECS_POINT> expected = pChart->GetDrawSecs();
    const int nExpectedCount = pChart->GetDrawSecsCount();

    pChart->InitChartDrawSecs();
    EXPECT_EQ(pChart->CalcDrawSecs(0, nTicks), 1);
    EXPECT_TRUE(pChart->IsDrawSecsThreadRunning());
    // A request during the run is counted, however many arrive: one more run follows.
    pChart->StartDrawSecsThread();
    pChart->StartDrawSecsThread();
    EXPECT_EQ(pChart->GetPending(), 2);
    WaitForWorker(pChart);
    EXPECT_EQ(pChart->m_nStarts, 2);
    WaitForWorker(pChart);
    ASSERT_FALSE(pChart->IsDrawSecsThreadRunning());
    EXPECT_EQ(pChart->m_nStarts, 2);
    ASSERT_EQ(pChart->GetDrawSecs().size(), expected.size());
    EXPECT_EQ(pChart->GetDrawSecsCount(), nExpectedCount);
    EXPECT_EQ(0, memcmp(pChart->GetDrawSecs().data(), expected.data(), expected.size() * sizeof(DRAWSECS_POINT)));
}

TEST_F(TickChartWorkerTest, AResetOrADestroyDuringARunJoinsItAndAdoptsNothing)
{
    CTestTickChart* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    const int nTicks = LongDay(5000);
    ASSERT_GT(nTicks, 5000);
    pChart->InitChartDrawSecs();
    pChart->CalcDrawSecs(0, nTicks);
    pChart->InitChartDrawSecs();
    EXPECT_FALSE(pChart->IsDrawSecsThreadRunning());
    // The stopped run's message, if it was posted, finds no block.
    PumpUntilIdle();
    EXPECT_EQ(pChart->GetDrawSecsCount(), 0);
    pChart->CalcDrawSecs(0, nTicks);
    EXPECT_TRUE(pChart->IsDrawSecsThreadRunning());
    m_pChartPane->DestroyWindow();
    m_pPane = nullptr;
    PumpUntilIdle();
}

} // namespace
