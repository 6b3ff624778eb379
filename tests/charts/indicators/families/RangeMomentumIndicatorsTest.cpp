// Every range and momentum indicator through the chart's passes: made by the
// factory with its defaults, computed in full, brought up to date by ticks
// and window moves, and fed the series that break careless code.
#include "charts/TAObj.h"
#include "charts/indicators/TAIndicator.h"

#include "ChartPasses.h"
#include "../BarFixture.h"
#include "../PriceWalk.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <string>

namespace {

const double E = TA_EMPTY_VALUE;

struct IndicatorCase {
    UINT nID;
    int p[3];
    int nMaxParam;
    int nLines;
    // The first bar whose line 0 holds a value after a full calculation.
    int nWarm;
    // Rows move with the bars' window instead of being computed again.
    bool bMoves;
    // All parameters 0: the calculation's FALSE, or empty lines.
    bool bZeroFails;
};

// Defaults of the parameter table; 2 in each where the chart settings answer.
const IndicatorCase CASES[] = {
    {1005, {26, 0, 0}, 420, 1, 25, true, false},  {1006, {26, 0, 0}, 420, 1, 25, true, false},
    {1007, {5, 10, 20}, 20, 3, 4, true, false},   {1008, {3, 6, 0}, 6, 1, 5, true, false},
    {1009, {5, 10, 0}, 10, 1, 9, true, false},    {1010, {10, 0, 0}, 20, 2, 10, true, false},
    {1011, {10, 0, 0}, 21, 1, 20, true, false},   {1012, {14, 28, 42}, 42, 3, 13, true, false},
    {1013, {14, 0, 0}, 420, 3, 13, false, false}, {1014, {14, 0, 0}, 270, 1, 13, false, false},
    {1015, {12, 24, 0}, 25, 2, 12, true, false},  {1016, {14, 28, 42}, 83, 3, 26, true, false},
    {1017, {2, 2, 2}, 2, 1, 1, true, false},      {1018, {2, 2, 2}, 420, 1, 0, false, false},
    {1019, {2, 2, 2}, 2, 1, 1, true, false},      {1021, {14, 0, 0}, 14, 1, 13, false, false},
    {1022, {10, 0, 0}, 16, 1, 15, true, true},    {1023, {9, 25, 0}, 25, 1, 33, false, false},
    {1024, {10, 0, 0}, 10, 1, 10, true, false},   {1025, {12, 12, 0}, 24, 2, 12, false, false},
    {1026, {9, 15, 0}, 420, 2, 9, false, false},  {1027, {42, 0, 0}, 420, 1, 42, true, false},
    {1028, {2, 2, 2}, 420, 1, 0, false, false},   {1029, {10, 10, 0}, 20, 1, 19, true, true},
};

std::string Name(const IndicatorCase& c)
{
    return "id " + std::to_string(c.nID);
}

class RangeMomentumIndicatorsTest : public ::testing::Test {
protected:
    std::shared_ptr<CTAIndicator> Make(const IndicatorCase& c)
    {
        return chart.CreateIndicator(c.nID, 1, c.p[0], c.p[1], c.p[2], "");
    }
    static void ExpectSame(CTAIndicator& a, CTAIndicator& b, const std::string& what)
    {
        ExpectEveryLineSame(a, b, what);
    }
    static void ExpectSane(CTAIndicator& indicator, double dLimit, const std::string& what)
    {
        ExpectSaneValues(indicator, dLimit, what, indicator.GetLineCount());
    }

    CTAObj chart;
};

TEST_F(RangeMomentumIndicatorsTest, DefaultsAndAFullCalculation)
{
    const CPriceWalk walk(600);
    CTABarSeries bars;
    walk.Fill(bars);
    for (const IndicatorCase& c : CASES) {
        std::shared_ptr<CTAIndicator> indicator = Make(c);
        ASSERT_TRUE(indicator) << Name(c);
        EXPECT_EQ(indicator->GetMaxParam(), c.nMaxParam) << Name(c);
        EXPECT_EQ(indicator->GetLineCount(), c.nLines) << Name(c);
        ASSERT_TRUE(CalcFull(*indicator, bars)) << Name(c);
        for (int i = 0; i < c.nWarm; ++i)
            EXPECT_EQ(indicator->GetRecord(i)->GetValue(0), E) << Name(c) << " bar " << i;
        for (int i = c.nWarm; i < 600; ++i)
            ASSERT_NE(indicator->GetRecord(i)->GetValue(0), E) << Name(c) << " bar " << i;
        ExpectSane(*indicator, 1e9, Name(c));
    }
}

// The parameters the classes fix, whatever the record brought.
TEST_F(RangeMomentumIndicatorsTest, FixedParametersReplaceTheRecords)
{
    EXPECT_EQ(chart.CreateIndicator(1013, 1, 14, 5, 0, "")->GetParam(1), 270);
    EXPECT_EQ(chart.CreateIndicator(1014, 1, 14, 5, 5, "")->GetParam(2), 270);
    EXPECT_EQ(chart.CreateIndicator(1018, 1, 5, 0, 0, "")->GetParam(0), 420);
}

// A tick on the last bar, a new bar, and a change reaching every bar each
// leave exactly what a full calculation over the same bars gives; so does an
// undated bar in the middle of the series.
TEST_F(RangeMomentumIndicatorsTest, TicksEqualAFullCalculation)
{
    for (const bool bUndated : {false, true}) {
        const CPriceWalk walk(200, 11);
        CTABarSeries bars;
        walk.Fill(bars);
        if (bUndated)
            bars.GetAt(120)->SetDate(0);
        for (const IndicatorCase& c : CASES) {
            const std::string what = Name(c) + (bUndated ? " undated bar" : "");
            std::shared_ptr<CTAIndicator> tick = Make(c);
            ASSERT_TRUE(CalcFull(*tick, bars)) << what;
            CTABarSeries work;
            walk.Fill(work);
            if (bUndated)
                work.GetAt(120)->SetDate(0);
            for (int nStep = 0; nStep < 3; ++nStep) {
                const int n = work.GetSize();
                int nChanged = 0;
                if (nStep == 1) {
                    work.SetSize(n + 1);
                    work.SetAt(n, new CTABar(30000101, 0, 60000, 60090, 59950, 60010, 500.0));
                    nChanged = 1;
                } else {
                    const CTABarRef pLast = work.GetAt(n - 1);
                    pLast->SetClose(pLast->GetClose() + 37);
                    pLast->SetHigh(pLast->GetHigh() + 60);
                    nChanged = nStep == 2 ? n : 0;
                }
                ASSERT_TRUE(CalcTick(*tick, work, nChanged)) << what << " step " << nStep;
                std::shared_ptr<CTAIndicator> full = Make(c);
                ASSERT_TRUE(CalcFull(*full, work)) << what;
                ExpectSame(*tick, *full, what + " step " + std::to_string(nStep));
            }
            ExpectSane(*tick, 1e9, what);
        }
    }
}

// The window moves five bars right: the rows kept and the rows computed
// again are those a new calculation over the moved window makes.
TEST_F(RangeMomentumIndicatorsTest, MovedRowsEqualANewCalculation)
{
    const CPriceWalk walk(305, 5);
    CTABarSeries before;
    CTABarSeries after;
    before.SetSize(300);
    after.SetSize(300);
    for (int i = 0; i < 305; ++i) {
        const size_t k = static_cast<size_t>(i);
        auto bar = [&] {
            return new CTABar(20000101 + i, 0, static_cast<LONG>(walk.open[k]), static_cast<LONG>(walk.high[k]),
                              static_cast<LONG>(walk.low[k]), static_cast<LONG>(walk.close[k]), walk.volume[k]);
        };
        if (i < 300)
            before.SetAt(i, bar());
        if (i >= 5)
            after.SetAt(i - 5, bar());
    }
    for (const IndicatorCase& c : CASES) {
        std::shared_ptr<CTAIndicator> moved = Make(c);
        ASSERT_TRUE(CalcFull(*moved, before)) << Name(c);
        moved->SetBarCount(300);
        const BOOL bMoved = moved->ShiftValues(nullptr, &after, 300, 5, 0);
        EXPECT_EQ(bMoved != FALSE, c.bMoves) << Name(c);
        if (!bMoved)
            continue;
        ASSERT_TRUE(CalcTick(*moved, after, 5)) << Name(c);
        std::shared_ptr<CTAIndicator> fresh = Make(c);
        ASSERT_TRUE(CalcFull(*fresh, after)) << Name(c);
        ExpectSame(*moved, *fresh, Name(c) + " moved");
    }
}

// Periods of 0 from a stored page, a series shorter than the periods, one
// bar, and the largest prices: no failure beyond the calculation's own, nothing
// divided by 0, nothing out of range.
TEST_F(RangeMomentumIndicatorsTest, DegenerateParametersAndSeries)
{
    for (const IndicatorCase& c : CASES) {
        std::shared_ptr<CTAIndicator> zero = chart.CreateIndicator(c.nID, 1, 0, 0, 0, "");
        const CPriceWalk walk(60, 3);
        CTABarSeries bars;
        walk.Fill(bars);
        EXPECT_EQ(CalcFull(*zero, bars) == FALSE, c.bZeroFails) << Name(c);
        // The accumulations have no period, and the ratio's first bar is not one.
        if (!c.bZeroFails && c.nID != 1018 && c.nID != 1019 && c.nID != 1028) {
            for (int i = 0; i < 60; ++i)
                EXPECT_EQ(zero->GetRecord(i)->GetValue(0), E) << Name(c) << " bar " << i;
        }

        std::shared_ptr<CTAIndicator> indicator = Make(c);
        CTABarSeries shortBars;
        FillCloses(shortBars, {100, 104, 101});
        ASSERT_TRUE(CalcFull(*indicator, shortBars)) << Name(c);
        ExpectSane(*indicator, 1e9, Name(c) + " short");
        if (c.nWarm > 3) {
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(indicator->GetRecord(i)->GetValue(0), E) << Name(c) << " short bar " << i;
        }
        FillCloses(shortBars, {100});
        ASSERT_TRUE(CalcFull(*indicator, shortBars)) << Name(c) << " one bar";
        EXPECT_TRUE(CalcTick(*indicator, shortBars, 0)) << Name(c) << " one bar";

        CTABarSeries largest;
        largest.SetSize(80);
        for (int i = 0; i < 80; ++i) {
            const LONG lClose = INT_MAX - 3 * (i % 7);
            largest.SetAt(i, new CTABar(20000101 + i, 0, INT_MAX - 10, INT_MAX, i % 2 ? 1 : INT_MAX - 20, lClose,
                                        1e9));
        }
        ASSERT_TRUE(CalcFull(*indicator, largest)) << Name(c) << " largest";
        ExpectSane(*indicator, 1e15, Name(c) + " largest");
    }
    CTABarSeries none;
    for (const IndicatorCase& c : CASES)
        EXPECT_FALSE(Make(c)->Calc(nullptr, &none, 0, 0, 0)) << Name(c);
}

TEST_F(RangeMomentumIndicatorsTest, TitleItemMovesTheCursorByOne)
{
    TA_TITLE_ITEM items[2];
    for (const IndicatorCase& c : CASES) {
        std::shared_ptr<CTAIndicator> indicator = Make(c);
        TA_TITLE_ITEM* pCursor = items;
        EXPECT_EQ(indicator->GetTitleItems(&pCursor), 1) << Name(c);
        EXPECT_EQ(pCursor, items + 1) << Name(c);
        TA_TITLE_ITEM* pNone = nullptr;
        EXPECT_EQ(indicator->GetTitleItems(&pNone), 0) << Name(c);
    }
}

} // namespace
