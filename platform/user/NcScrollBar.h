// A window's own scroll bars (WS_HSCROLL, WS_VSCROLL): their values, where
// they sit in the non-client area, how they draw, and the loop that tracks
// a press on them. Internal to platform_ui.
#pragma once

#include "platform/user/ScrollBarLayout.h"

// The kind of modal request a press on a window's bar asks a test responder.
#define ZUL_MODAL_SCROLLBAR 0x101
#define MSGF_SCROLLBAR 5

class CNcScrollBar {
public:
    // The stored values of HWND's BAR (SB_HORZ or SB_VERT); false when none
    // were ever set.
    static bool Values(HWND hwnd, int bar, CScrollValues* values);
    // Applies INFO to the stored values (created with Windows' defaults).
    static CScrollValues Store(HWND hwnd, int bar, const SCROLLINFO& info);
    static void EnableArrows(HWND hwnd, int bar, UINT arrows);
    static void Forget(HWND hwnd);

    // The bar's rectangle in window coordinates; false when it is not shown.
    static bool BarRect(HWND hwnd, int bar, RECT* rect);
    // The bars and the box between them, on a window DC.
    static void Paint(HWND hwnd, HDC hdc);
    // Draws BAR now, outside any WM_NCPAINT.
    static void Redraw(HWND hwnd, int bar);
    // A press at SCREEN on BAR: WM_xSCROLL codes until the button is released.
    static void Track(HWND hwnd, int bar, POINT screen);
};
