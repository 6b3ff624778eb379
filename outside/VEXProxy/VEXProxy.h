// VEXObj and VEXProxy: the query server. No query server runs beside the
// simulated market: the library starts and stops, and every query answers
// "not available" (FALSE with ERROR_NOT_SUPPORTED), but for the
// query-account logins and password changes, the credit tables and their
// ready notices. Logins are answered from the server's own accounts
// (CVEXUserStore), only for accounts the login server lists for a
// logged-in trade service; tables only for an account logged in since the
// server started, from the brokerage's credit page of the account, asked on
// the server's own thread. Each answer is posted as VEX_WM_NOTIFY (0,
// handle) to the window of VEXProxyInit. The order and fill reports of an
// account logged in to it go on the message server under the server's own
// entry (CVEXReportRelay), as do the keys of its asynchronous answers.
#pragma once

#include "outside/VEXProxy/VEXProxyConstants.h"
#include "outside/VEXProxy/VEXTDF.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

#pragma pack(push, 1)
struct VEXParamVerify {
    char szName[VEX_NAME_SIZE];
    char szEntry[VEX_NAME_SIZE];
    char szAccount[VEX_ACCOUNT_SIZE];
    char szUser[VEX_USER_SIZE];
    char szPassword[VEX_PASSWORD_SIZE];
};
struct VEXParamChangePwd {
    char szName[VEX_NAME_SIZE];
    char szEntry[VEX_NAME_SIZE];
    char szAccount[VEX_ACCOUNT_SIZE];
    char szOldPassword[VEX_PASSWORD_SIZE];
    char szNewPassword[VEX_PASSWORD_SIZE];
};
#pragma pack(pop)
static_assert(sizeof(VEXParamVerify) == 65);
static_assert(sizeof(VEXParamChangePwd) == 55);

// Answers, the proxy's until VEXRelease.
class IVEXVerify {
public:
    virtual ~IVEXVerify() = default;
    // VEX_VERIFY_RESULT_SIZE bytes, the state at VEX_VERIFY_STATE_OFFSET.
    virtual const BYTE* GetResult() const = 0;
};
class IVEXChangePasswd {
public:
    virtual ~IVEXChangePasswd() = default;
    virtual long GetState() const = 0;
};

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

// hWnd is the window the answers go to, until VEXProxyFini.
BOOL VEXProxyInit(HWND hWnd, int nMode, LPCSTR pszAppID, LPCSTR pszProxyName);
BOOL VEXProxyFini();
BOOL VEXConnect(LPCSTR pszHost, LPCSTR pszPath);
BOOL VEXDisConnect();
BOOL VEXIsConnected();
BOOL VEXSetServerTime(long nDate, long nTime);

// FALSE, *phQuery 0, without a request or a window to answer.
BOOL VEXVerify(const VEXParamVerify* pParam, unsigned long* phQuery);
BOOL VEXChangePwd(const VEXParamChangePwd* pParam, unsigned long* phQuery);
// FALSE for a handle of another kind, unknown or released.
BOOL VEXGetInterfaceVerify(unsigned long hQuery, IVEXVerify** ppVerify);
BOOL VEXGetInterfaceChangePasswd(unsigned long hQuery, IVEXChangePasswd** ppChange);
// The tables of the request's codes: "F023" and "F024" the credit
// positions, "F031" the credit summary; "Q011" the futures account's
// finance figures, "Q030" and "Q050" its open positions, "Q020" the day's
// offsets, "Q040" the account's transactions as an HTML body (records of
// its text, padded with zeros), "F011" its securities holdings; codes it
// does not give have no block. State 7 for an account not logged in, 12 when the brokerage
// cannot be asked. The call returns at once; the answer is posted when the
// brokerage answered. FALSE without a window to answer.
BOOL VEXQueryTDF(const VEXParamQueryTDF* pParam, unsigned long* phQuery);
BOOL VEXGetInterfaceQueryTDF(unsigned long hQuery, IVEXTDF** ppTDF);
// The same tables, complete in state 0. Once asked, the answer's key of 16
// characters goes on the message server as a record "12" + key of the
// request's entry (the server's own when empty) and account; the answer is
// posted when the key comes back through VEXAsyncTDFReady.
BOOL VEXAsyncQueryTDF(const VEXParamQueryTDF* pParam, unsigned long* phQuery);
// FALSE before the answer's key came back.
BOOL VEXGetInterfaceAsyncQueryTDF(unsigned long hQuery, IVEXTDF** ppTDF);
// The answer goes before it is read, or as it comes; its notice then names
// no answer.
BOOL VEXCancel(unsigned long hQuery);
BOOL VEXRelease(unsigned long hQuery);
// The brokerage's address in place of the trade service's; empty for that.
void VEXSimSetServiceAddress(const char* pszAddress);

BOOL VEXGetSalesAuth(const BYTE* pParam, CVEXSalesAuth** ppAuth);
BOOL VEXUniqueAID(const BYTE* pParam);
// pParam: the key, at most 16 characters. TRUE when it names an
// asynchronous answer not posted yet, which is posted now.
BOOL VEXAsyncTDFReady(const BYTE* pParam);
// Makes VEXAsyncTDFReady take (TRUE) or refuse notices of keys it gave no
// answer; what it took, oldest first, each cut at 16 bytes.
void VEXSimAcceptTDFReady(BOOL bAccept);
CString VEXSimTakeTDFReady();
