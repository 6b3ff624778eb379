#include "platform/user/Monitor.h"

#include "platform/core/RectFunctions.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Regions.h"
#include "platform/kernel/Error.h"
#include "platform/user/Screens.h"
#include "platform/user/Window.h"

#include <climits>
#include <cstdio>
#include <cstring>

namespace {

// A monitor's handle is its place in the enumeration, counted from 1.
HMONITOR HandleOf(size_t index)
{
    return reinterpret_cast<HMONITOR>(static_cast<ULONG_PTR>(index + 1));
}

bool IndexOf(HMONITOR monitor, const std::vector<CBackendMonitor>& screens, size_t* index)
{
    auto value = reinterpret_cast<ULONG_PTR>(monitor);
    if (value == 0 || value > screens.size())
        return false;
    *index = value - 1;
    return true;
}

LONGLONG Distance(const RECT& rect, POINT pt)
{
    LONGLONG dx = pt.x < rect.left ? rect.left - pt.x : pt.x >= rect.right ? pt.x - rect.right + 1 : 0;
    LONGLONG dy = pt.y < rect.top ? rect.top - pt.y : pt.y >= rect.bottom ? pt.y - rect.bottom + 1 : 0;
    return dx * dx + dy * dy;
}

LONGLONG RectDistance(const RECT& a, const RECT& b)
{
    LONGLONG dx = b.right <= a.left ? a.left - b.right + 1 : b.left >= a.right ? b.left - a.right + 1 : 0;
    LONGLONG dy = b.bottom <= a.top ? a.top - b.bottom + 1 : b.top >= a.bottom ? b.top - a.bottom + 1 : 0;
    return dx * dx + dy * dy;
}

HMONITOR Fallback(const std::vector<CBackendMonitor>& screens, const RECT& rect, DWORD flags)
{
    if (flags == MONITOR_DEFAULTTOPRIMARY)
        return HandleOf(0);
    if (flags != MONITOR_DEFAULTTONEAREST)
        return NULL;
    size_t best = 0;
    LONGLONG bestDistance = LLONG_MAX;
    for (size_t i = 0; i < screens.size(); ++i) {
        LONGLONG d = RectDistance(screens[i].rcMonitor, rect);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return HandleOf(best);
}

} // namespace

HMONITOR MonitorFromPoint(POINT pt, DWORD dwFlags)
{
    std::vector<CBackendMonitor> screens = ZulScreens();
    for (size_t i = 0; i < screens.size(); ++i) {
        if (PtInRect(&screens[i].rcMonitor, pt))
            return HandleOf(i);
    }
    if (dwFlags == MONITOR_DEFAULTTONEAREST) {
        size_t best = 0;
        for (size_t i = 1; i < screens.size(); ++i) {
            if (Distance(screens[i].rcMonitor, pt) < Distance(screens[best].rcMonitor, pt))
                best = i;
        }
        return HandleOf(best);
    }
    return dwFlags == MONITOR_DEFAULTTOPRIMARY ? HandleOf(0) : NULL;
}

HMONITOR MonitorFromRect(LPCRECT lprc, DWORD dwFlags)
{
    if (lprc == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return NULL;
    }
    std::vector<CBackendMonitor> screens = ZulScreens();
    RECT rect = *lprc;
    // An empty rectangle is its top-left point.
    if (rect.right <= rect.left || rect.bottom <= rect.top) {
        rect.right = rect.left + 1;
        rect.bottom = rect.top + 1;
    }
    LONGLONG bestArea = 0;
    size_t best = 0;
    for (size_t i = 0; i < screens.size(); ++i) {
        RECT common;
        if (!IntersectRect(&common, &screens[i].rcMonitor, &rect))
            continue;
        LONGLONG area = static_cast<LONGLONG>(common.right - common.left) * (common.bottom - common.top);
        if (area > bestArea) {
            bestArea = area;
            best = i;
        }
    }
    if (bestArea > 0)
        return HandleOf(best);
    return Fallback(screens, rect, dwFlags);
}

HMONITOR MonitorFromWindow(HWND hwnd, DWORD dwFlags)
{
    RECT rect;
    if (!IsWindow(hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return dwFlags == MONITOR_DEFAULTTONULL ? NULL : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    }
    // A minimized window is on the monitor of its restored place.
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof(placement);
    HWND root = GetAncestor(hwnd, GA_ROOT);
    if (IsIconic(root) && GetWindowPlacement(root, &placement))
        rect = placement.rcNormalPosition;
    else
        GetWindowRect(hwnd, &rect);
    return MonitorFromRect(&rect, dwFlags);
}

BOOL GetMonitorInfo(HMONITOR hMonitor, LPMONITORINFO lpmi)
{
    if (lpmi == nullptr || (lpmi->cbSize != sizeof(MONITORINFO) && lpmi->cbSize != sizeof(MONITORINFOEX))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::vector<CBackendMonitor> screens = ZulScreens();
    size_t index;
    if (!IndexOf(hMonitor, screens, &index)) {
        SetLastError(ERROR_INVALID_MONITOR_HANDLE);
        return FALSE;
    }
    lpmi->rcMonitor = screens[index].rcMonitor;
    lpmi->rcWork = screens[index].rcWork;
    lpmi->dwFlags = screens[index].primary ? MONITORINFOF_PRIMARY : 0;
    if (lpmi->cbSize == sizeof(MONITORINFOEX)) {
        auto ex = reinterpret_cast<LPMONITORINFOEX>(lpmi);
        std::snprintf(ex->szDevice, sizeof(ex->szDevice), "\\\\.\\DISPLAY%u", static_cast<unsigned>(index + 1));
    }
    return TRUE;
}

BOOL EnumDisplayMonitors(HDC hdc, LPCRECT lprcClip, MONITORENUMPROC lpfnEnum, LPARAM dwData)
{
    if (lpfnEnum == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::vector<CBackendMonitor> screens = ZulScreens();
    // With a DC: its visible area, and the offset from its coordinates to the screen's.
    RECT area = ZulVirtualScreen();
    POINT offset = {0, 0};
    if (hdc != nullptr) {
        RECT box;
        if (GetClipBox(hdc, &box) == ERROR)
            return FALSE;
        HWND hwnd = WindowFromDC(hdc);
        if (hwnd != nullptr)
            ClientToScreen(hwnd, &offset);
        area = box;
        OffsetRect(&area, offset.x, offset.y);
    }
    if (lprcClip != nullptr) {
        RECT clip = *lprcClip;
        OffsetRect(&clip, offset.x, offset.y);
        if (!IntersectRect(&area, &area, &clip))
            return TRUE;
    }
    for (size_t i = 0; i < screens.size(); ++i) {
        RECT part;
        if (!IntersectRect(&part, &area, &screens[i].rcMonitor))
            continue;
        if (hdc == nullptr)
            part = screens[i].rcMonitor;
        else
            OffsetRect(&part, -offset.x, -offset.y);
        if (!lpfnEnum(HandleOf(i), hdc, &part, dwData))
            break;
    }
    return TRUE;
}
