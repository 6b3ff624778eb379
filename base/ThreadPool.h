// The worker pool: short jobs run off the main thread on workers that wait in
// a thread message loop. A task is copied in; its callback delivers whatever
// it produces (as a rule by posting to a window), the pool returns nothing.
#pragma once

#include "platform/afx.h"

#include <deque>
#include <mutex>
#include <vector>

#define WM_POOL_WAKE (WM_USER + 200)
#define WM_POOL_TASK (WM_USER + 201)

// First argument, then second; the result is ignored.
typedef BOOL (*PoolTaskProc)(int nArg, void* pArg);

// The pool owns neither argument: what they refer to stays valid until the
// callback has run, and the callback releases it.
struct PoolTask {
    int nArg;
    PoolTaskProc pfnProc;
    void* pArg;
};

struct PoolThreadEntry {
    HANDLE hThread;
    DWORD dwThreadId;
    DWORD dwExitFlag;
};

class CThreadPool {
public:
    CThreadPool();
    virtual ~CThreadPool();
    CThreadPool(const CThreadPool&) = delete;
    CThreadPool& operator=(const CThreadPool&) = delete;

    // Brings the live workers to nInitThreads: more are started, surplus ones
    // (the highest positions) leave at their next message. FALSE when
    // nInitThreads is 0 or above nMaxThreads.
    BOOL Init(UINT nInitThreads, UINT nMaxThreads, UINT nTaskCapacity);
    // FALSE for a NULL task and without tables (before Init, after Uninit).
    // With every record in use the records grow by 64.
    BOOL AddTask(const PoolTask* pTask);
    // Drops the queued tasks and joins every worker; a late one is logged
    // and waited for.
    void Uninit();

    // -1 while not initialised.
    int GetRunningCount();
    UINT GetTaskCapacity();

private:
    struct TaskRecord {
        PoolTask task;
        UINT nSlot;
    };

    static DWORD WINAPI PoolThreadProc(LPVOID pParam);
    void WorkerLoop();
    // Until the queue is empty, in the order the tasks came.
    void RunQueuedTasks();
    // Under the sync lock.
    void FreeRecord(UINT nRecord);
    void StartThreads(UINT n);
    // New records are zeroed and free; existing ones stay where they are.
    void GrowTaskTables(UINT nCapacity);
    void RequestThreadExit(UINT n);
    void Broadcast(UINT message, WPARAM wParam, LPARAM lParam);
    BOOL PostToThread(DWORD dwThreadId, UINT message, WPARAM wParam, LPARAM lParam);
    UINT FindThreadIndex();
    void ReleaseThreadEntry(UINT nIndex);
    BOOL CheckExitRequest();
    void JoinRetired();

    // "ClientSync_ThreadPool" and "TaskQueue_ThreadPool": process-local
    // here, taken again by their owner, given up after 120 s.
    class CPoolLock {
    public:
        BOOL Lock();
        void Unlock();

    private:
        std::recursive_timed_mutex m_mutex;
    };

    std::deque<UINT> m_queue;
    std::vector<DWORD> m_slotFlags;
    std::vector<PoolThreadEntry> m_threads;
    int m_nRunning;
    std::vector<TaskRecord> m_records;
    CPoolLock m_queueLock;
    CPoolLock m_syncLock;
    // The queue lock counts as made from the first Init on.
    BOOL m_bQueueLock;
    UINT m_nPendingExits;
    UINT m_nThreadTableSize;
    UINT m_nTaskCapacity;
    BOOL m_bTables;
    // A new worker signals once its message queue exists, so no wake-up
    // posted right after its start is lost.
    HANDLE m_hWorkerReady;
    // Handles of workers that gave up their entry, joined by Uninit.
    std::vector<HANDLE> m_retired;
};

extern CThreadPool* g_pThreadPool;
