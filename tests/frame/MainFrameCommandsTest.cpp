#include "base/AppPaths.h"
#include "frame/MainFrame.h"

#include "base/BrowserUtil.h"
#include "base/TextUtil.h"
#include "base/CloseChoiceDlg.h"
#include "base/ColorSet.h"
#include "base/SysParam.h"
#include "frame/FrameMgr.h"
#include "frame/MUToolBar.h"
#include "servers/ServerModules.h"
#include "trade/workspace/MiniTradePopupDlg.h"
#include "trade/workspace/MutView.h"
#include "frame/MainStatusBar.h"
#include "html/AppSettings.h"
#include "html/MuDockFrame.h"
#include "html/NewsMessageBar.h"
#include "pages/dialogs/NewPageDlg.h"
#include "outside/miniKWApp/miniKWApp.h"
#include "outside/muUtil/XmlDoc.h"
#include "pages/MenuSet.h"
#include "pages/ZULXML.h"
#include "pages/views/muView.h"
#include "pages/views/NavigationViewWnd.h"
#include "servers/MgrZK2.h"
#include "panes/news/NewsBarModeData.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/PostedMessages.h"
#include "platform/user/ModalResponder.h"
#include "platform/user/WindowTable.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "quotedata/StockMgr.h"
#include "tests/frame/StartedFrameMgr.h"
#include "tests/panes/KeptModeClasses.h"
#include "html/NewsBarHost.h"
#include "platform/kit/XTPCommandBarsTracker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <string>
#include <vector>

// The pages here carry made-up settings of every mode.
const CKeptModeClasses kKeptModes;

namespace {

struct CState : CCmdUI {
    void Enable(BOOL bOn) override { nEnabled = bOn ? 1 : 0; }
    void SetCheck(int nCheck) override { nChecked = nCheck; }
    int nEnabled = -1;
    int nChecked = -1;
};

// A window below the status bar that counts what reaches its object.
class CCountingWnd : public CWnd {
public:
    int Count(UINT message) const { return static_cast<int>(std::count(m_got.begin(), m_got.end(), message)); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        m_got.push_back(message);
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    std::vector<UINT> m_got;
};

class MainFrameCommandsTest : public CStartedFrameMgr {
protected:
    void SetUp() override
    {
        CStartedFrameMgr::SetUp();
        ASSERT_TRUE(m_pMgr->CreateMainWindows(1, NULL));
        m_pFrame = m_pMgr->GetMainFrameAt(0);
        ASSERT_NE(m_pFrame, nullptr);
        PumpUntilIdle();
        zultest::TakePosted(m_pFrame->GetSafeHwnd(), WM_COMMAND);
        SetServerConnState(2);
    }
    void TearDown() override
    {
        SetServerConnState(0);
        CStartedFrameMgr::TearDown();
    }
    CState StateOf(UINT nID)
    {
        CState state;
        state.m_nID = nID;
        state.DoUpdate(m_pFrame, FALSE);
        return state;
    }
    void Run(UINT nID) { m_pFrame->SendMessage(WM_COMMAND, nID); }
    // Message boxes are answered OK and their texts kept; other loops go on.
    static ZulModalResponder KeepBoxTexts(std::vector<CString>& boxes)
    {
        return [&boxes](const CModalRequest& request, INT_PTR* pResult) {
            if (request.kind != ZUL_MODAL_MESSAGEBOX)
                return false;
            boxes.push_back(request.text);
            *pResult = IDOK;
            return true;
        };
    }
    std::vector<UINT> PostedCommands()
    {
        std::vector<UINT> commands;
        for (const MSG& msg : zultest::TakePosted(m_pFrame->GetSafeHwnd(), WM_COMMAND))
            commands.push_back(LOWORD(msg.wParam));
        return commands;
    }

    CMainFrame* m_pFrame = nullptr;
};

} // namespace

// A colour set is the window's style from then on, ticked alone among the
// six, and every window below the frame is told once.
TEST_F(MainFrameCommandsTest, AColourSetTicksItselfAndTellsEveryWindowBelow)
{
    CMainStatusBar* pStatus = m_pFrame->GetStatusBar();
    ASSERT_NE(pStatus, nullptr);
    CCountingWnd spy;
    ASSERT_TRUE(spy.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD, 0, 0, 10, 10, pStatus->GetSafeHwnd(), NULL));
    Run(6404);
    EXPECT_EQ(spy.Count(0x604), 1);
    EXPECT_EQ(m_pFrame->GetUserColorSet(), 3);
    ASSERT_NE(m_pFrame->GetColorSet(), nullptr);
    EXPECT_EQ(m_pFrame->GetColorSet()->GetStoredStyle(), 3);
    for (UINT nID = 6401; nID <= 6406; ++nID) {
        CState state = StateOf(nID);
        EXPECT_EQ(state.nEnabled, 1) << nID;
        EXPECT_EQ(state.nChecked, nID == 6404 ? 1 : 0) << nID;
    }

    Run(6288);
    EXPECT_EQ(m_pFrame->GetMatchColorSet(), 1);
    EXPECT_EQ(spy.Count(0x60B), 1);
    EXPECT_EQ(StateOf(6288).nChecked, 1);
    EXPECT_EQ(StateOf(6287).nChecked, 0);
    EXPECT_EQ(m_pFrame->GetColorSet()->GetStoredStyle(), 3) << "outside a kind-2 workspace the user's set stays";
}

// The report bar's next page, layout and tick buttons stand greyed where no
// report page takes them, rather than doing nothing.
TEST_F(MainFrameCommandsTest, TheReportPageCommandsAreOffWithoutAReportPage)
{
    for (UINT nID = 7121; nID <= 7123; ++nID)
        EXPECT_EQ(StateOf(nID).nEnabled, 0) << nID;
}

// The trade module's workspace draws in the scheme its two entries name,
// its home page among its windows, and the page workspace keeps the user's
// set.
TEST_F(MainFrameCommandsTest, TheTradeModulesDarkAndLightEntriesColourItsWorkspace)
{
    CXTPControls* pMenus = m_pFrame->GetCommandBars()->GetMenuBar()->GetControls();
    CXTPControl* pDark = pMenus->FindControl(xtpControlError, 6287, FALSE, TRUE);
    CXTPControl* pLight = pMenus->FindControl(xtpControlError, 6288, FALSE, TRUE);
    ASSERT_NE(pDark, nullptr);
    ASSERT_NE(pLight, nullptr);
    EXPECT_GE(pDark->GetCaption().Find("深色"), 0);
    EXPECT_GE(pLight->GetCaption().Find("淺色"), 0);

    CColorSet* pColors = m_pFrame->GetColorSet();
    ASSERT_NE(pColors, nullptr);
    ASSERT_TRUE(m_pFrame->CreateFixedChild(1));
    ASSERT_TRUE(m_pFrame->ActivateChild(1, FALSE, FALSE));
    ASSERT_EQ(m_pFrame->GetTabKindByID(1), 2);
    ASSERT_NE(m_pFrame->OpenPage("module://5?1501", 0), nullptr);
    CmuView* pView = m_pFrame->GetActivePageView();
    auto* pHome = pView != nullptr ? dynamic_cast<CNavigationViewWnd*>(pView->GetContentWnd()) : nullptr;
    ASSERT_NE(pHome, nullptr);
    struct {
        UINT nCommand;
        int nStyle;
        bool bDark;
    } const cases[] = {{6288, 2, false}, {6287, 0, true}, {6288, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nCommand);
        Run(c.nCommand);
        const COLORREF crBack = pColors->GetColor(20);
        EXPECT_EQ(crBack, pColors->GetStyleColor(20, c.nStyle));
        EXPECT_EQ(pColors->GetStyle(), c.nStyle) << "scroll bars and pages ask the set for its style";
        EXPECT_EQ(GetRValue(crBack) + GetGValue(crBack) + GetBValue(crBack) < 3 * 128, c.bDark);
        EXPECT_EQ(pHome->GetGridBox().GetBackColor(), crBack);
    }
    Run(6402);
    ASSERT_TRUE(m_pFrame->ActivateChild(0, FALSE, FALSE));
    EXPECT_EQ(pColors->GetColor(20), pColors->GetStyleColor(20, 1));
    ASSERT_TRUE(m_pFrame->ActivateChild(1, FALSE, FALSE));
    EXPECT_EQ(pHome->GetGridBox().GetBackColor(), pColors->GetStyleColor(20, 2)) << "back in the trade module";
}

// A window below the frame that only takes the new colours still paints
// them: the whole window is painted again.
TEST_F(MainFrameCommandsTest, AColourSetPaintsEveryShownWindowAgain)
{
    m_pFrame->ShowWindow(SW_SHOW);
    CCountingWnd spy;
    ASSERT_TRUE(spy.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10,
        m_pFrame->GetSafeHwnd(), NULL));
    PumpUntilIdle();
    const int nBefore = spy.Count(WM_PAINT);
    Run(6402);
    PumpUntilIdle();
    EXPECT_GT(spy.Count(WM_PAINT), nBefore);
}

// The manager's own commands run in the manager, by its rules, whichever
// main window's menu they come from; offline they wait like the others.
TEST_F(MainFrameCommandsTest, TheManagersCommandsRunThereByItsRules)
{
    CAppSettings* pSettings = GetAppSettings();
    const BOOL bBefore = pSettings->GetShowPopup();
    Run(1910);
    EXPECT_NE(pSettings->GetShowPopup(), bBefore);
    EXPECT_EQ(StateOf(1910).nChecked, pSettings->GetShowPopup() ? 1 : 0);
    Run(1910);
    EXPECT_EQ(pSettings->GetShowPopup(), bBefore);

    EXPECT_EQ(StateOf(1941).nEnabled, 1);
    SetServerConnState(0);
    EXPECT_EQ(StateOf(1941).nEnabled, 0);
    EXPECT_EQ(StateOf(1910).nEnabled, 0);
    Run(1910);
    EXPECT_EQ(pSettings->GetShowPopup(), bBefore);
}

// Escape with nothing else to undo goes back in the page history; a shown
// inspector is closed first.
TEST_F(MainFrameCommandsTest, EscapeClosesTheInspectorBeforeGoingBack)
{
    {
        CScopedModalResponder finish([](const CModalRequest& request, INT_PTR*) {
            if (auto* pSheet = dynamic_cast<CPropertySheet*>(CWnd::FromHandle(request.hwnd)))
                pSheet->PressButton(PSBTN_FINISH);
            return false;
        });
        ASSERT_EQ(m_pFrame->SendMessage(WM_NEWPAGE_FROM_MODE, 10), 1);
    }
    PumpUntilIdle();
    zultest::TakePosted(m_pFrame->GetSafeHwnd(), WM_COMMAND);
    ASSERT_NE(m_pFrame->GetActivePageView(), nullptr);
    Run(6490);
    EXPECT_EQ(PostedCommands(), std::vector<UINT>{6201});

    CTextPane* pInspector = m_pFrame->GetInspectPane();
    ASSERT_NE(pInspector->GetSafeHwnd(), nullptr);
    m_pFrame->ShowControlBar(pInspector, TRUE, FALSE);
    ASSERT_TRUE(pInspector->IsWindowVisible());
    Run(6490);
    EXPECT_TRUE(PostedCommands().empty());
    EXPECT_EQ(zultest::TakePosted(pInspector->GetSafeHwnd(), WM_CLOSE).size(), 1u);
}

// The trade modules open in the page workspace by their numbers; the last
// one needs an edition that trades.
TEST_F(MainFrameCommandsTest, TheModuleCommandsOpenTheirModulesInTheFirstWorkspace)
{
    Run(6275);
    EXPECT_EQ(m_pFrame->GetActiveChildID(), 1);
    EXPECT_EQ(StateOf(6275).nEnabled, 1);
    EXPECT_EQ(StateOf(6281).nEnabled, 0);
}

// One more window, or a copy of this one, comes from the frame manager.
TEST_F(MainFrameCommandsTest, NewWindowCommandsOpenOneMoreMainWindow)
{
    for (UINT nID : {6491u, 6492u}) {
        ASSERT_EQ(m_pMgr->GetMainFrameCount(), 1);
        Run(nID);
        PumpUntilIdle();
        ASSERT_EQ(m_pMgr->GetMainFrameCount(), 2) << nID;
        m_pMgr->GetMainFrameAt(1)->DestroyWindow();
        PumpUntilIdle();
    }
}

// The second entry's window opens on the trade workspace, which its menu text
// names: it copies no page of this window.
TEST_F(MainFrameCommandsTest, TheTradeWindowEntryNamesTheWorkspaceItsWindowShows)
{
    Run(6492);
    PumpUntilIdle();
    ASSERT_EQ(m_pMgr->GetMainFrameCount(), 2);
    EXPECT_EQ(m_pMgr->GetMainFrameAt(1)->GetActiveChildID(), STATUSTAB_ID_TRADE);
    m_pMgr->GetMainFrameAt(1)->DestroyWindow();
    PumpUntilIdle();
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(2));
    CString strText;
    ASSERT_GT(menu.GetMenuString(6492, strText, MF_BYCOMMAND), 0);
    EXPECT_GE(strText.Find(LoadResString(38230)), 0) << strText.GetString();
    menu.DestroyMenu();
}

// A second window stands where the first does; closed by the user's own choice
// (only this window) it leaves the first whole: its workspaces switch and open
// their pages.
TEST_F(MainFrameCommandsTest, ASecondWindowStandsLikeTheFirstAndClosingItLeavesTheFirstWhole)
{
    Run(6491);
    PumpUntilIdle();
    ASSERT_EQ(m_pMgr->GetMainFrameCount(), 2);
    CMainFrame* pSecond = m_pMgr->GetMainFrameAt(1);
    ASSERT_NE(pSecond, m_pFrame);
    // Over the first and in its restored place, maximised once shown.
    EXPECT_TRUE(pSecond->IsZoomed());
    WINDOWPLACEMENT first = {};
    WINDOWPLACEMENT second = {};
    first.length = second.length = sizeof(WINDOWPLACEMENT);
    ASSERT_TRUE(m_pFrame->GetWindowPlacement(&first));
    ASSERT_TRUE(pSecond->GetWindowPlacement(&second));
    EXPECT_TRUE(::EqualRect(&second.rcNormalPosition, &first.rcNormalPosition));
    ASSERT_TRUE(pSecond->ActivateChild(0, FALSE, FALSE));
    ASSERT_NE(pSecond->OpenPage("page://", 2), nullptr);
    {
        CScopedModalResponder onlyThisWindow([](const CModalRequest& request, INT_PTR*) {
            ::SendMessage(::GetDlgItem(request.hwnd, IDC_CLOSE_THIS_ONLY), BM_CLICK, 0, 0);
            ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
            return false;
        });
        pSecond->SendMessage(WM_CLOSE);
        PumpUntilIdle();
    }
    ASSERT_EQ(m_pMgr->GetMainFrameCount(), 1);
    ASSERT_EQ(m_pMgr->GetMainFrameAt(0), m_pFrame);
    ASSERT_TRUE(m_pFrame->CreateFixedChild(1));
    ASSERT_TRUE(m_pFrame->ActivateChild(1, FALSE, FALSE));
    EXPECT_NE(m_pFrame->OpenPage("module://5?1501", 0), nullptr);
    ASSERT_TRUE(m_pFrame->ActivateChild(0, FALSE, FALSE));
    EXPECT_NE(m_pFrame->OpenPage("page://", 2), nullptr);
    EXPECT_NE(m_pFrame->GetActivePageView(), nullptr);
}

// A second window whose close box is clicked while one of its menus is open
// closes alone once the menu has gone, and the first stays whole.
TEST_F(MainFrameCommandsTest, ASecondWindowClosedWithOneOfItsMenusOpenGoesAloneOnceTheMenuHasGone)
{
    Run(6491);
    PumpUntilIdle();
    ASSERT_EQ(m_pMgr->GetMainFrameCount(), 2);
    CMainFrame* pSecond = m_pMgr->GetMainFrameAt(1);
    const HWND hSecond = pSecond->GetSafeHwnd();
    pSecond->SetForegroundWindow();
    PumpUntilIdle();
    CRect rcWindow;
    ::GetWindowRect(hSecond, &rcWindow);
    POINT ptClose = {0, 0};
    for (int y = rcWindow.top; y < rcWindow.top + 40 && ptClose.x == 0; ++y)
        for (int x = rcWindow.right - 1; x > rcWindow.right - 80 && ptClose.x == 0; --x)
            if (::SendMessage(hSecond, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE)
                ptClose = {x, y};
    ASSERT_NE(ptClose.x, 0) << "no close box";
    int nMenuAsks = 0;
    BOOL bCloseAsked = FALSE;
    BOOL bMenuGoneAtClose = FALSE;
    {
        CScopedModalResponder closeBoxThenOnlyThisWindow([&](const CModalRequest& request, INT_PTR* pResult) {
            if (request.kind == ZUL_MODAL_MENU) {
                *pResult = 0;
                if (nMenuAsks++ > 0)
                    return true;
                MoveMouseOnScreen(ptClose);
                ButtonOnScreen(WM_LBUTTONDOWN, ptClose);
                ButtonOnScreen(WM_LBUTTONUP, ptClose);
                return false;
            }
            if (request.kind == ZUL_MODAL_DIALOG && ::GetDlgItem(request.hwnd, IDC_CLOSE_THIS_ONLY) != NULL) {
                bCloseAsked = TRUE;
                bMenuGoneAtClose = !CXTPCommandBarsTracker::Get()->IsRunning();
                ::SendMessage(::GetDlgItem(request.hwnd, IDC_CLOSE_THIS_ONLY), BM_CLICK, 0, 0);
                ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
            }
            return false;
        });
        // A command-bar menu of the window, as 報價功能's or the trade button's.
        CMenu menu;
        ASSERT_TRUE(menu.CreatePopupMenu());
        menu.AppendMenu(MF_STRING, 6491, "開新視窗");
        menu.AppendMenu(MF_STRING, 6492, "複製目前視窗");
        EXPECT_EQ(CXTPCommandBars::TrackPopupMenu(&menu, 0, rcWindow.left + 200, rcWindow.top + 100, pSecond, NULL,
                      NULL, pSecond->GetCommandBars()),
            0u);
        PumpUntilIdle();
    }
    EXPECT_EQ(nMenuAsks, 1);
    EXPECT_TRUE(bCloseAsked);
    EXPECT_TRUE(bMenuGoneAtClose);
    EXPECT_FALSE(::IsWindow(hSecond));
    ASSERT_EQ(m_pMgr->GetMainFrameCount(), 1);
    ASSERT_EQ(m_pMgr->GetMainFrameAt(0), m_pFrame);
    ASSERT_TRUE(m_pFrame->ActivateChild(0, FALSE, FALSE));
    EXPECT_NE(m_pFrame->OpenPage("page://", 2), nullptr);
}

// The trade services' items of the menu bar are the frame manager's, as in
// the notification-icon menu: a service not connected offers only its login.
TEST_F(MainFrameCommandsTest, TheTradeServicesItemsFollowTheManagersRules)
{
    for (UINT nFirst : {0u, static_cast<UINT>(ID_TRADE_MENU_SERVICES - 1)}) {
        EXPECT_EQ(StateOf(ID_TRADE_LOGIN_FIRST + nFirst).nEnabled, 1) << nFirst;
        EXPECT_EQ(StateOf(ID_TRADE_LOGOUT_FIRST + nFirst).nEnabled, 0) << nFirst;
        EXPECT_EQ(StateOf(ID_TRADE_CHANGEPWD_FIRST + nFirst).nEnabled, 0) << nFirst;
    }
    Run(ID_TRADE_LOGOUT_FIRST);
    ASSERT_NE(GetMgrZK(), nullptr);
    EXPECT_EQ(GetMgrZK()->TradeConnState(0), 0);
}

// The account maintenance waits for the login connection.
TEST_F(MainFrameCommandsTest, TheAccountMaintenanceNeedsTheLoginConnection)
{
    EXPECT_EQ(StateOf(1937).nEnabled, 1);
    SetServerConnState(0);
    EXPECT_EQ(StateOf(1937).nEnabled, 0);
}

// Once the settings sheet closes with OK, the paths' user folder is the
// user's own while settings are kept by account, else the shared one.
TEST_F(MainFrameCommandsTest, TheSettingsSheetPutsThePathsInTheUsersOwnFolderByAccount)
{
    CStockMgr hub;
    hub.SetUserID("A01");
    g_pStockMgr = &hub;
    CSysParam* pParams = GetSysParam();
    const BOOL bSaved = pParams->GetSaveSettingByAcc();
    for (const BOOL bByAccount : {TRUE, FALSE}) {
        pParams->SetSaveSettingByAcc(bByAccount);
        CScopedModalResponder ok([](const CModalRequest& request, INT_PTR*) {
            if (auto* pSheet = dynamic_cast<CPropertySheet*>(CWnd::FromHandle(request.hwnd)))
                pSheet->PressButton(PSBTN_OK);
            return false;
        });
        Run(6418);
        EXPECT_EQ(GetAppPaths()->GetUserFolderName(), bByAccount ? "A01" : "") << bByAccount;
    }
    pParams->SetSaveSettingByAcc(bSaved);
    GetAppPaths()->SetUserFolderName("");
    g_pStockMgr = NULL;
}

// The stock pages are map 1104's entries, named as the configuration names
// them; each opens its address, a web one with the symbol's area filled in.
TEST_F(MainFrameCommandsTest, TheStockPagesPopupListsMap1104AndEachItemOpensItsPage)
{
    CXmlDoc doc;
    ASSERT_TRUE(doc.LoadString("<Configuration><Module><Map ID=\"1104\" Name=\"S\" Col=\"2\">"
                               "<Node Name=\"One\" Url=\"page://x\\One\"/><Node Name=\"Two\" Url=\"ohttp://host/two.htm\"/>"
                               "</Map></Module></Configuration>"));
    CMenuSet* pSet = GetZULXML()->GetMenuSet(1104);
    ASSERT_NE(pSet, nullptr);
    ASSERT_TRUE(pSet->LoadModules(doc));
    CXTPCommandBar* pMenuBar = m_pFrame->GetCommandBars()->GetMenuBar();
    CXTPControl* pFirst = pMenuBar->FindControl(xtpControlError, 7051, FALSE, TRUE);
    ASSERT_NE(pFirst, nullptr);
    CXTPCommandBar* pPopup = pFirst->GetParent();
    ASSERT_NE(pPopup, nullptr);
    for (int nPass = 0; nPass < 2; ++nPass) {
        m_pFrame->FillStockPagesPopup(pPopup);
        std::vector<CString> captions;
        for (int i = 0; i < pPopup->GetControlCount(); ++i)
            if (pPopup->GetControl(i)->GetID() >= 7051 && pPopup->GetControl(i)->GetID() <= 7076)
                captions.push_back(pPopup->GetControl(i)->GetCaption());
        EXPECT_EQ(captions, (std::vector<CString> {"One", "Two"}));
    }
    std::vector<std::string> launched;
    SetBrowserLauncher([&launched](const std::vector<std::string>& argv) {
        launched = argv;
        return TRUE;
    });
    Run(7052);
    ASSERT_FALSE(launched.empty());
    EXPECT_EQ(launched.back(), "http://host/two.htm");
    launched.clear();
    Run(7053);
    EXPECT_TRUE(launched.empty());
    SetBrowserLauncher(nullptr);
    pSet->RemoveAll();
    m_pFrame->FillStockPagesPopup(pPopup);
    EXPECT_FALSE(pFirst->IsVisible());

    const CString strWeb = "http://host/stock.htm?a=[ZULSTKPAGE.AREA]&s=[ZULSTKPAGE.SYMBOL]";
    EXPECT_EQ(m_pFrame->BuildStockPageAddress(strWeb, "NOSUCH.XX"), "http://host/stock.htm?a=A-CN&s=");
    EXPECT_EQ(m_pFrame->BuildStockPageAddress(strWeb, ""), "http://host/stock.htm?a=A-CN&s=");
    EXPECT_EQ(m_pFrame->BuildStockPageAddress("page://x\\P?[ZULSTKPAGE.SYMBOL]", "2330.TW"),
        "page://x\\P?[ZULSTKPAGE.SYMBOL]");
}

// The browser opens at the home address of the language pack, when the
// desktop names one (its own choice or the environment's list); without one
// the user is told, and nothing is started.
TEST_F(MainFrameCommandsTest, TheWebBrowserCommandOpensTheDesktopsBrowserOrSaysThereIsNone)
{
    const char* const kVars[] = {"BROWSER", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_DIRS"};
    std::vector<std::pair<std::string, std::string>> kept;
    for (const char* pszVar : kVars)
        if (const char* pszValue = std::getenv(pszVar))
            kept.emplace_back(pszVar, pszValue);
    const struct {
        const char* how;
        bool bDesktopChoice;
        const char* pszBrowserList;
        bool bOpens;
    } cases[] = {{"the desktop's choice", true, nullptr, true}, {"the environment's list", false, "firefox", true},
        {"none", false, nullptr, false}};
    for (const auto& c : cases) {
        zultest::CTempFolder xdg;
        std::filesystem::create_directories(xdg.File("applications"));
        if (c.bDesktopChoice) {
            std::ofstream(xdg.File("mimeapps.list")) << "[Default Applications]\nx-scheme-handler/https=zultest.desktop\n";
            std::ofstream(xdg.File("applications/zultest.desktop"))
                << "[Desktop Entry]\nType=Application\nName=T\nExec=true %u\n";
        }
        for (const char* pszVar : kVars)
            ::unsetenv(pszVar);
        for (const char* pszVar : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_DIRS"})
            ::setenv(pszVar, xdg.Path().c_str(), 1);
        if (c.pszBrowserList != nullptr)
            ::setenv("BROWSER", c.pszBrowserList, 1);
        std::vector<std::string> launched;
        SetBrowserLauncher([&launched](const std::vector<std::string>& argv) {
            launched = argv;
            return TRUE;
        });
        std::vector<CString> boxes;
        CScopedModalResponder responder(KeepBoxTexts(boxes));
        Run(6439);
        SetBrowserLauncher(nullptr);
        for (const char* pszVar : kVars)
            ::unsetenv(pszVar);
        for (const auto& var : kept)
            ::setenv(var.first.c_str(), var.second.c_str(), 1);
        const CString strHome = LoadResString(39999);
        if (c.bOpens) {
            ASSERT_FALSE(launched.empty()) << c.how;
            EXPECT_EQ(launched.back(), std::string(strHome)) << c.how;
            EXPECT_TRUE(boxes.empty()) << c.how;
        } else {
            EXPECT_TRUE(launched.empty()) << c.how;
            ASSERT_EQ(boxes.size(), 1u) << c.how;
            EXPECT_NE(boxes[0].Find(strHome), -1) << boxes[0].GetString();
        }
    }
}

// The navigator's address message opens its address; step 3 of the deferred
// steps leaves full screen unless the last display mode is to come back.
TEST_F(MainFrameCommandsTest, TheAddressMessageOpensItsAddressAndStepThreeSetsTheDisplayMode)
{
    std::vector<std::string> launched;
    SetBrowserLauncher([&launched](const std::vector<std::string>& argv) {
        launched = argv;
        return TRUE;
    });
    m_pFrame->SendMessage(0x5F4, reinterpret_cast<WPARAM>("ohttp://host/nav.htm"));
    SetBrowserLauncher(nullptr);
    ASSERT_FALSE(launched.empty());
    EXPECT_EQ(launched.back(), "http://host/nav.htm");
    EXPECT_EQ(m_pFrame->SendMessage(0x5C5), 0);

    m_pFrame->SetDispMode(1);
    ASSERT_EQ(m_pFrame->GetDispMode(), 1);
    GetSysParam()->SetLastTVMode(FALSE);
    m_pFrame->SendMessage(0x5B1, 3);
    EXPECT_EQ(m_pFrame->GetDispMode(), 0);
}

// The mini-mode window's requests: a text in the news popup, the popup
// closed, links through kind 51 (request 10 marks it as from mini mode), and
// the window closed.
TEST_F(MainFrameCommandsTest, TheMiniModeWindowsRequestsReachTheNewsPopupLinksAndClose)
{
    CNewsMessageBar* pNews = m_pFrame->GetNewsPopup();
    m_pFrame->SendMessage(0x40C, 2, reinterpret_cast<LPARAM>("a<b"));
    PumpUntilIdle();
    EXPECT_NE(pNews->GetPage().Find("a&lt;b"), -1);
    EXPECT_TRUE(pNews->GetDockFrame()->IsWindowVisible());
    m_pFrame->SendMessage(0x40C, 3);
    PumpUntilIdle();
    EXPECT_FALSE(pNews->GetDockFrame()->IsWindowVisible());

    struct {
        WPARAM nRequest;
        BOOL bFromMiniMode;
    } const cases[] = {{4, FALSE}, {10, TRUE}};
    for (const auto& c : cases) {
        m_pFrame->SetLinkFromMiniMode(FALSE);
        m_pFrame->SendMessage(0x40C, c.nRequest, reinterpret_cast<LPARAM>("2330"));
        EXPECT_EQ(m_pFrame->GetLinkKind(), 51) << c.nRequest;
        EXPECT_EQ(PostedCommands(), std::vector<UINT> {6473}) << c.nRequest;
        EXPECT_EQ(m_pFrame->IsLinkFromMiniMode(), c.bFromMiniMode) << c.nRequest;
        EXPECT_EQ(m_pMgr->GetDisplayMode(), 0);
    }

    Run(6264);
    ASSERT_TRUE(m_pMgr->CreateMainWindows(1, NULL));
    PumpUntilIdle();
    ASSERT_EQ(m_pMgr->GetMainFrameCount(), 2);
    CScopedModalResponder yes([](const CModalRequest&, INT_PTR* pResult) {
        *pResult = IDYES;
        return true;
    });
    m_pMgr->GetMainFrameAt(1)->SendMessage(0x40C, 0);
    PumpUntilIdle();
    EXPECT_EQ(m_pMgr->GetMainFrameCount(), 1);
}

// The news bar's settings dialog starts from the bar's settings; OK gives
// the bar the rows chosen, Cancel leaves them.
TEST_F(MainFrameCommandsTest, TheNewsBarSettingsReachTheBarOnlyWithOK)
{
    CNewsBarWnd* pBar = m_pFrame->GetNewsBar()->GetNewsBarWnd();
    pBar->GetSettings()->SetRows(CNewsBarModeData::MIN_ROWS + 1);
    struct {
        UINT nButton;
        int nRows;
    } const cases[] = {{IDCANCEL, CNewsBarModeData::MIN_ROWS + 1}, {IDOK, CNewsBarModeData::MIN_ROWS + 2}};
    for (const auto& c : cases) {
        int nShownSel = -1;
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
            CWnd* pDlg = CWnd::FromHandle(request.hwnd);
            nShownSel = static_cast<int>(pDlg->SendDlgItemMessage(1242, CB_GETCURSEL));
            pDlg->SendDlgItemMessage(1242, CB_SETCURSEL, 2);
            ::SendMessage(request.hwnd, WM_COMMAND, c.nButton, 0);
            return false;
        });
        Run(6254);
        EXPECT_EQ(nShownSel, 1) << c.nButton;
        EXPECT_EQ(pBar->GetSettings()->GetRows(), c.nRows) << c.nButton;
    }
}

// The login server's kinds 23 and 24 reach every window below the frame.
TEST_F(MainFrameCommandsTest, TheLoginServersRefreshAndColourKindsReachTheWindowsBelow)
{
    CCountingWnd spy;
    ASSERT_TRUE(spy.CreateEx(
        0, AfxRegisterWndClass(0), "", WS_CHILD, 0, 0, 10, 10, m_pFrame->GetStatusBar()->GetSafeHwnd(), NULL));
    for (int nKind : {23, 24}) {
        BYTE record[MUS_NOTIFY_RECORD_SIZE] = {};
        memcpy(record + MUS_NOTIFY_CMD_CODE_OFFSET, &nKind, sizeof(nKind));
        m_pFrame->SendMessage(WM_ZUL_LOGINNOTIFY, MUS_NOTIFY_COMMAND, reinterpret_cast<LPARAM>(record));
    }
    EXPECT_EQ(spy.Count(0x609), 1);
    EXPECT_EQ(spy.Count(0x604), 1);
}

// The spreadsheet links are refused here, and the user is told so once per
// command; the order dialog opens beside the window that asks.
TEST_F(MainFrameCommandsTest, SpreadsheetLinksTellTheUserAndTheOrderDialogOpens)
{
    std::vector<CString> boxes;
    {
        CScopedModalResponder answer(KeepBoxTexts(boxes));
        for (UINT nID : {6427u, 6428u, 6429u})
            Run(nID);
    }
    EXPECT_EQ(boxes, std::vector<CString>(3, LoadResString(47301)));

    Run(6265);
    PumpUntilIdle();
    CMiniOrderDlg* pDialog = m_pMgr->GetOrderDlg();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_TRUE(pDialog->IsWindowVisible());
}

// The mini window stands in the work area's corner and draws its quotes; its
// menu and its close box bring the main windows back.
TEST_F(MainFrameCommandsTest, TheMiniWindowShowsQuotesInTheCornerAndLeadsBack)
{
    const auto EnterMiniMode = [this] {
        m_pMgr->SetDisplayMode(1);
        IMiniWindow* pMini = m_pMgr->GetMiniWindow();
        EXPECT_NE(pMini, nullptr);
        EXPECT_FALSE(m_pFrame->IsWindowVisible());
        return pMini != nullptr ? pMini->GetHwnd() : HWND(NULL);
    };
    const auto ExpectNormalMode = [this](const char* pszHow) {
        EXPECT_EQ(m_pMgr->GetDisplayMode(), 0) << pszHow;
        EXPECT_EQ(m_pMgr->GetMiniWindow(), nullptr) << pszHow;
        EXPECT_TRUE(m_pFrame->IsWindowVisible()) << pszHow;
    };

    HWND hMini = EnterMiniMode();
    ASSERT_NE(hMini, nullptr);
    ASSERT_TRUE(::IsWindowVisible(hMini));
    CRect rc;
    ::GetWindowRect(hMini, &rc);
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(::GetMonitorInfo(::MonitorFromWindow(hMini, MONITOR_DEFAULTTOPRIMARY), &info));
    const CRect rcWork(info.rcWork);
    EXPECT_TRUE(rcWork.PtInRect(rc.TopLeft()) && rcWork.PtInRect(CPoint(rc.right - 1, rc.bottom - 1))) << "in the work area";
    EXPECT_GT(rc.left, rcWork.CenterPoint().x);
    EXPECT_GT(rc.top, rcWork.CenterPoint().y);
    ::RedrawWindow(hMini, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    PumpUntilIdle();
    CRect rcClient;
    ::GetClientRect(hMini, &rcClient);
    int nInk = 0;
    const COLORREF crBack = ZulWindowPixel(hMini, 1, 1);
    for (int y = 0; y < rcClient.Height(); ++y)
        for (int x = 0; x < rcClient.Width(); ++x)
            nInk += ZulWindowPixel(hMini, x, y) != crBack ? 1 : 0;
    EXPECT_GT(nInk, 200) << "the quotes' names and figures";

    std::vector<CString> items;
    {
        CScopedModalResponder firstItem([&items](const CModalRequest& request, INT_PTR* pResult) {
            if (request.kind != ZUL_MODAL_MENU)
                return false;
            for (int i = 0; i < ::GetMenuItemCount(request.menu); ++i) {
                char szText[64] = {};
                ::GetMenuString(request.menu, static_cast<UINT>(i), szText, sizeof(szText), MF_BYPOSITION);
                items.push_back(szText);
            }
            *pResult = static_cast<INT_PTR>(::GetMenuItemID(request.menu, 0));
            return true;
        });
        Click(hMini, 20, 20, WM_RBUTTONDOWN);
        PumpUntilIdle();
    }
    EXPECT_EQ(items, (std::vector<CString>{LoadResString(47292), "", LoadResString(47293)}));
    ExpectNormalMode("from its menu");

    hMini = EnterMiniMode();
    ASSERT_NE(hMini, nullptr);
    ::PostMessage(hMini, WM_SYSCOMMAND, SC_CLOSE, 0);
    PumpUntilIdle();
    ExpectNormalMode("by its close box");
}

// The trade module's workspace hides the page bars and the menu bar; every
// way there and back gives the page workspace the bars the user had shown,
// in either version.
TEST_F(MainFrameCommandsTest, TheTradeModuleAndBackGivesThePageWorkspaceItsBars)
{
    ASSERT_TRUE(m_pFrame->GetStatusBar()->GetTabCtrl().AddTab(-1, "trade module", 1, STATUSTAB_KIND_OWNCOLOR));
    ASSERT_TRUE(m_pFrame->CreateFixedChild(1));
    ASSERT_TRUE(m_pFrame->ActivateChild(0, FALSE, FALSE));
    ASSERT_EQ(m_pFrame->GetTabKindByID(1), 2);
    CXTPMenuBar* pMenuBar = m_pFrame->GetCommandBars()->GetMenuBar();
    auto shown = [this]() {
        std::vector<bool> flags;
        for (int nSlot = 0; nSlot < 14; ++nSlot)
            flags.push_back(m_pFrame->GetToolBarAt(nSlot) != nullptr && m_pFrame->GetToolBarAt(nSlot)->IsVisible());
        return flags;
    };
    auto activate = [this](int nChild) { m_pFrame->ActivateChild(nChild, FALSE, FALSE); };
    auto workspace = [this](int nChild) { m_pFrame->SwitchChildWorkspace(nChild, TRUE, TRUE); };
    CMutView tradeView;
    m_pFrame->SetTradeView(&tradeView);
    ASSERT_TRUE(m_pFrame->HasChildFrame(2));
    // The trade workspace shows the menu bar with its trade menus.
    struct {
        const char* pszPath;
        int nChild;
        std::function<void()> there;
        std::function<void()> back;
    } const paths[] = {
        {"activation", 1, [&] { activate(1); }, [&] { activate(0); }},
        {"status bar tab", 1, [&] { workspace(1); }, [&] { workspace(0); }},
        {"workspace commands", 1, [&] { Run(6461); }, [&] { Run(6460); }},
        {"switch keys", 1, [&] { Run(9255); }, [&] { Run(9254); }},
        {"活動報告", 1, [&] { Run(6470); }, [&] { Run(6460); }},
        {"trade workspace", 2, [&] { workspace(2); }, [&] { workspace(0); }},
        {"trade workspace keys", 2, [&] { Run(9256); }, [&] { Run(9254); }},
    };
    // Ctrl+F10's menu bar, then each bar the view menu shows.
    const int slots[] = {0, 1, 2, 7};
    for (int nType : {0, 1}) {
        m_pMgr->SetVerType(nType);
        for (const auto& path : paths) {
            for (int nSlot : slots) {
                SCOPED_TRACE(testing::Message() << "version " << nType << ", " << path.pszPath << ", slot " << nSlot);
                Run(6226);
                Run(6225);
                m_pFrame->GetToolBarAt(nSlot)->SetVisible(TRUE);
                const std::vector<bool> before = shown();
                path.there();
                PumpUntilIdle();
                ASSERT_EQ(m_pFrame->GetActiveChildID(), path.nChild);
                EXPECT_FALSE(m_pFrame->GetToolBarAt(nSlot)->IsVisible());
                EXPECT_EQ(pMenuBar->IsVisible() != FALSE, path.nChild == 2);
                path.back();
                PumpUntilIdle();
                ASSERT_EQ(m_pFrame->GetActiveChildID(), 0);
                EXPECT_TRUE(pMenuBar->IsVisible());
                EXPECT_EQ(shown(), before);
                m_pFrame->GetToolBarAt(nSlot)->SetVisible(FALSE);
            }
        }
    }
    m_pFrame->SetTradeView(nullptr);
}
