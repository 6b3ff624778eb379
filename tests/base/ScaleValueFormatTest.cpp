/*
 * Checks the formatters that turn numbers into short scale and amount texts, and the helpers that
 * trim, cut and count decimals. The helpers edit a CString in place, so two small wrappers return
 * the result as a std::string for comparison. The remaining tests compare finished texts, with the
 * divisor, the tick and the flags deciding the unit and the number of decimals.
 */
#include "base/ScaleValueFormat.h"

#include "base/QuoteValueFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Trimmed(const char* psz)
{
    CString str(psz);
    TrimTrailingZeros(&str);
    return str.GetString();
}

std::string Cut(const char* psz, int nDecimals)
{
    CString str(psz);
    CutDecimals(&str, nDecimals);
    return str.GetString();
}

TEST(ScaleValueFormatTest, TextOperations)
{
    EXPECT_EQ(Trimmed("2.500"), "2.5");
    EXPECT_EQ(Trimmed("3.000"), "3");
    EXPECT_EQ(Trimmed(""), "");
    EXPECT_EQ(Trimmed("0"), "0");
    // Trailing zeros do not count: 0.005000 has three decimals that matter.
    EXPECT_EQ(CountDecimals("0.005000"), 3);
    EXPECT_EQ(CountDecimals("12"), 0);
    // A point in the first position is not taken as the start of decimals.
    EXPECT_EQ(CountDecimals(".5"), 0);
    // Cutting also pads, but only a text that has a point: 1.5 becomes 1.500, while 12 stays 12.
    EXPECT_EQ(Cut("1.5", 3), "1.500");
    EXPECT_EQ(Cut("12K", 2), "12K");
    EXPECT_EQ(Cut("12.345", 0), "12");
    EXPECT_EQ(Cut("12", 2), "12");
}

TEST(ScaleValueFormatTest, PriceTextsLoseTrailingZerosPastTwoDecimals)
{
    struct Case {
        const char* pszIn;
        // Trimming starts only when there are more than two decimals, so 12.30 keeps its zero;
        // once started it does not stop at two, so 0.100 ends as 0.1.
        const char* pszOut;
    } const cases[] = {{"12.3400", "12.34"}, {"12.340", "12.34"}, {"12.345", "12.345"}, {"12.30", "12.30"},
        {"1200", "1200"}, {"0.100", "0.1"}};
    for (const Case& c : cases) {
        CString str(c.pszIn);
        TrimPriceZeros(str);
        EXPECT_EQ(std::string(str.GetString()), c.pszOut) << c.pszIn;
    }
}

TEST(ScaleValueFormatTest, ScaleValuesByRangeAndTick)
{
    CString str;
    double a = 9999999.0, b = 0.0;
    // 1234567 / 1000 is 1234.567, rounded to 1235K, or to 1234.6K when the first flag asks for a
    // decimal.
    FormatScaleValue(1234567.0, 100000.0, &str, NULL, &a, &b, FALSE, FALSE);
    EXPECT_STREQ(str, "1235K");
    FormatScaleValue(1234567.0, 100000.0, &str, NULL, &a, &b, TRUE, FALSE);
    EXPECT_STREQ(str, "1234.6K");
    FormatScaleValue(1234567.0, 100000.0, &str, NULL, NULL, NULL, FALSE, TRUE);
    EXPECT_STREQ(str, "1234567");
    FormatScaleValue(0.0, 1.0, &str, NULL, &a, &b, TRUE, FALSE);
    EXPECT_STREQ(str, "0");

    double dTick = 50.0;
    // The value becomes 1234500 / 10000 = 123.45 and the tick 50 / 10000 = 0.005. The tick needs
    // three decimals, so the text is padded to 123.450.
    FormatScaleValueByTick(NULL, 1234500.0, 10000.0, &dTick, NULL, NULL, &str, FALSE, FALSE);
    EXPECT_STREQ(str, "123.450");
    // With no tick a fraction gets two decimals and a whole number none.
    FormatScaleValueByTick(NULL, 123.4, 1.0, NULL, NULL, NULL, &str, FALSE, FALSE);
    EXPECT_STREQ(str, "123.40");
    FormatScaleValueByTick(NULL, 123.0, 1.0, NULL, NULL, NULL, &str, FALSE, FALSE);
    EXPECT_STREQ(str, "123");
}

TEST(ScaleValueFormatTest, Amounts)
{
    // Amounts below 10000 stay in full. 15500 gives 15.5K, a million keeps two decimals, and 1e9
    // still counts in M.
    struct Case {
        double dValue;
        const char* expected;
    } cases[] = {
        {9999.0, "9999"},    {15000.0, "15K"},    {15500.0, "15.5K"},   {100000.0, "100K"},
        {1000000.0, "1.00M"}, {123456789.0, "123M"}, {1e9, "1000M"}, {-15000.0, "-15K"},
    };
    CString str;
    for (const Case& c : cases) {
        FormatAmountKM(c.dValue, &str, FALSE);
        EXPECT_STREQ(str, c.expected) << c.dValue;
    }
    // The two units are a factor of 100 apart, 1e10 and 1e12, and a negative amount takes the same
    // unit as its positive twin.
    const double dLarge[] = {1e10, -1e10, 1e12, -1e12};
    const char* pszLarge[] = {"1HM", "-1HM", "1MM", "-1MM"};
    for (int i = 0; i < 4; ++i) {
        FormatLargeAmount(&dLarge[i], &str, 2, FALSE);
        EXPECT_STREQ(str, pszLarge[i]);
    }
}

} // namespace
