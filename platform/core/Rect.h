// CRect: MFC's RECT with its members and operators. Right and bottom are
// exclusive, as everywhere in Win32.
#pragma once

#include "platform/core/Point.h"
#include "platform/core/Size.h"
#include "platform/core/Types.h"

class CRect : public tagRECT {
public:
    CRect() noexcept { left = top = right = bottom = 0; }
    CRect(int l, int t, int r, int b) noexcept { left = l; top = t; right = r; bottom = b; }
    CRect(const RECT& srcRect) noexcept { *static_cast<RECT*>(this) = srcRect; }
    CRect(LPCRECT srcRect) noexcept { *static_cast<RECT*>(this) = *srcRect; }
    CRect(POINT point, SIZE size) noexcept;
    CRect(POINT topLeft, POINT bottomRight) noexcept;

    int Width() const noexcept { return right - left; }
    int Height() const noexcept { return bottom - top; }
    CSize Size() const noexcept;
    // References into the rectangle itself, as MFC gives them.
    CPoint& TopLeft() noexcept;
    CPoint& BottomRight() noexcept;
    const CPoint& TopLeft() const noexcept;
    const CPoint& BottomRight() const noexcept;
    CPoint CenterPoint() const noexcept;
    void SwapLeftRight() noexcept;
    static void SwapLeftRight(LPRECT rect) noexcept;

    operator LPRECT() noexcept { return this; }
    operator LPCRECT() const noexcept { return this; }

    BOOL IsRectEmpty() const noexcept;
    BOOL IsRectNull() const noexcept;
    BOOL PtInRect(POINT point) const noexcept;

    void SetRect(int x1, int y1, int x2, int y2) noexcept;
    void SetRect(POINT topLeft, POINT bottomRight) noexcept;
    void SetRectEmpty() noexcept;
    void CopyRect(LPCRECT srcRect) noexcept;
    BOOL EqualRect(LPCRECT rect) const noexcept;

    void InflateRect(int x, int y) noexcept;
    void InflateRect(SIZE size) noexcept;
    // Each side moves out by the matching side of the rectangle given.
    void InflateRect(LPCRECT rect) noexcept;
    void InflateRect(int l, int t, int r, int b) noexcept;
    void DeflateRect(int x, int y) noexcept;
    void DeflateRect(SIZE size) noexcept;
    void DeflateRect(LPCRECT rect) noexcept;
    void DeflateRect(int l, int t, int r, int b) noexcept;

    void OffsetRect(int x, int y) noexcept;
    void OffsetRect(SIZE size) noexcept;
    void OffsetRect(POINT point) noexcept;
    void NormalizeRect() noexcept;

    void MoveToY(int y) noexcept;
    void MoveToX(int x) noexcept;
    void MoveToXY(int x, int y) noexcept;
    void MoveToXY(POINT point) noexcept;

    BOOL IntersectRect(LPCRECT rect1, LPCRECT rect2) noexcept;
    BOOL UnionRect(LPCRECT rect1, LPCRECT rect2) noexcept;
    BOOL SubtractRect(LPCRECT rectSrc1, LPCRECT rectSrc2) noexcept;

    CRect& operator=(const RECT& srcRect) noexcept;
    BOOL operator==(const RECT& rect) const noexcept;
    BOOL operator!=(const RECT& rect) const noexcept;
    void operator+=(POINT point) noexcept;
    void operator+=(SIZE size) noexcept;
    void operator+=(LPCRECT rect) noexcept;
    void operator-=(POINT point) noexcept;
    void operator-=(SIZE size) noexcept;
    void operator-=(LPCRECT rect) noexcept;
    void operator&=(const RECT& rect) noexcept;
    void operator|=(const RECT& rect) noexcept;

    CRect operator+(POINT point) const noexcept;
    CRect operator-(POINT point) const noexcept;
    CRect operator+(LPCRECT rect) const noexcept;
    CRect operator-(LPCRECT rect) const noexcept;
    // Without it "rect - otherRect" would also match the built-in pointer difference.
    CRect operator-(const RECT& rect) const noexcept;
    CRect operator+(SIZE size) const noexcept;
    CRect operator-(SIZE size) const noexcept;
    CRect operator&(const RECT& rect) const noexcept;
    CRect operator|(const RECT& rect) const noexcept;
    // Each side scaled by numerator/denominator, rounded as MulDiv rounds.
    CRect MulDiv(int numerator, int denominator) const noexcept;
};
