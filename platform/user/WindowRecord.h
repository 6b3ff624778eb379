// The window system's record of one window. Internal: the tree and every
// field are guarded by ZulWindowMutex(); window procedures are never called
// with it held.
#pragma once

#include <atomic>

#include "platform/core/String.h"
#include "platform/user/Window.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

class QImage;
class QRegion;
class CWindowClass;

class CWindowRecord {
public:
    CWindowRecord(HWND hwnd, DWORD threadId);
    ~CWindowRecord();
    CWindowRecord(const CWindowRecord&) = delete;
    CWindowRecord& operator=(const CWindowRecord&) = delete;

    HWND Handle() const { return m_hwnd; }
    DWORD ThreadId() const { return m_threadId; }
    WNDPROC WndProc() const { return m_wndProc.load(std::memory_order_acquire); }
    bool IsAlive() const { return m_alive.load(std::memory_order_acquire); }

    bool IsChildStyle() const { return (m_style & WS_CHILD) != 0; }
    bool IsRoot() const { return m_root; }
    // The top-level record that owns the backing image this window draws into.
    CWindowRecord* TopLevel();
    // Offset of this window's origin inside its top-level's backing image.
    POINT ImageOrigin() const;
    // The window rectangle in screen coordinates.
    RECT ScreenRect() const;

    const HWND m_hwnd;
    const DWORD m_threadId;
    bool m_root = false;
    // Atomic so that same-thread sends can test and call without the window mutex.
    std::atomic<bool> m_alive{true};
    bool m_destroying = false;
    // WM_NCDESTROY is on its way: the window stays valid until it has been handled.
    bool m_lastMessageSent = false;
    bool m_minimized = false;
    bool m_maximized = false;
    // Minimized from maximized: a restore maximizes it again.
    bool m_restoreMaximized = false;
    bool m_messageOnly = false;
    // Overlapped windows get their first WM_SIZE/WM_MOVE when first shown.
    bool m_needSize = false;
    // Hidden because its owner was minimized; shown again when the owner is restored.
    bool m_hiddenByOwner = false;

    std::shared_ptr<CWindowClass> m_class;
    std::atomic<WNDPROC> m_wndProc{nullptr};
    DWORD m_style = 0;
    DWORD m_exStyle = 0;
    CString m_text;
    HINSTANCE m_hInstance = nullptr;
    // A child's control id; a top-level window's menu.
    LONG_PTR m_id = 0;
    LONG_PTR m_userData = 0;
    std::vector<BYTE> m_extra;

    CWindowRecord* m_parent = nullptr;
    HWND m_owner = nullptr;
    // Z-order, topmost first.
    std::vector<std::shared_ptr<CWindowRecord>> m_children;

    // In the parent's client coordinates (screen coordinates for top-level windows).
    RECT m_rcWindow = {0, 0, 0, 0};
    // Relative to the window's own top-left corner.
    RECT m_rcClient = {0, 0, 0, 0};
    RECT m_rcNormal = {0, 0, 0, 0};

    // Client coordinates.
    std::unique_ptr<QRegion> m_update;
    bool m_erase = false;
    bool m_ncPaint = false;
    // WM_NCACTIVATE's state: the caption is drawn active.
    bool m_ncActive = false;
    bool m_internalPaint = false;
    // Only top-level windows have one.
    std::unique_ptr<QImage> m_image;
    // The image is over pixels the backend's surface lent.
    bool m_lentImage = false;
    // The window's DC released last, given out again by the next GetDC.
    HDC m_spareDC = nullptr;
    bool m_surfaceShown = false;
    // SetLayeredWindowAttributes' values.
    COLORREF m_layeredKey = 0;
    BYTE m_layeredAlpha = 255;
    DWORD m_layeredFlags = 0;

    struct Property {
        std::string name;
        ATOM atom;
        HANDLE data;
    };
    std::vector<Property> m_props;
};

std::recursive_mutex& ZulWindowMutex();
