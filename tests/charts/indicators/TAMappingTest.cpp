#include "charts/indicators/TAMapping.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(TAMappingTest, BarToX)
{
    const CRect rc(10, 0, 110, 50);
    EXPECT_EQ(CTAMapping::BarToX(rc, 0, 0, 9), 15);
    EXPECT_EQ(CTAMapping::BarToX(rc, 9, 0, 9), 105);
    EXPECT_EQ(CTAMapping::BarToX(rc, 1, 0, 2), 59);
    EXPECT_EQ(CTAMapping::BarToX(rc, 4, 5, 4), 0);
    EXPECT_EQ(CTAMapping::BarToX(rc, 0, -1, 4), 0);
    EXPECT_EQ(CTAMapping::BarToX(rc, 0, 0, 2147483647), 10);
}

TEST(TAMappingTest, LinearBothWays)
{
    const CRect rc(0, 0, 200, 100);
    struct Case {
        double dValue;
        int y;
    };
    const Case cases[] = {{50, 0}, {0, 50}, {-50, 100}, {25, 25}, {100, -49}};
    for (const Case& c : cases)
        EXPECT_EQ(CTAMapping::ValueToYLinear(c.dValue, rc, 50, -50), c.y) << c.dValue;
    EXPECT_EQ(CTAMapping::YToValueLinear(rc, 0, 50, -50), 50.0);
    EXPECT_EQ(CTAMapping::YToValueLinear(rc, 75, 50, -50), -25.0);

    // Round trip: back within one pixel's worth of value.
    const CRect price(0, 20, 300, 420);
    const double dMax = 6123.0, dMin = 5877.0, dPixel = (dMax - dMin) / price.Height();
    for (double v = dMin; v <= dMax; v += 7.3) {
        int y = CTAMapping::ValueToYLinear(v, price, dMax, dMin);
        EXPECT_GE(y, price.top);
        EXPECT_LE(y, price.bottom);
        EXPECT_NEAR(CTAMapping::YToValueLinear(price, y, dMax, dMin), v, dPixel) << v;
    }
}

TEST(TAMappingTest, LogarithmicHalves)
{
    const CRect rc(0, 0, 200, 100);
    const double dLogMax = std::log(4.0), dLogMin = std::log(0.25);
    struct Case {
        double dValue;
        int y;
    };
    const Case cases[] = {{4.0, 0}, {2.0, 25}, {1.0, 50}, {0.5, 75}, {0.25, 100}};
    for (const Case& c : cases)
        EXPECT_EQ(CTAMapping::ValueToYLog(c.dValue, rc, dLogMax, dLogMin), c.y) << c.dValue;

    // The overlays draw logarithms on the linear mapping; that round trip
    // gives the price back within one pixel's ratio.
    const double dMax = std::log(6500.0), dMin = std::log(5200.0);
    const double dRatio = std::exp((dMax - dMin) / rc.Height());
    for (double v = 5200.0; v <= 6500.0; v += 37.0) {
        int y = CTAMapping::ValueToYLinear(std::log(v), rc, dMax, dMin);
        double back = std::exp(CTAMapping::YToValueLinear(rc, y, dMax, dMin));
        EXPECT_LE(back / v, dRatio) << v;
        EXPECT_GE(back / v, 1.0 / dRatio) << v;
    }
}

TEST(TAMappingTest, FlatAndEmptyScalesGiveDefinedPixels)
{
    const CRect rc(0, 10, 100, 110);
    // A flat series: one range end, so everything sits in the middle.
    EXPECT_FALSE(CTAMapping::IsScaleUsable(5000.0, 5000.0));
    EXPECT_EQ(CTAMapping::ValueToYLinear(5000.0, rc, 5000.0, 5000.0), 60);
    // An empty series leaves the scale at its unset ends.
    EXPECT_FALSE(CTAMapping::IsScaleUsable(-1000000000.0, 1000000000.0));
    EXPECT_FALSE(CTAMapping::IsScaleUsable(NAN, 1.0));
    EXPECT_TRUE(CTAMapping::IsScaleUsable(2.0, 1.0));
    EXPECT_GT(CTAMapping::ValueToYLinear(NAN, rc, 2.0, 1.0), rc.bottom);
    EXPECT_EQ(CTAMapping::YToValueLinear(CRect(0, 5, 10, 5), 5, 8.0, 2.0), 5.0);

    // Far outside the scale, and the empty value itself, stay defined ints.
    EXPECT_LT(CTAMapping::ValueToYLinear(1e300, rc, 2.0, 1.0), rc.top);
    EXPECT_GT(CTAMapping::ValueToYLinear(-2147483648.0, rc, 2.0, 1.0), rc.bottom);

    // Logarithmic: nothing at or below 0 has a place; it lands below the bottom.
    const double dLogMax = std::log(4.0), dLogMin = std::log(0.25);
    EXPECT_GT(CTAMapping::ValueToYLog(0.0, rc, dLogMax, dLogMin), rc.bottom);
    EXPECT_GT(CTAMapping::ValueToYLog(-3.0, rc, dLogMax, dLogMin), rc.bottom);
    // Scales without the half a value needs: above the top, below the bottom.
    EXPECT_LT(CTAMapping::ValueToYLog(2.0, rc, 0.0, dLogMin), rc.top);
    EXPECT_GT(CTAMapping::ValueToYLog(0.5, rc, dLogMax, std::log(2.0)), rc.bottom);
    EXPECT_EQ(CTAMapping::ValueToYLog(1.0, rc, dLogMax, 0.0), rc.bottom);
    EXPECT_GT(CTAMapping::ValueToYLog(0.5, rc, dLogMax, -INFINITY), rc.bottom);
}
