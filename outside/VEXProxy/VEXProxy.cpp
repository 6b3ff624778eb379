#include "outside/VEXProxy/VEXProxy.h"

#include "outside/MULog/MULog.h"
#include "platform/kernel/Error.h"

#include <atomic>
#include <cstring>
#include <mutex>

namespace {

const CMULog s_log;

std::atomic<BOOL> s_bInit { FALSE };
std::mutex s_readyLock;
BOOL s_bAcceptReady = FALSE;
CString s_strReady;

BOOL NotAvailable()
{
    SetLastError(ERROR_NOT_SUPPORTED);
    return FALSE;
}

}

BOOL VEXInit(HINSTANCE, LPCSTR, LPCSTR pszAppName, LPCSTR pszProxyName)
{
    if (pszAppName == NULL || *pszAppName == '\0' || pszProxyName == NULL || *pszProxyName == '\0')
        return FALSE;
    s_bInit = TRUE;
    return TRUE;
}

BOOL VEXProcessCmdLine(LPCSTR, int* pbContinue, int* pnFlag)
{
    if (pbContinue != NULL)
        *pbContinue = TRUE;
    if (pnFlag != NULL)
        *pnFlag = 0;
    return TRUE;
}

BOOL VEXInitData()
{
    return s_bInit;
}

BOOL VEXRegisterClassFactory()
{
    return s_bInit;
}

BOOL VEXFiniData()
{
    return TRUE;
}

BOOL VEXFini()
{
    s_bInit = FALSE;
    return TRUE;
}

BOOL VEXProxyInit(HWND hWnd, int, LPCSTR, LPCSTR)
{
    return s_bInit && hWnd != NULL;
}

BOOL VEXProxyFini()
{
    return TRUE;
}

BOOL VEXConnect(LPCSTR pszHost, LPCSTR pszPath)
{
    s_log(MULOG_LEVEL_TRACE).Write("VEXConnect() %s/%s: no query server available", pszHost != NULL ? pszHost : "",
        pszPath != NULL ? pszPath : "");
    return NotAvailable();
}

BOOL VEXDisConnect()
{
    return TRUE;
}

BOOL VEXIsConnected()
{
    return FALSE;
}

BOOL VEXSetServerTime(long, long)
{
    return TRUE;
}

BOOL VEXGetSalesAuth(const BYTE*, CVEXSalesAuth** ppAuth)
{
    if (ppAuth != NULL)
        *ppAuth = NULL;
    return NotAvailable();
}

BOOL VEXUniqueAID(const BYTE*)
{
    return NotAvailable();
}

BOOL VEXAsyncTDFReady(const BYTE* pParam)
{
    std::lock_guard<std::mutex> guard(s_readyLock);
    if (!s_bAcceptReady || pParam == NULL)
        return NotAvailable();
    const char* pszParam = reinterpret_cast<const char*>(pParam);
    s_strReady += CString(pszParam, static_cast<int>(strnlen(pszParam, 16)));
    return TRUE;
}

void VEXSimAcceptTDFReady(BOOL bAccept)
{
    std::lock_guard<std::mutex> guard(s_readyLock);
    s_bAcceptReady = bAccept;
}

CString VEXSimTakeTDFReady()
{
    std::lock_guard<std::mutex> guard(s_readyLock);
    CString strTaken = s_strReady;
    s_strReady.Empty();
    return strTaken;
}
