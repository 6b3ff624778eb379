/*
 * Builds a pane manager's trade menus in several shapes and looks up the address behind an item's
 * id. The shapes are order items added to a symbol's popup, two arrangements of the classic menu,
 * and controls for a menu bar. The latter two come from the menu part that GiveMenu puts into the
 * service pane's layout, so AddServicePane has to run first. Building numbers the commands from
 * 7200 in document order, and LookupMenuCommand maps an id back to its Url. A new build starts the
 * numbers again, so an id belongs to the latest build.
 */
#include "base/TextUtil.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "trade/workspace/TradePaneToggleWnd.h"
#include "platform/kit.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "tests/trade/TradeServiceList.h"
#include "trade/workspace/TradeLayout.h"
#include "trade/workspace/TradePane.h"
#include "trade/workspace/TradePaneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Trade has popups with captions, while those of Query and Book have none and act as groups. In
// the classic menus the commands count up from Buy, 7200, to Basket, 7206. "Sell" has no Url, and
// "Web" carries a parameter and a footer in place of a real address.
const char kMenuPart[] = "<TradeMenu>"
                         "<Trade Text=\"T\"><PopupMenu Text=\"Stock\"><MenuItem Text=\"Buy\" Url=\"500,8\"/>"
                         "<MenuItem Text=\"Sell\"/></PopupMenu><PopupMenu Text=\"Fut\">"
                         "<MenuItem Text=\"Order\" Url=\"501,0\"/></PopupMenu></Trade>"
                         "<Query Text=\"Q\"><PopupMenu><MenuItem Text=\"Orders\" Url=\"500,0\"/></PopupMenu>"
                         "<PopupMenu><MenuItem Text=\"Fills\" Url=\"500,1\"/><MenuItem Text=\"Holdings\" "
                         "Url=\"500,3\"/></PopupMenu></Query>"
                         "<Book Text=\"B\"><PopupMenu><MenuItem Text=\"Basket\" Url=\"500,2\"/></PopupMenu></Book>"
                         "<TradeMenu2007 Text=\"M\"><MenuItem Text=\"Top\"><MenuItem Text=\"Sub\">"
                         "<MenuItem Text=\"Deep\" Url=\"500,4\"/></MenuItem><MenuItem Text=\"Web\" Url=\"0,0\" "
                         "Param=\"CMD\" Footer=\"6801\"/></MenuItem><MenuItem Text=\"Leaf\" Url=\"501,3\"/>"
                         "</TradeMenu2007></TradeMenu>";

// A popup's items: id and caption, 0 and "-" for a separator, 1 and the
// caption for a submenu.
std::vector<std::pair<UINT, std::string>> Items(CMenu* pMenu)
{
    std::vector<std::pair<UINT, std::string>> items;
    for (int i = 0; i < static_cast<int>(pMenu->GetMenuItemCount()); ++i) {
        CString strText;
        pMenu->GetMenuString(i, strText, MF_BYPOSITION);
        // A submenu has no command id of its own, so 1 is put in to mark it; a separator's id is
        // 0.
        const UINT nID = pMenu->GetSubMenu(i) != nullptr ? 1 : pMenu->GetMenuItemID(i);
        items.emplace_back(nID, nID == 0 ? std::string("-") : std::string(strText));
    }
    return items;
}

using Items_t = std::vector<std::pair<UINT, std::string>>;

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
        // The bar state is saved while the frame's window still exists.
        m_manager.SaveBarState();
        // An MFC frame window deletes itself when its window is destroyed, so there is no delete
        // for the one made in SetUp.
        m_pFrame->DestroyWindow();
        CLanguagePackDesktop::TearDown();
    }
    void AddServicePane()
    {
        auto* pPane = DYNAMIC_DOWNCAST(CTradePane,
            m_manager.CreatePane(TRADEPANE_FIRST_ID, CRect(0, 0, 230, 100), xtpPaneDockBottom));
        pPane->SetKind(TRADEPANE_KIND_BAR);
        // The service the symbol test lists under the same id; the pane is tied to it by this
        // text.
        pPane->SetTSID("T1");
    }
    // The ids after the menu's first item, 0 for a separator.
    std::vector<UINT> Appended(const char* pszSymbol)
    {
        CMenu menu;
        menu.CreatePopupMenu();
        // An item of the caller's own comes first, so the separator put between it and the order
        // items shows up in the result.
        menu.AppendMenu(MF_STRING, 3501, "Chart");
        m_manager.AppendSymbolTradeItems(1, 0, pszSymbol, &menu);
        std::vector<UINT> ids;
        for (int i = 1; i < static_cast<int>(menu.GetMenuItemCount()); ++i) {
            ids.push_back(menu.GetMenuItemID(i));
            CString strText;
            menu.GetMenuString(i, strText, MF_BYPOSITION);
            if (ids.back() != 0) {
                // A command's caption has to be the string resource with the same number as its
                // id.
                EXPECT_EQ(strText, LoadResString(ids.back()));
            }
        }
        return ids;
    }

    // The service pane's layout carries the menu part.
    void GiveMenu(const char* pszMenu)
    {
        auto pLayout = std::make_unique<CTradeLayout>();
        ASSERT_TRUE(pLayout->LoadText("<GroupDocs/>"));
        ASSERT_TRUE(pLayout->GetMenuNode()->LoadFromString(pszMenu));
        // The id -1 finds the service pane here. The result is used unchecked, so the pane must
        // have been added before, and it takes over the layout.
        m_manager.FindPaneByID(-1)->SetLayout(std::move(pLayout));
    }
    // An unknown id is recorded as a failure and gives 0, which differs from the 0xFFFFFFFF of a
    // known command without an address.
    DWORD Address(UINT nID)
    {
        DWORD dwAddress = 0;
        EXPECT_TRUE(m_manager.LookupMenuCommand(nID, dwAddress)) << nID;
        return dwAddress;
    }

    CMDIFrameWnd* m_pFrame = nullptr;
    CTradePaneManager m_manager;
};

TEST_F(TradePaneManagerSymbolMenuTest, ASymbolTheServiceTradesGetsItsOrderItems)
{
    ASSERT_TRUE(ListMarketService("T1"));
    // The service is listed but has no pane yet, so the menu gets nothing.
    EXPECT_TRUE(Appended("2330.TW").empty());
    AddServicePane();
    // Two order items with a separator before and after them.
    EXPECT_EQ(Appended("2330.TW"), (std::vector<UINT>{0, 6729, 6730, 0}));
    EXPECT_EQ(m_manager.GetPendingQuote().strSymbol, "2330.TW");
    // A code without its market gets no items, and the pending quote stays the one from the call
    // before.
    EXPECT_TRUE(Appended("2330").empty());
    EXPECT_EQ(m_manager.GetPendingQuote().strSymbol, "2330.TW");
    // The fixture's TearDown does not end the proxy, so this test does it.
    ZKPFini();
}

TEST_F(TradePaneManagerSymbolMenuTest, TheClassicMenuTakesItsPopupsFromTheMenuPart)
{
    AddServicePane();
    CMenu menu;
    menu.CreatePopupMenu();
    EXPECT_FALSE(m_manager.BuildTradeMainMenu(&menu)) << "no layout";
    EXPECT_EQ(menu.GetMenuItemCount(), 0u);
    GiveMenu(kMenuPart);
    ASSERT_TRUE(m_manager.BuildTradeMainMenu(&menu));
    CString strOrderBar;
    strOrderBar.Format(LoadResString(37022), (LPCTSTR)LoadResString(37009));
    // The popups of Trade move up to the top level under their own captions, while Query and Book
    // become one popup each. The order bar's entry follows after a separator.
    EXPECT_EQ(Items(&menu), (Items_t{{1, "Stock"}, {1, "Fut"}, {1, "Q"}, {1, "B"}, {0, "-"},
                                {ID_STATUS_CURPANE, std::string(strOrderBar)}}));
    EXPECT_EQ(Items(menu.GetSubMenu(0)), (Items_t{{7200, "Buy"}, {7201, "Sell"}}));
    EXPECT_EQ(Items(menu.GetSubMenu(1)), (Items_t{{7202, "Order"}}));
    EXPECT_EQ(Items(menu.GetSubMenu(2)), (Items_t{{7203, "Orders"}, {0, "-"}, {7204, "Fills"}, {7205, "Holdings"},
                                             {0, "-"}}))
        << "each group closed by a separator";
    EXPECT_EQ(Items(menu.GetSubMenu(3)), (Items_t{{7206, "Basket"}, {0, "-"}}));
    // The Url "500,8" is packed with its second number in the high word and its first in the low
    // word: 8 * 65536 + 500 = 524788.
    EXPECT_EQ(Address(7200), (8u << 16) | 500u);
    EXPECT_EQ(Address(7201), 0xFFFFFFFFu) << "no address";
    EXPECT_EQ(Address(7205), (3u << 16) | 500u);
    DWORD dwAddress = 0;
    // The seven commands end at 7206, so 7207 is the first id without an entry.
    EXPECT_FALSE(m_manager.LookupMenuCommand(7207, dwAddress));

    CMenu second;
    second.CreatePopupMenu();
    ASSERT_TRUE(m_manager.BuildTradeMainMenu2(&second));
    // In this arrangement Trade is a popup too, and a separator stands between groups but not
    // after the last one.
    EXPECT_EQ(Items(&second), (Items_t{{1, "T"}, {1, "Q"}, {1, "B"}}));
    EXPECT_EQ(Items(second.GetSubMenu(0)), (Items_t{{7200, "Buy"}, {7201, "Sell"}, {0, "-"}, {7202, "Order"}}));
    EXPECT_EQ(Items(second.GetSubMenu(1)), (Items_t{{7203, "Orders"}, {0, "-"}, {7204, "Fills"}, {7205, "Holdings"}}));
    // Had the numbers run on from the first build, Basket would now be 7213.
    EXPECT_EQ(Address(7206), (2u << 16) | 500u) << "numbering starts again";
}

TEST_F(TradePaneManagerSymbolMenuTest, TheMenuBarItemsNumberPopupsOnlyAtTheTopAndKeepHandlers)
{
    AddServicePane();
    CTradePane* pPane = m_manager.FindPaneByID(-1);
    ASSERT_NE(pPane, nullptr);
    CXTPControls controls;
    EXPECT_FALSE(pPane->BuildMenuBarItems(&controls, 0)) << "no menu part";
    GiveMenu(kMenuPart);
    EXPECT_FALSE(pPane->BuildMenuBarItems(nullptr, 0));
    // Two controls stand ready beforehand, so that the place where the new items go in can be
    // checked.
    controls.Add(xtpControlButton, 6910);
    controls.Add(xtpControlButton, 6911);
    ASSERT_TRUE(pPane->BuildMenuBarItems(&controls, 1));
    // The two controls from before plus Top and Leaf; deeper items belong to the popups' own bars.
    ASSERT_EQ(controls.GetCount(), 4);
    EXPECT_EQ(controls.GetAt(0)->GetID(), 6910);
    EXPECT_EQ(controls.GetAt(3)->GetID(), 6911) << "the items stand before the given position's control";
    auto* pTop = DYNAMIC_DOWNCAST(CXTPControlPopup, controls.GetAt(1));
    ASSERT_NE(pTop, nullptr);
    // Top takes a number although it is a popup. Sub takes none, so the count goes on with Deep
    // 7201, Web 7202 and Leaf 7203.
    EXPECT_EQ(pTop->GetID(), 7200);
    EXPECT_EQ(pTop->GetCaption(), "Top");
    CXTPControls* pTopItems = pTop->GetCommandBar()->GetControls();
    ASSERT_EQ(pTopItems->GetCount(), 2);
    auto* pSub = DYNAMIC_DOWNCAST(CXTPControlPopup, pTopItems->GetAt(0));
    ASSERT_NE(pSub, nullptr);
    EXPECT_EQ(pSub->GetID(), 0) << "a nested popup has no id";
    CXTPControl* pDeep = pSub->GetCommandBar()->GetControls()->GetAt(0);
    EXPECT_EQ(pDeep->GetID(), 7201);
    // The tag holds the packed address: "500,4" gives 4 * 65536 + 500 = 262644.
    EXPECT_EQ(pDeep->GetTag(), (4u << 16) | 500u);
    CXTPControl* pWeb = pTopItems->GetAt(1);
    EXPECT_EQ(pWeb->GetID(), 7202);
    // The Url "0,0" packs to 0, so it is the handler recorded under this id that tells what the
    // command does.
    EXPECT_EQ(pWeb->GetTag(), 0u);
    EXPECT_EQ(pWeb->GetParameter(), "CMD");
    EXPECT_EQ(controls.GetAt(2)->GetID(), 7203);
    ASSERT_EQ(pPane->GetMenuHandlers().count(7202), 1u);
    EXPECT_EQ(pPane->GetMenuHandlers()[7202].nFooter, 6801);
    // The item names no Class, so the handler has none.
    EXPECT_EQ(pPane->GetMenuHandlers()[7202].pClass, nullptr);
    CString strParam;
    // The manager finds the item's Param by its footer number, without the menu id.
    ASSERT_TRUE(m_manager.LookupFooterParam(6801, strParam));
    EXPECT_EQ(strParam, "CMD");
    EXPECT_EQ(pPane->GetMenuHandlers().count(7201), 0u) << "a command with an address runs no handler";
}

} // namespace
