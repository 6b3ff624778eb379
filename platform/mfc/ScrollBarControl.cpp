#include "platform/mfc/ScrollBarControl.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/kernel/Error.h"
#include "platform/mfc/ControlWindow.h"
#include "platform/user/Input.h"
#include "platform/user/Messages.h"
#include "platform/user/Paint.h"
#include "platform/user/Timers.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace {

const UINT_PTR kRepeatTimer = 1;
const UINT kFirstRepeat = 400;
const UINT kRepeat = 50;
const int kMinThumb = 8;

struct BarValues {
    int min = 0;
    int max = 100;
    UINT page = 0;
    int pos = 0;
    int trackPos = 0;
    UINT arrows = ESB_ENABLE_BOTH;
    bool disabled = false;
};

enum class Part { None, LineUp, LineDown, PageUp, PageDown, Thumb };

struct ScrollState {
    BarValues values;
    Part pressed = Part::None;
    int dragOffset = 0;
};

// A window's own bars, by window and bar.
std::mutex g_windowBarsMutex;
std::map<std::pair<HWND, int>, BarValues>& WindowBars()
{
    static std::map<std::pair<HWND, int>, BarValues> bars;
    return bars;
}

bool Vertical(HWND hwnd)
{
    return (GetWindowLong(hwnd, GWL_STYLE) & SBS_VERT) != 0;
}

bool Needed(const BarValues& values)
{
    return values.max > values.min && values.page <= static_cast<UINT>(values.max - values.min);
}

int MaxPos(const BarValues& values)
{
    return values.max - std::max<int>(static_cast<int>(values.page) - 1, 0);
}

void Clamp(BarValues& values)
{
    if (values.max < values.min)
        values.max = values.min;
    values.page = std::min<UINT>(values.page, static_cast<UINT>(values.max - values.min) + 1);
    values.pos = std::clamp(values.pos, values.min, std::max(values.min, MaxPos(values)));
}

void Apply(BarValues& values, const SCROLLINFO& info)
{
    if (info.fMask & SIF_RANGE) {
        values.min = info.nMin;
        values.max = info.nMax;
    }
    if (info.fMask & SIF_PAGE)
        values.page = info.nPage;
    if (info.fMask & SIF_POS)
        values.pos = info.nPos;
    Clamp(values);
}

void Fill(const BarValues& values, SCROLLINFO& info)
{
    if (info.fMask & SIF_RANGE) {
        info.nMin = values.min;
        info.nMax = values.max;
    }
    if (info.fMask & SIF_PAGE)
        info.nPage = values.page;
    if (info.fMask & SIF_POS)
        info.nPos = values.pos;
    if (info.fMask & SIF_TRACKPOS)
        info.nTrackPos = values.trackPos;
}

// Geometry along the bar: arrow length, track start and end, thumb start and length.
struct Geometry {
    int arrow;
    int length;
    int thumbStart;
    int thumbLength;
};

Geometry Measure(HWND hwnd, const BarValues& values, int pos)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    int along = Vertical(hwnd) ? rc.bottom : rc.right;
    int across = Vertical(hwnd) ? rc.right : rc.bottom;
    int arrow = std::min(across, along / 2);
    int track = along - 2 * arrow;
    int range = values.max - values.min + 1;
    int thumb = values.page == 0 ? std::min(across, track)
                                 : static_cast<int>(static_cast<long long>(track) * values.page / range);
    thumb = std::min(track, std::max(thumb, kMinThumb));
    int travel = std::max(0, MaxPos(values) - values.min);
    int start = arrow
        + (travel == 0 ? 0 : static_cast<int>(static_cast<long long>(track - thumb) * (pos - values.min) / travel));
    return {arrow, along, start, thumb};
}

Part HitTest(HWND hwnd, const BarValues& values, int at)
{
    Geometry g = Measure(hwnd, values, values.pos);
    if (at < g.arrow)
        return Part::LineUp;
    if (at >= g.length - g.arrow)
        return Part::LineDown;
    if (!Needed(values))
        return Part::None;
    if (at < g.thumbStart)
        return Part::PageUp;
    if (at >= g.thumbStart + g.thumbLength)
        return Part::PageDown;
    return Part::Thumb;
}

void Send(HWND hwnd, UINT code, int pos)
{
    HWND parent = GetParent(hwnd);
    if (parent != nullptr)
        SendMessage(parent, Vertical(hwnd) ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, static_cast<WORD>(pos)),
            reinterpret_cast<LPARAM>(hwnd));
}

UINT CodeOf(Part part)
{
    switch (part) {
    case Part::LineUp:
        return SB_LINEUP;
    case Part::LineDown:
        return SB_LINEDOWN;
    case Part::PageUp:
        return SB_PAGEUP;
    default:
        return SB_PAGEDOWN;
    }
}

void Paint(HWND hwnd, HDC hdc, ScrollState* state)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    HBRUSH brush = ZulControlColor(hwnd, hdc, WM_CTLCOLORSCROLLBAR);
    FillRect(hdc, &rc, brush);
    const BarValues& values = state->values;
    int pos = state->pressed == Part::Thumb ? values.trackPos : values.pos;
    Geometry g = Measure(hwnd, values, pos);
    bool vertical = Vertical(hwnd);
    auto span = [&](int from, int to) {
        return vertical ? RECT {0, from, rc.right, to} : RECT {from, 0, to, rc.bottom};
    };
    bool enabled = IsWindowEnabled(hwnd) && !values.disabled;
    RECT up = span(0, g.arrow);
    RECT down = span(g.length - g.arrow, g.length);
    for (RECT* arrow : {&up, &down}) {
        FillRect(hdc, arrow, GetSysColorBrush(COLOR_BTNFACE));
        bool pushed
            = (arrow == &up && state->pressed == Part::LineUp) || (arrow == &down && state->pressed == Part::LineDown);
        RECT edge = *arrow;
        DrawEdge(hdc, &edge, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    }
    if (enabled && Needed(values)) {
        RECT thumb = span(g.thumbStart, g.thumbStart + g.thumbLength);
        FillRect(hdc, &thumb, GetSysColorBrush(COLOR_BTNFACE));
        DrawEdge(hdc, &thumb, EDGE_RAISED, BF_RECT);
    }
}

int Along(HWND hwnd, LPARAM lParam)
{
    return Vertical(hwnd) ? static_cast<short>(HIWORD(lParam)) : static_cast<short>(LOWORD(lParam));
}

void UpdateWindowBar(HWND hwnd, int bar, const BarValues& values, bool disableNoScroll)
{
    DWORD flag = bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
    LONG style = GetWindowLong(hwnd, GWL_STYLE);
    bool show = Needed(values) || disableNoScroll || values.disabled;
    LONG wanted = show ? (style | static_cast<LONG>(flag)) : (style & ~static_cast<LONG>(flag));
    if (wanted != style) {
        SetWindowLong(hwnd, GWL_STYLE, wanted);
        SetWindowPos(
            hwnd, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

LRESULT Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, ScrollState* state)
{
    BarValues& values = state->values;
    switch (message) {
    case WM_ERASEBKGND:
        return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = wParam != 0 ? reinterpret_cast<HDC>(wParam) : BeginPaint(hwnd, &ps);
        Paint(hwnd, hdc, state);
        if (wParam == 0)
            EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_PRINTCLIENT:
        Paint(hwnd, reinterpret_cast<HDC>(wParam), state);
        return 0;
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        if (values.disabled)
            return 0;
        Part part = HitTest(hwnd, values, Along(hwnd, lParam));
        if (part == Part::None)
            return 0;
        state->pressed = part;
        SetCapture(hwnd);
        if (part == Part::Thumb) {
            values.trackPos = values.pos;
            state->dragOffset = Along(hwnd, lParam) - Measure(hwnd, values, values.pos).thumbStart;
        } else {
            Send(hwnd, CodeOf(part), 0);
            SetTimer(hwnd, kRepeatTimer, kFirstRepeat, nullptr);
        }
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (state->pressed == Part::Thumb) {
            Geometry g = Measure(hwnd, values, values.pos);
            int track = g.length - 2 * g.arrow - g.thumbLength;
            int travel = std::max(0, MaxPos(values) - values.min);
            int offset = Along(hwnd, lParam) - state->dragOffset - g.arrow;
            int pos = track <= 0
                ? values.min
                : values.min + static_cast<int>((static_cast<long long>(offset) * travel + track / 2) / track);
            pos = std::clamp(pos, values.min, std::max(values.min, MaxPos(values)));
            if (pos != values.trackPos) {
                values.trackPos = pos;
                Send(hwnd, SB_THUMBTRACK, pos);
                InvalidateRect(hwnd, nullptr, FALSE);
            }
        }
        return 0;
    case WM_TIMER:
        if (wParam == kRepeatTimer && state->pressed != Part::None && state->pressed != Part::Thumb) {
            SetTimer(hwnd, kRepeatTimer, kRepeat, nullptr);
            Send(hwnd, CodeOf(state->pressed), 0);
        }
        return 0;
    case WM_LBUTTONUP:
        if (state->pressed == Part::None)
            return 0;
        KillTimer(hwnd, kRepeatTimer);
        if (state->pressed == Part::Thumb)
            Send(hwnd, SB_THUMBPOSITION, values.trackPos);
        state->pressed = Part::None;
        ReleaseCapture();
        Send(hwnd, SB_ENDSCROLL, 0);
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_CAPTURECHANGED:
        KillTimer(hwnd, kRepeatTimer);
        state->pressed = Part::None;
        return 0;
    case WM_KEYDOWN: {
        UINT code = 0xFFFF;
        switch (wParam) {
        case VK_UP:
        case VK_LEFT:
            code = SB_LINEUP;
            break;
        case VK_DOWN:
        case VK_RIGHT:
            code = SB_LINEDOWN;
            break;
        case VK_PRIOR:
            code = SB_PAGEUP;
            break;
        case VK_NEXT:
            code = SB_PAGEDOWN;
            break;
        case VK_HOME:
            code = SB_TOP;
            break;
        case VK_END:
            code = SB_BOTTOM;
            break;
        default:
            break;
        }
        if (code != 0xFFFF)
            Send(hwnd, code, 0);
        return 0;
    }
    case WM_KEYUP:
        if (wParam == VK_UP || wParam == VK_DOWN || wParam == VK_LEFT || wParam == VK_RIGHT || wParam == VK_PRIOR
            || wParam == VK_NEXT || wParam == VK_HOME || wParam == VK_END)
            Send(hwnd, SB_ENDSCROLL, 0);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case SBM_SETSCROLLINFO: {
        auto* info = reinterpret_cast<LPCSCROLLINFO>(lParam);
        if (info == nullptr)
            return values.pos;
        Apply(values, *info);
        if (info->fMask & (SIF_RANGE | SIF_PAGE))
            values.disabled = !Needed(values) && (info->fMask & SIF_DISABLENOSCROLL) != 0;
        if (wParam != 0)
            InvalidateRect(hwnd, nullptr, FALSE);
        return values.pos;
    }
    case SBM_GETSCROLLINFO: {
        auto* info = reinterpret_cast<LPSCROLLINFO>(lParam);
        if (info == nullptr)
            return FALSE;
        Fill(values, *info);
        return TRUE;
    }
    case SBM_SETPOS: {
        int old = values.pos;
        values.pos = static_cast<int>(wParam);
        Clamp(values);
        if (lParam != 0)
            InvalidateRect(hwnd, nullptr, FALSE);
        return old;
    }
    case SBM_GETPOS:
        return values.pos;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: {
        int old = values.pos;
        values.min = static_cast<int>(wParam);
        values.max = static_cast<int>(lParam);
        Clamp(values);
        if (message == SBM_SETRANGEREDRAW)
            InvalidateRect(hwnd, nullptr, FALSE);
        return old;
    }
    case SBM_GETRANGE:
        if (wParam != 0)
            *reinterpret_cast<LPINT>(wParam) = values.min;
        if (lParam != 0)
            *reinterpret_cast<LPINT>(lParam) = values.max;
        return 0;
    case SBM_ENABLE_ARROWS:
        values.arrows = static_cast<UINT>(wParam);
        values.disabled = values.arrows == ESB_DISABLE_BOTH;
        InvalidateRect(hwnd, nullptr, FALSE);
        return TRUE;
    default:
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

int SetScrollInfo(HWND hwnd, int nBar, LPCSCROLLINFO lpsi, BOOL redraw)
{
    if (!IsWindow(hwnd) || lpsi == nullptr) {
        SetLastError(IsWindow(hwnd) ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    if (nBar == SB_CTL)
        return static_cast<int>(SendMessage(hwnd, SBM_SETSCROLLINFO, redraw, reinterpret_cast<LPARAM>(lpsi)));
    if (nBar != SB_HORZ && nBar != SB_VERT) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    BarValues values;
    {
        std::lock_guard<std::mutex> lock(g_windowBarsMutex);
        BarValues& stored = WindowBars()[{hwnd, nBar}];
        Apply(stored, *lpsi);
        if (lpsi->fMask & (SIF_RANGE | SIF_PAGE))
            stored.disabled = !Needed(stored) && (lpsi->fMask & SIF_DISABLENOSCROLL) != 0;
        values = stored;
    }
    if (lpsi->fMask & (SIF_RANGE | SIF_PAGE))
        UpdateWindowBar(hwnd, nBar, values, (lpsi->fMask & SIF_DISABLENOSCROLL) != 0);
    if (redraw)
        RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
    return values.pos;
}

BOOL GetScrollInfo(HWND hwnd, int nBar, LPSCROLLINFO lpsi)
{
    if (!IsWindow(hwnd) || lpsi == nullptr)
        return FALSE;
    if (nBar == SB_CTL)
        return static_cast<BOOL>(SendMessage(hwnd, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(lpsi)));
    if (nBar != SB_HORZ && nBar != SB_VERT)
        return FALSE;
    std::lock_guard<std::mutex> lock(g_windowBarsMutex);
    auto it = WindowBars().find({hwnd, nBar});
    // A window style's bar that nobody set yet has Windows' default range.
    DWORD flag = nBar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
    if (it == WindowBars().end() && (GetWindowLong(hwnd, GWL_STYLE) & static_cast<LONG>(flag)) == 0)
        return FALSE;
    Fill(it != WindowBars().end() ? it->second : BarValues {}, *lpsi);
    return TRUE;
}

int SetScrollPos(HWND hWnd, int nBar, int nPos, BOOL bRedraw)
{
    SCROLLINFO info = {sizeof(info), SIF_POS, 0, 0, 0, 0, 0};
    int old = GetScrollInfo(hWnd, nBar, &info) ? info.nPos : 0;
    info.nPos = nPos;
    SetScrollInfo(hWnd, nBar, &info, bRedraw);
    return old;
}

int GetScrollPos(HWND hWnd, int nBar)
{
    SCROLLINFO info = {sizeof(info), SIF_POS, 0, 0, 0, 0, 0};
    return GetScrollInfo(hWnd, nBar, &info) ? info.nPos : 0;
}

BOOL SetScrollRange(HWND hWnd, int nBar, int nMinPos, int nMaxPos, BOOL bRedraw)
{
    SCROLLINFO info = {sizeof(info), SIF_RANGE, nMinPos, nMaxPos, 0, 0, 0};
    if (!IsWindow(hWnd))
        return FALSE;
    SetScrollInfo(hWnd, nBar, &info, bRedraw);
    return TRUE;
}

BOOL GetScrollRange(HWND hWnd, int nBar, LPINT lpMinPos, LPINT lpMaxPos)
{
    SCROLLINFO info = {sizeof(info), SIF_RANGE, 0, 0, 0, 0, 0};
    BOOL ok = GetScrollInfo(hWnd, nBar, &info);
    if (lpMinPos != nullptr)
        *lpMinPos = ok ? info.nMin : 0;
    if (lpMaxPos != nullptr)
        *lpMaxPos = ok ? info.nMax : 0;
    return ok;
}

BOOL ShowScrollBar(HWND hWnd, int wBar, BOOL bShow)
{
    if (!IsWindow(hWnd))
        return FALSE;
    if (wBar == SB_CTL)
        return ShowWindow(hWnd, bShow ? SW_SHOW : SW_HIDE), TRUE;
    LONG flags
        = (wBar == SB_HORZ || wBar == SB_BOTH ? WS_HSCROLL : 0) | (wBar == SB_VERT || wBar == SB_BOTH ? WS_VSCROLL : 0);
    LONG style = GetWindowLong(hWnd, GWL_STYLE);
    LONG wanted = bShow ? style | flags : style & ~flags;
    if (wanted != style) {
        SetWindowLong(hWnd, GWL_STYLE, wanted);
        SetWindowPos(
            hWnd, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return TRUE;
}

BOOL EnableScrollBar(HWND hWnd, UINT wSBflags, UINT wArrows)
{
    if (!IsWindow(hWnd))
        return FALSE;
    if (wSBflags == SB_CTL)
        return static_cast<BOOL>(SendMessage(hWnd, SBM_ENABLE_ARROWS, wArrows, 0));
    std::lock_guard<std::mutex> lock(g_windowBarsMutex);
    for (int bar : {SB_HORZ, SB_VERT}) {
        if (wSBflags == SB_BOTH || static_cast<int>(wSBflags) == bar) {
            BarValues& values = WindowBars()[{hWnd, bar}];
            values.arrows = wArrows;
            values.disabled = wArrows == ESB_DISABLE_BOTH;
        }
    }
    return TRUE;
}

LRESULT CALLBACK ScrollBarWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    ScrollState* state = ZulControlState<ScrollState>(hwnd);
    if (message == WM_NCCREATE) {
        auto* created = new ScrollState;
        // A scroll-bar control starts with an empty range, a window's bar with 0 to 100.
        created->values.max = 0;
        SetWindowLongPtr(hwnd, 0, reinterpret_cast<LONG_PTR>(created));
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    if (state == nullptr)
        return DefWindowProc(hwnd, message, wParam, lParam);
    LRESULT result = Dispatch(hwnd, message, wParam, lParam, state);
    // The window's values are gone by WM_NCDESTROY, so the state goes with WM_DESTROY.
    if (message == WM_DESTROY) {
        SetWindowLongPtr(hwnd, 0, 0);
        delete state;
    }
    return result;
}
