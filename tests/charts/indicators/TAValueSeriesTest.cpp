#include "charts/indicators/TAValueSeries.h"

#include "charts/indicators/TACalc.h"
#include "charts/indicators/families/OverlayCalc.h"

#include "BarFixture.h"

#include <gtest/gtest.h>

TEST(TAValueSeriesTest, RecordLinesGrowWithZerosAndMissingLinesAreEmpty)
{
    CTAValueRecord prepared(20240101, 93000);
    for (UINT line = 0; line < 8; ++line)
        EXPECT_EQ(prepared.GetValue(line), TA_EMPTY_VALUE) << line;
    EXPECT_EQ(prepared.GetValue(static_cast<UINT>(-1)), TA_EMPTY_VALUE);

    prepared.SetValue(1.0, 0);
    prepared.SetValue(9.0, 6);
    EXPECT_EQ(prepared.GetValue(0), 1.0);
    EXPECT_EQ(prepared.GetValue(3), TA_EMPTY_VALUE);
    EXPECT_EQ(prepared.GetValue(4), 0.0);
    EXPECT_EQ(prepared.GetValue(5), 0.0);
    EXPECT_EQ(prepared.GetValue(6), 9.0);
    EXPECT_EQ(prepared.GetValueCount(), 7u);
    prepared.SetValue(2.0, 5) += 1.0;
    EXPECT_EQ(prepared.GetValue(5), 3.0);

    CArray<double, double> two;
    two.Add(4.0);
    two.Add(5.0);
    CTAValueRecord record(1, 2, two);
    EXPECT_EQ(record.GetValueCount(), 2u);
    EXPECT_EQ(record.GetValue(1), 5.0);
    record.SetValue(6.0, 3);
    EXPECT_EQ(record.GetValue(2), 0.0);
}

TEST(TAValueSeriesTest, AddGetAtAndRemoveAll)
{
    CTAValueSeries values;
    EXPECT_EQ(values.GetAt(0), nullptr);
    values.RemoveAll();
    EXPECT_EQ(values.Add(new CTAValueRecord(1, 0)), 0);
    EXPECT_EQ(values.Add(new CTAValueRecord(2, 0)), 1);
    EXPECT_EQ(values.GetAt(-1), nullptr);
    EXPECT_EQ(values.GetAt(2), nullptr);
    EXPECT_EQ(values.GetAt(1)->GetDate(), 2);

    CArray<double, double> five;
    for (int k = 0; k < 5; ++k)
        five.Add(k + 0.5);
    values.SetValues(1, five);
    EXPECT_EQ(values.GetAt(1)->GetValue(4), 4.5);
    values.SetValues(0, 1.0, 2.0, 3.0, 4.0);
    EXPECT_EQ(values.GetAt(0)->GetValue(3), 4.0);
    values.RemoveAll();
    EXPECT_EQ(values.GetSize(), 0);
}

TEST(TAValueSeriesTest, PrepareCreatesResetsAndRefusesMovedBars)
{
    CTABarSeries bars;
    FillCloses(bars, {10, 11, 12, 13, 14, 15, 16});
    CTAValueSeries values;
    EXPECT_FALSE(values.Prepare(&bars, 0, 8));
    EXPECT_FALSE(values.Prepare(&bars, 3, 2));
    EXPECT_FALSE(values.Prepare(&bars, -1, 2));
    EXPECT_EQ(values.GetSize(), 0);

    ASSERT_TRUE(values.Prepare(&bars, 0, 7));
    ASSERT_EQ(values.GetSize(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(values.GetAt(i)->GetDate(), 20240101 + i);
        EXPECT_EQ(values.GetAt(i)->GetTime(), 90000);
        for (UINT line = 0; line < 4; ++line)
            EXPECT_EQ(values.GetAt(i)->GetValue(line), TA_EMPTY_VALUE);
    }

    // A tick: lines 0 to 3 of the stretch are emptied, higher lines kept.
    values.SetValues(6, 1.0, 2.0, 3.0, 4.0);
    values.GetAt(6)->SetValue(5.0, 4);
    values.SetValues(4, 1.0, 2.0, 3.0, 4.0);
    ASSERT_TRUE(values.Prepare(&bars, 5, 7));
    EXPECT_EQ(values.GetAt(6)->GetValue(0), TA_EMPTY_VALUE);
    EXPECT_EQ(values.GetAt(6)->GetValue(4), 5.0);
    EXPECT_EQ(values.GetAt(4)->GetValue(0), 1.0);

    // The bars moved: nothing changes and the chart recomputes everything.
    bars.GetAt(5)->SetDate(20250101);
    values.SetValues(6, 1.0, 2.0, 3.0, 4.0);
    EXPECT_FALSE(values.Prepare(&bars, 5, 7));
    EXPECT_EQ(values.GetAt(6)->GetValue(0), 1.0);
    EXPECT_EQ(values.GetAt(5)->GetDate(), 20240106);
}

TEST(TAValueSeriesTest, PrepareKeepsRecordsAtTheirBarsIndex)
{
    CTABarSeries bars;
    FillCloses(bars, {10, 11, 12, 13, 14, 15});
    bars.SetAt(3, NULL);
    CTAValueSeries values;
    ASSERT_TRUE(values.Prepare(&bars, 2, 6));
    ASSERT_EQ(values.GetSize(), 6);
    EXPECT_EQ(values.GetAt(0)->GetDate(), 0);
    EXPECT_EQ(values.GetAt(2)->GetDate(), 20240103);
    EXPECT_EQ(values.GetAt(3)->GetDate(), 0);
    EXPECT_EQ(values.GetAt(3)->GetTime(), 0);
    EXPECT_EQ(values.GetAt(5)->GetDate(), 20240106);
    EXPECT_EQ(values.GetAt(5)->GetTime(), 90000);
}

TEST(TAValueSeriesTest, RecordsKeepTheirLinesAndSlotsAcrossGrowth)
{
    CTAValueSeries values;
    CArray<double, double> seven;
    for (int k = 0; k < 7; ++k)
        seven.Add(k * 10.0);
    values.Add(new CTAValueRecord(20240101, 93000, seven));
    const CTAValueRecordRef pFirst = values.GetAt(0);
    EXPECT_EQ(values.Add(NULL), 1);
    for (int i = 2; i < 3000; ++i)
        values.Add(new CTAValueRecord(i, 0));
    EXPECT_EQ(values.GetAt(0)->GetDate(), 20240101);
    ASSERT_EQ(pFirst->GetValueCount(), 7u);
    for (UINT k = 0; k < 7; ++k)
        EXPECT_EQ(pFirst->GetValue(k), k * 10.0);
    EXPECT_EQ(values.GetAt(1), nullptr);
    EXPECT_EQ(values.GetAt(2999)->GetDate(), 2999);

    // Lines 0 to 3 written at once grow a short record to four lines and
    // leave the lines of a long one.
    CArray<double, double> two;
    two.Add(1.0);
    two.Add(2.0);
    values.Add(new CTAValueRecord(3000, 0, two));
    values.SetValues(3000, 5.0, 6.0, 7.0, 8.0);
    EXPECT_EQ(values.GetAt(3000)->GetValueCount(), 4u);
    EXPECT_EQ(values.GetAt(3000)->GetValue(3), 8.0);
    EXPECT_EQ(values.GetAt(3000)->GetValue(4), TA_EMPTY_VALUE);
    values.SetValues(0, 1.0, 2.0, 3.0, 4.0);
    EXPECT_EQ(pFirst->GetValueCount(), 7u);
    EXPECT_EQ(pFirst->GetValue(3), 4.0);
    EXPECT_EQ(pFirst->GetValue(4), 40.0);
    values.SetValues(0, seven);

    // Preparing over the empty slot gives it its bar's record.
    CTABarSeries bars;
    FillCloses(bars, std::vector<LONG>(3001, 5));
    for (int i = 2; i <= 3000; ++i)
        bars.GetAt(i)->SetDate(i);
    ASSERT_TRUE(values.Prepare(&bars, 0, 3001));
    ASSERT_NE(values.GetAt(1), nullptr);
    EXPECT_EQ(values.GetAt(1)->GetDate(), 20240102);
    EXPECT_EQ(values.GetAt(1)->GetValue(0), TA_EMPTY_VALUE);
    EXPECT_EQ(pFirst->GetValue(6), 60.0);
}

TEST(TAValueSeriesTest, HeldBarAndRecordSurviveAMillionBarsOfGrowth)
{
    CTABarSeries bars;
    bars.SetSize(1);
    bars.SetAt(0, new CTABar(20240101, 93000, 1, 3, 0, 2, 10.0));
    CTAValueSeries values;
    ASSERT_TRUE(values.Prepare(&bars, 0, 1));
    const CTABarRef pBar = bars.GetAt(0);
    const CTAValueRecordRef pRecord = values.GetAt(0);
    pRecord->SetValue(7.5, 5);

    constexpr int GROWN = 1000001;
    bars.SetSize(GROWN);
    for (int i = 1; i < GROWN; ++i)
        bars.SetAt(i, new CTABar(20240101 + i, 0, i, i, i, i, 1.0));
    ASSERT_TRUE(values.Prepare(&bars, 1, GROWN));
    CArray<int, int> params;
    Params(params, {20, 0, 0});
    ASSERT_TRUE(CalcSMA(&bars, &values, params, GROWN, 0, GROWN));

    EXPECT_EQ(pBar->GetDate(), 20240101);
    EXPECT_EQ(pBar->GetHigh(), 3);
    EXPECT_EQ(pBar->GetVolume(), 10.0);
    EXPECT_EQ(pRecord->GetDate(), 20240101);
    EXPECT_EQ(pRecord->GetValue(0), TA_EMPTY_VALUE);
    EXPECT_EQ(pRecord->GetValue(5), 7.5);
    // The held views read the series' own slots: a write through one shows in it.
    pBar->SetClose(4);
    EXPECT_EQ(bars.GetAt(0)->GetClose(), 4);
    pRecord->SetValue(1.5, 0);
    EXPECT_EQ(values.GetAt(0)->GetValue(0), 1.5);
    EXPECT_EQ(bars.GetAt(GROWN - 1)->GetClose(), GROWN - 1);
    EXPECT_EQ(values.GetAt(GROWN - 1)->GetValue(0), GROWN - 1 - 9.5);
}

// Which lines of the first block a series has made.
std::vector<bool> MadeLines(const CTAValueSeries& values)
{
    size_t nSlot;
    const CTAValueColumns& columns = values.ColumnsAt(0, nSlot);
    std::vector<bool> made;
    for (UINT k = 0; k < 6; ++k)
        made.push_back(columns.Line(k) != NULL);
    return made;
}

TEST(TAValueSeriesTest, ASeriesMakesOnlyTheLinesItsCalculationFills)
{
    CTABarSeries bars;
    std::vector<LONG> closes;
    for (int i = 0; i < 700; ++i)
        closes.push_back(100 + i % 13);
    FillCloses(bars, closes);
    CTAValueSeries values;
    PrepareAll(bars, values);
    EXPECT_EQ(MadeLines(values), std::vector<bool>(6, false));
    EXPECT_EQ(values.GetAt(5)->GetValueCount(), 4u);
    EXPECT_EQ(values.GetAt(5)->GetValue(3), TA_EMPTY_VALUE);

    struct Case {
        const char* pszName;
        std::initializer_list<int> params;
        BOOL (*calc)(CTABarSeries*, CTAValueSeries*, const CArray<int, int>&, int, int, int);
        std::vector<bool> made;
    };
    const Case cases[] = {
        {"EMA", {5, 1, 0}, CalcMA, {true, false, false, false, false, false}},
        {"SMA", {5, 0, 0}, CalcMA, {true, false, false, false, false, false}},
        {"WMA", {5, 2, 0}, CalcMA, {true, false, false, false, false, false}},
        {"Channel", {5, 3, 3, 1}, CalcMAChannel, {true, true, true, false, false, false}},
        {"Bollinger", {5, 200, 200, 1}, CalcBBand, {true, true, true, true, false, false}},
    };
    for (const Case& c : cases) {
        CTAValueSeries one;
        PrepareAll(bars, one);
        CArray<int, int> params;
        Params(params, c.params);
        ASSERT_TRUE(c.calc(&bars, &one, params, 700, 0, 700)) << c.pszName;
        EXPECT_EQ(MadeLines(one), c.made) << c.pszName;
        // The lines left out read as the empty lines they were.
        for (int i : {0, 4, 600}) {
            ASSERT_EQ(one.GetAt(i)->GetValueCount(), 4u) << c.pszName << " " << i;
            for (UINT k = 0; k < 4; ++k) {
                if (!c.made[k]) {
                    EXPECT_EQ(one.GetAt(i)->GetValue(k), TA_EMPTY_VALUE) << c.pszName << " " << i << " " << k;
                }
            }
        }
        EXPECT_NE(one.GetAt(600)->GetValue(0), TA_EMPTY_VALUE) << c.pszName;
    }
}

TEST(TAValueSeriesTest, ShiftCarriesLinesBetweenBlocksThatMadeDifferentOnes)
{
    CTABarSeries bars;
    FillCloses(bars, std::vector<LONG>(700, 5));
    CTAValueSeries values;
    PrepareAll(bars, values);
    // Line 2 exists only in the first block, line 1 only in the second.
    values.GetAt(3)->SetValue(7.0, 2);
    values.GetAt(303)->SetValue(5.0, 1);
    values.SetValues(304, TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE);
    EXPECT_EQ(MadeLines(values), std::vector<bool>({false, false, true, false, false, false}));

    values.ShiftLeft(300);
    EXPECT_EQ(values.GetAt(3)->GetValue(1), 5.0);
    EXPECT_EQ(values.GetAt(3)->GetValue(2), TA_EMPTY_VALUE);
    EXPECT_EQ(values.GetAt(3)->GetDate(), 20240101 + 303);
    EXPECT_EQ(values.GetAt(4)->GetValue(1), TA_EMPTY_VALUE);
    EXPECT_EQ(values.GetAt(400), nullptr);
}

TEST(TAValueSeriesTest, TimesReadZeroUntilABarHasOneAndMoveWithTheWindow)
{
    constexpr int BARS = 1000;
    constexpr int BY = 200;
    CTABarSeries bars;
    bars.SetSize(BARS);
    for (int i = 0; i < BARS; ++i)
        bars.SetAt(i, new CTABar(20240101 + i, 0, 1, 1, 1, 1, 0.0));
    CTAValueSeries values;
    ASSERT_TRUE(values.Prepare(&bars, 0, BARS));
    for (int i : {0, 255, 256, BARS - 1})
        EXPECT_EQ(values.GetAt(i)->GetTime(), 0) << i;

    // Two bars of another block get times: a record prepared again takes its
    // bar's, the others keep theirs.
    bars.GetAt(300)->SetTime(90100);
    bars.GetAt(BARS - 1)->SetTime(133000);
    ASSERT_TRUE(values.Prepare(&bars, BARS - 1, BARS));
    EXPECT_EQ(values.GetAt(BARS - 1)->GetTime(), 133000);
    EXPECT_EQ(values.GetAt(300)->GetTime(), 0);

    // Moved into blocks that had no times.
    bars.ShiftLeft(BY);
    values.ShiftLeft(BY);
    EXPECT_EQ(bars.GetAt(300 - BY)->GetTime(), 90100);
    EXPECT_EQ(bars.GetAt(BARS - 1 - BY)->GetTime(), 133000);
    EXPECT_EQ(values.GetAt(BARS - 1 - BY)->GetTime(), 133000);
    EXPECT_EQ(bars.GetAt(0)->GetTime(), 0);
    EXPECT_EQ(values.GetAt(300 - BY)->GetTime(), 0);

    CTAValueSeries fresh;
    ASSERT_TRUE(fresh.Prepare(&bars, 0, BARS - BY));
    EXPECT_EQ(fresh.GetAt(300 - BY)->GetTime(), 90100);
    EXPECT_EQ(fresh.GetAt(0)->GetTime(), 0);
    EXPECT_EQ(fresh.GetAt(BARS - 1 - BY)->GetTime(), 133000);
}
