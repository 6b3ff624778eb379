// The data-series indicators: each family's edge cases, and every id made by
// the factory, computed in full and by ticks, and named.
#include "charts/TAObj.h"
#include "charts/indicators/TAIndicator.h"
#include "charts/indicators/families/DataSeriesCalc.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/simmarket/SimCalendar.h"
#include "tests/charts/ChartFixtures.h"

#include "ChartPasses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Stands in the expected lists below for a bar that must show no value.
const double E = TA_EMPTY_VALUE;

// A bar's date and up to four values; a NaN value is left out, so that a
// record of fewer values reads 0.0 past them.
struct Rec {
    LONG nDate;
    // Fill skips a NaN instead of stopping at it, so values behind one move up a place: {4, NaN,
    // 2, NaN} would become a bar holding 4 and 2. A NaN therefore belongs only at the end of the
    // list.
    double v[4];
};

// Replaces whatever the series held, so that record i becomes bar i. A date of 0 still gets a bar
// object with its values; the indicator has to notice the date itself.
void Fill(CTABarSeries& bars, const std::vector<Rec>& recs)
{
    bars.RemoveAll();
    bars.SetSize(static_cast<int>(recs.size()));
    for (size_t i = 0; i < recs.size(); ++i) {
        CArray<double, double> extras;
        for (double v : recs[i].v) {
            if (!std::isnan(v))
                extras.Add(v);
        }
        bars.SetAt(static_cast<int>(i), new CTABar(recs[i].nDate, extras));
    }
}

// Consecutive dated days from 20240102, values (a, b, c, d) each.
std::vector<Rec> Days(const std::vector<std::vector<double>>& values, LONG nFirst = 20240102)
{
    std::vector<Rec> recs;
    LONG date = nFirst;
    for (const std::vector<double>& v : values) {
        // Places not given are 0, not NaN, so Days({{10}}) makes a bar of four real values 10, 0,
        // 0, 0. Tests that need a shorter bar write the Rec by hand with N.
        Rec r{date, {0, 0, 0, 0}};
        for (size_t k = 0; k < v.size() && k < 4; ++k)
            r.v[k] = v[k];
        recs.push_back(r);
        // Steps by the calendar: adding 1 to the number would turn 20240131 into 20240132.
        date = SimAddDays(date, 1);
    }
    return recs;
}

// Takes one value from each record in bar order. The result is a copy and stays as it was if the
// indicator is calculated again.
std::vector<double> Line(CTAIndicator& indicator, UINT nLine)
{
    std::vector<double> out;
    for (int i = 0; i < indicator.GetRecordCount(); ++i)
        out.push_back(indicator.GetRecord(i)->GetValue(nLine));
    return out;
}

// A chart with a main data set of n daily bars whose first visible bar is nFirst.
void LoadMain(CTAObj& chart, const std::vector<Rec>& recs, int nFirst = 0)
{
    // The chart gets as many bars as recs has, since the indicators match the two by index. A hole
    // is given the date 20240101 here, so only the series passed to the calculation has an undated
    // bar.
    std::vector<MUHistData> bars;
    for (const Rec& r : recs)
        bars.push_back(Bar(r.nDate != 0 ? r.nDate : 20240101, 1.0, 100, 100, 100, 100));
    const int n = static_cast<int>(bars.size());
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
    ASSERT_TRUE(chart.CreateDataSet(nullptr, 0, "", bars.data(), n, 0, 0, n - nFirst, nFirst));
}

// Holds the indicator itself, so its records can still be read after the bar series it was
// calculated from is gone. line() needs p to be set, while bDone stays FALSE if no indicator was
// made.
struct Computed {
    std::shared_ptr<CTAIndicator> p;
    BOOL bDone = FALSE;
    std::vector<double> line(UINT k) const { return Line(*p, k); }
};

// Makes the indicator with p0 as its first parameter and 0 for the others, then runs the full pass
// over a temporary series. Ids that read the chart's own bars need LoadMain on the same chart
// first.
Computed Calc(CTAObj& chart, UINT nID, const std::vector<Rec>& recs, int p0 = 0, int nSymbolType = 1, LPCTSTR name = "")
{
    Computed run;
    run.p = chart.CreateIndicator(nID, nSymbolType, p0, 0, 0, name);
    CTABarSeries bars;
    Fill(bars, recs);
    if (run.p)
        run.bDone = CalcFull(*run.p, bars);
    return run;
}

// The size check ends the helper before a shorter result could be indexed past its end. An
// expected E passes only against the empty value itself, as a computed number is not that close to
// it.
void ExpectLine(const std::vector<double>& got, const std::vector<double>& want, const std::string& what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-9) << what << " bar " << i;
}

// Replaces string loading with a loader that gives "#" and the number, so that a test sees which
// text id a name was built from. The loader is static and would outlast the test, hence the reset
// in TearDown. Each test gets a new chart without a data set.
class DataSeriesIndicatorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CString::SetStringLoader([](UINT nID, CString& out) -> BOOL {
            out.Format("#%u", nID);
            return TRUE;
        });
    }
    void TearDown() override { CString::SetStringLoader(nullptr); }

    CTAObj chart;
};

// Marks a value the bar does not have, as opposed to 0, which Fill adds as a real value.
const double N = std::nan("");

} // namespace

TEST_F(DataSeriesIndicatorsTest, ValuesDifferencesAndSums)
{
    // Pairs and their difference; a hole empties every line.
    Computed r = Calc(chart, 22, {{20240102, {5, 3, N, N}}, {0, {5, 3, N, N}}});
    ASSERT_TRUE(r.bDone);
    ExpectLine(r.line(0), {5, E}, "22 line 0");
    ExpectLine(r.line(2), {2, E}, "22 line 2");
    ExpectLine(r.line(3), {E, E}, "22 line 3");
    // The parameter passed was 0, so the 420 is the indicator's own.
    EXPECT_EQ(r.p->GetParam(0), 420);
    EXPECT_EQ(r.p->GetLineColor(0), chart.GetColor(257));
    EXPECT_EQ(r.p->GetLineColor(2), chart.GetColor(256));
    EXPECT_EQ(r.p->GetLineColor(3), chart.GetColor(21));
    // Whole units of the absolute difference, beyond an int's range too.
    ExpectLine(Calc(chart, 101, Days({{3, 10.9}, {0, 5e12 + 0.5}})).line(0), {7, 5e12}, "101");

    // Id 24 divides the sum of the first values over p0 bars by the sum of the second. In the
    // first case bar 3 gives (2 + 3 + 1) / (2 + 2 + 0) = 6 / 4, and bar 4 has 2 + 0 - 2 = 0 below
    // the line, so it stays empty.
    struct WindowCase {
        UINT nID;
        int p0;
        std::vector<Rec> recs;
        std::vector<double> want;
    } windows[] = {
        // Sums of three bars; a window whose second sum is 0 has no ratio.
        {24, 3, Days({{1, 2}, {2, 2}, {3, 2}, {1, 0}, {1, -2}}), {E, E, 6.0 / 6, 6.0 / 4, E}},
        // The first dated bar at 4: bars 4 and 5 blanked though their windows exist.
        {24, 3,
            [] {
                std::vector<Rec> d = Days({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {2, 1}});
                // With bars 0 to 3 undated, bar 6 is the first whose three bars are all dated: (1
                // + 1 + 2) / (1 + 1 + 1) = 4 / 3.
                for (int i = 0; i < 4; ++i)
                    d[i].nDate = 0;
                return d;
            }(),
            {E, E, E, E, E, E, 4.0 / 3}},
    };
    for (const WindowCase& c : windows)
        ExpectLine(Calc(chart, c.nID, c.recs, c.p0).line(0), c.want, "window " + std::to_string(c.nID));
    // Ten-bar sums whatever parameter 0 says; it blanks after the first dated bar.
    std::vector<std::vector<double>> ones(30, {2, 1});
    std::vector<Rec> recs = Days(ones);
    for (int i = 0; i < 20; ++i)
        recs[i].nDate = 0;
    // Each dated bar adds 2 - 1 = 1. Parameter 5 hides the four bars from the first dated one, 20
    // to 23. Bar 24 sums bars 15 to 24, of which five are dated, and bar 29 is the first with ten
    // dated bars.
    const std::vector<double> net = Calc(chart, 25, recs, 5).line(0);
    for (int i = 20; i < 24; ++i)
        EXPECT_EQ(net[i], E) << i;
    // Undated bars in a window add nothing.
    EXPECT_DOUBLE_EQ(net[24], 5.0);
    EXPECT_DOUBLE_EQ(net[29], 10.0);

    // The running net from the year's first bar carries on over 1 January
    // and over a hole, which adds nothing.
    std::vector<Rec> year = Days({{3, 1}, {5, 2}, {1, 1}, {4, 0}, {2, 3}}, 20231230);
    // The hole falls on 1 January itself. The nets are 2, 3, none, 4 and -1, which gives 2, 5,
    // empty, 9, 8; a new start in January would show 4 and 3 on the last two bars.
    year[2].nDate = 0;
    LoadMain(chart, year);
    for (UINT nID : {23u, 102u}) {
        Computed cum = Calc(chart, nID, year);
        ASSERT_TRUE(cum.bDone);
        ExpectLine(cum.line(0), {2, 5, E, 9, 8}, "cum " + std::to_string(nID));
        EXPECT_EQ(cum.p->GetMaxParam(), 500);
    }
}

// An id that sums over the chart's own bars has to refuse a chart without a data set. The record
// is left with its date and an empty line, so nothing half computed is shown.
TEST_F(DataSeriesIndicatorsTest, ARunningSumNeedsTheChartsBars)
{
    CTAObj bare;
    Computed r = Calc(bare, 23, Days({{1, 0}}));
    EXPECT_FALSE(r.bDone);
    EXPECT_EQ(r.line(0)[0], E);
    EXPECT_EQ(r.p->GetRecord(0)->GetDate(), 20240102);
    // Symbol type 2 is the one for which id 5 builds a sum, so this takes the path that needs the
    // chart's bars.
    EXPECT_FALSE(Calc(bare, 5, Days({{1, 0}}), 0, 2).bDone);
    // An empty bar series.
    EXPECT_FALSE(Calc(chart, 10, {}).bDone);
}

TEST_F(DataSeriesIndicatorsTest, RatiosAndShares)
{
    // No date test: a bar dated 0 with values still has its ratio.
    ExpectLine(Calc(chart, 11, {{20240102, {3, 4, N, N}}, {20240103, {3, 0, N, N}}, {0, {1, 2, N, N}}}).line(0),
        {75, E, 50}, "11");
    // The first bar is (2 / 4) / (5 / 10) = 1. A third value of 0 gives 1 in place of a division
    // by 0, and a fourth value of 0 gives 0.
    ExpectLine(Calc(chart, 103, Days({{2, 4, 5, 10}, {2, 4, 0, 10}, {2, 4, 5, 0}})).line(0), {1, 1, 0}, "103");
    // The 7 passed in is replaced: this id takes no period from its caller.
    EXPECT_EQ(Calc(chart, 103, Days({{1, 1, 1, 1}}), 7).p->GetParam(0), 1);

    // Ten-bar sums: the first window gives 0.0 for a zero sum, later ones 1.0.
    std::vector<std::vector<double>> v(12, {1, 1, 1, 1});
    // Bars 0 and 1 bring the third sum of the first window to 0 - 1 + 8 = 7, while the other three
    // sums are 10. Bar 11 covers bars 2 to 11, where all four sums are 10, hence 1.0. The
    // parameter 3 changes nothing.
    v[0] = {1, 1, 0, 1};
    v[1] = {1, 1, -1, 1};
    v[10] = {1, 1, 1, 1};
    const std::vector<double> cross = Calc(chart, 106, Days(v), 3).line(0);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(cross[i], E) << i;
    EXPECT_DOUBLE_EQ(cross[9], (10.0 / 10) / (7.0 / 10));
    EXPECT_DOUBLE_EQ(cross[11], 1.0);
    std::vector<std::vector<double>> zero(11, {1, 1, 0, 1});
    const std::vector<double> zeros = Calc(chart, 106, Days(zero)).line(0);
    EXPECT_EQ(zeros[9], 0.0);
    EXPECT_EQ(zeros[10], 1.0);
    // A hole carries the sums over rather than starting from 0.
    std::vector<Rec> holed = Days(std::vector<std::vector<double>>(12, {2, 1, 1, 1}));
    // Bar 10's window, bars 1 to 10, contains the hole. The ratio stays (2 / 1) / (1 / 1) = 2 only
    // if all four sums treat bar 5 alike.
    holed[5].nDate = 0;
    EXPECT_DOUBLE_EQ(Calc(chart, 106, holed).line(0)[10], 2.0);

    // Shares and their two-bar mean; two zeros share evenly.
    Computed share = Calc(chart, 105, Days({{0, 0}, {1, 1}, {1, 1}, {1, 1}, {2, 3}, {3, 2}}), 2);
    // The share is the first value's part of both: 2 / (2 + 3) is 40 and 3 / (3 + 2) is 60. A bar
    // of two zeros counts as 50 and enters the mean like the others; bar 4's mean is (50 + 40) / 2
    // = 45.
    ExpectLine(share.line(0), {50, 50, 50, 50, 40, 60}, "105 share");
    ExpectLine(share.line(1), {E, 50, 50, 50, 45, 50}, "105 mean");
    // The name is text 44217 followed directly by the period 2.
    EXPECT_EQ(share.p->GetLineName(1, 1, 0, FALSE), "#442172");

    // The exponential share: bars 0 and 1 hidden, then (X + 2P) / 3.
    std::vector<std::vector<double>> p = {{1, 1}, {1, 3}, {3, 1}, {1, 1}};
    // The shares are 50, 25, 75 and 50. The average starts from bar 1's own 25, without bar 0's
    // 50, so bar 2 is (25 + 150) / 3 = 58.33 and bar 3 is (58.33 + 100) / 3 = 52.78.
    const std::vector<double> ema = Calc(chart, 107, Days(p), 2).line(0);
    EXPECT_EQ(ema[0], E);
    EXPECT_EQ(ema[1], E);
    EXPECT_DOUBLE_EQ(ema[2], (25 + 2 * 75) / 3.0);
    EXPECT_DOUBLE_EQ(ema[3], (ema[2] + 2 * 50) / 3.0);
    std::vector<Rec> late = Days({{1, 1}, {1, 1}, {1, 1}, {1, 3}, {3, 1}, {1, 1}});
    late[0].nDate = late[1].nDate = late[2].nDate = 0;
    // Here the average starts at bar 3, the first dated one, with its share of 25. Bar 4 reaches
    // 58.33 but is still hidden, and bar 5 is the first shown, at 52.78.
    const std::vector<double> lateEma = Calc(chart, 107, late, 2).line(0);
    EXPECT_EQ(lateEma[3], E);
    EXPECT_EQ(lateEma[4], E);
    EXPECT_DOUBLE_EQ(lateEma[5], ((25 + 2 * 75) / 3.0 + 2 * 50) / 3);
    std::vector<Rec> gap = Days(std::vector<std::vector<double>>(30, {1, 3}));
    gap[20].nDate = 0;
    // With period 3 a hole hides itself and the two bars after it. The share is 25 throughout, so
    // any trace of the empty value in the average would show at bar 23.
    const std::vector<double> gapEma = Calc(chart, 107, gap, 3).line(0);
    for (int i = 20; i < 23; ++i)
        EXPECT_EQ(gapEma[i], E) << i;
    EXPECT_DOUBLE_EQ(gapEma[23], 25.0);
}

TEST_F(DataSeriesIndicatorsTest, SingleValueSeries)
{
    Computed r = Calc(chart, 205, {{20240102, {12.5, N, N, N}}, {0, {12.5, N, N, N}}}, 9);
    ExpectLine(r.line(0), {12.5, E}, "205 line 0");
    ExpectLine(r.line(1), {0, 0}, "205 line 1");
    // The 9 passed in does not survive; the id sets its parameter to 1.
    EXPECT_EQ(r.p->GetParam(0), 1);
    Computed change = Calc(chart, 31, {{20240102, {10, N, N, N}}, {20240103, {12, N, N, N}}, {0, {0, N, N, N}},
        {20240105, {15, N, N, N}}});
    // The first bar's change is counted from 0, giving 10, and the next is 12 - 10 = 2. After the
    // hole the change starts again at 0: neither 15 - 12 = 3 nor empty.
    ExpectLine(change.line(1), {10, 2, E, 0}, "31");
    // Id 214 shows the value with its sign turned. The lowest LONG as a date counts as undated,
    // just as 0 does.
    ExpectLine(Calc(chart, 214, {{20240102, {3, N, N, N}}, {LONG(-2147483648LL), {3, N, N, N}}}).line(0), {-3, E},
        "214");

    // The free calculations keep the dates and times the chart prepared.
    CTABarSeries bars;
    bars.SetSize(1);
    // Built by hand because Fill makes bars from a date alone, and this check needs a bar with a
    // time.
    CArray<double, double> extras;
    extras.Add(4.0);
    bars.SetAt(0, new CTABar(20240102, 93000, 1, 1, 1, 1, 1.0, extras));
    for (UINT nID : {32u, 31u}) {
        std::shared_ptr<CTAIndicator> p = chart.CreateIndicator(nID, 1, 0, 0, 0, "");
        ASSERT_TRUE(CalcFull(*p, bars));
        // Both ids keep the value 4.0, but only id 32 still has the bar's time in its record; id
        // 31 ends with 0.
        EXPECT_EQ(p->GetRecord(0)->GetTime(), nID == 32 ? 93000 : 0) << nID;
        EXPECT_EQ(p->GetRecord(0)->GetValue(0), 4.0) << nID;
    }
}

TEST_F(DataSeriesIndicatorsTest, YearToDateSums)
{
    // 2 January to 31 March, one a day: the sum runs 1, 2, 3 ...
    std::vector<Rec> days;
    // Makes 30 + 29 + 31 = 90 bars of three values. The 7 differs from the 1 that is summed, so a
    // sum over the wrong value would show at once.
    for (LONG d = 20240102; d <= 20240331; d = SimAddDays(d, 1))
        days.push_back({d, {1, 7, 0, N}});
    LoadMain(chart, days);
    Computed sum = Calc(chart, 5, days, 0, 2);
    ASSERT_TRUE(sum.bDone);
    for (size_t i = 0; i < days.size(); ++i) {
        EXPECT_EQ(sum.line(0)[i], static_cast<double>(i + 1));
        EXPECT_EQ(sum.line(1)[i], 1.0);
        EXPECT_EQ(sum.line(2)[i], 0.0);
        EXPECT_EQ(sum.line(3)[i], E);
    }
    // Another symbol type shows the holding; id 12 sums anyway.
    Computed plain = Calc(chart, 6, days, 0, 1);
    EXPECT_EQ(plain.line(0)[5], 7.0);
    EXPECT_EQ(plain.line(1)[5], 1.0);
    EXPECT_EQ(Calc(chart, 12, days, 0, 1).line(0)[5], 6.0);

    // First visible bar on 5 February: the sum starts at 1 January's first bar;
    // a hole adds nothing; bars from the end of the chart's bars have none.
    CTAObj later;
    std::vector<Rec> span;
    for (LONG d = 20231201; d <= 20240301; d = SimAddDays(d, 1))
        span.push_back({d, {1, 0, 0, N}});
    // Both are found by date rather than written as numbers. The span starts on 1 December, so
    // nJanuary comes to 31 and nVisible to 31 + 31 + 4 = 66.
    int nVisible = 0, nJanuary = 0;
    while (span[nVisible].nDate < 20240205)
        ++nVisible;
    while (span[nJanuary].nDate < 20240101)
        ++nJanuary;
    // The hole is 4 January. The sum is 1, 2, 3 on the three days before it, empty on the day and
    // 4 on 5 January, which shows that the hole neither counts nor starts the sum again.
    span[nJanuary + 3].nDate = 0;
    LoadMain(later, span, nVisible);
    Computed ytd = Calc(later, 7, span, 0, 2);
    ASSERT_TRUE(ytd.bDone);
    EXPECT_EQ(ytd.line(0)[nJanuary - 1], E);
    EXPECT_EQ(ytd.line(2)[nJanuary - 1], 0.0);
    EXPECT_EQ(ytd.line(0)[nJanuary], 1.0);
    EXPECT_EQ(ytd.line(0)[nJanuary + 3], E);
    EXPECT_EQ(ytd.line(0)[nJanuary + 4], 4.0);
    EXPECT_EQ(ytd.p->GetMaxParam(), 365);
    EXPECT_EQ(ytd.p->GetLineName(0, 2, 0, FALSE), "#44135#41155");
    EXPECT_EQ(ytd.p->GetLineName(0, 5, 0, FALSE), "#44135#41153");
    EXPECT_EQ(ytd.p->GetLineName(0, 2, 0, TRUE), "#41155");
    EXPECT_EQ(ytd.p->GetLineName(1, 2, 0, FALSE), "#41154");
    EXPECT_EQ(ytd.p->GetLineName(2, 2, 0, FALSE), "");
}

TEST_F(DataSeriesIndicatorsTest, PairedValuesDifferencesAndShares)
{
    // The two ids subtract in opposite directions: id 14 gives 8 - 5 = 3 and id 45 gives 5 - 8 =
    // -3.
    ExpectLine(Calc(chart, 14, Days({{5, 8}})).line(2), {3}, "14");
    ExpectLine(Calc(chart, 45, Days({{5, 8}})).line(2), {-3}, "45");
    // Both bars hold 4 and 1, yet the first shows a difference of 0; 4 - 1 = 3 appears from the
    // second bar on. Id 27 does the same and leaves a hole empty.
    ExpectLine(Calc(chart, 19, Days({{4, 1}, {4, 1}})).line(2), {0, 3}, "19");
    Computed r27 = Calc(chart, 27, {{20240102, {4, 1, N, N}}, {20240103, {4, 1, N, N}}, {0, {4, 1, N, N}}});
    ExpectLine(r27.line(2), {0, 3, E}, "27");
    EXPECT_EQ(r27.p->GetRecord(2)->GetDate(), 0);
    Computed avg = Calc(chart, 9, Days({{0.2, 0.4}}));
    ExpectLine(avg.line(0), {30}, "9");
    ExpectLine(avg.line(1), {20}, "9");
    ExpectLine(avg.line(2), {40}, "9");
    // This is the second value's part, 3 / (1 + 3) = 75. Two zeros, or 2 and -2, add up to 0 and
    // leave the bar empty, unlike id 105, which shows 50 for two zeros.
    ExpectLine(Calc(chart, 15, {{20240102, {1, 3, N, N}}, {20240103, {0, 0, N, N}}, {20240104, {2, -2, N, N}},
        {0, {1, 3, N, N}}}).line(0), {75, E, E, E}, "15");

    // Line 1 reaches the scale mirrored: lines 0 within 2..10, 1 within 1..8.
    Computed r45 = Calc(chart, 45, Days({{2, 1}, {10, 8}, {5, 3}}));
    double dMax = TA_RANGE_UNSET_MAX, dMin = TA_RANGE_UNSET_MIN;
    for (int nLine : {0, 1})
        r45.p->GetLineRange(0, 2, nLine, &dMax, &dMin);
    EXPECT_EQ(dMax, 10.0);
    EXPECT_EQ(dMin, -8.0);
}

TEST_F(DataSeriesIndicatorsTest, AValueAndItsChange)
{
    // The first bar has nothing to be compared with and stays empty; then 12 - 10 = 2 and 11 - 12
    // = -1.
    ExpectLine(Calc(chart, 1, Days({{10}, {12}, {11}}), 9).line(1), {E, 2, -1}, "1");
    // The first dated bar counts as a first bar: the 5 has no change, although two undated bars
    // come before it.
    std::vector<Rec> lead = Days({{0}, {0}, {5}, {7}, {4}});
    lead[0].nDate = lead[1].nDate = 0;
    ExpectLine(Calc(chart, 1, lead).line(1), {E, E, E, 2, -3}, "1 leading");
    // Id 2 takes the second value. The bar after the hole is compared with nothing, not with the 3
    // before the hole, so the first change is 6 - 4 = 2 on bar 3.
    std::vector<Rec> hole = Days({{0, 3}, {0, 0}, {0, 4}, {0, 6}});
    hole[1].nDate = 0;
    ExpectLine(Calc(chart, 2, hole).line(1), {E, E, E, 2}, "2");
    ExpectLine(Calc(chart, 2, hole).line(2), {0, 0, 0, 0}, "2 line 2");
    // Ids 17 and 18 show 0 on the very first bar where ids 1 and 2 show empty. After a hole id 18
    // is empty as well.
    ExpectLine(Calc(chart, 17, Days({{10}, {12}, {11}})).line(1), {0, 2, -1}, "17");
    ExpectLine(Calc(chart, 17, Days({{10}, {12}, {11}})).line(2), {E, E, E}, "17 line 2");
    ExpectLine(Calc(chart, 18, hole).line(1), {0, E, E, 2}, "18");
}

TEST_F(DataSeriesIndicatorsTest, SingleValues)
{
    ExpectLine(Calc(chart, 3, Days({{1, 2, 3.5, 4}})).line(0), {3.5}, "3");
    ExpectLine(Calc(chart, 4, Days({{1, 2, 3.5, 4}})).line(0), {4}, "4");
    ExpectLine(Calc(chart, 28, Days({{0.125}})).line(0), {12.5}, "28");
    // For id 41 a third value of 0 means no value and is left empty, while -3 is kept. Id 29 below
    // shows its 0 as 0.
    Computed r41 = Calc(chart, 41, Days({{1, 1, 0}, {1, 1, -3}}));
    ExpectLine(r41.line(0), {E, -3}, "41");
    ExpectLine(r41.line(1), {0, 0}, "41 line 1");
    ExpectLine(Calc(chart, 29, Days({{0}})).line(0), {0}, "29");
    Computed r21 = Calc(chart, 21, {{0, {5, N, N, N}}});
    ExpectLine(r21.line(1), {E}, "21");
    EXPECT_EQ(r21.p->GetRecord(0)->GetDate(), 0);
    EXPECT_TRUE(chart.CreateIndicator(36, 1, 0, 0, 0, "")->AllowNegativeScale(nullptr));

    // A missing bar leaves id 28's record as prepared.
    std::shared_ptr<CTAIndicator> p28 = chart.CreateIndicator(28, 1, 0, 0, 0, "");
    CTABarSeries bars;
    Fill(bars, Days({{0.5}, {0.25}}));
    ASSERT_TRUE(CalcFull(*p28, bars));
    bars.SetAt(1, nullptr);
    p28->SetBarCount(2);
    // Calc is called directly, since CalcFull would clear and prepare the records again. The 25.0
    // from the first run, 0.25 as a percentage, can only be left there if the null bar is passed
    // over.
    ASSERT_TRUE(p28->Calc(nullptr, &bars, 2, 1, 0));
    EXPECT_EQ(p28->GetRecord(1)->GetValue(0), 25.0);
}

TEST_F(DataSeriesIndicatorsTest, NamedEntriesTakeTheirNamesFromTheirTables)
{
    // The name of id 37 is the part of the text before the comma, so a text without one gives an
    // empty name.
    EXPECT_EQ(chart.CreateIndicator(37, 1, 0, 0, 0, "NOSUCH.TW,1")->GetLineName(0, 1, 0, FALSE), "NOSUCH.TW");
    EXPECT_EQ(chart.CreateIndicator(37, 1, 0, 0, 0, "NOCOMMA")->GetLineName(0, 1, 0, FALSE), "");
    ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(20240617, 10 * 3600000LL)));
    // The tables have to be loaded before the indicators below are made and asked for their names.
    // They are static, so they are freed at the end of the test, before the connection is closed.
    CStockKey::AddInfoData(8);
    CStockKey::AddInfoData(24);
    const std::shared_ptr<CTAIndicator> p38 = chart.CreateIndicator(38, 1, 0, 0, 0, "M1B");
    EXPECT_EQ(p38->GetLineName(0, 1, 0, FALSE), "總經貨幣供給M1B");
    EXPECT_EQ(p38->GetLineName(0, 1, 0, TRUE), "#62901");
    EXPECT_EQ(chart.CreateIndicator(38, 1, 0, 0, 0, "NOSUCH")->GetLineName(0, 1, 0, FALSE), "");
    EXPECT_EQ(chart.CreateIndicator(46, 1, 0, 0, 0, "USDTWD")->GetLineName(2, 1, 0, FALSE), "美元兌新台幣");
    CStockKey::FreeInfoData();
    ZNFini();
}

namespace {

// One row of expectations per id. nLines is what GetLineCount returns and may differ from the
// number of names: id 107 has one line but three names. Ids 37 to 40 and 46 have empty names
// because the test passes an empty name to the factory.
struct IdCase {
    UINT nID;
    int nLines;
    // Line names 0 to 2 and the one past them, as "#id" texts.
    const char* names[4];
};

// The factory's every data-series id; a single name serves every line.
const IdCase IDS[] = {
    {1, 2, {"#44129", "#41151", "", ""}}, {2, 2, {"#44130", "#41151", "", ""}},
    {3, 1, {"#44131", "#44131", "#44131", "#44131"}}, {4, 1, {"#44132", "#44132", "#44132", "#44132"}},
    {5, 2, {"#44133#41153", "#41154", "", ""}}, {6, 2, {"#44134#41153", "#41154", "", ""}},
    {7, 2, {"#44135#41153", "#41154", "", ""}}, {8, 2, {"#44136#41153", "#41154", "", ""}},
    {9, 3, {"#41144", "#41145", "#41146", ""}}, {10, 3, {"#41156", "#41157", "#41158", ""}},
    {11, 1, {"#44139", "#44139", "#44139", "#44139"}}, {12, 2, {"#44140#41153", "#41154", "", ""}},
    {13, 1, {"#44141", "#44141", "#44141", "#44141"}}, {14, 3, {"#40012", "#40014", "#41152", ""}},
    {15, 1, {"#44143", "#44143", "#44143", "#44143"}}, {16, 3, {"#41160", "#41161", "#41152", ""}},
    {17, 2, {"#44145", "#41152", "", ""}}, {18, 2, {"#44146", "#41152", "", ""}},
    {19, 3, {"#39011", "#39012", "#41152", ""}}, {20, 3, {"#40209", "#40210", "#41152", ""}},
    {21, 1, {"#44149", "#44149", "#44149", "#44149"}}, {22, 3, {"#41163", "#41164", "#41152", ""}},
    {23, 1, {"#44151", "#44151", "#44151", "#44151"}}, {24, 1, {"#44152", "#44152", "#44152", "#44152"}},
    {25, 1, {"#44153", "#44153", "#44153", "#44153"}}, {26, 3, {"#39257", "#39258", "#41152", ""}},
    {27, 3, {"#40018", "#40020", "#41152", ""}}, {28, 1, {"#44156", "#44156", "#44156", "#44156"}},
    {29, 1, {"#44157", "#44157", "#44157", "#44157"}}, {30, 1, {"#44158", "#44158", "#44158", "#44158"}},
    {31, 2, {"#44159", "#41166", "", ""}}, {32, 1, {"#44160", "#44160", "#44160", "#44160"}},
    {33, 1, {"#44161", "#44161", "#44161", "#44161"}}, {34, 1, {"#44162", "#44162", "#44162", "#44162"}},
    {35, 1, {"#44163", "#44163", "#44163", "#44163"}}, {36, 1, {"#44164", "#44164", "#44164", "#44164"}},
    {37, 1, {"", "", "", ""}}, {38, 1, {"", "", "", ""}}, {39, 1, {"", "", "", ""}}, {40, 1, {"", "", "", ""}},
    {41, 1, {"#44218", "#44218", "#44218", "#44218"}}, {42, 1, {"#44219", "#44219", "#44219", "#44219"}},
    {43, 1, {"#44220", "#44220", "#44220", "#44220"}}, {44, 1, {"#44222", "#44222", "#44222", "#44222"}},
    {45, 3, {"#37143", "#37144", "#41154", ""}}, {46, 1, {"", "", "", ""}},
    {101, 1, {"#44183", "#44183", "#44183", "#44183"}}, {102, 1, {"#44184", "#44184", "#44184", "#44184"}},
    {103, 1, {"#44185", "#44185", "#44185", "#44185"}}, {105, 2, {"#44187", "#442172", "", ""}},
    {106, 1, {"#44188", "#44188", "#44188", "#44188"}}, {107, 1, {"#441892", "#441890", "#441890", ""}},
    {201, 1, {"#44169", "#44169", "#44169", "#44169"}}, {202, 1, {"#44170", "#44170", "#44170", "#44170"}},
    {203, 1, {"#44171", "#44171", "#44171", "#44171"}}, {204, 1, {"#44172", "#44172", "#44172", "#44172"}},
    {205, 1, {"#44173", "#44173", "#44173", "#44173"}}, {206, 1, {"#44174", "#44174", "#44174", "#44174"}},
    {207, 1, {"#44175", "#44175", "#44175", "#44175"}}, {208, 1, {"#44176", "#44176", "#44176", "#44176"}},
    {209, 1, {"#44177", "#44177", "#44177", "#44177"}}, {210, 1, {"#44178", "#44178", "#44178", "#44178"}},
    {211, 1, {"#44179", "#44179", "#44179", "#44179"}}, {212, 1, {"#44180", "#44180", "#44180", "#44180"}},
    {213, 1, {"#44181", "#44181", "#44181", "#44181"}}, {214, 1, {"#44232", "#44232", "#44232", "#44232"}},
};

} // namespace

// Leading undated bars, a hole, zero values and one to four values a record:
// every id computes in full, a tick gives exactly the full result, and the
// title entry and line names are its own.
TEST_F(DataSeriesIndicatorsTest, EveryIdThroughTheFactoryAndBothPasses)
{
    // Ids 1 to 46, six from 101 to 107 without 104, and 201 to 214 make 46 + 6 + 14 = 66. The
    // check catches a row dropped or added by accident.
    ASSERT_EQ(std::size(IDS), 66u);
    std::vector<Rec> recs;
    for (int i = 0; i < 40; ++i) {
        // 37 leaves 4 when divided by 11, so x takes each of the values 1 to 11 once in eleven
        // bars without being sorted. Bar 1 has x = 5 and the values 5, 7, 1.67 and 3. No value is
        // 0 here; the special bars are set below.
        const double x = 1.0 + (i * 37 % 11);
        recs.push_back({SimAddDays(20231220, i), {x, 12 - x, x / 3, 2 + x / 5}});
    }
    recs[0].nDate = recs[1].nDate = 0;
    recs[15].nDate = 0;
    // Bar 20 keeps its date, so its zeros reach the divisions instead of being passed over as a
    // hole.
    recs[20] = {recs[20].nDate, {0, 0, 0, 0}};
    recs[30] = {recs[30].nDate, {4, N, N, N}};
    recs[31] = {recs[31].nDate, {4, 2, N, N}};
    recs[32] = {recs[32].nDate, {4, 2, 1, N}};
    LoadMain(chart, recs, 5);
    CTABarSeries bars;
    Fill(bars, recs);
    for (const IdCase& c : IDS) {
        const std::string what = "id " + std::to_string(c.nID);
        std::shared_ptr<CTAIndicator> full = chart.CreateIndicator(c.nID, 1, 2, 0, 0, "");
        ASSERT_TRUE(full) << what;
        EXPECT_EQ(full->GetID(), c.nID) << what;
        EXPECT_EQ(full->GetLineCount(), c.nLines) << what;
        ASSERT_TRUE(CalcFull(*full, bars)) << what;
        // A second indicator with its own records runs the full pass and then a tick with one
        // changed bar. That prepares bars 38 and 39 of the 40 again, and as no bar has changed,
        // the result has to be the same.
        std::shared_ptr<CTAIndicator> tick = chart.CreateIndicator(c.nID, 1, 2, 0, 0, "");
        ASSERT_TRUE(CalcFull(*tick, bars)) << what;
        ASSERT_TRUE(CalcTick(*tick, bars, 1)) << what;
        for (int i = 0; i < full->GetRecordCount(); ++i) {
            // Compares all four values, including those past the id's own lines. The empty value
            // is itself finite, so the finite check also passes on empty bars and fails only on an
            // infinity or a NaN.
            for (UINT k = 0; k < 4; ++k) {
                const double v = full->GetRecord(i)->GetValue(k);
                ASSERT_EQ(tick->GetRecord(i)->GetValue(k), v) << what << " bar " << i << " line " << k;
                ASSERT_TRUE(std::isfinite(v)) << what << " bar " << i << " line " << k;
            }
            // Id 11 has no date test and shows its ratio on undated bars too, so it is left out
            // here.
            if (recs[static_cast<size_t>(i)].nDate == 0 && c.nID != 11) {
                EXPECT_EQ(full->GetRecord(i)->GetValue(0), E) << what << " bar " << i;
            }
        }
        // Without an array to write to, the call returns 0. With one it fills a single entry and
        // moves the cursor on by one, so that several indicators can append to the same list.
        TA_TITLE_ITEM* pNone = nullptr;
        EXPECT_EQ(full->GetTitleItems(&pNone), 0) << what;
        TA_TITLE_ITEM items[2];
        TA_TITLE_ITEM* pCursor = items;
        ASSERT_EQ(full->GetTitleItems(&pCursor), 1) << what;
        EXPECT_EQ(pCursor, items + 1) << what;
        EXPECT_EQ(items[0].crColor, chart.GetColor(21)) << what;
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(full->GetLineName(k, 1, 0, FALSE), c.names[k]) << what << " line " << k;
    }
}
