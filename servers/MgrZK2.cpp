/*
 * Runs the trading libraries and owns the trade-service objects built from the proxy's service
 * list. InitPre starts the library with its server addresses; InitPos starts the proxy and the
 * request tracker on this window and creates the services; TermPre and TermPos take all this down.
 * Services are addressed by index or by TSID. ConnectService ties a login or logout to the
 * service's data processing and the message manager, while TradeConnState stores a state and shows
 * it. Proxy notifications arrive in OnTradeNotify and go out to the registered windows.
 */
#include "servers/MgrZK2.h"

#include "base/ModuleMgr.h"
#include "base/AppContext.h"
#include "base/FrameServices.h"
#include "base/MainWindow.h"
#include "base/TimeCostLog.h"
#include "html/AppSettings.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/ZKProxy2/ZKObj.h"
#include "quotedata/StockMgr.h"
#include "servers/MusServerList.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "servers/MgrMsg.h"
#include "servers/ServerModules.h"
#include "trade/LoginQueryTradeDlg.h"
#include "trade/RUVServiceInfo.h"
#include "trade/RUVUidList.h"
#include "trade/TradeSvcMuc2.h"

#include <cstring>

namespace {

const CMULog s_log;

// The services' popups have commands for this many services.
const int MENU_COMMAND_SERVICES = 25;

} // namespace

BEGIN_MESSAGE_MAP(CMgrZK2, CMgrBase)
    ON_MESSAGE(ZK_WM_NOTIFY, OnTradeNotify)
    ON_MESSAGE(WM_ZK2_CHANGEPWD, OnChangePwdRequest)
    ON_MESSAGE(WM_ZK2_CADIALOG, OnCADialogRequest)
END_MESSAGE_MAP()

CMgrZK2::CMgrZK2() : CMgrBase("MgrZK2"), m_nLoginCode(0), m_nErrCode(0)
{
    // One slot for each trade type 1 to 3. SetSize fills new slots with NULL, which ShowCANotice
    // reads as "no dialog yet".
    m_arCANotice.SetSize(3);
}

CMgrZK2::~CMgrZK2()
{
    DeleteServices();
}

void CMgrZK2::DeleteServices()
{
    for (INT_PTR i = 0; i < m_arServices.GetSize(); ++i)
        delete m_arServices[i];
    // TermPre and the destructor both come through here, so the array must end up empty or the
    // second pass would delete the same objects again.
    m_arServices.RemoveAll();
}

BOOL CMgrZK2::InitPre(int* pbContinue)
{
    CTimeCostLog cost("MgrZK InitPre");
    IAppContext* pApp = GetAppContext();
    if (pApp == NULL)
        return FALSE;
    CString strApp, strProxy;
    strApp.LoadString(10014);
    strProxy.LoadString(10015);
    if (strApp.IsEmpty() || strProxy.IsEmpty())
        return FALSE;
    if (!ZKInit(AfxGetApp()->m_hInstance, strApp, strProxy))
        return FALSE;
    ZKSetVersionNum(pApp->GetVersionText());
    // FALSE here is an early end and not a failure: the method returns TRUE before the data and
    // the class factory are set up.
    if (!ZKProcessCmdLine(pApp->GetCommandLineText(), pbContinue, &m_nCmdLineFlag))
        return TRUE;
    // The first primary record gives the first text; every other record
    // overwrites the second.
    CString strServer1, strServer2;
    BOOL bSSL = FALSE;
    CMusServerList* pServers = GetModuleMgr()->GetServerConfig();
    if (pServers != NULL) {
        CPtrArray records;
        pServers->CopyTo(&records);
        for (INT_PTR i = 0; i < records.GetSize(); ++i) {
            const BYTE* pRecord = static_cast<const BYTE*>(records[i]);
            WORD wBackup = 0;
            // The record is plain bytes, so the WORD is copied out instead of being read through a
            // cast pointer that might be misaligned.
            std::memcpy(&wBackup, pRecord + MUS_SERVER_BACKUP_OFFSET, sizeof wBackup);
            CString strText;
            strText.Format("%s/%s", reinterpret_cast<const char*>(pRecord + MUS_SERVER_ADDRESS_OFFSET),
                reinterpret_cast<const char*>(pRecord + MUS_SERVER_PATH_OFFSET));
            // With primary A, backup B and primary C in this order, the first text stays A and the
            // second goes from B to C. The format always writes the slash, so even a record with
            // blank fields gives a non-empty text and takes the first place.
            if (strServer1.IsEmpty() && wBackup == 0)
                strServer1 = strText;
            else
                strServer2 = strText;
        }
        bSSL = pServers->GetEnableSSL();
    }
    IModuleMgr* pMuc = GetModuleMgr();
    if (!ZKInitData(pMuc->GetProxyRegKey(), pMuc->GetVersionTag(), pMuc->GetLocalIPs(), GetAppId(),
            strServer1, strServer2, bSSL))
        return FALSE;
    return ZKRegisterClassFactory();
}

BOOL CMgrZK2::InitPos(CWnd* pParent)
{
    CTimeCostLog cost("MgrZK InitPos");
    if (!CMgrBase::InitPos(pParent))
        return FALSE;
    m_login.Load();
    CString strProxy;
    strProxy.LoadString(10015);
    if (strProxy.IsEmpty())
        return FALSE;
    // The proxy and the tracker must both be running before the service list is read; a failure of
    // either ends the start without any service.
    if (!ZKPInit(GetSafeHwnd(), strProxy, 1)) {
        s_log(MULOG_LEVEL_ERROR).Write("CMgrZK::InitPos() ZKPInit fails.");
        return FALSE;
    }
    if (!m_tracker.Init(GetSafeHwnd(), 1)) {
        s_log(MULOG_LEVEL_ERROR).Write("CMgrZK::InitPos() Tracker Init fails.");
        return FALSE;
    }
    int nCount = GetProxyServiceCount();
    for (int i = 0; i < nCount; ++i) {
        ZKP_TSINFO info {};
        // An unreadable entry is logged and skipped, which shifts the later ones: if entry 1 of 3
        // fails, the proxy's entry 2 becomes service 1 here. An index into m_arServices is
        // therefore not always the proxy's index.
        if (!GetProxyServiceInfo(i, &info)) {
            s_log(MULOG_LEVEL_ERROR).Write("CMgrZK::InitPos() ZKPGetTSInfo fails. Index=%d", i);
            continue;
        }
        // strnlen stops at the end of the field, so an id or name that fills its field without a
        // terminator is still read correctly.
        CString strTSID(info.szTSID, static_cast<int>(strnlen(info.szTSID, sizeof info.szTSID)));
        CString strName(info.szName, static_cast<int>(strnlen(info.szName, sizeof info.szName)));
        m_arServices.Add(new CTradeSvcMuc2(strTSID, strName));
        GetRUVUidList()->AddIfMissing(strTSID);
        GetRUVUidList()->SetDispName(strTSID, strName);
        // The zeroed structure together with the size less one keeps a terminator behind an id or
        // name that had to be cut.
        MUS_TSINFO ts {};
        strncpy(ts.szID, strTSID, sizeof ts.szID - 1);
        strncpy(ts.szName, strName, sizeof ts.szName - 1);
        // A refusal is only logged; the service stays in the list.
        if (!MUSAddTS(&ts))
            s_log(MULOG_LEVEL_ERROR).Write("CMgrZK::InitPos() MUSAddTS() fail.");
    }
    return TRUE;
}

int CMgrZK2::GetProxyServiceCount()
{
    return ZKPGetTSCount();
}

BOOL CMgrZK2::GetProxyServiceInfo(int nIndex, ZKP_TSINFO* pInfo)
{
    return ZKPGetTSInfo(nIndex, pInfo);
}

BOOL CMgrZK2::TermPre()
{
    CTimeCostLog cost("MgrZK TermPre");
    // The tracker was started after the proxy and stops before it. The services are deleted, and
    // what they reported is reset, while the proxy is still running.
    m_tracker.Fini();
    for (INT_PTR i = 0; i < m_arCANotice.GetSize(); ++i) {
        auto* pDialog = static_cast<CWnd*>(m_arCANotice[i]);
        // A notice may have been made without a window, or its window may be gone by now, so only
        // a live window is destroyed. The object comes from new in ShowCANotice and is deleted in
        // either case.
        if (pDialog != NULL && ::IsWindow(pDialog->GetSafeHwnd()))
            pDialog->DestroyWindow();
        delete pDialog;
    }
    m_arCANotice.RemoveAll();
    DeleteServices();
    // What the services told of themselves goes with them: a service started
    // again reads its own.
    ResetTSServiceInfo();
    ZKPFini();
    CMgrBase::TermPre();
    return TRUE;
}

BOOL CMgrZK2::TermPos()
{
    CTimeCostLog cost("MgrZK TermPos");
    ZKFini();
    CMgrBase::TermPos();
    return TRUE;
}

BOOL CMgrZK2::Connect(BOOL bConnect, int nParam)
{
    return ConnectService(0, bConnect, nParam);
}

int CMgrZK2::GetConnState()
{
    return TradeConnState(0);
}

void CMgrZK2::SetConnState(int nState)
{
    TradeConnState(0, nState, FALSE);
}

CTradeSvcMuc2* CMgrZK2::GetService(int nIndex) const
{
    // This check also catches the -1 of a failed FindServiceIndex, which is why the TSID lookups
    // can pass their result on untested.
    if (nIndex < 0 || nIndex >= m_arServices.GetSize())
        return NULL;
    return m_arServices[nIndex];
}

CTradeSvcMuc2* CMgrZK2::FindService(LPCTSTR pszTSID) const
{
    return GetService(FindServiceIndex(pszTSID));
}

int CMgrZK2::FindServiceIndex(LPCTSTR pszTSID) const
{
    if (pszTSID == NULL)
        return -1;
    for (INT_PTR i = 0; i < m_arServices.GetSize(); ++i) {
        // The comparison is case-sensitive, and the first match wins if two services carry the
        // same TSID.
        if (m_arServices[i]->GetTSID() == pszTSID)
            return static_cast<int>(i);
    }
    return -1;
}

CString CMgrZK2::GetServiceID(int nIndex) const
{
    CTradeSvcMuc2* pService = GetService(nIndex);
    return pService != NULL ? pService->GetTSID() : CString();
}

CString CMgrZK2::GetSetTradeUID(int nIndex, CString strNew)
{
    CTradeSvcMuc2* pService = GetService(nIndex);
    if (pService == NULL)
        return CString();
    // An empty strNew makes this a plain read, so a stored login id cannot be cleared through this
    // method.
    if (!strNew.IsEmpty())
        pService->m_strLoginID = strNew;
    return pService->m_strLoginID;
}

CTSPtr<ITSObject> CMgrZK2::GetServiceTSObject(int nIndex) const
{
    CTradeSvcMuc2* pService = GetService(nIndex);
    // A bad index and a service without an object both give an empty pointer, so callers have to
    // test the result before using it.
    return CTSPtr<ITSObject>(pService != NULL ? pService->GetTSObject() : NULL);
}

CTSPtr<ITSObject> CMgrZK2::GetServiceTSObject(LPCTSTR pszTSID) const
{
    return GetServiceTSObject(FindServiceIndex(pszTSID));
}

BOOL CMgrZK2::ConnectService(int nIndex, BOOL bConnect, int nMode)
{
    CTradeSvcMuc2* pService = GetService(nIndex);
    if (pService == NULL)
        return FALSE;
    // The login or logout comes first. If it fails, data processing, the message connection and
    // the caches stay as they were.
    BOOL bResult = bConnect ? DoTradeConnect(nIndex, nMode) : DoTradeDisconnect(nIndex, nMode);
    if (!bResult)
        return FALSE;
    SetTradeDataProcessing(nIndex, bConnect);
    CMgrMsg* pMsg = GetMgrMsg();
    HWND hHub = g_pStockMgr != NULL ? g_pStockMgr->GetSafeHwnd() : NULL;
    if (bConnect) {
        // The hub is registered before the message connection opens and, in the other branch,
        // removed after it has closed, so it stays listed for as long as this connection lasts.
        pMsg->AddNotifyWnd(ZKM_WM_NOTIFY, hHub);
        pMsg->Connect(TRUE, nIndex);
    } else {
        pMsg->Connect(FALSE, nIndex);
        pMsg->RemoveNotifyWnd(ZKM_WM_NOTIFY, hHub);
        // Once logged out, the service's cached data and its object's accounts are dropped, so
        // they do not outlive the session.
        ZKClearAllCache(pService->GetTSID());
        if (pService->GetTSObject() != NULL)
            pService->GetTSObject()->ResetAccounts();
    }
    return bResult;
}

int CMgrZK2::TradeConnState(int nIndex)
{
    CTradeSvcMuc2* pService = GetService(nIndex);
    if (pService == NULL || pService->GetTSObject() == NULL)
        return 0;
    int nState = 0;
    // A state that cannot be read is logged and given as 0, the same value as for a missing
    // service; callers cannot tell the two apart.
    if (!pService->GetTSObject()->GetState(&nState)) {
        s_log(MULOG_LEVEL_ERROR).Write("CMgrZK::TradeConnState() GetState fail.");
        return 0;
    }
    return nState;
}

void CMgrZK2::TradeConnState(int nIndex, int nState, BOOL bForce)
{
    if (nIndex < 0 || nIndex >= m_arServices.GetSize())
        return;
    // A repeated state ends here: setting 2 on a service already at 2 neither reopens the dialog
    // below nor shows the state again, unless bForce is set.
    if (!bForce && nState == TradeConnState(nIndex))
        return;
    CTradeSvcMuc2* pService = GetService(nIndex);
    if (pService->GetTSObject() == NULL)
        return;
    // The state is stored before anything is shown. If the same state arrives while the modal
    // dialog runs its message loop, the comparison above then stops it.
    if (!pService->GetTSObject()->SetState(nState)) {
        s_log(MULOG_LEVEL_ERROR).Write("CMgrZK::TradeConnState() SetState fail.");
        return;
    }
    if (IsBrokerEdition())
        MUSSetConnState(nState);
    // The services may be gone when the modal dialog returns.
    CString strTSID = pService->GetTSID();
    // DoModal returns only when the dialog is closed, so ShowConnState comes after that and works
    // with the copied id instead of pService.
    if (nState == 2 && !GetAppSettings()->IsTestAccount()) {
        CLoginQueryTradeDlg dlg(GetMainFrameWndOf(NULL));
        dlg.DoModal();
    }
    ShowConnState(nState, strTSID);
}

void CMgrZK2::ShowConnState(int nState, const CString& strTSID)
{
    if (IFrameServices* pFrame = GetFrameServices())
        pFrame->OnConnState(nState, strTSID);
}

BOOL CMgrZK2::SetTradeDataProcessing(int nIndex, BOOL bStart)
{
    CTradeSvcMuc2* pService = GetService(nIndex);
    if (pService == NULL)
        return FALSE;
    return bStart ? pService->StartProcTradeData(this, nIndex) : pService->StopProcTradeData(this, nIndex);
}

void CMgrZK2::AddNotifyWnd(UINT nMsg, HWND hWnd)
{
    // Only ZK_WM_NOTIFY has a window list; a registration for another message is ignored without
    // an error.
    if (nMsg == ZK_WM_NOTIFY)
        m_arNotifyWnd.Add(hWnd);
}

void CMgrZK2::RemoveNotifyWnd(UINT nMsg, HWND hWnd)
{
    if (nMsg == ZK_WM_NOTIFY)
        m_arNotifyWnd.Remove(hWnd);
}

LRESULT CMgrZK2::SendNotifyWndMsg(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg == ZK_WM_NOTIFY)
        m_arNotifyWnd.Send(nMsg, wParam, lParam);
    return 0;
}

LRESULT CMgrZK2::OnTradeNotify(WPARAM wParam, LPARAM lParam)
{
    // The record lives in this stack frame and its address travels as the LPARAM. A window that
    // needs the contents after its handler returns must copy them.
    BYTE record[ZK_NOTIFY_RECORD_SIZE] = {};
    int nKind = -1;
    ZKGetNotify(lParam, record, &nKind);
    // The kind read from the record must agree with the one in wParam. The -1 set beforehand keeps
    // a call that fills in nothing from matching an ordinary kind.
    if (nKind == static_cast<int>(wParam))
        SendNotifyWndMsg(ZK_WM_NOTIFY, wParam, reinterpret_cast<LPARAM>(record));
    return 0;
}

BOOL CMgrZK2::BuildServiceMenu(CMenu* pMenu)
{
    if (pMenu == NULL || pMenu->GetSafeHmenu() == NULL)
        return FALSE;
    CString strLogin, strLogout, strChangePwd;
    strLogin.LoadString(37057);
    strLogout.LoadString(37058);
    strChangePwd.LoadString(37042);
    for (INT_PTR i = 0; i < m_arServices.GetSize(); ++i) {
        CTradeSvcMuc2* pService = m_arServices[i];
        CMenu popup;
        if (!popup.CreatePopupMenu())
            continue;
        // Clearing both ids first leaves no command from an earlier build on a service that now
        // lies beyond the range.
        pService->m_nLoginCmd = 0;
        pService->m_nLogoutCmd = 0;
        // The frame manager's command ranges hold 25 services; a later one
        // is listed without commands, since 1950 + 25 is service 0's logout.
        if (i < ID_TRADE_MENU_SERVICES) {
            // Service 3 gets login 1953, logout 1978 and password change 1823, so a command id
            // less the first id of its range is the service index.
            pService->m_nLoginCmd = ID_TRADE_LOGIN_FIRST + static_cast<UINT>(i);
            pService->m_nLogoutCmd = ID_TRADE_LOGOUT_FIRST + static_cast<UINT>(i);
            popup.AppendMenu(MF_STRING, pService->m_nLoginCmd, strLogin);
            popup.AppendMenu(MF_STRING, pService->m_nLogoutCmd, strLogout);
            popup.AppendMenu(MF_STRING, ID_TRADE_CHANGEPWD_FIRST + static_cast<UINT>(i), strChangePwd);
        }
        // Detach gives the popup to pMenu, which destroys it along with itself. Without it, the
        // destructor of popup would destroy the submenu at the end of this pass.
        pMenu->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.Detach()), pService->GetName());
    }
    return TRUE;
}

void CMgrZK2::RequestServiceUpdate(int nIndex, int nKind)
{
    CTradeSvcMuc2* pService = GetService(nIndex);
    if (pService != NULL) {
        pService->MarkHoldingPending(nKind);
        pService->RequestHoldingUpdate();
    }
}

void CMgrZK2::RequestServiceUpdate(LPCTSTR pszTSID, int nKind)
{
    for (INT_PTR i = 0; i < m_arServices.GetSize(); ++i) {
        // NULL and an empty text both address every service. With a TSID the loop does not stop at
        // the first match, unlike FindServiceIndex.
        if (pszTSID == NULL || *pszTSID == '\0' || m_arServices[i]->GetTSID() == pszTSID) {
            m_arServices[i]->MarkHoldingPending(nKind);
            m_arServices[i]->RequestHoldingUpdate();
        }
    }
}

void CMgrZK2::NotifyTimeChange(LPCTSTR pszTSID)
{
    for (INT_PTR i = 0; i < m_arServices.GetSize(); ++i) {
        if (pszTSID == NULL || *pszTSID == '\0' || m_arServices[i]->GetTSID() == pszTSID)
            m_arServices[i]->RequestTDateRefresh();
    }
}

int CMgrZK2::GetServiceValue(LPCTSTR pszTSID, int nKey)
{
    CTradeSvcMuc2* pService = FindService(pszTSID);
    // An unknown TSID gives 0, which looks the same as a value of 0 from a service.
    return pService != NULL ? pService->GetValue(nKey) : 0;
}

void CMgrZK2::RefreshServiceNames()
{
    for (INT_PTR i = 0; i < m_arServices.GetSize(); ++i) {
        CTradeSvcMuc2* pService = m_arServices[i];
        // The name is refreshed before it is copied to the identity list, and AddIfMissing comes
        // before SetDispName so that the entry to be named exists.
        pService->RefreshName();
        GetRUVUidList()->AddIfMissing(pService->GetTSID());
        GetRUVUidList()->SetDispName(pService->GetTSID(), pService->GetName());
    }
}

int CMgrZK2::RegisterTradeServices()
{
    return GetServiceCount();
}

int CMgrZK2::ShowServerSettings(CWnd*, int, int, int)
{
    return IDCANCEL;
}

int CMgrZK2::GetServerAddress(CString& strServer, CString& strPath)
{
    return GetLastServer(strServer, strPath, 0, TRUE);
}

