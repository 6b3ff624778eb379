#include "platform/user/Cursor.h"

#include "platform/kernel/Error.h"
#include "platform/res/Resources.h"
#include "platform/user/Backend.h"
#include "platform/user/InputRouter.h"
#include "platform/user/Messages.h"
#include "platform/user/Window.h"
#include "platform/user/WindowRecord.h"

#include <algorithm>
#include <climits>
#include <mutex>

namespace {

HCURSOR g_cursor = nullptr;
// The window system's pointer is never confined; the rectangle limits the
// moves made here and answers those who ask.
bool g_bClipped = false;
RECT g_rcClip = {};

struct CSystemCursor {
    int unused;
};
const UINT kCursorIds[] = {32512, 32513, 32514, 32515, 32516, 32640, 32641, 32642, 32643, 32644, 32645, 32646,
    32648, 32649, 32650, 32651};
CSystemCursor g_cursors[sizeof(kCursorIds) / sizeof(kCursorIds[0])];

} // namespace

UINT ZulCursorId(HCURSOR cursor)
{
    for (size_t i = 0; i < sizeof(kCursorIds) / sizeof(kCursorIds[0]); ++i)
        if (cursor == reinterpret_cast<HCURSOR>(&g_cursors[i]))
            return kCursorIds[i];
    return 0;
}

HCURSOR LoadCursor(HINSTANCE hInstance, LPCTSTR lpCursorName)
{
    // A module's own cursors are resources.
    if (hInstance != nullptr)
        return ZulLoadModuleCursor(hInstance, lpCursorName);
    if (hInstance == nullptr && IS_INTRESOURCE(lpCursorName)) {
        UINT id = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(lpCursorName));
        for (size_t i = 0; i < sizeof(kCursorIds) / sizeof(kCursorIds[0]); ++i)
            if (kCursorIds[i] == id)
                return reinterpret_cast<HCURSOR>(&g_cursors[i]);
    }
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
}

HCURSOR SetCursor(HCURSOR hCursor)
{
    HCURSOR old;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        old = g_cursor;
        g_cursor = hCursor;
    }
    if (old != hCursor) {
        if (CBackend* backend = ZulBackend())
            backend->SetCursorShape(hCursor);
    }
    return old;
}

HCURSOR GetCursor()
{
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    return g_cursor;
}

BOOL GetCursorPos(LPPOINT lpPoint)
{
    if (lpPoint == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *lpPoint = CInputRouter::CursorPos();
    return TRUE;
}

// As on Windows, moving the pointer is mouse input: the window under it hears of it.
BOOL SetCursorPos(int X, int Y)
{
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        if (g_bClipped) {
            X = std::max(g_rcClip.left, std::min(X, g_rcClip.right - 1));
            Y = std::max(g_rcClip.top, std::min(Y, g_rcClip.bottom - 1));
        }
    }
    CInputRouter::Mouse(WM_MOUSEMOVE, POINT{X, Y});
    return TRUE;
}

BOOL ClipCursor(const RECT* lpRect)
{
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    g_bClipped = lpRect != nullptr && lpRect->right > lpRect->left && lpRect->bottom > lpRect->top;
    g_rcClip = g_bClipped ? *lpRect : RECT{};
    return TRUE;
}

BOOL GetClipCursor(LPRECT lpRect)
{
    if (lpRect == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    *lpRect = g_bClipped ? g_rcClip : RECT{INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2};
    return TRUE;
}
