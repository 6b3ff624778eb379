// CVEXQueryWorker: the query server's one background thread. It runs the
// jobs that ask the brokerage in the order they came and, every period
// between them, the periodic job, so that no caller waits on the brokerage.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class CVEXQueryWorker {
public:
    using Job = std::function<void()>;

    CVEXQueryWorker(Job periodic, std::chrono::milliseconds period);
    ~CVEXQueryWorker();
    CVEXQueryWorker(const CVEXQueryWorker&) = delete;
    CVEXQueryWorker& operator=(const CVEXQueryWorker&) = delete;

    // The thread runs from the first Start or Post until Stop.
    void Start();
    void Post(Job job);
    // Waits for the job that runs; the others are dropped.
    void Stop();

private:
    void StartLocked();
    void Run();

    const Job m_periodic;
    const std::chrono::milliseconds m_period;
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    std::thread m_thread;
    bool m_bStop = false;
};
