#include "charts/indicators/TACalc.h"

#include "BarFixture.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <random>
#include <utility>

const double E = TA_EMPTY_VALUE;

TEST(TACalcTest, BarPriceByKind)
{
    const CTABar bar(20240101, 0, 7, 10, 8, 9, 1234.5);
    const double want[] = {9.0, 10.0, 8.0, 9.0, 9.0, 8.5, 0.0, 1234.5, 0.0};
    for (UINT kind = 0; kind < 9; ++kind)
        EXPECT_EQ(CalcBarPrice(&bar, kind), want[kind]) << kind;
    EXPECT_EQ(CalcBarPrice(nullptr, 0), 0.0);

    // The largest prices: the sums of kinds 3 to 5 must not wrap.
    const CTABar top(20240101, 0, INT_MAX, INT_MAX, INT_MAX, INT_MAX, 0.0);
    for (UINT kind = 0; kind <= 5; ++kind)
        EXPECT_DOUBLE_EQ(CalcBarPrice(&top, kind), static_cast<double>(INT_MAX)) << kind;

    // A volume that happens to be the empty mark reads as 0.
    const CTABar odd(20240101, 0, 0, 0, 0, 0, TA_EMPTY_VALUE);
    EXPECT_EQ(CalcBarPrice(&odd, 7), 0.0);
}

TEST(TACalcTest, HighestAndLowestSkipUnusableBars)
{
    CTABarSeries bars;
    FillCloses(bars, {5, 9, 3, 7});
    bars.GetAt(1)->SetDate(0);
    EXPECT_EQ(CalcHighest(&bars, 0, 4, 0), 7.0);
    EXPECT_EQ(CalcLowest(&bars, 0, 4, 0), 3.0);
    EXPECT_EQ(CalcHighest(&bars, 0, 4, 1), 9.0);
    EXPECT_EQ(CalcHighest(&bars, 0, 5, 0), TA_EMPTY_VALUE);
    EXPECT_EQ(CalcLowest(&bars, 0, 5, 0), TA_EMPTY_VALUE);
    EXPECT_EQ(CalcHighest(&bars, 1, 2, 0), DBL_MIN);
    EXPECT_EQ(CalcLowest(&bars, 1, 2, 0), DBL_MAX);
    FillCloses(bars, {0, 0});
    EXPECT_EQ(CalcHighest(&bars, 0, 2, 0), DBL_MIN);
}

// Across many blocks, with gaps and some prices at or below zero, each kind
// finds what a walk bar by bar finds.
TEST(TACalcTest, HighestAndLowestOverManyBlocksMatchABarByBarWalk)
{
    const int nBars = 20000;
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> price(-50, 90000);
    CTABarSeries bars;
    bars.SetSize(nBars);
    for (int i = 0; i < nBars; ++i) {
        const LONG c = price(rng);
        const LONG lDate = rng() % 37 == 0 ? 0 : 20000101 + i;
        bars.SetAt(i, new CTABar(lDate, 0, c + 3, c + price(rng) % 40, c - 7, c, 10.0));
    }
    const std::pair<int, int> ranges[] = {{0, nBars}, {100, 15000}, {4090, 4100}, {nBars - 20, nBars}, {7, 8}};
    for (const auto& [nFirst, nEnd] : ranges) {
        for (UINT kind = 0; kind <= 5; ++kind) {
            double dHigh = DBL_MIN, dLow = DBL_MAX;
            for (int i = nFirst; i < nEnd; ++i) {
                const CTABarRef pBar = bars.GetAt(i);
                if (!IsUsableBar(pBar))
                    continue;
                const double d = CalcBarPrice(pBar, kind);
                dHigh = d >= dHigh ? d : dHigh;
                dLow = d <= dLow ? d : dLow;
            }
            EXPECT_EQ(CalcHighest(&bars, nFirst, nEnd, kind), dHigh) << nFirst << " kind " << kind;
            EXPECT_EQ(CalcLowest(&bars, nFirst, nEnd, kind), dLow) << nFirst << " kind " << kind;
        }
    }
}

TEST(TACalcTest, SMAOfTheWorkedExample)
{
    CTABarSeries bars;
    FillCloses(bars, {1, 2, 3, 4});
    CTAValueSeries values;
    PrepareAll(bars, values);
    CArray<int, int> params;
    Params(params, {3, 0, 0});
    ASSERT_TRUE(CalcSMA(&bars, &values, params, 4, 0, 4));
    EXPECT_EQ(Line(values, 0), (std::vector<double>{E, E, 2.0, 3.0}));
    // Its running sum is replayed from the bars, not kept.
    EXPECT_EQ(Line(values, 1), (std::vector<double>{E, E, E, E}));

    Params(params, {0, 0, 0});
    PrepareAll(bars, values);
    EXPECT_FALSE(CalcSMA(&bars, &values, params, 4, 0, 4));
    EXPECT_EQ(Line(values, 1), (std::vector<double>{E, E, E, E}));
    Params(params, {3});
    EXPECT_FALSE(CalcSMA(&bars, &values, params, 4, 0, 4));
    CTABarSeries none;
    Params(params, {3, 0, 0});
    EXPECT_FALSE(CalcSMA(&none, &values, params, 0, 0, 0));
}

TEST(TACalcTest, SMARestartsItsWindowAfterAnUnusableBar)
{
    CTABarSeries bars;
    FillCloses(bars, {1, 2, 3, 4, 5, 6, 7, 8});
    bars.GetAt(3)->SetDate(0);
    bars.GetAt(5)->SetDate(INT_MIN);
    CTAValueSeries values;
    PrepareAll(bars, values);
    CArray<int, int> params;
    Params(params, {2, 0, 0});
    ASSERT_TRUE(CalcSMA(&bars, &values, params, 8, 0, 8));
    EXPECT_EQ(Line(values, 0), (std::vector<double>{E, 1.5, 2.5, E, E, E, E, 7.5}));
}

// Records added with fewer than four lines, not prepared: behind a whole
// window the average's loop stores the values alone, so it must make them
// hold their lines first, or they read empty.
TEST(TACalcTest, SMAFillsRecordsAddedWithFewerLines)
{
    const int nBars = 3000;
    std::vector<LONG> closes;
    for (int i = 0; i < nBars; ++i)
        closes.push_back(i + 1);
    CTABarSeries bars;
    FillCloses(bars, closes);
    CTAValueSeries values;
    CArray<double, double> none, one;
    one.Add(7.0);
    for (int i = 0; i < nBars; ++i)
        values.Add(new CTAValueRecord(20240101 + i, 90000, i % 3 == 0 ? one : none));
    CArray<int, int> params;
    Params(params, {5, 0, 0});
    ASSERT_TRUE(CalcSMA(&bars, &values, params, nBars, 0, nBars));
    int nOff = 0;
    for (int i = 4; i < nBars; ++i)
        if (ValueAt(values, i, 0) != i - 1.0 && ++nOff <= 3)
            ADD_FAILURE() << "bar " << i << ": " << ValueAt(values, i, 0);
    EXPECT_EQ(ValueAt(values, 2999, 1), E);
}

TEST(TACalcTest, ArraySMA)
{
    CArray<double, double> in, out;
    for (double v : {1.0, 2.0, 3.0, 4.0, 5.0})
        in.Add(v);
    out.SetSize(5);
    CalcArraySMA(in, out, 1, 5, 2);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(out[1], E);
    EXPECT_EQ(out[2], 2.5);
    EXPECT_EQ(out[4], 4.5);
    CalcArraySMA(in, out, 2, 4, 3);
    EXPECT_EQ(out[2], E);
    EXPECT_EQ(out[3], E);
    EXPECT_EQ(out[4], 4.5);
}

TEST(TACalcTest, LineSMAKeepsItsSumAcrossEmptyInputs)
{
    CTABarSeries bars;
    FillCloses(bars, {1, 1, 1, 1, 1, 1, 1, 1});
    CTAValueSeries values;
    PrepareAll(bars, values);
    CArray<double, double> in;
    for (double v : {2.0, 4.0, E, 6.0, 8.0, 10.0, 12.0, 14.0})
        in.Add(v);
    ASSERT_TRUE(CalcLineSMA(in, 0, &values, 0, 2, 0, 8));
    EXPECT_EQ(Line(values, 3), (std::vector<double>{2, 4, E, 6, 8, 10, 12, 14}));
    // The sum is unchanged over the empty input; the window then starts
    // afresh, so every later sum is that of the last two inputs.
    EXPECT_EQ(Line(values, 4), (std::vector<double>{2, 6, 6, 6, 14, 18, 22, 26}));
    EXPECT_EQ(Line(values, 0), (std::vector<double>{E, 3, E, E, 7, 9, 11, 13}));

    // A stretch at the end continues from the records before it, even when
    // it begins with an empty input.
    CTAValueSeries again;
    PrepareAll(bars, again);
    ASSERT_TRUE(CalcLineSMA(in, 0, &again, 0, 2, 0, 2));
    CArray<double, double> tail;
    for (INT_PTR j = 2; j < in.GetSize(); ++j)
        tail.Add(in[j]);
    ASSERT_TRUE(CalcLineSMA(tail, 0, &again, 0, 2, 2, 8));
    EXPECT_EQ(Line(again, 4), Line(values, 4));
    EXPECT_EQ(Line(again, 0), Line(values, 0));

    CArray<double, double> empty;
    EXPECT_FALSE(CalcLineSMA(empty, 0, &values, 0, 2, 0, 8));
}

// Long lines run in chunks: empty inputs late in the line and a stretch that
// resumes mid-block give the same doubles as one pass and as the plain sums.
TEST(TACalcTest, LongLineSMAInStretchesMatchesOnePass)
{
    const int nBars = 3000;
    const int n = 7;
    CTABarSeries bars;
    FillCloses(bars, std::vector<LONG>(nBars, 1));
    CArray<double, double> in;
    for (int i = 0; i < nBars; ++i)
        in.Add(i == 1100 || i == 2300 ? E : (i * 37) % 101 + 0.25);
    CTAValueSeries whole, stretched;
    PrepareAll(bars, whole);
    PrepareAll(bars, stretched);
    ASSERT_TRUE(CalcLineSMA(in, 0, &whole, 0, n, 0, nBars));
    int nFirst = 0;
    for (int nEnd : {900, 1500, 2303, nBars}) {
        CArray<double, double> part;
        for (int i = nFirst; i < nEnd; ++i)
            part.Add(in[i]);
        ASSERT_TRUE(CalcLineSMA(part, 0, &stretched, 0, n, nFirst, nEnd));
        nFirst = nEnd;
    }
    for (UINT line : {0u, 3u, 4u})
        ASSERT_EQ(Line(stretched, line), Line(whole, line)) << "line " << line;
    const std::vector<double> average = Line(whole, 0);
    for (int i : {n - 1, 1099, 1100 + n, 2299, 2300 + n, nBars - 1}) {
        double dSum = 0;
        for (int b = i - n + 1; b <= i; ++b)
            dSum += in[b];
        EXPECT_NEAR(average[i], dSum / n, 1e-9) << "bar " << i;
    }
    EXPECT_EQ(average[1100 + n - 1], E);
}
