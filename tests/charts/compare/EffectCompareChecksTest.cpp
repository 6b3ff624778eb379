#include "charts/compare/EffectCompareChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CTime Day(int nYear, int nMonth, int nDay)
{
    return CTime(nYear, nMonth, nDay, 0, 0, 0);
}

} // namespace

// Blanks and "@" do not count; a text of the wrong shape is malformed, a
// year, month or day out of range a bad value, a day past its month's end
// too (leap years counted).
TEST(EffectCompareChecksTest, ATypedDateIsReadOrTold)
{
    const struct {
        const char* pszText;
        BOOL bRead;
        BOOL bBadValue;
        const char* pszDate;
    } kCases[] = {
        {"2024/01/05", TRUE, FALSE, "2024/01/05"},
        {"2024 / 01 / 05", TRUE, FALSE, "2024/01/05"},
        {"@2024/1/5", TRUE, FALSE, "2024/01/05"},
        {"2025/2/3", TRUE, FALSE, "2025/02/03"},
        {"2024/02/29", TRUE, FALSE, "2024/02/29"},
        {"2025/02/29", FALSE, TRUE, ""},
        {"2025/02/31", FALSE, TRUE, ""},
        {"2100/02/29", FALSE, TRUE, ""},
        {"2000/02/29", TRUE, FALSE, "2000/02/29"},
        {"2024/04/31", FALSE, TRUE, ""},
        {"2024-01-05", FALSE, FALSE, ""},
        {"24/1/5", FALSE, FALSE, ""},
        {"2024/0105", FALSE, FALSE, ""},
        {"2024/01/05/1", FALSE, FALSE, ""},
        {"1969/12/31", FALSE, TRUE, ""},
        {"3001/01/01", FALSE, TRUE, ""},
        {"2024/13/01", FALSE, TRUE, ""},
        {"2024/01/32", FALSE, TRUE, ""},
    };
    for (const auto& c : kCases) {
        CTime date;
        BOOL bBadValue = FALSE;
        EXPECT_EQ(ParseDateText(c.pszText, date, bBadValue), c.bRead) << c.pszText;
        EXPECT_EQ(bBadValue, c.bBadValue) << c.pszText;
        if (c.bRead) {
            EXPECT_EQ(std::string(date.Format("%Y/%m/%d")), c.pszDate) << c.pszText;
        }
    }
}

// Start must lie before end in the frequency's unit: a week ends on its
// Saturday, a month starts on its first day; other frequencies pass.
TEST(EffectCompareChecksTest, TheRangeMustSpanTheFrequencysUnit)
{
    const struct {
        int nFreq;
        CTime tStart, tEnd;
        BOOL bLongEnough;
    } kCases[] = {
        {0, Day(2024, 1, 5), Day(2024, 1, 5), FALSE},
        {3, Day(2024, 1, 5), Day(2024, 1, 6), TRUE},
        {1, Day(2024, 1, 7), Day(2024, 1, 13), FALSE},
        {4, Day(2024, 1, 13), Day(2024, 1, 14), TRUE},
        {2, Day(2024, 1, 1), Day(2024, 1, 31), FALSE},
        {5, Day(2024, 1, 31), Day(2024, 2, 1), TRUE},
        {0, Day(2024, 2, 1), Day(2024, 1, 1), FALSE},
        {9, Day(2024, 2, 1), Day(2024, 1, 1), TRUE},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(IsDateRangeLongEnough(c.nFreq, c.tStart, c.tEnd), c.bLongEnough)
            << c.nFreq << " " << c.tStart.Format("%Y/%m/%d").GetString();
    EXPECT_EQ(GetDateRangeUnit(1), 60052u);
    EXPECT_EQ(GetDateRangeUnit(6), 0u);
}

// The main symbol and repeats leave their slots empty, in place; case
// counts.
TEST(EffectCompareChecksTest, RepeatedComparisonSymbolsAreEmptied)
{
    CStringArray others;
    for (const char* psz : {"2330.TW", "", "2317.TW", "2330.tw", "2317.TW", "TSE.TW"})
        others.Add(psz);
    EXPECT_EQ(RemoveDuplicates("TSE.TW", others), 2);
    std::vector<std::string> left;
    for (INT_PTR i = 0; i < others.GetSize(); ++i)
        left.push_back(others[i].GetString());
    EXPECT_EQ(left, (std::vector<std::string>{"2330.TW", "", "2317.TW", "2330.tw", "", ""}));
    EXPECT_EQ(RemoveDuplicates("TSE.TW", others), 0);
}
