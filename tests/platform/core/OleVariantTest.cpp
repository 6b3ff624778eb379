#include "platform/core/OleVariant.h"

#include <gtest/gtest.h>

namespace {

TEST(OleVariant, ChangeTypeConvertsTextsThatAreNumbersAndRefusesTheRest)
{
    struct Case {
        COleVariant value;
        VARTYPE to;
        BOOL ok;
        const char* text;
    };
    const Case cases[] = {
        {COleVariant("12.5"), VT_R8, TRUE, "12.5"},
        {COleVariant("12.5"), VT_I4, TRUE, "12"},
        {COleVariant("12x"), VT_R8, FALSE, "12x"},
        {COleVariant(""), VT_I4, FALSE, ""},
        {COleVariant(LONG(7)), VT_BSTR, TRUE, "7"},
        {COleVariant(0.25), VT_BSTR, TRUE, "0.25"},
        {COleVariant(LONG(3)), VT_EMPTY, TRUE, ""},
    };
    for (const Case& c : cases) {
        COleVariant v = c.value;
        EXPECT_EQ(v.ChangeType(c.to), c.ok) << c.text;
        EXPECT_EQ(v.ToString(), c.text);
        if (c.ok) {
            EXPECT_EQ(v.vt, c.to) << c.text;
        }
    }
}

TEST(OleVariant, CompareOrdersEmptyThenNumbersByValueThenTextsWithoutCase)
{
    EXPECT_LT(COleVariant().Compare(COleVariant(LONG(-5))), 0);
    EXPECT_LT(COleVariant(LONG(2)).Compare(COleVariant(10.0)), 0);
    EXPECT_LT(COleVariant(1e9).Compare(COleVariant("a")), 0);
    EXPECT_EQ(COleVariant("abc").Compare(COleVariant("ABC")), 0);
    EXPECT_TRUE(COleVariant(COleDateTime(2026, 1, 2, 0, 0, 0)) == COleVariant(COleDateTime(2026, 1, 2, 0, 0, 0)));
    EXPECT_FALSE(COleVariant(LONG(1)) == COleVariant(1.0)) << "the kinds differ";
}

} // namespace
