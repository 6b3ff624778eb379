#include "base/TimerThread.h"

#include "base/JoinThread.h"
#include "platform/mfc.h"

UINT TimerThreadProc(LPVOID pParam)
{
    return static_cast<CTimerThread*>(pParam)->Run();
}

CTimerThread::CTimerThread()
    : m_pWnd(NULL), m_nMsg(0), m_nPeriod(0), m_evStop(FALSE, FALSE), m_evRunning(FALSE, TRUE), m_pThread(NULL),
      m_nSuspendBalance(0)
{
}

CTimerThread::~CTimerThread()
{
    Stop();
}

BOOL CTimerThread::Start(CWnd* pWnd, UINT nMsg, UINT nPeriod)
{
    if (pWnd == NULL || nMsg == 0)
        return FALSE;
    if (nPeriod == 0)
        nPeriod = 100;
    Stop();
    m_pWnd = pWnd;
    m_nMsg = nMsg;
    m_nPeriod = nPeriod;
    m_evStop.ResetEvent();
    m_evRunning.SetEvent();
    m_pThread = AfxBeginThread(TimerThreadProc, this, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    if (m_pThread == NULL)
        return FALSE;
    m_pThread->m_bAutoDelete = FALSE;
    m_pThread->ResumeThread();
    m_nSuspendBalance = 1;
    return TRUE;
}

void CTimerThread::Stop()
{
    if (m_pThread == NULL)
        return;
    while (m_nSuspendBalance <= 0)
        Resume();
    m_evStop.SetEvent();
    JoinThread(m_pThread->m_hThread, 1000, "CTimerThread: the poster took more than %u ms to stop");
    delete m_pThread;
    m_pThread = NULL;
}

void CTimerThread::Suspend()
{
    if (m_pThread == NULL)
        return;
    if (--m_nSuspendBalance <= 0)
        m_evRunning.ResetEvent();
}

void CTimerThread::Resume()
{
    if (m_pThread == NULL)
        return;
    if (++m_nSuspendBalance > 0)
        m_evRunning.SetEvent();
}

UINT CTimerThread::Run()
{
    const HANDLE handles[2] = {m_evStop.m_hObject, m_evRunning.m_hObject};
    for (;;) {
        // The stop event comes first, so a stop wins over an open gate.
        if (::WaitForMultipleObjects(2, handles, FALSE, INFINITE) != WAIT_OBJECT_0 + 1)
            return 0;
        m_pWnd->PostMessage(m_nMsg, 0, 0);
        if (::WaitForSingleObject(m_evStop.m_hObject, m_nPeriod) != WAIT_TIMEOUT)
            return 0;
    }
}
