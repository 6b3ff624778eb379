#include "frame/TrayIconRect.h"

#include "platform/kit.h"

namespace {
const int kFallbackWidth = 40;
const int kFallbackHeight = 20;
}

RECT GetTaskbarNotifyRect()
{
    int cx = ::GetSystemMetrics(SM_CXSCREEN);
    int cy = ::GetSystemMetrics(SM_CYSCREEN);
    return RECT{cx - kFallbackWidth, cy - kFallbackHeight, cx, cy};
}

BOOL GetTrayIconRect(HWND hWnd, UINT uID, RECT* pRect)
{
    if (pRect == NULL)
        return FALSE;
    NOTIFYICONIDENTIFIER identifier = {sizeof(NOTIFYICONIDENTIFIER), hWnd, uID};
    if (::Shell_NotifyIconGetRect(&identifier, pRect) == S_OK)
        return TRUE;
    *pRect = GetTaskbarNotifyRect();
    return FALSE;
}
