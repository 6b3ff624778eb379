/*
 * Checks the small helpers behind quote fields: validity tests around the no-value mark, field
 * codes, number formats for one symbol type, and exchange authorisations read from text. No login
 * or application object is set up, so the last test shows what the helpers answer without them.
 */
#include "base/LoginEntitlements.h"
#include "base/QuoteFieldUtil.h"

#include <gtest/gtest.h>

TEST(QuoteFieldUtil, ValueTestsKnowTheNoValueMark)
{
    const LONG nMark = QUOTE_NOVALUE;
    // Written as a subtraction because 2147483648 does not fit an int before the minus applies.
    EXPECT_EQ(nMark, static_cast<LONG>(-2147483647 - 1));
    EXPECT_TRUE(IsValidDaySeconds(86400));
    EXPECT_TRUE(IsValidDaySeconds(1));
    EXPECT_FALSE(IsValidDaySeconds(0));
    EXPECT_FALSE(IsValidDaySeconds(86401));
    EXPECT_FALSE(IsValidDaySeconds(nMark));

    EXPECT_TRUE(IsValueSet(0));
    EXPECT_FALSE(IsValueSet(nMark));

    // Zero passes here, but is refused once the second argument is 1 or the last is 0.
    EXPECT_TRUE(IsValidPrice(0, 6, 1));
    EXPECT_TRUE(IsValidPrice(-5, 6, 1));
    EXPECT_FALSE(IsValidPrice(nMark, 6, 1));
    EXPECT_FALSE(IsValidPrice(0, 6, 0));
    EXPECT_FALSE(IsValidPrice(0, 1, 1));
    EXPECT_TRUE(IsValidPrice(1, 1, 0));

    EXPECT_TRUE(IsNonNegativeValue(0.0));
    EXPECT_TRUE(IsNonNegativeValue(3.5));
    EXPECT_FALSE(IsNonNegativeValue(-0.5));
    EXPECT_FALSE(IsNonNegativeValue(QUOTE_NOVALUE_DOUBLE));

    EXPECT_EQ(GetRefPrice(nullptr), nMark);
    EXPECT_FALSE(HasQuoteStateMark(nullptr));
}

TEST(QuoteFieldUtil, FieldCodesAndEmergingStockFormats)
{
    struct {
        char code;
        int field;
    } codes[] = {{'/', 467}, {'0', 468}, {'3', 469}, {'4', 470}, {'5', 473}, {'N', 479}, {'O', 480}, {'A', 'A'}};
    // A code without a mapping, such as 'A', comes back unchanged.
    for (const auto& c : codes)
        EXPECT_EQ(MapFieldCode(c.code), c.field) << c.code;

    struct {
        int type;
        int column;
        int field;
        double value;
        const char* format;
    } formats[] = {
        {12, 0, 22, 12.5, "%.3f"},
        {12, 0, 22, 12.0, "%.0f"},
        {12, 602, 22, 12.5, "%.0f"},
        {12, 0, 687, 0.001, "%.3f"},
        {12, 0, 180, 12.5, "%.2f"},
        {12, 0, 48, 12.5, ""},
        {1, 0, 22, 12.5, ""},
    };
    // For field 22, 12.5 gets three decimals and the whole number 12.0 none; column 602 drops the
    // decimals even for 12.5.
    for (auto c : formats)
        EXPECT_EQ(GetEMGPriceFormat(&c.type, &c.column, &c.field, &c.value), c.format) << c.field << " " << c.value;
    EXPECT_EQ(GetEMGFormat(nullptr, 22, 1.0), "");
    EXPECT_EQ(GetEMGTitleUnit(nullptr), "");
}

TEST(LoginEntitlements, ExchangesWithoutRealTimeCounterparts)
{
    // Without a login no exchange has a real-time counterpart.
    LoadExchangeAuthorizationsFrom("1,,12,3");
    // The empty item is skipped without authorising exchange 0.
    EXPECT_TRUE(IsExchangeAuthorized(1));
    EXPECT_TRUE(IsExchangeAuthorized(3));
    EXPECT_FALSE(IsExchangeAuthorized(12));
    EXPECT_FALSE(IsExchangeAuthorized(0));
    LoadExchangeAuthorizationsFrom("");
    EXPECT_FALSE(IsExchangeAuthorized(1));

    int nValue = 5;
    EXPECT_FALSE(GetLoginInfoInt("", &nValue));
    // A failed lookup leaves the caller's value alone.
    EXPECT_EQ(nValue, 5);
    // No application object: every function is open.
    EXPECT_TRUE(IsFunctionAllowed(14));
}
