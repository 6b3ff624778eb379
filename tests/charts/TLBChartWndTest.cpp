#include "charts/TLBChartWnd.h"

#include "charts/TATLBObj.h"
#include "charts/settings/MainChartParam.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "panes/tick/TADataSeries.h"
#include "tests/charts/KChartPaneFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace {

constexpr int kChartBack = 41;
constexpr int kRising = 28;
constexpr int kFalling = 29;

class TLBChartWndTest : public CKChartPaneFixture {
protected:
    CTLBChartWnd* OpenTLB(int nFreq)
    {
        m_pPane = new CTestKChartPane;
        m_pPane->m_pColors = &m_colors;
        m_pPane->m_data.CheckSymbol("2330.TW", TRUE, FALSE);
        m_pPane->m_data.SetFreq(nFreq);
        m_pPane->m_data.SetChartTypeAll(6);
        m_pPane->m_data.Validate();
        if (!m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 400), CWnd::FromHandle(m_hParent),
                1))
            return nullptr;
        m_pPane->InitialUpdate();
        m_pPane->SetPaneActive(TRUE);
        PumpUntilIdle();
        return dynamic_cast<CTLBChartWnd*>(m_pPane->GetChartWnd());
    }

    // The lines a fresh object builds from the same key and request.
    static std::vector<TLBLine> FreshLines(CTLBChartWnd* pChart, CStockKey* pKey)
    {
        CTATLBObj fresh;
        fresh.SetModeData(pChart->GetTLBObj()->GetModeData());
        EXPECT_TRUE(fresh.InitBarData(nullptr, pKey, 1, FALSE));
        int nCount = 0;
        int nHistory = 0;
        pChart->CalcLoadRange(pChart->GetVisibleBars(), 0, 0, 0, 0, &nCount, &nHistory);
        EXPECT_TRUE(fresh.LoadBarData(pKey, pChart->GetVisibleBars(), nCount, nHistory, 0, TRUE));
        fresh.BuildLines();
        return fresh.GetLines();
    }

    static void ExpectSameLines(const std::vector<TLBLine>& a, const std::vector<TLBLine>& b, int nStep)
    {
        ASSERT_EQ(a.size(), b.size()) << "step " << nStep;
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].values, b[i].values) << "step " << nStep << " line " << i;
            EXPECT_EQ(a[i].nEndDate, b[i].nEndDate) << "step " << nStep << " line " << i;
            EXPECT_EQ(a[i].nBeginDate, b[i].nBeginDate) << "step " << nStep << " line " << i;
        }
    }
};

} // namespace

TEST_F(TLBChartWndTest, ChartTypeSixShowsBlocksLoadedTwoHundredSourceBarsAtATime)
{
    CTLBChartWnd* pChart = OpenTLB(FREQ_DAY);
    ASSERT_NE(pChart, nullptr);
    EXPECT_EQ(pChart->GetDlgCtrlID(), 106);
    CTATLBObj* pObj = pChart->GetTLBObj();
    const int nBlocks = pObj->GetLineCount();
    ASSERT_GT(nBlocks, 0);
    EXPECT_TRUE(pChart->IsHistoryFixed());
    const std::vector<int>& requests = pChart->GetRequestHistory();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0] % CTLBChartWnd::HISTORY_STEP, 0);
    // It stopped growing because the blocks fill three screens or the symbol has no more history.
    EXPECT_TRUE(nBlocks >= 3 * pChart->GetVisibleBars() || requests[0] > pObj->GetSourceBarCount())
        << nBlocks << " blocks, " << requests[0] << " asked, " << pObj->GetSourceBarCount() << " there";
    EXPECT_LT(requests[0] - CTLBChartWnd::HISTORY_STEP, pObj->GetSourceBarCount());
    // The capacity never shrinks to the blocks.
    EXPECT_EQ(pChart->GetTotalSlots(), std::max(pChart->GetVisibleBars(), nBlocks + 3));
    EXPECT_EQ(pChart->GetLastBar(), pChart->GetTotalSlots() - 1);
    EXPECT_EQ(pChart->GetAreaCount(), 1);
    // The chart object shows the window's blocks as its bars.
    EXPECT_EQ(pObj->GetBarCount(), nBlocks);
    EXPECT_EQ(pObj->GetFirstLine(), pChart->GetFirstBar());
}

TEST_F(TLBChartWndTest, TheBlocksStandOnColourFortyOneUnderTheCaption)
{
    CTLBChartWnd* pChart = OpenTLB(FREQ_DAY);
    ASSERT_NE(pChart, nullptr);
    Picture picture;
    Draw(pChart, picture);
    const CRect rcChart = pChart->GetChartArea();
    EXPECT_GT(CountLike(picture.dc, rcChart, m_colors.GetColor(kChartBack)), rcChart.Width() * rcChart.Height() / 3);
    EXPECT_GT(CountLike(picture.dc, rcChart, m_colors.GetColor(kRising)), 0);
    EXPECT_GT(CountLike(picture.dc, rcChart, m_colors.GetColor(kFalling)), 0);
    // The caption row tells in the newest block's colour.
    CTATLBObj* pObj = pChart->GetTLBObj();
    const CRect rcCaption(rcChart.left + 1, rcChart.top + 1, rcChart.left + 120, rcChart.top + 14);
    EXPECT_GT(CountLike(picture.dc, rcCaption, pObj->GetLineColor(pObj->GetLineCount() - 1)), 10);
    EXPECT_FALSE(pObj->GetLineStateText(pObj->GetLineCount() - 1).IsEmpty());
    pChart->Invalidate(FALSE);
    PumpUntilIdle();
    SaveWindowPng(pChart->GetSafeHwnd(), "charts/tlb-chart");
}

TEST_F(TLBChartWndTest, ScrollingNearTheOldestBlockLoadsMoreHistory)
{
    CTLBChartWnd* pChart = OpenTLB(FREQ_MIN1);
    ASSERT_NE(pChart, nullptr);
    CTATLBObj* pObj = pChart->GetTLBObj();
    ASSERT_GT(pObj->GetLineCount(), pChart->GetVisibleBars());
    const int nAsked = pChart->GetRequestBars();
    ASSERT_LT(nAsked, pObj->GetSourceBarCount()) << "the simulated history must outlast one load";
    const int nBlocks = pObj->GetLineCount();
    pChart->ScrollChart(-(pChart->GetFirstBar() - 10));
    EXPECT_GT(pChart->GetRequestBars(), nAsked);
    EXPECT_EQ(pChart->GetRequestHistory().back(), pChart->GetRequestBars());
    EXPECT_GT(pObj->GetLineCount(), nBlocks);
    EXPECT_EQ(pChart->GetFirstBar(), CTLBChartWnd::HISTORY_EDGE);
    EXPECT_EQ(pObj->GetFirstLine(), CTLBChartWnd::HISTORY_EDGE);
    pChart->Invalidate(FALSE);
    PumpUntilIdle();
    SaveWindowPng(pChart->GetSafeHwnd(), "charts/tlb-history");
    // Far from the oldest block a scroll loads nothing.
    const int nNow = pChart->GetRequestBars();
    pChart->ScrollChart(pChart->GetVisibleBars());
    EXPECT_EQ(pChart->GetRequestBars(), nNow);
}

// Today's close moves on a daily chart: the blocks of today come and go with
// it, always those a fresh load would build.
TEST_F(TLBChartWndTest, TicksRedoTodaysBlocksAsAFreshBuildWould)
{
    CTLBChartWnd* pChart = OpenTLB(FREQ_DAY);
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = pChart->GetStockKey();
    ASSERT_NE(pKey, nullptr);
    std::set<int> counts;
    for (int nStep = 0; nStep < 24; ++nStep) {
        ZNSimAdvance(10 * 60 * 1000LL);
        ZNSimSync();
        ASSERT_TRUE(pKey->LoadSnapshot());
        pChart->UpdateTickBlocks();
        ExpectSameLines(pChart->GetTLBObj()->GetLines(), FreshLines(pChart, pKey), nStep);
        EXPECT_EQ(pChart->GetTLBObj()->GetBarCount(), pChart->GetTLBObj()->GetLineCount());
        counts.insert(pChart->GetTLBObj()->GetLineCount());
    }
    EXPECT_GT(counts.size(), 1u) << "the simulated day must move the close across a line";
}

TEST_F(TLBChartWndTest, NotificationsOfOtherKindsOrSymbolsChangeNothing)
{
    CTLBChartWnd* pChart = OpenTLB(FREQ_MIN1);
    ASSERT_NE(pChart, nullptr);
    const int nBlocks = pChart->GetTLBObj()->GetLineCount();
    const int nAsked = pChart->GetRequestBars();
    ZNSymbolNotify notify{};
    std::strcpy(notify.m_szCode, "2317.TW");
    ::ValidateRect(pChart->GetSafeHwnd(), NULL);
    ZNSimAdvance(120 * 1000LL);
    ZNSimSync();
    for (WPARAM nKind : {4, 8, 9, 12, 16, 17, 5})
        pChart->OnZNSDataNotify(nKind, reinterpret_cast<LPARAM>(&notify), 1);
    // A tick of the chart's symbol whose list is the daily one is not the minute chart's.
    std::strcpy(notify.m_szCode, "2330.TW");
    notify.m_lists.m_nCount = 1;
    notify.m_lists.m_nLists[0] = 1;
    pChart->OnZNSDataNotify(ZNS_SymbolTick, reinterpret_cast<LPARAM>(&notify), 1);
    EXPECT_EQ(pChart->GetTLBObj()->GetLineCount(), nBlocks);
    EXPECT_EQ(pChart->GetRequestBars(), nAsked);
    CRect rcUpdate;
    EXPECT_FALSE(::GetUpdateRect(pChart->GetSafeHwnd(), &rcUpdate, FALSE));
}

TEST_F(TLBChartWndTest, ANewReversalCountRebuildsTheBlocksForEveryFrequency)
{
    CTLBChartWnd* pChart = OpenTLB(FREQ_DAY);
    ASSERT_NE(pChart, nullptr);
    CKChartModeData* pData = pChart->GetModeData();
    CKChartModeData old;
    old.CopyFrom(pData);
    CKChartModeData changed;
    changed.CopyFrom(pData);
    // The count is read from the first frequency's parameters.
    changed.GetMainChartParam(FREQ_TICK)->SetTLBLineCount(2);
    pChart->ApplyModeData(&old, &changed, TRUE);
    for (int nFreq : {FREQ_DAY, FREQ_WEEK, FREQ_MIN5})
        EXPECT_EQ(pData->GetMainChartParam(nFreq)->GetTLBLineCount(), 2) << nFreq;
    ExpectSameLines(pChart->GetTLBObj()->GetLines(), FreshLines(pChart, pChart->GetStockKey()), 0);
    CTATLBObj three;
    CKChartModeData settings;
    settings.CopyFrom(pData);
    settings.SetTLBLineCountAll(3);
    three.SetModeData(&settings);
    const std::vector<MUHistData>& bars = pChart->GetTLBObj()->GetLineBars();
    ASSERT_TRUE(three.SetLineBars(bars.data(), static_cast<int>(bars.size())));
    EXPECT_NE(three.BuildLines(), pChart->GetTLBObj()->GetLineCount());
}

TEST_F(TLBChartWndTest, AToolPointStaysOnItsBlockThroughAScroll)
{
    CTLBChartWnd* pChart = OpenTLB(FREQ_MIN1);
    ASSERT_NE(pChart, nullptr);
    CTATLBObj* pObj = pChart->GetTLBObj();
    const CRect rcChart = pChart->GetChartArea();
    const POINT pt = {rcChart.CenterPoint().x, rcChart.CenterPoint().y};
    CToolPoint tool;
    ASSERT_TRUE(pChart->PixelToToolPoint(0, &pt, &tool));
    const int nBlock = pChart->GetFirstBar() + tool.nPos;
    ASSERT_LT(nBlock, pObj->GetLineCount());
    const TLBLine& line = pObj->GetLines()[static_cast<size_t>(nBlock)];
    EXPECT_EQ(tool.nDate, line.nEndDate);
    pChart->ScrollChart(-5);
    CToolPoint found;
    BOOL bExact = FALSE;
    ASSERT_TRUE(pChart->FindToolPoint(0, tool.nDate, tool.nTime, tool.dValue, &found, &bExact));
    EXPECT_EQ(pChart->GetFirstBar() + found.nPos, nBlock);
    POINT ptAfter = {};
    ASSERT_TRUE(pChart->ToolPointToPixel(0, &found, &ptAfter));
    EXPECT_GT(ptAfter.x, pt.x);
}

TEST_F(TLBChartWndTest, ToolsKnowTheMainChartAsFive)
{
    CTLBChartWnd* pChart = OpenTLB(FREQ_DAY);
    ASSERT_NE(pChart, nullptr);
    CString strName;
    ASSERT_TRUE(pChart->GetSubChartName(0, &strName));
    EXPECT_EQ(strName, "5");
    EXPECT_FALSE(pChart->GetSubChartName(1, &strName));
    EXPECT_EQ(pChart->FindSubChart("5", FALSE), 0);
    EXPECT_EQ(pChart->FindSubChart("4", FALSE), -1);
    EXPECT_EQ(pChart->FindSubChart("2", FALSE), -1);
    EXPECT_EQ(pChart->GetWndType(), 12290);
}
