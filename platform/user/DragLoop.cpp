#include "platform/user/DragLoop.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/user/Input.h"
#include "platform/user/ModalLoop.h"
#include "platform/user/MoveSizeLoop.h"
#include "platform/user/Paint.h"
#include "platform/user/Window.h"

bool ZulRunDragLoop(HWND hwnd, UINT kind, const std::function<void(POINT)>& onMove,
    const std::function<void(UINT message, WPARAM vk)>& onKey)
{
    bool bDropped = false;
    CModalRequest request;
    request.kind = kind;
    request.hwnd = hwnd;
    CModalLoop loop(request, MSGF_MOVE, false);
    loop.Run(
        [&](MSG& msg) {
            if (::GetCapture() != hwnd) {
                loop.End(0);
                return false;
            }
            switch (msg.message) {
            case WM_MOUSEMOVE:
            case WM_NCMOUSEMOVE:
                onMove(msg.pt);
                return true;
            case WM_LBUTTONUP:
            case WM_NCLBUTTONUP:
                onMove(msg.pt);
                bDropped = true;
                loop.End(0);
                return true;
            case WM_RBUTTONDOWN:
            case WM_NCRBUTTONDOWN:
                loop.End(0);
                return true;
            case WM_KEYDOWN:
            case WM_KEYUP:
                if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE)
                    loop.End(0);
                else if (onKey)
                    onKey(msg.message, msg.wParam);
                return true;
            default:
                return (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST)
                    || (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST);
            }
        },
        0);
    return bDropped;
}

void ZulInvertFrame(HWND hwnd, const RECT& rcScreen, int width)
{
    if (rcScreen.right <= rcScreen.left || rcScreen.bottom <= rcScreen.top)
        return;
    HDC hDC = ::GetWindowDC(hwnd);
    if (hDC == nullptr)
        return;
    RECT rcWindow;
    ::GetWindowRect(hwnd, &rcWindow);
    const int x = rcScreen.left - rcWindow.left;
    const int y = rcScreen.top - rcWindow.top;
    const int cx = rcScreen.right - rcScreen.left;
    const int cy = rcScreen.bottom - rcScreen.top;
    ::PatBlt(hDC, x, y, cx, width, DSTINVERT);
    ::PatBlt(hDC, x, y + cy - width, cx, width, DSTINVERT);
    ::PatBlt(hDC, x, y + width, width, cy - 2 * width, DSTINVERT);
    ::PatBlt(hDC, x + cx - width, y + width, width, cy - 2 * width, DSTINVERT);
    ::ReleaseDC(hwnd, hDC);
}
