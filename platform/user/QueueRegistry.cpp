// Every thread's message queue by thread id: made at a thread's first
// call, gone as the thread ends.
#include "platform/user/MessageQueue.h"

#include "platform/kernel/Thread.h"

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

struct CQueueRegistry {
    std::mutex lock;
    std::unordered_map<DWORD, std::shared_ptr<CThreadQueue>> queues;
};

CQueueRegistry& Registry()
{
    static CQueueRegistry& registry = *new CQueueRegistry;
    return registry;
}

// The quick road to the thread's queue: a plain pointer needs no check of
// thread-local initialisation on every message.
thread_local CThreadQueue* t_queue = nullptr;

// Removes the thread's queue as the thread ends.
struct CQueueOwner {
    std::shared_ptr<CThreadQueue> queue;
    ~CQueueOwner()
    {
        t_queue = nullptr;
        if (!queue)
            return;
        CQueueRegistry& registry = Registry();
        std::lock_guard<std::mutex> lock(registry.lock);
        registry.queues.erase(queue->ThreadId());
    }
};

thread_local CQueueOwner t_owner;

std::shared_ptr<CThreadQueue> QueueRef(DWORD threadId)
{
    CQueueRegistry& registry = Registry();
    std::lock_guard<std::mutex> lock(registry.lock);
    auto it = registry.queues.find(threadId);
    return it == registry.queues.end() ? nullptr : it->second;
}

// Held, so that a thread ending meanwhile leaves its queue whole.
std::vector<std::shared_ptr<CThreadQueue>> AllQueues()
{
    std::vector<std::shared_ptr<CThreadQueue>> queues;
    CQueueRegistry& registry = Registry();
    std::lock_guard<std::mutex> lock(registry.lock);
    for (auto& entry : registry.queues)
        queues.push_back(entry.second);
    return queues;
}

} // namespace

CThreadQueue* ZulQueueOfThread(DWORD threadId, bool create)
{
    if (create && threadId == GetCurrentThreadId())
        return ZulCurrentQueue();
    return QueueRef(threadId).get();
}

CThreadQueue* ZulCurrentQueue()
{
    if (CThreadQueue* queue = t_queue)
        return queue;
    if (!t_owner.queue) {
        auto queue = std::make_shared<CThreadQueue>(GetCurrentThreadId());
        CQueueRegistry& registry = Registry();
        std::lock_guard<std::mutex> lock(registry.lock);
        registry.queues[queue->ThreadId()] = queue;
        t_owner.queue = std::move(queue);
    }
    t_queue = t_owner.queue.get();
    return t_queue;
}

void ZulKillTimersOf(HWND hwnd)
{
    for (auto& queue : AllQueues())
        queue->KillTimersOf(hwnd);
}

void ZulWakeAllQueues()
{
    for (auto& queue : AllQueues())
        queue->Wake();
}
