/*
 * Checks that field numbers sort into text fields, price fields or neither. A table fixes picked
 * numbers first.
 */
#include "base/PriceField.h"

#include "quotedata/QuoteCellDraw.h"

#include <gtest/gtest.h>

TEST(PriceField, FieldsFallIntoTextPriceOrNeither)
{
    const struct {
        int nField;
        BOOL bText;
        BOOL bPrice;
    } cases[] = {{0, FALSE, FALSE}, {3, FALSE, FALSE}, {394, FALSE, FALSE}, {155, TRUE, FALSE}, {156, TRUE, FALSE},
        {157, TRUE, FALSE}, {386, TRUE, FALSE}, {78, FALSE, TRUE}, {6, FALSE, TRUE}, {270, FALSE, TRUE},
        {271, FALSE, FALSE}};
    for (const auto& c : cases) {
        EXPECT_EQ(IsTextFieldID(c.nField), c.bText) << c.nField;
        EXPECT_EQ(IsPriceFieldID(c.nField), c.bPrice) << c.nField;
    }
    // The sweep covers numbers the table leaves out: the two text tests must agree on each, and
    // none may be both text and price.
    for (int nField = 0; nField <= 1000; ++nField) {
        EXPECT_EQ(IsTextField2(nField), IsTextFieldID(nField)) << nField;
        EXPECT_FALSE(IsTextFieldID(nField) && IsPriceFieldID(nField)) << nField;
    }
}
