// The face the library's buttons draw without an image: flat, raised or
// pushed in.
#pragma once

#include "platform/core/Rect.h"

class CDC;

// BFRAME FALSE leaves a released face without its edge.
void MUUIDrawButtonFace(CDC* pDC, const CRect& rect, BOOL bDown, BOOL bFrame);
