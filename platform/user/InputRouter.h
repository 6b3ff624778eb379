// Where the backends and the test desktop hand in input: each event goes to
// the queue of the thread owning the window it is for, and updates the
// asynchronous key state. Internal to platform_ui.
#pragma once

#include "platform/core/Types.h"

#include <string>

#define ZUL_MOD_SHIFT 0x01
#define ZUL_MOD_CONTROL 0x02
#define ZUL_MOD_ALT 0x04

// Decodes one UTF-8 sequence at I, moving I past it; malformed bytes become U+FFFD.
char32_t ZulNextCodePoint(const std::string& text, size_t& i);

class CInputRouter {
public:
    // A mouse event at a screen point: WM_MOUSEMOVE, WM_xBUTTONDOWN / UP
    // (double clicks are the reading thread's), WM_XBUTTONDOWN with XBUTTON1/2
    // in XBUTTON. Goes to the capture window, else the window under the point.
    static void Mouse(UINT message, POINT screen, WORD xbutton = 0);
    // WM_MOUSEWHEEL or WM_MOUSEHWHEEL, DELTA in WHEEL_DELTA units.
    static void Wheel(UINT message, POINT screen, int delta);
    // The pointer left every surface.
    static void MouseLeft();
    // A key going down or up, with the character it types (0 for none), for
    // the focus of TOPLEVEL's thread. Shift, Control and Alt are keys too.
    static void Key(HWND topLevel, UINT vk, bool down, char32_t text = 0, bool extended = false);
    // The modifiers (ZUL_MOD_*) the platform says are held as another key
    // goes: one not held is released, since its release may have gone to a
    // window the platform no longer reported (Alt+F4 closing under the key).
    static void HeldModifiers(UINT held);
    // Committed text (typed or from an input method): one WM_CHAR per code point.
    static void Text(HWND topLevel, const std::string& utf8);
    // An input method's composition begins or ends (WM_IME_STARTCOMPOSITION,
    // WM_IME_ENDCOMPOSITION), for the focus of TOPLEVEL's thread.
    static void Composition(HWND topLevel, bool begin);

    // The platform made TOPLEVEL its active window (a click, a task switcher):
    // its thread activates it as SetActiveWindow does when it reads this.
    static void Activate(HWND topLevel);
    // The platform moved or sized TOPLEVEL (the window manager did): its
    // thread places it there with SetWindowPos when it reads this, so the
    // window may still refuse or adjust the rectangle.
    static void Place(HWND topLevel, const RECT& screen);

    // The pointer's last screen position.
    static POINT CursorPos();
};
