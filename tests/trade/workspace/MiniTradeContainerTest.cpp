// The mini trade containers over the brokerage test service: the pane's tabs
// of the service's trade types in their order, the popup's tabs of the types
// an account may trade, an order choosing its type's tab, the symbol panel's
// sample order, and the requests neither can pass on.
#include "trade/workspace/MiniTradePaneDlg.h"
#include "trade/workspace/MiniTradePopupDlg.h"

#include "outside/ZKProxy2/ZKObj.h"
#include "outside/muTrade/DealMgr.h"
#include "tests/trade/editions/HoldingViewFixture.h"
#include "tests/trade/workspace/QuickReportPaneFixture.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

namespace {

// A main window that answers a form's request and keeps the origin code
// of each order it was handed (0 for none).
class COriginRecorder : public CWnd {
public:
    std::vector<int> m_origins;

protected:
    // Handles only the send request and leaves the rest to CWnd. The order is read through lParam
    // during the call, so the sender must pass a live COrder.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The code is compared as an int because request codes may be negative, as the -7 sent by
        // a test below shows.
        if (message != MUT_WM_MINITRADE || static_cast<int>(wParam) != MUT_MINITRADE_SEND)
            return CWnd::WindowProc(message, wParam, lParam);
        const auto& origin = reinterpret_cast<const COrder*>(lParam)->m_vOrigin;
        m_origins.push_back(std::holds_alternative<int>(origin) ? std::get<int>(origin) : 0);
        // 7 differs from the 0 and 1 the containers answer by themselves, so a test that gets it
        // back knows the request came through to this window.
        return 7;
    }
};

// Fixture for one pane and one popup. It also changes the service's type flags, which are held
// outside the fixture, so it remembers the first value and puts it back after the test.
class MiniTradeContainerTest : public CHoldingViewTest {
protected:
    void TearDown() override
    {
        if (m_pPane != nullptr)
            m_pPane->DestroyWindow();
        if (m_popup.GetSafeHwnd() != NULL)
            m_popup.DestroyWindow();
        // The flags would otherwise stay changed for later tests. A negative value means that this
        // test never touched them.
        if (m_nSavedType >= 0)
            ZKSetTSServiceType(DealMgr()->GetActServiceTSID(), m_nSavedType);
        CHoldingViewTest::TearDown();
    }
    // Sets which trade types the service offers. Only the first call saves the old flags, so a
    // second call in the same test can't overwrite them with a test value.
    void SetServiceType(int nFlags)
    {
        int nSaved = 0;
        ASSERT_TRUE(ZKGetTSServiceType(DealMgr()->GetActServiceTSID(), &nSaved, nullptr, nullptr));
        if (m_nSavedType < 0)
            m_nSavedType = nSaved;
        ASSERT_TRUE(ZKSetTSServiceType(DealMgr()->GetActServiceTSID(), nFlags));
    }
    CMiniTradePaneDlg* OpenPane()
    {
        m_pPane = new CTestQuickReportPane;
        m_pPane->m_data.SetLayout(8);
        EXPECT_TRUE(m_pPane->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &m_host, 1));
        m_pPane->InitialUpdate();
        return m_pPane->FindView<CMiniTradePaneDlg>();
    }
    // Lists the types of the forms actually shown as tabs, from left to right, which may be fewer
    // than the forms the container holds.
    static std::vector<int> TabTypes(CMiniTradeContainer& dlg)
    {
        std::vector<int> types;
        for (int i = 0; i < dlg.GetTabs().GetItemCount(); ++i)
            if (auto* pForm = dynamic_cast<CMiniTradeBase*>(CWnd::FromHandlePermanent(dlg.GetTabs().GetItem(i)->GetHandle())))
                types.push_back(pForm->GetDlgType());
        return types;
    }

    CTestQuickReportPane* m_pPane = nullptr;
    CMiniTradePopupDlg m_popup;
    int m_nSavedType = -1;
};

TEST_F(MiniTradeContainerTest, ThePaneHasATabPerTypeTheServiceOffersAndTheSymbolPanelHandsInItsSampleOrder)
{
    LogIn();
    // Flag 1 brings the tab of type 0 and flag 128 that of type 7, so exactly these two forms are
    // expected. The flags must be set before the pane opens.
    SetServiceType(1 | 128);
    std::vector<int> seq;
    // With no sequence from the service, the tabs fall back to the order 0, 7 checked below.
    ASSERT_FALSE(DealMgr()->GetTradeBarSeq(DealMgr()->GetActServiceTSID(), seq)) << "the service names no order";
    CMiniTradePaneDlg* pDlg = OpenPane();
    ASSERT_NE(pDlg, nullptr);
    ASSERT_EQ(m_pPane->GetActivePage(), pDlg);
    ASSERT_EQ(pDlg->GetTradeDlgs().size(), 2u);
    EXPECT_EQ(pDlg->GetTradeDlgs()[0]->GetDlgType(), 0);
    EXPECT_EQ(pDlg->GetTradeDlgs()[1]->GetDlgType(), 7);
    EXPECT_EQ(TabTypes(*pDlg), (std::vector<int> {0, 7}));

    // An odd-lot order chooses the odd-lot tab.
    COrder odd;
    odd.SetSymbol("2317.TW");
    odd.SetTradeType(11);
    odd.SetQuantity(300);
    // The return value tells the cases apart: 1 for an order that was taken, 0 for a null order,
    // and 1 again for a code the pane doesn't know.
    EXPECT_EQ(pDlg->SendMessage(MUT_WM_MINITRADE, static_cast<WPARAM>(MINITRADE_CODE_ORDER), reinterpret_cast<LPARAM>(&odd)), 1);
    ASSERT_NE(pDlg->GetSelectedDlg(), nullptr);
    EXPECT_EQ(pDlg->GetSelectedDlg()->GetDlgType(), 7);
    EXPECT_EQ(pDlg->GetSelectedDlg()->GetSymbolText(), "2317.TW");
    EXPECT_EQ(pDlg->SendMessage(MUT_WM_MINITRADE, static_cast<WPARAM>(MINITRADE_CODE_ORDER), 0), 0) << "no order";
    EXPECT_EQ(pDlg->SendMessage(MUT_WM_MINITRADE, static_cast<WPARAM>(-7), 0), 1) << "an unknown code";

    // The sample order is a board-lot buy: the securities tab takes it.
    CMiniSymbolWnd* pPanel = pDlg->GetSymbolPanel();
    ASSERT_NE(pPanel, nullptr);
    // The odd-lot tab is still selected here, so ending up on type 0 shows that the sample order
    // itself switched the tab. The whole path runs inside this SendMessage.
    pPanel->SendMessage(WM_LBUTTONDBLCLK, 0, 0);
    ASSERT_NE(pDlg->GetSelectedDlg(), nullptr);
    EXPECT_EQ(pDlg->GetSelectedDlg()->GetDlgType(), 0);
    EXPECT_EQ(pDlg->GetSelectedDlg()->GetSymbolText(), "2330.TW");
    COrder read;
    ASSERT_TRUE(pDlg->GetSelectedDlg()->ReadOrder(read)) << "the logged-in account is the form's";
    EXPECT_EQ(read.GetSide(), 'B');
    EXPECT_EQ(read.GetQuantity(), 10);
    EXPECT_DOUBLE_EQ(read.GetPrice(), 10.5);

    // A missing price is cleared; a zero one is left to the user while quotes come.
    COrder unpriced = read;
    unpriced.SetPrice(MUT_NO_PRICE);
    pDlg->SendMessage(MUT_WM_MINITRADE, static_cast<WPARAM>(MINITRADE_CODE_ORDER), reinterpret_cast<LPARAM>(&unpriced));
    ASSERT_TRUE(pDlg->GetSelectedDlg()->ReadOrder(read));
    EXPECT_DOUBLE_EQ(read.GetPrice(), 0.0);
    EXPECT_DOUBLE_EQ(unpriced.GetPrice(), MUT_NO_PRICE) << "the caller's order stays as it was";

    // Without a main window the pane keeps a form's request to itself; with
    // one it hands the request on as it came.
    EXPECT_EQ(pDlg->SendMessage(MUT_WM_MINITRADE, static_cast<WPARAM>(MUT_MINITRADE_SEND), reinterpret_cast<LPARAM>(&read)), 1);
    EXPECT_TRUE(pDlg->IsWindowVisible());
    COriginRecorder main;
    ASSERT_TRUE(main.CreateEx(0, nullptr, "main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    pDlg->SetOrderTarget(&main);
    EXPECT_EQ(pDlg->SendMessage(MUT_WM_MINITRADE, static_cast<WPARAM>(MUT_MINITRADE_SEND), reinterpret_cast<LPARAM>(&read)), 7);
    // The pane adds no origin of its own, hence 0; the popup in the next test does mark the order.
    EXPECT_EQ(main.m_origins, std::vector<int> {0});
    // The target is a local window, so the pane must let go of it before it is destroyed.
    pDlg->SetOrderTarget(nullptr);
    main.DestroyWindow();
    PumpUntilIdle();
    SaveWindowPng(m_pPane->GetSafeHwnd(), "trade/mini-trade-pane");
}

TEST_F(MiniTradeContainerTest, ThePopupShowsOnlyTypesAnAccountTradesAndARequestWithoutTargetClosesIt)
{
    LogIn();
    // Odd lots offered, but no account of the user trades them.
    SetServiceType(1 | 2 | 4 | 128);
    // A precondition of the test: if an account did trade odd lots, the missing tab checked below
    // would mean nothing.
    ASSERT_EQ(DealMgr()->GetAccountSupportTrade(DealMgr()->GetActServiceTSID()) & 128, 0);
    ASSERT_TRUE(m_popup.Create(&m_host));
    // Create makes all the forms at once; Refresh then decides which of them become tabs.
    EXPECT_EQ(m_popup.GetTradeDlgs().size(), 8u) << "a form per type";
    const CString strTSID = DealMgr()->GetActServiceTSID();
    const int nAccounts = DealMgr()->GetAccountSupportTrade(strTSID);
    const int nService = DealMgr()->GetSupportTrade(strTSID);
    m_popup.Refresh();
    // A tab needs its bit in both sets. Flag 128 is offered by the service but missing from the
    // accounts, so type 7 has a form and no tab.
    for (int nType = 0; nType < MUT_MINI_TYPE_COUNT; ++nType) {
        const int nBit = CMiniTradeContainer::GetSupportBit(nType);
        const std::vector<int> tabs = TabTypes(m_popup);
        const bool bTab = std::find(tabs.begin(), tabs.end(), nType) != tabs.end();
        EXPECT_EQ(bTab, (nBit & nService) != 0 && (nBit & nAccounts) != 0) << nType;
    }
    EXPECT_EQ(TabTypes(m_popup).front(), 0);
    const std::vector<int> shown = TabTypes(m_popup);
    EXPECT_EQ(std::find(shown.begin(), shown.end(), 7), shown.end()) << "the odd-lot tab";

    COrder order;
    order.SetTSID(strTSID);
    order.SetSymbol("2330.TW");
    order.SetSide('S');
    order.SetQuantity(1000);
    order.SetPrice(580);
    m_popup.SetTargetWnd(&m_host);
    m_popup.ShowWindow(SW_SHOW);
    EXPECT_TRUE(m_popup.FillOrder(&order, reinterpret_cast<const CTradeSvcMuc2*>(&m_host)));
    // Filling in an order narrows the tabs to the one that fits it, so the other types shown a
    // moment ago are gone.
    EXPECT_EQ(TabTypes(m_popup), std::vector<int> {0}) << "the order's market kind's tab";
    EXPECT_EQ(m_popup.GetSelectedDlg()->GetSymbolText(), "2330.TW");
    EXPECT_FALSE(m_popup.IsSymbolPanelShown());
    // The symbol panel starts hidden and this message turns it on; the popup is already visible,
    // which the panel needs for IsWindowVisible to be true.
    m_popup.SendMessage(MINITRADE_WM_TOGGLE_SYMBOLS, 0, 0);
    EXPECT_TRUE(m_popup.IsSymbolPanelShown());
    EXPECT_TRUE(m_popup.GetSymbolPanel()->IsWindowVisible());
    PumpUntilIdle();
    SaveWindowPng(m_popup.GetSafeHwnd(), "trade/mini-trade-popup");

    // The popup marks the order as its own, so the send's refusals show over it.
    COriginRecorder main;
    ASSERT_TRUE(main.CreateEx(0, nullptr, "main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    m_popup.SetOrderTarget(&main);
    EXPECT_EQ(m_popup.SendMessage(MUT_WM_MINITRADE, static_cast<WPARAM>(MUT_MINITRADE_SEND), reinterpret_cast<LPARAM>(&order)), 7);
    EXPECT_EQ(main.m_origins, std::vector<int> {MUT_ORIGIN_MINITRADE});
    m_popup.SetOrderTarget(nullptr);
    main.DestroyWindow();

    // The order target was cleared above, so now neither target is left and the request has
    // nowhere to go. The popup is only hidden: its handle survives, and TearDown destroys it.
    m_popup.SetTargetWnd(nullptr);
    m_popup.SendMessage(MUT_WM_MINITRADE, static_cast<WPARAM>(MUT_MINITRADE_SEND), 0);
    EXPECT_FALSE(m_popup.IsWindowVisible()) << "no main window: the popup closes";
    EXPECT_NE(m_popup.GetSafeHwnd(), nullptr) << "and is kept";
}

}
