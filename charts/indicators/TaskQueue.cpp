#include "charts/indicators/TaskQueue.h"

CTaskQueue::~CTaskQueue()
{
    Stop();
}

void CTaskQueue::Start()
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_worker.joinable())
        return;
    m_bStopping = false;
    m_worker = std::thread(&CTaskQueue::Run, this);
}

bool CTaskQueue::Post(std::function<void()> task)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (!m_worker.joinable() || m_bStopping)
            return false;
        m_tasks.push_back(std::move(task));
    }
    m_ready.notify_one();
    return true;
}

void CTaskQueue::Stop()
{
    std::thread worker;
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (!m_worker.joinable())
            return;
        m_bStopping = true;
        dropped.swap(m_tasks);
        worker.swap(m_worker);
    }
    dropped.clear();
    m_ready.notify_one();
    worker.join();
}

bool CTaskQueue::IsRunning() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_worker.joinable() && !m_bStopping;
}

void CTaskQueue::Run()
{
    std::unique_lock<std::mutex> lock(m_lock);
    for (;;) {
        m_ready.wait(lock, [this] { return m_bStopping || !m_tasks.empty(); });
        if (m_bStopping)
            return;
        std::function<void()> task = std::move(m_tasks.front());
        m_tasks.pop_front();
        lock.unlock();
        task();
        lock.lock();
    }
}
