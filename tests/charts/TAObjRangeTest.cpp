/*
 * Checks the value range that the chart sets for its main chart and a sub-chart, the price labels
 * derived from it, and the choice of the highest and lowest bars. CalcMain starts each calculation
 * from an empty range and reads back the widened one. With bReset FALSE it acts as a tick, whose
 * result depends on the range the chart stored before, so those tests run a full calculation first
 * and then swap the bars with SetBars. Prices are raw integers with two decimals, so 110 stands
 * for 1.10.
 */
#include "charts/TAObj.h"

#include "base/FontRef.h"
#include "charts/indicators/TAIndicator.h"
#include "charts/indicators/TAValueRecord.h"
#include "charts/settings/MainChartParam.h"
#include "tests/charts/ChartDrawFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

// An empty range has its high far below its low, so the first real price replaces both.
constexpr double NO_HIGH = -100000000.0;
constexpr double NO_LOW = 100000000.0;

// Bars whose highs and lows span the given prices.
std::vector<MUHistData> SpanBars(int nLow, int nHigh, int nCount)
{
    std::vector<MUHistData> bars;
    for (int i = 0; i < nCount; ++i) {
        // Only the first bar reaches nHigh, the others stop at nLow + 2, and every bar touches
        // nLow. The date is a plain sum, so nCount has to stay within January.
        MUHistData bar = Bar(20240102 + i, 10.0, nLow + 1, nLow + 1, i == 0 ? nHigh : nLow + 2, nLow);
        bar.lTradeDate = bar.lDate;
        bars.push_back(bar);
    }
    return bars;
}

class TAObjRangeTest : public chartdraw::CChartDrawTest {
protected:
    void SetUp() override
    {
        CChartDrawTest::SetUp();
        ConnectKey();
    }
    void CalcMain(BOOL bReset = TRUE, BOOL bLabelRoom = FALSE)
    {
        // Reset before every call, so that what a tick keeps can only come from the chart itself.
        m_dHigh = NO_HIGH;
        m_dLow = NO_LOW;
        m_chart.CalcMainChartHighLow(&m_key, &m_settings, m_rcChart, &m_dHigh, &m_dLow, bReset, bLabelRoom, FALSE);
    }
    // The raw value of a price label's text.
    int LabelValue(size_t i) const
    {
        // Rounded, because a decimal text seldom converts exactly: 1.15 * 100 is slightly less
        // than 115 as a double and would be cut to 114.
        return static_cast<int>(std::lround(std::atof(m_chart.GetPriceLabels()[i].second.GetString()) * 100));
    }

    CRect m_rcChart{0, 0, 300, 240};
    double m_dHigh = 0.0;
    double m_dLow = 0.0;
};

} // namespace

TEST_F(TAObjRangeTest, BarsGetATenthOfTheirRangeAndLabelsFromTheTop)
{
    ASSERT_EQ(m_key.GetDecimalPt(), 2);
    SetBars(SpanBars(100, 110, 5), 10);
    CalcMain();
    // The bars span 10, and a tenth of that is added on each side: 110 + 1 and 100 - 1.
    EXPECT_DOUBLE_EQ(m_dHigh, 111.0);
    EXPECT_DOUBLE_EQ(m_dLow, 99.0);
    EXPECT_DOUBLE_EQ(m_chart.GetValueHigh(0), 111.0);
    EXPECT_DOUBLE_EQ(m_chart.GetValueLow(0), 99.0);
    const auto& labels = m_chart.GetPriceLabels();
    ASSERT_GE(labels.size(), 2u);
    const int nStep = LabelValue(0) - LabelValue(1);
    ASSERT_GT(nStep, 0);
    // The top label is the largest multiple of the step that still fits under 111; with a step of
    // 2 that would be 110.
    EXPECT_EQ(LabelValue(0) % nStep, 0);
    EXPECT_LE(LabelValue(0), 111);
    EXPECT_GT(LabelValue(0) + nStep, 111);
    for (size_t i = 1; i < labels.size(); ++i)
        EXPECT_GT(labels[i].first, labels[i - 1].first) << "top to bottom";
    // The labels are placed in a rectangle one pixel lower in height than the chart's 240.
    EXPECT_EQ(labels[0].first, CTAObj::ValueToY(LabelValue(0), CRect(0, 0, 300, 239), 111.0, 99.0, FALSE));
    EXPECT_EQ(m_chart.GetLabelDecimals(0), 3);
}

TEST_F(TAObjRangeTest, IndicatorsRaiseTheTopByATenthAtMost)
{
    MainChartParam main;
    for (int i = 0; i < MainChartParam::MA_COUNT; ++i)
        main.SetMAShown(i, i == 0);
    ASSERT_TRUE(m_chart.AddMainChartIndicators(&m_key, &main));
    SetBars(SpanBars(100, 110, 5), 10);
    CTABarSeries bars;
    bars.SetSize(5);
    for (int i = 0; i < 5; ++i)
        bars.SetAt(i, new CTABar(20240102 + i, 0, 101, 101, 100, 101, 10.0));
    CTAIndicator* pMA = m_chart.GetMainChartIndicator(0);
    // The average's rows are filled by hand with 130, far above the bars' 110, instead of being
    // calculated.
    ASSERT_TRUE(pMA->PrepareValues(&bars, 0, 5));
    pMA->SetBarCount(5);
    for (int i = 0; i < 5; ++i)
        pMA->GetRecord(i)->SetValue(130.0, 0);
    CalcMain();
    const double f = CFontRef::FromFont(m_settings.GetSmallerFont(1))->GetHeight();
    const double H = m_rcChart.Height();
    const double g = H / (H - 1.5 * f) - 1;
    // The average at 130 lifts the top only to 110 + 1, which leaves a span of 11 above the low of
    // 100. That span then grows by g so that 1.5 font heights stay free, one above and half of one
    // below. With f = 12, g is 240 / 222 - 1, about 0.081, which adds about 0.59 at the top and
    // 0.30 at the bottom.
    EXPECT_NEAR(m_chart.GetSavedHigh(), 111.0 + 11.0 * g / 1.5, 1e-9);
    EXPECT_NEAR(m_chart.GetSavedLow(), 100.0 - 11.0 * g * 0.5 / 1.5, 1e-9);
}

TEST_F(TAObjRangeTest, TicksInsideTheStoredRangeKeepIt)
{
    SetBars(SpanBars(100, 110, 5), 10);
    CalcMain();
    // 102 to 108 lies within the stored 99 to 111, so the scale does not shrink.
    SetBars(SpanBars(102, 108, 5), 10);
    CalcMain(FALSE);
    EXPECT_DOUBLE_EQ(m_dHigh, 111.0);
    EXPECT_DOUBLE_EQ(m_dLow, 99.0);
    // Poking out on one side takes the new range.
    SetBars(SpanBars(102, 120, 5), 10);
    CalcMain(FALSE);
    // Both ends are replaced by the bars' own, with no tenth added: the low rises to 102 although
    // 99 would still have held it.
    EXPECT_DOUBLE_EQ(m_chart.GetSavedHigh(), 120.0);
    EXPECT_DOUBLE_EQ(m_chart.GetSavedLow(), 102.0);
}

TEST_F(TAObjRangeTest, ATickLeavingTheRangeKeepsTheLabelsAndAWiderOneRedoesThem)
{
    SetBars(SpanBars(100, 110, 5), 10);
    CalcMain();
    // A copy, since the next calculation may rebuild the chart's own list.
    const auto before = m_chart.GetPriceLabels();
    CalcMain(FALSE);
    EXPECT_DOUBLE_EQ(m_dHigh, 111.0);
    EXPECT_DOUBLE_EQ(m_dLow, 99.0);
    EXPECT_EQ(m_chart.GetPriceLabels(), before);
    SetBars(SpanBars(100, 150, 5), 10);
    CalcMain(FALSE);
    EXPECT_GT(m_dHigh, 150.0);
    ASSERT_FALSE(m_chart.GetPriceLabels().empty());
    // The old labels ended at 111 or below, so a higher one shows that they were made again.
    EXPECT_GT(LabelValue(0), 111);
}

TEST_F(TAObjRangeTest, AFlatBarGetsOneTickEachSide)
{
    SetBars(chartdraw::FlatBars({100}), 10);
    CalcMain();
    // A tenth of a flat bar's range is 0 and would leave the high equal to the low, so the margin
    // is one price step of the key.
    const int nTick = m_key.FindSpread(1);
    ASSERT_GT(nTick, 0);
    EXPECT_DOUBLE_EQ(m_dHigh, 100.0 + nTick);
    EXPECT_DOUBLE_EQ(m_dLow, 100.0 - nTick);
    EXPECT_FALSE(m_chart.GetPriceLabels().empty());
}

TEST_F(TAObjRangeTest, BarsWithoutPricesLeaveTheRange)
{
    SetBars(SpanBars(100, 110, 5), 10);
    CalcMain();
    const size_t nLabels = m_chart.GetPriceLabels().size();
    std::vector<MUHistData> empty = SpanBars(100, 110, 5);
    // A high of 0 is enough to leave a bar out, even though its low is still 100. With no bar
    // left, the stored range and labels stay as they were.
    for (MUHistData& bar : empty)
        bar.lHigh = 0;
    SetBars(empty, 10);
    CalcMain(FALSE);
    EXPECT_DOUBLE_EQ(m_chart.GetValueHigh(0), 111.0);
    EXPECT_DOUBLE_EQ(m_chart.GetValueLow(0), 99.0);
    EXPECT_EQ(m_chart.GetPriceLabels().size(), nLabels);
}

TEST_F(TAObjRangeTest, HighestAndLowestBarsByChartType)
{
    std::vector<MUHistData> bars = {Bar(1, 1, 50, 50, 90, 10), Bar(2, 1, 70, 60, 80, 30), Bar(3, 1, 20, 20, 90, 10),
        Bar(4, 1, 0, 5, 500, 1)};
    ASSERT_TRUE(m_chart.FindHighLowBars(bars.data(), 0, 3, 4, 1));
    EXPECT_EQ(m_chart.GetHighestBar(), 2) << "ties go to the later bar; a bar without a close does not count";
    EXPECT_EQ(m_chart.GetLowestBar(), 2);
    // Type 0 goes by the closes 50, 70 and 20, so the highs of 90 play no part.
    ASSERT_TRUE(m_chart.FindHighLowBars(bars.data(), 0, 3, 4, 0));
    EXPECT_EQ(m_chart.GetHighestBar(), 1);
    EXPECT_EQ(m_chart.GetLowestBar(), 2);
    // Type 3 marks no bars and returns FALSE.
    EXPECT_FALSE(m_chart.FindHighLowBars(bars.data(), 0, 3, 4, 3));
}

TEST_F(TAObjRangeTest, ANarrowLineBreakSubChartKeepsTheFixedRange)
{
    const CArray<int, int> noParams;
    auto pProbe = std::make_shared<CTAIndicator>(CTAIndicatorInfo(1031, 1, CString(), noParams), &m_chart);
    SetBars(SpanBars(100, 110, 5), 10);
    CTABarSeries bars;
    bars.SetSize(5);
    for (int i = 0; i < 5; ++i)
        bars.SetAt(i, new CTABar(20240102 + i, 0, 101, 101, 100, 101, 10.0));
    ASSERT_TRUE(pProbe->PrepareValues(&bars, 0, 5));
    pProbe->SetBarCount(5);
    for (int i = 0; i < 5; ++i)
        pProbe->GetRecord(i)->SetValue(i % 2 == 0 ? 0.5 : -0.4, 0);
    // The values alternate between 0.5 and -0.4, well within -1 to 1, so a range fitted to them
    // would come out narrower than the fixed one.
    m_chart.AddSubChartIndicator(pProbe);
    double dHigh = NO_HIGH, dLow = NO_LOW;
    int nLabels = 0;
    m_chart.CalcSubChartHighLow(nullptr, &m_key, &m_settings, 1, CRect(0, 0, 300, 100), 2, &dHigh, &dLow, &nLabels);
    // Index 0 is the main chart's range, as read in the tests above; the first sub-chart has index
    // 1.
    EXPECT_DOUBLE_EQ(m_chart.GetValueHigh(1), 1.0);
    EXPECT_DOUBLE_EQ(m_chart.GetValueLow(1), -1.0);
    EXPECT_DOUBLE_EQ(dHigh, 1.0);
    EXPECT_DOUBLE_EQ(dLow, -1.0);
}
