#include "charts/indicators/TaskQueue.h"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace {

void JoinUnlessSelf(std::thread& worker)
{
    if (!worker.joinable())
        return;
    if (worker.get_id() == std::this_thread::get_id())
        worker.detach();
    else
        worker.join();
}

} // namespace

CTaskQueue::~CTaskQueue()
{
    Stop();
    JoinUnlessSelf(m_worker);
    for (std::thread& worker : m_retired)
        JoinUnlessSelf(worker);
}

void CTaskQueue::Start()
{
    std::lock_guard<std::mutex> control(m_control);
    if (m_nRunning.load() != 0)
        return;
    // A worker that a task of its own stopped ends once that task returns,
    // which may wait for this caller: it is joined later.
    if (m_worker.joinable())
        m_retired.push_back(std::move(m_worker));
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
    std::vector<std::thread> workers;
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
        // From a task the workers are left to a later Stop or the destructor.
        if (!IsWorker()) {
            workers.swap(m_retired);
            if (m_worker.joinable())
                workers.push_back(std::move(m_worker));
        }
    }
    m_ready.notify_all();
    dropped.clear();
    // Not under m_control: the running task may wait for a thread that is
    // about to Start the queue again.
    for (std::thread& worker : workers)
        worker.join();
}

bool CTaskQueue::IsWorker() const
{
    const std::thread::id self = std::this_thread::get_id();
    return m_worker.get_id() == self
        || std::any_of(m_retired.begin(), m_retired.end(), [self](const std::thread& worker) { return worker.get_id() == self; });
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
