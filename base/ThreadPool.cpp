#include "base/ThreadPool.h"

#include "outside/MULog/MULog.h"
#include "platform/win32.h"

#include <algorithm>
#include <limits>
#include <chrono>

namespace {
const DWORD kLockWaitMs = 120000;
const DWORD kQuitWaitMs = 60000;
const DWORD kWorkerReadyMs = 5000;
const UINT kRecordGrowth = 64;
const DWORD kSlotInUse = 0xFFFFFFFF;
const CMULog s_log;

CThreadPool s_pool;
}

CThreadPool* g_pThreadPool = &s_pool;

CThreadPool::CThreadPool()
    : m_nRunning(-1)
    , m_bQueueLock(FALSE)
    , m_nPendingExits(0)
    , m_nThreadTableSize(24)
    , m_nTaskCapacity(1024)
    , m_bTables(FALSE)
    , m_hWorkerReady(::CreateSemaphore(NULL, 0, std::numeric_limits<LONG>::max(), NULL))
{
}

CThreadPool::~CThreadPool()
{
    Uninit();
    JoinRetired();
    if (m_hWorkerReady != NULL)
        ::CloseHandle(m_hWorkerReady);
}

BOOL CThreadPool::CPoolLock::Lock()
{
    return m_mutex.try_lock_for(std::chrono::milliseconds(kLockWaitMs));
}

void CThreadPool::CPoolLock::Unlock()
{
    m_mutex.unlock();
}

BOOL CThreadPool::Init(UINT nInitThreads, UINT nMaxThreads, UINT nTaskCapacity)
{
    if (nInitThreads == 0 || nInitThreads > nMaxThreads)
        return FALSE;
    if (!m_syncLock.Lock())
        return FALSE;
    if (m_nRunning == -1)
        m_nRunning = 0;
    // Existing tables only grow, and the thread table keeps the entries of
    // live workers, so nothing queued or running loses its place.
    if (m_bTables) {
        m_nTaskCapacity = std::max<UINT>(nTaskCapacity, static_cast<UINT>(m_slotFlags.size()));
        GrowTaskTables(m_nTaskCapacity);
    } else {
        m_nTaskCapacity = nTaskCapacity;
    }
    m_nThreadTableSize = std::max<UINT>(nMaxThreads, static_cast<UINT>(m_nRunning));
    m_threads.resize(m_nThreadTableSize, PoolThreadEntry{NULL, 0, 0});
    int nDiff = m_nRunning - static_cast<int>(nInitThreads);
    if (nDiff < 0) {
        StartThreads(static_cast<UINT>(-nDiff));
    } else if (nDiff > 0) {
        RequestThreadExit(static_cast<UINT>(nDiff));
    } else {
        m_syncLock.Unlock();
        return TRUE;
    }
    if (!m_bTables) {
        GrowTaskTables(m_nTaskCapacity);
        m_bTables = TRUE;
    }
    m_syncLock.Unlock();
    m_bQueueLock = TRUE;
    Broadcast(WM_POOL_WAKE, 0, 0);
    return TRUE;
}

void CThreadPool::StartThreads(UINT n)
{
    UINT p = static_cast<UINT>(m_nRunning);
    UINT nEnd = p + n;
    UINT nStarted = 0;
    while (p < nEnd && p < m_nThreadTableSize) {
        DWORD dwId = 0;
        HANDLE hThread = ::CreateThread(NULL, 0, PoolThreadProc, this, 0, &dwId);
        if (hThread == NULL)
            break;
        m_threads[p] = PoolThreadEntry{hThread, dwId, 0};
        ++p;
        ++nStarted;
    }
    // The workers start side by side; each counts itself ready once its
    // queue can take the wake-up that follows.
    for (UINT i = 0; i < nStarted; ++i)
        ::WaitForSingleObject(m_hWorkerReady, kWorkerReadyMs);
    m_nRunning = static_cast<int>(p);
}

void CThreadPool::RequestThreadExit(UINT n)
{
    for (UINT i = 0; i < n; ++i)
        m_threads[static_cast<UINT>(m_nRunning) - 1 - i].dwExitFlag |= 1;
    m_nPendingExits = n;
}

void CThreadPool::GrowTaskTables(UINT nCapacity)
{
    UINT nOld = static_cast<UINT>(m_slotFlags.size());
    if (nCapacity <= nOld)
        return;
    m_records.resize(nCapacity, TaskRecord{});
    m_slotFlags.resize(nCapacity);
    for (UINT j = nOld; j < nCapacity; ++j)
        m_slotFlags[j] = j;
}

void CThreadPool::Broadcast(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Under the lock: a later Init may resize the table meanwhile.
    if (!m_syncLock.Lock())
        return;
    for (const PoolThreadEntry& entry : m_threads) {
        if (entry.dwThreadId != 0)
            PostToThread(entry.dwThreadId, message, wParam, lParam);
    }
    m_syncLock.Unlock();
}

BOOL CThreadPool::PostToThread(DWORD dwThreadId, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostThreadMessage(dwThreadId, message, wParam, lParam);
}

BOOL CThreadPool::AddTask(const PoolTask* pTask)
{
    if (!m_syncLock.Lock())
        return FALSE;
    if (pTask == NULL || !m_bTables || !m_bQueueLock) {
        m_syncLock.Unlock();
        return FALSE;
    }
    UINT i = 0;
    while (i < m_nTaskCapacity && m_slotFlags[i] == kSlotInUse)
        ++i;
    if (i == m_nTaskCapacity) {
        // Queued records are reached by position, so they survive the growth.
        m_nTaskCapacity += kRecordGrowth;
        GrowTaskTables(m_nTaskCapacity);
    }
    m_records[i].task = *pTask;
    m_records[i].nSlot = i;
    m_slotFlags[i] = kSlotInUse;
    m_syncLock.Unlock();

    if (!m_queueLock.Lock()) {
        if (m_syncLock.Lock()) {
            FreeRecord(i);
            m_syncLock.Unlock();
        }
        return FALSE;
    }
    // A worker drains the queue once woken, so only a task that finds it
    // empty wakes the workers; a burst costs one message per worker.
    BOOL bWake = m_queue.empty();
    m_queue.push_back(i);
    m_queueLock.Unlock();
    if (bWake)
        Broadcast(WM_POOL_TASK, 0, 0);
    return TRUE;
}

DWORD WINAPI CThreadPool::PoolThreadProc(LPVOID pParam)
{
    if (pParam == NULL)
        return 1;
    static_cast<CThreadPool*>(pParam)->WorkerLoop();
    return 0;
}

void CThreadPool::WorkerLoop()
{
    MSG msg;
    ::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE);
    ::ReleaseSemaphore(m_hWorkerReady, 1, NULL);
    while (::GetMessage(&msg, NULL, 0, 0) > 0) {
        if (CheckExitRequest())
            return;
        if (msg.message == WM_POOL_TASK)
            RunQueuedTasks();
    }
    UINT nIndex = FindThreadIndex();
    if (!m_syncLock.Lock())
        return;
    ReleaseThreadEntry(nIndex);
    --m_nRunning;
    m_syncLock.Unlock();
}

void CThreadPool::RunQueuedTasks()
{
    // The record just run is freed under the same lock that reads the next,
    // and the last one once the queue is empty.
    const UINT kNone = 0xFFFFFFFF;
    UINT nDone = kNone;
    for (;;) {
        UINT nRecord = kNone;
        if (m_queueLock.Lock()) {
            if (!m_queue.empty()) {
                nRecord = m_queue.front();
                m_queue.pop_front();
            }
            m_queueLock.Unlock();
        }
        if (nRecord == kNone && nDone == kNone)
            return;
        if (!m_syncLock.Lock())
            return;
        if (nDone != kNone)
            FreeRecord(nDone);
        PoolTask task = nRecord != kNone ? m_records[nRecord].task : PoolTask{};
        m_syncLock.Unlock();
        if (nRecord == kNone)
            return;
        if (task.pfnProc != NULL)
            task.pfnProc(task.nArg, task.pArg);
        nDone = nRecord;
    }
}

// Cleared before it is free, so no AddTask fills it meanwhile.
void CThreadPool::FreeRecord(UINT nRecord)
{
    m_records[nRecord] = TaskRecord{};
    m_slotFlags[nRecord] = nRecord;
}

BOOL CThreadPool::CheckExitRequest()
{
    if (!m_syncLock.Lock())
        return FALSE;
    BOOL bLeave = FALSE;
    if (m_nPendingExits > 0 && !m_threads.empty()) {
        UINT nIndex = FindThreadIndex();
        if (nIndex < m_threads.size() && (m_threads[nIndex].dwExitFlag & 1) != 0) {
            ReleaseThreadEntry(nIndex);
            --m_nPendingExits;
            --m_nRunning;
            bLeave = TRUE;
        }
    }
    m_syncLock.Unlock();
    return bLeave;
}

UINT CThreadPool::FindThreadIndex()
{
    if (!m_syncLock.Lock())
        return m_nThreadTableSize;
    DWORD dwSelf = ::GetCurrentThreadId();
    UINT nIndex = 0;
    while (nIndex < m_threads.size() && m_threads[nIndex].dwThreadId != dwSelf)
        ++nIndex;
    m_syncLock.Unlock();
    return nIndex;
}

void CThreadPool::ReleaseThreadEntry(UINT nIndex)
{
    if (nIndex >= m_threads.size() || !m_syncLock.Lock())
        return;
    if (m_threads[nIndex].hThread != NULL)
        m_retired.push_back(m_threads[nIndex].hThread);
    m_threads[nIndex] = PoolThreadEntry{NULL, 0, 0};
    m_syncLock.Unlock();
}

void CThreadPool::JoinRetired()
{
    std::vector<HANDLE> retired;
    if (!m_syncLock.Lock())
        return;
    retired.swap(m_retired);
    m_syncLock.Unlock();
    for (HANDLE hThread : retired) {
        ::WaitForSingleObject(hThread, INFINITE);
        ::CloseHandle(hThread);
    }
}

void CThreadPool::Uninit()
{
    if (!m_bQueueLock)
        return;
    if (m_queueLock.Lock()) {
        m_queue.clear();
        m_queueLock.Unlock();
    }
    for (UINT i = 0; i < m_threads.size(); ++i) {
        if (!m_syncLock.Lock())
            continue;
        PoolThreadEntry entry = m_threads[i];
        if (entry.dwThreadId != 0)
            PostToThread(entry.dwThreadId, WM_QUIT, 1, 0);
        m_syncLock.Unlock();
        if (entry.dwThreadId == 0)
            continue;
        // A callback keeps its worker until it returns; the worker is waited
        // for, never cut off.
        if (::WaitForSingleObject(entry.hThread, kQuitWaitMs) != WAIT_OBJECT_0) {
            s_log(MULOG_LEVEL_ERROR)
                .Write("CThreadPool::Uninit() - worker %u still busy %u ms after its quit", entry.dwThreadId,
                    kQuitWaitMs);
            ::WaitForSingleObject(entry.hThread, INFINITE);
        }
        if (m_syncLock.Lock()) {
            if (m_threads[i].dwThreadId == entry.dwThreadId)
                ReleaseThreadEntry(i);
            m_syncLock.Unlock();
        }
    }
    JoinRetired();
    if (!m_syncLock.Lock())
        return;
    m_nRunning = -1;
    m_nPendingExits = 0;
    m_slotFlags.clear();
    m_records.clear();
    m_threads.clear();
    m_bTables = FALSE;
    m_syncLock.Unlock();
}

int CThreadPool::GetRunningCount()
{
    if (!m_syncLock.Lock())
        return -1;
    int nRunning = m_nRunning;
    m_syncLock.Unlock();
    return nRunning;
}

UINT CThreadPool::GetTaskCapacity()
{
    if (!m_syncLock.Lock())
        return 0;
    UINT nCapacity = m_nTaskCapacity;
    m_syncLock.Unlock();
    return nCapacity;
}
