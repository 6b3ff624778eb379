// CBar: a horizontal volume bar of the quote tables.
#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Types.h"

class CDC;

#define BAR_STYLE_TOWARD_LEFT 2
#define BAR_STYLE_TOWARD_RIGHT 3

class CBar {
public:
    // Fills nValue / nMax of the rectangle's width in crColor, reaching
    // toward the price columns: style 3 (a bid bar, prices to its right) from
    // the right edge, style 2 (an ask bar, prices to its left) from the left.
    // Nothing for a value or maximum of 0 or less; a value above the maximum
    // fills the whole.
    static void DrawBar(CDC* pDC, const CRect& rect, long long nMax, long long nValue, COLORREF crColor, int nStyle);
};
