// The shipped page 港股模組 in the started program: each of its tick panes
// shows one of the Hong Kong page's modules for 0700.HK.
#include "tests/app/StartedProgram.h"

#include "charts/TAObj.h"
#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockTickTables.h"
#include "panes/tick/TickHKModuleCompareWnd.h"
#include "panes/tick/TickHKModulePVHTableWnd1.h"
#include "panes/tick/TickKHKModuleWnd.h"
#include "panes/tick/TickPaneWnd.h"
#include "panes/tick/TickRSInfoHKModuleWnd.h"
#include "platform/user/WindowTable.h"

#include <QImage>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

class HKModulesPageTest : public CStartedProgram {
protected:
    template <class TModule>
    TModule* FindModule()
    {
        for (const CPaneShown& pane : PanesShown()) {
            auto* pTick = dynamic_cast<CTickPaneWnd*>(pane.pWnd);
            if (auto* p = pTick != nullptr ? dynamic_cast<TModule*>(pTick->GetChild(pTick->GetLayoutChild(0))) : nullptr)
                return p;
        }
        return nullptr;
    }
};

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

// Rows the comparison module redraws one by one as their quotes come show
// their names over the row's background, not in white boxes.
TEST_F(HKModulesPageTest, TheCompareModulesLaterRowsShowTheirNames)
{
    ASSERT_TRUE(Start([this] { return IsHomeShown(); })) << ActiveTitle();
    ASSERT_NE(MainFrame()->OpenPage("page://[ZUL.RCFILE]\\HKModules?0700.HK", 0), nullptr);
    PumpUntilIdle();
    auto* pCompare = FindModule<CTickHKModuleCompareWnd>();
    ASSERT_NE(pCompare, nullptr);
    CQuoteFieldGrid* pGrid = pCompare->GetGrid();
    ASSERT_GT(pGrid->GetRowCount(), 2);
    // The market moves on: its quotes redraw the rows they touch.
    for (int i = 0; i < 20; ++i) {
        AdvanceTime(500);
        PumpUntilIdle();
    }
    const QImage image = ZulWindowImage(pGrid->GetSafeHwnd());
    const int h = pGrid->GetHeaderTextHeight();
    for (int nRow = 1; nRow < 3; ++nRow) {
        CRect rcName;
        ASSERT_TRUE(pGrid->GetCellRect(nRow, 0, &rcName));
        // Two characters' room past the room of the selection marker.
        const int x0 = rcName.left + h + 4;
        const int y0 = rcName.CenterPoint().y - h / 2 + 2;
        int nWhite = 0;
        int nAll = 0;
        for (int y = y0; y < y0 + h - 4; ++y)
            for (int x = x0; x < x0 + 2 * h; ++x, ++nAll)
                nWhite += (image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF ? 1 : 0;
        EXPECT_LT(nWhite * 2, nAll) << "row " << nRow;
    }
}
