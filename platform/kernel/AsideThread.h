// Threads that begin on another core than the thread that starts them. Left
// to itself the scheduler may put a new thread on its starter's core and run
// it there first, and the window thread, which starts a dozen threads on its
// way to the first frame, then waits for milliseconds each time. Once running,
// such a thread may move to any core the process is allowed.
#pragma once

#include <functional>
#include <pthread.h>

// Sets ATTRIBUTES so that the thread begins off the calling thread's core;
// nothing when that core is the only one allowed.
void ZulStartAside(pthread_attr_t& attributes);
// The first call in a thread started so: every core the process's main
// thread may use is allowed to it again.
void ZulEndAside();

// std::thread's use, begun aside. Joined when destroyed while joinable.
class CAsideThread {
public:
    CAsideThread() = default;
    // Throws std::system_error when no thread can be started.
    explicit CAsideThread(std::function<void()> body);
    CAsideThread(CAsideThread&& other) noexcept;
    CAsideThread& operator=(CAsideThread&& other) noexcept;
    CAsideThread(const CAsideThread&) = delete;
    CAsideThread& operator=(const CAsideThread&) = delete;
    ~CAsideThread();

    bool joinable() const { return m_joinable; }
    void join();
    void detach();

private:
    pthread_t m_thread = {};
    bool m_joinable = false;
};
