/*
 * Keeps a layered window's colour key, alpha and flags in its record under the window lock, and
 * passes the opacity of a window without the child style on to the backend.
 */
#include "platform/user/LayeredWindow.h"

#include "platform/user/Backend.h"
#include "platform/user/Window.h"
#include "platform/user/WindowRecord.h"
#include "platform/user/WindowTable.h"

#include <mutex>

BOOL SetLayeredWindowAttributes(HWND hwnd, COLORREF crKey, BYTE bAlpha, DWORD dwFlags)
{
    auto record = ZulCheckWindow(hwnd);
    if (record == nullptr)
        return FALSE;
    bool bTopLevel = false;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        if ((record->m_exStyle & WS_EX_LAYERED) == 0)
            return FALSE;
        record->m_layeredKey = crKey;
        record->m_layeredAlpha = bAlpha;
        record->m_layeredFlags = dwFlags;
        bTopLevel = !record->IsChildStyle();
    }
    // The lock taken above is released before the backend is called. Without LWA_ALPHA the surface
    // is drawn opaque: bAlpha 128 with LWA_COLORKEY alone is recorded as 128, but 255 is sent.
    if (bTopLevel && ZulBackend() != nullptr)
        ZulBackend()->SetSurfaceOpacity(hwnd, (dwFlags & LWA_ALPHA) != 0 ? bAlpha : static_cast<BYTE>(255));
    return TRUE;
}

BOOL GetLayeredWindowAttributes(HWND hwnd, COLORREF* pcrKey, BYTE* pbAlpha, DWORD* pdwFlags)
{
    auto record = ZulCheckWindow(hwnd);
    if (record == nullptr)
        return FALSE;
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    // A window that lacks the style fails and leaves the outputs untouched.
    if ((record->m_exStyle & WS_EX_LAYERED) == 0)
        return FALSE;
    if (pcrKey != nullptr)
        *pcrKey = record->m_layeredKey;
    if (pbAlpha != nullptr)
        *pbAlpha = record->m_layeredAlpha;
    if (pdwFlags != nullptr)
        *pdwFlags = record->m_layeredFlags;
    return TRUE;
}
