#include "outside/VEXProxy/VEXProxy.h"

#include "outside/MULog/MULog.h"
#include "platform/kernel/Error.h"

#include <atomic>

namespace {

const CMULog s_log;

std::atomic<BOOL> s_bInit { FALSE };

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

BOOL VEXAsyncTDFReady(const BYTE*)
{
    return NotAvailable();
}
