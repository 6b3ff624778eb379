// ZKProxy2: the trading-server proxy: the trade services of the user's list,
// their connector libraries, and the trade-message channel to the message
// manager.
#pragma once

#include "outside/ZKProxy2/TSConnector.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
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
// Terminates and unloads every connector.
BOOL ZKPFini();
int ZKPGetTSCount();
BOOL ZKPGetTSInfo(int nIndex, ZKP_TSINFO* pInfo);
// The index of a service, -1 when the proxy does not offer it.
int ZKPFindTS(LPCSTR pszTSID);
// The connector of service nIndex, loaded on first use; NULL when it cannot load.
ITSGateway* ZKPGetTSGateway(int nIndex);

BOOL ZKMInit(HWND hWnd, ITradeMsgEvent* pEvent);
BOOL ZKMGetNotify(LPARAM hNotify, BYTE* pRecord, int* pnKind);
BOOL ZKMGetDynamicDataLength(UINT hNotify, long* pnLength);
BOOL ZKMGetDynamicData(UINT hNotify, BYTE* pBuffer, int* pbOK);
