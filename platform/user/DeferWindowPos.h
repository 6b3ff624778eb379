// A batch of window moves gathered first and made together, so that a
// parent laying out its children sees no half-done layout.
#pragma once

#include "platform/user/Window.h"

#ifndef ZUL_HDWP_DEFINED
#define ZUL_HDWP_DEFINED
DECLARE_HANDLE(HDWP);
#endif

// NULL when the batch cannot be made. DeferWindowPos hands back the batch to
// go on with, or NULL (the batch freed) for a window that is not there.
HDWP BeginDeferWindowPos(int nNumWindows);
HDWP DeferWindowPos(HDWP hWinPosInfo, HWND hWnd, HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT uFlags);
BOOL EndDeferWindowPos(HDWP hWinPosInfo);
