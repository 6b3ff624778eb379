// CDrawFunc: small drawing helpers of the quote windows.
#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Types.h"

class CDC;

class CDrawFunc {
public:
    // A badge: the square filled with CRSECOND, framed and labelled with
    // LPSZTEXT in CRFIRST in the DC's font.
    static void DrawTextICON(CDC* pDC, const CRect& rect, LPCTSTR lpszText, COLORREF crFirst, COLORREF crSecond);
    // A filled triangle pointing up or down, centred across the rectangle,
    // as wide as the rectangle and at most half as high plus one.
    static void DrawTriangle(CDC* pDC, const CRect& rect, COLORREF cr, BOOL bUp);
};
