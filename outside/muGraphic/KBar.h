// CKBar: one candle of open, high, low and last in a cell.
#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Types.h"

class CDC;

class CKBar {
public:
    // The candle scaled between the two limits (either order; the bar's own
    // high and low when they do not hold it): the body from open to last in
    // CRBODY framed in CROUTLINE, the wick in CROUTLINE, a flat bar when open
    // is last. Nothing when a value is missing (0 or the no-value mark).
    static void DrawKBar(CDC* pDC, const CRect& rect, long lOpen, long lHigh, long lLow, long lLast, long lLimit1,
        long lLimit2, COLORREF crBody, COLORREF crOutline);
};
