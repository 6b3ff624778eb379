// Waiting until a signal worker has run what was posted before; the managers'
// tests use it instead of guessing a delay.
#pragma once

#include "charts/indicators/TaskQueue.h"

#include <condition_variable>
#include <mutex>

// Starts the queue when it is stopped.
inline void WaitTaskQueueIdle(CTaskQueue& tasks)
{
    std::mutex lock;
    std::condition_variable done;
    bool bDone = false;
    tasks.Start();
    tasks.Post([&] {
        std::lock_guard<std::mutex> guard(lock);
        bDone = true;
        done.notify_all();
    });
    std::unique_lock<std::mutex> guard(lock);
    done.wait(guard, [&] { return bDone; });
}
