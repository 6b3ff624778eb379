/*
 * Jobs wait in a deque under m_lock until a single thread, started on demand, takes them from the
 * front and runs them with the lock released. The periodic job gets its turn when its deadline has
 * passed and the queue is empty. Stop empties the queue and joins the thread.
 */
#include "outside/VEXProxy/VEXQueryWorker.h"

#include <utility>

CVEXQueryWorker::CVEXQueryWorker(Job periodic, std::chrono::milliseconds period)
    : m_periodic(std::move(periodic))
    , m_period(period)
{
}

CVEXQueryWorker::~CVEXQueryWorker()
{
    Stop();
}

void CVEXQueryWorker::StartLocked()
{
    if (m_thread.joinable())
        return;
    m_bStop = false;
    m_thread = std::thread(&CVEXQueryWorker::Run, this);
}

void CVEXQueryWorker::Start()
{
    std::lock_guard<std::mutex> guard(m_lock);
    StartLocked();
}

void CVEXQueryWorker::Post(Job job)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_jobs.push_back(std::move(job));
        StartLocked();
    }
    m_wake.notify_all();
}

void CVEXQueryWorker::Stop()
{
    std::thread thread;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_bStop = true;
        m_jobs.clear();
        // Taking the thread out under the lock lets the join happen after it is released; Run
        // needs the lock again once its job returns, so joining while holding it would deadlock.
        thread = std::move(m_thread);
    }
    m_wake.notify_all();
    if (thread.joinable())
        thread.join();
}

void CVEXQueryWorker::Run()
{
    auto nextPeriodic = std::chrono::steady_clock::now() + m_period;
    std::unique_lock<std::mutex> lock(m_lock);
    while (!m_bStop) {
        m_wake.wait_until(lock, nextPeriodic, [this] { return m_bStop || !m_jobs.empty(); });
        if (m_bStop)
            break;
        if (!m_jobs.empty()) {
            Job job = std::move(m_jobs.front());
            m_jobs.pop_front();
            lock.unlock();
            job();
            lock.lock();
            // The deadline stays as it was, so with a 5 s period and jobs taking 8 s the periodic
            // job follows as soon as the queue is empty.
            continue;
        }
        nextPeriodic = std::chrono::steady_clock::now() + m_period;
        lock.unlock();
        m_periodic();
        lock.lock();
    }
}
