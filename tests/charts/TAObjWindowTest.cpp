/*
 * Loads a chart's bar window from the market fixture, then scrolls, resizes and refetches it and
 * compares the bars with the library's history and today's bars. A window is a run of shown slots
 * plus look-back slots before them, and scrolling moves it by a signed number of bars. The tests
 * connect first and then call LoadAt, since loading needs both the key and the chart's settings.
 */
#include "tests/charts/ChartMarket.h"

#include "outside/muUtil/FrequencyUtility.h"

#include <vector>

namespace {

const LONG kMonday = 20240617;

class TAObjWindowTest : public CChartMarketTest {
protected:
    // The frequency is set before the chart gets the settings, and today's bars are initialised
    // before the window is loaded. The ASSERTs only leave this helper, so a failed load does not
    // stop the calling test by itself.
    void LoadAt(int nFreq, const ChartWindow& window)
    {
        m_settings.SetFreq(nFreq);
        m_chart.SetModeData(&m_settings);
        ASSERT_TRUE(m_chart.InitBarData(nullptr, &m_key, 1, FALSE, FALSE));
        ASSERT_TRUE(m_chart.LoadBarData(&m_key, window.nScreen, window.nShown, window.nLookBack, 0, TRUE));
    }
    // The chart lets go of the settings before the base fixture is torn down.
    void TearDown() override
    {
        m_chart.SetModeData(nullptr);
        CChartMarketTest::TearDown();
    }

    // Returns a copy, so a list taken before a reload can be compared with one taken after it.
    std::vector<int> Dates() const
    {
        const std::shared_ptr<CTADataSeries> pMain = m_chart.GetMainDataSet();
        std::vector<int> dates;
        for (int i = 0; i < pMain->GetLength(); ++i)
            dates.push_back(pMain->GetBars()[i].lDate);
        return dates;
    }

    // Declared before the chart, which is handed its address, so it is destroyed after the chart.
    CFreqModeData m_settings{FREQ_DAY};
    CTAObj m_chart;
};

} // namespace

TEST_F(TAObjWindowTest, ScrollingBackAndForwardComesBackToToday)
{
    Connect(kMonday, 10, 0);
    LoadAt(FREQ_DAY, {50, 50, 10});
    const std::vector<int> atEnd = Dates();
    ASSERT_EQ(atEnd.back(), kMonday);
    ASSERT_TRUE(m_chart.LoadBarData(&m_key, 50, 50, 10, -30, FALSE));
    std::vector<int> back = Dates();
    // 50 shown and 10 look-back slots make 60. Thirty bars back, the last one is index 59 - 30 =
    // 29 of the first window, which is size - 31. The first shown bar follows the look-back, at
    // index 10.
    ASSERT_EQ(back.size(), 60u);
    EXPECT_EQ(back.back(), atEnd[atEnd.size() - 31]);
    EXPECT_EQ(m_chart.GetFirstBarDate(), back[10]);
    // Past the last bar the empty slots are filled first, and today's bar
    // joins the history.
    ASSERT_TRUE(m_chart.LoadBarData(&m_key, 50, 50, 10, 30, TRUE));
    EXPECT_EQ(Dates(), atEnd);
    EXPECT_EQ(m_chart.GetLastBarDate(), kMonday);
}

TEST_F(TAObjWindowTest, ScrollingBackPastTheFirstBarStaysThere)
{
    Connect(kMonday, 10, 0);
    LoadAt(FREQ_WEEK, {40, 40, 0});
    int n = 0;
    // Asking for one bar forward from a date before all history gives the oldest week. The
    // returned array belongs to the caller, hence the delete once its date is read.
    MUHistData* pFirst = m_key.GetNewKData(FREQ_WEEK, 19000101, 0, 0, 1, FALSE, TRUE, n);
    ASSERT_EQ(n, 1);
    const int nFirstDate = pFirst->lDate;
    ::operator delete(pFirst);
    const int nWeeks = m_key.GetHistDataCount(FREQ_WEEK);
    // The shift exceeds the whole history by 20 weeks, so the window has to stop at the first bar
    // and still fill its 40 slots. A further step back must leave it there.
    ASSERT_TRUE(m_chart.LoadBarData(&m_key, 40, 40, 0, -(nWeeks + 20), FALSE));
    EXPECT_EQ(Dates().front(), nFirstDate);
    EXPECT_EQ(Dates().size(), 40u);
    ASSERT_TRUE(m_chart.LoadBarData(&m_key, 40, 40, 0, -5, FALSE));
    EXPECT_EQ(Dates().front(), nFirstDate);
    // A longer window there reloads from the first bar on.
    ASSERT_TRUE(m_chart.LoadBarData(&m_key, 60, 60, 0, 0, FALSE));
    EXPECT_EQ(Dates().front(), nFirstDate);
    EXPECT_EQ(Dates().size(), 60u);
}

TEST_F(TAObjWindowTest, ASizeOfTheSameTotalIsNotFetchedAgain)
{
    Connect(kMonday, 10, 0);
    LoadAt(FREQ_DAY, {100, 100, 20});
    const CTADataSeries* pBefore = m_chart.GetMainDataSet().get();
    const std::vector<int> before = Dates();
    // 110 + 10 slots equal the loaded 100 + 20, so the same series object and bars stay and the
    // start reads 110.
    ASSERT_TRUE(m_chart.ResizeBarData(&m_key, 110, 110, 10, 0, 0));
    EXPECT_EQ(m_chart.GetMainDataSet().get(), pBefore);
    EXPECT_EQ(Dates(), before);
    EXPECT_EQ(m_chart.GetMainDataSet()->GetStart(), 110);
    // A smaller one is: it ends at the same bar.
    ASSERT_TRUE(m_chart.ResizeBarData(&m_key, 50, 50, 10, 0, 0));
    const std::vector<int> smaller = Dates();
    ASSERT_EQ(smaller.size(), 60u);
    EXPECT_EQ(smaller.back(), kMonday);
    // The 60 bars kept are the newest half of the former 120.
    EXPECT_EQ(std::vector<int>(before.end() - 60, before.end()), smaller);
}

// Intraday fetches stitch today's bars after the history.
TEST_F(TAObjWindowTest, AMinuteFetchAroundTodaysThirdBar)
{
    Connect(kMonday, 10, 0);
    LoadAt(FREQ_MIN1, {30, 30, 0});
    const MUHistData* pToday = m_chart.GetTodayBar(0);
    int n = 0;
    // Ten bars back from today's third bar, itself included, are 3 of today's and the 7 newest of
    // the history, so index 6 is Friday's last bar and index 7 is today's first.
    MUHistData* pBars = m_chart.FetchBars(&m_key, pToday[2].lDate, pToday[2].lTime, pToday[2].lSeq, 10, TRUE, TRUE, &n);
    ASSERT_EQ(n, 10);
    const std::vector<MUHistData> history = NewestHistory(FREQ_MIN1, 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(pBars[i].lTime, history[static_cast<size_t>(i)].lTime) << i;
    EXPECT_EQ(pBars[6].lDate, 20240614);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(std::memcmp(&pBars[7 + i], &pToday[i], sizeof(MUHistData)), 0) << i;
    ::operator delete(pBars);

    // Forward from the history's last bar: today's bars follow it.
    pBars = m_chart.FetchBars(&m_key, history.back().lDate, history.back().lTime, history.back().lSeq, 5, FALSE,
        FALSE, &n);
    ASSERT_EQ(n, 5);
    EXPECT_EQ(std::memcmp(pBars, pToday, 5 * sizeof(MUHistData)), 0);
    ::operator delete(pBars);

    int nHow = 0;
    // The last argument tells how the bar was found: 1 for an exact time, 2 for the nearest bar
    // before it. A date of -1 gives the newest bar, index 59 of 60, and a date before today gives
    // -1.
    EXPECT_EQ(m_chart.FindTodayBar(pToday[4].lDate, pToday[4].lTime, -1, &nHow), 4);
    EXPECT_EQ(nHow, 1);
    EXPECT_EQ(m_chart.FindTodayBar(pToday[4].lDate, pToday[4].lTime + 30, -1, &nHow), 4);
    EXPECT_EQ(nHow, 2);
    EXPECT_EQ(m_chart.FindTodayBar(-1, 0, 0, &nHow), 59);
    EXPECT_EQ(m_chart.FindTodayBar(20240614, 90000, -1, &nHow), -1);
}

// Paging back and forth comes back to the very same records every time.
TEST_F(TAObjWindowTest, PagingBackAndForthFiftyTimesKeepsTheWindow)
{
    Connect(kMonday, 10, 0);
    LoadAt(FREQ_DAY, {50, 50, 10});
    const std::shared_ptr<CTADataSeries> pStart = m_chart.GetMainDataSet();
    // Copied over the full capacity, because paging replaces the window's contents and the
    // look-back slots must come back too.
    const std::vector<MUHistData> start(pStart->GetBars(), pStart->GetBars() + pStart->GetCapacity());
    for (int i = 0; i < 50; ++i) {
        // Both calls use the same i, so each round nets zero: at i = 3 it goes 10 back and 10
        // forward. Steps run from 7 to 11, and a drift of one bar in any round would show up in
        // the byte comparison.
        ASSERT_TRUE(m_chart.LoadBarData(&m_key, 50, 50, 10, -(7 + i % 5), FALSE));
        ASSERT_TRUE(m_chart.LoadBarData(&m_key, 50, 50, 10, 7 + i % 5, TRUE));
        const std::shared_ptr<CTADataSeries> pMain = m_chart.GetMainDataSet();
        ASSERT_EQ(pMain->GetCapacity(), static_cast<int>(start.size()));
        ASSERT_EQ(std::memcmp(pMain->GetBars(), start.data(), start.size() * sizeof(MUHistData)), 0) << i;
    }
}

// Today's bars by index: outside them there is no bar and nothing is copied.
TEST_F(TAObjWindowTest, TodaysBarsOutsideTheirRangeAreNotRead)
{
    Connect(kMonday, 10, 0);
    LoadAt(FREQ_MIN1, {30, 30, 0});
    const int n = m_chart.GetTodayBarCount();
    ASSERT_GT(n, 5);
    EXPECT_EQ(m_chart.GetTodayBar(-1), nullptr);
    EXPECT_EQ(m_chart.GetTodayBar(n), nullptr);
    EXPECT_EQ(m_chart.GetTodayBar(n - 1), m_chart.GetTodayBars() + n - 1);
    std::vector<MUHistData> copy(4);
    // Both ends of the range are inclusive, so n as an end is one too far, while 1 to 4 copies
    // four bars. A range partly outside or reversed copies nothing instead of being clipped.
    EXPECT_EQ(m_chart.CopyTodayBarRange(copy.data(), n - 2, n), 0);
    EXPECT_EQ(m_chart.CopyTodayBarRange(copy.data(), -1, 1), 0);
    EXPECT_EQ(m_chart.CopyTodayBarRange(copy.data(), 3, 2), 0);
    ASSERT_EQ(m_chart.CopyTodayBarRange(copy.data(), 1, 4), 4);
    EXPECT_EQ(std::memcmp(copy.data(), m_chart.GetTodayBars() + 1, 4 * sizeof(MUHistData)), 0);
    EXPECT_TRUE(m_chart.IsTodayVolumeEarly());
}

// Today's bars up to an anchor fill the last slots, from it the first.
TEST_F(TAObjWindowTest, TodaysBarsBeforeAndFromAnAnchor)
{
    Connect(kMonday, 10, 0);
    LoadAt(FREQ_MIN1, {30, 30, 0});
    const MUHistData* pToday = m_chart.GetTodayBars();
    const MUHistData& anchor = pToday[4];
    // With the anchor at index 4, going back yields bars 0 to 4 or, without the anchor, 0 to 3.
    // Going forward starts at 4 or 5 and stops after three because the buffer is full.
    const struct {
        BOOL bBefore;
        BOOL bInclusive;
        int nCopied;
        int nFirstToday;
    } cases[] = {{TRUE, TRUE, 5, 0}, {TRUE, FALSE, 4, 0}, {FALSE, TRUE, 3, 4}, {FALSE, FALSE, 3, 5}};
    for (const auto& c : cases) {
        std::vector<MUHistData> records(c.bBefore ? 10 : 3);
        const int nCount = static_cast<int>(records.size());
        const int k = c.bBefore
            ? m_chart.CopyTodayBarsBefore(records.data(), nCount, anchor.lDate, anchor.lTime, c.bInclusive)
            : m_chart.CopyTodayBarsFrom(records.data(), nCount, anchor.lDate, anchor.lTime, c.bInclusive);
        ASSERT_EQ(k, c.nCopied) << c.bBefore << c.bInclusive;
        // Bars copied backward are aligned to the end of the buffer: 5 bars in 10 slots start at
        // slot 5, leaving the slots before them for history.
        const MUHistData* pAt = c.bBefore ? records.data() + nCount - k : records.data();
        EXPECT_EQ(std::memcmp(pAt, pToday + c.nFirstToday, static_cast<size_t>(k) * sizeof(MUHistData)), 0)
            << c.bBefore << c.bInclusive;
    }
    // Before the first of today's bars there is none to copy.
    std::vector<MUHistData> records(5);
    EXPECT_EQ(m_chart.CopyTodayBarsBefore(records.data(), 5, pToday[0].lDate, pToday[0].lTime, FALSE), 0);
}

// On a Monday today's bar is the week's bar: merged again it keeps its
// volume; after last week's bar it is appended.
TEST_F(TAObjWindowTest, TheWeeksBarTakesTodaysBarIn)
{
    Connect(kMonday, 13, 0);
    LoadAt(FREQ_WEEK, {20, 20, 0});
    const std::shared_ptr<CTADataSeries> pMain = m_chart.GetMainDataSet();
    // The merges below work on this copy, so the chart's own window stays as loaded.
    std::vector<MUHistData> records(pMain->GetBars(), pMain->GetBars() + pMain->GetLength());
    const MUHistData* pToday = m_chart.GetTodayBar(0);
    ASSERT_NE(pToday, nullptr);
    MUHistData& last = records.back();
    EXPECT_EQ(last.lClose, pToday->lClose);
    // Merging again changes nothing; a week before today's gets today's bar after it.
    const MUHistData kept = last;
    ASSERT_TRUE(m_chart.MergeTodayBarIntoWindow(&m_key, records.data(), static_cast<int>(records.size())));
    EXPECT_EQ(std::memcmp(&last, &kept, sizeof(kept)), 0) << "the week's volume is counted once";
    // This removes the element that last refers to, so last must not be used from here on. The
    // array's size is fixed for the merge: appending today's bar moves the previous week from the
    // last place to the one before it.
    records.pop_back();
    const MUHistData before = records.back();
    ASSERT_TRUE(m_chart.MergeTodayBarIntoWindow(&m_key, records.data(), static_cast<int>(records.size())));
    EXPECT_EQ(records.back().lClose, pToday->lClose);
    EXPECT_EQ(records[records.size() - 2].lDate, before.lDate);
}
