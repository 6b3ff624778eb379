#include "frame/MainFrame.h"

#include "base/TextUtil.h"
#include "tests/app/TestApp.h"
#include "base/ColorSet.h"
#include "pages/RecentPageList.h"
#include "base/SysParam.h"
#include "charts/settings/ShortcutCodeMap.h"
#include "charts/tools/ToolMgr.h"
#include "frame/FrameService.h"
#include "frame/KWPane.h"
#include "frame/KWPaneAutoHidePanel.h"
#include "frame/KWPaneMiniWnd.h"
#include "frame/KWPaneTabbedContainer.h"
#include "frame/KWPaneManager.h"
#include "base/RestorePagesDlg.h"
#include "frame/MUToolBar.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muTrade/Order.h"
#include "pages/document/muDoc.h"
#include "pages/views/NullViewWnd.h"
#include "pages/views/muView.h"
#include "pages/windows/ChildFrame.h"
#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PostedMessages.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "platform/user/ModalResponder.h"
#include "platform/user/backend/HeadlessBackend.h"
#include "quotedata/StockMgr.h"
#include "servers/MgrAlert.h"
#include "html/MuDockFrame.h"
#include "tools/AlertExamineFrame.h"
#include "tools/AlertTextPane.h"
#include "tools/ExamineFrame.h"
#include "trade/workspace/MutView.h"
#include "html/MatchReportBarHost.h"
#include "html/NewsBarHost.h"
#include "html/NewsMessageBar.h"
#include "html/NoticeBar.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

class MainFrameTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        zultest::InstallAppWindowCalls();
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

    // Children 0 and 2 and the fixed ones, each showing module 0 as a blank
    // area; the 交易 tab's child (2) shows it in the trade workspace.
    EXPECT_EQ(pFrame->GetChildFrameCount(), 6);
    for (int nChild : {0, 1, 2, 3, 4, 5}) {
        EXPECT_EQ(AddressOfChild(pFrame, nChild), "module://0") << nChild;
        if (nChild == 2) {
            EXPECT_NE(dynamic_cast<CMutView*>(pFrame->FindChildFrame(nChild)->GetActiveView()), nullptr) << nChild;
            continue;
        }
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

TEST_F(MainFrameTest, ThePagesFindTheirMainWindowThroughItsInterface)
{
    CMainFrame* pFrame = Open(0);
    CWnd* pView = pFrame->FindChildFrame(0)->GetActiveView();
    ASSERT_NE(pView, nullptr);
    IMainWindow* pMain = GetMainWindowOf(pView);
    EXPECT_EQ(pMain, static_cast<IMainWindow*>(pFrame));
    ASSERT_NE(pMain, nullptr);
    EXPECT_EQ(pMain->GetFrameWnd(), pFrame);
    EXPECT_EQ(GetFrameWndOf(pMain), pFrame);
    EXPECT_EQ(GetMainWindowOf(pFrame), pMain);

    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 40, 40), NULL, 0));
    EXPECT_EQ(GetMainWindowOf(&other), nullptr);
    EXPECT_EQ(GetFrameWndOf(nullptr), nullptr);
    EXPECT_EQ(GetMainWindowAt(nullptr, 0), nullptr);
    other.DestroyWindow();
}

TEST_F(MainFrameTest, PageFramesStayMaximisedAndCloseOnlyWithTheirDocuments)
{
    CMainFrame* pFrame = Open(0);
    CMDIChildWnd* pChild = pFrame->FindChildFrame(1);
    ASSERT_NE(pChild, nullptr);
    HWND hChild = pChild->GetSafeHwnd();
    for (UINT nCommand : {UINT(SC_CLOSE), UINT(SC_NEXTWINDOW), UINT(SC_PREVWINDOW)})
        pChild->SendMessage(WM_SYSCOMMAND, nCommand, 0);
    PumpUntilIdle();
    EXPECT_TRUE(::IsWindow(hChild));
    EXPECT_EQ(pFrame->GetChildFrameCount(), 6);

    ::ShowWindow(hChild, SW_RESTORE);
    pChild->ActivateFrame(SW_SHOWNORMAL);
    PumpUntilIdle();
    EXPECT_TRUE(::IsZoomed(hChild));
    EXPECT_EQ(pFrame->GetActiveChildID(), 1);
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
    BOOL CreateHelpers() override { return m_nStep != 5 && CMainFrame::CreateHelpers(); }
    BOOL CreatePaneManager() override { return m_nStep != 60 && CMainFrame::CreatePaneManager(); }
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
    } const cases[] = {{1, 1, 0}, {2, 0, 35001}, {3, 0, 0}, {5, 0, 0}, {6, 1, 35021}, {60, 0, 0}};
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
    // Restored, it fills that monitor's work area.
    WINDOWPLACEMENT wp = {};
    wp.length = sizeof(wp);
    ASSERT_TRUE(pFrame->GetWindowPlacement(&wp));
    EXPECT_EQ(CRect(wp.rcNormalPosition), CRect(1920, -100, 3200, 924));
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
    CXTPMenuBar* pMenuBar = pFrame->GetCommandBars()->GetMenuBar();
    pFrame->SendMessage(WM_COMMAND, 6461);
    EXPECT_EQ(pFrame->GetActiveChildID(), 1);
    // Its own bars: the match report bar alone.
    EXPECT_TRUE(pFrame->GetToolBarAt(12)->IsVisible());
    EXPECT_FALSE(pFrame->GetToolBarAt(7)->IsVisible());
    EXPECT_FALSE(pMenuBar->IsVisible());
    EXPECT_EQ(pFrame->GetPrevChildID(), 0);
    EXPECT_TRUE(pColors->IsAltMode());
    EXPECT_EQ(pColors->GetStyle(), 2);
    EXPECT_TRUE(pFrame->IsInActiveChildFrame(pFrame->FindChildFrame(1)->GetActiveView()));
    EXPECT_FALSE(pFrame->IsInActiveChildFrame(pFrame->FindChildFrame(0)));

    // The trade workspace hides the page bars too, in the user's colours,
    // and shows the menu bar, which holds the trade menus.
    pFrame->SendMessage(WM_COMMAND, 6462);
    EXPECT_EQ(pFrame->GetActiveChildID(), 2);
    EXPECT_FALSE(pFrame->GetToolBarAt(12)->IsVisible());
    EXPECT_FALSE(pFrame->GetToolBarAt(7)->IsVisible());
    EXPECT_TRUE(pMenuBar->IsVisible());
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

class CColorListener : public IKWFrameListener {
public:
    void OnColorSetChanged() override { ++m_nTold; }
    int m_nTold = 0;
};

// What the window makes for others as it is created: the helpers, the
// navigator pane hidden, the hidden HTML control and one HTML control lent to
// workspace 0's views. The two dock bars at the bottom are made with it,
// hidden; the floating ones are not on the first screen: none is made until
// it is asked for, and then once, hidden.
TEST_F(MainFrameTest, AStartedWindowHasItsHelpersHiddenPaneAndDockBars)
{
    CMainFrame* pFrame = Open(0);
    ASSERT_NE(pFrame->GetRecentPages(), nullptr);
    EXPECT_EQ(pFrame->GetRecentPages()->GetCount(), 8);
    ASSERT_NE(pFrame->GetToolMgr(), nullptr);
    EXPECT_EQ(pFrame->GetToolMgr()->GetMainFrame(), pFrame);
    ASSERT_NE(pFrame->GetStarCodes(), nullptr);
    UINT nIndex = 9;
    EXPECT_TRUE(pFrame->GetStarCodes()->Lookup("*4", &nIndex));
    EXPECT_EQ(nIndex, 3u);
    EXPECT_FALSE(pFrame->GetStarCodes()->Lookup("*5", &nIndex));

    auto* pPane = dynamic_cast<CKWPane*>(pFrame->FindPane(KWPANE_NAVIGATOR_ID));
    ASSERT_NE(pPane, nullptr);
    EXPECT_EQ(pPane->GetTitle(), LoadResString(62909));
    EXPECT_EQ(pPane->m_bHideAllowed, 0);
    EXPECT_FALSE(pFrame->IsPaneShown(KWPANE_NAVIGATOR_ID));

    for (UINT nBarID : {0xE821u, 0xE825u, 0xE826u, 0xE831u})
        EXPECT_EQ(pFrame->GetControlBar(nBarID), nullptr) << nBarID;

    // Asked for, the inspection panes, the news article bar and the notice
    // bar float in frames of their own; the two hosts dock at the bottom.
    struct {
        CControlBar* (*get)(CMainFrame*);
        UINT nBarID;
        CRuntimeClass* pFrameClass;
    } const bars[] = {
        {[](CMainFrame* p) -> CControlBar* { return p->GetInspectPane(); }, 0xE821, RUNTIME_CLASS(CInspectFrame)},
        {[](CMainFrame* p) -> CControlBar* { return p->GetNewsPopup(); }, 0xE825, RUNTIME_CLASS(CMuDockFrame)},
        {[](CMainFrame* p) -> CControlBar* { return p->GetNoticeBar(); }, 0xE826, RUNTIME_CLASS(CMuDockFrame)},
        {[](CMainFrame* p) -> CControlBar* { return p->GetNewsBar(); }, 0xE827, nullptr},
        {[](CMainFrame* p) -> CControlBar* { return p->GetMatchReportBar(); }, 0xE827, nullptr},
        {[](CMainFrame* p) -> CControlBar* { return p->GetAlertInspector(); }, 0xE831,
            RUNTIME_CLASS(CAlertInspectFrame)}};
    for (const auto& bar : bars) {
        CControlBar* pBar = bar.get(pFrame);
        ASSERT_NE(pBar, nullptr) << bar.nBarID;
        EXPECT_EQ(bar.get(pFrame), pBar) << bar.nBarID;
        ASSERT_NE(pBar->GetSafeHwnd(), nullptr) << bar.nBarID;
        EXPECT_EQ(static_cast<UINT>(pBar->GetDlgCtrlID()), bar.nBarID);
        EXPECT_FALSE(pBar->IsWindowVisible()) << bar.nBarID;
        EXPECT_EQ(pBar->m_pDockSite, pFrame);
        if (bar.pFrameClass == nullptr) {
            EXPECT_EQ(pBar->m_pDockBar->GetDlgCtrlID(), static_cast<int>(AFX_IDW_DOCKBAR_BOTTOM));
            continue;
        }
        CFrameWnd* pFloat = pBar->GetDockingFrame();
        ASSERT_NE(pFloat, nullptr) << bar.nBarID;
        EXPECT_TRUE(pFloat->IsKindOf(bar.pFrameClass)) << bar.nBarID;
        EXPECT_FALSE(pFloat->IsWindowVisible()) << bar.nBarID;
    }

    EXPECT_EQ(pFrame->GetHtmlCtrl()->GetDlgCtrlID(), 9563);
    EXPECT_FALSE(pFrame->GetHtmlCtrl()->IsWindowVisible());
    EXPECT_EQ(pFrame->GetHtmlCtrl()->GetLocationURL(), "about:blank");
    CMUHtmlCtrl* pLent = pFrame->GetActiveHtmlCtrl();
    ASSERT_EQ(pFrame->GetHtmlCtrlCount(), 1);
    ASSERT_NE(pLent, nullptr);
    EXPECT_EQ(pLent->GetDlgCtrlID(), 1);
    EXPECT_EQ(pLent->GetMode(), 3);
    EXPECT_EQ(pLent->GetScheme(), pFrame->GetColorSet()->GetStyle());
    pFrame->SendMessage(WM_COMMAND, 6462);
    EXPECT_EQ(pFrame->GetActiveHtmlCtrl(), nullptr);

    // A listener that leaves is told no more.
    ASSERT_NE(pFrame->GetFrameService(), nullptr);
    CColorListener first, second;
    EXPECT_TRUE(pFrame->GetFrameService()->AddListener(&first));
    EXPECT_FALSE(pFrame->GetFrameService()->AddListener(&first));
    EXPECT_TRUE(pFrame->GetFrameService()->AddListener(&second));
    EXPECT_EQ(pFrame->GetFrameService()->NotifyColorSetChanged(), 2);
    EXPECT_TRUE(pFrame->GetFrameService()->RemoveListener(&first));
    EXPECT_EQ(pFrame->GetFrameService()->NotifyColorSetChanged(), 1);
    EXPECT_EQ(first.m_nTold, 1);
    EXPECT_EQ(second.m_nTold, 2);
}

// The user bars are the window's, in its settings section: another window
// keeps its own, and the program's profile holds none.
TEST_F(MainFrameTest, UserBarsComeBackFromTheWindowsOwnSettingsAfterARestart)
{
    CMainFrame* pFrame = Open(1);
    CMainFrame::CUserBar& userBar = pFrame->GetUserBar(1);
    userBar.arrButtons.RemoveAll();
    for (UINT nCmd : {6001u, 0u, 6203u})
        userBar.arrButtons.Add(nCmd);
    userBar.nTextStyle = 2;
    pFrame->SendMessage(WM_CLOSE);
    PumpUntilIdle();

    CAppRegConfig config;
    ASSERT_TRUE(config.Init(1, 0));
    EXPECT_EQ(config.LoadString("Setting\\CustomBar1", "Data", "?"), "6001,0,6203");
    EXPECT_EQ(config.LoadInt("Setting\\CustomBar1", "TextOpt", -1), 2);
    EXPECT_EQ(m_app.GetProfileString("CustomBar1", "TextOpt", "none"), "none");

    CMainFrame* pAgain = Open(1);
    const CMainFrame::CUserBar& loaded = pAgain->GetUserBar(1);
    ASSERT_EQ(loaded.arrButtons.GetSize(), 3);
    EXPECT_EQ(loaded.arrButtons[0], 6001u);
    EXPECT_EQ(loaded.arrButtons[1], 0u);
    EXPECT_EQ(loaded.arrButtons[2], 6203u);
    EXPECT_EQ(loaded.nTextStyle, 2);
    EXPECT_EQ(Open(2)->GetUserBar(1).arrButtons.GetSize(), 0);
}

// Each state the login server or the quote feed reports reaches one pane:
// logged in and out the login pane, the feed's states the quote pane.
TEST_F(MainFrameTest, ConnectionStatesReachTheLoginOrTheQuotePane)
{
    CMainFrame* pFrame = Open(0);
    CMainStatusBar* pBar = pFrame->GetStatusBar();
    CXTPStatusBarPane* pLogin = pBar->FindPane(ID_STATUS_LOGIN);
    CXTPStatusBarPane* pQuote = pBar->FindPane(ID_STATUS_CONNECT);
    ASSERT_NE(pLogin, nullptr);
    ASSERT_NE(pQuote, nullptr);
    pBar->UpdateLoginPane(STATUSCONN_LOGGEDOUT);
    pBar->UpdateConnectPane(STATUSCONN_CONNECTING, nullptr);
    const CString strLoginOff = pLogin->GetTooltip();
    const CString strQuoteBusy = pQuote->GetTooltip();
    pBar->UpdateLoginPane(STATUSCONN_LOGGEDIN);
    pBar->UpdateConnectPane(STATUSCONN_DISCONNECTED, nullptr);
    const CString strLoginOn = pLogin->GetTooltip();
    const CString strQuoteOff = pQuote->GetTooltip();

    struct {
        int nState;
        CString strLogin;
        CString strQuote;
    } const cases[] = {
        {0, strLoginOff, strQuoteOff},
        {2, strLoginOn, strQuoteOff},
        {1, strLoginOn, strQuoteOff},
        {4, strLoginOn, strQuoteBusy},
        {5, strLoginOn, strQuoteOff},
        {4, strLoginOn, strQuoteBusy},
        {9, strLoginOn, strQuoteOff},
    };
    for (const auto& c : cases) {
        pFrame->UpdateConnectionStatus(c.nState, "");
        EXPECT_EQ(pLogin->GetTooltip(), c.strLogin) << c.nState;
        EXPECT_EQ(pQuote->GetTooltip(), c.strQuote) << c.nState;
    }
    // Another trade service's state is not this window's.
    pFrame->UpdateConnectionStatus(4, "not-a-service");
    EXPECT_EQ(pQuote->GetTooltip(), strQuoteOff);

    // The same states as the login server's command 18 through the quote hub.
    auto Command18 = [pFrame](const char* pszText) {
        BYTE record[MUS_NOTIFY_RECORD_SIZE] = {};
        const int nCommand = 18;
        memcpy(record + MUS_NOTIFY_CMD_CODE_OFFSET, &nCommand, sizeof(nCommand));
        strcpy(reinterpret_cast<char*>(record + MUS_NOTIFY_CMD_TEXT_OFFSET), pszText);
        pFrame->SendMessage(WM_ZUL_LOGINNOTIFY, MUS_NOTIFY_COMMAND, reinterpret_cast<LPARAM>(record));
    };
    Command18("4 ");
    EXPECT_EQ(pQuote->GetTooltip(), strQuoteBusy);
    Command18("0 KOR");
    EXPECT_EQ(pLogin->GetTooltip(), strLoginOn);
    Command18("0");
    EXPECT_EQ(pLogin->GetTooltip(), strLoginOff);
}

// Moving or sizing the window by the system menu takes a showing notice away.
TEST_F(MainFrameTest, ASystemCommandTakesTheShowingNoticeAway)
{
    CMainFrame* pFrame = Open(0);
    CMainStatusBar* pBar = pFrame->GetStatusBar();
    AdvanceTime(pBar->GetNoticePeriod() * 1000);
    ASSERT_TRUE(pBar->IsNoticeShowing());
    pFrame->SendMessage(WM_SYSCOMMAND, SC_RESTORE);
    EXPECT_FALSE(pBar->IsNoticeShowing());
}

// 6469 goes to the status bar's first trade tab (the trade workspace,
// child 2), and does nothing without one.
TEST_F(MainFrameTest, TheFirstTradeWorkspaceCommandFindsItsTab)
{
    CMainFrame* pFrame = Open(0);
    CStatusTabCtrl& tabs = pFrame->GetStatusBar()->GetTabCtrl();
    pFrame->SendMessage(WM_COMMAND, 6469);
    EXPECT_EQ(pFrame->GetActiveChildID(), STATUSTAB_ID_TRADE);

    pFrame->SendMessage(WM_COMMAND, 6460);
    tabs.RemoveTabsByID(STATUSTAB_ID_TRADE);
    pFrame->SendMessage(WM_COMMAND, 6469);
    EXPECT_EQ(pFrame->GetActiveChildID(), 0);
    ASSERT_TRUE(tabs.AddTab(-1, "T", 4, STATUSTAB_KIND_TRADE));
    pFrame->SendMessage(WM_COMMAND, 6469);
    EXPECT_EQ(pFrame->GetActiveChildID(), 4);
}

// The trade workspace takes the page bars and the navigator pane away and
// gives them back as they were when it is left.
TEST_F(MainFrameTest, TheTradeWorkspaceHidesThePageBarsAndPaneUntilItIsLeft)
{
    CMainFrame* pFrame = Open(0);
    CMUToolBar* pPageBar = pFrame->GetToolBarAt(1);
    ASSERT_NE(pPageBar, nullptr);
    pPageBar->SetVisible(TRUE);
    pFrame->TogglePane(KWPANE_NAVIGATOR_ID, TRUE);
    ASSERT_TRUE(pFrame->IsPaneShown(KWPANE_NAVIGATOR_ID));

    EXPECT_TRUE(pFrame->SwitchToChild(0, TRUE, TRUE));
    EXPECT_TRUE(pFrame->SwitchToChild(2, TRUE, TRUE));
    EXPECT_EQ(pFrame->GetActiveChildID(), 2);
    EXPECT_EQ(pFrame->GetPrevChildID(), 0);
    EXPECT_FALSE(pPageBar->IsVisible());
    EXPECT_FALSE(pFrame->IsPaneShown(KWPANE_NAVIGATOR_ID));

    pFrame->SendMessage(WM_COMMAND, 6460);
    EXPECT_EQ(pFrame->GetActiveChildID(), 0);
    EXPECT_TRUE(pPageBar->IsVisible());
    EXPECT_TRUE(pFrame->IsPaneShown(KWPANE_NAVIGATOR_ID));
}

// The saved page is offered ticked; what stays ticked comes back as
// "title;address" and the frame is told to open it. Without asking, only
// pairs with both parts are chosen.
TEST_F(MainFrameTest, TheLastPagesDialogGivesBackTheTickedPages)
{
    CMainFrame* pFrame = Open(7);
    CStringArray arrPairs;
    ASSERT_TRUE(pFrame->GetConfig()->SaveString("Setting", "LastUrl0", ""));
    EXPECT_FALSE(pFrame->ReadLastPages(arrPairs));
    ASSERT_TRUE(pFrame->GetConfig()->SaveString("Setting", "LastUrl0", "page://quotes"));
    ASSERT_TRUE(pFrame->GetConfig()->SaveString("Setting", "LastUrlTitle0", "Quotes"));
    ASSERT_TRUE(pFrame->ReadLastPages(arrPairs));
    ASSERT_EQ(arrPairs.GetSize(), 2);
    arrPairs.Add("");
    arrPairs.Add("page://untitled");

    CRestorePagesDlg unasked(pFrame);
    unasked.SetPairs(arrPairs);
    unasked.ChooseAll();
    ASSERT_EQ(unasked.GetChosen().GetSize(), 1);
    EXPECT_EQ(unasked.GetChosen()[0], "Quotes;page://quotes");

    CRestorePagesDlg dlg(pFrame);
    arrPairs.Add("Chart");
    arrPairs.Add("page://chart");
    dlg.SetPairs(arrPairs);
    ASSERT_TRUE(dlg.Show(pFrame));
    auto* pList = static_cast<CListBox*>(dlg.GetDlgItem(RESTOREPAGESDLG_LIST));
    ASSERT_NE(pList, nullptr);
    ASSERT_EQ(pList->GetCount(), 2) << "the untitled page is not offered";
    auto* pChecks = dynamic_cast<CCheckListBox*>(CWnd::FromHandlePermanent(pList->GetSafeHwnd()));
    ASSERT_NE(pChecks, nullptr);
    EXPECT_EQ(pChecks->GetCheck(1), 1);
    pChecks->SetCheck(0, 0);
    dlg.SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
    ASSERT_EQ(dlg.GetChosen().GetSize(), 1);
    EXPECT_EQ(dlg.GetChosen()[0], "Chart;page://chart");
    std::vector<MSG> posted = zultest::TakePosted(pFrame->GetSafeHwnd(), WM_COMMAND);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(LOWORD(posted[0].wParam), ID_OPEN_CHOSEN_LAST_PAGES);
}

// The list is the window's and comes back with it.
TEST_F(MainFrameTest, RecentPagesComeBackWithTheWindow)
{
    CMainFrame* pFrame = Open(6);
    CRecentPageList* pRecent = pFrame->GetRecentPages();
    pFrame->GetConfig()->SaveInt("Setting", "Count", 2);
    pFrame->GetConfig()->SaveString("Setting", "Recent0", "C:\\Recent\\A.mul");
    pFrame->GetConfig()->SaveString("Setting", "Recent1", "C:\\Recent\\B.mul");
    pRecent->Load(pFrame->GetConfig());
    EXPECT_TRUE(pRecent->Remove("c:\\recent\\a.MUL"));
    EXPECT_FALSE(pRecent->Remove("c:\\recent\\a.MUL"));
    pFrame->SendMessage(WM_CLOSE);
    PumpUntilIdle();

    CRecentPageList* pAgain = Open(6)->GetRecentPages();
    EXPECT_EQ(pAgain->GetAt(0), "C:\\Recent\\B.mul");
    EXPECT_EQ(pAgain->GetAt(1), "");
}

// Wanting the pane on an ordinary page holds for every kind but the web
// pages, which keep their own choice.
TEST_F(MainFrameTest, TheNavigatorPaneIsWantedPerPageKind)
{
    CKWPaneManager* pPanes = Open(0)->GetPaneManager();
    ASSERT_NE(pPanes, nullptr);
    EXPECT_EQ(CKWPaneManager::PageKind("http://x/y"), 2);
    EXPECT_EQ(CKWPaneManager::PageKind("page://x"), 1);
    EXPECT_TRUE(CKWPaneManager::IsHelpAddress("http://x;KWHELP"));
    EXPECT_FALSE(CKWPaneManager::IsHelpAddress("http://x"));

    BOOL bWanted = TRUE;
    EXPECT_FALSE(pPanes->GetPaneWanted(&bWanted));
    pPanes->SetCurrentKind(2);
    pPanes->SetPaneWanted(TRUE);
    pPanes->SetCurrentKind(3);
    pPanes->SetPaneWanted(TRUE);
    pPanes->SetCurrentKind(1);
    pPanes->SetPaneWanted(FALSE);
    for (int nKind : {1, 3}) {
        pPanes->SetCurrentKind(nKind);
        ASSERT_TRUE(pPanes->GetPaneWanted(&bWanted));
        EXPECT_FALSE(bWanted) << nKind;
    }
    pPanes->SetCurrentKind(2);
    ASSERT_TRUE(pPanes->GetPaneWanted(&bWanted));
    EXPECT_TRUE(bWanted);
}

// The navigator's container hides only a pane allowed to hide; a floating
// window's close only hides it; the auto-hide side takes no room.
TEST_F(MainFrameTest, ThePanesContainersHideOnlyWhatMayHideAndTakeNoRoomAutoHidden)
{
    CMainFrame* pFrame = Open(0);
    CKWPaneManager* pPanes = pFrame->GetPaneManager();
    ASSERT_NE(pPanes, nullptr);
    pFrame->ShowWindow(SW_SHOW);
    pFrame->TogglePane(KWPANE_NAVIGATOR_ID, TRUE);
    PumpUntilIdle();
    auto* pPane = dynamic_cast<CKWPane*>(pFrame->FindPane(KWPANE_NAVIGATOR_ID));
    ASSERT_NE(pPane, nullptr);
    ASSERT_TRUE(pFrame->IsPaneShown(KWPANE_NAVIGATOR_ID));
    auto* pContainer = dynamic_cast<CKWPaneTabbedContainer*>(pPane->GetTabbedContainer());
    ASSERT_NE(pContainer, nullptr);
    // Each layout leaves the pane's ideal width at the width it was given.
    pContainer->SetWindowPos(nullptr, 0, 0, 301, 400, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    pContainer->Reposition();
    EXPECT_GT(pPane->GetPaneWindowRect().Width(), 0);
    EXPECT_EQ(pPane->GetDockingSize().cx, pPane->GetPaneWindowRect().Width());
    CXTPDockingPaneCaptionButton* pClose = pContainer->FindCaptionButton(XTP_IDS_DOCKINGPANE_CLOSE);
    CXTPDockingPaneCaptionButton* pHide = pContainer->FindCaptionButton(XTP_IDS_DOCKINGPANE_AUTOHIDE);
    ASSERT_TRUE(pClose != nullptr && pHide != nullptr);
    EXPECT_TRUE(pContainer->IsCaptionButtonVisible(pClose));
    EXPECT_FALSE(pContainer->IsCaptionButtonVisible(pHide));
    // The close button's tip says what it does: here it only hides the pane
    // to its strip. The tip control asks for it by the button's id.
    pContainer->Reposition();
    EXPECT_EQ(pContainer->OnToolHitTest(pClose->GetRect().CenterPoint(), nullptr), XTP_IDS_DOCKINGPANE_CLOSE);
    EXPECT_EQ(pContainer->OnToolHitTest(CPoint(-5, -5), nullptr), -1);
    const auto askTip = [pContainer](int nID) {
        NMTTDISPINFOA info = {};
        info.hdr.code = TTN_NEEDTEXTA;
        info.hdr.idFrom = static_cast<UINT_PTR>(nID);
        info.lpszText = info.szText;
        pContainer->SendMessage(WM_NOTIFY, static_cast<WPARAM>(nID), reinterpret_cast<LPARAM>(&info));
        return CString(info.szText);
    };
    EXPECT_EQ(askTip(XTP_IDS_DOCKINGPANE_CLOSE), LoadResString(62919));
    pContainer->OnCaptionButtonClick(pClose);
    EXPECT_TRUE(pFrame->IsPaneShown(KWPANE_NAVIGATOR_ID));
    pPane->m_bHideAllowed = 1;
    EXPECT_TRUE(pContainer->IsCaptionButtonVisible(pHide));
    EXPECT_EQ(askTip(XTP_IDS_DOCKINGPANE_CLOSE), LoadResString(62918));
    EXPECT_FALSE(askTip(XTP_IDS_DOCKINGPANE_AUTOHIDE).IsEmpty());
    EXPECT_EQ(askTip(XTP_IDS_DOCKINGPANE_AUTOHIDE), LoadResString(XTP_IDS_DOCKINGPANE_AUTOHIDE));
    pContainer->OnCaptionButtonClick(pClose);
    EXPECT_FALSE(pFrame->IsPaneShown(KWPANE_NAVIGATOR_ID));

    // A pane of the window's own that floats.
    CXTPDockingPane* pFloating = pPanes->CreatePane(7777, CRect(0, 0, 200, 150), xtpPaneDockRight);
    ASSERT_NE(pFloating, nullptr);
    auto* pMini = dynamic_cast<CKWPaneMiniWnd*>(pPanes->FloatPane(pFloating, CRect(100, 100, 300, 250)));
    ASSERT_NE(pMini, nullptr);
    PumpUntilIdle();
    EXPECT_EQ(pMini->GetStyle() & WS_THICKFRAME, 0u);
    ASSERT_TRUE(pMini->IsWindowVisible());
    CXTPDockingPaneCaptionButton* pMiniClose = pMini->GetTopContainer()->FindCaptionButton(XTP_IDS_DOCKINGPANE_CLOSE);
    ASSERT_NE(pMiniClose, nullptr);
    pMini->GetTopContainer()->OnCaptionButtonClick(pMiniClose);
    EXPECT_FALSE(pMini->IsWindowVisible());
    EXPECT_FALSE(pFloating->IsClosed());
    CRect rcWork;
    ASSERT_TRUE(::SystemParametersInfo(SPI_GETWORKAREA, 0, &rcWork, 0));
    pMini->SetWindowPos(nullptr, 100, rcWork.bottom - 1, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rcFull;
    pMini->GetWindowRect(&rcFull);
    // Rolled up to its caption while hidden, it comes back whole.
    pMini->Collapse();
    CRect rcRolled;
    pMini->GetWindowRect(&rcRolled);
    EXPECT_TRUE(pMini->IsCollapsed());
    EXPECT_LT(rcRolled.Height(), rcFull.Height() / 2);
    EXPECT_GT(rcRolled.Height(), 0);
    pMini->ToggleShown();
    EXPECT_TRUE(pMini->IsWindowVisible());
    EXPECT_FALSE(pMini->IsCollapsed());
    CRect rcMini;
    pMini->GetWindowRect(&rcMini);
    EXPECT_EQ(rcMini.bottom, rcWork.bottom);
    EXPECT_EQ(rcMini.Height(), rcFull.Height());

    // Docked back and hidden into its side, it leaves the client as it was.
    pPanes->ToggleDocking(pMini->GetTopContainer());
    PumpUntilIdle();
    CXTPDockingPaneTabbedContainer* pDocked = pFloating->GetTabbedContainer();
    ASSERT_NE(pDocked, nullptr);
    ASSERT_EQ(pDocked->GetMiniWnd(), nullptr);
    pPanes->RecalcFrameLayout();
    const CRect rcClientBefore = pPanes->GetClientPane()->GetPaneWindowRect();
    pPanes->HidePane(pDocked);
    pPanes->RecalcFrameLayout();
    PumpUntilIdle();
    auto* pPanel = dynamic_cast<CKWPaneAutoHidePanel*>(pDocked->GetContainer());
    ASSERT_NE(pPanel, nullptr);
    EXPECT_EQ(pPanel->GetPaneWindowRect().Width(), 0);
    EXPECT_GT(pPanes->GetClientPane()->GetPaneWindowRect().Width(), rcClientBefore.Width());
    pPanel->ShowPane(pFloating);
    EXPECT_FALSE(pPanel->IsPaneShown(pFloating));
}

// The bottom news bar follows its command and comes back as it was left;
// the match report bar needs a trade type that reports fills.
// The two bottom bars, the hidden HTML control and the pages' pool control
// wait for the first frame; asked for before it is up, they are made there
// and then, hidden, the news bar above the fills.
TEST_F(MainFrameTest, TheBottomBarsComeAfterTheFirstFrameOrWhenAskedFor)
{
    auto* pAsking = new CMainFrame;
    ASSERT_TRUE(pAsking->CreateMain(2, NULL));
    m_windows.push_back(pAsking->GetSafeHwnd());
    ASSERT_EQ(::GetDlgItem(pAsking->GetSafeHwnd(), 9563), nullptr);
    ASSERT_EQ(pAsking->GetHtmlCtrlCount(), 0);
    pAsking->GetActiveHtmlCtrl();
    ASSERT_EQ(pAsking->GetHtmlCtrlCount(), 1);
    CWnd* pPool = pAsking->GetDlgItem(1);
    ASSERT_NE(pPool, nullptr);
    CMUHtmlCtrl* pHtml = pAsking->GetHtmlCtrl();
    ASSERT_EQ(::GetDlgItem(pAsking->GetSafeHwnd(), 9563), pHtml->GetSafeHwnd());
    EXPECT_FALSE(pHtml->IsWindowVisible());
    EXPECT_EQ(pHtml->GetLocationURL(), "about:blank");
    AdvanceTime(50);
    EXPECT_EQ(::GetDlgItem(pAsking->GetSafeHwnd(), 9563), pHtml->GetSafeHwnd());
    EXPECT_EQ(pAsking->GetHtmlCtrlCount(), 1);
    EXPECT_EQ(pAsking->GetDlgItem(1), pPool);
    pAsking->SendMessage(WM_CLOSE);
    PumpUntilIdle();

    CMainFrame* pWaiting = Open(0);
    AdvanceTime(50);
    ASSERT_NE(pWaiting->GetControlBar(0xE827), nullptr);
    EXPECT_FALSE(pWaiting->GetControlBar(0xE827)->IsWindowVisible());
    pWaiting->SendMessage(WM_CLOSE);
    PumpUntilIdle();

    auto* pFrame = new CMainFrame;
    ASSERT_TRUE(pFrame->CreateMain(1, NULL));
    m_windows.push_back(pFrame->GetSafeHwnd());
    EXPECT_EQ(::GetDlgItem(pFrame->GetSafeHwnd(), 9563), nullptr);
    EXPECT_EQ(pFrame->GetHtmlCtrlCount(), 0);
    CMatchReportBarHost* pFills = pFrame->GetMatchReportBar();
    ASSERT_NE(pFills, nullptr);
    CNewsBarHost* pNews = pFrame->GetNewsBar();
    ASSERT_NE(pNews, nullptr);
    EXPECT_FALSE(pFills->IsWindowVisible());
    EXPECT_FALSE(pNews->IsWindowVisible());
    AdvanceTime(50);
    EXPECT_EQ(pFrame->GetMatchReportBar(), pFills);
    EXPECT_EQ(pFrame->GetNewsBar(), pNews);
    HWND hHtml = ::GetDlgItem(pFrame->GetSafeHwnd(), 9563);
    ASSERT_NE(hHtml, nullptr);
    EXPECT_EQ(pFrame->GetHtmlCtrlCount(), 1);
    EXPECT_FALSE(::IsWindowVisible(hHtml));
    EXPECT_EQ(pFrame->GetHtmlCtrl()->GetSafeHwnd(), hHtml);
    EXPECT_EQ(pFrame->GetHtmlCtrl()->GetLocationURL(), "about:blank");
    EXPECT_FALSE(pFills->IsWindowVisible());
    pFrame->ShowControlBar(pNews, TRUE, FALSE);
    pFrame->ShowControlBar(pFills, TRUE, FALSE);
    pFrame->RecalcLayout();
    CRect rcNews;
    CRect rcFills;
    pNews->GetWindowRect(&rcNews);
    pFills->GetWindowRect(&rcFills);
    EXPECT_LT(rcNews.top, rcFills.top);
    // The status bar stays the window's lowest.
    CRect rcStatus;
    pFrame->GetStatusBar()->GetWindowRect(&rcStatus);
    EXPECT_LE(rcFills.bottom, rcStatus.top);
}

// The bars come while the login box is up: the box keeps the keyboard.
TEST_F(MainFrameTest, TheBarsMadeAfterTheFirstFrameLeaveTheActiveBoxItsFocus)
{
    auto* pFrame = new CMainFrame;
    ASSERT_TRUE(pFrame->CreateMain(0, NULL));
    m_windows.push_back(pFrame->GetSafeHwnd());
    HWND hBox = ::CreateWindowEx(0, "EDIT", "", WS_POPUP | WS_VISIBLE, 10, 10, 200, 30, NULL, NULL, NULL, NULL);
    ASSERT_NE(hBox, nullptr);
    m_windows.push_back(hBox);
    ::SetActiveWindow(hBox);
    ::SetFocus(hBox);
    AdvanceTime(50);
    ASSERT_NE(pFrame->GetControlBar(0xE827), nullptr);
    EXPECT_EQ(::GetActiveWindow(), hBox);
    EXPECT_EQ(::GetFocus(), hBox);
}

TEST_F(MainFrameTest, TheBottomNewsBarFollowsItsCommandAcrossARestart)
{
    CMainFrame* pFrame = Open(5);
    ASSERT_FALSE(pFrame->GetNewsBar()->IsWindowVisible());
    ASSERT_TRUE(pFrame->OnCmdMsg(6253, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(pFrame->GetNewsBar()->IsWindowVisible());
    ASSERT_TRUE(pFrame->OnCmdMsg(6262, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(pFrame->IsMatchReportBarOn());
    EXPECT_FALSE(pFrame->GetMatchReportBar()->IsWindowVisible());
    pFrame->SendMessage(WM_CLOSE);
    PumpUntilIdle();

    // The bar the window closed with comes back; the floating ones stay unmade.
    CMainFrame* pAgain = Open(5);
    EXPECT_TRUE(pAgain->IsBottomNewsBarOn());
    for (UINT nBarID : {0xE821u, 0xE825u, 0xE826u, 0xE831u})
        EXPECT_EQ(pAgain->GetControlBar(nBarID), nullptr) << nBarID;
    ASSERT_NE(pAgain->GetControlBar(0xE827), nullptr);
    EXPECT_TRUE(pAgain->GetControlBar(0xE827)->IsWindowVisible());
    EXPECT_EQ(pAgain->GetControlBar(0xE827), pAgain->GetNewsBar());
    ASSERT_TRUE(pAgain->OnCmdMsg(6253, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(pAgain->GetNewsBar()->IsWindowVisible());
}

} // namespace
