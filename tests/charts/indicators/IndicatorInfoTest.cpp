/*
 * Tests CIndicatorInfo as a value: its parameter list grows on writes, tolerates indexes outside
 * it, and is copied and swapped whole. The tests start from the record made by ThreeParams.
 */
#include "charts/indicators/IndicatorInfo.h"

#include <gtest/gtest.h>

namespace {

// The third argument is the count read by GetCount; it is independent of the three parameters in
// the list.
CIndicatorInfo ThreeParams()
{
    return CIndicatorInfo(3001, "MA", 2, {5, 10, 20});
}

} // namespace

TEST(IndicatorInfoTest, SettingBeyondTheParametersGrowsWithZeros)
{
    CIndicatorInfo info = ThreeParams();
    // Writing index 5 makes six parameters, and the skipped indexes 3 and 4 read 0.
    info.SetParam(5, 60);
    ASSERT_EQ(info.GetParamCount(), 6);
    const int expected[] = {5, 10, 20, 0, 0, 60};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(info.GetParam(i), expected[i]) << i;
    info.SetParam(1, 11);
    EXPECT_EQ(info.GetParamCount(), 6);
    EXPECT_EQ(info.GetParam(1), 11);
}

TEST(IndicatorInfoTest, ParametersOutsideTheRecordReadZero)
{
    const CIndicatorInfo info = ThreeParams();
    EXPECT_EQ(info.GetParam(3), 0);
    EXPECT_EQ(info.GetParam(-1), 0);
    EXPECT_EQ(CIndicatorInfo().GetParam(0), 0);
    CIndicatorInfo grown = info;
    // A negative index is ignored on writing, so the list keeps its three entries.
    grown.SetParam(-1, 7);
    EXPECT_EQ(grown.GetParamCount(), 3);
}

TEST(IndicatorInfoTest, CopiesAndSwapsOwnTheirContent)
{
    CIndicatorInfo a = ThreeParams();
    CIndicatorInfo b(3002, "EMA", 4, {9});
    // Assigning through this alias is self-assignment; freeing the old content before copying
    // would lose it.
    const CIndicatorInfo& self = a;
    a = self;
    EXPECT_EQ(a.GetID(), 3001);
    EXPECT_EQ(a.GetName(), "MA");
    EXPECT_EQ(a.GetParamCount(), 3);

    a.Swap(b);
    EXPECT_EQ(a.GetID(), 3002);
    EXPECT_EQ(a.GetName(), "EMA");
    EXPECT_EQ(a.GetCount(), 4);
    EXPECT_EQ(a.GetParamCount(), 1);
    EXPECT_EQ(b.GetID(), 3001);
    EXPECT_EQ(b.GetParam(2), 20);

    CIndicatorInfo c;
    c = b;
    // b changes after the copy, so shared storage would show up in c.
    b.SetParam(0, 99);
    b.SetName("X");
    EXPECT_EQ(c.GetParam(0), 5);
    EXPECT_EQ(c.GetName(), "MA");
}
