#include "outside/ZKProxy2/ZKProxy2.h"

#include "outside/MULog/MULog.h"
#include "outside/ZKProxy2/TradeServiceList.h"
#include "platform/kernel/AppPaths.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace {

const CMULog s_log;

struct CZKProxyState {
    std::mutex m_lock;
    HWND m_hWnd = NULL;
    HWND m_hMsgWnd = NULL;
    ITradeMsgEvent* m_pMsgEvent = NULL;
    CZKTradeServiceList m_services;
    std::vector<std::unique_ptr<CZKConnector>> m_connectors;
};

CZKProxyState& State()
{
    static CZKProxyState s_state;
    return s_state;
}

}

BOOL ZKPInit(HWND hWnd, LPCSTR, int)
{
    CZKProxyState& state = State();
    std::lock_guard<std::mutex> guard(state.m_lock);
    state.m_hWnd = hWnd;
    state.m_connectors.clear();
    state.m_services.Load(ZulWritableRootWindows() + "\\" ZK_TSLIST_FILE);
    state.m_connectors.resize(state.m_services.GetCount());
    s_log(MULOG_LEVEL_TRACE).Write("ZKPInit() %d trade services", state.m_services.GetCount());
    return TRUE;
}

BOOL ZKPFini()
{
    CZKProxyState& state = State();
    std::lock_guard<std::mutex> guard(state.m_lock);
    state.m_connectors.clear();
    state.m_services = CZKTradeServiceList();
    state.m_hWnd = NULL;
    state.m_hMsgWnd = NULL;
    state.m_pMsgEvent = NULL;
    return TRUE;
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
    memset(pInfo, 0, sizeof *pInfo);
    CZKProxyState& state = State();
    std::lock_guard<std::mutex> guard(state.m_lock);
    const CZKTradeService* pService = state.m_services.Get(nIndex);
    if (pService == NULL)
        return FALSE;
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

ITSGateway* ZKPGetTSGateway(int nIndex)
{
    CZKProxyState& state = State();
    std::lock_guard<std::mutex> guard(state.m_lock);
    const CZKTradeService* pService = state.m_services.Get(nIndex);
    if (pService == NULL)
        return NULL;
    std::unique_ptr<CZKConnector>& connector = state.m_connectors[nIndex];
    if (!connector) {
        auto loaded = std::make_unique<CZKConnector>();
        if (!loaded->Load(pService->m_strLibrary))
            return NULL;
        connector = std::move(loaded);
    }
    return connector->GetGateway();
}

BOOL ZKMInit(HWND hWnd, ITradeMsgEvent* pEvent)
{
    CZKProxyState& state = State();
    std::lock_guard<std::mutex> guard(state.m_lock);
    state.m_hMsgWnd = hWnd;
    state.m_pMsgEvent = pEvent;
    return TRUE;
}

BOOL ZKMGetNotify(LPARAM, BYTE* pRecord, int* pnKind)
{
    if (pRecord != NULL)
        memset(pRecord, 0, ZKM_NOTIFY_RECORD_SIZE);
    if (pnKind != NULL)
        *pnKind = -1;
    return FALSE;
}

BOOL ZKMGetDynamicDataLength(UINT, long* pnLength)
{
    if (pnLength != NULL)
        *pnLength = 0;
    return FALSE;
}

BOOL ZKMGetDynamicData(UINT, BYTE*, int* pbOK)
{
    if (pbOK != NULL)
        *pbOK = 0;
    return FALSE;
}
