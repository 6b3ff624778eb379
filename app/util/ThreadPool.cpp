/*
 * Runs posted tasks on worker threads that sleep in a message loop. AddTask queues a copy of the
 * task and posts a message to the workers; WorkerLoop then takes tasks off until the queue is
 * empty. One lock guards the queue, the thread lists and the ready flag, and it is not held while
 * a task runs. Init has to come before AddTask.
 */
#include "app/util/ThreadPool.h"

#include "platform/win32.h"

namespace {
CThreadPool s_pool;
}

CThreadPool* g_pThreadPool = &s_pool;

CThreadPool::CThreadPool() : m_nTaskCapacity(1024), m_bReady(FALSE) {}

CThreadPool::~CThreadPool()
{
    Uninit();
}

BOOL CThreadPool::Init(UINT nInitThreads, UINT nMaxThreads, UINT nTaskCapacity)
{
    if (nInitThreads == 0 || nInitThreads > nMaxThreads)
        return FALSE;
    std::lock_guard<std::mutex> guard(m_lock);
    m_nTaskCapacity = nTaskCapacity;
    m_bReady = TRUE;
    // Workers already there count, so a second Init adds only the difference: with 2 present and
    // nInitThreads 4, two are created. The lock can stay held here because a worker makes its
    // message queue before it first takes m_lock.
    while (m_threads.size() < nInitThreads) {
        DWORD dwId = 0;
        HANDLE hThread = ::CreateThread(NULL, 0, PoolThreadProc, this, 0, &dwId);
        if (hThread == NULL)
            break;
        m_threads.push_back(hThread);
        m_threadIds.push_back(dwId);
        // A thread message to a worker without its queue yet would be lost:
        // the first wake-up is repeated until the worker has one.
        while (!::PostThreadMessage(dwId, WM_POOL_WAKE, 0, 0) && ::WaitForSingleObject(hThread, 1) == WAIT_TIMEOUT) {
        }
    }
    return TRUE;
}

BOOL CThreadPool::AddTask(const PoolTask* pTask)
{
    if (pTask == NULL || pTask->pfnTask == NULL)
        return FALSE;
    std::vector<DWORD> ids;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (!m_bReady || m_tasks.size() >= m_nTaskCapacity)
            return FALSE;
        m_tasks.push_back(*pTask);
        ids = m_threadIds;
    }
    for (DWORD dwId : ids)
        ::PostThreadMessage(dwId, WM_POOL_TASK, 0, 0);
    return TRUE;
}

void CThreadPool::Uninit()
{
    std::vector<HANDLE> threads;
    std::vector<DWORD> ids;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_bReady = FALSE;
        m_tasks.clear();
        // The lists are taken out under the lock but joined outside it, since a worker needs
        // m_lock once more to see the empty queue before it reaches WM_QUIT. A task must not call
        // Uninit: it would wait for its own thread.
        threads.swap(m_threads);
        ids.swap(m_threadIds);
    }
    for (size_t i = 0; i < threads.size(); ++i) {
        // A worker that has not made its queue yet gets the message on its
        // next try.
        while (!::PostThreadMessage(ids[i], WM_QUIT, 0, 0)
            && ::WaitForSingleObject(threads[i], 10) == WAIT_TIMEOUT) {
        }
        ::WaitForSingleObject(threads[i], INFINITE);
        ::CloseHandle(threads[i]);
    }
}

int CThreadPool::GetRunningCount() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return static_cast<int>(m_threads.size());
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
    while (::GetMessage(&msg, NULL, 0, 0) > 0) {
        if (msg.message != WM_POOL_TASK && msg.message != WM_POOL_WAKE)
            continue;
        // One message may serve several tasks or none, as each worker is messaged for every task
        // and another may have emptied the queue first.
        for (;;) {
            PoolTask task;
            {
                std::lock_guard<std::mutex> guard(m_lock);
                if (m_tasks.empty())
                    break;
                task = m_tasks.front();
                m_tasks.pop_front();
            }
            task.pfnTask(task.pParam);
        }
    }
}
