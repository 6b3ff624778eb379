// The control's font measured on the control's own window: the list
// controls size their rows and labels by it.
#pragma once

#include "platform/gdi/Text.h"

#include <string>

// The metrics of FONT (WM_SETFONT's, or NULL for the GUI font) as HWND draws it.
TEXTMETRIC ZulControlTextMetrics(HWND hwnd, HFONT font);
// How wide and tall TEXT is in that font.
SIZE ZulControlTextExtent(HWND hwnd, HFONT font, const std::string& text);
