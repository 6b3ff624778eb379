/*
 * Connects the main window with trading: the trade panes and their report, the bar of trade
 * groups, and commands that arrive as text, messages or quotes. Commands for the trade view end in
 * SelectGroupDoc, which brings up a group and a tab; the active view is then cast to the class
 * that can take the order. Login and logout refresh accounts, panes, buttons and menus of the
 * active service. Orders, symbols and strategy packs travel as raw pointers in messages, and the
 * receiving handler must free them or pass them on.
 */
#include "frame/MainFrame.h"

#include "base/TradeLayoutKeys.h"
#include "servers/MgrZn.h"
#include "frame/FrameMgr.h"
#include "frame/GroupBarTheme.h"
#include "frame/GroupTabTheme.h"
#include "frame/KWPane.h"
#include "frame/KWPaneManager.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/ZKProxy2/ZKObj.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/muStock/StockKey.h"
#include "quotedata/StockMgr.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/StrategyPack.h"
#include "outside/muTrade/TradeUtility.h"
#include "pages/views/muView.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneWnd.h"
#include "panes/option/strategy/ViewStrategyDeal.h"
#include "panes/reports/TradeReportPane.h"
#include "servers/ServerModules.h"
#include "trade/workspace/MutView.h"
#include "trade/views/ViewTrade.h"
#include "trade/views/ViewTradeM.h"
#include "trade/viewbase/ViewTitleBase.h"
#include "trade/workspace/TradeLayout.h"
#include "trade/TradeMessages.h"
#include "trade/workspace/TradePane.h"
#include "trade/workspace/TradePaneManager.h"

#include <cstring>
#include <memory>

namespace {
const CMULog s_log;
const UINT kGroupBarID = 1013;
const UINT kMenuBarID = 1;
// Group documents have the IDs 500 to 514, and a group index is the ID less 500: document 501 is
// group 1.
const int kFirstGroupDoc = 500;
const int kLastGroupDoc = 514;
const UINT kShowTradeTab = 6469;
const UINT kTradeCommand11069 = 11069;
// The login server's trade login record: the service id, then its flag.
const size_t kLoginRecordTSIDSize = MUS_TSLOGIN_TSID_SIZE;
const int kTradeLoggedIn = 2;
const UINT kSendOrder = 7125;
const UINT kNavigatorCollapse = 741;
// Indexed by the bar number, which SaveTradeBarProp and LoadTradeBarProp limit to 0 to 2.
const char* const kBarSections[] = {"OrderBarProp", "ReportBarProp", "ReportBarTradeModeProp"};

// The service-type bits a trade service must have for the group's button.
DWORD GroupServiceBits(int nGroup)
{
    // One common bit is enough, since callers test for a non-zero AND: 14 accepts a service with
    // 2, 4 or 8.
    switch (nGroup) {
    case 0:
    case 4:
    case 5:
    case 6:
        return 1;
    case 1:
    case 2:
    case 7:
        return 14;
    case 9:
    case 10:
        return 16;
    case 11:
        return 32;
    case 12:
        return 64;
    default:
        // Zero leaves a button's visibility alone in ShowGroupButtons, whereas the checks of the
        // current and the starting group treat it as not served.
        return 0;
    }
}

// The group and its fallback (-1 for none) of a Q or F command.
void ChooseGroup(int nTradeType, int nSubType, int& nGroup, int& nFallback)
{
    nFallback = -1;
    switch (nTradeType) {
    case 0:
        // Sub types 1 and 2 have groups of their own, 5 and 4. If the layout lacks that document,
        // ExecuteTradeCommand tries group 0 instead.
        nGroup = nSubType == 1 ? 5 : nSubType == 2 ? 4 : 0;
        if (nGroup != 0)
            nFallback = 0;
        break;
    case 4:
        nGroup = 9;
        break;
    case 5:
        nGroup = 11;
        break;
    case 1:
    case 2:
    case 3:
    case 6:
        nGroup = 1;
        break;
    default:
        nGroup = 0;
        break;
    }
}

// The bits are tested in the order 2, 4, 1, so flags 3 give kind 3 and flags 5 give kind 1; no
// known bit gives kind 2. SelectGroupDocView turns the kind into one of the document's view
// points.
int ViewKindOfFlags(int nFlags)
{
    if (nFlags & 2)
        return 3;
    if (nFlags & 4)
        return 1;
    if (nFlags & 1)
        return 0;
    return 2;
}

// "x,y" of a view point or a size; (nMissing, nMissing) when it is missing.
// A group document of the window's active trade service; empty without one.
pugi::xml_node FindTradeGroupDoc(CMainFrame* pFrame, int nDocID)
{
    CTradeLayout* pLayout = GetTradeLayout(pFrame, "");
    return pLayout != NULL ? pLayout->FindGroupDoc(nDocID) : pugi::xml_node();
}

// "501,3" gives x 501 and y 3. Without a comma both parts take nMissing, and a part that is not a
// number becomes 0 through atoi.
CPoint ReadPoint(pugi::xml_node node, const char* pszName, int nMissing = -1)
{
    CString strValue = node.attribute(pszName).as_string("");
    int nComma = strValue.Find(',');
    if (nComma < 0)
        return CPoint(nMissing, nMissing);
    return CPoint(atoi(strValue.Left(nComma)), atoi(strValue.Mid(nComma + 1)));
}

// The trade view's active tab as a view of class T; NULL when it is another.
template <class T>
T* ActiveViewAs(CMutView* pTradeView)
{
    // FromHandlePermanent makes no temporary wrapper, so a window without an MFC object gives
    // NULL, and the cast passes that on.
    return pTradeView != NULL ? dynamic_cast<T*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd())) : NULL;
}

// Frees what a trade message hands over, for one the window will not handle.
void FreeTradePost(const MSG& msg)
{
    // The message, and for trade commands the code in wParam, tells which class lParam points to.
    // The casts must match those in the handlers, because deleting through a wrong type is
    // undefined.
    switch (msg.message) {
    case WM_ZUL_TRADECOMMAND:
        switch (static_cast<int>(msg.wParam)) {
        case TRADECODE_SYMBOL:
            delete reinterpret_cast<CTradeSymbolRecord*>(msg.lParam);
            break;
        case TRADECODE_ORDER:
            delete reinterpret_cast<COrder*>(msg.lParam);
            break;
        case TRADECODE_VIEWKIND:
            delete reinterpret_cast<CTradeViewKind*>(msg.lParam);
            break;
        default:
            break;
        }
        break;
    case WM_ZUL_TRADEORDER:
        delete reinterpret_cast<COrder*>(msg.lParam);
        break;
    case WM_ZUL_STRATEGYLEGS:
        delete reinterpret_cast<CStrategyPackVector*>(msg.lParam);
        break;
    case WM_ZUL_MULTIORDERS:
        // A list goes through DeleteOrderList here just as in OnMultiOrders, not through a plain
        // delete.
        DeleteOrderList(reinterpret_cast<CPtrArray*>(msg.lParam));
        break;
    default:
        break;
    }
}
}

// Trade panes.

BOOL CMainFrame::CreateTradePaneManager()
{
    // The old manager must write its bar state now, since the assignment below destroys it.
    if (m_pTradePaneManager != NULL)
        m_pTradePaneManager->SaveBarState();
    m_pTradePaneManager = std::make_unique<CTradePaneManager>();
    // While this is set, OnDockingPaneNotify does not make the report dialog for a pane that shows
    // during installation; that is left to the end of this method.
    m_bInstallingTradePanes = TRUE;
    const BOOL bInstalled = m_pTradePaneManager->InstallTradePanes(this);
    m_bInstallingTradePanes = FALSE;
    if (!bInstalled)
        return FALSE;
    if (CXTPCommandBars* pBars = GetCommandBars()) {
        if (CXTPImageManager* pImages = pBars->GetImageManager()) {
            // The command bars go on using the same image manager, so the pane manager gets a
            // reference of its own.
            pImages->InternalAddRef();
            m_pTradePaneManager->SetImageManager(pImages);
        }
    }
    if (m_pTradePaneManager->FindPaneByID(TRADEPANE_FIRST_ID) != NULL)
        m_pTradePaneManager->SetActivePane(TRADEPANE_FIRST_ID);
    // The report dialog is made when its pane first shows: now only for a
    // pane shown from the start, or to go over to this manager's pane.
    auto* pReport = DYNAMIC_DOWNCAST(CTradePane, m_pTradePaneManager->FindPaneByID(TRADEPANE_REPORT_ID));
    if (pReport != NULL && (m_pTradeReport != NULL || m_pTradePaneManager->IsPaneVisible(pReport)))
        AttachTradeReport(pReport);
    CMainStatusBar* pStatus = GetStatusBar();
    // FALSE at this point means only that the status bar or its toggle is missing; the panes are
    // installed all the same.
    return pStatus != NULL && pStatus->CreateTradePaneToggle(m_pTradePaneManager.get());
}

// The report dialog outlives a pane manager that is made anew.
void CMainFrame::AttachTradeReport(CTradePane* pPane)
{
    if (m_pTradeReport == NULL)
        m_pTradeReport = std::make_unique<CTradeReportPane>(m_pTradePaneManager.get());
    // An existing dialog still refers to the manager it was made with, so it is pointed to the
    // current one before the pane takes it.
    m_pTradeReport->SetManager(m_pTradePaneManager.get());
    if (!pPane->CreateReportDialog(*m_pTradeReport, this)) {
        // A dialog that could not be created is dropped, and a later call starts with a new one.
        m_pTradeReport.reset();
        return;
    }
    // The dialog may be made long after the login, so it is given the active service's present
    // state here instead of waiting for the next change.
    const CString strTSID = m_pTradePaneManager->GetActiveTSID();
    m_pTradeReport->SetServiceState(strTSID, DealMgr()->TradeConnState(ZKPFindTS(strTSID)) != 0);
    m_pTradeReport->ApplyDockLayout();
}

void CMainFrame::DestroyTradePanes()
{
    // The toggles hold the trade panes' manager, which goes first.
    if (m_wndStatusBar.GetSafeHwnd() != NULL)
        m_wndStatusBar.DestroyTradePaneToggle();
    if (m_pTradePaneManager != NULL)
        m_pTradePaneManager->SaveBarState();
    // The window goes while the object is still whole; messages sent during its destruction would
    // otherwise meet a half destroyed object.
    if (m_pTradeReport != NULL)
        m_pTradeReport->DestroyWindow();
    m_pTradeReport.reset();
}

BOOL CMainFrame::SaveTradeBarProp(int nBar, BOOL bVisible, int nDirection)
{
    if (nBar < 0 || nBar > 2)
        return FALSE;
    // The direction is written only if the visibility could be saved.
    return m_config.SaveInt(kBarSections[nBar], "Visible", bVisible)
        && m_config.SaveInt(kBarSections[nBar], "Direction", nDirection);
}

// A bar number outside 0 to 2 changes nothing. Without a saved visibility bar 1 counts as hidden,
// while bars 0 and 2 leave the caller's value alone, so the caller must set it beforehand. Either
// pointer may be NULL.
void CMainFrame::LoadTradeBarProp(int nBar, int* pbVisible, int* pnDirection)
{
    if (nBar < 0 || nBar > 2)
        return;
    // The value -1 marks a missing entry, as a saved visibility is 0 or another BOOL value.
    int nVisible = m_config.LoadInt(kBarSections[nBar], "Visible", -1);
    if (pbVisible != NULL) {
        if (nVisible != -1)
            *pbVisible = nVisible;
        else if (nBar == 1)
            *pbVisible = 0;
    }
    if (pnDirection != NULL)
        *pnDirection = m_config.LoadInt(kBarSections[nBar], "Direction", xtpPaneDockBottom);
}

BOOL CMainFrame::SaveTradeAppProperty(const CString& strProperty)
{
    return m_config.SaveString("TradeAppProp", "Property", strProperty);
}

void CMainFrame::LoadTradeAppProperty(CString& strProperty)
{
    strProperty = m_config.LoadString("TradeAppProp", "Property", "");
}

// Handles two notifications: a pane being shown, where missing content is created on demand, and
// an action on a pane, which may be cancelled. The results 1 and 0 tell whether it was dealt with
// here.
LRESULT CMainFrame::OnDockingPaneNotify(WPARAM wParam, LPARAM lParam)
{
    if (wParam == XTP_DPN_SHOWWINDOW) {
        if (m_pPaneManager != NULL && lParam != 0
            && reinterpret_cast<CXTPDockingPane*>(lParam) == m_pPaneManager->GetNavigatorPane()) {
            m_pPaneManager->AttachNavigator();
            return 1;
        }
        // The cast gives NULL both for a missing pane and for one that is not a trade pane, and
        // either ends the handling.
        auto* pShown = DYNAMIC_DOWNCAST(CTradePane, reinterpret_cast<CXTPDockingPane*>(lParam));
        if (pShown == NULL || m_pTradePaneManager == NULL)
            return 1;
        // The report dialog is made on the first showing. AttachTradeReport makes the pane valid
        // if it succeeds, so the tests below then see a pane with a dialog.
        if (pShown->GetID() == TRADEPANE_REPORT_ID && !pShown->IsValid() && !m_bInstallingTradePanes)
            AttachTradeReport(pShown);
        // A pane with a living dialog only needs its layout and grids renewed. One without content
        // gets it now, provided its ID lies in the range of the trade panes.
        if (pShown->GetDialog() != NULL && pShown->GetDialog()->GetSafeHwnd() != NULL)
            RefreshTradeReport();
        else if (!pShown->IsValid() && pShown->GetID() >= TRADEPANE_FIRST_ID && pShown->GetID() <= TRADEPANE_LAST_ID)
            pShown->CreateContent(this, FALSE);
        return 1;
    }
    if (wParam != XTP_DPN_ACTION || lParam == 0)
        return 0;
    auto* pAction = reinterpret_cast<XTP_DOCKINGPANE_ACTION*>(lParam);
    auto* pTrade = DYNAMIC_DOWNCAST(CTradePane, pAction->pPane);
    if (pTrade != NULL && pTrade->GetKind() == TRADEPANE_KIND_REPORT) {
        if (pAction->action == xtpPaneActionExpanded)
            RefreshTradeReport();
    } else if (pTrade != NULL) {
        // The account may have changed while another pane was active, so the dialog matches it
        // again on activation.
        if (pAction->action == xtpPaneActionActivated)
            pTrade->GetTradeBar()->GetActiveTradeDlg()->SyncAccount();
    } else {
        auto* pNavigator = DYNAMIC_DOWNCAST(CKWPane, pAction->pPane);
        // The two comparisons rely on the order of the toolkit's action values from closing to
        // docked. A pane that has m_bSkipStateExchange set is left out, so its actions do not
        // change the wanted state.
        if (pNavigator != NULL && !pNavigator->m_bSkipStateExchange && pAction->action >= xtpPaneActionClosing
            && pAction->action <= xtpPaneActionDocked)
            return OnNavigatorPaneAction(pNavigator, pAction->action);
    }
    // The caption's double click would float the pane.
    if (pAction->action != xtpPaneActionCaptionDblClick)
        return 0;
    pAction->bCancel = TRUE;
    return 1;
}

void CMainFrame::RefreshTradeReport()
{
    if (m_pTradePaneManager == NULL)
        return;
    // The layout is applied even without a report dialog; the grids are reset after it and need a
    // window.
    m_pTradePaneManager->ApplyReportLayout();
    if (m_pTradeReport != NULL && m_pTradeReport->GetSafeHwnd() != NULL)
        m_pTradeReport->ResetGrids();
}

LRESULT CMainFrame::OnNavigatorPaneAction(CKWPane* pPane, int nAction)
{
    CKWPaneManager* pManager = GetPaneManager();
    if (pManager == NULL)
        return 0;
    // Docking marks the navigator as wanted and shows its dialog again. The other actions that
    // arrive here mark it as not wanted.
    if (nAction == xtpPaneActionDocking || nAction == xtpPaneActionDocked) {
        if (CWnd* pDialog = pPane->GetChild())
            pDialog->ShowWindow(SW_SHOW);
        pManager->SetPaneWanted(TRUE);
        RecalcLayout();
        return 1;
    }
    pManager->SetPaneWanted(FALSE);
    CKWPane* pNavigator = pManager->GetNavigatorPane();
    // A navigator that may not be hidden gets the collapse command instead, sent to its own
    // dialog.
    if (pNavigator != NULL && !pNavigator->m_bHideAllowed) {
        if (CWnd* pDialog = pNavigator->GetChild())
            pDialog->SendMessage(WM_COMMAND, kNavigatorCollapse);
    }
    return 1;
}

// Commands up to 5086 move the order bar, 5085 to the top and otherwise to the bottom. From 5087
// on the distance to 5087 is itself the direction for the report bar, so 5089 means direction 2.
void CMainFrame::OnPaneDirection(UINT nID)
{
    if (m_pTradePaneManager == NULL)
        return;
    if (nID <= 5086)
        m_pTradePaneManager->RedockPane(nID == 5085 ? xtpPaneDockTop : xtpPaneDockBottom, FALSE);
    else
        m_pTradePaneManager->RedockPane(static_cast<int>(nID - 5087), TRUE);
}

void CMainFrame::OnUpdatePaneDirection(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    if (m_pTradePaneManager == NULL)
        return;
    // Maps the command to the direction it stands for: 5085 and 5086 give 2 and 3, and 5087
    // onwards counts from 0. The item that matches the bar's present direction gets the radio
    // mark.
    const int nValue = pCmdUI->m_nID <= 5086 ? static_cast<int>(pCmdUI->m_nID - 5083) : static_cast<int>(pCmdUI->m_nID - 5087);
    const int nCurrent = pCmdUI->m_nID <= 5086 ? m_pTradePaneManager->GetOrderBarDirection()
                                              : m_pTradePaneManager->GetReportBarDirection();
    pCmdUI->SetRadio(nValue == nCurrent);
}

LRESULT CMainFrame::OnTradeLoggedOut(WPARAM, LPARAM lParam)
{
    auto* pszTSID = reinterpret_cast<LPCSTR>(lParam);
    // A logout of a service that is not the active one leaves the panes and accounts as they are.
    if (m_pTradePaneManager == NULL || pszTSID == NULL || m_pTradePaneManager->GetActiveTSID() != pszTSID)
        return 1;
    m_pTradePaneManager->OnTradeServiceState(pszTSID, 0, 1);
    DealMgr()->UpdateAccount(pszTSID);
    return 1;
}

// The record holds the service ID in a field of fixed size, followed directly by an int flag; the
// caller must supply at least that many bytes. Buttons are renewed only on a login, panes and
// frame windows on either change.
void CMainFrame::OnTradeServiceLogin(const BYTE* pRecord)
{
    // An ID that fills its field has no terminating null, so the length is bounded by the field
    // size.
    const CString strTSID(reinterpret_cast<const char*>(pRecord),
        static_cast<int>(strnlen(reinterpret_cast<const char*>(pRecord), kLoginRecordTSIDSize)));
    int nConnected = 0;
    // Copied byte by byte, because the flag's place in the record need not be aligned for an int.
    memcpy(&nConnected, pRecord + kLoginRecordTSIDSize, sizeof(nConnected));
    const int nState = nConnected != 0 ? kTradeLoggedIn : 0;
    OnQueryOwnerState();
    if (nState != 0)
        UpdateGroupViewButtons();
    if (m_pTradePaneManager != NULL)
        m_pTradePaneManager->OnTradeServiceState(strTSID, nState, 0);
    if (CFrameMgr* pFrameMgr = GetFrameMgr())
        pFrameMgr->SetTradeWindowsLoginState(nState, strTSID);
    // The menus belong to the active service, so the login of another one does not rearrange them.
    if (nState != 0 && m_pTradePaneManager != NULL && m_pTradePaneManager->GetActiveTSID() == strTSID)
        ArrangeTradeMenus();
}

LRESULT CMainFrame::OnTradeLoggedIn(WPARAM, LPARAM lParam)
{
    auto* pszTSID = reinterpret_cast<LPCSTR>(lParam);
    // This runs for whichever service logged in; the steps below are for the active one alone.
    OnQueryOwnerState();
    if (m_pTradePaneManager == NULL || pszTSID == NULL || m_pTradePaneManager->GetActiveTSID() != pszTSID)
        return 1;
    // The accounts are updated before the panes learn of the login, the reverse of the order at
    // logout.
    DealMgr()->UpdateAccount(pszTSID);
    UpdateGroupViewButtons();
    m_pTradePaneManager->OnTradeServiceState(pszTSID, 2, 1);
    // The service's own menu is known from now on.
    ArrangeTradeMenus();
    return 1;
}

// The group bar and the group documents.

BOOL CMainFrame::BuildGroupViewBar()
{
    CXTPCommandBars* pBars = GetCommandBars();
    if (pBars == NULL)
        return FALSE;
    // Docked from the start: a floating bar made hidden never shows with the workspace.
    BOOL bVisible = FALSE;
    const XTPBarPosition position = xtpBarTop;
    // A rebuilt bar takes over the visibility of the old one, which must be removed first so that
    // the ID is not used twice. A first bar starts hidden, and SwitchToChild shows it with the
    // trade tab.
    if (CXTPToolBar* pOld = pBars->GetToolBar(kGroupBarID)) {
        bVisible = pOld->IsVisible();
        pBars->Remove(pOld);
    }
    CXTPToolBar* pBar = pBars->Add("GroupView", position);
    if (pBar == NULL)
        return FALSE;
    pBar->SetBarID(kGroupBarID);
    pBar->SetVisible(bVisible);
    pBar->GetControls()->RemoveAll();
    CTradeLayout* pLayout = GetTradeLayout(this, "");
    pugi::xml_node groups = pLayout != NULL ? pLayout->GetGroupDocs() : pugi::xml_node();
    // Without group documents the bar stays empty and the result is still TRUE.
    if (!groups)
        return TRUE;
    // A missing colour base counts as 2, which ApplyColorBase maps to the Aqua theme.
    ApplyColorBase(groups.attribute("ColorBase").as_uint(2));
    // The value 1, also used when the attribute is missing, gives icon buttons; others give
    // captions. The value 2 further selects the tab theme below.
    const UINT nBmpBar = groups.attribute("BmpBar").as_uint(1);
    if (nBmpBar == 1)
        LoadGroupBarIcons();
    const CPoint ptIcon = ReadPoint(groups, "IconSize", 0);
    const CPoint ptButton = ReadPoint(groups, "ButtonSize", 0);
    pBar->SetIconSize(CSize(ptIcon.x, ptIcon.y));
    pBar->SetButtonSize(CSize(ptButton.x, ptButton.y));
    for (pugi::xml_node doc : groups.children(KEY_GroupDoc)) {
        const int nID = doc.attribute(KEY_ID).as_int();
        CString strDescription = doc.attribute(KEY_Description).as_string("");
        CString strTips = doc.attribute(KEY_Tips).as_string("");
        // The document's ID becomes the command ID, which lets OnGroupDoc and ShowGroupButtons
        // work out the group from the button.
        CXTPControl* pControl = pBar->GetControls()->Add(xtpControlButton, nID);
        if (pControl == NULL)
            continue;
        // Document 508 shows icon and caption whatever the bar's kind. Its group 8 has no service
        // bits, so ShowGroupButtons does not hide it.
        if (nID == 508) {
            pControl->SetFlags(1);
            pControl->SetStyle(xtpButtonIconAndCaption);
            pControl->SetCaption(strDescription);
            pControl->SetTooltip(strTips);
            pControl->SetDescription(strTips);
            continue;
        }
        pControl->SetStyle(nBmpBar == 1 ? xtpButtonAutomatic : xtpButtonCaption);
        if (nBmpBar != 1)
            pControl->SetCaption(strDescription);
        pControl->SetTooltip(strTips);
        pControl->SetDescription(strDescription);
    }
    pBar->EnableDocking(xtpFlagAlignTop);
    pBar->SetCloseable(FALSE);
    pBar->EnableCustomization(FALSE);
    pBar->SetContextMenuPresent(FALSE);
    if (nBmpBar == 2)
        pBar->SetPaintManager(new CGroupTabTheme);
    else
        pBar->SetPaintManager(new CGroupBarTheme);
    UpdateGroupViewButtons();
    return TRUE;
}

// Shows the buttons that suit the active service and leaves a group that the service does not
// offer. Each path returns TRUE, so the result does not tell whether something changed.
BOOL CMainFrame::UpdateGroupViewButtons()
{
    if (!IsServerConnected())
        return TRUE;
    TradeDefaultSetting defaults;
    // A set value here keeps the buttons as they are for all services.
    if (!DealMgr()->GetTradeDefault(defaults) || defaults.m_nValues[MUT_TDS_KEEP_LOGINBAR] != 0)
        return TRUE;
    CString strTSID = m_pTradePaneManager != NULL ? m_pTradePaneManager->GetActiveTSID() : CString();
    int nType = 0;
    // Bit 64 marks a service type not yet applied to the buttons. It is cleared and stored back,
    // so one login is processed once even though several handlers call this. A type of 65 becomes
    // 1: groups 0, 4, 5 and 6 are shown, groups 1, 2 and 7 hidden.
    if (strTSID.IsEmpty() || !ZKGetTSServiceType(strTSID, &nType, NULL, NULL) || (nType & 64) == 0)
        return TRUE;
    nType &= ~64;
    ZKSetTSServiceType(strTSID, nType);
    ShowGroupButtons(static_cast<DWORD>(nType));
    if (m_pTradeView != NULL) {
        const int nGroup = m_pTradeView->GetGroupDocIndex();
        // An index below MUTVIEW_NO_GROUP means that a group is chosen. If the service lacks its
        // bits, the first visible button's group takes over; the buttons were set just before, so
        // visibility already follows the new type.
        if (nGroup < MUTVIEW_NO_GROUP && (GroupServiceBits(nGroup) & static_cast<DWORD>(nType)) == 0) {
            const int nFirst = GetFirstVisibleGroup();
            if (m_pTradeView->SetGroupDoc(nFirst))
                m_pTradeView->RememberGroupDoc(nFirst);
            RedrawGroupViewBar();
        }
    }
    return TRUE;
}

BOOL CMainFrame::ShowGroupButtons(DWORD dwServiceType)
{
    CXTPCommandBars* pBars = GetCommandBars();
    CXTPToolBar* pBar = pBars != NULL ? pBars->GetToolBar(kGroupBarID) : NULL;
    if (pBar == NULL)
        return FALSE;
    for (int i = 0; i < pBar->GetControls()->GetCount(); ++i) {
        CXTPControl* pControl = pBar->GetControls()->GetAt(i);
        const DWORD dwBits = GroupServiceBits(pControl->GetID() - kFirstGroupDoc);
        // Buttons without service bits keep the visibility they have.
        if (dwBits != 0)
            pControl->SetVisible((dwBits & dwServiceType) != 0);
    }
    return TRUE;
}

// Goes by the order on the bar, not by ID, and returns the group index. The result is -1 without a
// bar or when no group button is visible, so callers must check before adding 500.
int CMainFrame::GetFirstVisibleGroup()
{
    CXTPCommandBars* pBars = GetCommandBars();
    CXTPToolBar* pBar = pBars != NULL ? pBars->GetToolBar(kGroupBarID) : NULL;
    if (pBar == NULL)
        return -1;
    for (int i = 0; i < pBar->GetControls()->GetCount(); ++i) {
        CXTPControl* pControl = pBar->GetControls()->GetAt(i);
        if (pControl->IsVisible() && pControl->GetID() >= kFirstGroupDoc && pControl->GetID() <= kLastGroupDoc)
            return pControl->GetID() - kFirstGroupDoc;
    }
    return -1;
}

void CMainFrame::RedrawGroupViewBar()
{
    CXTPCommandBars* pBars = GetCommandBars();
    CXTPToolBar* pBar = pBars != NULL ? pBars->GetToolBar(kGroupBarID) : NULL;
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL)
        return;
    // The mark follows the group at once, whichever command chose it: a menu
    // command leaves no idle round that would reach the bar.
    pBar->OnUpdateCmdUI(this, FALSE);
    pBar->Redraw();
}

// Brings the trade view to a group and tab. If the group is already shown, only its tab and sub
// tab change. Otherwise the wanted tab is first written into the group's document, because the
// views are made from it when OnGroupDoc switches. Once a trade view exists the result is TRUE,
// whether or not the document was found.
BOOL CMainFrame::SelectGroupDoc(int nGroup, int nTab, LPCSTR pszSubTab)
{
    if (m_pTradeView == NULL)
        return FALSE;
    const BOOL bSubTab = pszSubTab != NULL && *pszSubTab != '\0';
    if (m_pTradeView->GetGroupDocIndex() == nGroup) {
        if (m_pTradeView->GetActiveTab() != nTab)
            m_pTradeView->SelectTab(nTab);
        // The group's tabs are made already: the page of the container is
        // chosen at once.
        if (bSubTab)
            m_pTradeView->SelectSubTab(atoi(pszSubTab));
        return TRUE;
    }
    pugi::xml_node doc = FindTradeGroupDoc(this, nGroup + kFirstGroupDoc);
    if (doc) {
        if (bSubTab) {
            CString strView;
            strView.Format("View-%d", nTab);
            pugi::xml_node view = doc.child(strView);
            // Only a tab container can start on a sub tab; a view without a class attribute counts
            // as CViewBase and is passed over.
            if (view && CString(view.attribute(KEY_Class).as_string("CViewBase")) == "CViewTabContainer") {
                pugi::xml_attribute init = view.attribute(KEY_InitView);
                (init ? init : view.append_attribute(KEY_InitView)).set_value(atoi(pszSubTab));
            }
        }
        // The node is a handle into the loaded layout, so the value is changed there and not in a
        // copy. An existing attribute is reused, since appending would add a second one of the
        // same name.
        pugi::xml_attribute init = doc.attribute(KEY_InitView);
        (init ? init : doc.append_attribute(KEY_InitView)).set_value(nTab);
    }
    OnGroupDoc(static_cast<UINT>(nGroup + kFirstGroupDoc));
    // Repeats the choice on the view itself, so the tab is also right if OnGroupDoc had nothing to
    // switch.
    m_pTradeView->SelectTab(nTab);
    return TRUE;
}

// The document says where each kind of view lives, as "document,tab". If group 0 holds "501,3" for
// the match view, group 1 opens on tab 3, so the group shown can differ from nGroup. FALSE for a
// missing document lets ExecuteTradeCommand try its fallback.
BOOL CMainFrame::SelectGroupDocView(int nGroup, int nViewKind)
{
    pugi::xml_node doc = FindTradeGroupDoc(this, nGroup + kFirstGroupDoc);
    if (!doc)
        return FALSE;
    const char* pszPoint = nViewKind == 0 ? KEY_QueryView
        : nViewKind == 1                    ? KEY_MatchView
        : nViewKind == 3                    ? KEY_PreOrderView
                                            : KEY_OrderView;
    CPoint point = ReadPoint(doc, pszPoint);
    return SelectGroupDoc(point.x - kFirstGroupDoc, point.y, "");
}

void CMainFrame::OnGroupDoc(UINT nID)
{
    // Choosing the group already shown does nothing, so its views are not made again.
    if (m_pTradeView == NULL || static_cast<int>(nID) == m_pTradeView->GetGroupDocIndex() + kFirstGroupDoc)
        return;
    const int nGroup = static_cast<int>(nID) - kFirstGroupDoc;
    if (!m_pTradeView->SetGroupDoc(nGroup))
        return;
    // A group is remembered only after the view has accepted it.
    m_pTradeView->RememberGroupDoc(nGroup);
    RedrawGroupViewBar();
    // Posted, so the view reacts after the running command has finished.
    if (m_pTradeView->GetSafeHwnd() != NULL)
        m_pTradeView->PostMessage(WM_ZUL_GROUPCHANGED, 0, 0);
}

void CMainFrame::OnUpdateGroupDoc(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_pTradeView != NULL
        && static_cast<int>(pCmdUI->m_nID) == m_pTradeView->GetGroupDocIndex() + kFirstGroupDoc);
}

// wParam carries a document ID such as 501, not a group index. The view is notified even if that
// group was shown before.
LRESULT CMainFrame::OnSelectGroup(WPARAM wParam, LPARAM lParam)
{
    OnGroupDoc(static_cast<UINT>(wParam));
    if (m_pTradeView != NULL && m_pTradeView->GetSafeHwnd() != NULL)
        m_pTradeView->PostMessage(WM_ZUL_GROUPSELECTED, wParam, lParam);
    return 1;
}

// Prepares the window for another child tab. Entering the trade tab is completed here, activation
// included, and gives TRUE, as does a tab that is already active. For other tabs only the bars are
// set back; FALSE tells the caller that the tab was not activated here.
BOOL CMainFrame::SwitchToChild(int nChildID, int nArg1, int nArg2)
{
    int nActive = GetActiveChildID();
    if (nChildID == nActive)
        return TRUE;
    if (m_nDispMode == 1 || m_nDispMode == 2)
        SetDispMode(0);
    CXTPCommandBars* pBars = GetCommandBars();
    if (pBars == NULL)
        return FALSE;
    CMainStatusBar* pStatus = GetStatusBar();
    if (GetTabKindByID(nChildID) == 3) {
        // Saved before the bars are hidden below, so that LoadBarState can bring them back when
        // the trade tab is left.
        SaveBarState();
        if (pStatus != NULL) {
            if (!pStatus->IsTradePaneToggleShown())
                pStatus->ShowTradePaneToggle(TRUE, 3, FALSE);
            pStatus->ShowTradePaneToggle(FALSE, 2, TRUE);
        }
        // Drawing is off while bars and panes change, to avoid showing the steps between. It must
        // be turned on again before the full repaint at the end.
        SetRedraw(FALSE);
        for (int i = 0; i < pBars->GetCount(); ++i) {
            CXTPToolBar* pBar = pBars->GetAt(i);
            if (pBar->GetBarID() != kGroupBarID && pBar->GetBarID() != kMenuBarID && pBar != pBars->GetMenuBar())
                pBar->SetVisible(FALSE);
        }
        // The trade menus live on the menu bar, which a page workspace may
        // have swapped for the command bar just hidden.
        SetMenuBarVisible(TRUE);
        if (CXTPToolBar* pGroupBar = pBars->GetToolBar(kGroupBarID))
            pGroupBar->SetVisible(TRUE);
        // Only a view without a group gets a starting one; otherwise it returns to the group it
        // had.
        if (m_pTradeView != NULL && m_pTradeView->GetGroupDocIndex() >= MUTVIEW_NO_GROUP) {
            CTradeLayout* pLayout = GetTradeLayout(this, "");
            pugi::xml_node groups = pLayout != NULL ? pLayout->GetGroupDocs() : pugi::xml_node();
            // The saved choice wins over the layout's InitDoc, which is a document ID and so loses
            // 500. A missing InitDoc gives -500, which has no service bits, and the first visible
            // group is taken instead.
            int nStart = m_config.LoadInt("Setting", "TradeViewInit",
                static_cast<int>(groups.attribute(KEY_InitDoc).as_uint(0)) - kFirstGroupDoc);
            if ((static_cast<DWORD>(DealMgr()->GetAccountSupportTrade()) & GroupServiceBits(nStart)) == 0)
                nStart = GetFirstVisibleGroup();
            if (nStart >= 0)
                OnGroupDoc(static_cast<UINT>(nStart + kFirstGroupDoc));
        }
        if (pStatus != NULL && m_bStatusBarShown)
            ShowControlBar(pStatus, TRUE, FALSE);
        // Remembered so that leaving the trade tab shows the navigator again only if it was shown
        // before.
        m_bPane6704WasShown = IsPaneShown(KWPANE_NAVIGATOR_ID);
        if (m_bPane6704WasShown)
            TogglePane(KWPANE_NAVIGATOR_ID, FALSE);
        m_nPrevChildID = nActive;
        ActivateChild(nChildID, nArg1, nArg2);
        SetRedraw(TRUE);
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_FRAME);
        return TRUE;
    }
    // Leaving the trade tab undoes its changes: the saved bars come back first, then the menu bar,
    // the toggle and the navigator.
    if (GetTabKindByID(nActive) == 3) {
        LoadBarState();
        UpdateMenuBarVisibility();
        if (pStatus != NULL)
            pStatus->ShowTradePaneToggle(TRUE, 2, TRUE);
        if (m_bPane6704WasShown)
            TogglePane(KWPANE_NAVIGATOR_ID, TRUE);
        m_bPane6704WasShown = FALSE;
    }
    if (CXTPToolBar* pGroupBar = pBars->GetToolBar(kGroupBarID))
        pGroupBar->SetVisible(FALSE);
    return FALSE;
}

// Trade commands.

void CMainFrame::ExecuteTradeCommand(LPCSTR pszCommand)
{
    if (pszCommand == NULL || *pszCommand == '\0')
        return;
    // Sent first, so the trade tab is up before groups are chosen. It happens even if the command
    // is turned down below.
    SendMessage(WM_COMMAND, kShowTradeTab);
    CStringArray fields;
    CString strCommand = pszCommand;
    for (int nStart = 0; nStart <= strCommand.GetLength();) {
        int nEnd = strCommand.Find(':', nStart);
        if (nEnd < 0)
            nEnd = strCommand.GetLength();
        // Empty fields are not kept, so those behind them move forward: "Q:A::5" becomes Q, A and
        // 5.
        if (nEnd > nStart)
            fields.Add(strCommand.Mid(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
    if (fields.GetSize() < 3)
        return;
    // The service must be active before a group is chosen, since the group documents are looked up
    // in the active service's layout.
    if (!DealMgr()->SetActService(ZKPFindTS(fields[1]))) {
        s_log(MULOG_LEVEL_ERROR).Write("CMainFrame::ExecuteTradeCommand() - no trade service %s", (LPCTSTR)fields[1]);
        return;
    }
    const CString strKind = fields[0];
    if (strKind.CompareNoCase("Q") == 0 || strKind.CompareNoCase("F") == 0) {
        const BOOL bQuery = strKind.CompareNoCase("Q") == 0;
        const int nTradeType = atoi(fields[2]);
        const int nSubType = fields.GetSize() >= 4 ? atoi(fields[3]) : 0;
        int nGroup = 0;
        int nFallback = -1;
        ChooseGroup(nTradeType, nSubType, nGroup, nFallback);
        CString strText = fields.GetSize() >= 5 ? fields[4] : CString();
        // Without a sixth field Q gives flags 1, hence view kind 0, and F gives flags 0, hence
        // view kind 2.
        int nFlags = bQuery ? 1 : 0;
        if (fields.GetSize() >= 6)
            nFlags = atoi(fields[5]);
        const int nViewKind = ViewKindOfFlags(nFlags);
        // Busy covers the whole switch, including the fallback, and must be cleared again before
        // the view is filled.
        if (m_pTradeView != NULL)
            m_pTradeView->SetBusy(TRUE);
        // The fallback runs only if the layout has no document for the first group.
        if (!SelectGroupDocView(nGroup, nViewKind) && nFallback >= 0)
            SelectGroupDocView(nFallback, nViewKind);
        if (m_pTradeView != NULL)
            m_pTradeView->SetBusy(FALSE);
        if (bQuery && !strText.IsEmpty()) {
            if (auto* pQuery = ActiveViewAs<CViewTitleBase>(m_pTradeView))
                pQuery->SetQuerySymbol(strText, TRUE);
        }
        // Group 1 serves several trade types, so the view is told which one the sub type stands
        // for.
        if (!bQuery && nGroup == 1) {
            if (auto* pTrade = ActiveViewAs<CViewTrade>(m_pTradeView))
                pTrade->SetTradeType(CTradeUtility::TransTTToTradeType(nSubType));
        }
        return;
    }
    if (strKind.CompareNoCase("M") == 0) {
        CString strPlace = fields[2];
        int nComma = strPlace.Find(',');
        // "501,3" selects tab 3 of group 1. The cast to short makes a tab written as 65535 into
        // -1. Without a comma nothing is selected.
        if (nComma >= 0)
            SelectGroupDoc(atoi(strPlace.Left(nComma)) - kFirstGroupDoc,
                static_cast<int>(static_cast<short>(atoi(strPlace.Mid(nComma + 1)))), "");
    }
}

// The code in wParam decides what lParam is and who frees it. Symbol and view kind records are
// freed here, an order by LoadOrderIntoTradeBar, and codes without a case go on to the pane
// manager.
LRESULT CMainFrame::OnTradeCommand(WPARAM wParam, LPARAM lParam)
{
    const int nCode = static_cast<int>(wParam);
    switch (nCode) {
    case TRADECODE_SYMBOL: {
        std::unique_ptr<CTradeSymbolRecord> pRecord(reinterpret_cast<CTradeSymbolRecord*>(lParam));
        if (pRecord == NULL)
            return 1;
        // The symbol is copied and the record freed before other handlers run, so nothing below
        // depends on the record.
        const CString strSymbol = pRecord->strSymbol;
        pRecord.reset();
        SetSymbolEditText(strSymbol, FALSE, FALSE, FALSE, 0);
        // The pointer into the local string is good only because SendMessage waits for the
        // handler; a post would outlive it.
        SendMessage(WM_ZUL_SYMBOLCHANGE, 0, reinterpret_cast<LPARAM>(strSymbol.GetString()));
        return 1;
    }
    case TRADECODE_COMMAND:
        SendMessage(WM_COMMAND, kTradeCommand11069);
        return 1;
    case TRADECODE_RETURN:
    case TRADECODE_RETURN2:
        // Returns to the document and tab the view remembers, -1 meaning none, and hands the
        // message to the window active there. If that is not possible, the pane manager gets the
        // message.
        if (m_pTradeView != NULL && m_pTradeView->GetRememberedDocID() != -1 && m_pTradeView->GetRememberedTab() != -1
            && SelectGroupDoc(m_pTradeView->GetRememberedDocID() - kFirstGroupDoc, m_pTradeView->GetRememberedTab(), "")) {
            if (HWND hActive = m_pTradeView->GetActiveWnd())
                ::SendMessage(hActive, WM_ZUL_TRADECOMMAND, wParam, lParam);
            return 1;
        }
        break;
    case TRADECODE_ORDER:
        // The order passes to the called method, which deletes it; it must not be used here
        // afterwards.
        LoadOrderIntoTradeBar(reinterpret_cast<COrder*>(lParam));
        return 1;
    case TRADECODE_VIEWKIND: {
        std::unique_ptr<CTradeViewKind> pKind(reinterpret_cast<CTradeViewKind*>(lParam));
        if (pKind == NULL)
            return 1;
        if (pKind->nViewKind == 2) {
            if (CFrameMgr* pFrameMgr = GetFrameMgr())
                pFrameMgr->PostMessage(WM_ZUL_OPENORDERWND, 0, reinterpret_cast<LPARAM>(m_hWnd));
            return 1;
        }
        // Group kinds 0 and 5 belong to document 500, kinds 1 to 3 and 6 to document 501; others
        // are ignored.
        int nDocID = 0;
        if (pKind->nGroupKind == 0 || pKind->nGroupKind == 5)
            nDocID = 500;
        else if ((pKind->nGroupKind >= 1 && pKind->nGroupKind <= 3) || pKind->nGroupKind == 6)
            nDocID = 501;
        else
            return 1;
        pugi::xml_node doc = FindTradeGroupDoc(this, nDocID);
        if (!doc)
            return 1;
        // Only the tab is taken from the view point, as the document is already fixed. A view kind
        // other than 0 and 1 opens tab 0.
        int nTab = 0;
        if (pKind->nViewKind == 0)
            nTab = ReadPoint(doc, KEY_QueryView).y;
        else if (pKind->nViewKind == 1)
            nTab = ReadPoint(doc, KEY_MatchView).y;
        // The trade child must be up before the group is selected in its view.
        SwitchToChild(2, 1, 1);
        SelectGroupDoc(nDocID - kFirstGroupDoc, nTab, "");
        return 1;
    }
    case TRADECODE_REFRESH:
        if (CFrameMgr* pFrameMgr = GetFrameMgr())
            pFrameMgr->RefreshOrderDlg(this);
        return 1;
    default:
        break;
    }
    return m_pTradePaneManager != NULL ? m_pTradePaneManager->HandleTradeMessage(nCode, reinterpret_cast<void*>(lParam)) : 1;
}

// wParam holds the group in its low word and the tab in its high word. The order is owned from the
// first line, so it is freed on each way out; the views only borrow it and must not keep the
// pointer.
LRESULT CMainFrame::OnTradeOrder(WPARAM wParam, LPARAM lParam)
{
    std::unique_ptr<COrder> pOrder(reinterpret_cast<COrder*>(lParam));
    if (m_pTradeView == NULL)
        return 1;
    m_pTradeView->SetBusy(TRUE);
    // Dropping the order skips the block below but still reaches the call that clears the busy
    // state.
    if (!SelectGroupDoc(LOWORD(wParam), HIWORD(wParam), ""))
        pOrder.reset();
    if (pOrder != NULL) {
        // A trade view shows the order itself, while another view with a title only selects the
        // order's account.
        if (auto* pTrade = ActiveViewAs<CViewTrade>(m_pTradeView))
            pTrade->ShowOrder(pOrder.get());
        else if (auto* pQuery = ActiveViewAs<CViewTitleBase>(m_pTradeView))
            pQuery->SelectOrderAccount(pOrder.get());
    }
    m_pTradeView->SetBusy(FALSE);
    return 1;
}

// The packs are freed when the handler ends, also if the group cannot be selected or another kind
// of view is active, so the view must take what it needs during the call.
LRESULT CMainFrame::OnStrategyLegs(WPARAM wParam, LPARAM lParam)
{
    std::unique_ptr<CStrategyPackVector> pPacks(reinterpret_cast<CStrategyPackVector*>(lParam));
    if (m_pTradeView != NULL && pPacks != NULL && SelectGroupDoc(LOWORD(wParam), HIWORD(wParam), "")) {
        if (auto* pDeal = ActiveViewAs<CViewStrategyDeal>(m_pTradeView))
            pDeal->AddStrategyPacks(pPacks.get(), FALSE, TRUE);
    }
    return 1;
}

LRESULT CMainFrame::OnMultiOrders(WPARAM wParam, LPARAM lParam)
{
    auto* pOrders = reinterpret_cast<CPtrArray*>(lParam);
    if (SelectGroupDoc(LOWORD(wParam), HIWORD(wParam), "")) {
        if (auto* pMulti = ActiveViewAs<CViewTradeM>(m_pTradeView))
            pMulti->AddOrders(pOrders);
    }
    // Freed whether or not a view took the orders, so AddOrders must not keep pointers into the
    // list.
    DeleteOrderList(pOrders);
    return 1;
}

// Posts still queued when the window goes would be dropped with it.
void CMainFrame::FreeQueuedTradePosts()
{
    MSG msg;
    // The handlers do not run for these messages; only their objects are freed. The window handle
    // must still be valid, so this has to happen before the window is destroyed.
    for (UINT nMessage : {WM_ZUL_TRADECOMMAND, WM_ZUL_TRADEORDER, WM_ZUL_STRATEGYLEGS, WM_ZUL_MULTIORDERS})
        while (::PeekMessage(&msg, m_hWnd, nMessage, nMessage, PM_REMOVE))
            FreeTradePost(msg);
}

// Uses a clicked quote field for trading. With bSetSymbol the symbol is only prepared for an
// order; otherwise a trade field also sends the pending order. TRUE without bSetSymbol means that
// the connection and market checks passed, not that an order went out.
BOOL CMainFrame::SendFieldToTradePane(CStockKey* pKey, int nField, BOOL bSetSymbol, int nArg)
{
    const int nConn = GetMgrZn() != NULL ? GetMgrZn()->GetConnState() : 0;
    if ((nConn != 2 && nConn != 3) || pKey == NULL)
        return FALSE;
    CString strSymbol;
    // The read ID is preferred, and GetID serves when it returns 0, as in CreateSymbolPopupMenu.
    if (pKey->GetReadID(strSymbol) == 0)
        pKey->GetID(strSymbol, 0);
    const double dValue = CTradePaneManager::FieldValueOf(*pKey, nField);
    if (m_pTradePaneManager == NULL || !m_pTradePaneManager->IsMarketSupported(strSymbol))
        return FALSE;
    if (bSetSymbol) {
        if (!m_pTradePaneManager->PrepareSymbolOrder(pKey->GetSymbolType(), pKey->GetSubType(), strSymbol, nField))
            return FALSE;
        m_pTradePaneManager->CanTradeSymbolField(pKey->GetSymbolType(), pKey->GetSubType(), strSymbol, nField);
        return TRUE;
    }
    if (CTradePaneManager::IsTradeField(nField)
        && m_pTradePaneManager->PrepareSymbolOrder(pKey->GetSymbolType(), pKey->GetSubType(), strSymbol, dValue))
        m_pTradePaneManager->SendPendingOrder(CTradePaneManager::GetFieldCommand(nField), nArg);
    return TRUE;
}

BOOL CMainFrame::SendQuoteToTradeView(QuoteToTrade q)
{
    // The orders are the frame's from here on: freed on every path but the post.
    std::unique_ptr<CPtrArray, void (*)(CPtrArray*)> pOrders(q.pOrders, DeleteOrderList);
    if (q.pKey == NULL)
        return FALSE;
    CString strSymbol;
    if (q.pKey->GetReadID(strSymbol) == 0)
        q.pKey->GetID(strSymbol, 0);
    CString strText = q.strValue;
    // Fields 1001 and 1003 keep the text that came with the quote; for others it is read from the
    // key.
    if (q.nField != 1001 && q.nField != 1003)
        q.pKey->GetFieldString(q.nField, strText);
    if (strText == "--" || m_pTradePaneManager == NULL || !m_pTradePaneManager->IsMarketSupported(strSymbol))
        return FALSE;
    // Only the symbol is wanted here, so an order list that came along is freed on return.
    if (q.bSetSymbol)
        return m_pTradePaneManager->PrepareSymbolOrder(q.pKey->GetSymbolType(), q.pKey->GetSubType(), strSymbol, q.nField);
    if (pOrders == NULL || !CTradePaneManager::IsTradeField(q.nField))
        return FALSE;
    CString strCommand;
    strCommand.Format("%s:%s:%d:%d:%s:%d", "Q", "", 0, 0, "", 0);
    ExecuteTradeCommand(strCommand);
    // The words 1 and 2 are the group and tab that OnMultiOrders selects. The list is released
    // only after a successful post, when that handler frees it; after a failed one it is freed
    // here.
    if (PostMessage(WM_ZUL_MULTIORDERS, MAKEWPARAM(1, 2), reinterpret_cast<LPARAM>(pOrders.get())))
        pOrders.release();
    return FALSE;
}

// Offers a symbol to the order pane when the trade setting allows it. TRUE also comes back when
// the pane exists but is hidden, in which case no order is made; an unlisted symbol type gives
// FALSE.
BOOL CMainFrame::PriceToOrder(CString strSymbol, BOOL bSecond)
{
    long lType = 0;
    long lSubType = 0;
    if (m_pTradePaneManager == NULL || !DealMgr()->GetTradeSetting()->GetPriceToOrder() || g_pStockMgr == NULL
        || !g_pStockMgr->LookUpSymbolValue(110, strSymbol, "", lType))
        return FALSE;
    // The result is not needed: the sub type matters only for type 6, and there a value other than
    // 1 takes the general case.
    g_pStockMgr->LookUpSymbolValue(111, strSymbol, "", lSubType);
    int nKind = 0;
    int nType = 0;
    switch (lType) {
    case 1:
        nKind = 0;
        nType = 0;
        break;
    case 6:
        // Type 6 with sub type 1 gives kind 6 and order type 10; other sub types give kind 1 and
        // order type 5.
        nKind = lSubType == 1 ? 6 : 1;
        nType = lSubType == 1 ? 10 : 5;
        break;
    case 9:
        nKind = 2;
        nType = 6;
        break;
    case 12:
        nKind = 5;
        nType = 9;
        break;
    case 16:
        nKind = 4;
        nType = 100;
        break;
    default:
        return FALSE;
    }
    CXTPDockingPane* pPane = m_pTradePaneManager->FindPaneByID(-1);
    if (pPane == NULL)
        return FALSE;
    if (!m_pTradePaneManager->IsPaneVisible(pPane))
        return TRUE;
    auto* pOrder = new COrder;
    pOrder->SetSymbol(strSymbol);
    pOrder->SetRecord(1);
    pOrder->SetOrderKind(nKind);
    // bSecond replaces the order type by 1 for each symbol type, while the order kind stays as
    // chosen above.
    pOrder->SetOrderType(bSecond ? 1 : nType);
    m_pTradePaneManager->PlaceOrder(kSendOrder, pOrder, 0);
    return TRUE;
}

void CMainFrame::OnQuoteOrder(UINT nID)
{
    // The order of the tests matters: commands 6727 and 6728 are still sent, and only then end the
    // handler. Other commands go on if sending returned something other than 0.
    if (m_pTradePaneManager == NULL || m_pTradePaneManager->SendPendingOrder(nID, 0) == 0 || nID == 6727
        || nID == 6728)
        return;
    CmuView* pView = GetActivePageView();
    CPageViewWnd* pPages = pView != NULL ? pView->GetPageViewWnd() : NULL;
    auto* pPane = pPages != NULL ? dynamic_cast<CPaneWnd*>(pPages->GetActivePaneWnd()) : NULL;
    const CString strProduct = m_pTradePaneManager->GetPendingProduct();
    // The pane the user works in is switched to the product of the order just sent; an active
    // window that is not a CPaneWnd is left alone.
    if (pPane != NULL)
        pPane->BroadcastSymbol(&strProduct, 0, TRUE, CString(), TRUE, 0);
}

void CMainFrame::OnUpdateQuoteOrder(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

BOOL CMainFrame::ForwardOrderToFrameMgr(COrder* pOrder)
{
    if (CFrameMgr* pFrameMgr = GetFrameMgr())
        pFrameMgr->ShowOrderDlgFor(pOrder, this);
    return TRUE;
}

// Takes over the order and must be given one made with new. FALSE comes back without a quote
// connection in state 2 or 3 or when the market is not supported.
BOOL CMainFrame::LoadOrderIntoTradeBar(COrder* pOrder)
{
    if (pOrder == NULL)
        return FALSE;
    // Copied and deleted at once, so none of the returns below has to free it.
    COrder order = *pOrder;
    delete pOrder;
    const int nConn = GetMgrZn() != NULL ? GetMgrZn()->GetConnState() : 0;
    if ((nConn != 2 && nConn != 3) || m_pTradePaneManager == NULL
        || !m_pTradePaneManager->IsMarketSupported(order.GetSymbol()))
        return FALSE;
    if (GetActiveChildID() == 2) {
        const int nType = CTradeUtility::TransTTToTradeType(order.GetOrderType());
        // Trade type 5 leads to group 11, type 6 to group 9, types 1 to 4 to group 1 and the rest
        // to group 0. The order's record number serves as the tab.
        const int nGroup = nType == 5 ? 11 : nType == 6 ? 9 : (nType >= 1 && nType <= 4) ? 1 : 0;
        if (m_pTradeView == NULL || !SelectGroupDoc(nGroup, order.GetRecord(), ""))
            return FALSE;
        CTradeBar* pBar = m_pTradeView->GetTradeBar();
        // The order is loaded only after the bar has changed to its trade type and account,
        // because the active dialog is the one that belongs to them.
        return pBar->ChangeTrade(nType, order.GetAccount()) && pBar->GetActiveTradeDlg()->LoadOrder(order);
    }
    // Outside the trade child the pane manager gets a new copy, as the local order ends with this
    // method.
    return m_pTradePaneManager->PlaceOrder(kSendOrder, new COrder(order), 0) != 0;
}
