/*
 * Draws value labels and grid lines at given rows on a 200 by 200 surface and counts coloured
 * pixels to see which were drawn. Grid ink is counted left of column 150, label ink right of it.
 * The fixture measures the text height first, because the tests derive their spacing from it.
 */
#include "charts/TAObj.h"

#include "tests/charts/ChartDrawFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF GRID = RGB(180, 180, 180);

class TAObjValueAxisTest : public chartdraw::CChartDrawTest {
protected:
    void SetUp() override
    {
        CChartDrawTest::SetUp();
        ConnectKey();
        MakeDC(200, 200);
        m_pFont = m_settings.GetSmallerFont(1);
        ASSERT_NE(m_pFont, nullptr);
        CFont* pOld = m_dc.SelectObject(m_pFont);
        m_h = m_dc.GetTextExtent("9").cy;
        m_dc.SelectObject(pOld);
        ASSERT_GT(m_h, 6);
    }
    BOOL InkNear(int y) { return CountInRow(y, 150, 200, chartdraw::PLAIN) + CountInRow(y + 1, 150, 200, chartdraw::PLAIN) > 0; }

    CFont* m_pFont = nullptr;
    int m_h = 0;
};

} // namespace

TEST_F(TAObjValueAxisTest, LabelsMeetingTheOneAboveAreLeftOutButTheirGridLinesStay)
{
    const CRect rcChart(0, 0, 150, 200);
    const CRect rcAxis(150, 0, 200, 200);
    std::vector<int> arY;
    // Rows lie two pixels closer than a text line: at a height of 12 they are 20, 30, 40. The
    // label at 30 meets the one at 20; the one at 40 fits because 30 was left out.
    for (int y = 20; y < 150; y += m_h - 2)
        arY.push_back(y);
    ASSERT_GE(arY.size(), 4u);
    m_chart.DrawValueLabelsAt(&m_dc, &m_key, rcChart, rcAxis, TRUE, 20000.0, 100.0, m_pFont, chartdraw::PLAIN, arY,
        FALSE, 0);
    for (size_t i = 0; i < arY.size(); ++i) {
        EXPECT_GT(CountInRow(arY[i], 0, 150, GRID), 50) << "grid line " << i;
        EXPECT_EQ(InkNear(arY[i] - 1), i % 2 == 0) << "label " << i;
    }
}

TEST_F(TAObjValueAxisTest, ALabelBelowTheStripEndsTheColumnAndALowChartShowsNone)
{
    const CRect rcChart(0, 0, 150, 200);
    const CRect rcAxis(150, 0, 200, 100);
    // The strip ends at 100, so 98 leaves too little room for its text.
    const std::vector<int> arY = {40, 98, 150};
    m_chart.DrawValueLabelsAt(&m_dc, &m_key, rcChart, rcAxis, TRUE, 20000.0, 100.0, m_pFont, chartdraw::PLAIN, arY,
        FALSE, 0);
    EXPECT_TRUE(InkNear(39));
    EXPECT_FALSE(InkNear(97));
    EXPECT_GT(CountInRow(98, 0, 150, GRID), 50) << "its grid line is drawn first";
    EXPECT_EQ(CountInRow(150, 0, 150, GRID), 0);

    // Wiped so that ink from the first call is not counted.
    m_dc.FillSolidRect(0, 0, 200, 200, chartdraw::PAPER);
    m_chart.DrawValueLabelsAt(&m_dc, &m_key, CRect(0, 0, 150, m_h - 1), rcAxis, TRUE, 20000.0, 100.0, m_pFont,
        chartdraw::PLAIN, arY, FALSE, 0);
    EXPECT_EQ(CountInRow(40, 0, 150, GRID), 0);
    EXPECT_FALSE(InkNear(39));
}
