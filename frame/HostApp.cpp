/*
 * Carries out the application service on behalf of the frame manager's first main window, which is
 * looked up anew for each call. Operations that open dialogs check for that window and ask
 * CModalGuard before they go on; symbol operations also need the stock manager's list manager. The
 * menu path has two steps: BuildSymbolMenu makes the popup and TrackSymbolMenu shows it and routes
 * the answer. Login changes come in through NotifyLoginState and go out to the registered
 * listeners.
 */
#include "frame/HostApp.h"

#include "base/TextUtil.h"
#include "servers/MgrAlert.h"
#include "base/SymbolInput.h"
#include "base/AppContext.h"
#include "base/ModalGuard.h"
#include "frame/FrameMgr.h"
#include "frame/FrameService.h"
#include "frame/MainFrame.h"
#include "outside/KWSymbolAlertData/KWSymbolAlertData.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "platform/kit.h"
#include "quotedata/StockMgr.h"
#include "servers/ServerModules.h"

#include <algorithm>

namespace {
const CMULog s_log;
// The symbol table's type and sub type of a symbol.
const int kSymbolTypeField = 110;
const int kSymbolSubTypeField = 111;
const UINT kAddToListCommand = 6118;
const UINT kAddToListText = 40031;
// The main window's symbol popup commands, and its symbol information page.
const UINT kSymbolMenuFirst = 3501;
const UINT kSymbolMenuLast = 4000;
const UINT kSymbolInfoCommand = 8070;
// The login server's request that every program reload the symbol lists.
const int kListsChangedCode = 4;

void LeaveBorderlessFullScreen(CMainFrame* pFrame)
{
    if (pFrame->IsBorderlessFullScreen())
        pFrame->SetDispMode(0);
}

void TellListsChanged()
{
    MUSCall("", -1, kListsChangedCode, "");
}
} // namespace

CHostApp::CHostApp() : m_pOwner(NULL) {}

CMainFrame* CHostApp::GetMainFrame() const
{
    // NULL before SetOwner has run, so callers have to be ready for that.
    return m_pOwner != NULL ? m_pOwner->GetMainFrameAt(0) : NULL;
}

void CHostApp::SetOwner(CFrameMgr* pOwner)
{
    m_pOwner = pOwner;
    // Made once: a later SetOwner, even with NULL, keeps the same service, so a pointer already
    // given out by GetTradeService stays valid.
    if (m_pTradeService == nullptr)
        m_pTradeService = std::make_unique<CPluginTradeService>();
}

int CHostApp::GetLoginState()
{
    CMainFrame* pFrame = GetMainFrame();
    if (pFrame == NULL)
        return 2;
    // 0 is logged in and 1 is not. NotifyLoginState numbers its states differently, with 0 for a
    // logout and 2 for a login, so the two must not be mixed.
    return pFrame->IsLoggedIn() ? 0 : 1;
}

CString CHostApp::GetAppValue(CString strKey)
{
    IAppContext* pApp = GetAppContext();
    return pApp != NULL ? pApp->GetAppValue(strKey) : CString();
}

CString CHostApp::GetUserValue(CString strKey)
{
    IAppContext* pApp = GetAppContext();
    // User values also need a main window, unlike the application values above.
    return pApp != NULL && GetMainFrame() != NULL ? pApp->GetUserValue(strKey) : CString();
}

int CHostApp::Reserved3()
{
    return 0;
}

int CHostApp::Reserved4()
{
    return 0;
}

void* CHostApp::GetFontService()
{
    return NULL;
}

IKWFrameService* CHostApp::GetFrameService()
{
    CMainFrame* pFrame = GetMainFrame();
    return pFrame != NULL ? pFrame->GetFrameService() : NULL;
}

CMenu* CHostApp::BuildSymbolMenu(CString strSymbol)
{
    CMainFrame* pFrame = GetMainFrame();
    if (pFrame == NULL || strSymbol.IsEmpty())
        return NULL;
    int nType = 0;
    long nSubType = 0;
    // Without a stock manager both types stay 0 and the menu is still built.
    if (g_pStockMgr != NULL) {
        g_pStockMgr->LookUpSymbolInt(kSymbolTypeField, strSymbol, "", nType);
        g_pStockMgr->LookUpSymbolValue(kSymbolSubTypeField, strSymbol, "", nSubType);
    }
    CMenu* pMenu = pFrame->BuildSymbolPopupMenu(nType, static_cast<int>(nSubType), strSymbol);
    if (pMenu == NULL)
        return NULL;
    // Command 6118 lies outside the main window's range of 3501 to 4000, so TrackSymbolMenu sends
    // it to the window that asked for the menu.
    pMenu->AppendMenu(MF_STRING, kAddToListCommand, LoadResString(kAddToListText));
    // Set only once a menu exists; a failed build leaves the frame's command text as it was.
    pFrame->SetCommandText(strSymbol);
    return pMenu;
}

BOOL CHostApp::OpenLink(CString strParam, int nKind)
{
    CMainFrame* pFrame = GetMainFrame();
    CModalGuard guard;
    if (pFrame == NULL || !CModalGuard::CanShowModal(pFrame))
        return FALSE;
    LeaveBorderlessFullScreen(pFrame);
    if (nKind != 0 && nKind != 1)
        return FALSE;
    pFrame->PostLinkCommand(nKind, strParam);
    return TRUE;
}

BOOL CHostApp::SearchSymbol(HWND hParent, CString& strSymbol, CString& strName, int)
{
    CMainFrame* pFrame = GetMainFrame();
    // The guard lives until the method returns, so the search dialog below runs within its
    // lifetime.
    CModalGuard guard;
    if (pFrame == NULL || !CModalGuard::CanShowModal(pFrame))
        return FALSE;
    CMUSymbolListMgr* pLists = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
    if (pLists == NULL || hParent == NULL)
        return FALSE;
    // The dialog works on copies. A cancelled search or an empty pick returns before strSymbol and
    // strName are written, so the caller keeps its old values.
    CString strText = strSymbol;
    CString strPicked;
    if (!pLists->DoSearchUI(hParent, strText, strPicked) || strPicked.IsEmpty())
        return FALSE;
    strSymbol = strPicked;
    strName = GetSymbolDisplayName(strPicked, "", FALSE);
    return TRUE;
}

void CHostApp::EditSymbolLists(CWnd* pParent)
{
    CMainFrame* pFrame = GetMainFrame();
    CModalGuard guard;
    if (pFrame == NULL || !CModalGuard::CanShowModal(pFrame))
        return;
    CMUSymbolListMgr* pLists = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
    if (pLists == NULL || pParent == NULL)
        return;
    // The reload request goes out only when the dialog reports a nonzero result.
    if (pLists->DoSymbolListUI(pLists, g_pStockMgr->GetSymbolTableMgr(), pParent->GetSafeHwnd()))
        TellListsChanged();
}

void CHostApp::NotifySymbolListsChanged(BOOL bChanged, const CString& strWhat)
{
    CMainFrame* pFrame = GetMainFrame();
    // strWhat is only tested for being empty; its text is not passed on.
    if (!bChanged || strWhat.IsEmpty() || pFrame == NULL)
        return;
    CModalGuard guard;
    if (CModalGuard::CanShowModal(pFrame))
        TellListsChanged();
}

void CHostApp::AddSymbolToList(HWND hParent, const CString& strSymbol, BOOL bGroup)
{
    CMainFrame* pFrame = GetMainFrame();
    CMUSymbolListMgr* pLists = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
    if (pFrame == NULL || pLists == NULL || hParent == NULL || strSymbol.IsEmpty())
        return;
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(pFrame))
        return;
    CSymbolTableMgr* pTable = g_pStockMgr->GetSymbolTableMgr();
    // FromHandle may give a temporary CWnd, which is good for this call but must not be stored.
    if (bGroup)
        pLists->DoGroupSymbolAdd(pTable, CWnd::FromHandle(hParent), strSymbol);
    else
        pLists->DoSymbolAddUI(pLists, pTable, hParent, strSymbol, NULL);
}

void CHostApp::TrackSymbolMenu(CMenu* pMenu, int, int x, int y, CWnd* pWnd)
{
    if (pMenu == NULL || pWnd == NULL)
        return;
    // TPM_RETURNCMD makes the popup return the chosen command instead of sending it, which is what
    // allows the routing below: 3600 goes to the main window, 6118 to pWnd.
    const UINT nCommand = CXTPCommandBars::TrackPopupMenu(pMenu, TPM_RETURNCMD, x, y, pWnd);
    const BOOL bMainCommand = (nCommand >= kSymbolMenuFirst && nCommand <= kSymbolMenuLast) || nCommand == kSymbolInfoCommand;
    if (!bMainCommand) {
        pWnd->SendMessage(WM_COMMAND, nCommand, 0);
        return;
    }
    // Fetched after the menu has closed, because the popup runs a message loop during which the
    // main window may change.
    CMainFrame* pFrame = GetMainFrame();
    if (pFrame == NULL)
        return;
    LeaveBorderlessFullScreen(pFrame);
    CModalGuard guard;
    if (CModalGuard::CanShowModal(pFrame))
        pFrame->SendMessage(WM_COMMAND, nCommand, 0);
}

BOOL CHostApp::CanShowModal()
{
    CModalGuard guard;
    return CModalGuard::CanShowModal(GetMainFrame());
}

BOOL CHostApp::AddListener(IKWAppListener* pListener)
{
    // Duplicates are refused so that a listener is told once per change. The list holds plain
    // pointers and owns none of them, so a listener has to be removed before it is destroyed.
    if (pListener == NULL || std::find(m_listeners.begin(), m_listeners.end(), pListener) != m_listeners.end())
        return FALSE;
    m_listeners.push_back(pListener);
    return TRUE;
}

BOOL CHostApp::RemoveListener(IKWAppListener* pListener)
{
    if (pListener == NULL)
        return FALSE;
    auto it = std::find(m_listeners.begin(), m_listeners.end(), pListener);
    if (it != m_listeners.end())
        m_listeners.erase(it);
    // A listener that was not registered also gives TRUE; only NULL fails.
    return TRUE;
}

// A listener may remove itself while it is told: the walk is over a copy.
void CHostApp::NotifyLoginState(int nState)
{
    if (nState != 0 && nState != 2)
        return;
    const std::vector<IKWAppListener*> listeners = m_listeners;
    // The second search, in the live list, skips a listener that an earlier one removed, and
    // perhaps destroyed, during this round. One added during the round is first told at the next
    // change.
    for (IKWAppListener* pListener : listeners)
        if (std::find(m_listeners.begin(), m_listeners.end(), pListener) != m_listeners.end())
            pListener->OnLoginStateChanged(nState == 0);
}

void* CHostApp::GetService(int nID)
{
    switch (nID) {
    case KWAPP_SERVICE_ALERTMGR:
        return GetMgrAlert()->getAlertMgr();
    case KWAPP_SERVICE_SYMBOLALERTMGR:
        if (IKWSymbolAlertMgr* pMgr = GetIKWSymbolAlertMgr())
            return pMgr;
        s_log(MULOG_LEVEL_ERROR).Write("Get IKWSymbolAlertMgr fail!");
        return NULL;
    case KWAPP_SERVICE_SYMBOLALERTDATA:
        return GetIKWSymbolAlertData();
    case KWAPP_SERVICE_SETTINGS:
        if (m_pSettingService == nullptr)
            m_pSettingService = std::make_unique<CHostSettingService>();
        // The cast to the interface comes before the conversion to void*, since the caller can
        // only cast back to the type that was put in. The object stays owned by this class.
        return static_cast<IHostSettingService*>(m_pSettingService.get());
    default:
        return NULL;
    }
}

IKWTradeService* CHostApp::GetTradeService()
{
    // NULL until SetOwner has been called; the caller does not own the result.
    return m_pTradeService.get();
}

int CHostApp::Reserved19()
{
    return 0;
}
