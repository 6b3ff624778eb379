#include "charts/compare/DuelChartWnd.h"

#include "charts/settings/KChartModeData.h"
#include "outside/muStock/StockKey.h"
#include "tools/ExamineRow.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "tests/charts/KChartPaneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

class DuelChartWndTest : public CKChartPaneFixture {
protected:
    CDuelChartWnd* OpenDuel(const char* pszCompare, int nFreq = FREQ_DAY)
    {
        Open(nFreq, [pszCompare](CTestKChartPane& pane) {
            pane.m_data.SetChartTypeAll(CDuelChartWnd::CHART_TYPE);
            pane.m_data.SetCompareSymbolAll(pszCompare);
        });
        return m_pPane != nullptr ? dynamic_cast<CDuelChartWnd*>(m_pPane->GetChartWnd()) : nullptr;
    }
};

} // namespace

// The smaller ratio is widened to the larger; a low at or below 0 has no
// ratio, so that series keeps its range and the other takes none from it.
TEST(DuelChartScaleTest, TheSmallerRatioIsWidenedToTheLarger)
{
    struct Case {
        const char* pszName;
        std::array<double, 2> high;
        std::array<double, 2> low;
        std::array<double, 2> wantHigh;
        std::array<double, 2> wantLow;
    };
    const double h = std::sqrt(100.0 * 150.0 * 2.0);
    const double l = std::sqrt(h * 100.0 / 2.0);
    const Case cases[] = {
        {"compare widened", {200, 150}, {100, 100}, {200, h}, {100, l}},
        {"main widened", {150, 200}, {100, 100}, {h, 200}, {l, 100}},
        {"equal ratios", {200, 300}, {100, 150}, {200, 300}, {100, 150}},
        {"main low 0", {200, 150}, {0, 100}, {200, 150}, {0, 100}},
        {"compare low negative", {200, 150}, {100, -5}, {200, 150}, {100, -5}},
    };
    for (const Case& c : cases) {
        std::array<double, 2> high = c.high;
        std::array<double, 2> low = c.low;
        CDuelChartWnd::MatchRanges(high, low);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_NEAR(high[i], c.wantHigh[i], 1e-9) << c.pszName << " " << i;
            EXPECT_NEAR(low[i], c.wantLow[i], 1e-9) << c.pszName << " " << i;
            EXPECT_TRUE(std::isfinite(high[i]) && std::isfinite(low[i])) << c.pszName;
        }
    }
    EXPECT_NEAR(h, 173.2, 0.05);
    EXPECT_NEAR(l, 93.1, 0.05);
}

TEST(DuelChartScaleTest, TheDateAxisIsPaddedWithItsLastDate)
{
    const std::vector<CBarDateTime> arMain = {{20260102, 0}, {20260105, 0}, {20260106, 0}};
    std::vector<CBarDateTime> arAxis = {{1, 1}};
    int nFirst = -1;
    int nLast = -1;
    ASSERT_TRUE(CDuelChartWnd::AlignDateAxis(arMain, 5, FALSE, &arAxis, &nFirst, &nLast));
    ASSERT_EQ(arAxis.size(), 5u);
    EXPECT_EQ(arAxis[4], CBarDateTime(20260106, 0));
    EXPECT_EQ(arAxis[3], CBarDateTime(20260106, 0));
    EXPECT_EQ(nFirst, 0);
    EXPECT_EQ(nLast, 4);
    ASSERT_TRUE(CDuelChartWnd::AlignDateAxis(arMain, 2, TRUE, &arAxis, &nFirst, &nLast));
    EXPECT_EQ(arAxis.size(), 3u);
    EXPECT_EQ(nFirst, 1);
    EXPECT_EQ(nLast, 2);
    // Nothing to pad from: the load fails and leaves no axis.
    EXPECT_FALSE(CDuelChartWnd::AlignDateAxis({}, 5, FALSE, &arAxis, &nFirst, &nLast));
    EXPECT_TRUE(arAxis.empty());
}

TEST(DuelChartScaleTest, PageArithmetic)
{
    EXPECT_EQ(CDuelChartWnd::CalcVisibleCount(602, 6), 100);
    EXPECT_EQ(CDuelChartWnd::CalcVisibleCount(2, 6), 1);
    EXPECT_EQ(CDuelChartWnd::CalcRightMargin(FREQ_DAY, 100), 3);
    EXPECT_EQ(CDuelChartWnd::CalcRightMargin(FREQ_TICK, 100), 20);
    EXPECT_EQ(CDuelChartWnd::CalcRightMargin(FREQ_DAY, 3), 2);
    EXPECT_EQ(CDuelChartWnd::CalcRightMargin(FREQ_DAY, 0), 0);
    const int nRow = CDuelChartWnd::CalcRowHeight(14, 12);
    EXPECT_EQ(nRow, 16);
    EXPECT_EQ(CDuelChartWnd::CalcTitleHeight(nRow), 19);
}

// 2330 against 2317: two title rows, both series on the main one's dates
// with their high-to-low ratios matched, the button after the compare name.
TEST_F(DuelChartWndTest, TwoSymbolsShareTheDateAxisWithMatchedScales)
{
    CDuelChartWnd* pChart = OpenDuel("2317.TW");
    ASSERT_NE(pChart, nullptr);
    ASSERT_NE(pChart->GetCompareStockKey(), nullptr);
    ASSERT_TRUE(pChart->HasCompareSeries());
    ASSERT_FALSE(pChart->GetDateAxis().empty());
    EXPECT_EQ(pChart->GetLastDate() - pChart->GetFirstDate() + 1, pChart->GetVisibleSlots());
    EXPECT_EQ(pChart->GetWndType(), 0x3002);
    const double dMainRatio = pChart->GetRangeHigh(0) / pChart->GetRangeLow(0);
    const double dCompareRatio = pChart->GetRangeHigh(1) / pChart->GetRangeLow(1);
    EXPECT_GT(pChart->GetRangeLow(1), 0.0);
    EXPECT_NEAR(dMainRatio, dCompareRatio, 0.25 * dMainRatio);
    EXPECT_FALSE(pChart->GetCompareTitleRect().IsRectEmpty());
    EXPECT_EQ(pChart->GetCompareTitleRect().top, pChart->GetTitleArea().bottom);
    PumpUntilIdle();
    EXPECT_TRUE(pChart->GetCompareButton().IsWindowVisible());
    CRect rcName;
    pChart->GetCompareNameRect(&rcName);
    EXPECT_FALSE(rcName.IsRectEmpty());
    pChart->Invalidate(FALSE);
    pChart->UpdateWindow();
    SaveWindowPng(pChart->GetSafeHwnd(), "charts/duel-2330-2317");

    // Scroll codes 6 and 7 move one bar, not to the ends.
    const int nFirst = pChart->GetFirstSlot();
    pChart->OnHScroll(SB_PAGELEFT, 0, nullptr);
    const int nPaged = pChart->GetFirstSlot();
    ASSERT_LT(nPaged, nFirst);
    pChart->OnHScroll(SB_TOP, 0, nullptr);
    EXPECT_EQ(pChart->GetFirstSlot(), nPaged - 1);
    pChart->OnHScroll(SB_BOTTOM, 0, nullptr);
    EXPECT_EQ(pChart->GetFirstSlot(), nPaged);
    EXPECT_FALSE(pChart->GetDateAxis().empty());
    // Home and End are taken but leave the chart where it is.
    EXPECT_TRUE(pChart->OnHotKey(VK_HOME, 1, 0));
    EXPECT_TRUE(pChart->OnHotKey(VK_END, 1, 0));
    EXPECT_EQ(pChart->GetFirstSlot(), nPaged);
    EXPECT_TRUE(pChart->OnHotKey(VK_RIGHT, 1, 0));
    EXPECT_EQ(pChart->GetFirstSlot(), nPaged + 1);

}

TEST_F(DuelChartWndTest, TheSameSymbolTwiceIsOneRowAndOneSeries)
{
    CDuelChartWnd* pChart = OpenDuel("2330.TW");
    ASSERT_NE(pChart, nullptr);
    EXPECT_FALSE(pChart->HasCompareSeries());
    EXPECT_TRUE(pChart->GetCompareTitleRect().IsRectEmpty());
    ASSERT_FALSE(pChart->GetDateAxis().empty());
    EXPECT_DOUBLE_EQ(pChart->GetRangeHigh(0), pChart->GetRangeHigh(1));
    PumpUntilIdle();
    EXPECT_FALSE(pChart->GetCompareButton().IsWindowVisible());
    pChart->Invalidate(FALSE);
    pChart->UpdateWindow();
    SaveWindowPng(pChart->GetSafeHwnd(), "charts/duel-same-symbol");
}

TEST_F(DuelChartWndTest, WithoutThePriceAxisTheChartSpansTheWidth)
{
    Open(FREQ_DAY, [](CTestKChartPane& pane) {
        pane.m_data.SetChartTypeAll(CDuelChartWnd::CHART_TYPE);
        pane.m_data.SetCompareSymbolAll("2317.TW");
        pane.m_data.SetPriceAxisShown(FALSE);
    });
    auto* pChart = m_pPane != nullptr ? dynamic_cast<CDuelChartWnd*>(m_pPane->GetChartWnd()) : nullptr;
    ASSERT_NE(pChart, nullptr);
    CRect rcClient;
    pChart->GetClientRect(&rcClient);
    EXPECT_EQ(pChart->GetLeftAxisRect().Width(), 0);
    EXPECT_EQ(pChart->GetRightAxisRect().Width(), 0);
    EXPECT_EQ(pChart->GetChartArea().left, rcClient.left + 4);
    EXPECT_EQ(pChart->GetChartArea().right, rcClient.right - 4);
}

// A history notice while the pane is hidden waits for the first paint.
TEST_F(DuelChartWndTest, AHiddenPaneReloadsAtItsFirstShow)
{
    CDuelChartWnd* pChart = OpenDuel("2317.TW");
    ASSERT_NE(pChart, nullptr);
    m_pPane->ShowWindow(SW_HIDE);
    ZNSymbolNotify notify = {};
    std::strcpy(notify.m_szCode, "2330.TW");
    pChart->OnZNSDataNotify(ZNS_HistDataChange, reinterpret_cast<LPARAM>(&notify), 1);
    EXPECT_TRUE(pChart->IsReloadPending());
    m_pPane->ShowWindow(SW_SHOW);
    pChart->Invalidate(FALSE);
    pChart->UpdateWindow();
    EXPECT_FALSE(pChart->IsReloadPending());
    EXPECT_FALSE(pChart->GetDateAxis().empty());
}

TEST_F(DuelChartWndTest, NamesLightUnderTheMouseUntilItLeaves)
{
    CDuelChartWnd* pChart = OpenDuel("2317.TW");
    ASSERT_NE(pChart, nullptr);
    CRect rcName;
    pChart->GetCompareNameRect(&rcName);
    ASSERT_FALSE(rcName.IsRectEmpty());
    pChart->OnHover(rcName.CenterPoint().x, rcName.CenterPoint().y);
    EXPECT_TRUE(pChart->IsCompareHover());
    EXPECT_FALSE(pChart->IsMainHover());
    // The cursor is elsewhere: the timer's tick clears the light.
    ::SetCursorPos(-1000, -1000);
    pChart->SendMessage(WM_TIMER, CDuelChartWnd::HOVER_TIMER);
    EXPECT_FALSE(pChart->IsCompareHover());
    const CRect rcMain = pChart->GetTitleRect();
    pChart->OnHover(rcMain.CenterPoint().x, rcMain.CenterPoint().y);
    EXPECT_TRUE(pChart->IsMainHover());
    pChart->OnHover(-1, -1);
    EXPECT_FALSE(pChart->IsMainHover());
}

// A tool point on sub-chart "4" is a main bar and value: the newest bar maps
// to the pixel where the main line has it, and back to the same bar.
TEST_F(DuelChartWndTest, ToolPointsLieOnTheMainSeries)
{
    CDuelChartWnd* pChart = OpenDuel("2317.TW");
    ASSERT_NE(pChart, nullptr);
    CString strName;
    ASSERT_TRUE(pChart->GetSubChartName(0, &strName));
    EXPECT_EQ(strName, CString("4"));
    EXPECT_TRUE(pChart->AcceptsCrossLine());
    const CBarDateTime newest = pChart->GetDateAxis().back();
    CToolPoint point;
    BOOL bExact = FALSE;
    ASSERT_TRUE(pChart->FindToolPoint(0, newest.nDate, newest.nTime, 600.0, &point, &bExact));
    POINT pt = {};
    ASSERT_TRUE(pChart->ToolPointToPixel(0, &point, &pt));
    const CRect& rcChart = pChart->GetChartArea();
    EXPECT_GT(pt.x, rcChart.CenterPoint().x);
    EXPECT_LE(pt.x, rcChart.right);
    // Where the line has that bar: its first slot on the date axis.
    const auto& axis = pChart->GetDateAxis();
    const int nSlot = static_cast<int>(std::find(axis.begin(), axis.end(), newest) - axis.begin());
    const CRect rcPlot(rcChart.left + 1 + pChart->GetLeftGap() / 2, rcChart.top,
        rcChart.right - 1 - (pChart->GetLeftGap() - pChart->GetLeftGap() / 2), rcChart.bottom);
    EXPECT_NEAR(pt.x, CTAObj::IndexToX(rcPlot, nSlot, pChart->GetFirstDate(), pChart->GetLastDate()), 1);
    CToolPoint back;
    ASSERT_TRUE(pChart->PixelToToolPoint(0, &pt, &back));
    EXPECT_EQ(back.nPos, point.nPos);
    EXPECT_EQ(back.nDate, point.nDate);

    // The inspector names both symbols over their prices; one date row.
    std::vector<CInspectItem> arRows(CDuelChartWnd::INSPECT_ROWS);
    const int nRows = pChart->GetInspectorRows(0, &point, arRows.data());
    ASSERT_GT(nRows, 8);
    EXPECT_EQ(arRows[0].strLabel, pChart->GetStockKey()->GetName());
    const auto itCompare = std::find_if(arRows.begin(), arRows.begin() + nRows,
        [&](const CInspectItem& row) { return row.strLabel == pChart->GetCompareStockKey()->GetName(); });
    ASSERT_NE(itCompare, arRows.begin() + nRows);
    EXPECT_NE(itCompare + 1, arRows.begin() + nRows);
    EXPECT_NE((itCompare + 1)->strLabel, arRows[1].strLabel);
}
