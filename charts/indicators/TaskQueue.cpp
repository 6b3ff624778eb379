#include "charts/indicators/TaskQueue.h"

#include <cstdio>
#include <exception>

CTaskQueue::~CTaskQueue()
{
    Stop();
    if (m_worker.joinable()) {
        if (m_worker.get_id() == std::this_thread::get_id())
            m_worker.detach();
        else
            m_worker.join();
    }
}

void CTaskQueue::Start()
{
    std::lock_guard<std::mutex> control(m_control);
    if (m_nRunning.load() != 0)
        return;
    // A worker that a task of its own stopped: it ends once that task returns.
    if (m_worker.joinable()) {
        if (m_worker.get_id() == std::this_thread::get_id())
            m_worker.detach();
        else
            m_worker.join();
    }
    const unsigned nEpoch = m_nEpoch.fetch_add(1) + 1;
    m_nRunning.store(1);
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_bOpen = true;
    }
    m_worker = std::thread(&CTaskQueue::Run, this, nEpoch);
}

void CTaskQueue::Post(std::function<void()> task)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_tasks.push_back(std::move(task));
    }
    // A stopped worker not yet ended may be waiting beside the new one.
    m_ready.notify_all();
}

void CTaskQueue::Clear()
{
    std::lock_guard<std::mutex> control(m_control);
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        dropped.swap(m_tasks);
    }
}

void CTaskQueue::Stop()
{
    std::deque<std::function<void()>> dropped;
    std::thread worker;
    {
        std::lock_guard<std::mutex> control(m_control);
        if (m_nRunning.load() == 0)
            return;
        m_nRunning.store(0);
        {
            std::lock_guard<std::mutex> guard(m_lock);
            dropped.swap(m_tasks);
            m_bOpen = false;
        }
        if (m_worker.joinable() && m_worker.get_id() != std::this_thread::get_id())
            worker = std::move(m_worker);
    }
    m_ready.notify_all();
    dropped.clear();
    // Not under m_control: the running task may wait for a thread that is
    // about to Start the queue again.
    if (worker.joinable())
        worker.join();
}

bool CTaskQueue::IsRunning() const
{
    return m_nRunning.load() != 0;
}

std::function<void()> CTaskQueue::Take(unsigned nEpoch)
{
    std::unique_lock<std::mutex> lock(m_lock);
    // A stopped worker still being waited for leaves the tasks to the next.
    const auto ended = [this, nEpoch] { return !m_bOpen || m_nEpoch.load() != nEpoch; };
    m_ready.wait(lock, [&] { return ended() || !m_tasks.empty(); });
    if (ended())
        return {};
    std::function<void()> task = std::move(m_tasks.front());
    m_tasks.pop_front();
    return task;
}

void CTaskQueue::Run(unsigned nEpoch)
{
    while (m_nRunning.load() != 0 && m_nEpoch.load() == nEpoch) {
        std::function<void()> task = Take(nEpoch);
        if (!task)
            continue;
        try {
            task();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "yz indicator %s exception\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "yz indicator unknown exception\n");
        }
    }
}
