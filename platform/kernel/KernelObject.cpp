#include "platform/kernel/KernelObject.h"

#include "platform/kernel/Thread.h"

#include <unordered_map>

namespace {

// GetCurrentProcess() and GetCurrentThread(), as Win32 gives them.
const LONG_PTR kCurrentProcess = -1;
const LONG_PTR kCurrentThread = -2;

struct CHandleTable {
    std::mutex lock;
    std::unordered_map<ULONG_PTR, std::shared_ptr<CKernelObject>> objects;
    // Multiples of 4 as on Windows, starting clear of small integers that
    // uninitialised or miscast values tend to hold.
    ULONG_PTR next = 0x1000;
};

// Never destroyed: objects may be closed and threads may wait while static
// destructors run at exit.
CHandleTable& Table()
{
    static CHandleTable& table = *new CHandleTable;
    return table;
}

} // namespace

std::condition_variable& CWaitableObject::WaitCondition()
{
    static std::condition_variable& condition = *new std::condition_variable;
    return condition;
}

std::mutex& CWaitableObject::WaitLock()
{
    static std::mutex& lock = *new std::mutex;
    return lock;
}

void CWaitableObject::WakeWaiters()
{
    WaitCondition().notify_all();
}

void CExitObject::SignalExit(DWORD exitCode)
{
    std::lock_guard<std::mutex> lock(WaitLock());
    if (m_exited)
        return;
    m_exited = true;
    m_exitCode = exitCode;
    WakeWaiters();
}

DWORD CExitObject::GetExitCode() const
{
    std::lock_guard<std::mutex> lock(WaitLock());
    return m_exitCode;
}

bool CExitObject::HasExited() const
{
    std::lock_guard<std::mutex> lock(WaitLock());
    return m_exited;
}

HANDLE AddKernelHandle(std::shared_ptr<CKernelObject> object)
{
    if (!object) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return NULL;
    }
    CHandleTable& table = Table();
    std::lock_guard<std::mutex> lock(table.lock);
    ULONG_PTR value = table.next;
    table.next += 4;
    table.objects.emplace(value, std::move(object));
    return reinterpret_cast<HANDLE>(value);
}

std::shared_ptr<CKernelObject> GetKernelObject(HANDLE handle)
{
    if (reinterpret_cast<LONG_PTR>(handle) == kCurrentThread)
        return CurrentThreadObject();
    CHandleTable& table = Table();
    {
        std::lock_guard<std::mutex> lock(table.lock);
        auto it = table.objects.find(reinterpret_cast<ULONG_PTR>(handle));
        if (it != table.objects.end())
            return it->second;
    }
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
}

BOOL CloseHandle(HANDLE hObject)
{
    LONG_PTR value = reinterpret_cast<LONG_PTR>(hObject);
    if (value == kCurrentProcess || value == kCurrentThread)
        return TRUE;
    std::shared_ptr<CKernelObject> released;
    CHandleTable& table = Table();
    {
        std::lock_guard<std::mutex> lock(table.lock);
        auto it = table.objects.find(static_cast<ULONG_PTR>(value));
        if (it == table.objects.end()) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        // The object may be destroyed here; not under the table's lock.
        released = std::move(it->second);
        table.objects.erase(it);
    }
    return TRUE;
}

BOOL DuplicateHandle(HANDLE hSourceProcessHandle, HANDLE hSourceHandle, HANDLE hTargetProcessHandle,
    LPHANDLE lpTargetHandle, DWORD dwDesiredAccess, BOOL bInheritHandle, DWORD dwOptions)
{
    if (reinterpret_cast<LONG_PTR>(hSourceProcessHandle) != kCurrentProcess
        || reinterpret_cast<LONG_PTR>(hTargetProcessHandle) != kCurrentProcess) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return FALSE;
    }
    std::shared_ptr<CKernelObject> object = GetKernelObject(hSourceHandle);
    if (!object)
        return FALSE;
    if (dwOptions & DUPLICATE_CLOSE_SOURCE)
        CloseHandle(hSourceHandle);
    HANDLE duplicate = AddKernelHandle(std::move(object));
    if (lpTargetHandle)
        *lpTargetHandle = duplicate;
    else
        CloseHandle(duplicate);
    return TRUE;
}
