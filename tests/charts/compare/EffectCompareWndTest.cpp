/*
 * Checks the date arithmetic, period keys and pixel mapping of CEffectCompareWnd, nearly all of it
 * through static functions that need no window. Dates travel as yyyymmdd integers: Day makes a
 * CTime of one, the function under test works on it, and YMD turns the result back for comparison.
 * PeriodKey is checked against literal keys in one test and then supplies the expected side of the
 * weekly range test, so the range checks rest on the key checks.
 */
#include "charts/compare/EffectCompareWnd.h"

#include "outside/muUtil/FrequencyUtility.h"

#include <gtest/gtest.h>

namespace {

int YMD(const CTime& t)
{
    return CEffectCompareWnd::YMD(t);
}

// The time is 10:30 and not midnight, so a function that should cut a date down to its day has
// something to cut. 20240331 splits into 2024, then 202403 % 100 = 3, then 31.
CTime Day(int nDate)
{
    return CTime(nDate / 10000, nDate / 100 % 100, nDate % 100, 10, 30, 0);
}

} // namespace

TEST(EffectCompareWnd, PresetStartsFallOnADayTheMonthHas)
{
    struct Case {
        int nType, nToday, nStart;
    };
    // Type 0 goes back one month, 1 two, 2 three, 3 six, 5 one year and 9 five years; 4 goes to 1
    // January of the same year. A day the target month lacks becomes its last day: 31 March 2024
    // less a month is 29 February.
    const Case cases[] = {
        {0, 20240331, 20240229}, {0, 20230331, 20230228}, {0, 20240115, 20231215}, {1, 20240215, 20231215},
        {2, 20240531, 20240229}, {3, 20240831, 20240229}, {4, 20240101, 20240101}, {4, 20241230, 20240101},
        {5, 20240229, 20230228}, {9, 20261230, 20211230},
    };
    for (const Case& c : cases) {
        const CTime start = CEffectCompareWnd::GetPresetStart(c.nType, Day(c.nToday));
        EXPECT_EQ(YMD(start), c.nStart) << c.nType << " " << c.nToday;
        EXPECT_EQ(start.GetHour(), 0);
    }
}

TEST(EffectCompareWnd, PeriodsAndTheirKeys)
{
    // 2026/12/30 is a Wednesday: its week starts on the Saturday before its Sunday.
    EXPECT_EQ(YMD(CEffectCompareWnd::PeriodStart(Day(20261230), FREQ_WEEK)), 20261226);
    EXPECT_EQ(YMD(CEffectCompareWnd::PeriodStart(Day(20261230), FREQ_MONTH)), 20261201);
    EXPECT_EQ(YMD(CEffectCompareWnd::PeriodStart(Day(20261230), FREQ_DAY)), 20261230);

    // Both ends count: 1 to 30 December is 30 days, and December 2025 to December 2026 is 13
    // months whatever the days.
    EXPECT_EQ(CEffectCompareWnd::CountPeriods(FREQ_DAY, Day(20261201), Day(20261230)), 30);
    EXPECT_EQ(CEffectCompareWnd::CountPeriods(FREQ_MONTH, Day(20251215), Day(20261230)), 13);
    // Counting starts a new week on Sunday: 27 to 30 December is one week, while Saturday 26 and
    // Sunday 27 fall in two. PeriodStart above gives the Saturday instead.
    EXPECT_EQ(CEffectCompareWnd::CountPeriods(FREQ_WEEK, Day(20261227), Day(20261230)), 1);
    EXPECT_EQ(CEffectCompareWnd::CountPeriods(FREQ_WEEK, Day(20261226), Day(20261227)), 2);
    // A minute frequency has no period count and gives 0.
    EXPECT_EQ(CEffectCompareWnd::CountPeriods(FREQ_MIN5, Day(20261226), Day(20261227)), 0);

    EXPECT_EQ(CEffectCompareWnd::PeriodKey(20261230, 0), 20261230);
    EXPECT_EQ(CEffectCompareWnd::PeriodKey(20261230, 5), 202612);
    // January 1 2026 is a Thursday (5): week = (day of year + 5 - 2) / 7 + 1.
    EXPECT_EQ(CEffectCompareWnd::PeriodKey(20260101, 1), 20260101);
    // (4 + 5 - 2) / 7 + 1 = 2: the last two digits are the week, not the day.
    EXPECT_EQ(CEffectCompareWnd::PeriodKey(20260104, 1), 20260102);
    EXPECT_EQ(CEffectCompareWnd::PeriodKey(20261230, 9), 0);
}

TEST(EffectCompareWnd, SlotsAndValuesMapToPixels)
{
    const CRect rc(0, 0, 100, 200);
    // Ten slots share 100 pixels, so each is 10 wide and its middle is at 5, 15 and so on up to
    // 95.
    EXPECT_EQ(CEffectCompareWnd::XOfIndex(rc, 0, 0, 9), 5);
    EXPECT_EQ(CEffectCompareWnd::XOfIndex(rc, 9, 0, 9), 95);
    // A negative first index gives the left edge, whatever the slot.
    EXPECT_EQ(CEffectCompareWnd::XOfIndex(rc, 3, -1, 9), 0);
    EXPECT_EQ(CEffectCompareWnd::YOfValue(10.0, rc, 10.0, -10.0), 0);
    EXPECT_EQ(CEffectCompareWnd::YOfValue(0.0, rc, 10.0, -10.0), 100);
    EXPECT_EQ(CEffectCompareWnd::YOfValue(-10.0, rc, 10.0, -10.0), 200);
}

// 2024/1/1 is a Monday: a weekly range from Tuesday 2 to Wednesday 31 January
// is widened to Sunday 31 December and Saturday 3 February.
TEST(EffectCompareWnd, PeriodKeysWidenAWeeklyRangeToWholeWeeks)
{
    struct Case {
        int nFreqType, nFrom, nTo, nFromDay, nToDay;
    };
    // Types 1 and 4 widen, 0 and 2 do not. Each end is widened by itself, so the range from 1
    // March back to 29 February still gets its Sunday and Saturday, and 30 December 2024 runs into
    // January 2025.
    const Case cases[] = {
        {1, 20240102, 20240131, 20231231, 20240203},
        {4, 20240102, 20240131, 20231231, 20240203},
        {1, 20240306, 20241227, 20240303, 20241228},
        {1, 20240301, 20240229, 20240225, 20240302},
        {1, 20241008, 20241230, 20241006, 20250104},
        {0, 20240102, 20240131, 20240102, 20240131},
        {2, 20240102, 20240131, 20240102, 20240131},
    };
    for (const Case& c : cases) {
        int nFrom = 0;
        int nTo = 0;
        ASSERT_TRUE(CEffectCompareWnd::ComputePeriodKeysOf(c.nFreqType, Day(c.nFrom), Day(c.nTo), &nFrom, &nTo))
            << c.nFrom;
        EXPECT_EQ(nFrom, CEffectCompareWnd::PeriodKey(c.nFromDay, c.nFreqType)) << c.nFreqType << " " << c.nFrom;
        EXPECT_EQ(nTo, CEffectCompareWnd::PeriodKey(c.nToDay, c.nFreqType)) << c.nFreqType << " " << c.nTo;
    }
    // Another frequency keeps what the caller gave, through the key routine.
    int nFrom = 20240102;
    int nTo = 20240131;
    ASSERT_TRUE(CEffectCompareWnd::ComputePeriodKeysOf(7, Day(20240102), Day(20240131), &nFrom, &nTo));
    EXPECT_EQ(nFrom, CEffectCompareWnd::PeriodKey(20240102, 7));
    EXPECT_FALSE(CEffectCompareWnd::ComputePeriodKeysOf(1, Day(20240102), Day(20240131), nullptr, &nTo));
    // The member version returns FALSE on an object that was only constructed.
    EXPECT_FALSE(CEffectCompareWnd().ComputePeriodKeys(Day(20240102), Day(20240131), &nFrom, &nTo));
}

TEST(EffectCompareWnd, TheCalendarsMonthsAndLeapYears)
{
    EXPECT_TRUE(CEffectCompareWnd::IsCalendarLeapYear(2000));
    EXPECT_TRUE(CEffectCompareWnd::IsCalendarLeapYear(2024));
    EXPECT_FALSE(CEffectCompareWnd::IsCalendarLeapYear(1900));
    // 3200 divides by 400 and still counts as a common year here, so the rule is not just the 4,
    // 100 and 400 one.
    EXPECT_FALSE(CEffectCompareWnd::IsCalendarLeapYear(3200));
    EXPECT_FALSE(CEffectCompareWnd::IsCalendarLeapYear(2023));
    EXPECT_EQ(CEffectCompareWnd::GetDaysInMonth(2000, 2), 29);
    EXPECT_EQ(CEffectCompareWnd::GetDaysInMonth(1900, 2), 28);
    EXPECT_EQ(CEffectCompareWnd::GetDaysInMonth(2024, 4), 30);
    EXPECT_EQ(CEffectCompareWnd::GetDaysInMonth(2024, 12), 31);
    // Months run from 1 to 12; a month outside gives -1.
    EXPECT_EQ(CEffectCompareWnd::GetDaysInMonth(2024, 0), -1);
    EXPECT_EQ(CEffectCompareWnd::GetDaysInMonth(2024, 13), -1);
    EXPECT_FALSE(CEffectCompareWnd().HasOthersData(nullptr));
}
