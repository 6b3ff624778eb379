/*
 * Checks how the flag bits map to a DrawText alignment, and that an assigned copy can be cleared
 * without touching its source.
 */
#include "base/ColumnColor.h"

#include "platform/gdi/Text.h"

#include <gtest/gtest.h>

TEST(ColumnColorTest, TheRightBitWinsAndCopiesKeepAllThree)
{
    const struct {
        DWORD flags;
        // Flags 3 set both bits and still give DT_RIGHT; only 2 alone centres.
        UINT align;
    } cases[] = {{3, DT_RIGHT}, {1, DT_RIGHT}, {2, DT_CENTER}, {0, DT_LEFT}};
    for (const auto& c : cases)
        EXPECT_EQ(CColumnColor(c.flags, 0, 0).GetDrawTextAlign(), c.align) << c.flags;
    CColumnColor a(2, RGB(1, 2, 3), RGB(4, 5, 6));
    CColumnColor b;
    b = a;
    EXPECT_EQ(b.GetAlign(), 2u);
    EXPECT_EQ(b.GetTextColor(), RGB(1, 2, 3));
    EXPECT_EQ(b.GetBackColor(), RGB(4, 5, 6));
    b.Clear();
    EXPECT_EQ(b.GetBackColor(), 0u);
    EXPECT_EQ(a.GetBackColor(), RGB(4, 5, 6));
}
