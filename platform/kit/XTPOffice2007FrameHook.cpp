/*
 * Declines each message with FALSE and leaves its arguments and result unchanged.
 */
#include "platform/kit/XTPOffice2007FrameHook.h"

BOOL CXTPOffice2007FrameHook::OnHookMessage(HWND hWnd, UINT nMessage, WPARAM& wParam, LPARAM& lParam, LRESULT& lResult)
{
    (void)hWnd;
    (void)nMessage;
    (void)wParam;
    (void)lParam;
    (void)lResult;
    return FALSE;
}
