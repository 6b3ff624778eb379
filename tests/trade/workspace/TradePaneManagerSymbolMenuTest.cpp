#include "app/MucMgr.h"
#include "platform/kit.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "trade/workspace/TradePane.h"
#include "trade/workspace/TradePaneManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A manager in a plain frame; its service pane is made by the test.
class TradePaneManagerSymbolMenuTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        m_pFrame = new CMDIFrameWnd;
        ASSERT_TRUE(m_pFrame->Create(nullptr, "Trade", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600)));
        ASSERT_TRUE(m_manager.InstallDockingPanes(m_pFrame));
    }
    void TearDown() override
    {
        m_manager.SaveBarState();
        m_pFrame->DestroyWindow();
        CLanguagePackDesktop::TearDown();
    }
    void AddServicePane()
    {
        auto* pPane = DYNAMIC_DOWNCAST(CTradePane,
            m_manager.CreatePane(TRADEPANE_FIRST_ID, CRect(0, 0, 230, 100), xtpPaneDockBottom));
        pPane->SetKind(TRADEPANE_KIND_BAR);
        pPane->SetTSID("T1");
    }
    // The ids after the menu's first item, 0 for a separator.
    std::vector<UINT> Appended(const char* pszSymbol)
    {
        CMenu menu;
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, 3501, "Chart");
        m_manager.AppendSymbolTradeItems(1, 0, pszSymbol, &menu);
        std::vector<UINT> ids;
        for (int i = 1; i < static_cast<int>(menu.GetMenuItemCount()); ++i) {
            ids.push_back(menu.GetMenuItemID(i));
            CString strText;
            menu.GetMenuString(i, strText, MF_BYPOSITION);
            if (ids.back() != 0) {
                EXPECT_EQ(strText, LoadResString(ids.back()));
            }
        }
        return ids;
    }

    CMDIFrameWnd* m_pFrame = nullptr;
    CTradePaneManager m_manager;
};

TEST_F(TradePaneManagerSymbolMenuTest, ASymbolTheServiceTradesGetsItsOrderItems)
{
    EXPECT_TRUE(Appended("2330.TW").empty());
    AddServicePane();
    EXPECT_EQ(Appended("2330.TW"), (std::vector<UINT>{0, 6729, 6730, 0}));
    EXPECT_EQ(m_manager.GetPendingQuote().strSymbol, "2330.TW");
    EXPECT_TRUE(Appended("2330").empty());
    EXPECT_EQ(m_manager.GetPendingQuote().strSymbol, "2330.TW");
}

TEST_F(TradePaneManagerSymbolMenuTest, TheTradeMainMenuGetsNoItemEvenWithAServicePane)
{
    AddServicePane();
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 3501, "Chart");
    EXPECT_FALSE(m_manager.BuildTradeMainMenu(&menu));
    EXPECT_EQ(menu.GetMenuItemCount(), 1u);
}

} // namespace
