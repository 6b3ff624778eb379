#include "base/SysParam.h"
#include "charts/KChartPaneWnd.h"
#include "charts/TAChartWnd.h"
#include "charts/TAObj.h"
#include "charts/settings/KChartModeData.h"
#include "charts/settings/ShowAreasCommand.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TADataSeries.h"
#include "charts/settings/SubChartParam.h"
#include "tests/charts/KChartPaneFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// A chart over made-up bars whose chart object records each move it is
// asked for, or fails it.
class CCountingChart : public CTAChartWnd {
public:
    std::vector<int> m_moves;
    BOOL m_bFail = FALSE;
    int m_nBars = 1000;

    BOOL CalcCurrentTA(int, int) override { return TRUE; }
    BOOL CalcKChartInfo(BOOL, int*) override { return TRUE; }

protected:
    BOOL ResetChartObject(CStockKey*, int, BOOL) override { return TRUE; }
    int GetLoadedBarCount() const override { return m_nBars; }
    BOOL LoadBars(CStockKey*, int, int, int, int nMoved, BOOL) override
    {
        if (nMoved != 0)
            m_moves.push_back(nMoved);
        return !m_bFail;
    }
};

class KChartScrollTest : public CKChartPaneFixture {
protected:
    CTAChartWnd* OpenDaily()
    {
        CTestKChartPane* pPane = Open(FREQ_DAY);
        return pPane != nullptr ? dynamic_cast<CTAChartWnd*>(pPane->GetChartWnd()) : nullptr;
    }

    // The chart's own scroll bar position, as the pane shows it.
    int ScrollPos()
    {
        SCROLLINFO info = {};
        info.cbSize = sizeof(info);
        m_pPane->GetHScrollInfo(&info);
        return info.nPos;
    }

    // The records the window shows, look-back excluded.
    static std::vector<MUHistData> Shown(CTAChartWnd* pChart)
    {
        const std::shared_ptr<CTADataSeries> pMain = pChart->GetTAObj()->GetMainDataSet();
        const MUHistData* pBars = pMain->GetBars() + pMain->GetCount();
        return std::vector<MUHistData>(pBars, pBars + pMain->GetExtra());
    }

    // The key's own bars from a date on.
    std::vector<MUHistData> KeyBarsFrom(int nDate, int nCount)
    {
        int n = 0;
        MUHistData* pBars = m_pPane->GetStockKey()->GetNewKData(FREQ_DAY, nDate, 0, 0, nCount, FALSE, TRUE, n);
        std::vector<MUHistData> bars(pBars, pBars + n);
        ::operator delete(pBars);
        return bars;
    }

    void ExpectSameBars(const std::vector<MUHistData>& a, const std::vector<MUHistData>& b)
    {
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i)
            ASSERT_EQ(std::memcmp(&a[i], &b[i], sizeof(MUHistData)), 0) << i << ": " << a[i].lDate << " / "
                                                                        << b[i].lDate;
    }
};

} // namespace

// Page by page back to the first day of the history: each window holds the
// key's bars from its first one on, the scroll bar follows, a step past the
// start is refused, and paging forward again ends on the bars first shown.
TEST_F(KChartScrollTest, PagesBackThroughTheHistoryAndForwardAgain)
{
    CTAChartWnd* pChart = OpenDaily();
    ASSERT_NE(pChart, nullptr);
    const int nPage = pChart->GetVisibleBars();
    ASSERT_GT(nPage, 20);
    const std::vector<MUHistData> newest = Shown(pChart);
    const int nEnd = pChart->GetLastBar();
    int nSteps = 0;
    while (pChart->ScrollBarWindow(1 - nPage)) {
        ++nSteps;
        const std::vector<MUHistData> shown = Shown(pChart);
        ASSERT_EQ(static_cast<int>(shown.size()), nPage);
        ExpectSameBars(shown, KeyBarsFrom(shown.front().lDate, nPage));
        ASSERT_EQ(ScrollPos(), pChart->GetFirstBar());
    }
    EXPECT_GT(nSteps, 30);
    EXPECT_EQ(pChart->GetFirstBar(), 0);
    EXPECT_EQ(Shown(pChart).front().lDate, 20100104);
    EXPECT_FALSE(pChart->ScrollBarWindow(-1));

    while (pChart->ScrollBarWindow(nPage - 1))
        ;
    EXPECT_EQ(pChart->GetLastBar(), nEnd);
    ExpectSameBars(Shown(pChart), newest);
}

// Scheme 1 sends Home to the oldest bar and End back to the newest; scheme
// 0 leaves both to the pane and reports the scroll keys unhandled. Of the
// typed keys the chart keeps only the space.
TEST_F(KChartScrollTest, KeysFollowTheSchemeAndOnlyASpaceStaysWithTheChart)
{
    CTAChartWnd* pChart = OpenDaily();
    ASSERT_NE(pChart, nullptr);
    const int nEnd = pChart->GetLastBar();
    const BOOL bOld = GetSysParam()->GetKeyBoardType();
    GetSysParam()->SetKeyBoardType(FALSE);
    EXPECT_FALSE(pChart->OnHotKey(VK_HOME, 1, 0));
    EXPECT_EQ(pChart->GetLastBar(), nEnd);
    EXPECT_FALSE(pChart->OnHotKey(VK_LEFT, 1, 0));
    EXPECT_EQ(pChart->GetLastBar(), nEnd - 1);

    GetSysParam()->SetKeyBoardType(TRUE);
    EXPECT_TRUE(pChart->OnHotKey(VK_HOME, 1, 0));
    EXPECT_EQ(pChart->GetFirstBar(), 0);
    EXPECT_EQ(Shown(pChart).front().lDate, 20100104);
    EXPECT_TRUE(pChart->OnHotKey(VK_END, 1, 0));
    EXPECT_EQ(pChart->GetLastBar(), nEnd);
    EXPECT_FALSE(pChart->OnHotKey(VK_PRIOR, 1, 0));
    GetSysParam()->SetKeyBoardType(bOld);

    // Only a typed space stays with the chart.
    const struct {
        UINT nMsg;
        WPARAM nKey;
        BOOL bWanted;
    } keys[] = {{WM_CHAR, ' ', TRUE}, {WM_CHAR, '2', FALSE}, {WM_KEYDOWN, VK_SPACE, FALSE}};
    for (const auto& k : keys) {
        MSG msg = {};
        msg.message = k.nMsg;
        msg.wParam = k.nKey;
        EXPECT_EQ(pChart->WantKeyMessage(&msg), k.bWanted) << k.nMsg << " " << k.nKey;
    }
}

// Thumb tracking moves by whole pages while more than a page is left, then
// by the rest; a failed move keeps the bars, their window and the scroll bar.
TEST_F(KChartScrollTest, ThumbMovesByPagesAndAFailedMoveKeepsThePlace)
{
    ASSERT_NE(Open(FREQ_DAY), nullptr);
    auto* pChart = new CCountingChart;
    ASSERT_TRUE(pChart->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 360), m_pPane, 200));
    pChart->InitChart();
    PumpUntilIdle();
    const int nPage = pChart->GetVisibleBars();
    ASSERT_GT(nPage, 40);
    const int nFirst = pChart->GetFirstBar();
    const int nRest = nPage / 2;
    pChart->m_moves.clear();
    pChart->OnHScroll(SB_THUMBTRACK, nFirst - 2 * (nPage - 1) - nRest, nullptr);
    EXPECT_EQ(pChart->m_moves, (std::vector<int>{1 - nPage, 1 - nPage, -nRest}));
    EXPECT_EQ(pChart->GetFirstBar(), nFirst - 2 * (nPage - 1) - nRest);

    const int nAt = pChart->GetFirstBar();
    pChart->m_bFail = TRUE;
    EXPECT_FALSE(pChart->ScrollBarWindow(-5));
    EXPECT_EQ(pChart->GetFirstBar(), nAt);
    EXPECT_EQ(pChart->GetLastBar(), nAt + nPage - 1);
    EXPECT_EQ(ScrollPos(), nAt);
    pChart->DestroyWindow();
}

// Backward from the first of four areas wraps to the last; a hidden main
// chart is passed over.
TEST_F(KChartScrollTest, AreaSelectionWrapsAndSkipsAHiddenMainChart)
{
    CTAChartWnd* pChart = OpenDaily();
    ASSERT_NE(pChart, nullptr);
    CShowAreasCommand(4).Execute(m_pPane);
    ASSERT_EQ(pChart->GetAreaCount(), 4);
    m_pPane->m_data.SetSelectedArea(0);
    pChart->InitChart();
    pChart->SelectNextArea(FALSE);
    EXPECT_EQ(m_pPane->m_data.GetSelectedArea(), 3);

    m_pPane->m_data.SetChartTypeAll(5);
    pChart->SelectNextArea(FALSE);
    pChart->SelectNextArea(FALSE);
    EXPECT_EQ(m_pPane->m_data.GetSelectedArea(), 1);
    pChart->SelectNextArea(FALSE);
    EXPECT_EQ(m_pPane->m_data.GetSelectedArea(), 1);
}

// Maximising fills the chart with the selected area and gives the others
// no room; again, every area comes back. The news area is never maximised.
TEST_F(KChartScrollTest, TheSelectedAreaMaximisesAndComesBack)
{
    CTAChartWnd* pChart = OpenDaily();
    ASSERT_NE(pChart, nullptr);
    CRect rcBefore[3];
    for (int i = 0; i < 3; ++i)
        pChart->GetAreaRect(i, &rcBefore[i]);
    m_pPane->m_data.SetSelectedArea(1);
    pChart->InitChart();
    pChart->ToggleMaximizeArea();
    CRect rcArea;
    pChart->GetAreaRect(1, &rcArea);
    EXPECT_GT(rcArea.Height(), rcBefore[0].Height() + rcBefore[1].Height());
    pChart->GetAreaRect(0, &rcArea);
    EXPECT_TRUE(rcArea.IsRectEmpty());
    pChart->UpdateWindow();
    SaveWindowPng(pChart->GetSafeHwnd(), "charts/kline-maximised");
    pChart->ToggleMaximizeArea();
    for (int i = 0; i < 3; ++i) {
        pChart->GetAreaRect(i, &rcArea);
        EXPECT_EQ(rcArea, rcBefore[i]) << i;
    }

    m_pPane->m_data.GetSubChartParam(FREQ_DAY, CKChartModeData::EXTRA_SLOT)->SetShown(TRUE);
    const int nNews = m_pPane->CountShownCharts() - 1;
    m_pPane->m_data.SetSelectedArea(nNews);
    pChart->InitChart();
    ASSERT_EQ(pChart->GetAreaCount() - 1, nNews);
    CRect rcNews;
    pChart->GetAreaRect(nNews, &rcNews);
    pChart->ToggleMaximizeArea();
    pChart->GetAreaRect(nNews, &rcArea);
    EXPECT_EQ(rcArea, rcNews);
    pChart->GetAreaRect(0, &rcArea);
    EXPECT_FALSE(rcArea.IsRectEmpty());
}

// With every bar in view narrowing does nothing; widening a few bars goes on
// until they and the reserve fill the chart, or to the widest step.
TEST_F(KChartScrollTest, ZoomStopsWhereTheBarsFitTheChart)
{
    ASSERT_NE(Open(FREQ_DAY), nullptr);
    auto* pChart = new CCountingChart;
    pChart->m_nBars = 30;
    ASSERT_TRUE(pChart->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 360), m_pPane, 200));
    pChart->InitChart();
    const int nIndex = m_pPane->m_data.GetStatusIdx();
    pChart->OnZoomCommand(KCHART_ID_NARROW);
    EXPECT_EQ(m_pPane->m_data.GetStatusIdx(), nIndex);

    pChart->OnZoomCommand(KCHART_ID_WIDEN);
    const int nWide = m_pPane->m_data.GetStatusIdx();
    EXPECT_GT(nWide, nIndex + 1);
    CRect rcChart = pChart->GetChartArea();
    const int nCapacity = CTAChartWnd::CalcVisibleBars(rcChart.Width(), m_pPane->m_data.GetBarWidth());
    EXPECT_TRUE(nCapacity <= 30 + pChart->GetReserveBars() || nWide == CKChartModeData::BAR_WIDTH_COUNT - 1);

    pChart->m_nBars = 5;
    pChart->OnZoomCommand(KCHART_ID_ZOOM_RESET);
    pChart->OnZoomCommand(KCHART_ID_WIDEN);
    EXPECT_EQ(m_pPane->m_data.GetStatusIdx(), CKChartModeData::BAR_WIDTH_COUNT - 1);
    pChart->DestroyWindow();
}
