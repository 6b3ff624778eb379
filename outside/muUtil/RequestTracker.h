// Waits on the calling thread for the answer of one asynchronous trading
// request. The request's side completes it through Notify with the notify
// parameter it was given, from any thread. While waiting, the thread keeps
// handling its messages through the pump that the window system installs, so
// that dialogs stay modal and a Cancel button can Abort.
#pragma once

#include "platform/afx.h"

#include <mutex>

class ITSRequest;

// What a request is handed to report its completion: the tracker's window,
// message and parameter.
struct ZKP_NOTIFYPARAM {
    HWND hWnd;
    UINT uMsg;
    LPARAM lParam;
};

// The message of a tracker's notify parameter.
#define WM_ZKP_NOTIFY 0x0A64

// Codes that Wait reports besides the request's own.
#define REQUESTTRACKER_TIMEOUT (-2)
#define REQUESTTRACKER_ABANDONED (-3)

class CRequestTracker {
public:
    // Waits for hEvent up to dwMilliseconds while dispatching the thread's
    // messages; answers WAIT_OBJECT_0 or WAIT_TIMEOUT.
    typedef DWORD (*MESSAGEWAITPROC)(HANDLE hEvent, DWORD dwMilliseconds);
    static void SetMessageWait(MESSAGEWAITPROC proc);

    CRequestTracker() = default;
    ~CRequestTracker();
    CRequestTracker(const CRequestTracker&) = delete;
    CRequestTracker& operator=(const CRequestTracker&) = delete;

    // hWnd and lParam name the tracker in its notify parameter; FALSE when
    // hWnd is NULL or another live tracker has the same pair.
    BOOL Init(HWND hWnd, LPARAM lParam);
    // Ends a pending wait with REQUESTTRACKER_ABANDONED; later notices are
    // ignored.
    void Fini();

    ZKP_NOTIFYPARAM GetNotifyParam() const;

    // TRUE when the request completed or was aborted, *pnCode holding its
    // code (0 success); FALSE on time-out with REQUESTTRACKER_TIMEOUT, or
    // when the tracker is not initialised or already waiting.
    BOOL Wait(ITSRequest* pRequest, int nTimeoutSeconds, int* pnCode);
    BOOL IsPending() const;
    // Ends a pending wait as if the request had answered nCode.
    void Abort(int nCode);
    // What the finished request delivered; NULL before.
    void* GetResult() const;

    // The request side's report; FALSE when no live tracker has that
    // parameter, for instance after Fini.
    static BOOL Notify(const ZKP_NOTIFYPARAM& param, int nCode, void* pResult);

private:
    BOOL Complete(int nCode, void* pResult);

    mutable std::mutex m_lock;
    HANDLE m_hDone = nullptr;
    HWND m_hWnd = nullptr;
    LPARAM m_lParam = 0;
    BOOL m_bPending = FALSE;
    BOOL m_bDone = FALSE;
    int m_nCode = 0;
    void* m_pResult = nullptr;
};
