// CZKTSRequest: one request of a trading-system object. Call runs its job on
// a worker thread of its own and reports to the request tracker; the
// request joins that thread before it is deleted, so the last Release of a
// pending request waits for its answer.
#pragma once

#include "outside/ZKProxy2/TSRequest.h"
#include "outside/ZKProxy2/ZKTSObject.h"
#include "outside/ZKProxy2/ZKTSResult.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class CZKTSRequest : public CTSRefCounted<ITSRequest> {
public:
    // The job answers the request; it runs once, on the worker or the caller.
    typedef std::function<CZKTSResult*(CZKTSRequest&)> Job;

    CZKTSRequest(int nKind, CZKTSObject* pObject, Job job);

    int GetKind() override { return m_nKind; }
    int SetAccountInfo(const ZKP_ACCOUNT_INFO* pAccount) override;
    int AddAccount(const ZKP_ACCOUNT_INFO* pAccount) override;
    int SetNotify(HWND hWnd, UINT uMsg, LPARAM lParam) override;
    int Call(const ZKP_NOTIFYPARAM* pNotify) override;
    int Call(const ZKP_CALLINFO* pCall) override;
    int CallNoWait() override;
    int CallSync() override;
    int Cancel() override;
    BOOL IsPending() override;
    BOOL GetResult(ITSResult** ppResult) override;
    void SetInitSignString(LPCSTR pszText) override;
    int Sign(ICAPlugin* pPlugin, LPCSTR pszSigner, LPCSTR pszSignerKey, LPCSTR pszCLSID) override;
    CString GetErrorText() override;
    int GetErrorNumber() override;

    // Runs when the request is sent, before the job: reads what the caller
    // wrote into its record after creating the request.
    void SetPrepare(std::function<void()> prepare) { m_prepare = std::move(prepare); }

    CZKTSObject* GetObject() const { return m_object.Get(); }
    std::vector<ZKP_ACCOUNT_INFO> GetAccounts();
    CString GetInitSignString();
    CString GetSignature();
    BOOL IsCancelled() const { return m_bCancelled; }

protected:
    ~CZKTSRequest() override;

private:
    // FALSE when the request was sent before.
    BOOL Start();
    // Reports the answer to the tracker of bNotify's notify, and to hEvent.
    void Run(BOOL bNotify, ZKP_NOTIFYPARAM notify, HANDLE hEvent);

    const int m_nKind;
    CTSPtr<CZKTSObject> m_object;
    Job m_job;
    std::function<void()> m_prepare;
    std::mutex m_lock;
    std::vector<ZKP_ACCOUNT_INFO> m_accounts;
    HWND m_hNotifyWnd = NULL;
    UINT m_uNotifyMsg = 0;
    LPARAM m_lNotifyParam = 0;
    BOOL m_bStarted = FALSE;
    BOOL m_bPending = FALSE;
    std::atomic<BOOL> m_bCancelled { FALSE };
    CTSPtr<ITSResult> m_result;
    CString m_strInitSignString;
    CString m_strSignature;
    CString m_strErrorText;
    int m_nErrorNumber = 0;
    std::thread m_worker;
};
