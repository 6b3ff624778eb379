// Kernel objects behind HANDLE values, and the base of the objects a thread
// can wait for.
//
// A handle value names one reference to an object and is never reused while
// the process lives; CloseHandle gives the reference back. Unknown and closed
// handles fail with ERROR_INVALID_HANDLE.
#pragma once

#include "platform/core/Types.h"
#include "platform/kernel/Error.h"

#include <condition_variable>
#include <memory>
#include <mutex>

class CKernelObject {
public:
    CKernelObject() = default;
    CKernelObject(const CKernelObject&) = delete;
    CKernelObject& operator=(const CKernelObject&) = delete;
    virtual ~CKernelObject() = default;
};

// Who is waiting: satisfying a wait may depend on the thread (a mutex's owner)
// and on when the wait began (a pulse frees only the threads already waiting).
struct CWaiter {
    DWORD threadId;
    ULONGLONG since;
};

// All waitable state is read and changed under one process-wide lock, so that
// a wait for several objects sees and takes them at one instant.
class CWaitableObject : public CKernelObject {
public:
    // Both called with the wait lock held.
    virtual bool IsSignaled(const CWaiter& waiter) const = 0;
    // Takes what a satisfied wait consumes; true when that was an abandoned mutex.
    virtual bool Satisfy(const CWaiter& waiter) { return false; }

    static std::mutex& WaitLock();
    // Makes every waiting thread look again; call after changing state under
    // WaitLock(), or from anywhere to have a waiting main thread run its pump.
    static void WakeWaiters();

    // Threads waiting for this object now; wait lock held.
    int WaiterCount() const { return m_waiters; }

private:
    friend class CWaitOperation;
    static std::condition_variable& WaitCondition();
    int m_waiters = 0;
};

// Signalled once and for good, when what it stands for exits: threads, processes.
class CExitObject : public CWaitableObject {
public:
    bool IsSignaled(const CWaiter& waiter) const override { return m_exited; }
    // Records the exit code, signals the object and wakes its waiters.
    void SignalExit(DWORD exitCode);
    // STILL_ACTIVE until SignalExit.
    DWORD GetExitCode() const;
    bool HasExited() const;

private:
    bool m_exited = false;
    DWORD m_exitCode = STILL_ACTIVE;
};

// A new handle holding one reference to OBJECT.
HANDLE AddKernelHandle(std::shared_ptr<CKernelObject> object);
// The object of a handle (GetCurrentThread()'s pseudo-handle included), or
// null with ERROR_INVALID_HANDLE.
std::shared_ptr<CKernelObject> GetKernelObject(HANDLE handle);

// The object of a handle when it is a T; otherwise null with ERROR_INVALID_HANDLE.
template <class T>
std::shared_ptr<T> GetKernelObjectOf(HANDLE handle)
{
    std::shared_ptr<T> object = std::dynamic_pointer_cast<T>(GetKernelObject(handle));
    if (!object)
        SetLastError(ERROR_INVALID_HANDLE);
    return object;
}

#define DUPLICATE_CLOSE_SOURCE 0x00000001
#define DUPLICATE_SAME_ACCESS 0x00000002

BOOL CloseHandle(HANDLE hObject);
// Within this process only: both process handles must be GetCurrentProcess().
BOOL DuplicateHandle(HANDLE hSourceProcessHandle, HANDLE hSourceHandle, HANDLE hTargetProcessHandle,
    LPHANDLE lpTargetHandle, DWORD dwDesiredAccess, BOOL bInheritHandle, DWORD dwOptions);
