// VEXObj and VEXProxy: the query server. No query server runs beside the
// simulated market: the library starts and stops, and every query answers
// "not available" (FALSE with ERROR_NOT_SUPPORTED), but for the ready notices
// a test makes it take.
#pragma once

#include "outside/VEXProxy/VEXProxyConstants.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

// The answer of VEXGetSalesAuth; the caller deletes it.
class CVEXSalesAuth {
public:
    virtual ~CVEXSalesAuth() = default;
    virtual int GetType() const = 0;
    virtual int GetCount() const = 0;
    virtual CString GetAccount(int nIndex) const = 0;
};

BOOL VEXInit(HINSTANCE hInstance, LPCSTR pszAppPath, LPCSTR pszAppName, LPCSTR pszProxyName);
// Zero would end start-up at once; this server has no command line of its own.
BOOL VEXProcessCmdLine(LPCSTR pszCmdLine, int* pbContinue, int* pnFlag);
BOOL VEXInitData();
BOOL VEXRegisterClassFactory();
BOOL VEXFiniData();
BOOL VEXFini();

BOOL VEXProxyInit(HWND hWnd, int nMode, LPCSTR pszAppID, LPCSTR pszProxyName);
BOOL VEXProxyFini();
BOOL VEXConnect(LPCSTR pszHost, LPCSTR pszPath);
BOOL VEXDisConnect();
BOOL VEXIsConnected();
BOOL VEXSetServerTime(long nDate, long nTime);

BOOL VEXGetSalesAuth(const BYTE* pParam, CVEXSalesAuth** ppAuth);
BOOL VEXUniqueAID(const BYTE* pParam);
BOOL VEXAsyncTDFReady(const BYTE* pParam);
// Makes VEXAsyncTDFReady take (TRUE) or refuse its notices; what it took,
// oldest first, each cut at 16 bytes.
void VEXSimAcceptTDFReady(BOOL bAccept);
CString VEXSimTakeTDFReady();
