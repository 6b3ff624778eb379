/*
 * Runs Run on a worker thread and reports to a window by posted messages. Start launches the
 * thread and refuses while a thread handle is held; Stop raises the flag, joins the thread and
 * then posts a zero. The stop flag is read and written under a mutex.
 */
#include "app/util/Refresher.h"

#include "outside/MULog/MULog.h"

namespace {
const CMULog s_log;
const DWORD kStopWaitMs = 15000;
}

CRefresher::CRefresher() : m_hNotify(NULL), m_hThread(NULL), m_bStop(FALSE) {}

CRefresher::~CRefresher()
{
    Join(INFINITE);
}

BOOL CRefresher::Start(CWnd* pNotify)
{
    if (m_hThread != NULL)
        return FALSE;
    m_hNotify = pNotify != NULL ? pNotify->GetSafeHwnd() : NULL;
    // Cleared before the thread exists, or a restarted thread could see the flag of the last Stop.
    SetStopFlag(FALSE);
    DWORD dwThreadId = 0;
    m_hThread = ::CreateThread(NULL, 0, ThreadProc, this, 0, &dwThreadId);
    return m_hThread != NULL;
}

void CRefresher::Stop()
{
    SetStopFlag(TRUE);
    Join(kStopWaitMs);
    Post(0, 0);
}

void CRefresher::Run()
{
    Post(1, 0);
}

BOOL CRefresher::IsStopRequested()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_bStop;
}

void CRefresher::SetStopFlag(BOOL bStop)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_bStop = bStop;
}

void CRefresher::Post(WPARAM wParam, LPARAM lParam)
{
    if (m_hNotify != NULL)
        ::PostMessage(m_hNotify, WM_REFRESH_PROGRESS, wParam, lParam);
}

void CRefresher::Join(DWORD dwMs)
{
    if (m_hThread == NULL)
        return;
    // The first timeout only logs; the handle is closed after the thread has really ended, because
    // the thread uses this object.
    if (::WaitForSingleObject(m_hThread, dwMs) != WAIT_OBJECT_0) {
        s_log(MULOG_LEVEL_ERROR).Write("CRefresher - the refresh thread did not end in %u ms", dwMs);
        ::WaitForSingleObject(m_hThread, INFINITE);
    }
    ::CloseHandle(m_hThread);
    m_hThread = NULL;
}

DWORD WINAPI CRefresher::ThreadProc(LPVOID pParam)
{
    static_cast<CRefresher*>(pParam)->Run();
    return 0;
}
