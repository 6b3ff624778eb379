#include "platform/user/Hooks.h"

#include "platform/core/LastError.h"
#include "platform/kernel/Thread.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

struct CHookRecord {
    HHOOK handle;
    DWORD threadId;
    HOOKPROC proc;
};

struct CHookTable {
    std::mutex lock;
    // Oldest first.
    std::vector<CHookRecord> hooks;
    ULONG_PTR nextHandle = 0x4000;
};

CHookTable& Table()
{
    static CHookTable& table = *new CHookTable;
    return table;
}

// The thread's hooks after hhk (all of them for NULL), newest first.
HOOKPROC NextProcOf(HHOOK hhk, DWORD threadId, HHOOK* pNext)
{
    CHookTable& table = Table();
    std::lock_guard<std::mutex> guard(table.lock);
    bool passed = hhk == nullptr;
    for (auto it = table.hooks.rbegin(); it != table.hooks.rend(); ++it) {
        if (it->threadId != threadId)
            continue;
        if (passed) {
            *pNext = it->handle;
            return it->proc;
        }
        passed = it->handle == hhk;
    }
    return nullptr;
}

} // namespace

std::atomic<int> g_nZulCallWndProcRetHooks{0};

HHOOK SetWindowsHookEx(int idHook, HOOKPROC lpfn, HINSTANCE, DWORD dwThreadId)
{
    const DWORD self = GetCurrentThreadId();
    if (idHook != WH_CALLWNDPROCRET || lpfn == nullptr || (dwThreadId != 0 && dwThreadId != self)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    CHookTable& table = Table();
    std::lock_guard<std::mutex> guard(table.lock);
    const HHOOK handle = reinterpret_cast<HHOOK>(table.nextHandle++);
    table.hooks.push_back({handle, self, lpfn});
    g_nZulCallWndProcRetHooks.fetch_add(1, std::memory_order_relaxed);
    return handle;
}

BOOL UnhookWindowsHookEx(HHOOK hhk)
{
    CHookTable& table = Table();
    std::lock_guard<std::mutex> guard(table.lock);
    const auto it = std::find_if(table.hooks.begin(), table.hooks.end(),
        [hhk](const CHookRecord& hook) { return hook.handle == hhk; });
    if (it == table.hooks.end()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    table.hooks.erase(it);
    g_nZulCallWndProcRetHooks.fetch_sub(1, std::memory_order_relaxed);
    return TRUE;
}

LRESULT CallNextHookEx(HHOOK hhk, int nCode, WPARAM wParam, LPARAM lParam)
{
    HHOOK next = nullptr;
    const HOOKPROC proc = NextProcOf(hhk, GetCurrentThreadId(), &next);
    return proc != nullptr ? proc(nCode, wParam, lParam) : 0;
}

void ZulCallWndProcRetHooks(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT result)
{
    HHOOK first = nullptr;
    const HOOKPROC proc = NextProcOf(nullptr, GetCurrentThreadId(), &first);
    if (proc == nullptr)
        return;
    CWPRETSTRUCT info = {result, lParam, wParam, message, hwnd};
    // Sent by this thread: the only sends a same-thread call carries.
    proc(HC_ACTION, 1, reinterpret_cast<LPARAM>(&info));
}
