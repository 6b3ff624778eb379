#include "charts/indicators/TaskQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace {

TEST(TaskQueueTest, RunsTasksInOrderOnOneWorkerThread)
{
    CTaskQueue queue;
    EXPECT_FALSE(queue.Post([] {}));
    queue.Start();
    queue.Start();
    std::mutex lock;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    std::promise<void> done;
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(queue.Post([&, i] {
            std::lock_guard<std::mutex> guard(lock);
            order.push_back(i);
            threads.push_back(std::this_thread::get_id());
        }));
    queue.Post([&] { done.set_value(); });
    done.get_future().wait();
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
    queue.Start();
    std::promise<void> started;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> ran {0};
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
    EXPECT_FALSE(queue.Post([] {}));
}

} // namespace
