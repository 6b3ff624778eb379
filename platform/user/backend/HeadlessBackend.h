// The backend without a display, for tests and offscreen runs: surfaces are
// only records, and input comes from the test desktop.
#pragma once

#include "platform/user/Backend.h"

#include <condition_variable>
#include <map>
#include <mutex>

class CHeadlessBackend : public CBackend {
public:
    CHeadlessBackend();

    void CreateSurface(HWND hwnd, const RECT& screenRect) override;
    void DestroySurface(HWND hwnd) override;
    void MoveSurface(HWND hwnd, const RECT& screenRect) override;
    void ShowSurface(HWND hwnd, bool show) override;
    void SetSurfaceTitle(HWND hwnd, LPCTSTR title) override;
    void ActivateSurface(HWND) override {}
    void StackSurfaces(const std::vector<HWND>&) override {}
    void Present(HWND hwnd, const RECT& rect) override;
    void SetCursorShape(HCURSOR cursor) override;
    void SetSurfaceOpacity(HWND hwnd, BYTE alpha) override;

    void WaitForEvents(DWORD milliseconds) override;
    void ProcessPendingEvents() override;
    void Wake() override;

    std::vector<CBackendMonitor> Monitors() const override;
    // Tests may give the desktop other screens.
    void SetMonitors(const std::vector<CBackendMonitor>& monitors);

    bool IsSurfaceShown(HWND hwnd) const;
    int SurfaceCount() const;
    // 255 for a surface never made translucent.
    BYTE SurfaceOpacity(HWND hwnd) const;

    // The notification area as records that tests read and click.
    struct CTrayBalloon {
        std::string title;
        std::string text;
        DWORD infoFlags;
        UINT timeoutMs;
    };
    void SetTrayIcon(const CBackendTrayIcon& icon) override;
    void RemoveTrayIcon(HWND hwnd, UINT id) override;
    void ShowTrayBalloon(HWND hwnd, UINT id, const std::string& title, const std::string& text, DWORD infoFlags,
        UINT timeoutMs) override;
    std::vector<CBackendTrayIcon> TrayIcons() const;
    // Where a test puts an icon on the screen; none until it does.
    void SetTrayIconRect(HWND hwnd, UINT id, const RECT& rect);
    bool TrayIconRect(HWND hwnd, UINT id, RECT& rect) const override;
    // The balloon showing at the icon; none when its text is empty.
    CTrayBalloon TrayBalloon(HWND hwnd, UINT id) const;
    // The user's MESSAGE on a shown icon, as the platform reports it; main thread.
    bool ClickTrayIcon(HWND hwnd, UINT id, UINT message);

private:
    struct CSurface {
        RECT rect;
        bool shown;
        BYTE alpha = 255;
    };

    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_woken = false;
    std::map<HWND, CSurface> m_surfaces;
    std::vector<CBackendMonitor> m_monitors;
    std::vector<CBackendTrayIcon> m_trayIcons;
    std::map<std::pair<HWND, UINT>, CTrayBalloon> m_balloons;
    std::map<std::pair<HWND, UINT>, RECT> m_trayRects;
};
