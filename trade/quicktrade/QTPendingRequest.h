// CQTPendingRequest: a quick-trade window's one query of a kind in flight,
// with its time-out timer. A result that comes after the time-out finds no
// request and is ignored.
#pragma once

#include "outside/ZKProxy2/TSRequest.h"
#include "outside/ZKProxy2/TSResult.h"
#include "outside/ZKProxy2/TSUnknown.h"
#include "platform/mfc.h"

#define QT_QUERY_TIMEOUT_MS 60000

class CQTPendingRequest {
public:
    explicit CQTPendingRequest(UINT_PTR nTimer) : m_nTimer(nTimer) {}

    // Releases the one stored before and starts the time-out.
    void Store(CWnd* pWnd, CTSPtr<ITSRequest> request);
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
