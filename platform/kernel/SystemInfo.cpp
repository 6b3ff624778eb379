#include "platform/kernel/SystemInfo.h"

#include "platform/kernel/Error.h"
#include "platform/kernel/KernelObject.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <pwd.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Without an address-space limit, the user half of a 47-bit address space,
// as 64-bit Windows reports it.
constexpr DWORDLONG kUserAddressSpace = 0x7FFFFFFF0000ULL;

// kB values of a /proc file with "Name:   value kB" lines.
DWORDLONG ProcValue(const char* file, const char* name)
{
    std::ifstream in(file);
    std::string line;
    size_t nameLength = std::strlen(name);
    while (std::getline(in, line)) {
        if (line.compare(0, nameLength, name) == 0 && line.size() > nameLength && line[nameLength] == ':')
            return std::strtoull(line.c_str() + nameLength + 1, nullptr, 10) * 1024;
    }
    return 0;
}

// Kept per object, so that a thread's own pseudo handle and a real handle of
// it agree; an entry whose object is gone counts as never set.
template <class T>
struct CPriorityMap {
    std::map<const CKernelObject*, std::pair<std::weak_ptr<CKernelObject>, T>> entries;

    void Set(const std::shared_ptr<CKernelObject>& object, T value)
    {
        for (auto it = entries.begin(); it != entries.end();)
            it = it->second.first.expired() ? entries.erase(it) : std::next(it);
        entries[object.get()] = {object, value};
    }
    T Get(const std::shared_ptr<CKernelObject>& object, T otherwise) const
    {
        auto it = entries.find(object.get());
        if (it == entries.end() || it->second.first.lock() != object)
            return otherwise;
        return it->second.second;
    }
};

struct CPriorities {
    std::mutex mutex;
    DWORD ownClass = NORMAL_PRIORITY_CLASS;
    CPriorityMap<DWORD> classes;
    CPriorityMap<int> threads;
};

CPriorities& Priorities()
{
    static CPriorities priorities;
    return priorities;
}

// GetCurrentProcess(), as Win32 gives it.
const HANDLE kCurrentProcess = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1));

bool IsPriorityClass(DWORD value)
{
    switch (value) {
    case IDLE_PRIORITY_CLASS:
    case BELOW_NORMAL_PRIORITY_CLASS:
    case NORMAL_PRIORITY_CLASS:
    case ABOVE_NORMAL_PRIORITY_CLASS:
    case HIGH_PRIORITY_CLASS:
    case REALTIME_PRIORITY_CLASS:
        return true;
    default:
        return false;
    }
}

bool IsThreadPriority(int value)
{
    return value == THREAD_PRIORITY_IDLE || value == THREAD_PRIORITY_TIME_CRITICAL ||
           (value >= THREAD_PRIORITY_LOWEST && value <= THREAD_PRIORITY_HIGHEST);
}

// Win32's copy into a caller's buffer: FALSE with *size set to the size needed
// (with the NUL) when it does not fit.
BOOL CopyOut(const std::string& text, LPTSTR buffer, LPDWORD size, bool countNul, DWORD overflowError)
{
    if (size == NULL) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    DWORD needed = static_cast<DWORD>(text.size() + 1);
    if (buffer == NULL || *size < needed) {
        *size = needed;
        SetLastError(overflowError);
        return FALSE;
    }
    std::memcpy(buffer, text.c_str(), needed);
    *size = countNul ? needed : needed - 1;
    return TRUE;
}

} // namespace

BOOL GlobalMemoryStatusEx(LPMEMORYSTATUSEX lpBuffer)
{
    if (lpBuffer == NULL || lpBuffer->dwLength != sizeof(MEMORYSTATUSEX)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    DWORDLONG total = ProcValue("/proc/meminfo", "MemTotal");
    DWORDLONG avail = ProcValue("/proc/meminfo", "MemAvailable");
    DWORDLONG swapTotal = ProcValue("/proc/meminfo", "SwapTotal");
    DWORDLONG swapFree = ProcValue("/proc/meminfo", "SwapFree");

    DWORDLONG addressSpace = kUserAddressSpace;
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        addressSpace = std::min<DWORDLONG>(addressSpace, limit.rlim_cur);
    DWORDLONG used = ProcValue("/proc/self/status", "VmSize");

    lpBuffer->dwMemoryLoad = total == 0 ? 0 : static_cast<DWORD>(100 - avail * 100 / total);
    lpBuffer->ullTotalPhys = total;
    lpBuffer->ullAvailPhys = avail;
    // The commit limit of Windows: memory and page file together.
    lpBuffer->ullTotalPageFile = total + swapTotal;
    lpBuffer->ullAvailPageFile = avail + swapFree;
    lpBuffer->ullTotalVirtual = addressSpace;
    lpBuffer->ullAvailVirtual = used < addressSpace ? addressSpace - used : 0;
    lpBuffer->ullAvailExtendedVirtual = 0;
    return TRUE;
}

void GlobalMemoryStatus(LPMEMORYSTATUS lpBuffer)
{
    if (lpBuffer == NULL)
        return;
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof(status);
    GlobalMemoryStatusEx(&status);
    lpBuffer->dwLength = sizeof(MEMORYSTATUS);
    lpBuffer->dwMemoryLoad = status.dwMemoryLoad;
    lpBuffer->dwTotalPhys = status.ullTotalPhys;
    lpBuffer->dwAvailPhys = status.ullAvailPhys;
    lpBuffer->dwTotalPageFile = status.ullTotalPageFile;
    lpBuffer->dwAvailPageFile = status.ullAvailPageFile;
    lpBuffer->dwTotalVirtual = status.ullTotalVirtual;
    lpBuffer->dwAvailVirtual = status.ullAvailVirtual;
}

BOOL SetPriorityClass(HANDLE hProcess, DWORD dwPriorityClass)
{
    std::shared_ptr<CKernelObject> process;
    if (hProcess != kCurrentProcess && !(process = GetKernelObject(hProcess)))
        return FALSE;
    if (!IsPriorityClass(dwPriorityClass)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    CPriorities& priorities = Priorities();
    std::lock_guard<std::mutex> lock(priorities.mutex);
    if (process)
        priorities.classes.Set(process, dwPriorityClass);
    else
        priorities.ownClass = dwPriorityClass;
    return TRUE;
}

DWORD GetPriorityClass(HANDLE hProcess)
{
    std::shared_ptr<CKernelObject> process;
    if (hProcess != kCurrentProcess && !(process = GetKernelObject(hProcess)))
        return 0;
    CPriorities& priorities = Priorities();
    std::lock_guard<std::mutex> lock(priorities.mutex);
    return process ? priorities.classes.Get(process, NORMAL_PRIORITY_CLASS) : priorities.ownClass;
}

BOOL SetThreadPriority(HANDLE hThread, int nPriority)
{
    std::shared_ptr<CKernelObject> thread = GetKernelObject(hThread);
    if (!thread)
        return FALSE;
    if (!IsThreadPriority(nPriority)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    CPriorities& priorities = Priorities();
    std::lock_guard<std::mutex> lock(priorities.mutex);
    priorities.threads.Set(thread, nPriority);
    return TRUE;
}

int GetThreadPriority(HANDLE hThread)
{
    std::shared_ptr<CKernelObject> thread = GetKernelObject(hThread);
    if (!thread)
        return THREAD_PRIORITY_ERROR_RETURN;
    CPriorities& priorities = Priorities();
    std::lock_guard<std::mutex> lock(priorities.mutex);
    return priorities.threads.Get(thread, THREAD_PRIORITY_NORMAL);
}

HRESULT CoInitialize(LPVOID)
{
    return S_OK;
}

HRESULT CoInitializeEx(LPVOID, DWORD)
{
    return S_OK;
}

void CoUninitialize()
{
}

BOOL GetComputerName(LPTSTR lpBuffer, LPDWORD nSize)
{
    char host[256] = {};
    if (gethostname(host, sizeof(host) - 1) != 0)
        std::strcpy(host, "localhost");
    std::string name(host);
    // Windows names the machine without its domain.
    name = name.substr(0, name.find('.'));
    return CopyOut(name, lpBuffer, nSize, false, ERROR_BUFFER_OVERFLOW);
}

BOOL GetUserName(LPTSTR lpBuffer, LPDWORD pcbBuffer)
{
    std::string name;
    passwd entry{};
    passwd* found = nullptr;
    char scratch[4096];
    if (getpwuid_r(geteuid(), &entry, scratch, sizeof(scratch), &found) == 0 && found != nullptr)
        name = found->pw_name;
    else if (const char* user = std::getenv("USER"))
        name = user;
    else
        name = std::to_string(geteuid());
    return CopyOut(name, lpBuffer, pcbBuffer, true, ERROR_INSUFFICIENT_BUFFER);
}
