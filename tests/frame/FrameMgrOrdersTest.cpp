/*
 * Drives one CFrameMgr, without a main window, through its trade windows: the order window, the
 * dialog bar, and the quick trade windows and dialogs. The fixture brings up the simulated
 * service, then the manager, then a plain popup for the order window to stand by. A login state
 * reaches the windows in two ways: DealMgr()->SetConnState changes what they look up for
 * themselves, while SetTradeWindowsLoginState pushes a change through the manager. Quick trade
 * windows are handed over to the manager, and their closing is reported to it by message.
 */
#include "frame/FrameMgr.h"

#include "base/AppRegConfig.h"
#include "tests/app/TestApp.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "pages/windows/FrameDialogBar.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/ModalResponder.h"
#include "servers/MgrZK2.h"
#include "servers/ServerModules.h"
#include "trade/TradeMessages.h"
#include "trade/TradeSvcMuc2.h"
#include "trade/quicktrade/QuickTradeDlg3.h"
#include "trade/quicktrade/QuickTradeStockDlg.h"
#include "trade/quicktrade/QuickTradeWnd.h"
#include "tests/frame/SimTradeService.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// A frame manager without main windows, and service SIM1 of the trade list.
class FrameMgrOrdersTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ASSERT_TRUE(GetUserRegConfig()->Init(-1, 0));
        UseSimTradeService();
        // A fatal assertion inside the helper returns from the helper only, so SetUp has to stop
        // by itself before it makes a manager without the service.
        if (HasFatalFailure())
            return;
        m_pMgr = new CFrameMgr;
        ASSERT_TRUE(m_pMgr->Init(0));
        // The handle is kept beside the pointer so that TearDown can ask whether the window still
        // exists without touching the object.
        m_hWndMgr = m_pMgr->GetSafeHwnd();
        // Its centre is the point the order window is measured against: 100 + 600 / 2 = 400 across
        // and 100 + 400 / 2 = 300 down.
        m_hWndNear = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 100, 100, 600, 400);
    }
    void TearDown() override
    {
        ::DestroyWindow(m_hWndNear);
        // After a SetUp that stopped early the handle is still NULL, IsWindow says no, and the
        // null manager pointer is not used.
        if (::IsWindow(m_hWndMgr))
            m_pMgr->DestroyWindow();
        DealMgr()->SetConnState(0, "SIM1");
        GetMgrZK()->TermPre();
        ZKPFini();
        CLanguagePackDesktop::TearDown();
    }
    CWnd* Near() { return CWnd::FromHandle(m_hWndNear); }

    CFrameMgr* m_pMgr = nullptr;
    HWND m_hWndMgr = NULL;
    HWND m_hWndNear = NULL;
};

TEST_F(FrameMgrOrdersTest, TheOrderWindowShowsCentredOnItsWindowAndFollowsTheService)
{
    EXPECT_EQ(m_pMgr->GetOrderDlg(), nullptr);
    EXPECT_FALSE(m_pMgr->ShowOrderDlg(nullptr)) << "no main window to show it by";
    EXPECT_EQ(m_pMgr->GetOrderDlg(), nullptr);
    EXPECT_EQ(m_pMgr->GetOriginWnd(MUT_ORIGIN_MINITRADE), nullptr);

    // The state is set before the window exists and nothing pushes it afterwards, so the
    // IsLoggedIn check below proves that the window looks the service up when it is shown.
    DealMgr()->SetConnState(2, "SIM1");
    ASSERT_TRUE(m_pMgr->ShowOrderDlg(Near()));
    CMiniOrderDlg* pDlg = m_pMgr->GetOrderDlg();
    ASSERT_NE(pDlg, nullptr);
    EXPECT_TRUE(pDlg->IsWindowVisible());
    EXPECT_EQ(pDlg->GetTargetWnd(), m_hWndNear);
    EXPECT_EQ(::GetWindow(pDlg->GetSafeHwnd(), GW_OWNER), m_hWndMgr);
    CRect rcDlg;
    pDlg->GetWindowRect(&rcDlg);
    // One pixel either way is allowed because halving an odd width or height drops a half.
    EXPECT_LE(std::abs(rcDlg.CenterPoint().x - 400), 1);
    EXPECT_LE(std::abs(rcDlg.CenterPoint().y - 300), 1);
    EXPECT_GT(rcDlg.Width(), 0);
    EXPECT_EQ(pDlg->GetPage(), 0);
    EXPECT_EQ(pDlg->GetTSID(), "SIM1");
    EXPECT_TRUE(pDlg->IsLoggedIn());
    // The orders the window hands on name it as the owner of their refusals.
    EXPECT_EQ(m_pMgr->GetOriginWnd(MUT_ORIGIN_MINITRADE), pDlg);
    EXPECT_EQ(m_pMgr->GetOriginWnd(MUT_ORIGIN_MINITRADE + 1), nullptr);

    // The main window's refresh reaches only the window it stands by.
    DealMgr()->SetConnState(0, "SIM1");
    // SIM1 is already logged out here, but the order window still shows the old state until a
    // refresh names its own target window.
    HWND hWndOther = zultest::CreatePlainWindow();
    m_pMgr->RefreshOrderDlg(CWnd::FromHandle(hWndOther));
    EXPECT_TRUE(pDlg->IsLoggedIn());
    m_pMgr->RefreshOrderDlg(Near());
    EXPECT_FALSE(pDlg->IsLoggedIn());
    ::DestroyWindow(hWndOther);

    // A window that went is made again.
    pDlg->DestroyWindow();
    EXPECT_EQ(m_pMgr->GetOriginWnd(MUT_ORIGIN_MINITRADE), nullptr);
    ASSERT_TRUE(m_pMgr->ShowOrderDlg(Near()));
    ASSERT_NE(m_pMgr->GetOrderDlg(), nullptr);
    EXPECT_NE(m_pMgr->GetOrderDlg()->GetSafeHwnd(), nullptr);
}

TEST_F(FrameMgrOrdersTest, AnOrderFillsTheOrderWindowAtItsTradeTypeForAKnownService)
{
    EXPECT_FALSE(m_pMgr->ShowOrderDlgFor(nullptr, Near()));
    // The rows build on each other. The first fills the window with a type 2 order of SIM1. The
    // second names a service that is not known, so the call returns FALSE and keeps that order,
    // yet the window is shown and moves to page 5.
    struct Case {
        const char* pszTSID;
        int nTradeType;
        BOOL bResult;
    } const cases[] = {{"SIM1", 2, TRUE}, {"NONE", 5, FALSE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszTSID);
        COrder order;
        order.SetTSID(c.pszTSID);
        order.SetSymbol("2330.TW");
        order.SetTradeType(c.nTradeType);
        // The quantity repeats the trade type as a mark: 2 in the held order after the second row
        // shows that the order with quantity 5 was not taken.
        order.SetQuantity(c.nTradeType);
        EXPECT_EQ(m_pMgr->ShowOrderDlgFor(&order, Near()), c.bResult);
        CMiniOrderDlg* pDlg = m_pMgr->GetOrderDlg();
        ASSERT_NE(pDlg, nullptr);
        EXPECT_TRUE(pDlg->IsWindowVisible());
        EXPECT_EQ(pDlg->GetPage(), c.nTradeType);
        // An order of a service not known leaves the last one.
        ASSERT_NE(pDlg->GetOrder(), nullptr);
        EXPECT_EQ(pDlg->GetOrder()->GetQuantity(), 2);
    }
}

// The manager's dialog bar shows after the start only while a service is
// logged in and it holds a window: empty, it would stand over the main
// window's menu and take its clicks.
TEST_F(FrameMgrOrdersTest, TheDialogBarShowsOnlyWithAWindowInIt)
{
    CFrameDialogBar* pBar = m_pMgr->GetDialogBar();
    ASSERT_NE(pBar, nullptr);
    ASSERT_NE(pBar->GetSafeHwnd(), nullptr);
    m_pMgr->ShowDialogBar();
    // The bar is empty, so even state 2 leaves it hidden. The run ends on 2 so that the
    // ShowDialogBar after it fails for want of a window and not for want of a login.
    for (int nState : {2, 0, 2}) {
        m_pMgr->SetTradeWindowsLoginState(nState, "SIM1");
        EXPECT_FALSE(pBar->IsWindowVisible()) << nState;
    }
    m_pMgr->ShowDialogBar();
    EXPECT_FALSE(pBar->IsWindowVisible());
    CWnd content;
    ASSERT_TRUE(content.Create(AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 20), pBar, 1));
    m_pMgr->ShowDialogBar();
    EXPECT_TRUE(pBar->IsWindowVisible());
    m_pMgr->SetTradeWindowsLoginState(0, "SIM1");
    EXPECT_FALSE(pBar->IsWindowVisible());
    m_pMgr->SetTradeWindowsLoginState(2, "SIM1");
    EXPECT_TRUE(pBar->IsWindowVisible());
    content.DestroyWindow();
    m_pMgr->SetTradeWindowsLoginState(0, "SIM1");
}

TEST_F(FrameMgrOrdersTest, ALoginChangeReachesTheTradeWindowsAndHidesThem)
{
    auto pOwned = std::make_unique<CQuickTradeWnd>();
    ASSERT_TRUE(pOwned->CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, m_hWndMgr, NULL));
    CQuickTradeWnd* pQuick = pOwned.get();
    m_pMgr->AddQuickTradeWnd(std::move(pOwned));
    ASSERT_TRUE(m_pMgr->ShowOrderDlg(Near()));
    CMiniOrderDlg* pDlg = m_pMgr->GetOrderDlg();
    CFrameDialogBar* pBar = m_pMgr->GetDialogBar();
    ASSERT_NE(pBar, nullptr);

    // Only states 0 and 2 count as a change. State 1 for SIM2 leaves the windows visible, logged
    // in and on SIM1; state 0 for SIM2 then logs them out, hides them and moves them to SIM2;
    // state 5 again changes nothing.
    struct Case {
        int nState;
        const char* pszTSID;
        BOOL bLoggedIn;
        const char* pszShownTSID;
    } const cases[] = {{2, "SIM1", TRUE, "SIM1"}, {1, "SIM2", TRUE, "SIM1"}, {0, "SIM2", FALSE, "SIM2"},
        {5, "SIM1", FALSE, "SIM2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nState);
        // A change hides both windows, so each row shows them again to see its own effect.
        pQuick->ShowWindow(SW_SHOW);
        pDlg->ShowWindow(SW_SHOW);
        m_pMgr->SetTradeWindowsLoginState(c.nState, c.pszTSID);
        const BOOL bChanged = c.nState == 0 || c.nState == 2;
        EXPECT_EQ(pQuick->IsWindowVisible() != FALSE, !bChanged);
        EXPECT_EQ(pDlg->IsWindowVisible() != FALSE, !bChanged);
        EXPECT_EQ(pBar->IsLoggedIn(), c.bLoggedIn);
        EXPECT_EQ(pQuick->IsLoggedIn(), c.bLoggedIn);
        EXPECT_EQ(CQuickTradeWnd::IsAnyLoggedIn(), c.bLoggedIn);
        EXPECT_EQ(pDlg->IsLoggedIn(), c.bLoggedIn);
        EXPECT_EQ(pQuick->GetTSID(), c.pszShownTSID);
        EXPECT_EQ(pDlg->GetTSID(), c.pszShownTSID);
    }
}

TEST_F(FrameMgrOrdersTest, AClosingQuickTradeWindowIsDestroyedAndDeleted)
{
    std::vector<HWND> windows;
    std::vector<CQuickTradeWnd*> objects;
    for (int i = 0; i < 2; ++i) {
        auto pWnd = std::make_unique<CQuickTradeWnd>();
        ASSERT_TRUE(pWnd->CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 50, 50, m_hWndMgr, NULL));
        windows.push_back(pWnd->GetSafeHwnd());
        objects.push_back(pWnd.get());
        m_pMgr->AddQuickTradeWnd(std::move(pWnd));
    }
    EXPECT_EQ(m_pMgr->SendMessage(WM_ZUL_QUICKTRADESETTINGS, reinterpret_cast<WPARAM>(objects[0])), 1);
    EXPECT_EQ(m_pMgr->GetQuickTradeWndCount(), 2);
    // wParam carries the object's address. The same address is sent again further down, when the
    // object is gone, so the handler has to match it against the windows it holds before using it.
    EXPECT_EQ(m_pMgr->SendMessage(WM_ZUL_QUICKTRADECLOSED, reinterpret_cast<WPARAM>(objects[0])), 1);
    EXPECT_EQ(m_pMgr->GetQuickTradeWndCount(), 1);
    EXPECT_FALSE(::IsWindow(windows[0]));
    EXPECT_TRUE(::IsWindow(windows[1]));
    // A window the manager no longer holds, or never held, changes nothing.
    EXPECT_EQ(m_pMgr->SendMessage(WM_ZUL_QUICKTRADECLOSED, reinterpret_cast<WPARAM>(objects[0])), 1);
    EXPECT_EQ(m_pMgr->SendMessage(WM_ZUL_QUICKTRADECLOSED, 0), 1);
    EXPECT_EQ(m_pMgr->GetQuickTradeWndCount(), 1);
}

TEST_F(FrameMgrOrdersTest, TheOrderNoticeIsOwnedByTheWindowThatAsked)
{
    std::vector<HWND> owners;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        owners.push_back(request.owner);
        *pResult = IDOK;
        return true;
    });
    EXPECT_EQ(m_pMgr->SendMessage(WM_ZUL_OPENORDERWND, 0, reinterpret_cast<LPARAM>(m_hWndNear)), 1);
    // With no window in lParam the manager's own window becomes the owner.
    EXPECT_EQ(m_pMgr->SendMessage(WM_ZUL_OPENORDERWND, 0, 0), 1);
    ASSERT_EQ(owners.size(), 2u);
    EXPECT_EQ(owners[0], m_hWndNear);
    EXPECT_EQ(owners[1], m_hWndMgr);
}

TEST_F(FrameMgrOrdersTest, TheQuickTradeDialogsOpenPastTheirNoticeAndALogoutHidesThem)
{
    zultest::InstallAppWindowCalls();
    INT_PTR nAnswer = IDCANCEL;
    int nNotices = 0;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        nNotices += request.kind == ZUL_MODAL_DIALOG ? 1 : 0;
        *pResult = nAnswer;
        return true;
    });
    DealMgr()->SetConnState(2, "SIM1");
    // A pushed logout arms the notices, so the first open has to ask even though the service
    // itself is at state 2.
    m_pMgr->SetTradeWindowsLoginState(0, "SIM1");
    // A declined notice opens nothing and asks again.
    EXPECT_EQ(m_pMgr->OpenQuickTradeStockDlg(), nullptr);
    EXPECT_EQ(m_pMgr->GetQuickTradeDlgCount(), 0);
    nAnswer = IDOK;
    CQuickTradeStockDlg* pDlg = m_pMgr->OpenQuickTradeStockDlg();
    ASSERT_NE(pDlg, nullptr);
    EXPECT_TRUE(pDlg->IsWindowVisible());
    EXPECT_NE(pDlg->GetQuickTradeWnd().GetLadder(), nullptr);
    ASSERT_NE(m_pMgr->OpenQuickTradeDlg(), nullptr);
    CQuickTradeDlg3* pDlg3 = m_pMgr->OpenQuickTradeDlg3();
    ASSERT_NE(pDlg3, nullptr);
    EXPECT_EQ(m_pMgr->GetQuickTradeDlgCount(), 3);
    // One declined and one accepted stock notice, then one for each of the other two kinds, make
    // 4; the declined one left no dialog, so the count above is 3.
    EXPECT_EQ(nNotices, 4);
    // Accepted once a login: the second stock dialog asks nothing.
    CQuickTradeStockDlg* pSecond = m_pMgr->OpenQuickTradeStockDlg();
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(nNotices, 4);
    // Takes the second stock dialog away again, so three dialogs meet the logout.
    EXPECT_EQ(m_pMgr->SendMessage(WM_ZUL_QUICKTRADECLOSED, reinterpret_cast<WPARAM>(pSecond)), 1);

    // The logout reaches every kind of dialog, hides them and arms the notices.
    m_pMgr->SetTradeWindowsLoginState(0, "SIM1");
    EXPECT_TRUE(pDlg->GetQuickTradeWnd().GetSymbol().IsEmpty());
    EXPECT_FALSE(pDlg->IsWindowVisible());
    EXPECT_FALSE(pDlg3->IsWindowVisible());
    EXPECT_TRUE(CQuickTradeDlg::IsNoticePending());
    EXPECT_TRUE(CQuickTradeStockDlg::IsNoticePending());
    EXPECT_TRUE(CQuickTradeDlg3::IsNoticePending());
    // Closing posts 0x5D7 to the manager, which deletes the dialog.
    pDlg3->SendMessage(WM_CLOSE);
    PumpUntilIdle();
    EXPECT_EQ(m_pMgr->GetQuickTradeDlgCount(), 2);
    // Sent directly, the message works at once: 2 becomes 1. Neither pDlg nor pDlg3 may be used
    // after its closing.
    EXPECT_EQ(m_pMgr->SendMessage(WM_ZUL_QUICKTRADECLOSED, reinterpret_cast<WPARAM>(pDlg)), 1);
    EXPECT_EQ(m_pMgr->GetQuickTradeDlgCount(), 1);
}

} // namespace
