// The three-line-break chart's look-ups over its line list: the line at a
// date and time for each frequency, and the calendar boundaries its lines
// cross, each against a count made here from the lines' own end fields.
#include "charts/TATLBObj.h"

#include "charts/settings/KChartModeData.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using namespace std::chrono;

// Packs a calendar day as yyyymmdd, so 5 March 2024 becomes 2024 * 10000 + 3 * 100 + 5 = 20240305.
int ToDate(sys_days day)
{
    const year_month_day ymd{day};
    return static_cast<int>(ymd.year()) * 10000 + static_cast<int>(static_cast<unsigned>(ymd.month())) * 100
        + static_cast<int>(static_cast<unsigned>(ymd.day()));
}

// The inverse of ToDate: 20240305 gives year 2024, month 305 % 100 = 3 and day 5. The number must
// be a real calendar date, since a month or day of 0 has no defined day count.
sys_days FromDate(int nDate)
{
    return year{nDate / 10000} / month{static_cast<unsigned>(nDate / 100 % 100)}
        / day{static_cast<unsigned>(nDate % 100)};
}

// Rising closes, so that every bar after the first ends a line of its own.
std::vector<MUHistData> RisingBars(const std::vector<std::pair<int, int>>& arWhen)
{
    std::vector<MUHistData> bars;
    int nClose = 100;
    for (const auto& [nDate, nTime] : arWhen) {
        MUHistData bar{};
        bar.lDate = bar.lTradeDate = nDate;
        bar.lTime = nTime;
        // Any sequence other than 0 will do: ABarKeyHasNoSequence needs it to tell a key that
        // drops the sequence from one that copies it.
        bar.lSeq = 17;
        bar.lOpen = bar.lHigh = bar.lLow = bar.lClose = nClose;
        nClose += 5;
        bar.dVolume = 10.0;
        bars.push_back(bar);
    }
    return bars;
}

// The line a read-out names, found without the chart's period rules.
int ReferenceLine(const std::vector<TLBLine>& lines, int nFreq, int nDate, int nTime)
{
    const sys_days target = FromDate(nDate);
    // Weeks run Sunday to Saturday. For Tuesday 5 March 2024 the encoding is 2, so the window
    // starts on 3 March and ends before 10 March.
    const sys_days sunday = target - days{weekday{target}.c_encoding()};
    int nFound = -1;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const TLBLine& line = lines[static_cast<size_t>(i)];
        // A line without an end date has to be passed over before FromDate, which needs a real
        // date.
        if (line.nEndDate <= 0)
            continue;
        const sys_days at = FromDate(line.nEndDate);
        switch (nFreq) {
        case FREQ_DAY:
            if (line.nEndDate == nDate)
                return i;
            break;
        case FREQ_WEEK:
            // Week and month keep overwriting nFound, so the last line of the period wins, while
            // day and minute return the first match.
            if (at >= sunday && at < sunday + days{7})
                nFound = i;
            break;
        case FREQ_MONTH:
            if (line.nEndDate / 100 == nDate / 100)
                nFound = i;
            break;
        default:
            // Times are hhmmss, so dividing by 100 drops the seconds: 90130 and 90145 both become
            // 901 and match.
            if (line.nEndDate == nDate && line.nEndTime / 100 == nTime / 100)
                return i;
        }
    }
    return nFound;
}

// Holds the settings, the chart and the bars together. The chart is given a pointer to m_data,
// which is declared first and so is destroyed after it.
class TATLBObjLookupTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        m_data.SetTLBLineCountAll(3);
        m_chart.SetModeData(&m_data);
    }

    // Loads rising bars and builds their lines. The first bar only supplies a starting close, so n
    // bars give n - 1 lines and line i ends on bar i + 1. A failed ASSERT here leaves this helper,
    // not the calling test.
    void Build(const std::vector<std::pair<int, int>>& arWhen)
    {
        m_bars = RisingBars(arWhen);
        ASSERT_TRUE(m_chart.SetLineBars(m_bars.data(), static_cast<int>(m_bars.size())));
        m_chart.BuildLines();
        ASSERT_EQ(m_chart.GetLineCount(), static_cast<int>(m_bars.size()) - 1);
    }

    // The bars go in again with each look-up, next to the number of lines rather than of bars, so
    // m_bars must still be the array the lines were built from.
    int Find(int nFreq, int nDate, int nTime, int nChartType = 0) const
    {
        return m_chart.FindLineIndex(nFreq, nDate, nTime, m_bars.data(), m_chart.GetLineCount(), nChartType);
    }

    CKChartModeData m_data;
    CTATLBObj m_chart;
    std::vector<MUHistData> m_bars;
};

} // namespace

TEST_F(TATLBObjLookupTest, TheLineAtADateFollowsTheFrequencysPeriod)
{
    Build({{20240301, 0}, {20240304, 0}, {20240305, 0}, {20240306, 0}});
    // Lines end on 4, 5 and 6 March (Monday to Wednesday of one week).
    EXPECT_EQ(Find(FREQ_DAY, 20240305, 0), 1);
    EXPECT_EQ(Find(FREQ_WEEK, 20240305, 0), 2);
    EXPECT_EQ(Find(FREQ_MONTH, 20240315, 0), 2);
    EXPECT_EQ(Find(FREQ_DAY, 20240307, 0), -1);
    EXPECT_EQ(Find(FREQ_DAY, 0, 0), -1);
    EXPECT_EQ(m_chart.FindLineIndex(FREQ_DAY, 20240305, 0, nullptr, m_chart.GetLineCount(), 0), -1);
    // A count past the list is the list.
    EXPECT_EQ(m_chart.FindLineIndex(FREQ_DAY, 20240306, 0, m_bars.data(), 99, 0), 2);

    // Over two months of trading days, each frequency's answer is the reference's.
    std::vector<std::pair<int, int>> arWhen;
    // The bars run from 25 January to 5 April without weekends. The look-ups below start earlier,
    // end later and include weekends, so days, weeks and months without a line are compared too.
    for (sys_days d = FromDate(20240125); d <= FromDate(20240405); d += days{1})
        if (weekday{d} != Saturday && weekday{d} != Sunday)
            arWhen.emplace_back(ToDate(d), 0);
    Build(arWhen);
    for (const int nFreq : {FREQ_DAY, FREQ_WEEK, FREQ_MONTH})
        for (sys_days d = FromDate(20240120); d <= FromDate(20240410); d += days{1})
            EXPECT_EQ(Find(nFreq, ToDate(d), 0), ReferenceLine(m_chart.GetLines(), nFreq, ToDate(d), 0))
                << nFreq << " " << ToDate(d);
}

TEST_F(TATLBObjLookupTest, MinuteAndTickLinesMatchByTheMinute)
{
    Build({{20240305, 90000}, {20240305, 90100}, {20240305, 90130}, {20240305, 90200}, {20240306, 90100}});
    for (const int nFreq : {FREQ_MIN1, FREQ_TICK})
        for (const auto& [nDate, nTime] : std::vector<std::pair<int, int>>{
                 {20240305, 90100}, {20240305, 90145}, {20240305, 90200}, {20240306, 90159}, {20240306, 90300}})
            EXPECT_EQ(Find(nFreq, nDate, nTime), ReferenceLine(m_chart.GetLines(), FREQ_MIN1, nDate, nTime))
                << nFreq << " " << nDate << " " << nTime;
    EXPECT_EQ(Find(FREQ_MIN1, 20240305, 90130), 0);
}

TEST_F(TATLBObjLookupTest, ADuelChartDatesALineByItsTradeDateWhenItHasOne)
{
    // Build is not used because the trade dates have to differ from the dates before the bars are
    // handed to the chart.
    m_bars = RisingBars({{20240304, 0}, {20240305, 0}, {20240306, 0}});
    m_bars[1].lTradeDate = 20240306;
    m_bars[2].lTradeDate = 0;
    ASSERT_TRUE(m_chart.SetLineBars(m_bars.data(), 3));
    m_chart.BuildLines();
    ASSERT_EQ(m_chart.GetLineCount(), 2);
    EXPECT_EQ(Find(FREQ_DAY, 20240306, 0, 4), 0);
    EXPECT_EQ(Find(FREQ_DAY, 20240305, 0, 4), -1);
    EXPECT_EQ(Find(FREQ_DAY, 20240306, 0, 0), 1);
}

TEST_F(TATLBObjLookupTest, BoundariesAreCountedFromTheFirstLineToTheEnd)
{
    std::vector<std::pair<int, int>> arWhen;
    // Every calendar day is used, weekends included: 41 bars give 40 lines, ending from 21 January
    // to 29 February.
    for (sys_days d = FromDate(20240120); arWhen.size() < 41; d += days{1})
        arWhen.emplace_back(ToDate(d), 0);
    Build(arWhen);
    // 40 is one past the last line and 41 lies beyond that; both must succeed and add nothing.
    for (const int nFirst : {0, 17, 40, 41}) {
        m_chart.SetFirstLine(nFirst);
        int arExpected[7] = {};
        int nDay = -1;
        for (int i = nFirst; i < m_chart.GetLineCount(); ++i) {
            const int d = m_chart.GetLines()[static_cast<size_t>(i)].nEndDate;
            if (d != nDay) {
                ++arExpected[1];
                arExpected[0] += nDay / 100 % 100 != d / 100 % 100;
                nDay = d;
            }
        }
        // Filled with ones to show that the counts are added to what the array holds, hence the +
        // 1 below. Levels 2 to 6 must stay as they were.
        int arCounts[7] = {1, 1, 1, 1, 1, 1, 1};
        ASSERT_TRUE(m_chart.CountLineTimeBoundaries(arCounts)) << nFirst;
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(arCounts[i], arExpected[i] + 1) << nFirst << " level " << i;
    }
    // A negative first line still succeeds but counts nothing.
    m_chart.SetFirstLine(-1);
    int arCounts[7] = {};
    EXPECT_TRUE(m_chart.CountLineTimeBoundaries(arCounts));
    EXPECT_EQ(arCounts[1], 0);
    EXPECT_FALSE(m_chart.CountLineTimeBoundaries(nullptr));
}

// The chart's own keys and those its source bars are fetched by.
TEST_F(TATLBObjLookupTest, ABarKeyHasNoSequence)
{
    Build({{20240305, 90000}, {20240305, 90100}});
    CTAObj source;
    source.SetLineBreakRules(TRUE);
    source.SetModeData(&m_data);
    CTAObj kline;
    kline.SetModeData(&m_data);
    for (const int nFreq : {FREQ_MIN1, FREQ_DAY}) {
        m_data.SetFreq(nFreq);
        // Both objects are asked through the base class, once with the chart's own override rules
        // and once with a plain CTAObj switched to line-break rules; they must give the same key.
        for (const CTAObj* pKeys : {static_cast<const CTAObj*>(&m_chart), static_cast<const CTAObj*>(&source)}) {
            int nDate = 0;
            int nTime = 0;
            int nSeq = -1;
            ASSERT_TRUE(pKeys->GetBarKey(nullptr, m_bars.data(), 1, &nDate, &nTime, &nSeq));
            EXPECT_EQ(nDate, 20240305);
            EXPECT_EQ(nSeq, 0) << nFreq;
        }
    }
    int nSeq = -1;
    m_data.SetFreq(FREQ_MIN1);
    // Without line-break rules the bar's own 17 comes through. The date and time outputs may be
    // null when only the sequence is wanted.
    ASSERT_TRUE(kline.GetBarKey(nullptr, m_bars.data(), 1, nullptr, nullptr, &nSeq));
    EXPECT_EQ(nSeq, 17);
    source.SetModeData(nullptr);
    kline.SetModeData(nullptr);
    EXPECT_FALSE(CTATLBObj::IsTickUpdatedForFrequency(nullptr, FREQ_MIN1));
}

// Two indicators read the price bars here instead of records of their own.
TEST(TATLBObjDataTypeTest, IDs214And46HaveNoDataTypeOfTheirOwn)
{
    const CTATLBObj chart;
    const CTAObj kline;
    struct {
        int nID;
        int nLineBreak;
        int nKLine;
    } const cases[] = {{214, 0, 23}, {46, 0, 63}, {32, 23, 23}, {45, 62, 62}, {205, 32, 32}, {99, 0, 0}};
    // IDs 32, 45 and 205 must give the same type on both classes, which limits the difference to
    // 214 and 46; 99 gives 0 on both.
    for (const auto& c : cases) {
        EXPECT_EQ(chart.DataTypeOf(c.nID), c.nLineBreak) << c.nID;
        EXPECT_EQ(kline.DataTypeOf(c.nID), c.nKLine) << c.nID;
    }
}
