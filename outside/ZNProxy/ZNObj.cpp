// Start-up, authorisation, connections and exchanges: the ZNObj side.
#include "outside/ZNProxy/ZNRefreshHold.h"
#include "outside/ZNProxy/ZNServer.h"
#include "outside/ZNProxy/ZNSignals.h"
#include "outside/ZNProxy/ZNSimAddress.h"

#include "outside/MULog/MULog.h"

#include <mutex>
#include <set>

namespace {

const CMULog s_log("ZN");

// What this side remembers apart from CZNServer. It has a lock of its own, so reading or changing
// it does not wait for the server's.
struct CObjState {
    std::mutex m_lock;
    std::set<int> m_exchanges;
    BOOL m_bDB = FALSE;
    int m_nPull = 0;
};

// The state is built on the first call, so it does not depend on the order in which static objects
// start.
CObjState& State()
{
    static CObjState state;
    return state;
}

} // namespace

BOOL ZNInit(HINSTANCE, LPCSTR, LPCSTR, LPCSTR)
{
    return CZNServer::Get().Init();
}

BOOL ZNProcessCmdLine(LPCSTR, int* pbContinue, int* pnFlag)
{
    // No command line of its own: the caller goes on with start-up.
    if (pbContinue != nullptr)
        *pbContinue = TRUE;
    if (pnFlag != nullptr)
        *pnFlag = 0;
    return TRUE;
}

// The application and language are noted even when the server is not initialised; the result tells
// only whether it is.
BOOL ZNInitData(LPCSTR, LPCSTR pszAppID, LPCSTR pszLang)
{
    CZNServer& server = CZNServer::Get();
    {
        auto lock = server.Lock();
        server.SessionNotices().SetApp(pszAppID, pszLang);
    }
    return server.IsInit();
}

BOOL ZNRegisterClassFactory()
{
    return TRUE;
}

void ZNFiniData()
{
}

void ZNFini()
{
    CZNSignals::Get().Stop();
    CZNServer::Get().Fini();
    // The exchanges and the database flag go back to their starting values, so a later start-up
    // begins without them.
    std::lock_guard<std::mutex> guard(State().m_lock);
    State().m_exchanges.clear();
    State().m_bDB = FALSE;
}

void ZNServerOK()
{
}

BOOL ZNSetAuth(LPCSTR, LPCSTR, LPCSTR, LPCSTR)
{
    return TRUE;
}

BOOL ZNRemoveTradeInfoData(LPCSTR)
{
    return TRUE;
}

BOOL ZNSetServerTime(int nDate, int nTime)
{
    // The date must be positive, but a time of 0 is valid.
    if (nDate <= 0 || nTime < 0)
        return FALSE;
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    server.Clock().SetServerTime(nDate, nTime);
    return TRUE;
}

int ZNGetServerDate()
{
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    return server.Clock().GetServerDate();
}

int ZNGetServerTime()
{
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    return server.Clock().GetServerTime();
}

// Only sets a flag; no database is opened and the connection text is ignored. Without an
// initialised server the flag stays as it was.
BOOL ZNDBConnect(LPCSTR)
{
    if (!CZNServer::Get().IsInit())
        return FALSE;
    std::lock_guard<std::mutex> guard(State().m_lock);
    State().m_bDB = TRUE;
    return TRUE;
}

void ZNDBDisconnect()
{
    std::lock_guard<std::mutex> guard(State().m_lock);
    State().m_bDB = FALSE;
}

BOOL ZNRTConnect(const ZNConnectionInfo* pInfo)
{
    if (pInfo == nullptr)
        return FALSE;
    // The address is applied before anything else, so a refused one changes neither the pull state
    // nor the connection.
    if (!ZNApplySimAddress(pInfo->m_pszPushHost)) {
        s_log(MULOG_LEVEL_ERROR).Write("ZNRTConnect() - not a simulated-market address: [%s]", pInfo->m_pszPushHost);
        return FALSE;
    }
    {
        std::lock_guard<std::mutex> guard(State().m_lock);
        // Any data mode other than 0 counts as pull: a mode of 2 is reported as 1.
        State().m_nPull = pInfo->m_nDataMode != 0 ? 1 : 0;
    }
    // The state's lock has been released by now, so a slow Connect does not hold up the calls that
    // need it.
    if (!CZNServer::Get().Connect()) {
        s_log(MULOG_LEVEL_ERROR).Write("ZNRTConnect() - the library is not initialised");
        return FALSE;
    }
    return TRUE;
}

void ZNRTDisconnect()
{
    CZNServer::Get().Disconnect();
}

int ZNRTGetPullState()
{
    std::lock_guard<std::mutex> guard(State().m_lock);
    return State().m_nPull;
}

void ZNRTSetEcho(int)
{
}

void ZNRTSetNoDelay(int)
{
}

void ZNRTSetMonitorSymbol(LPCSTR)
{
}

BOOL ZNSetExch(LPCSTR pszExchServers)
{
    return pszExchServers != nullptr;
}

BOOL ZNRTSetExch(LPCSTR pszExchServers)
{
    return pszExchServers != nullptr;
}

BOOL ZNAddExchange(int nExch)
{
    // Exchange numbers run from 1 to ZN_EXCH_MAX, both included.
    if (nExch <= 0 || nExch > ZN_EXCH_MAX)
        return FALSE;
    std::lock_guard<std::mutex> guard(State().m_lock);
    // A set holds each number once, so adding twice succeeds twice and a single removal takes it
    // out.
    State().m_exchanges.insert(nExch);
    return TRUE;
}

BOOL ZNRemoveExchange(int nExch)
{
    std::lock_guard<std::mutex> guard(State().m_lock);
    return State().m_exchanges.erase(nExch) > 0;
}

// Checks its arguments and stores nothing; a frequency of 0 is accepted.
BOOL ZNSetPullFreq(int nExch, int nFreq)
{
    return nExch > 0 && nFreq >= 0;
}

// Reads the counters without the server's lock. Each is atomic by itself, but a record posted
// between the reads can show in one figure and not in another. The error count is a fixed 0.
void ZNGetFrameSummary(int& nFrames, int& nBytes, int& nErrors, LONGLONG& tLast)
{
    CZNNotifier& notifier = CZNServer::Get().Notifier();
    nFrames = notifier.GetFrameCount();
    nBytes = notifier.GetFrameBytes();
    nErrors = 0;
    tLast = notifier.GetLastFrameTime();
}

BOOL ZNRefreshBegin(LPCSTR, LPCSTR, LPCSTR)
{
    return TRUE;
}

void ZNRefreshEnd()
{
}

void ZNRefreshAbort()
{
    CZNRefreshHold::Get().Abort();
}

BOOL ZNRefreshSetting(DWORD dwMask, DWORD* pdwDone, int)
{
    // On a refusal *pdwDone keeps the caller's value, so it means something only after TRUE.
    if (!CZNRefreshHold::Get().Pass())
        return FALSE;
    // The simulated market's tables are always current.
    if (pdwDone != nullptr)
        *pdwDone = dwMask;
    return TRUE;
}

BOOL ZNRefreshGroup(DWORD dwMask, DWORD* pdwDone, int, LPCSTR)
{
    if (!CZNRefreshHold::Get().Pass())
        return FALSE;
    // The whole mask is reported as done: 5 comes back as 5.
    if (pdwDone != nullptr)
        *pdwDone = dwMask;
    return TRUE;
}

BOOL ZNRefreshSymbol(const CUIntArray& arExch, CUIntArray& arDone, int, int)
{
    // Emptied before the hold is asked, so a refused call leaves no exchanges of an earlier one
    // behind.
    arDone.RemoveAll();
    if (!CZNRefreshHold::Get().Pass())
        return FALSE;
    for (INT_PTR i = 0; i < arExch.GetSize(); ++i)
        arDone.Add(arExch[i]);
    return TRUE;
}
