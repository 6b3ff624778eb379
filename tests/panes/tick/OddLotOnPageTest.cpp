// The odd-lot chart and list where a user meets them: the tick pane of the
// shipped 個股報價 page of the started program, on the tab of their kind.
#include "tests/app/StartedProgram.h"

#include "outside/muStock/StockKey.h"
#include "panes/tick/OddTickChart.h"
#include "panes/tick/TickPaneWnd.h"
#include "panes/tick/TickTSOddWnd.h"

#include <gtest/gtest.h>

namespace {

class OddLotOnPageTest : public CStartedProgram {
protected:
    // The window of a kind on the page's tick pane once it has drawn; NULL when it is not there.
    template <class TWnd> TWnd* ShowKind(CTickPaneWnd* pTick, int nKind)
    {
        EXPECT_GE(pTick->IndexOfPaneKind(nKind), 0) << "the page offers the kind";
        pTick->SetSubchartKind(nKind);
        PumpUntilIdle();
        pTick->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        PumpUntilIdle();
        for (int i = 0; i <= TICK_CHILD_HOSTED; ++i)
            if (auto* pChild = dynamic_cast<TWnd*>(pTick->GetChild(i)))
                return pChild;
        ADD_FAILURE() << "no window of kind " << nKind;
        return nullptr;
    }
    CTickPaneWnd* OpenStockPage()
    {
        if (!Start([this] { return IsHomeShown(); })) {
            ADD_FAILURE() << "not started: " << ActiveTitle();
            return nullptr;
        }
        MainFrame()->OpenPage("page://[ZUL.RCFILE]\\StockQuote?2330.TW", 0);
        PumpUntilIdle();
        for (const CPaneShown& pane : PanesShown())
            if (auto* pTick = dynamic_cast<CTickPaneWnd*>(pane.pWnd))
                return pTick;
        ADD_FAILURE() << "no tick pane on " << ActiveTitle();
        return nullptr;
    }
};

TEST_F(OddLotOnPageTest, TheStockPageShowsTheOddLotChartAndListOnTheirTabs)
{
    CTickPaneWnd* pTick = OpenStockPage();
    ASSERT_NE(pTick, nullptr);
    auto* pChart = ShowKind<COddTickChart>(pTick, TICK_KIND_ODDTICKCHART);
    ASSERT_NE(pChart, nullptr);
    EXPECT_TRUE(pChart->IsWindowVisible());
    CStockKey* pKey = pChart->GetStockKey();
    ASSERT_NE(pKey, nullptr);
    EXPECT_FALSE(pChart->GetBodyRect().IsRectEmpty()) << "laid out by its paint";
    EXPECT_TRUE(pChart->GetSettingButton()->IsWindowVisible());
    SaveWindowPng(pChart->GetSafeHwnd(), "panes/odd-chart-on-page");

    auto* pList = ShowKind<CTickTSOddWnd>(pTick, TICK_KIND_TICKTSODDWND);
    ASSERT_NE(pList, nullptr);
    EXPECT_TRUE(pList->IsWindowVisible());
    EXPECT_EQ(pList->GetTickCount(), pKey->GetTickCurrentIndex(MU_TICKLIST_ODDMATCH));
    SaveWindowPng(pList->GetSafeHwnd(), "panes/odd-list-on-page");
}

} // namespace
