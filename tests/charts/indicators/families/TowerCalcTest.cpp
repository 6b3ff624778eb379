// The tower and the three-line break on closes worked out by hand, on an
// index whose closes lie far above a hundred million price units, and their
// state texts, scale and labels.
#include "charts/TAObj.h"
#include "charts/indicators/families/TAIndThreeLineBreak.h"
#include "charts/indicators/families/TowerCalc.h"
#include "outside/muStock/StockAttr.h"
#include "outside/muUtil/StrUtil.h"

#include "../BarFixture.h"
#include "ChartPasses.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const double E = TA_EMPTY_VALUE;

class TowerCalcTest : public ::testing::Test {
protected:
    std::vector<double> States() { return Line(values, 2); }

    CTABarSeries bars;
    CTAValueSeries values;
    CArray<int, int> params;
};

// Each bar's state, and the text that state gives; the texts are read by
// their string numbers, as the pack may hold any words.
struct StateTexts {
    explicit StateTexts(CTAIndTower& tower) : m_tower(tower) {}
    CString Of(int nBar)
    {
        // The preset text shows whether GetStateText wrote anything: it is still there after a
        // call for a bar out of range.
        CString str = "unchanged";
        m_tower.GetStateText(nBar, &str);
        return str;
    }
    CTAIndTower& m_tower;
};

CString Text(UINT nID)
{
    return CStrUtil::LoadResourceString(nID);
}

} // namespace

TEST_F(TowerCalcTest, TowerStatesTurnOnBreakouts)
{
    FillCloses(bars, {10, 11, 12, 13, 12, 9, 10});
    PrepareAll(bars, values);
    Params(params, {3});
    ASSERT_TRUE(CalcTower(&bars, &values, params, 0, 7));
    // With a window of 3 the first three bars have no full window and stay at 3. Bar 3 closes at
    // 13, above the highest of 10, 11, 12, and turns to 1. Bar 4 at 12 is not below the lowest of
    // 11, 12, 13, so it keeps 1. Bar 5 at 9 is below the lowest of 12, 13, 12 and turns to 2,
    // which bar 6 keeps.
    EXPECT_EQ(States(), (std::vector<double>{3, 3, 3, 1, 1, 2, 2}));
    EXPECT_EQ(Line(values, 0), (std::vector<double>{10, 11, 12, 12, 13, 12, 9}));
    EXPECT_EQ(Line(values, 1), (std::vector<double>{10, 11, 12, 13, 12, 9, 10}));
    // A close equal to the window's highest keeps the state.
    FillCloses(bars, {10, 11, 12, 12, 9, 12});
    PrepareAll(bars, values);
    ASSERT_TRUE(CalcTower(&bars, &values, params, 0, 6));
    // Bar 3 equals the highest of 10, 11, 12 and stays at 3; bar 4 at 9 falls below 11 and turns
    // down; bar 5 at 12 only equals the highest of 12, 12, 9, so it stays down.
    EXPECT_EQ(States(), (std::vector<double>{3, 3, 3, 3, 2, 2}));
}

// Index prices in ten-thousandths: the lows of the window lie near 2.3e8.
TEST_F(TowerCalcTest, AnIndexTurnsDownToo)
{
    FillCloses(bars, {230000000, 231000000, 232000000, 233000000, 229000000, 228000000});
    PrepareAll(bars, values);
    Params(params, {3});
    ASSERT_TRUE(CalcTower(&bars, &values, params, 0, 6));
    EXPECT_EQ(ValueAt(values, 3, 2), 1.0);
    // The close of 229000000 is below 231000000, the lowest of the three closes before it. A
    // search for that low which began at a hundred million would stay there, and no close here
    // could fall below it.
    EXPECT_EQ(ValueAt(values, 4, 2), 2.0);

    FillCloses(bars, {230000000, 230000000, 232000000, 233000000, 231000000, 229000000});
    PrepareAll(bars, values);
    ASSERT_TRUE(CalcThreeLineBreak(&bars, &values, params));
    // Bar 4 at 231000000 is still above 230000000, where the first line started, so the reversal
    // comes one bar later, at 229000000.
    EXPECT_EQ(ValueAt(values, 5, 2), 2.0);
}

TEST_F(TowerCalcTest, ThreeLineBreakLinesAndReversals)
{
    FillCloses(bars, {10, 10, 12, 13, 11, 9});
    PrepareAll(bars, values);
    Params(params, {3});
    ASSERT_TRUE(CalcThreeLineBreak(&bars, &values, params));
    const std::vector<std::vector<double>> want = {
        {10, 10, 3, E, E, -1}, {10, 10, 3, E, E, -1}, {12, 10, 1, 10, 12, 1},
        {13, 12, 1, 12, 13, 1}, {13, 13, 3, 12, 13, -1}, {12, 9, 2, 12, 9, 1},
    };
    for (int i = 0; i < 6; ++i)
        for (UINT k = 0; k < 6; ++k)
            EXPECT_EQ(ValueAt(values, i, k), want[static_cast<size_t>(i)][k]) << "bar " << i << " line " << k;

    // With one line a close below the current line's start reverses; with
    // three it must pass the lowest of three.
    FillCloses(bars, {10, 12, 14, 16, 13});
    // The lines run 10 to 12, 12 to 14 and 14 to 16. A close of 13 is below 14, the start of the
    // last one, but not below 10, the lowest of the three.
    for (const auto& [n, state] : {std::pair<int, double>{1, 2.0}, {3, 3.0}}) {
        PrepareAll(bars, values);
        Params(params, {n});
        ASSERT_TRUE(CalcThreeLineBreak(&bars, &values, params));
        EXPECT_EQ(ValueAt(values, 4, 2), state) << n;
    }

    // An unchanged close makes no line, so a flat series stays at state 3 to its end. The count of
    // 3 is still set from the loop's last round.
    FillCloses(bars, {10, 10, 10});
    PrepareAll(bars, values);
    ASSERT_TRUE(CalcThreeLineBreak(&bars, &values, params));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ValueAt(values, i, 2), 3.0);
    // A count of 0 lines is refused instead of being calculated.
    Params(params, {0});
    EXPECT_FALSE(CalcThreeLineBreak(&bars, &values, params));
}

// A line every bar or one line in a thousand bars: the walk back to the last
// lines is the same, and a tick continues either.
TEST_F(TowerCalcTest, ThreeLineBreakTicksContinueTheLines)
{
    std::vector<LONG> closes;
    // The closes swing between 100 and 101 and jump to 5999, 6999 and 7999 at bars 999, 1999 and
    // 2999. The swings never pass below 100, so they reverse nothing, and the ticked bars from
    // 2990 on find the line before them almost a thousand bars back.
    for (int i = 0; i < 3000; ++i)
        closes.push_back(i % 1000 == 999 ? 5000 + i : 100 + (i % 2));
    FillCloses(bars, closes);
    PrepareAll(bars, values);
    Params(params, {3});
    ASSERT_TRUE(CalcThreeLineBreak(&bars, &values, params));
    CTAValueSeries tick;
    PrepareAll(bars, tick);
    ASSERT_TRUE(CalcThreeLineBreak(&bars, &tick, params));
    ASSERT_TRUE(CalcThreeLineBreakInstant(&bars, &tick, params, 0, 2990, 3000));
    for (int i = 2990; i < 3000; ++i)
        for (UINT k = 0; k < 6; ++k)
            ASSERT_EQ(ValueAt(tick, i, k), ValueAt(values, i, k)) << i;
    // Starting at bar 0 is refused, since there is no earlier bar to continue from.
    EXPECT_FALSE(CalcThreeLineBreakInstant(&bars, &tick, params, 0, 0, 3000));
}

TEST_F(TowerCalcTest, StateTextsAndColours)
{
    HMODULE hPack = ::LoadLibrary("muVersion");
    ASSERT_NE(hPack, nullptr);
    const HINSTANCE hOld = AfxGetResourceHandle();
    AfxSetResourceHandle(hPack);
    // If these two texts were the same, the checks below could not tell a turn up from a turn
    // down.
    ASSERT_NE(Text(41192), Text(41193));
    CTAObj chart;
    std::shared_ptr<CTAIndicator> tower = chart.CreateIndicator(1020, 1, 3, 0, 0, "");
    FillCloses(bars, {10, 11, 12, 13, 12, 9, 10});
    ASSERT_TRUE(CalcFull(*tower, bars));
    StateTexts towerTexts(static_cast<CTAIndTower&>(*tower));
    EXPECT_EQ(towerTexts.Of(0), Text(41169));
    // The states are 3, 3, 3, 1, 1, 2, 2. The bar that turns to a state and a bar that merely
    // stays in it have different texts, so bars 3 and 4 differ, as do bars 5 and 6.
    EXPECT_EQ(towerTexts.Of(3), Text(41192));
    EXPECT_EQ(towerTexts.Of(4), Text(41190));
    EXPECT_EQ(towerTexts.Of(5), Text(41193));
    EXPECT_EQ(towerTexts.Of(6), Text(41191));
    EXPECT_EQ(towerTexts.Of(7), "unchanged");
    // The argument picks a bar here, not a line: the colour follows that bar's state, and bar 70,
    // past the end, gets a colour of its own.
    EXPECT_EQ(tower->GetLineColor(3), chart.GetColor(28));
    EXPECT_EQ(tower->GetLineColor(5), chart.GetColor(29));
    EXPECT_EQ(tower->GetLineColor(0), chart.GetColor(259));
    EXPECT_EQ(tower->GetLineColor(70), chart.GetColor(21));
    EXPECT_EQ(tower->GetLineName(0, 1, 0, FALSE), Text(44120) + "3");

    std::shared_ptr<CTAIndicator> tlb = chart.CreateIndicator(1031, 1, 3, 0, 0, "");
    FillCloses(bars, {10, 10, 12, 13, 11, 9});
    ASSERT_TRUE(CalcFull(*tlb, bars));
    auto& lines = static_cast<CTAIndThreeLineBreak&>(*tlb);
    auto text = [&](int i) {
        CString str;
        lines.GetStateText(i, &str);
        return str;
    };
    EXPECT_EQ(text(0), Text(41169));
    EXPECT_EQ(text(2), Text(41192));
    EXPECT_EQ(text(3), Text(41190));
    EXPECT_EQ(text(4), Text(41169));
    // The neutral bar 4 lies between the last rising line and this falling one, and the bar still
    // counts as a turn down.
    EXPECT_EQ(text(5), Text(41193));
    // New lines are made at bars 2, 3 and 5. Bar 4 alone has none, while bounds given as 4 and 3
    // still find one.
    EXPECT_TRUE(lines.HasNewLine(2, 3));
    EXPECT_FALSE(lines.HasNewLine(4, 4));
    EXPECT_TRUE(lines.HasNewLine(4, 3));

    CStockAttr attr;
    TA_TITLE_ITEM items[2];
    TA_TITLE_ITEM* pCursor = items;
    // Bar 9 is past the six bars, so no item is written and the cursor stays where it was; the
    // next call can therefore fill items[0].
    EXPECT_EQ(tlb->GetDataItems(&attr, 9, 2, 8, &pCursor, FALSE), 0);
    EXPECT_EQ(pCursor, items);
    EXPECT_EQ(tlb->GetDataItems(&attr, 5, 2, 8, &pCursor, FALSE), 1);
    EXPECT_EQ(pCursor, items + 1);
    EXPECT_EQ(items[0].strValue, Text(41193));
    EXPECT_EQ(items[0].crColor, chart.GetColor(29));
    // The old handle goes back before the library is freed, or resource lookups would go to an
    // unloaded module.
    AfxSetResourceHandle(hOld);
    ::FreeLibrary(hPack);
}

// Labels cut, never rounded; without a price tick the padded range stands
// and no label is made.
TEST_F(TowerCalcTest, ScaleLabelsAndAScaleWithoutATick)
{
    BaseAttr base = {};
    base.m_nDecimals = 2;
    CStockAttr attr;
    attr.SetAttr(base);
    ASSERT_EQ(attr.GetDecimalPt(), 2);
    CString str;
    CTAIndTower::FormatTowerScaleLabel(&attr, &str, 123456.0, 1);
    // Two decimals make 123456 into 1234.56. Rounding would give 1234.6 here and 1235 below.
    EXPECT_EQ(str, "1234.5");
    CTAIndTower::FormatTowerScaleLabel(&attr, &str, 123456.0, 0);
    EXPECT_EQ(str, "1234");

    ASSERT_EQ(attr.FindSpread(1000), 0);
    CTAObj chart;
    std::shared_ptr<CTAIndicator> tower = chart.CreateIndicator(1020, 1, 3, 0, 0, "");
    double dMax = 1100.0, dMin = 1000.0, dStep = 0.0;
    tower->CalcScale(&attr, &dMax, &dMin, &dStep, CRect(0, 0, 200, 100), 12, 2, 8, FALSE);
    // The range of 100 grows by 3 at each end.
    EXPECT_EQ(dMax, 1103.0);
    EXPECT_EQ(dMin, 997.0);
    std::shared_ptr<CTAIndicator> tlb = chart.CreateIndicator(1031, 1, 3, 0, 0, "");
    dMax = 1000.0;
    dMin = 1000.0;
    tlb->CalcScale(&attr, &dMax, &dMin, &dStep, CRect(0, 0, 200, 100), 12, 2, 8, FALSE);
    // A range without height cannot be padded in proportion, so -1 to 1 takes its place.
    EXPECT_EQ(dMax, 1.0);
    EXPECT_EQ(dMin, -1.0);
}
