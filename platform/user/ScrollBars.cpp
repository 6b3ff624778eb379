#include "platform/user/ScrollBars.h"

#include "platform/kernel/Error.h"
#include "platform/user/Messages.h"
#include "platform/user/NcScrollBar.h"
#include "platform/user/Window.h"

#include <cstdio>
#include <initializer_list>

namespace {

bool IsWindowBar(int bar)
{
    return bar == SB_HORZ || bar == SB_VERT;
}

DWORD StyleFlag(int bar)
{
    return bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
}

// Shows or hides the bar as its range asks, recomputing the frame.
void UpdateWindowBar(HWND hwnd, int bar, const CScrollValues& values, bool disableNoScroll)
{
    LONG style = GetWindowLong(hwnd, GWL_STYLE);
    bool show = values.Needed() || disableNoScroll || values.disabled;
    LONG flag = static_cast<LONG>(StyleFlag(bar));
    LONG wanted = show ? (style | flag) : (style & ~flag);
    if (wanted != style) {
        SetWindowLong(hwnd, GWL_STYLE, wanted);
        SetWindowPos(
            hwnd, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

} // namespace

int SetScrollInfo(HWND hwnd, int nBar, LPCSCROLLINFO lpsi, BOOL redraw)
{
    if (!IsWindow(hwnd) || lpsi == nullptr) {
        SetLastError(IsWindow(hwnd) ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
        std::fprintf(stderr, "SetScrollInfo: %s\n", IsWindow(hwnd) ? "no scroll info" : "invalid window");
        return 0;
    }
    if (nBar == SB_CTL)
        return static_cast<int>(SendMessage(hwnd, SBM_SETSCROLLINFO, redraw, reinterpret_cast<LPARAM>(lpsi)));
    if (!IsWindowBar(nBar)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        std::fprintf(stderr, "SetScrollInfo: invalid bar %d\n", nBar);
        return 0;
    }
    bool wasShown = (GetWindowLong(hwnd, GWL_STYLE) & static_cast<LONG>(StyleFlag(nBar))) != 0;
    CScrollValues values = CNcScrollBar::Store(hwnd, nBar, *lpsi);
    if (lpsi->fMask & (SIF_RANGE | SIF_PAGE))
        UpdateWindowBar(hwnd, nBar, values, (lpsi->fMask & SIF_DISABLENOSCROLL) != 0);
    bool shown = (GetWindowLong(hwnd, GWL_STYLE) & static_cast<LONG>(StyleFlag(nBar))) != 0;
    // A bar that appeared or went away was drawn with its frame.
    if (redraw && shown && wasShown)
        CNcScrollBar::Redraw(hwnd, nBar);
    return values.pos;
}

BOOL GetScrollInfo(HWND hwnd, int nBar, LPSCROLLINFO lpsi)
{
    if (!IsWindow(hwnd) || lpsi == nullptr)
        return FALSE;
    if (nBar == SB_CTL)
        return static_cast<BOOL>(SendMessage(hwnd, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(lpsi)));
    if (!IsWindowBar(nBar))
        return FALSE;
    CScrollValues values;
    // A window style's bar that nobody set yet has Windows' default range.
    if (!CNcScrollBar::Values(hwnd, nBar, &values)
        && (GetWindowLong(hwnd, GWL_STYLE) & static_cast<LONG>(StyleFlag(nBar))) == 0)
        return FALSE;
    values.Fill(*lpsi);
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
    if (!IsWindowBar(wBar) && wBar != SB_BOTH) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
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
    if (!IsWindowBar(static_cast<int>(wSBflags)) && wSBflags != SB_BOTH) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    for (int bar : {SB_HORZ, SB_VERT}) {
        if (wSBflags == SB_BOTH || static_cast<int>(wSBflags) == bar) {
            CNcScrollBar::EnableArrows(hWnd, bar, wArrows);
            CNcScrollBar::Redraw(hWnd, bar);
        }
    }
    return TRUE;
}
