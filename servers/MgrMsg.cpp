/*
 * Keeps the message channels and the symbols subscribed on them, and carries incoming records to
 * notify windows and listeners. Window notifications go through OnDataNotify, which updates the
 * symbol before it tells the windows; reports given to TradeMsgNotify are queued for a worker
 * thread that calls the listeners. Both paths hold m_lockSymbol, which is recursive because
 * GetMsgSymbol takes it again. m_mapSymbol owns a symbol until its last reference goes. InitPre
 * starts the worker, InitPos binds the window to the proxies, and TermPre stops the worker before
 * anything is deleted.
 */
#include "servers/MgrMsg.h"

#include "base/AppContext.h"
#include "charts/ReportHeader.h"
#include "base/TimeCostLog.h"
#include "html/AppSettings.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/PostProxy/PostProxy.h"
#include "outside/ZKProxy2/ZKObj.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "servers/MgrZK2.h"
#include "servers/MsgConn.h"
#include "servers/MsgSymbol.h"
#include "servers/ServerModules.h"
#include "servers/TradeMsgItem.h"
#include "servers/TradeMsgListener.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

const CMULog s_log;

// A report text larger than this is not a report.
const long MAX_REPORT_LENGTH = 1024 * 1024;
const DWORD STOP_WAIT_MS = 5000;
// The login server's message servers are always in this data mode.
const int kMsgServerDataMode = 3;

// The MsgKey of a kind 1 to 5 record ends where the instance text begins.
const int NOTIFY_MSGKEY_SIZE = ZKM_NOTIFY_INSTANCE_OFFSET - ZKM_NOTIFY_MSGKEY_OFFSET;

CString AccText(const ZKP_ACCOUNT_INFO& account, int nOffset, int nSize)
{
    return ZKPGetText(account.data, nOffset, nSize);
}

// The trade-account channels' data mode and its name for the log: HTTP
// streaming or pulling as the user chose HTTP, else push.
int TradeChannelDataMode(CString& strText)
{
    CAppSettings* pSettings = GetAppSettings();
    // In data mode 1, option 1 gives channel mode 1 and option 0 gives mode 2. Another option
    // leaves the switch and ends as push, mode 0, like the other data modes.
    if (pSettings->GetRTDataMode() == 1) {
        switch (pSettings->GetNonAutoRTOption()) {
        case 1:
            strText = "CONN_HTTP";
            return 1;
        case 0:
            strText = "CONN_HTTPASYNC";
            return 2;
        default:
            break;
        }
    }
    strText = "CONN_PUSH";
    return 0;
}

// One message server of the login server's list.
struct CMsgServerEntry {
    CString strName;
    CString strAddress;
    int nPort;
    CString strText;
};

// The list of a query-server record; empty when its buffer cannot be resolved.
std::vector<CMsgServerEntry> ReadMsgServers(const BYTE* pRecord)
{
    std::vector<CMsgServerEntry> entries;
    DWORD hEntries = 0;
    // The record is a plain byte buffer, so the handle is copied out instead of being read through
    // a cast pointer that may be misaligned.
    memcpy(&hEntries, pRecord + MUS_VEX_ENTRIES_OFFSET, sizeof(hEntries));
    const int nCount = ZKPGetInt(pRecord, MUS_VEX_COUNT_OFFSET);
    const BYTE* pEntries = MUSGetVEXBuffer(hEntries);
    // An unresolved buffer is NULL and skips the loop, whatever the count says.
    for (int i = 0; pEntries != NULL && i < nCount; ++i) {
        const BYTE* pEntry = pEntries + static_cast<size_t>(i) * MUS_VEX_ENTRY_SIZE;
        short nPort = 0;
        memcpy(&nPort, pEntry + MUS_VEX_ENTRY_PORT_OFFSET, sizeof(nPort));
        CString strAddress = ZKPGetText(pEntry, MUS_VEX_ENTRY_ADDRESS_OFFSET, MUS_VEX_ENTRY_TEXT_SIZE);
        // An entry naming no server is one of the query server's market
        // entries, whose names a trade channel may bear: no message server.
        if (strAddress.IsEmpty())
            continue;
        // The texts are copied into the entry, so the list stays valid after the caller frees the
        // record.
        entries.push_back({ ZKPGetText(pEntry, MUS_VEX_ENTRY_NAME_OFFSET, MUS_VEX_ENTRY_TEXT_SIZE), strAddress, nPort,
            ZKPGetText(pEntry, MUS_VEX_ENTRY_TEXT_OFFSET, MUS_VEX_ENTRY_TEXT_SIZE) });
    }
    return entries;
}

} // namespace

// Proxy notifications arrive at OnDataNotify by way of OnProxyNotify, while query answers are only
// passed on by OnTradeMsgWnd.
BEGIN_MESSAGE_MAP(CMgrMsg, CMgrBase)
    ON_MESSAGE(ZKM_WM_NOTIFY, OnProxyNotify)
    ON_MESSAGE(WM_MGRMSG_TRADEMSG, OnTradeMsgWnd)
END_MESSAGE_MAP()

CMgrMsg::CMgrMsg()
    : CMgrBase("MgrMsg")
    , m_mapConn(10)
    , m_mapSymbol(10)
    , m_hTradeMsgWnd(NULL)
    , m_nConnParam(1)
    , m_mapChannel(10)
    , m_hWorker(NULL)
    , m_evStop(FALSE, FALSE)
    , m_bStop(FALSE)
    , m_evData(FALSE, FALSE)
{
}

CMgrMsg::~CMgrMsg()
{
    // The worker uses the queue, the symbols and the locks of this object, so it must have ended
    // before they go.
    StopWorker();
    // A manager ended without its term steps still frees its connections.
    DeleteAllConns();
    // The worker returns on the stop flag without emptying the queue, so items may be left over
    // here.
    for (INT_PTR i = 0; i < m_arQueue.GetSize(); ++i)
        delete static_cast<CTradeMsgItem*>(m_arQueue[i]);
}

BOOL CMgrMsg::InitPre(int*)
{
    CTimeCostLog cost("MgrMsg InitPre");
    if (GetAppContext() == NULL)
        return FALSE;
    // The two resource strings are only tested for presence; if one is missing, start-up fails
    // before a worker exists.
    CString str1, str2;
    str1.LoadString(10016);
    str2.LoadString(10017);
    if (str1.IsEmpty() || str2.IsEmpty())
        return FALSE;
    StartWorker();
    return TRUE;
}

BOOL CMgrMsg::InitPos(CWnd* pParent)
{
    CTimeCostLog cost("MgrMsg InitPos");
    // The window comes first because ZKMInit and ZNMsgSetNotifyWnd are given its handle.
    CMgrBase::InitPos(pParent);
    CString str;
    str.LoadString(10017);
    if (str.IsEmpty())
        return FALSE;
    if (ZKMInit(GetSafeHwnd(), this) == 0)
        return FALSE;
    // Query answers come back here and go on to the trade message window.
    ZNMsgSetNotifyWnd(GetSafeHwnd());
    return TRUE;
}

BOOL CMgrMsg::TermPre()
{
    CTimeCostLog cost("MgrMsg TermPre");
    // The order matters: query answers are detached first, then the worker is waited for, and only
    // then are connections and symbols deleted, so the worker cannot be using a symbol that
    // disappears.
    ZNMsgSetNotifyWnd(NULL);
    StopWorker();
    DeleteAllConns();
    DeleteAllSymbols();
    return TRUE;
}

BOOL CMgrMsg::TermPos()
{
    CTimeCostLog cost("MgrMsg TermPos");
    // Sets the terminated flag, after which OnDataNotify ignores what still arrives.
    CMgrBase::TermPos();
    return TRUE;
}

// Index -1 means the login server's message servers, 0 and above a trade service, and lower values
// are refused. When the application's GetConnMsg is 0, a trade service call succeeds without doing
// anything.
BOOL CMgrMsg::Connect(BOOL bConnect, int nIndex)
{
    if (nIndex == -1)
        return ConnectMsgServers(bConnect);
    if (nIndex < -1)
        return FALSE;
    IAppContext* pApp = GetAppContext();
    if (pApp != NULL && pApp->GetConnMsg() == 0)
        return TRUE;
    BindTradeService(nIndex, bConnect);
    return TRUE;
}

void CMgrMsg::BindTradeService(int nIndex, BOOL bBind)
{
    // Channels open before the symbols subscribe, and close after they are released.
    if (bBind) {
        ConnectTradeService(nIndex, TRUE);
        RefTradeService(nIndex, TRUE);
    } else {
        RefTradeService(nIndex, FALSE);
        ConnectTradeService(nIndex, FALSE);
    }
}

// Note the reversed sense of the flag: bRelease TRUE unbinds and FALSE binds. An unknown TSID
// gives FALSE.
BOOL CMgrMsg::RebindTradeService(LPCTSTR pszTSID, LPCTSTR, BOOL bRelease)
{
    int nIndex = GetMgrZK()->FindServiceIndex(pszTSID);
    if (nIndex < 0)
        return FALSE;
    BindTradeService(nIndex, !bRelease);
    return TRUE;
}

// Opens only channels not yet listed in m_mapChannel and refers only symbols not yet held, so
// repeated calls do not raise the count of an existing symbol.
BOOL CMgrMsg::ReconnectTradeService(LPCTSTR pszTSID)
{
    int nIndex = GetMgrZK()->FindServiceIndex(pszTSID);
    if (nIndex < 0)
        return FALSE;
    ConnectTradeChannels(nIndex);
    RefNewSymbols(nIndex);
    return TRUE;
}

BOOL CMgrMsg::ConnectTradeService(int nIndex, BOOL bConnect)
{
    CTSPtr<ITSObject> pObject = GetMgrZK()->GetServiceTSObject(nIndex);
    if (!pObject)
        return FALSE;
    // A service without accounts has nothing to open or close and counts as success.
    if (pObject->GetAccountCount() <= 0)
        return TRUE;
    if (bConnect)
        OpenTradeChannels(nIndex, TRUE);
    else
        CloseTradeChannels();
    return TRUE;
}

BOOL CMgrMsg::ConnectTradeChannels(int nIndex)
{
    CTSPtr<ITSObject> pObject = GetMgrZK()->GetServiceTSObject(nIndex);
    if (!pObject)
        return FALSE;
    if (pObject->GetAccountCount() > 0)
        OpenTradeChannels(nIndex, FALSE);
    return TRUE;
}

// Opens one channel per account, plus one under the special ID if asked for and configured. The
// callers have checked that the service object exists and has at least one account; the special
// round relies on this, since it reads account i - 1.
void CMgrMsg::OpenTradeChannels(int nIndex, BOOL bSpecial)
{
    CTSPtr<ITSObject> pObject = GetMgrZK()->GetServiceTSObject(nIndex);
    int nAccounts = pObject->GetAccountCount();
    CString strTSID = GetMgrZK()->GetServiceID(nIndex);
    CString strSpecialID;
    int nKeyLen = 0;
    int nRounds = nAccounts;
    if (bSpecial && DealMgr()->GetMsgSpecialRefSetting(strTSID, strSpecialID, nKeyLen) && nKeyLen != 0 &&
        !strSpecialID.IsEmpty())
        ++nRounds;
    else
        strSpecialID.Empty();
    for (int i = 0; i < nRounds; ++i) {
        // With 3 accounts and a special ID there are 4 rounds: i = 0 to 2 use the accounts' own
        // message IDs, and i = 3 takes account 2 again under the special ID.
        BOOL bSpecialRound = !strSpecialID.IsEmpty() && i == nRounds - 1;
        ZKP_ACCOUNT_INFO account {};
        if (!pObject->GetAccount(bSpecialRound ? i - 1 : i, &account))
            continue;
        CString strName = bSpecialRound ? strSpecialID : AccText(account, ZKP_ACC_MSGID_OFFSET, ZKP_ACC_MSGID_SIZE);
        if (strName.IsEmpty())
            continue;
        CString strUID = AccText(account, ZKP_ACC_UID_OFFSET, ZKP_ACC_UID_SIZE);
        CString strKey;
        // Channels are told apart by user and name together, so one name used by two users is
        // connected for each of them.
        strKey.Format("%s_%s", strUID, strName);
        CString strKnown;
        if (m_mapChannel.Lookup(strKey, strKnown))
            continue;
        // Entered before connecting, so a later account with the same user and name, or a
        // reconnect, skips this channel.
        m_mapChannel[strKey] = strName;
        CString strMode;
        int nDataMode = TradeChannelDataMode(strMode);
        s_log(MULOG_LEVEL_TRACE).Write("Msg Connect: [DataMode - %s]", strMode);
        int nAccKind = ZKPGetInt(account.data, ZKP_ACC_KIND_OFFSET);
        CString strServer = AccText(account, ZKP_ACC_MSGSVR_OFFSET, ZKP_ACC_MSGSVR_SIZE);
        int nPort = ZKPGetInt(account.data, ZKP_ACC_MSGPORT_OFFSET);
        CString strWeb = AccText(account, ZKP_ACC_WEBADDR_OFFSET, ZKP_ACC_WEBADDR_SIZE);
        // Connection objects are kept by name alone: a second user on the same name shares the
        // object but still gets a ZKMsgConnect below.
        if (GetMsgConn(strName) == NULL) {
            m_mapConn[strName] = new CMsgConn(strName, strTSID, strServer, nPort,
                AccText(account, ZKP_ACC_MSGSVRNAME_OFFSET, ZKP_ACC_MSGSVRNAME_SIZE), nAccKind, nDataMode, strWeb);
        }
        ZKMsgConnect(nAccKind, strName, strServer, nPort, nDataMode, strUID,
            AccText(account, ZKP_ACC_TRADEKEY_OFFSET, ZKP_ACC_TRADEKEY_SIZE),
            AccText(account, ZKP_ACC_PASSWORD_OFFSET, ZKP_ACC_PASSWORD_SIZE), strTSID, m_nConnParam, strWeb);
    }
}

void CMgrMsg::CloseTradeChannels()
{
    POSITION pos = m_mapChannel.GetStartPosition();
    while (pos != NULL) {
        CString strKey, strName;
        m_mapChannel.GetNextAssoc(pos, strKey, strName);
        // A name listed for two users comes up twice; the second DeleteConn finds nothing and does
        // no harm.
        DeleteConn(strName);
        ZKMsgDisconnect(strName, m_nConnParam);
    }
    // Emptied only after the loop, which walks this map; without it a later open would take the
    // channels for connected.
    m_mapChannel.RemoveAll();
    SendNotifyWndMsg(ZKM_WM_NOTIFY, ZKM_NOTIFY_CHANNELS, 0);
}

BOOL CMgrMsg::RefTradeService(int nIndex, BOOL bAdd)
{
    return RefAccounts(nIndex, bAdd, FALSE);
}

BOOL CMgrMsg::RefNewSymbols(int nIndex)
{
    return RefAccounts(nIndex, TRUE, TRUE);
}

// Walks the service's accounts in one of three ways: bAdd FALSE releases a reference, bAdd TRUE
// adds one, and bNewOnly with bAdd leaves symbols already held untouched. Accounts without a
// message ID are passed over.
BOOL CMgrMsg::RefAccounts(int nIndex, BOOL bAdd, BOOL bNewOnly)
{
    CTSPtr<ITSObject> pObject = GetMgrZK()->GetServiceTSObject(nIndex);
    if (!pObject)
        return FALSE;
    int nAccounts = pObject->GetAccountCount();
    for (int i = 0; i < nAccounts; ++i) {
        ZKP_ACCOUNT_INFO account {};
        if (!pObject->GetAccount(i, &account))
            continue;
        CString strMsgID = AccText(account, ZKP_ACC_MSGID_OFFSET, ZKP_ACC_MSGID_SIZE);
        if (strMsgID.IsEmpty())
            continue;
        CString strTradeID = AccText(account, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE);
        CString strMsgKey = AccText(account, ZKP_ACC_MSGKEY_OFFSET, ZKP_ACC_MSGKEY_SIZE);
        // An account without its own message key is subscribed under its trade ID; with trade ID
        // "A1" and an empty key, the key becomes "A1".
        if (strMsgKey.IsEmpty())
            strMsgKey = strTradeID;
        // Held from the look-up to the load, so the worker thread cannot meet a symbol that is
        // half set up.
        std::lock_guard<std::recursive_mutex> guard(m_lockSymbol);
        CMsgSymbol* pSymbol = GetMsgSymbol(strMsgID, strMsgKey);
        if (!bAdd) {
            if (pSymbol != NULL)
                ReleaseSymbol(pSymbol);
            continue;
        }
        if (pSymbol != NULL && bNewOnly)
            continue;
        if (pSymbol == NULL) {
            auto pNew = std::make_unique<CMsgSymbol>(nIndex, ZKPGetInt(account.data, ZKP_ACC_KIND_OFFSET), strMsgID,
                strMsgKey, strTradeID, 1);
            // A symbol that fails to open is closed and freed, and the remaining accounts are
            // still tried.
            if (!pNew->Open()) {
                pNew->Close();
                continue;
            }
            pNew->m_strAccName = AccText(account, ZKP_ACC_TEXT_OFFSET, ZKP_ACC_TEXT_SIZE);
            // From here m_mapSymbol owns the symbol, and ReleaseSymbol or DeleteAllSymbols deletes
            // it.
            pSymbol = pNew.release();
            m_mapSymbol[strMsgID + strMsgKey] = pSymbol;
        }
        ReferAndLoad(pSymbol);
    }
    return TRUE;
}

// Adds the reference and then loads what the proxy already holds for the symbol. The callers hold
// m_lockSymbol.
void CMgrMsg::ReferAndLoad(CMsgSymbol* pSymbol)
{
    pSymbol->AddRef();
    s_log(MULOG_LEVEL_SUMMARY).Write("Msg AddRef MsgID=%s MsgKey=%s RefCount=%d", pSymbol->m_strMsgID,
        pSymbol->m_strMsgKey, pSymbol->GetRefCount());
    long nHeld = ZKGetMsgSymbolCount(pSymbol->m_hSymbol);
    if (nHeld != 0) {
        // Records are loaded as a range from index 1: with 5 held this is UpdateData(1, 5). The
        // windows are then told of a range, as for one that arrives later.
        pSymbol->UpdateData(1, static_cast<int>(nHeld));
        SendNotifyWndMsg(ZKM_WM_NOTIFY, ZKM_NOTIFY_RANGE, reinterpret_cast<LPARAM>(pSymbol));
    }
}

BOOL CMgrMsg::ConnectMsgServers(BOOL bConnect)
{
    BYTE record[MUS_VEX_RECORD_SIZE] = {};
    MUSGetVEXInfo(record);
    std::vector<CMsgServerEntry> entries = ReadMsgServers(record);
    // The entries are copies, so the record can be freed before either branch uses them.
    MUSFreeVEXInfo(record);
    if (!bConnect) {
        // The windows get a reset for each symbol before the connections are taken down.
        ForEachSymbol([this](CMsgSymbol* pSymbol) {
            SendNotifyWndMsg(ZKM_WM_NOTIFY, ZKM_NOTIFY_RESET, reinterpret_cast<LPARAM>(pSymbol));
        });
        for (const CMsgServerEntry& entry : entries) {
            DeleteConn(entry.strName);
            ZNMsgDisconnect(entry.strName);
            ZNMsgRemoveConnectInfo(entry.strName);
        }
        SendNotifyWndMsg(ZKM_WM_NOTIFY, ZKM_NOTIFY_CHANNELS, 0);
        return TRUE;
    }
    // Objects for all servers are made before the first connect, so a state notification naming
    // one of them finds its object through GetMsgConn.
    for (const CMsgServerEntry& entry : entries)
        if (GetMsgConn(entry.strName) == NULL)
            m_mapConn[entry.strName] =
                new CMsgConn(entry.strName, "", entry.strAddress, entry.nPort, "", -1, kMsgServerDataMode, entry.strText);
    for (const CMsgServerEntry& entry : entries) {
        ZNMsgAddConnectInfo(entry.strName, entry.strAddress, entry.strAddress, entry.nPort, entry.strText);
        ZNMsgConnect(entry.strName, kMsgServerDataMode);
    }
    return TRUE;
}

// Subscribes to a pair outside an account, with account kind -1 and the key doubling as trade ID.
// A new symbol is opened and loaded, while a known one gets another reference and its held records
// are sent again. FALSE means that opening failed and nothing was stored.
BOOL CMgrMsg::AddRef(LPCTSTR pszMsgID, LPCTSTR pszMsgKey, int nIndex)
{
    std::lock_guard<std::recursive_mutex> guard(m_lockSymbol);
    CMsgSymbol* pSymbol = GetMsgSymbol(pszMsgID, pszMsgKey);
    if (pSymbol == NULL) {
        auto pNew = std::make_unique<CMsgSymbol>(nIndex, -1, pszMsgID, pszMsgKey, pszMsgKey, 0);
        if (!pNew->Open()) {
            pNew->Close();
            return FALSE;
        }
        pSymbol = pNew.release();
        m_mapSymbol[CString(pszMsgID) + pszMsgKey] = pSymbol;
        ReferAndLoad(pSymbol);
        return TRUE;
    }
    pSymbol->AddRef();
    s_log(MULOG_LEVEL_SUMMARY).Write("Msg AddRef MsgID=%s MsgKey=%s RefCount=%d", pszMsgID, pszMsgKey,
        pSymbol->GetRefCount());
    // The new subscriber receives every record held.
    if (pSymbol->m_arRecords.GetSize() > 0) {
        // All records are marked as changed first, since the notification carries only the symbol
        // and no range of its own.
        pSymbol->MarkAllChanged();
        SendNotifyWndMsg(ZKM_WM_NOTIFY, ZKM_NOTIFY_RANGE, reinterpret_cast<LPARAM>(pSymbol));
    }
    return TRUE;
}

void CMgrMsg::RemoveRef(LPCTSTR pszMsgID, LPCTSTR pszMsgKey)
{
    std::lock_guard<std::recursive_mutex> guard(m_lockSymbol);
    CMsgSymbol* pSymbol = GetMsgSymbol(pszMsgID, pszMsgKey);
    if (pSymbol != NULL)
        ReleaseSymbol(pSymbol);
}

// Drops one reference and deletes the symbol with the last one, so the caller must hold
// m_lockSymbol and must not use pSymbol afterwards.
void CMgrMsg::ReleaseSymbol(CMsgSymbol* pSymbol)
{
    pSymbol->Release();
    s_log(MULOG_LEVEL_SUMMARY).Write("Msg RemoveRef MsgID=%s MsgKey=%s RefCount=%d", pSymbol->m_strMsgID,
        pSymbol->m_strMsgKey, pSymbol->GetRefCount());
    if (pSymbol->IsReferenced())
        return;
    // The map key is built from the symbol's own texts, so the entry has to go before the symbol
    // is deleted.
    m_mapSymbol.RemoveKey(pSymbol->m_strMsgID + pSymbol->m_strMsgKey);
    pSymbol->Close();
    delete pSymbol;
}

void CMgrMsg::ClearSymbolData(LPCTSTR pszMsgID, LPCTSTR pszMsgKey)
{
    std::lock_guard<std::recursive_mutex> guard(m_lockSymbol);
    CMsgSymbol* pSymbol = GetMsgSymbol(pszMsgID, pszMsgKey);
    if (pSymbol != NULL)
        pSymbol->Clear();
}

// Gives NULL for a pair not subscribed. The lock taken here ends on return, so a caller that uses
// the pointer must hold m_lockSymbol itself.
CMsgSymbol* CMgrMsg::GetMsgSymbol(LPCTSTR pszMsgID, LPCTSTR pszMsgKey)
{
    std::lock_guard<std::recursive_mutex> guard(m_lockSymbol);
    void* p = NULL;
    if (!m_mapSymbol.Lookup(CString(pszMsgID) + pszMsgKey, p))
        return NULL;
    return static_cast<CMsgSymbol*>(p);
}

CMsgConn* CMgrMsg::GetMsgConn(LPCTSTR pszName)
{
    void* p = NULL;
    if (!m_mapConn.Lookup(pszName, p))
        return NULL;
    return static_cast<CMsgConn*>(p);
}

// There is one trade message window, the last one added, but a list of windows for proxy
// notifications.
void CMgrMsg::AddNotifyWnd(UINT nMsg, HWND hWnd)
{
    if (nMsg == WM_MGRMSG_TRADEMSG)
        m_hTradeMsgWnd = hWnd;
    else if (nMsg == ZKM_WM_NOTIFY)
        m_arNotifyWnd.Add(hWnd);
}

void CMgrMsg::RemoveNotifyWnd(UINT nMsg, HWND hWnd)
{
    if (nMsg == WM_MGRMSG_TRADEMSG)
        m_hTradeMsgWnd = NULL;
    else if (nMsg == ZKM_WM_NOTIFY)
        m_arNotifyWnd.Remove(hWnd);
}

// Trade messages go to the registered window or, without one, to the parent window, and the
// receiver's result comes back. Proxy notifications go to the listed windows and return 0.
LRESULT CMgrMsg::SendNotifyWndMsg(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg == WM_MGRMSG_TRADEMSG) {
        HWND hWnd = m_hTradeMsgWnd;
        if (hWnd == NULL && m_pParent != NULL)
            hWnd = m_pParent->GetSafeHwnd();
        return hWnd != NULL ? ::SendMessage(hWnd, nMsg, wParam, lParam) : 0;
    }
    if (nMsg == ZKM_WM_NOTIFY)
        m_arNotifyWnd.Send(nMsg, wParam, lParam);
    return 0;
}

LRESULT CMgrMsg::OnTradeMsgWnd(WPARAM wParam, LPARAM lParam)
{
    SendNotifyWndMsg(WM_MGRMSG_TRADEMSG, wParam, lParam);
    return 0;
}

// Fetches a report by its handle and finds the symbol named in its header. strText may be filled
// even when the result is NULL, so it counts only together with a symbol. Both callers hold
// m_lockSymbol, which keeps the returned pointer valid.
CMsgSymbol* CMgrMsg::FindReportSymbol(UINT hNotify, CString& strText)
{
    long nLen = 0;
    ZKMGetDynamicDataLength(hNotify, &nLen);
    if (nLen <= 0)
        return NULL;
    // Tested before the buffer is allocated: 1048576 bytes are still accepted, one more is
    // refused.
    if (nLen > MAX_REPORT_LENGTH) {
        s_log(MULOG_LEVEL_ERROR).Write("CMgrMsg: a report of %ld bytes refused", nLen);
        return NULL;
    }
    std::vector<BYTE> buffer(static_cast<size_t>(nLen), 0);
    int bOK = 0;
    ZKMGetDynamicData(hNotify, buffer.data(), &bOK);
    if (bOK == 0)
        return NULL;
    // The length is passed along, so the text does not depend on a terminating zero in the buffer.
    strText = CString(reinterpret_cast<const char*>(buffer.data()), static_cast<int>(nLen));
    std::unique_ptr<CReportHeader> pHeader(ParseReportHeader(strText));
    CString strMsgID, strMsgKey;
    // Both the message ID and the message key must be there and not empty, as together they form
    // the look-up key.
    if (pHeader == NULL || !pHeader->GetField(ZKM_REPORT_HDR_MSGID, strMsgID) ||
        !pHeader->GetField(ZKM_REPORT_HDR_MSGKEY, strMsgKey) || strMsgID.IsEmpty() || strMsgKey.IsEmpty())
        return NULL;
    return GetMsgSymbol(strMsgID, strMsgKey);
}

LRESULT CMgrMsg::OnDataNotify(WPARAM wParam, LPARAM lParam)
{
    if (m_bTerminated)
        return 0;
    int nKind = static_cast<int>(wParam);
    if (nKind == ZKM_NOTIFY_TRADEMSG) {
        std::lock_guard<std::recursive_mutex> guard(m_lockSymbol);
        CString strText;
        // For this kind lParam is the report's handle, and the text is fetched through it; the
        // other kinds fetch a fixed-size record below.
        CMsgSymbol* pSymbol = FindReportSymbol(static_cast<UINT>(lParam), strText);
        if (pSymbol == NULL)
            return 0;
        if (pSymbol->SetDynamicInstData(strText) == 1)
            SendNotifyWndMsg(ZKM_WM_NOTIFY, ZKM_NOTIFY_TRADEMSG, reinterpret_cast<LPARAM>(pSymbol));
        return 1;
    }
    BYTE record[ZKM_NOTIFY_RECORD_SIZE] = {};
    int nGot = -1;
    ZKMGetNotify(lParam, record, &nGot);
    // nGot starts at -1, so a call that fills in nothing is normally rejected here, as is a record
    // whose kind differs from the message's.
    if (nGot != nKind)
        return 0;
    BOOL bNotify = TRUE;
    // The test relies on the kinds from header to instance being consecutive numbers; connection
    // states are handled further down.
    if (nKind >= ZKM_NOTIFY_HEADER && nKind <= ZKM_NOTIFY_INSTANCE) {
        std::lock_guard<std::recursive_mutex> guard(m_lockSymbol);
        CString strMsgID = ZKPGetText(record, ZKM_NOTIFY_MSGID_OFFSET, ZKM_NOTIFY_MSGID_SIZE);
        CString strMsgKey = ZKPGetText(record, ZKM_NOTIFY_MSGKEY_OFFSET, NOTIFY_MSGKEY_SIZE);
        CMsgSymbol* pSymbol = GetMsgSymbol(strMsgID, strMsgKey);
        CMsgConn* pConn = GetMsgConn(strMsgID);
        if (pSymbol == NULL)
            return 0;
        BOOL bResult = FALSE;
        switch (nKind) {
        case ZKM_NOTIFY_HEADER:
        case ZKM_NOTIFY_RESET:
            // Header and reset are treated alike: the header is read anew and the old records are
            // dropped.
            ZKGetMsgSymbolHeader(pSymbol->m_hSymbol, &pSymbol->m_header);
            pSymbol->Clear();
            bResult = TRUE;
            break;
        case ZKM_NOTIFY_RECORD:
            bResult = pSymbol->UpdateData(ZKPGetInt(record, ZKM_NOTIFY_INDEX_OFFSET), 1);
            break;
        case ZKM_NOTIFY_RANGE:
            bResult = pSymbol->UpdateData(ZKPGetInt(record, ZKM_NOTIFY_INDEX_OFFSET),
                ZKPGetInt(record, ZKM_NOTIFY_COUNT_OFFSET));
            break;
        // The one kind left in the range is the instance text, which runs from its offset to the
        // end of the record.
        default:
            bResult = pSymbol->SetInstData(ZKPGetText(record, ZKM_NOTIFY_INSTANCE_OFFSET,
                ZKM_NOTIFY_RECORD_SIZE - ZKM_NOTIFY_INSTANCE_OFFSET));
            break;
        }
        if (bResult == 1) {
            // ZKOnMsgNotify gets bNotify by address and can clear it to keep this notification
            // from the windows. Without a connection object it stays TRUE.
            if (pConn != NULL)
                ZKOnMsgNotify(pConn->m_strTSID, pConn->m_nAccKind, nKind, record, pSymbol->m_strAccount, &bNotify);
            if (bNotify)
                SendNotifyWndMsg(ZKM_WM_NOTIFY, static_cast<WPARAM>(nKind), reinterpret_cast<LPARAM>(pSymbol));
        }
        return bResult;
    }
    if (nKind != ZKM_NOTIFY_CONNSTATE)
        return 0;
    CString strNames = ZKPGetText(record, ZKM_NOTIFY_NAMES_OFFSET, ZKM_NOTIFY_NAMES_SIZE);
    int nState = ZKPGetInt(record, ZKM_NOTIFY_STATE_OFFSET);
    int nStart = 0;
    // Splits the names at commas. For "A,B" the first pass takes 0 to 1 and the second 2 to 3,
    // then nStart is 4 and the loop ends. A trailing comma yields one empty name, which is
    // skipped.
    while (nStart <= strNames.GetLength()) {
        int nNext = strNames.Find(',', nStart);
        if (nNext < 0)
            nNext = strNames.GetLength();
        CString strName = strNames.Mid(nStart, nNext - nStart);
        nStart = nNext + 1;
        if (strName.IsEmpty())
            continue;
        CMsgConn* pConn = GetMsgConn(strName);
        if (pConn != NULL) {
            pConn->SetState(nState);
            ZKOnMsgNotify(pConn->m_strTSID, pConn->m_nAccKind, ZKM_NOTIFY_CONNSTATE, record, "", &bNotify);
        }
        // The windows hear of the name even when no connection object exists for it.
        NotifyConnState(strName, nState);
    }
    // Sent once after the whole list, in addition to the notifications for the single names.
    SendNotifyWndMsg(ZKM_WM_NOTIFY, ZKM_NOTIFY_CHANNELS, static_cast<LPARAM>(nState));
    return 1;
}

void CMgrMsg::NotifyConnState(LPCTSTR pszName, int nState)
{
    CMsgConn* pConn = GetMsgConn(pszName);
    // A temporary symbol serves only to carry the name, account kind and state. It ends with this
    // call, so a receiver must not keep the pointer.
    CMsgSymbol symbol(0, pConn != NULL ? pConn->m_nAccKind : -1, pszName, "", "", 0);
    symbol.m_nStateValue = nState;
    SendNotifyWndMsg(ZKM_WM_NOTIFY, ZKM_NOTIFY_CONNSTATE, reinterpret_cast<LPARAM>(&symbol));
}

// Only queues the handle and wakes the worker, so the caller does not wait for the listeners; the
// report itself is fetched later by ProcessTradeMsg. Kinds other than a trade message are refused.
BOOL CMgrMsg::TradeMsgNotify(int nKind, UINT hNotify)
{
    if (nKind != ZKM_NOTIFY_TRADEMSG)
        return FALSE;
    s_log(MULOG_LEVEL_SUMMARY).Write("CMgrMsg::TradeMsgNotify Recv!!");
    auto* pItem = new CTradeMsgItem(nKind, hNotify);
    {
        std::unique_lock<std::shared_mutex> guard(m_lockQueue);
        m_arQueue.Add(pItem);
    }
    // Signalled after the item is in the queue, so a worker that wakes up finds it there.
    m_evData.SetEvent();
    return TRUE;
}

void CMgrMsg::AddListener(ITradeMsgListener* p)
{
    std::unique_lock<std::shared_mutex> guard(m_lockListener);
    m_arListener.Add(p);
}

void CMgrMsg::RemoveListener(ITradeMsgListener* p)
{
    // The exclusive lock waits for a running NotifyListeners, so the listener is not called
    // through this entry once the method has returned. It must not be called from within
    // OnTradeMsg, which runs under the shared lock.
    std::unique_lock<std::shared_mutex> guard(m_lockListener);
    for (INT_PTR i = m_arListener.GetSize() - 1; i >= 0; --i) {
        if (m_arListener[i] == p) {
            // Removes one entry, the latest; a listener added twice stays registered once.
            m_arListener.RemoveAt(i);
            return;
        }
    }
}

BOOL CMgrMsg::StartWorker()
{
    // Ends an earlier worker first, so that two never take from the queue together.
    StopWorker();
    // StopWorker sets both events, and a signal left over from it should not wake the new thread.
    m_evStop.ResetEvent();
    m_evData.ResetEvent();
    {
        std::unique_lock<std::shared_mutex> guard(m_lockStop);
        m_bStop = FALSE;
    }
    // Created suspended so that m_hWorker is stored before the thread runs.
    HANDLE hThread = ::CreateThread(NULL, 0, WorkerProc, this, CREATE_SUSPENDED, NULL);
    if (hThread == NULL)
        return FALSE;
    m_hWorker = hThread;
    ::ResumeThread(hThread);
    return TRUE;
}

// Tells the worker to stop and waits for it to end. It must not be called on the worker itself or
// while holding m_lockSymbol, because the worker may need that lock to finish its item.
BOOL CMgrMsg::StopWorker()
{
    if (m_hWorker == NULL)
        return TRUE;
    {
        std::unique_lock<std::shared_mutex> guard(m_lockStop);
        m_bStop = TRUE;
    }
    m_evStop.SetEvent();
    m_evData.SetEvent();
    if (::WaitForSingleObject(m_hWorker, STOP_WAIT_MS) == WAIT_TIMEOUT) {
        // The time limit only leads to a log entry; the wait goes on, since the thread still uses
        // this object.
        s_log(MULOG_LEVEL_ERROR).Write("CMgrMsg::StopWorker() the worker still runs after %u ms; waiting on",
            STOP_WAIT_MS);
        ::WaitForSingleObject(m_hWorker, INFINITE);
    }
    ::CloseHandle(m_hWorker);
    m_hWorker = NULL;
    return TRUE;
}

DWORD WINAPI CMgrMsg::WorkerProc(LPVOID pParam)
{
    static_cast<CMgrMsg*>(pParam)->RunWorker();
    return 0;
}

// Takes one item at a time and sleeps on both events when the queue is empty. The stop flag is
// tested before each item, so a stop takes effect after the current item and leaves the rest in
// the queue.
void CMgrMsg::RunWorker()
{
    HANDLE events[2] = { m_evStop.m_hObject, m_evData.m_hObject };
    for (;;) {
        {
            std::shared_lock<std::shared_mutex> guard(m_lockStop);
            if (m_bStop)
                return;
        }
        CTradeMsgItem* pItem = NULL;
        {
            // Held only while an item is taken out, so TradeMsgNotify can add more during the
            // processing.
            std::unique_lock<std::shared_mutex> guard(m_lockQueue);
            if (m_arQueue.GetSize() > 0) {
                pItem = static_cast<CTradeMsgItem*>(m_arQueue[0]);
                m_arQueue.RemoveAt(0);
            }
        }
        if (pItem != NULL) {
            ProcessTradeMsg(pItem);
            delete pItem;
            // Looks at the queue again before waiting: the event resets itself on wake-up, and
            // three items added in quick succession may leave just one signal.
            continue;
        }
        ::WaitForMultipleObjects(2, events, FALSE, INFINITE);
    }
}

int CMgrMsg::ProcessTradeMsg(CTradeMsgItem* pItem)
{
    // From the look-up to the last listener, so that the main thread cannot
    // delete the symbol or change its texts in between.
    std::lock_guard<std::recursive_mutex> guard(m_lockSymbol);
    CString strText;
    CMsgSymbol* pSymbol = FindReportSymbol(pItem->m_hNotify, strText);
    if (pSymbol == NULL)
        return 0;
    // The listeners run on the worker thread with m_lockSymbol held, and only if the report was
    // accepted with result 1.
    if (pSymbol->SetDynamicInstData(strText) == 1)
        NotifyListeners(ZKM_NOTIFY_TRADEMSG, pSymbol);
    return 1;
}

BOOL CMgrMsg::NotifyListeners(int nKind, CMsgSymbol* pSymbol)
{
    if (pSymbol == NULL)
        return FALSE;
    std::shared_lock<std::shared_mutex> guard(m_lockListener);
    // An exception ends this pass over the listeners but not the worker thread.
    try {
        for (INT_PTR i = 0; i < m_arListener.GetSize(); ++i) {
            auto* pListener = static_cast<ITradeMsgListener*>(m_arListener[i]);
            if (pListener != NULL)
                pListener->OnTradeMsg(nKind, pSymbol);
        }
    } catch (...) {
        s_log(MULOG_LEVEL_ERROR).Write("CMgrMsg::NotifyListeners() a listener failed");
    }
    return TRUE;
}

void CMgrMsg::DeleteConn(const CString& strName)
{
    void* p = NULL;
    if (m_mapConn.Lookup(strName, p)) {
        delete static_cast<CMsgConn*>(p);
        m_mapConn.RemoveKey(strName);
    }
}

// Frees the objects first and empties the map after the walk. The channel list goes as well, so a
// later start opens its channels again.
void CMgrMsg::DeleteAllConns()
{
    POSITION pos = m_mapConn.GetStartPosition();
    while (pos != NULL) {
        CString strKey;
        void* p = NULL;
        m_mapConn.GetNextAssoc(pos, strKey, p);
        delete static_cast<CMsgConn*>(p);
    }
    m_mapConn.RemoveAll();
    m_mapChannel.RemoveAll();
}

// Calls fn for each symbol under the lock. fn must not add or remove map entries, since the walk
// still uses its position in the map.
void CMgrMsg::ForEachSymbol(const std::function<void(CMsgSymbol*)>& fn)
{
    std::lock_guard<std::recursive_mutex> guard(m_lockSymbol);
    POSITION pos = m_mapSymbol.GetStartPosition();
    while (pos != NULL) {
        CString strKey;
        void* p = NULL;
        // Moves the position on before fn runs, which lets fn delete the symbol itself.
        m_mapSymbol.GetNextAssoc(pos, strKey, p);
        fn(static_cast<CMsgSymbol*>(p));
    }
}

void CMgrMsg::DeleteAllSymbols()
{
    // Held until RemoveAll has run, because the map still contains pointers to deleted symbols
    // after the loop. Reference counts are not looked at.
    std::lock_guard<std::recursive_mutex> guard(m_lockSymbol);
    ForEachSymbol([](CMsgSymbol* pSymbol) {
        pSymbol->Close();
        delete pSymbol;
    });
    m_mapSymbol.RemoveAll();
}
