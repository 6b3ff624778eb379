// The connector's interface to the proxy: 30 operations in slot order, and
// the library's one export that hands out its object.
#pragma once

#include "outside/ZKProxy2/include/LotSizeProvider.h"
#include "outside/ZKProxy2/include/MirrorResult.h"
#include "outside/ZKProxy2/include/SocketRequest.h"
#include "outside/ZKProxy2/include/TSAccount.h"
#include "outside/ZKProxy2/include/TSBlockMap.h"
#include "outside/ZKProxy2/include/TSCertificate.h"
#include "outside/ZKProxy2/include/TSParamRows.h"

#include "platform/core/String.h"
#include "platform/core/StringArray.h"
#include "platform/core/Types.h"

// Request operations answer 1 for result code 0, 2 for code 100 (the request
// is echoed back) and 0 otherwise; the result XML goes to *pResult. Texts
// handed in are Big5 and only read.
class ITSGateway {
public:
    virtual void Term() = 0;
    virtual int GetServiceName(char* pszBuffer) = 0;
    virtual int GetServiceId(char* pszBuffer) = 0;
    virtual int Init(const char* pszSettings) = 0;
    virtual int SetProxyInfo(const char* pszProxy, const char* pszBypass, const char* pszText1, const char* pszText2) = 0;
    virtual int Request(int nMarket, int nSubCmd, const TSAccountList* pAccounts, const TSCertificate* pCertificate,
        TSParamRows* pRows, CStringArray* pExtras, CString* pResult, MirrorResult* pMirror)
        = 0;
    virtual int PrepareSocketRequest(int nMarket, int nSubCmd, const TSAccountList* pAccounts,
        const TSCertificate* pCertificate, TSParamRows* pRows, CStringArray* pExtras, SocketRequest* pSocket,
        CString* pResult, MirrorResult* pMirror)
        = 0;
    virtual int RequestBlocks(int nMarket, int nSubCmd, const char* pszBlockMode, const TSAccountList* pAccounts,
        TSParamRows* pRows, TSBlockMap* pBlocks, CString* pResult, MirrorResult* pMirror)
        = 0;
    virtual int PrepareSocketBlocks(int nMarket, int nSubCmd, const char* pszBlockMode, const TSAccountList* pAccounts,
        TSParamRows* pRows, TSBlockMap* pBlocks, SocketRequest* pSocket, CString* pResult, MirrorResult* pMirror)
        = 0;
    virtual int ParseSocketReply(int nMarket, int nSubCmd, SocketRequest* pSocket, CString* pResult,
        MirrorResult* pMirror)
        = 0;
    virtual int GetSocketOrder() = 0;
    virtual void CheckTradeConnection(int nMarket) = 0;
    virtual int IsResetDue(int nMarket) = 0;
    // The caller owns the bitmap.
    virtual HBITMAP LoadLogo() = 0;
    virtual const char* GetResourceText(int nKind) = 0;
    virtual void SetCapabilities(int nFlags) = 0;
    virtual void GetCapabilities(int* pnFlags) = 0;
    virtual void SetClockOffset(int nSeconds) = 0;
    virtual void SetNote(const char* pszNote) = 0;
    virtual void SetRequestTag(const char* pszTag) = 0;
    virtual void SetRequestLists(const CStringArray& listA, const CStringArray& listB, const char* pszTextC) = 0;
    virtual int LoadResourceTexts() = 0;
    virtual int GetMusEncrypt() = 0;
    virtual CString GetMusEncryptMethod() = 0;
    virtual int GetStockOrderExpireTime() = 0;
    virtual int GetFutureOrderExpireTime() = 0;
    virtual CString GetServiceValue1() = 0;
    virtual void SetLotSizeProvider(ILotSizeProvider* pProvider) = 0;
    virtual CString GetServiceValue2() = 0;
    virtual void SetSimulation(int nSimulation) = 0;

protected:
    ~ITSGateway() = default;
};

// Stores the object's address and answers 1; 0 without a place to store it.
extern "C" int GetTSObject(ITSGateway** ppObject);
typedef int (*GETTSOBJECT)(ITSGateway** ppObject);
