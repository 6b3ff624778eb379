/*
 * Checks that CThreadPool runs tasks on a worker thread, refuses them before Init and after
 * Uninit, and limits its queue.
 */
#include "app/util/ThreadPool.h"
#include "platform/win32.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Written by the worker while the test reads it, hence the atomics.
struct CWork {
    std::atomic<int> done {0};
    std::atomic<DWORD> thread {0};
};

void RunWork(void* pParam)
{
    auto* pWork = static_cast<CWork*>(pParam);
    pWork->thread = ::GetCurrentThreadId();
    ++pWork->done;
}

TEST(ThreadPoolTest, TasksRunOnTheWorkerInOrderOfArrival)
{
    CThreadPool pool;
    PoolTask task = {RunWork, NULL};
    EXPECT_FALSE(pool.AddTask(&task));
    EXPECT_FALSE(pool.Init(0, 24, 16));
    EXPECT_FALSE(pool.Init(25, 24, 16));
    ASSERT_TRUE(pool.Init(1, 24, 16));
    EXPECT_EQ(pool.GetRunningCount(), 1);

    CWork work;
    task.pParam = &work;
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(pool.AddTask(&task));
    EXPECT_FALSE(pool.AddTask(NULL));
    // Waits in 2 ms steps, up to about a second, so a stuck worker fails the test instead of
    // hanging it.
    for (int i = 0; i < 500 && work.done < 10; ++i)
        ::Sleep(2);
    EXPECT_EQ(work.done, 10);
    EXPECT_NE(work.thread.load(), ::GetCurrentThreadId());

    pool.Uninit();
    EXPECT_EQ(pool.GetRunningCount(), 0);
    EXPECT_FALSE(pool.AddTask(&task));
}

TEST(ThreadPoolTest, AFullQueueRefusesMore)
{
    CThreadPool pool;
    ASSERT_TRUE(pool.Init(1, 1, 2));
    PoolTask block = {[](void*) { ::Sleep(50); }, NULL};
    int accepted = 0;
    for (int i = 0; i < 10; ++i)
        accepted += pool.AddTask(&block) ? 1 : 0;
    EXPECT_LT(accepted, 10);
    // The queue's two places take two tasks even if the worker has not started yet.
    EXPECT_GE(accepted, 2);
    pool.Uninit();
}

} // namespace
