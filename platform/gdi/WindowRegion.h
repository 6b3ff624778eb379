// A window's region: the part of a top-level window that belongs to it; the
// desktop shows only that part of the window.
#pragma once

#include "platform/core/Types.h"

// The window owns hRgn from then on (deleted here); NULL removes the region.
int SetWindowRgn(HWND hWnd, HRGN hRgn, BOOL bRedraw);
// Copies the region into hRgn: SIMPLEREGION, COMPLEXREGION, or ERROR when the
// window has none.
int GetWindowRgn(HWND hWnd, HRGN hRgn);
