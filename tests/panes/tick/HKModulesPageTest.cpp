// The shipped page 港股模組 in the started program: each of its tick panes
// shows one of the Hong Kong page's modules for 0700.HK.
#include "tests/app/StartedProgram.h"

#include "charts/TAObj.h"
#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockTickTables.h"
#include "panes/tick/TickHKModulePVHTableWnd1.h"
#include "panes/tick/TickKHKModuleWnd.h"
#include "panes/tick/TickPaneWnd.h"
#include "panes/tick/TickRSInfoHKModuleWnd.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

class HKModulesPageTest : public CStartedProgram {};

} // namespace

TEST_F(HKModulesPageTest, EveryPaneShowsItsModuleForTheHongKongStock)
{
    ASSERT_TRUE(Start([this] { return IsHomeShown(); })) << ActiveTitle();
    ASSERT_NE(MainFrame()->OpenPage("page://[ZUL.RCFILE]\\HKModules?0700.HK", 0), nullptr);
    PumpUntilIdle();
    std::set<std::string> shown;
    CTickRSInfoHKModuleWnd* pInfo = nullptr;
    CTickHKModulePVHTableWnd1* pTable = nullptr;
    CTickKHKModuleWnd* pChart = nullptr;
    for (const CPaneShown& pane : PanesShown()) {
        auto* pTick = dynamic_cast<CTickPaneWnd*>(pane.pWnd);
        ASSERT_NE(pTick, nullptr) << pane.nMode;
        EXPECT_EQ(pane.strSymbol, "0700.HK");
        CTickChildWnd* pChild = pTick->GetChild(pTick->GetLayoutChild(0));
        ASSERT_NE(pChild, nullptr);
        EXPECT_TRUE(pChild->IsWindowVisible()) << pChild->GetRuntimeClass()->m_lpszClassName;
        shown.insert(pChild->GetRuntimeClass()->m_lpszClassName);
        if (auto* p = dynamic_cast<CTickRSInfoHKModuleWnd*>(pChild))
            pInfo = p;
        if (auto* p = dynamic_cast<CTickHKModulePVHTableWnd1*>(pChild))
            pTable = p;
        if (auto* p = dynamic_cast<CTickKHKModuleWnd*>(pChild))
            pChart = p;
    }
    EXPECT_EQ(shown.size(), 9u);
    ASSERT_NE(pInfo, nullptr);
    ASSERT_NE(pTable, nullptr);
    ASSERT_NE(pChart, nullptr);
    EXPECT_GT(pInfo->GetItemCount(), 1);
    // One row a price of the day's list.
    EXPECT_EQ(pTable->GetShownCount(), pTable->GetStockKey()->GetTickCurrentIndex(MU_TICKLIST_PRICEVOLUME));
    EXPECT_GT(pChart->GetChart()->GetBarCount(), 0);
    SaveWindowPng(MainFrame()->GetSafeHwnd(), "tick/hk-modules-page");
}
