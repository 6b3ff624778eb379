#include "frame/MainFrame.h"

#include "app/MucMgr.h"
#include "app/muApp.h"
#include "app/util/ColorSet.h"
#include "app/util/SysParam.h"
#include "frame/MUToolBar.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muTrade/Order.h"
#include "pages/document/muDoc.h"
#include "pages/views/NullViewWnd.h"
#include "pages/views/muView.h"
#include "pages/windows/ChildFrame.h"
#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "platform/user/ModalResponder.h"
#include "platform/user/backend/HeadlessBackend.h"
#include "quotedata/StockMgr.h"
#include "servers/MgrAlert.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class MainFrameTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        CmuApp::InstallWindowCalls();
        m_app.SetRegistryKey("ZulMainFrameTest");
        GetSysParam()->SetUseLastPage(FALSE);
        GetSysParam()->SetSaveSettingByAcc(FALSE);
    }
    void TearDown() override
    {
        for (HWND hWnd : m_windows)
            if (::IsWindow(hWnd))
                ::DestroyWindow(hWnd);
        PumpUntilIdle();
        g_pStockMgr = NULL;
        CLanguagePackDesktop::TearDown();
    }
    // A started window; it deletes itself with its window.
    CMainFrame* Open(int nIndex, CMainFrame* pFrame = nullptr)
    {
        if (pFrame == nullptr)
            pFrame = new CMainFrame;
        EXPECT_TRUE(pFrame->CreateMain(nIndex, NULL));
        m_windows.push_back(pFrame->GetSafeHwnd());
        PumpUntilIdle();
        return pFrame;
    }
    static CString AddressOfChild(CMainFrame* pFrame, int nChild)
    {
        CMDIChildWnd* pChild = pFrame->FindChildFrame(nChild);
        auto* pDoc = pChild != nullptr ? dynamic_cast<CmuDoc*>(pChild->GetActiveDocument()) : nullptr;
        return pDoc != nullptr ? pDoc->GetAddress() : CString("<none>");
    }
    CWinApp m_app {"zulKOR"};
    std::vector<HWND> m_windows;
};

TEST_F(MainFrameTest, StartsMaximisedWithItsPageWorkspacesOnTheEmptyModule)
{
    CMainFrame* pFrame = Open(3);
    HWND hWnd = pFrame->GetSafeHwnd();
    EXPECT_TRUE(pFrame->IsKindOf(RUNTIME_CLASS(CXTPMDIFrameWnd)));
    EXPECT_TRUE(::IsZoomed(hWnd));
    EXPECT_EQ(GetMainFrameIndexOfWnd(hWnd), 3);
    EXPECT_EQ(GetMainFrameIndexOfWnd(pFrame->m_hWndMDIClient), 0);
    ASSERT_NE(pFrame->GetStatusBar(), nullptr);
    EXPECT_EQ(pFrame->GetStatusBar()->GetDlgCtrlID(), AFX_IDW_STATUS_BAR);

    // Children 0 and 2 and the fixed ones, each showing module 0 as a blank area.
    EXPECT_EQ(pFrame->GetChildFrameCount(), 6);
    for (int nChild : {0, 1, 2, 3, 4, 5}) {
        EXPECT_EQ(AddressOfChild(pFrame, nChild), "module://0") << nChild;
        auto* pView = dynamic_cast<CmuView*>(pFrame->FindChildFrame(nChild)->GetActiveView());
        ASSERT_NE(pView, nullptr);
        EXPECT_TRUE(pView->GetContentWnd() != nullptr
            && pView->GetContentWnd()->IsKindOf(RUNTIME_CLASS(CNullViewWnd)));
    }
    EXPECT_EQ(pFrame->GetActiveChildID(), 0);
    CRect client, mdi, bar;
    pFrame->GetClientRect(&client);
    ::GetWindowRect(pFrame->m_hWndMDIClient, &mdi);
    pFrame->GetStatusBar()->GetWindowRect(&bar);
    pFrame->ScreenToClient(&mdi);
    pFrame->ScreenToClient(&bar);
    EXPECT_EQ(bar.bottom, client.bottom);
    EXPECT_EQ(mdi.bottom, bar.top);
    SaveWindowPng(hWnd, "main-window");
}

class CFailingFrame : public CMainFrame {
public:
    explicit CFailingFrame(int nStep) : m_nStep(nStep) {}

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        return m_nStep != 1 && CMainFrame::OnCreateClient(lpcs, pContext);
    }
    BOOL LoadColorSets() override { return m_nStep != 2 && CMainFrame::LoadColorSets(); }
    BOOL CreateDocTemplates() override { return m_nStep != 3 && CMainFrame::CreateDocTemplates(); }
    // A part of the bar chain that fails sets its error, as the menus' does.
    BOOL CreateBarChain() override
    {
        if (m_nStep != 6)
            return CMainFrame::CreateBarChain();
        muSetErrCode(35021);
        return FALSE;
    }

private:
    int m_nStep;
};

// A step that fails ends the creation: no window stays, the object goes with
// it (the leak checker sees one that stays), and the user is told what the
// step reports.
TEST_F(MainFrameTest, EachFailingCreationStepLeavesNoWindow)
{
    struct {
        int nStep;
        size_t nBoxes;
        UINT nErrCode;
    } const cases[] = {{1, 1, 0}, {2, 0, 35001}, {3, 0, 0}, {6, 1, 35021}};
    for (const auto& c : cases) {
        std::vector<CString> boxes;
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
            boxes.push_back(request.text);
            *result = IDOK;
            return true;
        });
        muResetErrCode();
        auto* pFrame = new CFailingFrame(c.nStep);
        EXPECT_FALSE(pFrame->LoadFrame(2)) << c.nStep;
        PumpUntilIdle();
        EXPECT_EQ(boxes.size(), c.nBoxes) << c.nStep;
        if (!boxes.empty()) {
            EXPECT_EQ(boxes[0], LoadResString(35021));
        }
        EXPECT_EQ(muGetErrCode(), c.nErrCode) << c.nStep;
    }
    HWND hTop = ::FindWindow(ZUL_MAINWND_CLASS, NULL);
    EXPECT_EQ(hTop, nullptr);
}

// A window index without saved bars gets the default layout (every tool bar
// hidden); what a window closed with comes back at its next start.
TEST_F(MainFrameTest, BarsStartInTheDefaultLayoutAndComeBackAsTheyWereClosed)
{
    CMainFrame* pFirst = Open(0);
    ASSERT_NE(pFirst->GetToolBarAt(1), nullptr);
    EXPECT_FALSE(pFirst->GetToolBarAt(1)->IsVisible());
    EXPECT_EQ(pFirst->GetConfig()->LoadInt("Setting", "BarSaved", 0), 0);

    pFirst->GetToolBarAt(1)->SetVisible(TRUE);
    pFirst->SendMessage(WM_CLOSE);
    PumpUntilIdle();
    ASSERT_FALSE(::IsWindow(m_windows.back()));

    CMainFrame* pAgain = Open(0);
    EXPECT_EQ(pAgain->GetConfig()->LoadInt("Setting", "BarSaved", 0), 1);
    EXPECT_TRUE(pAgain->GetToolBarAt(1)->IsVisible());
    EXPECT_TRUE(pAgain->IsStatusBarShown());

    CMainFrame* pOther = Open(1);
    EXPECT_FALSE(pOther->GetToolBarAt(1)->IsVisible());
}

// The window's settings and its last page are written at close and read by
// the next window of that index.
TEST_F(MainFrameTest, ClosingSavesTheSettingsAndTheLastPageOfWorkspaceZero)
{
    CMainFrame* pFrame = Open(2);
    pFrame->SetMatchColorSet(4);
    pFrame->SetDispMode(1);
    pFrame->GetPendingPages()[0] = "Quotes;page://quotes";
    ASSERT_TRUE(pFrame->OpenPageInChild(0, "page://", 0));
    pFrame->SendMessage(WM_CLOSE);
    PumpUntilIdle();

    CAppRegConfig config;
    ASSERT_TRUE(config.Init(2, 0));
    EXPECT_EQ(config.LoadInt("Setting", "MatchColorSet", -1), 4);
    EXPECT_EQ(config.LoadInt("Setting", "DispMode", -1), 1);
    // A blank child 0 keeps the page still pending for it.
    EXPECT_EQ(config.LoadString("Setting", "LastUrl0", "?"), "page://quotes");
    EXPECT_EQ(config.LoadString("Setting", "LastUrlTitle0", "?"), "Quotes");
    EXPECT_EQ(config.LoadInt("Setting", "LastWS", -2), 0);
    EXPECT_EQ(config.LoadInt("Setting", "LastMonitor", -2), -2);

    CMainFrame* pNext = Open(2);
    EXPECT_EQ(pNext->GetMatchColorSet(), 4);
}

BOOL CALLBACK CollectMonitor(HMONITOR hMonitor, HDC, LPRECT, LPARAM lParam)
{
    reinterpret_cast<std::vector<HMONITOR>*>(lParam)->push_back(hMonitor);
    return TRUE;
}

// With two monitors a window opens on the monitor it was last closed on,
// maximises to that monitor alone and remembers it again at close.
TEST_F(MainFrameTest, AWindowReturnsToTheMonitorItWasClosedOn)
{
    auto* pBackend = dynamic_cast<CHeadlessBackend*>(ZulBackend());
    ASSERT_NE(pBackend, nullptr);
    std::vector<CBackendMonitor> saved = pBackend->Monitors();
    pBackend->SetMonitors({
        {{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true},
        {{1920, -100, 3200, 924}, {1920, -100, 3200, 924}, false},
    });
    std::vector<HMONITOR> monitors;
    ::EnumDisplayMonitors(NULL, NULL, CollectMonitor, reinterpret_cast<LPARAM>(&monitors));
    ASSERT_EQ(monitors.size(), 2u);
    CAppRegConfig config;
    ASSERT_TRUE(config.Init(0, 0));
    ASSERT_TRUE(config.SaveInt("Setting", "LastMonitor", 1));

    CMainFrame* pFrame = Open(0);
    HWND hWnd = pFrame->GetSafeHwnd();
    EXPECT_EQ(::MonitorFromWindow(hWnd, MONITOR_DEFAULTTONULL), monitors[1]);
    EXPECT_TRUE(::IsZoomed(hWnd));
    MINMAXINFO info = {};
    pFrame->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMaxTrackSize.x, 1280 + 12);
    EXPECT_EQ(info.ptMaxTrackSize.y, 1024 + 12);

    ASSERT_TRUE(config.SaveInt("Setting", "LastMonitor", 0));
    pFrame->SendMessage(WM_CLOSE);
    PumpUntilIdle();
    EXPECT_EQ(config.LoadInt("Setting", "LastMonitor", -1), 1);
    pBackend->SetMonitors(saved);
}

TEST_F(MainFrameTest, SettingsGoToTheAccountsSectionOnlyWhenKeptPerAccount)
{
    CStockMgr hub;
    g_pStockMgr = &hub;
    CMainFrame* pFrame = Open(0);
    struct {
        const char* pszUser;
        BOOL bByAccount;
        const char* pszSection;
    } const cases[] = {
        {"", FALSE, "Setting"}, {"", TRUE, "Setting"}, {"amy", FALSE, "Setting"}, {"amy", TRUE, "amy-Setting"}};
    for (const auto& c : cases) {
        hub.SetUserID(c.pszUser);
        GetSysParam()->SetSaveSettingByAcc(c.bByAccount);
        EXPECT_EQ(pFrame->GetSettingSection(), c.pszSection) << c.pszUser << c.bByAccount;
    }

    // Two accounts on one machine keep their own window settings.
    hub.SetUserID("amy");
    pFrame->SetMatchColorSet(3);
    pFrame->SaveSettings();
    hub.SetUserID("bob");
    pFrame->LoadSettings();
    EXPECT_EQ(pFrame->GetMatchColorSet(), 0);
    hub.SetUserID("amy");
    pFrame->LoadSettings();
    EXPECT_EQ(pFrame->GetMatchColorSet(), 3);
}

TEST_F(MainFrameTest, TitlesShowVersionLoginWorkspaceAndConnections)
{
    // title, version, login done, login state, simulated trade, children,
    // active tab kind, trade view, trade manager, trade state, message state
    struct {
        FRAMETITLESTATE state;
        const char* pszTitle;
    } const cases[] = {
        {{"T", "1.0", TRUE, 2, FALSE, 1, 1, "", FALSE, 0, 0}, "T [版本 1.0][已登入]"},
        {{"T", "1.0", FALSE, 2, TRUE, 1, 1, "", FALSE, 0, 0}, "T [版本 1.0][登入準備中]"},
        {{"T", "1.0", TRUE, 3, TRUE, 1, 1, "", FALSE, 0, 0}, "T [版本 1.0][已連線 (模擬交易)]"},
        {{"T", "1.0", TRUE, 5, FALSE, 1, 1, "", FALSE, 0, 0}, "T [版本 1.0][已斷線]"},
        {{"T", "1.0", TRUE, 9, FALSE, 1, 1, "", FALSE, 0, 0}, "T [版本 1.0][]"},
        {{"T", "1.0", TRUE, 2, FALSE, 2, 2, "", FALSE, 0, 0}, "T [版本 1.0][已登入][交易模組]"},
        {{"T", "1.0", TRUE, 2, FALSE, 2, 3, "", FALSE, 0, 0}, "T [版本 1.0][已登入][交易]"},
        {{"T", "1.0", TRUE, 2, FALSE, 2, 3, "Acct", FALSE, 0, 0}, "T [版本 1.0][已登入][Acct]"},
        {{"T", "1.0", TRUE, 2, FALSE, 1, 3, "Acct", FALSE, 0, 0}, "T [版本 1.0][已登入]"},
        {{"T", "1.0", TRUE, 0, FALSE, 1, 1, "", TRUE, 4, 1}, "T [版本 1.0][未登入] [交易 : 連線中] [訊息 : 已連線]"},
        {{"T", "1.0", TRUE, 0, FALSE, 1, 1, "", TRUE, 3, 0}, "T [版本 1.0][未登入] [交易 : 已連線] [訊息 : 未連線]"},
        {{"T", "1.0", TRUE, 0, FALSE, 1, 1, "", TRUE, 7, 5}, "T [版本 1.0][未登入] [交易 : ] [訊息 : 連線中]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CMainFrame::BuildFrameTitle(c.state), c.pszTitle);
}

// Switching to the active child changes nothing; an unknown child is
// refused; the trade module's workspace brings its own colour scheme and
// leaving it brings the user's back.
TEST_F(MainFrameTest, WorkspacesSwitchWithTheirColourScheme)
{
    CMainFrame* pFrame = Open(0);
    CColorSet* pColors = pFrame->GetColorSet();
    EXPECT_TRUE(pFrame->ActivateChild(0, FALSE, FALSE));
    EXPECT_FALSE(pFrame->ActivateChild(7, FALSE, FALSE));
    EXPECT_FALSE(pFrame->ActivateChild(-1, FALSE, FALSE));
    EXPECT_EQ(pFrame->GetActiveChildID(), 0);

    pFrame->SetMatchColorSet(1);
    pFrame->SendMessage(WM_COMMAND, 6461);
    EXPECT_EQ(pFrame->GetActiveChildID(), 1);
    EXPECT_EQ(pFrame->GetPrevChildID(), 0);
    EXPECT_TRUE(pColors->IsAltMode());
    EXPECT_EQ(pColors->GetStyle(), 2);
    EXPECT_TRUE(pFrame->IsInActiveChildFrame(pFrame->FindChildFrame(1)->GetActiveView()));
    EXPECT_FALSE(pFrame->IsInActiveChildFrame(pFrame->FindChildFrame(0)));

    pFrame->SendMessage(WM_COMMAND, 6462);
    EXPECT_EQ(pFrame->GetActiveChildID(), 2);
    EXPECT_FALSE(pColors->IsAltMode());
    EXPECT_EQ(pColors->GetStyle(), pFrame->GetUserColorSet());
}

// Offline, only the login, workspace, refresh and close commands run; the
// others are offered disabled but for the few that stay enabled.
TEST_F(MainFrameTest, OfflineOnlyTheAllowedCommandsRunAndStayEnabled)
{
    CMainFrame* pFrame = Open(0);
    pFrame->SendMessage(WM_COMMAND, 6464);
    EXPECT_EQ(pFrame->GetActiveChildID(), 4);

    struct {
        UINT nID;
        BOOL bEnabled;
    } const cases[] = {{6001, FALSE}, {7008, TRUE}, {6258, TRUE}, {7007, TRUE}, {6430, FALSE}};
    for (const auto& c : cases) {
        CTestCmdUI state;
        state.m_nID = c.nID;
        EXPECT_TRUE(pFrame->OnCmdMsg(c.nID, CN_UPDATE_COMMAND_UI, &state, nullptr)) << c.nID;
        EXPECT_EQ(state.m_bEnabled, c.bEnabled) << c.nID;
    }

    HWND hWnd = pFrame->GetSafeHwnd();
    pFrame->SendMessage(WM_COMMAND, 57665);
    PumpUntilIdle();
    EXPECT_FALSE(::IsWindow(hWnd));
}

TEST_F(MainFrameTest, MenuItemsOfTheModuleAndFavouritesMenusShowTheirOwnTips)
{
    CMainFrame* pFrame = Open(0);
    WORD nModule = pFrame->GetModuleMenuPool()->Add("page://a", "A", "Quotes of A");
    WORD nFavourite = pFrame->GetFavoritesPool()->Add("C:\\fav.mul", "Fav", "My page");
    CString strTip;
    ASSERT_TRUE(pFrame->GetMessageString(nModule, strTip));
    EXPECT_EQ(strTip, "Quotes of A");
    ASSERT_TRUE(pFrame->GetMessageString(nFavourite, strTip));
    EXPECT_EQ(strTip, "My page");
    // An id of the range with no item falls back to the string table's prompt.
    strTip = "x";
    pFrame->GetMessageString(3499, strTip);
    EXPECT_NE(strTip, "Quotes of A");
}

// The leak checker sees an order the frame fails to delete.
TEST_F(MainFrameTest, AnOrderTicketPostedToTheFrameIsDeletedWithNoTradeBarToTakeIt)
{
    CMainFrame* pFrame = Open(0);
    ASSERT_TRUE(pFrame->PostMessage(WM_ZUL_ORDERTICKET, static_cast<WPARAM>(ORDERTICKET_FROM_ALERT),
        reinterpret_cast<LPARAM>(new COrder)));
    PumpUntilIdle();
    EXPECT_EQ(pFrame->SendMessage(WM_ZUL_ORDERTICKET, static_cast<WPARAM>(-15), 0), 1);
    EXPECT_FALSE(pFrame->LoadOrderIntoTradeBar(NULL));
}

} // namespace
