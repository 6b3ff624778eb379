/*
 * Handles the main window's menu and key commands, mostly by passing them on: to the login server
 * through MUSCall, to the frame manager as WM_COMMAND, or to the active page view and its panes.
 * Ranges of command ids share one handler, which gets its argument by subtracting a base from the
 * id, and the matching update handler adds the base back to set the check mark. Colour changes are
 * kept in members of the window and then sent round to the child windows. Escape and the pane
 * commands start from the active page view and do nothing without one.
 */
#include "frame/MainFrame.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/ModalGuard.h"
#include "charts/tools/ToolMgr.h"
#include "frame/FrameMgr.h"
#include "frame/FrameService.h"
#include "frame/MUToolBar.h"
#include "html/AppSettings.h"
#include "html/NewsMessageBar.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/miniKWApp/miniKWApp.h"
#include "pages/views/muView.h"
#include "pages/windows/PageViewWnd.h"
#include "quotedata/StockMgr.h"
#include "quotedata/SymbolListComboPair.h"
#include "servers/MgrZn.h"
#include "servers/ServerModules.h"
#include "tools/AlertTextPane.h"

namespace {

const UINT kMsgColorSetChanged = 0x604;
const UINT kMsgKindToColorScheme = 0x60B;
const UINT kMsgPopupSymbol = 0x5A5;
const int kFirstColorSet = 6401;
const int kFirstMatchColorSet = 6287;
const int kFirstLoginServerCall = 6412;
// The login server's request that every window reload the symbol lists.
const int kListsChangedCall = 4;
const int kFirstModulePage = 6275;
const int kLastModulePage = 6281;
const UINT kFutPasswordCommand = 1936;
const int kLoginModeNoCalls = 2;
const UINT kClosePreviewCommand = 0xE300;
const UINT kRestorePaneCommand = 6206;
const UINT kHistoryBackCommand = 6201;
const UINT kPaneMenuCommand = 6252;
const UINT kNewWindowCommand = 6491;

} // namespace

void CMainFrame::OnColorSetCommand(UINT nID)
{
    // The command id carries the choice: 6401 gives set 0 and 6403 gives set 2. OnUpdateColorSet
    // turns it back into an id to find the item to check.
    m_nColorSet = static_cast<int>(nID) - kFirstColorSet;
    if (m_pColorSet != NULL) {
        m_pColorSet->SetStyle(m_nColorSet);
        m_pColorSet->SelectStyle(m_nColorSet);
    }
    // The style is already selected here, so windows that read the colours while handling the
    // message get the new ones.
    SendMessageToDescendants(kMsgColorSetChanged, 0, 0, TRUE, TRUE);
    // A window that only takes the new colours paints them once it is asked to.
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    CFrameMgr* pMgr = GetFrameMgr();
    IMiniWindow* pMini = pMgr != NULL ? pMgr->GetMiniWindow() : NULL;
    // The mini window belongs to the frame manager and gets a message of its own, as do the frame
    // service and the alert pane below.
    if (pMini != NULL && pMini->GetHwnd() != NULL)
        ::SendMessage(pMini->GetHwnd(), kMsgColorSetChanged, 0, 0);
    if (m_pFrameService != NULL)
        m_pFrameService->NotifyColorSetChanged();
    if (m_pAlertInspectPane != NULL)
        m_pAlertInspectPane->PostMessage(kMsgColorSetChanged);
}

void CMainFrame::OnUpdateColorSet(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(static_cast<int>(pCmdUI->m_nID) == m_nColorSet + kFirstColorSet);
}

// The scheme of kind-2 workspaces: the dark one or the light one over the user's set.
void CMainFrame::OnMatchColorSetCommand(UINT nID)
{
    m_nMatchColorSet = static_cast<int>(nID) - kFirstMatchColorSet;
    // The colours for the current tab's kind are chosen first, since the descendants are told of
    // the change right after.
    SelectColorsForKind(GetTabKindByID(GetActiveChildID()));
    SendMessageToDescendants(kMsgKindToColorScheme, 0, 0, TRUE, TRUE);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void CMainFrame::OnUpdateMatchColorSet(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(static_cast<int>(pCmdUI->m_nID) == m_nMatchColorSet + kFirstMatchColorSet);
}

void CMainFrame::OnUpdateReportPageCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

void CMainFrame::OnEditSymbolLists()
{
    // The guard is a local so that it lives until the function returns, which covers the whole
    // time the dialog is open. It is made before CanShowModal is asked.
    CModalGuard guard;
    // The tests run left to right, so the dialog opens only when a modal one is allowed and the
    // stock manager exists. If it returns FALSE, nothing is refilled and no server call is made.
    if (!CModalGuard::CanShowModal(this) || g_pStockMgr == NULL || !g_pStockMgr->DoSymbolListUI(GetSafeHwnd()))
        return;
    for (int nSlot = 0; nSlot < 10; ++nSlot)
        if (CMUToolBar* pBar = GetToolBarAt(nSlot))
            if (CSymbolListComboPair* pPicker = pBar->GetListPicker())
                pPicker->FillItems(pPicker->GetGroupCombo(), TRUE);
    // The panes showing a changed list and the navigator reload it.
    MUSCall("", -1, kListsChangedCall, "");
}

void CMainFrame::OnEditTitleLists()
{
    CModalGuard guard;
    if (CModalGuard::CanShowModal(this) && g_pStockMgr != NULL)
        g_pStockMgr->DoTitleListUI(GetSafeHwnd());
}

void CMainFrame::OnLoginServerCall(UINT nID)
{
    // The ids map onto call numbers from 6 up: 6412 sends 6, 6414 sends 8 and 6425 sends 19.
    MUSCall("", -1, static_cast<int>(nID) - kFirstLoginServerCall + 6, "");
}

void CMainFrame::OnUpdateLoginServerCall(CCmdUI* pCmdUI)
{
    UINT nID = pCmdUI->m_nID;
    BOOL bEnable = TRUE;
    // Two of the calls need just a server connection and two also depend on the login type; the
    // other ids stay enabled.
    if (nID == 6414 || nID == 6416)
        bEnable = IsServerConnected();
    else if (nID == 6417 || nID == 6425)
        bEnable = IsLoginServerCallAllowed();
    pCmdUI->Enable(bEnable);
}

BOOL CMainFrame::IsLoginServerCallAllowed() const
{
    CAppSettings* pSettings = GetAppSettings();
    // Missing settings count as allowed, but the connection is needed in either case.
    return (pSettings == NULL || pSettings->GetLoginType() != kLoginModeNoCalls) && IsServerConnected();
}

void CMainFrame::OnFutPasswordCommand()
{
    if (CFrameMgr* pMgr = GetFrameMgr())
        pMgr->SendMessage(WM_COMMAND, kFutPasswordCommand);
}

void CMainFrame::OnPopupSymbolAlert()
{
    // SendMessage returns after the manager has handled the text, so the buffer can be emptied
    // afterwards. It is emptied even when there is no manager.
    if (CFrameMgr* pMgr = GetFrameMgr())
        pMgr->SendMessage(kMsgPopupSymbol, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(m_strPopupSymbolText)));
    m_strPopupSymbolText.Empty();
}

void CMainFrame::OnLoginServerInfo()
{
    MUSCall("", -1, 21, "");
}

void CMainFrame::OnUpdateLoginServerInfo(CCmdUI* pCmdUI) { pCmdUI->Enable(MUSIsLogin()); }

void CMainFrame::OnModulePageCommand(UINT nID)
{
    SwitchChildWorkspace(1, FALSE, TRUE);
    CString strUrl;
    strUrl.Format("module://%d", static_cast<int>(nID) - 6267);
    OpenUrl(strUrl, 0);
    RedrawWindow(NULL, NULL, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CMainFrame::OnUpdateModulePage(CCmdUI* pCmdUI)
{
    BOOL bEnable = TRUE;
    // Just the last module page depends on the trade type. Without an application context the type
    // counts as 0, which disables it.
    if (pCmdUI->m_nID == static_cast<UINT>(kLastModulePage)) {
        IAppContext* pApp = GetAppContext();
        int nType = pApp != NULL ? pApp->GetTradeType() : 0;
        bEnable = nType == 1 || nType == 2 || nType == 4;
    }
    pCmdUI->Enable(bEnable);
}

void CMainFrame::OnFrameMgrCommand(UINT nID)
{
    if (CFrameMgr* pMgr = GetFrameMgr())
        pMgr->SendMessage(WM_COMMAND, nID);
}

void CMainFrame::OnUpdateFrameMgrCommand(CCmdUI* pCmdUI)
{
    CFrameMgr* pMgr = GetFrameMgr();
    // Given a value here because the test below skips IsSystemCommandEnabled when there is no
    // manager, and SetCheck still reads it.
    BOOL bChecked = FALSE;
    pCmdUI->Enable(pMgr != NULL && pMgr->IsSystemCommandEnabled(pCmdUI->m_nID, &bChecked));
    pCmdUI->SetCheck(bChecked);
}

// The feed's refresh dialog belongs to the window that asked.
void CMainFrame::OnFeedDialogCommand()
{
    if (CMgrZn* pFeed = GetMgrZn())
        pFeed->ShowRefreshDialog(this);
}

void CMainFrame::SetStatusText(const CString& str)
{
    SetMessageText(str);
}

BOOL CMainFrame::IsLoggedIn() const
{
    return g_pStockMgr != NULL && MUSIsLogin();
}

// Escape undoes the nearest thing first: the preview, a zoomed pane, a shown
// popup or inspector, a rotation, then whatever the page itself does with it.
void CMainFrame::OnEscapeCommand()
{
    CmuView* pView = GetActivePageView();
    // The content window is fetched only when the view has content; without it Escape does
    // nothing, even if a popup is showing.
    CChildViewWnd* pContent = pView != NULL && pView->HasContent() ? pView->GetContentWnd() : NULL;
    if (pContent == NULL)
        return;
    if (pView->IsPrintPreview()) {
        // Posted, not sent, so this handler has returned before the preview is closed.
        PostMessage(WM_COMMAND, kClosePreviewCommand);
        return;
    }
    // While a chart tool is selected, a zoomed pane is not restored and Escape goes on to the
    // later cases.
    if (pView->IsContentZoomed() && (m_pToolMgr == NULL || m_pToolMgr->GetCurrentToolID() == 0)) {
        pView->PostMessage(WM_COMMAND, kRestorePaneCommand);
        return;
    }
    if (m_pNewsPopup != NULL && m_pNewsPopup->IsWindowVisible()) {
        HideNewsPopup();
        return;
    }
    if (m_pInspectPane != NULL && m_pInspectPane->IsWindowVisible()) {
        m_pInspectPane->PostMessage(WM_CLOSE);
        return;
    }
    if (IsPageRotationRunning()) {
        StopPageRotation();
        return;
    }
    // The page gets the key itself, and going back in the history is the fallback when it does not
    // take it.
    if (!pContent->HandleKey(VK_ESCAPE))
        PostMessage(WM_COMMAND, kHistoryBackCommand);
}

// 6252 opens the active pane's context menu at its corner; 6261 is the pane's.
void CMainFrame::OnActivePaneCommand(UINT nID)
{
    CmuView* pView = GetActivePageView();
    CPageViewWnd* pPages = pView != NULL ? pView->GetPageViewWnd() : NULL;
    CWnd* pPane = pPages != NULL ? pPages->GetActivePaneWnd() : NULL;
    if (pPane == NULL || pPane->GetSafeHwnd() == NULL)
        return;
    if (nID == kPaneMenuCommand) {
        CRect rc;
        pPane->GetWindowRect(&rc);
        // WM_CONTEXTMENU carries screen coordinates, which is what GetWindowRect gives, so the
        // corner needs no conversion.
        pPane->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pPane->GetSafeHwnd()), MAKELPARAM(rc.left, rc.top));
    } else {
        pPane->SendMessage(WM_COMMAND, nID);
    }
}

void CMainFrame::OnNewMainWindowCommand(UINT nID)
{
    if (CFrameMgr* pMgr = GetFrameMgr())
        pMgr->CreateMainWindows(nID == kNewWindowCommand ? 1 : 2, this);
}
