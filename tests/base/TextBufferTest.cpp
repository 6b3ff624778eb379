#include "base/TextBuffer.h"

#include <gtest/gtest.h>

#include <string>

TEST(TextBufferTest, GrowsInStepsAndTheTargetLearnsItsLengthOnRelease)
{
    CString target;
    {
        CTextBuffer buffer(&target, 1024);
        EXPECT_EQ(buffer.GetText(), "");
        ASSERT_TRUE(buffer.Append(std::string(1500, 'a').c_str()));
        EXPECT_EQ(buffer.GetCapacity(), 2048);
        ASSERT_TRUE(buffer.Append(std::string(600, 'b').c_str()));
        EXPECT_EQ(buffer.GetCapacity(), 3072);
        EXPECT_EQ(buffer.GetLength(), 2100);
        EXPECT_EQ(buffer.GetText().Right(1), "b");
    }
    EXPECT_EQ(target.GetLength(), 2100);
    EXPECT_EQ(target.Left(1), "a");
}

TEST(TextBufferTest, TextHeldBeforeCountsAndStays)
{
    CString target("head:");
    CTextBuffer buffer(&target, 4);
    ASSERT_TRUE(buffer.Append("xy"));
    EXPECT_EQ(buffer.GetCapacity(), 8) << "(2 + 5 + 4) / 4 * 4";
    ASSERT_TRUE(buffer.Append(""));
    ASSERT_TRUE(buffer.Append("z"));
    buffer.Release();
    EXPECT_EQ(target, "head:xyz");
    EXPECT_EQ(buffer.GetLength(), 0);
    ASSERT_TRUE(buffer.Append("!"));
    buffer.Release();
    EXPECT_EQ(target, "head:xyz!");
}
