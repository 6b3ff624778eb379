/*
 * Checks what a tick chart reads out at a point: the data window's rows for odd lots, averages and
 * indicators, with their order, text and colours. It also covers the repaint region those series
 * claim and the captions and units of indicators. CListTickChart replaces chosen tick lists and
 * the indicator's entries with given ones, and CListChartPane puts that chart into the pane. Tests
 * open a chart, set switches and data, and then ask for rows or rectangles. Indicator entries have
 * to be in place before CreateIndicatorSeries, because they are handed over when the series is
 * made.
 */
#include "tests/panes/tick/GivenStatSeries.h"
#include "tests/panes/tick/TickChartWindowDesktop.h"

#include "charts/ToolPoint.h"
#include "charts/tools/InfoRow.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickStatSeries.h"
#include "quotedata/QuoteFieldFormat.h"

#include <map>

namespace {

// A table chart whose average and odd-lot lists are tables too, and whose
// indicator series holds given entries.
class CListTickChart : public CTableTickChart {
    // The pane names its children by runtime class, so the chart needs dynamic creation, paired
    // with IMPLEMENT_DYNCREATE below.
    DECLARE_DYNCREATE(CListTickChart)
public:
    int GetTickCurrentIndex(CStockKey* pKey, int nTickKind) override
    {
        // A kind present in m_lists wins even when its list is empty: it then counts 0 entries and
        // does not fall back to the table chart.
        auto it = m_lists.find(nTickKind);
        return it != m_lists.end() ? static_cast<int>(it->second.size())
                                   : CTableTickChart::GetTickCurrentIndex(pKey, nTickKind);
    }
    int GetTickField(CStockKey* pKey, int nTickKind, int nIndex, int nFieldID) override
    {
        auto it = m_lists.find(nTickKind);
        if (it == m_lists.end())
            return CTableTickChart::GetTickField(pKey, nTickKind, nIndex, nFieldID);
        // A given list knows times and nothing else. Another field, or an index outside 0 to size
        // - 1, yields MU_NOVALUE.
        if (nIndex < 0 || nIndex >= static_cast<int>(it->second.size()) || nFieldID != MU_FIELD_TIME)
            return MU_NOVALUE;
        return it->second[static_cast<size_t>(nIndex)];
    }

    CTickStatSeries* NewIndicatorSeries(int nInd, int nKind, BOOL bPercent, BOOL bTickMode) override
    {
        auto* pSeries = new CGivenStatSeries(nInd, nKind, bPercent, bTickMode);
        // The entries go in here, at creation. Changing m_entries later does not call Give again;
        // a new series has to be created for that.
        pSeries->Give(m_entries);
        return pSeries;
    }
    // The table chart's tick-step switch, which the entries follow.
    void SetTickByTickChart(BOOL b) { SetTickStep(b); }

    // The times of each list's entries.
    std::map<int, std::vector<int>> m_lists;
    std::vector<TickStatData> m_entries;
};

IMPLEMENT_DYNCREATE(CListTickChart, CTableTickChart)

class CListChartPane : public CTestTickPane {
public:
    CRuntimeClass* GetChildClass(int nIndex) override
    {
        // Swaps the class of the tick chart child alone; the other children stay those of the test
        // pane.
        return nIndex == TICK_KIND_TICKCHARTWND ? RUNTIME_CLASS(CListTickChart) : CTestTickPane::GetChildClass(nIndex);
    }
};

class TickChartWndReadoutTest : public CTickChartWindowDesktop {
protected:
    CListTickChart* OpenListChart()
    {
        auto* pPane = Open<CListChartPane>("2330.TW", 4, CRect(0, 0, 600, 400));
        // Yields nullptr when the pane did not open or its first child is of another class, so
        // callers assert the result before using it.
        auto* pChart = pPane != nullptr ? dynamic_cast<CListTickChart*>(pPane->GetChild(0)) : nullptr;
        if (pChart != nullptr) {
            pChart->UseOwnColors();
            pChart->SetSessions({{9 * 3600, 13 * 3600 + 1800}});
        }
        return pChart;
    }
    // The cast is unchecked and relies on m_pPane being an open test pane, so a chart has to be
    // opened first.
    CTickModeData& Data() { return static_cast<CTestTickPane*>(m_pPane)->m_data; }
    static CString Caption(UINT nID)
    {
        CString str;
        str.LoadString(nID);
        return str;
    }
    // The row of a caption; nullptr when absent.
    static const CInfoRow* Row(const CInfoRow* pRows, int n, UINT nCaption)
    {
        for (int i = 0; i < n; ++i)
            if (pRows[i].m_strCaption == Caption(nCaption))
                return &pRows[i];
        return nullptr;
    }
    // Indicator 1's line text: a volume with its unit.
    static CString VolumeOfIndicator1(CStockKey* pKey, double dValue)
    {
        CString str;
        // The expected text goes through the same formatter and unit lookup as other code uses, so
        // a test pins which value is shown and not how volumes are written.
        FormatKeyFieldValue(pKey, &str, dValue, MU_FIELD_TICKVOL, NULL, FALSE);
        CString strUnit;
        CTickChartWnd::GetIndicatorUnitText(1, pKey->GetSymbolType(), &strUnit, FALSE);
        return str + strUnit;
    }
    static int IndexOf(const CInfoRow* pRows, int n, UINT nCaption)
    {
        // Row returns a pointer into pRows, so the difference is the row's index; -1 stands for an
        // absent caption.
        const CInfoRow* pRow = Row(pRows, n, nCaption);
        return pRow != nullptr ? static_cast<int>(pRow - pRows) : -1;
    }
};

TEST_F(TickChartWndReadoutTest, AverageAndOddLotRowsReadTheKeysMinuteLists)
{
    CTableTickChart* pChart = OpenTableChart();
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = pChart->GetStockKey();
    ASSERT_NE(pKey, nullptr);
    const int nTrades = pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES);
    ASSERT_GT(nTrades, 10);
    ASSERT_TRUE(pChart->HasAvgTickData());
    // The indicator strip's rows would follow the average's.
    Data().SetShowInd(0);
    // Applies the switch just changed, so that no indicator rows come after the average, which is
    // expected as the last row below.
    pChart->ApplyIndicator();
    Data().SetOddPrice(TRUE);
    Data().SetOddPriceDif(TRUE);
    // A trade in the minute of an odd-lot call.
    const int nMatch = pKey->GetTickCurrentIndex(MU_TICKLIST_ODDPRICE) / 2;
    ASSERT_GT(nMatch, 0);
    const int nCall = pKey->GetTickField(MU_TICKLIST_ODDPRICE, nMatch, MU_FIELD_TIME);
    CToolPoint tool;
    tool.nTime = 0;
    // tool.nTime is an index into the trades, not a time. The loop stops at the first trade whose
    // minute is not before the call's: for a call at 33130 the minute is 33130 / 60 = 552, so
    // trades before 33120 are passed over. The bound keeps the index on the last trade at worst,
    // and the assertion after it then catches a minute without a trade.
    while (tool.nTime + 1 < nTrades && pKey->GetTickField(MU_TICKLIST_TRADES, tool.nTime, MU_FIELD_TIME) / 60 < nCall / 60)
        ++tool.nTime;
    ASSERT_EQ(pKey->GetTickField(MU_TICKLIST_TRADES, tool.nTime, MU_FIELD_TIME) / 60, nCall / 60);
    tool.dValue = pKey->GetField(MU_FIELD_REF);
    CInfoRow rows[172];
    int n = pChart->GetDataWindowRows(0, &tool, rows);

    // The trade's minute in the average, its call in the odd-lot lists.
    const int t = pKey->GetTickField(MU_TICKLIST_TRADES, tool.nTime, MU_FIELD_TIME);
    // The average has one entry per minute, stamped with the minute's start, so the walk from the
    // newest entry compares against t - t % 60: a trade at 33130 looks for 33120.
    int m = pKey->GetTickCurrentIndex(MU_TICKLIST_AVERAGE) - 1;
    while (m > 0 && pKey->GetTickField(MU_TICKLIST_AVERAGE, m, MU_FIELD_TIME) > t - t % 60)
        --m;
    ASSERT_EQ(pKey->GetTickField(MU_TICKLIST_AVERAGE, m, MU_FIELD_TIME), t - t % 60);
    CString strOdd;
    // The call gives the text for the row and also returns the number, which is compared with the
    // reference price for the colour below.
    const int nOdd = pKey->GetTickFieldString(MU_TICKLIST_ODDPRICE, nMatch, MU_FIELD_ODDPRICE, strOdd);
    CString strDif;
    pKey->GetTickFieldString(MU_TICKLIST_ODDDIF, nMatch, MU_FIELD_ODDDIF, strDif);
    CString strAverage;
    // The list holds the average as a scaled integer; dividing by the key's scale gives the price
    // that is shown.
    strAverage.Format("%.2f",
        static_cast<double>(pKey->GetTickField(MU_TICKLIST_AVERAGE, m, MU_FIELD_AVERAGE)) / pKey->GetScale());

    // The odd-lot rows come before the cursor's value, the average after it.
    const int nOddRow = IndexOf(rows, n, 63032);
    ASSERT_GE(nOddRow, 0);
    EXPECT_EQ(IndexOf(rows, n, 63031), nOddRow + 1);
    EXPECT_EQ(IndexOf(rows, n, 39018), nOddRow + 2);
    // The average has to be the very last row, which holds here because the indicator is off.
    EXPECT_EQ(IndexOf(rows, n, 40006), n - 1);
    EXPECT_STREQ(rows[nOddRow].m_strValue, strOdd);
    const int nRef = pKey->GetField(MU_FIELD_REF);
    // The odd-lot price takes colour 28 above the reference price, 29 below it and 27 when equal.
    const int nOddColor = nOdd > nRef ? 28 : nOdd < nRef ? 29 : 27;
    // The mask drops the top byte of the COLORREF and compares red, green and blue alone.
    EXPECT_EQ(rows[nOddRow].m_crValue & 0xFFFFFF, Color(pChart, nOddColor));
    EXPECT_STREQ(rows[nOddRow + 1].m_strValue, strDif);
    EXPECT_EQ(rows[nOddRow + 1].m_crValue & 0xFFFFFF, Color(pChart, 27));
    EXPECT_STREQ(rows[n - 1].m_strValue, strAverage);

    // No trade under the point: placeholders, the captions kept.
    tool.nTime = -1;
    n = pChart->GetDataWindowRows(0, &tool, rows);
    for (UINT nCaption : {63032u, 63031u, 40006u}) {
        const CInfoRow* pRow = Row(rows, n, nCaption);
        ASSERT_NE(pRow, nullptr) << nCaption;
        EXPECT_STREQ(pRow->m_strValue, Caption(39129)) << nCaption;
    }

    // Each row follows its switch; the tick-by-tick chart shows none of them.
    tool.nTime = nTrades / 2;
    Data().SetOddPriceDif(FALSE);
    Data().SetShowAvgLine(FALSE);
    n = pChart->GetDataWindowRows(0, &tool, rows);
    EXPECT_NE(Row(rows, n, 63032), nullptr);
    EXPECT_EQ(Row(rows, n, 63031), nullptr);
    EXPECT_EQ(Row(rows, n, 40006), nullptr);
    // The average is switched on again first; otherwise its absence in the tick-by-tick chart
    // would prove nothing.
    Data().SetShowAvgLine(TRUE);
    pChart->SetTickStep(TRUE);
    n = pChart->GetDataWindowRows(0, &tool, rows);
    EXPECT_EQ(Row(rows, n, 63032), nullptr);
    EXPECT_EQ(Row(rows, n, 40006), nullptr);
}

TEST_F(TickChartWndReadoutTest, WithoutTheAverageListTheChartsOwnAverageIsShown)
{
    // An index has no average list and no odd lots.
    CTableTickChart* pChart = OpenTableChart("OTC.TW");
    ASSERT_NE(pChart, nullptr);
    ASSERT_FALSE(pChart->HasAvgTickData());
    Data().SetOddPrice(TRUE);
    pChart->SetTrades({{9 * 3600 + 30, 0, 0, 0, 1000, 1}, {9 * 3600 + 90, 0, 0, 0, 1010, 1}});
    // The two trades fall into the minutes 9:00 and 9:01, so trade 1 belongs to minute 1 and to
    // average point 1.
    pChart->SetMinutes({{9 * 3600, 1000, 1000, 1000, 1000, 3}, {9 * 3600 + 60, 1010, 1010, 1010, 1010, 1}});
    CStockKey* pKey = pChart->GetStockKey();
    ASSERT_NE(pKey, nullptr);
    // Without a list from the key, the chart has to compute its points from the minutes before a
    // row can show them.
    pChart->CalcAvgPoints(pKey, MU_TICKLIST_MINUTES, 0, 2);
    ASSERT_EQ(pChart->GetAvgPoints().size(), 2u);
    // 9:01:15 is no point's own time; the search has to settle on the minute that contains it,
    // index 1.
    int t = 9 * 3600 + 75;
    int nIndex = -1;
    ASSERT_TRUE(pChart->FindAvgPointIndex(pKey, &t, &nIndex, -1));
    EXPECT_EQ(nIndex, 1);

    CToolPoint tool;
    tool.nTime = 1;
    CInfoRow rows[172];
    const int n = pChart->GetDataWindowRows(0, &tool, rows);
    // The odd-lot switch is on, yet the row stays away because this key has no such list.
    EXPECT_EQ(Row(rows, n, 63032), nullptr);
    const CInfoRow* pAverage = Row(rows, n, 40006);
    ASSERT_NE(pAverage, nullptr);
    int nDecimals = 0;
    const int nAverage = pChart->GetAvgPoints()[1].first;
    // The number of decimals follows the price step at this average, so the expected text asks the
    // key for it instead of fixing it at two.
    pKey->FindSpread(nAverage, &nDecimals);
    CString str;
    str.Format("%.*f", nDecimals, static_cast<double>(nAverage) / pKey->GetScale());
    EXPECT_STREQ(pAverage->m_strValue, str);
}

TEST_F(TickChartWndReadoutTest, TheAverageAndOddLotSeriesReachIntoTheRepaintRegion)
{
    auto* pPane = Open<CListChartPane>("2330.TW", 4, CRect(0, 0, 600, 400));
    ASSERT_NE(pPane, nullptr);
    auto* pChart = dynamic_cast<CListTickChart*>(pPane->GetChild(0));
    ASSERT_NE(pChart, nullptr);
    pChart->SetSessions({{9 * 3600, 13 * 3600 + 1800}});
    std::vector<CTestMinute> minutes;
    // The minutes run from 9:00 to 9:59, the times below from 9:00 to 10:59, so index 59 is the
    // last one they share and 119 the last odd-lot call.
    for (int i = 0; i < 60; ++i)
        minutes.push_back({9 * 3600 + 60 * i, 1000, 1000, 1000, 1000, 1});
    pChart->SetMinutes(minutes);
    std::vector<int> times;
    for (int i = 0; i < 120; ++i)
        times.push_back(9 * 3600 + 60 * i);
    // The odd lots traded an hour longer than the board lots.
    pChart->m_lists[MU_TICKLIST_AVERAGE] = std::vector<int>(times.begin(), times.begin() + 60);
    pChart->m_lists[MU_TICKLIST_ODDPRICE] = times;
    pChart->m_lists[MU_TICKLIST_ODDDIF] = {};
    Data().SetLineWidth(2);
    CRect plot;
    ASSERT_TRUE(pChart->GetPlotRect(NULL, &plot));
    // Series are placed in the indented plot, so the rectangle has to be indented before x is used
    // for expected positions.
    pChart->IndentPlotRects(&plot, NULL, NULL, NULL);
    auto x = [&](int t) { return pChart->TimeToX(plot.left, plot.top, plot.right, plot.bottom, t, FALSE); };

    CRect rc;
    ASSERT_TRUE(pChart->CalcUpdateRect(&rc));
    // With a line width of 2 the region goes 3 * 2 + 2 = 8 pixels past the last minute.
    EXPECT_EQ(rc.right, x(times[59]) + 3 * 2 + 2) << "the minutes and the average end alike";
    EXPECT_EQ(pChart->GetUpdateStart(CTickChartWnd::UpdateOddPrice), -1) << "switched off";
    // The start lies near the end of the 60 entries: the tail is redrawn, not the whole line.
    EXPECT_GT(pChart->GetUpdateStart(CTickChartWnd::UpdateAverage), 40);

    Data().SetOddPrice(TRUE);
    Data().SetOddPriceDif(TRUE);
    ASSERT_TRUE(pChart->CalcUpdateRect(&rc));
    // The odd lots end an hour later and now decide the right edge, with one line width of room
    // after the last call.
    EXPECT_EQ(rc.right, x(times[119]) + 2);
    const int nOddStart = pChart->GetUpdateStart(CTickChartWnd::UpdateOddPrice);
    EXPECT_GT(nOddStart, 100);
    // The start has to lie before the newest call, 119, so that the new piece joins the line
    // already drawn.
    EXPECT_LT(nOddStart, 119);
    EXPECT_EQ(pChart->GetUpdateStart(CTickChartWnd::UpdateOddDif), -1) << "an empty list";

    // Every point within a line width of the newest: from the plot's left edge.
    pChart->m_lists[MU_TICKLIST_ODDPRICE] = {9 * 3600, 9 * 3600 + 1};
    pChart->SetMinutes({{9 * 3600, 1000, 1000, 1000, 1000, 1}});
    pChart->m_lists[MU_TICKLIST_AVERAGE] = {9 * 3600};
    ASSERT_TRUE(pChart->CalcUpdateRect(&rc));
    EXPECT_EQ(rc.left, plot.left);
    // Here -1 does not mean switched off or empty: the list has calls, but none far enough back,
    // and the left edge checked above covers them.
    EXPECT_EQ(pChart->GetUpdateStart(CTickChartWnd::UpdateOddPrice), -1);
}

static TickStatData Entry(int t, double d0, double d1, double d2, int nCount1 = 0, int nCount2 = 0)
{
    // The counts come last in the parameters, since most entries leave them at 0, but are stored
    // right after the time.
    return TickStatData {t, nCount1, nCount2, {d0, d1, d2}, 0, 0};
}

TEST(TickChartIndicatorKinds, ValueKindsCaptionsAndUnitsById)
{
    const struct {
        int nID;
        // Kind 0 marks an id without a series, for which the call has to return FALSE.
        int nKind;
    } kinds[] = {{1, 2}, {2, 1}, {13, 3}, {17, 2}, {55, 1}, {64, 0}, {70, 0}, {74, 18}, {79, 0}, {0, 0}};
    for (const auto& c : kinds) {
        // Starting from -1 shows that the kind is written as 0 even when the call fails.
        int nKind = -1;
        EXPECT_EQ(CTickChartWnd::GetIndicatorSeriesKind(NULL, c.nID, &nKind), c.nKind != 0) << c.nID;
        EXPECT_EQ(nKind, c.nKind) << c.nID;
    }
    auto caption = [](UINT nID) {
        CString str;
        str.LoadString(nID);
        return str;
    };
    CString captions[3];
    // Symbol types 6 and 9 read the second half of a row; percent keeps the third line.
    ASSERT_TRUE(CTickChartWnd::GetIndicatorCaptions(1, 6, FALSE, captions));
    EXPECT_STREQ(captions[0], caption(39196));
    EXPECT_TRUE(captions[2].IsEmpty());
    ASSERT_TRUE(CTickChartWnd::GetIndicatorCaptions(21, 2, TRUE, captions));
    EXPECT_TRUE(captions[0].IsEmpty());
    EXPECT_STREQ(captions[2], caption(39238));
    // The array still holds the percent caption from the call before, so the check also proves
    // that old captions are cleared.
    ASSERT_TRUE(CTickChartWnd::GetIndicatorCaptions(21, 2, FALSE, captions));
    EXPECT_TRUE(captions[0].IsEmpty() && captions[1].IsEmpty() && captions[2].IsEmpty())
        << "21 shows lines in percent only";
    ASSERT_TRUE(CTickChartWnd::GetIndicatorCaptions(36, 2, FALSE, captions));
    EXPECT_STREQ(captions[1], caption(39264));
    EXPECT_TRUE(captions[2].IsEmpty());
    const struct {
        int nID;
        int nType;
        BOOL bPercent;
        // The unit depends on the symbol type as well as on the id: indicator 1 has three
        // different units for types 2, 6 and 1. A 0 stands for no unit, expected as FALSE and an
        // empty text.
        UINT nUnit;
    } units[] = {{1, 2, FALSE, 39178}, {1, 6, FALSE, 39177}, {1, 1, FALSE, 39176}, {16, 2, FALSE, 39180},
        {16, 1, FALSE, 39179}, {78, 2, FALSE, 37273}, {2, 2, TRUE, 39182}, {2, 21, TRUE, 0}, {64, 2, FALSE, 0}};
    for (const auto& c : units) {
        CString str;
        EXPECT_EQ(CTickChartWnd::GetIndicatorUnitText(c.nID, c.nType, &str, c.bPercent), c.nUnit != 0) << c.nID;
        EXPECT_STREQ(str, c.nUnit != 0 ? caption(c.nUnit) : CString()) << c.nID << " type " << c.nType;
    }
}

TEST_F(TickChartWndReadoutTest, IndicatorRowsFollowTheEntryOfTheTrade)
{
    CListTickChart* pChart = OpenListChart();
    ASSERT_NE(pChart, nullptr);
    Data().SetShowAvgLine(FALSE);
    pChart->SetVolumeMode(0);
    pChart->SetTrades({{9 * 3600 + 10, 0, 0, 0, 1000, 1}, {9 * 3600 + 90, 0, 0, 0, 1010, 1},
        {9 * 3600 + 150, 0, 0, 0, 1020, 1}});
    // Indicator 1: two lines, a volume each.
    pChart->m_entries = {Entry(9 * 3600, 100, 50, 0), Entry(9 * 3600 + 60, 300, 120, 0),
        Entry(9 * 3600 + 120, 400, 200, 0)};
    pChart->SetIndicatorShown(TRUE);
    CStockKey* pKey = pChart->GetStockKey();
    ASSERT_TRUE(pChart->CreateIndicatorSeries(pKey, 1));
    ASSERT_EQ(pChart->GetIndicatorEntryCount(), 3);
    CToolPoint tool;
    tool.nTime = 1;
    CInfoRow rows[172];
    int n = pChart->GetDataWindowRows(0, &tool, rows);
    const int nTimeRow = IndexOf(rows, n, 39133);
    ASSERT_GE(nTimeRow, 0);
    ASSERT_EQ(n, nTimeRow + 3) << "time and two lines, no cursor row off the indicator";
    EXPECT_STREQ(rows[nTimeRow].m_strValue, "09:01:00");
    EXPECT_EQ(rows[nTimeRow].m_crValue & 0xFFFFFF, Color(pChart, 78));
    EXPECT_STREQ(rows[nTimeRow + 1].m_strCaption, Caption(39194));
    EXPECT_STREQ(rows[nTimeRow + 1].m_strValue, VolumeOfIndicator1(pKey, 300));
    EXPECT_EQ(rows[nTimeRow + 1].m_crValue & 0xFFFFFF, Color(pChart, 76));
    EXPECT_EQ(rows[nTimeRow + 2].m_crValue & 0xFFFFFF, Color(pChart, 77));

    // On the indicator sub-chart the point is the entry; the trade is that minute's last.
    pChart->SetIndicatorRange(500, 0);
    CRect rcInd;
    ASSERT_TRUE(pChart->GetIndicatorChartRect(NULL, &rcInd));
    // On sub-chart 2 the index counts entries, not trades: 2 is the minute 9:02, whose last trade
    // came at 9:02:30.
    tool.nTime = 2;
    // dValue carries a vertical position here, which the chart turns back into an indicator value.
    tool.dValue = pChart->IndicatorToY(250, rcInd);
    n = pChart->GetDataWindowRows(2, &tool, rows);
    EXPECT_STREQ(Row(rows, n, 39132)->m_strValue, "09:02:30");
    ASSERT_EQ(IndexOf(rows, n, 39018), n - 1);
    const double dShown = pChart->YToIndicator(tool.dValue, rcInd);
    // A position is exact to a pixel, and one pixel spans 500 / height. The row is therefore
    // compared with the value read back from the position, not with 250 itself.
    EXPECT_NEAR(dShown, 250, 500.0 / rcInd.Height() + 1e-9);
    EXPECT_STREQ(rows[n - 1].m_strValue, CTickChartWnd::FormatIndicatorValue(1, pKey, dShown, FALSE, TRUE));

    // Left of the data: placeholders under the captions; past the entries: nothing.
    tool.nTime = -1;
    n = pChart->GetDataWindowRows(0, &tool, rows);
    ASSERT_NE(Row(rows, n, 39133), nullptr);
    EXPECT_STREQ(Row(rows, n, 39133)->m_strValue, "--:--:--");
    EXPECT_STREQ(Row(rows, n, 39194)->m_strValue, Caption(39129));
    // Three entries have the indexes 0 to 2, so 3 is the first index past the data.
    tool.nTime = 3;
    n = pChart->GetDataWindowRows(2, &tool, rows);
    EXPECT_EQ(Row(rows, n, 39133), nullptr);
}

TEST_F(TickChartWndReadoutTest, APercentIndicatorListsItsPairsCountsFirst)
{
    CListTickChart* pChart = OpenListChart();
    ASSERT_NE(pChart, nullptr);
    Data().SetShowAvgLine(FALSE);
    // In tick-by-tick mode the entries bear the trades' own times, so the time row shows seconds,
    // 09:00:20, and not the start of a minute.
    pChart->SetTickByTickChart(TRUE);
    pChart->SetTrades({{9 * 3600 + 10, 0, 0, 0, 1000, 1}, {9 * 3600 + 20, 0, 0, 0, 1010, 1}});
    // Indicator 2, a percentage of indicator 1's two counts.
    pChart->m_entries = {Entry(9 * 3600 + 10, 0, 0, 40, 4, 6), Entry(9 * 3600 + 20, 0, 0, 62.5, 10, 6)};
    pChart->SetIndicatorShown(TRUE);
    CStockKey* pKey = pChart->GetStockKey();
    ASSERT_TRUE(pChart->CreateIndicatorSeries(pKey, 2));
    ASSERT_TRUE(pChart->GetIndicator()->IsPercentScale());
    CToolPoint tool;
    tool.nTime = 1;
    CInfoRow rows[172];
    const int n = pChart->GetDataWindowRows(0, &tool, rows);
    const int nTimeRow = IndexOf(rows, n, 39133);
    ASSERT_GE(nTimeRow, 0);
    // Four rows: the time, the two counts and then the ratio.
    ASSERT_EQ(n, nTimeRow + 4);
    EXPECT_STREQ(rows[nTimeRow].m_strValue, "09:00:20");
    EXPECT_STREQ(rows[nTimeRow + 1].m_strCaption, Caption(39194));
    EXPECT_STREQ(rows[nTimeRow + 1].m_strValue, VolumeOfIndicator1(pKey, 10));
    EXPECT_STREQ(rows[nTimeRow + 2].m_strCaption, Caption(39195));
    EXPECT_STREQ(rows[nTimeRow + 3].m_strCaption, Caption(39198));
    CString strRatio;
    // The number's format is itself a string resource, and the percent unit is appended to it.
    strRatio.Format(Caption(39162).GetString(), 62.5);
    EXPECT_STREQ(rows[nTimeRow + 3].m_strValue, strRatio + Caption(39182));
    EXPECT_EQ(rows[nTimeRow + 3].m_crValue & 0xFFFFFF, Color(pChart, 76)) << "one line: the first colour";
}

TEST_F(TickChartWndReadoutTest, BarIndicatorsColourTheirRowsBySign)
{
    CListTickChart* pChart = OpenListChart();
    ASSERT_NE(pChart, nullptr);
    Data().SetShowAvgLine(FALSE);
    pChart->SetTrades({{9 * 3600 + 10, 0, 0, 0, 1000, 1}, {9 * 3600 + 70, 0, 0, 0, 1010, 1},
        {9 * 3600 + 130, 0, 0, 0, 1020, 1}});
    // Indicator 74 reads the third value. The entries 5, -3 and 0 cover the signs and expect the
    // colours 76, 77 and 78 in that order.
    pChart->m_entries = {Entry(9 * 3600, 0, 0, 5), Entry(9 * 3600 + 60, 0, 0, -3), Entry(9 * 3600 + 120, 0, 0, 0)};
    pChart->SetIndicatorShown(TRUE);
    ASSERT_TRUE(pChart->CreateIndicatorSeries(pChart->GetStockKey(), 74));
    const int colours[] = {76, 77, 78};
    for (int i = 0; i < 3; ++i) {
        CToolPoint tool;
        tool.nTime = i;
        CInfoRow rows[172];
        const int n = pChart->GetDataWindowRows(0, &tool, rows);
        const CInfoRow* pRow = Row(rows, n, 39285);
        ASSERT_NE(pRow, nullptr) << i;
        EXPECT_EQ(pRow->m_crValue & 0xFFFFFF, Color(pChart, colours[i])) << i;
    }
    // In the tick-by-tick chart the line keeps its colour.
    pChart->SetTickByTickChart(TRUE);
    // The tick mode is passed in when a series is made, so the series is created again after the
    // switch.
    ASSERT_TRUE(pChart->CreateIndicatorSeries(pChart->GetStockKey(), 74));
    CToolPoint tool;
    tool.nTime = 1;
    CInfoRow rows[172];
    const int n = pChart->GetDataWindowRows(0, &tool, rows);
    ASSERT_NE(Row(rows, n, 39285), nullptr);
    // Trade 1 has the value -3, which gave colour 77 as a bar; as a line it has to show 78.
    EXPECT_EQ(Row(rows, n, 39285)->m_crValue & 0xFFFFFF, Color(pChart, 78));
}

TEST_F(TickChartWndReadoutTest, OnlyNewTradesLetTheIndicatorKeepItsFoldedMinutes)
{
    CListTickChart* pChart = OpenListChart();
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = pChart->GetStockKey();
    CRect rc;
    EXPECT_FALSE(pChart->CalcIndLabel(pKey, &rc, 5, NULL)) << "no indicator";
    EXPECT_TRUE(rc.IsRectEmpty());
    pChart->m_entries = {Entry(9 * 3600, 100, 50, 0), Entry(9 * 3600 + 60, 300, 120, 0)};
    pChart->SetIndicatorShown(TRUE);
    ASSERT_TRUE(pChart->CreateIndicatorSeries(pKey, 1));
    // Kinds 4 and 5 are the updates that leave earlier trades alone, so both entries have to
    // survive the call.
    for (int nKind : {4, 5}) {
        pChart->CalcIndLabel(pKey, &rc, nKind, NULL);
        EXPECT_EQ(pChart->GetIndicatorEntryCount(), 2) << nKind;
    }
    // Anything else may have rewritten earlier trades: the minutes are folded again from the first.
    pChart->GetIndicator()->SetProcessedCount(2);
    pChart->CalcIndLabel(pKey, &rc, 6, NULL);
    EXPECT_EQ(pChart->GetIndicator()->GetProcessedCount(), 0);
    EXPECT_EQ(pChart->GetIndicatorEntryCount(), 0);
}

} // namespace
