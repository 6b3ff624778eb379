// Codes typed over the home page's K-line chart after a click on it, as a
// user types them: the characters reach the main window's symbol box and
// Enter hands the code to the chart's pane. The drawing tools of the menus
// and bars stay the chart's meanwhile.
#include "tests/app/StartedProgram.h"

#include "charts/TAChartWnd.h"
#include "charts/settings/KChartModeData.h"
#include "charts/tools/ToolMgr.h"
#include "tests/panes/RecordingCmdUI.h"

#include <gtest/gtest.h>

namespace {

class KChartTypedCodeTest : public CStartedProgram {
protected:
    CKChartPaneWnd* ClickChart()
    {
        if (!Start([this] { return IsHomeShown(); })) {
            ADD_FAILURE() << "not started: " << ActiveTitle();
            return nullptr;
        }
        auto* pPane = PaneOfMode<CKChartPaneWnd>(10);
        CWnd* pChart = pPane != nullptr ? pPane->GetChartWnd() : nullptr;
        if (pChart == nullptr)
            return nullptr;
        CRect rc;
        pChart->GetClientRect(&rc);
        const LPARAM at = MAKELPARAM(rc.Width() / 2, rc.Height() / 3);
        pChart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        pChart->SendMessage(WM_LBUTTONUP, 0, at);
        PumpUntilIdle();
        return pPane;
    }
    // Each character, then Enter, to the window that has the focus.
    void Type(const char* pszText)
    {
        for (const char* p = pszText; *p != '\0'; ++p) {
            ::PostMessage(::GetFocus(), WM_CHAR, static_cast<WPARAM>(*p), 1);
            PumpUntilIdle();
        }
        ::PostMessage(::GetFocus(), WM_KEYDOWN, VK_RETURN, 1);
        ::PostMessage(::GetFocus(), WM_CHAR, '\r', 1);
        PumpUntilIdle();
    }
};

} // namespace

TEST_F(KChartTypedCodeTest, EachCodeTypedInTurnRunsOnTheChart)
{
    CKChartPaneWnd* pPane = ClickChart();
    ASSERT_NE(pPane, nullptr);
    CToolMgr* pTools = CPaneWnd::GetToolMgrOf(pPane);
    ASSERT_NE(pTools, nullptr);
    ASSERT_EQ(pTools->GetCurrentToolID(), 0);
    Type("*08");
    EXPECT_EQ(pTools->GetCurrentToolID(), 13);
    EXPECT_EQ(::GetFocus(), pPane->GetSafeHwnd());

    // The next code replaces the last one in the symbol box.
    Type("*08");
    EXPECT_EQ(pTools->GetCurrentToolID(), 0);
    CKChartModeData* pData = pPane->GetKChartModeData();
    ASSERT_NE(pData, nullptr);
    const BOOL bGrid = pData->GetShowGrid();
    Type("*09");
    EXPECT_NE(pData->GetShowGrid(), bGrid);
}

TEST_F(KChartTypedCodeTest, TheDrawingToolsFollowTheActivePaneNotTheFocus)
{
    const UINT kTrendLine = 6232;
    CKChartPaneWnd* pPane = ClickChart();
    ASSERT_NE(pPane, nullptr);
    CMainFrame* pMain = MainFrame();
    ASSERT_NE(pMain, nullptr);
    EXPECT_TRUE(UpdateOf(pMain, kTrendLine).bEnabled);
    CWnd* pEdit = pMain->FindSymbolEdit(FALSE);
    ASSERT_NE(pEdit, nullptr);
    pEdit->SetFocus();
    EXPECT_TRUE(UpdateOf(pMain, kTrendLine).bEnabled) << "typing in the symbol box";

    // The quote table takes no drawing tool.
    auto* pTable = PaneOfMode<CQuotePaneWnd>(4);
    ASSERT_NE(pTable, nullptr);
    ASSERT_TRUE(ActivePage()->ActivatePaneFrame(CPaneWnd::GetPaneFrameOf(pTable)));
    pPane->SetFocus();
    EXPECT_FALSE(UpdateOf(pMain, kTrendLine).bEnabled) << "with the quote table the active pane";
}
