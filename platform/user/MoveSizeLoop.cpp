#include "platform/user/MoveSizeLoop.h"

#include "platform/user/Input.h"
#include "platform/user/InputRouter.h"
#include "platform/user/ModalLoop.h"
#include "platform/user/Paint.h"
#include "platform/user/Window.h"
#include "platform/user/WindowTable.h"
#include "platform/user/WindowTree.h"

#include <algorithm>

namespace {

// How far one arrow key moves the window or its edge.
const int kKeyStep = 8;

bool MovesLeft(UINT edge)
{
    return edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT;
}

bool MovesRight(UINT edge)
{
    return edge == WMSZ_RIGHT || edge == WMSZ_TOPRIGHT || edge == WMSZ_BOTTOMRIGHT;
}

bool MovesTop(UINT edge)
{
    return edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT;
}

bool MovesBottom(UINT edge)
{
    return edge == WMSZ_BOTTOM || edge == WMSZ_BOTTOMLEFT || edge == WMSZ_BOTTOMRIGHT;
}

} // namespace

CMoveSizeLoop::CMoveSizeLoop(HWND hwnd, WPARAM command)
    : m_hwnd(hwnd), m_moving((command & 0xFFF0) == SC_MOVE), m_edge(m_moving ? 0 : static_cast<UINT>(command & 0x000F)),
      m_keyboard(m_moving ? (command & 0x000F) != HTCAPTION : m_edge == 0)
{
}

void CMoveSizeLoop::Run(POINT screen)
{
    DWORD style = static_cast<DWORD>(GetWindowLong(m_hwnd, GWL_STYLE));
    if (!IsWindowVisible(m_hwnd) || IsIconic(m_hwnd) || IsZoomed(m_hwnd))
        return;
    if (!m_moving && (style & WS_THICKFRAME) == 0)
        return;
    if (m_keyboard)
        screen = CInputRouter::CursorPos();
    m_origin = screen;
    m_pointer = screen;
    GetWindowRect(m_hwnd, &m_start);
    m_placed = m_start;

    SetCapture(m_hwnd);
    SendMessage(m_hwnd, WM_ENTERSIZEMOVE, 0, 0);
    CModalRequest request;
    request.kind = ZUL_MODAL_MOVESIZE;
    request.hwnd = m_hwnd;
    CModalLoop loop(request, m_moving ? MSGF_MOVE : MSGF_SIZE, false);
    loop.Run(
        [&](MSG& msg) {
            if (GetCapture() != m_hwnd) {
                loop.End(0);
                return false;
            }
            bool taken = OnMessage(msg);
            if (m_ended)
                loop.End(0);
            return taken;
        },
        0);
    if (!IsWindow(m_hwnd))
        return;
    if (m_cancelled)
        Place(m_start);
    if (GetCapture() == m_hwnd)
        ReleaseCapture();
    SendMessage(m_hwnd, WM_EXITSIZEMOVE, 0, 0);
}

bool CMoveSizeLoop::OnMessage(const MSG& msg)
{
    switch (msg.message) {
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
        Follow(msg.pt);
        return true;
    case WM_LBUTTONUP:
    case WM_NCLBUTTONUP:
        Follow(msg.pt);
        m_ended = true;
        return true;
    case WM_LBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
        // A click ends a move begun from the keyboard where the window is.
        if (m_keyboard)
            m_ended = true;
        return true;
    case WM_RBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
        return true;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        OnKey(static_cast<UINT>(msg.wParam));
        return true;
    case WM_KEYUP:
    case WM_SYSKEYUP:
    case WM_CHAR:
    case WM_SYSCHAR:
        return true;
    default:
        return (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST)
            || (msg.message >= WM_NCMOUSEMOVE && msg.message <= WM_NCXBUTTONDBLCLK);
    }
}

void CMoveSizeLoop::OnKey(UINT vk)
{
    switch (vk) {
    case VK_ESCAPE:
        m_cancelled = true;
        m_ended = true;
        return;
    case VK_RETURN:
        m_ended = true;
        return;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        break;
    default:
        return;
    }
    // Sizing from the keyboard: the first arrow picks the edge.
    if (!m_moving && m_edge == 0) {
        m_edge = vk == VK_LEFT ? WMSZ_LEFT : vk == VK_RIGHT ? WMSZ_RIGHT : vk == VK_UP ? WMSZ_TOP : WMSZ_BOTTOM;
        return;
    }
    POINT pointer = m_pointer;
    pointer.x += vk == VK_LEFT ? -kKeyStep : vk == VK_RIGHT ? kKeyStep : 0;
    pointer.y += vk == VK_UP ? -kKeyStep : vk == VK_DOWN ? kKeyStep : 0;
    Follow(pointer);
}

RECT CMoveSizeLoop::Limited(RECT rect) const
{
    MINMAXINFO info = {};
    if (auto record = ZulFindWindowRecord(m_hwnd))
        ZulDefaultMinMax(record.get(), &info);
    SendMessage(m_hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    int cx = std::clamp<int>(rect.right - rect.left, info.ptMinTrackSize.x,
        std::max(info.ptMinTrackSize.x, info.ptMaxTrackSize.x));
    int cy = std::clamp<int>(rect.bottom - rect.top, info.ptMinTrackSize.y,
        std::max(info.ptMinTrackSize.y, info.ptMaxTrackSize.y));
    if (MovesLeft(m_edge))
        rect.left = rect.right - cx;
    else
        rect.right = rect.left + cx;
    if (MovesTop(m_edge))
        rect.top = rect.bottom - cy;
    else
        rect.bottom = rect.top + cy;
    return rect;
}

void CMoveSizeLoop::Follow(POINT pointer)
{
    if (pointer.x == m_pointer.x && pointer.y == m_pointer.y)
        return;
    m_pointer = pointer;
    int dx = pointer.x - m_origin.x;
    int dy = pointer.y - m_origin.y;
    RECT rect = m_start;
    if (m_moving) {
        OffsetRect(&rect, dx, dy);
        SendMessage(m_hwnd, WM_MOVING, 0, reinterpret_cast<LPARAM>(&rect));
    } else {
        if (m_edge == 0)
            return;
        if (MovesLeft(m_edge))
            rect.left += dx;
        if (MovesRight(m_edge))
            rect.right += dx;
        if (MovesTop(m_edge))
            rect.top += dy;
        if (MovesBottom(m_edge))
            rect.bottom += dy;
        rect = Limited(rect);
        SendMessage(m_hwnd, WM_SIZING, m_edge, reinterpret_cast<LPARAM>(&rect));
    }
    if (IsWindow(m_hwnd))
        Place(rect);
}

void CMoveSizeLoop::Place(const RECT& screen)
{
    if (EqualRect(&screen, &m_placed))
        return;
    m_placed = screen;
    POINT corner = {screen.left, screen.top};
    DWORD style = static_cast<DWORD>(GetWindowLong(m_hwnd, GWL_STYLE));
    HWND parent = (style & WS_CHILD) != 0 ? GetParent(m_hwnd) : nullptr;
    if (parent != nullptr)
        ScreenToClient(parent, &corner);
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (m_moving && !m_cancelled ? SWP_NOSIZE : 0);
    SetWindowPos(m_hwnd, nullptr, corner.x, corner.y, screen.right - screen.left, screen.bottom - screen.top, flags);
    UpdateWindow(m_hwnd);
}
