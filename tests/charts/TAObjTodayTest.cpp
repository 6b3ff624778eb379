/*
 * Checks how InstantDataUpdate turns a symbol's live key into today's bars: one per trade, one per
 * minute record, or a single bar from the quote for a day and longer. The fixture connects to a
 * simulated market at a fixed date and hour and loads the key, and a test then picks the frequency
 * and updates. The return value is the number of bars added, so 0 means that nothing new came or
 * that today is already part of the loaded history. Results are compared with the key's own
 * fields.
 */
#include "charts/TAObj.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "outside/simmarket/SimCalendar.h"
#include "panes/tick/TADataSeries.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "tests/charts/ChartFixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A Monday; the history ends on Friday 14 June.
const LONG kToday = 20240617;

// Seconds since midnight to HHMMSS: 34215 gives 9, 30 and 15, so 93015.
int Hhmmss(int nSeconds)
{
    return nSeconds / 3600 * 10000 + nSeconds / 60 % 60 * 100 + nSeconds % 60;
}

class TAObjTodayTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        // The clock stands ten hours into the day. The trades and the 60 minute records the tests
        // expect depend on this time.
        ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(kToday, 10 * 3600000LL)));
        // The order matters: the connection comes first, then the key's setup, then its snapshot,
        // and only then are the quote and the end date checked.
        ASSERT_TRUE(m_key.Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE));
        ASSERT_TRUE(m_key.LoadSnapshot());
        ASSERT_TRUE(m_key.IsQuoteValid());
        ASSERT_EQ(m_key.GetEndDate(), kToday);
    }
    void TearDown() override
    {
        // Takes things down in the reverse order of SetUp, with the chart's pointer to the
        // settings cleared first.
        m_chart.SetModeData(nullptr);
        ZNFini();
        CHeadlessDesktop::TearDown();
    }

    void SetFreq(int nFreq)
    {
        m_settings.SetFreq(nFreq);
        m_chart.SetModeData(&m_settings);
    }

    // Today's tick bars are the key's trades, one a tick.
    void ExpectTickBars(CStockKey& key, LONG nDate)
    {
        // The expected number comes from the key and not from a constant, so the check works for
        // any day's trades.
        const int n = key.GetTickCurrentIndex(MU_TICKLIST_TRADES);
        ASSERT_EQ(m_chart.GetTodayUsed(), n);
        const MUHistData* pBars = m_chart.GetTodayBars();
        ASSERT_NE(pBars, nullptr);
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            ASSERT_EQ(pBars[i].lDate, nDate);
            ASSERT_EQ(pBars[i].lTime, Hhmmss(key.GetTickField(MU_TICKLIST_TRADES, i, MU_FIELD_TIME)));
            // A trade has one price, so open, high, low and close of its bar are all equal to it.
            const int nPrice = key.GetTickField(MU_TICKLIST_TRADES, i, MU_FIELD_LAST);
            ASSERT_EQ(pBars[i].lClose, nPrice);
            ASSERT_EQ(pBars[i].lOpen, nPrice);
            ASSERT_EQ(pBars[i].lHigh, nPrice);
            ASSERT_EQ(pBars[i].lLow, nPrice);
            ASSERT_EQ(pBars[i].dVolume, key.GetTickField(MU_TICKLIST_TRADES, i, MU_FIELD_TICKVOL));
            // The sequence number is the trade's index, which exposes a skipped or repeated trade
            // even when prices and times are equal.
            ASSERT_EQ(pBars[i].lSeq, i);
        }
    }

    CStockKey m_key;
    CFreqModeData m_settings{FREQ_DAY};
    // Declared after the settings it points to, so it is destroyed before them.
    CTAObj m_chart;
};

} // namespace

TEST_F(TAObjTodayTest, TickBarsAreTheTradesAndAQuietUpdateAddsNone)
{
    SetFreq(FREQ_TICK);
    const int n = m_key.GetTickCurrentIndex(MU_TICKLIST_TRADES);
    // Guards against a nearly empty list, with which the checks below would prove little.
    ASSERT_GT(n, 10);
    EXPECT_EQ(m_chart.InstantDataUpdate(&m_key, FALSE), n);
    ExpectTickBars(m_key, kToday);
    EXPECT_EQ(m_chart.GetTodayCapacity(), n + 1000);
    EXPECT_EQ(m_chart.GetTodayBarCount(), n);
    EXPECT_EQ(m_chart.GetBarCount(), n);
    // There is no loaded history, so there is no today position in it, and the bar count is
    // today's bars alone.
    EXPECT_EQ(m_chart.GetTodayPos(), -1);
    EXPECT_EQ(m_chart.GetTodayFirst(), 0);
    EXPECT_EQ(m_chart.GetTodayLast(), n - 1);

    // Kept to show that a quiet update leaves the buffer where it is; the bars are not allocated
    // again.
    const MUHistData* pBars = m_chart.GetTodayBars();
    EXPECT_EQ(m_chart.InstantDataUpdate(&m_key, FALSE), 0);
    EXPECT_EQ(m_chart.GetTodayBars(), pBars);
    ExpectTickBars(m_key, kToday);

    m_chart.ClearData(&m_key, FALSE);
    EXPECT_EQ(m_chart.GetTodayBars(), nullptr);
    EXPECT_EQ(m_chart.GetTodayFirst(), -1);
    EXPECT_EQ(m_chart.GetBarCount(), 0);
}

TEST_F(TAObjTodayTest, TickBarsKeepSpareRecords)
{
    struct {
        int nTicks;
        int nCapacity;
    } const cases[] = {{1, 1001}, {10009, 11009}, {10010, 10110}, {50000, 50500}};
    // Up to 10009 ticks there are 1000 spare records; at 10010 the spare is a hundredth of the
    // ticks: 10010 / 100 = 100 gives 10110, and 50000 / 100 = 500 gives 50500.
    for (const auto& c : cases) {
        // A new chart for each row, since a buffer left by an earlier one would hide the capacity
        // chosen for this count.
        CTAObj chart;
        EXPECT_EQ(chart.BuildTickBars(&m_key, MU_TICKLIST_TRADES, c.nTicks), c.nTicks);
        EXPECT_EQ(chart.GetTodayCapacity(), c.nCapacity) << c.nTicks;
        // The next tick fits.
        EXPECT_EQ(chart.BuildTickBars(&m_key, MU_TICKLIST_TRADES, c.nTicks + 1), c.nTicks + 1);
        EXPECT_EQ(chart.GetTodayCapacity(), c.nCapacity) << c.nTicks;
    }
    // No ticks or no key builds nothing and returns 0.
    EXPECT_EQ(m_chart.BuildTickBars(&m_key, MU_TICKLIST_TRADES, 0), 0);
    EXPECT_EQ(m_chart.BuildTickBars(nullptr, MU_TICKLIST_TRADES, 5), 0);
}

TEST_F(TAObjTodayTest, ANewDaysShorterTradesAreReadFromTheFirst)
{
    SetFreq(FREQ_TICK);
    const int nYesterday = m_key.GetTickCurrentIndex(MU_TICKLIST_TRADES);
    ASSERT_GT(m_chart.InstantDataUpdate(&m_key, FALSE), 0);

    // Ten minutes into the next day the symbol's key holds that day's trades.
    ZNSimAdvance((23 * 60 + 10) * 60000LL);
    ZNSimSync();
    CStockKey next;
    ASSERT_TRUE(next.Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE));
    ASSERT_TRUE(next.LoadSnapshot());
    ASSERT_EQ(next.GetEndDate(), 20240618);
    const int nToday = next.GetTickCurrentIndex(MU_TICKLIST_TRADES);
    ASSERT_GT(nToday, 1);
    // The case depends on this: if the chart went on from yesterday's larger count, it would find
    // no new trades and keep the old bars.
    ASSERT_LT(nToday, nYesterday);
    m_chart.InstantDataUpdate(&next, FALSE);
    ExpectTickBars(next, 20240618);
}

TEST_F(TAObjTodayTest, AHistoryHoldingTodayBuildsNoBar)
{
    for (int nFreq : {FREQ_TICK, FREQ_DAY}) {
        SetFreq(nFreq);
        m_chart.ClearData(&m_key, FALSE);
        // The data set is empty; it is the history date below that says today is already loaded.
        ASSERT_TRUE(m_chart.CreateDataSet(nullptr, 0, "", nullptr, 0, 0, 0, 0, 1));
        m_chart.SetHistDate(kToday);
        EXPECT_EQ(m_chart.InstantDataUpdate(&m_key, FALSE), 0) << nFreq;
        EXPECT_EQ(m_chart.GetTodayBarCount(), 0) << nFreq;
    }
}

TEST_F(TAObjTodayTest, MinuteBarsAreTheMinuteRecords)
{
    SetFreq(FREQ_MIN1);
    ASSERT_TRUE(m_key.UpdateMinTickData(FREQ_MIN1));
    // A copy, so the comparison does not depend on what the update does to the key's own records.
    const std::vector<MUMinTick> minutes = m_key.GetMinTickData(FREQ_MIN1);
    ASSERT_EQ(minutes.size(), 60u);
    EXPECT_EQ(m_chart.InstantDataUpdate(&m_key, FALSE), 60);
    ASSERT_EQ(m_chart.GetTodayUsed(), 60);
    const MUHistData* pBars = m_chart.GetTodayBars();
    for (int i = 0; i < 60; ++i) {
        const MUMinTick& minute = minutes[static_cast<size_t>(i)];
        SCOPED_TRACE(i);
        EXPECT_EQ(pBars[i].lDate, kToday);
        // The trade date comes from the record, while the date above is checked against the
        // calendar day.
        EXPECT_EQ(pBars[i].lTradeDate, minute.lTradeDate);
        EXPECT_EQ(pBars[i].lTime, Hhmmss(minute.lTime));
        EXPECT_EQ(pBars[i].lOpen, minute.lOpen);
        EXPECT_EQ(pBars[i].lHigh, minute.lHigh);
        EXPECT_EQ(pBars[i].lLow, minute.lLow);
        EXPECT_EQ(pBars[i].lClose, minute.lClose);
        EXPECT_EQ(pBars[i].dVolume, minute.lVolume);
        EXPECT_EQ(pBars[i].lSeq, minute.lSeq);
    }
    // The same 60 records again: they are recognised and not appended.
    EXPECT_EQ(m_chart.InstantDataUpdate(&m_key, FALSE), 0);
    EXPECT_EQ(m_chart.GetTodayUsed(), 60);
    EXPECT_EQ(m_chart.GetTodayBarCount(), 60);
}

TEST_F(TAObjTodayTest, TodaysBarIsTheQuote)
{
    // No settings are given here, and a chart without them is a daily one.
    EXPECT_EQ(m_chart.InstantDataUpdate(&m_key, FALSE), 1);
    const MUHistData* pBar = m_chart.GetTodayBars();
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(pBar->lDate, kToday);
    EXPECT_EQ(pBar->lTradeDate, kToday);
    EXPECT_EQ(pBar->lTime, 0);
    // Fields 7 to 9: the day's open, high and low.
    EXPECT_EQ(pBar->lOpen, m_key.GetField(7));
    EXPECT_EQ(pBar->lHigh, m_key.GetField(8));
    EXPECT_EQ(pBar->lLow, m_key.GetField(9));
    EXPECT_EQ(pBar->lClose, m_key.GetField(MU_FIELD_LAST));
    EXPECT_EQ(pBar->dVolume, m_key.GetField(MU_FIELD_TOTALVOL));
    // Rules out a match of two zeros in the line above.
    EXPECT_GT(pBar->dVolume, 0.0);
    // A single bar needs no spare records, unlike the tick bars.
    EXPECT_EQ(m_chart.GetTodayCapacity(), 1);
}

// Today's bar against the last loaded bar: a new period adds it, the same
// one merges it in place.
TEST_F(TAObjTodayTest, TodaysBarStartsAPeriodOrJoinsTheLast)
{
    // June 14 and June 17 fall in the same month but in different weeks, so one last bar gives 0
    // for the month and 1 for the week.
    struct {
        int nFreq;
        int nLastBar;
        int nAdded;
    } const cases[] = {
        {FREQ_DAY, 20240614, 1},
        {FREQ_DAY, kToday, 0},
        // Friday's week ended on Saturday.
        {FREQ_WEEK, 20240614, 1},
        {FREQ_MONTH, 20240614, 0},
        {FREQ_MONTH, 20240531, 1},
    };
    for (const auto& c : cases) {
        SetFreq(c.nFreq);
        m_chart.ClearData(&m_key, FALSE);
        // Stays at June 14 even when the last bar is today's: a history date of today would stop
        // the update before it could compare the periods.
        m_chart.SetHistDate(c.nLastBar < 20240614 ? c.nLastBar : 20240614);
        // The count is set by hand and is independent of the one bar in the data set, so an added
        // bar makes 101.
        m_chart.SetHistCount(100);
        const MUHistData last = Bar(c.nLastBar, 1.0, 100, 100, 100, 100);
        ASSERT_TRUE(m_chart.CreateDataSet(nullptr, 0, "", const_cast<MUHistData*>(&last), 1, 0, 0, 0, 1));
        EXPECT_EQ(m_chart.InstantDataUpdate(&m_key, FALSE), c.nAdded) << c.nFreq << " " << c.nLastBar;
        EXPECT_EQ(m_chart.GetBarCount(), c.nAdded != 0 ? 100 + c.nAdded : 0) << c.nFreq << " " << c.nLastBar;
    }
}
