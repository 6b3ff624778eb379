// A thread that posts one message to a window every so many milliseconds,
// so the window does its periodic work in that message's handler, on its
// own thread, without a window timer. Threads here cannot be suspended from
// outside: a pause is a gate the poster waits on, and the poster waits on
// its stop event between posts, so a stop is seen at once.
#pragma once

#include "platform/afx.h"

class CWinThread;
class CWnd;

class CTimerThread : public CObject {
public:
    CTimerThread();
    ~CTimerThread() override;
    CTimerThread(const CTimerThread&) = delete;
    CTimerThread& operator=(const CTimerThread&) = delete;

    // The first message goes out at once; a period of 0 is 100 ms. FALSE for
    // no window or message 0 (a running poster is left alone), or when the
    // thread cannot be made (the old one is stopped by then).
    BOOL Start(CWnd* pWnd, UINT nMsg, UINT nPeriod);
    // Ends the thread and waits for it; the poster never outlives this call.
    void Stop();
    // Callers keep these paired; without a thread they do nothing.
    void Suspend();
    void Resume();

    BOOL IsRunning() const { return m_pThread != NULL; }
    UINT GetPeriod() const { return m_nPeriod; }

protected:
    friend UINT TimerThreadProc(LPVOID pParam);
    UINT Run();

    CWnd* m_pWnd;
    UINT m_nMsg;
    UINT m_nPeriod;
    CEvent m_evStop;
    // Signalled while the poster may post; the pause gate.
    CEvent m_evRunning;
    // Kept, not self-deleting, so its handle stays waitable until joined.
    CWinThread* m_pThread;
    int m_nSuspendBalance;
};

UINT TimerThreadProc(LPVOID pParam);
