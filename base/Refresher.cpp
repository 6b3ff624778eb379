#include "base/Refresher.h"

#include "base/JoinThread.h"

namespace {
const DWORD kStopWaitMs = 15000;
}

CRefresher::CRefresher() : m_hNotify(NULL), m_hThread(NULL)
{
    m_stop.SetValue(0);
}

CRefresher::~CRefresher()
{
    Join(INFINITE);
}

BOOL CRefresher::Start(CWnd* pNotify)
{
    if (m_hThread != NULL)
        return FALSE;
    m_hNotify = pNotify != NULL ? pNotify->GetSafeHwnd() : NULL;
    SetStopFlag(FALSE);
    DWORD dwThreadId = 0;
    m_hThread = ::CreateThread(NULL, 0, ThreadProc, this, 0, &dwThreadId);
    return m_hThread != NULL;
}

BOOL CRefresher::Stop()
{
    SetStopFlag(TRUE);
    Join(kStopWaitMs);
    return ::PostMessage(m_hNotify, WM_REFRESH_PROGRESS, 0, 0);
}

void CRefresher::Run()
{
    Post(1, 0);
}

BOOL CRefresher::IsStopRequested()
{
    return m_stop.GetValue() != 0;
}

void CRefresher::SetStopFlag(BOOL bStop)
{
    m_stop.SetValue(bStop ? 1 : 0);
}

BOOL CRefresher::Post(WPARAM wParam, LPARAM lParam)
{
    return m_hNotify != NULL && ::PostMessage(m_hNotify, WM_REFRESH_PROGRESS, wParam, lParam);
}

void CRefresher::Join(DWORD dwMs)
{
    JoinThread(m_hThread, dwMs, "CRefresher - the refresh thread did not end in %u ms");
}

DWORD WINAPI CRefresher::ThreadProc(LPVOID pParam)
{
    static_cast<CRefresher*>(pParam)->Run();
    return 0;
}
