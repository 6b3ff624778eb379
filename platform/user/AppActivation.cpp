#include "platform/user/AppActivation.h"

#include "platform/kernel/Thread.h"
#include "platform/user/MenuTracker.h"
#include "platform/user/Messages.h"
#include "platform/user/Window.h"
#include "platform/user/WindowTable.h"

#include <map>
#include <mutex>
#include <vector>

namespace {

struct CLeftWindow {
    HWND active = nullptr;
    HWND focus = nullptr;
};

std::mutex g_leftMutex;
std::map<DWORD, CLeftWindow>& Left()
{
    static std::map<DWORD, CLeftWindow> left;
    return left;
}

// One top-level window of every thread that has any.
std::map<DWORD, HWND> ThreadsWithWindows()
{
    std::map<DWORD, HWND> threads;
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    for (auto& top : ZulDesktopRecord()->m_children) {
        if (top->m_alive && !top->m_destroying && !top->m_messageOnly)
            threads.emplace(top->m_threadId, top->m_hwnd);
    }
    return threads;
}

void Switch(bool active)
{
    DWORD self = GetCurrentThreadId();
    for (const auto& [thread, hwnd] : ThreadsWithWindows()) {
        if (thread == self)
            ZulSwitchThisThread(active);
        else
            PostMessage(hwnd, ZUL_WM_APPSWITCH, active ? TRUE : FALSE, 0);
    }
}

bool CanComeBack(HWND hwnd)
{
    return IsWindow(hwnd) && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd);
}

} // namespace

void ZulApplicationDeactivated()
{
    Switch(false);
}

void ZulApplicationActivated()
{
    Switch(true);
}

void ZulSwitchThisThread(bool active)
{
    DWORD self = GetCurrentThreadId();
    if (!active) {
        HWND window = GetActiveWindow();
        if (window == nullptr)
            return;
        {
            std::lock_guard<std::mutex> lock(g_leftMutex);
            Left()[self] = CLeftWindow{window, GetFocus()};
        }
        // Menus close and drags end when the user goes elsewhere.
        if (CMenuTracker* tracker = CMenuTracker::Innermost())
            tracker->Cancel();
        if (GetCapture() != nullptr)
            ReleaseCapture();
        SetActiveWindow(nullptr);
        return;
    }
    HWND window;
    {
        std::lock_guard<std::mutex> lock(g_leftMutex);
        auto it = Left().find(self);
        if (it == Left().end())
            return;
        window = it->second.active;
    }
    if (GetActiveWindow() == nullptr && CanComeBack(window))
        SetActiveWindow(window);
    std::lock_guard<std::mutex> lock(g_leftMutex);
    Left().erase(self);
}

HWND ZulFocusToRestore(HWND topLevel)
{
    HWND focus;
    {
        std::lock_guard<std::mutex> lock(g_leftMutex);
        auto it = Left().find(GetCurrentThreadId());
        if (it == Left().end() || it->second.active != topLevel)
            return nullptr;
        focus = it->second.focus;
        it->second.focus = nullptr;
    }
    if (focus == nullptr || !IsWindow(focus) || (focus != topLevel && !IsChild(topLevel, focus))
        || !IsWindowVisible(focus) || !IsWindowEnabled(focus))
        return nullptr;
    return focus;
}
