// Small drawing functions of the quote windows and charts.
#pragma once

#include "platform/mfc.h"

// A one-pixel horizontal or vertical line painted with an 8 x 8 pattern brush
// made from nPattern, each row rotated one bit further; 170 gives alternate
// pixels in the two colours.
void DrawPatternLine(CDC* pDC, int x1, int y1, int x2, int y2, BYTE nPattern, COLORREF crFore, COLORREF crBack);
