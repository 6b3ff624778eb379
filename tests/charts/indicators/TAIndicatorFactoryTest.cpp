/*
 * Builds indicators through a chart object and checks that the parameters handed in can be read
 * back, with the line count and maximum parameter that follow from them. The values come from the
 * default table, from literals or out of a CIndicatorInfoMap, the way remembered settings reach a
 * new indicator. A creation that fails shows as an empty shared_ptr, so the pointer is asserted
 * before it is used.
 */
#include "charts/indicators/TAIndicatorFactory.h"

#include "base/TAIndicatorDefaults.h"
#include "charts/TAObj.h"
#include "charts/indicators/IndicatorInfoMap.h"
#include "charts/indicators/TAIndicator.h"

#include <gtest/gtest.h>

namespace {

// The pointer leads into the table itself, so it stays valid after the call; an id without a row
// gives null, which the caller must test before reading nParam.
const TA_INDICATOR_DEFAULT* DefaultsOf(UINT nID)
{
    for (const TA_INDICATOR_DEFAULT& row : TAIndicatorDefaults) {
        if (row.nID == nID)
            return &row;
    }
    return nullptr;
}

// The overlays that have classes, made as the chart makes them from the
// default table: three parameters, four for the channel and the bands.
TEST(TAIndicatorFactoryTest, OverlaysComeWithTheTableDefaults)
{
    struct Case {
        UINT nID;
        int nLines;
        int nMaxParam;
    } cases[] = {
        {3001, 1, 5},  {3002, 1, 10}, {3003, 1, 20}, {3004, 1, 30},
        {3005, 1, 60}, {3006, 1, 240}, {3008, 3, 10}, {3009, 3, 20},
    };
    CTAObj chart;
    for (const Case& c : cases) {
        const TA_INDICATOR_DEFAULT* pRow = DefaultsOf(c.nID);
        ASSERT_NE(pRow, nullptr) << c.nID;
        const int* p = pRow->nParam;
        // The fourth value is passed for every id but compared only from 3008 up: 3001, for one,
        // reads back 0 there whatever it is given.
        std::shared_ptr<CTAIndicator> indicator = chart.CreateIndicator4(c.nID, 1, p[0], p[1], p[2], p[3], "");
        ASSERT_TRUE(indicator) << c.nID;
        EXPECT_EQ(indicator->GetID(), c.nID);
        for (int i = 0; i < (c.nID >= 3008 ? 4 : 3); ++i)
            EXPECT_EQ(indicator->GetParam(i), p[i]) << c.nID << " parameter " << i;
        EXPECT_EQ(indicator->GetLineCount(), c.nLines) << c.nID;
        EXPECT_EQ(indicator->GetMaxParam(), c.nMaxParam) << c.nID;
    }
}

TEST(TAIndicatorFactoryTest, IdsWithoutAClassCreateNothing)
{
    CTAObj chart;
    for (UINT nID : {999u, 0u})
        EXPECT_FALSE(chart.CreateIndicator(nID, 1, 0, 0, 0, "")) << nID;
    // Only the channel and the bands take a fourth parameter.
    std::shared_ptr<CTAIndicator> ma = chart.CreateIndicator4(3001, 1, 5, 0, 0, 9, "");
    ASSERT_TRUE(ma);
    EXPECT_EQ(ma->GetParam(3), 0);
}

// What the parameter memory keeps is what the next indicator is made with.
TEST(TAIndicatorFactoryTest, RememberedParametersMakeTheIndicator)
{
    CIndicatorInfoMap memory;
    int p0 = 0, p1 = 0, p2 = 0, nOption = 0;
    CString strText;
    ASSERT_TRUE(memory.Lookup(3002, &p0, &p1, &p2, &strText, &nOption));
    EXPECT_EQ(p0, 10);

    memory.SetAt(3002, 13, 1, 3, "", 0);
    // Reading from the copy shows that a stored entry survives copying.
    CIndicatorInfoMap copy(memory);
    ASSERT_TRUE(copy.Lookup(3002, &p0, &p1, &p2, &strText, &nOption));
    CTAObj chart;
    std::shared_ptr<CTAIndicator> ma = chart.CreateIndicator(3002, 1, p0, p1, p2, strText);
    ASSERT_TRUE(ma);
    EXPECT_EQ(ma->GetParam(0), 13);
    EXPECT_EQ(ma->GetParam(1), 1);
    EXPECT_EQ(ma->GetParam(2), 3);
    // 26 is twice the 13 set above, so this is not simply the largest parameter.
    EXPECT_EQ(ma->GetMaxParam(), 26);

    memory.SetAt4(3009, 26, 150, 250, 2, "", 0);
    ASSERT_TRUE(memory.Lookup(3009, &p0, &p1, &p2, &strText, &nOption));
    std::shared_ptr<CTAIndicator> bands = chart.CreateIndicator4(3009, 1, p0, p1, p2, 2, "");
    ASSERT_TRUE(bands);
    // Two bands a side and the average make 2 * 2 + 1 = 5 lines.
    EXPECT_EQ(bands->GetLineCount(), 5);
    EXPECT_EQ(bands->GetParam(1), 150);
}

} // namespace
