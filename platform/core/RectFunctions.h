// Win32's rectangle calls. Right and bottom edges lie outside the rectangle.
#pragma once

#include "platform/core/Types.h"

BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom);
BOOL SetRectEmpty(LPRECT rect);
BOOL CopyRect(LPRECT dst, const RECT* src);
BOOL InflateRect(LPRECT rect, int dx, int dy);
BOOL OffsetRect(LPRECT rect, int dx, int dy);
// An empty intersection leaves dst as (0,0,0,0) and returns FALSE.
BOOL IntersectRect(LPRECT dst, const RECT* src1, const RECT* src2);
// Empty rectangles take no part; both empty gives (0,0,0,0) and FALSE.
BOOL UnionRect(LPRECT dst, const RECT* src1, const RECT* src2);
// Cuts src2 off src1 only where it spans src1 fully in one direction.
BOOL SubtractRect(LPRECT dst, const RECT* src1, const RECT* src2);
BOOL EqualRect(const RECT* rect1, const RECT* rect2);
BOOL IsRectEmpty(const RECT* rect);
BOOL PtInRect(const RECT* rect, POINT point);
