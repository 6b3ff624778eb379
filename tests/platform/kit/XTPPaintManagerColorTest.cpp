/*
 * Checks that a paint manager colour holds a standard and a custom value side by side and shows
 * the custom one while it is set.
 */
#include "platform/kit.h"

#include <gtest/gtest.h>

namespace {

TEST(XTPPaintManagerColorTest, ACustomValueCoversTheStandardOneUntilTheDefaultIsBack)
{
    CXTPPaintManagerColor colour(RGB(1, 2, 3));
    EXPECT_EQ(static_cast<COLORREF>(colour), RGB(1, 2, 3));
    EXPECT_TRUE(colour.IsDefaultValue());

    colour.SetCustomValue(RGB(9, 9, 9));
    // Changes the value underneath: the colour still reads 9, 9, 9 until SetDefaultValue uncovers
    // 4, 5, 6.
    colour.SetStandardValue(RGB(4, 5, 6));
    EXPECT_EQ(static_cast<COLORREF>(colour), RGB(9, 9, 9));
    EXPECT_TRUE(colour.IsCustomValue());
    EXPECT_EQ(colour.GetStandardColor(), RGB(4, 5, 6));

    // Black is a colour like any other.
    colour.SetCustomValue(RGB(0, 0, 0));
    EXPECT_EQ(static_cast<COLORREF>(colour), RGB(0, 0, 0));

    colour.SetDefaultValue();
    EXPECT_EQ(static_cast<COLORREF>(colour), RGB(4, 5, 6));
    EXPECT_FALSE(colour.IsCustomValue());
}

} // namespace
