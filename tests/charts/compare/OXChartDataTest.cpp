/*
 * Checks COXChartData, which turns pages of price history into columns of boxes and keeps a window
 * of visible columns over them. Most tests connect the simulated market, write the settings and
 * load the model, then scroll it or move the clock on and look at the window again. Prices and
 * boxes are integers in units of 0.0001, the scale Normalize brings a symbol's own decimals to.
 * Where the columns themselves matter, they are compared with a second build by COXColumnBuilder
 * over the same records. Live data is folded in only while the newest history is loaded, and
 * several tests rest on that.
 */
#include "charts/compare/OXChartData.h"

#include "charts/compare/OXColumnBuilder.h"
#include "charts/settings/KChartModeData.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "tests/charts/ChartMarket.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Passed as the window width to each load, scroll and update, as it would come from the width of a
// chart.
constexpr int VISIBLE = 40;

class OXChartDataTest : public CChartMarketTest {
protected:
    // Parameter 0 is the method, 0 for a fixed box and 1 for a share of the close; 1 is the box or
    // the share, and 2 the boxes needed for a reversal. They are written last, after CheckSymbol
    // and Validate, so that neither of these runs over them.
    void Settings(int nFreq, int nMethod, int nParam, int nReversal)
    {
        m_data.CheckSymbol("2330.TW", TRUE, FALSE);
        m_data.SetFreq(nFreq);
        m_data.Validate();
        m_data.SetOXParamAll(0, nMethod);
        m_data.SetOXParamAll(1, nParam);
        m_data.SetOXParamAll(2, nReversal);
    }

    // The model's columns against a fresh build over the records the key gives.
    void ExpectColumnsOfHistory(const COXChartData& model, int nFreq)
    {
        // The same number of records as the model holds is taken, because nFirstRecord counts from
        // the oldest loaded record: with one record more, every index would be shifted.
        const std::vector<MUHistData> bars = NewestHistory(nFreq, model.GetHistoryCount());
        std::vector<COXColumn> columns;
        // Box and reversal come from the model and not from the settings, since a share box is
        // worked out during the load and a zero is raised to one.
        COXColumnBuilder builder(columns, model.GetBoxSize(), model.GetReversal());
        const int nDecimals = m_key.GetDecimalPt();
        for (size_t i = 0; i < bars.size(); ++i)
            builder.FeedBar(bars[i].lDate, bars[i].lTime, COXColumnBuilder::Normalize(bars[i].lHigh, nDecimals),
                COXColumnBuilder::Normalize(bars[i].lLow, nDecimals),
                COXColumnBuilder::Normalize(bars[i].lClose, nDecimals), bars[i].dVolume, static_cast<int>(i));
        ASSERT_GE(static_cast<size_t>(model.GetColumnCount()), columns.size());
        // Live data may change only the last history column and add more.
        for (size_t i = 0; i + 1 < columns.size(); ++i) {
            // The loop condition adds one to i and does not subtract one from the size, which for
            // an empty vector would wrap round to a huge number.
            EXPECT_EQ(model.GetColumns()[i].nLowBox, columns[i].nLowBox) << i;
            EXPECT_EQ(model.GetColumns()[i].nHighBox, columns[i].nHighBox) << i;
            EXPECT_EQ(model.GetColumns()[i].nFirstRecord, columns[i].nFirstRecord) << i;
        }
    }

    CKChartModeData m_data;
};

} // namespace

TEST_F(OXChartDataTest, LoadBuildsTheNewestColumnsFromPagesOfHistory)
{
    Connect(20240612, 10, 0);
    Settings(FREQ_DAY, 0, 10000, 3);
    COXChartData model;
    ASSERT_TRUE(model.Load(&m_data, &m_key, VISIBLE));
    ASSERT_TRUE(model.IsValid());
    EXPECT_EQ(model.GetBoxSize(), 10000);
    // More columns than fit in the window are built, so there is something to scroll to without
    // another page.
    EXPECT_GT(model.GetColumnCount(), VISIBLE);
    EXPECT_GE(model.GetHistoryCount(), COXChartData::PAGE_RECORDS);
    EXPECT_EQ(model.GetVisibleCount(), VISIBLE);
    EXPECT_TRUE(model.IsAtEnd());
    int nAfter = -1;
    // TRUE means the newest data is loaded; the number is how many columns lie after the window, 0
    // at the end.
    EXPECT_TRUE(model.GetNewerInfo(&nAfter));
    EXPECT_EQ(nAfter, 0);
    // FALSE here means that older history can still be fetched.
    EXPECT_FALSE(model.GetOlderInfo(nullptr));
    ExpectColumnsOfHistory(model, FREQ_DAY);
}

// A share of the last daily close in whole price steps, at least one: of
// the close's step and of the step at the chart's highest box, which the
// coarser rules, so that every box is a price the symbol trades at.
TEST_F(OXChartDataTest, APercentBoxIsAShareOfTheLastDailyCloseInWholeSteps)
{
    Connect(20240612, 10, 0);
    const std::vector<MUHistData> last = NewestHistory(FREQ_DAY, 1);
    ASSERT_EQ(last.size(), 1u);
    const int nDecimals = m_key.GetDecimalPt();
    ASSERT_LE(nDecimals, 4);
    // Two decimals give 100: the factor between the symbol's own price units and the four-decimal
    // ones. The check before it matters, as with more than four decimals the loop would leave the
    // factor at 1.
    int nScale = 1;
    for (int d = nDecimals; d < 4; ++d)
        nScale *= 10;
    const int nClose = COXColumnBuilder::Normalize(last[0].lClose, nDecimals);
    // FindSpread takes a price in the symbol's own units and answers in them, so the value is
    // scaled down for the call and the step scaled up after it.
    auto stepAt = [&](int nValue) { return COXColumnBuilder::Normalize(m_key.FindSpread(nValue / nScale), nDecimals); };
    // The parameter counts hundredths of a percent: 50 is 0.5 % and 300 is 3 %. The smallest, 1,
    // is there for a share that may be less than one step.
    for (int nPercent : {50, 100, 1, 300}) {
        SCOPED_TRACE(nPercent);
        Settings(FREQ_DAY, 1, nPercent, 3);
        COXChartData model;
        ASSERT_TRUE(model.Load(&m_data, &m_key, VISIBLE));
        ASSERT_TRUE(model.IsValid());
        // The highest box is known only once the model is built, so the expected step is worked
        // out after the load.
        const int nStep = std::max(stepAt(nClose), stepAt(model.GetMaxTop()));
        ASSERT_GT(nStep, 0);
        const int nShare = static_cast<int>(nClose * nPercent / 10000.0);
        const int nBox = model.GetBoxSize();
        EXPECT_EQ(nBox % stepAt(nClose), 0) << nBox;
        EXPECT_EQ(nBox % nStep, 0) << nBox;
        // The share is cut to whole steps and not rounded: a share of 45000 with a step of 10000
        // gives 4 steps, a box of 40000. A share of 900 gives 0 steps and is raised to one.
        EXPECT_EQ(nBox, std::max(nShare / nStep, 1) * nStep);
        ExpectColumnsOfHistory(model, FREQ_DAY);
    }
}

// Hong Kong's steps (four decimals): 0.01 to 10, 0.02 to 20, 0.05 to 100,
// 0.1 to 200, 0.2 to 500, 0.5 above. A box of 0.05 over 19 to 21 would put
// boxes at 19.95, which trades in steps of 0.02.
TEST(OXChartDataSteps, TheCommonStepIsAWholeNumberOfEveryStepInTheRange)
{
    // A price on a limit belongs to the band above it: 100000, which is 10, already has the step
    // 200.
    auto hk = [](int n) {
        return n < 100000 ? 100 : n < 200000 ? 200 : n < 1000000 ? 500 : n < 2000000 ? 1000 : n < 5000000 ? 2000 : 5000;
    };
    // The result is the least common multiple of the steps met, not the largest of them: 200 and
    // 500 give 1000, and 2000 and 5000 give 10000.
    const struct {
        int nLow, nHigh, nCommon;
    } cases[] = {
        {120000, 180000, 200},   // one band
        {190000, 210000, 1000},  // 0.02 and 0.05
        {50000, 250000, 1000},   // 0.01, 0.02 and 0.05
        {4500000, 5500000, 10000}, // 0.2 and 0.5
        {300000, 300000, 500},   // one price
    };
    for (const auto& c : cases)
        EXPECT_EQ(COXChartData::CommonStep(c.nLow, c.nHigh, hk), c.nCommon) << c.nLow << ".." << c.nHigh;
    // A step function that answers 0 gives 0, so the caller can tell that there is no common step.
    EXPECT_EQ(COXChartData::CommonStep(100, 200, [](int) { return 0; }), 0);
}

TEST_F(OXChartDataTest, ABoxAndReversalOfZeroAreOne)
{
    Connect(20240612, 10, 0);
    Settings(FREQ_DAY, 0, 0, 0);
    COXChartData model;
    ASSERT_TRUE(model.Load(&m_data, &m_key, VISIBLE));
    EXPECT_EQ(model.GetBoxSize(), 1);
    EXPECT_EQ(model.GetReversal(), 1);
    EXPECT_TRUE(model.IsValid());
}

TEST_F(OXChartDataTest, AHistoryThatNeverMovesEnoughHasOnlyAPseudoColumn)
{
    Connect(20240612, 10, 0);
    // The box is 10000.0000, more than the price moves in the loaded history, so no column is ever
    // started.
    Settings(FREQ_DAY, 0, 100000000, 3);
    COXChartData model;
    ASSERT_TRUE(model.Load(&m_data, &m_key, VISIBLE));
    // The load succeeds and the model is still not valid: the two results say different things,
    // and a caller must ask for both.
    EXPECT_FALSE(model.IsValid());
    EXPECT_EQ(model.GetColumnCount(), 0);
    COXColumn pseudo;
    ASSERT_TRUE(model.GetPseudoColumn(&pseudo, &m_key));
    // Top and bottom come from the pseudo column, so a chart has a price range to show even
    // without real columns.
    EXPECT_EQ(model.GetMaxTop(), pseudo.nHighBox);
    EXPECT_EQ(model.GetMinBottom(), pseudo.nLowBox);
}

TEST_F(OXChartDataTest, AShortHistoryIsAtItsOldestAfterTheFirstPage)
{
    Connect(20240612, 10, 0);
    Settings(FREQ_MONTH, 0, 10000, 1);
    COXChartData model;
    ASSERT_TRUE(model.Load(&m_data, &m_key, VISIBLE));
    // Fewer records than a page means that the history is exhausted, which is why the older side
    // is already known to be complete.
    ASSERT_LT(model.GetHistoryCount(), COXChartData::PAGE_RECORDS);
    int nBefore = -1;
    EXPECT_TRUE(model.GetOlderInfo(&nBefore));
    // With nothing older to fetch, the columns before the window are simply those loaded to the
    // left of it.
    EXPECT_EQ(nBefore, model.GetFirstVisible());
}

TEST_F(OXChartDataTest, PagingFarBackDropsTheNewestColumnsAndLiveDataUntilTheWindowReturns)
{
    Connect(20240612, 10, 0);
    // A box of 0.1 and a reversal of one box give many columns, enough to page back until the
    // newest ones are dropped.
    Settings(FREQ_DAY, 0, 1000, 1);
    COXChartData model;
    ASSERT_TRUE(model.Load(&m_data, &m_key, VISIBLE));
    ASSERT_TRUE(model.IsLiveApplied());
    // Copied by value, because the scrolling below drops and rebuilds the columns a pointer would
    // refer to.
    const COXColumn newest = *model.GetVisibleColumn(VISIBLE - 1);
    const int nNewestCount = model.GetColumnCount();
    int nSteps = 0;
    // Stops when the newest columns have been dropped, when the oldest history is reached, or
    // after 50 steps so that a model that does neither cannot hang the test.
    while (model.GetNewerInfo(nullptr) && !model.GetOlderInfo(nullptr) && nSteps++ < 50)
        ASSERT_TRUE(model.ScrollBack(&m_data, &m_key, VISIBLE, VISIBLE));
    ASSERT_FALSE(model.GetNewerInfo(nullptr)) << "history too short to trim";
    EXPECT_FALSE(model.IsLiveApplied());
    EXPECT_EQ(model.GetLiveCount(), 0);
    // The end meant here is that of the loaded columns: the window can stand on the last of them
    // while newer history is not loaded. GetNewerInfo tells the two cases apart.
    EXPECT_TRUE(model.IsAtEnd());
    // Dropping at one end what is added at the other keeps the column count bounded however far
    // back the window goes.
    EXPECT_LE(model.GetColumnCount(), nNewestCount + VISIBLE);
    // Back to the newest data: live data is folded in again.
    nSteps = 0;
    // The first loop fetches until the newest history is loaded, the second moves the window over
    // the loaded columns to their end. Both share one step counter, so the second stops at 200 in
    // total.
    while (!model.GetNewerInfo(nullptr) && nSteps++ < 100)
        ASSERT_TRUE(model.ScrollForward(&m_data, &m_key, VISIBLE, VISIBLE));
    while (!model.IsAtEnd() && nSteps++ < 200)
        ASSERT_TRUE(model.ScrollForward(&m_data, &m_key, VISIBLE, VISIBLE));
    ASSERT_TRUE(model.IsAtEnd());
    EXPECT_TRUE(model.IsLiveApplied());
    const COXColumn* pLast = model.GetVisibleColumn(model.GetVisibleCount() - 1);
    ASSERT_NE(pLast, nullptr);
    EXPECT_EQ(pLast->nDate, newest.nDate);
    EXPECT_EQ(pLast->nHighBox, newest.nHighBox);
    EXPECT_EQ(pLast->nLowBox, newest.nLowBox);
}

TEST_F(OXChartDataTest, ScrollingWithinLoadedColumnsMovesTheWindowOnly)
{
    Connect(20240612, 10, 0);
    Settings(FREQ_DAY, 0, 1000, 1);
    COXChartData model;
    ASSERT_TRUE(model.Load(&m_data, &m_key, VISIBLE));
    const int nFirst = model.GetFirstVisible();
    const int nHistory = model.GetHistoryCount();
    // More than five columns before the window are needed, or the scroll by five would have to
    // fetch a page.
    ASSERT_GT(nFirst, 5);
    ASSERT_TRUE(model.ScrollBack(&m_data, &m_key, 5, VISIBLE));
    EXPECT_EQ(model.GetFirstVisible(), nFirst - 5);
    EXPECT_EQ(model.GetHistoryCount(), nHistory);
    ASSERT_TRUE(model.ScrollForward(&m_data, &m_key, 5, VISIBLE));
    EXPECT_EQ(model.GetFirstVisible(), nFirst);
    EXPECT_TRUE(model.IsAtEnd());
    // A negative distance or missing settings are refused with FALSE.
    EXPECT_FALSE(model.ScrollBack(&m_data, &m_key, -1, VISIBLE));
    EXPECT_FALSE(model.ScrollForward(nullptr, &m_key, 1, VISIBLE));
}

TEST_F(OXChartDataTest, TodaysDailyBarFollowsTheQuote)
{
    Connect(20240612, 10, 0);
    Settings(FREQ_DAY, 0, 100, 1);
    COXChartData model;
    ASSERT_TRUE(model.Load(&m_data, &m_key, VISIBLE));
    ASSERT_TRUE(model.IsLiveApplied());
    Advance(3600);
    // The quote moves with the clock, but the model takes it over only when it is asked to update.
    ASSERT_TRUE(model.UpdateLive(&m_data, &m_key, VISIBLE));
    EXPECT_TRUE(model.IsAtEnd());
    const COXColumn* pLast = model.GetVisibleColumn(model.GetVisibleCount() - 1);
    ASSERT_NE(pLast, nullptr);
    const int nDecimals = m_key.GetDecimalPt();
    const int nHigh = COXColumnBuilder::Normalize(m_key.GetField(MU_FIELD_HIGH), nDecimals);
    const int nLow = COXColumnBuilder::Normalize(m_key.GetField(MU_FIELD_LOW), nDecimals);
    // A high fills a box only when it reaches it, so it is rounded down: 9051234 with a box of 100
    // gives 9051200. The low is rounded up in the same way. Older columns may reach further, so
    // these are bounds and not equalities.
    EXPECT_GE(model.GetMaxTop(), COXColumnBuilder::Floor(nHigh, model.GetBoxSize()));
    EXPECT_LE(model.GetMinBottom(), COXColumnBuilder::Ceil(nLow, model.GetBoxSize()));
}

// The trading date is the reference; a live bar belongs to the last history bar only if both lie
// in the same period. The date 0, no bar at all, matches none.
TEST(OXChartDataPeriodTest, WeeksAndMonthsCompareWithTheirYear)
{
    struct Case {
        int nFreq;
        int nDate;
        int nTrading;
        BOOL bSame;
    };
    const Case cases[] = {
        {FREQ_WEEK, 20261228, 20261231, TRUE},
        // The same Sunday-based week number a year apart is another week.
        {FREQ_WEEK, 20251231, 20261231, FALSE},
        {FREQ_WEEK, 20241218, 20251217, FALSE},
        // An ISO week runs across the new year.
        {FREQ_WEEK, 20261231, 20270101, TRUE},
        {FREQ_MONTH, 20240603, 20240628, TRUE},
        {FREQ_MONTH, 20230628, 20240628, FALSE},
        {FREQ_DAY, 20240628, 20240628, TRUE},
        {FREQ_DAY, 20240627, 20240628, FALSE},
        {FREQ_DAY, 0, 20240628, FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(COXChartData::IsSamePeriod(c.nFreq, c.nDate, c.nTrading), c.bSame)
            << c.nFreq << " " << c.nDate << " " << c.nTrading;
}
