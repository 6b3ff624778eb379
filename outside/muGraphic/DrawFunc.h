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
    // A filled arrow, head and stem, in the cx by cy box at (x, y), centred
    // in a row nHeight high; its head is six sevenths of cx wide.
    static void DrawArrow(CDC* pDC, BOOL bUp, COLORREF cr, int x, int y, int cx, int cy, int nHeight);
    // The unchanged mark: two short horizontal lines a third of cy apart.
    static void DrawEven(CDC* pDC, COLORREF cr, int x, int y, int cx, int cy);
    // The rectangle's border, nWidth pixels thick, inside it.
    static void DrawChartBorder(CDC* pDC, const CRect& rect, COLORREF cr, int nWidth);
};
