/*
 * Keeps surfaces, monitors and tray state in plain containers, so what callers ask for can be read
 * back without a display. Calls that change or read this state take m_lock, which allows them from
 * different threads; lookups return copies, never references into the containers. Surfaces are
 * keyed by window handle, tray records by the pair of handle and icon id. Waiting and waking share
 * the m_woken flag under the same lock, while a simulated tray click leaves the lock before it
 * goes on to the tray code.
 */
#include "platform/user/backend/HeadlessBackend.h"

#include "platform/core/Types.h"
#include "platform/kernel/WaitPump.h"
#include "platform/user/TrayIcon.h"

#include <algorithm>

#include <chrono>

CHeadlessBackend::CHeadlessBackend()
{
    // One primary monitor of 1920 by 1080 at the origin. Its work area equals its full area, so
    // nothing is set aside for a task bar.
    m_monitors.push_back(CBackendMonitor{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}, true});
}

void CHeadlessBackend::CreateSurface(HWND hwnd, const RECT& screenRect)
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Assignment replaces a record already held for this handle: the surface starts hidden again,
    // with alpha back at 255 from the member's default.
    m_surfaces[hwnd] = CSurface{screenRect, false};
}

void CHeadlessBackend::DestroySurface(HWND hwnd)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_surfaces.erase(hwnd);
}

void CHeadlessBackend::MoveSurface(HWND hwnd, const RECT& screenRect)
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Looked up with find because operator[] would add a record for an unknown handle and so
    // change SurfaceCount.
    auto it = m_surfaces.find(hwnd);
    if (it != m_surfaces.end())
        it->second.rect = screenRect;
}

void CHeadlessBackend::ShowSurface(HWND hwnd, bool show)
{
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_surfaces.find(hwnd);
    if (it != m_surfaces.end())
        it->second.shown = show;
}

void CHeadlessBackend::SetSurfaceTitle(HWND hwnd, LPCTSTR title) {}

void CHeadlessBackend::Present(HWND hwnd, const RECT& rect) {}

void CHeadlessBackend::SetCursorShape(HCURSOR cursor) {}

void CHeadlessBackend::WaitForEvents(DWORD milliseconds)
{
    std::unique_lock<std::mutex> lock(m_lock);
    // The predicate is tested before sleeping, so a Wake that came earlier ends the wait at once,
    // and a spurious wakeup does not end it. With 0 milliseconds the call only takes the flag and
    // returns.
    if (milliseconds == INFINITE)
        m_wake.wait(lock, [&] { return m_woken; });
    else
        m_wake.wait_for(lock, std::chrono::milliseconds(milliseconds), [&] { return m_woken; });
    // Cleared under the lock after a timeout too. Two Wake calls before one wait count as one: the
    // next wait sleeps again.
    m_woken = false;
}

void CHeadlessBackend::ProcessPendingEvents() {}

void CHeadlessBackend::Wake()
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_woken = true;
    }
    // Notified after the lock is released, so the woken thread can take m_lock without waiting for
    // this one.
    m_wake.notify_all();
    WakeWaitPump();
}

std::vector<CBackendMonitor> CHeadlessBackend::Monitors() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_monitors;
}

void CHeadlessBackend::SetMonitors(const std::vector<CBackendMonitor>& monitors)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_monitors = monitors;
}

void CHeadlessBackend::SetSurfaceOpacity(HWND hwnd, BYTE alpha)
{
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_surfaces.find(hwnd);
    if (it != m_surfaces.end())
        it->second.alpha = alpha;
}

BYTE CHeadlessBackend::SurfaceOpacity(HWND hwnd) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_surfaces.find(hwnd);
    return it != m_surfaces.end() ? it->second.alpha : static_cast<BYTE>(255);
}

bool CHeadlessBackend::IsSurfaceShown(HWND hwnd) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_surfaces.find(hwnd);
    return it != m_surfaces.end() && it->second.shown;
}

int CHeadlessBackend::SurfaceCount() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return static_cast<int>(m_surfaces.size());
}

void CHeadlessBackend::SetTrayIcon(const CBackendTrayIcon& icon)
{
    std::lock_guard<std::mutex> lock(m_lock);
    // An icon with the same window and id is replaced in its place, which keeps the order
    // TrayIcons returns.
    auto it = std::find_if(m_trayIcons.begin(), m_trayIcons.end(),
        [&](const CBackendTrayIcon& shown) { return shown.hwnd == icon.hwnd && shown.id == icon.id; });
    if (it != m_trayIcons.end())
        *it = icon;
    else
        m_trayIcons.push_back(icon);
}

void CHeadlessBackend::RemoveTrayIcon(HWND hwnd, UINT id)
{
    std::lock_guard<std::mutex> lock(m_lock);
    std::erase_if(m_trayIcons, [&](const CBackendTrayIcon& shown) { return shown.hwnd == hwnd && shown.id == id; });
    // Balloon and rectangle go with the icon, so a later icon with the same window and id does not
    // inherit them.
    m_balloons.erase({hwnd, id});
    m_trayRects.erase({hwnd, id});
}

void CHeadlessBackend::SetTrayIconRect(HWND hwnd, UINT id, const RECT& rect)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_trayRects[{hwnd, id}] = rect;
}

bool CHeadlessBackend::TrayIconRect(HWND hwnd, UINT id, RECT& rect) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_trayRects.find({hwnd, id});
    if (it == m_trayRects.end())
        return false;
    rect = it->second;
    return true;
}

void CHeadlessBackend::ShowTrayBalloon(HWND hwnd, UINT id, const std::string& title, const std::string& text,
    DWORD infoFlags, UINT timeoutMs)
{
    std::lock_guard<std::mutex> lock(m_lock);
    // An empty text takes the balloon down, even when a title is given.
    if (text.empty())
        m_balloons.erase({hwnd, id});
    else
        m_balloons[{hwnd, id}] = CTrayBalloon{title, text, infoFlags, timeoutMs};
}

std::vector<CBackendTrayIcon> CHeadlessBackend::TrayIcons() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_trayIcons;
}

CHeadlessBackend::CTrayBalloon CHeadlessBackend::TrayBalloon(HWND hwnd, UINT id) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_balloons.find({hwnd, id});
    return it != m_balloons.end() ? it->second : CTrayBalloon{};
}

bool CHeadlessBackend::ClickTrayIcon(HWND hwnd, UINT id, UINT message)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = std::find_if(m_trayIcons.begin(), m_trayIcons.end(),
            [&](const CBackendTrayIcon& shown) { return shown.hwnd == hwnd && shown.id == id; });
        if (it == m_trayIcons.end() || it->hidden)
            return false;
    }
    // Called without m_lock, which is not recursive: tray code that came back into this backend on
    // the same thread would otherwise deadlock.
    return ZulTrayIconEvent(hwnd, id, message) != FALSE;
}
