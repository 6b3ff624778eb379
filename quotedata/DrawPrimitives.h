// Small drawing functions of the quote windows and charts.
#pragma once

#include "platform/mfc.h"

// A one-pixel horizontal or vertical line painted with an 8 x 8 pattern brush
// made from nPattern, each row rotated one bit further; 170 gives alternate
// pixels in the two colours.
void DrawPatternLine(CDC* pDC, int x1, int y1, int x2, int y2, BYTE nPattern, COLORREF crFore, COLORREF crBack);
// The text one pixel down-right and one up-left of rc in crShade, the DC's
// text colour kept; the caller then draws the text in place.
void DrawEmbossedText(CDC* pDC, const CString& strText, CRect rc, COLORREF crShade, UINT nFormat);
// A filled arrow pointing up or down in the cx by cy cell at (x, y), centred
// vertically in nMaxHeight.
void DrawUpDownArrow(CDC* pDC, BOOL bUp, COLORREF cr, int x, int y, int cx, int cy, int nMaxHeight);
