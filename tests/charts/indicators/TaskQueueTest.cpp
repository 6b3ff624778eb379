#include "charts/indicators/TaskQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Waits until every task posted before it has run.
void Drain(CTaskQueue& queue)
{
    std::promise<void> done;
    queue.Post([&] { done.set_value(); });
    done.get_future().wait();
}

TEST(TaskQueueTest, RunsTasksInOrderOnOneWorkerThread)
{
    CTaskQueue queue;
    std::mutex lock;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    auto record = [&](int i) {
        return [&, i] {
            std::lock_guard<std::mutex> guard(lock);
            order.push_back(i);
            threads.push_back(std::this_thread::get_id());
        };
    };
    // Posted before the worker exists: they wait for it, in order.
    queue.Post(record(0));
    queue.Post(record(1));
    queue.Post({});
    queue.Start();
    queue.Start();
    for (int i = 2; i < 5; ++i)
        queue.Post(record(i));
    Drain(queue);
    queue.Stop();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    for (std::thread::id id : threads) {
        EXPECT_EQ(id, threads.front());
        EXPECT_NE(id, std::this_thread::get_id());
    }
}

TEST(TaskQueueTest, StopLetsTheRunningTaskEndAndDropsTheWaitingOnes)
{
    CTaskQueue queue;
    queue.Stop();
    EXPECT_FALSE(queue.IsRunning());
    queue.Start();
    std::promise<void> started;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> ran{0};
    queue.Post([&] {
        started.set_value();
        released.wait();
        ++ran;
    });
    auto owned = std::make_shared<int>(0);
    queue.Post([&, owned] { ++ran; });
    started.get_future().wait();
    std::thread stopper([&] { queue.Stop(); });
    while (owned.use_count() > 1)
        std::this_thread::yield();
    release.set_value();
    stopper.join();
    EXPECT_EQ(ran.load(), 1);
    EXPECT_EQ(owned.use_count(), 1) << "a dropped task's captures are freed";
    EXPECT_FALSE(queue.IsRunning());

    // Posted after Stop: held for the next Start.
    queue.Post([&] { ++ran; });
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(ran.load(), 1);
    queue.Start();
    Drain(queue);
    EXPECT_EQ(ran.load(), 2);
}

TEST(TaskQueueTest, AThrowingTaskIsReportedAndTheNextOneRuns)
{
    CTaskQueue queue;
    queue.Start();
    std::atomic<int> ran{0};
    testing::internal::CaptureStderr();
    queue.Post([] { throw std::runtime_error("bad record"); });
    queue.Post([&] { ++ran; });
    queue.Post([] { throw 7; });
    queue.Post([&] { ++ran; });
    Drain(queue);
    const std::string strErr = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ran.load(), 2);
    EXPECT_EQ(strErr, "yz indicator bad record exception\nyz indicator unknown exception\n");
    EXPECT_TRUE(queue.IsRunning());
    queue.Stop();
}

TEST(TaskQueueTest, StopFromATaskReturnsAndTheQueueStartsAgain)
{
    CTaskQueue queue;
    queue.Start();
    std::promise<void> stopped;
    std::promise<void> posted;
    std::atomic<int> ran{0};
    // The next task waits in the queue when the stop comes, however late
    // this thread posts it.
    queue.Post([&, queued = posted.get_future().share()] {
        queued.wait();
        queue.Stop();
        stopped.set_value();
    });
    queue.Post([&] { ++ran; });
    posted.set_value();
    ASSERT_EQ(stopped.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_FALSE(queue.IsRunning());
    queue.Start();
    queue.Post([&] { ++ran; });
    Drain(queue);
    EXPECT_EQ(ran.load(), 1) << "the task waiting at the Stop was dropped";
    queue.Stop();
}

// A lock a thread holds while it starts the queue, as the signal service's
// delivering thread holds its listeners; the running task waits for it.
class CHeldLock {
public:
    void Release()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_bReleased = true;
        m_released.notify_all();
    }
    void Wait()
    {
        std::unique_lock<std::mutex> guard(m_lock);
        m_released.wait(guard, [this] { return m_bReleased; });
    }

private:
    std::mutex m_lock;
    std::condition_variable m_released;
    bool m_bReleased = false;
};

// Whether a thread that holds HELD starts QUEUE within 10 s; it lets go after the start.
bool StartsWhileHolding(CTaskQueue& queue, CHeldLock& held)
{
    std::promise<void> restarted;
    std::thread holder([&] {
        queue.Start();
        restarted.set_value();
        held.Release();
    });
    const bool bRestarted = restarted.get_future().wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!bRestarted)
        held.Release();
    holder.join();
    return bRestarted;
}

TEST(TaskQueueTest, AStartDuringAStopDoesNotWaitForTheTaskThatWaitsForItsCaller)
{
    CTaskQueue queue;
    queue.Start();
    CHeldLock held;
    std::promise<void> started;
    queue.Post([&] {
        started.set_value();
        held.Wait();
    });
    auto owned = std::make_shared<int>(0);
    queue.Post([owned] {});
    started.get_future().wait();
    std::thread stopper([&] { queue.Stop(); });
    // The waiting task dropped: the stop is under way.
    while (owned.use_count() > 1)
        std::this_thread::yield();
    const bool bRestarted = StartsWhileHolding(queue, held);
    stopper.join();
    EXPECT_TRUE(bRestarted);
    EXPECT_TRUE(queue.IsRunning());
    std::atomic<int> ran{0};
    queue.Post([&] { ++ran; });
    Drain(queue);
    EXPECT_EQ(ran.load(), 1);
    queue.Stop();
}

TEST(TaskQueueTest, AStartAfterATaskStoppedTheQueueDoesNotWaitForThatTask)
{
    CTaskQueue queue;
    queue.Start();
    CHeldLock held;
    std::promise<void> stopped;
    queue.Post([&] {
        queue.Stop();
        stopped.set_value();
        held.Wait();
    });
    stopped.get_future().wait();
    EXPECT_TRUE(StartsWhileHolding(queue, held));
    std::atomic<int> ran{0};
    queue.Post([&] { ++ran; });
    Drain(queue);
    EXPECT_EQ(ran.load(), 1);
    queue.Stop();
}

TEST(TaskQueueTest, ClearDropsTheTasksThatHaveNotStarted)
{
    CTaskQueue queue;
    std::atomic<int> ran{0};
    queue.Post([&] { ++ran; });
    queue.Post([&] { ++ran; });
    queue.Clear();
    queue.Start();
    queue.Post([&] { ran += 10; });
    Drain(queue);
    EXPECT_EQ(ran.load(), 10);
}

} // namespace
