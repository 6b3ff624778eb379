// CQTPendingRequest: a quick-trade window's one query of a kind in flight,
// with its time-out timer. A result that comes after the time-out finds no
// request and is ignored.
#pragma once

#include "outside/ZKProxy2/TSRequest.h"
#include "outside/ZKProxy2/TSResult.h"
#include "outside/ZKProxy2/TSUnknown.h"
#include "platform/mfc.h"

struct ZKP_ACCOUNT_INFO;

#define QT_QUERY_TIMEOUT_MS 60000
// A query's result is ready (lParam its kind), and read.
#define WM_ZUL_QT_REQUESTNOTIFY 0x539
#define WM_ZUL_QT_REQUESTDONE 0x590

class CQTPendingRequest {
public:
    explicit CQTPendingRequest(UINT_PTR nTimer) : m_nTimer(nTimer) {}

    // Releases the one stored before and starts the time-out.
    void Store(CWnd* pWnd, CTSPtr<ITSRequest> request);
    // Sends the request for the account, its result announced to the window
    // with the kind; FALSE leaves the request stored before as it was.
    BOOL Start(CWnd* pWnd, CTSPtr<ITSRequest> request, const ZKP_ACCOUNT_INFO& account, int nKind);
    // The service's notice: the time-out stops and, while a request waits,
    // the window reads the result from its loop.
    void Notified(CWnd* pWnd, LPARAM nKind);
    // The stored request's result when its code is 0, the request released
    // either way. A refusal is shown to the user while the window's frame
    // takes input, and gives nothing.
    CTSPtr<ITSResult> TakeResult(CWnd* pWnd);
    BOOL IsPending() const { return static_cast<bool>(m_request); }
    ITSRequest* Get() const { return m_request.Get(); }
    void Release() { m_request = CTSPtr<ITSRequest>(); }
    // The time-out: the service is told to stop, and the request dropped.
    void Cancel();
    UINT_PTR GetTimer() const { return m_nTimer; }

    // The text of a result with a non-zero code: the trade manager's for
    // the code, else the code and the message under their labels.
    static CString ErrorText(ITSResult* pResult);

private:
    CTSPtr<ITSRequest> m_request;
    UINT_PTR m_nTimer;
};
