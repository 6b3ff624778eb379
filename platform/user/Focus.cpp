#include "platform/user/Window.h"

#include "platform/kernel/Error.h"
#include "platform/kernel/Thread.h"
#include "platform/user/Backend.h"
#include "platform/user/Composition.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Messages.h"
#include "platform/user/WindowTable.h"
#include "platform/user/WindowTree.h"

#include <map>

namespace {

// Focus, activation and capture belong to a thread, as in Win32.
struct CInputState {
    HWND focus = nullptr;
    HWND active = nullptr;
    HWND capture = nullptr;
};

std::map<DWORD, CInputState>& States()
{
    static std::map<DWORD, CInputState> states;
    return states;
}

CInputState& StateOf(DWORD threadId)
{
    return States()[threadId];
}

HWND g_foreground = nullptr;

const UINT kDefaultHoverTime = 400;

HWND TopLevelOf(HWND hwnd)
{
    auto record = ZulFindWindowRecord(hwnd);
    if (record == nullptr)
        return nullptr;
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    return record->TopLevel()->m_hwnd;
}

bool Contains(HWND ancestor, HWND hwnd)
{
    return hwnd != nullptr && (hwnd == ancestor || IsChild(ancestor, hwnd));
}

void SendActivateApp(BOOL active, DWORD otherThread)
{
    for (HWND hwnd : ZulWindowsOfThread(GetCurrentThreadId())) {
        auto record = ZulFindWindowRecord(hwnd);
        if (record != nullptr && !record->IsChildStyle() && !record->m_messageOnly)
            SendMessage(hwnd, WM_ACTIVATEAPP, active, otherThread);
    }
}

} // namespace

void ZulReleaseInputState(CWindowRecord* record)
{
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    CInputState& state = StateOf(record->m_threadId);
    auto inside = [&](HWND hwnd) {
        auto r = ZulFindWindowRecord(hwnd);
        return hwnd == record->m_hwnd || (r != nullptr && ZulIsDescendant(record, r.get()));
    };
    if (!record->m_alive) {
        if (state.focus != nullptr && (inside(state.focus) || ZulFindWindowRecord(state.focus) == nullptr))
            state.focus = nullptr;
        if (state.capture != nullptr && (inside(state.capture) || ZulFindWindowRecord(state.capture) == nullptr))
            state.capture = nullptr;
        if (state.active == record->m_hwnd)
            state.active = nullptr;
        if (g_foreground == record->m_hwnd)
            g_foreground = nullptr;
        return;
    }
    if (record->IsChildStyle() && inside(state.focus) && record->m_threadId == GetCurrentThreadId()) {
        HWND parent = record->m_parent->m_hwnd;
        SetFocus(parent);
    }
}

void ZulActivateOtherWindow(CWindowRecord* record)
{
    if (GetActiveWindow() != record->m_hwnd)
        return;
    HWND next = nullptr;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        auto owner = ZulFindWindowRecord(record->m_owner);
        if (owner != nullptr && (owner->m_style & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE
            && owner->m_threadId == record->m_threadId && !owner->m_destroying)
            next = owner->m_hwnd;
        for (auto& top : ZulDesktopRecord()->m_children) {
            if (next != nullptr)
                break;
            if (top.get() != record && top->m_alive && !top->m_destroying && top->m_threadId == record->m_threadId
                && (top->m_style & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE
                && (top->m_exStyle & WS_EX_NOACTIVATE) == 0)
                next = top->m_hwnd;
        }
    }
    SetActiveWindow(next);
}

BOOL EnableWindow(HWND hWnd, BOOL bEnable)
{
    auto record = ZulCheckWindow(hWnd);
    if (record == nullptr)
        return FALSE;
    bool wasDisabled;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        wasDisabled = (record->m_style & WS_DISABLED) != 0;
        if (wasDisabled == !bEnable)
            return wasDisabled;
        if (bEnable)
            record->m_style &= ~static_cast<DWORD>(WS_DISABLED);
        else
            record->m_style |= WS_DISABLED;
    }
    if (!bEnable && record->m_threadId == GetCurrentThreadId()) {
        if (Contains(hWnd, GetFocus()))
            SetFocus(nullptr);
        if (GetCapture() == hWnd)
            SendMessage(hWnd, WM_CANCELMODE, 0, 0);
    }
    SendMessage(hWnd, WM_ENABLE, bEnable, 0);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hWnd)
{
    auto record = ZulFindWindowRecord(hWnd);
    return record != nullptr && (record->m_style & WS_DISABLED) == 0;
}

HWND GetFocus()
{
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    return StateOf(GetCurrentThreadId()).focus;
}

HWND SetFocus(HWND hWnd)
{
    HWND old = GetFocus();
    if (hWnd != nullptr) {
        auto record = ZulCheckWindow(hWnd);
        if (record == nullptr)
            return nullptr;
        if (record->m_threadId != GetCurrentThreadId()) {
            SetLastError(ERROR_ACCESS_DENIED);
            return nullptr;
        }
        if (hWnd == old)
            return old;
        HWND top = TopLevelOf(hWnd);
        if (IsIconic(top) && top != hWnd)
            return nullptr;
        // A window disabled, or inside one, takes no focus: a modal dialog's
        // owner cannot take the activation back from it.
        for (HWND w = hWnd; w != nullptr; w = w == top ? nullptr : GetParent(w)) {
            if (!IsWindowEnabled(w))
                return nullptr;
        }
        if (GetActiveWindow() != top && !record->m_messageOnly) {
            SetActiveWindow(top);
            if (!IsWindow(hWnd))
                return nullptr;
            if (GetFocus() == hWnd)
                return old;
            old = GetFocus();
        }
    } else if (old == nullptr) {
        return nullptr;
    }
    CComposition::FocusMoving(old, hWnd);
    if (old != nullptr && IsWindow(old))
        SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hWnd), 0);
    if (hWnd != nullptr && !IsWindow(hWnd))
        return old;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        StateOf(GetCurrentThreadId()).focus = hWnd;
    }
    if (hWnd != nullptr)
        SendMessage(hWnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return old;
}

HWND GetActiveWindow()
{
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    return StateOf(GetCurrentThreadId()).active;
}

HWND SetActiveWindow(HWND hWnd)
{
    HWND old = GetActiveWindow();
    if (hWnd != nullptr) {
        auto record = ZulCheckWindow(hWnd);
        if (record == nullptr)
            return nullptr;
        if (record->m_threadId != GetCurrentThreadId()) {
            SetLastError(ERROR_ACCESS_DENIED);
            return nullptr;
        }
        hWnd = TopLevelOf(hWnd);
    }
    if (hWnd == old)
        return old;
    bool appWasActive;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        StateOf(GetCurrentThreadId()).active = hWnd;
        appWasActive = g_foreground != nullptr;
        if (hWnd != nullptr)
            g_foreground = hWnd;
        else if (g_foreground == old)
            g_foreground = nullptr;
        if (auto record = ZulFindWindowRecord(hWnd)) {
            auto keep = ZulUnlinkWindow(record.get());
            ZulLinkWindow(ZulDesktopRecord(), keep, HWND_TOP);
        }
    }
    if (old != nullptr && IsWindow(old)) {
        SendMessage(old, WM_NCACTIVATE, FALSE, 0);
        SendMessage(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, IsIconic(old)), reinterpret_cast<LPARAM>(hWnd));
    }
    if (hWnd == nullptr && appWasActive)
        SendActivateApp(FALSE, 0);
    if (old != nullptr && Contains(old, GetFocus())) {
        HWND focus = GetFocus();
        {
            std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
            StateOf(GetCurrentThreadId()).focus = nullptr;
        }
        if (IsWindow(focus))
            SendMessage(focus, WM_KILLFOCUS, 0, 0);
    }
    if (hWnd != nullptr) {
        ZulStackSurfaces();
        if (CBackend* backend = ZulBackend())
            backend->ActivateSurface(hWnd);
    }
    if (hWnd != nullptr && IsWindow(hWnd)) {
        if (!appWasActive)
            SendActivateApp(TRUE, 0);
        SendMessage(hWnd, WM_NCACTIVATE, TRUE, 0);
        SendMessage(hWnd, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, IsIconic(hWnd)), reinterpret_cast<LPARAM>(old));
    }
    return old;
}

BOOL SetForegroundWindow(HWND hWnd)
{
    auto record = ZulCheckWindow(hWnd);
    if (record == nullptr)
        return FALSE;
    if (record->m_threadId != GetCurrentThreadId()) {
        HWND top;
        {
            std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
            top = record->TopLevel()->m_hwnd;
            g_foreground = top;
            StateOf(record->m_threadId).active = top;
        }
        if (CBackend* backend = ZulBackend())
            backend->ActivateSurface(top);
        return TRUE;
    }
    // Already active here, it may still be behind another program's window.
    HWND top = TopLevelOf(hWnd);
    if (SetActiveWindow(hWnd) == top) {
        if (CBackend* backend = ZulBackend())
            backend->ActivateSurface(top);
    }
    return TRUE;
}

HWND GetForegroundWindow()
{
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    return g_foreground;
}

HWND GetCapture()
{
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    return StateOf(GetCurrentThreadId()).capture;
}

HWND SetCapture(HWND hWnd)
{
    auto record = ZulCheckWindow(hWnd);
    if (record == nullptr || record->m_threadId != GetCurrentThreadId())
        return nullptr;
    HWND old;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        old = StateOf(GetCurrentThreadId()).capture;
        StateOf(GetCurrentThreadId()).capture = hWnd;
    }
    if (old != nullptr && old != hWnd && IsWindow(old))
        SendMessage(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hWnd));
    return old;
}

BOOL ReleaseCapture()
{
    HWND old;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        old = StateOf(GetCurrentThreadId()).capture;
        StateOf(GetCurrentThreadId()).capture = nullptr;
    }
    if (old != nullptr && IsWindow(old))
        SendMessage(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

BOOL TrackMouseEvent(LPTRACKMOUSEEVENT lpEventTrack)
{
    if (lpEventTrack == nullptr || lpEventTrack->cbSize != sizeof(TRACKMOUSEEVENT)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    CThreadQueue* queue = ZulCurrentQueue();
    DWORD flags = 0;
    HWND hwnd = nullptr;
    DWORD hover = 0;
    queue->QueryMouseTracking(&flags, &hwnd, &hover);
    if ((lpEventTrack->dwFlags & TME_QUERY) != 0) {
        lpEventTrack->dwFlags = flags;
        lpEventTrack->hwndTrack = hwnd;
        lpEventTrack->dwHoverTime = hover;
        return TRUE;
    }
    auto record = ZulCheckWindow(lpEventTrack->hwndTrack);
    if (record == nullptr)
        return FALSE;
    if (record->m_threadId != GetCurrentThreadId()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    DWORD asked = lpEventTrack->dwFlags & (TME_HOVER | TME_LEAVE | TME_NONCLIENT);
    if ((lpEventTrack->dwFlags & TME_CANCEL) != 0) {
        if (hwnd == lpEventTrack->hwndTrack)
            queue->TrackMouse(flags & ~asked, hwnd, hover);
        return TRUE;
    }
    DWORD hoverTime = lpEventTrack->dwHoverTime == HOVER_DEFAULT ? kDefaultHoverTime : lpEventTrack->dwHoverTime;
    if (hwnd == lpEventTrack->hwndTrack)
        asked |= flags;
    queue->TrackMouse(asked, lpEventTrack->hwndTrack, (asked & TME_HOVER) != 0 ? hoverTime : hover);
    return TRUE;
}
