// The module tick chart's clicks, moves and showing in the drawing-tool
// protocol of its pane, and the windows it makes for itself.
#include "panes/tick/module/TickChartHKModuleWnd.h"

#include "frame/MainFrame.h"
#include "charts/tools/ToolMgr.h"
#include "tests/panes/tick/module/ModuleChartDesktop.h"

namespace {

// Sends real mouse and show messages to the chart and watches who holds the pane's drawing tools.
// Two parties keep that state: the pane knows its drawing-tool window, and the tool manager knows
// the window its tool is active in; a click has to move both. Most of this needs a main window,
// which supplies the tool manager, and a second tool host in the same pane to take the tool from.
// The pane's tool-mode counters and the chart's count of point queries make the otherwise
// invisible steps checkable.
const int kInspectorTool = 13;

class TickChartHKModuleWndMouseTest : public CModuleChartDesktop {
protected:
    // SendMessage returns after the window has handled the message, and the pump then runs
    // whatever the handlers posted, so callers can check the outcome at once.
    void Click(CWnd* pWnd, int x, int y)
    {
        pWnd->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        pWnd->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
        PumpUntilIdle();
    }
    // Another host of the pane's drawing tools.
    CTickChildWnd* OtherHost()
    {
        m_other = std::make_unique<CTickChildWnd>();
        // The owner pane is set before the window is created, so it is already known while the
        // creation messages run.
        m_other->SetOwnerPane(m_pModulePane);
        if (!m_other->CreateSubWnd(m_pModulePane, 61))
            return nullptr;
        m_other->MoveWindow(0, kHeight + 40 - 20, 100, 20);
        return m_other.get();
    }
    // Under a main window, the chart and another tool host in its pane.
    CTestModuleChart* OpenWithOtherHost()
    {
        // The main window comes first because the chart is opened beneath it; a failure in any of
        // the three steps gives nullptr, which the tests assert on.
        if (UnderMainFrame() == nullptr)
            return nullptr;
        CTestModuleChart* pChart = OpenTableDay();
        return pChart != nullptr && OtherHost() != nullptr ? pChart : nullptr;
    }
    void TearDown() override
    {
        // The second host is a child of the pane, so it goes before the base class takes the pane
        // down. The window test covers a host that was never created or is already destroyed.
        if (m_other != nullptr && ::IsWindow(m_other->GetSafeHwnd()))
            m_other->DestroyWindow();
        CModuleChartDesktop::TearDown();
    }
    std::unique_ptr<CTickChildWnd> m_other;
};

TEST_F(TickChartHKModuleWndMouseTest, TheChartMakesItsLabelsAndReportsTheTickPaneAsItsOwner)
{
    CTestModuleChart* pChart = OpenTableDay();
    ASSERT_NE(pChart, nullptr);
    EXPECT_TRUE(pChart->IsClickable());
    EXPECT_NE(pChart->GetStyle() & WS_CLIPCHILDREN, 0u);
    for (CToolYValueWnd* pLabel : {&pChart->GetTimeLabel(), &pChart->GetValueLabel()}) {
        ASSERT_TRUE(::IsWindow(pLabel->GetSafeHwnd()));
        EXPECT_EQ(pLabel->GetParent(), pChart);
        EXPECT_EQ(pLabel->GetDlgCtrlID(), 9000);
        EXPECT_FALSE(pLabel->IsWindowVisible());
    }
    // Under its tab container straight in the tick pane.
    EXPECT_EQ(pChart->GetOwnerPane(), m_pModulePane);

    // Without a tool manager a click is swallowed: no tool, no capture.
    Click(pChart, 100, 60);
    EXPECT_FALSE(pChart->IsToolCapturing());
    EXPECT_NE(m_pModulePane->GetDrawToolWnd(), pChart);
}

TEST_F(TickChartHKModuleWndMouseTest, AClickTakesTheInspectorFromThePanesOtherWindow)
{
    CTestModuleChart* pChart = OpenWithOtherHost();
    ASSERT_NE(pChart, nullptr);
    CTickChildWnd* pOther = m_other.get();
    CToolMgr* pMgr = pChart->GetToolMgr();
    ASSERT_NE(pMgr, nullptr);
    pChart->UseShippedColors();
    pMgr->SetCurrentTool(kInspectorTool);
    // Pane and tool manager are both pointed at the other window, so the click below has something
    // to take over in each of them.
    m_pModulePane->SetActiveToolChild(pOther);
    pMgr->SetToolWnd(pOther, TRUE);
    ASSERT_EQ(pMgr->GetActiveWnd(), pOther);
    ASSERT_EQ(m_pModulePane->GetDrawToolWnd(), pOther);

    // Moves reach the tool only in the pane's drawing-tool window.
    CRect rcPlot;
    ASSERT_TRUE(pChart->GetChartRect(&rcPlot, 0));
    const CPoint ptMove = rcPlot.CenterPoint();
    pChart->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptMove.x, ptMove.y));
    EXPECT_EQ(pChart->m_nPointQueries, 0);

    Click(pChart, ptMove.x, ptMove.y);
    EXPECT_EQ(m_pModulePane->GetDrawToolWnd(), pChart);
    EXPECT_EQ(pMgr->GetActiveWnd(), pChart);
    EXPECT_TRUE(pMgr->IsToolWnd(pChart)) << "the inspector inspects the chart";
    EXPECT_EQ(pMgr->GetCurrentToolID(), kInspectorTool);

    // The click may have queried points itself, so the count is taken again here and must grow
    // through the move alone.
    const int nBefore = pChart->m_nPointQueries;
    pChart->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptMove.x + 10, ptMove.y));
    PumpUntilIdle();
    EXPECT_GT(pChart->m_nPointQueries, nBefore) << "the inspector follows the mouse here now";
    CMainFrame* pMain = GetMainFrameOf(pChart);
    ASSERT_NE(pMain, nullptr);
    SaveWindowPng(pMain->GetSafeHwnd(), "tick/hk-module-inspector");
}

TEST_F(TickChartHKModuleWndMouseTest, ShowingTheChartPutsThePaneIntoToolModeForTheInspector)
{
    CTestModuleChart* pChart = OpenWithOtherHost();
    ASSERT_NE(pChart, nullptr);
    CTickChildWnd* pOther = m_other.get();
    m_pModulePane->SetActiveToolChild(pOther);
    pChart->ShowWindow(SW_HIDE);
    // Zeroed after the hiding and before the showing, so the count of 1 below belongs to the
    // showing alone.
    m_pModulePane->m_nToolModes = 0;
    pChart->ShowWindow(SW_SHOW);
    EXPECT_EQ(m_pModulePane->m_nToolModes, 1);
    EXPECT_EQ(m_pModulePane->m_nToolModeTool, kInspectorTool);
    EXPECT_EQ(m_pModulePane->m_nToolModeOn, 1);
    // The inspector's ID reaches the pane as an argument of the tool mode, while the manager's
    // current tool stays 0.
    EXPECT_EQ(pChart->GetToolMgr()->GetCurrentToolID(), 0) << "no tool was chosen";
}

} // namespace
