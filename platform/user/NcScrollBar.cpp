#include "platform/user/NcScrollBar.h"

#include "platform/gdi/Drawing.h"
#include "platform/gdi/SysColors.h"
#include "platform/user/Input.h"
#include "platform/user/ModalLoop.h"
#include "platform/user/Paint.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/Timers.h"
#include "platform/user/Window.h"

#include <map>
#include <mutex>

namespace {

// Win32 keeps its repeat on a system timer; ours is a window timer no
// program picks.
const UINT_PTR kRepeatTimer = 0xFFFF5C01;
const UINT kFirstRepeat = 400;
const UINT kRepeat = 50;

std::mutex g_barsMutex;
std::map<std::pair<HWND, int>, CScrollValues>& Bars()
{
    static std::map<std::pair<HWND, int>, CScrollValues> bars;
    return bars;
}

// The press being tracked on this thread, for drawing the pressed part.
struct CPressed {
    HWND hwnd = nullptr;
    int bar = SB_VERT;
    ZulScrollPart part = ZulScrollPart::None;
};
thread_local CPressed t_pressed;

DWORD StyleFlag(int bar)
{
    return bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
}

// The client rectangle in window coordinates.
RECT ClientInWindow(HWND hwnd)
{
    RECT window;
    RECT client;
    GetWindowRect(hwnd, &window);
    GetClientRect(hwnd, &client);
    POINT origin = {0, 0};
    ClientToScreen(hwnd, &origin);
    OffsetRect(&client, origin.x - window.left, origin.y - window.top);
    return client;
}

POINT ToWindow(HWND hwnd, POINT screen)
{
    RECT window;
    GetWindowRect(hwnd, &window);
    return POINT{screen.x - window.left, screen.y - window.top};
}

CScrollValues ValuesOrDefault(HWND hwnd, int bar)
{
    CScrollValues values;
    CNcScrollBar::Values(hwnd, bar, &values);
    return values;
}

CScrollBarLayout LayoutOf(HWND hwnd, int bar, const RECT& rect)
{
    CScrollValues values = ValuesOrDefault(hwnd, bar);
    bool dragging = t_pressed.hwnd == hwnd && t_pressed.bar == bar && t_pressed.part == ZulScrollPart::Thumb;
    return CScrollBarLayout(rect, bar == SB_VERT, values, dragging ? values.trackPos : values.pos);
}

void PaintBar(HWND hwnd, HDC hdc, int bar)
{
    RECT rect;
    if (!CNcScrollBar::BarRect(hwnd, bar, &rect))
        return;
    ZulScrollPart pressed
        = t_pressed.hwnd == hwnd && t_pressed.bar == bar ? t_pressed.part : ZulScrollPart::None;
    LayoutOf(hwnd, bar, rect).Paint(hdc, GetSysColorBrush(COLOR_SCROLLBAR), pressed, IsWindowEnabled(hwnd) != FALSE);
}

void SetTrackPos(HWND hwnd, int bar, int pos)
{
    std::lock_guard<std::mutex> lock(g_barsMutex);
    Bars()[{hwnd, bar}].trackPos = pos;
}

} // namespace

bool CNcScrollBar::Values(HWND hwnd, int bar, CScrollValues* values)
{
    std::lock_guard<std::mutex> lock(g_barsMutex);
    auto it = Bars().find({hwnd, bar});
    if (it == Bars().end())
        return false;
    *values = it->second;
    return true;
}

CScrollValues CNcScrollBar::Store(HWND hwnd, int bar, const SCROLLINFO& info)
{
    std::lock_guard<std::mutex> lock(g_barsMutex);
    CScrollValues& stored = Bars()[{hwnd, bar}];
    stored.Apply(info);
    return stored;
}

void CNcScrollBar::EnableArrows(HWND hwnd, int bar, UINT arrows)
{
    std::lock_guard<std::mutex> lock(g_barsMutex);
    Bars()[{hwnd, bar}].EnableArrows(arrows);
}

void CNcScrollBar::Forget(HWND hwnd)
{
    std::lock_guard<std::mutex> lock(g_barsMutex);
    Bars().erase({hwnd, SB_HORZ});
    Bars().erase({hwnd, SB_VERT});
}

bool CNcScrollBar::BarRect(HWND hwnd, int bar, RECT* rect)
{
    DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    if ((style & StyleFlag(bar)) == 0)
        return false;
    RECT client = ClientInWindow(hwnd);
    if (bar == SB_VERT)
        *rect = {client.right, client.top, client.right + GetSystemMetrics(SM_CXVSCROLL), client.bottom};
    else
        *rect = {client.left, client.bottom, client.right, client.bottom + GetSystemMetrics(SM_CYHSCROLL)};
    return !IsRectEmpty(rect);
}

void CNcScrollBar::Paint(HWND hwnd, HDC hdc)
{
    PaintBar(hwnd, hdc, SB_VERT);
    PaintBar(hwnd, hdc, SB_HORZ);
    DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    if ((style & (WS_VSCROLL | WS_HSCROLL)) == (WS_VSCROLL | WS_HSCROLL)) {
        RECT client = ClientInWindow(hwnd);
        RECT box = {client.right, client.bottom, client.right + GetSystemMetrics(SM_CXVSCROLL),
            client.bottom + GetSystemMetrics(SM_CYHSCROLL)};
        FillRect(hdc, &box, GetSysColorBrush(COLOR_BTNFACE));
    }
}

void CNcScrollBar::Redraw(HWND hwnd, int bar)
{
    if (!IsWindowVisible(hwnd))
        return;
    HDC hdc = GetWindowDC(hwnd);
    if (hdc == nullptr)
        return;
    PaintBar(hwnd, hdc, bar);
    ReleaseDC(hwnd, hdc);
}

void CNcScrollBar::Track(HWND hwnd, int bar, POINT screen)
{
    RECT rect;
    CScrollValues values = ValuesOrDefault(hwnd, bar);
    if (values.disabled || !BarRect(hwnd, bar, &rect) || t_pressed.hwnd != nullptr)
        return;
    POINT pt = ToWindow(hwnd, screen);
    CScrollBarLayout start = LayoutOf(hwnd, bar, rect);
    ZulScrollPart part = start.HitTest(pt);
    bool arrow = part == ZulScrollPart::LineUp || part == ZulScrollPart::LineDown;
    if (part == ZulScrollPart::None || (arrow && values.ArrowDisabled(part == ZulScrollPart::LineDown)))
        return;
    const UINT message = bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
    const int dragOffset = start.Along(pt) - start.ThumbStart();
    t_pressed = {hwnd, bar, part};
    SetCapture(hwnd);
    if (part == ZulScrollPart::Thumb) {
        SetTrackPos(hwnd, bar, values.pos);
    } else {
        SendMessage(hwnd, message, CScrollBarLayout::CodeOf(part), 0);
        SetTimer(hwnd, kRepeatTimer, kFirstRepeat, nullptr);
    }
    Redraw(hwnd, bar);

    CModalRequest request;
    request.kind = ZUL_MODAL_SCROLLBAR;
    request.hwnd = hwnd;
    CModalLoop loop(request, MSGF_SCROLLBAR, false);
    POINT last = pt;
    loop.Run(
        [&](MSG& msg) {
            if (GetCapture() != hwnd) {
                loop.End(0);
                return false;
            }
            if (msg.message == WM_TIMER && msg.hwnd == hwnd && msg.wParam == kRepeatTimer) {
                SetTimer(hwnd, kRepeatTimer, kRepeat, nullptr);
                RECT now;
                // A page press repeats until the thumb reaches the pointer.
                if (BarRect(hwnd, bar, &now) && LayoutOf(hwnd, bar, now).HitTest(last) == part)
                    SendMessage(hwnd, message, CScrollBarLayout::CodeOf(part), 0);
                return true;
            }
            if ((msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST)
                || (msg.message >= WM_NCMOUSEMOVE && msg.message <= WM_NCXBUTTONDBLCLK)) {
                last = ToWindow(hwnd, msg.pt);
                if (msg.message == WM_LBUTTONUP || msg.message == WM_NCLBUTTONUP) {
                    loop.End(0);
                } else if (part == ZulScrollPart::Thumb
                    && (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE)) {
                    RECT now;
                    CScrollValues current = ValuesOrDefault(hwnd, bar);
                    if (BarRect(hwnd, bar, &now)) {
                        CScrollBarLayout layout = LayoutOf(hwnd, bar, now);
                        int pos = layout.PositionAt(layout.Along(last) - dragOffset);
                        if (pos != current.trackPos) {
                            SetTrackPos(hwnd, bar, pos);
                            SendMessage(hwnd, message, MAKEWPARAM(SB_THUMBTRACK, static_cast<WORD>(pos)), 0);
                            Redraw(hwnd, bar);
                        }
                    }
                }
                return true;
            }
            if (msg.message == WM_KEYDOWN || msg.message == WM_KEYUP || msg.message == WM_CHAR) {
                if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE)
                    loop.End(0);
                return true;
            }
            return false;
        },
        0);

    KillTimer(hwnd, kRepeatTimer);
    t_pressed = CPressed{};
    if (!IsWindow(hwnd))
        return;
    if (GetCapture() == hwnd)
        ReleaseCapture();
    if (part == ZulScrollPart::Thumb) {
        int pos = ValuesOrDefault(hwnd, bar).trackPos;
        SendMessage(hwnd, message, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(pos)), 0);
    }
    if (IsWindow(hwnd))
        SendMessage(hwnd, message, SB_ENDSCROLL, 0);
    if (IsWindow(hwnd))
        Redraw(hwnd, bar);
}
