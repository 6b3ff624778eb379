/*
 * Checks how closing prices are turned into three-line-break lines, first on short hand-written
 * lists and then on simulated market data against a second, plain implementation of the rule. In
 * the hand-written cases closes become daily bars, the chart takes them through SetLineBars,
 * BuildLines makes the lines, and their ends are compared as high, low and direction. The reversal
 * count and the bars must both be set before BuildLines, which reads them. Further tests cover
 * begin and end dates, filled-in prices and the state texts.
 */
#include "charts/TATLBObj.h"

#include "charts/settings/KChartModeData.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/tick/TADataSeries.h"
#include "tests/charts/ChartMarket.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Daily bars on consecutive days with the given closes.
std::vector<MUHistData> DailyBars(const std::vector<int>& arCloses, int nFirstDay = 1)
{
    std::vector<MUHistData> bars;
    int nDay = nFirstDay;
    for (int c : arCloses) {
        MUHistData bar{};
        // Days are simply added to 20240100, so the dates are real only up to day 31. The fifth
        // close of a default list falls on 20240105.
        bar.lDate = bar.lTradeDate = 20240100 + nDay++;
        bar.lOpen = bar.lHigh = bar.lLow = bar.lClose = c;
        bar.dVolume = 10.0;
        bars.push_back(bar);
    }
    return bars;
}

// The three numbers that define a line, in the order GetValue returns them for 0, 1 and 2; dDir
// holds TLBLine::RISING or TLBLine::FALLING.
struct LineEnds {
    double dHigh;
    double dLow;
    double dDir;
};

std::vector<LineEnds> EndsOf(const CTATLBObj& chart)
{
    std::vector<LineEnds> ends;
    for (const TLBLine& line : chart.GetLines())
        ends.push_back({line.GetValue(0), line.GetValue(1), line.GetValue(2)});
    return ends;
}

class TATLBObjTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        m_chart.SetModeData(&m_data);
    }

    // The reversal count is set before building because it decides how many lines a close must
    // pass. The bars are local and gone on return, so tests that read the lines afterwards depend
    // on what the chart itself holds.
    std::vector<LineEnds> Build(const std::vector<int>& arCloses, int nReversal)
    {
        m_data.SetTLBLineCountAll(nReversal);
        const std::vector<MUHistData> bars = DailyBars(arCloses);
        EXPECT_TRUE(m_chart.SetLineBars(bars.data(), static_cast<int>(bars.size())));
        m_chart.BuildLines();
        return EndsOf(m_chart);
    }

    CKChartModeData m_data;
    CTATLBObj m_chart;
};

void ExpectEnds(const std::vector<LineEnds>& actual, const std::vector<LineEnds>& expected, const char* pszCase)
{
    // Stops here on a different size, as the loop would otherwise index past the shorter list.
    // Exact comparison of doubles is fine because the prices are whole numbers.
    ASSERT_EQ(actual.size(), expected.size()) << pszCase;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].dHigh, expected[i].dHigh) << pszCase << " line " << i;
        EXPECT_EQ(actual[i].dLow, expected[i].dLow) << pszCase << " line " << i;
        EXPECT_EQ(actual[i].dDir, expected[i].dDir) << pszCase << " line " << i;
    }
}

} // namespace

TEST_F(TATLBObjTest, LinesFollowTheReversalRule)
{
    const double U = TLBLine::RISING;
    const double D = TLBLine::FALLING;
    const struct {
        const char* pszCase;
        std::vector<int> closes;
        int nReversal;
        std::vector<LineEnds> lines;
    } cases[] = {
        {"first two different closes, then a new high", {10, 10, 12, 11, 13}, 3, {{12, 10, U}, {13, 12, U}}},
        {"inside the three falling lines", {20, 18, 16, 14, 19}, 3, {{20, 18, D}, {18, 16, D}, {16, 14, D}}},
        {"equal to the highest high end", {20, 18, 16, 14, 20}, 3, {{20, 18, D}, {18, 16, D}, {16, 14, D}}},
        {"past the highest high end", {20, 18, 16, 14, 21}, 3, {{20, 18, D}, {18, 16, D}, {16, 14, D}, {21, 16, U}}},
        {"a new low", {20, 18, 16, 14, 13}, 3, {{20, 18, D}, {18, 16, D}, {16, 14, D}, {14, 13, D}}},
        {"fewer lines than N reverse on all there are", {10, 12, 14, 9}, 3, {{12, 10, U}, {14, 12, U}, {12, 9, D}}},
        {"N of 1 reverses past the last line alone", {10, 12, 14, 11}, 1, {{12, 10, U}, {14, 12, U}, {12, 11, D}}},
        {"a missing close makes no line", {10, static_cast<int>(MU_NOVALUE), 12}, 3, {{12, 10, U}}},
        {"all closes equal", {15, 15, 15}, 3, {}},
    };
    for (const auto& c : cases)
        ExpectEnds(Build(c.closes, c.nReversal), c.lines, c.pszCase);
}

TEST_F(TATLBObjTest, ALineBeginsWhereTheLineItFollowsEnds)
{
    // The first line runs from the first bar to the first different close, 12 on day 3. The close
    // of 11 on day 4 adds no line, so the second begins on day 3 and ends on day 5.
    Build({10, 10, 12, 11, 13}, 3);
    ASSERT_EQ(m_chart.GetLineCount(), 2);
    const TLBLine& first = m_chart.GetLines()[0];
    EXPECT_EQ(first.nBeginDate, 20240101);
    EXPECT_EQ(first.nEndDate, 20240103);
    EXPECT_EQ(m_chart.GetLines()[1].nBeginDate, 20240103);
    EXPECT_EQ(m_chart.GetLines()[1].nEndDate, 20240105);

    // A reversal begins where the oldest of the N lines it passed ends.
    Build({20, 18, 16, 14, 21}, 3);
    ASSERT_EQ(m_chart.GetLineCount(), 4);
    EXPECT_EQ(m_chart.GetLines()[3].nBeginDate, m_chart.GetLines()[0].nEndDate);
}

TEST_F(TATLBObjTest, NoReversalCountLeavesTheListAsItWas)
{
    Build({10, 12, 14}, 3);
    ASSERT_EQ(m_chart.GetLineCount(), 2);
    m_data.SetTLBLineCountAll(0);
    // The 0 returned here is not the size of the list: the two lines built before are still there.
    EXPECT_EQ(m_chart.BuildLines(), 0);
    EXPECT_EQ(m_chart.GetLineCount(), 2);
}

TEST_F(TATLBObjTest, LineBarsTakeTheLastCloseForMissingPrices)
{
    // A price of 0 counts as missing. Bar 0 has no earlier close and takes the 100 that follows
    // it, bar 2 takes the 100 before it, and bar 1's high and low take its own open of 95.
    std::vector<MUHistData> bars = DailyBars({0, 100, 0});
    bars[1].lOpen = 95;
    bars[1].lHigh = 0;
    bars[1].lLow = 0;
    ASSERT_TRUE(m_chart.SetLineBars(bars.data(), 3));
    const std::vector<MUHistData>& copy = m_chart.GetLineBars();
    EXPECT_EQ(copy[0].lOpen, 100);
    EXPECT_EQ(copy[0].lClose, 100);
    EXPECT_EQ(copy[1].lHigh, 95);
    EXPECT_EQ(copy[1].lLow, 95);
    EXPECT_EQ(copy[2].lClose, 100);
    EXPECT_FALSE(m_chart.SetLineBars(nullptr, 3));
}

TEST_F(TATLBObjTest, StateTextsTellTheTurns)
{
    // Gives two rising lines, 12-10 and 14-12, then a reversal 12-9 and a further fall 9-8. The
    // texts differ for a first rise, a continued rise, a turn down and a continued fall.
    Build({10, 12, 14, 9, 8}, 3);
    ASSERT_EQ(m_chart.GetLineCount(), 4);
    // If the string were not loaded, the comparisons below could pass by matching empty text with
    // empty text.
    ASSERT_FALSE(CStrUtil::LoadResourceString(41192).IsEmpty());
    EXPECT_EQ(m_chart.GetLineStateText(0), CStrUtil::LoadResourceString(41192));
    EXPECT_EQ(m_chart.GetLineStateText(1), CStrUtil::LoadResourceString(41190));
    EXPECT_EQ(m_chart.GetLineStateText(2), CStrUtil::LoadResourceString(41193));
    EXPECT_EQ(m_chart.GetLineStateText(3), CStrUtil::LoadResourceString(41191));
    // An index on either side of the list gives an empty text.
    EXPECT_EQ(m_chart.GetLineStateText(4), CString());
    EXPECT_EQ(m_chart.GetLineStateText(-1), CString());
}

namespace {

// The rule as a plain list of (high, low, rising) from the closes.
std::vector<LineEnds> PlainLineBreak(const std::vector<int>& closes, int n)
{
    std::vector<LineEnds> lines;
    // Closes equal to the first give no direction, so they are skipped; if none differs there are
    // no lines.
    size_t i = 1;
    while (i < closes.size() && closes[i] == closes[0])
        ++i;
    if (i >= closes.size())
        return lines;
    lines.push_back({double(std::max(closes[0], closes[i])), double(std::min(closes[0], closes[i])),
        closes[i] > closes[0] ? 1.0 : 2.0});
    for (++i; i < closes.size(); ++i) {
        const double c = closes[i];
        const LineEnds last = lines.back();
        double lo = 1e18;
        double hi = -1e18;
        // Only the last n lines, or all while there are fewer, set the range a reversal must
        // leave. For closes 10, 12, 14, 9 with n = 3 both lines count, lo is 10, and 9 reverses
        // into a line from 12 down to 9.
        for (size_t k = lines.size() > size_t(n) ? lines.size() - n : 0; k < lines.size(); ++k) {
            lo = std::min(lo, lines[k].dLow);
            hi = std::max(hi, lines[k].dHigh);
        }
        // At most one branch applies, and a close that stays within the limits or equals one
        // leaves the list unchanged.
        const bool bUp = last.dDir == 1.0;
        if (bUp && c > last.dHigh)
            lines.push_back({c, last.dHigh, 1.0});
        else if (bUp && c < lo)
            lines.push_back({last.dLow, c, 2.0});
        else if (!bUp && c < last.dLow)
            lines.push_back({last.dLow, c, 2.0});
        else if (!bUp && c > hi)
            lines.push_back({c, last.dHigh, 1.0});
    }
    return lines;
}

class TATLBObjMarketTest : public CChartMarketTest {};

} // namespace

TEST_F(TATLBObjMarketTest, BuiltLinesMatchAPlainLineBreakOfTheSimulatedCloses)
{
    Connect(20240314, 10, 0);
    CKChartModeData data;
    data.SetFreq(8);
    for (const char* pszSymbol : {"2330.TW", "2317.TW", "2454.TW", "6488.TW", "2303.TW"}) {
        CStockKey key;
        ASSERT_TRUE(key.Setup(pszSymbol, 0, nullptr, "ZUL", 1, FALSE)) << pszSymbol;
        ASSERT_TRUE(key.LoadSnapshot()) << pszSymbol;
        for (int nReversal : {2, 3}) {
            data.SetTLBLineCountAll(nReversal);
            CTATLBObj chart;
            chart.SetModeData(&data);
            ASSERT_TRUE(chart.InitBarData(nullptr, &key, 1, FALSE)) << pszSymbol;
            ASSERT_TRUE(chart.LoadBarData(&key, 100, 100, 200, 0, TRUE)) << pszSymbol;
            // The closes are read back from the chart after loading, so both implementations work
            // on the same prices, including any the chart filled in.
            std::vector<int> closes;
            for (const MUHistData& bar : chart.GetLineBars())
                closes.push_back(bar.lClose);
            // Guards against a nearly empty load, on which the two results could agree without
            // proving much.
            ASSERT_GE(closes.size(), 250u) << pszSymbol;
            const std::vector<LineEnds> expected = PlainLineBreak(closes, nReversal);
            EXPECT_EQ(chart.BuildLines(), static_cast<int>(expected.size())) << pszSymbol;
            ExpectEnds(EndsOf(chart), expected, pszSymbol);
        }
    }
}
