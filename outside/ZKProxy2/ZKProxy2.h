// ZKProxy2: the trading-server proxy: the trade services of the user's list,
// their connector libraries, and the trade-message channel to the message
// manager.
#pragma once

#include "outside/ZKProxy2/CAPlugin.h"
#include "outside/ZKProxy2/TSConnector.h"
#include "outside/ZKProxy2/TSObject.h"
#include "outside/ZKProxy2/TSParam.h"
#include "outside/ZKProxy2/TSRequest.h"
#include "outside/ZKProxy2/TSResultCASignCheck.h"
#include "outside/ZKProxy2/TSResultChangePwd.h"
#include "outside/ZKProxy2/TSResultLogin.h"
#include "outside/ZKProxy2/TSResultTDate.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/muUtil/RequestTracker.h"
#include "platform/core/Types.h"

// The message manager's callback, called on the proxy's own thread.
class ITradeMsgEvent {
public:
    virtual BOOL TradeMsgNotify(int nKind, UINT hNotify) = 0;

protected:
    ~ITradeMsgEvent() = default;
};

// Reads the trade-service list; no list, or an empty one, offers no service.
BOOL ZKPInit(HWND hWnd, LPCSTR pszProxyName, int nMode);
// Keeps a 0x496 record of the trading server and posts 0x496 (nKind, its
// handle) to the window ZKPInit was given; FALSE, keeping nothing, without
// a window or when the post fails. ZKGetNotify fetches the record.
BOOL ZKPPostNotify(int nKind, const BYTE* pRecord);
// Terminates and unloads every connector.
BOOL ZKPFini();
// The trading units every connector is given, loaded or still to load.
void ZKPSetLotSizeProvider(ILotSizeProvider* pProvider);
int ZKPGetTSCount();
BOOL ZKPGetTSInfo(int nIndex, ZKP_TSINFO* pInfo);
// The index of a service, -1 when the proxy does not offer it.
int ZKPFindTS(LPCSTR pszTSID);
// The configuration of a service's list entry, with a reference for the
// caller; no connector is loaded. 0 for a service the proxy does not offer.
int ZKPGetTSConfig(LPCSTR pszTSID, ITSConfig** ppConfig);
// The connector of service nIndex, loaded on first use; NULL when it cannot load.
ITSGateway* ZKPGetTSGateway(int nIndex);

// The logo of a service's connector, the caller's to delete; NULL when none.
HBITMAP ZKLoadBitmap(LPCSTR pszTSID);
// Why the last ZKPGetTSObject failed: the service is unknown, its connector
// library does not load, the connector refuses its settings; the service's
// ID and a text with it. FALSE after a success or before any call.
#define ZK_ERROR_NOSERVICE 4
#define ZK_ERROR_NOCONNECTOR 1
#define ZK_ERROR_SETTINGS 2
BOOL ZKGetLastError(int* pnType, CString* pstrFirst, CString* pstrSecond);

// The trading-system object of a service, stored into *ppObject at once
// with a reference for the caller, so the tracker of pNotify is never
// answered: its connector is loaded and given the service's settings on
// first use. 0 for an unknown service or a connector that does not load.
int ZKPGetTSObject(LPCSTR pszTSID, ITSObject** ppObject, const ZKP_NOTIFYPARAM* pNotify);

// Typed requests: a new request with a reference for the caller; 0 without
// an object, a place or a record. The records are read when the request is
// sent, so fields written between creation and Call count.
int ZKPRequest_Login(ITSObject* pObject, ITSRequest** ppRequest, ZKP_LOGIN_INFO* pInfo);
int ZKPRequest_Logout(ITSObject* pObject, ITSRequest** ppRequest, ZKP_LOGOUT_INFO* pInfo);
int ZKPRequest_ChangePwd(ITSObject* pObject, ITSRequest** ppRequest, ZKP_CHANGEPWD_INFO* pInfo);
int ZKPRequest_CASignCheck(ITSObject* pObject, ITSRequest** ppRequest, ZKP_CASIGNCHECK* pInfo);
// The service's trade dates for an account type, from the simulated
// market's calendar as a login tells them.
int ZKPRequest_TDate(ITSObject* pObject, ITSRequest** ppRequest, ZKP_TDATE_Param* pParam);
// A query named by its layout (letters, digits and '_' only); its answer's
// data text is the service's Info element.
int ZKPRequest_MIXQueryData(ITSObject* pObject, ITSRequest** ppRequest, LPCSTR pszLayout, ITSParam* pParam);

// An order request of the trade manager: one row of cells (UTF-8) for the
// connector's market and sub-command, sent for the request's accounts.
int ZKPRequest_Order(ITSObject* pObject, ITSRequest** ppRequest, int nMarket, int nSubCmd, const CStringArray& row);

// Typed results of an answer; 0 when the answer is not of that kind.
int ZKPResult_Login(ITSResult* pResult, ITSResultLogin** ppLogin);
int ZKPResult_ChangePwd(ITSResult* pResult, ITSResultChangePwd** ppChangePwd);
int ZKPResult_CASignCheck(ITSResult* pResult, ITSResultCASignCheck** ppCheck);
int ZKPResult_TDate(ITSResult* pResult, ITSResultTDate** ppTDate);

int ZKPCreateTSParam(ITSParam** ppParam);
// The proxy's own certificate plug-in of that class id (compared without
// case), NULL for any other.
ICAPlugin* ZKPGetCAObject(LPCSTR pszCLSID);

// The message manager's window (0x478) and callback: channel states are
// posted to the window; each report of an order the trading server took is
// handed to pEvent->TradeMsgNotify(10, handle) on the proxy's message thread.
BOOL ZKMInit(HWND hWnd, ITradeMsgEvent* pEvent);
// A kind-0 record (ZKM_NOTIFY_RECORD_SIZE bytes), once.
BOOL ZKMGetNotify(LPARAM hNotify, BYTE* pRecord, int* pnKind);
// A report's length, then its text once (pBuffer holds the length given).
BOOL ZKMGetDynamicDataLength(UINT hNotify, long* pnLength);
BOOL ZKMGetDynamicData(UINT hNotify, BYTE* pBuffer, int* pbOK);
