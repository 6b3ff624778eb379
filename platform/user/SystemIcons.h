#pragma once

// The system's own icons: the message box's marks, and the shared icons
// LoadIcon gives for a NULL instance.
#include "platform/user/Window.h"

#define IDI_HAND MAKEINTRESOURCE(32513)
#define IDI_QUESTION MAKEINTRESOURCE(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCE(32515)
#define IDI_ASTERISK MAKEINTRESOURCE(32516)
#define IDI_WARNING IDI_EXCLAMATION
#define IDI_ERROR IDI_HAND
#define IDI_INFORMATION IDI_ASTERISK

// Pixels a side of a system icon.
constexpr int ZUL_SYSTEM_ICON_SIZE = 32;

// The mark of an MB_ICON* kind at x, y; nothing for 0.
void ZulDrawSystemIcon(HDC hdc, UINT mbIcon, int x, int y);
// The shared icon of an IDI_* id, made once and never destroyed; NULL for
// an id the system has no icon for.
HICON ZulSystemIcon(LPCTSTR lpIconName);
