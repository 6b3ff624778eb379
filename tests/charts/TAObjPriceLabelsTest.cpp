/*
 * Checks where the price texts of the highest and lowest bars go: beside the bar's mark, a tenth
 * of the text's height away, and moved back when they would leave the plot. Each test names the
 * bar first, then lets the chart compute the rectangle and compares it with the text's size from
 * Extent.
 */
#include "charts/TAObj.h"

#include "tests/charts/ChartDrawFixture.h"

#include <gtest/gtest.h>

namespace {

class TAObjPriceLabelsTest : public chartdraw::CChartDrawTest {
protected:
    void SetUp() override
    {
        CChartDrawTest::SetUp();
        ConnectKey();
        MakeDC(300, 200);
        // Extent measures with the font selected here, so it has to match the one the labels are
        // measured in.
        m_dc.SelectObject(m_settings.GetSmallerFont(1));
    }
    CSize Extent(int nPrice)
    {
        CString str;
        m_key.GetPriceString(nPrice, str, TRUE);
        CRect rc(0, 0, 0, 0);
        m_dc.DrawText(str, &rc, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
        return rc.Size();
    }
    CTAObj::LabelParams Params(CRect rcMark, int nStyle) const
    {
        return {const_cast<CDC*>(&m_dc), const_cast<CStockKey*>(&m_key), m_bars.data(), 10, 20, 290, 180, rcMark,
            nStyle, static_cast<int>(0x80000000)};
    }

    std::vector<MUHistData> m_bars = {Bar(20240102, 1, 150000, 140000, 160050, 130000)};
};

} // namespace

TEST_F(TAObjPriceLabelsTest, LabelsStayInsideThePlot)
{
    m_chart.SetHighestBar(0);
    m_chart.SetLowestBar(0);
    const CSize high = Extent(160050);
    // The bar's middle is at 12, only 2 pixels from the plot's edge, so a text must be wider than
    // 4 to be pushed back to 10.
    ASSERT_GT(high.cx, 4);
    // A bar at the plot's left edge, touching its top.
    ASSERT_TRUE(m_chart.CalcHighLabelRect(Params(CRect(10, 25, 14, 60), 1)));
    CRect rc;
    m_chart.GetHighLabelRect(&rc);
    EXPECT_EQ(rc.left, 10);
    EXPECT_EQ(rc.top, 20);
    EXPECT_EQ(rc.Height(), high.cy);

    // Under a bar at the right edge, lowered by a tenth of its height.
    CTAObj::LabelParams low = Params(CRect(280, 60, 290, 100), 2);
    low.y = 0x7FFFFFFF;
    ASSERT_TRUE(m_chart.CalcLowLabelRect(low));
    m_chart.GetLowLabelRect(&rc);
    EXPECT_EQ(rc.right, 290);
    EXPECT_EQ(rc.top, 100 + Extent(130000).cy / 10);
    // Style 3 has no such label, and the call reports that with FALSE.
    EXPECT_FALSE(m_chart.CalcLowLabelRect(Params(CRect(280, 60, 290, 100), 3)));
}

TEST_F(TAObjPriceLabelsTest, ALineChartLabelsTheClose)
{
    m_chart.SetHighestBar(0);
    ASSERT_TRUE(m_chart.CalcHighLabelRect(Params(CRect(150, 100, 150, 100), 0)));
    CRect rc;
    m_chart.GetHighLabelRect(&rc);
    const CSize close = Extent(150000);
    // The width is built from two equal halves, so an odd one loses a pixel: 45 becomes 44.
    EXPECT_EQ(rc.Width(), close.cx / 2 * 2);
    EXPECT_EQ(rc.bottom, 100 - close.cy / 10);
}
