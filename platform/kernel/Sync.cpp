#include "platform/kernel/Sync.h"

#include "platform/kernel/Thread.h"
#include "platform/kernel/WaitPump.h"

#include <atomic>
#include <chrono>
#include <string>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// Counts wait starts and pulses, under the wait lock: a pulse frees the
// waits that began before it.
ULONGLONG g_waitSequence = 0;

std::atomic<WAITPUMPPROC> g_waitPump{nullptr};
// Under the wait lock: work for the pump came after its last run.
bool g_pumpDue = false;

class CEventObject : public CWaitableObject {
public:
    CEventObject(bool manualReset, bool signaled) : m_manualReset(manualReset), m_signaled(signaled) {}

    bool IsSignaled(const CWaiter& waiter) const override
    {
        if (m_signaled)
            return true;
        return waiter.since < m_pulse && (m_manualReset || m_pulseLeft);
    }

    bool Satisfy(const CWaiter& waiter) override
    {
        if (!m_manualReset) {
            if (m_signaled)
                m_signaled = false;
            else
                m_pulseLeft = false;
        }
        return false;
    }

    void Set(bool signaled)
    {
        std::lock_guard<std::mutex> lock(WaitLock());
        m_signaled = signaled;
        if (signaled)
            WakeWaiters();
    }

    void Pulse()
    {
        std::lock_guard<std::mutex> lock(WaitLock());
        m_signaled = false;
        if (WaiterCount() == 0)
            return;
        m_pulse = ++g_waitSequence;
        m_pulseLeft = true;
        WakeWaiters();
    }

private:
    const bool m_manualReset;
    bool m_signaled;
    ULONGLONG m_pulse = 0;
    bool m_pulseLeft = false;
};

class CMutexObject;

// Mutexes with an owner, so that a thread's end can abandon its own.
std::unordered_set<CMutexObject*>& OwnedMutexes()
{
    static std::unordered_set<CMutexObject*>& owned = *new std::unordered_set<CMutexObject*>;
    return owned;
}

class CMutexObject : public CWaitableObject {
public:
    explicit CMutexObject(DWORD owner)
    {
        if (owner != 0) {
            std::lock_guard<std::mutex> lock(WaitLock());
            Acquire(owner);
        }
    }

    ~CMutexObject() override
    {
        std::lock_guard<std::mutex> lock(WaitLock());
        OwnedMutexes().erase(this);
    }

    bool IsSignaled(const CWaiter& waiter) const override
    {
        return m_owner == 0 || m_owner == waiter.threadId;
    }

    bool Satisfy(const CWaiter& waiter) override
    {
        Acquire(waiter.threadId);
        bool abandoned = m_abandoned;
        m_abandoned = false;
        return abandoned;
    }

    BOOL Release(DWORD threadId)
    {
        std::lock_guard<std::mutex> lock(WaitLock());
        if (m_owner != threadId) {
            SetLastError(ERROR_NOT_OWNER);
            return FALSE;
        }
        if (--m_recursion == 0) {
            m_owner = 0;
            OwnedMutexes().erase(this);
            WakeWaiters();
        }
        return TRUE;
    }

    // Wait lock held.
    void Abandon()
    {
        m_owner = 0;
        m_recursion = 0;
        m_abandoned = true;
    }

    DWORD Owner() const { return m_owner; }

private:
    void Acquire(DWORD threadId)
    {
        if (m_owner == 0) {
            m_owner = threadId;
            OwnedMutexes().insert(this);
        }
        ++m_recursion;
    }

    DWORD m_owner = 0;
    LONG m_recursion = 0;
    bool m_abandoned = false;
};

class CSemaphoreObject : public CWaitableObject {
public:
    CSemaphoreObject(LONG count, LONG maximum) : m_count(count), m_maximum(maximum) {}

    bool IsSignaled(const CWaiter& waiter) const override { return m_count > 0; }

    bool Satisfy(const CWaiter& waiter) override
    {
        --m_count;
        return false;
    }

    BOOL Release(LONG count, LPLONG previous)
    {
        std::lock_guard<std::mutex> lock(WaitLock());
        if (count > m_maximum - m_count) {
            SetLastError(ERROR_TOO_MANY_POSTS);
            return FALSE;
        }
        if (previous)
            *previous = m_count;
        m_count += count;
        WakeWaiters();
        return TRUE;
    }

private:
    LONG m_count;
    const LONG m_maximum;
};

struct CNameTable {
    std::mutex lock;
    std::unordered_map<std::string, std::weak_ptr<CKernelObject>> objects;
};

CNameTable& Names()
{
    static CNameTable& names = *new CNameTable;
    return names;
}

// One session here, so the session prefixes name the same object.
std::string NameKey(LPCTSTR name)
{
    std::string key(name);
    for (const char* prefix : {"Global\\", "Local\\"}) {
        if (key.rfind(prefix, 0) == 0)
            return key.substr(std::char_traits<char>::length(prefix));
    }
    return key;
}

template <class T, class Make>
HANDLE CreateSyncObject(LPCTSTR name, Make make)
{
    if (!name || !*name) {
        HANDLE handle = AddKernelHandle(make());
        SetLastError(ERROR_SUCCESS);
        return handle;
    }
    CNameTable& names = Names();
    std::lock_guard<std::mutex> lock(names.lock);
    std::weak_ptr<CKernelObject>& slot = names.objects[NameKey(name)];
    if (std::shared_ptr<CKernelObject> existing = slot.lock()) {
        std::shared_ptr<T> same = std::dynamic_pointer_cast<T>(existing);
        if (!same) {
            SetLastError(ERROR_INVALID_HANDLE);
            return NULL;
        }
        HANDLE handle = AddKernelHandle(std::move(same));
        SetLastError(ERROR_ALREADY_EXISTS);
        return handle;
    }
    std::shared_ptr<T> object = make();
    slot = object;
    HANDLE handle = AddKernelHandle(std::move(object));
    SetLastError(ERROR_SUCCESS);
    return handle;
}

template <class T>
HANDLE OpenSyncObject(LPCTSTR name)
{
    if (!name || !*name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return NULL;
    }
    CNameTable& names = Names();
    std::lock_guard<std::mutex> lock(names.lock);
    auto it = names.objects.find(NameKey(name));
    std::shared_ptr<CKernelObject> existing = it == names.objects.end() ? nullptr : it->second.lock();
    if (!existing) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return NULL;
    }
    std::shared_ptr<T> same = std::dynamic_pointer_cast<T>(existing);
    if (!same) {
        SetLastError(ERROR_INVALID_HANDLE);
        return NULL;
    }
    return AddKernelHandle(std::move(same));
}

bool IsMainThread()
{
    // Asked of the kernel once per thread: the window system's wakes ask at every invalidation.
    static thread_local const bool main = gettid() == getpid();
    return main;
}

} // namespace

// One wait of one thread for a set of objects.
class CWaitOperation {
public:
    static DWORD Wait(DWORD count, const HANDLE* handles, bool waitAll, DWORD milliseconds);

private:
    CWaitOperation(std::vector<std::shared_ptr<CWaitableObject>>& objects, bool waitAll)
        : m_objects(objects), m_waitAll(waitAll)
    {
        m_waiter.threadId = GetCurrentThreadId();
        m_waiter.since = g_waitSequence;
        for (auto& object : m_objects)
            ++object->m_waiters;
    }

    ~CWaitOperation()
    {
        for (auto& object : m_objects)
            --object->m_waiters;
    }

    // The wait's result when it can be satisfied now, taking what it takes.
    bool TrySatisfy(DWORD* result)
    {
        DWORD count = static_cast<DWORD>(m_objects.size());
        if (m_waitAll) {
            for (auto& object : m_objects) {
                if (!object->IsSignaled(m_waiter)) {
                    m_waiter.since = g_waitSequence;
                    return false;
                }
            }
            *result = WAIT_OBJECT_0;
            bool abandoned = false;
            for (DWORD i = 0; i < count; ++i) {
                if (m_objects[i]->Satisfy(m_waiter) && !abandoned) {
                    abandoned = true;
                    *result = WAIT_ABANDONED_0 + i;
                }
            }
            return true;
        }
        for (DWORD i = 0; i < count; ++i) {
            if (m_objects[i]->IsSignaled(m_waiter)) {
                *result = (m_objects[i]->Satisfy(m_waiter) ? WAIT_ABANDONED_0 : WAIT_OBJECT_0) + i;
                return true;
            }
        }
        m_waiter.since = g_waitSequence;
        return false;
    }

    std::vector<std::shared_ptr<CWaitableObject>>& m_objects;
    const bool m_waitAll;
    CWaiter m_waiter;
};

DWORD CWaitOperation::Wait(DWORD count, const HANDLE* handles, bool waitAll, DWORD milliseconds)
{
    if (count == 0 || count > MAXIMUM_WAIT_OBJECTS || !handles) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    // Released after the wait lock, since an object may die with them.
    std::vector<std::shared_ptr<CWaitableObject>> objects;
    for (DWORD i = 0; i < count; ++i) {
        std::shared_ptr<CWaitableObject> object = GetKernelObjectOf<CWaitableObject>(handles[i]);
        if (!object)
            return WAIT_FAILED;
        if (waitAll) {
            for (auto& earlier : objects) {
                if (earlier == object) {
                    SetLastError(ERROR_INVALID_PARAMETER);
                    return WAIT_FAILED;
                }
            }
        }
        objects.push_back(std::move(object));
    }

    using Clock = std::chrono::steady_clock;
    const bool forever = milliseconds == INFINITE;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(forever ? 0 : milliseconds);
    const bool mainThread = IsMainThread();

    std::unique_lock<std::mutex> lock(CWaitableObject::WaitLock());
    CWaitOperation wait(objects, waitAll);
    DWORD result = WAIT_TIMEOUT;
    for (;;) {
        if (wait.TrySatisfy(&result))
            return result;
        Clock::time_point now = Clock::now();
        if (milliseconds == 0 || (!forever && now >= deadline))
            return WAIT_TIMEOUT;
        WAITPUMPPROC pump = mainThread ? g_waitPump.load() : nullptr;
        if (pump) {
            g_pumpDue = false;
            lock.unlock();
            pump();
            lock.lock();
            if (wait.TrySatisfy(&result))
                return result;
            // The slice serves what the pump is not told of (the display's events).
            Clock::time_point slice = now + std::chrono::milliseconds(10);
            if (!g_pumpDue)
                CWaitableObject::WaitCondition().wait_until(lock, forever ? slice : std::min(slice, deadline));
        } else if (forever) {
            CWaitableObject::WaitCondition().wait(lock);
        } else {
            CWaitableObject::WaitCondition().wait_until(lock, deadline);
        }
    }
}

HANDLE CreateEvent(LPSECURITY_ATTRIBUTES lpEventAttributes, BOOL bManualReset, BOOL bInitialState, LPCTSTR lpName)
{
    return CreateSyncObject<CEventObject>(lpName,
        [&] { return std::make_shared<CEventObject>(bManualReset != FALSE, bInitialState != FALSE); });
}

HANDLE OpenEvent(DWORD dwDesiredAccess, BOOL bInheritHandle, LPCTSTR lpName)
{
    return OpenSyncObject<CEventObject>(lpName);
}

BOOL SetEvent(HANDLE hEvent)
{
    std::shared_ptr<CEventObject> event = GetKernelObjectOf<CEventObject>(hEvent);
    if (!event)
        return FALSE;
    event->Set(true);
    return TRUE;
}

BOOL ResetEvent(HANDLE hEvent)
{
    std::shared_ptr<CEventObject> event = GetKernelObjectOf<CEventObject>(hEvent);
    if (!event)
        return FALSE;
    event->Set(false);
    return TRUE;
}

BOOL PulseEvent(HANDLE hEvent)
{
    std::shared_ptr<CEventObject> event = GetKernelObjectOf<CEventObject>(hEvent);
    if (!event)
        return FALSE;
    event->Pulse();
    return TRUE;
}

HANDLE CreateMutex(LPSECURITY_ATTRIBUTES lpMutexAttributes, BOOL bInitialOwner, LPCTSTR lpName)
{
    // An existing named mutex is opened without taking it, as on Windows.
    return CreateSyncObject<CMutexObject>(lpName,
        [&] { return std::make_shared<CMutexObject>(bInitialOwner ? GetCurrentThreadId() : 0); });
}

HANDLE OpenMutex(DWORD dwDesiredAccess, BOOL bInheritHandle, LPCTSTR lpName)
{
    return OpenSyncObject<CMutexObject>(lpName);
}

BOOL ReleaseMutex(HANDLE hMutex)
{
    std::shared_ptr<CMutexObject> mutex = GetKernelObjectOf<CMutexObject>(hMutex);
    if (!mutex)
        return FALSE;
    return mutex->Release(GetCurrentThreadId());
}

HANDLE CreateSemaphore(LPSECURITY_ATTRIBUTES lpSemaphoreAttributes, LONG lInitialCount, LONG lMaximumCount,
    LPCTSTR lpName)
{
    if (lMaximumCount <= 0 || lInitialCount < 0 || lInitialCount > lMaximumCount) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return NULL;
    }
    return CreateSyncObject<CSemaphoreObject>(lpName,
        [&] { return std::make_shared<CSemaphoreObject>(lInitialCount, lMaximumCount); });
}

HANDLE OpenSemaphore(DWORD dwDesiredAccess, BOOL bInheritHandle, LPCTSTR lpName)
{
    return OpenSyncObject<CSemaphoreObject>(lpName);
}

BOOL ReleaseSemaphore(HANDLE hSemaphore, LONG lReleaseCount, LPLONG lpPreviousCount)
{
    std::shared_ptr<CSemaphoreObject> semaphore = GetKernelObjectOf<CSemaphoreObject>(hSemaphore);
    if (!semaphore)
        return FALSE;
    if (lReleaseCount <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return semaphore->Release(lReleaseCount, lpPreviousCount);
}

DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds)
{
    return CWaitOperation::Wait(1, &hHandle, false, dwMilliseconds);
}

DWORD WaitForSingleObjectEx(HANDLE hHandle, DWORD dwMilliseconds, BOOL bAlertable)
{
    return CWaitOperation::Wait(1, &hHandle, false, dwMilliseconds);
}

DWORD WaitForMultipleObjects(DWORD nCount, const HANDLE* lpHandles, BOOL bWaitAll, DWORD dwMilliseconds)
{
    return CWaitOperation::Wait(nCount, lpHandles, bWaitAll != FALSE, dwMilliseconds);
}

DWORD WaitForMultipleObjectsEx(DWORD nCount, const HANDLE* lpHandles, BOOL bWaitAll, DWORD dwMilliseconds,
    BOOL bAlertable)
{
    return CWaitOperation::Wait(nCount, lpHandles, bWaitAll != FALSE, dwMilliseconds);
}

WAITPUMPPROC SetWaitPump(WAITPUMPPROC pump)
{
    return g_waitPump.exchange(pump);
}

void WakeWaitPump()
{
    std::lock_guard<std::mutex> lock(CWaitableObject::WaitLock());
    g_pumpDue = true;
    // The main thread calling is not waiting: its wait reads the flag before it sleeps again, and
    // waking every other waiting thread for it would only have them contend for the lock.
    if (!IsMainThread())
        CWaitableObject::WakeWaiters();
}

void AbandonMutexesOwnedBy(DWORD threadId)
{
    std::lock_guard<std::mutex> lock(CWaitableObject::WaitLock());
    std::unordered_set<CMutexObject*>& owned = OwnedMutexes();
    bool any = false;
    for (auto it = owned.begin(); it != owned.end();) {
        if ((*it)->Owner() == threadId) {
            (*it)->Abandon();
            it = owned.erase(it);
            any = true;
        } else {
            ++it;
        }
    }
    if (any)
        CWaitableObject::WakeWaiters();
}

void InitializeCriticalSection(LPCRITICAL_SECTION lpCriticalSection)
{
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&lpCriticalSection->Mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);
    lpCriticalSection->SpinCount = 0;
}

BOOL InitializeCriticalSectionAndSpinCount(LPCRITICAL_SECTION lpCriticalSection, DWORD dwSpinCount)
{
    InitializeCriticalSection(lpCriticalSection);
    lpCriticalSection->SpinCount = dwSpinCount;
    return TRUE;
}

DWORD SetCriticalSectionSpinCount(LPCRITICAL_SECTION lpCriticalSection, DWORD dwSpinCount)
{
    DWORD previous = static_cast<DWORD>(lpCriticalSection->SpinCount);
    lpCriticalSection->SpinCount = dwSpinCount;
    return previous;
}

void EnterCriticalSection(LPCRITICAL_SECTION lpCriticalSection)
{
    pthread_mutex_lock(&lpCriticalSection->Mutex);
}

BOOL TryEnterCriticalSection(LPCRITICAL_SECTION lpCriticalSection)
{
    return pthread_mutex_trylock(&lpCriticalSection->Mutex) == 0;
}

void LeaveCriticalSection(LPCRITICAL_SECTION lpCriticalSection)
{
    pthread_mutex_unlock(&lpCriticalSection->Mutex);
}

void DeleteCriticalSection(LPCRITICAL_SECTION lpCriticalSection)
{
    pthread_mutex_destroy(&lpCriticalSection->Mutex);
}
