/*
 * Checks how CTAObj finds the bar for a date and time, how it counts the time boundaries that the
 * loaded bars cross, and how it turns a cursor into value and date labels. The table test passes
 * its bars straight to a static function, while the other tests load theirs with SetBars first.
 */
#include "charts/TAObj.h"

#include "outside/muUtil/StrUtil.h"
#include "tests/charts/ChartDrawFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// All prices are the same, since the lookups go by date, time and sequence only.
MUHistData At(int nDate, int nTime, int nSeq = 0)
{
    MUHistData bar = Bar(nDate, 1, 10, 10, 10, 10, nTime);
    bar.lSeq = nSeq;
    return bar;
}

class TAObjLookupTest : public chartdraw::CChartDrawTest {};

} // namespace

TEST(TAObjLookupTableTest, BarsAreFoundByTheirFrequencysPeriod)
{
    // Friday 14 and Monday 17 June 2024 lie in two weeks; 18 and 19 June in one.
    const std::vector<MUHistData> days = {At(20240614, 0), At(20240617, 0), At(20240618, 0), At(20240619, 0),
        At(20240701, 0)};
    const std::vector<MUHistData> minutes = {At(20240617, 90000), At(20240617, 90100), At(20240617, 90130)};
    // The first two ticks share their time, so only the sequence tells them apart.
    const std::vector<MUHistData> ticks = {At(20240617, 90000, 1), At(20240617, 90000, 2), At(20240617, 90001, 3)};
    // For ticks nTime carries a sequence number: 2 finds the second tick, while 90001, the time of
    // the third, finds nothing. The searched day needs no bar of its own: 20 June finds the bar of
    // 19 June in the same week.
    struct Case {
        int nFreq;
        const std::vector<MUHistData>* pBars;
        int nDate, nTime, nIndex;
    } const cases[] = {
        {FREQ_WEEK, &days, 20240620, 0, 3},      // two bars in the week: the later
        {FREQ_DAY, &days, 20240618, 100000, 2},  // a daily bar found at 10:00
        {FREQ_ADJ_DAY, &days, 20240618, 0, 2},
        {FREQ_MONTH, &days, 20240603, 0, 3},     // the last bar of the month
        {FREQ_YEAR, &days, 20240703, 0, 4},
        {FREQ_MIN1, &minutes, 20240617, 90159, 1}, // the first bar of the minute, seconds aside
        {FREQ_MIN1, &minutes, 20240618, 90100, -1},
        {FREQ_TICK, &ticks, 20240617, 2, 1},       // by sequence, not by time
        {FREQ_TICK, &ticks, 20240617, 90001, -1},
        {FREQ_DAY, &days, 0, 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CTAObj::FindBarIndex(c.nFreq, c.nDate, c.nTime, c.pBars->data(), static_cast<int>(c.pBars->size())),
            c.nIndex)
            << c.nFreq << " " << c.nDate << " " << c.nTime;
    }
    EXPECT_EQ(CTAObj::FindBarIndex(FREQ_DAY, 20240618, 0, nullptr, 3), -1);
}

TEST_F(TAObjLookupTest, BoundariesCountDaysAndMonthsAcrossAMonthEnd)
{
    std::vector<MUHistData> bars = {At(20240627, 0), At(20240628, 0), At(20240701, 0), At(20240702, 0)};
    SetBars(bars, 4);
    int arCounts[7] = {};
    ASSERT_TRUE(m_chart.CountTimeBoundaries(arCounts));
    // Two months and four days are touched, the first of each included.
    EXPECT_EQ(arCounts[0], 2);
    EXPECT_EQ(arCounts[1], 4);
}

TEST_F(TAObjLookupTest, AnHourOfMinutesCrossesThreeQuarterHours)
{
    std::vector<MUHistData> bars;
    for (int m = 0; m < 60; ++m)
        bars.push_back(At(20240617, 90000 + m * 100));
    SetBars(bars, 60);
    int arCounts[7] = {};
    ASSERT_TRUE(m_chart.CountTimeBoundaries(arCounts));
    // The finer levels count changes between bars: 60 minutes pass 3 quarter-hours, 11 five-minute
    // marks and 59 minutes.
    const int expected[7] = {1, 1, 1, 1, 3, 11, 59};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(arCounts[i], expected[i]) << "level " << i;
}

TEST_F(TAObjLookupTest, AReadoutWithoutADateShowsTheNoValueText)
{
    ConnectKey();
    SetBars({At(20240617, 0), At(20240618, 0)}, 10);
    m_chart.SetValueHigh(0, 200.0);
    m_chart.SetValueLow(0, 0.0);
    CString strValue, strDate;
    // Zeroed, so the cursor has no date yet. The date text follows the cursor's own date, not the
    // bar at nPos, which is dated.
    CTAObj::CompareReadout r{};
    r.pKey = &m_key;
    r.cursor.nPos = 1;
    r.cursor.dValue = 100.0;
    r.nLast = 9;
    r.rcPlot = CRect(0, 0, 100, 100);
    r.rcValueLabel = CRect(105, 0, 150, 100);
    r.rcDateLabel = CRect(0, 110, 100, 130);
    r.pValueText = &strValue;
    r.pDateText = &strDate;
    m_chart.GetCompareReadout(r);
    EXPECT_EQ(std::string(strDate.GetString()), std::string(CStrUtil::LoadResourceString(41169).GetString()));
    // The value 100 is halfway between 0 and 200, so y is 50; x is the left edge of the value
    // label.
    EXPECT_EQ(r.ptValue, CPoint(105, 50));
    // Position 1 of ten slots in 100 pixels is centred at 10 + 5 = 15.
    EXPECT_EQ(r.ptDate, CPoint(15, 112));

    r.cursor.nDate = 20240618;
    m_chart.GetCompareReadout(r);
    EXPECT_EQ(std::string(strDate.GetString()), "2024/06/18");

    // The settings' logarithmic axis places the value, not the chart's flag.
    m_chart.SetLogScale(TRUE);
    m_chart.GetCompareReadout(r);
    EXPECT_EQ(r.ptValue, CPoint(105, 50));
    m_settings.SetCoordAll(2);
    m_chart.SetLogScale(FALSE);
    m_chart.GetCompareReadout(r);
    EXPECT_EQ(r.ptValue.y, CTAObj::ValueToY(100.0, r.rcPlot, 200.0, 0.0, TRUE));
    // Shows that the logarithmic place differs from the linear one, or the check above would prove
    // nothing.
    EXPECT_NE(r.ptValue.y, 50);
}
