// The worker pool: tasks posted to it run on its worker thread, fed by
// thread messages.
#pragma once

#include "platform/afx.h"

#include <deque>
#include <mutex>
#include <vector>

#define WM_POOL_TASK (WM_USER + 0x101)
#define WM_POOL_WAKE (WM_USER + 0x102)

typedef void (*POOLTASKPROC)(void* pParam);

struct PoolTask {
    POOLTASKPROC pfnTask;
    void* pParam;
};

class CThreadPool {
public:
    CThreadPool();
    ~CThreadPool();
    CThreadPool(const CThreadPool&) = delete;
    CThreadPool& operator=(const CThreadPool&) = delete;

    // FALSE when nInitThreads is 0 or above nMaxThreads.
    BOOL Init(UINT nInitThreads, UINT nMaxThreads, UINT nTaskCapacity);
    // FALSE for a NULL task, before Init, after Uninit or with a full queue.
    BOOL AddTask(const PoolTask* pTask);
    // Drops the queued tasks and joins every worker.
    void Uninit();
    int GetRunningCount() const;

private:
    static DWORD WINAPI PoolThreadProc(LPVOID pParam);
    void WorkerLoop();

    mutable std::mutex m_lock;
    std::deque<PoolTask> m_tasks;
    std::vector<HANDLE> m_threads;
    std::vector<DWORD> m_threadIds;
    UINT m_nTaskCapacity;
    BOOL m_bReady;
};

extern CThreadPool* g_pThreadPool;
