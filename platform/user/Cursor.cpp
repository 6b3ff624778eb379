#include "platform/user/Cursor.h"

#include "platform/kernel/Error.h"
#include "platform/res/Resources.h"
#include "platform/user/Backend.h"
#include "platform/user/InputRouter.h"
#include "platform/user/Messages.h"
#include "platform/user/Window.h"
#include "platform/user/WindowRecord.h"

#include <mutex>

namespace {

HCURSOR g_cursor = nullptr;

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
    CInputRouter::Mouse(WM_MOUSEMOVE, POINT{X, Y});
    return TRUE;
}
