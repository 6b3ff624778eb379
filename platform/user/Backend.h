// The display behind the window system: surfaces for top-level windows, their
// input and the screens. Internal to platform_ui.
#pragma once

#include "platform/core/Types.h"

#include <memory>
#include <string>
#include <vector>

class QImage;

// One icon of the notification area as a backend shows it.
struct CBackendTrayIcon {
    HWND hwnd;
    UINT id;
    HICON icon;
    std::string tip;
    bool hidden;
};

struct CBackendMonitor {
    RECT rcMonitor;
    RECT rcWork;
    bool primary;
};

// Surface calls may come from any thread: a backend carries them out on the
// main thread. Events run on the main thread and reach the window system as
// CInputRouter calls.
class CBackend {
public:
    CBackend() = default;
    CBackend(const CBackend&) = delete;
    CBackend& operator=(const CBackend&) = delete;
    virtual ~CBackend() = default;

    // A surface of a top-level window, at its screen rectangle, hidden.
    virtual void CreateSurface(HWND hwnd, const RECT& screenRect) = 0;
    virtual void DestroySurface(HWND hwnd) = 0;
    virtual void MoveSurface(HWND hwnd, const RECT& screenRect) = 0;
    virtual void ShowSurface(HWND hwnd, bool show) = 0;
    virtual void SetSurfaceTitle(HWND hwnd, LPCTSTR title) = 0;
    // The window system made HWND active: the platform raises its surface and
    // gives it the keyboard.
    virtual void ActivateSurface(HWND hwnd) = 0;
    // The z-order of the top-level windows changed: their surfaces, topmost first.
    virtual void StackSurfaces(const std::vector<HWND>& topFirst) = 0;
    // The backing image changed inside RECT (window coordinates): show it.
    virtual void Present(HWND hwnd, const RECT& rect) = 0;
    // Main thread: every shown surface is on the screen with all that was
    // presented to it; a backend without a display shows nothing to wait for.
    virtual bool ShowsAllDrawn() const { return true; }
    // Called with the window mutex held. The surface's own pixels as HWND's
    // backing image of WIDTH x HEIGHT, holding OLD's pixels (none: white), so
    // that what its DCs draw is what the platform shows, with no copy between.
    // Null when the surface cannot lend them now (another thread's window, or
    // OLD an image of the window's own, which the surface takes over when
    // exposed); OLD is then as it was.
    virtual std::unique_ptr<QImage> LendSurfaceImage(HWND hwnd, int width, int height, const QImage* old);
    // The window holds the lent pixels no longer: the surface may let them go.
    virtual void ReturnSurfaceImage(HWND) {}
    virtual void SetCursorShape(HCURSOR cursor) = 0;
    // The platform's input method drops its preedit, which the window system
    // has committed or cancelled itself.
    virtual void ResetInputMethod() {}
    // A layered window's opacity: 255 opaque, 0 invisible.
    virtual void SetSurfaceOpacity(HWND, BYTE /*alpha*/) {}
    // A shaped window: only the rectangles (window coordinates) show; none
    // for the whole window again.
    virtual void SetSurfaceShape(HWND, const std::vector<RECT>& /*rects*/) {}

    // Main thread: runs pending events, then waits up to MILLISECONDS
    // (INFINITE allowed) for more or for Wake; returns after running them.
    virtual void WaitForEvents(DWORD milliseconds) = 0;
    // Main thread: runs the events already pending, without waiting.
    virtual void ProcessPendingEvents() = 0;
    // Any thread: ends a WaitForEvents now, or the next one at once.
    virtual void Wake() = 0;

    virtual std::vector<CBackendMonitor> Monitors() const = 0;
    // Whether the platform's window manager gives a maximized window its
    // monitor's work area, its frame and all, as its own: a frame past the
    // work area's edges, as Win32 places it, is laid out again at the area.
    virtual bool MaximizesToWorkArea() const { return false; }

    // The notification area, from any thread. A backend without one shows
    // nothing; clicks come back through ZulTrayIconEvent on the main thread.
    virtual void SetTrayIcon(const CBackendTrayIcon&) {}
    virtual void RemoveTrayIcon(HWND, UINT) {}
    // An empty text takes a showing balloon away.
    virtual void ShowTrayBalloon(HWND, UINT, const std::string& /*title*/, const std::string& /*text*/,
        DWORD /*infoFlags*/, UINT /*timeoutMs*/)
    {
    }
    // Main thread: the icon's place on the screen, when the platform tells it.
    virtual bool TrayIconRect(HWND, UINT, RECT&) const { return false; }
};

// The started window system's backend; null before ZulEnsureWindowSystem.
CBackend* ZulBackend();
