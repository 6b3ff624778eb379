// The range and momentum calculations on small hand-made series: the edge
// cases of their definitions, where TA-Lib defines them otherwise, and the
// divisions by 0 and empty values a plain transcription would let through.
#include "charts/indicators/families/DirectionalCalc.h"
#include "charts/indicators/families/MomentumCalc.h"
#include "charts/indicators/families/OscillatorCalc.h"
#include "charts/indicators/families/SmoothedCalc.h"
#include "charts/indicators/families/TrueRangeCalc.h"
#include "charts/indicators/families/WindowRatioCalc.h"

#include "../BarFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

const double E = TA_EMPTY_VALUE;

struct Ohlc {
    LONG o, h, l, c;
};

// Dated bars (20240101 + i) of the given prices.
void FillBars(CTABarSeries& bars, const std::vector<Ohlc>& prices)
{
    bars.RemoveAll();
    bars.SetSize(static_cast<int>(prices.size()));
    for (size_t i = 0; i < prices.size(); ++i) {
        const Ohlc& p = prices[i];
        bars.SetAt(static_cast<int>(i), new CTABar(20240101 + static_cast<LONG>(i), 0, p.o, p.h, p.l, p.c, 100.0));
    }
}

using Calc = std::function<BOOL(CTABarSeries*, CTAValueSeries*, const CArray<int, int>&)>;

template <BOOL (*CALC)(CTABarSeries*, CTAValueSeries*, const CArray<int, int>&, int, int)>
Calc Whole()
{
    return [](CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam) {
        return CALC(pBars, pValues, arParam, 0, pBars->GetSize());
    };
}

// One line of a calculation over bars, the values prepared afresh.
std::vector<double> LineOf(const Calc& calc, CTABarSeries& bars, std::initializer_list<int> list, UINT nLine)
{
    CTAValueSeries values;
    CArray<int, int> params;
    PrepareAll(bars, values);
    Params(params, list);
    EXPECT_TRUE(calc(&bars, &values, params));
    return Line(values, nLine);
}

void ExpectLine(const std::vector<double>& got, const std::vector<double>& want, const std::string& what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) {
        if (want[i] == E || got[i] == E)
            EXPECT_EQ(got[i], want[i]) << what << " bar " << i;
        else
            EXPECT_NEAR(got[i], want[i], 1e-9) << what << " bar " << i;
    }
}

const std::vector<Ohlc> FLAT(40, Ohlc{100, 100, 100, 100});

// A line of nSize values v, the first nWarm of them empty.
std::vector<double> Warm(int nWarm, double v, int nSize = 40)
{
    std::vector<double> line(static_cast<size_t>(nSize), v);
    std::fill_n(line.begin(), nWarm, E);
    return line;
}

} // namespace

// Hand cases of the window ratios and differences: each row a calculation, a
// series, the parameters, a line, and the line it must give.
TEST(RangeMomentumCalcTest, HandCases)
{
    CTABarSeries closes;
    FillCloses(closes, {10, 10, 10, 10, 12});
    CTABarSeries psy;
    FillCloses(psy, {10, 11, 12, 11, 13});
    CTABarSeries atr;
    FillBars(atr, {{9, 10, 8, 9}, {11, 12, 9, 11}, {10, 11, 10, 10}});
    CTABarSeries flat;
    FillBars(flat, FLAT);
    struct Case {
        const char* what;
        Calc calc;
        CTABarSeries* pBars;
        std::initializer_list<int> params;
        UINT nLine;
        std::vector<double> want;
    } cases[] = {
        {"BIAS of 5", Whole<CalcBIAS>(), &closes, {5, 0, 2}, 0, {E, E, E, E, 100.0 * 5 * (12 - 10.4) / 52}},
        {"BIAS of 0", Whole<CalcBIAS>(), &closes, {5, 0, 2}, 1, {E, E, E, E, E}},
        {"BIAS difference", Whole<CalcBIASDiff>(), &closes, {2, 3, 0}, 0,
         {E, E, 0.0, 0.0, 100.0 * 2 * (12 - 11.0) / 22 - 100.0 * 3 * (12 - 32.0 / 3) / 32}},
        {"PSY of 3", Whole<CalcPSY>(), &psy, {3, 0, 0}, 0, {E, E, E, 200.0 / 3, 200.0 / 3}},
        {"PSY of 0", Whole<CalcPSY>(), &psy, {3, 0, 0}, 1, {E, E, E, E, E}},
        {"ATR of 3", Whole<CalcATR>(), &atr, {3, 0, 0}, 0, {E, E, 2.0}},
        {"ATR running sum", Whole<CalcATR>(), &atr, {3, 0, 0}, 4, {2.0, 5.0, 6.0}},
        {"flat %R", Whole<CalcWR>(), &flat, {5, 5, 5}, 0, Warm(4, -50.0)},
        {"flat CCI", Whole<CalcCCI>(), &flat, {3, 3, 3}, 0, Warm(4, 0.0)},
        {"flat VHF", Whole<CalcVHF>(), &flat, {5, 0, 0}, 0, Warm(5, 1.0)},
        // No range: every ratio 0.0, not 0 / 0.
        {"flat mass index", Whole<CalcMassIndex>(), &flat, {3, 5, 0}, 0, Warm(7, 0.0)},
        {"flat TRIX", Whole<CalcTRIX>(), &flat, {4, 0, 0}, 0, Warm(4, 0.0)},
        {"flat BIAS", Whole<CalcBIAS>(), &flat, {5, 5, 5}, 2, Warm(4, 0.0)},
    };
    for (const Case& c : cases)
        ExpectLine(LineOf(c.calc, *c.pBars, c.params, c.nLine), c.want, c.what);
}

// CCI takes each bar's distance from its own average, not from the current
// one as TA-Lib does: over typical prices 1, 2, 3, 4 with n = 2 the averages
// are 1.5, 2.5, 3.5, each bar 0.5 off its own, so bar 2 reads 0.5 / (0.015 x 0.5).
TEST(RangeMomentumCalcTest, CCIMeasuresEachBarAgainstItsOwnAverage)
{
    CTABarSeries bars;
    FillBars(bars, {{1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}, {4, 4, 4, 4}});
    ExpectLine(LineOf(Whole<CalcCCI>(), bars, {2, 0, 0}, 0), {E, E, 0.5 / (0.015 * 0.5), 0.5 / (0.015 * 0.5)}, "CCI");
}

// ATR is the simple average of the true range; TA_ATR's Wilder smoothing of
// the same ranges would read 2.5 at bar 3 here, not 2.0.
TEST(RangeMomentumCalcTest, ATRIsASimpleAverageAndGapsWidenTheRange)
{
    CTABarSeries bars;
    // A gap up (low 20 above the close 10), then a gap down (high 12 below 20).
    FillBars(bars, {{10, 10, 10, 10}, {20, 22, 20, 20}, {12, 12, 11, 12}, {12, 13, 11, 12}});
    ExpectLine(LineOf(Whole<CalcATR>(), bars, {2, 0, 0}, 3), {0.0, 12.0, 9.0, 2.0}, "true range");
    ExpectLine(LineOf(Whole<CalcATR>(), bars, {2, 0, 0}, 0), {E, 6.0, 10.5, 5.5}, "ATR");
}

TEST(RangeMomentumCalcTest, EnergyRatios)
{
    CTABarSeries bars;
    // Bars 0 and 1 open at their lows; bar 3 closes at 0.
    FillBars(bars, {{10, 12, 10, 11}, {11, 14, 11, 13}, {13, 15, 12, 14}, {14, 16, 14, 0}});
    ExpectLine(LineOf(Whole<CalcAR>(), bars, {2, 0, 0}, 0), {E, 1000.0, 500.0, -1.0}, "AR");
    ExpectLine(LineOf(Whole<CalcAR>(), bars, {2, 0, 0}, 1), {0.0, 0.0, 0.0, 0.0}, "AR line 1");
    // BR at bar 1 sums bar 1 alone: (14 - 11) / (11 - 11).
    ExpectLine(LineOf(Whole<CalcBR>(), bars, {2, 0, 0}, 0), {E, 1000.0, 500.0, -1.0}, "BR");
}

TEST(RangeMomentumCalcTest, PerBarOscillators)
{
    CTABarSeries bars;
    // Open at the low and close at the high; the reverse; no range; close 0.
    FillBars(bars, {{10, 20, 10, 20}, {20, 20, 10, 10}, {15, 15, 15, 15}, {15, 16, 14, 0}});
    ExpectLine(LineOf(Whole<CalcADOsc>(), bars, {1, 0, 0}, 0), {100.0, 0.0, 50.0, E}, "A/D oscillator");
    ExpectLine(LineOf(Whole<CalcADOsc>(), bars, {0, 0, 0}, 0), {E, E, E, E}, "A/D oscillator off");

    CTABarSeries ratio;
    // Gap up; high at the previous close; gap down without range; no range at the close.
    FillBars(ratio, {{10, 10, 10, 10}, {12, 14, 12, 13}, {13, 13, 11, 12}, {9, 9, 9, 9}, {9, 9, 9, 9}});
    ExpectLine(LineOf(Whole<CalcHighToTrueRange>(), ratio, {2, 0, 0}, 0), {E, 100.0, 0.0, -100.0, 0.0},
               "high to true range");
}

TEST(RangeMomentumCalcTest, MomentumWarmUps)
{
    CTABarSeries bars;
    std::vector<LONG> closes;
    for (int i = 0; i < 30; ++i)
        closes.push_back(100 + i * i);
    FillCloses(bars, closes);
    const std::vector<double> mtm = LineOf(Whole<CalcMTM>(), bars, {10, 0, 0}, 1);
    EXPECT_EQ(mtm[18], E);
    double dSum = 0;
    for (int i = 10; i < 20; ++i)
        dSum += closes[static_cast<size_t>(i)] - closes[static_cast<size_t>(i - 10)];
    EXPECT_EQ(mtm[19], dSum / 10);
    const std::vector<double> acceleration = LineOf(Whole<CalcAcceleration>(), bars, {10, 0, 0}, 0);
    EXPECT_EQ(acceleration[19], E);
    EXPECT_EQ(acceleration[20], 200.0);
    const std::vector<double> dpo = LineOf(Whole<CalcDPO>(), bars, {10, 0, 0}, 0);
    EXPECT_EQ(dpo[14], E);
    double dAverage = 0;
    for (int i = 0; i < 10; ++i)
        dAverage += closes[static_cast<size_t>(i)];
    EXPECT_NEAR(dpo[15], closes[15] - dAverage / 10, 1e-9);
    const std::vector<double> change = LineOf(Whole<CalcMAChange>(), bars, {10, 10, 0}, 0);
    EXPECT_EQ(change[18], E);
    EXPECT_NE(change[19], E);
    const std::vector<double> roc = LineOf(Whole<CalcROC>(), bars, {12, 12, 0}, 1);
    EXPECT_EQ(roc[23], E);
    EXPECT_NE(roc[24], E);
    EXPECT_EQ(LineOf(Whole<CalcROC>(), bars, {12, 12, 0}, 2)[12], (closes[12] - 100.0) / 100.0);
    FillCloses(bars, {0, 5, 5});
    ExpectLine(LineOf(Whole<CalcPriceRatio>(), bars, {1, 0, 0}, 0), {E, 1.0, 100.0}, "price ratio");
}

// Divisions by 0 a plain transcription makes: the closes of a window summing
// to 0, a triple average of 0, an oscillator period of 0.
TEST(RangeMomentumCalcTest, DivisionsByZeroGiveEmptyValues)
{
    CTABarSeries zeros;
    FillBars(zeros, std::vector<Ohlc>(30, Ohlc{0, 0, 0, 0}));
    for (double v : LineOf(Whole<CalcBIAS>(), zeros, {5, 5, 5}, 0))
        EXPECT_EQ(v, E);
    for (double v : LineOf(Whole<CalcTRIX>(), zeros, {3, 3, 0}, 0))
        EXPECT_EQ(v, E);
    CTABarSeries bars;
    FillCloses(bars, {10, 11, 12, 13, 14, 15});
    for (double v : LineOf([](CTABarSeries* b, CTAValueSeries* v, const CArray<int, int>& p) {
             return CalcOSC(b, v, p, 0, 0, b->GetSize());
         }, bars, {0, 3, 0}, 0))
        EXPECT_EQ(v, E);
}

// Directional movement: the seed, the warm-up, and a true range that stays 0.
TEST(RangeMomentumCalcTest, DirectionalMovementSeedAndFlatBars)
{
    CTABarSeries bars;
    FillBars(bars, std::vector<Ohlc>(10, Ohlc{1000000, 1000000, 1000000, 1000000}));
    CTAValueSeries values;
    CArray<int, int> params;
    PrepareAll(bars, values);
    Params(params, {14, 0, 0});
    ASSERT_TRUE(CalcDMI(&bars, &values, params));
    EXPECT_EQ(values.GetAt(0)->GetValue(4), 100.0);
    EXPECT_EQ(values.GetAt(0)->GetValue(6), 500.0);
    EXPECT_EQ(values.GetAt(0)->GetValue(3), E);
    Params(params, {3, 0, 0});
    PrepareAll(bars, values);
    ASSERT_TRUE(CalcDMI(&bars, &values, params));
    EXPECT_EQ(values.GetAt(1)->GetValue(0), E);
    EXPECT_NEAR(values.GetAt(5)->GetValue(0), 20.0, 1e-4);
    EXPECT_NEAR(values.GetAt(5)->GetValue(2), 20.0 * std::pow(2.0 / 3, 5), 1e-4);

    // A first close of 0 and no range since: no direction, not 0 / 0.
    FillBars(bars, std::vector<Ohlc>(10, Ohlc{0, 0, 0, 0}));
    PrepareAll(bars, values);
    ASSERT_TRUE(CalcDMI(&bars, &values, params));
    for (int i = 2; i < 10; ++i) {
        EXPECT_EQ(values.GetAt(i)->GetValue(0), 0.0) << i;
        EXPECT_NEAR(values.GetAt(i)->GetValue(2), 20.0 * std::pow(2.0 / 3, i), 1e-12) << i;
    }
}

// The oscillator of a skipped bar and of a series whose first bar is undated
// is empty, not +DI - -DI of two empty values.
TEST(RangeMomentumCalcTest, DMIOscillatorOfSkippedBarsIsEmpty)
{
    CTABarSeries bars;
    std::vector<LONG> closes;
    for (int i = 0; i < 20; ++i)
        closes.push_back(1000 + (i % 5) * 7);
    FillCloses(bars, closes);
    bars.GetAt(10)->SetDate(0);
    CTAValueSeries values;
    CArray<int, int> params;
    PrepareAll(bars, values);
    Params(params, {3, 0, 270});
    ASSERT_TRUE(CalcDMIOsc(&bars, &values, params));
    for (int i : {10, 11}) {
        EXPECT_EQ(values.GetAt(i)->GetValue(0), E) << i;
        EXPECT_EQ(values.GetAt(i)->GetValue(1), E) << i;
    }
    EXPECT_NE(values.GetAt(12)->GetValue(0), E);
    bars.GetAt(0)->SetDate(0);
    PrepareAll(bars, values);
    ASSERT_TRUE(CalcDMIOsc(&bars, &values, params));
    for (double v : Line(values, 0))
        EXPECT_EQ(v, E);
}

TEST(RangeMomentumCalcTest, WilliamsAccumulation)
{
    CTABarSeries bars;
    FillBars(bars, {{10, 10, 10, 10}, {12, 13, 11, 12}, {11, 12, 10, 11}, {11, 11, 11, 11}});
    CTAValueSeries values;
    CArray<int, int> params;
    Params(params, {420, 0, 0});
    for (const auto& [nLast, want] : {std::pair<int, std::vector<double>>{3, {0, 2, 1, 1}}, {422, {0, 0, -1, -1}}}) {
        bars.SetLastVisible(nLast);
        PrepareAll(bars, values);
        ASSERT_TRUE(CalcWAD(&bars, &values, params));
        ExpectLine(Line(values, 1), want, "WAD from " + std::to_string(nLast));
    }
    EXPECT_FALSE(CalcWADInstant(&bars, &values, params, 4, 3, 4));

    // The yearly sum starts at its first bar; an undated bar adds nothing
    // and the sum carries over it.
    FillBars(bars, {{10, 10, 10, 10}, {10, 10, 10, 10}, {12, 13, 11, 12}, {11, 12, 10, 11}, {11, 11, 11, 11},
                    {13, 14, 9, 13}});
    bars.GetAt(4)->SetDate(0);
    PrepareAll(bars, values);
    ASSERT_TRUE(CalcYearWAD(&bars, &values, params, 1));
    ExpectLine(Line(values, 0), {E, 0, 2, 1, E, 1 + (13 - 9)}, "yearly WAD");
}
