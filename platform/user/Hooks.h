// Window hooks: WH_CALLWNDPROCRET, called on a thread after each message
// sent to one of its windows has been handled, with the message and its
// result. Hooks of one thread are called newest first; each passes on with
// CallNextHookEx.
#pragma once

#include "platform/core/Types.h"

#include <atomic>

DECLARE_HANDLE(HHOOK);

#define WH_CALLWNDPROCRET 12
#define HC_ACTION 0

typedef LRESULT(CALLBACK* HOOKPROC)(int code, WPARAM wParam, LPARAM lParam);

struct CWPRETSTRUCT {
    LRESULT lResult;
    LPARAM lParam;
    WPARAM wParam;
    UINT message;
    HWND hwnd;
};
typedef CWPRETSTRUCT* PCWPRETSTRUCT;
typedef CWPRETSTRUCT* LPCWPRETSTRUCT;

// Only WH_CALLWNDPROCRET, for the calling thread (dwThreadId 0 or its own);
// NULL with ERROR_INVALID_PARAMETER otherwise.
HHOOK SetWindowsHookEx(int idHook, HOOKPROC lpfn, HINSTANCE hmod, DWORD dwThreadId);
BOOL UnhookWindowsHookEx(HHOOK hhk);
LRESULT CallNextHookEx(HHOOK hhk, int nCode, WPARAM wParam, LPARAM lParam);

// Internal: the window procedure of a sent message returned.
void ZulCallWndProcRetHooks(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT result);
// Internal: how many such hooks the threads have; read on every send, so inline.
extern std::atomic<int> g_nZulCallWndProcRetHooks;
inline bool ZulHasCallWndProcRetHooks()
{
    return g_nZulCallWndProcRetHooks.load(std::memory_order_relaxed) > 0;
}
