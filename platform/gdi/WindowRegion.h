// A window's region: the part of a top-level window that belongs to it. The
// window keeps a copy of the region; on this desktop it is kept and reported,
// as the colour key of a layered window is, and the window stays rectangular
// on screen.
#pragma once

#include "platform/core/Types.h"

// The window owns hRgn from then on (deleted here); NULL removes the region.
int SetWindowRgn(HWND hWnd, HRGN hRgn, BOOL bRedraw);
// Copies the region into hRgn: SIMPLEREGION, COMPLEXREGION, or ERROR when the
// window has none.
int GetWindowRgn(HWND hWnd, HRGN hRgn);
