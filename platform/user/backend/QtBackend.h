// The backend on a real display: one platform window per top-level HWND,
// through Qt. Internal to platform_ui.
#pragma once

#include "platform/user/Backend.h"

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

class CQtTray;
class CSurfaceWindow;
class QAbstractEventDispatcher;
class QImage;
class QObject;
class QTimer;
class QWindow;

class CQtBackend : public CBackend {
public:
    // Whether the running Qt platform has a display to show windows on.
    static bool SuitsPlatform();

    // On the main thread, once the GUI application exists.
    CQtBackend();
    ~CQtBackend() override;

    void CreateSurface(HWND hwnd, const RECT& screenRect) override;
    void DestroySurface(HWND hwnd) override;
    void MoveSurface(HWND hwnd, const RECT& screenRect) override;
    void ShowSurface(HWND hwnd, bool show) override;
    void SetSurfaceTitle(HWND hwnd, LPCTSTR title) override;
    void SetSurfaceOpacity(HWND hwnd, BYTE alpha) override;
    void SetSurfaceShape(HWND hwnd, const std::vector<RECT>& rects) override;
    void ActivateSurface(HWND hwnd) override;
    void StackSurfaces(const std::vector<HWND>& topFirst) override;
    void Present(HWND hwnd, const RECT& rect) override;
    bool ShowsAllDrawn() const override;
    std::unique_ptr<QImage> LendSurfaceImage(HWND hwnd, int width, int height, const QImage* old) override;
    void ReturnSurfaceImage(HWND hwnd) override;
    void SetCursorShape(HCURSOR cursor) override;
    void ResetInputMethod() override;

    void WaitForEvents(DWORD milliseconds) override;
    void ProcessPendingEvents() override;
    void Wake() override;

    std::vector<CBackendMonitor> Monitors() const override;
    bool MaximizesToWorkArea() const override { return m_managed.load(); }

    void SetTrayIcon(const CBackendTrayIcon& icon) override;
    void RemoveTrayIcon(HWND hwnd, UINT id) override;
    bool TrayIconRect(HWND hwnd, UINT id, RECT& rect) const override;
    void ShowTrayBalloon(HWND hwnd, UINT id, const std::string& title, const std::string& text, DWORD infoFlags,
        UINT timeoutMs) override;

    // The platform window of a surface, for tests; main thread.
    QWindow* SurfaceWindow(HWND hwnd) const;

private:
    using CCommand = std::function<void()>;

    // Runs COMMAND now on the main thread, else hands it to the main thread.
    void Run(CCommand command);
    void RunQueued();
    void ReadMonitors();
    void WatchScreens();
    CSurfaceWindow* Find(HWND hwnd) const;
    void Shape(CSurfaceWindow* window) const;

    const DWORD m_mainThread;
    QAbstractEventDispatcher* const m_dispatcher;
    mutable std::mutex m_lock;
    std::deque<CCommand> m_commands;
    std::atomic<bool> m_woken{false};

    // Main thread only.
    std::map<HWND, std::unique_ptr<CSurfaceWindow>> m_surfaces;
    std::unique_ptr<QObject> m_context;
    std::unique_ptr<QTimer> m_timeout;
    HCURSOR m_cursor = nullptr;
    std::vector<HWND> m_stack;
    std::unique_ptr<CQtTray> m_tray;

    mutable std::mutex m_monitorLock;
    std::vector<CBackendMonitor> m_monitors;
    // A window manager ran as the monitors were last read.
    std::atomic<bool> m_managed{false};
};
