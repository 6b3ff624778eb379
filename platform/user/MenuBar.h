// A top-level window's menu bar: drawn in the non-client strip above the
// client area and tracked from a click on it. Internal to platform_ui: the
// frame painting and the non-client click of DefWindowProc call these.
#pragma once

#include "platform/core/Types.h"

// Draws HWND's menu bar with the window DC WINDOWDC (window coordinates).
void ZulPaintMenuBar(HWND hwnd, HDC windowDC);
// A press on the bar at a screen point: a command item is posted as
// WM_COMMAND, a submenu item opens its popup below it.
void ZulTrackMenuBar(HWND hwnd, POINT screen);
// The screen rectangle of item POSITION of HWND's menu bar.
bool ZulMenuBarItemRect(HWND hwnd, UINT position, RECT* screen);
