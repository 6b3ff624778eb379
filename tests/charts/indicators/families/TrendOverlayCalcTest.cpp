// The Alligator, the SAR, CDP and Ichimoku on series worked out by hand, and
// the SAR across a bar without a date.
#include "charts/TAObj.h"
#include "charts/indicators/TAIndicator.h"
#include "charts/indicators/families/TrendOverlayCalc.h"

#include "../BarFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const double E = TA_EMPTY_VALUE;

// Bars of the given highs and lows; the close between them.
void FillHighLow(CTABarSeries& bars, const std::vector<std::pair<LONG, LONG>>& hl)
{
    bars.RemoveAll();
    bars.SetSize(static_cast<int>(hl.size()));
    for (size_t i = 0; i < hl.size(); ++i) {
        const auto [h, l] = hl[i];
        // The open is set to the low, and the close is a whole-number mean that drops any half:
        // 1000 and 995 give 997.
        bars.SetAt(static_cast<int>(i), new CTABar(20240101 + static_cast<LONG>(i), 0, l, h, l, (h + l) / 2, 100));
    }
}

class TrendOverlayCalcTest : public ::testing::Test {
protected:
    template <class Calc>
    void Compute(std::initializer_list<int> list, Calc calc)
    {
        // The values are prepared anew on each call, so a test can change the bars or the
        // parameters and compute again without old records showing through.
        PrepareAll(bars, values);
        Params(params, list);
        // The assertion leaves this helper on failure, not the test that called it.
        ASSERT_TRUE(calc(&bars, &values, params, 0, 0, bars.GetSize()));
    }

    CTABarSeries bars;
    CTAValueSeries values;
    CArray<int, int> params;
};

} // namespace

TEST_F(TrendOverlayCalcTest, AlligatorJawStartsAtBarTwenty)
{
    std::vector<LONG> closes;
    for (int i = 0; i < 20; ++i)
        closes.push_back(100 + 3 * i);
    FillCloses(bars, closes);
    Compute({21, 13, 8}, CalcAlligator);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(ValueAt(values, i, 0), E) << i;
    EXPECT_NE(ValueAt(values, 19, 1), E);
    closes.push_back(200);
    FillCloses(bars, closes);
    Compute({21, 13, 8}, CalcAlligator);
    // The average starts from the first bar's median and moves a thirteenth of the way to each
    // next one. It ends at bar 12, because bar 20 shows the average from 8 bars before; the close
    // of 200 has no part in it.
    double v = (bars.GetAt(0)->GetHigh() + bars.GetAt(0)->GetLow()) / 2.0;
    for (int j = 1; j < 13; ++j)
        v += ((bars.GetAt(j)->GetHigh() + bars.GetAt(j)->GetLow()) / 2.0 - v) / 13;
    EXPECT_EQ(ValueAt(values, 20, 0), v);
    // The same count holds for the other lines: 8 bars moved by 5 start at bar 7 + 5 = 12, and 5
    // bars moved by 3 at bar 4 + 3 = 7.
    EXPECT_EQ(ValueAt(values, 11, 1), E);
    EXPECT_NE(ValueAt(values, 12, 1), E);
    EXPECT_EQ(ValueAt(values, 6, 2), E);
    EXPECT_NE(ValueAt(values, 7, 2), E);
}

TEST_F(TrendOverlayCalcTest, SARStartsTurnsAndStepsItsFactor)
{
    FillHighLow(bars, {{110, 100}, {108, 101}});
    Compute({2, 2, 2}, CalcSAR);
    EXPECT_EQ(ValueAt(values, 0, 0), 110.0);
    EXPECT_EQ(ValueAt(values, 0, 4), -1.0);

    // Rising highs: the factor runs 20, 40, ... and stops at 200.
    std::vector<std::pair<LONG, LONG>> hl;
    for (int i = 0; i < 14; ++i)
        hl.push_back({1000 + 10 * i, 995 + 10 * i});
    FillHighLow(bars, hl);
    Compute({2, 2, 2}, CalcSAR);
    EXPECT_EQ(ValueAt(values, 0, 4), 1.0);
    EXPECT_EQ(ValueAt(values, 0, 0), 995.0);
    std::vector<double> factors;
    for (int i = 0; i < 14; ++i)
        factors.push_back(ValueAt(values, i, 2));
    // The factor is kept in thousandths. Each bar here makes a new high and adds 20, so bar 9
    // reaches 200 and the later bars stay there.
    EXPECT_EQ(factors, (std::vector<double>{20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 200, 200, 200, 200}));

    // A bar whose low reaches the SAR turns the trend: the base becomes the
    // extreme point and the factor starts again.
    hl.push_back({1100, 900});
    FillHighLow(bars, hl);
    Compute({2, 2, 2}, CalcSAR);
    EXPECT_EQ(ValueAt(values, 14, 4), -1.0);
    // The highest high of the rise is 1000 + 10 * 13 = 1130 at bar 13. The turning bar's own high
    // of 1100 does not replace it, and its low of 900 becomes the new extreme point.
    EXPECT_EQ(ValueAt(values, 14, 1), 1130.0);
    EXPECT_EQ(ValueAt(values, 14, 3), 900.0);
    EXPECT_EQ(ValueAt(values, 14, 2), 20.0);

    CTAObj chart;
    std::shared_ptr<CTAIndicator> sar = chart.CreateIndicator(3010, 1, 2, 2, 2, "");
    // The same parameter value of 2 reads as 0.020 for the start and the step but as 0.200 for the
    // limit.
    EXPECT_TRUE(sar->GetLineName(0, 1, 0, FALSE).Find("(0.020, 0.020, 0.200)") >= 0);
}

// A bar without a date is passed over; the SAR goes on from the bar before
// it instead of from an empty record.
TEST_F(TrendOverlayCalcTest, SARGoesOnOverABarWithoutADate)
{
    std::vector<std::pair<LONG, LONG>> hl;
    for (int i = 0; i < 30; ++i)
        hl.push_back({1000 + 10 * (i % 9), 990 + 10 * (i % 9)});
    FillHighLow(bars, hl);
    Compute({2, 2, 2}, CalcSAR);
    // A second series keeps the result for the dated bars, since the next Compute prepares the
    // fixture's own values again.
    CTAValueSeries whole;
    PrepareAll(bars, whole);
    ASSERT_TRUE(CalcSAR(&bars, &whole, params, 0, 0, 30));
    bars.GetAt(12)->SetDate(0);
    Compute({2, 2, 2}, CalcSAR);
    EXPECT_EQ(ValueAt(values, 12, 0), E);
    for (int i = 13; i < 30; ++i) {
        // The lowest low in the series is 990, so a SAR of 900 or less could not have come from
        // these prices.
        EXPECT_GT(ValueAt(values, i, 0), 900.0) << i;
        EXPECT_NE(ValueAt(values, i, 4), E) << i;
    }
    // The bars before the undated one must not change at all.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(ValueAt(values, i, 0), ValueAt(whole, i, 0)) << i;
}

TEST_F(TrendOverlayCalcTest, CDPLevelsFromTheBarBefore)
{
    bars.RemoveAll();
    bars.SetSize(2);
    bars.SetAt(0, new CTABar(20240101, 0, 95, 110, 90, 100, 10));
    bars.SetAt(1, new CTABar(20240102, 0, 100, 104, 99, 103, 10));
    Compute({0, 0, 0}, CalcCDP);
    // The first bar has no bar before it to take levels from.
    for (UINT k = 0; k < 5; ++k)
        EXPECT_EQ(ValueAt(values, 0, k), E);
    EXPECT_EQ(Line(values, 0)[1], 120.0);
    std::vector<double> levels;
    for (UINT k = 0; k < 5; ++k)
        levels.push_back(ValueAt(values, 1, k));
    // From the high 110, low 90 and close 100 of bar 0 the middle is (110 + 90 + 2 * 100) / 4 =
    // 100. The outer levels lie the range of 20 away from it, and the inner ones are 2 * 100 - 90
    // = 110 and 2 * 100 - 110 = 90. Bar 1's own prices play no part.
    EXPECT_EQ(levels, (std::vector<double>{120, 110, 100, 90, 80}));
}

TEST_F(TrendOverlayCalcTest, IchimokuLeavesItsWarmUpEmpty)
{
    std::vector<LONG> closes;
    for (int i = 0; i < 120; ++i)
        closes.push_back(1000 + (i * 37) % 50);
    FillCloses(bars, closes);
    Compute({9, 26, 52}, CalcIKH);
    auto firstValue = [&](UINT k) {
        int i = 0;
        // The bound stops the search at 120 for a line that is empty throughout, which then fails
        // the comparison instead of reading past the end.
        while (i < 120 && ValueAt(values, i, k) == E)
            ++i;
        return i;
    };
    EXPECT_EQ(firstValue(0), 8);
    EXPECT_EQ(firstValue(1), 25);
    EXPECT_EQ(firstValue(3), 50);
    EXPECT_EQ(firstValue(4), 76);
    for (int i = 0; i < 95; ++i)
        ASSERT_EQ(ValueAt(values, i, 2), closes[static_cast<size_t>(i + 25)]) << i;
    for (int i = 95; i < 120; ++i)
        EXPECT_EQ(ValueAt(values, i, 2), E) << i;
}
