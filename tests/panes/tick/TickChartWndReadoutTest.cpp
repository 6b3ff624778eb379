#include "tests/panes/tick/TickChartWindowDesktop.h"

#include "charts/ToolPoint.h"
#include "charts/tools/InfoRow.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"

#include <map>

namespace {

// A table chart whose average and odd-lot lists are tables too.
class CListTickChart : public CTableTickChart {
    DECLARE_DYNCREATE(CListTickChart)
public:
    int GetTickCurrentIndex(CStockKey* pKey, int nTickKind) override
    {
        auto it = m_lists.find(nTickKind);
        return it != m_lists.end() ? static_cast<int>(it->second.size())
                                   : CTableTickChart::GetTickCurrentIndex(pKey, nTickKind);
    }
    int GetTickField(CStockKey* pKey, int nTickKind, int nIndex, int nFieldID) override
    {
        auto it = m_lists.find(nTickKind);
        if (it == m_lists.end())
            return CTableTickChart::GetTickField(pKey, nTickKind, nIndex, nFieldID);
        if (nIndex < 0 || nIndex >= static_cast<int>(it->second.size()) || nFieldID != MU_FIELD_TIME)
            return MU_NOVALUE;
        return it->second[static_cast<size_t>(nIndex)];
    }

    // The times of each list's entries.
    std::map<int, std::vector<int>> m_lists;
};

IMPLEMENT_DYNCREATE(CListTickChart, CTableTickChart)

class CListChartPane : public CTestTickPane {
public:
    CRuntimeClass* GetChildClass(int nIndex) override
    {
        return nIndex == TICK_KIND_TICKCHARTWND ? RUNTIME_CLASS(CListTickChart) : CTestTickPane::GetChildClass(nIndex);
    }
};

class TickChartWndReadoutTest : public CTickChartWindowDesktop {
protected:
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
    static int IndexOf(const CInfoRow* pRows, int n, UINT nCaption)
    {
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
    Data().SetOddPrice(TRUE);
    Data().SetOddPriceDif(TRUE);
    CToolPoint tool;
    tool.nTime = nTrades / 2;
    tool.dValue = pKey->GetField(MU_FIELD_REF);
    CInfoRow rows[172];
    int n = pChart->GetDataWindowRows(0, &tool, rows);

    // The trade's minute in the three lists.
    const int t = pKey->GetTickField(MU_TICKLIST_TRADES, tool.nTime, MU_FIELD_TIME);
    int m = pKey->GetTickCurrentIndex(MU_TICKLIST_AVERAGE) - 1;
    while (m > 0 && pKey->GetTickField(MU_TICKLIST_AVERAGE, m, MU_FIELD_TIME) > t - t % 60)
        --m;
    ASSERT_EQ(pKey->GetTickField(MU_TICKLIST_AVERAGE, m, MU_FIELD_TIME), t - t % 60);
    CString strOdd;
    const int nOdd = pKey->GetTickFieldString(MU_TICKLIST_ODDPRICE, m, MU_FIELD_ODDPRICE, strOdd);
    CString strDif;
    pKey->GetTickFieldString(MU_TICKLIST_ODDDIF, m, MU_FIELD_ODDDIF, strDif);
    CString strAverage;
    strAverage.Format("%.2f",
        static_cast<double>(pKey->GetTickField(MU_TICKLIST_AVERAGE, m, MU_FIELD_AVERAGE)) / pKey->GetScale());

    // The odd-lot rows come before the cursor's value, the average after it.
    const int nOddRow = IndexOf(rows, n, 63032);
    ASSERT_GE(nOddRow, 0);
    EXPECT_EQ(IndexOf(rows, n, 63031), nOddRow + 1);
    EXPECT_EQ(IndexOf(rows, n, 39018), nOddRow + 2);
    EXPECT_EQ(IndexOf(rows, n, 40006), n - 1);
    EXPECT_STREQ(rows[nOddRow].m_strValue, strOdd);
    const int nRef = pKey->GetField(MU_FIELD_REF);
    const int nOddColor = nOdd > nRef ? 28 : nOdd < nRef ? 29 : 27;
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
    Data().SetShowAvgLine(TRUE);
    pChart->SetTickStep(TRUE);
    n = pChart->GetDataWindowRows(0, &tool, rows);
    EXPECT_EQ(Row(rows, n, 63032), nullptr);
    EXPECT_EQ(Row(rows, n, 40006), nullptr);
}

TEST_F(TickChartWndReadoutTest, WithoutTheAverageListTheChartsOwnAverageIsShown)
{
    // An index has no average list and no odd lots.
    CTableTickChart* pChart = OpenTableChart("TSE.TW");
    ASSERT_NE(pChart, nullptr);
    ASSERT_FALSE(pChart->HasAvgTickData());
    Data().SetOddPrice(TRUE);
    pChart->SetTrades({{9 * 3600 + 30, 0, 0, 0, 1000, 1}, {9 * 3600 + 90, 0, 0, 0, 1010, 1}});
    pChart->SetMinutes({{9 * 3600, 1000, 1000, 1000, 1000, 3}, {9 * 3600 + 60, 1010, 1010, 1010, 1010, 1}});
    CStockKey* pKey = pChart->GetStockKey();
    ASSERT_NE(pKey, nullptr);
    pChart->CalcAvgPoints(pKey, 0, 1);
    ASSERT_EQ(pChart->GetAvgPoints().size(), 2u);
    int t = 9 * 3600 + 75;
    int nIndex = -1;
    ASSERT_TRUE(pChart->FindAvgSeriesIndex(pKey, &t, &nIndex, -1));
    EXPECT_EQ(t, 9 * 3600 + 60);
    EXPECT_EQ(nIndex, 1);
    t = 9 * 3600 + 120;
    EXPECT_FALSE(pChart->FindAvgSeriesIndex(pKey, &t, &nIndex, -1)) << "no such minute";

    CToolPoint tool;
    tool.nTime = 1;
    CInfoRow rows[172];
    const int n = pChart->GetDataWindowRows(0, &tool, rows);
    EXPECT_EQ(Row(rows, n, 63032), nullptr);
    const CInfoRow* pAverage = Row(rows, n, 40006);
    ASSERT_NE(pAverage, nullptr);
    int nDecimals = 0;
    const int nAverage = pChart->GetAvgPoints()[1].first;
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
    pChart->IndentPlotRects(&plot, NULL, NULL, NULL);
    auto x = [&](int t) { return pChart->TimeToX(plot.left, plot.top, plot.right, plot.bottom, t, FALSE); };

    CRect rc;
    ASSERT_TRUE(pChart->CalcUpdateRect(&rc));
    EXPECT_EQ(rc.right, x(times[59]) + 3 * 2 + 2) << "the minutes and the average end alike";
    EXPECT_EQ(pChart->GetUpdateStart(CTickChartWnd::UpdateOddPrice), -1) << "switched off";
    EXPECT_GT(pChart->GetUpdateStart(CTickChartWnd::UpdateAverage), 40);

    Data().SetOddPrice(TRUE);
    Data().SetOddPriceDif(TRUE);
    ASSERT_TRUE(pChart->CalcUpdateRect(&rc));
    EXPECT_EQ(rc.right, x(times[119]) + 2);
    const int nOddStart = pChart->GetUpdateStart(CTickChartWnd::UpdateOddPrice);
    EXPECT_GT(nOddStart, 100);
    EXPECT_LT(nOddStart, 119);
    EXPECT_EQ(pChart->GetUpdateStart(CTickChartWnd::UpdateOddDif), -1) << "an empty list";

    // Every point within a line width of the newest: from the plot's left edge.
    pChart->m_lists[MU_TICKLIST_ODDPRICE] = {9 * 3600, 9 * 3600 + 1};
    pChart->SetMinutes({{9 * 3600, 1000, 1000, 1000, 1000, 1}});
    pChart->m_lists[MU_TICKLIST_AVERAGE] = {9 * 3600};
    ASSERT_TRUE(pChart->CalcUpdateRect(&rc));
    EXPECT_EQ(rc.left, plot.left);
    EXPECT_EQ(pChart->GetUpdateStart(CTickChartWnd::UpdateOddPrice), -1);
}

} // namespace
