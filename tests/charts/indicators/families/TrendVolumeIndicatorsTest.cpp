// Every volume indicator, the tower, the three-line break and the trend
// overlays through the chart's passes: made by the factory with their
// defaults, computed in full, brought up to date by ticks and window moves,
// and fed the series that break careless code.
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
    // All parameters 0: the calculation fails, or line 0 stays empty.
    bool bZeroFails;
    bool bZeroEmpty;
};

// The chart settings' defaults: the parameter table's, 2 in each elsewhere.
const IndicatorCase CASES[] = {
    {1020, {3, 0, 0}, 420, 2, 0, false, false, false},   {1031, {3, 0, 0}, 420, 2, 0, false, true, false},
    {2001, {5, 10, 2}, 10, 3, 0, false, false, false},   {2002, {2, 2, 2}, 300, 1, 0, false, false, false},
    {2003, {2, 2, 2}, 2, 1, 0, true, false, false},      {2004, {2, 2, 2}, 420, 1, 0, false, false, false},
    {2005, {26, 0, 0}, 420, 1, 26, false, false, true},  {2006, {2, 2, 2}, 2, 1, 1, true, false, false},
    {2007, {2, 2, 2}, 2, 1, 0, true, false, false},      {2008, {2, 2, 2}, 420, 1, 0, false, false, false},
    {2009, {2, 2, 2}, 420, 1, 0, false, false, false},   {2010, {14, 0, 0}, 14, 2, 1, false, true, false},
    {2011, {6, 0, 0}, 6, 1, 6, false, false, true},      {2012, {2, 2, 2}, 420, 1, 0, false, false, false},
    {2013, {2, 2, 2}, 420, 1, 0, false, false, false},   {2014, {2, 2, 2}, 420, 1, 0, false, false, false},
    {2015, {2, 2, 2}, 420, 1, 0, false, false, false},   {2016, {12, 0, 0}, 12, 1, 12, true, false, true},
    {2017, {10, 0, 0}, 10, 1, 9, false, true, false},    {3007, {0, 0, 0}, 420, 3, 20, false, false, false},
    {3010, {2, 2, 2}, 420, 1, 0, false, false, false},   {3011, {0, 0, 0}, 1, 5, 1, true, false, false},
    {3012, {8, 22, 44}, 44, 5, 7, false, false, true},
};

std::string Name(const IndicatorCase& c)
{
    return "id " + std::to_string(c.nID);
}

// The walk's bars with two extras, as the chart loads them for the data bars
// and the cumulative net.
void FillWithExtras(const CPriceWalk& walk, CTABarSeries& bars)
{
    walk.Fill(bars);
    for (int i = 0; i < bars.GetSize(); ++i) {
        const CTABarRef pBar = bars.GetAt(i);
        pBar->SetExtra(pBar->GetVolume() / 10.0, 0);
        pBar->SetExtra(pBar->GetVolume() / 20.0 + i % 7, 1);
    }
}

class TrendVolumeIndicatorsTest : public ::testing::Test {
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
        ExpectSaneValues(indicator, dLimit, what, -1);
    }

    CTAObj chart;
};

TEST_F(TrendVolumeIndicatorsTest, DefaultsAndAFullCalculation)
{
    const CPriceWalk walk(600);
    CTABarSeries bars;
    FillWithExtras(walk, bars);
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
        ExpectSane(*indicator, 1e12, Name(c));
    }
}

// The parameters the classes fix, whatever the record brought.
TEST_F(TrendVolumeIndicatorsTest, FixedParametersReplaceTheRecords)
{
    std::shared_ptr<CTAIndicator> volume = chart.CreateIndicator(2001, 1, 5, 10, 2, "");
    EXPECT_EQ(volume->GetParam(0), 1);
    EXPECT_EQ(volume->GetParam(1), 5);
    EXPECT_EQ(volume->GetParam(2), 10);
    EXPECT_EQ(chart.CreateIndicator(2002, 1, 7, 0, 0, "")->GetParam(0), 300);
    std::shared_ptr<CTAIndicator> alligator = chart.CreateIndicator(3007, 1, 0, 0, 0, "");
    EXPECT_EQ(alligator->GetParam(0), 21);
    EXPECT_EQ(alligator->GetParam(1), 13);
    EXPECT_EQ(alligator->GetParam(2), 8);
    EXPECT_EQ(chart.CreateIndicator(3012, 1, 9, 26, 52, "")->GetMaxParam(), 52);
    EXPECT_EQ(chart.CreateIndicator(3012, 1, 0, 0, 0, "")->GetMaxParam(), 1);
}

// A tick on the last bar, a new bar, and a change reaching every bar each
// leave exactly what a full calculation over the same bars gives; so do an
// undated bar in the middle of the series and one just before the end.
TEST_F(TrendVolumeIndicatorsTest, TicksEqualAFullCalculation)
{
    for (const int nUndated : {-1, 120, 198}) {
        const CPriceWalk walk(200, 11);
        CTABarSeries bars;
        FillWithExtras(walk, bars);
        if (nUndated >= 0)
            bars.GetAt(nUndated)->SetDate(0);
        for (const IndicatorCase& c : CASES) {
            const std::string what = Name(c) + (nUndated >= 0 ? " undated bar " + std::to_string(nUndated) : "");
            std::shared_ptr<CTAIndicator> tick = Make(c);
            bars.SetLastVisible(bars.GetSize() - 1);
            ASSERT_TRUE(CalcFull(*tick, bars)) << what;
            CTABarSeries work;
            FillWithExtras(walk, work);
            if (nUndated >= 0)
                work.GetAt(nUndated)->SetDate(0);
            for (int nStep = 0; nStep < 4; ++nStep) {
                const int n = work.GetSize();
                int nChanged = 0;
                if (nStep == 1 || nStep == 3) {
                    work.SetSize(n + 1);
                    work.SetAt(n, new CTABar(30000101 + n, 0, 60000, 60090 + 40 * nStep, 59950 - 300 * nStep,
                                             60010 - 400 * nStep, 500.0 * nStep));
                    work.GetAt(n)->SetExtra(5.0, 0);
                    work.GetAt(n)->SetExtra(2.0, 1);
                    nChanged = 1;
                } else {
                    const CTABarRef pLast = work.GetAt(n - 1);
                    pLast->SetClose(pLast->GetClose() + 37);
                    pLast->SetHigh(pLast->GetHigh() + 60);
                    pLast->SetVolume(pLast->GetVolume() + 9.0);
                    nChanged = nStep == 2 ? n : 0;
                }
                // The on-balance volume's anchor follows the right-most visible bar.
                work.SetLastVisible(work.GetSize() - 1);
                ASSERT_TRUE(CalcTick(*tick, work, nChanged)) << what << " step " << nStep;
                std::shared_ptr<CTAIndicator> full = Make(c);
                ASSERT_TRUE(CalcFull(*full, work)) << what;
                ExpectSame(*tick, *full, what + " step " + std::to_string(nStep));
            }
            ExpectSane(*tick, 1e12, what);
        }
    }
}

// A bar without a date leaves its own record empty and no mark of the empty
// value on the bars after it: running values and windows go on.
TEST_F(TrendVolumeIndicatorsTest, AnUndatedBarBreaksNoLine)
{
    const CPriceWalk walk(300, 17);
    CTABarSeries bars;
    FillWithExtras(walk, bars);
    bars.GetAt(150)->SetDate(0);
    for (const IndicatorCase& c : CASES) {
        std::shared_ptr<CTAIndicator> indicator = Make(c);
        ASSERT_TRUE(CalcFull(*indicator, bars)) << Name(c);
        ExpectSane(*indicator, 1e12, Name(c));
        // Bars that read the bar before restart one bar later, those that
        // read a bar some bars back as many bars later.
        for (int i = 152 + c.nWarm; i < 300; ++i)
            ASSERT_NE(indicator->GetRecord(i)->GetValue(0), E) << Name(c) << " bar " << i;
    }
}

// The window moves five bars right: the rows kept and the rows computed
// again are those a new calculation over the moved window makes.
TEST_F(TrendVolumeIndicatorsTest, MovedRowsEqualANewCalculation)
{
    const CPriceWalk walk(305, 5);
    CTABarSeries all;
    FillWithExtras(walk, all);
    CTABarSeries before;
    CTABarSeries after;
    before.SetSize(300);
    after.SetSize(300);
    for (int i = 0; i < 305; ++i) {
        if (i < 300)
            before.SetAt(i, new CTABar(*all.GetAt(i)));
        if (i >= 5)
            after.SetAt(i - 5, new CTABar(*all.GetAt(i)));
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
TEST_F(TrendVolumeIndicatorsTest, DegenerateParametersAndSeries)
{
    for (const IndicatorCase& c : CASES) {
        std::shared_ptr<CTAIndicator> zero = chart.CreateIndicator(c.nID, 1, 0, 0, 0, "");
        const CPriceWalk walk(60, 3);
        CTABarSeries bars;
        FillWithExtras(walk, bars);
        EXPECT_EQ(CalcFull(*zero, bars) == FALSE, c.bZeroFails) << Name(c);
        ExpectSane(*zero, 1e12, Name(c) + " zero");
        if (c.bZeroEmpty) {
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
        EXPECT_EQ(CalcFull(*indicator, shortBars) != FALSE, true) << Name(c) << " one bar";
        EXPECT_TRUE(CalcTick(*indicator, shortBars, 0)) << Name(c) << " one bar";

        CTABarSeries largest;
        largest.SetSize(80);
        for (int i = 0; i < 80; ++i) {
            const LONG lClose = INT_MAX - 3 * (i % 7);
            largest.SetAt(i, new CTABar(20000101 + i, 0, INT_MAX - 10, INT_MAX, i % 2 ? 1 : INT_MAX - 20, lClose,
                                        1e9));
        }
        ASSERT_TRUE(CalcFull(*indicator, largest)) << Name(c) << " largest";
        ExpectSane(*indicator, 1e20, Name(c) + " largest");
    }
    CTABarSeries none;
    for (const IndicatorCase& c : CASES)
        EXPECT_FALSE(Make(c)->Calc(nullptr, &none, 0, 0, 0)) << Name(c);
}

TEST_F(TrendVolumeIndicatorsTest, TitleItemMovesTheCursorByOne)
{
    TA_TITLE_ITEM items[2];
    for (const IndicatorCase& c : CASES) {
        if (c.nID >= 3000)
            continue;
        std::shared_ptr<CTAIndicator> indicator = Make(c);
        TA_TITLE_ITEM* pCursor = items;
        EXPECT_EQ(indicator->GetTitleItems(&pCursor), 1) << Name(c);
        EXPECT_EQ(pCursor, items + 1) << Name(c);
        TA_TITLE_ITEM* pNone = nullptr;
        EXPECT_EQ(indicator->GetTitleItems(&pNone), 0) << Name(c);
    }
}

} // namespace
