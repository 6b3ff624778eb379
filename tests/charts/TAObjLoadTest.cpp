/*
 * Loads bars from a test market into CTAObj and compares them with the newest history and today's
 * records. Connect sets the day and time, SetFreq the frequency, InitBarData counts the history
 * and prepares today's bars, and LoadBarData then fills the main data set, in that order. A window
 * holds look-back records first, then the shown bars, then empty slots. The last tests need no
 * market: they check how records are normalised, converted from ticks and shifted.
 */
#include "tests/charts/ChartMarket.h"

#include "outside/muUtil/FrequencyUtility.h"

#include <new>
#include <vector>

namespace {

// A Monday; the history ends on Friday 14 June.
const LONG kMonday = 20240617;

// Compares all bytes of the two records, padding included, so a loaded bar has to be an exact
// copy; the message prints only date, time and close.
void ExpectBar(const MUHistData& got, const MUHistData& want, int i)
{
    EXPECT_EQ(std::memcmp(&got, &want, sizeof(got)), 0)
        << "record " << i << ": " << got.lDate << " " << got.lTime << " " << got.lClose << " / " << want.lDate << " "
        << want.lTime << " " << want.lClose;
}

class TAObjLoadTest : public CChartMarketTest {
protected:
    // Comes before InitBarData, whose counts depend on the frequency.
    void SetFreq(int nFreq)
    {
        m_settings.SetFreq(nFreq);
        m_chart.SetModeData(&m_settings);
    }

    // The chart is handed the address of these settings; declared first, they are destroyed after
    // it.
    CFreqModeData m_settings{FREQ_DAY};
    CTAObj m_chart;
};

} // namespace

TEST_F(TAObjLoadTest, ADailyWindowIsTheNewestHistoryWithTodayAppended)
{
    Connect(kMonday, 10, 0);
    SetFreq(FREQ_DAY);
    ASSERT_TRUE(m_chart.InitBarData(nullptr, &m_key, 1, FALSE, FALSE));
    const int nHistory = m_chart.GetHistCount();
    ASSERT_GT(nHistory, 300);
    // The history ends on Friday, so today counts as one bar more.
    EXPECT_EQ(m_chart.GetBarCount(), nHistory + 1);
    // 100 shown bars and 20 of look-back make 120 records: 119 of history at 0 to 118 and today at
    // 119.
    ASSERT_TRUE(m_chart.LoadBarData(&m_key, 100, 100, 20, 0, TRUE));
    const std::vector<MUHistData> history = NewestHistory(FREQ_DAY, 119);
    ASSERT_EQ(history.size(), 119u);
    EXPECT_EQ(history.back().lDate, 20240614);
    const MUHistData* pBars = m_chart.GetMainDataSet()->GetBars();
    for (int i = 0; i < 119; ++i)
        ExpectBar(pBars[i], history[static_cast<size_t>(i)], i);
    ExpectBar(pBars[119], m_chart.GetTodayBars()[0], 119);
    EXPECT_EQ(pBars[119].lDate, kMonday);
    EXPECT_EQ(pBars[119].lClose, m_key.GetField(MU_FIELD_LAST));
    EXPECT_EQ(m_chart.GetTodayPos(), 119);
    EXPECT_EQ(m_chart.GetHistDate(), 20240614);
    EXPECT_EQ(m_chart.GetLastHistVolume(), history.back().dVolume);
    // Records 0 to 19 are look-back, so the first shown bar is record 20.
    EXPECT_EQ(m_chart.GetFirstBarDate(), history[20].lDate);
    EXPECT_EQ(m_chart.GetLastBarDate(), kMonday);
    // The indicators get the look-back records too, not just the 100 shown.
    EXPECT_EQ(static_cast<int>(m_chart.GetIndicatorBars().size()), 120);
}

TEST_F(TAObjLoadTest, AWeeklyWindowMergesTodayIntoItsWeek)
{
    Connect(20240619, 10, 0);
    SetFreq(FREQ_WEEK);
    ASSERT_TRUE(m_chart.InitBarData(nullptr, &m_key, 1, FALSE, FALSE));
    // Today, a Wednesday, belongs to a week that the history has already begun, so it adds no bar.
    EXPECT_EQ(m_chart.GetBarCount(), m_chart.GetHistCount());
    ASSERT_TRUE(m_chart.LoadBarData(&m_key, 50, 50, 0, 0, TRUE));
    const std::vector<MUHistData> history = NewestHistory(FREQ_WEEK, 50);
    const MUHistData& week = history.back();
    // The week's record is dated by its latest day in the history, Tuesday; merging today keeps
    // that date.
    ASSERT_EQ(week.lDate, 20240618);
    const MUHistData* pBars = m_chart.GetMainDataSet()->GetBars();
    // The last record is left out of the exact comparison, since today changes it; its fields are
    // checked one by one below.
    for (int i = 0; i < 49; ++i)
        ExpectBar(pBars[i], history[static_cast<size_t>(i)], i);
    const MUHistData& today = m_chart.GetTodayBars()[0];
    const MUHistData& last = pBars[49];
    EXPECT_EQ(last.lDate, week.lDate);
    // The merged bar keeps the week's open, takes today's close, widens high and low to cover both
    // and adds the volumes.
    EXPECT_EQ(last.lOpen, week.lOpen);
    EXPECT_EQ(last.lHigh, std::max(week.lHigh, today.lHigh));
    EXPECT_EQ(last.lLow, std::min(week.lLow, today.lLow));
    EXPECT_EQ(last.lClose, today.lClose);
    EXPECT_EQ(last.dVolume, week.dVolume + today.dVolume);
    EXPECT_EQ(m_chart.GetTodayPos(), 49);
}

// On a Saturday the quote is Friday's, which the history already holds.
TEST_F(TAObjLoadTest, TodayIsNotMergedOnceTheHistoryHoldsIt)
{
    Connect(20240622, 10, 0);
    ASSERT_EQ(m_key.GetEndDate(), 20240621);
    SetFreq(FREQ_DAY);
    ASSERT_TRUE(m_chart.InitBarData(nullptr, &m_key, 1, FALSE, FALSE));
    ASSERT_TRUE(m_chart.LoadBarData(&m_key, 30, 30, 0, 0, TRUE));
    const std::vector<MUHistData> history = NewestHistory(FREQ_DAY, 30);
    ASSERT_EQ(history.back().lDate, 20240621);
    const MUHistData* pBars = m_chart.GetMainDataSet()->GetBars();
    for (int i = 0; i < 30; ++i)
        ExpectBar(pBars[i], history[static_cast<size_t>(i)], i);
    // A position of -1 means that the window has no bar of today.
    EXPECT_EQ(m_chart.GetTodayPos(), -1);
    EXPECT_EQ(m_chart.GetHistDate(), 20240621);
}

// Today's sixty minutes against windows of more, as many and fewer records.
TEST_F(TAObjLoadTest, MinuteWindowsEndWithTodaysBars)
{
    Connect(kMonday, 10, 0);
    SetFreq(FREQ_MIN1);
    for (const ChartWindow window : {ChartWindow{70, 70, 10}, ChartWindow{50, 50, 10}, ChartWindow{40, 30, 10}}) {
        // The windows need 80, 60 and 40 records. With 60 bars of today that leaves 20, 0 and 0
        // for the history, and the last window starts at today's bar 20.
        const int n = window.nShown + window.nLookBack;
        SCOPED_TRACE(n);
        ASSERT_TRUE(m_chart.InitBarData(nullptr, &m_key, 1, FALSE, FALSE));
        ASSERT_EQ(m_chart.GetTodayBarCount(), 60);
        EXPECT_EQ(m_chart.GetBarCount(), m_chart.GetHistCount() + 60);
        ASSERT_TRUE(m_chart.LoadBarData(&m_key, window.nScreen, window.nShown, window.nLookBack, 0, TRUE));
        const MUHistData* pBars = m_chart.GetMainDataSet()->GetBars();
        const MUHistData* pToday = m_chart.GetTodayBars();
        const int nToday = std::min(n, 60);
        const int nHistory = n - nToday;
        // At least one record is requested even if none is needed; the loop below then reads
        // nothing from it.
        const std::vector<MUHistData> history = NewestHistory(FREQ_MIN1, std::max(nHistory, 1));
        for (int i = 0; i < nHistory; ++i)
            ExpectBar(pBars[i], history[history.size() - static_cast<size_t>(nHistory - i)], i);
        // The index counts back from today's last bar: for 80 records slot 20 holds bar 0, for 40
        // records slot 0 holds bar 20.
        for (int i = nHistory; i < n; ++i)
            ExpectBar(pBars[i], pToday[60 - n + i], i);
        EXPECT_EQ(m_chart.GetTodayPos(), nHistory);
        EXPECT_EQ(m_chart.GetTodayFirst(), 60 - nToday);
        EXPECT_EQ(m_chart.GetTodayLast(), 59);
        // The empty slots at the right stay empty.
        for (int i = n; i < window.nScreen + window.nLookBack; ++i)
            EXPECT_EQ(pBars[i].lDate, 0) << i;
    }
}

TEST_F(TAObjLoadTest, ATickWindowHoldsTheNewestTrades)
{
    Connect(kMonday, 10, 0);
    SetFreq(FREQ_TICK);
    ASSERT_TRUE(m_chart.InitBarData(nullptr, &m_key, 1, FALSE, FALSE));
    const int nTicks = m_chart.GetTodayBarCount();
    // More ticks than the 150 + 50 records of the window, so it is filled from today alone.
    ASSERT_GT(nTicks, 200);
    ASSERT_TRUE(m_chart.LoadBarData(&m_key, 150, 150, 50, 0, TRUE));
    const MUHistData* pBars = m_chart.GetMainDataSet()->GetBars();
    for (int i = 0; i < 200; ++i)
        ExpectBar(pBars[i], m_chart.GetTodayBars()[nTicks - 200 + i], i);
    EXPECT_EQ(m_chart.GetTodayPos(), 0);
    EXPECT_EQ(m_chart.GetTodayFirst(), nTicks - 200);
}

TEST_F(TAObjLoadTest, AnEmptyWindowIsNotLoaded)
{
    Connect(kMonday, 10, 0);
    // A missing key, a window of no slots and a count of 0 are each refused, and no data set is
    // left behind.
    EXPECT_FALSE(m_chart.LoadBarData(nullptr, 10, 10, 0, 0, TRUE));
    EXPECT_FALSE(m_chart.LoadBarData(&m_key, 0, 0, 0, 0, TRUE));
    EXPECT_FALSE(m_chart.InitBarData(nullptr, &m_key, 0, FALSE, FALSE));
    EXPECT_FALSE(m_chart.GetMainDataSet());
}

// More shown bars than slots are cut to the slots.
TEST_F(TAObjLoadTest, ShownBarsNeverPassTheSlots)
{
    Connect(kMonday, 10, 0);
    ASSERT_TRUE(m_chart.InitBarData(nullptr, &m_key, 1, FALSE, FALSE));
    // The 500 shown bars become 20; with 5 of look-back the capacity is 25, and today still ends
    // up in the last slot, 24.
    ASSERT_TRUE(m_chart.LoadBarData(&m_key, 20, 500, 5, 0, TRUE));
    const std::shared_ptr<CTADataSeries> pMain = m_chart.GetMainDataSet();
    EXPECT_EQ(pMain->GetExtra(), 20);
    EXPECT_EQ(pMain->GetCapacity(), 25);
    EXPECT_EQ(pMain->GetBars()[24].lDate, kMonday);
}

TEST(TAObjLoadBarsTest, IndicatorBarsAreNormalised)
{
    const int NO = MU_NOVALUE;
    // The prices are given as close, open, high, low. Undated records stand at both ends, and the
    // dated ones have missing prices, negative volumes or a high and low that contradict the rest.
    const MUHistData records[] = {
        Bar(0, 0.0, 0, 0, 0, 0),
        Bar(20240603, 5.0, 100, NO, 90, 95),
        Bar(20240604, -2147483648.0, 104, NO, NO, NO),
        Bar(20240605, -3.0, NO, NO, NO, NO),
        Bar(20240606, 7.0, 120, 110, 115, 130),
        Bar(0, 0.0, 0, 0, 0, 0),
    };
    // In record 3 every price is missing, so all four take the previous close, 104. In record 4
    // the high becomes 130, because the misplaced low counts towards it as well. The low is not
    // drawn down by a misplaced high: record 1 keeps 95 although its high was given as 90.
    // Negative volumes become 0.
    struct {
        int nClose;
        int nOpen;
        int nHigh;
        int nLow;
        double dVolume;
    } const want[] = {
        {0, 0, 0, 0, 0.0},
        // A missing open takes the previous close, here the first one's own.
        {100, 100, 100, 95, 5.0},
        {104, 100, 104, 100, 0.0},
        {104, 104, 104, 104, 0.0},
        // A high below the close is raised, a low above the open lowered.
        {120, 110, 130, 110, 7.0},
        {0, 0, 0, 0, 0.0},
    };
    CTAObj chart;
    ASSERT_TRUE(chart.SetIndicatorBars(records, 6));
    const std::vector<MUHistData>& bars = chart.GetIndicatorBars();
    ASSERT_EQ(bars.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bars[i].lClose, want[i].nClose);
        EXPECT_EQ(bars[i].lOpen, want[i].nOpen);
        EXPECT_EQ(bars[i].lHigh, want[i].nHigh);
        EXPECT_EQ(bars[i].lLow, want[i].nLow);
        EXPECT_EQ(bars[i].dVolume, want[i].dVolume);
    }
    EXPECT_TRUE(chart.HasVolume());
    // Dated bars all without volume: none; a shorter window empties the rest.
    const MUHistData quiet[] = {Bar(20240603, 0.0, 10, 10, 10, 10), Bar(20240604, -1.0, 10, 10, 10, 10)};
    // The volume of -1 is normalised to 0, so neither bar has any.
    ASSERT_TRUE(chart.SetIndicatorBars(quiet, 2));
    EXPECT_EQ(chart.GetIndicatorBars().size(), 2u);
    EXPECT_FALSE(chart.HasVolume());
    // Room for at least 500 records stays reserved though the window now holds two.
    EXPECT_GE(chart.GetIndicatorBars().capacity(), 500u);
    EXPECT_FALSE(chart.SetIndicatorBars(nullptr, 2));
    EXPECT_FALSE(chart.SetIndicatorBars(quiet, 0));
}

TEST(TAObjLoadBarsTest, TicksBecomeBarsOfTheirPrice)
{
    CTAObj chart;
    // The tick buffer is handed over: ConvertTicksToBars sets the caller's pointer to null, even
    // for a count of 0. The bars come back in a new buffer that the caller frees with ::operator
    // delete.
    MUHistTick* pTicks = static_cast<MUHistTick*>(::operator new(2 * sizeof(MUHistTick)));
    std::memset(pTicks, 0, 2 * sizeof(MUHistTick));
    pTicks[0] = {20240614, 20240614, 90001, 0, 3.0, 0, 1005};
    // A volume of -2147483648 has to come out as 0, not as a huge negative amount.
    pTicks[1] = {20240614, 20240614, 90002, 0, -2147483648.0, 1, 1010};
    MUHistData* pBars = nullptr;
    ASSERT_TRUE(chart.ConvertTicksToBars(&pTicks, &pBars, 2));
    EXPECT_EQ(pTicks, nullptr);
    ASSERT_NE(pBars, nullptr);
    EXPECT_EQ(pBars[1].lTime, 90002);
    EXPECT_EQ(pBars[1].lSeq, 1);
    // A tick has one price, which fills the bar's prices.
    EXPECT_EQ(pBars[1].lOpen, 1010);
    EXPECT_EQ(pBars[1].lLow, 1010);
    EXPECT_EQ(pBars[0].dVolume, 3.0);
    EXPECT_EQ(pBars[1].dVolume, 0.0);
    ::operator delete(pBars);

    MUHistTick* pNone = static_cast<MUHistTick*>(::operator new(sizeof(MUHistTick)));
    EXPECT_FALSE(chart.ConvertTicksToBars(&pNone, &pBars, 0));
    EXPECT_EQ(pNone, nullptr);
    EXPECT_FALSE(chart.ConvertTicksToBars(&pNone, &pBars, 1));
}

TEST(TAObjLoadBarsTest, ShiftingRecordsLeftZeroesTheFreedOnes)
{
    int records[5] = {1, 2, 3, 4, 5};
    CTAObj::ShiftRecordsLeft(records, 5, 2, sizeof(int));
    EXPECT_EQ(std::vector<int>(records, records + 5), (std::vector<int>{3, 4, 5, 0, 0}));
    // A shift beyond the count or a negative one leaves the records as they are; it does not clear
    // them.
    CTAObj::ShiftRecordsLeft(records, 2, 3, sizeof(int));
    CTAObj::ShiftRecordsLeft(records, 5, -1, sizeof(int));
    EXPECT_EQ(std::vector<int>(records, records + 5), (std::vector<int>{3, 4, 5, 0, 0}));
}
