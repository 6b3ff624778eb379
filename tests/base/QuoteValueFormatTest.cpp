/*
 * Checks how numbers turn into display text and back: shortened amounts, fixed decimals, and field
 * values whose form depends on symbol type, subtype and field. Tables pair each input with the
 * exact text, so any change in rounding or in the choice of unit shows. Where a value is read
 * back, it is the value of the text shown and not the raw input: 123456 displayed as 12.35 reads
 * back as 123500. Output variables are often preset to odd values, which reveals whether a call
 * wrote to them at all.
 */
#include "base/QuoteValueFormat.h"

#include "outside/muStock/StockAttr.h"
#include "quotedata/QuoteFieldFormat.h"
#include "base/NumberText.h"
#include "quotedata/QuoteFieldUtil.h"
#include "base/ScaleValueFormat.h"
#include "base/SymbolTypeText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

// The smallest 32-bit integer as a double, used here as the no-value mark.
constexpr double kNoValue = -2147483648.0;

// Taking the formatter as a pointer lets FormatAmount and FormatAmountKM run through the same
// table.
std::string Amount(void (*pFormat)(double, CString*, BOOL), double dValue, BOOL bTwo = FALSE)
{
    CString str;
    pFormat(dValue, &str, bTwo);
    return str.GetString();
}

TEST(QuoteValueFormatTest, AmountsByMagnitude)
{
    // The unit is chosen before rounding: 99999 is still below 100000, so it keeps one decimal and
    // shows as 100.0K, while 100000 shows as 100K. In the same way 999999 becomes 1000K and not
    // 1.00M. The KM form stops at M, so 2e9 is 2000M there and 2.00B in the other.
    struct Case {
        double dValue;
        const char* pszAmount;
        const char* pszKM;
    } const cases[] = {
        {9999.0, "9999", "9999"},        {15000.0, "15K", "15K"},         {15500.0, "15.5K", "15.5K"},
        {99999.0, "100.0K", "100.0K"},   {100000.0, "100K", "100K"},      {999999.0, "1000K", "1000K"},
        {1e6, "1.00M", "1.00M"},         {123456789.0, "123M", "123M"},   {1e9, "1.00B", "1000M"},
        {2e9, "2.00B", "2000M"},         {2.5e12, "2.50T", "2500000M"},   {-15000.0, "-15K", "-15K"},
        {1.5e14, "150T", "150000000M"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Amount(FormatAmount, c.dValue), c.pszAmount) << c.dValue;
        EXPECT_EQ(Amount(FormatAmountKM, c.dValue), c.pszKM) << c.dValue;
    }
    EXPECT_EQ(Amount(FormatAmount, 12.5, TRUE), "12.50");

    CString str;
    // The scaled number is reported only when a unit is applied: 15500 gives 15.5, but 12 leaves
    // the -1 in place.
    double dScaled = -1.0;
    FormatAmountEx(15500.0, &str, FALSE, &dScaled);
    EXPECT_DOUBLE_EQ(dScaled, 15.5);
    dScaled = -1.0;
    FormatAmountEx(12.0, &str, FALSE, &dScaled);
    EXPECT_DOUBLE_EQ(dScaled, -1.0);
}

TEST(QuoteValueFormatTest, FixedTextsAreWhatPrintfWritesAndReadBackAsAtofReads)
{
    // A fixed seed repeats the same values on every run, so a failure can be reproduced.
    std::mt19937 rng(73);
    std::uniform_real_distribution<double> wide(-5e12, 5e12);
    std::uniform_int_distribution<int> cents(-2000000, 2000000);
    // 0.125, 0.375 and 2.5 are exact in binary and so are true ties at some of the tested
    // decimals; 1.005 is not exact and only looks like one.
    std::vector<double> values = {0.0, -0.0, 0.125, 0.375, 2.5, 3.5, -2.5, 1e-8, 0.005, 1.005, 999999.995, 1e20,
        -2147483648.0, std::numeric_limits<double>::infinity(), std::nan("")};
    for (int i = 0; i < 20000; ++i) {
        values.push_back(wide(rng));
        values.push_back(cents(rng) / 100.0 + 1e-8);
        // Eighths add many more exact ties at two decimals, such as 0.125.
        values.push_back(cents(rng) / 8.0);
    }
    char sz[512];
    for (double d : values) {
        for (int nDecimals : {0, 1, 2, 4}) {
            std::snprintf(sz, sizeof(sz), "%.*fM", nDecimals, d);
            CString str;
            FormatFixed(&str, d, nDecimals, "M");
            ASSERT_STREQ(str.GetString(), sz) << d << " " << nDecimals;
            // Takes off the "M", so that only the number is read back.
            str.Delete(str.GetLength() - 1);
            const double dBack = ReadNumber(str);
            const double dAtof = std::atof(str.GetString());
            // NaN is not equal even to itself and needs its own test.
            ASSERT_TRUE(dBack == dAtof || (std::isnan(dBack) && std::isnan(dAtof))) << str.GetString();
        }
    }
    CString strInt;
    for (int n : {0, -1, 7, 2147483647, -2147483647 - 1}) {
        FormatInteger(&strInt, n);
        std::snprintf(sz, sizeof(sz), "%d", n);
        EXPECT_STREQ(strInt.GetString(), sz);
    }
    // Texts that are not plain decimals must give what atof gives, including a leading blank,
    // hexadecimal, an exponent and trailing letters.
    for (const char* psz : {"--", "", " 12", "0x1A", "1e3", "12.5K", "-", "+3"})
        EXPECT_EQ(ReadNumber(psz), std::atof(psz)) << psz;
}

TEST(QuoteValueFormatTest, AmountTextsReadBack)
{
    struct Case {
        const char* pszText;
        double dValue;
    } const cases[] = {{"1.5K", 1500.0}, {"2.00B", 2e9}, {"3M", 3e6}, {"1.25T", 1.25e12}, {"42", 42.0}, {"", 0.0}};
    for (const Case& c : cases) {
        // The preset of -1 shows that even the empty text writes a result, namely 0.
        double d = -1.0;
        ParseAmountText(c.pszText, &d);
        EXPECT_DOUBLE_EQ(d, c.dValue) << c.pszText;
    }
}

TEST(QuoteValueFormatTest, UnitWordsAndTrimmedDecimals)
{
    CString str;
    // With TRUE, decimals are kept but trailing zeros go, so 3.0 becomes "3"; with FALSE the value
    // is rounded to a whole number.
    FormatWithUnit(12.50, str, TRUE);
    EXPECT_STREQ(str, "12.5");
    FormatWithUnit(3.0, str, TRUE);
    EXPECT_STREQ(str, "3");
    FormatWithUnit(0.0, str, TRUE);
    EXPECT_STREQ(str, "0");
    FormatWithUnit(12.6, str, FALSE);
    EXPECT_STREQ(str, "13");
    double dScaled = 0.0;
    // 12345 is divided by 10000, giving 1.2345. Only the leading digits are compared, which leaves
    // any unit word after them out of the test.
    FormatWithUnitEx(12345.0, str, TRUE, &dScaled);
    EXPECT_EQ(std::string(str.GetString()).substr(0, 4), "1.23");
    EXPECT_DOUBLE_EQ(dScaled, 1.2345);
    // The next larger unit divides by 1e8, so 2.5e10 becomes 250.
    FormatWithUnitEx(2.5e10, str, TRUE, &dScaled);
    EXPECT_EQ(std::string(str.GetString()).substr(0, 3), "250");
    EXPECT_DOUBLE_EQ(dScaled, 250.0);
}

// One call of FormatQuoteFieldValue with its expected results: pszText is the text and dOut the
// value read back from it.
struct FieldCase {
    int nType;
    int nSubType;
    int nField;
    int nRef;
    int nMul;
    double dValue;
    BOOL bAdaptive;
    const char* pszText;
    double dOut;
};

// Types 2 and 3 show field 51 divided by 10000. For type 2, 123456 is 12.3456, shown as "12.35";
// the adaptive form shortens it to "12", yet gives 500 four decimals. For type 3 the reference
// sets the decimals: 120000 still allows four, 120001 only two.
TEST(QuoteValueFormatTest, FieldValuesByTypeWithReadBack)
{
    // Type 1 cuts decimals off, so 1234.7 is "1234", and applies the multiplier: 600 times 2 shows
    // "1200" and reads back as 600. Type 31 shows a negative value as dashes, which read back as
    // 0. Type 32 counts in millions, so 3500000 shows "4" and reads back as 4000000.
    const FieldCase cases[] = {
        {2, 0, 51, 0, 1, 123456.0, FALSE, "12.35", 123500.0},
        {2, 0, 51, 0, 1, 123456.0, TRUE, "12", 120000.0},
        {2, 0, 51, 0, 1, 500.0, TRUE, "0.0500", 500.0},
        {2, 0, 51, 0, 1, 0.0, FALSE, "0", 0.0},
        {2, 0, 40, 0, 1, 123456.0, TRUE, "12.35", 123500.0},
        {3, 0, 51, 120000, 1, 123456.0, FALSE, "12.3456", 123456.0},
        {3, 0, 51, 120001, 1, 123456.0, FALSE, "12.35", 123500.0},
        {1, 0, 51, 0, 1, 1234.7, FALSE, "1234", 1234.0},
        {1, 0, 54, 0, 2, 600.0, FALSE, "1200", 600.0},
        {31, 0, 51, 0, 1, -5.0, FALSE, "--", 0.0},
        {32, 0, 51, 0, 1, 3500000.0, FALSE, "4", 4000000.0},
        {16, 2, 54, 0, 1, 1.5e9, FALSE, "1.50B", 1.5e9},
        {16, 1, 54, 0, 1, 2500.9, FALSE, "2500", 2500.0},
        {16, 5, 22, 0, 0, 100.0, FALSE, "--", 0.0},
        {15, 1, 51, 0, 1, 1.5e8, FALSE, "1.5000", 1.5e8},
        {15, 1, 51, 1000000000, 1, 1.5e8, FALSE, "1.50", 1.5e8},
        {15, 3, 54, 0, 1, 15500.0, FALSE, "15.5K", 15500.0},
        {17, 0, 51, 0, 1, 0.0, FALSE, "0", 0.0},
        {17, 0, 51, 0, 1, 77.9, FALSE, "77", 77.0},
    };
    for (const FieldCase& c : cases) {
        CString str("old");
        // Neither preset occurs among the expected results, so a call that writes nothing fails.
        double dOut = -1.0;
        FormatQuoteFieldValue("X", c.nType, c.nSubType, &str, c.dValue, c.nField, c.nRef, c.nMul, &dOut,
                              c.bAdaptive);
        EXPECT_STREQ(str, c.pszText) << c.nType << "/" << c.nSubType << " " << c.dValue;
        EXPECT_DOUBLE_EQ(dOut, c.dOut) << c.nType << "/" << c.nSubType << " " << c.dValue;
    }
}

TEST(QuoteValueFormatTest, NoValueMarkLeavesTextAndReadBack)
{
    // For these types the mark leaves both outputs as they were, so a caller must set its own text
    // beforehand.
    for (int nType : {1, 2, 15, 16, 31}) {
        CString str("keep");
        double dOut = 7.0;
        FormatQuoteFieldValue("X", nType, 1, &str, kNoValue, 51, 0, 1, &dOut, FALSE);
        EXPECT_STREQ(str, "keep") << nType;
        EXPECT_DOUBLE_EQ(dOut, 7.0) << nType;
    }
    CString str("keep");
    // Type 12 leaves the text of field 51 alone but writes field 22, which a multiplier of 0 turns
    // into dashes. A NULL read-back pointer is accepted.
    FormatQuoteFieldValue("X", 12, 0, &str, 5.0, 51, 0, 1, NULL, FALSE);
    EXPECT_STREQ(str, "keep");
    FormatQuoteFieldValue("X", 12, 0, &str, 5.0, 22, 0, 0, NULL, FALSE);
    EXPECT_STREQ(str, "--");
}

TEST(QuoteValueFormatTest, SecondAndFinerForms)
{
    CString str;
    // The KM variant changes the units of type 16, subtype 2, but type 15, subtype 3 still shows
    // B.
    FormatQuoteFieldValueKM("X", 16, 2, &str, 1.5e9, 54, 0, 1, NULL, FALSE);
    EXPECT_STREQ(str, "1500M");
    FormatQuoteFieldValueKM("X", 15, 3, &str, 1.5e9, 54, 0, 1, NULL, FALSE);
    EXPECT_STREQ(str, "1.50B");

    // The fine form mostly adds a decimal: 123456 for type 2 becomes "12.346" where the normal
    // form has "12.35", though field 40 stays at two. For type 3 the boundary lies at 30000, with
    // five decimals up to it and three above. The 12.25 is an exact tie and rounds to the even
    // digit, giving "12.2".
    struct Case {
        int nType;
        int nSubType;
        int nField;
        int nRef;
        double dValue;
        const char* pszText;
    } const cases[] = {
        {2, 0, 51, 0, 123456.0, "12.346"},   {3, 0, 51, 30000, 123456.0, "12.34560"},
        {3, 0, 51, 30001, 123456.0, "12.346"}, {2, 0, 163, 0, 123456.0, "12.346"},
        {2, 0, 40, 0, 123456.0, "12.35"},    {1, 0, 51, 0, 1234.5, "1234.5"},
        {12, 0, 51, 0, 12.25, "12.2"},       {16, 1, 54, 0, 7.0, "7.0"},
        {15, 1, 51, 0, 1.5e8, "1.5000"},     {31, 0, 51, 0, -1.0, "--"},
        {17, 0, 51, 0, 0.0, "0"},
    };
    for (const Case& c : cases) {
        FormatQuoteFieldValueFine("X", c.nType, c.nSubType, &str, c.dValue, c.nField, c.nRef, 1);
        EXPECT_STREQ(str, c.pszText) << c.nType << " " << c.nField << " " << c.dValue;
    }
    FormatQuoteFieldValueFine("X", 16, 2, &str, 1.5e9, 54, 0, 1);
    EXPECT_STREQ(str, "1.50B");
    FormatQuoteFieldValueFineKM("X", 16, 2, &str, 1.5e9, 54, 0, 1);
    EXPECT_STREQ(str, "1500M");
}

TEST(QuoteValueFormatTest, LargeAmountsByUnitStyle)
{
    // The unit follows the magnitude, so negative amounts mirror positive ones. Just below 1e10
    // the text falls back to M.
    struct Case {
        double dValue;
        const char* pszText;
    } const cases[] = {{1e10, "1HM"}, {-1e10, "-1HM"}, {1e12, "1MM"}, {-1e12, "-1MM"}, {9.99e9, "9990M"}};
    CString str;
    for (const Case& c : cases) {
        FormatLargeAmount(&c.dValue, &str, 2, FALSE);
        EXPECT_STREQ(str, c.pszText) << c.dValue;
    }
    const double d = 9.99e9;
    // The full form gives the same amount in B.
    FormatLargeAmountFull(&d, &str, 2, FALSE);
    EXPECT_STREQ(str, "9.99B");
}

TEST(QuoteValueFormatTest, SymbolFieldsAndListSymbols)
{
    for (int n : {1, 2, 155, 156, 157, 164})
        EXPECT_TRUE(IsSymbolField(n)) << n;
    for (int n : {0, 3, 48, 158, 165})
        EXPECT_FALSE(IsSymbolField(n)) << n;

    // Trailing blanks go in both modes. With the flag set, the text is cut at its last dot, so
    // "A.B.C" becomes "A.B" and ".TW" becomes empty.
    struct Case {
        const char* pszIn;
        BOOL bNoExch;
        const char* pszOut;
    } const cases[] = {{"2330.TW ", TRUE, "2330"}, {"2330.TW ", FALSE, "2330.TW"}, {".TW", TRUE, ""},
                       {"2330", TRUE, "2330"},     {"A.B.C", TRUE, "A.B"}};
    for (const Case& c : cases) {
        CString str(c.pszIn);
        StripExchangeSuffix(&str, c.bNoExch);
        EXPECT_STREQ(str, c.pszOut) << c.pszIn;
    }
    const std::vector<CString> symbols = {"1101.TW", "2330.TW"};
    CString str("keep");
    // Valid indexes here are 0 and 1. One past the end and -1 both leave the text alone, which the
    // check after the two calls proves at once.
    GetListSymbol(&str, symbols, 2, TRUE);
    GetListSymbol(&str, symbols, -1, TRUE);
    EXPECT_STREQ(str, "keep");
    GetListSymbol(&str, symbols, 1, TRUE);
    EXPECT_STREQ(str, "2330");
}

TEST(QuoteValueFormatTest, ExtendedAttributeItemsAreDistinct)
{
    // In "TSE23,23" the second item is dropped although it is only part of the first. A trailing
    // comma adds no empty item.
    struct Case {
        const char* pszText;
        std::vector<std::string> items;
    } const cases[] = {{"TSE23,23", {"TSE23"}}, {"A,B,A,", {"A", "B"}}, {"", {}}, {"X,Y", {"X", "Y"}}};
    for (const Case& c : cases) {
        CStringArray arr;
        AppendDistinctValues(c.pszText, &arr);
        std::vector<std::string> got;
        for (int i = 0; i < arr.GetSize(); ++i)
            got.push_back(arr[i].GetString());
        EXPECT_EQ(got, c.items) << c.pszText;
    }
    CStringArray arr;
    GetExtAttrValues(NULL, &arr);
    EXPECT_EQ(arr.GetSize(), 0);
}

TEST(QuoteValueFormatTest, TickKindsAndAmountsBySymbolType)
{
    EXPECT_EQ(GetTickKind(NULL), 0);
    EXPECT_FALSE(IsTickSymbolType(NULL));
    EXPECT_EQ(GetPriceScale(NULL), 0);
    // Indexed by symbol type from 0 to 32. IsTickSymbolType must be true exactly where the kind is
    // not 0.
    const int kinds[33] = {0, 1, 5, 5, 5, 0, 1, 0, 0, 1, 0, 5, 1, 1, 0, 5, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                           0, 0};
    for (int nType = 0; nType < 33; ++nType) {
        BaseAttr base;
        // Clearing the whole structure leaves the symbol type as the only thing that differs
        // between rounds.
        memset(&base, 0, sizeof(base));
        base.m_nSymbolType = nType;
        CStockAttr attr;
        attr.SetAttr(base);
        EXPECT_EQ(GetTickKind(&attr), kinds[nType]) << nType;
        EXPECT_EQ(IsTickSymbolType(&attr), kinds[nType] != 0) << nType;
    }
    BaseAttr base;
    memset(&base, 0, sizeof(base));
    // Type 16 with subtype 2 is shown as a shortened amount, which makes the B and M forms differ.
    base.m_nSymbolType = 16;
    base.m_nSubType = 2;
    CStockAttr amounts;
    amounts.SetAttr(base);
    CString str;
    FormatSymbolValue(&amounts, 1.5e9, 0.0, 1, &str);
    EXPECT_STREQ(str, "1.50B");
    FormatSymbolValueKM(&amounts, 1.5e9, 0.0, 1, &str);
    EXPECT_STREQ(str, "1500M");

    CString strLarge("x");
    // Without an attribute the old text is cleared rather than kept.
    GetSymbolTypeTextForValue(NULL, 10001.0, strLarge);
    EXPECT_TRUE(strLarge.IsEmpty());
}

} // namespace
