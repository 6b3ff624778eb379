// The group-1000 price indicators as the chart uses them: made by id with
// the default parameters, computed in full, brought up to date after a tick.
#include "base/TAIndicatorDefaults.h"
#include "charts/TAObj.h"
#include "charts/indicators/TAIndicator.h"

#include "../BarFixture.h"
#include "ChartPasses.h"
#include "../PriceWalk.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

const double E = TA_EMPTY_VALUE;
// More lines than any of these indicators writes: the state lines compare too.
constexpr UINT ALL_LINES = 8;

struct IdCase {
    UINT nID;
    int p0, p1, p2;
    int nPlotStyle;
    int nShown;
    int nMaxParam;
    // The first bar of each shown line's values on a walk with every bar dated.
    int nFirstValue[3];
    // Where the values of a shown line lie.
    double dLow, dHigh;
};

const IdCase CASES[] = {
    {1001, 6, 12, 0, 2, 2, 420, {6, 12, 0}, 0.0, 100.0},
    {1002, 9, 0, 0, 2, 2, 420, {7, 7, 0}, 0.0, 100.0},
    {1003, 9, 0, 0, 2, 2, 420, {7, 7, 0}, 0.0, 100.0},
    {1004, 12, 26, 9, 13, 3, 420, {26, 26, 26}, -1e6, 1e6},
    {1030, 9, 1, 0, 3, 3, 420, {7, 7, 7}, -200.0, 300.0},
};

std::string Name(const IdCase& c)
{
    return "id " + std::to_string(c.nID);
}

std::shared_ptr<CTAIndicator> Make(CTAObj& chart, const IdCase& c, int p0, int p1, int p2)
{
    return chart.CreateIndicator(c.nID, 1, p0, p1, p2, "");
}

std::shared_ptr<CTAIndicator> Make(CTAObj& chart, const IdCase& c)
{
    return Make(chart, c, c.p0, c.p1, c.p2);
}

// Every line of every record, as doubles compare: the same bits or both NaN.
void ExpectSameRecords(CTAIndicator& got, CTAIndicator& want, const std::string& what)
{
    ASSERT_EQ(got.GetRecordCount(), want.GetRecordCount()) << what;
    int nOff = 0;
    for (int i = 0; i < want.GetRecordCount(); ++i) {
        for (UINT k = 0; k < ALL_LINES; ++k) {
            const double a = got.GetRecord(i)->GetValue(k);
            const double b = want.GetRecord(i)->GetValue(k);
            if (a != b && ++nOff <= 3)
                ADD_FAILURE() << what << " bar " << i << " line " << k << ": " << a << " against " << b;
        }
    }
    EXPECT_EQ(nOff, 0) << what;
}

// The shown values of bars [nFrom, nEnd): none before the line's first bar,
// from it on within the line's range, widened dScale times.
void ExpectShownValues(CTAIndicator& indicator, const IdCase& c, int nFrom, int nEnd, double dScale = 1.0)
{
    for (int k = 0; k < c.nShown; ++k) {
        for (int i = nFrom; i < nEnd; ++i) {
            const double v = indicator.GetRecord(i)->GetValue(static_cast<UINT>(k));
            if (i < c.nFirstValue[k])
                EXPECT_EQ(v, E) << Name(c) << " line " << k << " bar " << i;
            else
                EXPECT_TRUE(std::isfinite(v) && v >= c.dLow * dScale && v <= c.dHigh * dScale)
                    << Name(c) << " line " << k << " bar " << i << ": " << v;
        }
    }
}

} // namespace

TEST(PriceIndicatorsTest, DefaultsShapeAndValuesAfterTheWarmUp)
{
    CTAObj chart;
    const CPriceWalk walk(600);
    CTABarSeries bars;
    walk.Fill(bars);
    for (const IdCase& c : CASES) {
        const TA_INDICATOR_DEFAULT* pRow = nullptr;
        for (const TA_INDICATOR_DEFAULT& row : TAIndicatorDefaults)
            if (row.nID == c.nID)
                pRow = &row;
        ASSERT_NE(pRow, nullptr) << Name(c);
        const int nJForm = c.nID == 1030 ? 1 : pRow->nParam[1];
        const std::shared_ptr<CTAIndicator> pIndicator = Make(chart, c, pRow->nParam[0], nJForm, pRow->nParam[2]);
        ASSERT_TRUE(pIndicator) << Name(c);
        EXPECT_EQ(pIndicator->GetParam(0), c.p0) << Name(c);
        EXPECT_EQ(pIndicator->GetParam(1), c.p1) << Name(c);
        EXPECT_EQ(pIndicator->GetParam(2), c.p2) << Name(c);
        EXPECT_EQ(pIndicator->GetPlotStyle(), c.nPlotStyle) << Name(c);
        EXPECT_EQ(pIndicator->GetLineCount(), c.nShown) << Name(c);
        EXPECT_EQ(pIndicator->GetMaxParam(), c.nMaxParam) << Name(c);
        ASSERT_TRUE(CalcFull(*pIndicator, bars)) << Name(c);
        ExpectShownValues(*pIndicator, c, 0, walk.Size());
    }
}

// A tick that changes the last bar, one that opens a new bar and one that
// reaches back over every bar: the rows are those of a new calculation, to
// the state lines, also right after an undated bar.
TEST(PriceIndicatorsTest, TicksGiveWhatAFullCalculationGives)
{
    CTAObj chart;
    for (const IdCase& c : CASES) {
        for (const int nUndated : {-1, 397, 398}) {
            const CPriceWalk walk(400);
            CTABarSeries bars;
            walk.Fill(bars);
            if (nUndated >= 0)
                bars.GetAt(nUndated)->SetDate(0);
            const std::string what = Name(c) + ", undated bar " + std::to_string(nUndated);
            const std::shared_ptr<CTAIndicator> pTicked = Make(chart, c);
            const std::shared_ptr<CTAIndicator> pFresh = Make(chart, c);
            ASSERT_TRUE(CalcFull(*pTicked, bars)) << what;

            bars.GetAt(399)->SetClose(bars.GetAt(399)->GetClose() + 37);
            bars.GetAt(399)->SetHigh(bars.GetAt(399)->GetHigh() + 40);
            ASSERT_TRUE(CalcTick(*pTicked, bars, 0)) << what;
            ASSERT_TRUE(CalcFull(*pFresh, bars)) << what;
            ExpectSameRecords(*pTicked, *pFresh, what + ", last bar changed");

            bars.SetSize(401);
            bars.SetAt(400, new CTABar(20000101 + 400, 0, 60100, 60180, 60020, 60050, 5000.0));
            ASSERT_TRUE(CalcTick(*pTicked, bars, 1)) << what;
            ASSERT_TRUE(CalcFull(*pFresh, bars)) << what;
            ExpectSameRecords(*pTicked, *pFresh, what + ", new bar");

            ASSERT_TRUE(CalcTick(*pTicked, bars, bars.GetSize())) << what;
            ExpectSameRecords(*pTicked, *pFresh, what + ", every bar");
        }
    }
}

// Rows carry state from every bar before them: a window that moves is
// computed anew.
TEST(PriceIndicatorsTest, RowsDoNotMoveWithTheWindow)
{
    CTAObj chart;
    const CPriceWalk walk(100);
    CTABarSeries bars;
    walk.Fill(bars);
    for (const IdCase& c : CASES) {
        const std::shared_ptr<CTAIndicator> pIndicator = Make(chart, c);
        ASSERT_TRUE(CalcFull(*pIndicator, bars));
        EXPECT_EQ(pIndicator->GetValueWindow(), 0) << Name(c);
        EXPECT_FALSE(pIndicator->ShiftValues(nullptr, &bars, 100, 5, 0)) << Name(c);
    }
}

TEST(PriceIndicatorsTest, ShortOddAndExtremeSeries)
{
    CTAObj chart;
    for (const IdCase& c : CASES) {
        // A period of 0 computes nothing.
        CTABarSeries bars;
        FillCloses(bars, std::vector<LONG>(30, 5000));
        EXPECT_FALSE(CalcFull(*Make(chart, c, 0, c.p1, c.p2), bars)) << Name(c);

        // Shorter than the period, and one bar: no shown value, no failure.
        for (const int nBars : {5, 1}) {
            FillCloses(bars, std::vector<LONG>(static_cast<size_t>(nBars), 5000));
            const std::shared_ptr<CTAIndicator> pShort = Make(chart, c);
            ASSERT_TRUE(CalcFull(*pShort, bars)) << Name(c) << " over " << nBars;
            for (int i = 0; i < nBars; ++i)
                for (int k = 0; k < c.nShown; ++k)
                    EXPECT_EQ(pShort->GetRecord(i)->GetValue(static_cast<UINT>(k)), E) << Name(c) << " bar " << i;
        }

        // An empty series fails.
        bars.RemoveAll();
        EXPECT_FALSE(CalcFull(*Make(chart, c), bars)) << Name(c);

        // An undated middle bar keeps its prepared record, and the state
        // read back after it is no empty value taken as a number.
        const CPriceWalk walk(200);
        walk.Fill(bars);
        bars.GetAt(100)->SetDate(0);
        const std::shared_ptr<CTAIndicator> pGap = Make(chart, c);
        ASSERT_TRUE(CalcFull(*pGap, bars)) << Name(c);
        for (UINT k = 0; k < 4; ++k)
            EXPECT_EQ(pGap->GetRecord(100)->GetValue(k), E) << Name(c) << " line " << k;
        ExpectShownValues(*pGap, c, 101, 200);

        // The largest prices stay in range.
        std::vector<LONG> closes;
        for (int i = 0; i < 60; ++i)
            closes.push_back(INT_MAX - 3 - (i % 7) * 1000);
        FillCloses(bars, closes);
        for (int i = 0; i < 60; ++i)
            bars.GetAt(i)->SetHigh(INT_MAX);
        const std::shared_ptr<CTAIndicator> pLarge = Make(chart, c);
        ASSERT_TRUE(CalcFull(*pLarge, bars)) << Name(c);
        ExpectShownValues(*pLarge, c, 0, 60, 1e4);
    }
}

TEST(PriceIndicatorsTest, TitleEntryAndValueFloors)
{
    CString::SetStringLoader([](UINT nID, CString& out) -> BOOL {
        out.Format("#%u", nID);
        return TRUE;
    });
    CTAObj chart;
    const UINT titles[] = {44101, 44102, 44103, 44104, 44230};
    for (size_t j = 0; j < std::size(CASES); ++j) {
        const std::shared_ptr<CTAIndicator> pIndicator = Make(chart, CASES[j]);
        TA_TITLE_ITEM* pNone = nullptr;
        EXPECT_EQ(pIndicator->GetTitleItems(&pNone), 0);
        EXPECT_EQ(pNone, nullptr);
        TA_TITLE_ITEM items[2];
        items[0].strValue = "old";
        items[0].strMark = "U";
        TA_TITLE_ITEM* pCursor = items;
        EXPECT_EQ(pIndicator->GetTitleItems(&pCursor), 1);
        EXPECT_EQ(pCursor, items + 1);
        CString strTitle;
        strTitle.Format("#%u", titles[j]);
        EXPECT_EQ(items[0].strText, strTitle);
        EXPECT_TRUE(items[0].strValue.IsEmpty());
        EXPECT_EQ(items[0].crColor, chart.GetColor(21));
        EXPECT_EQ(items[0].strMark, "U");
    }
    const std::shared_ptr<CTAIndicator> pRSI = Make(chart, CASES[0]);
    EXPECT_FALSE(pRSI->IsValidValue(100.5, 0));
    EXPECT_FALSE(pRSI->IsValidValue(-0.5, 1));
    EXPECT_TRUE(pRSI->IsValidValue(0.0, 0));
    EXPECT_TRUE(pRSI->IsValidValue(100.0, 0));
    EXPECT_FALSE(pRSI->IsValidValue(E, 0));
    const std::shared_ptr<CTAIndicator> pKD = Make(chart, CASES[1]);
    EXPECT_TRUE(pKD->IsValidValue(-3.0, 0));
    EXPECT_FALSE(pKD->IsValidValue(E, 0));
    CString::SetStringLoader(nullptr);
}

TEST(PriceIndicatorsTest, LineNamesAndColours)
{
    CString::SetStringLoader([](UINT nID, CString& out) -> BOOL {
        out.Format("#%u", nID);
        return TRUE;
    });
    CTAObj chart;
    struct Case {
        UINT nID;
        int p0, p1, p2;
        const char* names[4];
    } cases[] = {
        {1001, 6, 12, 0, {"#44101 6", "#44101 12", "#44101 0", "#44101 0"}},
        {1002, 9, 0, 0, {"#411339", "#411349", "#411359", "#411369"}},
        {1003, 5, 0, 0, {"#411365", "#411375", "#411385", "#411395"}},
        {1004, 12, 26, 9, {"#4113812-26", "#411399", "#41140", ""}},
        {1030, 9, 2, 0, {"#411339", "#411349", "#411359", ""}},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<CTAIndicator> p = chart.CreateIndicator(c.nID, 1, c.p0, c.p1, c.p2, "");
        ASSERT_TRUE(p);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(p->GetLineName(k, 1, 0, FALSE), c.names[k]) << c.nID << " line " << k;
        }
    }
    const std::shared_ptr<CTAIndicator> pMACD = chart.CreateIndicator(1004, 1, 12, 26, 9, "");
    EXPECT_EQ(pMACD->GetLineColor(1), chart.GetColor(223));
    EXPECT_EQ(pMACD->GetLineColor(3), chart.GetColor(260));
    EXPECT_TRUE(pMACD->AllowNegativeScale(nullptr));
    CString::SetStringLoader(nullptr);
}
