// What the system controls share: notifications and WM_CTLCOLOR* to the
// parent, fonts, images, check boxes and text by characters.
#pragma once

#include "platform/controls/DialogCodes.h"
#include "platform/controls/NotifyHeader.h"
#include "platform/user/Messages.h"
#include "platform/user/Window.h"

#include <string>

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
