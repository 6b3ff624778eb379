/*
 * Checks how PrepareScale turns an indicator's values into a range, a step and a list of labels. A
 * probe indicator fills its own records in its constructor, then Scale runs PrepareScale over all
 * its bars and returns the label texts the base class stored. The id and the plot style pick the
 * kind of scale, and the height of the area decides how many labels fit. The expected numbers
 * depend on the fixed label height below.
 */
#include "charts/indicators/TAIndicator.h"

#include "base/FontRef.h"

#include "BarFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int LABEL_HEIGHT = 12;

// An indicator whose lines the test writes, drawn in a chosen plot style.
class CScaleProbe : public CTAIndicator {
public:
    // The first line sets the number of bars, so every other line needs at least as many values.
    // PrepareValues has to run before the loop, because GetRecord returns null until records
    // exist. The closes are all 100 and serve only to give the records their bars.
    CScaleProbe(UINT nID, int nStyle, const std::vector<std::vector<double>>& lines)
        : CTAIndicator(CTAIndicatorInfo(nID, 1, CString(), NoParams()), nullptr), m_nStyle(nStyle)
    {
        const int n = lines.empty() ? 0 : static_cast<int>(lines[0].size());
        std::vector<LONG> closes(static_cast<size_t>(n), 100);
        FillCloses(m_bars, closes);
        PrepareValues(&m_bars, 0, n);
        SetBarCount(n);
        for (size_t j = 0; j < lines.size(); ++j)
            for (int i = 0; i < n; ++i)
                GetRecord(i)->SetValue(lines[j][static_cast<size_t>(i)], static_cast<UINT>(j));
    }
    int GetPlotStyle() override { return m_nStyle; }

    // The scale of a sub-chart of the given height over every bar.
    std::vector<std::string> Scale(int nHeight, double* pMax = nullptr, double* pMin = nullptr,
                                   double* pStep = nullptr)
    {
        CFontRef font;
        font.SetHeight(LABEL_HEIGHT);
        // The range starts at the unset marks, so a test can tell a range that was found from one
        // that was not. The label count starts at -1, which no list size equals, so the check
        // below fails unless PrepareScale writes it.
        double dMax = TA_RANGE_UNSET_MAX, dMin = TA_RANGE_UNSET_MIN, dStep = 0.0;
        int nLabels = -1;
        PrepareScale(nullptr, 0, m_bars.GetSize() - 1, 0, 0, 100, nHeight, &font, 0, 0, &dMax, &dMin, &dStep,
                     &nLabels);
        if (pMax)
            *pMax = dMax;
        if (pMin)
            *pMin = dMin;
        if (pStep)
            *pStep = dStep;
        std::vector<std::string> labels;
        for (INT_PTR i = 0; i < m_arScaleText.GetSize(); ++i)
            labels.push_back(m_arScaleText[i].GetString());
        EXPECT_EQ(nLabels, static_cast<int>(labels.size()));
        return labels;
    }
    // Valid only after Scale, for an index below the number of labels it returned.
    int LabelY(int i) const { return m_arScaleY[i]; }

private:
    static const CArray<int, int>& NoParams()
    {
        static const CArray<int, int> arNone;
        return arNone;
    }

    CTABarSeries m_bars;
    int m_nStyle;
};

using Labels = std::vector<std::string>;

TEST(TAIndicatorScaleTest, FixedLevelsByAreaHeight)
{
    // A height of 101 gives h = 100 and r = (50 - 6) / 12 = 3, room enough for all three levels.
    // The levels stay 20, 50 and 80 although the step is 25, and 50 lies halfway down the 0 to 100
    // range, at y 50. A height of 40 gives (19 - 6) / 12 = 1, the same as 37.
    CScaleProbe rsi(1001, 1, {{30, 40, 70}});
    double dMax, dMin, dStep;
    EXPECT_EQ(rsi.Scale(101, &dMax, &dMin, &dStep), (Labels{"20", "50", "80"}));
    EXPECT_EQ(dMax, 100.0);
    EXPECT_EQ(dMin, 0.0);
    EXPECT_EQ(dStep, 25.0);
    EXPECT_EQ(rsi.LabelY(1), 50);
    // r = (h / 2 - 6) / 12 is 1 for h 36: the ends are no labels, so only 50.
    EXPECT_EQ(rsi.Scale(37), (Labels{"50"}));
    EXPECT_EQ(rsi.Scale(40), (Labels{"50"}));

    CScaleProbe wr(1012, 1, {{-30, -60}});
    EXPECT_EQ(wr.Scale(101), (Labels{"-80", "-50", "-20"}));
}

TEST(TAIndicatorScaleTest, GeneralScaleRoundsTheStep)
{
    CScaleProbe probe(1013, 1, {{0, 250, 1000, 400}});
    double dMax, dMin, dStep;
    // The range ends one step above the highest value, at 1500, and neither end gets a label,
    // which leaves 1000 and 500.
    EXPECT_EQ(probe.Scale(101, &dMax, &dMin, &dStep), (Labels{"1000", "500"}));
    EXPECT_DOUBLE_EQ(dMax, 1500.0);
    EXPECT_DOUBLE_EQ(dMin, 0.0);
    EXPECT_DOUBLE_EQ(dStep, 500.0);

    // Plot style 13 asks for an odd number of steps.
    CScaleProbe odd(1013, 13, {{0, 250, 1000, 400}, {0, 0, 0, 0}, {1, -1, 1, -1}});
    // One more step than above lifts the top from 1500 to 2000 and makes room for a third label.
    // The third line dips to -1, yet the bottom stays at 0.
    EXPECT_EQ(odd.Scale(101, &dMax, &dMin), (Labels{"1500", "1000", "500"}));
    EXPECT_DOUBLE_EQ(dMax, 2000.0);
    EXPECT_DOUBLE_EQ(dMin, 0.0);
}

TEST(TAIndicatorScaleTest, FlatLineGetsARangeOfItsOwn)
{
    CScaleProbe flat(1013, 1, {{7, 7, 7, 7}});
    double dMax, dMin, dStep;
    const Labels labels = flat.Scale(101, &dMax, &dMin, &dStep);
    // A flat line would leave a range of no height, so it is widened by 0.1 each way. The
    // comparison allows 1e-9 because 0.1 has no exact binary form, and the label takes its one
    // decimal from the step.
    EXPECT_NEAR(dMax, 7.1, 1e-9);
    EXPECT_NEAR(dMin, 6.9, 1e-9);
    EXPECT_NEAR(dStep, 0.1, 1e-9);
    EXPECT_EQ(labels, (Labels{"7.0"}));

    // All zero: the range becomes -1 to 1 instead of a step of nothing.
    CScaleProbe zero(1013, 1, {{0, 0, 0}});
    EXPECT_FALSE(zero.Scale(101, &dMax, &dMin).empty());
    EXPECT_GT(dMax, dMin);
}

TEST(TAIndicatorScaleTest, LogarithmicAndSymmetricScales)
{
    // The ends 2 and 0.5 are reciprocals, so on a logarithmic scale 1 lies exactly midway, at y 50
    // of 100.
    CScaleProbe ratio(24, 1, {{0.8, 1.2, 1.6}});
    double dMax, dMin;
    EXPECT_EQ(ratio.Scale(101, &dMax, &dMin), (Labels{"1"}));
    EXPECT_EQ(dMax, 2.0);
    EXPECT_EQ(dMin, 0.5);
    EXPECT_EQ(ratio.LabelY(0), 50);

    // The value furthest from zero, 10, sets both sides: the range is 20 to -20 and zero stays in
    // the middle, though the data only reach down to -3.
    CScaleProbe macd(1004, 1, {{-3, 4, 10}});
    EXPECT_EQ(macd.Scale(101, &dMax, &dMin), (Labels{"10", "0", "-10"}));
    EXPECT_DOUBLE_EQ(dMax, 20.0);
    EXPECT_DOUBLE_EQ(dMin, -20.0);
}

TEST(TAIndicatorScaleTest, NoRoomOrNoValuesGiveNoLabels)
{
    CScaleProbe probe(1013, 1, {{1, 2, 3}});
    EXPECT_TRUE(probe.Scale(LABEL_HEIGHT).empty());

    CScaleProbe empty(1013, 1, {{TA_EMPTY_VALUE, TA_EMPTY_VALUE}});
    double dMax, dMin;
    EXPECT_TRUE(empty.Scale(101, &dMax, &dMin).empty());
    // Missing values take no part in the range, so it still holds the marks that Scale started it
    // with.
    EXPECT_EQ(dMax, TA_RANGE_UNSET_MAX);
    EXPECT_EQ(dMin, TA_RANGE_UNSET_MIN);
}

TEST(TAIndicatorScaleTest, NoBarsGiveTheDefaultRange)
{
    CScaleProbe linear(1013, 1, {{1, 2}});
    CScaleProbe log(24, 1, {{1, 2}});
    double dMax = 0, dMin = 0, dStep = 0;
    int nLabels = 0;
    // A first index of -1 stands for no bars, whether the last is -1 or 5. The defaults differ
    // because a logarithmic scale cannot hold zero or a negative number: 1 to -1 for the linear
    // one, 2 to 0.5 for the other.
    linear.PrepareScale(nullptr, -1, -1, 0, 0, 100, 100, nullptr, 0, 0, &dMax, &dMin, &dStep, &nLabels);
    EXPECT_EQ(dMax, 1.0);
    EXPECT_EQ(dMin, -1.0);
    log.PrepareScale(nullptr, -1, 5, 0, 0, 100, 100, nullptr, 0, 0, &dMax, &dMin, &dStep, &nLabels);
    EXPECT_EQ(dMax, 2.0);
    EXPECT_EQ(dMin, 0.5);
}

} // namespace
