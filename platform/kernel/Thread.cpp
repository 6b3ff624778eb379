#include "platform/kernel/Thread.h"

#include "platform/kernel/AsideThread.h"
#include "platform/kernel/Sync.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace {

class CThreadObject : public CExitObject {
public:
    CThreadObject(DWORD id, LPTHREAD_START_ROUTINE start, LPVOID parameter, SIZE_T stackSize, DWORD suspendCount)
        : m_id(id), m_start(start), m_parameter(parameter), m_stackSize(stackSize), m_suspendCount(suspendCount)
    {
    }

    const DWORD m_id;
    const LPTHREAD_START_ROUTINE m_start;
    const LPVOID m_parameter;
    const SIZE_T m_stackSize;
    std::mutex m_startLock;
    DWORD m_suspendCount;
};

DWORD NewThreadId()
{
    static std::atomic<DWORD> next{1};
    return next.fetch_add(1);
}

// A thread we started is signalled only once it is gone entirely: after its
// thread-local objects and the libraries' per-thread data (Qt's font cache,
// for one) are destroyed, as Windows signals a thread after its DLLs' thread
// detach. Otherwise a waiter that goes on to end the process races those
// destructors. The reaper joins each ended thread, then signals its object.
class CThreadReaper {
public:
    static CThreadReaper& Instance()
    {
        static CThreadReaper& reaper = *new CThreadReaper;
        return reaper;
    }

    void Add(pthread_t thread, std::shared_ptr<CThreadObject> object, DWORD exitCode)
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_ended.push_back({thread, std::move(object), exitCode});
        }
        m_ready.notify_one();
    }

private:
    struct CEnded {
        pthread_t thread;
        std::shared_ptr<CThreadObject> object;
        DWORD exitCode;
    };

    CThreadReaper() { std::thread([this] { Run(); }).detach(); }

    [[noreturn]] void Run()
    {
        for (;;) {
            CEnded ended;
            {
                std::unique_lock<std::mutex> lock(m_lock);
                m_ready.wait(lock, [this] { return !m_ended.empty(); });
                ended = std::move(m_ended.front());
                m_ended.pop_front();
            }
            pthread_join(ended.thread, nullptr);
            ended.object->SignalExit(ended.exitCode);
        }
    }

    std::mutex m_lock;
    std::condition_variable m_ready;
    std::deque<CEnded> m_ended;
};

// What a thread knows about itself. Its destructor ends threads we did not
// start; ours end in ThreadMain, and the reaper signals their handle.
struct CThreadRecord {
    DWORD id = 0;
    std::shared_ptr<CThreadObject> object;
    DWORD exitCode = 0;
    bool ended = false;
    bool started = false;

    void End()
    {
        if (ended)
            return;
        ended = true;
        if (id != 0)
            AbandonMutexesOwnedBy(id);
        if (!object)
            return;
        if (started)
            CThreadReaper::Instance().Add(pthread_self(), std::move(object), exitCode);
        else
            object->SignalExit(exitCode);
    }

    ~CThreadRecord() { End(); }
};

thread_local CThreadRecord t_thread;

struct CThreadEnd {
    ~CThreadEnd() { t_thread.End(); }
};

void* ThreadMain(void* argument)
{
    std::unique_ptr<std::shared_ptr<CThreadObject>> start(static_cast<std::shared_ptr<CThreadObject>*>(argument));
    ZulEndAside();
    t_thread.id = (*start)->m_id;
    t_thread.object = std::move(*start);
    t_thread.started = true;
    start.reset();
    // Runs also when ExitThread unwinds the thread.
    CThreadEnd end;
    t_thread.exitCode = t_thread.object->m_start(t_thread.object->m_parameter);
    return nullptr;
}

bool StartThread(const std::shared_ptr<CThreadObject>& object)
{
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return false;
    // Joinable: the reaper joins it before its handle is signalled.
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_JOINABLE);
    size_t defaultSize = 0;
    pthread_attr_getstacksize(&attributes, &defaultSize);
    if (object->m_stackSize > defaultSize) {
        const size_t granule = 64 * 1024;
        pthread_attr_setstacksize(&attributes, (object->m_stackSize + granule - 1) / granule * granule);
    }
    ZulStartAside(attributes);
    auto* argument = new std::shared_ptr<CThreadObject>(object);
    pthread_t thread;
    int rc = pthread_create(&thread, &attributes, ThreadMain, argument);
    pthread_attr_destroy(&attributes);
    if (rc != 0) {
        delete argument;
        return false;
    }
    return true;
}

} // namespace

HANDLE CreateThread(LPSECURITY_ATTRIBUTES lpThreadAttributes, SIZE_T dwStackSize,
    LPTHREAD_START_ROUTINE lpStartAddress, LPVOID lpParameter, DWORD dwCreationFlags, LPDWORD lpThreadId)
{
    if (!lpStartAddress) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return NULL;
    }
    bool suspended = (dwCreationFlags & CREATE_SUSPENDED) != 0;
    auto object = std::make_shared<CThreadObject>(NewThreadId(), lpStartAddress, lpParameter, dwStackSize,
        suspended ? 1 : 0);
    HANDLE handle = AddKernelHandle(object);
    if (!suspended && !StartThread(object)) {
        CloseHandle(handle);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return NULL;
    }
    if (lpThreadId)
        *lpThreadId = object->m_id;
    return handle;
}

DWORD ResumeThread(HANDLE hThread)
{
    std::shared_ptr<CThreadObject> object = GetKernelObjectOf<CThreadObject>(hThread);
    if (!object)
        return static_cast<DWORD>(-1);
    std::lock_guard<std::mutex> lock(object->m_startLock);
    DWORD previous = object->m_suspendCount;
    if (previous == 0)
        return 0;
    if (previous == 1 && !StartThread(object)) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return static_cast<DWORD>(-1);
    }
    object->m_suspendCount = previous - 1;
    return previous;
}

void ExitThread(DWORD dwExitCode)
{
    t_thread.exitCode = dwExitCode;
    pthread_exit(nullptr);
}

BOOL GetExitCodeThread(HANDLE hThread, LPDWORD lpExitCode)
{
    std::shared_ptr<CThreadObject> object = GetKernelObjectOf<CThreadObject>(hThread);
    if (!object)
        return FALSE;
    if (!lpExitCode) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *lpExitCode = object->GetExitCode();
    return TRUE;
}

DWORD GetThreadId(HANDLE hThread)
{
    std::shared_ptr<CThreadObject> object = GetKernelObjectOf<CThreadObject>(hThread);
    return object ? object->m_id : 0;
}

DWORD GetCurrentThreadId()
{
    if (t_thread.id == 0)
        t_thread.id = NewThreadId();
    return t_thread.id;
}

HANDLE GetCurrentThread()
{
    return reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-2));
}

DWORD GetCurrentProcessId()
{
    return static_cast<DWORD>(getpid());
}

uintptr_t _beginthreadex(void* security, unsigned stack_size, unsigned(__stdcall* start_address)(void*),
    void* arglist, unsigned initflag, unsigned* thrdaddr)
{
    DWORD id = 0;
    HANDLE handle = CreateThread(static_cast<LPSECURITY_ATTRIBUTES>(security), stack_size, start_address, arglist,
        initflag, &id);
    if (handle && thrdaddr)
        *thrdaddr = id;
    return reinterpret_cast<uintptr_t>(handle);
}

void _endthreadex(unsigned retval)
{
    ExitThread(retval);
}

std::shared_ptr<CExitObject> CurrentThreadObject()
{
    if (!t_thread.object)
        t_thread.object = std::make_shared<CThreadObject>(GetCurrentThreadId(), nullptr, nullptr, 0, 0);
    return t_thread.object;
}
