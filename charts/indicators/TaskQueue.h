// One worker thread that runs posted tasks in the order they were posted.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class CTaskQueue {
public:
    CTaskQueue() = default;
    ~CTaskQueue();
    CTaskQueue(const CTaskQueue&) = delete;
    CTaskQueue& operator=(const CTaskQueue&) = delete;

    // A second Start while running does nothing.
    void Start();
    // FALSE (the task is dropped) when the worker is not running.
    bool Post(std::function<void()> task);
    // Lets the running task finish, drops the ones still waiting and joins.
    void Stop();
    bool IsRunning() const;

private:
    void Run();

    mutable std::mutex m_lock;
    std::condition_variable m_ready;
    std::deque<std::function<void()>> m_tasks;
    std::thread m_worker;
    bool m_bStopping = false;
};
