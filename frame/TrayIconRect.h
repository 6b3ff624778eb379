// Where a notification-area icon is on the screen, for a menu or a popup
// placed at it.
#pragma once

#include "platform/win32.h"

// TRUE with the icon's screen rectangle; FALSE with the fallback in *pRect.
BOOL GetTrayIconRect(HWND hWnd, UINT uID, RECT* pRect);
// The 40 x 20 corner at the bottom right of the primary screen.
RECT GetTaskbarNotifyRect();
