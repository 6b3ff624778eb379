/*
 * Answers message queries from simulated records while keeping the handle and notification pattern
 * of an asynchronous service. ZNMQuery builds the result, posts its handle to the notify window
 * and stores it; the receiver fetches it with ZNMGetInterfaceQuery and ends with ZNMRelease. A
 * notify window must be set before the first query. Channels are only registered by name, as
 * connecting is not supported.
 */
#include "outside/PostProxy/PostProxy.h"

#include "outside/MULog/MULog.h"
#include "outside/PostProxy/MsgQueryResult.h"
#include "platform/core/String.h"
#include "platform/kernel/Error.h"
#include "platform/user/Messages.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace {

const CMULog s_log;

// Guards the channels, the notify window, the last handle and the query map below.
std::mutex s_lock;
std::set<CString> s_channels;
HWND s_hNotifyWnd = NULL;
UINT s_nLastQuery = 0;
// A cancelled query keeps its handle, without a result, until released.
std::map<UINT, std::unique_ptr<CMsgQueryResult>> s_queries;

// The caller holds s_lock. Zero is skipped because it stands for no query: after 4294967295 the
// counter wraps to 0 and moves on to 1, or to the next number not in use.
UINT NextHandle()
{
    do
        ++s_nLastQuery;
    while (s_nLastQuery == 0 || s_queries.count(s_nLastQuery) != 0);
    return s_nLastQuery;
}

}

BOOL ZNMsgSetAuth(LPCSTR)
{
    return TRUE;
}

BOOL ZNMsgAddConnectInfo(LPCSTR pszName, LPCSTR, LPCSTR, int, LPCSTR)
{
    if (pszName == NULL || *pszName == '\0')
        return FALSE;
    std::lock_guard<std::mutex> guard(s_lock);
    s_channels.insert(CString(pszName));
    return TRUE;
}

BOOL ZNMsgRemoveConnectInfo(LPCSTR pszName)
{
    if (pszName == NULL)
        return FALSE;
    std::lock_guard<std::mutex> guard(s_lock);
    return s_channels.erase(CString(pszName)) != 0;
}

BOOL ZNMsgHasConnectInfo(LPCSTR pszName)
{
    if (pszName == NULL)
        return FALSE;
    std::lock_guard<std::mutex> guard(s_lock);
    return s_channels.count(CString(pszName)) != 0;
}

BOOL ZNMsgConnect(LPCSTR pszName, int)
{
    s_log(MULOG_LEVEL_TRACE).Write("ZNMsgConnect() %s: no message server available", pszName != NULL ? pszName : "");
    // Set after the log call, which could otherwise change the last error.
    SetLastError(ERROR_NOT_SUPPORTED);
    return FALSE;
}

BOOL ZNMsgDisconnect(LPCSTR)
{
    return TRUE;
}

void ZNMsgSetNotifyWnd(HWND hWnd)
{
    std::lock_guard<std::mutex> guard(s_lock);
    s_hNotifyWnd = hWnd;
}

BOOL ZNMQuery(const MSGParamQuery* pParam, UINT* phQuery)
{
    if (phQuery == NULL)
        return FALSE;
    *phQuery = 0;
    if (pParam == NULL)
        return FALSE;
    MSGParamQuery request = *pParam;
    // Works on a copy so the identifiers can be terminated without touching the caller's
    // structure.
    request.MsgID[ZNM_MSGID_SIZE - 1] = '\0';
    request.MsgKey[ZNM_MSGKEY_SIZE - 1] = '\0';
    if (request.MsgID[0] == '\0' || request.MsgKey[0] == '\0')
        return FALSE;
    // The records are collected before s_lock is taken, so other calls do not wait for it.
    auto pResult = std::make_unique<CMsgQueryResult>(request,
        CSimMsgRecords::Get().After(request.MsgID, request.MsgKey, request.nStatus1, request.nStatus2, request.nStatus3));
    std::lock_guard<std::mutex> guard(s_lock);
    if (s_hNotifyWnd == NULL) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    const UINT hQuery = NextHandle();
    // Posted before the result is stored, but under the lock, so a receiver on another thread
    // waits in ZNMGetInterfaceQuery until the entry is there. A failed post leaves no entry
    // behind.
    if (!::PostMessage(s_hNotifyWnd, ZNM_WM_QUERYREADY, 0, static_cast<LPARAM>(hQuery)))
        return FALSE;
    // Logged before the move, which leaves pResult empty.
    s_log(MULOG_LEVEL_TRACE).Write("ZNMQuery() %s %s from %d: %ld records", request.MsgID, request.MsgKey,
        request.nStatus1, pResult->GetRecordCount());
    s_queries[hQuery] = std::move(pResult);
    *phQuery = hQuery;
    return TRUE;
}

BOOL ZNMGetInterfaceQuery(UINT hQuery, IMSGData** ppData)
{
    if (ppData == NULL)
        return FALSE;
    *ppData = NULL;
    std::lock_guard<std::mutex> guard(s_lock);
    auto it = s_queries.find(hQuery);
    // An unknown handle and a cancelled one look the same to the caller.
    if (it == s_queries.end() || !it->second)
        return FALSE;
    *ppData = it->second.get();
    return TRUE;
}

BOOL ZNMCancel(UINT hQuery)
{
    std::lock_guard<std::mutex> guard(s_lock);
    auto it = s_queries.find(hQuery);
    if (it == s_queries.end())
        return FALSE;
    // Frees the records but keeps the entry, so NextHandle does not reuse the number before
    // ZNMRelease. Cancelling twice also succeeds.
    it->second.reset();
    return TRUE;
}

BOOL ZNMRelease(UINT hQuery)
{
    std::lock_guard<std::mutex> guard(s_lock);
    return s_queries.erase(hQuery) != 0;
}

BOOL ZNMsgClearBuffer(LPCSTR pszMsgID, LPCSTR pszMsgKey)
{
    if (pszMsgID == NULL || pszMsgKey == NULL)
        return FALSE;
    std::lock_guard<std::mutex> guard(s_lock);
    // Drops the results whose two identifiers both match and leaves their handles to be released;
    // no match is still a success.
    for (auto& query : s_queries)
        if (query.second && query.second->GetMsgID() == pszMsgID && query.second->GetMsgKey() == pszMsgKey)
            query.second.reset();
    return TRUE;
}
