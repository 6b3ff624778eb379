// What the system controls share: their state in the window's extra bytes,
// notifications and WM_CTLCOLOR* to the parent.
#pragma once

#include "platform/controls/DialogCodes.h"
#include "platform/controls/NotifyHeader.h"
#include "platform/user/Messages.h"
#include "platform/user/Paint.h"
#include "platform/user/Window.h"

#include <string>

// The per-window state a control keeps in its first extra bytes.
template <class T> T* ZulControlState(HWND hwnd)
{
    return reinterpret_cast<T*>(GetWindowLongPtr(hwnd, 0));
}

// WM_COMMAND with the control's id and CODE, to its parent (or owner).
void ZulNotifyParent(HWND hwnd, UINT code);
// WM_NOTIFY with HEADER (filled in with the control and CODE) to the parent; its answer.
LRESULT ZulNotifyParentOf(HWND hwnd, UINT code, NMHDR* header);
// Where a row-scrolled control's top row goes for a WM_VSCROLL of WPARAM, from
// TOP with PAGE rows shown; the thumb's track position read from its bar.
int ZulScrolledTop(HWND hwnd, WPARAM wParam, int top, int page, int bottom);

// Asks the parent (or ASKED) for the colours through MESSAGE, which sets them
// into HDC; the brush to fill with.
HBRUSH ZulControlColor(HWND hwnd, HDC hdc, UINT message, HWND asked = nullptr);
// WM_PAINT of a control: PAINT draws into the DC given in WPARAM (WM_PAINT
// sent with a DC, as WM_PRINTCLIENT does) or else between BeginPaint and EndPaint.
template <class F> void ZulPaintControl(HWND hwnd, WPARAM wParam, F paint)
{
    if (wParam != 0) {
        paint(reinterpret_cast<HDC>(wParam));
        return;
    }
    PAINTSTRUCT ps;
    paint(BeginPaint(hwnd, &ps));
    EndPaint(hwnd, &ps);
}

// The painting messages of a control that draws all of itself: no erasing,
// WM_PAINT and WM_PRINTCLIENT through PAINT. FALSE for any other message.
template <class F> BOOL ZulPaintMessage(HWND hwnd, UINT message, WPARAM wParam, LRESULT* pResult, F paint)
{
    switch (message) {
    case WM_ERASEBKGND:
        *pResult = TRUE;
        return TRUE;
    case WM_PAINT:
        ZulPaintControl(hwnd, wParam, paint);
        *pResult = 0;
        return TRUE;
    case WM_PRINTCLIENT:
        paint(reinterpret_cast<HDC>(wParam));
        *pResult = 0;
        return TRUE;
    default:
        return FALSE;
    }
}

// The font the control draws with: WM_SETFONT's, else the GUI font.
HFONT ZulControlFont(HFONT font);

// Draws a bitmap or an icon in AREA, centred or at its top left.
void ZulDrawControlImage(HDC hdc, HANDLE image, const RECT& area, bool centre);

// The check box of a button or a check list: BOX filled with FACE, sunken,
// with a mark for BST_CHECKED (grey for BST_INDETERMINATE).
void ZulDrawCheckBox(HDC hdc, RECT box, int check, HBRUSH face);

// Code points and back; the controls count and cut text by characters.
std::u32string ZulToCodePoints(LPCTSTR utf8);
std::string ZulToUtf8(const std::u32string& text);
