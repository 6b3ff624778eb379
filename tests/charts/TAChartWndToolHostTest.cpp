/*
 * Opens charts in a pane under a main window, so that they work with its tool manager, and checks
 * how they host drawing tools. One shared helper asks a chart the same questions through its
 * tool-pane base class and by the chart's own method names, and expects equal answers from the
 * K-line and the line-break chart. The remaining tests cover when the floating inspector may open
 * and when a tool counts as anchored to the newest bar, which makes it follow as simulated time
 * adds bars. A chart has to be opened before the tool manager is used, because opening it is what
 * fetches the manager.
 */
#include "charts/TAChartWnd.h"

#include "charts/TAObj.h"
#include "charts/TLBChartWnd.h"
#include "charts/tools/ExamineTool.h"
#include "charts/tools/ToolMgr.h"
#include "charts/tools/ToolRecord.h"
#include "frame/MainFrame.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "panes/tick/TADataSeries.h"
#include "tests/charts/KChartPaneFixture.h"
#include "tests/frame/MainFrameParent.h"

#include <gtest/gtest.h>

namespace {

const int kInspector = 13;

// A chart in a pane of a main window, which gives it a tool manager.
class TAChartWndToolHostTest : public CKChartPaneFixture {
protected:
    // Returns null when there is no main frame, when the pane does not open or when the chart is
    // of another class, so callers assert the result first. nType decides the class of chart: 6
    // gives the line-break chart, 1 the K-line chart.
    CTAChartWnd* OpenChart(int nFreq, int nType)
    {
        CMainFrame* pFrame = MakeMainFrameTheParent(m_hParent, FALSE);
        if (pFrame == nullptr)
            return nullptr;
        m_pMgr = pFrame->GetToolMgr();
        if (Open(nFreq, [nType](CTestKChartPane& pane) {
                pane.m_data.SetChartTypeAll(nType);
                pane.m_item.SetToolSymbol("2330.TW");
            }) == nullptr)
            return nullptr;
        return dynamic_cast<CTAChartWnd*>(m_pPane->GetChartWnd());
    }
    // The cast is unchecked: it relies on kInspector naming a CInspectorTool and on OpenChart
    // having set m_pMgr.
    CInspectorTool* Inspector() { return static_cast<CInspectorTool*>(m_pMgr->GetTool(kInspector).get()); }
    // Each of the chart's own names answers what its slot answers.
    static void ExpectAliasesAnswerTheirSlots(CTAChartWnd* pChart)
    {
        // Calls through the base pointer give the expected values and the same questions put to
        // pChart are compared with them. A failed ASSERT leaves this helper only; the test that
        // called it goes on.
        CToolPaneBase* pHost = pChart;
        CToolPoint newest = NewestToolPoint(pChart);
        CRect rcMain;
        pChart->GetAreaRect(0, &rcMain);
        const POINT pt = {rcMain.CenterPoint().x, rcMain.CenterPoint().y};
        CToolPoint byAlias;
        CToolPoint bySlot;
        ASSERT_TRUE(pHost->PixelToToolPoint(0, &pt, &bySlot));
        EXPECT_TRUE(pChart->PointToValue(0, &pt, &byAlias));
        EXPECT_EQ(byAlias, bySlot);

        CPoint ptAlias;
        CPoint ptSlot;
        int nAliasIn = -1;
        int nSlotIn = -1;
        ASSERT_TRUE(pHost->ToolPointToPixelEx(0, &ptSlot, &newest, FALSE, &nSlotIn));
        EXPECT_TRUE(pChart->ValueToPoint(0, &ptAlias, &newest, FALSE, &nAliasIn));
        EXPECT_EQ(ptAlias, ptSlot);
        EXPECT_EQ(nAliasIn, nSlotIn);

        POINT pAlias = {};
        POINT pSlot = {};
        ASSERT_TRUE(pHost->ToolPointToPixel(0, &newest, &pSlot));
        EXPECT_TRUE(pChart->ToolPointToArea(0, &newest, &pAlias));
        EXPECT_EQ(CPoint(pAlias), CPoint(pSlot));

        BOOL bAliasShown = FALSE;
        BOOL bSlotShown = FALSE;
        ASSERT_TRUE(pHost->FindToolPoint(0, newest.nDate, newest.nTime, newest.dValue, &bySlot, &bSlotShown));
        EXPECT_TRUE(pChart->LocateToolPoint(0, newest.nDate, newest.nTime, newest.dValue, &byAlias, &bAliasShown));
        EXPECT_EQ(byAlias, bySlot);
        EXPECT_EQ(bAliasShown, bSlotShown);

        CToolRecord rec;
        // "2" is the name of the main area, so the record belongs to area 0, the one passed in the
        // calls below.
        rec.strSubChart = "2";
        rec.anchors[0] = {newest.nDate, newest.nTime, newest.dValue, -1};
        ASSERT_TRUE(pHost->MapOffscreenPoint(0, &rec, &rec.anchors[0], &ptSlot, &nSlotIn, TRUE));
        EXPECT_TRUE(pChart->ToolPointFromBar(0, &rec, &rec.anchors[0], &ptAlias, &nAliasIn));
        EXPECT_EQ(ptAlias, ptSlot);

        CPoint from(pt.x, pt.y);
        // Ten pixels up the screen, where y grows downward, so the shifted anchor must end with a
        // higher value than the newest bar's.
        CPoint to(pt.x, pt.y - 10);
        CToolAnchor shiftedAlias;
        CToolAnchor shiftedSlot;
        int nState = -1;
        ASSERT_TRUE(pHost->ShiftAnchor(0, &rec.anchors[0], &shiftedSlot, &from, &to, &nState));
        EXPECT_TRUE(pChart->ToolLineFromPoints(0, &rec.anchors[0], &shiftedAlias, &from, &to, &nState));
        EXPECT_EQ(shiftedAlias, shiftedSlot);
        EXPECT_GT(shiftedSlot.dValue, newest.dValue);

        EXPECT_EQ(pChart->IsToolAreaFree(), pHost->ShowFloatingInspector());
        EXPECT_TRUE(pHost->AcceptsCrossLine());
        ::ValidateRect(pChart->GetSafeHwnd(), NULL);
        // The update region has just been emptied, so what GetUpdateRect reports below comes from
        // this call and not from an earlier paint request.
        pChart->InvalidateChart();
        CRect rcUpdate;
        ASSERT_TRUE(::GetUpdateRect(pChart->GetSafeHwnd(), &rcUpdate, FALSE));
        CRect rcClient;
        pChart->GetClientRect(&rcClient);
        EXPECT_EQ(rcUpdate, rcClient);
    }

    // Fetched from the main frame by OpenChart and never deleted here; null until then.
    CToolMgr* m_pMgr = nullptr;
};

TEST_F(TAChartWndToolHostTest, TheKLineChartsNamesAnswerWhatTheirSlotsAnswer)
{
    CTAChartWnd* pChart = OpenChart(FREQ_DAY, 1);
    ASSERT_NE(pChart, nullptr);
    ExpectAliasesAnswerTheirSlots(pChart);
}

TEST_F(TAChartWndToolHostTest, TheLineBreakChartsNamesAnswerWhatTheirSlotsAnswer)
{
    CTAChartWnd* pChart = OpenChart(FREQ_DAY, 6);
    // Without this check a chart of the wrong class would pass by repeating the K-line test.
    ASSERT_NE(dynamic_cast<CTLBChartWnd*>(pChart), nullptr);
    ExpectAliasesAnswerTheirSlots(pChart);
}

// The floating inspector opens only where the pane keeps no panel of its own
// for the rows and the frequency is allowed; a chart without a pane is free.
TEST_F(TAChartWndToolHostTest, TheFloatingInspectorOpensOnlyWithoutThePanesPanel)
{
    CTAChartWnd* pChart = OpenChart(FREQ_MIN1, 1);
    ASSERT_NE(pChart, nullptr);
    // Either condition alone is enough to keep the inspector closed. The chart is opened on
    // one-minute bars because bEndOfDayOnly rules out that frequency.
    const struct {
        BOOL bPanel;
        BOOL bEndOfDayOnly;
        BOOL bFree;
    } cases[] = {
        {FALSE, FALSE, TRUE},
        {TRUE, FALSE, FALSE},
        {FALSE, TRUE, FALSE},
        {TRUE, TRUE, FALSE},
    };
    for (const auto& c : cases) {
        m_pPane->m_data.SetFixedShowInspectWnd(c.bPanel);
        m_pPane->m_bEndOfDayOnly = c.bEndOfDayOnly;
        EXPECT_EQ(pChart->IsToolAreaFree(), c.bFree) << c.bPanel << " " << c.bEndOfDayOnly;
    }
    m_pPane->m_bEndOfDayOnly = FALSE;

    // The window frees itself when it is destroyed.
    auto* pAlone = new CTAChartWnd;
    // The parent is the fixture's plain window, so this chart has no pane to ask about a panel or
    // a frequency.
    ASSERT_TRUE(pAlone->Create(NULL, NULL, WS_CHILD, CRect(0, 0, 300, 200), CWnd::FromHandle(m_hParent), 2));
    EXPECT_TRUE(pAlone->IsToolAreaFree());
    pAlone->DestroyWindow();
}

// The inspector put on the newest minute bar follows the bar a new minute
// brings; put a bar back it stays where it is.
TEST_F(TAChartWndToolHostTest, AToolOnTheNewestBarFollowsTheNextMinutesBar)
{
    CTAChartWnd* pChart = OpenChart(FREQ_MIN1, 1);
    ASSERT_NE(pChart, nullptr);
    // A tool can follow the newest bar only from a chart that shows it, so the starting position
    // is checked first.
    ASSERT_TRUE(pChart->ShowsNewestBar());
    ASSERT_TRUE(m_pMgr->SetCurrentTool(kInspector));
    pChart->EnableDrawTool(TRUE);
    CToolPaneBase* pHost = pChart;
    CStockKey* pKey = pChart->GetStockKey();
    // Moves the simulated clock on by one minute, loads the key's snapshot and only then updates
    // the chart, which takes the new bar from there. The bar count must grow, or the checks that
    // follow would prove nothing. An ASSERT in the lambda ends the lambda, not the test.
    auto nextMinute = [&] {
        const int nBars = pChart->GetTAObj()->GetBarCount();
        ZNSimAdvance(60 * 1000LL);
        ZNSimSync();
        ASSERT_TRUE(pKey->LoadSnapshot());
        pChart->DoUpdateTick();
        ASSERT_GT(pChart->GetTAObj()->GetBarCount(), nBars);
    };

    const CToolPoint newest = NewestToolPoint(pChart);
    pHost->SetInspectorPoint(0, FREQ_MIN1, newest.nDate, newest.nTime, newest.dValue);
    EXPECT_TRUE(pChart->HasToolAnchor());
    nextMinute();
    const CToolPoint next = NewestToolPoint(pChart);
    // If the new bar had the old one's time, the next check would pass even with a tool that
    // stayed behind.
    ASSERT_NE(next.nTime, newest.nTime);
    // On minute bars the inspected index is the bar's time, so it is compared with nTime and not
    // with a position.
    EXPECT_EQ(Inspector()->GetInspectedIndex(), next.nTime);
    EXPECT_TRUE(pChart->HasToolAnchor());

    CToolPoint back;
    CAnchorMoveFlags flags;
    // One bar to the left of the newest, with no vertical move, gives a point that must not count
    // as an anchor.
    ASSERT_TRUE(pChart->MoveToolPoint(0, &next, &back, -1, 0, &flags));
    // The move is carried out and finished before the inspector is set on the same bar, so the
    // anchor is judged from the tool's final place.
    pChart->RepositionTool(TRUE, FALSE, back.dValue, back.nDate, back.nTime);
    pChart->FinishToolOperation(TRUE, FALSE);
    pHost->SetInspectorPoint(0, FREQ_MIN1, back.nDate, back.nTime, back.dValue);
    EXPECT_FALSE(pChart->HasToolAnchor());
    nextMinute();
    // Another bar has arrived, yet the inspector still names the bar it was put on.
    EXPECT_EQ(Inspector()->GetInspectedIndex(), back.nTime);
    EXPECT_FALSE(pChart->HasToolAnchor());
    // Makes tool 0 current again, so the inspector is not left active when the fixture closes the
    // chart.
    m_pMgr->SetCurrentTool(0);
}

// On the line-break chart the newest block anchors the tool; the block
// before it does not, nor the newest once scrolled out of view.
TEST_F(TAChartWndToolHostTest, TheNewestBlockAnchorsATool)
{
    auto* pChart = dynamic_cast<CTLBChartWnd*>(OpenChart(FREQ_DAY, 6));
    ASSERT_NE(pChart, nullptr);
    ASSERT_TRUE(m_pMgr->SetCurrentTool(kInspector));
    pChart->EnableDrawTool(TRUE);
    const CToolPoint newest = NewestToolPoint(pChart);
    pChart->SetToolAnchorFromObject(0, newest.nDate, newest.nTime);
    EXPECT_TRUE(pChart->HasToolAnchor());
    // UpdateWindow paints at once, so the anchored tool is on the screen before the picture is
    // saved.
    pChart->Invalidate(FALSE);
    pChart->UpdateWindow();
    SaveWindowPng(pChart->GetSafeHwnd(), "charts/tlb-anchored-tool");

    CToolPoint back;
    CAnchorMoveFlags flags;
    ASSERT_TRUE(pChart->MoveToolPoint(0, &newest, &back, -1, 0, &flags));
    pChart->SetToolAnchorFromObject(0, back.nDate, back.nTime);
    EXPECT_FALSE(pChart->HasToolAnchor());
    // Scrolls the newest block out of view. The call after it repeats the date and time that
    // anchored the tool above, so visibility alone makes the difference.
    pChart->ScrollChart(-3);
    pChart->SetToolAnchorFromObject(0, newest.nDate, newest.nTime);
    EXPECT_FALSE(pChart->HasToolAnchor()) << "the newest block is not shown";
    m_pMgr->SetCurrentTool(0);
}

} // namespace
