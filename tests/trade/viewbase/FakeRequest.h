// A typed request the test completes by hand, as the proxy's worker would,
// and the result it answers with; the request counts its cancellations.
#pragma once

#include "outside/ZKProxy2/TSRequest.h"
#include "outside/ZKProxy2/TSResult.h"
#include "outside/ZKProxy2/TSUnknown.h"
#include "platform/mfc.h"

class CFakeResult : public CTSRefCounted<ITSResult> {
public:
    explicit CFakeResult(int nCode) : m_nCode(nCode) {}
    void GetKind(int* pnKind, int* pnSubKind) override { *pnKind = *pnSubKind = 0; }
    int GetResultCode() override { return m_nCode; }
    CString GetErrorCode() override { return m_nCode == 0 ? "" : "E42"; }
    CString GetErrorText() override { return m_nCode == 0 ? "" : "no such account"; }
    CString GetTime() override { return "20261228 101500"; }
    CString GetData() override { return ""; }
    CString GetRawText() override { return ""; }
    int GetRecordCount() override { return 0; }
    BOOL GetRecord(int, CStringArray&) override { return FALSE; }

private:
    int m_nCode;
};

// A request the test completes by hand, as the proxy's worker would.
class CFakeRequest : public CTSRefCounted<ITSRequest> {
public:
    CFakeRequest(int nKind, BOOL bRefuse) : m_nKind(nKind), m_bRefuse(bRefuse) {}
    int GetKind() override { return m_nKind; }
    int SetAccountInfo(const ZKP_ACCOUNT_INFO*) override { return 0; }
    int AddAccount(const ZKP_ACCOUNT_INFO*) override { return 0; }
    int SetNotify(HWND hWnd, UINT uMsg, LPARAM lParam) override
    {
        m_notify = {hWnd, uMsg, lParam};
        return 0;
    }
    int Call(const ZKP_NOTIFYPARAM*) override { return m_bRefuse ? -1 : 0; }
    int Call(const ZKP_CALLINFO*) override { return -1; }
    int CallNoWait() override { return -1; }
    int CallSync() override { return -1; }
    int Cancel() override
    {
        ++m_nCancels;
        return 0;
    }
    BOOL IsPending() override { return !m_bAnswered; }
    BOOL GetResult(ITSResult** ppResult) override
    {
        if (!m_result)
            return FALSE;
        m_result->AddRef();
        *ppResult = m_result.Get();
        return TRUE;
    }
    void SetInitSignString(LPCSTR) override {}
    int Sign(ICAPlugin*, LPCSTR, LPCSTR, LPCSTR) override { return -1; }
    CString GetErrorText() override { return ""; }
    int GetErrorNumber() override { return 0; }

    // nCode -1 answers without a result.
    void Complete(int nCode)
    {
        Answer(nCode);
        ::PostMessage(m_notify.hWnd, m_notify.uMsg, 0, m_notify.lParam);
    }
    // Completes and has the window take the notice at once, ahead of what
    // the notice posts in turn.
    void CompleteNow(int nCode)
    {
        Answer(nCode);
        ::SendMessage(m_notify.hWnd, m_notify.uMsg, 0, m_notify.lParam);
    }
    void PostNoticeAgain() { ::PostMessage(m_notify.hWnd, m_notify.uMsg, 0, m_notify.lParam); }

    int m_nCancels = 0;

private:
    void Answer(int nCode)
    {
        if (nCode >= 0)
            m_result = CTSPtr<ITSResult>::Adopt(new CFakeResult(nCode));
        m_bAnswered = TRUE;
    }

    int m_nKind;
    BOOL m_bRefuse;
    ZKP_NOTIFYPARAM m_notify {};
    CTSPtr<ITSResult> m_result;
    BOOL m_bAnswered = FALSE;
};
