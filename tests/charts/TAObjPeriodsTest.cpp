/*
 * Checks which dates fall into one bar period at each frequency, and which date, time and sequence
 * number identify a bar. The frequency comes from a CFreqModeData handed to the chart with
 * SetModeData, so each case sets it before asking. The first two tests work on plain numbers with
 * a null key. The last one needs a simulated feed, because the long periods are judged by the
 * key's quote and history.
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

TEST(TAObjPeriodsTest, SamePeriodByFrequency)
{
    struct {
        int nFreq;
        int nDate1;
        int nDate2;
        // Given to the chart through SetHistDate; 0 leaves the calendar alone to decide. The limit
        // is inclusive: with 20240614 as history date, 3 June and 14 June count as one week
        // although they lie in different ones.
        int nHistDate;
        BOOL bAllowHistory;
        BOOL bSame;
    } const cases[] = {
        // Intraday bars never share a period, yet a missing date always does.
        {FREQ_TICK, 20240617, 20240617, 0, TRUE, FALSE},
        {FREQ_MIN5, 20240617, 20240617, 20240617, TRUE, FALSE},
        {FREQ_TICK, 0, 20240617, 0, FALSE, TRUE},
        {FREQ_MIN1, 20240617, 19700101, 0, FALSE, TRUE},
        {FREQ_DAY, 20240617, 20240617, 0, FALSE, TRUE},
        {FREQ_DAY, 20240617, 20240614, 0, TRUE, FALSE},
        // Two days up to the history date are one, unless history is not asked.
        {FREQ_DAY, 20240612, 20240613, 20240614, TRUE, TRUE},
        {FREQ_DAY, 20240612, 20240613, 20240614, FALSE, FALSE},
        {FREQ_DAY, 20240617, 20240613, 20240614, TRUE, FALSE},
        {FREQ_ADJ_DAY, 20240612, 20240612, 0, FALSE, TRUE},
        // Weeks run from Sunday to Saturday.
        {FREQ_WEEK, 20240616, 20240615, 0, TRUE, FALSE},
        {FREQ_WEEK, 20240616, 20240622, 0, FALSE, TRUE},
        {FREQ_WEEK, 20240617, 20240621, 0, FALSE, TRUE},
        {FREQ_WEEK, 20240103, 20231231, 0, FALSE, TRUE},
        {FREQ_WEEK, 20240103, 20231230, 0, FALSE, FALSE},
        {FREQ_WEEK, 20240603, 20240614, 20240614, TRUE, TRUE},
        {FREQ_ADJ_WEEK, 20240603, 20240614, 20240614, FALSE, FALSE},
        // Two Decembers are two months.
        {FREQ_MONTH, 20241215, 20231215, 0, TRUE, FALSE},
        {FREQ_MONTH, 20240101, 20240131, 0, FALSE, TRUE},
        {FREQ_MONTH, 20240415, 20240315, 20240430, TRUE, TRUE},
        {FREQ_ADJ_MONTH, 20240415, 20240315, 20240430, FALSE, FALSE},
        // Without a key quarters, half-years and years are never compared.
        {FREQ_QUARTER, 20240617, 20230101, 0, FALSE, TRUE},
        {FREQ_YEAR, 20240617, 20230101, 0, FALSE, TRUE},
    };
    // One chart serves all cases, so both the settings and the history date are set anew each
    // time; a date left from the case before could join two periods.
    CTAObj chart;
    for (const auto& c : cases) {
        CFreqModeData settings(c.nFreq);
        chart.SetModeData(&settings);
        chart.SetHistDate(c.nHistDate);
        EXPECT_EQ(chart.IsSamePeriod(nullptr, c.nDate1, c.nDate2, c.bAllowHistory), c.bSame)
            << c.nFreq << " " << c.nDate1 << " " << c.nDate2 << " " << c.nHistDate << " " << c.bAllowHistory;
    }
    chart.SetModeData(nullptr);
}

TEST(TAObjPeriodsTest, BarKeysUseTheTradeDateOnlyWithinTheDay)
{
    MUHistData bars[2] = {Bar(20240617, 1.0, 10, 10, 10, 10, 90500), Bar(20240617, 1.0, 10, 10, 10, 10, 150000)};
    // The trade date is a day after the calendar date, so the result shows which of the two a
    // frequency uses: 20240618 for ticks, 20240617 for day and week bars.
    bars[0].lTradeDate = 20240618;
    bars[0].lSeq = 7;
    struct {
        int nFreq;
        int i;
        int nDate;
        int nSeq;
    } const cases[] = {
        {FREQ_TICK, 0, 20240618, 7}, {FREQ_MIN1, 1, 20240617, 0}, {FREQ_DAY, 0, 20240617, 0},
        {FREQ_WEEK, 0, 20240617, 0},
    };
    CTAObj chart;
    for (const auto& c : cases) {
        CFreqModeData settings(c.nFreq);
        chart.SetModeData(&settings);
        int nDate = 0;
        int nTime = 0;
        // No case expects -1, so an expected 0 proves that GetBarKey wrote it. Day and week bars
        // report 0 even though bar 0 carries the number 7.
        int nSeq = -1;
        ASSERT_TRUE(chart.GetBarKey(nullptr, bars, c.i, &nDate, &nTime, &nSeq));
        EXPECT_EQ(nDate, c.nDate) << c.nFreq;
        EXPECT_EQ(nTime, bars[c.i].lTime) << c.nFreq;
        EXPECT_EQ(nSeq, c.nSeq) << c.nFreq;
    }
    chart.SetModeData(nullptr);
    int nDate = 0;
    // Without bars, or with a negative index, there is no bar to identify and the call returns
    // FALSE.
    EXPECT_FALSE(chart.GetBarKey(nullptr, nullptr, 0, &nDate, nullptr, nullptr));
    EXPECT_FALSE(chart.GetBarKey(nullptr, bars, -1, &nDate, nullptr, nullptr));
}

namespace {

class TAObjPeriodsFeedTest : public CHeadlessDesktop {
protected:
    // Starts the simulated feed 14 hours (14 * 3600000 ms) into nDate and loads the key's
    // snapshot, which the quote check at the end relies on. A failed ASSERT leaves only this
    // helper, not the test that called it.
    void Connect(LONG nDate)
    {
        ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(nDate, 14 * 3600000LL)));
        ASSERT_TRUE(m_key.Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE));
        ASSERT_TRUE(m_key.LoadSnapshot());
        ASSERT_TRUE(m_key.IsQuoteValid());
    }
    void TearDown() override
    {
        // The feed is closed before the desktop below it is torn down. The test here has already
        // closed its own connections by then, so this call can come on top of an earlier one.
        ZNFini();
        CHeadlessDesktop::TearDown();
    }

    CStockKey m_key;
};

} // namespace

// The newest quarter, half-year and year bars are dated by the feed's last
// history day: a quote of that month is in their period, one of a new month
// is not.
TEST_F(TAObjPeriodsFeedTest, LongPeriodsFollowTheQuotesMonth)
{
    // On both days the last history day lies in June, as the history stops before today. A quote
    // of 17 June is therefore in its month, while one of 1 July opens a new month.
    struct {
        LONG nToday;
        BOOL bSame;
    } const cases[] = {{20240617, TRUE}, {20240701, FALSE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nToday);
        Connect(c.nToday);
        for (int nFreq : {FREQ_QUARTER, FREQ_HALFYEAR, FREQ_YEAR}) {
            CFreqModeData settings(nFreq);
            CTAObj chart;
            chart.SetModeData(&settings);
            EXPECT_EQ(chart.IsQuoteInLastMonth(&m_key, nFreq), c.bSame) << nFreq;
            // The second date is years away, yet the result equals that of IsQuoteInLastMonth:
            // with a key, these frequencies go by the quote's month and not by comparing the two
            // dates.
            EXPECT_EQ(chart.IsSamePeriod(&m_key, c.nToday, 20200101, FALSE), c.bSame) << nFreq;
            // A main data set without records says nothing against it.
            ASSERT_TRUE(chart.CreateDataSet(nullptr, 0, "", nullptr, 0, 0, 0, 0, 0));
            // This holds for 1 July too, where the same question gave FALSE before the empty set
            // was created.
            EXPECT_TRUE(chart.IsQuoteInLastMonth(&m_key, nFreq));
            chart.SetModeData(nullptr);
        }
        // The history holds the days before today only.
        CTAObj daily;
        EXPECT_FALSE(daily.IsTodayInHistory(&m_key));
        EXPECT_FALSE(daily.IsTodayInHistory(nullptr));
        // Closes this case's feed so that the next one can connect on another day.
        ZNFini();
    }
}
