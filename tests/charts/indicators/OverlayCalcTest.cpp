/*
 * Checks CalcMA, CalcMAChannel and CalcBBand against hand-computed numbers and against Reference,
 * a slow direct calculation that treats each run of usable bars separately. Each calculation needs
 * its bars filled, its value series prepared and its parameters set, then computes the bars from a
 * first index up to but excluding an end index. Values are read back line by line with Line.
 * Comparisons with the reference allow a small tolerance, while comparisons between a whole pass
 * and a calculation in stretches or by ticks demand identical doubles.
 */
#include "charts/indicators/families/OverlayCalc.h"

#include "BarFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <random>
#include <utility>

namespace {

const double E = TA_EMPTY_VALUE;

using CalcFunction = std::function<BOOL(CTABarSeries*, CTAValueSeries*, const CArray<int, int>&, int, int, int)>;

// A straightforward reference: each run of usable bars on its own; within a
// run the textbook averages of the closes.
struct Reference {
    // Holds 0.0 for a missing slot. No window reads that entry, since windows stay within one run.
    std::vector<double> price;
    std::vector<bool> usable;

    // For each bar, the index where its run starts, or -1 for an unusable bar.
    std::vector<int> runStart;

    explicit Reference(CTABarSeries& bars)
    {
        for (int i = 0; i < bars.GetSize(); ++i) {
            const CTABarRef pBar = bars.GetAt(i);
            // A bar is usable when its slot is filled and its date is above 0, so dates of 0, -5
            // and INT_MIN all break a run.
            usable.push_back(pBar != nullptr && pBar->GetDate() > 0);
            price.push_back(pBar != nullptr ? pBar->GetClose() : 0.0);
            // Reads the previous entry, so it must be filled in bar order. Usable flags 1, 1, 0, 1
            // give the starts 0, 0, -1, 3.
            runStart.push_back(!usable.back() ? -1 : i > 0 && usable[i - 1] ? runStart[i - 1] : i);
        }
    }
    // Index of the first bar of the run that bar i ends, or -1.
    int RunStart(int i) const { return runStart[i]; }
    std::vector<double> Sma(int n) const
    {
        std::vector<double> out(price.size(), E);
        for (int i = 0; i < static_cast<int>(price.size()); ++i) {
            int s = RunStart(i);
            // A value needs n bars since the start of the run: with n = 3 and a run from bar 0,
            // bar 2 is the first to get one.
            if (s < 0 || i - s + 1 < n)
                continue;
            double sum = 0;
            for (int b = i - n + 1; b <= i; ++b)
                sum += price[b];
            out[i] = sum / n;
        }
        return out;
    }
    std::vector<double> Ema(int n) const
    {
        std::vector<double> out(price.size(), E);
        for (int i = 0; i < static_cast<int>(price.size()); ++i) {
            int s = RunStart(i);
            if (s < 0 || i - s + 1 < n)
                continue;
            // The first full window seeds the line with its simple average, and later bars build
            // on out[i - 1]. Closes 2, 4, 6, 8 with n = 3 give 4 at bar 2, then 0.5 * 8 + 0.5 * 4
            // = 6.
            if (i - s + 1 == n) {
                double sum = 0;
                for (int b = s; b <= i; ++b)
                    sum += price[b];
                out[i] = sum / n;
            } else {
                const double alpha = 2.0 / (n + 1);
                out[i] = alpha * price[i] + (1 - alpha) * out[i - 1];
            }
        }
        return out;
    }
    std::vector<double> Wma(int n) const
    {
        std::vector<double> out(price.size(), E);
        for (int i = 0; i < static_cast<int>(price.size()); ++i) {
            int s = RunStart(i);
            if (s < 0 || i - s + 1 < n)
                continue;
            double sum = 0, weights = 0;
            for (int w = 1; w <= n; ++w) {
                // The oldest bar has weight 1 and bar i has weight n, so 1, 2, 3 give (1 + 4 + 9)
                // / 6.
                sum += w * price[i - n + w];
                weights += w;
            }
            out[i] = sum / weights;
        }
        return out;
    }
    std::vector<double> Deviation(int n) const
    {
        std::vector<double> sma = Sma(n), out(price.size(), E);
        for (size_t i = 0; i < price.size(); ++i) {
            // This skip also protects the unsigned start i + 1 - n below: a bar with an average
            // has at least n bars up to it, so the subtraction cannot wrap.
            if (sma[i] == E)
                continue;
            double sq = 0;
            for (size_t b = i + 1 - n; b <= i; ++b)
                sq += (price[b] - sma[i]) * (price[b] - sma[i]);
            // A variance below 1e-8 of the mean's square counts as none.
            const double var = sq / n;
            // For a mean of 5000 the limit is a variance of 0.25, so a deviation under 0.5 becomes
            // exactly 0 and the bands meet at the average.
            out[i] = var < 1e-8 * sma[i] * sma[i] ? 0.0 : std::sqrt(var);
        }
        return out;
    }
};

void ExpectNear(const std::vector<double>& got, const std::vector<double>& want, const char* what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) {
        // Empty records must match exactly, so a value written one bar too early fails whatever
        // its size.
        if (want[i] == E)
            EXPECT_EQ(got[i], E) << what << " bar " << i;
        else
            EXPECT_NEAR(got[i], want[i], 1e-9 * std::max(1.0, std::fabs(want[i]))) << what << " bar " << i;
    }
}

// Makes a repeatable series of closes for a given seed. The distribution's numbers may differ
// between standard libraries, which does no harm because expected values are computed from the
// same closes.
std::vector<LONG> Walk(int nBars, unsigned seed, LONG start)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> step(-40, 40);
    std::vector<LONG> closes;
    LONG c = start;
    for (int i = 0; i < nBars; ++i) {
        // Keeps closes at 1 or above. The explicit LONG is needed because std::max takes both
        // arguments as one type.
        c = std::max<LONG>(1, c + step(rng));
        closes.push_back(c);
    }
    return closes;
}

// Turns an average into a band: k scales the average and d adds that many deviations. Empty
// entries stay empty, and dev must be as long as v.
std::vector<double> Scale(std::vector<double> v, double k, double d, const std::vector<double>& dev)
{
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] != E)
            v[i] = v[i] * k + d * dev[i];
    return v;
}

} // namespace

TEST(OverlayCalcTest, HandComputedValues)
{
    CTABarSeries bars;
    FillCloses(bars, {1, 2, 3});
    CTAValueSeries values;
    CArray<int, int> params;

    PrepareAll(bars, values);
    // The parameters are period, method and price kind; method 0 is simple, 1 exponential and 2
    // weighted.
    Params(params, {3, 2, 0});
    ASSERT_TRUE(CalcMA(&bars, &values, params, 3, 0, 3));
    EXPECT_DOUBLE_EQ(values.GetAt(2)->GetValue(0), 14.0 / 6.0);
    EXPECT_EQ(values.GetAt(1)->GetValue(0), E);

    FillCloses(bars, {2, 4, 6, 8});
    PrepareAll(bars, values);
    Params(params, {3, 1, 0});
    ASSERT_TRUE(CalcMA(&bars, &values, params, 4, 0, 4));
    EXPECT_EQ(Line(values, 0), (std::vector<double>{E, E, 4.0, 6.0}));
    EXPECT_EQ(Line(values, 1), (std::vector<double>{E, E, E, E}));

    // Population deviation of 2, 4, 6 about 4 is sqrt(8/3); widths 200 give 2D.
    PrepareAll(bars, values);
    Params(params, {3, 200, 200, 1});
    ASSERT_TRUE(CalcBBand(&bars, &values, params, 4, 0, 4));
    const double D = std::sqrt(8.0 / 3.0);
    EXPECT_DOUBLE_EQ(values.GetAt(2)->GetValue(0), 4.0 + 2 * D);
    EXPECT_DOUBLE_EQ(values.GetAt(2)->GetValue(1), 4.0);
    EXPECT_DOUBLE_EQ(values.GetAt(2)->GetValue(2), 4.0 - 2 * D);
    // The line after the three band lines holds the sum of the window, 2 + 4 + 6.
    EXPECT_EQ(values.GetAt(2)->GetValue(3), 12.0);

    PrepareAll(bars, values);
    // Period 3, steps of 3 percent up and 6 percent down, two lines on each side. The second line
    // is twice the step away, hence 1.06 above and 0.88 below.
    Params(params, {3, 3, 6, 2});
    ASSERT_TRUE(CalcMAChannel(&bars, &values, params, 4, 0, 4));
    const std::vector<double> want = {4.0 * 1.06, 4.0 * 1.03, 4.0, 4.0 * 0.94, 4.0 * 0.88, 12.0};
    for (UINT line = 0; line < want.size(); ++line)
        EXPECT_DOUBLE_EQ(values.GetAt(2)->GetValue(line), want[line]) << line;
    for (UINT line = 0; line < 5; ++line)
        EXPECT_EQ(values.GetAt(1)->GetValue(line), E);
    // The sum line already holds 2 + 4 at bar 1, where the window is not full and the channel
    // lines are empty.
    EXPECT_EQ(values.GetAt(1)->GetValue(5), 6.0);
}

TEST(OverlayCalcTest, AgreeWithTheReferenceAcrossPeriodsAndGaps)
{
    CTABarSeries bars;
    FillCloses(bars, Walk(300, 7, 5000));
    // Gaps: an undated bar, the no-value mark, a missing slot, two in a row.
    bars.GetAt(40)->SetDate(0);
    bars.GetAt(41)->SetDate(0);
    bars.GetAt(120)->SetDate(INT_MIN);
    bars.SetAt(200, nullptr);
    // With slot 200 missing, this leaves bars 201 to 203 as a run of three, which has values for
    // periods 1 and 2 but none for 5 and longer.
    bars.GetAt(204)->SetDate(-5);
    const Reference ref(bars);
    CTAValueSeries values;
    CArray<int, int> params;
    // Period 65 gets no value in the first run, bars 0 to 39, so the line must stay empty until
    // the run from bar 42 is long enough.
    for (int n : {1, 2, 5, 22, 65}) {
        SCOPED_TRACE(n);
        PrepareAll(bars, values);
        Params(params, {n, 0, 0});
        ASSERT_TRUE(CalcMA(&bars, &values, params, 300, 0, 300));
        ExpectNear(Line(values, 0), ref.Sma(n), "sma");
        PrepareAll(bars, values);
        Params(params, {n, 1, 0});
        ASSERT_TRUE(CalcMA(&bars, &values, params, 300, 0, 300));
        ExpectNear(Line(values, 0), ref.Ema(n), "ema");
        PrepareAll(bars, values);
        Params(params, {n, 2, 0});
        ASSERT_TRUE(CalcMA(&bars, &values, params, 300, 0, 300));
        ExpectNear(Line(values, 0), ref.Wma(n), "wma");

        const std::vector<double> sma = ref.Sma(n), dev = ref.Deviation(n);
        PrepareAll(bars, values);
        // Widths are hundredths of a deviation and differ by side: 1.5 and 3.0 above, 2.5 and 5.0
        // below.
        Params(params, {n, 150, 250, 2});
        ASSERT_TRUE(CalcBBand(&bars, &values, params, 300, 0, 300));
        ExpectNear(Line(values, 0), Scale(sma, 1, 3.0, dev), "bband +2");
        ExpectNear(Line(values, 1), Scale(sma, 1, 1.5, dev), "bband +1");
        ExpectNear(Line(values, 2), sma, "bband middle");
        ExpectNear(Line(values, 3), Scale(sma, 1, -2.5, dev), "bband -1");
        ExpectNear(Line(values, 4), Scale(sma, 1, -5.0, dev), "bband -2");

        PrepareAll(bars, values);
        Params(params, {n, 3, 3, 1});
        ASSERT_TRUE(CalcMAChannel(&bars, &values, params, 300, 0, 300));
        ExpectNear(Line(values, 0), Scale(sma, 1.03, 0, dev), "channel up");
        ExpectNear(Line(values, 1), sma, "channel middle");
        ExpectNear(Line(values, 2), Scale(sma, 0.97, 0, dev), "channel down");
    }
}

// Past the first blocks the averages run in chunks, taken first as all
// usable; gaps there and a calculation resumed mid-block must give the same
// doubles as one pass.
TEST(OverlayCalcTest, LongSeriesInStretchesMatchesOnePass)
{
    const int nBars = 3000;
    CTABarSeries bars;
    FillCloses(bars, Walk(nBars, 13, 70000));
    // The gaps include a lone bar and an adjacent pair, so runs end and restart inside a long
    // calculation.
    for (int i : {900, 1700, 1701, 2500})
        bars.GetAt(i)->SetDate(0);
    const Reference ref(bars);
    struct Case {
        CalcFunction calc;
        std::vector<int> params;
        UINT nAverageLine;
        std::vector<double> average;
    };
    const std::vector<Case> cases = {
        {CalcMA, {20, 0, 0}, 0, ref.Sma(20)},
        {CalcMA, {20, 2, 0}, 0, ref.Wma(20)},
        {CalcMAChannel, {20, 3, 3, 1}, 1, ref.Sma(20)},
    };
    for (const auto& [calc, list, nAverageLine, average] : cases) {
        CArray<int, int> params;
        for (int p : list)
            params.Add(p);
        CTAValueSeries whole, stretched;
        PrepareAll(bars, whole);
        PrepareAll(bars, stretched);
        ASSERT_TRUE(calc(&bars, &whole, params, nBars, 0, nBars));
        int nFirst = 0;
        // Each stretch starts where the last one ended, so a window at its start reaches back into
        // bars computed by an earlier call.
        for (int nEnd : {700, 1300, 2049, 2510, nBars}) {
            ASSERT_TRUE(calc(&bars, &stretched, params, nBars, nFirst, nEnd));
            nFirst = nEnd;
        }
        ExpectNear(Line(whole, nAverageLine), average, "average");
        for (UINT line = 0; line < 4; ++line)
            ASSERT_EQ(Line(stretched, line), Line(whole, line)) << "line " << line;
    }
}

// The weighted average and the bands slide their window sums from bar to bar:
// over a million bars with gaps they must stay on the direct sums, and a
// calculation in stretches must give the same doubles as one pass.
TEST(OverlayCalcTest, AMillionBarsWithGapsStayOnTheDirectSums)
{
    const int nBars = 1000000;
    CTABarSeries bars;
    FillCloses(bars, Walk(nBars, 29, 60000));
    // Each pair of undated bars leaves six usable bars between them, fewer than the period of 20,
    // so no value may appear there. The last pair starts at 903920, which keeps i + 7 inside the
    // series.
    for (int i = 4001; i < nBars; i += 99991) {
        bars.GetAt(i)->SetDate(0);
        bars.GetAt(i + 7)->SetDate(0);
    }
    const Reference ref(bars);
    const int n = 20;
    const std::vector<double> sma = ref.Sma(n), dev = ref.Deviation(n);
    struct Case {
        const char* name;
        CalcFunction calc;
        std::vector<int> params;
        std::vector<std::vector<double>> lines;
    };
    // The last case uses one deviation above and three below, so a mix-up of the sides or the line
    // order would show.
    const std::vector<Case> cases = {
        {"ema", CalcMA, {n, 1, 0}, {ref.Ema(n)}},
        {"wma", CalcMA, {n, 2, 0}, {ref.Wma(n)}},
        {"bband", CalcBBand, {n, 200, 200, 1}, {Scale(sma, 1, 2.0, dev), sma, Scale(sma, 1, -2.0, dev)}},
        {"bband two a side", CalcBBand, {n, 100, 300, 2},
         {Scale(sma, 1, 2.0, dev), Scale(sma, 1, 1.0, dev), sma, Scale(sma, 1, -3.0, dev), Scale(sma, 1, -6.0, dev)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CArray<int, int> params;
        for (int p : c.params)
            params.Add(p);
        CTAValueSeries whole, stretched;
        PrepareAll(bars, whole);
        PrepareAll(bars, stretched);
        ASSERT_TRUE(c.calc(&bars, &whole, params, nBars, 0, nBars));
        for (UINT line = 0; line < c.lines.size(); ++line)
            ExpectNear(Line(whole, line), c.lines[line], "line");
        int nFirst = 0;
        // The second stretch covers just bars 1023 and 1024, while the later ones span hundreds of
        // thousands of bars.
        for (int nEnd : {1023, 1025, 300001, 504010, 777777, nBars}) {
            ASSERT_TRUE(c.calc(&bars, &stretched, params, nBars, nFirst, nEnd));
            nFirst = nEnd;
        }
        for (UINT line = 0; line < 7; ++line)
            ASSERT_EQ(Line(stretched, line), Line(whole, line)) << "line " << line;
    }
}

// A tick computes the last bar alone, its window sums replayed from the bars:
// it must give the doubles a whole pass gives, wherever the last bar falls
// against the bars where the sums are summed again and against a gap. The
// typical price is a fraction, and large prices before small ones leave
// rounding in a sliding sum, so a replay from the wrong bar shows.
TEST(OverlayCalcTest, ATickOnTheLastBarGivesWhatAWholePassGives)
{
    std::vector<LONG> closes = Walk(4200, 31, 9000000);
    // Replaces part of the walk, which starts at 9000000, with closes from 40 to 62, giving the
    // drop from large to small prices described above.
    for (size_t i = 0; i < closes.size(); ++i)
        if (i % RESUM_BARS >= 600)
            closes[i] = 40 + static_cast<LONG>(i % 23);
    const std::vector<std::pair<CalcFunction, std::vector<int>>> calcs = {
        {CalcMA, {20, 0, 3}}, {CalcMA, {20, 2, 3}}, {CalcMAChannel, {20, 3, 3, 1}}};
    // nGap is the index of the bar to undate, or -1 for none. With 2050 bars and a gap at 2040,
    // the last run is bars 2041 to 2049, nine bars for a window of 20.
    struct Shape {
        int nBars;
        int nGap;
    };
    // The last bar on a resum bar, past it, in a run too short for a window,
    // in the run's first full window after a resum bar, far past one with
    // and without a gap.
    for (const Shape shape : {Shape{2049, -1}, Shape{2050, -1}, Shape{2050, 2040}, Shape{2070, 2040},
                              Shape{2700, -1}, Shape{3000, 2040}, Shape{4200, 4096}}) {
        SCOPED_TRACE(shape.nBars);
        CTABarSeries bars, ticked;
        FillCloses(bars, std::vector<LONG>(closes.begin(), closes.begin() + shape.nBars));
        FillCloses(ticked, std::vector<LONG>(closes.begin(), closes.begin() + shape.nBars));
        if (shape.nGap >= 0) {
            bars.GetAt(shape.nGap)->SetDate(0);
            ticked.GetAt(shape.nGap)->SetDate(0);
        }
        const int nLast = shape.nBars - 1;
        // bars holds the changed close before its pass, so whole is the result the tick has to
        // reach.
        bars.GetAt(nLast)->SetClose(closes[static_cast<size_t>(nLast)] + 7);
        for (const auto& [calc, list] : calcs) {
            CArray<int, int> params;
            for (int p : list)
                params.Add(p);
            CTAValueSeries whole, tick;
            PrepareAll(bars, whole);
            ASSERT_TRUE(calc(&bars, &whole, params, shape.nBars, 0, shape.nBars));
            PrepareAll(ticked, tick);
            ASSERT_TRUE(calc(&ticked, &tick, params, shape.nBars, 0, shape.nBars));
            ticked.GetAt(nLast)->SetClose(closes[static_cast<size_t>(nLast)] + 7);
            // Prepares and computes the last bar alone. The comparison below covers all bars, so
            // the earlier records must keep what the first pass wrote.
            tick.Prepare(&ticked, nLast, shape.nBars);
            ASSERT_TRUE(calc(&ticked, &tick, params, shape.nBars, nLast, shape.nBars));
            for (UINT line = 0; line < 4; ++line)
                ASSERT_EQ(Line(tick, line), Line(whole, line)) << "line " << line;
        }
    }
}

// The simple and the weighted average make their lines as they write them:
// across blocks of every size, a record outside the stretch computed or of an
// undated bar reads empty, and one inside holds what one pass over the whole
// series gives.
TEST(OverlayCalcTest, AveragesOfAFreshSeriesLeaveWhatTheyDoNotComputeEmpty)
{
    const int nBars = 3000;
    std::vector<LONG> closes;
    for (int i = 0; i < nBars; ++i)
        closes.push_back(5000 + (i * 37) % 101);
    CTABarSeries bars;
    FillCloses(bars, closes);
    const int nGap = 800;
    bars.GetAt(nGap)->SetDate(0);
    for (int nKind : {0, 2}) {
        SCOPED_TRACE(nKind);
        CArray<int, int> params;
        Params(params, {20, nKind, 0});
        CTAValueSeries whole;
        PrepareAll(bars, whole);
        ASSERT_TRUE(CalcMA(&bars, &whole, params, nBars, 0, nBars));
        // Besides two long stretches there is one of a single bar, 300, which leaves every other
        // record to be checked as empty.
        for (const auto& [nFirst, nEnd] : {std::pair{0, 2500}, std::pair{700, 2999}, std::pair{300, 301}}) {
            SCOPED_TRACE(nFirst);
            CTAValueSeries fresh;
            PrepareAll(bars, fresh);
            ASSERT_TRUE(CalcMA(&bars, &fresh, params, nBars, nFirst, nEnd));
            for (UINT nLine = 0; nLine < 4; ++nLine) {
                const std::vector<double> got = Line(fresh, nLine), want = Line(whole, nLine);
                for (int i = 0; i < nBars; ++i) {
                    // Emptiness is checked for all three stretches. Computed values are compared
                    // with the whole pass when the stretch starts at bar 0; bars just after the
                    // gap are then expected as the whole pass left them.
                    const bool bEmpty = i < nFirst || i >= nEnd || i == nGap;
                    if (bEmpty || nFirst == 0) {
                        ASSERT_EQ(got[i], bEmpty ? E : want[i]) << "line " << nLine << " bar " << i;
                    }
                }
            }
        }
    }
}

TEST(OverlayCalcTest, PriceKindsPickTheirPrice)
{
    CTABarSeries bars;
    FillCloses(bars, {100, 200});
    CTAValueSeries values;
    CArray<int, int> params;
    // Bar 1: open 199, high 202, low 197, close 200, volume 1000.
    const double want[] = {200, 202, 197, 599.0 / 3, 799.0 / 4, 798.0 / 4, 0, 1000};
    // Kinds 0 to 2 are close, high and low. Kind 3 averages high, low and close; kind 4 counts the
    // close twice, (202 + 197 + 400) / 4; kind 5 averages all four prices. Kind 6 is expected to
    // give 0, and kind 7 is the volume.
    for (int kind = 0; kind < 8; ++kind) {
        // With period 1 each method returns the price itself: one bar summed, an alpha of 2 / 2 =
        // 1, or a single weight of 1.
        for (int method = 0; method < 3; ++method) {
            PrepareAll(bars, values);
            Params(params, {1, method, kind});
            ASSERT_TRUE(CalcMA(&bars, &values, params, 2, 0, 2));
            EXPECT_DOUBLE_EQ(values.GetAt(1)->GetValue(0), want[kind]) << kind << " " << method;
        }
    }
}

TEST(OverlayCalcTest, TicksUpdateExactlyAsAFullRecalculation)
{
    struct Case {
        const char* name;
        CalcFunction calc;
        std::vector<int> params;
    };
    const std::vector<Case> cases = {
        {"sma", CalcMA, {20, 0, 3}},         {"ema", CalcMA, {12, 1, 0}},
        {"wma", CalcMA, {9, 2, 5}},          {"channel", CalcMAChannel, {10, 3, 3, 1}},
        {"bband", CalcBBand, {20, 200, 200, 2}}, {"bband one a side", CalcBBand, {20, 200, 200, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CArray<int, int> params;
        for (int p : c.params)
            params.Add(p);
        std::vector<LONG> closes = Walk(120, 11, 900);
        CTABarSeries bars;
        FillCloses(bars, closes);
        // The undated bar breaks the series at 30, so the lines restart at bar 31 long before the
        // ticks begin.
        bars.GetAt(30)->SetDate(0);
        CTAValueSeries live;
        PrepareAll(bars, live);
        ASSERT_TRUE(c.calc(&bars, &live, params, bars.GetSize(), 0, bars.GetSize()));

        std::mt19937 rng(3);
        for (int tick = 0; tick < 40; ++tick) {
            int nChanged = 0;
            // Ticks 9, 19, 29 and 39 open a new bar, taking the series from 120 to 124 bars; the
            // others change the last bar in place.
            if (tick % 10 == 9) {
                // A new bar opens.
                int n = bars.GetSize();
                // The ticks never write back into closes, so each new bar opens at the last close
                // of the original walk.
                closes.push_back(closes.back());
                bars.SetSize(n + 1);
                bars.SetAt(n, new CTABar(20240101 + n, 90000, closes.back(), closes.back(), closes.back(),
                                         closes.back(), 0.0));
                nChanged = 1;
            }
            const CTABarRef pLast = bars.GetAt(bars.GetSize() - 1);
            pLast->SetClose(std::max<LONG>(1, pLast->GetClose() + static_cast<int>(rng() % 21) - 10));
            // Runs after the close is set, so the bar's range widens to contain the new price.
            // Price kinds that use high or low then change with the tick.
            pLast->SetHigh(std::max(pLast->GetHigh(), pLast->GetClose()));
            pLast->SetLow(std::min(pLast->GetLow(), pLast->GetClose()));

            const int nEnd = bars.GetSize();
            // An ordinary tick recomputes the last bar alone. When a bar was added, the one before
            // it is included: with 121 bars nFirst is 119.
            const int nFirst = nEnd - nChanged - 1;
            // Must come before the calculation, because it makes the record for a newly opened
            // bar.
            ASSERT_TRUE(live.Prepare(&bars, nFirst, nEnd));
            ASSERT_TRUE(c.calc(&bars, &live, params, nEnd, nFirst, nEnd));

            CTAValueSeries full;
            // The full series is built from nothing on each tick, so an error that live carries
            // forward cannot hide in both results.
            PrepareAll(bars, full);
            ASSERT_TRUE(c.calc(&bars, &full, params, nEnd, 0, nEnd));
            ASSERT_EQ(live.GetSize(), full.GetSize());
            for (UINT line = 0; line < 6; ++line)
                ASSERT_EQ(Line(live, line), Line(full, line)) << "tick " << tick << " line " << line;
        }
    }
}

TEST(OverlayCalcTest, ShortFlatAndDegenerateSeries)
{
    CTABarSeries bars;
    CTAValueSeries values;
    CArray<int, int> params;
    const std::vector<CalcFunction> all = {CalcMA, CalcMAChannel, CalcBBand};

    // Shorter than the period: every value stays empty, and that is no failure.
    FillCloses(bars, {5, 6, 7});
    for (int method = 0; method < 3; ++method) {
        PrepareAll(bars, values);
        // Three bars against a period of 4: the call succeeds with nothing to write, unlike the
        // invalid inputs below, which return FALSE.
        Params(params, {4, method, 0, 1});
        ASSERT_TRUE(CalcMA(&bars, &values, params, 3, 0, 3));
        EXPECT_EQ(Line(values, 0), (std::vector<double>{E, E, E})) << method;
    }

    // Nothing to compute: no bars, a period of 0 or below, an unknown method,
    // too few parameters, a negative band count.
    CTABarSeries none;
    Params(params, {4, 0, 0, 1});
    for (const CalcFunction& calc : all)
        EXPECT_FALSE(calc(&none, &values, params, 0, 0, 0));
    for (int period : {0, -3}) {
        Params(params, {period, 0, 0, 1});
        for (const CalcFunction& calc : all)
            EXPECT_FALSE(calc(&bars, &values, params, 3, 0, 3)) << period;
    }
    // Method 3 is unknown to CalcMA, and the same three entries are one short for CalcBBand, which
    // needs a band count.
    Params(params, {2, 3, 0});
    EXPECT_FALSE(CalcMA(&bars, &values, params, 3, 0, 3));
    EXPECT_FALSE(CalcBBand(&bars, &values, params, 3, 0, 3));
    Params(params, {2, 3, 3, -1});
    EXPECT_FALSE(CalcMAChannel(&bars, &values, params, 3, 0, 3));

    // A stretch past the prepared records computes what exists.
    FillCloses(bars, {5, 6, 7, 8});
    values.RemoveAll();
    // Three records for four bars: the calculation must stop at the last record and not add a
    // fourth.
    values.Prepare(&bars, 0, 3);
    Params(params, {2, 0, 0});
    ASSERT_TRUE(CalcMA(&bars, &values, params, 4, 0, 4));
    EXPECT_EQ(values.GetSize(), 3);

    // Flat prices, the largest ones: the bands collapse onto the average.
    FillCloses(bars, std::vector<LONG>(30, INT_MAX - 2));
    // FillCloses sets the high to close + 2, so INT_MAX - 2 is the largest close whose high still
    // fits. Ten such prices sum far beyond an int, yet each method must return the price.
    for (int method = 0; method < 3; ++method) {
        PrepareAll(bars, values);
        Params(params, {10, method, 0});
        ASSERT_TRUE(CalcMA(&bars, &values, params, 30, 0, 30));
        EXPECT_DOUBLE_EQ(values.GetAt(29)->GetValue(0), INT_MAX - 2.0) << method;
    }
    PrepareAll(bars, values);
    Params(params, {10, 200, 200, 1});
    // Equal prices have no deviation, so the upper and lower lines must both equal the average.
    ASSERT_TRUE(CalcBBand(&bars, &values, params, 30, 0, 30));
    EXPECT_DOUBLE_EQ(values.GetAt(29)->GetValue(0), INT_MAX - 2.0);
    EXPECT_DOUBLE_EQ(values.GetAt(29)->GetValue(2), INT_MAX - 2.0);
}
