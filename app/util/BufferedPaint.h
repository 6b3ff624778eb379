// A window's whole client area drawn into a memory bitmap first and copied to
// the screen at once, so that a paint never shows half-drawn; where the bitmap
// cannot be made, drawn straight onto the window.
#pragma once

#include "platform/mfc.h"

#include <functional>

void PaintBuffered(CWnd* pWnd, CDC* pDC, const std::function<void(CDC*)>& draw);
