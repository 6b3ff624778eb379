// One worker thread that runs posted tasks one at a time, in the order they
// were posted. Tasks posted while the worker is stopped wait for the next
// Start. An exception leaving a task is written to the standard error
// stream and the worker goes on with the next task.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class CTaskQueue {
public:
    CTaskQueue() = default;
    // Stops the worker if the owner has not.
    ~CTaskQueue();
    CTaskQueue(const CTaskQueue&) = delete;
    CTaskQueue& operator=(const CTaskQueue&) = delete;

    // A second Start while running does nothing.
    void Start();
    // Any thread; an empty task is allowed and runs as nothing.
    void Post(std::function<void()> task);
    // Drops the tasks that have not started.
    void Clear();
    // Drops the waiting tasks and waits for the running one to end; called
    // from a task, it returns at once and the worker ends after that task.
    // A Start meanwhile, or after a task stopped the queue, does not wait for
    // that end: the next Stop from outside the queue's workers, or the
    // destructor, does.
    void Stop();
    bool IsRunning() const;

private:
    void Run(unsigned nEpoch);
    std::function<void()> Take(unsigned nEpoch);
    // Under m_control: whether the caller is one of the queue's workers.
    bool IsWorker() const;

    // Taken before m_lock, never by the worker.
    std::mutex m_control;
    mutable std::mutex m_lock;
    std::condition_variable m_ready;
    std::deque<std::function<void()>> m_tasks;
    bool m_bOpen = true;
    std::atomic<int> m_nRunning{0};
    // Which Start a worker belongs to: a worker a task stopped ends even when
    // a later Start runs before it has seen the stop.
    std::atomic<unsigned> m_nEpoch{0};
    std::thread m_worker;
    // Workers a Start replaced, ending or ended: joined by the next Stop
    // from outside them.
    std::vector<std::thread> m_retired;
};
