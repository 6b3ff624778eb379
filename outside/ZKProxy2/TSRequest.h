// ITSRequest: one request of a trading-system object. Call sends it on the
// proxy's worker and reports the answer through the request tracker of the
// notify parameter; the answer is then read with GetResult.
#pragma once

#include "outside/ZKProxy2/CAPlugin.h"
#include "outside/ZKProxy2/TSResult.h"
#include "outside/ZKProxy2/TSUnknown.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/muUtil/RequestTracker.h"
#include "platform/core/String.h"

class ITSRequest : public ITSUnknown {
public:
    virtual int GetKind() = 0;
    // The account the request is sent for; replaces those added before.
    virtual int SetAccountInfo(const ZKP_ACCOUNT_INFO* pAccount) = 0;
    // One more account; negative on failure.
    virtual int AddAccount(const ZKP_ACCOUNT_INFO* pAccount) = 0;
    // Posts uMsg with lParam to hWnd when the answer is there.
    virtual int SetNotify(HWND hWnd, UINT uMsg, LPARAM lParam) = 0;
    // Negative when the request cannot be sent (already sent, or no tracker).
    virtual int Call(const ZKP_NOTIFYPARAM* pNotify) = 0;
    // The same for a caller that waits on the record's event.
    virtual int Call(const ZKP_CALLINFO* pCall) = 0;
    // Sends without an answer anyone waits for.
    virtual int CallNoWait() = 0;
    // Runs the request to its answer on the calling thread.
    virtual int CallSync() = 0;
    virtual int Cancel() = 0;
    virtual BOOL IsPending() = 0;
    // FALSE before the answer.
    virtual BOOL GetResult(ITSResult** ppResult) = 0;

    // Signing of certificate requests.
    virtual void SetInitSignString(LPCSTR pszText) = 0;
    // Negative when the data cannot be signed; GetErrorText says why.
    virtual int Sign(ICAPlugin* pPlugin, LPCSTR pszSigner, LPCSTR pszSignerKey, LPCSTR pszCLSID) = 0;
    virtual CString GetErrorText() = 0;
    virtual int GetErrorNumber() = 0;

protected:
    ~ITSRequest() = default;
};
