#include "tests/charts/ChartMarket.h"

#include "outside/muUtil/FrequencyUtility.h"

#include <vector>

namespace {

const LONG kMonday = 20240617;

class TAObjInstantTest : public CChartMarketTest {};

// Overlays of the settings' defaults and an average as the first sub-chart.
void ShowAverageSubChart(CFreqModeData& settings, int nFreq)
{
    SubChartParam* pSub = settings.GetSubChartParam(nFreq, 0);
    pSub->SetShown(TRUE);
    pSub->SetIndicatorID(1, 3001);
    pSub->SetNParam(0, 10);
    pSub->SetNParam(1, 0);
    pSub->SetNParam(2, 0);
}

} // namespace

// The owner's round on each notification: today's bars, the window, then
// the tick passes, or the full ones when the last bar was replaced.
TEST_F(TAObjInstantTest, ThroughADayTheWindowAndOverlaysEqualAFreshLoad)
{
    Connect(kMonday, 9, 5);
    // Seconds between notifications: a quiet tick, a minute, a few minutes.
    const int steps[] = {2, 60, 420, 1, 900, 30, 3600, 5, 1800};
    for (int nFreq : {FREQ_TICK, FREQ_MIN1, FREQ_DAY}) {
        SCOPED_TRACE(nFreq);
        CFreqModeData settings(nFreq);
        ShowAverageSubChart(settings, nFreq);
        CTAObj live;
        live.SetModeData(&settings);
        ChartWindow window;
        Load(live, m_key, window, 100);
        ASSERT_EQ(live.GetMainChartIndicatorCount(), 4);
        // The average and the default MACD and KD.
        ASSERT_EQ(live.GetSubChartIndicatorCount(), 3);
        for (int nSeconds : steps) {
            SCOPED_TRACE(nSeconds);
            Advance(nSeconds);
            const int nNew = live.InstantDataUpdate(&m_key, FALSE);
            const ChartWindow want = RightEnd(live, 100);
            ASSERT_TRUE(live.UpdateDataByInstant(&m_key, nNew, want.nScreen, want.nShown, WindowOf(live).nLookBack));
            window = WindowOf(live);
            const int nEnd = window.nLookBack + window.nShown - 1;
            if (live.IsBarsRebuilt()) {
                live.SetBarsRebuilt(FALSE);
                Calc(live, m_key, window);
            } else {
                ASSERT_TRUE(live.CalcMainChartTAInstant(&m_key, window.nLookBack, nEnd, nNew));
                ASSERT_TRUE(live.CalcSubChartTAInstant(&m_key, window.nLookBack, nEnd, nNew));
            }
            CTAObj fresh;
            fresh.SetModeData(&settings);
            ChartWindow same = window;
            Load(fresh, m_key, same);
            ExpectSameChart(live, fresh);
            if (HasFatalFailure())
                return;
        }
        live.SetModeData(nullptr);
    }
}

// A daily chart loaded before the open shows Friday last; the day's first
// trade adds today's bar, as a fresh load would have it.
TEST_F(TAObjInstantTest, ADailyChartOpenAcrossTheOpenGainsTodaysBar)
{
    Connect(kMonday, 8, 58);
    CFreqModeData settings(FREQ_DAY);
    CTAObj live;
    live.SetModeData(&settings);
    ChartWindow window;
    Load(live, m_key, window, 100);
    const int nBars = live.GetBarCount();
    ASSERT_GT(nBars, 0);
    auto newest = [&live]() { return live.GetMainDataSet()->GetBars()[live.GetMainDataSet()->GetLength() - 1]; };
    ASSERT_TRUE(live.GetMainDataSet());
    EXPECT_EQ(newest().lDate, 20240614);
    // A minute before the open nothing trades; the open's trades bring today.
    for (const int nSeconds : {60, 120}) {
        Advance(nSeconds);
        const int nNew = live.InstantDataUpdate(&m_key, FALSE);
        EXPECT_EQ(nNew, nSeconds == 60 ? 0 : 1) << nSeconds;
        const ChartWindow want = RightEnd(live, 100);
        if (nNew > 0) {
            ASSERT_TRUE(live.UpdateDataByInstant(&m_key, nNew, want.nScreen, want.nShown, WindowOf(live).nLookBack));
        }
    }
    ASSERT_GT(m_key.GetTickCurrentIndex(MU_TICKLIST_TRADES), 0);
    EXPECT_EQ(live.GetBarCount(), nBars + 1);
    EXPECT_EQ(newest().lDate, kMonday);
    EXPECT_EQ(newest().lOpen, m_key.GetField(MU_FIELD_OPEN));
    EXPECT_EQ(newest().dVolume, m_key.GetField(MU_FIELD_TOTALVOL));
    live.SetBarsRebuilt(FALSE);
    Calc(live, m_key, WindowOf(live));
    CTAObj fresh;
    fresh.SetModeData(&settings);
    ChartWindow same = WindowOf(live);
    Load(fresh, m_key, same);
    ExpectSameChart(live, fresh);
    live.SetModeData(nullptr);
}

// New trades fill the free slots at the right until the window is full, and
// a resized window is realigned on today's bars.
TEST_F(TAObjInstantTest, NewTicksFillTheFreeSlotsFirst)
{
    Connect(kMonday, 10, 0);
    CFreqModeData settings(FREQ_TICK);
    CTAObj live;
    live.SetModeData(&settings);
    ChartWindow window{300, 250, 20};
    Load(live, m_key, window);
    for (int nStep = 0; nStep < 4; ++nStep) {
        Advance(nStep == 3 ? 600 : 20);
        const int nNew = live.InstantDataUpdate(&m_key, FALSE);
        ASSERT_GT(nNew, 0);
        // The last step's window is narrower than before.
        const int nScreen = nStep == 3 ? 120 : 300;
        const int nShown = std::min(nScreen, WindowOf(live).nShown + nNew);
        ASSERT_TRUE(live.UpdateDataByInstant(&m_key, nNew, nScreen, nShown, 20));
        window = WindowOf(live);
        ASSERT_EQ(window.nShown, nShown);
        ASSERT_EQ(window.nScreen, nScreen);
        Calc(live, m_key, window);
        CTAObj fresh;
        fresh.SetModeData(&settings);
        ChartWindow same = window;
        Load(fresh, m_key, same);
        ExpectSameChart(live, fresh);
        EXPECT_EQ(live.GetTodayLast(), live.GetTodayBarCount() - 1);
        fresh.SetModeData(nullptr);
    }
    live.SetModeData(nullptr);
}

// Corrected trades are read again and copied into the window.
TEST_F(TAObjInstantTest, CorrectedTicksReachTheWindow)
{
    Connect(kMonday, 10, 0);
    CFreqModeData settings(FREQ_TICK);
    CTAObj chart;
    chart.SetModeData(&settings);
    ChartWindow window{100, 100, 0};
    Load(chart, m_key, window);
    const int nToday = chart.GetTodayBarCount();
    ASSERT_EQ(chart.GetTodayPos(), 0);
    MUHistData* pBars = chart.GetMainDataSet()->GetBars();
    const MUHistData kept = pBars[99];
    pBars[99].lClose = 1;
    chart.GetTodayBar(nToday - 1)->lClose = 1;
    ASSERT_TRUE(chart.RefreshTickBars(&m_key, MU_TICKLIST_TRADES, nToday - 1, 1));
    EXPECT_EQ(std::memcmp(&pBars[99], &kept, sizeof(kept)), 0);
    EXPECT_EQ(chart.GetIndicatorBars()[99].lClose, kept.lClose);
    // Ticks before the window change nothing in it.
    pBars[0].lClose = 1;
    ASSERT_TRUE(chart.RefreshTickBars(&m_key, MU_TICKLIST_TRADES, 0, 5));
    EXPECT_EQ(pBars[0].lClose, 1);
    EXPECT_FALSE(chart.RefreshTickBars(nullptr, MU_TICKLIST_TRADES, 0, 5));
    chart.SetModeData(nullptr);
}

// The next day opens a new daily bar: the window shifts and everything is
// computed again.
TEST_F(TAObjInstantTest, ANewDayReplacesTheLastDailyBar)
{
    Connect(kMonday, 13, 0);
    CFreqModeData settings(FREQ_DAY);
    CTAObj chart;
    chart.SetModeData(&settings);
    ChartWindow window{40, 40, 0};
    Load(chart, m_key, window);
    const MUHistData monday = chart.GetMainDataSet()->GetBars()[39];
    ASSERT_EQ(monday.lDate, kMonday);
    // The key still holds Monday's history when Tuesday's quote comes.
    Advance((20 * 60 + 10) * 60);
    ASSERT_EQ(m_key.GetEndDate(), 20240618);
    chart.SetHistDate(kMonday);
    // Still one bar of today: the window learns of the new day by its date.
    const int nNew = chart.InstantDataUpdate(&m_key, FALSE);
    EXPECT_EQ(nNew, 0);
    ASSERT_TRUE(chart.UpdateDataByInstant(&m_key, nNew, 40, 40, 0));
    EXPECT_TRUE(chart.IsBarsRebuilt());
    const MUHistData* pBars = chart.GetMainDataSet()->GetBars();
    EXPECT_EQ(pBars[38].lDate, kMonday);
    EXPECT_EQ(pBars[39].lDate, 20240618);
    EXPECT_EQ(chart.GetTodayPos(), 39);
    chart.SetModeData(nullptr);
}

// A new period bar dated like the key's newest is put one period on, its
// year carried and its day cut to the month; the stand-in dates a period by
// its last trading day before the clock's.
TEST_F(TAObjInstantTest, ANewPeriodBarIsDatedOnePeriodLater)
{
    struct {
        LONG nClock;
        int nFreq;
        int nDate;
        int nWant;
    } const cases[] = {
        {20241216, FREQ_QUARTER, 20241213, 20250313},
        {20240902, FREQ_HALFYEAR, 20240830, 20250228},
        {20240617, FREQ_QUARTER, 20240614, 20240914},
        {20240617, FREQ_YEAR, 20240614, 20250614},
        // Dated after the newest bar: its own date; before it: the newest's.
        {20240617, FREQ_QUARTER, 20240701, 20240701},
        {20240617, FREQ_QUARTER, 20240301, 20240614},
        {20240617, FREQ_DAY, 20240614, 20240614},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nDate);
        ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(c.nClock, 10 * 3600000LL)));
        {
            CStockKey key;
            ASSERT_TRUE(key.Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE));
            ASSERT_TRUE(key.LoadSnapshot());
            CFreqModeData settings(c.nFreq);
            CTAObj chart;
            chart.SetModeData(&settings);
            MUHistData bar = Bar(c.nDate, 1.0, 100, 100, 100, 100);
            chart.SetPeriodDate(&key, &bar);
            EXPECT_EQ(bar.lDate, c.nWant) << c.nFreq;
            EXPECT_EQ(bar.lTradeDate, c.nFreq == FREQ_DAY ? 0 : c.nWant) << c.nFreq;
            chart.SetModeData(nullptr);
        }
        ZNFini();
    }
}
