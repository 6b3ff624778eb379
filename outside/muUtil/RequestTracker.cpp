#include "outside/muUtil/RequestTracker.h"

#include "platform/kernel/KernelObject.h"
#include "platform/kernel/Sync.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace {

std::atomic<CRequestTracker::MESSAGEWAITPROC> g_messageWait{nullptr};

// Live trackers, so that a notice for one that has ended finds nothing.
std::mutex g_registryLock;
std::vector<CRequestTracker*> g_trackers;

} // namespace

void CRequestTracker::SetMessageWait(MESSAGEWAITPROC proc)
{
    g_messageWait.store(proc);
}

CRequestTracker::~CRequestTracker()
{
    Fini();
}

BOOL CRequestTracker::Init(HWND hWnd, LPARAM lParam)
{
    if (hWnd == nullptr)
        return FALSE;
    Fini();
    std::lock_guard<std::mutex> registry(g_registryLock);
    for (CRequestTracker* other : g_trackers) {
        if (other->m_hWnd == hWnd && other->m_lParam == lParam)
            return FALSE;
    }
    HANDLE hDone = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    if (hDone == nullptr)
        return FALSE;
    std::lock_guard<std::mutex> guard(m_lock);
    m_hDone = hDone;
    m_hWnd = hWnd;
    m_lParam = lParam;
    m_bPending = FALSE;
    m_bDone = FALSE;
    m_pResult = nullptr;
    g_trackers.push_back(this);
    return TRUE;
}

void CRequestTracker::Fini()
{
    {
        std::lock_guard<std::mutex> registry(g_registryLock);
        g_trackers.erase(std::remove(g_trackers.begin(), g_trackers.end(), this), g_trackers.end());
    }
    Complete(REQUESTTRACKER_ABANDONED, nullptr);
    std::lock_guard<std::mutex> guard(m_lock);
    // A Wait still running on this thread's stack below a dispatched Fini
    // keeps the event until it returns.
    if (m_hDone != nullptr && !m_bPending) {
        CloseHandle(m_hDone);
        m_hDone = nullptr;
    }
    m_hWnd = nullptr;
}

ZKP_NOTIFYPARAM CRequestTracker::GetNotifyParam() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return ZKP_NOTIFYPARAM{m_hWnd, WM_ZKP_NOTIFY, m_lParam};
}

BOOL CRequestTracker::Wait(ITSRequest* pRequest, int nTimeoutSeconds, int* pnCode)
{
    HANDLE hDone = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_hDone == nullptr || m_hWnd == nullptr || m_bPending) {
            if (pnCode != nullptr)
                *pnCode = REQUESTTRACKER_ABANDONED;
            return FALSE;
        }
        // A request may answer before its caller starts waiting.
        if (!m_bDone) {
            m_bPending = TRUE;
            ResetEvent(m_hDone);
        }
        hDone = m_hDone;
    }
    DWORD dwTimeout = nTimeoutSeconds < 0 ? INFINITE : static_cast<DWORD>(nTimeoutSeconds) * 1000;
    MESSAGEWAITPROC proc = g_messageWait.load();
    if (proc != nullptr)
        proc(hDone, dwTimeout);
    else
        WaitForSingleObject(hDone, dwTimeout);

    std::lock_guard<std::mutex> guard(m_lock);
    BOOL bDone = m_bDone;
    int nCode = bDone ? m_nCode : REQUESTTRACKER_TIMEOUT;
    m_bPending = FALSE;
    m_bDone = FALSE;
    if (m_hWnd == nullptr && m_hDone != nullptr) {
        CloseHandle(m_hDone);
        m_hDone = nullptr;
    }
    if (pnCode != nullptr)
        *pnCode = nCode;
    return bDone;
}

BOOL CRequestTracker::IsPending() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_bPending;
}

void CRequestTracker::Abort(int nCode)
{
    {
        // An abort with nothing waiting must not answer the next request.
        std::lock_guard<std::mutex> guard(m_lock);
        if (!m_bPending)
            return;
    }
    Complete(nCode, nullptr);
}

void* CRequestTracker::GetResult() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_pResult;
}

BOOL CRequestTracker::Complete(int nCode, void* pResult)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_hDone == nullptr || m_bDone)
        return FALSE;
    m_bDone = TRUE;
    m_nCode = nCode;
    m_pResult = pResult;
    SetEvent(m_hDone);
    return TRUE;
}

BOOL CRequestTracker::Notify(const ZKP_NOTIFYPARAM& param, int nCode, void* pResult)
{
    if (param.uMsg != WM_ZKP_NOTIFY)
        return FALSE;
    std::lock_guard<std::mutex> registry(g_registryLock);
    for (CRequestTracker* tracker : g_trackers) {
        if (tracker->m_hWnd == param.hWnd && tracker->m_lParam == param.lParam)
            return tracker->Complete(nCode, pResult);
    }
    return FALSE;
}
