/*
 * Turns server notifications into what the window shows and does: status bar panes, title, log
 * entries, menus and pages. OnLoginNotify is the hub: it unpacks a record, picks the step by
 * command code, and for a connection state first updates the status bar, then runs the login or
 * logout work, then tells the host application. News of a trade service other than the active one
 * refreshes the title and goes no further. The login and logout steps share m_bLoggedOut and the
 * pending shell command, so their order matters.
 */
#include "frame/MainFrame.h"

#include "base/AppContext.h"
#include "base/SysParam.h"
#include "frame/FrameMgr.h"
#include "frame/HostApp.h"
#include "frame/ShellCmdData.h"
#include "base/TextUtil.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/miniKWApp/miniKWApp.h"
#include "outside/muTrade/DealMgr.h"
#include "pages/ZULXML.h"
#include "pages/document/PageDocTemplate.h"
#include "pages/document/muDoc.h"
#include "servers/ServerModules.h"
#include "trade/workspace/TradePaneManager.h"
#include "servers/MgrBase.h"
#include "servers/MgrZn.h"
#include "html/MatchReportBarHost.h"

#include <cstdio>
#include <cstring>

namespace {
const CMULog s_log;
// Below the frame's client: a border on top.
const DWORD kStatusBarStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;
const int kStatusBarMinHeight = 22;
const UINT kNoticePeriod = 300;
const UINT kNoticeString = 43784;
const int kListsChangedCommand = 4;
const int kConnStateCommand = 18;
const int kAppInitCommand = 20;
const int kMenusChangedCommand = 19;
const int kRefreshCommand = 23;
const int kColorSetCommand = 24;
const UINT kMsgRefresh = 0x609;
const UINT kMsgColorSetChanged = 0x604;
// A raw state as command 18 carries it, not a STATUSCONN code; StatusCode translates between the
// two.
const int kLoggedInState = 2;
const UINT kMsgDeferredStep = 0x5B1;
const WPARAM kReopenHelpStep = 1;
const LPARAM kMsgServersLost = 205;
const UINT kMsgServersLostText = 38986;
const int kMessageLog = 1;

// A connection state as the status bar's panes take it.
int StatusCode(int nState)
{
    // The raw state is the index, so the order of the entries is fixed by the sender: 0 gives
    // STATUSCONN_LOGGEDOUT, 2 gives STATUSCONN_LOGGEDIN, and -1 or 6 falls outside and gives
    // STATUSCONN_NONE.
    static const int kCodes[] = {STATUSCONN_LOGGEDOUT, STATUSCONN_UNCHANGED, STATUSCONN_LOGGEDIN,
        STATUSCONN_CONNECTED, STATUSCONN_CONNECTING, STATUSCONN_DISCONNECTED};
    return nState >= 0 && nState < static_cast<int>(std::size(kCodes)) ? kCodes[nState] : STATUSCONN_NONE;
}
}

BOOL CMainFrame::CreateStatusBar()
{
    CXTPCommandBars* pCommandBars = GetCommandBars();
    // Without command bars the status bar is still made, with no font handed over and no theme
    // source attached.
    if (!m_wndStatusBar.Create(this, 1, kStatusBarStyle, AFX_IDW_STATUS_BAR,
            pCommandBars != NULL ? pCommandBars->GetPaintManager()->GetIconFont() : NULL))
        return FALSE;
    if (pCommandBars != NULL)
        m_wndStatusBar.SetCommandBars(pCommandBars);
    m_wndStatusBar.SetDrawDisabledText(TRUE);
    m_wndStatusBar.UseCommandBarsTheme(TRUE);
    m_wndStatusBar.SetMinHeight(kStatusBarMinHeight);
    m_wndStatusBar.SetNoticePeriod(kNoticePeriod);
    m_wndStatusBar.SetNoticeStringID(kNoticeString);
    // Passing the active service's own ID keeps UpdateConnectionStatus from dropping these first
    // states as foreign. The server connection is shown first, then the state CMgrZn holds, if
    // there is one.
    CString strService = m_pTradePaneManager != NULL ? m_pTradePaneManager->GetActiveTSID() : CString();
    UpdateConnectionStatus(GetServerConnState(), strService);
    if (CMgrZn* pMgrZn = GetMgrZn())
        UpdateConnectionStatus(pMgrZn->GetConnState(), strService);
    return TRUE;
}

// The title is refreshed before any check, so it follows even when there is no status bar or the
// service is foreign. A null service name counts as empty, which is never foreign.
void CMainFrame::UpdateConnectionStatus(int nState, LPCTSTR pszService)
{
    OnUpdateFrameTitle(TRUE);
    if (GetStatusBar() == NULL)
        return;
    CString strService = pszService != NULL ? pszService : "";
    if (IsForeignTradeService(strService))
        return;
    int nCode = StatusCode(nState);
    // Relies on the numeric order of the STATUSCONN constants: codes from LOGGEDIN to UNCHANGED
    // belong to the login pane and return without a log entry, the rest go to the connect pane and
    // are logged.
    if (nCode >= STATUSCONN_LOGGEDIN && nCode <= STATUSCONN_UNCHANGED) {
        m_wndStatusBar.UpdateLoginPane(nCode);
        // Logged in: the server's clock is known again.
        CFrameMgr* pFrameMgr = GetFrameMgr();
        if (nCode == STATUSCONN_LOGGEDIN && pFrameMgr != NULL)
            pFrameMgr->RefreshClocks(FALSE);
        return;
    }
    CString strTip;
    m_wndStatusBar.UpdateConnectPane(nCode, &strTip);
    // The log keeps a state once however many windows show it.
    if (CFrameMgr* pFrameMgr = GetFrameMgr()) {
        pFrameMgr->SetPendingCommLogText(nState, strTip);
        pFrameMgr->FlushPendingCommLogText();
    }
}

// Handles channel news only. Lost servers just add a line to the log; any other value makes the
// status bar pane work out the state and its text, which then go to the deal manager, the frame
// manager and the log.
LRESULT CMainFrame::OnMessageServerNotify(WPARAM wParam, LPARAM lParam)
{
    if (wParam != ZKM_NOTIFY_CHANNELS)
        return 0;
    CFrameMgr* pFrameMgr = GetFrameMgr();
    if (lParam == kMsgServersLost) {
        if (pFrameMgr != NULL)
            pFrameMgr->AddCommLogEntry(kMessageLog, LoadResString(kMsgServersLostText), 0);
        return 0;
    }
    if (GetStatusBar() == NULL)
        return 0;
    CString strTip;
    int nState = 0;
    // Fills strTip and nState, which everything below passes on, so it has to run first.
    m_wndStatusBar.UpdateMessageServerPane(&strTip, &nState);
    if (CDealMgr* pDealMgr = DealMgr())
        pDealMgr->SetMsgstate(nState);
    OnUpdateFrameTitle(TRUE);
    if (pFrameMgr != NULL) {
        pFrameMgr->ShowMsgServerState(nState, strTip);
        pFrameMgr->AddCommLogEntry(kMessageLog, strTip, 0);
    }
    return 0;
}

// Command 4 means the symbol lists changed; 18 carries "<state> <trade
// service id>"; 19 with a text means the menus changed; 23 and 24 are handed to the windows below.
LRESULT CMainFrame::OnLoginNotify(WPARAM wParam, LPARAM lParam)
{
    // The record is raw bytes whose layout the MUS_NOTIFY offsets describe; lParam may be null,
    // and then nothing is handled.
    const auto* pRecord = reinterpret_cast<const BYTE*>(lParam);
    if (wParam == MUS_NOTIFY_TSLOGIN && pRecord != NULL)
        OnTradeServiceLogin(pRecord);
    if (wParam != MUS_NOTIFY_COMMAND || pRecord == NULL)
        return 0;
    int nCommand = 0;
    // Copied rather than read through an int pointer, as the offset in the byte record need not be
    // aligned.
    memcpy(&nCommand, pRecord + MUS_NOTIFY_CMD_CODE_OFFSET, sizeof(nCommand));
    if (nCommand == kAppInitCommand) {
        OnAppInitDone();
        return 0;
    }
    // The length is capped at the end of the record, so a text that fills it without a terminating
    // zero is not read past its end. The sender must supply a full MUS_NOTIFY_RECORD_SIZE bytes.
    CString strText(reinterpret_cast<const char*>(pRecord + MUS_NOTIFY_CMD_TEXT_OFFSET),
        static_cast<int>(strnlen(reinterpret_cast<const char*>(pRecord + MUS_NOTIFY_CMD_TEXT_OFFSET),
            MUS_NOTIFY_RECORD_SIZE - MUS_NOTIFY_CMD_TEXT_OFFSET)));
    if (nCommand == kListsChangedCommand) {
        ReloadBarSymbolLists();
        RefreshBarSymbolLists();
        return 0;
    }
    if (nCommand == kMenusChangedCommand) {
        if (!strText.IsEmpty())
            RebuildMenus();
        return 0;
    }
    if (nCommand == kRefreshCommand) {
        // Reaches nested children too, but only those with a permanent MFC object. The inspect
        // pane and the mini window are sent the message separately below.
        SendMessageToDescendants(kMsgRefresh, 0, 0, TRUE, TRUE);
        if (m_pInspectPane != NULL)
            m_pInspectPane->SendMessage(kMsgRefresh);
        CFrameMgr* pMgr = GetFrameMgr();
        IMiniWindow* pMini = pMgr != NULL ? pMgr->GetMiniWindow() : NULL;
        if (pMini != NULL && pMini->GetHwnd() != NULL)
            ::SendMessage(pMini->GetHwnd(), kMsgRefresh, 0, 0);
        return 0;
    }
    if (nCommand == kColorSetCommand) {
        SendMessageToDescendants(kMsgColorSetChanged, 0, 0, TRUE, TRUE);
        return 0;
    }
    if (nCommand != kConnStateCommand)
        return 0;
    int nState = 0;
    char szService[64] = {};
    // The state alone is enough: "2 ABC" gives state 2 and service "ABC", "2" leaves the service
    // empty, and a text that doesn't start with a number is dropped. The width 63 leaves room for
    // the terminating zero in szService.
    if (sscanf(strText, "%d %63s", &nState, szService) < 1)
        return 0;
    UpdateConnectionStatus(nState, szService);
    if (IsForeignTradeService(szService))
        return 0;
    // Comes before the pending shell command, so that the command finds the menus and pages of the
    // new login in place.
    if (nState == kLoggedInState)
        OnLoggedIn();
    RunPendingShellCommand(nState);
    if (nState == 0) {
        m_nPendingNotice = 1;
        OnLoggedOut();
    }
    CFrameMgr* pFrameMgr = GetFrameMgr();
    // Told last, once the window has finished its own login or logout work; unlike the steps
    // above, this happens for every state.
    if (CHostApp* pHost = pFrameMgr != NULL ? pFrameMgr->GetHostApp() : NULL)
        pHost->NotifyLoginState(nState);
    if (nState == kLoggedInState) {
        CSysParam* pParam = GetSysParam();
        // Posted, not sent, so the step runs only after this notification has been handled.
        if (pParam != NULL && !pParam->GetLastPage())
            PostMessage(kMsgDeferredStep, kReopenHelpStep, 0);
    }
    return 0;
}

// An empty ID, or a window without a trade pane manager, counts as the window's own. IDs compare
// without regard to case, so "ab1" matches an active "AB1".
BOOL CMainFrame::IsForeignTradeService(const CString& strService) const
{
    return !strService.IsEmpty() && m_pTradePaneManager != NULL
        && strService.CompareNoCase(m_pTradePaneManager->GetActiveTSID()) != 0;
}

// The user's own menus and the trade module come with the login: the
// configuration reads them again and the bars and menus are built anew.
void CMainFrame::OnLoggedIn()
{
    m_bLoggedOut = FALSE;
    if (CZULXML* pXml = GetZULXML())
        pXml->Reload();
    CreateMenuBar();
    RebuildMenus();
    // The store of the pages is made at login: before the start-up is done
    // the active workspace keeps its page.
    IAppContext* pApp = GetAppContext();
    if (pApp != NULL && pApp->IsAppInitDone())
        EnsureActiveChildPage(TRUE);
    const int nTradeType = pApp != NULL ? pApp->GetTradeType() : 0;
    SetupMatchReportBar();
    // Trade types 0 and 4 keep the bar hidden whatever the user's setting says; with no
    // application context the type is 0, so it is hidden then too.
    ShowBar(GetMatchReportBar(), nTradeType != 0 && nTradeType != 4 && m_bShowMatchReportBar);
}

// A logout keeps the bars' layout and every page's changes without asking.
// A page that has no name yet cannot be saved unasked: it stays open with its
// changes, and closing the window asks for it.
void CMainFrame::OnLoggedOut()
{
    // SaveBarState applies its own check here: the layout is kept only if a tab of kind 1 is
    // active at logout.
    SaveBarState();
    for (CPageDocTemplate* pTemplate : {m_pPageTemplate.get(), m_pTradePageTemplate.get()}) {
        if (pTemplate == NULL)
            continue;
        // GetNextDoc moves the position on before the document is looked at, so skipping one with
        // continue cannot stall the loop.
        for (POSITION pos = pTemplate->GetFirstDocPosition(); pos != NULL;) {
            auto* pDoc = dynamic_cast<CmuDoc*>(pTemplate->GetNextDoc(pos));
            // Passes over documents without changes, those that aren't pages, and new pages, whose
            // save would have to ask for a name.
            if (pDoc == NULL || pDoc->GetModifiedLevel() == 0 || !pDoc->IsPageAddress() || pDoc->IsNewPage())
                continue;
            // System pages have their own way of saving. A failure is only logged, and the
            // remaining pages still get their turn.
            BOOL bSaved = pDoc->IsSystemPageAddress() ? pDoc->SaveSystemPage() : pDoc->DoFileSave();
            if (!bSaved)
                s_log(MULOG_LEVEL_ERROR).Write("CMainFrame::OnLoggedOut() page not saved: %s",
                    pDoc->GetAddress().GetString());
        }
    }
    // Set once the saving is over; OnLoggedIn clears it again.
    m_bLoggedOut = TRUE;
}

// The start-up is done: the app reads its state anew, and the last pages or
// the home page open.
void CMainFrame::OnAppInitDone()
{
    // Comes first, so that the steps below work with the application's new state.
    if (IAppContext* pApp = GetAppContext())
        pApp->UpdateAppInitState();
    LoadSalesMenuType();
    // Asked for before EnsureActiveChildPage, so that the last pages are requested before the
    // active workspace is made to have a page.
    RequestLastPages();
    EnsureActiveChildPage(TRUE);
}

// A showing notice goes before the system's own command runs.
void CMainFrame::OnSysCommand(UINT nID, LPARAM lParam)
{
    if (m_wndStatusBar.GetSafeHwnd() != NULL && m_wndStatusBar.IsNoticeShowing())
        m_wndStatusBar.CancelNotice();
    CXTPMDIFrameWnd::OnSysCommand(nID, lParam);
}

void CMainFrame::OnFirstTradeWorkspace()
{
    if (m_wndStatusBar.GetSafeHwnd() == NULL)
        return;
    // A negative ID means that no tab of kind 3 exists. Otherwise the tab's command is its ID
    // added to 6460: tab 2 sends 6462.
    int nID = m_wndStatusBar.GetTabCtrl().FindKind3TabID();
    if (nID >= 0)
        SendMessage(WM_COMMAND, 6460 + nID);
}

void CMainFrame::OnTradeModuleWorkspace()
{
    // Switches to child 1 only if the status bar reports a kind other than 0 for it.
    if (m_wndStatusBar.GetSafeHwnd() != NULL && m_wndStatusBar.GetTabKindByID(1) != 0)
        SwitchChildWorkspace(1, TRUE, TRUE);
}

void CMainFrame::OnUpdateTradePaneToggle(CCmdUI* pCmdUI)
{
    if (m_wndStatusBar.GetSafeHwnd() != NULL)
        m_wndStatusBar.OnUpdateTradePaneToggle(pCmdUI);
}

void CMainFrame::OnTradePaneToggle(UINT nID)
{
    CTradePaneToggleWnd& toggle = m_wndStatusBar.GetTradePaneToggle();
    // Forwards the command to the toggle window, which handles it itself; both the bar and the
    // toggle must have been created.
    if (m_wndStatusBar.GetSafeHwnd() != NULL && toggle.GetSafeHwnd() != NULL)
        toggle.SendMessage(WM_COMMAND, nID);
}

// The command a second start handed over while logged out waits for the
// login; a logout drops it.
void CMainFrame::RunPendingShellCommand(int nState)
{
    if (nState == kLoggedInState) {
        // Copied and cleared before it runs, so a further login notice arriving meanwhile cannot
        // start it a second time. Only type 1 is run; any other type is dropped here as well.
        // States other than login and logout leave the command waiting.
        CShellCmdData cmd = GetPendingShellCmd();
        ClearPendingShellCmd();
        CFrameMgr* pFrameMgr = GetFrameMgr();
        if (cmd.m_nType == 1 && pFrameMgr != NULL)
            pFrameMgr->RunShellCommand(&cmd);
    } else if (nState == 0) {
        ClearPendingShellCmd();
    }
}
