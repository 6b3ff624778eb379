/*
 * Keeps one process-wide list of trade services and hands out each service's connector, gateway
 * and trading object on demand. ZKPInit sizes the connector and object vectors to the list,
 * ZKPGetTSGateway and ZKPGetTSObject fill a slot on first use, and ZKPFini empties them all. That
 * state sits behind one non-recursive mutex, so a function that calls another locking one does so
 * before it locks. Notices travel apart from it: ZKPPostNotify stores a record and posts its
 * handle, and the ZKM functions at the end pass on to the message channel.
 */
#include "outside/ZKProxy2/ZKProxy2.h"

#include "outside/MULog/MULog.h"
#include "outside/ZKProxy2/TradeServiceList.h"
#include "outside/ZKProxy2/ZKMsgChannel.h"
#include "outside/ZKProxy2/ZKNotifyTable.h"
#include "outside/ZKProxy2/ZKOrderBook.h"
#include "outside/ZKProxy2/ZKOrderQueries.h"
#include "outside/ZKProxy2/ZKReportWatcher.h"
#include "outside/ZKProxy2/ZKTSConfig.h"
#include "outside/ZKProxy2/ZKTSObject.h"
#include "platform/core/CodePage.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kernel/TickCount.h"
#include "platform/user/Messages.h"

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

const CMULog s_log;

// m_services, m_connectors and m_objects share one index, and a null slot means not loaded or not
// made yet. Everything here is read and written under m_lock.
struct CZKProxyState {
    std::mutex m_lock;
    HWND m_hWnd = NULL;
    CZKTradeServiceList m_services;
    std::vector<std::unique_ptr<CZKConnector>> m_connectors;
    std::vector<CTSPtr<CZKTSObject>> m_objects;
    // Kept as well as handed out, so that a connector loaded later gets it too; not owned.
    ILotSizeProvider* m_pLotSize = NULL;
    // Why the last ZKPGetTSObject failed: its type (0 none) and two texts.
    int m_nErrorType = 0;
    CString m_strError1;
    CString m_strError2;
};

// The caller holds m_lock. Type 0 records success, which ZKGetLastError answers with FALSE.
void SetLastTSError(CZKProxyState& state, int nType, LPCSTR pszTSID, LPCSTR pszText)
{
    state.m_nErrorType = nType;
    state.m_strError1 = pszTSID != NULL ? pszTSID : "";
    state.m_strError2 = pszText;
}

CZKProxyState& State()
{
    static CZKProxyState s_state;
    return s_state;
}

// The connector's settings XML of a service: the Config file its entry
// names (UTF-8; the user's, else the install's), in the connector's Big5.
CString ReadInitData(const CZKTradeService& service)
{
    CString file = service.GetValue("InitData");
    // A service without settings gets an empty element, not an empty string, because
    // ZKPGetTSObject takes an empty string for a failure.
    if (file.IsEmpty())
        return "<TSInitData/>";
    // The name must stay inside Config: "a.xml" passes, while "sub/a.xml", "C:a.xml" and
    // "../a.xml" are refused.
    if (file.FindOneOf("/\\:") >= 0 || file.Find("..") >= 0) {
        s_log(MULOG_LEVEL_ERROR).Write("ZKPGetTSObject() %s names no bare settings file", service.m_strTSID);
        return CString();
    }
    std::ifstream in(ZulFindInstallFile(CString("Config/") + file));
    std::ostringstream text;
    text << in.rdbuf();
    // A file that did not open leaves its failure bit on the input stream. An empty file sets it
    // only on the text stream, so it passes this test.
    if (!in) {
        s_log(MULOG_LEVEL_ERROR).Write("ZKPGetTSObject() settings of %s cannot be read", service.m_strTSID);
        return CString();
    }
    return ZulUtf8ToBig5(CString(text.str().c_str()));
}

// The caller holds m_lock and clears m_connectors only afterwards: each object was built on a
// connector's raw gateway pointer, and callers may still hold references to it.
void DetachObjects(CZKProxyState& state)
{
    for (CTSPtr<CZKTSObject>& object : state.m_objects) {
        if (object)
            object->Detach();
    }
    state.m_objects.clear();
}

// A connector's library keeps its gateway in a static of its own, made when
// the connector loads and so ended at exit before this state is: the
// connectors are let go at exit while their gateways still live.
void UnloadConnectorsAtExit()
{
    CZKProxyState& state = State();
    std::lock_guard<std::mutex> guard(state.m_lock);
    DetachObjects(state);
    state.m_connectors.clear();
}

}

// The report watchers post through the proxy's state: they end before it
// is taken.
static void EndWatchers()
{
    CZKReportWatcher::JoinAll();
    ZKPReleaseLingeringQueries();
    CZKOrderBook::Get().Clear();
}

BOOL ZKPInit(HWND hWnd, LPCSTR, int)
{
    // Done with m_lock free: a watcher posting through ZKPPostNotify needs that lock, so joining
    // it while holding the lock could wait forever.
    EndWatchers();
    CZKProxyState& state = State();
    std::lock_guard<std::mutex> guard(state.m_lock);
    state.m_hWnd = hWnd;
    DetachObjects(state);
    state.m_connectors.clear();
    // The user's list replaces the install's whole.
    CString list = ZulFindInstallFileWindows(ZK_TSLIST_FILE);
    // Without a list file an empty list is assigned, so services of an earlier ZKPInit do not
    // linger.
    if (list.IsEmpty())
        state.m_services = CZKTradeServiceList();
    else
        state.m_services.Load(list);
    // Both vectors were cleared above, so every slot starts null, even when the new list is as
    // long as the old one.
    state.m_connectors.resize(state.m_services.GetCount());
    state.m_objects.resize(state.m_services.GetCount());
    s_log(MULOG_LEVEL_TRACE).Write("ZKPInit() %d trade services", state.m_services.GetCount());
    return TRUE;
}

BOOL ZKPFini()
{
    EndWatchers();
    CZKProxyState& state = State();
    std::lock_guard<std::mutex> guard(state.m_lock);
    DetachObjects(state);
    state.m_connectors.clear();
    state.m_services = CZKTradeServiceList();
    // From here ZKPPostNotify finds no window and returns FALSE. The lot-size provider is left set
    // and serves connectors loaded after another ZKPInit.
    state.m_hWnd = NULL;
    CZKNotifyTable::Get().RemoveAll();
    CZKMsgChannel::Get().Stop();
    return TRUE;
}

BOOL ZKPPostNotify(int nKind, const BYTE* pRecord)
{
    if (pRecord == NULL)
        return FALSE;
    // Only the window handle is copied under the lock, which is free again before the record is
    // stored and posted.
    HWND hWnd = NULL;
    {
        CZKProxyState& state = State();
        std::lock_guard<std::mutex> guard(state.m_lock);
        hWnd = state.m_hWnd;
    }
    if (hWnd == NULL)
        return FALSE;
    CZKNotifyTable& table = CZKNotifyTable::Get();
    // Stored before posting, since the receiver may ask for the handle as soon as the message
    // arrives.
    LPARAM handle = table.Add(nKind, pRecord, GetTickCount64());
    // After a failed post nobody knows the handle, so the record is taken back at once.
    if (!PostMessage(hWnd, ZK_WM_NOTIFY, static_cast<WPARAM>(nKind), handle)) {
        s_log(MULOG_LEVEL_ERROR).Write("ZKPPostNotify() kind %d not posted", nKind);
        table.Drop(handle);
        return FALSE;
    }
    return TRUE;
}

void ZKPSetLotSizeProvider(ILotSizeProvider* pProvider)
{
    CZKProxyState& state = State();
    std::lock_guard<std::mutex> guard(state.m_lock);
    state.m_pLotSize = pProvider;
    for (const std::unique_ptr<CZKConnector>& connector : state.m_connectors) {
        if (connector)
            connector->GetGateway()->SetLotSizeProvider(pProvider);
    }
}

int ZKPGetTSCount()
{
    CZKProxyState& state = State();
    std::lock_guard<std::mutex> guard(state.m_lock);
    return state.m_services.GetCount();
}

BOOL ZKPGetTSInfo(int nIndex, ZKP_TSINFO* pInfo)
{
    if (pInfo == NULL)
        return FALSE;
    // Cleared before the lookup, so a bad index leaves an all-zero record.
    memset(pInfo, 0, sizeof *pInfo);
    CZKProxyState& state = State();
    std::lock_guard<std::mutex> guard(state.m_lock);
    const CZKTradeService* pService = state.m_services.Get(nIndex);
    if (pService == NULL)
        return FALSE;
    // At most 31 bytes of the ID and 255 of the name are copied; the last byte, zeroed above, ends
    // a text that was cut.
    strncpy(pInfo->szTSID, pService->m_strTSID, sizeof pInfo->szTSID - 1);
    strncpy(pInfo->szName, pService->m_strName, sizeof pInfo->szName - 1);
    return TRUE;
}

int ZKPFindTS(LPCSTR pszTSID)
{
    if (pszTSID == NULL)
        return -1;
    CZKProxyState& state = State();
    std::lock_guard<std::mutex> guard(state.m_lock);
    return state.m_services.Find(pszTSID);
}

int ZKPGetTSConfig(LPCSTR pszTSID, ITSConfig** ppConfig)
{
    if (ppConfig == NULL)
        return 0;
    *ppConfig = NULL;
    CZKProxyState& state = State();
    std::lock_guard<std::mutex> guard(state.m_lock);
    // An unknown ID gives index -1, for which Get has to return NULL.
    const CZKTradeService* pService = pszTSID != NULL ? state.m_services.Get(state.m_services.Find(pszTSID)) : NULL;
    if (pService == NULL)
        return 0;
    *ppConfig = new CZKTSConfig(*pService);
    return 1;
}

// The returned pointer belongs to the connector and holds only until ZKPInit or ZKPFini clears the
// connectors. Loading happens under m_lock, so two callers cannot load one service twice.
ITSGateway* ZKPGetTSGateway(int nIndex)
{
    CZKProxyState& state = State();
    std::lock_guard<std::mutex> guard(state.m_lock);
    const CZKTradeService* pService = state.m_services.Get(nIndex);
    if (pService == NULL)
        return NULL;
    std::unique_ptr<CZKConnector>& connector = state.m_connectors[nIndex];
    if (!connector) {
        // Held locally until it has loaded, so a failure leaves the slot null and the next call
        // tries again.
        auto loaded = std::make_unique<CZKConnector>();
        if (!loaded->Load(pService->GetLibraryPaths()))
            return NULL;
        loaded->GetGateway()->SetLotSizeProvider(state.m_pLotSize);
        connector = std::move(loaded);
        // The static initializer registers the handler once, at the first successful load. State()
        // was built earlier, and exit runs in reverse order, so the handler still finds the state
        // alive.
        [[maybe_unused]] static const int s_nAtExit = std::atexit(UnloadConnectorsAtExit);
    }
    return connector->GetGateway();
}

int ZKPGetTSObject(LPCSTR pszTSID, ITSObject** ppObject, const ZKP_NOTIFYPARAM*)
{
    if (ppObject == NULL)
        return 0;
    *ppObject = NULL;
    // This call and ZKPGetTSGateway below lock m_lock themselves, so it is not yet held here.
    int nIndex = ZKPFindTS(pszTSID);
    CZKProxyState& state = State();
    if (nIndex < 0) {
        std::lock_guard<std::mutex> guard(state.m_lock);
        SetLastTSError(state, ZK_ERROR_NOSERVICE, pszTSID, "no such trade service");
        return 0;
    }
    ITSGateway* pGateway = ZKPGetTSGateway(nIndex);
    std::lock_guard<std::mutex> guard(state.m_lock);
    // The lock was free in between and ZKPInit may have replaced the list, so the service and the
    // slot's range are checked again.
    const CZKTradeService* pService = state.m_services.Get(nIndex);
    if (pGateway == NULL || pService == NULL || nIndex >= static_cast<int>(state.m_objects.size())) {
        SetLastTSError(state, ZK_ERROR_NOCONNECTOR, pszTSID, "the connector library does not load");
        return 0;
    }
    CTSPtr<CZKTSObject>& object = state.m_objects[nIndex];
    if (!object) {
        CString settings = ReadInitData(*pService);
        // Stocks, futures, options and Hong Kong shares, as
        // ZKGetTSServiceType reports them.
        pGateway->SetCapabilities(0x01 | 0x02 | 0x04 | 0x10);
        // Only a return of 1 from Init counts as success. On failure the slot stays null, so the
        // next call reads the settings file anew.
        if (settings.IsEmpty() || pGateway->Init(settings) != 1) {
            s_log(MULOG_LEVEL_ERROR).Write("ZKPGetTSObject() connector of %s refuses its settings", pszTSID);
            SetLastTSError(state, ZK_ERROR_SETTINGS, pszTSID, "the connector refuses its settings");
            return 0;
        }
        object = CTSPtr<CZKTSObject>::Adopt(new CZKTSObject(*pService, pGateway));
    }
    // Success clears the last error. The slot keeps its own reference and the caller gets another,
    // so later calls return the same object.
    SetLastTSError(state, 0, "", "");
    *ppObject = object.Get();
    (*ppObject)->AddRef();
    return 1;
}

// Each output may be NULL. Reading does not clear the error, and without one the outputs stay
// untouched.
BOOL ZKGetLastError(int* pnType, CString* pstrFirst, CString* pstrSecond)
{
    CZKProxyState& state = State();
    std::lock_guard<std::mutex> guard(state.m_lock);
    if (state.m_nErrorType == 0)
        return FALSE;
    if (pnType != NULL)
        *pnType = state.m_nErrorType;
    if (pstrFirst != NULL)
        *pstrFirst = state.m_strError1;
    if (pstrSecond != NULL)
        *pstrSecond = state.m_strError2;
    return TRUE;
}

HBITMAP ZKLoadBitmap(LPCSTR pszTSID)
{
    int nIndex = ZKPFindTS(pszTSID);
    // Asking for a logo loads the connector if need be, but leaves the last error alone.
    ITSGateway* pGateway = nIndex >= 0 ? ZKPGetTSGateway(nIndex) : NULL;
    return pGateway != NULL ? pGateway->LoadLogo() : NULL;
}

BOOL ZKMInit(HWND hWnd, ITradeMsgEvent* pEvent)
{
    CZKMsgChannel::Get().Start(hWnd, pEvent);
    return TRUE;
}

BOOL ZKMGetNotify(LPARAM hNotify, BYTE* pRecord, int* pnKind)
{
    // Whichever output was given is reset before the check, so a failed call leaves zeros and kind
    // -1 rather than old data.
    if (pRecord != NULL)
        memset(pRecord, 0, ZKM_NOTIFY_RECORD_SIZE);
    if (pnKind != NULL)
        *pnKind = -1;
    if (pRecord == NULL || pnKind == NULL)
        return FALSE;
    return CZKMsgChannel::Get().FetchNotify(hNotify, pRecord, pnKind);
}

BOOL ZKMGetDynamicDataLength(UINT hNotify, long* pnLength)
{
    if (pnLength == NULL)
        return FALSE;
    *pnLength = 0;
    return CZKMsgChannel::Get().GetReportLength(hNotify, pnLength);
}

BOOL ZKMGetDynamicData(UINT hNotify, BYTE* pBuffer, int* pbOK)
{
    // No buffer size is passed, so the caller must size it from ZKMGetDynamicDataLength. A NULL
    // buffer stops before the fetch and does not use up the report.
    BOOL bOK = pBuffer != NULL && CZKMsgChannel::Get().FetchReport(hNotify, pBuffer);
    if (pbOK != NULL)
        *pbOK = bOK;
    return bOK;
}
