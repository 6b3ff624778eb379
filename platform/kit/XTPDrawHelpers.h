// Drawing and placement helpers the toolkit's controls share.
#pragma once

#include "platform/core/Point.h"
#include "platform/core/Rect.h"
#include "platform/core/String.h"

class CDC;
class CWnd;

class CXTPDrawHelpers {
public:
    // From crFrom at the left (bHorz) or top to crTo at the other side.
    static void GradientFill(CDC* pDC, LPCRECT lpRect, COLORREF crFrom, COLORREF crTo, BOOL bHorz);
    // Filled and outlined in clr.
    static void Triangle(CDC* pDC, CPoint pt0, CPoint pt1, CPoint pt2, COLORREF clr);
    // The work area of the monitor nearest to the point, rectangle or window.
    static CRect GetWorkArea(const POINT& point);
    static CRect GetWorkArea(LPCRECT lpRect);
    static CRect GetWorkArea(const CWnd* pWnd);
    // A face to draw rotated captions with.
    static CString GetVerticalFontName(BOOL bUseOfficeFont);
};
