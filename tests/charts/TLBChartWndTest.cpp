/*
 * Opens a chart window of type 6 in a test pane and checks its blocks, scroll position, zoom,
 * redraws and tool points against each other. Two yardsticks serve: a fresh object loaded from the
 * same key with the same request, and a chart over computed bars whose block counts can be worked
 * out by hand. The window counts in slots, with blocks numbered from 0 at the oldest and empty
 * slots behind the newest, so a slot below the block count is also an index into the chart
 * object's lines. Where ticks matter, the simulator moves first, the key takes its snapshot next,
 * and the chart is told last.
 */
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

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>

namespace {

// Indices into the fixture's colour table, turned into real colours by m_colors when pixels are
// counted.
constexpr int kChartBack = 41;
constexpr int kRising = 28;
constexpr int kFalling = 29;

class TLBChartWndTest : public CKChartPaneFixture {
protected:
    // The cast gives null when the pane built some other kind of chart, so every caller asserts on
    // the result before using it.
    CTLBChartWnd* OpenTLB(int nFreq)
    {
        Open(nFreq, [](CTestKChartPane& pane) { pane.m_data.SetChartTypeAll(6); });
        return dynamic_cast<CTLBChartWnd*>(m_pPane->GetChartWnd());
    }

    // The lines a fresh object builds from the same key and request.
    static std::vector<TLBLine> FreshLines(CTLBChartWnd* pChart, CStockKey* pKey)
    {
        // The fresh object shares the chart's mode data, so both work with the same reversal count
        // and scale.
        CTATLBObj fresh;
        fresh.SetModeData(pChart->GetTLBObj()->GetModeData());
        EXPECT_TRUE(fresh.InitBarData(nullptr, pKey, 1, FALSE));
        int nCount = 0;
        int nHistory = 0;
        // The chart under test works out the load range from its own current request. The fresh
        // object must start at the same source bar, because line-break blocks depend on where the
        // history begins and another start could give other blocks.
        pChart->CalcLoadRange(pChart->GetVisibleBars(), 0, 0, 0, 0, &nCount, &nHistory);
        EXPECT_TRUE(fresh.LoadBarData(pKey, pChart->GetVisibleBars(), nCount, nHistory, 0, TRUE));
        fresh.BuildLines();
        return fresh.GetLines();
    }

    // A size mismatch leaves only this helper, which keeps the index into b in range; the calling
    // test goes on and reports its further steps.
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

// A chart over a made-up history of nTotal daily bars whose close steps up
// every nPerBlock bars, so that each step makes one rising block (the first
// two closes make one together).
class CSyntheticTLBChart : public CTLBChartWnd {
public:
    // nPerBlock divides the bar number in LoadBars, so it must be at least 1.
    CSyntheticTLBChart(int nTotal, int nPerBlock) : m_nTotal(nTotal), m_nPerBlock(nPerBlock) {}

    // The source bars each load asked for.
    std::vector<int> m_arAsked;

protected:
    // The base call comes first and the bar count is overwritten after it, so that the source
    // reports the made-up total whatever the reset put there.
    BOOL ResetChartObject(CStockKey* pKey, int nVisible, BOOL bRefresh) override
    {
        if (!CTLBChartWnd::ResetChartObject(pKey, nVisible, bRefresh))
            return FALSE;
        GetTLBObj()->GetSource().SetBarCount(m_nTotal);
        return TRUE;
    }

    // The range handed in is ignored: the load takes the newest bars, as many as the window's
    // current request asks for or as many as exist. With 5000 bars and a request of 200, nAt runs
    // from 4800 to 4999. Each call is recorded before anything else, so repeated requests of the
    // same size show up too.
    BOOL LoadBars(CStockKey*, int, int, int, int, BOOL) override
    {
        m_arAsked.push_back(GetRequestBars());
        const int nCount = std::min(GetRequestBars(), m_nTotal);
        std::vector<MUHistData> bars(static_cast<size_t>(nCount));
        for (int i = 0; i < nCount; ++i) {
            const int nAt = m_nTotal - nCount + i;
            MUHistData& bar = bars[static_cast<size_t>(i)];
            std::tm day = {};
            day.tm_year = 90;
            // The day of the month may run far past the month's end, and mktime normalises it into
            // a real date. Bar 31 gives day 32 of January 1990, which becomes 1 February and then
            // the number 19900201.
            day.tm_mday = 1 + nAt;
            // Starting from noon, an hour's shift for daylight saving in mktime cannot push a bar
            // onto a neighbouring date.
            day.tm_hour = 12;
            std::mktime(&day);
            bar.lDate = (day.tm_year + 1900) * 10000 + (day.tm_mon + 1) * 100 + day.tm_mday;
            bar.lTradeDate = bar.lDate;
            // The added 1 puts the newest bar on a step of its own when the total is a multiple of
            // nPerBlock. For bars 4800 to 4999 with 5 per block, the closes run from 1960 to 2000,
            // which is 40 steps up and so 40 blocks; without the 1 they would end at 1999 and give
            // 39.
            bar.lClose = 1000 + (nAt + 1) / m_nPerBlock;
            bar.lOpen = bar.lHigh = bar.lLow = bar.lClose;
            bar.dVolume = 1;
        }
        return GetTLBObj()->SetLineBars(bars.data(), nCount);
    }

private:
    int m_nTotal;
    int m_nPerBlock;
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
    // However many passes the growth took, one entry remains, holding the final size. The made-up
    // histories further down show the same: asks of 200, 400 and 600 leave just 600.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0] % CTLBChartWnd::HISTORY_STEP, 0);
    // It stopped growing because the blocks fill three screens or the symbol has no more history.
    EXPECT_TRUE(nBlocks >= 3 * pChart->GetVisibleBars() || requests[0] > pObj->GetSourceBarCount())
        << nBlocks << " blocks, " << requests[0] << " asked, " << pObj->GetSourceBarCount() << " there";
    // The request may pass the end of the history by at most one step. With 150 source bars a
    // request of 200 is fine, since 0 is below 150, while 400 would fail, since 200 is not.
    EXPECT_LT(requests[0] - CTLBChartWnd::HISTORY_STEP, pObj->GetSourceBarCount());
    // The capacity never shrinks to the blocks.
    EXPECT_EQ(pChart->GetTotalSlots(), std::max(pChart->GetVisibleBars(), nBlocks + 3));
    EXPECT_EQ(pChart->GetLastBar(), pChart->GetTotalSlots() - 1);
    EXPECT_EQ(pChart->GetAreaCount(), 1);
    // The chart object shows the window's blocks as its bars.
    EXPECT_EQ(pObj->GetBarCount(), nBlocks);
    // Scrolling has to keep two counters together, the window's first slot and the chart object's
    // first line; if they drifted apart, the drawing and the tool lookups would be about different
    // blocks.
    EXPECT_EQ(pObj->GetFirstLine(), pChart->GetFirstBar());
}

TEST_F(TLBChartWndTest, AWindowWithoutASizeAimsAtThreeBlocksAndGrowsOnceSized)
{
    CTestKChartPane* pPane = Open(FREQ_DAY);
    ASSERT_NE(pPane, nullptr);
    auto* pChart = new CTLBChartWnd;
    // An empty rectangle leaves the plot no width to count blocks by, so the load stops after one
    // step and the history stays open for growth.
    ASSERT_TRUE(pChart->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(), pPane, 300));
    pChart->InitChart();
    PumpUntilIdle();
    EXPECT_FALSE(pChart->IsHistoryFixed());
    EXPECT_EQ(pChart->GetRequestBars(), CTLBChartWnd::HISTORY_STEP);
    pChart->MoveWindow(0, 0, 600, 360);
    PumpUntilIdle();
    EXPECT_TRUE(pChart->IsHistoryFixed());
    CTATLBObj* pObj = pChart->GetTLBObj();
    EXPECT_TRUE(pObj->GetLineCount() >= 3 * pChart->GetVisibleBars()
        || pChart->GetRequestBars() > pObj->GetSourceBarCount());
    // More than one step shows that the sized window really went on asking and did not settle for
    // what the unsized one had loaded.
    EXPECT_GT(pChart->GetRequestBars(), CTLBChartWnd::HISTORY_STEP);
    // The test created this window itself beside the pane's own chart, so it also takes it down.
    pChart->DestroyWindow();
}

TEST_F(TLBChartWndTest, TheBlocksStandOnColourFortyOneUnderTheCaption)
{
    CTLBChartWnd* pChart = OpenTLB(FREQ_DAY);
    ASSERT_NE(pChart, nullptr);
    Picture picture;
    Draw(pChart, picture);
    const CRect rcChart = pChart->GetChartArea();
    // A third of the plot is enough to show the ground colour, as the blocks and the caption cover
    // part of it.
    EXPECT_GT(CountLike(picture.dc, rcChart, m_colors.GetColor(kChartBack)), rcChart.Width() * rcChart.Height() / 3);
    EXPECT_GT(CountLike(picture.dc, rcChart, m_colors.GetColor(kRising)), 0);
    EXPECT_GT(CountLike(picture.dc, rcChart, m_colors.GetColor(kFalling)), 0);
    // The caption row tells in the newest block's colour.
    CTATLBObj* pObj = pChart->GetTLBObj();
    // A strip of 119 by 13 pixels in the plot's top left corner. Asking for more than ten pixels
    // of the block's colour there looks for text, not for a stray dot.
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
    // With no more blocks than fit in the view there would be nothing to scroll back to.
    ASSERT_GT(pObj->GetLineCount(), pChart->GetVisibleBars());
    const int nAsked = pChart->GetRequestBars();
    ASSERT_LT(nAsked, pObj->GetSourceBarCount()) << "the simulated history must outlast one load";
    const int nBlocks = pObj->GetLineCount();
    // A negative amount moves toward older blocks. From a first slot of 90 the amount is -80,
    // which aims at slot 10, inside the edge zone that sets off another load.
    pChart->ScrollChart(-(pChart->GetFirstBar() - 10));
    EXPECT_GT(pChart->GetRequestBars(), nAsked);
    EXPECT_EQ(pChart->GetRequestHistory().back(), pChart->GetRequestBars());
    EXPECT_GT(pObj->GetLineCount(), nBlocks);
    // The older blocks went in front and renumbered the rest, and the view settles at the edge
    // distance, not at the slot 10 the scroll aimed for. Outside the zone, it does not set off one
    // load after another.
    EXPECT_EQ(pChart->GetFirstBar(), CTLBChartWnd::HISTORY_EDGE);
    EXPECT_EQ(pObj->GetFirstLine(), CTLBChartWnd::HISTORY_EDGE);
    pChart->Invalidate(FALSE);
    PumpUntilIdle();
    SaveWindowPng(pChart->GetSafeHwnd(), "charts/tlb-history");
    // Far from the oldest block a scroll loads nothing.
    const int nNow = pChart->GetRequestBars();
    // One screen forward puts the first slot at HISTORY_EDGE plus the visible count, well clear of
    // the zone.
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
        // Ten minutes a step over 24 steps covers four simulated hours. The order is the path of
        // the data: the simulator moves on, the key takes its snapshot, and then the chart redoes
        // its blocks. Updated before the snapshot, the chart would still work from the key's
        // earlier close.
        ZNSimAdvance(10 * 60 * 1000LL);
        ZNSimSync();
        ASSERT_TRUE(pKey->LoadSnapshot());
        pChart->UpdateTickBlocks();
        ExpectSameLines(pChart->GetTLBObj()->GetLines(), FreshLines(pChart, pKey), nStep);
        // The chart object's bar count has to follow when today's blocks come or go, since it is
        // what the window shows as bars.
        EXPECT_EQ(pChart->GetTLBObj()->GetBarCount(), pChart->GetTLBObj()->GetLineCount());
        // The set keeps each different block count once. If it ended with a single entry, the
        // comparison above might have passed without today's blocks ever changing in number.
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
    // Two simulated minutes pass before the notices go out, so the chart would have a reason to
    // change if it took one of them as its own.
    ZNSimAdvance(120 * 1000LL);
    ZNSimSync();
    for (WPARAM nKind : {4, 8, 9, 12, 16, 17, 5})
        pChart->OnZNSDataNotify(nKind, reinterpret_cast<LPARAM>(&notify), 1);
    // A tick of the chart's symbol whose list is the daily one is not the minute chart's.
    std::strcpy(notify.m_szCode, "2330.TW");
    // The notice names one list, number 1. The minute chart answers to list 51, as the next test
    // shows.
    notify.m_lists.m_nCount = 1;
    notify.m_lists.m_nLists[0] = 1;
    pChart->OnZNSDataNotify(ZNS_SymbolTick, reinterpret_cast<LPARAM>(&notify), 1);
    EXPECT_EQ(pChart->GetTLBObj()->GetLineCount(), nBlocks);
    EXPECT_EQ(pChart->GetRequestBars(), nAsked);
    CRect rcUpdate;
    // GetUpdateRect gives FALSE when no part of the window waits for a repaint. The window was
    // validated before the notices, and no messages may be pumped in between, because a paint
    // would clear the very region this looks for.
    EXPECT_FALSE(::GetUpdateRect(pChart->GetSafeHwnd(), &rcUpdate, FALSE));
}

// The chart's own list in a notice redraws once the key holds the new trades.
TEST_F(TLBChartWndTest, ATickOfTheChartsListRedrawsTheBlocks)
{
    CTLBChartWnd* pChart = OpenTLB(FREQ_MIN1);
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = pChart->GetStockKey();
    ZNSymbolNotify notify{};
    std::strcpy(notify.m_szCode, "2330.TW");
    notify.m_lists.m_nCount = 1;
    notify.m_lists.m_nLists[0] = 51;
    ZNSimAdvance(120 * 1000LL);
    ZNSimSync();
    ASSERT_TRUE(pKey->LoadSnapshot());
    // The redraw depends on this: the snapshot brings the trades into the key, and the key must
    // then report new ticks for the chart's frequency. Otherwise a missing redraw below would say
    // nothing about the notice.
    ASSERT_TRUE(CTATLBObj::IsTickUpdatedForFrequency(pKey, FREQ_MIN1));
    ::ValidateRect(pChart->GetSafeHwnd(), NULL);
    pChart->OnZNSDataNotify(ZNS_SymbolTick, reinterpret_cast<LPARAM>(&notify), 1);
    CRect rcUpdate;
    EXPECT_TRUE(::GetUpdateRect(pChart->GetSafeHwnd(), &rcUpdate, FALSE));
}

TEST_F(TLBChartWndTest, ANewReversalCountRebuildsTheBlocksForEveryFrequency)
{
    CTLBChartWnd* pChart = OpenTLB(FREQ_DAY);
    ASSERT_NE(pChart, nullptr);
    CKChartModeData* pData = pChart->GetModeData();
    CKChartModeData old;
    // pData is the chart's live data and changes inside ApplyModeData, so the old state has to be
    // copied out beforehand.
    old.CopyFrom(pData);
    CKChartModeData changed;
    changed.CopyFrom(pData);
    // The count is read from the first frequency's parameters.
    changed.GetMainChartParam(FREQ_TICK)->SetTLBLineCount(2);
    pChart->ApplyModeData(&old, &changed, TRUE);
    // Only the tick frequency was given the 2, so finding it at day, week and five minutes shows
    // that the apply spread it to them.
    for (int nFreq : {FREQ_DAY, FREQ_WEEK, FREQ_MIN5})
        EXPECT_EQ(pData->GetMainChartParam(nFreq)->GetTLBLineCount(), 2) << nFreq;
    ExpectSameLines(pChart->GetTLBObj()->GetLines(), FreshLines(pChart, pChart->GetStockKey()), 0);
    CTATLBObj three;
    CKChartModeData settings;
    settings.CopyFrom(pData);
    settings.SetTLBLineCountAll(3);
    three.SetModeData(&settings);
    const std::vector<MUHistData>& bars = pChart->GetTLBObj()->GetLineBars();
    // The object set to 3 gets the very same source bars, so a different number of blocks can only
    // come from the count. This catches a chart that stores the new count but keeps its old
    // blocks.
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
    // A tool point's position counts from the first visible slot, so adding the first slot gives
    // the block's index. With a first slot of 90 and a position of 20, the block is 110.
    const int nBlock = pChart->GetFirstBar() + tool.nPos;
    ASSERT_LT(nBlock, pObj->GetLineCount());
    const TLBLine& line = pObj->GetLines()[static_cast<size_t>(nBlock)];
    EXPECT_EQ(tool.nDate, line.nEndDate);
    pChart->ScrollChart(-5);
    CToolPoint found;
    BOOL bExact = FALSE;
    ASSERT_TRUE(pChart->FindToolPoint(0, tool.nDate, tool.nTime, tool.dValue, &found, &bExact));
    // The same block now has another position: after five slots back the first slot is 85 and the
    // position 25, which is still block 110. The lookup goes by date, time and value, which
    // scrolling does not touch.
    EXPECT_EQ(pChart->GetFirstBar() + found.nPos, nBlock);
    POINT ptAfter = {};
    ASSERT_TRUE(pChart->ToolPointToPixel(0, &found, &ptAfter));
    // Five older blocks came in on the left, so the block now stands further right.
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
    // The lookup returns the area's index, 0 for the single area here, and -1 for a name this
    // window does not have.
    EXPECT_EQ(pChart->FindSubChart("5", FALSE), 0);
    EXPECT_EQ(pChart->FindSubChart("4", FALSE), -1);
    EXPECT_EQ(pChart->FindSubChart("2", FALSE), -1);
    EXPECT_EQ(pChart->GetWndType(), 12290);
}

TEST_F(TLBChartWndTest, KeysMoveByBlocksAndZoomWidensAndNarrowsThem)
{
    CTLBChartWnd* pChart = OpenTLB(FREQ_DAY);
    ASSERT_NE(pChart, nullptr);
    const int nFirst = pChart->GetFirstBar();
    // The left key must not bring the view into the edge zone, where a load would put blocks in
    // front and renumber the first slot.
    ASSERT_GT(nFirst, CTLBChartWnd::HISTORY_EDGE + 2);
    pChart->OnHotKey(VK_LEFT, 1, 0);
    EXPECT_EQ(pChart->GetFirstBar(), nFirst - 1);
    EXPECT_EQ(pChart->GetTLBObj()->GetFirstLine(), nFirst - 1);
    pChart->OnHotKey(VK_RIGHT, 1, 0);
    EXPECT_EQ(pChart->GetFirstBar(), nFirst);

    const int nVisible = pChart->GetVisibleBars();
    pChart->OnZoomCommand(KCHART_ID_WIDEN);
    // Wider blocks mean that fewer of them fit, so the visible count falls.
    EXPECT_LT(pChart->GetVisibleBars(), nVisible);
    EXPECT_EQ(pChart->GetLastBar(), pChart->GetTotalSlots() - 1) << "the newest block stays in view";
    EXPECT_EQ(pChart->GetTLBObj()->GetBarCount(), pChart->GetTLBObj()->GetLineCount());
    pChart->OnZoomCommand(KCHART_ID_NARROW);
    EXPECT_EQ(pChart->GetVisibleBars(), nVisible);
    EXPECT_EQ(pChart->GetLastBar(), pChart->GetTotalSlots() - 1);
}

TEST_F(TLBChartWndTest, ZoomKeepsTheLoadedHistoryAndTheRightEdge)
{
    CTLBChartWnd* pChart = OpenTLB(FREQ_MIN1);
    ASSERT_NE(pChart, nullptr);
    CTATLBObj* pObj = pChart->GetTLBObj();
    // Back far enough to have loaded more history, then to the middle of it.
    pChart->ScrollChart(-(pChart->GetFirstBar() - 10));
    // The load before this left the first slot at HISTORY_EDGE. With an edge of 18 and 40 visible
    // blocks, one screen forward makes the first slot 58 and the last 97.
    pChart->ScrollChart(pChart->GetVisibleBars());
    const int nAsked = pChart->GetRequestBars();
    const size_t nRequests = pChart->GetRequestHistory().size();
    const int nBlocks = pObj->GetLineCount();
    const int nLast = pChart->GetLastBar();
    const int nVisible = pChart->GetVisibleBars();
    ASSERT_LT(nLast, pChart->GetTotalSlots() - 1);
    ASSERT_GE(nLast, 2 * nVisible) << "room to narrow without reaching the oldest block";

    pChart->OnZoomCommand(KCHART_ID_NARROW);
    EXPECT_GT(pChart->GetVisibleBars(), nVisible);
    // The first pass checks the narrowed view. The widening at its end sets up the second pass, so
    // both directions meet the same expectations.
    for (int nStep = 0; nStep < 2; ++nStep) {
        EXPECT_EQ(pChart->GetRequestBars(), nAsked) << nStep;
        EXPECT_EQ(pChart->GetRequestHistory().size(), nRequests) << nStep;
        EXPECT_EQ(pObj->GetLineCount(), nBlocks) << nStep;
        EXPECT_EQ(pChart->GetLastBar(), nLast) << nStep;
        // The right edge stays put and the left one moves: with the last slot at 97 and 50
        // visible, the first is 48.
        EXPECT_EQ(pChart->GetFirstBar(), nLast - pChart->GetVisibleBars() + 1) << nStep;
        EXPECT_EQ(pObj->GetFirstLine(), pChart->GetFirstBar()) << nStep;
        EXPECT_EQ(pChart->GetTotalSlots(), nBlocks + 3) << nStep;
        pChart->OnZoomCommand(KCHART_ID_WIDEN);
    }
    // By now there has been one narrowing and two widenings, so no more blocks fit than at the
    // start.
    EXPECT_LE(pChart->GetVisibleBars(), nVisible);
}

// A rebuilt tick list reloads the blocks; a user reading older blocks keeps them in view.
TEST_F(TLBChartWndTest, ARebuiltTickListReloadsAndKeepsTheRightEdge)
{
    CTLBChartWnd* pChart = OpenTLB(FREQ_MIN1);
    ASSERT_NE(pChart, nullptr);
    CTATLBObj* pObj = pChart->GetTLBObj();
    ZNSymbolNotify notify{};
    // The code is in lower case on purpose: the same notice reloads the chart further down, so
    // symbols match whatever their case.
    std::strcpy(notify.m_szCode, "2330.tw");
    // The daily list is not the minute chart's: no reload, no repaint.
    notify.m_rebuilt.m_nList = 1;
    // Five slots back from the end clears the three empty ones, so the last visible slot holds a
    // real block and can index the lines. With 100 blocks the last slot goes from 102 to 97.
    pChart->ScrollChart(-5);
    const int nLast = pChart->GetLastBar();
    // The distance is measured from the right end, because a reload may change how many blocks
    // stand in front.
    const int nFromEnd = pChart->GetTotalSlots() - 1 - nLast;
    const int nEndDate = pObj->GetLines()[static_cast<size_t>(nLast)].nEndDate;
    const int nEndTime = pObj->GetLines()[static_cast<size_t>(nLast)].nEndTime;
    ::ValidateRect(pChart->GetSafeHwnd(), NULL);
    pChart->OnZNSDataNotify(ZNS_SymbolTickListChange, reinterpret_cast<LPARAM>(&notify), 1);
    CRect rcUpdate;
    EXPECT_FALSE(::GetUpdateRect(pChart->GetSafeHwnd(), &rcUpdate, FALSE));

    notify.m_rebuilt.m_nList = 51;
    pChart->OnZNSDataNotify(ZNS_SymbolTickListChange, reinterpret_cast<LPARAM>(&notify), 1);
    EXPECT_EQ(pChart->GetTotalSlots() - 1 - pChart->GetLastBar(), nFromEnd);
    const TLBLine& atEdge = pObj->GetLines()[static_cast<size_t>(pChart->GetLastBar())];
    EXPECT_EQ(atEdge.nEndDate, nEndDate);
    EXPECT_EQ(atEdge.nEndTime, nEndTime);
    EXPECT_EQ(pObj->GetFirstLine(), pChart->GetFirstBar());
    EXPECT_TRUE(::GetUpdateRect(pChart->GetSafeHwnd(), &rcUpdate, FALSE));
}

// Changed history reloads only when the key took the change as its own.
TEST_F(TLBChartWndTest, ChangedHistoryReloadsWhenTheKeyTookIt)
{
    CTLBChartWnd* pChart = OpenTLB(FREQ_MIN1);
    ASSERT_NE(pChart, nullptr);
    pChart->ScrollChart(-(pChart->GetFirstBar() - 10));
    ASSERT_EQ(pChart->GetRequestHistory().size(), 2u);
    ZNSymbolNotify notify{};
    std::strcpy(notify.m_szCode, "2330.TW");
    // The last argument tells whether the key took the change: with 0 the loads stay as they were,
    // with 1 the chart starts over.
    pChart->OnZNSDataNotify(ZNS_HistDataChange, reinterpret_cast<LPARAM>(&notify), 0);
    EXPECT_EQ(pChart->GetRequestHistory().size(), 2u);
    pChart->OnZNSDataNotify(ZNS_HistDataChange, reinterpret_cast<LPARAM>(&notify), 1);
    // The reload drops the extra history that scrolling had brought in, leaving one request and
    // the view back at the newest block.
    EXPECT_EQ(pChart->GetRequestHistory().size(), 1u);
    EXPECT_TRUE(pChart->ShowsNewestBar());
    EXPECT_EQ(pChart->GetTLBObj()->GetBarCount(), pChart->GetTLBObj()->GetLineCount());
}

// Made-up histories: the loads ask 200 source bars more each time until three
// screens of blocks stand, or stop once the history gives fewer than asked.
TEST_F(TLBChartWndTest, HistoryGrowsTwoHundredSourceBarsAtATime)
{
    // nTLB is the reversal count. The asked list holds the requests in order, with repeats.
    struct Case {
        int nTotal;
        int nPerBlock;
        int nTLB;
        std::vector<int> asked;
        int nBlocks;
    };
    // A 40-block window; the blocks of 150 bars come from 149 steps up, the
    // first close making none.
    const Case cases[] = {
        {150, 1, 3, {200, 200}, 149},
        {5000, 5, 3, {200, 400, 600}, 120},
        {5000, 5, 0, {200, 200}, 0},
    };
    CTestKChartPane* pPane = Open(FREQ_DAY);
    ASSERT_NE(pPane, nullptr);
    for (const Case& c : cases) {
        auto* pChart = new CSyntheticTLBChart(c.nTotal, c.nPerBlock);
        pPane->m_data.SetTLBLineCountAll(c.nTLB);
        ASSERT_TRUE(pChart->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 360), pPane, 300));
        pChart->InitChart();
        PumpUntilIdle();
        // Width for exactly 40 blocks, then a fresh load.
        const int nStep = pChart->GetModeData()->GetBarWidth();
        // What the window has outside the plot is 600 less the plot's width, and this counts on it
        // staying the same after the resize. With a step of 10 and a plot of 540 pixels, the
        // window becomes 462 wide and the plot 402, room for 40 steps and 2 pixels.
        pChart->MoveWindow(0, 0, 600 + 40 * nStep + 2 - pChart->GetChartArea().Width(), 360);
        PumpUntilIdle();
        // The loads made while creating and sizing the window are dropped, so the list holds just
        // those of the one LoadChartData call that follows.
        pChart->m_arAsked.clear();
        const BOOL bLoaded = pChart->LoadChartData(pChart->GetStockKey(), FREQ_DAY, FALSE);
        EXPECT_EQ(pChart->GetVisibleBars(), 40) << c.nTotal;
        EXPECT_EQ(pChart->m_arAsked, c.asked) << c.nTotal << " " << c.nTLB;
        EXPECT_EQ(pChart->GetTLBObj()->GetLineCount(), c.nBlocks) << c.nTotal << " " << c.nTLB;
        if (c.nBlocks == 0) {
            // Without a reversal count nothing is shown and the history stops growing.
            EXPECT_FALSE(bLoaded);
            pChart->DestroyWindow();
            continue;
        }
        ASSERT_TRUE(bLoaded);
        EXPECT_EQ(pChart->GetRequestHistory(), std::vector<int>{c.asked.back()}) << c.nTotal << " " << c.nTLB;
        EXPECT_TRUE(pChart->IsHistoryFixed()) << c.nTotal << " " << c.nTLB;
        if (c.nBlocks == 120) {
            // Scrolling to within 18 blocks of the oldest asks 800 and keeps block 18 first.
            pChart->ScrollChart(-(pChart->GetFirstBar() - 10));
            EXPECT_EQ(pChart->m_arAsked, (std::vector<int>{200, 400, 600, 800}));
            EXPECT_EQ(pChart->GetRequestHistory(), (std::vector<int>{600, 800}));
            // 800 bars at five to a block make 160 blocks, 40 more than before.
            EXPECT_EQ(pChart->GetTLBObj()->GetLineCount(), 160);
            EXPECT_EQ(pChart->GetFirstBar(), CTLBChartWnd::HISTORY_EDGE);
            EXPECT_EQ(pChart->GetTLBObj()->GetFirstLine(), CTLBChartWnd::HISTORY_EDGE);
        }
        pChart->DestroyWindow();
    }
}

// The value range spans the visible lines' ends; on the log scale the price
// labels stand where the log mapping puts their values.
TEST_F(TLBChartWndTest, LogScaleLabelsFollowTheLogMappingOverTheVisibleLines)
{
    CTLBChartWnd* pChart = OpenTLB(FREQ_DAY);
    ASSERT_NE(pChart, nullptr);
    CTATLBObj* pObj = pChart->GetTLBObj();
    CKChartModeData* pData = pChart->GetModeData();
    CKChartModeData old;
    old.CopyFrom(pData);
    CKChartModeData logScale;
    logScale.CopyFrom(pData);
    logScale.SetCoordAll(2);
    pChart->ApplyModeData(&old, &logScale, TRUE);
    ASSERT_TRUE(pObj->IsLogScale());
    int nChanged = 0;
    // The range and the labels are read after this call, so that they belong to the log scale just
    // applied.
    ASSERT_TRUE(pChart->CalcKChartInfo(TRUE, &nChanged));

    const double dHigh = pObj->GetValueHigh(0);
    const double dLow = pObj->GetValueLow(0);
    const std::vector<TLBLine>& lines = pObj->GetLines();
    // The last visible slot may be one of the empty ones, so the range is cut at the block count.
    // With 100 blocks and a last slot of 102, the loop ends after block 99.
    const int nEnd = std::min(pChart->GetLastBar() + 1, pObj->GetLineCount());
    ASSERT_LT(pChart->GetFirstBar(), nEnd);
    for (int i = pChart->GetFirstBar(); i < nEnd; ++i) {
        EXPECT_LE(lines[static_cast<size_t>(i)].GetValue(0), dHigh) << i;
        EXPECT_GE(lines[static_cast<size_t>(i)].GetValue(1), dLow) << i;
    }
    CRect rcMain;
    pChart->GetAreaRect(0, &rcMain);
    // Labels and mapping agree only over the same rectangle, which ends one pixel above the area's
    // bottom.
    rcMain.bottom -= 1;
    // Prices are held as whole numbers scaled by the decimals: with two decimals the label 123.45
    // stands for 12345. The rounding below removes the error that the multiplication leaves.
    const double dScale = std::pow(10.0, pChart->GetStockKey()->GetDecimalPt());
    const std::vector<CTAObj::LabelPos>& labels = pObj->GetPriceLabels();
    ASSERT_GE(labels.size(), 2u);
    int nOffLinear = 0;
    for (const CTAObj::LabelPos& label : labels) {
        const double dValue = std::round(std::atof(label.second) * dScale);
        EXPECT_EQ(label.first, CTAObj::ValueToY(dValue, rcMain, dHigh, dLow, TRUE)) << label.second.GetString();
        // Counts the labels that a linear scale would put on another pixel row. With none, the
        // comparison above could not tell the two scales apart.
        nOffLinear += label.first != CTAObj::ValueToY(dValue, rcMain, dHigh, dLow, FALSE);
    }
    EXPECT_GT(nOffLinear, 0) << "the range must be wide enough for the scales to differ";
}
