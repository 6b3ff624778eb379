// The notification area on a real display, through Qt's tray icons. Main
// thread only. Internal to platform_ui.
#pragma once

#include "platform/user/Backend.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

class QSystemTrayIcon;

class CQtTray {
public:
    CQtTray();
    ~CQtTray();
    CQtTray(const CQtTray&) = delete;
    CQtTray& operator=(const CQtTray&) = delete;

    void Set(const CBackendTrayIcon& icon);
    void Remove(HWND hwnd, UINT id);
    // False while the tray does not say where the icon is.
    bool Rect(HWND hwnd, UINT id, RECT& rect) const;
    void ShowBalloon(HWND hwnd, UINT id, const std::string& title, const std::string& text, DWORD infoFlags,
        UINT timeoutMs);

private:
    std::map<std::pair<HWND, UINT>, std::unique_ptr<QSystemTrayIcon>> m_icons;
};
