/*
 * Checks the date range that a period code and an end day produce, through the text the edit
 * shows. Bad input must leave the earlier range alone, and the leap year rule is tested by itself.
 */
#include "base/DateRangeBar.h"

#include <gtest/gtest.h>

TEST(DateRangeEdit, PeriodsEndOnTheGivenDayAndStartOnADayTheMonthHas)
{
    struct Case {
        int nPeriod, nYear, nMonth, nDay;
        const char* pszText;
    };
    // Period 1 goes back one month and cuts the day to the month's last: 31 March gives 29
    // February in 2024 and 28 in 2023. Period 5 starts on 1 January.
    const Case cases[] = {
        {1, 2024, 3, 31, "2024/02/29 - 2024/03/31"},
        {1, 2023, 3, 31, "2023/02/28 - 2023/03/31"},
        {4, 2023, 3, 15, "2022/09/15 - 2023/03/15"},
        {5, 2023, 8, 20, "2023/01/01 - 2023/08/20"},
        {6, 2024, 2, 29, "2023/02/28 - 2024/02/29"},
        {1, 2023, 5, 31, "2023/04/30 - 2023/05/31"},
        {1, 2024, 1, 15, "2023/12/15 - 2024/01/15"},
        {10, 2026, 12, 30, "2021/12/30 - 2026/12/30"},
    };
    for (const Case& c : cases) {
        CDateRangeEdit edit;
        edit.SetRangeByPeriod(c.nPeriod, c.nYear, c.nMonth, c.nDay);
        EXPECT_EQ(edit.GetRangeText(), c.pszText) << c.nPeriod << " " << c.nYear << c.nMonth << c.nDay;
    }
}

TEST(DateRangeEdit, ABadDateOrPeriodLeavesTheRange)
{
    CDateRangeEdit edit;
    edit.SetRangeByPeriod(2, 2024, 6, 10);
    const CString strBefore = edit.GetRangeText();
    edit.SetRangeByPeriod(1, 2024, 13, 10);
    edit.SetRangeByPeriod(1, 2024, 6, 0);
    edit.SetRangeByPeriod(11, 2024, 6, 10);
    EXPECT_EQ(edit.GetRangeText(), strBefore);
}

TEST(DateRangeEdit, LeapYears)
{
    EXPECT_TRUE(CDateRangeEdit::IsLeapYear(2000));
    EXPECT_TRUE(CDateRangeEdit::IsLeapYear(2024));
    EXPECT_FALSE(CDateRangeEdit::IsLeapYear(1900));
    // 3200 is no leap year here although 400 divides it.
    EXPECT_FALSE(CDateRangeEdit::IsLeapYear(3200));
    EXPECT_FALSE(CDateRangeEdit::IsLeapYear(2023));
}
