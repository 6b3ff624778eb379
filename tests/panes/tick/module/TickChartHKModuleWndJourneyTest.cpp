// The module tick chart in the started program: the Hong Kong module view's
// third lower tab, where the inspector reaches it.
#include "tests/app/StartedProgram.h"

#include "charts/TabContainerWnd.h"
#include "charts/tools/ToolMgr.h"
#include "frame/MainFrame.h"
#include "pages/views/muView.h"
#include "panes/tick/HKModuleViewWnd.h"
#include "panes/tick/module/TickChartHKModuleWnd.h"

#include <gtest/gtest.h>

namespace {

// Starts the whole program, opens the module page for 0700.HK and walks down from the active page
// view to the chart on its lower tabs. The steps build on one another, so the message queue is
// pumped after the page opens, after the tab changes and after the click. The chart is first asked
// which tools it takes, then given the inspector by a click in its plot.
const int kInspectorTool = 13;

class TickChartHKModuleWndJourneyTest : public CStartedProgram {};

TEST_F(TickChartHKModuleWndJourneyTest, TheThirdLowerTabIsTheChartThatTakesTheInspector)
{
    ASSERT_TRUE(Start([this] { return IsHomeShown(); }));
    ASSERT_NE(MainFrame()->OpenPage("module://16?0700.HK", 0), nullptr);
    PumpUntilIdle();
    CmuView* pView = MainFrame()->GetActivePageView();
    auto* pModule = pView != nullptr ? dynamic_cast<CHKModuleViewWnd*>(pView->GetContentWnd()) : nullptr;
    ASSERT_NE(pModule, nullptr);
    CHKPageWnd* pPage = pModule->GetPage();
    auto* pTabs = dynamic_cast<CTabContainerWnd*>(pPage->GetChild(HK_PAGE_LOWER_TABS));
    ASSERT_NE(pTabs, nullptr);
    // Tab indices count from zero, so 2 is the third tab; it is selected before the chart is
    // fetched and checked for visibility.
    pTabs->GetTabCtrl().SetCurSel(2, TRUE);
    PumpUntilIdle();
    auto* pChart = dynamic_cast<CTickChartHKModuleWnd*>(pTabs->GetTabWnd(2));
    ASSERT_NE(pChart, nullptr);
    EXPECT_TRUE(pChart->IsWindowVisible());
    EXPECT_EQ(pPage->GetDrawToolWnd(), pChart) << "the shown chart takes the page's tools";
    EXPECT_TRUE(pChart->SelectTool(kInspectorTool));
    EXPECT_FALSE(pChart->SelectTool(1)) << "the drawing tools are for K-line charts";

    CToolMgr* pMgr = MainFrame()->GetToolMgr();
    ASSERT_NE(pMgr, nullptr);
    pMgr->SetCurrentTool(kInspectorTool);
    CRect rcPlot;
    ASSERT_TRUE(pChart->GetChartRect(&rcPlot, 0));
    const CPoint pt = rcPlot.CenterPoint();
    // The inspector is already current, and the click falls on the centre of sub-chart 0's plot,
    // so what is checked afterwards is which window the tool became active in.
    pChart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    pChart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    PumpUntilIdle();
    EXPECT_EQ(pMgr->GetCurrentToolID(), kInspectorTool);
    EXPECT_EQ(pMgr->GetActiveWnd(), pChart);
}

} // namespace
