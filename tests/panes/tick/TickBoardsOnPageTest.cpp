// The odd-lot board and the market-rule board where a user meets them: the
// tick pane of the shipped 個股報價 and 港股報價 pages of the started program,
// on the tab of their kind; the quote board and the trade list under it on
// the pages that show both.
#include "tests/app/StartedProgram.h"

#include "panes/tick/HKMarketRuleWnd.h"
#include "panes/tick/TickOddQuoteWnd.h"
#include "panes/tick/TickPaneWnd.h"

#include <gtest/gtest.h>

namespace {

class TickBoardsOnPageTest : public CStartedProgram {
protected:
    // The page's tick pane on kind nKind, once it has drawn; NULL when the
    // program, the page or the pane is not there.
    CTickPaneWnd* ShowKind(const char* pszPage, int nKind)
    {
        if (!Start([this] { return IsHomeShown(); })) {
            ADD_FAILURE() << "not started: " << ActiveTitle();
            return nullptr;
        }
        MainFrame()->OpenPage(pszPage, 0);
        PumpUntilIdle();
        for (const CPaneShown& pane : PanesShown()) {
            if (auto* pTick = dynamic_cast<CTickPaneWnd*>(pane.pWnd)) {
                EXPECT_GE(pTick->IndexOfPaneKind(nKind), 0) << "the page offers the kind";
                pTick->SetSubchartKind(nKind);
                PumpUntilIdle();
                pTick->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                PumpUntilIdle();
                return pTick;
            }
        }
        ADD_FAILURE() << "no tick pane on " << ActiveTitle();
        return nullptr;
    }
    // The first tick pane of the page shown.
    CTickPaneWnd* TickPaneShown()
    {
        for (const CPaneShown& pane : PanesShown()) {
            if (auto* pTick = dynamic_cast<CTickPaneWnd*>(pane.pWnd))
                return pTick;
        }
        return nullptr;
    }
    template <class TWnd> TWnd* ChildOf(CTickPaneWnd* pPane)
    {
        for (int i = 0; i <= TICK_CHILD_HOSTED; ++i) {
            if (auto* pChild = dynamic_cast<TWnd*>(pPane->GetChild(i)))
                return pChild;
        }
        return nullptr;
    }
};

} // namespace

TEST_F(TickBoardsOnPageTest, TheStockPageShowsTheOddLotBoardOnItsTab)
{
    CTickPaneWnd* pPane = ShowKind("page://[ZUL.RCFILE]\\StockQuote?2330.TW", TICK_KIND_TICKODDQUOTEWND);
    ASSERT_NE(pPane, nullptr);
    auto* pBoard = ChildOf<CTickOddQuoteWnd>(pPane);
    ASSERT_NE(pBoard, nullptr);
    EXPECT_TRUE(pBoard->IsWindowVisible());
    EXPECT_TRUE(pBoard->HasOddSession());
    EXPECT_FALSE(pBoard->GetHotRegions().empty()) << "the values it drew";
    SaveWindowPng(pBoard->GetSafeHwnd(), "panes/odd-board-on-page");
}

TEST_F(TickBoardsOnPageTest, TheHongKongPageShowsTheMarketRulesOnItsTab)
{
    CTickPaneWnd* pPane = ShowKind("page://[ZUL.RCFILE]\\HKStockQuote?0700.HK", TICK_KIND_HKMARKETRULEWND);
    ASSERT_NE(pPane, nullptr);
    auto* pBoard = ChildOf<CHKMarketRuleWnd>(pPane);
    ASSERT_NE(pBoard, nullptr);
    EXPECT_TRUE(pBoard->IsWindowVisible());
    EXPECT_FALSE(pBoard->GetFieldAreas().empty()) << "the values it drew";
    SaveWindowPng(pBoard->GetSafeHwnd(), "panes/hk-rule-board-on-page");
}

// The board's five levels of the book and the trade list's rows both fit
// where the shipped pages put the quote board above the trade list, on a
// screen a thousand pixels high.
TEST_F(TickBoardsOnPageTest, TheBoardsHoldEveryLevelWithTradesBelow)
{
    ASSERT_TRUE(Start([this] { return IsHomeShown(); })) << ActiveTitle();
    MainFrame()->ShowWindow(SW_RESTORE);
    MainFrame()->MoveWindow(0, 0, 1600, 1000);
    for (const char* pszPage : {"", "page://[ZUL.RCFILE]\\SymbolQuote?2330.TW", "page://[ZUL.RCFILE]\\OptionQuote?2330.TW"}) {
        if (*pszPage != '\0')
            MainFrame()->OpenPage(pszPage, 0);
        PumpUntilIdle();
        CTickPaneWnd* pPane = TickPaneShown();
        ASSERT_NE(pPane, nullptr) << ActiveTitle();
        CTickChildWnd* pBoard = pPane->GetChild(pPane->GetLayoutChild(1));
        CTickChildWnd* pTrades = pPane->GetChild(pPane->GetLayoutChild(2));
        ASSERT_TRUE(pBoard != nullptr && pTrades != nullptr) << ActiveTitle();
        CClientDC dc(pBoard);
        CRect rcBoard;
        CRect rcTrades;
        pBoard->GetClientRect(&rcBoard);
        pTrades->GetClientRect(&rcTrades);
        EXPECT_GE(rcBoard.Height(), pBoard->CalcBoardHeight(&dc)) << ActiveTitle();
        EXPECT_GE(rcTrades.Height(), 4 * pBoard->GetTextHeight(&dc, 1, FALSE, TRUE))
            << ActiveTitle() << ": a header and three trades";
    }
}

// The order-queue page shows the symbol its address names: the page before,
// here on an index, does not hand its own symbol on.
TEST_F(TickBoardsOnPageTest, TheLevel2QueuePageShowsTheSymbolItsAddressNames)
{
    ASSERT_TRUE(Start([this] { return IsHomeShown(); })) << ActiveTitle();
    ASSERT_NE(MainFrame()->OpenPage("page://[ZUL.RCFILE]\\Level2Queue?2330.TW;PG,000001.SH", 0), nullptr);
    PumpUntilIdle();
    const std::vector<CPaneShown> panes = PanesShown();
    ASSERT_FALSE(panes.empty());
    for (const CPaneShown& pane : panes)
        EXPECT_EQ(pane.strSymbol, "2330.TW") << pane.nMode;
}

// A symbol typed on the order-queue page moves both of its panes: the time
// and sales under the queue are the same symbol's.
TEST_F(TickBoardsOnPageTest, ASymbolTypedOnTheLevel2QueuePageMovesBothPanes)
{
    ASSERT_TRUE(Start([this] { return IsHomeShown(); })) << ActiveTitle();
    ASSERT_NE(MainFrame()->OpenPage("page://[ZUL.RCFILE]\\Level2Queue?2330.TW", 0), nullptr);
    PumpUntilIdle();
    for (const char* pszSymbol : {"600000.SH", "2317.TW"}) {
        ASSERT_TRUE(MainFrame()->HandSymbolToView(pszSymbol, FALSE)) << pszSymbol;
        PumpUntilIdle();
        const std::vector<CPaneShown> panes = PanesShown();
        ASSERT_EQ(panes.size(), 2u);
        for (const CPaneShown& pane : panes)
            EXPECT_EQ(pane.strSymbol, pszSymbol) << pane.nMode;
    }
}
