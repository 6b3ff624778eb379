// The parts of a window's caption that Win32's DefWindowProc draws and
// handles besides the title: the close, maximize and minimize buttons the
// style asks for, the icon that opens the system menu, and that menu.
// Internal to platform_ui.
#pragma once

#include "platform/user/Messages.h"

// The kind of modal request a pressed button's loop asks a test responder.
#define ZUL_MODAL_CAPTIONBUTTON 0x104
#define MSGF_MAX 8

class CCaptionButtons {
public:
    // The caption bar of a window WINDOW big (window coordinates); false
    // when the style has none.
    static bool CaptionRect(DWORD style, DWORD exStyle, const RECT& window, RECT* caption);
    // HTCLOSE, HTMAXBUTTON, HTMINBUTTON, HTSYSMENU or HTCAPTION for a point
    // inside CAPTION (both in the same coordinates).
    static LRESULT HitTest(DWORD style, DWORD exStyle, const RECT& caption, POINT pt);
    // Where the title may go: the caption without the icon and the buttons.
    static RECT TitleRect(DWORD style, DWORD exStyle, const RECT& caption);
    // Draws the icon and the buttons on the caption already filled, in the
    // window DC HDC; a button being pressed on this thread looks pressed.
    static void Paint(HWND hwnd, HDC hdc, const RECT& caption, bool active);

    // A press on button HIT: the button follows the pointer, pressed while it
    // is over it; a release over it sends the button's WM_SYSCOMMAND.
    static void Track(HWND hwnd, int hit, POINT screen);
    // The system menu, below the caption's icon; the chosen command goes to
    // the window as WM_SYSCOMMAND.
    static void ShowSystemMenu(HWND hwnd);
};
