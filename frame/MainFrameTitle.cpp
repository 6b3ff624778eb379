/*
 * Composes the main window's caption and decides which commands work without a server connection.
 * OnUpdateFrameTitle collects the login, tab and trade state into one structure, and
 * BuildFrameTitle turns that into text. OnCommand and OnCmdMsg both ask IsOfflineCommand, so
 * running a command and updating its menu item follow the same list.
 */
#include "frame/MainFrame.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "outside/muTrade/DealMgr.h"
#include "pages/views/muView.h"
#include "servers/MgrZK2.h"
#include "servers/ServerModules.h"
#include "trade/workspace/MutView.h"

#include <iterator>

namespace {
// The login state is the index, so the order counts and the IDs do not simply ascend: state 3
// takes 37379 and state 5 takes 37377.
const UINT kLoginStateText[] = {37374, 37375, 37376, 37379, 37378, 37377};
const UINT kVersionLabel = 59401;
const UINT kLoginPending = 60110;
const UINT kSimulatedTrade = 60091;
const UINT kTradeModuleTab = 47451;
const UINT kNoTradeView = 38230;
const UINT kTradeLabel = 47393;
const UINT kMessageLabel = 37173;
const UINT kStateOff = 38991;
const UINT kStateConnecting = 38992;
const UINT kStateOn = 38993;
const UINT kCloseCommand = 57665;
const UINT kFutOptLoginCommand = 11069;
const UINT kRefreshCommand = 6203;
const UINT kMsgRefresh = 0x605;

// A state outside 0 to 5 gives an empty text, and the caption then shows nothing behind the colon.
CString TradeStateText(int nState)
{
    switch (nState) {
    case 0:
    case 5: return LoadResString(kStateOff);
    case 1:
    case 4: return LoadResString(kStateConnecting);
    case 2:
    case 3: return LoadResString(kStateOn);
    default: return CString();
    }
}

CString MessageStateText(int nState)
{
    if (nState == 0)
        return LoadResString(kStateOff);
    // Any state other than 0 and 1 reads as connecting.
    return LoadResString(nState == 1 ? kStateOn : kStateConnecting);
}
}

// The parts come in a fixed order: title, version, login state, then the tab if there is one, then
// the trade and message states if a trade manager exists. A login state outside the table leaves
// its brackets empty.
CString CMainFrame::BuildFrameTitle(const FRAMETITLESTATE& state)
{
    CString strLogin;
    // Until the start is finished the pending text replaces the login state, and the simulated
    // trade mark waits as well.
    if (!state.bInitDone)
        strLogin = LoadResString(kLoginPending);
    else if (state.nLoginState >= 0 && state.nLoginState < static_cast<int>(std::size(kLoginStateText)))
        strLogin = LoadResString(kLoginStateText[state.nLoginState]);
    if (state.bInitDone && state.bSimulatedTrade)
        strLogin += LoadResString(kSimulatedTrade);
    CString strText;
    // The tab is named only with at least two child frames. Kind 2 has a fixed name; kind 3 shows
    // the trade view's title, or a substitute text while that is empty.
    if (state.nChildCount >= 2 && (state.nActiveTabKind == 2 || state.nActiveTabKind == 3)) {
        CString strTab = state.nActiveTabKind == 2 ? LoadResString(kTradeModuleTab)
            : !state.strTradeViewTitle.IsEmpty()   ? state.strTradeViewTitle
                                                   : LoadResString(kNoTradeView);
        strText.Format("%s [%s %s][%s][%s]", (LPCTSTR)state.strTitle, (LPCTSTR)LoadResString(kVersionLabel),
            (LPCTSTR)state.strVersion, (LPCTSTR)strLogin, (LPCTSTR)strTab);
    } else {
        strText.Format("%s [%s %s][%s]", (LPCTSTR)state.strTitle, (LPCTSTR)LoadResString(kVersionLabel),
            (LPCTSTR)state.strVersion, (LPCTSTR)strLogin);
    }
    if (!state.bHasTradeMgr)
        return strText;
    CString strWithTrade;
    // Format must not write into a string that is also one of its arguments, hence the second
    // variable and the way back.
    strWithTrade.Format("%s [%s : %s]", (LPCTSTR)strText, (LPCTSTR)LoadResString(kTradeLabel),
        (LPCTSTR)TradeStateText(state.nTradeState));
    strText.Format("%s [%s : %s]", (LPCTSTR)strWithTrade, (LPCTSTR)LoadResString(kMessageLabel),
        (LPCTSTR)MessageStateText(state.nMsgState));
    return strText;
}

void CMainFrame::OnUpdateFrameTitle(BOOL)
{
    if (m_hWnd == NULL)
        return;
    FRAMETITLESTATE state;
    state.strTitle = GetTitle();
    IAppContext* pApp = GetAppContext();
    if (pApp != NULL) {
        state.strVersion = pApp->GetVersionText();
        state.bInitDone = pApp->IsAppInitDone();
    }
    state.nLoginState = GetServerConnState();
    state.nChildCount = GetChildFrameCount();
    state.nActiveTabKind = GetTabKindByID(GetActiveChildID());
    if (m_pTradeView != NULL)
        state.strTradeViewTitle = m_pTradeView->GetTitle();
    CMgrZK2* pTrade = GetMgrZK();
    state.bHasTradeMgr = pTrade != NULL;
    if (pTrade != NULL) {
        state.nTradeState = pTrade->GetConnState();
        // The state the message servers' last notice worked out, as the
        // status bar and the tray show it.
        CDealMgr* pDealMgr = DealMgr();
        // Without a deal manager the state is 0, which the caption shows as off.
        state.nMsgState = pDealMgr != NULL ? pDealMgr->GetMsgstate() : 0;
    }
    CString strText = BuildFrameTitle(state);
    CString strOld;
    GetWindowText(strOld);
    // An unchanged caption is not set again, which spares a repaint of the title bar.
    if (strOld != strText)
        SetWindowText(strText);
}

// The connection status (1920) is for a person who cannot connect as well.
BOOL CMainFrame::IsOfflineCommand(UINT nID)
{
    return nID == 1940 || nID == 1912 || nID == 1920 || (nID >= 6460 && nID <= 6468) || nID == 6203 || nID == 6469
        || nID == 6470 || nID == kCloseCommand;
}

// OnCmdMsg asks this only for commands that IsOfflineCommand has refused, so from there 7008, 6258
// and 7007 are the IDs that come out enabled.
BOOL CMainFrame::IsEnabledOffline(UINT nID)
{
    return nID == 7008 || nID == 1940 || nID == 6258 || nID == 1912 || nID == 1920 || nID == 7007;
}

BOOL CMainFrame::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT nID = LOWORD(wParam);
    // TRUE reports the command as handled, so a blocked one reaches no other handler.
    if (!IsServerConnected() && !IsOfflineCommand(nID))
        return TRUE;
    if (nID == kCloseCommand) {
        // Posted, so that closing begins after this command has returned.
        PostMessage(WM_CLOSE);
        return TRUE;
    }
    // 11069: the futures and options login of the active trade service.
    if (nID == kFutOptLoginCommand) {
        GetMgrZK()->LoginOtherAccountEx();
        return TRUE;
    }
    // Refresh: every window below the active page view takes it.
    if (nID == kRefreshCommand)
        if (CmuView* pView = GetActivePageView())
            pView->SendMessageToDescendants(kMsgRefresh, 0, 0, TRUE, TRUE);
    // Refresh does not end above: the base class routes it on to its usual handlers too.
    return CXTPMDIFrameWnd::OnCommand(wParam, lParam);
}

BOOL CMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // Without handler info the call is a real update of a menu item or button, not a search for a
    // handler. Answering it here keeps the regular update handlers from enabling the item while
    // the servers are away.
    if (nCode == static_cast<int>(CN_UPDATE_COMMAND_UI) && pExtra != NULL && pHandlerInfo == NULL
        && !IsOfflineCommand(nID)
        && !IsServerConnected()) {
        static_cast<CCmdUI*>(pExtra)->Enable(IsEnabledOffline(nID));
        return TRUE;
    }
    return CXTPMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
