#include "tests/charts/ChartMarket.h"

#include "outside/muUtil/FrequencyUtility.h"

#include <vector>

namespace {

const LONG kMonday = 20240617;

class TAObjWindowTest : public CChartMarketTest {
protected:
    void LoadAt(int nFreq, const ChartWindow& window)
    {
        m_settings.SetFreq(nFreq);
        m_chart.SetModeData(&m_settings);
        ASSERT_TRUE(m_chart.InitBarData(nullptr, &m_key, 1, FALSE, FALSE));
        ASSERT_TRUE(m_chart.LoadBarData(&m_key, window.nScreen, window.nShown, window.nLookBack, 0, TRUE));
    }
    void TearDown() override
    {
        m_chart.SetModeData(nullptr);
        CChartMarketTest::TearDown();
    }

    std::vector<int> Dates() const
    {
        const std::shared_ptr<CTADataSeries> pMain = m_chart.GetMainDataSet();
        std::vector<int> dates;
        for (int i = 0; i < pMain->GetLength(); ++i)
            dates.push_back(pMain->GetBars()[i].lDate);
        return dates;
    }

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
    MUHistData* pFirst = m_key.GetNewKData(FREQ_WEEK, 19000101, 0, 0, 1, FALSE, TRUE, n);
    ASSERT_EQ(n, 1);
    const int nFirstDate = pFirst->lDate;
    ::operator delete(pFirst);
    const int nWeeks = m_key.GetHistDataCount(FREQ_WEEK);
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
    ASSERT_TRUE(m_chart.ResizeBarData(&m_key, 110, 110, 10, 0, 0));
    EXPECT_EQ(m_chart.GetMainDataSet().get(), pBefore);
    EXPECT_EQ(Dates(), before);
    EXPECT_EQ(m_chart.GetMainDataSet()->GetStart(), 110);
    // A smaller one is: it ends at the same bar.
    ASSERT_TRUE(m_chart.ResizeBarData(&m_key, 50, 50, 10, 0, 0));
    const std::vector<int> smaller = Dates();
    ASSERT_EQ(smaller.size(), 60u);
    EXPECT_EQ(smaller.back(), kMonday);
    EXPECT_EQ(std::vector<int>(before.end() - 60, before.end()), smaller);
}

// Intraday fetches stitch today's bars after the history.
TEST_F(TAObjWindowTest, AMinuteFetchAroundTodaysThirdBar)
{
    Connect(kMonday, 10, 0);
    LoadAt(FREQ_MIN1, {30, 30, 0});
    const MUHistData* pToday = m_chart.GetTodayBar(0);
    int n = 0;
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
    EXPECT_EQ(m_chart.FindTodayBar(pToday[4].lDate, pToday[4].lTime, -1, &nHow), 4);
    EXPECT_EQ(nHow, 1);
    EXPECT_EQ(m_chart.FindTodayBar(pToday[4].lDate, pToday[4].lTime + 30, -1, &nHow), 4);
    EXPECT_EQ(nHow, 2);
    EXPECT_EQ(m_chart.FindTodayBar(-1, 0, 0, &nHow), 59);
    EXPECT_EQ(m_chart.FindTodayBar(20240614, 90000, -1, &nHow), -1);
}
