/*
 * Checks the conversions between pixels and bar indices or values, on linear and logarithmic
 * scales, and the cutting of value texts. Most tests call CTAObj's static functions with hand-made
 * rectangles and numbers, so they need no loaded chart. Only the last one uses the fixture's
 * chart, which SetBars must fill before a range of bars exists.
 */
#include "charts/TAObj.h"

#include "tests/charts/ChartDrawFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

class TAObjMappingChartTest : public chartdraw::CChartDrawTest {};

TEST(TAObjMappingTest, BarCentresUseWholePixelPitch)
{
    struct Case {
        // nOffset counts from the rectangle's left edge at 10. The value -10 marks a bar range
        // that must give plain 0: the last bar before the first, or a negative first bar.
        // Otherwise a bar sits in the middle of its slot: at pitch 10, index 3 gives 3 * 10 + 5 =
        // 35.
        int nWidth, nIndex, nFirst, nLast, nOffset;
    } const cases[] = {
        {100, 3, 0, 9, 35}, // pitch 10
        {95, 0, 0, 9, 4},   // pitch 9, not 9.5: 4.5 truncated
        {95, 9, 0, 9, 85},  // the last bar leaves 5 pixels free on the right
        {100, 3, 5, 4, -10},
        {100, 3, -1, 9, -10},
        {5, 3, 0, 9, 0}, // narrower than its slots: every bar at the left
    };
    for (const Case& c : cases) {
        const CRect rc(10, 0, 10 + c.nWidth, 50);
        const int x = CTAObj::IndexToX(rc, c.nIndex, c.nFirst, c.nLast);
        EXPECT_EQ(x, c.nOffset == -10 ? 0 : 10 + c.nOffset) << c.nWidth << " " << c.nIndex;
    }
}

TEST(TAObjMappingTest, ValuesMapBothWaysInBothModes)
{
    const CRect rc(0, 20, 100, 120);
    for (const BOOL bLog : {FALSE, TRUE}) {
        EXPECT_EQ(CTAObj::ValueToY(200.0, rc, 200.0, 50.0, bLog), 20) << bLog;
        EXPECT_EQ(CTAObj::ValueToY(50.0, rc, 200.0, 50.0, bLog), 120) << bLog;
        EXPECT_NEAR(CTAObj::YToValue(rc, 120, 200.0, 50.0, bLog), 50.0, 1e-9) << bLog;
        EXPECT_NEAR(CTAObj::YToValue(rc, 20, 200.0, 50.0, bLog), 200.0, 1e-9) << bLog;
    }
    // 125 is halfway between 50 and 200, so it lands at 20 + 100 / 2.
    EXPECT_EQ(CTAObj::ValueToY(125.0, rc, 200.0, 50.0, FALSE), 70);
    // Up to 1 everything has the logarithm 0: the bottom is the value 1.
    EXPECT_EQ(CTAObj::ValueToY(1.0, rc, 200.0, 0.5, TRUE), 120);
    EXPECT_EQ(CTAObj::ValueToY(0.2, rc, 200.0, 0.5, TRUE), 120);
    EXPECT_NEAR(CTAObj::YToValue(rc, 120, 200.0, 0.5, TRUE), 1.0, 1e-9);
}

TEST(TAObjMappingTest, DegenerateScalesStayOnThePicture)
{
    const CRect rc(0, 20, 100, 120);
    // With high equal to low there is nothing to divide by, so the value goes to the middle, (20 +
    // 120) / 2. A rectangle without height gives its top, and the way back gives the middle value,
    // (9 + 1) / 2 = 5.
    EXPECT_EQ(CTAObj::ValueToY(7.0, rc, 7.0, 7.0, FALSE), 70);
    EXPECT_EQ(CTAObj::ValueToY(7.0, CRect(0, 20, 100, 20), 9.0, 1.0, FALSE), 20);
    EXPECT_NEAR(CTAObj::YToValue(CRect(0, 20, 100, 20), 20, 9.0, 1.0, FALSE), 5.0, 1e-9);
    // An empty value lands far below, as a defined int.
    EXPECT_GT(CTAObj::ValueToY(-2147483648.0, rc, 200.0, 50.0, FALSE), 1000000);
    // Ten bars in 5 pixels make a pitch of 0, which must not be divided by. Below, the pitch is 10
    // and (47 - 10) / 10 is cut to 3.
    EXPECT_EQ(CTAObj::XToBarOffset(CRect(0, 0, 5, 10), 4, 10), 0);
    EXPECT_EQ(CTAObj::XToBarOffset(CRect(10, 0, 110, 10), 47, 10), 3);
}

TEST(TAObjMappingTest, CutValueTextsDropDigitsWithoutRounding)
{
    struct CTwoDecimals : CStockAttr {
        CTwoDecimals() { m_attr.m_nDecimals = 2; }
    } attr;
    ASSERT_EQ(attr.GetDecimalPt(), 2);
    struct Case {
        int nValue, nDecimals;
        const char* pszText;
    } const cases[] = {{123456, 1, "1234.5"}, {123456, 0, "1234"}, {123459, 1, "1234.5"}, {5, 2, "0.05"}};
    // The raw value 123459 means 1234.59; rounding to one decimal would give 1234.6 instead of
    // 1234.5.
    for (const Case& c : cases) {
        CString str;
        CTAObj::FormatValueCut(&attr, str, c.nValue, c.nDecimals);
        EXPECT_EQ(std::string(str.GetString()), c.pszText);
    }
}

TEST_F(TAObjMappingChartTest, BarsRangeRunsFromFirstToLastShownCentre)
{
    CRect rc;
    EXPECT_FALSE(m_chart.GetBarsXRange(CRect(0, 0, 102, 50), 0, &rc));
    SetBars(chartdraw::FlatBars({10, 11, 12, 13}), 10);
    ASSERT_TRUE(m_chart.GetBarsXRange(CRect(0, 0, 102, 50), 0, &rc));
    // The centres start one pixel inside the rectangle. At pitch 10 the last of the four bars is
    // at 3 * 10 + 5; the empty slots to its right do not widen the range.
    EXPECT_EQ(rc.left, 1 + 5);
    EXPECT_EQ(rc.right, 1 + 35);
    EXPECT_EQ(rc.bottom, 50);
}
