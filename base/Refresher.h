// A worker that refreshes on a thread of its own and reports to a window
// with 0x5A7: wParam 1 done, 0 failed or stopped, 2 a step.
#pragma once

#include "base/LockedValue.h"
#include "platform/mfc.h"

#define WM_REFRESH_PROGRESS 0x5A7

class CRefresher {
public:
    CRefresher();
    // Waits for the thread: it is never left running.
    virtual ~CRefresher();
    CRefresher(const CRefresher&) = delete;
    CRefresher& operator=(const CRefresher&) = delete;

    // Remembers the window and starts the thread; FALSE when it cannot start.
    virtual BOOL Start(CWnd* pNotify);
    // Sets the stop flag and joins the thread (a late one is logged and
    // waited for), then reports 0; the result is that of the post.
    virtual BOOL Stop();
    // On the thread; reports 1.
    virtual void Run();

    BOOL IsStopRequested();
    BOOL Post(WPARAM wParam, LPARAM lParam);

protected:
    void SetStopFlag(BOOL bStop);
    // Up to dwMs, then the time-out is logged and the wait goes on.
    void Join(DWORD dwMs);

private:
    static DWORD WINAPI ThreadProc(LPVOID pParam);

    HWND m_hNotify;
    HANDLE m_hThread;
    CLockedValue m_stop;
};
