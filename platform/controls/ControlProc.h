// The life of a system control's state: one object per window, made at
// WM_NCCREATE, kept in the window's first extra bytes and freed once
// WM_NCDESTROY, the window's last message, has been handled.
#pragma once

#include "platform/user/Messages.h"
#include "platform/user/Paint.h"
#include "platform/user/Window.h"

#include <type_traits>

// The state of a control's window: NULL before its WM_NCCREATE and after its WM_NCDESTROY.
template <class State> State* ZulControlState(HWND hwnd)
{
    return reinterpret_cast<State*>(GetWindowLongPtr(hwnd, 0));
}

// A control's window procedure. WM_NCCREATE makes the State (given the window
// when its constructor takes one). The control draws all of itself: WM_ERASEBKGND
// erases nothing, WM_PAINT and WM_PRINTCLIENT go to PAINT(hwnd, hdc, state&).
// Every other message, WM_NCCREATE and WM_NCDESTROY too, goes to
// HANDLE(hwnd, message, wParam, lParam, state*).
template <class State, class Paint, class Handle>
LRESULT ZulControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, Paint paint, Handle handle)
{
    if (message == WM_NCCREATE) {
        State* created = nullptr;
        // Not a plain record: one would take the window as its first member.
        if constexpr (!std::is_aggregate_v<State> && std::is_constructible_v<State, HWND>)
            created = new State(hwnd);
        else
            created = new State;
        SetWindowLongPtr(hwnd, 0, reinterpret_cast<LONG_PTR>(created));
    }
    State* state = ZulControlState<State>(hwnd);
    if (state == nullptr)
        return DefWindowProc(hwnd, message, wParam, lParam);
    LRESULT result = 0;
    switch (message) {
    case WM_ERASEBKGND:
        result = TRUE;
        break;
    case WM_PAINT:
        if (wParam != 0) {
            paint(hwnd, reinterpret_cast<HDC>(wParam), *state);
        } else {
            PAINTSTRUCT ps;
            paint(hwnd, BeginPaint(hwnd, &ps), *state);
            EndPaint(hwnd, &ps);
        }
        break;
    case WM_PRINTCLIENT:
        paint(hwnd, reinterpret_cast<HDC>(wParam), *state);
        break;
    default:
        result = handle(hwnd, message, wParam, lParam, state);
        break;
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtr(hwnd, 0, 0);
        delete state;
    }
    return result;
}
