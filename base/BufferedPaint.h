// A window's whole client area drawn into a memory bitmap first and copied to
// the screen at once, so that a paint never shows half-drawn; where the bitmap
// cannot be made, drawn straight onto the window.
#pragma once

#include "platform/mfc.h"

#include <functional>

void PaintBuffered(CWnd* pWnd, CDC* pDC, const std::function<void(CDC*)>& draw);
// DRAW into the buffer of a window's client size (the paint DC itself without
// one), then the paint DC's clip box copied from it.
void PaintThroughBuffer(CDC* pPaintDC, CDC* pBuffer, const std::function<void(CDC*)>& draw);
