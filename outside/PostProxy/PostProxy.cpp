#include "outside/PostProxy/PostProxy.h"

#include "outside/MULog/MULog.h"
#include "platform/core/String.h"
#include "platform/kernel/Error.h"

#include <mutex>
#include <set>

namespace {

const CMULog s_log;

std::mutex s_lock;
std::set<CString> s_channels;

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
    SetLastError(ERROR_NOT_SUPPORTED);
    return FALSE;
}

BOOL ZNMsgDisconnect(LPCSTR)
{
    return TRUE;
}
