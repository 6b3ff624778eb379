#include "outside/muUtil/DataTypeConvert.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(DataTypeConvertTest, RealsRoundOrCutAndMustFit)
{
    const struct {
        double dValue;
        int nFlag;
        BOOL bOk;
        LONG nLong;
    } cases[] = {
        {2.5, 0, TRUE, 3},
        {-2.5, 0, TRUE, -3},
        {2.9, 1, TRUE, 2},
        {-2.9, 1, TRUE, -2},
        {2147483647.4, 0, TRUE, 2147483647},
        {2147483647.5, 0, FALSE, 7},
        {-2147483648.0, 0, TRUE, static_cast<LONG>(-2147483647 - 1)},
        {NAN, 0, FALSE, 7},
    };
    for (const auto& c : cases) {
        LONG n = 7;
        EXPECT_EQ(CDataTypeConvert::DoubleToLong(c.dValue, c.nFlag, &n), c.bOk) << c.dValue;
        EXPECT_EQ(n, c.nLong) << c.dValue;
    }
}
