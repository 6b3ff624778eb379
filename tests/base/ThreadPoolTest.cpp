/*
 * Drives a CThreadPool through its life with tasks that record what they did. RunWork notes its
 * argument in a shared CWork on the worker's thread, and WaitForGate parks a worker on an event so
 * that a test can pile up tasks behind it. The test thread polls the atomic count through
 * WaitUntil before it reads the recorded order.
 */
#include "base/ThreadPool.h"
#include "platform/win32.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Shared by the test thread and the workers: lock guards order, while the atomics are read without
// it.
struct CWork {
    std::mutex lock;
    std::vector<int> order;
    std::atomic<int> done {0};
    std::atomic<DWORD> thread {0};
};

BOOL RunWork(int nArg, void* pParam)
{
    auto* pWork = static_cast<CWork*>(pParam);
    {
        std::lock_guard<std::mutex> guard(pWork->lock);
        pWork->order.push_back(nArg);
    }
    pWork->thread = ::GetCurrentThreadId();
    // Counted last, so a test that sees the count also finds the argument and the thread id
    // already stored.
    ++pWork->done;
    return TRUE;
}

// Holds the worker until the test opens it.
BOOL WaitForGate(int, void* pParam)
{
    ::WaitForSingleObject(static_cast<HANDLE>(pParam), INFINITE);
    return TRUE;
}

bool WaitUntil(const std::atomic<int>& value, int nWanted)
{
    // At most 1000 sleeps of 2 ms, so a stuck pool fails the test after some seconds instead of
    // hanging it.
    for (int i = 0; i < 1000 && value < nWanted; ++i)
        ::Sleep(2);
    return value >= nWanted;
}

class ThreadPoolTest : public ::testing::Test {
protected:
    // Manual-reset and closed at first: one SetEvent lets every waiter through, and the gate then
    // stays open.
    void SetUp() override { m_hGate = ::CreateEvent(NULL, TRUE, FALSE, NULL); }
    void TearDown() override
    {
        ::SetEvent(m_hGate);
        // Uninit waits for a busy worker, so the gate must be open before it and its handle closed
        // only after it.
        m_pool.Uninit();
        ::CloseHandle(m_hGate);
    }

    BOOL Add(int nArg, PoolTaskProc pfn, void* pArg)
    {
        PoolTask task = {nArg, pfn, pArg};
        return m_pool.AddTask(&task);
    }

    CThreadPool m_pool;
    HANDLE m_hGate = NULL;
    CWork m_work;
};

} // namespace

TEST_F(ThreadPoolTest, OneWorkerRunsTasksInOrderOfArrival)
{
    EXPECT_FALSE(Add(0, RunWork, &m_work)) << "before Init";
    EXPECT_FALSE(m_pool.Init(0, 24, 1024));
    EXPECT_FALSE(m_pool.Init(25, 24, 1024));
    EXPECT_EQ(m_pool.GetRunningCount(), -1);
    ASSERT_TRUE(m_pool.Init(1, 24, 1024));
    EXPECT_EQ(m_pool.GetRunningCount(), 1);
    EXPECT_FALSE(m_pool.AddTask(NULL));

    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(Add(i, RunWork, &m_work));
        // Four of these go in, at 0, 50, 100 and 150. They never reach RunWork, so the count to
        // wait for stays 200.
        if (i % 50 == 0) {
            EXPECT_TRUE(Add(i, NULL, &m_work)) << "a task without a callback is taken and freed";
        }
    }
    ASSERT_TRUE(WaitUntil(m_work.done, 200));
    std::vector<int> expected;
    for (int i = 0; i < 200; ++i)
        expected.push_back(i);
    EXPECT_EQ(m_work.order, expected);
    EXPECT_NE(m_work.thread.load(), ::GetCurrentThreadId());

    m_pool.Uninit();
    EXPECT_EQ(m_pool.GetRunningCount(), -1);
    EXPECT_FALSE(Add(0, RunWork, &m_work)) << "after Uninit";
}

// Every record in use is no reason to refuse: the records grow by 64.
TEST_F(ThreadPoolTest, TasksBeyondTheRecordsGrowThem)
{
    ASSERT_TRUE(m_pool.Init(1, 24, 1024));
    ASSERT_TRUE(Add(0, WaitForGate, m_hGate));
    // The parked task keeps its record, so with these 1023 all 1024 are in use; the next task
    // makes 1024 + 64 = 1088.
    for (int i = 1; i < 1024; ++i)
        ASSERT_TRUE(Add(i, RunWork, &m_work));
    EXPECT_EQ(m_pool.GetTaskCapacity(), 1024u);
    ASSERT_TRUE(Add(1024, RunWork, &m_work));
    EXPECT_EQ(m_pool.GetTaskCapacity(), 1088u);

    ::SetEvent(m_hGate);
    ASSERT_TRUE(WaitUntil(m_work.done, 1024));
    EXPECT_EQ(m_work.order.front(), 1);
    EXPECT_EQ(m_work.order.back(), 1024);
    EXPECT_TRUE(Add(0, RunWork, &m_work));
    EXPECT_EQ(m_pool.GetTaskCapacity(), 1088u) << "the records never shrink";
}

TEST_F(ThreadPoolTest, ALaterInitWithFewerWorkersLetsTheSurplusLeave)
{
    ASSERT_TRUE(m_pool.Init(3, 24, 16));
    EXPECT_EQ(m_pool.GetRunningCount(), 3);
    ASSERT_TRUE(m_pool.Init(1, 24, 16));
    // Init does not wait for the surplus workers to leave, so the count is polled.
    for (int i = 0; i < 1000 && m_pool.GetRunningCount() > 1; ++i)
        ::Sleep(2);
    EXPECT_EQ(m_pool.GetRunningCount(), 1);
    EXPECT_TRUE(Add(7, RunWork, &m_work));
    ASSERT_TRUE(WaitUntil(m_work.done, 1));
    EXPECT_TRUE(m_pool.Init(1, 24, 16)) << "the same count changes nothing";
    EXPECT_EQ(m_pool.GetRunningCount(), 1);
}

// The tasks still queued are dropped; the busy worker is waited for.
TEST_F(ThreadPoolTest, UninitDropsQueuedTasksAndJoinsABusyWorker)
{
    ASSERT_TRUE(m_pool.Init(1, 24, 16));
    ASSERT_TRUE(Add(0, WaitForGate, m_hGate));
    for (int i = 1; i <= 5; ++i)
        ASSERT_TRUE(Add(i, RunWork, &m_work));
    // Uninit blocks until the parked worker ends, so it runs on a second thread while this one
    // opens the gate.
    std::thread stopper([this] { m_pool.Uninit(); });
    ::Sleep(200);
    ::SetEvent(m_hGate);
    stopper.join();
    EXPECT_EQ(m_work.done, 0);
    EXPECT_EQ(m_pool.GetRunningCount(), -1);
    ASSERT_TRUE(m_pool.Init(1, 24, 16)) << "a stopped pool starts again";
    EXPECT_TRUE(Add(9, RunWork, &m_work));
    EXPECT_TRUE(WaitUntil(m_work.done, 1));
}
